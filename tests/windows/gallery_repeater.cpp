// Gallery pictures of the repeater site designer on the shipped data: each of
// its seven pages on the example design (the system page on each tab, the
// repeater page of a dual antenna, the power warning), the three output
// windows and the pages of the two printed reports.
#include "planner/repeater/forms/amp_outputs_windows.h"
#include "planner/repeater/forms/amp_repeat_acc_wizard.h"
#include "planner/repeater/forms/repeater_designer.h"
#include "planner/repeater/link_budget.h"
#include "planner/repeater/repeater_answers.h"
#include "planner/widgets/page_class.h"
#include "planner/widgets/wizard_frame.h"
#include "planner/widgets/wizard_page.h"
#include "tests/support/find_child.h"
#include "tests/windows/gallery.h"

#include <QComboBox>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QSpinBox>
#include <QTabWidget>

using namespace vema;
using namespace vema::repeater;

namespace {

// Builds the catalog folders from the VEMA_SHIPPED_DATA folder: its "app/" subfolder (with the
// trailing slash), an empty second entry, then its "common" subfolder.
CatalogFolders shipped() {
    const QString data = QStringLiteral(VEMA_SHIPPED_DATA);
    return {data + QStringLiteral("/app/"), QString(), data + QStringLiteral("/common")};
}

// Each call builds its own RepeaterData and design, then replays the named answers file from
// VEMA_EXAMPLES_DIR onto it, so changes made to one design (as to cdma below) leave the others as
// loaded.
std::unique_ptr<TRepeaterDesign> exampleDesign(const char *name) {
    auto d = std::make_unique<TRepeaterDesign>(std::make_shared<const RepeaterData>(shipped()), false);
    RunRepeaterAnswers(*d, ReadRepeaterAnswers(QStringLiteral(VEMA_EXAMPLES_DIR "/") + QLatin1String(name)));
    return d;
}

// The page `index` (0 to 6) of the designer on show in its wizard window;
// `shoot` takes the pictures.
void withPage(TRepeaterDesign &design, int index,
              const std::function<void(widgets::TfrmWizard &, widgets::TfrmCorvaneWizardForm &)> &shoot) {
    // The globals point at the caller's design and this local wizard, so they are set before any
    // page is added and cleared at the end, before wiz is destroyed on return; CurrentPage is
    // reset with them so no global outlives the wizard.
    RepeaterDesign = &design;
    widgets::TfrmWizard wiz;
    widgets::WizardWindow = &wiz;
    // Every repeater page is added in the order RepeaterPages() gives, so `index` picks among them
    // and PageAt(index) is the page started.
    for (PageId id : RepeaterPages())
        wiz.AddPage(widgets::FindPageClass(id));
    widgets::TfrmCorvaneWizardForm *page = wiz.StartPage(wiz.PageAt(index));
    page->SetScreenIndex(index);
    wiz.show();
    shoot(wiz, *page);
    widgets::WizardWindow = nullptr;
    widgets::CurrentPage = nullptr;
    RepeaterDesign = nullptr;
}

// Like savePages, but stops after at most two pages. Letter is 612 x 792 points, so at 1.5 pixels
// a point the image is 918 x 1188.
void saveReport(const report::BandedReport &report, const QString &name) {
    const auto pages = report.layout();
    for (int i = 0; i < static_cast<int>(pages.size()) && i < 2; ++i) {
        QImage image(918, 1188, QImage::Format_RGB32); // Letter at 1.5 pixels a point
        image.fill(Qt::white);
        QPainter painter(&image);
        report.paintPage(painter, pages, i, 1.5);
        painter.end();
        image.save(gallery::outputFolder() + QStringLiteral("/%1_%2.png").arg(name).arg(i + 1));
    }
}

// The repeater pages are registered once, before any withPage call, because withPage looks each
// page class up by its id.
const gallery::GallerySection repeaterSection("repeater", [] {
    RegisterRepeaterPages();
    std::unique_ptr<TRepeaterDesign> pcs = exampleDesign("repeater-pcs.ini");
    // One name per page, indexed by i; the seven entries match the loop bound of 7.
    const char *names[] = {"repeater_1_frequency", "repeater_2_parameters",  "repeater_3_antennas",
                           "repeater_4_repeater",  "repeater_5_calculation", "repeater_6_system",
                           "repeater_7_finish"};
    for (int i = 0; i < 7; ++i)
        withPage(*pcs, i, [&](widgets::TfrmWizard &wiz, widgets::TfrmCorvaneWizardForm &page) {
            gallery::save(&wiz, QLatin1String(names[i]));
            // On the repeater page, each picture after the first is selected, and activated is
            // emitted by hand because setCurrentIndex alone does not emit it; the last picture
            // stays selected for the second shot.
            if (i == 3) {
                auto *pictures = test::child<QComboBox>(&page, QStringLiteral("cboPicture"));
                for (int frame = 1; frame < pictures->count(); ++frame) {
                    pictures->setCurrentIndex(frame);
                    emit pictures->activated(frame);
                }
                gallery::save(&wiz, QStringLiteral("repeater_4_repeater_compact_adapters"));
            }
            // The first tab is in the shot above, so the loop starts at tab 1 and names files from
            // tab2 up.
            if (i == 5) {
                auto *tabs = test::child<QTabWidget>(&page, QStringLiteral("PageControl1"));
                for (int t = 1; t < tabs->count(); ++t) {
                    tabs->setCurrentIndex(t);
                    gallery::save(&wiz, QStringLiteral("repeater_6_system_tab%1").arg(t + 1));
                }
            }
        });
    // A dual null antenna, metres; the CDMA repeater over its power.
    std::unique_ptr<TRepeaterDesign> dual = exampleDesign("repeater-cellular-dual-metric.ini");
    // The dual design gets its own wizard for each page, since withPage builds and drops one per
    // call.
    withPage(*dual, 1, [](widgets::TfrmWizard &wiz, widgets::TfrmCorvaneWizardForm &) {
        gallery::save(&wiz, QStringLiteral("repeater_2_parameters_metric"));
    });
    withPage(*dual, 3, [](widgets::TfrmWizard &wiz, widgets::TfrmCorvaneWizardForm &) {
        gallery::save(&wiz, QStringLiteral("repeater_4_repeater_dual"));
    });
    // A fresh copy of the example, so pcs stays unchanged for the output windows below; its
    // amplifier is loaded as QR-PCS-CDMA and its caption and maximum output power are overridden
    // before the system page is shown.
    std::unique_ptr<TRepeaterDesign> cdma = exampleDesign("repeater-pcs.ini");
    cdma->RepeaterAmp.Load(cdma->Data(), QStringLiteral("QR-PCS-CDMA"));
    cdma->RepeaterAmp.Caption = QStringLiteral("QR-PCS-CDMA  PCS CDMA Repeater, 70-95 dB");
    cdma->RepeaterAmp.MaxOutputPower = 33;
    withPage(*cdma, 5, [](widgets::TfrmWizard &wiz, widgets::TfrmCorvaneWizardForm &) {
        gallery::save(&wiz, QStringLiteral("repeater_6_system_power_exceeded"));
    });

    {
        TfrmAmpLOM lom(*pcs);
        gallery::save(&lom, QStringLiteral("repeater_lom"));
        saveReport(TfrmAmpLOMRpt(pcs->RepeaterMaterials, pcs->SiteInfo, false).Report(),
                   QStringLiteral("repeater_lom_report"));
    }
    {
        TfrmAmpSpecs specs(*pcs);
        // One picture per tab, numbered from 1.
        for (int t = 0; t < specs.Tabs()->count(); ++t) {
            specs.Tabs()->setCurrentIndex(t);
            gallery::save(&specs, QStringLiteral("repeater_specs_%1").arg(t + 1));
        }
    }
    {
        TfrmAmpSumm summary(*pcs);
        gallery::save(&summary, QStringLiteral("repeater_summary"));
        // The preview callback receives the report and saves its pages instead of showing it;
        // btnPrintClick is what triggers the callback.
        summary.SetPreview([](QWidget *, const TfrmAmpReport &r) {
            saveReport(r.Report(), QStringLiteral("repeater_summary_report"));
        });
        summary.btnPrintClick();
    }
});

} // namespace
