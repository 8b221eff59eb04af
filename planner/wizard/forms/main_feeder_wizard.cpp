/*
 * Builds and runs the main feeder page. It holds a list of cable types, editable vertical and
 * horizontal lengths, top and bottom connector lists, the attachment group, an insertion loss
 * line, and a Customize button that opens the per-run dialog. The MainFeederPage rules, made in
 * FormCreate, hold every choice. Each handler passes one value to the rules and then refreshes the
 * connector lists or the loss line. showChoices refills everything with filling_ set, so the cable
 * list and attachment handlers ignore the refill. SetRunDialog can replace how the run dialog is
 * shown, through one static slot shared by all these pages.
 */
#include "planner/wizard/forms/main_feeder_wizard.h"

#include "common/platform/errors.h"
#include "common/platform/prompt.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/radio_group.h"
#include "planner/wizard/config_runs.h"
#include "planner/wizard/forms/config_runs_dialog.h"
#include "planner/wizard/main_feeder_page.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace vema::wizard {

namespace {

// This is a function-local static, created on first use and shared by every page. When it is
// empty, btnConfigRunsClick runs the dialog modally itself.
TfrmMainFeederWizard::RunDialog &runDialog() {
    static TfrmMainFeederWizard::RunDialog run;
    return run;
}

QLabel *label(const QString &text, const char *name, QWidget *parent) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    return l;
}

// An editable list of the run lengths that takes digits only.
QComboBox *lengthBox(const char *name, QWidget *parent) {
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setEditable(true);
    // Typed text is never added as a list item, and with no completer the text stays exactly as
    // typed.
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    box->addItems(RunLengthChoices());
    box->setMaxVisibleItems(12);
    // The validator accepts zero to four digits, including the empty text. Any such text reaches
    // the rules' length setters, which may refuse it.
    box->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), box));
    box->setFixedWidth(70);
    widgets::SetHint(box, QStringLiteral("|Valid ranges are from 0 to 500"));
    return box;
}

QComboBox *connectorBox(const char *name, QWidget *parent) {
    auto *box = new QComboBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    box->setMinimumContentsLength(20);
    box->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return box;
}

void fillConnectors(QComboBox *box, const OptionList &items, int index) {
    box->clear();
    for (const auto &item : items)
        box->addItem(item.Text, item.partNumber());
    // An index of -1 leaves the list with no selection.
    box->setCurrentIndex(index);
}

} // namespace

void TfrmMainFeederWizard::SetRunDialog(RunDialog run) {
    runDialog() = std::move(run);
}

TfrmMainFeederWizard::TfrmMainFeederWizard(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
    setObjectName(QStringLiteral("TfrmMainFeederWizard"));
    widgets::SetHint(btnBack_, QStringLiteral("Move back one screen"));
    widgets::SetHint(btnNext_, QStringLiteral("Continue system design"));

    pnlBody_ = new QWidget(this);
    pnlBody_->setObjectName(QStringLiteral("pnlBody"));

    lblMainFeeder_ =
        label(QStringLiteral("Select the Type of KORAX Transmission Line:"), "lblMainFeeder", pnlBody_);
    lstMainFeeder_ = new QListWidget(pnlBody_);
    lstMainFeeder_->setObjectName(QStringLiteral("lstMainFeeder"));
    widgets::SetHint(lstMainFeeder_, QStringLiteral("Select type and size of KORAX"));
    lblMainFeeder_->setBuddy(lstMainFeeder_);

    grpLength_ = new QGroupBox(QStringLiteral("Lengths in Feet"), pnlBody_);
    grpLength_->setObjectName(QStringLiteral("grpLength"));
    cboVertLgth_ = lengthBox("cboVertLgth", grpLength_);
    cboHorzLgth_ = lengthBox("cboHorzLgth", grpLength_);
    lblVertLgth_ = label(QStringLiteral("Vertical Length:"), "lblVertLgth", grpLength_);
    lblHorzLgth_ = label(QStringLiteral("Horizontal Length:"), "lblHorzLgth", grpLength_);
    lblVertLgth_->setBuddy(cboVertLgth_);
    lblHorzLgth_->setBuddy(cboHorzLgth_);
    auto *lengths = new QGridLayout(grpLength_);
    lengths->addWidget(lblVertLgth_, 0, 0);
    lengths->addWidget(cboVertLgth_, 0, 1);
    lengths->addWidget(lblHorzLgth_, 1, 0);
    lengths->addWidget(cboHorzLgth_, 1, 1);

    auto *connectors = new QWidget(pnlBody_);
    connectors->setObjectName(QStringLiteral("pnlConnectors"));
    cboTopCnct_ = connectorBox("cboTopCnct", connectors);
    cboBottomCnct_ = connectorBox("cboBottomCnct", connectors);
    lblTopCnct_ = label(QStringLiteral("Top Connector:"), "lblTopCnct", connectors);
    lblBottomCnct_ = label(QStringLiteral("Bottom Connector:"), "lblBottomCnct", connectors);
    lblTopCnct_->setBuddy(cboTopCnct_);
    lblBottomCnct_->setBuddy(cboBottomCnct_);
    // Labels above the lists, which get the whole width for their long texts.
    auto *ends = new QVBoxLayout(connectors);
    ends->setContentsMargins(0, 4, 0, 0);
    ends->setSpacing(2);
    ends->addWidget(lblTopCnct_);
    ends->addWidget(cboTopCnct_);
    ends->addSpacing(4);
    ends->addWidget(lblBottomCnct_);
    ends->addWidget(cboBottomCnct_);
    ends->addStretch(1);

    radgrpConnectAttach_ = new widgets::TRadioGroup(QStringLiteral("Connector Attachment"),
                                                    ConnectorAttachmentItems(), pnlBody_);
    radgrpConnectAttach_->setObjectName(QStringLiteral("radgrpConnectAttach"));
    radgrpConnectAttach_->SetColumns(4);
    widgets::SetHint(radgrpConnectAttach_, QStringLiteral("Factory attachment selection"));

    lblInsertLoss_ = label(QString(), "lblInsertLoss", pnlBody_);
    lblInsertLoss_->setWordWrap(true);
    QFont bold = lblInsertLoss_->font();
    bold.setBold(true);
    lblInsertLoss_->setFont(bold);
    lblCustom_ = label(QStringLiteral("Transmission lines have been customized"), "lblCustom", pnlBody_);
    lblCustom_->setAutoFillBackground(true);
    QPalette silver = lblCustom_->palette();
    silver.setColor(QPalette::Window, QColor(192, 192, 192));
    lblCustom_->setPalette(silver);
    lblCustom_->setMargin(2);
    lblCustom_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    lblCustom_->hide();

    auto *choices = new QHBoxLayout;
    choices->addWidget(grpLength_);
    choices->addWidget(connectors, 1);
    auto *body = new QVBoxLayout(pnlBody_);
    body->setContentsMargins(16, 0, 16, 4);
    body->addWidget(lblMainFeeder_);
    body->addWidget(lstMainFeeder_, 1);
    body->addLayout(choices);
    body->addWidget(radgrpConnectAttach_);
    body->addWidget(lblInsertLoss_);
    body->addWidget(lblCustom_, 0, Qt::AlignLeft);

    // The button goes in Panel4_ rather than the body panel, so it sits with the wizard's own
    // buttons.
    btnConfigRuns_ = new QPushButton(QStringLiteral("&Customize"), Panel4_);
    btnConfigRuns_->setObjectName(QStringLiteral("btnConfigRuns"));
    btnConfigRuns_->setFixedSize(75, 23);
    widgets::SetHint(btnConfigRuns_, QStringLiteral("|View and edit each Cable Run individually"));
    // This cast requires Panel4_'s layout to be a QHBoxLayout.
    auto *panel = static_cast<QHBoxLayout *>(Panel4_->layout());
    panel->insertWidget(panel->indexOf(btnBack_), btnConfigRuns_);
    // The spacing is inserted at Back's new index, after the button was inserted. The order
    // becomes Customize, 8 pixels of space, then Back.
    panel->insertSpacing(panel->indexOf(btnBack_), 8);

    connect(lstMainFeeder_, &QListWidget::currentRowChanged, this, [this](int) {
        // The refill in showChoices changes the current row, and filling_ keeps that change from
        // reaching the rules.
        if (!filling_)
            Run([this] { lstMainFeederClick(); });
    });
    OnComboChange(cboVertLgth_, [this] { cboVertLgthChange(); });
    OnComboChange(cboHorzLgth_, [this] { cboHorzLgthChange(); });
    OnComboChange(cboTopCnct_, [this] { cboTopCnctClick(); });
    OnComboChange(cboBottomCnct_, [this] { cboBottomCnctClick(); });
    connect(radgrpConnectAttach_, &widgets::TRadioGroup::Click, this, [this] {
        if (!filling_)
            Run([this] { radgrpConnectAttachClick(); });
    });
    connect(btnConfigRuns_, &QPushButton::clicked, this, [this] { Run([this] { btnConfigRunsClick(); }); });
}

TfrmMainFeederWizard::~TfrmMainFeederWizard() = default;

void TfrmMainFeederWizard::resizeEvent(QResizeEvent *event) {
    TfrmCorvaneWizardForm::resizeEvent(event);
    // The body panel is kept over the client area, and its layouts then place the widgets inside
    // it.
    pnlBody_->setGeometry(ClientArea());
}

void TfrmMainFeederWizard::FormCreate() {
    TfrmCorvaneWizardForm::FormCreate();
    // Without an open design the page cannot build its rules, so creation fails with an Error.
    if (!vema::Site)
        throw Error(QStringLiteral("No design is open."));
    rules_ = std::make_unique<MainFeederPage>(*vema::Site, Pages());
    // The body gets its place here too, before any resize event arrives.
    pnlBody_->setGeometry(ClientArea());
}

void TfrmMainFeederWizard::FormShow() {
    SetTitle(MainFeederPage::Title());
    rules_->Show();
    // Only the length captions depend on the unit; the group title comes from the rules.
    const bool metric = vema::Site->Units == Units::Metres;
    grpLength_->setTitle(rules_->LengthsCaption());
    lblVertLgth_->setText(metric ? QStringLiteral("Vertical Length (m):")
                                 : QStringLiteral("Vertical Length:"));
    lblHorzLgth_->setText(metric ? QStringLiteral("Horizontal Length (m):")
                                 : QStringLiteral("Horizontal Length:"));
    showChoices();
    TfrmCorvaneWizardForm::FormShow();
}

void TfrmMainFeederWizard::showChoices() {
    // filling_ covers only the cable list, lengths and attachment. It is cleared before
    // showConnectors, so the connector refill is not guarded by it.
    filling_ = true;
    lstMainFeeder_->clear();
    for (const auto &item : rules_->Cables()) {
        auto *row = new QListWidgetItem(item.Text, lstMainFeeder_);
        row->setData(Qt::UserRole, item.partNumber());
    }
    lstMainFeeder_->setCurrentRow(rules_->CableIndex());
    // When the rules' length is not among the choices, the index is -1. setEditText then still
    // shows the exact text from the rules.
    cboVertLgth_->setCurrentIndex(static_cast<int>(RunLengthChoices().indexOf(rules_->Vertical())));
    cboVertLgth_->setEditText(rules_->Vertical());
    cboHorzLgth_->setCurrentIndex(static_cast<int>(RunLengthChoices().indexOf(rules_->Horizontal())));
    cboHorzLgth_->setEditText(rules_->Horizontal());
    radgrpConnectAttach_->SetItemIndex(rules_->Attachment());
    filling_ = false;
    showConnectors();
    showLoss();
}

void TfrmMainFeederWizard::showConnectors() {
    fillConnectors(cboTopCnct_, rules_->TopConnectors(), rules_->TopIndex());
    fillConnectors(cboBottomCnct_, rules_->BottomConnectors(), rules_->BottomIndex());
}

void TfrmMainFeederWizard::showLoss() {
    lblInsertLoss_->setText(rules_->LossText());
    lblCustom_->setVisible(rules_->Customized());
}

// --- Handlers ----------------------------------------------------------------------------

void TfrmMainFeederWizard::lstMainFeederClick() {
    rules_->SetCable(lstMainFeeder_->currentRow());
    // A new cable can change the connector choices, so both lists are refilled along with the loss
    // line.
    showConnectors();
    showLoss();
}

void TfrmMainFeederWizard::lengthChange(QComboBox *box, bool vertical) {
    const QString text = box->currentText();
    // The loss line is refreshed before any refusal message, so it already matches the rules'
    // state while the message is shown.
    const auto refused = vertical ? rules_->SetVertical(text) : rules_->SetHorizontal(text);
    showLoss();
    if (refused)
        platform::prompt().message(refused->kind, refused->text);
}

void TfrmMainFeederWizard::cboVertLgthChange() {
    lengthChange(cboVertLgth_, true);
}

void TfrmMainFeederWizard::cboHorzLgthChange() {
    lengthChange(cboHorzLgth_, false);
}

void TfrmMainFeederWizard::cboTopCnctClick() {
    rules_->SetTop(cboTopCnct_->currentIndex());
    showLoss();
}

void TfrmMainFeederWizard::cboBottomCnctClick() {
    rules_->SetBottom(cboBottomCnct_->currentIndex());
    showLoss();
}

void TfrmMainFeederWizard::radgrpConnectAttachClick() {
    rules_->SetAttachment(radgrpConnectAttach_->ItemIndex());
}

void TfrmMainFeederWizard::btnConfigRunsClick() {
    // The dialog edits the ConfigRuns built from the rules. The inner block destroys the dialog
    // before CustomizeDone reads the result.
    std::unique_ptr<ConfigRuns> runs = rules_->MakeConfigRuns();
    bool finished = false;
    {
        TfrmConfigRuns dialog(*runs, *vema::Site, QApplication::activeWindow());
        // An installed run hook decides the result. Otherwise the result is whether the modal
        // dialog was accepted.
        finished = runDialog() ? runDialog()(dialog) : dialog.exec() == QDialog::Accepted;
    }
    // The rules are told whether the dialog finished. showLoss then updates the loss text and the
    // "customized" note from the rules.
    rules_->CustomizeDone(finished);
    showLoss();
}

void TfrmMainFeederWizard::btnNextClick() {
    // The typed texts, as they stand (a text that the lengths' step refused
    // is refused again by the check).
    if (cboVertLgth_->currentText() != rules_->Vertical())
        rules_->SetVertical(cboVertLgth_->currentText());
    if (cboHorzLgth_->currentText() != rules_->Horizontal())
        rules_->SetHorizontal(cboHorzLgth_->currentText());
    // A length that equals the rules' value is not set again, so it is not re-checked twice before
    // NextByRules runs.
    NextByRules(*rules_);
}

void TfrmMainFeederWizard::btnBackClick() {
    // The hourglass object lives until this method returns, which covers the whole base Back step.
    widgets::HourGlass hourglass;
    TfrmCorvaneWizardForm::btnBackClick();
}

} // namespace vema::wizard
