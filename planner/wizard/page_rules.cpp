/*
 * Keeps one table, shared by the whole process, that maps each page identifier to a maker of that
 * page's rules. Pages register their makers, and MakePageRules looks a page up and builds its
 * rules over a design and its page list. RegisterPlannerPageRules fills the table for this
 * folder's pages and must run before MakePageRules is asked for them.
 */
#include "planner/wizard/page_rules.h"

#include "planner/core/site.h"
#include "planner/wizard/antenna_page.h"
#include "planner/wizard/congrat_page.h"
#include "planner/wizard/gps_page.h"
#include "planner/wizard/hardware_page.h"
#include "planner/wizard/jumper_page.h"
#include "planner/wizard/jumpers_page.h"
#include "planner/wizard/leg_mount_page.h"
#include "planner/wizard/main_feeder_page.h"
#include "planner/wizard/site_freq_page.h"
#include "planner/wizard/site_location_page.h"

#include <map>

namespace vema::wizard {

namespace {
std::map<PageId, PageRulesMaker> &makers() {
    // A function-local static, so the table exists on first use whatever order static objects are
    // initialized in.
    static std::map<PageId, PageRulesMaker> m;
    return m;
}
} // namespace

bool PageRules::NewDesign() const {
    return site_.FileState == FileState::Insert;
}

void RegisterPageRules(PageId page, PageRulesMaker maker) {
    // An empty maker unregisters the page, so MakePageRules then yields nullptr for it.
    if (maker)
        makers()[page] = std::move(maker);
    else
        makers().erase(page);
}

std::unique_ptr<PageRules> MakePageRules(PageId page, TSite &site, PageList &pages) {
    const auto it = makers().find(page);
    return it == makers().end() ? nullptr : it->second(site, pages);
}

template <class Page> void Register(PageId id) {
    // Each registered maker builds a new rules object on every call; nothing is cached between
    // calls.
    RegisterPageRules(id, [](TSite &s, PageList &p) { return std::make_unique<Page>(s, p); });
}

void RegisterPlannerPageRules() {
    Register<SiteFreqPage>(PageId::SiteFrequency);
    Register<AntennaPage>(PageId::Antenna);
    Register<SiteLocationPage>(PageId::SiteLocation);
    Register<JumpersPage>(PageId::Jumpers);
    Register<TopJumperPage>(PageId::TopJumper);
    Register<BottomJumperPage>(PageId::BottomJumper);
    Register<MainFeederPage>(PageId::MainFeeder);
    Register<HardwarePage>(PageId::Hardware);
    Register<LegMountPage>(PageId::LegMount);
    Register<GpsPage>(PageId::Gps);
    Register<CongratPage>(PageId::Congratulations);
}

} // namespace vema::wizard
