#include "planner/wizard/page_rules.h"

#include "planner/core/site.h"
// Site and frequency page, site location page
#include "planner/wizard/antenna_page.h" // antenna page
#include "planner/wizard/site_freq_page.h"
#include "planner/wizard/site_location_page.h"
// Installation hardware and leg mounting pages
#include "planner/wizard/hardware_page.h"
#include "planner/wizard/leg_mount_page.h"
#include "planner/wizard/main_feeder_page.h" // main feeder page
// Jumper pages
#include "planner/wizard/jumper_page.h"
#include "planner/wizard/jumpers_page.h"
// GPS and congratulations pages
#include "planner/wizard/congrat_page.h"
#include "planner/wizard/gps_page.h"

#include <map>

namespace vema::wizard {

namespace {
std::map<PageId, PageRulesMaker> &makers() {
    static std::map<PageId, PageRulesMaker> m;
    return m;
}
} // namespace

std::optional<PageMessage> PageRules::Answer(const QString &key, const QString &) {
    return UnknownKey(key);
}

bool PageRules::NewDesign() const {
    return site_.FileState == FileState::Insert;
}

PageMessage PageRules::UnknownKey(const QString &key) {
    return {QStringLiteral("This page has no choice \"%1\".").arg(key), platform::MsgKind::Error, key};
}

PageMessage PageRules::NotOffered(const QString &key, const QString &value) {
    return {QStringLiteral("\"%1\" is not offered for \"%2\".").arg(value, key), platform::MsgKind::Error,
            key};
}

void RegisterPageRules(PageId page, PageRulesMaker maker) {
    if (maker)
        makers()[page] = std::move(maker);
    else
        makers().erase(page);
}

std::unique_ptr<PageRules> MakePageRules(PageId page, TSite &site, PageList &pages) {
    const auto it = makers().find(page);
    return it == makers().end() ? nullptr : it->second(site, pages);
}

void RegisterPlannerPageRules() {
    // Each page of this folder adds its line here, e.g.
    // RegisterPageRules(PageId::Antenna, [](TSite &s, PageList &p) { return std::make_unique<AntennaPage>(s,
    // p); });

    // Site and frequency page, site location page
    RegisterPageRules(PageId::SiteFrequency,
                      [](TSite &s, PageList &p) { return std::make_unique<SiteFreqPage>(s, p); });
    RegisterPageRules(PageId::SiteLocation,
                      [](TSite &s, PageList &p) { return std::make_unique<SiteLocationPage>(s, p); });
    // Antenna page.
    RegisterPageRules(PageId::Antenna,
                      [](TSite &s, PageList &p) { return std::make_unique<AntennaPage>(s, p); });
    // Installation hardware and leg mounting pages
    RegisterPageRules(PageId::Hardware,
                      [](TSite &s, PageList &p) { return std::make_unique<HardwarePage>(s, p); });
    RegisterPageRules(PageId::LegMount,
                      [](TSite &s, PageList &p) { return std::make_unique<LegMountPage>(s, p); });
    // Main feeder page.
    RegisterPageRules(PageId::MainFeeder,
                      [](TSite &s, PageList &p) { return std::make_unique<MainFeederPage>(s, p); });
    // Jumper pages: transmission-line configuration, top jumper, bottom jumper.
    RegisterPageRules(PageId::Jumpers,
                      [](TSite &s, PageList &p) { return std::make_unique<JumpersPage>(s, p); });
    RegisterPageRules(PageId::TopJumper,
                      [](TSite &s, PageList &p) { return std::make_unique<TopJumperPage>(s, p); });
    RegisterPageRules(PageId::BottomJumper,
                      [](TSite &s, PageList &p) { return std::make_unique<BottomJumperPage>(s, p); });
    // GPS and congratulations pages
    RegisterPageRules(PageId::Gps, [](TSite &s, PageList &p) { return std::make_unique<GpsPage>(s, p); });
    RegisterPageRules(PageId::Congratulations,
                      [](TSite &s, PageList &p) { return std::make_unique<CongratPage>(s, p); });
}

} // namespace vema::wizard
