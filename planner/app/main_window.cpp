/*
 * Builds and runs the planner's main window: its menus, a tool bar, a panel of buttons for the
 * design's pages and a status bar. Each command is wired to a DesignSession that holds the open
 * design, or to the optional windows passed in PlannerWindows. The constructor builds every widget
 * before FormCreate creates the TSite, publishes it in vema::Site, and creates the session. The
 * session's hooks call back into this window for wizards, progress, cursors and state display.
 * Commands run inside Guarded; after each change the session calls stateChanged, and ShowState
 * then recomputes every label, check mark and enabled command from the site and the session.
 */
#include "planner/app/main_window.h"

#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "common/platform/process.h"
#include "common/platform/progress.h"
#include "common/platform/prompt.h"
#include "common/platform/qt/window_placement.h"
#include "common/platform/registry.h"
#include "planner/app/about_box.h"
#include "planner/app/design_panel.h"
#include "planner/app/getting_help.h"
#include "planner/app/product_texts.h"
#include "planner/app/recent_designs_menu.h"
#include "planner/app/splash.h"
#include "planner/app/start_dialog.h"
#include "planner/core/antenna_program.h"
#include "planner/core/defaults.h"
#include "planner/core/program_state.h"
#include "planner/core/recent_designs.h"
#include "planner/core/site.h"
#include "planner/core/user_settings.h"
#include "planner/lom/discounts.h"
#include "planner/lom/forms/discount_windows.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/graphic_help.h"
#include "planner/widgets/program_icon.h"
#include "planner/wizard/forms/customize.h"
#include "planner/wizard/forms/wizard_frame.h"
#include "planner/wizard/forms/wizard_page.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vema::app {

using namespace widgets;

using platform::prompt;
using wizard::PageId;

// The main window's gauge as the progress of file work.
class GaugeProgress : public platform::Progress {
public:
    explicit GaugeProgress(QProgressBar *bar) : bar_(bar) {}
    void setRange(int maximum) override {
        // A range of zero or less becomes 0..1, because a QProgressBar with range 0..0 shows a
        // busy indicator instead of a bar. For example, setRange(0) gives 0..1 at value 0.
        bar_->setRange(0, std::max(1, maximum));
        bar_->setValue(0);
        pump();
    }
    void setValue(int value) override {
        bar_->setValue(value);
        pump();
    }

private:
    // Repaints the bar during long file work while holding back clicks and keys, so no other
    // command can start in the middle of that work.
    static void pump() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
    QProgressBar *bar_;
};

namespace {

// Makes a wizard window the one its pages reach while it runs.
struct CurrentWizard {
    // RAII holder: the pages reach the running wizard through the global WizardWindow. The
    // destructor clears both that global and CurrentPage, so neither keeps pointing into a wizard
    // that is gone.
    explicit CurrentWizard(wizard::TfrmWizard *w) { wizard::WizardWindow = w; }
    ~CurrentWizard() {
        wizard::WizardWindow = nullptr;
        wizard::CurrentPage = nullptr;
    }
    CurrentWizard(const CurrentWizard &) = delete;
    CurrentWizard &operator=(const CurrentWizard &) = delete;
};

// A sunken, centered status panel. PlainText keeps file names containing markup characters
// literal.
QLabel *statusPanel(QWidget *parent, const char *name, int minWidth) {
    auto *l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(minWidth);
    l->setAlignment(Qt::AlignCenter);
    l->setTextFormat(Qt::PlainText);
    return l;
}

} // namespace

// --- Creation ------------------------------------------------------------------------

TfrmMain::TfrmMain(const CommandLine &commandLine, PlannerWindows windows, QWidget *parent)
    : QMainWindow(parent), windows_(std::move(windows)), commandLine_(commandLine) {
    setObjectName(QStringLiteral("frmMain"));
    setWindowIcon(ProgramIcon());
    resize(780, 560);
    setAcceptDrops(true);
    buildMenus();
    buildToolBar();
    buildDesignPanel();
    buildStatusBar();
    // FormCreate runs last because it fills lblCatalogDate_, hands progress_ from buildStatusBar
    // to the TSite, and ShowState touches every action and button built above.
    FormCreate();
}

TfrmMain::~TfrmMain() {
    // The session removes this run's temporary copies.
    session_.reset();
    // The global is cleared only while it still names this window's site.
    if (vema::Site == site_.get())
        vema::Site = nullptr;
    // Freeing the design writes the user's settings (guarded: no error leaves here).
    Guarded([this] { site_.reset(); });
}

void TfrmMain::buildMenus() {
    // Adds one menu item. Without a slot the item gets no handler, and its triggered signal is
    // connected separately below. Each slot is wrapped by GuardedSlot.
    auto act = [this](QMenu *menu, const char *name, const QString &caption,
                      void (TfrmMain::*slot)() = nullptr, const QKeySequence &key = {}) {
        auto *a = menu->addAction(caption);
        a->setObjectName(QLatin1String(name));
        if (!key.isEmpty())
            a->setShortcut(key);
        if (slot)
            connect(a, &QAction::triggered, this, GuardedSlot(this, slot));
        return a;
    };
    QMenu *file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    miNew_ =
        act(file, "miNew", QStringLiteral("&New"), &TfrmMain::miNewClick, QKeySequence(Qt::CTRL | Qt::Key_N));
    miOpen_ = act(file, "miOpen", QStringLiteral("&Open..."), &TfrmMain::miOpenClick,
                  QKeySequence(Qt::CTRL | Qt::Key_O));
    miSave_ = act(file, "miSave", QStringLiteral("&Save"), &TfrmMain::miSaveClick,
                  QKeySequence(Qt::CTRL | Qt::Key_S));
    miSaveAs_ = act(file, "miSaveAs", QStringLiteral("Save &as..."), &TfrmMain::miSaveAsClick,
                    QKeySequence(Qt::CTRL | Qt::Key_A));
    file->addSeparator();
    miRepeater_ =
        act(file, "miRepeater", QStringLiteral("&Repeater Site Designer"), &TfrmMain::tbRepeaterClick);
    miOpenRepeater_ = act(file, "miOpenRepeater", QStringLiteral("Open Re&peater Design..."),
                          &TfrmMain::miOpenRepeaterClick);
    QAction *beforeExit = file->addSeparator();
    // Choosing an entry in the recent designs list opens that file through the session, the same
    // path used by a drop or the command line.
    recentDesigns_ = new RecentDesignsMenu(
        file, beforeExit, [this](const QString &design) { session_->OpenDesignFile(design); });
    miExit_ = act(file, "miExit", QStringLiteral("E&xit"), &TfrmMain::miExitClick,
                  QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu *options = menuBar()->addMenu(QStringLiteral("&Settings"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    Options1_ = act(options, "Options1", QStringLiteral("&Options"), &TfrmMain::Options1Click);
    options->addSeparator();
    miSystemDesigner_ = act(options, "miSystemDesigner", QStringLiteral("System &Designer Mode"),
                            &TfrmMain::miSystemDesignerClick);
    miQuikQuote_ =
        act(options, "miQuikQuote", QStringLiteral("&Rire Rovir Mode"), &TfrmMain::miQuikQuoteClick);
    // Their check marks are set only by ShowState, from the site's mode.
    miSystemDesigner_->setCheckable(true);
    miQuikQuote_->setCheckable(true);
    options->addSeparator();
    // No slot: a heading item, with Feet and Metres indented under it by leading spaces.
    miUnits_ = act(options, "miUnits", QStringLiteral("Units"));
    miFeet_ = act(options, "miFeet", QStringLiteral("   &Feet"), &TfrmMain::miFeetClick);
    miMetres_ = act(options, "miMetres", QStringLiteral("   &Metres"), &TfrmMain::miMetresClick);
    miFeet_->setCheckable(true);
    miMetres_->setCheckable(true);
    // Kept as a member so FormShow can show it only to users with the discount editor.
    miChangeDiscountFileSeparator_ = options->addSeparator();
    miChangeDiscountFileSeparator_->setObjectName(QStringLiteral("miChangeDiscountFileSeparator"));
    miChangeDiscountFile_ = act(options, "miChangeDiscountFile", QStringLiteral("Change &Discount File"),
                                &TfrmMain::miChangeDiscountFileClick);
    ChangeMarkUp1_ =
        act(options, "ChangeMarkUp1", QStringLiteral("Change &Mark-Up"), &TfrmMain::ChangeMarkUp1Click);

    QMenu *calc = menuBar()->addMenu(QStringLiteral("&VovozIdov"));
    calc->setObjectName(QStringLiteral("mnuVovozIdov"));
    // All three calculator items open the same window. The entry is tested at click time because
    // PlannerWindows may leave it empty.
    auto calculator = [this] {
        if (windows_.calculator)
            Guarded([this] { windows_.calculator(this); });
    };
    WavelengthSize1_ = act(calc, "WavelengthSize1", QStringLiteral("&Wavelength Size"));
    VerticalIsolation1_ = act(calc, "VerticalIsolation1", QStringLiteral("&Isolation Calculations"));
    DowntiltIlluminator1_ = act(calc, "DowntiltIlluminator1", QStringLiteral("&Downtilt Illuminator"));
    for (QAction *a : {WavelengthSize1_, VerticalIsolation1_, DowntiltIlluminator1_})
        connect(a, &QAction::triggered, this, calculator);

    QMenu *info = menuBar()->addMenu(QStringLiteral("&Information"));
    info->setObjectName(QStringLiteral("mnuInformation"));
    miDiscounts_ = act(info, "miDiscounts", QStringLiteral("&Discounts"), &TfrmMain::miDiscountsClick);
    info->addSeparator();
    mnuLiveUpdate_ = act(info, "mnuLiveUpdate", QStringLiteral("&Live Update"));
    // Each optional window is tested again when clicked. ShowState also turns off an item whose
    // window is missing.
    connect(mnuLiveUpdate_, &QAction::triggered, this, [this] {
        if (windows_.liveUpdate)
            Guarded([this] { windows_.liveUpdate(this); });
    });
    LatestNewsFromCorvane1_ =
        act(info, "LatestNewsFromCorvane1", QStringLiteral("Latest &News From Corvane"));
    connect(LatestNewsFromCorvane1_, &QAction::triggered, this, [this] {
        if (windows_.latestNews)
            Guarded([this] { windows_.latestNews(this); });
    });
    info->addSeparator();
    InstructionManual1_ = act(info, "InstructionManual1", QStringLiteral("&User Guide"));
    connect(InstructionManual1_, &QAction::triggered, this, [this] {
        if (windows_.userGuide)
            Guarded([this] { windows_.userGuide(this); });
    });
    miGettingHelp_ =
        act(info, "miGettingHelp", QStringLiteral("&Getting Help"), &TfrmMain::miGettingHelpClick);
    miAbout_ = act(info, "miAbout", QStringLiteral("&About"), &TfrmMain::miAboutClick);
    // A command that is off shows why when the mouse rests on it.
    for (QMenu *menu : {file, options, calc, info})
        menu->setToolTipsVisible(true);
}

void TfrmMain::buildToolBar() {
    auto *bar = addToolBar(QStringLiteral("Tools"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QStyle *st = style();
    // Tool buttons use the same Guarded wrapping as the menu items. Several buttons share their
    // slot with a menu command.
    auto tool = [&](const char *name, const QIcon &icon, const QString &hint, void (TfrmMain::*slot)()) {
        auto *b = new QToolButton(bar);
        b->setObjectName(QLatin1String(name));
        b->setIcon(icon);
        b->setAutoRaise(true);
        SetHint(b, hint);
        if (slot)
            connect(b, &QToolButton::clicked, this, GuardedSlot(this, slot));
        bar->addWidget(b);
        return b;
    };
    tbNew_ = tool("tbNew", st->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Build New Site"),
                  &TfrmMain::miNewClick);
    tbOpen_ = tool("tbOpen", st->standardIcon(QStyle::SP_DialogOpenButton),
                   QStringLiteral("Open Existing Site"), &TfrmMain::miOpenClick);
    tbSave_ = tool("tbSave", st->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save Site Model"),
                   &TfrmMain::miSaveClick);
    tbClose_ = tool("tbClose", st->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Exit"),
                    &TfrmMain::miExitClick);
    bar->addSeparator();
    tbConfig_ = tool("tbConfig", st->standardIcon(QStyle::SP_FileDialogInfoView),
                     QStringLiteral("View Configuration Information"), &TfrmMain::tbConfigClick);
    tbLOM_ =
        tool("tbLOM", ListOfMaterialsIcon(), QStringLiteral("View List of Materials"), &TfrmMain::tbLOMClick);
    tbRepeater_ = tool("tbRepeater", st->standardIcon(QStyle::SP_DriveNetIcon),
                       QStringLiteral("Repeater Site Designer"), &TfrmMain::tbRepeaterClick);
    // The window's own icon: its pictures are drawn once for both.
    tbBSA_ =
        tool("tbBSA", windowIcon(), QStringLiteral("Base Station Antenna Selection"), &TfrmMain::tbBSAClick);
    // The expanding spacer pushes the catalog date label to the right end of the bar.
    auto *spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    lblCatalogDate_ = new QLabel(bar);
    lblCatalogDate_->setObjectName(QStringLiteral("lblCatalogDate"));
    lblCatalogDate_->setContentsMargins(0, 0, 8, 0);
    bar->addWidget(lblCatalogDate_);
}

void TfrmMain::buildDesignPanel() {
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("pnlMain"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new TDesignPanel(central);
    panel->setObjectName(QStringLiteral("pnlDesign"));
    layout->addWidget(panel, 1);

    struct Button {
        QPushButton **button;
        const char *name;
        QString caption;
        QString hint;
        PageId page;
    };
    // Three buttons (Hardware, Weatherproofing, Grounding) open the same PageId::Hardware. The
    // click handler sets HardwareTab to tell them apart.
    const Button buttons[] = {
        {&sbAll_, "sbAll", QStringLiteral("Site && Frequency"),
         QStringLiteral("Enter company information & select frequency range."), PageId::SiteFrequency},
        {&sbAntenna_, "sbAntenna", QStringLiteral("Antenna"),
         QStringLiteral("View selected antenna pattern and specifications"), PageId::Antenna},
        {&sbSiteLocation_, "sbSiteLocation", QStringLiteral("Site Location"),
         QStringLiteral("View selected type of installation"), PageId::SiteLocation},
        {&sbCableAll_, "sbCableAll", QStringLiteral("Transmission Line"),
         QStringLiteral("View selected transmission line configuration"), PageId::Jumpers},
        {&sbTopJumper_, "sbTopJumper", QStringLiteral("Top Jumper"),
         QStringLiteral("View selected cable assemblies"), PageId::TopJumper},
        {&sbBottomJumper_, "sbBottomJumper", QStringLiteral("Bottom Jumper"),
         QStringLiteral("View selected cable assemblies"), PageId::BottomJumper},
        {&sbCable_, "sbCable", QStringLiteral("Main Feeder"),
         QStringLiteral("View selected type and size KORAX"), PageId::MainFeeder},
        {&sbHardware_, "sbHardware", QStringLiteral("Hardware"),
         QStringLiteral("View selected installation accessories"), PageId::Hardware},
        {&sbWeatherproofing_, "sbWeatherproofing", QStringLiteral("Weatherproofing"),
         QStringLiteral("View selected weatherproofing options"), PageId::Hardware},
        {&sbGround_, "sbGround", QStringLiteral("Grounding"),
         QStringLiteral("View selected grounding accessories"), PageId::Hardware},
        {&sbGPS_, "sbGPS", QStringLiteral("GPS"), QStringLiteral("Click for optional GPS kit"), PageId::Gps},
    };
    QWidget *previous = nullptr;
    for (const Button &b : buttons) {
        auto *btn = new QPushButton(b.caption, panel);
        btn->setObjectName(QLatin1String(b.name));
        SetHint(btn, b.hint);
        // Tab walks the design buttons in the order of the design's pages
        // (disabled ones are passed over); Space or Enter opens the page.
        btn->setFocusPolicy(Qt::StrongFocus);
        btn->setAutoDefault(true);
        if (previous)
            QWidget::setTabOrder(previous, btn);
        previous = btn;
        *b.button = btn;
        // The button-to-page map that ShowState walks to enable the buttons.
        pageButtons_[btn] = b.page;
        panel->AddButton(btn, QLatin1String(b.name));
        // The page is copied into a local, so the lambda captures a value and not the table, which
        // is destroyed when this function returns.
        const PageId page = b.page;
        connect(btn, &QPushButton::clicked, this, [this, btn, page] {
            Guarded([this, btn, page] {
                // HardwareTab is set before PageEdit opens the page. For example, Grounding gives
                // HardwareTab 2 with PageId::Hardware, while GPS leaves HardwareTab as it was.
                if (btn == sbHardware_)
                    vema::HardwareTab = 0;
                else if (btn == sbWeatherproofing_ || btn == sbGround_)
                    vema::HardwareTab = 2;
                PageEdit(page);
            });
        });
    }

    lblSupport_ = new QLabel(central);
    lblSupport_->setObjectName(QStringLiteral("lblSupport"));
    lblSupport_->setText(QStringLiteral("Questions or comments? email: ") + SupportEmail());
    lblSupport_->setCursor(Qt::PointingHandCursor);
    lblSupport_->setContentsMargins(8, 2, 8, 4);
    QPalette pal = lblSupport_->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblSupport_->setPalette(pal);
    // eventFilter turns a mouse release on this label into a mailto: link for the support address.
    lblSupport_->installEventFilter(this);
    layout->addWidget(lblSupport_);
    setCentralWidget(central);
}

void TfrmMain::buildStatusBar() {
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    gauge_ = new QProgressBar(bar);
    gauge_->setObjectName(QStringLiteral("gauge"));
    gauge_->setMaximumWidth(160);
    gauge_->setTextVisible(false);
    // The gauge and its label stay hidden until the session reports work through showWork.
    gauge_->hide();
    lblGauge_ = new QLabel(bar);
    lblGauge_->setObjectName(QStringLiteral("lblGauge"));
    lblGauge_->hide();
    bar->addWidget(gauge_);
    bar->addWidget(lblGauge_);
    pnlMode_ = statusPanel(bar, "pnlMode", 110);
    pnlState_ = statusPanel(bar, "pnlState", 70);
    pnlUnits_ = statusPanel(bar, "pnlUnits", 100);
    pnlDiscount_ = statusPanel(bar, "pnlDiscount", 110);
    QFont bold = pnlDiscount_->font();
    bold.setPointSize(8);
    bold.setBold(true);
    pnlDiscount_->setFont(bold);
    QPalette navy = pnlDiscount_->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    pnlDiscount_->setPalette(navy);
    for (QLabel *l : {pnlMode_, pnlState_, pnlUnits_, pnlDiscount_})
        bar->addPermanentWidget(l);
    // Shown only when FormShow finds that the user has the discount editor.
    pnlDiscount_->hide();
    // Created here so FormCreate can hand it to the TSite it builds.
    progress_ = std::make_unique<GaugeProgress>(gauge_);
}

void TfrmMain::FormCreate() {
    // No registry key: say so and go on with the fixed common files folder.
    if (!platform::Registry::user().keyExists(QStringLiteral("Software\\Corvane\\Common Files")))
        prompt().error(QStringLiteral("Unable to locate Registry Key"));
    // Read once here. FormActivate consumes it the first time the window is activated.
    showStartDialog_ = commandLine_.ShowStartDialog;

    site_ = std::make_unique<TSite>(progress_.get(), false);
    // The new site shares the global discount table and is published through vema::Site for code
    // that reaches it that way.
    site_->Discounts = vema::DiscountTable;
    vema::Site = site_.get();

    const QString catalog = platform::Folders::resolveExisting(platform::Folders::commonFilesFolder(),
                                                               QStringLiteral("M_lom.dat"));
    const QFileInfo info(catalog);
    // A missing catalog file leaves only "Created: " with no date.
    lblCatalogDate_->setText(QStringLiteral("Created: ") + (!catalog.isEmpty() && info.isFile()
                                                                ? fmt::date(info.lastModified().date())
                                                                : QString()));

    // No design; the status shows the units a new design gets, as the units items are marked.
    session_ = std::make_unique<DesignSession>(*site_, commandLine_, sessionHooks());
    ApplyFormPosition(this, QPoint(0, 0));
    platform::rememberPlacement(this);
    QString caption = texts::MainCaption();
    // Customer editions get a suffix on the window caption.
    if (site_->Defaults().IsCustomerEdition())
        caption += texts::CustomerCaptionSuffix();
    setWindowTitle(caption);
    // Called before any file is opened, so the commands first reflect having no design.
    ShowState();
    // Only one start action runs. A file opened at start comes first, then a named design, then a
    // message for a design that does not exist.
    if (commandLine_.OpensFileAtStart())
        Guarded([this] { session_->OpenCommandLineFile(); });
    else if (!commandLine_.DesignFile.isEmpty())
        Guarded([this] { session_->OpenDesignFile(commandLine_.DesignFile); });
    else if (!commandLine_.MissingDesignFile.isEmpty())
        prompt().error(QStringLiteral("The design \"%1\" does not exist.")
                           .arg(QDir::toNativeSeparators(commandLine_.MissingDesignFile)));
}

void TfrmMain::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
    // A spontaneous show comes from the window system, for example restoring from minimized. Only
    // a show made by the program runs FormShow.
    if (!event->spontaneous())
        Guarded([this] { FormShow(); });
    // The first activation follows the first show (also where no window
    // manager activates windows).
    if (!activated_)
        QTimer::singleShot(0, this, [this] {
            if (!activated_) {
                activated_ = true;
                FormActivate();
            }
        });
}

void TfrmMain::FormShow() {
    const bool first = !shown_;
    shown_ = true;
    // The startup checks run on the first show only. The settings below are applied again on every
    // show.
    if (first && windows_.startupChecks)
        Guarded([this] { windows_.startupChecks(this); });
    const bool editor = vema::UserSettings && vema::UserSettings->DiscountEditor;
    pnlDiscount_->setVisible(editor);
    miChangeDiscountFileSeparator_->setVisible(editor);
    // The mark-up command is visible only in the customer edition.
    ChangeMarkUp1_->setVisible(site_->Defaults().IsCustomerEdition());
    session_->MarkUnitsInUse();
}

bool TfrmMain::event(QEvent *event) {
    // The first activation calls FormActivate, whether it comes from the window system or from the
    // timer in showEvent.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate();
    }
    return QMainWindow::event(event);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lblSupport_ && event->type() == QEvent::MouseButtonRelease) {
        platform::ShellOpen(QStringLiteral("mailto:") + SupportEmail());
        // Consumes the release, so the label gets no further handling of it.
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::FormActivate() {
    if (!showStartDialog_)
        return;
    // Cleared before posting, so a second activation never queues a second start dialog.
    showStartDialog_ = false;
    // The start dialog opens once the activation is over.
    QTimer::singleShot(0, this, [this] { Guarded([this] { RunStartDialog(); }); });
}

void TfrmMain::RunStartDialog() {
    // Cleared again because this can run without FormActivate.
    showStartDialog_ = false;
    TfrmStart dlg(this);
    // Choices 1, 4 and 5 depend on the installed pages and windows. Choices 2 and 3 are always
    // offered.
    dlg.SetChoiceEnabled(1, NewDesignAvailable(false));
    dlg.SetChoiceEnabled(4, static_cast<bool>(windows_.repeaterDesigner));
    dlg.SetChoiceEnabled(5, NewDesignAvailable(true));
    dlg.exec();
    // Each choice calls its command directly. Any other value, for example when the dialog is
    // closed without a choice, does nothing.
    switch (dlg.StartChoice()) {
    case 1:
        miNewClick();
        break;
    case 2:
        miOpenClick();
        break;
    case 3:
        tbBSAClick();
        break;
    case 4:
        tbRepeaterClick();
        break;
    case 5:
        miQuikQuoteClick();
        break;
    default:
        break;
    }
}

// --- The session's state ----------------------------------------------------------------

void TfrmMain::ShowState() {
    const TSite &site = *site_;
    const DesignSession &session = *session_;
    const EditState state = session.fileState();
    pnlState_->setText(EditStateText(state));
    QPalette pal = pnlUnits_->palette();
    // The units panel is grey while the session's state is Inactive and navy otherwise.
    pal.setColor(QPalette::WindowText,
                 state != EditState::Inactive ? QColor(0, 0, 128) : QColor(128, 128, 128));
    pnlUnits_->setPalette(pal);
    pnlUnits_->setText(site.Units == Units::Metres ? QStringLiteral("Units: Metres")
                                                   : QStringLiteral("Units: Feet"));

    const bool quikQuote = site.QuikQuote;
    pnlMode_->setText(quikQuote ? QStringLiteral("Rire Rovir") : QStringLiteral("System Designer"));
    miSystemDesigner_->setChecked(!quikQuote);
    miQuikQuote_->setChecked(quikQuote);
    miFeet_->setChecked(session.markedUnits() == Units::Feet);
    miMetres_->setChecked(session.markedUnits() == Units::Metres);
    // The panel shows only the discount file's name; its full path goes in the tooltip.
    pnlDiscount_->setText(QFileInfo(site.DiscountFile).fileName());
    pnlDiscount_->setToolTip(site.DiscountFile);

    // Commands whose window is missing are off; every command that is off
    // says why in its tooltip and status text.
    const QString missing = NotInThisInstallation();
    const QString noDesign = QStringLiteral("No design is open: start a new design or open one first");
    const QString listOnly = QStringLiteral(
        "Not used in Rire Rovir mode: the design is the list of materials, and it is saved when New, "
        "Open or Exit asks \"Save changes to file?\"");
    // Depends on the current mode. In the list mode it needs the list-of-materials window;
    // otherwise it needs the site and frequency page. The units items follow the same test.
    const bool newDesign = NewDesignAvailable(quikQuote);
    SetAvailable(miNew_, newDesign, missing);
    SetAvailable(tbNew_, newDesign, missing);
    SetAvailable(miSystemDesigner_, NewDesignAvailable(false), missing);
    SetAvailable(miQuikQuote_, NewDesignAvailable(true), missing);
    SetAvailable(miFeet_, newDesign, missing);
    SetAvailable(miMetres_, newDesign, missing);
    SetAvailable(tbRepeater_, static_cast<bool>(windows_.repeaterDesigner), missing);
    SetAvailable(miRepeater_, static_cast<bool>(windows_.repeaterDesigner), missing);
    SetAvailable(miOpenRepeater_, static_cast<bool>(windows_.openRepeaterDesign), missing);
    for (QAction *a : {WavelengthSize1_, VerticalIsolation1_, DowntiltIlluminator1_})
        SetAvailable(a, static_cast<bool>(windows_.calculator), missing);
    SetAvailable(InstructionManual1_, static_cast<bool>(windows_.userGuide), missing);
    SetAvailable(mnuLiveUpdate_, static_cast<bool>(windows_.liveUpdate), missing);
    SetAvailable(LatestNewsFromCorvane1_, static_cast<bool>(windows_.latestNews), missing);

    // The design commands; the jumper buttons as the design uses jumpers.
    const DesignCommands commands = session.commands();
    const bool all = commands == DesignCommands::All;
    const QString designReason = commands == DesignCommands::ListOnly ? listOnly : noDesign;
    // A button is on only when the design allows all commands and its page class exists. The
    // reason given is "missing" when all commands are allowed, and the list-only or no-design text
    // otherwise.
    for (auto &[button, page] : pageButtons_) {
        QString reason = all ? missing : designReason;
        bool enabled = all && wizard::FindPageClass(page) != nullptr;
        // A page that exists is still turned off when the design has no such jumper. For example,
        // with no top jumper, Top Jumper is off and points to Transmission Line.
        if (enabled && button == sbTopJumper_ && !HasTopJumper(site.JumperUsed)) {
            enabled = false;
            reason = QStringLiteral("The design has no top jumper (see Transmission Line)");
        }
        if (enabled && button == sbBottomJumper_ && !HasBottomJumper(site.JumperUsed)) {
            enabled = false;
            reason = QStringLiteral("The design has no bottom jumper (see Transmission Line)");
        }
        SetAvailable(button, enabled, reason);
    }
    SetAvailable(miSave_, all, designReason);
    SetAvailable(miSaveAs_, all, designReason);
    SetAvailable(tbSave_, all, designReason);
    const bool config = wizard::FindPageClass(PageId::Configuration) != nullptr;
    SetAvailable(tbConfig_, all && config, all ? missing : designReason);
    const bool list = session.listOfMaterialsAvailable();
    // The list of materials is open in both the list-only and the full state. With no design the
    // reason is noDesign; otherwise the list window is what is missing.
    SetAvailable(tbLOM_, commands != DesignCommands::None && list,
                 commands == DesignCommands::None ? noDesign : missing);
}

QString TfrmMain::stateText() const {
    return pnlState_->text();
}

bool TfrmMain::NewDesignAvailable(bool quikQuote) const {
    // The list mode needs the list-of-materials window; the designer mode needs the wizard's site
    // and frequency page.
    if (quikQuote)
        return static_cast<bool>(windows_.listOfMaterials);
    return wizard::FindPageClass(PageId::SiteFrequency) != nullptr;
}

void TfrmMain::ShowGaugeLabel(const QString &text) {
    lblGauge_->setText(text);
    lblGauge_->show();
    gauge_->setValue(0);
    gauge_->show();
    // The gauge restarts at 0, and events are processed so the label is painted before the work
    // starts.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmMain::HideGaugeLabel() {
    lblGauge_->hide();
    gauge_->hide();
}

// --- What the session needs of the windows ------------------------------------------------

DesignSessionHooks TfrmMain::sessionHooks() {
    DesignSessionHooks h;
    h.runFullWizard = [this] { return runFullWizard(); };
    // Left empty when neither list window exists. Customer editions prefer the customer window and
    // fall back to the plain one.
    if (windows_.listOfMaterials || windows_.customerListOfMaterials) {
        h.showListOfMaterials = [this] {
            if (site_->Defaults().IsCustomerEdition() && windows_.customerListOfMaterials)
                windows_.customerListOfMaterials(this, *site_);
            else if (windows_.listOfMaterials)
                windows_.listOfMaterials(this, *site_);
        };
    }
    h.newDesignDiscountFile = [this] { return newDesignDiscountFile(); };
    h.newDesignAvailable = [this](bool quikQuote) { return NewDesignAvailable(quikQuote); };
    h.showWork = [this](const QString &label) {
        if (label.isEmpty())
            HideGaugeLabel();
        else
            ShowGaugeLabel(label);
    };
    h.busy = [](bool on) {
        // Override cursors stack: every busy(true) must be matched by one busy(false).
        if (!qApp)
            return;
        if (on)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    };
    h.normalCursor = [] {
        int held = 0;
        // Removes every stacked override cursor and returns how many there were. For example,
        // after two busy(true) calls it returns 2.
        while (QApplication::overrideCursor()) {
            QApplication::restoreOverrideCursor();
            ++held;
        }
        return held;
    };
    h.stateChanged = [this] { ShowState(); };
    // A list that cannot be written stays as it was; the design is open all the same.
    h.designFileUsed = [](const QString &file) {
        try {
            RecentDesigns::Add(file);
        } catch (...) {
        }
    };
    return h;
}

bool TfrmMain::runFullWizard() {
    auto wizard = std::make_unique<wizard::TfrmWizard>(this);
    // Declared after the wizard, so it is destroyed first: the globals are cleared before the
    // wizard is deleted.
    const CurrentWizard current(wizard.get());
    // The list of pages depends on whether the "Congrat" setting for new designs is "Y".
    for (PageId id : wizard::NewDesignPages(site_->Defaults().NewSettings.value(QStringLiteral("Congrat")) ==
                                            QLatin1String("Y")))
        wizard->AddPage(wizard::FindPageClass(id));
    wizard->StartPage(wizard::FindPageClass(PageId::SiteFrequency));
    // Only an OK result counts as finishing the wizard.
    return wizard->exec() == wizard::mrOk;
}

std::optional<QString> TfrmMain::newDesignDiscountFile() {
    // The editor flag is false when no user settings are loaded.
    return NewDesignDiscountFile(vema::DiscountTable, vema::DiscountSetup,
                                 vema::UserSettings && vema::UserSettings->DiscountEditor);
}

// --- Commands -------------------------------------------------------------------------------

void TfrmMain::miNewClick() {
    session_->NewDesign(true);
}

void TfrmMain::miOpenClick() {
    session_->Open();
}

void TfrmMain::miSaveClick() {
    session_->Save();
}

void TfrmMain::miSaveAsClick() {
    session_->SaveAs();
}

bool TfrmMain::CloseQuery() {
    return session_->CloseQuery();
}

void TfrmMain::PageEdit(PageId page) {
    const wizard::PageClass *cls = wizard::FindPageClass(page);
    // A page with no installed class does nothing.
    if (!cls)
        return;
    // The session decides whether to edit. When it does, it calls this function, which runs a
    // one-page wizard and reports whether it ended with OK.
    session_->PageEdit([this, cls] {
        auto wizard = std::make_unique<wizard::TfrmWizard>(this);
        const CurrentWizard current(wizard.get());
        wizard->AddPage(cls);
        wizard->StartPage(cls);
        return wizard->exec() == wizard::mrOk;
    });
}

void TfrmMain::miExitClick() {
    close();
}

void TfrmMain::closeEvent(QCloseEvent *event) {
    bool mayClose = false;
    // If CloseQuery throws, Guarded handles it and mayClose stays false, so the window stays open.
    Guarded([&] { mayClose = CloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
}

namespace {

// The one design file a drag carries, or "".
QString droppedDesign(const QMimeData *data) {
    // Accepts exactly one URL. For example, dragging two files gives "" and the drag is refused.
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString file = url.toLocalFile();
    // Only a local file with the suffix tws, in any letter case, counts as a design.
    return QFileInfo(file).suffix().compare(QLatin1String("tws"), Qt::CaseInsensitive) == 0 ? file
                                                                                            : QString();
}

} // namespace

void TfrmMain::dragEnterEvent(QDragEnterEvent *event) {
    // A drag that carries no design is not accepted, so no drop cursor is shown for it.
    if (!droppedDesign(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TfrmMain::dropEvent(QDropEvent *event) {
    const QString file = droppedDesign(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // The drag ends first; the questions and the loading follow.
    QTimer::singleShot(0, this, [this, file] { Guarded([this, file] { session_->OpenDesignFile(file); }); });
}

void TfrmMain::miSystemDesignerClick() {
    session_->ChangeMode(false);
}

void TfrmMain::miQuikQuoteClick() {
    session_->ChangeMode(true);
}

void TfrmMain::miFeetClick() {
    session_->ChangeUnits(Units::Feet);
}

void TfrmMain::miMetresClick() {
    session_->ChangeUnits(Units::Metres);
}

// --- Other windows ------------------------------------------------------------------------------

void TfrmMain::Options1Click() {
    wizard::TfrmCustomize dlg(site_->Defaults(), this);
    dlg.exec();
}

void TfrmMain::miChangeDiscountFileClick() {
    TDiscountSetup setup;
    // The chosen file goes to the session, which decides what to do with it.
    session_->ChangeDiscountFile(SelectDiscountFile(&setup));
}

void TfrmMain::ChangeMarkUp1Click() {
    lom::TfrmMarkUp dlg(site_->MarkUpPercent, this);
    // The new mark-up is applied only when the dialog is accepted.
    if (dlg.exec() == QDialog::Accepted)
        session_->ChangeMarkUp(dlg.MarkUp());
}

void TfrmMain::miDiscountsClick() {
    // Without the discount editor, the table is only shown in a dialog.
    if (!vema::UserSettings || !vema::UserSettings->DiscountEditor) {
        lom::TfrmDiscount dlg(*vema::DiscountTable, this);
        dlg.exec();
        return;
    }
    const QString editor = TUserSettings::DiscountEditorProgram();
    const QString file = vema::DiscountTable ? vema::DiscountTable->FileName() : QString();
    // An empty editor path and a start that fails give the same message.
    if (editor.isEmpty() || !platform::StartDetached(editor, {file}))
        prompt().information(QStringLiteral("Could not run file"));
    // The setup is reloaded whether or not the editor started.
    if (vema::DiscountSetup)
        vema::DiscountSetup->Reload();
}

void TfrmMain::miAboutClick() {
    TfrmAboutBox about(site_->VersionText, this);
    about.exec();
}

void TfrmMain::miGettingHelpClick() {
    TfrmGettingHelp help(this);
    help.exec();
}

void TfrmMain::tbLOMClick() {
    session_->ShowListOfMaterials();
}

void TfrmMain::tbRepeaterClick() {
    if (windows_.repeaterDesigner)
        windows_.repeaterDesigner(this);
}

void TfrmMain::miOpenRepeaterClick() {
    if (windows_.openRepeaterDesign)
        windows_.openRepeaterDesign(this);
}

void TfrmMain::tbConfigClick() {
    PageEdit(PageId::Configuration);
}

void TfrmMain::tbBSAClick() {
    // Gives either the program to run or a message explaining why it cannot be run.
    const std::variant<AntennaProgram, QString> found = FindAntennaProgram(QStringLiteral("specs.exe"));
    if (const QString *message = std::get_if<QString>(&found)) {
        prompt().error(*message);
        return;
    }
    const AntennaProgram &program = std::get<AntennaProgram>(found);
    // The window stays minimized while RunAndWait waits for the program, then comes back and takes
    // activation.
    showMinimized();
    const int code = platform::RunAndWait(program.program, {}, program.folder, true);
    showNormal();
    activateWindow();
    // -1 is the result when the program could not be started.
    if (code == -1)
        prompt().error(QStringLiteral("Could not run file"));
}

} // namespace vema::app
