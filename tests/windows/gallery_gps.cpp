// Gallery: the GPS page without a GPS system and with one, and the
// congratulations page, each alone in the wizard frame on a design of the
// shipped data.
#include "planner/app/planner_windows.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "tests/windows/gallery.h"

#include <QTemporaryDir>

using namespace vema;

namespace {

const gallery::GallerySection gpsPages("gps_pages", [] {
    QTemporaryDir user;
    const SiteEnvironment env = gallery::ShippedEnvironment(user.path());
    TSite sample(nullptr, false, env);
    sample.ResetToDefaults(0);
    TSite *before = vema::Site;
    vema::Site = &sample;
    app::registerPlannerPages();

    gallery::showPage(wizard::PageId::Gps, QStringLiteral("gps_page_none"));
    sample.Part(sample.AddPart(QStringLiteral("NAVSET-9"), QString(), Cat::GpsKit)).Quantity = 1;
    sample.Part(sample.AddPart(QStringLiteral("CXL4-50A"), QString(), Cat::GpsCable)).VerticalLength = 12;
    sample.AddPart(QStringLiteral("JX5-TRTR-"), QString(), Cat::GpsJumper);
    gallery::showPage(wizard::PageId::Gps, QStringLiteral("gps_page_12ft"));
    gallery::showPage(wizard::PageId::Congratulations, QStringLiteral("congrat_page"));
    vema::Site = before;
});

} // namespace
