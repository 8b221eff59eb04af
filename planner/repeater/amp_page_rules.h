#pragma once
// The rules of the repeater designer's pages, in the planner's page protocol
// (planner/core/page_rules.h) over the repeater design. The seven pages, in
// their fixed order: site information and frequency, critical parameters,
// antennas, repeater and accessories, calculation, system configuration,
// congratulations.
//
// A page whose data files lack what it needs (a short AMPFreq.dat, an empty
// band list, no repeater for the band and antenna, a record that cannot be
// read) says so in Problem(); Check refuses with that message, so Next stays
// where it is.
#include "planner/core/page_rules.h"
#include "planner/repeater/repeater_design.h"

#include <memory>

namespace vema::repeater {

class RepeaterPageRules : public PageRulesOf<TRepeaterDesign> {
public:
    RepeaterPageRules(TRepeaterDesign &design, PageList &pages)
        : PageRulesOf(design, pages), design_(design) {}

    // Why the page cannot go on; empty when it can.
    const QString &Problem() const { return problem_; }
    std::optional<PageMessage> Check() override;

protected:
    // A refusal for the choice `key` that takes `what` ("a whole number from 1
    // to 100"), naming the value given.
    static PageMessage Takes(const QString &key, const QString &value, const QString &what);

    TRepeaterDesign &design_;
    QString problem_;
};

// Page 5: the calculation page; it only explains what follows.
class AmpProcessPage : public RepeaterPageRules {
public:
    using RepeaterPageRules::RepeaterPageRules;
    void Show() override {}
    void Write() override {}
};

// Page 7: congratulations; its buttons open the outputs.
class AmpFinishPage : public RepeaterPageRules {
public:
    using RepeaterPageRules::RepeaterPageRules;
    void Show() override {}
    void Write() override {}
};

// The pages of a repeater design, in order.
const std::vector<PageId> &RepeaterPages();
// The rules of the repeater page `page` on `design`, or nullptr for a page
// that is not the repeater designer's.
std::unique_ptr<RepeaterPageRules> MakeRepeaterPageRules(PageId page, TRepeaterDesign &design,
                                                         PageList &pages);

} // namespace vema::repeater
