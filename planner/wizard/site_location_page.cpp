/*
 * Keeps the page's installation type in chosen_ until Write stores it in the site. Show works out
 * whether Parapet is offered from the antenna mount and the edition, then runs the selection step
 * on the design's own type, so the page list is set before any click. Choose and Answer both go
 * through SelectionStep, which edits the page list only outside a new design. Write sets
 * FrequencyChanged when the type changed, and SelectionStep reads that flag on later visits.
 */
#include "planner/wizard/site_location_page.h"

#include "planner/core/defaults.h"
#include "planner/core/site.h"

namespace vema::wizard {

QString SiteLocationPage::Caption(SiteLocation type) {
    switch (type) {
    case SiteLocation::Tower:
        return QStringLiteral("Tower");
    case SiteLocation::Monopole:
        return QStringLiteral("Monopole");
    case SiteLocation::RoofTop:
        return QStringLiteral("Roof-Top");
    case SiteLocation::Parapet:
        return QStringLiteral("Parapet");
    }
    // Reached only for a value outside the four cases; the empty caption never matches an answer.
    return {};
}

void SiteLocationPage::Show() {
    const QString &mount = site_.AntennaMount;
    parapetEnabled_ = mount != QLatin1String("Tube") && mount != QLatin1String("MicroSite") &&
                      !site_.Defaults().IsCustomerEdition();
    SelectionStep(site_.SiteLocation);
}

bool SiteLocationPage::Choose(SiteLocation type) {
    // Codes at or above the count are refused before the Parapet rule is looked at.
    if (static_cast<int>(type) >= CodeCount<SiteLocation>)
        return false;
    // Parapet stays pickable when it is already chosen, so a design that has it can keep it after
    // the page disables it.
    if (type == SiteLocation::Parapet && !parapetEnabled_ && chosen_ != SiteLocation::Parapet)
        return false;
    SelectionStep(type);
    return true;
}

void SiteLocationPage::SelectionStep(SiteLocation type) {
    chosen_ = type;
    // A new design walks every page, so the list is left as it is.
    if (NewDesign())
        return;
    if (type == site_.SiteLocation && !site_.FrequencyChanged) {
        // Only when FirstPage() holds are Hardware and LegMount removed; otherwise picking the own
        // type leaves the list untouched.
        if (FirstPage()) {
            pages_.Remove(PageId::Hardware);
            pages_.Remove(PageId::LegMount);
        }
    } else {
        pages_.Add(PageId::Hardware);
    }
}

void SiteLocationPage::Write() {
    // Once this flag is set, even the design's own type adds the Hardware page on a later visit.
    if (chosen_ != site_.SiteLocation)
        site_.FrequencyChanged = true;
    site_.SiteLocation = chosen_;
}

std::optional<PageMessage> SiteLocationPage::Answer(const QString &key, const QString &value) {
    if (key != QLatin1String("Location"))
        return UnknownKey(key);
    for (int t = 0; t < CodeCount<SiteLocation>; ++t) {
        const auto type = static_cast<SiteLocation>(t);
        if (value.trimmed().compare(Caption(type), Qt::CaseInsensitive) != 0)
            continue;
        // The type already chosen returns before Choose, so the page list is not edited again.
        if (type == chosen_)
            return std::nullopt;
        if (Choose(type))
            return std::nullopt;
        // A matching caption that Choose refuses, such as a disabled Parapet, ends the search with
        // NotOffered.
        break;
    }
    return NotOffered(key, value);
}

QStringList SiteLocationPage::AnswerKeys() const {
    return {QStringLiteral("Location: Tower, Monopole, Roof-Top or Parapet")};
}

} // namespace vema::wizard
