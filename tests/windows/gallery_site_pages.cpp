// Gallery: the site and frequency page (with two user bands, one of them the
// design's), the custom band dialog, and the site location page of a design
// with a "Tube" antenna mount (parapet not offered).
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/wizard/custom_bands.h"
#include "planner/wizard/forms/custom_freq.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "tests/windows/gallery.h"

#include <QTemporaryDir>

using namespace vema;

namespace {

void showPage(wizard::PageId id, const QString &name) {
    wizard::TfrmWizard wiz;
    wizard::WizardWindow = &wiz;
    const wizard::PageClass *cls = wizard::FindPageClass(id);
    wiz.AddPage(cls);
    wiz.StartPage(cls);
    gallery::save(&wiz, name);
    wizard::WizardWindow = nullptr;
}

const gallery::GallerySection section("site_pages", [] {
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
    sample.FileState = FileState::Edit;
    sample.CompanyName = QStringLiteral("Northwind Wireless");
    sample.Author = QStringLiteral("J. Rivera");
    sample.SiteName = QStringLiteral("Hilltop 12");
    sample.SiteNumber = QStringLiteral("HT-012");
    sample.FreqLines.append(QStringLiteral("9|Private net    |450|470"));
    sample.FreqLines.append(QStringLiteral("10|Public safety  |764|806"));
    sample.FrequencyBand = 10;
    sample.LowFrequency = QStringLiteral("764");
    sample.HighFrequency = QStringLiteral("806");
    sample.AntennaMount = QStringLiteral("Tube");
    sample.SiteLocation = SiteLocation::RoofTop;
    TSite *before = vema::Site;
    vema::Site = &sample;

    showPage(wizard::PageId::SiteFrequency, QStringLiteral("site_frequency_page"));
    {
        wizard::TfrmCustomFreq dialog(wizard::CustomBandRows(sample.FreqLines));
        gallery::save(&dialog, QStringLiteral("custom_band_dialog"));
    }
    showPage(wizard::PageId::SiteLocation, QStringLiteral("site_location_page"));
    vema::Site = before;
});

} // namespace
