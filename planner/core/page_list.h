#pragma once
// A wizard's page list as the page rules see it: an ordered list of pages,
// each at most once, that a page edits while the user works. The wizard window
// keeps the real list (planner/widgets/wizard_frame.h); the rules reach it
// through PageList, so the same rules run in the window, in the tests and in
// the answers-file driver (PageSequence) alike. Both designers (the site and
// the repeater site) run their pages through it.
#include <vector>

namespace vema {

// Every page the drivers start or list.
enum class PageId {
    // Site design, in the order of a new design.
    SiteFrequency,
    Antenna,
    SiteLocation,
    Jumpers, // transmission-line configuration
    TopJumper,
    BottomJumper,
    MainFeeder,
    Hardware,
    LegMount,
    Gps,
    Configuration,
    Congratulations,
    // Repeater site designer.
    RepeaterFrequency,
    RepeaterBase,
    RepeaterRepeater,
    RepeaterAccessories,
    RepeaterProcess,
    RepeaterSystem,
    RepeaterFinish,
};

class PageList {
public:
    virtual ~PageList() = default;

    // Edits as the wizard makes them: a page already in the list is neither
    // added again nor moved; removing a page that is absent does nothing. The
    // Next/Finish caption of the page making the edit follows the count.
    virtual void Add(PageId page) = 0;
    virtual void Remove(PageId page) = 0;
    virtual void Insert(PageId page, int position) = 0;

    // The position of `page`, or -1 when it is not in the list.
    virtual int IndexOf(PageId page) const = 0;
    virtual int Count() const = 0;
    // The position of the page whose rules run (its ScreenIndex).
    virtual int CurrentIndex() const = 0;

    bool Contains(PageId page) const { return IndexOf(page) >= 0; }
    // Inserts right after the current page (the jumper pages' rule).
    void InsertAfterCurrent(PageId page) { Insert(page, CurrentIndex() + 1); }
    // Adds a site design page at its place in the order of a new design:
    // before the first page of the list that comes after it in that order
    // (the leg-mount page after the hardware page), at the end when none does.
    void AddInDesignOrder(PageId page);
};

// A page list without a window.
class PageSequence : public PageList {
public:
    PageSequence() = default;
    explicit PageSequence(std::vector<PageId> pages, int current = 0);

    void Add(PageId page) override;
    void Remove(PageId page) override;
    void Insert(PageId page, int position) override;
    int IndexOf(PageId page) const override;
    int Count() const override { return static_cast<int>(pages_.size()); }
    int CurrentIndex() const override { return current_; }

    void SetCurrentIndex(int index) { current_ = index; }
    const std::vector<PageId> &Pages() const { return pages_; }

private:
    std::vector<PageId> pages_;
    int current_ = 0;
};

} // namespace vema
