// Gallery: the calculator on each of its tabs (and the downtilt tab with a
// beam edge over the horizon), and the user guide viewer on its start page
// and on a page with a picture.
#include "planner/app/help_viewer.h"
#include "planner/calc/forms/vovozidov_window.h"
#include "tests/support/find_child.h"
#include "tests/windows/gallery.h"

#include <QSpinBox>
#include <QTabWidget>

using namespace vema;

namespace {

const gallery::GallerySection calculator("calc", [] {
    calc::TfrmVovozidov frm;
    const char *names[] = {"calc_vertical", "calc_horizontal", "calc_wavelength", "calc_downtilt"};
    for (int t = 0; t < frm.PageControl()->count(); ++t) {
        frm.PageControl()->setCurrentIndex(t);
        gallery::save(&frm, QLatin1String(names[t]));
    }
    test::child<QSpinBox>(&frm, QStringLiteral("spnDowntilt"))->setValue(10);
    gallery::save(&frm, QStringLiteral("calc_downtilt_10"));
    test::child<QSpinBox>(&frm, QStringLiteral("spnDowntilt"))->setValue(0);
    gallery::save(&frm, QStringLiteral("calc_downtilt_0"));
});

const gallery::GallerySection help("help", [] {
    app::TfrmHelp frm;
    gallery::save(&frm, QStringLiteral("help_toc"));
    frm.Viewer()->FollowLink(QUrl(QStringLiteral("guide/calculators.htm")));
    gallery::save(&frm, QStringLiteral("help_page"));
});

} // namespace
