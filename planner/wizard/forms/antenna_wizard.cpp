/*
 * Lays out the antenna page's controls at fixed positions and keeps them in step with an
 * AntennaPage rules object. Each handler is wrapped in Run, passes the control's new index or text
 * to the rules, and then calls Refresh. Refresh rewrites every list, choice, enabled state, the
 * antenna list and the specifications grid from the rules. FormCreate must run before FormShow or
 * any handler, since it makes rules_ and they all dereference it.
 */
#include "planner/wizard/forms/antenna_wizard.h"

#include "common/platform/errors.h"
#include "common/platform/process.h"
#include "common/platform/prompt.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/graphic_help.h"
#include "planner/widgets/imp_grid.h"
#include "planner/wizard/forms/custom_antenna.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace vema::wizard {

namespace {

// Every label is 15 pixels high. x, y and w place it on the form.
QLabel *label(QWidget *parent, const QString &text, int x, int y, int w) {
    auto *l = new QLabel(text, parent);
    l->setGeometry(x, y, w, 15);
    return l;
}

// Each combo is 22 pixels high and starts with the given items. Refresh may later replace them.
QComboBox *combo(QWidget *parent, const char *name, const QStringList &items, int x, int y, int w) {
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    c->setGeometry(x, y, w, 22);
    return c;
}

// Fills a list box without running its change step; `selected` -1 selects nothing.
void fill(QComboBox *c, const QStringList &items, int selected) {
    // The items are replaced only when the count or any text differs. For example, the same three
    // connectors with another choice keep their items and only the index moves.
    if (c->count() != items.size() || [&] {
            for (int i = 0; i < items.size(); ++i)
                if (c->itemText(i) != items.at(i))
                    return true;
            return false;
        }()) {
        c->clear();
        c->addItems(items);
    }
    // An index of -1 leaves the box showing nothing.
    c->setCurrentIndex(selected);
}

} // namespace

// runProgram_ starts as a call to platform::RunAndWait with the program, arguments, folder and
// true. SetProgramRunner may replace it.
TfrmAntennaWizard::TfrmAntennaWizard(QWidget *parent)
    : TfrmCorvaneWizardForm(parent),
      runProgram_([](const QString &program, const QStringList &arguments, const QString &folder) {
          return platform::RunAndWait(program, arguments, folder, true);
      }) {
    setObjectName(QStringLiteral("TfrmAntennaWizard"));
    img1_->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(32, 32));

    // Left: the filters, the options and the number of antennas.
    constexpr int lx = 12, lw = 140, bx = lx + lw + 4;
    // Each picture button sits just right of its combo at the combo's y: bx = 12 + 140 + 4 = 156.
    // Its label lies 16 pixels above.
    auto picture = [this](const char *name, int y) {
        auto *b = new QToolButton(this);
        b->setObjectName(QLatin1String(name));
        b->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
        b->setGeometry(bx, y, 22, 22);
        widgets::SetHint(b, QStringLiteral("View image of current selection"));
        return b;
    };
    label(this, QStringLiteral("Connector Type"), lx, 68, lw);
    cboConnector_ =
        combo(this, "cboConnector", {QStringLiteral("Type N"), QStringLiteral("DIN"), QStringLiteral("UHF")},
              lx, 84, lw);
    btnConnector_ = picture("btnConnector", 84);
    label(this, QStringLiteral("Pattern Type"), lx, 110, lw);
    cboPattern_ =
        combo(this, "cboPattern", {QStringLiteral("Omnidirectional"), QStringLiteral("Sector")}, lx, 126, lw);
    btnPattern_ = picture("btnPattern", 126);
    label(this, QStringLiteral("Polarization"), lx, 152, lw);
    cboPolarization_ =
        combo(this, "cboPolarization", {QStringLiteral("Single"), QStringLiteral("Dual")}, lx, 168, lw);
    btnPolarization_ = picture("btnPolarization", 168);
    label(this, QStringLiteral("Mount"), lx, 194, lw);
    cboMount_ = combo(this, "cboMount",
                      {QStringLiteral("No Tilt"), QStringLiteral("Tilt"), QStringLiteral("Tube"),
                       QStringLiteral("Microsite")},
                      lx, 210, lw);
    btnMount_ = picture("btnMount", 210);
    label(this, QStringLiteral("Weatherproofing"), lx, 236, lw);
    cboWeatherproofing_ = combo(this, "cboWeatherproofing",
                                {QStringLiteral("Cold Shrink"), QStringLiteral("Traditional")}, lx, 252, lw);
    btnWeatherproofing_ = picture("btnWeatherproofing", 252);
    // The count label wraps within 166 pixels into a 30-pixel box, and the count combo starts just
    // below it at y 312.
    auto *countLabel = label(this, QStringLiteral("Enter the Number of Antennas Needed"), lx, 280, 166);
    countLabel->setWordWrap(true);
    countLabel->setFixedHeight(30);
    QStringList counts;
    // The first list is "1" to "18". Refresh replaces it with the rules' AntennaCounts whenever
    // they differ.
    for (int n = 1; n <= 18; ++n)
        counts << QString::number(n);
    cboNumAntenna_ = combo(this, "cboNumAntenna", counts, lx, 312, 60);
    label(this, QStringLiteral("Find Part Number"), lx, 338, lw);
    edtFind_ = new QLineEdit(this);
    edtFind_->setObjectName(QStringLiteral("edtFind"));
    edtFind_->setGeometry(lx, 354, lw, 21);
    edtFind_->setClearButtonEnabled(true);
    widgets::SetHint(edtFind_, QStringLiteral("|Type part of a part number to narrow the list of antennas"));

    // Right: the antennas, their specifications and the source buttons.
    constexpr int rx = 188, rw = 368;
    // The heading panel holds the column captions above the antenna list. lblCompany_ covers the
    // whole 368-pixel panel with a filled background, so when shown it hides the three column
    // headings.
    pnlHeading_ = new QWidget(this);
    pnlHeading_->setObjectName(QStringLiteral("pnlHeading"));
    pnlHeading_->setGeometry(rx, 64, rw, 30);
    auto heading = [this](const QString &text, int x, int w) {
        auto *l = new QLabel(text, pnlHeading_);
        l->setGeometry(x, 0, w, 30);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        return l;
    };
    // The three headings are 90 pixels wide each, at x 0, 90 and 180, and bottom-aligned in the
    // 30-pixel panel.
    heading(QStringLiteral("Beamwidth\n(degrees)"), 0, 90);
    heading(QStringLiteral("Gain\ndBi (dBd)"), 90, 90);
    heading(QStringLiteral("Beamtilt\n(degrees)"), 180, 90);
    lblCompany_ = new QLabel(QStringLiteral("Company Name - Description"), pnlHeading_);
    lblCompany_->setObjectName(QStringLiteral("lblCompany"));
    lblCompany_->setGeometry(0, 0, rw, 30);
    lblCompany_->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    lblCompany_->setAutoFillBackground(true);
    // Stays hidden until Refresh finds the rules on the other makers' list (NonMaker()).
    lblCompany_->hide();

    lstAntennas_ = new QListWidget(this);
    lstAntennas_->setObjectName(QStringLiteral("lstAntennas"));
    lstAntennas_->setGeometry(rx, 96, rw, 104);
    widgets::SetHint(lstAntennas_, QStringLiteral("|Short Description of antennas"));

    label(this, QStringLiteral("Specifications For"), rx, 204, 100);
    lblDesc_ = new QLabel(QStringLiteral("Specifications"), this);
    lblDesc_->setObjectName(QStringLiteral("lblDesc"));
    // Starts after the 100-pixel caption and a 2-pixel gap, so it is rw - 102 = 266 pixels wide.
    lblDesc_->setGeometry(rx + 102, 204, rw - 102, 15);
    // Plain text, so a description holding markup characters is shown as it stands.
    lblDesc_->setTextFormat(Qt::PlainText);

    // Two columns and one row to start. Refresh sets the row count to the number of
    // specifications.
    grdSpecifications_ = new widgets::TImpGrid(2, 1, this);
    grdSpecifications_->setObjectName(QStringLiteral("grdSpecifications"));
    grdSpecifications_->setGeometry(rx, 221, rw, 116);
    grdSpecifications_->SetFixedRows(0);
    grdSpecifications_->SetFixedCols(0);
    grdSpecifications_->SetDefaultRowHeight(17);
    grdSpecifications_->SetColWidth({QStringLiteral("170"), QStringLiteral("176")});
    grdSpecifications_->Loaded();
    grdSpecifications_->SetReadOnly(true);
    grdSpecifications_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdSpecifications_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The specifications are only read: Tab goes on to the next control
    // instead of round the grid's cells for ever.
    grdSpecifications_->setTabKeyNavigation(false);
    widgets::SetHint(grdSpecifications_, QStringLiteral("|Label in first column, value in second."));

    auto button = [this](const char *name, const QString &text, int x, int y, int w) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, y, w, 25);
        return b;
    };
    btnOtherAntennas_ = button("btnOtherAntennas", QStringLiteral("Non-Corvane Antennas"), rx, 343, 150);
    widgets::SetHint(btnOtherAntennas_, QStringLiteral("Enter the performance of a non-Corvane antenna"));
    btnAddOthAntenna_ =
        button("btnAddOthAntenna", QStringLiteral("Add/Edit Non-Corvane Antennas"), rx + 156, 343, 212);
    widgets::SetHint(btnAddOthAntenna_, QStringLiteral("Create list of non-Corvane antennas"));
    // Stays off until Refresh finds the rules on the other makers' list.
    btnAddOthAntenna_->setEnabled(false);
    btnPatternInfo_ =
        button("btnPatternInfo", QStringLiteral("View/Export Pattern Information"), rx, 373, 222);
    widgets::SetHint(btnPatternInfo_, QStringLiteral("Click here to display detailed antenna information"));

    widgets::SetHint(btnBack_, QStringLiteral("Move back one screen"));
    widgets::SetHint(btnNext_, QStringLiteral("Continue system design"));

    // The order of the screen: the left column top to bottom, then the right one.
    QWidget *order[] = {cboConnector_,
                        btnConnector_,
                        cboPattern_,
                        btnPattern_,
                        cboPolarization_,
                        btnPolarization_,
                        cboMount_,
                        btnMount_,
                        cboWeatherproofing_,
                        btnWeatherproofing_,
                        cboNumAntenna_,
                        edtFind_,
                        lstAntennas_,
                        grdSpecifications_,
                        btnOtherAntennas_,
                        btnAddOthAntenna_,
                        btnPatternInfo_,
                        btnBack_,
                        btnNext_,
                        btnCancel_};
    // Chains each control to the one after it. The loop starts at 1 so that order[i - 1] exists,
    // and the back, next and cancel buttons close the chain.
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);

    OnComboChange(cboConnector_, [this] { cboConnectorChange(); });
    OnComboChange(cboPattern_, [this] { cboPatternChange(); });
    OnComboChange(cboPolarization_, [this] { cboPolarizationChange(); });
    OnComboChange(cboMount_, [this] { cboMountChange(); });
    OnComboChange(cboWeatherproofing_, [this] { cboWeatherproofingChange(); });
    OnComboChange(cboNumAntenna_, [this] { cboNumAntennaChange(); });
    // Refresh's own setCurrentRow emits currentRowChanged. While filling_ is set that signal is
    // dropped, so rebuilding the list does not call SelectAntenna and Refresh again.
    connect(lstAntennas_, &QListWidget::currentRowChanged, this, [this](int) {
        if (!filling_)
            Run([this] { lstAntennasClick(); });
    });
    // textEdited fires only on the user's typing, so the edtFind_->clear() in FormShow does not
    // reach the rules.
    connect(edtFind_, &QLineEdit::textEdited, this,
            [this](const QString &) { Run([this] { edtFindChange(); }); });
    // Connects a button to a member handler, run through Run like the other handlers.
    auto click = [this](QAbstractButton *b, void (TfrmAntennaWizard::*handler)()) {
        connect(b, &QAbstractButton::clicked, this,
                [this, handler] { Run([this, handler] { (this->*handler)(); }); });
    };
    click(btnOtherAntennas_, &TfrmAntennaWizard::btnOtherAntennasClick);
    click(btnAddOthAntenna_, &TfrmAntennaWizard::btnAddOthAntennaClick);
    click(btnPatternInfo_, &TfrmAntennaWizard::btnPatternInfoClick);
    click(btnConnector_, &TfrmAntennaWizard::btnConnectorClick);
    click(btnPattern_, &TfrmAntennaWizard::btnPatternClick);
    click(btnPolarization_, &TfrmAntennaWizard::btnPolarizationClick);
    click(btnMount_, &TfrmAntennaWizard::btnMountClick);
    click(btnWeatherproofing_, &TfrmAntennaWizard::btnWeatherproofingClick);
}

TfrmAntennaWizard::~TfrmAntennaWizard() = default;

void TfrmAntennaWizard::FormCreate() {
    TfrmCorvaneWizardForm::FormCreate();
    // vema::Site is the open design. Without one the rules cannot be built and FormCreate raises
    // Error.
    if (!vema::Site)
        throw Error(QStringLiteral("No design is open."));
    // The rules are built on the open design and the wizard's page list. Every later call through
    // rules_ relies on this.
    rules_ = std::make_unique<AntennaPage>(*vema::Site, Pages());
}

void TfrmAntennaWizard::FormShow() {
    SetTitle(AntennaPage::Title());
    // The filter text is cleared on each visit, but only the box is cleared: clear() does not emit
    // textEdited, so the rules keep any filter they hold.
    edtFind_->clear();
    // The rules prepare for this visit before Refresh copies their state into the controls.
    rules_->Show();
    Refresh();
    TfrmCorvaneWizardForm::FormShow();
    // The warning comes after the base FormShow, so it appears over the page once it is up.
    if (const std::optional<QString> &notice = rules_->Notice())
        platform::prompt().message(platform::MsgKind::Warning, *notice);
}

void TfrmAntennaWizard::Refresh() {
    const AntennaPage &r = *rules_;
    // filling_ covers only the antenna list rebuild below. The combos are filled by fill(), which
    // only sets their items and index.
    filling_ = true;
    fill(cboConnector_, r.Connectors(), r.Connector());
    fill(cboPattern_, r.Patterns(), r.Pattern());
    fill(cboPolarization_, r.Polarizations(), r.Polarization());
    fill(cboMount_, r.Mounts().texts(), r.Mount());
    fill(cboWeatherproofing_, r.Weatherproofings(), r.Weatherproofing());
    fill(cboNumAntenna_, r.AntennaCounts(), r.AntennaCount());
    cboMount_->setEnabled(r.MountEnabled());
    cboWeatherproofing_->setEnabled(r.WeatherproofingEnabled());
    cboNumAntenna_->setEnabled(r.AntennaCountEnabled());

    // The list is rebuilt on every Refresh, each item with its part number as tooltip. The rules'
    // Antenna() index is then made current, and -1 selects no row.
    lstAntennas_->clear();
    for (const OptionItem &item : r.Antennas()) {
        auto *li = new QListWidgetItem(item.Text, lstAntennas_);
        li->setToolTip(item.partNumber());
    }
    lstAntennas_->setCurrentRow(r.Antenna());
    filling_ = false;

    const auto &specs = r.Specifications();
    // At least one row is kept. With no specifications the grid shows one blank row, and with five
    // it shows five.
    grdSpecifications_->SetRowCount(std::max(1, static_cast<int>(specs.size())));
    grdSpecifications_->ClearCells();
    for (int i = 0; i < specs.size(); ++i) {
        grdSpecifications_->SetCells(0, i, specs.at(i).first);
        grdSpecifications_->SetCells(1, i, specs.at(i).second);
    }
    // Every label and value shown whole: the grid scrolls sideways.
    grdSpecifications_->FitColumnsToText();
    // A long description is cut at the label's end; its hint holds it whole.
    lblDesc_->setText(lblDesc_->fontMetrics().elidedText(r.Description(), Qt::ElideRight, lblDesc_->width()));
    // The tooltip holds the whole description, which the label above may have cut short.
    lblDesc_->setToolTip(r.Description());
    // An empty description puts back the list's default hint.
    widgets::SetHint(lstAntennas_, r.Description().isEmpty()
                                       ? QStringLiteral("|Short Description of antennas")
                                       : r.Description());

    // The button's caption comes from the rules, since the same button switches between the two
    // antenna sources (ToggleSource).
    btnOtherAntennas_->setText(r.OtherAntennasCaption());
    btnOtherAntennas_->setEnabled(r.OtherAntennasEnabled());
    // Editing the other makers' list and the company heading are both on only while the rules show
    // that list.
    btnAddOthAntenna_->setEnabled(r.NonMaker());
    lblCompany_->setVisible(r.NonMaker());
    // Only the connector, mount and weatherproofing picture buttons follow whether the rules have
    // a picture. The pattern and polarization buttons are never disabled here.
    btnConnector_->setEnabled(r.ConnectorPicture().has_value());
    btnMount_->setEnabled(r.MountPicture().has_value());
    btnWeatherproofing_->setEnabled(r.WeatherproofingPicture().has_value());
}

void TfrmAntennaWizard::cboConnectorChange() {
    // The combo's current index goes to the rules as is, and Refresh then shows whatever else the
    // rules changed.
    rules_->SetConnector(cboConnector_->currentIndex());
    Refresh();
}

void TfrmAntennaWizard::cboPatternChange() {
    rules_->SetPattern(cboPattern_->currentIndex());
    Refresh();
}

void TfrmAntennaWizard::cboPolarizationChange() {
    rules_->SetPolarization(cboPolarization_->currentIndex());
    Refresh();
}

void TfrmAntennaWizard::cboMountChange() {
    rules_->SetMount(cboMount_->currentIndex());
    Refresh();
}

void TfrmAntennaWizard::cboWeatherproofingChange() {
    rules_->SetWeatherproofing(cboWeatherproofing_->currentIndex());
    Refresh();
}

void TfrmAntennaWizard::cboNumAntennaChange() {
    // Passes the index, not the number: index 0 is the first entry of the rules' AntennaCounts.
    rules_->SetAntennaCount(cboNumAntenna_->currentIndex());
    Refresh();
}

void TfrmAntennaWizard::lstAntennasClick() {
    rules_->SelectAntenna(lstAntennas_->currentRow());
    Refresh();
}

void TfrmAntennaWizard::edtFindChange() {
    rules_->SetPartNumberFilter(edtFind_->text());
    Refresh();
}

void TfrmAntennaWizard::btnOtherAntennasClick() {
    // freeze lasts to the end of the method, covering both the switch of source and the full
    // Refresh.
    widgets::FreezePainting freeze(this);
    rules_->ToggleSource();
    Refresh();
}

void TfrmAntennaWizard::btnAddOthAntennaClick() {
    // The dialog is modal and edits the list on the open site. If the user cancels, the page is
    // left as it was.
    TfrmCustomAntenna dialog(*vema::Site, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    widgets::FreezePainting freeze(this);
    rules_->ShowCustomAntennas();
    Refresh();
}

void TfrmAntennaWizard::btnPatternInfoClick() {
    // The rules run the pattern program through runProgram_. A returned text is a refusal and is
    // shown as an error; no text means nothing to report.
    if (const std::optional<QString> refused = rules_->PatternInformation(runProgram_))
        platform::prompt().error(*refused);
}

// An option without a picture does nothing when its button is clicked.
void TfrmAntennaWizard::ShowPicture(const std::optional<AntennaPage::Picture> &picture) {
    if (picture)
        widgets::ShowGraphicHelp(picture->file, picture->width, picture->height);
}

void TfrmAntennaWizard::btnConnectorClick() {
    ShowPicture(rules_->ConnectorPicture());
}

void TfrmAntennaWizard::btnPatternClick() {
    ShowPicture(rules_->PatternPicture());
}

void TfrmAntennaWizard::btnPolarizationClick() {
    ShowPicture(rules_->PolarizationPicture());
}

void TfrmAntennaWizard::btnMountClick() {
    ShowPicture(rules_->MountPicture());
}

void TfrmAntennaWizard::btnWeatherproofingClick() {
    ShowPicture(rules_->WeatherproofingPicture());
}

void TfrmAntennaWizard::btnNextClick() {
    // Whether and where the wizard moves on is left to the rules.
    NextByRules(*rules_);
}

} // namespace vema::wizard
