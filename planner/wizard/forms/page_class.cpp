#include "planner/wizard/forms/page_class.h"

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
    // GPS and congratulations pages
    RegisterPageClass(PageId::Gps, &PageClassOf<TfrmGPSWizard>());
    RegisterPageClass(PageId::Congratulations, &PageClassOf<TfrmCongratWizard>());
}

} // namespace vema::wizard
