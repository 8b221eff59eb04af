/*
 * Registers each site design page form with the planner's page class registry, keyed by the PageId
 * that form serves. FindPageClass, re-exported by the header, can then look a page up by its id.
 */
#include "planner/wizard/forms/page_class.h"

#include "planner/wizard/forms/antenna_wizard.h"
#include "planner/wizard/forms/bottom_jumper_wizard.h"
#include "planner/wizard/forms/congrat_wizard.h"
#include "planner/wizard/forms/gps_wizard.h"
#include "planner/wizard/forms/hardware_wizard.h"
#include "planner/wizard/forms/jumpers_wizard.h"
#include "planner/wizard/forms/leg_mount_wizard.h"
#include "planner/wizard/forms/main_feeder_wizard.h"
#include "planner/wizard/forms/site_freq_wizard.h"
#include "planner/wizard/forms/site_location_wizard.h"
#include "planner/wizard/forms/top_jumper_wizard.h"

namespace vema::wizard {

// Each call pairs one PageId with the address of the page class object that PageClassOf yields for
// that form type. Eleven ids are registered here, one for each form header included above.
void RegisterPlannerPages() {
    // In the order of a new design; the leg mounting page follows the
    // installation hardware page when that page inserts it.
    RegisterPageClass(PageId::SiteFrequency, &PageClassOf<TfrmSiteFreqWizard>());
    RegisterPageClass(PageId::Antenna, &PageClassOf<TfrmAntennaWizard>());
    RegisterPageClass(PageId::SiteLocation, &PageClassOf<TfrmSiteLocationWizard>());
    RegisterPageClass(PageId::Jumpers, &PageClassOf<TfrmJumpersWizard>());
    RegisterPageClass(PageId::TopJumper, &PageClassOf<TfrmTopJumperWizard>());
    RegisterPageClass(PageId::BottomJumper, &PageClassOf<TfrmBottomJumperWizard>());
    RegisterPageClass(PageId::MainFeeder, &PageClassOf<TfrmMainFeederWizard>());
    RegisterPageClass(PageId::Hardware, &PageClassOf<TfrmHardwareWizard>());
    RegisterPageClass(PageId::LegMount, &PageClassOf<TfrmLegMountWizard>());
    RegisterPageClass(PageId::Gps, &PageClassOf<TfrmGPSWizard>());
    RegisterPageClass(PageId::Congratulations, &PageClassOf<TfrmCongratWizard>());
}

} // namespace vema::wizard
