// The customer edition's list of materials on a sample design: as it opens,
// scrolled to its last columns (the first two stay), and with customer part
// numbers.
#include "common/platform/folders.h"
#include "planner/core/site.h"
#include "planner/lom/forms/lom_veltrix.h"
#include "planner/widgets/imp_grid.h"
#include "tests/support/find_child.h"
#include "tests/windows/gallery.h"

#include <QAction>
#include <QFile>
#include <QScrollBar>
#include <QTemporaryDir>

using namespace vema;

namespace {

// Copies the shipped VEMA.INI into a temporary folder with the company name changed to Veltrix,
// then builds a site on that copy. If the file cannot be read, or is not written in full, the
// section returns without saving any picture.
gallery::GallerySection section("lom_veltrix", [] {
    const QString shipped = QStringLiteral(VEMA_SHIPPED_DATA);
    QTemporaryDir dir;
    QFile in(shipped + QStringLiteral("/app/VEMA.INI"));
    if (!in.open(QIODevice::ReadOnly))
        return;
    QByteArray ini = in.readAll();
    // Every occurrence of the exact byte string is replaced. If none is found, the copy stays the
    // same as the shipped file.
    ini.replace("CoName=Corvane", "CoName=Veltrix");
    QFile out(dir.filePath(QStringLiteral("VEMA.INI")));
    if (!out.open(QIODevice::WriteOnly) || out.write(ini) != ini.size())
        return;
    // The file is closed so its contents are flushed before the site reads it.
    out.close();

    SiteEnvironment env;
    const QString user = platform::Folders::userFolder();
    // Folders are the shipped app folder, the real user folder and the shipped common folder. The
    // INI files and the temp folder live in the temporary directory.
    env.folders = {shipped + QStringLiteral("/app/"), user, shipped + QStringLiteral("/common")};
    env.shippedIni = out.fileName();
    env.userIni = dir.filePath(QStringLiteral("user.ini"));
    env.tempFolder = dir.filePath(QStringLiteral("Temp/"));
    env.versionText = QStringLiteral("1.0");
    TSite site(nullptr, false, env);
    site.ResetToDefaults(0);
    auto add = [&site](const char *number, int category, int quantity) {
        site.Part(site.AddPart(QString::fromLatin1(number), QString(), category)).Quantity = quantity;
    };
    add("PVW15-65N", 1, 3);
    // Two 150 ft runs, each with 20 horizontal, give a quantity of 170 apiece.
    for (double vertical : {150.0, 150.0}) {
        TPart &p = site.Part(site.AddPart(QStringLiteral("CXL4-50"), QString(), 3));
        p.VerticalLength = vertical;
        p.HorizontalLength = 20;
        p.Quantity = static_cast<int>(vertical + 20);
        p.CableSize = 0.5;
    }
    add("PT-4", 9, 1);
    add("SG-5", 99, 2);

    // The function passed in returns an empty optional for any widget it is given.
    lom::TfrmLOMVeltrix frm([](QWidget *) { return std::optional<QString>(); });
    frm.Load(site);
    // The fixed size makes the pictures a consistent size and sets how far the grid can scroll.
    frm.resize(900, 520);
    gallery::save(&frm, QStringLiteral("lom_veltrix"));
    auto *grid = test::child<widgets::TImpGrid>(&frm, QStringLiteral("ImpGrid1"));
    // The grid is scrolled to the maximum to show the last columns, then scrolled back to 0 before
    // the customer-number picture.
    grid->horizontalScrollBar()->setValue(grid->horizontalScrollBar()->maximum());
    gallery::save(&frm, QStringLiteral("lom_veltrix_scrolled"));
    grid->horizontalScrollBar()->setValue(0);
    test::child<QAction>(&frm, QStringLiteral("miCustomer"))->trigger();
    gallery::save(&frm, QStringLiteral("lom_veltrix_customer_numbers"));
});

} // namespace
