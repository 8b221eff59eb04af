// Gallery: the printed and shown pages. Every page of the printed list of a
// design with a site name of 75 characters and enough lines for two pages
// (the title wraps, the total keeps its last line); every page of the
// configuration report of run 3 of 12 (the heading names the run, the
// column titles head the detail pages only); the list window grown wider and
// scrolled with the wheel; the catalog browser opened a second time; the
// quantity question of a part added by hand.
#include "tests/windows/gallery.h"

#include "common/platform/qt/qt_prompt.h"
#include "planner/config/report/config_report.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/lom/discounts.h"
#include "planner/lom/forms/lom_window.h"
#include "planner/lom/forms/part_list.h"
#include "planner/lom/part_catalog.h"
#include "planner/lom/report/lom_report.h"
#include "planner/widgets/imp_grid.h"
#include "tests/support/find_child.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>

using namespace vema;

namespace {

// Letter at 1.5 pixels a point.
void savePages(const report::BandedReport &report, const QString &name) {
    const auto pages = report.layout();
    for (int i = 0; i < static_cast<int>(pages.size()); ++i) {
        QImage image(918, 1188, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        report.paintPage(painter, pages, i, 1.5);
        painter.end();
        image.save(gallery::outputFolder() + QStringLiteral("/%1_%2.png").arg(name).arg(i + 1));
    }
}

// A design of `parts` catalog parts added by hand, one of each.
std::unique_ptr<TSite> designOfParts(int parts) {
    auto site = std::make_unique<TSite>(nullptr, false);
    site->Discounts = vema::DiscountTable;
    site->Units = Units::Feet;
    site->SiteName =
        QStringLiteral("North Ridge Water Tower Replacement Site Phase Two Sector Alpha Build 2024");
    for (int i = 0, added = 0; i < site->LomLines.size() && added < parts; ++i) {
        const QString number = site->LomLines.at(i).fieldString(LomCol::PartNumber);
        if (number.isEmpty())
            continue;
        const int index = site->AddPart(number, {}, Cat::ByHand);
        if (site->Part(index).Category != Cat::ByHand) {
            site->Parts.erase(site->Parts.begin() + index);
            continue;
        }
        site->Part(index).Quantity = 1 + added % 4;
        ++added;
    }
    return site;
}

const gallery::GallerySection pagesSection("pages", [] {
    {
        // The printed list: two pages, the long title wrapped on both.
        std::unique_ptr<TSite> site = designOfParts(48);
        lom::TfrmLOM form(*site, {});
        form.Prepare();
        const lom::TfrmLOMRpt report(*site, true, site->CableLengthsText(), QDate(2026, 12, 14));
        savePages(report.Report(), QStringLiteral("lom_report_long_name"));

        // The list window grown wider: the description takes the room.
        form.resize(1100, 520);
        gallery::save(&form, QStringLiteral("lom_list_wide"));
        // Scrolled to its end with the mouse wheel.
        auto *grid = test::child<widgets::TImpGrid>(&form, QStringLiteral("ImpGrid1"));
        for (int i = 0; i < 40; ++i) {
            const QPoint at = grid->viewport()->rect().center();
            QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(grid->viewport(), &wheel);
        }
        gallery::save(&form, QStringLiteral("lom_list_wheel"));
    }
    {
        // The configuration report of run 3 of 12.
        QFile golden(QStringLiteral(VEMA_TEST_DATA "/config/metres_run1.txt"));
        if (golden.open(QIODevice::ReadOnly)) {
            const QStringList lines =
                QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            config::TfrmConfigReport report(lines.mid(0, 21), lines.mid(21), true);
            report.SetRun(
                3, 12, QStringLiteral("KORAX 1/2 in Standard Foam Coaxial Cable, Black Polyethylene Jacket"));
            report.AddLineDrawing(config::RunFigures{}, config::PowerFigures{});
            std::vector<config::RunRow> runs;
            for (int r = 1; r <= 12; ++r)
                runs.push_back({QStringLiteral("Run No. %1").arg(r), QStringLiteral("CXL4-50"),
                                QStringLiteral("%1 metres").arg(40 + r), QStringLiteral("3.280"),
                                QStringLiteral("1.25"), QStringLiteral("19.03"), QStringLiteral("50.72")});
            report.AddAllRuns(runs);
            savePages(report.Report(), QStringLiteral("config_report_run3"));
        }
    }
    {
        // The catalog browser as the list opens it the second time.
        std::unique_ptr<TSite> site = designOfParts(1);
        lom::TfrmPartList browser(std::make_unique<PartCatalog>(Units::Feet, site->Environment().folders));
        browser.show();
        QApplication::processEvents();
        browser.hide();
        gallery::save(&browser, QStringLiteral("lom_part_list_again"));
        browser.hide();
    }
    {
        // The quantity question of a part added by hand: its whole caption.
        platform::QtPrompt prompt;
        QTimer::singleShot(0, [] {
            if (QWidget *dialog = QApplication::activeModalWidget()) {
                gallery::save(dialog, QStringLiteral("lom_quantity_prompt"));
                dialog->close();
            }
        });
        prompt.input(QStringLiteral("Part No PVW15-65N"), QStringLiteral("Enter Quantity"),
                     QStringLiteral("0"));
    }
});

} // namespace
