#pragma once
// The site location page, without its window: the kind of installation
// (tower, monopole, roof-top, parapet) that decides the hardware offered.
//
// Parapet is not offered with a "Tube" or "MicroSite" antenna mount, nor in the
// customer edition; a design that has it keeps it selected until another type
// is picked. Picking a type outside a new design adds the installation
// hardware page when the type differs from the design's (or FrequencyChanged
// is set); picking the design's own type on the page opened alone removes the
// hardware and leg mounting pages, so that the page finishes the wizard.
#include "planner/core/codes.h"
#include "planner/wizard/page_rules.h"

namespace vema::wizard {

class SiteLocationPage : public PageRules {
public:
    SiteLocationPage(TSite &site, PageList &pages) : PageRules(site, pages) {}

    void Show() override;
    std::optional<PageMessage> Check() override { return std::nullopt; }
    void Write() override;
    std::optional<PageMessage> Answer(const QString &key, const QString &value) override;
    QStringList AnswerKeys() const override;

    // The captions of the four types, in the order of their codes.
    static QString Caption(SiteLocation type);

    bool ParapetEnabled() const { return parapetEnabled_; }
    SiteLocation Chosen() const { return chosen_; }
    // The click on a type's picture or button. False (nothing changes) for a
    // type the page does not offer.
    bool Choose(SiteLocation type);

private:
    void SelectionStep(SiteLocation type);

    bool parapetEnabled_ = true;
    SiteLocation chosen_ = SiteLocation::Tower;
};

} // namespace vema::wizard
