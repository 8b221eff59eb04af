/*
 * Implements the refusal shared by the repeater pages and the factory that builds each page's
 * rules. Check turns a non-empty problem_, set by a page's Show or selection steps, into an error
 * with no key, so the page cannot advance. Takes builds the refusal that Answer methods return for
 * one choice. RepeaterPages fixes the order of the seven pages, and MakeRepeaterPageRules maps
 * each of those ids to its page class.
 */
#include "planner/repeater/amp_page_rules.h"

#include "planner/repeater/amp_base_page.h"
#include "planner/repeater/amp_freq_page.h"
#include "planner/repeater/amp_repeat_acc_page.h"
#include "planner/repeater/amp_repeater_page.h"
#include "planner/repeater/amp_system_page.h"

namespace vema::repeater {

// An empty problem_ means the page has no objection. The message's key is empty because the
// problem belongs to the whole page, not to one choice.
std::optional<PageMessage> RepeaterPageRules::Check() {
    if (problem_.isEmpty())
        return std::nullopt;
    return PageMessage{problem_, platform::MsgKind::Error, QString()};
}

// Placeholders take key, what, value in that order, e.g. ("UplinkGain", "x", "a whole number")
// gives: UplinkGain takes a whole number, not "x".
PageMessage RepeaterPageRules::Takes(const QString &key, const QString &value, const QString &what) {
    return {QStringLiteral("%1 takes %2, not \"%3\".").arg(key, what, value), platform::MsgKind::Error, key};
}

const std::vector<PageId> &RepeaterPages() {
    // Built once, on the first call. The order is the order the designer steps through, and it
    // matches the cases of MakeRepeaterPageRules.
    static const std::vector<PageId> pages{PageId::RepeaterFrequency, PageId::RepeaterBase,
                                           PageId::RepeaterRepeater,  PageId::RepeaterAccessories,
                                           PageId::RepeaterProcess,   PageId::RepeaterSystem,
                                           PageId::RepeaterFinish};
    return pages;
}

std::unique_ptr<RepeaterPageRules> MakeRepeaterPageRules(PageId page, TRepeaterDesign &design,
                                                         PageList &pages) {
    switch (page) {
    case PageId::RepeaterFrequency:
        return std::make_unique<AmpFreqPage>(design, pages);
    case PageId::RepeaterBase:
        return std::make_unique<AmpBasePage>(design, pages);
    case PageId::RepeaterRepeater:
        return std::make_unique<AmpRepeaterPage>(design, pages);
    case PageId::RepeaterAccessories:
        return std::make_unique<AmpRepeatAccPage>(design, pages);
    case PageId::RepeaterProcess:
        return std::make_unique<AmpProcessPage>(design, pages);
    case PageId::RepeaterSystem:
        return std::make_unique<AmpSystemPage>(design, pages);
    case PageId::RepeaterFinish:
        return std::make_unique<AmpFinishPage>(design, pages);
    // Any other id, such as a page of another designer, yields nullptr, so callers must check the
    // result.
    default:
        return nullptr;
    }
}

} // namespace vema::repeater
