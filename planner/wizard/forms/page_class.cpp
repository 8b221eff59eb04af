#include "planner/wizard/forms/page_class.h"

// Site and frequency page, site location page
#include "planner/wizard/forms/antenna_wizard.h" // antenna page
#include "planner/wizard/forms/site_freq_wizard.h"
#include "planner/wizard/forms/site_location_wizard.h"
// Installation hardware and leg mounting pages
#include "planner/wizard/forms/hardware_wizard.h"
#include "planner/wizard/forms/leg_mount_wizard.h"
#include "planner/wizard/forms/main_feeder_wizard.h" // main feeder page
// Jumper pages
#include "planner/wizard/forms/bottom_jumper_wizard.h"
#include "planner/wizard/forms/jumpers_wizard.h"
#include "planner/wizard/forms/top_jumper_wizard.h"
// GPS and congratulations pages
#include "planner/wizard/forms/congrat_wizard.h"
#include "planner/wizard/forms/gps_wizard.h"

#include <map>

namespace vema::wizard {

namespace {
std::map<PageId, const PageClass *> &registry() {
    static std::map<PageId, const PageClass *> r;
    return r;
}
} // namespace

void RegisterPageClass(PageId id, const PageClass *cls) {
    if (cls)
        registry()[id] = cls;
    else
        registry().erase(id);
}

const PageClass *FindPageClass(PageId id) {
    const auto it = registry().find(id);
    return it == registry().end() ? nullptr : it->second;
}

void RegisterPlannerPages() {
    // Each site design page of this folder adds its line here, e.g.
    // RegisterPageClass(PageId::Antenna, &PageClassOf<TfrmAntennaWizard>());

    // Site and frequency page, site location page
    RegisterPageClass(PageId::SiteFrequency, &PageClassOf<TfrmSiteFreqWizard>());
    RegisterPageClass(PageId::SiteLocation, &PageClassOf<TfrmSiteLocationWizard>());
    // Antenna page.
    RegisterPageClass(PageId::Antenna, &PageClassOf<TfrmAntennaWizard>());
    // Installation hardware and leg mounting pages
    RegisterPageClass(PageId::Hardware, &PageClassOf<TfrmHardwareWizard>());
    RegisterPageClass(PageId::LegMount, &PageClassOf<TfrmLegMountWizard>());
    // Main feeder page.
    RegisterPageClass(PageId::MainFeeder, &PageClassOf<TfrmMainFeederWizard>());
    // Jumper pages: transmission-line configuration, top jumper, bottom jumper.
    RegisterPageClass(PageId::Jumpers, &PageClassOf<TfrmJumpersWizard>());
    RegisterPageClass(PageId::TopJumper, &PageClassOf<TfrmTopJumperWizard>());
    RegisterPageClass(PageId::BottomJumper, &PageClassOf<TfrmBottomJumperWizard>());
    // GPS and congratulations pages
    RegisterPageClass(PageId::Gps, &PageClassOf<TfrmGPSWizard>());
    RegisterPageClass(PageId::Congratulations, &PageClassOf<TfrmCongratWizard>());
}

} // namespace vema::wizard
