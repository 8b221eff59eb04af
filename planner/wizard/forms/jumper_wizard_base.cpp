/*
 * Builds and runs the jumper page shared by the top and bottom ends. The constructor lays out the
 * cable list, the length list and the options group, adds the right-angle controls for the top end
 * or the surge controls for the bottom end, and wires each control to a handler. FormCreate makes
 * the JumperPageRules that hold every choice, so it must run before FormShow or any handler.
 * Handlers hand one widget value to the rules, and most then call ShowChoices, which copies the
 * rules' state back into the widgets.
 */
#include "planner/wizard/forms/jumper_wizard_base.h"

#include "common/platform/prompt.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/graphic_help.h"
#include "planner/widgets/program_icon.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace vema::wizard {

namespace {

// Each helper creates a named child of parent at a fixed pixel geometry. Qt's parent ownership
// frees the widget with its parent.
QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &geometry) {
    auto *l = new QLabel(text, parent);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(geometry);
    return l;
}

QComboBox *pickList(QWidget *parent, const char *name, const QStringList &items, const QRect &geometry) {
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->setEditable(false);
    c->addItems(items);
    c->setGeometry(geometry);
    return c;
}

QPushButton *pictureButton(QWidget *parent, const char *name, const QString &hint, const QRect &geometry) {
    auto *b = new QPushButton(QStringLiteral("View"), parent);
    b->setObjectName(QLatin1String(name));
    b->setGeometry(geometry);
    widgets::SetHint(b, hint);
    return b;
}

} // namespace

// The end decides which end-specific pointers are set; the others stay null. ShowChoices and
// OptionChange test those pointers to tell the two pages apart.
TfrmJumperWizardBase::TfrmJumperWizardBase(QWidget *parent, JumperPageRules::End end)
    : TfrmCorvaneWizardForm(parent), end_(end) {
    const bool top = end == JumperPageRules::End::Top;
    img1_->setPixmap(widgets::ProgramIcon().pixmap(32, 32));
    widgets::SetHint(btnNext_, QStringLiteral("Continue"));

    lblType_ = label(this, "lblType", QStringLiteral("Cable / Connector Type"), QRect(24, 68, 300, 16));
    lstJumper_ = new QListWidget(this);
    lstJumper_->setObjectName(QStringLiteral("lstJumper"));
    lstJumper_->setGeometry(24, 86, 520, 112);
    widgets::SetHint(lstJumper_, QStringLiteral("Available cable assemblies"));
    // currentRowChanged also fires when the list is refilled. This is why ShowChoices blocks the
    // list's signals while it clears and fills the list.
    connect(lstJumper_, &QListWidget::currentRowChanged, this,
            [this](int) { Run([this] { lstJumperClick(); }); });
    lblNoJumper_ = label(this, "lblNoJumper", QString(), QRect(24, 200, 520, 16));
    {
        QPalette pal = lblNoJumper_->palette();
        pal.setColor(QPalette::WindowText, QColor(170, 0, 0));
        lblNoJumper_->setPalette(pal);
    }
    lblNoJumper_->hide();

    // On the bottom page the "Jumper Length" caption takes the first 88 pixels, so the unit label
    // starts at 112 with width 64 and ends at 176. On the top page there is no caption, so the
    // label starts at 24 with width 156 and ends at 180. Either way it ends before the length list
    // at 186.
    int x = 24;
    if (!top) {
        lblLength_ = label(this, "lblLength", QStringLiteral("Jumper Length"), QRect(x, 224, 84, 16));
        x += 88;
    }
    lblUnits_ =
        label(this, "lblUnits", QStringLiteral("Jumper Length in (Feet)"), QRect(x, 224, top ? 156 : 64, 16));
    widgets::SetHint(lblUnits_, QStringLiteral("|This will change to meters when appropriate"));
    // The list starts empty; ShowChoices fills it from the rules.
    cboLength_ = pickList(this, "cboLength", {}, QRect(186, 221, 70, 21));
    OnComboChange(cboLength_, [this] { cboLengthChange(); });
    lblStock_ = label(this, "lblStock", QString(), QRect(266, 224, 278, 16));

    grpOptions_ = new QGroupBox(QStringLiteral("Cable / Connector Options"), this);
    grpOptions_->setObjectName(QStringLiteral("grpOptions"));
    grpOptions_->setGeometry(24, 254, 520, 118);
    label(grpOptions_, "lblJumperGrade", QStringLiteral("Jumper Grade"), QRect(12, 24, 130, 16));
    cboJumperGrade_ =
        pickList(grpOptions_, "cboJumperGrade", JumperPageRules::GradeTexts(), QRect(150, 21, 260, 21));
    label(grpOptions_, "lblConnectAttach", QStringLiteral("Connector Attachment"), QRect(12, 54, 130, 16));
    cboConnectAttach_ = pickList(grpOptions_, "cboConnectAttach", JumperPageRules::AttachmentTexts(),
                                 QRect(150, 51, 260, 21));
    OnComboChange(cboJumperGrade_, [this] { OptionChange(); });
    OnComboChange(cboConnectAttach_, [this] { OptionChange(); });
    if (top) {
        label(grpOptions_, "lblRightAngleConnect", QStringLiteral("Right Angle Connector"),
              QRect(12, 84, 130, 16));
        cboRightAngleConnect_ = pickList(grpOptions_, "cboRightAngleConnect",
                                         JumperPageRules::RightAngleTexts(), QRect(150, 81, 260, 21));
        OnComboChange(cboRightAngleConnect_, [this] { OptionChange(); });
        btnRightAngle_ =
            pictureButton(grpOptions_, "btnRightAngle",
                          QStringLiteral("View example of right angle connector"), QRect(420, 80, 75, 23));
        connect(btnRightAngle_, &QPushButton::clicked, this,
                [this] { Run([this] { btnRightAngleClick(); }); });
    } else {
        label(grpOptions_, "lblSurgeProtection", QStringLiteral("Surge Protection"), QRect(12, 84, 130, 16));
        // The list starts empty and 290 pixels wide. ShowChoices fills it and may widen it.
        cboSurgeProtection_ = pickList(grpOptions_, "cboSurgeProtection", {}, QRect(150, 81, 290, 21));
        OnComboChange(cboSurgeProtection_, [this] { cboSurgeProtectionChange(); });
        btnSurge_ =
            pictureButton(grpOptions_, "btnSurge", QStringLiteral("View example of current selection"),
                          QRect(448, 80, 48, 23));
        connect(btnSurge_, &QPushButton::clicked, this, [this] { Run([this] { btnSurgeClick(); }); });
    }
}

TfrmJumperWizardBase::~TfrmJumperWizardBase() = default;

void TfrmJumperWizardBase::FormCreate() {
    TfrmCorvaneWizardForm::FormCreate();
    // The rules are built from the open design and the wizard's pages. FormShow and every handler
    // dereference rules_, so none of them may run before this.
    rules_ = std::make_unique<JumperPageRules>(*vema::Site, Pages(), end_);
}

void TfrmJumperWizardBase::FormShow() {
    SetTitle(end_ == JumperPageRules::End::Top ? QStringLiteral("Top Jumper Information")
                                               : QStringLiteral("Bottom Jumper Information"));
    // The rules' Show step runs first, so the widgets below show the state it leaves.
    rules_->Show();
    ShowChoices();
    TfrmCorvaneWizardForm::FormShow();
}

void TfrmJumperWizardBase::ShowChoices() {
    const JumperPageRules &r = *rules_;
    {
        const QSignalBlocker block(lstJumper_);
        lstJumper_->clear();
        lstJumper_->addItems(r.Jumpers().texts());
        // JumperIndex is applied while signals are blocked, so lstJumperClick does not run again
        // here.
        lstJumper_->setCurrentRow(r.JumperIndex());
        // With no jumpers on offer, the list is disabled. The red note below then explains why if
        // the rules give one.
        lstJumper_->setEnabled(!r.Jumpers().empty());
    }
    const QString note = r.EmptyNote();
    lblNoJumper_->setText(note);
    // The note is visible only when the rules give a non-empty text.
    lblNoJumper_->setVisible(!note.isEmpty());

    lblUnits_->setText(r.UnitLabel());
    lblStock_->setText(r.StockNote());
    {
        const QSignalBlocker block(cboLength_);
        // The list is rebuilt only when the rules' items differ from it, either in count or in any
        // text at the same position. An unchanged list is left as it is.
        if (cboLength_->count() != r.LengthItems().size() || [&] {
                for (int i = 0; i < cboLength_->count(); ++i)
                    if (cboLength_->itemText(i) != r.LengthItems().at(i))
                        return true;
                return false;
            }()) {
            cboLength_->clear();
            cboLength_->addItems(r.LengthItems());
        }
        // indexOf gives -1 when the rules' length is not among the items. The list then shows no
        // selection, which is also the state cboLengthChange leaves after a refusal.
        cboLength_->setCurrentIndex(static_cast<int>(r.LengthItems().indexOf(r.Length())));
    }
    cboJumperGrade_->setCurrentIndex(r.Grade());
    cboConnectAttach_->setCurrentIndex(r.Attachment());
    if (cboRightAngleConnect_) {
        cboRightAngleConnect_->setCurrentIndex(r.RightAngle());
        // The picture button is enabled only when the rules have a right-angle picture.
        // btnRightAngleClick checks for an empty path again.
        btnRightAngle_->setEnabled(!r.RightAnglePicture().isEmpty());
    }
    if (cboSurgeProtection_) {
        const QSignalBlocker block(cboSurgeProtection_);
        cboSurgeProtection_->clear();
        cboSurgeProtection_->addItems(r.SurgeItems().texts());
        cboSurgeProtection_->setCurrentIndex(r.SurgeItems().indexOfText(r.Surge()));
        // The arrestor's whole name in view: the list widens into the room
        // before the group's edge, its picture button beside it.
        const int room = grpOptions_->width() - 150 - 6 - btnSurge_->width() - 4;
        // With the group 520 wide and the button 48 wide, room is 520-150-6-48-4 = 312. A hint of
        // 340 gives width 312 and moves the button to 150+312+6 = 468; a hint of 250 gives 290 and
        // puts the button at 446. std::max keeps the upper bound at or above 290, as std::clamp
        // requires.
        const int width = std::clamp(cboSurgeProtection_->sizeHint().width(), 290, std::max(290, room));
        cboSurgeProtection_->resize(width, cboSurgeProtection_->height());
        btnSurge_->move(150 + width + 6, btnSurge_->y());
    }
}

void TfrmJumperWizardBase::lstJumperClick() {
    // The rules take the new row, and then every widget is redrawn from the rules' state.
    rules_->SelectJumper(lstJumper_->currentRow());
    ShowChoices();
}

void TfrmJumperWizardBase::cboLengthChange() {
    // SetLength returns a refusal (a kind and a text) when it rejects the length. The list is then
    // left with no selection, so the refused value is not on show, and the message is displayed.
    if (auto refused = rules_->SetLength(cboLength_->currentText())) {
        cboLength_->setCurrentIndex(-1);
        platform::prompt().message(refused->kind, refused->text);
    }
}

void TfrmJumperWizardBase::OptionChange() {
    // The bottom page has no right-angle list, so it passes 0 for that option.
    rules_->SetOptions(cboJumperGrade_->currentIndex(), cboConnectAttach_->currentIndex(),
                       cboRightAngleConnect_ ? cboRightAngleConnect_->currentIndex() : 0);
    ShowChoices();
}

void TfrmJumperWizardBase::cboSurgeProtectionChange() {
    // Only the rules are updated here; no widget is redrawn.
    rules_->SetSurge(cboSurgeProtection_->currentText());
}

void TfrmJumperWizardBase::btnRightAngleClick() {
    const QString picture = rules_->RightAnglePicture();
    if (!picture.isEmpty())
        widgets::ShowGraphicHelp(picture, 220, 180);
}

void TfrmJumperWizardBase::btnSurgeClick() {
    widgets::ShowGraphicHelp(rules_->SurgePicture(), 322, 224);
}

void TfrmJumperWizardBase::btnNextClick() {
    // The length on show goes to the rules; Next checks it.
    rules_->SetLength(cboLength_->currentIndex() < 0 ? QString() : cboLength_->currentText());
    // An index of -1, such as after a refusal, reaches the rules as an empty length, and
    // NextByRules runs their check.
    NextByRules(*rules_);
}

} // namespace vema::wizard
