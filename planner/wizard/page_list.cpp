/*
 * Builds the page order of a new design: the fixed site-design pages from site and frequency
 * through configuration verification, and optionally a closing page.
 */
#include "planner/wizard/page_list.h"

namespace vema::wizard {

std::vector<PageId> NewDesignPages(bool congratulations) {
    std::vector<PageId> pages{PageId::SiteFrequency, PageId::Antenna,   PageId::SiteLocation,
                              PageId::Jumpers,       PageId::TopJumper, PageId::BottomJumper,
                              PageId::MainFeeder,    PageId::Hardware,  PageId::Gps,
                              PageId::Configuration};
    // Appended after Configuration, so when present it is always the final page.
    if (congratulations)
        pages.push_back(PageId::Congratulations);
    return pages;
}

} // namespace vema::wizard
