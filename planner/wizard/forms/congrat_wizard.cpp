/*
 * Builds the closing page of the wizard and hands its behaviour to a CongratPage rules object. The
 * constructor places the two bold headings, the instruction lines around the list-of-materials
 * icon and the radio button one below another, using a running `top` offset under the base form's
 * client area. FormCreate creates `rules_` from the site and the wizard's pages and links the
 * radio button's click to it. FormShow lets the rules show, copies their flag into the radio
 * button and then runs the base show, and Next defers to NextByRules. FormCreate has to run before
 * FormShow or btnNextClick, because both dereference `rules_`.
 */
#include "planner/wizard/forms/congrat_wizard.h"

#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/program_icon.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace vema::wizard {

namespace {

// Makes a label owned by `parent` at the fixed geometry, with the given point size and weight; the
// caller sets its object name.
QLabel *line(QWidget *parent, const QString &text, const QRect &geometry, int pointSize, bool bold) {
    auto *l = new QLabel(text, parent);
    QFont f = l->font();
    f.setPointSize(pointSize);
    f.setBold(bold);
    l->setFont(f);
    l->setGeometry(geometry);
    return l;
}

} // namespace

TfrmCongratWizard::TfrmCongratWizard(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
    setObjectName(QStringLiteral("TfrmCongratWizard"));
    img1_->setPixmap(widgets::ProgramIcon().pixmap(32, 32));
    widgets::SetHint(btnBack_, QStringLiteral("Move back one screen"));
    widgets::SetHint(btnNext_, QStringLiteral("Continue"));

    const int left = 40;
    const int width = 480;
    // The text starts 20 pixels under the client area, and each `top +=` step is the previous
    // line's height plus its gap, e.g. 28 after the first 26-pixel heading leaves 2 pixels between
    // the headings.
    int top = ClientArea().top() + 20;
    auto *l1 =
        line(this, QStringLiteral("You have just created a complete"), {left, top, width, 26}, 14, true);
    l1->setObjectName(QStringLiteral("lblComplete"));
    top += 28;
    auto *l2 = line(this, QStringLiteral("Communications System"), {left, top, width, 26}, 14, true);
    l2->setObjectName(QStringLiteral("lblSystem"));
    top += 52;
    auto *l3 = line(this, QStringLiteral("To view a complete bill of materials for your system,"),
                    {left, top, width, 20}, 10, false);
    l3->setObjectName(QStringLiteral("lblToView"));
    top += 30;
    // The label, the 32-pixel icon and the second label share one row: the 20-pixel labels drop 6
    // pixels to centre on the icon (6 + 20 + 6 = 32), the icon sits 4 pixels past the 80-wide
    // label (84), and the last label starts 8 pixels after the icon's right edge (84 + 32 + 8 =
    // 124).
    auto *l4 = line(this, QStringLiteral("click on the"), {left, top + 6, 80, 20}, 10, false);
    l4->setObjectName(QStringLiteral("lblClickOn"));
    imgLOM_ = new QLabel(this);
    imgLOM_->setObjectName(QStringLiteral("imgLOM"));
    imgLOM_->setPixmap(widgets::ListOfMaterialsIcon().pixmap(24, 24));
    imgLOM_->setFrameShape(QFrame::Panel);
    imgLOM_->setFrameShadow(QFrame::Raised);
    imgLOM_->setAlignment(Qt::AlignCenter);
    imgLOM_->setGeometry(left + 84, top, 32, 32);
    auto *l5 = line(this, QStringLiteral("icon on the toolbar"), {left + 124, top + 6, 200, 20}, 10, false);
    l5->setObjectName(QStringLiteral("lblIcon"));
    top += 64;
    radCongrat_ = new QRadioButton(QStringLiteral("Don't display this message again"), this);
    radCongrat_->setObjectName(QStringLiteral("radCongrat"));
    radCongrat_->setGeometry(left, top, 260, 20);
    // The keyboard goes from the radio button to the buttons.
    setTabOrder(radCongrat_, btnBack_);
    setTabOrder(btnBack_, btnNext_);
    setTabOrder(btnNext_, btnCancel_);
}

TfrmCongratWizard::~TfrmCongratWizard() = default;

void TfrmCongratWizard::FormCreate() {
    TfrmCorvaneWizardForm::FormCreate();
    rules_ = std::make_unique<CongratPage>(*vema::Site, Pages());
    // The callback only ever sets the flag to true; nothing in this form clears it.
    OnRadioClick(radCongrat_, [this] { rules_->SetDontDisplayAgain(true); });
}

void TfrmCongratWizard::FormShow() {
    SetTitle(QStringLiteral("Congratulations!"));
    // The radio button is read from the rules only after Show has run, and the base FormShow comes
    // last, once this page's own state is in place.
    rules_->Show();
    radCongrat_->setChecked(rules_->DontDisplayAgain());
    TfrmCorvaneWizardForm::FormShow();
}

void TfrmCongratWizard::btnNextClick() {
    // The next page is decided by the rules object, not by this form.
    NextByRules(*rules_);
}

} // namespace vema::wizard
