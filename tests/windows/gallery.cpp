// Shows each window of the planner with sample content and saves a picture of
// it, to look at the windows without clicking through the program:
//   window_gallery <output folder> [WIDTHxHEIGHT] [--check]
// (run it under Xvfb: xvfb-run -a bin/window_gallery /tmp/gallery, or
// offscreen). With a screen size (offscreen, e.g. 1366x768) each window is
// also saved as "<name>_screen.png": the screen with the window where it
// opens, and a window that does not open whole and centred is a finding.
// Texts a window shows cut are findings too. The findings are listed in
// "findings.txt" and on standard error; with --check the gallery exits
// with 1 when there are any.
#include "tests/windows/gallery.h"
#include "common/platform/folders.h"
#include "common/platform/qt/window_placement.h"
#include "common/platform/registry.h"
#include "planner/app/about_box.h"
#include "planner/app/getting_help.h"
#include "planner/app/main_window.h"
#include "planner/app/planner_windows.h"
#include "planner/app/splash.h"
#include "planner/app/start_dialog.h"
#include "planner/config/forms/config_wizard.h"
#include "planner/config/report/config_report.h"
#include "planner/core/codes.h"
#include "planner/core/command_line.h"
#include "planner/core/defaults.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/user_settings.h"
#include "planner/lom/discounts.h"
#include "planner/lom/forms/discount_windows.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/graphic_help.h"
#include "planner/widgets/imp_grid.h"
#include "planner/widgets/program_icon.h"
#include "planner/wizard/forms/customize.h"
#include "planner/wizard/forms/page_class.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/forms/wizard_page.h"
#include "tests/support/cut_text.h"
#include "tests/support/find_child.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <map>

using namespace vema;

namespace {

// Every picture and findings.txt go into this folder. main sets it from the first argument, or to
// "." when there is none, before the first save.
QString outDir;
// It is set only when the second argument is two positive whole numbers. When it is set, save also
// checks where each window lies on the screen and writes the "_screen.png" picture.
QSize screenSize; // empty: the platform's own screen
// Findings are gathered over the whole run. At the end, main writes them to findings.txt, and with
// --check a non-empty list makes the exit code 1.
QStringList findings;

// Each finding is stored as "name: text" and printed to standard error at once, so it shows up
// even if the run stops before findings.txt is written.
void addFinding(const QString &name, const QString &finding) {
    findings << name + QStringLiteral(": ") + finding;
    std::fprintf(stderr, "window gallery: %s\n", qPrintable(findings.back()));
}

// The map is a static local, so GallerySection objects in other files can register during static
// initialisation no matter which file initialises first. Since it is a std::map keyed by name,
// sections run in name order, and a second registration under the same name replaces the first.
std::map<std::string, std::function<void()>> &sections() {
    static std::map<std::string, std::function<void()>> s;
    return s;
}

// This forwards to gallery::save, which is defined below, so the code in this file can call save
// without qualifying it.
void save(QWidget *w, const QString &name) {
    gallery::save(w, name);
}

// A wizard page made only for the gallery: a title, the program icon, one labelled edit field and
// hints on Back and Next. It shows the wizard frame without needing a design.
class SamplePage : public wizard::TfrmCorvaneWizardForm {
    Q_OBJECT
public:
    explicit SamplePage(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
        SetTitle(QStringLiteral("Site Information and Frequency Range"));
        img1_->setPixmap(widgets::ProgramIcon().pixmap(32, 32));
        auto *l = new QLabel(QStringLiteral("Company Name:"), this);
        l->setGeometry(30, 80, 120, 20);
        auto *e = new QLineEdit(this);
        e->setGeometry(150, 80, 200, 20);
        widgets::SetHint(btnBack_, QStringLiteral("Move back one screen"));
        widgets::SetHint(btnNext_, QStringLiteral("Continue system design"));
    }
};

} // namespace

namespace gallery {

// Shows and raises the widget, lets pending events run, and grabs it into "<name>.png". It adds
// one finding for each text that test::CutTexts reports as cut, and with a screen size set it also
// checks where a top-level window lies.
void save(QWidget *w, const QString &name) {
    w->show();
    w->raise();
    // Several rounds of processEvents let the show, layout and resize events queued by one another
    // settle before the grab. A single round can leave the window only partly laid out.
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    // grab takes only the widget's own area, without the frame. The same picture is reused below
    // for the screen image.
    const QPixmap picture = w->grab();
    picture.save(outDir + QLatin1Char('/') + name + QStringLiteral(".png"));
    for (const QString &cut : test::CutTexts(w))
        addFinding(name, QStringLiteral("cut text ") + cut);
    if (!screenSize.isEmpty() && w->isWindow()) {
        // Whole on the screen, and centred where it is a window of its own
        // opened for the first time (one given back its last place keeps it).
        const QRect area = w->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        // The frame includes the title bar and border, so a window whose inner area fits but whose
        // frame sticks out is still a finding.
        if (!area.contains(frame))
            addFinding(name, QStringLiteral("not whole on the screen (%1,%2 %3x%4)")
                                 .arg(frame.x())
                                 .arg(frame.y())
                                 .arg(frame.width())
                                 .arg(frame.height()));
        else if ((qobject_cast<QDialog *>(w) || qobject_cast<QMainWindow *>(w)) &&
                 !platform::hasRememberedPlace(w) && (frame.center() - area.center()).manhattanLength() > 4)
            addFinding(name, QStringLiteral("not centred (%1,%2 %3x%4)")
                                 .arg(frame.x())
                                 .arg(frame.y())
                                 .arg(frame.width())
                                 .arg(frame.height()));
    }
    if (!screenSize.isEmpty() && w->isWindow()) {
        // The screen with the window where it opened, its frame outlined.
        QImage screen(screenSize, QImage::Format_RGB32);
        screen.fill(QColor(58, 110, 165));
        QPainter p(&screen);
        const QRect frame = w->frameGeometry();
        p.drawPixmap(w->geometry().topLeft(), picture);
        p.setPen(QPen(Qt::red, 2));
        // A stroked QRect covers one pixel more than its size, so shrinking it by one on the right
        // and bottom makes the outline match the frame.
        p.drawRect(frame.adjusted(0, 0, -1, -1));
        p.end();
        screen.save(outDir + QLatin1Char('/') + name + QStringLiteral("_screen.png"));
    }
}

// Folders are searched in this order: the shipped app data, then the user folder, then the shipped
// common data. The user's VEMA.INI and the temporary folder sit in the given user folder.
vema::SiteEnvironment ShippedEnvironment(const QString &userFolder) {
    const QString shipped = QStringLiteral(VEMA_SHIPPED_DATA);
    SiteEnvironment env;
    env.folders = {shipped + QStringLiteral("/app/"), userFolder + QStringLiteral("/"),
                   shipped + QStringLiteral("/common")};
    env.shippedIni = shipped + QStringLiteral("/app/VEMA.INI");
    env.userIni = userFolder + QStringLiteral("/VEMA.INI");
    env.tempFolder = userFolder + QStringLiteral("/Temp/");
    env.versionText = QStringLiteral("1.0");
    return env;
}

// Pictures one registered page in a frame of its own. WizardWindow points at that frame only while
// it exists and is cleared before wiz is destroyed at the end of the function.
void showPage(wizard::PageId id, const QString &name) {
    wizard::TfrmWizard wiz;
    wizard::WizardWindow = &wiz;
    const wizard::PageClass *cls = wizard::FindPageClass(id);
    wiz.AddPage(cls);
    wiz.StartPage(cls);
    save(&wiz, name);
    wizard::WizardWindow = nullptr;
}

QString outputFolder() {
    return outDir;
}

// Building one registers shoot under name. main runs every registered function after its own
// windows.
GallerySection::GallerySection(const char *name, std::function<void()> shoot) {
    sections()[name] = std::move(shoot);
}

} // namespace gallery

int main(int argc, char *argv[]) {
    // A screen of the size asked for: the offscreen platform reads it from a file.
    QTemporaryDir config;
    // --check is looked for only as the last argument and is then hidden from argc, so it is never
    // taken as the folder or the size. For example, "gallery out --check" leaves argc at 2 and no
    // size.
    const bool check = argc > 1 && QByteArray(argv[argc - 1]) == "--check";
    if (check)
        --argc;
    // "1366x768" splits into 1366 and 768. Input like "1366" or "0x768" fails the test, leaving
    // screenSize empty and the platform's own screen in use.
    if (argc > 2) {
        const QList<QByteArray> size = QByteArray(argv[2]).split('x');
        if (size.size() == 2 && size[0].toInt() > 0 && size[1].toInt() > 0) {
            screenSize = QSize(size[0].toInt(), size[1].toInt());
            QFile file(config.filePath(QStringLiteral("screen.json")));
            if (file.open(QIODevice::WriteOnly))
                file.write(QStringLiteral("{\"screens\": [{\"name\": \"screen\", \"x\": 0, \"y\": 0, "
                                          "\"width\": %1, \"height\": %2, \"logicalDpi\": 96, "
                                          "\"logicalBpi\": 96, \"dpr\": 1}]}")
                               .arg(screenSize.width())
                               .arg(screenSize.height())
                               .toUtf8());
            file.close();
            // This must be set before QApplication is built, because the platform is chosen then.
            // The file lives in config, which is declared before app and so outlives it.
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(file.fileName()));
        }
    }
    QApplication app(argc, argv);
    // argv is read after QApplication, which removes the Qt options it recognises from argc and
    // argv.
    outDir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(outDir);
    // Each run gets a fresh user folder and registry file, removed at exit, so places and settings
    // saved by the windows never carry over to the next run.
    QTemporaryDir user;
    platform::Folders::setUserFolder(user.path());
    platform::Registry::setUserFile(user.path() + QStringLiteral("/registry.ini"));
    // Writes a common files path, under the app folder, into the user registry file.
    platform::Registry::user().writeValue(QStringLiteral("Software\\Corvane\\Common Files"),
                                          QStringLiteral("Path"),
                                          platform::Folders::appFolder() + QStringLiteral("Common Files"));

    // The global UserSettings and DiscountTable point at these locals for the whole run and are
    // set back to null at the end.
    TUserSettings settings;
    settings.Load();
    TDiscounts table;
    table.LoadFromFile(StartupDiscountFile());
    vema::UserSettings = &settings;
    vema::DiscountTable = &table;
    // Site and frequency page: the real design pages, so that "New" is on.
    app::registerPlannerPages();

    {
        app::TfrmSplash splash;
        save(&splash, QStringLiteral("splash"));
    }
    app::TfrmMain main(CommandLine::Parse({QStringLiteral("App=QM")}), app::plannerWindows());
    main.SetShowStartDialog(false);
    // Only on the platform's own screen does the main window get a fixed size. With a configured
    // screen it keeps the size it opens with, so its placement check is meaningful.
    if (screenSize.isEmpty())
        main.resize(800, 580);
    save(&main, QStringLiteral("main"));
    // The design commands on: a one-page edit that ended with OK.
    main.session().PageEdit([] { return true; });
    save(&main, QStringLiteral("main_design_on"));
    {
        app::TfrmStart start(&main);
        save(&start, QStringLiteral("start"));
    }
    {
        app::TfrmAboutBox about(main.site().VersionText, &main);
        save(&about, QStringLiteral("about"));
        app::TfrmGettingHelp help(&main);
        save(&help, QStringLiteral("getting_help"));
        widgets::TfrmDlg dlg(&main);
        dlg.LoadPicture(platform::Folders::pictureFile(QStringLiteral("stanhang.gif")));
        dlg.setFixedSize(240, 200 + 52);
        save(&dlg, QStringLiteral("graphic_help"));
    }
    {
        // Each tab in turn becomes current and is saved by its number from 1, as customize_1,
        // customize_2 and so on.
        wizard::TfrmCustomize custom(main.site().Defaults(), &main);
        custom.FormShow();
        auto *tabs = test::child<QTabWidget>(&custom, QStringLiteral("PageControl1"));
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            save(&custom, QStringLiteral("customize_%1").arg(t + 1));
        }
    }
    {
        lom::TfrmDiscount discounts(table, &main);
        save(&discounts, QStringLiteral("discounts"));
        lom::TfrmMarkUp markUp(10.0, &main);
        save(&markUp, QStringLiteral("markup"));
    }
    {
        wizard::TfrmWizard wiz(&main);
        wizard::WizardWindow = &wiz;
        wiz.AddPage(&wizard::PageClassOf<SamplePage>());
        wiz.StartPage(&wizard::PageClassOf<SamplePage>());
        save(&wiz, QStringLiteral("wizard"));
        wizard::WizardWindow = nullptr;
    }
    {
        // The configuration verification page on a sample design, each tab,
        // and the first two pages of its report as the preview shows them.
        // Two runs in metres on the shipped catalogs: antenna, both jumpers,
        // the runs' connectors and an arrestor.
        const SiteEnvironment env = gallery::ShippedEnvironment(user.path());
        // The sample stands in for the global Site only inside this block. The previous pointer is
        // kept in before and put back after the print.
        TSite sample(nullptr, false, env);
        sample.ResetToDefaults(0);
        sample.Units = Units::Metres;
        sample.JumperUsed = JumperUse::TopAndBottom;
        sample.LowFrequency = QStringLiteral("824");
        sample.HighFrequency = QStringLiteral("896");
        sample.RadioOutput = 20;
        sample.CombinerLoss = 3;
        sample.RadioConnector = QStringLiteral("NF");
        sample.Part(sample.AddPart(QStringLiteral("PVW15-65N"), QString(), 1)).Quantity = 2;
        for (double vertical : {40.0, 65.0}) {
            TPart &p = sample.Part(sample.AddPart(QStringLiteral("CXL4-50"), QString(), 3));
            p.VerticalLength = vertical;
            p.HorizontalLength = 6;
            // The quantity is the run's whole length, vertical plus horizontal: 40 + 6 = 46 and 65
            // + 6 = 71.
            p.Quantity = static_cast<int>(vertical + 6);
            p.CableSize = 0.5;
            sample.Part(sample.AddPart(QStringLiteral("C4-NF"), QString(), 41)).Quantity = 1;
            sample.Part(sample.AddPart(QStringLiteral("C4-NM"), QString(), 42)).Quantity = 1;
        }
        sample.Part(sample.AddPart(QStringLiteral("TJN-A-2M5"), QString(), 71)).VerticalLength = 2.5;
        sample.Part(sample.AddPart(QStringLiteral("BJN-A-"), QString(), 72)).VerticalLength = 3;
        sample.Part(sample.AddPart(QStringLiteral("LPG-NFF"), QString(), 8)).Quantity = 1;
        for (double vertical : {40.0, 65.0}) {
            // The fields are separated by '|', e.g. "CXL4-50|40|6|1/2 in feeder". Each run adds
            // one top and one bottom connector entry, so all three lists stay the same length.
            sample.Runs << QStringLiteral("CXL4-50|%1|6|1/2 in feeder").arg(vertical);
            sample.TopConnectorRuns << QStringLiteral("Top connector|C4-NF");
            sample.BottomConnectorRuns << QStringLiteral("Bottom connector|C4-NM");
        }
        TSite *before = vema::Site;
        vema::Site = &sample;
        app::registerPlannerPages();
        wizard::TfrmWizard wiz(&main);
        wizard::WizardWindow = &wiz;
        const wizard::PageClass *cls = wizard::FindPageClass(wizard::PageId::Configuration);
        wiz.AddPage(cls);
        wiz.StartPage(cls);
        wiz.show();
        auto *page = test::child<config::TfrmConfigWizard>(&wiz, QStringLiteral("TfrmConfigWizard"));
        auto *tabs = test::child<QTabWidget>(page, QStringLiteral("PageControl1"));
        for (int t = 0; t < tabs->count(); ++t) {
            tabs->setCurrentIndex(t);
            save(&wiz, QStringLiteral("config_page_%1").arg(t + 1));
        }
        // The print button's click below goes through this function, which paints the report pages
        // into images instead.
        page->SetPreview([](QWidget *, const config::TfrmConfigReport &r) {
            const auto pages = r.Report().layout();
            // Stops after two pages, or sooner when the report has fewer.
            for (int i = 0; i < static_cast<int>(pages.size()) && i < 2; ++i) {
                // Letter at 1.5 pixels a point.
                QImage image(918, 1188, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                r.Report().paintPage(painter, pages, i, 1.5);
                painter.end();
                image.save(outDir + QStringLiteral("/config_report_%1.png").arg(i + 1));
            }
        });
        test::child<QPushButton>(page, QStringLiteral("btnPrint"))->click();
        wizard::WizardWindow = nullptr;
        vema::Site = before;
    }
    {
        widgets::TImpGrid grid(4, 40);
        grid.SetHeaderCol({QStringLiteral("Part Number"), QStringLiteral("Description"),
                           QStringLiteral("Qty"), QStringLiteral("Price")});
        grid.SetColWidth(
            {QStringLiteral("90"), QStringLiteral("220"), QStringLiteral("50"), QStringLiteral("70")});
        grid.SetFixedCols(0);
        grid.Loaded();
        // Rows 1 to 39 get a part number and a description; Qty and Price stay empty.
        for (int r = 1; r < 40; ++r) {
            grid.SetCells(0, r, QStringLiteral("PN-%1").arg(r));
            grid.SetCells(1, r, QStringLiteral("Row %1").arg(r));
        }
        grid.resize(460, 260);
        save(&grid, QStringLiteral("grid_top"));
        grid.scrollToBottom();
        // The second picture, after scrolling to the bottom, shows the last rows and whether
        // anything is cut there.
        save(&grid, QStringLiteral("grid_scrolled"));
    }
    // Sections run in name order, while the settings, the discount table and the main window are
    // all still alive.
    for (const auto &[name, shoot] : sections())
        shoot();
    // Truncate drops the findings of an earlier run. The file is written even when the list is
    // empty, in which case it holds a single newline.
    QFile list(outDir + QStringLiteral("/findings.txt"));
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        list.write((findings.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    vema::UserSettings = nullptr;
    vema::DiscountTable = nullptr;
    // Exits with 1 only when --check was given and at least one finding was recorded; otherwise it
    // exits with 0.
    return check && !findings.isEmpty() ? 1 : 0;
}

#include "gallery.moc"
