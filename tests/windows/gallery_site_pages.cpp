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

const gallery::GallerySection section("site_pages", [] {
    QTemporaryDir user;
    const SiteEnvironment env = gallery::ShippedEnvironment(user.path());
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

    gallery::showPage(wizard::PageId::SiteFrequency, QStringLiteral("site_frequency_page"));
    {
        wizard::TfrmCustomFreq dialog(wizard::CustomBandRows(sample.FreqLines));
        gallery::save(&dialog, QStringLiteral("custom_band_dialog"));
    }
    gallery::showPage(wizard::PageId::SiteLocation, QStringLiteral("site_location_page"));
    vema::Site = before;
});

} // namespace
