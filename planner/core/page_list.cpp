/*
 * Implements the window-free page list and the design-order insertion that every PageList shares,
 * keeping each page at most once.
 */
#include "planner/core/page_list.h"

#include <algorithm>

namespace vema {

// A page repeated in `pages` keeps only its first place; `current` is stored as given.
PageSequence::PageSequence(std::vector<PageId> pages, int current) : current_(current) {
    for (PageId page : pages)
        Add(page);
}

void PageSequence::Add(PageId page) {
    if (!Contains(page))
        pages_.push_back(page);
}

void PageSequence::Remove(PageId page) {
    const auto it = std::find(pages_.begin(), pages_.end(), page);
    if (it != pages_.end())
        pages_.erase(it);
}

void PageSequence::Insert(PageId page, int position) {
    if (Contains(page))
        return;
    // An out-of-range position lands at the nearest end.
    position = std::clamp(position, 0, Count());
    pages_.insert(pages_.begin() + position, page);
}

void PageList::AddInDesignOrder(PageId page) {
    if (Contains(page))
        return;
    // E.g. adding LegMount to [Antenna, Hardware, Gps] finds Gps at 2 as the first later page, so
    // LegMount lands at 2.
    int position = Count();
    for (int later = static_cast<int>(page) + 1; later <= static_cast<int>(PageId::Congratulations);
         ++later) {
        const int index = IndexOf(static_cast<PageId>(later));
        if (index >= 0)
            position = std::min(position, index);
    }
    Insert(page, position);
}

int PageSequence::IndexOf(PageId page) const {
    const auto it = std::find(pages_.begin(), pages_.end(), page);
    return it == pages_.end() ? -1 : static_cast<int>(it - pages_.begin());
}

} // namespace vema
