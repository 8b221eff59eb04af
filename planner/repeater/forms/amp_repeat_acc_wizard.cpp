/*
 * The repeater and accessory selection page. Widgets are built in the constructor and bound to an
 * AmpRepeatAccPage that FormCreate creates from the design. The repeater list, mounting-kit box
 * and accessory combos write their choices into those rules, and ShowRepeater and ShowCounts read
 * back the gain range, the problem and the kit counts. FormShow refills every control from the
 * rules and the design's cable, with list and check-box signals blocked, then shows the counts and
 * problem itself. LayOut splits BodyArea between the two groups.
 */
#include "planner/repeater/forms/amp_repeat_acc_wizard.h"

#include "planner/repeater/forms/accessory_picture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace vema::repeater {

namespace {
// A narrow, read-only, right-aligned box used for the derived gains and counts.
QLineEdit *readOnly(QWidget *parent, const char *name) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setReadOnly(true);
    e->setFixedWidth(50);
    e->setAlignment(Qt::AlignRight);
    return e;
}
QComboBox *choice(QWidget *parent, const char *name, const QStringList &items) {
    auto *c = new QComboBox(parent);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    return c;
}
} // namespace

TfrmAmpRepeatAccWizard::TfrmAmpRepeatAccWizard(QWidget *parent) : TfrmAmpPage(parent) {
    setObjectName(QStringLiteral("TfrmAmpRepeatAccWizard"));
    grpRepeater_ = new QGroupBox(QStringLiteral("Repeater Type"), this);
    grpRepeater_->setObjectName(QStringLiteral("grpRepeaterType"));
    auto *rv = new QGridLayout(grpRepeater_);
    rv->setContentsMargins(6, 6, 6, 6);
    lstRepeater_ = new QListWidget(grpRepeater_);
    lstRepeater_->setObjectName(QStringLiteral("lstRepeater"));
    // The list spans all four grid columns above the min/max gain pairs.
    rv->addWidget(lstRepeater_, 0, 0, 1, 4);
    edtMinGain_ = readOnly(grpRepeater_, "edtMinGain");
    edtMaxGain_ = readOnly(grpRepeater_, "edtMaxGain");
    rv->addWidget(new QLabel(QStringLiteral("Minumum Gain (dB)"), grpRepeater_), 1, 0);
    rv->addWidget(edtMinGain_, 1, 1);
    rv->addWidget(new QLabel(QStringLiteral("Maximum Gain (dB)"), grpRepeater_), 1, 2);
    rv->addWidget(edtMaxGain_, 1, 3);
    chkMountingKit_ = new QCheckBox(QStringLiteral("With Mounting Kit"), grpRepeater_);
    chkMountingKit_->setObjectName(QStringLiteral("chkMountingKit"));
    chkMountingKit_->setEnabled(false);
    rv->addWidget(chkMountingKit_, 2, 0, 1, 4);

    grpAccessories_ = new QGroupBox(QStringLiteral("Accessories"), this);
    grpAccessories_->setObjectName(QStringLiteral("grpAccessories"));
    auto *av = new QGridLayout(grpAccessories_);
    av->setContentsMargins(6, 6, 6, 6);
    av->setVerticalSpacing(4);
    cboGrounding_ = choice(grpAccessories_, "cboGrounding", GroundingTypes());
    cboSurge_ = choice(grpAccessories_, "cboSurge", SurgeTypes());
    cboHardware_ = choice(grpAccessories_, "cboHardware", HardwareTypes());
    edtGroundingKits_ = readOnly(grpAccessories_, "edtGroundingKits");
    edtSurgeQty_ = readOnly(grpAccessories_, "edtSurgeQty");
    edtHardwareKits_ = readOnly(grpAccessories_, "edtHardwareKits");
    // One grid row per accessory: type label, combo, count label and count box, placed in columns
    // 0 to 3.
    const std::tuple<const char *, QComboBox *, const char *, QLineEdit *> rows[] = {
        {"Grounding Type:", cboGrounding_, "Grounding Kits:", edtGroundingKits_},
        {"Surge Arrestor Type:", cboSurge_, "Surge Arrestor Qty.:", edtSurgeQty_},
        {"Hardware Type:", cboHardware_, "Hardware Kits:", edtHardwareKits_}};
    int row = 0;
    for (const auto &[typeText, box, countText, count] : rows) {
        av->addWidget(new QLabel(QLatin1String(typeText), grpAccessories_), row, 0);
        av->addWidget(box, row, 1);
        av->addWidget(new QLabel(QLatin1String(countText), grpAccessories_), row, 2);
        av->addWidget(count, row, 3);
        ++row;
    }
    av->addWidget(new QLabel(QStringLiteral("Select Item to View: "), grpAccessories_), row, 0);
    cboPicture_ = choice(grpAccessories_, "cboPicture",
                         {QStringLiteral("Standard Grounding"), QStringLiteral("Earthwell"),
                          QStringLiteral("KSeries Surge Arrestor"), QStringLiteral("3/4\" Hardware"),
                          QStringLiteral("1\" Hardware"), QStringLiteral("Compact Angle Adapters")});
    av->addWidget(cboPicture_, row, 1);
    imgAccessory_ = new TAccessoryPicture(grpAccessories_);
    imgAccessory_->setMinimumSize(120, 70);
    // The picture takes columns 2–3 over this row and the next, and that next row takes the spare
    // height.
    av->addWidget(imgAccessory_, row, 2, 2, 2);
    av->setRowStretch(row + 1, 1);

    connect(lstRepeater_, &QListWidget::currentRowChanged, this, [this](int r) {
        // Skips changes made before FormCreate has created the rules, and the -1 row that a
        // cleared list reports.
        if (!rules_ || r < 0)
            return;
        Run([this, r] {
            try {
                rules_->Select(r);
            } catch (...) {
                // The fields and problem are refreshed whether or not Select throws, so they
                // reflect what it left in the design; the rethrow passes the error on to Run.
                ShowRepeater();
                throw;
            }
            ShowRepeater();
        });
    });
    connect(chkMountingKit_, &QCheckBox::toggled, this, [this](bool on) {
        if (rules_)
            rules_->SetWithMountingKit(on);
    });
    OnComboChange(cboGrounding_, [this] {
        rules_->SetGroundingType(cboGrounding_->currentText());
        ShowCounts();
    });
    OnComboChange(cboSurge_, [this] {
        rules_->SetSurgeType(cboSurge_->currentText());
        ShowCounts();
    });
    OnComboChange(cboHardware_, [this] {
        rules_->SetHardwareType(cboHardware_->currentText());
        ShowCounts();
    });
    OnComboChange(cboPicture_, [this] { imgAccessory_->SetFrame(cboPicture_->currentIndex()); });
}

TfrmAmpRepeatAccWizard::~TfrmAmpRepeatAccWizard() = default;

void TfrmAmpRepeatAccWizard::LayOut() {
    const QRect area = BodyArea();
    // The repeater group takes 45% of the height, capped at 150: height 300 gives 135 and height
    // 400 gives 150. The accessories get the rest, less a 4-pixel gap.
    const int top = std::min(150, area.height() * 9 / 20);
    grpRepeater_->setGeometry(area.left(), area.top(), area.width(), top);
    grpAccessories_->setGeometry(area.left(), area.top() + top + 4, area.width(), area.height() - top - 4);
}

void TfrmAmpRepeatAccWizard::FormCreate() {
    TfrmAmpPage::FormCreate();
    // Created here rather than in the constructor, since Design() throws when no designer run is
    // in progress; FormShow and the signal handlers rely on it.
    rules_ = std::make_unique<AmpRepeatAccPage>(Design(), Pages());
}

void TfrmAmpRepeatAccWizard::ShowRepeater() {
    // The gain range shown is that of the design's current repeater amplifier, so it follows
    // Select.
    const TAmp &amp = Design().RepeaterAmp;
    edtMinGain_->setText(QString::number(amp.MinGain));
    edtMaxGain_->setText(QString::number(amp.MaxGain));
    ShowProblem(*rules_);
}

void TfrmAmpRepeatAccWizard::ShowCounts() {
    edtGroundingKits_->setText(QString::number(rules_->GroundingKits()));
    edtSurgeQty_->setText(QString::number(rules_->ArrestorCount()));
    edtHardwareKits_->setText(QString::number(rules_->HardwareKits()));
}

void TfrmAmpRepeatAccWizard::FormShow() {
    SetTitle(QStringLiteral("Repeater Site: Select Repeater/Installation Accessories "));
    rules_->Show();
    {
        // Blocked so that repopulating the list and selecting the saved row does not call Select
        // again.
        const QSignalBlocker block(lstRepeater_);
        lstRepeater_->clear();
        lstRepeater_->addItems(rules_->Captions());
        lstRepeater_->setCurrentRow(rules_->Selected());
    }
    {
        const QSignalBlocker block(chkMountingKit_);
        chkMountingKit_->setEnabled(rules_->MountingKitOffered());
        chkMountingKit_->setChecked(rules_->WithMountingKit());
    }
    const TCable &cable = Design().RepeaterCable;
    // These combos are not blocked, but a text that is already current emits no change, so the
    // counts are shown explicitly below.
    cboGrounding_->setCurrentText(cable.GroundingType);
    cboSurge_->setCurrentText(cable.SurgeType);
    cboHardware_->setCurrentText(cable.HardwareType);
    ShowCounts();
    cboPicture_->setCurrentIndex(0);
    // Set directly because index 0 may already be current, in which case no change fires.
    imgAccessory_->SetFrame(0);
    // ShowRepeater also shows the rules' problem and sets Next.
    ShowRepeater();
    TfrmAmpPage::FormShow();
}

void TfrmAmpRepeatAccWizard::btnNextClick() {
    NextByRules(*rules_);
}

} // namespace vema::repeater
