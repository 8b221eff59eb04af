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

void shootPage(wizard::PageId id, const QString &name) {
    wizard::TfrmWizard wiz;
    wizard::WizardWindow = &wiz;
    const wizard::PageClass *cls = wizard::FindPageClass(id);
    wiz.AddPage(cls);
    wiz.StartPage(cls);
    gallery::save(&wiz, name);
    wizard::WizardWindow = nullptr;
}

const gallery::GallerySection gpsPages("gps_pages", [] {
    QTemporaryDir user;
    const QString shipped = QStringLiteral(VEMA_SHIPPED_DATA);
    SiteEnvironment env;
    env.folders = {shipped + QStringLiteral("/app/"), user.path() + QStringLiteral("/"),
                   shipped + QStringLiteral("/common")};
    env.shippedIni = shipped + QStringLiteral("/app/VEMA.INI");
    env.userIni = user.path() + QStringLiteral("/VEMA.INI");
    env.tempFolder = user.path() + QStringLiteral("/Temp/");
    env.versionText = QStringLiteral("1.0");
    TSite sample(nullptr, false, env);
    sample.ResetToDefaults(0);
    TSite *before = vema::Site;
    vema::Site = &sample;
    app::registerPlannerPages();

    shootPage(wizard::PageId::Gps, QStringLiteral("gps_page_none"));
    sample.Part(sample.AddPart(QStringLiteral("NAVSET-9"), QString(), Cat::GpsKit)).Quantity = 1;
    sample.Part(sample.AddPart(QStringLiteral("CXL4-50A"), QString(), Cat::GpsCable)).VerticalLength = 12;
    sample.AddPart(QStringLiteral("JX5-TRTR-"), QString(), Cat::GpsJumper);
    shootPage(wizard::PageId::Gps, QStringLiteral("gps_page_12ft"));
    shootPage(wizard::PageId::Congratulations, QStringLiteral("congrat_page"));
    vema::Site = before;
});

} // namespace
