// Gallery pictures of the list-of-materials window (maker and customer part
// numbers), the catalog browser on a heading, and the special instructions.
#include "planner/core/catalog_columns.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/lom/discounts.h"
#include "planner/lom/forms/lom_window.h"
#include "planner/lom/forms/part_list.h"
#include "planner/lom/forms/special_instructions.h"
#include "planner/lom/part_catalog.h"
#include "planner/lom/report/lom_report.h"
#include "tests/support/find_child.h"
#include "tests/windows/gallery.h"

#include <QAction>
#include <QImage>
#include <QPainter>
#include <QTreeWidget>

using namespace vema;

namespace {

// A design of the shipped catalog: the first part of each category the list
// shows, one part added by hand, special instructions.
std::unique_ptr<TSite> sampleDesign() {
    // This site is built without an environment argument. Its discounts are copied from the global
    // `DiscountTable`.
    auto site = std::make_unique<TSite>(nullptr, false);
    site->Discounts = vema::DiscountTable;
    site->Units = Units::Feet;
    site->Polarization = QStringLiteral("Single");
    const std::pair<int, int> wanted[] = {{1, 3}, {2, 3},  {3, 160}, {41, 6}, {5, 9}, {6, 24},
                                          {8, 3}, {10, 3}, {31, 1},  {9, 1},  {99, 2}};
    // For each (category, quantity) pair, the first catalog line of that category is added with
    // that quantity. A category with no line is skipped.
    for (const auto &[category, quantity] : wanted) {
        for (int i = 0; i < site->LomLines.size(); ++i) {
            const CatalogLine line = site->LomLines.at(i);
            // Categories are compared as text, so category 41 matches a field of "41".
            if (line.fieldString(LomCol::Category) != QString::number(category))
                continue;
            const int index = site->AddPart(line.fieldString(LomCol::PartNumber), {}, category);
            site->Part(index).Quantity = quantity;
            // For the feeder category, the quantity is also used as the vertical length.
            if (category == Cat::Feeder)
                site->Part(index).VerticalLength = quantity; // one run of that length
            break;
        }
    }
    site->SetSpecialInstructions(
        QStringLiteral("Deliver to the site gate; call the site manager a day ahead."));
    return site;
}

const gallery::GallerySection lomSection("lom", [] {
    // The site is held by a `unique_ptr` so it outlives every window built from it in the blocks
    // below.
    std::unique_ptr<TSite> site = sampleDesign();
    {
        // `Prepare` runs before the first picture. The `miCustomer` action then switches the list
        // for the second picture.
        lom::TfrmLOM form(*site, {});
        form.Prepare();
        gallery::save(&form, QStringLiteral("lom_list"));
        test::child<QAction>(&form, QStringLiteral("miCustomer"))->trigger();
        gallery::save(&form, QStringLiteral("lom_list_customer_numbers"));
    }
    {
        // The first page of the printed list, at 1.5 pixels a point (Letter).
        const lom::TfrmLOMRpt report(*site, true, QStringLiteral("Cable Lengths: 1 = 160"),
                                     QDate(2026, 12, 14));
        const auto pages = report.Report().layout();
        // A Letter page is 612 by 792 points, and at 1.5 pixels per point that gives 918 by 1188.
        // The image is filled white because Qt leaves new image data uninitialised.
        QImage image(918, 1188, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        report.Report().paintPage(painter, pages, 0, 1.5);
        // The painter is ended before saving so that the drawing is complete. The image is saved
        // directly because it is not a widget.
        painter.end();
        image.save(gallery::outputFolder() + QStringLiteral("/lom_report_1.png"));
    }
    {
        // The browser gets its own catalog in feet, built from the sample site's folders.
        lom::TfrmPartList browser(std::make_unique<PartCatalog>(Units::Feet, site->Environment().folders));
        auto *tree = test::child<QTreeWidget>(&browser, QStringLiteral("TreeView1"));
        const auto found =
            tree->findItems(QStringLiteral("Connectors"), Qt::MatchExactly | Qt::MatchRecursive);
        // If no Connectors heading exists, the picture shows the tree with nothing expanded or
        // selected.
        if (!found.isEmpty()) {
            tree->expandItem(found.front());
            tree->setCurrentItem(found.front());
        }
        gallery::save(&browser, QStringLiteral("lom_part_list"));
    }
    {
        // The dialog is opened on the instructions text stored in the sample site.
        lom::TfrmSpecialInstructions dialog(site->SpecialInstructionsText());
        gallery::save(&dialog, QStringLiteral("lom_special_instructions"));
    }
});

} // namespace
