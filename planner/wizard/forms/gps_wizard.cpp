/*
 * Builds the GPS page's controls and keeps them in step with a GpsPage rules object. FormCreate
 * makes the rules from the site and the wizard's pages, then wires the controls to them; the
 * handlers use rules_, so they are connected only once it exists. FormShow copies the rules'
 * answers into the controls, and Next passes the rules to NextByRules. Whether lightning
 * protection and feeder length can be chosen follows the rules' ChoicesEnabled, read again after
 * each GPS answer.
 */
#include "planner/wizard/forms/gps_wizard.h"

#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/program_icon.h"
#include "planner/widgets/radio_group.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace vema::wizard {

namespace {
const QStringList YesNo{QStringLiteral("Yes"), QStringLiteral("No")};
// Indexes into YesNo, fixed by that list's order: "Yes" is item 0 and "No" item 1.
constexpr int ItemYes = 0;
constexpr int ItemNo = 1;
} // namespace

TfrmGPSWizard::TfrmGPSWizard(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
    setObjectName(QStringLiteral("TfrmGPSWizard"));
    img1_->setPixmap(widgets::ProgramIcon().pixmap(32, 32));
    widgets::SetHint(this, QStringLiteral("Optional GPS kit"));
    widgets::SetHint(btnBack_, QStringLiteral("Move back one screen"));
    widgets::SetHint(btnNext_, QStringLiteral("Continue"));

    const QRect area = ClientArea();
    const int left = 48;
    int top = area.top() + 24;
    radgrpGPS_ = new widgets::TRadioGroup(QStringLiteral("Do You Need a GPS Antenna System?"), YesNo, this);
    radgrpGPS_->setObjectName(QStringLiteral("radgrpGPS"));
    radgrpGPS_->SetColumns(2);
    // Only a starting state; FormShow replaces it with the rules' answer.
    radgrpGPS_->SetItemIndex(ItemYes);
    radgrpGPS_->setGeometry(left, top, 280, 50);
    top += 70;
    radgrpLighting_ = new widgets::TRadioGroup(QStringLiteral("Lighting Protection?"), YesNo, this);
    radgrpLighting_->setObjectName(QStringLiteral("radgrpLighting"));
    radgrpLighting_->SetColumns(2);
    radgrpLighting_->SetItemIndex(ItemYes);
    radgrpLighting_->setGeometry(left, top, 280, 50);
    top += 70;
    lblLength_ = new QLabel(QStringLiteral("Feeder Length in Feet"), this);
    lblLength_->setObjectName(QStringLiteral("lblLength"));
    lblLength_->setGeometry(left, top + 3, 130, 17);
    cboLength_ = new QComboBox(this);
    cboLength_->setObjectName(QStringLiteral("cboLength"));
    cboLength_->addItems(GpsPage::LengthItems());
    cboLength_->setGeometry(left + 136, top, 64, 21);
    lblLength_->setBuddy(cboLength_);
    // The keyboard goes down the page, then to the buttons.
    setTabOrder(radgrpGPS_, radgrpLighting_);
    setTabOrder(radgrpLighting_, cboLength_);
    setTabOrder(cboLength_, btnBack_);
    setTabOrder(btnBack_, btnNext_);
    setTabOrder(btnNext_, btnCancel_);
}

TfrmGPSWizard::~TfrmGPSWizard() = default;

void TfrmGPSWizard::FormCreate() {
    TfrmCorvaneWizardForm::FormCreate();
    // Both groups' Click handlers below check showing_ so that FormShow loading the radio groups
    // never writes back into the rules.
    rules_ = std::make_unique<GpsPage>(*vema::Site, Pages());
    connect(radgrpGPS_, &widgets::TRadioGroup::Click, this, [this] {
        if (!showing_)
            Run([this] { radgrpGPSClick(); });
    });
    connect(radgrpLighting_, &widgets::TRadioGroup::Click, this, [this] {
        // Lightning is written straight to the rules with no enable step, unlike the GPS answer.
        if (!showing_)
            rules_->SetLightning(radgrpLighting_->ItemIndex() == ItemYes);
    });
    OnComboChange(cboLength_, [this] { cboLengthChange(); });
}

void TfrmGPSWizard::FormShow() {
    SetTitle(QStringLiteral("GPS Antenna System Information"));
    rules_->Show();
    // Raised only while the two groups are set from the rules, so any Click this raises is
    // ignored.
    showing_ = true;
    radgrpGPS_->SetItemIndex(rules_->Gps() ? ItemYes : ItemNo);
    radgrpLighting_->SetItemIndex(rules_->Lightning() ? ItemYes : ItemNo);
    showing_ = false;
    // The length combo has no showing_ guard; any change it signals here only hands back the index
    // the rules just gave.
    ShowLength();
    EnableChoices();
    TfrmCorvaneWizardForm::FormShow();
}

void TfrmGPSWizard::ShowLength() {
    // QComboBox shows the placeholder only when no item is current, so LengthText appears when
    // LengthIndex gives -1.
    cboLength_->setPlaceholderText(rules_->LengthText());
    cboLength_->setCurrentIndex(rules_->LengthIndex());
}

void TfrmGPSWizard::EnableChoices() {
    const bool on = rules_->ChoicesEnabled();
    radgrpLighting_->setEnabled(on);
    cboLength_->setEnabled(on);
    lblLength_->setEnabled(on);
}

void TfrmGPSWizard::radgrpGPSClick() {
    // The GPS answer comes first because ChoicesEnabled is read from the rules right after it.
    rules_->SetGps(radgrpGPS_->ItemIndex() == ItemYes);
    EnableChoices();
}

void TfrmGPSWizard::cboLengthChange() {
    rules_->SetLengthIndex(cboLength_->currentIndex());
}

void TfrmGPSWizard::btnNextClick() {
    NextByRules(*rules_);
}

} // namespace vema::wizard
