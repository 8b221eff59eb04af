#include "planner/app/main_window.h"

#include "common/platform/errors.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "common/platform/process.h"
#include "common/platform/progress.h"
#include "common/platform/prompt.h"
#include "common/platform/registry.h"
#include "planner/app/about_box.h"
#include "planner/app/design_panel.h"
#include "planner/app/getting_help.h"
#include "planner/app/product_texts.h"
#include "planner/app/splash.h"
#include "planner/app/start_dialog.h"
#include "planner/core/defaults.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/site_file.h"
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
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenuBar>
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

using platform::Answer;
using platform::Buttons;
using platform::MsgKind;
using platform::prompt;
using wizard::PageId;

// The main window's gauge as the progress of file work.
class GaugeProgress : public platform::Progress {
public:
    explicit GaugeProgress(QProgressBar *bar) : bar_(bar) {}
    void setRange(int maximum) override {
        bar_->setRange(0, std::max(1, maximum));
        bar_->setValue(0);
        pump();
    }
    void setValue(int value) override {
        bar_->setValue(value);
        pump();
    }

private:
    static void pump() { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }
    QProgressBar *bar_;
};

namespace {

// Makes a wizard window the one its pages reach while it runs.
struct CurrentWizard {
    explicit CurrentWizard(wizard::TfrmWizard *w) { wizard::WizardWindow = w; }
    ~CurrentWizard() {
        wizard::WizardWindow = nullptr;
        wizard::CurrentPage = nullptr;
    }
    CurrentWizard(const CurrentWizard &) = delete;
    CurrentWizard &operator=(const CurrentWizard &) = delete;
};

const QString NewPlaceholder = QStringLiteral("New");
const QString TwsFilter = QStringLiteral("VEMA Files|*.tws");
const QString NoDesign = QStringLiteral("No file has been loaded or created");

QString stateText(FileState state) {
    switch (state) {
    case FileState::Browse:
        return QStringLiteral("Browse");
    case FileState::Edit:
        return QStringLiteral("Edit");
    case FileState::Insert:
        return QStringLiteral("Insert");
    case FileState::Inactive:
        break;
    }
    return QStringLiteral("Inactive");
}

// A real design file name: neither empty nor the placeholder of an unsaved design.
bool isRealFileName(const QString &name) {
    return !name.isEmpty() && name != NewPlaceholder;
}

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
    buildMenus();
    buildToolBar();
    buildDesignPanel();
    buildStatusBar();
    FormCreate();
}

TfrmMain::~TfrmMain() {
    // The temporary copies of this run go with it (copies of other runs stay).
    for (const QString &copy : std::as_const(tempCopies_))
        QFile::remove(copy);
    if (vema::Site == site_.get())
        vema::Site = nullptr;
    // Freeing the design writes the user's settings (guarded: no error leaves here).
    Guarded([this] { site_.reset(); });
}

void TfrmMain::buildMenus() {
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
    miNew =
        act(file, "miNew", QStringLiteral("&New"), &TfrmMain::miNewClick, QKeySequence(Qt::CTRL | Qt::Key_N));
    miOpen = act(file, "miOpen", QStringLiteral("&Open..."), &TfrmMain::miOpenClick,
                 QKeySequence(Qt::CTRL | Qt::Key_O));
    miSave = act(file, "miSave", QStringLiteral("&Save"), &TfrmMain::miSaveClick,
                 QKeySequence(Qt::CTRL | Qt::Key_S));
    miSaveAs = act(file, "miSaveAs", QStringLiteral("Save &as..."), &TfrmMain::miSaveAsClick,
                   QKeySequence(Qt::CTRL | Qt::Key_A));
    file->addSeparator();
    miExit = act(file, "miExit", QStringLiteral("E&xit"), &TfrmMain::miExitClick,
                 QKeySequence(Qt::CTRL | Qt::Key_X));

    QMenu *options = menuBar()->addMenu(QStringLiteral("&Settings"));
    options->setObjectName(QStringLiteral("mnuOptions"));
    Options1 = act(options, "Options1", QStringLiteral("&Options"), &TfrmMain::Options1Click);
    options->addSeparator();
    miSystemDesigner = act(options, "miSystemDesigner", QStringLiteral("System &Designer Mode"),
                           &TfrmMain::miSystemDesignerClick);
    miQuikQuote =
        act(options, "miQuikQuote", QStringLiteral("&Rire Rovir Mode"), &TfrmMain::miQuikQuoteClick);
    miSystemDesigner->setCheckable(true);
    miQuikQuote->setCheckable(true);
    options->addSeparator();
    miUnits = act(options, "miUnits", QStringLiteral("Units"));
    miFeet = act(options, "miFeet", QStringLiteral("   &Feet"), &TfrmMain::miFeetClick);
    miMetres = act(options, "miMetres", QStringLiteral("   &Metres"), &TfrmMain::miMetresClick);
    miFeet->setCheckable(true);
    miMetres->setCheckable(true);
    miChangeDiscountFileSeparator = options->addSeparator();
    miChangeDiscountFileSeparator->setObjectName(QStringLiteral("miChangeDiscountFileSeparator"));
    miChangeDiscountFile = act(options, "miChangeDiscountFile", QStringLiteral("Change &Discount File"),
                               &TfrmMain::miChangeDiscountFileClick);
    ChangeMarkUp1 =
        act(options, "ChangeMarkUp1", QStringLiteral("Change &Mark-Up"), &TfrmMain::ChangeMarkUp1Click);

    QMenu *calc = menuBar()->addMenu(QStringLiteral("&VovozIdov"));
    calc->setObjectName(QStringLiteral("mnuVovozIdov"));
    auto calculator = [this] {
        if (windows_.calculator)
            Guarded([this] { windows_.calculator(this); });
    };
    WavelengthSize1 = act(calc, "WavelengthSize1", QStringLiteral("&Wavelength Size"));
    VerticalIsolation1 = act(calc, "VerticalIsolation1", QStringLiteral("&Isolation Calculations"));
    DowntiltIlluminator1 = act(calc, "DowntiltIlluminator1", QStringLiteral("&Downtilt Illuminator"));
    for (QAction *a : {WavelengthSize1, VerticalIsolation1, DowntiltIlluminator1})
        connect(a, &QAction::triggered, this, calculator);

    QMenu *info = menuBar()->addMenu(QStringLiteral("&Information"));
    info->setObjectName(QStringLiteral("mnuInformation"));
    miDiscounts = act(info, "miDiscounts", QStringLiteral("&Discounts"), &TfrmMain::miDiscountsClick);
    info->addSeparator();
    mnuLiveUpdate = act(info, "mnuLiveUpdate", QStringLiteral("&Live Update"));
    connect(mnuLiveUpdate, &QAction::triggered, this, [this] {
        if (windows_.liveUpdate)
            Guarded([this] { windows_.liveUpdate(this); });
    });
    LatestNewsFromCorvane1 = act(info, "LatestNewsFromCorvane1", QStringLiteral("Latest &News From Corvane"));
    connect(LatestNewsFromCorvane1, &QAction::triggered, this, [this] {
        if (windows_.latestNews)
            Guarded([this] { windows_.latestNews(this); });
    });
    info->addSeparator();
    InstructionManual1 = act(info, "InstructionManual1", QStringLiteral("&User Guide"));
    connect(InstructionManual1, &QAction::triggered, this, [this] {
        if (windows_.userGuide)
            Guarded([this] { windows_.userGuide(this); });
    });
    miGettingHelp =
        act(info, "miGettingHelp", QStringLiteral("&Getting Help"), &TfrmMain::miGettingHelpClick);
    miAbout = act(info, "miAbout", QStringLiteral("&About"), &TfrmMain::miAboutClick);
}

void TfrmMain::buildToolBar() {
    auto *bar = addToolBar(QStringLiteral("Tools"));
    bar->setObjectName(QStringLiteral("ToolBar1"));
    bar->setMovable(false);
    bar->setIconSize(QSize(24, 24));
    bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
    QStyle *st = style();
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
    tbNew = tool("tbNew", st->standardIcon(QStyle::SP_FileIcon), QStringLiteral("Build New Site"),
                 &TfrmMain::miNewClick);
    tbOpen = tool("tbOpen", st->standardIcon(QStyle::SP_DialogOpenButton),
                  QStringLiteral("Open Existing Site"), &TfrmMain::miOpenClick);
    tbSave = tool("tbSave", st->standardIcon(QStyle::SP_DialogSaveButton), QStringLiteral("Save Site Model"),
                  &TfrmMain::miSaveClick);
    tbClose = tool("tbClose", st->standardIcon(QStyle::SP_DialogCloseButton), QStringLiteral("Exit"),
                   &TfrmMain::miExitClick);
    bar->addSeparator();
    tbConfig = tool("tbConfig", st->standardIcon(QStyle::SP_FileDialogInfoView),
                    QStringLiteral("View Configuration Information"), &TfrmMain::tbConfigClick);
    tbLOM = tool("tbLOM", st->standardIcon(QStyle::SP_FileDialogDetailedView),
                 QStringLiteral("View List of Materials"), &TfrmMain::tbLOMClick);
    tbRepeater = tool("tbRepeater", st->standardIcon(QStyle::SP_DriveNetIcon),
                      QStringLiteral("Repeater Site Designer"), &TfrmMain::tbRepeaterClick);
    tbBSA =
        tool("tbBSA", ProgramIcon(), QStringLiteral("Base Station Antenna Selection"), &TfrmMain::tbBSAClick);
    auto *spacer = new QWidget(bar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    bar->addWidget(spacer);
    lblCatalogDate = new QLabel(bar);
    lblCatalogDate->setObjectName(QStringLiteral("lblCatalogDate"));
    lblCatalogDate->setContentsMargins(0, 0, 8, 0);
    bar->addWidget(lblCatalogDate);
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
    const Button buttons[] = {
        {&sbAll, "sbAll", QStringLiteral("Site && Frequency"),
         QStringLiteral("Enter company information & select frequency range."), PageId::SiteFrequency},
        {&sbAntenna, "sbAntenna", QStringLiteral("Antenna"),
         QStringLiteral("View selected antenna pattern and specifications"), PageId::Antenna},
        {&sbSiteLocation, "sbSiteLocation", QStringLiteral("Site Location"),
         QStringLiteral("View selected type of installation"), PageId::SiteLocation},
        {&sbCableAll, "sbCableAll", QStringLiteral("Transmission Line"),
         QStringLiteral("View selected transmission line configuration"), PageId::Jumpers},
        {&sbTopJumper, "sbTopJumper", QStringLiteral("Top Jumper"),
         QStringLiteral("View selected cable assemblies"), PageId::TopJumper},
        {&sbBottomJumper, "sbBottomJumper", QStringLiteral("Bottom Jumper"),
         QStringLiteral("View selected cable assemblies"), PageId::BottomJumper},
        {&sbCable, "sbCable", QStringLiteral("Main Feeder"),
         QStringLiteral("View selected type and size KORAX"), PageId::MainFeeder},
        {&sbHardware, "sbHardware", QStringLiteral("Hardware"),
         QStringLiteral("View selected installation accessories"), PageId::Hardware},
        {&sbWeatherproofing, "sbWeatherproofing", QStringLiteral("Weatherproofing"),
         QStringLiteral("View selected weatherproofing options"), PageId::Hardware},
        {&sbGround, "sbGround", QStringLiteral("Grounding"),
         QStringLiteral("View selected grounding accessories"), PageId::Hardware},
        {&sbGPS, "sbGPS", QStringLiteral("GPS"), QStringLiteral("Click for optional GPS kit"), PageId::Gps},
    };
    for (const Button &b : buttons) {
        auto *btn = new QPushButton(b.caption, panel);
        btn->setObjectName(QLatin1String(b.name));
        SetHint(btn, b.hint);
        btn->setFocusPolicy(Qt::NoFocus);
        *b.button = btn;
        pageButtons_[btn] = b.page;
        panel->AddButton(btn, QLatin1String(b.name));
        const PageId page = b.page;
        connect(btn, &QPushButton::clicked, this, [this, btn, page] {
            Guarded([this, btn, page] {
                if (btn == sbHardware)
                    vema::HardwareTab = 0;
                else if (btn == sbWeatherproofing || btn == sbGround)
                    vema::HardwareTab = 2;
                PageEdit(page);
            });
        });
    }

    lblSupport = new QLabel(central);
    lblSupport->setObjectName(QStringLiteral("lblSupport"));
    lblSupport->setText(QStringLiteral("Questions or comments? email: ") + SupportEmail());
    lblSupport->setCursor(Qt::PointingHandCursor);
    lblSupport->setContentsMargins(8, 2, 8, 4);
    QPalette pal = lblSupport->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 0, 128));
    lblSupport->setPalette(pal);
    lblSupport->installEventFilter(this);
    layout->addWidget(lblSupport);
    setCentralWidget(central);
}

void TfrmMain::buildStatusBar() {
    QStatusBar *bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusBar1"));
    bar->setSizeGripEnabled(true);
    gauge = new QProgressBar(bar);
    gauge->setObjectName(QStringLiteral("gauge"));
    gauge->setMaximumWidth(160);
    gauge->setTextVisible(false);
    gauge->hide();
    lblGauge = new QLabel(bar);
    lblGauge->setObjectName(QStringLiteral("lblGauge"));
    lblGauge->hide();
    bar->addWidget(gauge);
    bar->addWidget(lblGauge);
    pnlMode = statusPanel(bar, "pnlMode", 110);
    pnlState = statusPanel(bar, "pnlState", 70);
    pnlUnits = statusPanel(bar, "pnlUnits", 100);
    pnlDiscount = statusPanel(bar, "pnlDiscount", 110);
    QFont bold = pnlDiscount->font();
    bold.setPointSize(8);
    bold.setBold(true);
    pnlDiscount->setFont(bold);
    QPalette navy = pnlDiscount->palette();
    navy.setColor(QPalette::WindowText, QColor(0, 0, 128));
    pnlDiscount->setPalette(navy);
    for (QLabel *l : {pnlMode, pnlState, pnlUnits, pnlDiscount})
        bar->addPermanentWidget(l);
    pnlDiscount->hide();
    progress_ = std::make_unique<GaugeProgress>(gauge);
}

void TfrmMain::FormCreate() {
    // No registry key: say so and go on with the fixed common files folder.
    if (!platform::Registry::user().keyExists(QStringLiteral("Software\\Corvane\\Common Files")))
        prompt().error(QStringLiteral("Unable to locate Registry Key"));
    showStartDialog_ = commandLine_.ShowStartDialog;

    site_ = std::make_unique<TSite>(progress_.get(), false);
    site_->Discounts = vema::DiscountTable;
    vema::Site = site_.get();

    const QString catalog = platform::Folders::resolveExisting(platform::Folders::commonFilesFolder(),
                                                               QStringLiteral("M_lom.dat"));
    const QFileInfo info(catalog);
    lblCatalogDate->setText(QStringLiteral("Created: ") + (!catalog.isEmpty() && info.isFile()
                                                               ? fmt::date(info.lastModified().date())
                                                               : QString()));

    editState_ = 0;
    SetFileState(FileState::Inactive);
    // The status shows the units a new design gets, as the units items are marked.
    SetUnits(vema::UserSettings ? vema::UserSettings->Units : site_->Units);
    SetMode(site_->QuikQuote);
    DesignButtons(false);
    MarkUnits(vema::UserSettings ? vema::UserSettings->Units : site_->Units);
    ApplyFormPosition(this, QPoint(0, 0));
    QString caption = texts::MainCaption();
    if (site_->Defaults().IsCustomerEdition())
        caption += texts::CustomerCaptionSuffix();
    setWindowTitle(caption);
    UpdateCommandAvailability();
    if (commandLine_.OpensFileAtStart())
        Guarded([this] { miOpenClick(); });
}

void TfrmMain::showEvent(QShowEvent *event) {
    QMainWindow::showEvent(event);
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
    if (first && windows_.startupChecks)
        Guarded([this] { windows_.startupChecks(this); });
    MarkUnits(vema::UserSettings ? vema::UserSettings->Units : site_->Units);
    const bool editor = vema::UserSettings && vema::UserSettings->DiscountEditor;
    pnlDiscount->setVisible(editor);
    miChangeDiscountFileSeparator->setVisible(editor);
    ChangeMarkUp1->setVisible(site_->Defaults().IsCustomerEdition());
    RefreshDiscountPanel();
}

bool TfrmMain::event(QEvent *event) {
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        FormActivate();
    }
    return QMainWindow::event(event);
}

bool TfrmMain::eventFilter(QObject *watched, QEvent *event) {
    if (watched == lblSupport && event->type() == QEvent::MouseButtonRelease) {
        platform::ShellOpen(QStringLiteral("mailto:") + SupportEmail());
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TfrmMain::FormActivate() {
    if (!showStartDialog_)
        return;
    showStartDialog_ = false;
    // The start dialog opens once the activation is over.
    QTimer::singleShot(0, this, [this] { Guarded([this] { RunStartDialog(); }); });
}

void TfrmMain::RunStartDialog() {
    showStartDialog_ = false;
    TfrmStart dlg(this);
    dlg.SetChoiceEnabled(1, NewDesignAvailable(false));
    dlg.SetChoiceEnabled(4, static_cast<bool>(windows_.repeaterDesigner));
    dlg.SetChoiceEnabled(5, NewDesignAvailable(true));
    dlg.exec();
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

// --- Status and buttons ----------------------------------------------------------------

void TfrmMain::SetFileState(FileState state) {
    site_->FileState = state;
    pnlState->setText(stateText(state));
    QPalette pal = pnlUnits->palette();
    pal.setColor(QPalette::WindowText,
                 state != FileState::Inactive ? QColor(0, 0, 128) : QColor(128, 128, 128));
    pnlUnits->setPalette(pal);
}

void TfrmMain::SetUnits(Units units) {
    site_->Units = units;
    pnlUnits->setText(units == Units::Metres ? QStringLiteral("Units: Metres")
                                             : QStringLiteral("Units: Feet"));
}

void TfrmMain::SetMode(bool quikQuote) {
    site_->QuikQuote = quikQuote;
    miSystemDesigner->setChecked(!quikQuote);
    miQuikQuote->setChecked(quikQuote);
    pnlMode->setText(quikQuote ? QStringLiteral("Rire Rovir") : QStringLiteral("System Designer"));
    UpdateCommandAvailability();
}

void TfrmMain::DesignButtons(bool on) {
    designOn_ = on;
    for (auto &[button, page] : pageButtons_) {
        bool enabled = on && wizard::FindPageClass(page) != nullptr;
        if (button == sbTopJumper)
            enabled = enabled && HasTopJumper(site_->JumperUsed);
        if (button == sbBottomJumper)
            enabled = enabled && HasBottomJumper(site_->JumperUsed);
        button->setEnabled(enabled);
    }
    miSave->setEnabled(on);
    miSaveAs->setEnabled(on);
    tbSave->setEnabled(on);
    tbConfig->setEnabled(on && wizard::FindPageClass(PageId::Configuration) != nullptr);
    tbLOM->setEnabled(on && windows_.listOfMaterials);
}

void TfrmMain::RireRovirLock() {
    for (auto &[button, page] : pageButtons_)
        button->setEnabled(false);
    MarkUnits(vema::UserSettings ? vema::UserSettings->Units : site_->Units);
}

void TfrmMain::RefreshDiscountPanel() {
    const QString file = site_->DiscountFile;
    pnlDiscount->setText(QFileInfo(file).fileName());
    pnlDiscount->setToolTip(file);
}

bool TfrmMain::NewDesignAvailable(bool quikQuote) const {
    if (quikQuote)
        return static_cast<bool>(windows_.listOfMaterials);
    return wizard::FindPageClass(PageId::SiteFrequency) != nullptr;
}

void TfrmMain::UpdateCommandAvailability() {
    const bool qq = site_ && site_->QuikQuote;
    miNew->setEnabled(NewDesignAvailable(qq));
    tbNew->setEnabled(NewDesignAvailable(qq));
    miSystemDesigner->setEnabled(NewDesignAvailable(false));
    miQuikQuote->setEnabled(NewDesignAvailable(true));
    miFeet->setEnabled(NewDesignAvailable(qq));
    miMetres->setEnabled(NewDesignAvailable(qq));
    tbRepeater->setEnabled(static_cast<bool>(windows_.repeaterDesigner));
    const PlannerWindows &w = windows_;
    WavelengthSize1->setEnabled(static_cast<bool>(w.calculator));
    VerticalIsolation1->setEnabled(static_cast<bool>(w.calculator));
    DowntiltIlluminator1->setEnabled(static_cast<bool>(w.calculator));
    InstructionManual1->setEnabled(static_cast<bool>(w.userGuide));
    mnuLiveUpdate->setEnabled(static_cast<bool>(w.liveUpdate));
    LatestNewsFromCorvane1->setEnabled(static_cast<bool>(w.latestNews));
    tbLOM->setEnabled(designOn_ && w.listOfMaterials);
}

void TfrmMain::RememberTempCopy() {
    if (!site_->TempFile.isEmpty())
        tempCopies_.insert(site_->TempFile);
}

void TfrmMain::ShowGaugeLabel(const QString &text) {
    lblGauge->setText(text);
    lblGauge->show();
    gauge->setValue(0);
    gauge->show();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TfrmMain::HideGaugeLabel() {
    lblGauge->hide();
    gauge->hide();
}

// --- New design ------------------------------------------------------------------------------

void TfrmMain::miNewClick() {
    NewDesign(true);
}

void TfrmMain::NewDesign(bool askFirst) {
    if (!NewDesignAvailable(site_->QuikQuote))
        return;
    // Cancelling the question leaves the open design as it was, its buttons
    // (and Save) included.
    if (askFirst && !CloseQuery())
        return;
    // A setting that is missing or not a number stops here, before anything
    // changes: the open design stays, its buttons (and Save) included.
    site_->ResetToDefaults(0);
    DesignButtons(false);
    site_->FileName.clear();
    site_->TempFile.clear();

    // The design's discount file.
    QString file;
    bool chosen = true;
    TDiscounts *table = vema::DiscountTable;
    if (vema::UserSettings && vema::UserSettings->DiscountEditor) {
        if (vema::DiscountSetup && vema::DiscountSetup->AutoLoad) {
            if (table && table->FileName().isEmpty())
                table->OpenFile(vema::DiscountSetup->DefaultDiscountFile);
            file = table ? table->FileName() : QString();
        } else {
            file = SelectDiscountFile(vema::DiscountSetup);
            chosen = !file.isEmpty();
        }
    } else if (table) {
        file = table->FileName();
    }
    // No discount file chosen: the design stays reset, its buttons off, and
    // there is no design (as after a cancelled wizard), so nothing asks to
    // save it and the status does not show the state of the design it replaced.
    if (!chosen || !site_->SetDiscountFile(file)) {
        SetFileState(FileState::Inactive);
        editState_ = 0;
        RefreshDiscountPanel();
        return;
    }
    SetUnits(vema::UserSettings ? vema::UserSettings->Units : site_->Units);
    SetFileState(FileState::Insert);
    editState_ = 3;
    if (site_->QuikQuote) {
        tbLOM->setEnabled(static_cast<bool>(windows_.listOfMaterials));
        OpenListOfMaterials();
    } else {
        FullWizard();
    }
    RefreshDiscountPanel();
}

void TfrmMain::FullWizard() {
    auto wizard = std::make_unique<wizard::TfrmWizard>(this);
    const CurrentWizard current(wizard.get());
    for (PageId id :
         {PageId::SiteFrequency, PageId::Antenna, PageId::SiteLocation, PageId::Jumpers, PageId::TopJumper,
          PageId::BottomJumper, PageId::MainFeeder, PageId::Hardware, PageId::Gps, PageId::Configuration})
        wizard->AddPage(wizard::FindPageClass(id));
    if (site_->Defaults().NewSettings.value(QStringLiteral("Congrat")) == QLatin1String("Y"))
        wizard->AddPage(wizard::FindPageClass(PageId::Congratulations));
    wizard->StartPage(wizard::FindPageClass(PageId::SiteFrequency));
    const int result = wizard->exec();
    if (result == wizard::mrOk) {
        site_->FileName = NewPlaceholder;
        SetFileState(FileState::Browse);
        DesignButtons(true);
        OpenListOfMaterials();
    } else {
        site_->ClearDesign();
        SetFileState(FileState::Inactive);
    }
}

// --- One-page edit ----------------------------------------------------------------------------

void TfrmMain::PageEdit(PageId page) {
    const wizard::PageClass *cls = wizard::FindPageClass(page);
    if (!cls)
        return;
    const FileState remembered = site_->FileState;
    {
        ShowGaugeLabel(QStringLiteral("Writing Temp File..."));
        HourGlass hourglass;
        struct Hide {
            TfrmMain *w;
            ~Hide() { w->HideGaugeLabel(); }
        } hide{this};
        SaveToTemp(*site_);
        RememberTempCopy();
    }

    struct ButtonsOn {
        TfrmMain *w;
        ~ButtonsOn() { w->DesignButtons(true); }
    } buttonsOn{this};
    auto wizard = std::make_unique<wizard::TfrmWizard>(this);
    const CurrentWizard current(wizard.get());
    wizard->AddPage(cls);
    wizard->StartPage(cls);
    SetFileState(FileState::Edit);
    editState_ = 2;
    site_->FrequencyChanged = false;
    if (wizard->exec() == wizard::mrOk) {
        SetFileState(FileState::Browse);
        return;
    }
    ShowGaugeLabel(QStringLiteral("Restoring File..."));
    HourGlass hourglass;
    struct Hide {
        TfrmMain *w;
        ~Hide() { w->HideGaugeLabel(); }
    } hide{this};
    try {
        RestoreFromTemp(*site_);
    } catch (...) {
        // The design could not be put back: it stays marked as changed.
        SetFileState(FileState::Edit);
        editState_ = 2;
        hourglass.release();
        throw;
    }
    SetFileState(remembered);
}

// --- Open -------------------------------------------------------------------------------------

void TfrmMain::miOpenClick() {
    OpenDesign();
}

void TfrmMain::OpenDesign() {
    // A new design is offered the Save As dialog first; a changed one the
    // close query. Cancelling either keeps the design and opens nothing.
    if (editState_ == 3 || site_->FileName == NewPlaceholder) {
        if (site_->FileState != FileState::Inactive && !SaveAs())
            return;
    } else if (!CloseQuery()) {
        return;
    }
    ShowGaugeLabel(QStringLiteral("Loading..."));
    struct Finally {
        TfrmMain *w;
        ~Finally() {
            w->HideGaugeLabel();
            while (QApplication::overrideCursor())
                QApplication::restoreOverrideCursor();
        }
    } finally{this};
    try {
        if (commandLine_.FileFromCommandLine && !commandLine_.CommandLineFile.isEmpty()) {
            HourGlass hourglass;
            OpenSiteFile(*site_, commandLine_.CommandLineFile);
            RememberTempCopy();
            AfterLoading();
        } else {
            platform::FileDialogOptions o;
            o.title = QStringLiteral("Select File");
            o.filter = TwsFilter;
            o.defaultExtension = QStringLiteral("tws");
            o.initialFolder = platform::Folders::appFolder();
            const std::optional<QString> file = prompt().openFile(o);
            if (file && !file->isEmpty() && *file != site_->FileName) {
                HourGlass hourglass;
                OpenSiteFile(*site_, *file);
                RememberTempCopy();
                AfterLoading();
            }
        }
    } catch (const std::exception &e) {
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        ShowException(e);
        // No design is left; clearing it needs no defaults, so a settings
        // file that cannot give them adds no second message.
        site_->ClearDesign();
        site_->FileName.clear();
        site_->TempFile.clear();
        SetFileState(FileState::Inactive);
        // No design is left to save.
        editState_ = 0;
        DesignButtons(false);
    }
    SetUnits(site_->Units);
    SetMode(site_->QuikQuote);
    if (site_->QuikQuote)
        RireRovirLock();
    RefreshDiscountPanel();
}

void TfrmMain::AfterLoading() {
    SetFileState(FileState::Browse);
    editState_ = 1;
    TDiscounts *table = vema::DiscountTable;
    if (table && site_->DiscountFile != table->FileName()) {
        if (site_->SetDiscountFile(table->FileName()))
            MarkDesignChanged();
    }
    if (site_->QuikQuote) {
        DesignButtons(false);
        tbLOM->setEnabled(static_cast<bool>(windows_.listOfMaterials));
    } else {
        DesignButtons(true);
    }
}

void TfrmMain::MarkDesignChanged() {
    if (site_->FileState == FileState::Inactive || editState_ == 3)
        return;
    SetFileState(FileState::Edit);
    editState_ = 2;
}

// --- Save ---------------------------------------------------------------------------------------

void TfrmMain::miSaveClick() {
    ShowGaugeLabel(QStringLiteral("Saving..."));
    struct Hide {
        TfrmMain *w;
        ~Hide() { w->HideGaugeLabel(); }
    } hide{this};
    if (site_->FileState == FileState::Inactive)
        throw vema::Error(NoDesign);
    if (editState_ != 3 && isRealFileName(site_->FileName)) {
        const Answer a = prompt().message(MsgKind::Confirmation, QStringLiteral("Overwrite existing file?"),
                                          Buttons::YesNoCancel, QStringLiteral("Confirm"));
        if (a == Answer::Cancel)
            return;
        if (a == Answer::Yes) {
            HourGlass hourglass;
            SaveSiteFile(*site_, site_->FileName);
            RememberTempCopy();
        } else if (!SaveAs()) {
            return;
        }
    } else if (!SaveAs()) {
        return;
    }
    SetFileState(site_->FileState);
    editState_ = 1;
}

void TfrmMain::miSaveAsClick() {
    if (SaveAs())
        SetFileState(site_->FileState);
}

bool TfrmMain::SaveAs() {
    if (site_->FileState == FileState::Inactive)
        throw vema::Error(NoDesign);
    platform::FileDialogOptions o;
    o.filter = TwsFilter;
    o.defaultExtension = QStringLiteral("tws");
    o.initialFolder = platform::Folders::appFolder();
    for (;;) {
        std::optional<QString> file;
        {
            // Normal cursor while the dialog is open.
            int held = 0;
            while (QApplication::overrideCursor()) {
                QApplication::restoreOverrideCursor();
                ++held;
            }
            file = prompt().saveFile(o);
            while (held-- > 0)
                QApplication::setOverrideCursor(Qt::WaitCursor);
        }
        if (!file || file->isEmpty())
            return false;
        if (QFileInfo::exists(*file)) {
            const Answer a =
                prompt().message(MsgKind::Confirmation, QStringLiteral("Overwrite existing file?"),
                                 Buttons::YesNoCancel, QStringLiteral("Confirm"));
            if (a == Answer::Cancel)
                return false;
            if (a == Answer::No)
                continue;
        }
        HourGlass hourglass;
        SaveSiteFile(*site_, *file);
        RememberTempCopy();
        return true;
    }
}

bool TfrmMain::CloseQuery() {
    if (editState_ != 2 && editState_ != 3)
        return true;
    // With no design (a cancelled new design) there is nothing to save.
    if (site_->FileState == FileState::Inactive)
        return true;
    const Answer a = prompt().message(MsgKind::Confirmation, QStringLiteral("Save changes to file?"),
                                      Buttons::YesNoCancel, QStringLiteral("VEMA"));
    if (a == Answer::Cancel)
        return false;
    if (a == Answer::No)
        return true;
    if (editState_ != 3 && isRealFileName(site_->FileName)) {
        HourGlass hourglass;
        SaveSiteFile(*site_, site_->FileName);
        RememberTempCopy();
    } else if (!SaveAs()) {
        return false; // nothing was saved: the design stays
    }
    editState_ = 1;
    SetFileState(site_->FileState);
    return true;
}

void TfrmMain::miExitClick() {
    close();
}

void TfrmMain::closeEvent(QCloseEvent *event) {
    bool mayClose = false;
    Guarded([&] { mayClose = CloseQuery(); });
    if (!mayClose) {
        event->ignore();
        return;
    }
    event->accept();
}

// --- Modes and units --------------------------------------------------------------------------

void TfrmMain::miSystemDesignerClick() {
    SetMode(site_->QuikQuote); // the marks follow the mode in use, not the click
    if (!site_->QuikQuote)
        return;
    // Ask about the open design before its mode changes.
    if (!CloseQuery())
        return;
    SetMode(false);
    NewDesign(false);
}

void TfrmMain::miQuikQuoteClick() {
    SetMode(site_->QuikQuote);
    if (site_->QuikQuote)
        return;
    if (!CloseQuery())
        return;
    SetMode(true);
    NewDesign(false);
    RireRovirLock();
}

void TfrmMain::MarkUnits(Units units) {
    markedUnits_ = units;
    miFeet->setChecked(units == Units::Feet);
    miMetres->setChecked(units == Units::Metres);
}

void TfrmMain::miFeetClick() {
    ChangeUnits(Units::Feet);
}

void TfrmMain::miMetresClick() {
    ChangeUnits(Units::Metres);
}

void TfrmMain::ChangeUnits(Units units) {
    // The items' marks follow the units in use, not the click.
    MarkUnits(markedUnits_);
    if (units == markedUnits_)
        return;
    if (!prompt().yes(QStringLiteral("Changing units will start a new design.  Do you want to continue?")))
        return;
    // Ask about the open design before its units change.
    if (!CloseQuery())
        return;
    SetUnits(units);
    vema::MetricUnits = units == Units::Metres;
    MarkUnits(units);
    if (vema::UserSettings)
        vema::UserSettings->Units = units;
    NewDesign(false);
    if (site_->QuikQuote)
        RireRovirLock();
}

// --- Other windows ------------------------------------------------------------------------------

void TfrmMain::Options1Click() {
    wizard::TfrmCustomize dlg(site_->Defaults(), this);
    dlg.exec();
}

void TfrmMain::miChangeDiscountFileClick() {
    TDiscountSetup setup;
    const QString file = SelectDiscountFile(&setup);
    if (!file.isEmpty() && file != site_->DiscountFile) {
        site_->SetDiscountFile(file);
        RefreshDiscountPanel();
    }
}

void TfrmMain::ChangeMarkUp1Click() {
    lom::TfrmMarkUp dlg(site_->MarkUpPercent, this);
    if (dlg.exec() != QDialog::Accepted || dlg.MarkUp() == site_->MarkUpPercent)
        return;
    site_->MarkUpPercent = dlg.MarkUp();
    MarkDesignChanged();
}

void TfrmMain::miDiscountsClick() {
    if (!vema::UserSettings || !vema::UserSettings->DiscountEditor) {
        lom::TfrmDiscount dlg(*vema::DiscountTable, this);
        dlg.exec();
        return;
    }
    const QString editor = TUserSettings::DiscountEditorProgram();
    const QString file = vema::DiscountTable ? vema::DiscountTable->FileName() : QString();
    if (editor.isEmpty() || !platform::StartDetached(editor, {file}))
        prompt().information(QStringLiteral("Could not run file"));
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

void TfrmMain::OpenListOfMaterials() {
    if (!windows_.listOfMaterials)
        return;
    tbLOMClick();
}

void TfrmMain::tbLOMClick() {
    if (!windows_.listOfMaterials)
        return;
    {
        HourGlass hourglass;
        if (vema::DiscountTable)
            vema::DiscountTable->LoadFromFile(site_->DiscountFile);
        hourglass.release();
        if (site_->Defaults().IsCustomerEdition() && windows_.customerListOfMaterials)
            windows_.customerListOfMaterials(this, *site_);
        else
            windows_.listOfMaterials(this, *site_);
    }
    SetFileState(site_->FileState);
    if (!site_->QuikQuote && (site_->FileState == FileState::Edit || site_->FileState == FileState::Insert))
        DesignButtons(true);
}

void TfrmMain::tbRepeaterClick() {
    if (windows_.repeaterDesigner)
        windows_.repeaterDesigner(this);
}

void TfrmMain::tbConfigClick() {
    PageEdit(PageId::Configuration);
}

void TfrmMain::tbBSAClick() {
    const QString key = QStringLiteral("Software\\Corvane\\Mastpick");
    platform::Registry &reg = platform::Registry::user();
    if (!reg.keyExists(key)) {
        prompt().error(QStringLiteral("Unable to locate Registry Key."));
        return;
    }
    const std::optional<QString> path = reg.readValue(key, QStringLiteral("Path"));
    if (!path || path->isEmpty()) {
        prompt().error(QStringLiteral("Unable to create path from Registry."));
        return;
    }
    // The program is taken only as an existing file of that folder, and
    // started without a command line to interpret.
    const QString program = platform::Folders::resolveExisting(*path, QStringLiteral("specs.exe"));
    if (program.isEmpty() || !QFileInfo(program).isFile() || !QFileInfo(program).isAbsolute()) {
        prompt().error(QStringLiteral("Could not run file"));
        return;
    }
    showMinimized();
    const int code = platform::RunAndWait(program, {}, *path, true);
    showNormal();
    activateWindow();
    if (code == -1)
        prompt().error(QStringLiteral("Could not run file"));
}

} // namespace vema::app
