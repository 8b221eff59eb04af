// Gallery: the main window's File menu with the designs used last, as it
// opens (the entries are made from the user's list when the menu shows).
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/core/command_line.h"
#include "planner/core/recent_designs.h"
#include "tests/support/find_child.h"
#include "tests/windows/gallery.h"

#include <QMenu>

using namespace vema;

namespace {

const gallery::GallerySection section("desktop", [] {
    for (const char *file : {"/home/rf/sites/north-ridge-monopole.tws", "/home/rf/sites/harbor & pier.tws",
                             "/home/rf/quotes/2026/rooftop-metric-plaza-tower-east-wing.tws",
                             "/home/rf/sites/tower-dual-6-runs.tws"})
        RecentDesigns::Add(QString::fromLatin1(file));
    app::TfrmMain main(CommandLine::Parse({}), app::plannerWindows());
    main.SetShowStartDialog(false);
    auto *file = vema::test::child<QMenu>(&main, QStringLiteral("mnuFile"));
    QMetaObject::invokeMethod(file, "aboutToShow");
    file->adjustSize();
    gallery::save(file, QStringLiteral("main_file_menu_recent"));
});

} // namespace
