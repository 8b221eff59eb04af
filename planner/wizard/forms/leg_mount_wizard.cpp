/*
 * Builds the leg mounting page: LegSectionCount rows of diameter and length edits under unit
 * labels, plus a fixed note and a replacement note from the rules. FormCreate sets the title and
 * creates the LegMountPage rules. FormShow runs the rules' Show step and copies their texts and
 * rows into the widgets. Next writes every row back before NextByRules checks them.
 */
#include "planner/wizard/forms/leg_mount_wizard.h"

#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace vema::wizard {

TfrmLegMountWizard::TfrmLegMountWizard(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
    setObjectName(QStringLiteral("frmLegMountWizard"));
    widgets::SetHint(btnBack_, QStringLiteral("Move back one screen"));
    widgets::SetHint(btnNext_, QStringLiteral("Continue system design"));
    auto label = [this](const char *name, const QString &text, int x, int y, int w, int h = 16) {
        auto *l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(x, y, w, h);
        return l;
    };
    lblVertLgth_ = label("lblVertLgth", QString(), 40, 90, 300);
    lblInch_ = label("lblInch", QString(), 40, 118, 100);
    lblFeet_ = label("lblFeet", QString(), 160, 118, 100);
    // Rows are 28 pixels apart starting at y 138; for example, i = 2 sits at 194. Object names
    // count from 1, from edtDia1 and edtLgth1 up.
    for (int i = 0; i < LegSectionCount; ++i) {
        auto *dia = new QLineEdit(this);
        dia->setObjectName(QStringLiteral("edtDia%1").arg(i + 1));
        dia->setGeometry(40, 138 + 28 * i, 100, 22);
        auto *lgth = new QLineEdit(this);
        lgth->setObjectName(QStringLiteral("edtLgth%1").arg(i + 1));
        lgth->setGeometry(160, 138 + 28 * i, 100, 22);
        edtDia_[static_cast<size_t>(i)] = dia;
        edtLgth_[static_cast<size_t>(i)] = lgth;
    }
    // Keyboard order: each row's diameter, then its length.
    for (int i = 0; i < LegSectionCount; ++i) {
        setTabOrder(edtDia_[static_cast<size_t>(i)], edtLgth_[static_cast<size_t>(i)]);
        if (i + 1 < LegSectionCount)
            setTabOrder(edtLgth_[static_cast<size_t>(i)], edtDia_[static_cast<size_t>(i + 1)]);
    }
    lblNote_ = label(
        "lblNote",
        QStringLiteral("For mounting KORAX to a Round Leg Tower, it is important to know the diameter "
                       "and length of the legs. If the leg\ndiameter does not change, enter the "
                       "common dia. and the total height from the ground to the height of the antenna."),
        20, 284, 530, 80);
    lblNote_->setWordWrap(true);
    lblNote_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblReplace_ = label("lblReplace", QString(), 280, 138, 270, 60);
    lblReplace_->setWordWrap(true);
    lblReplace_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

TfrmLegMountWizard::~TfrmLegMountWizard() = default;

void TfrmLegMountWizard::FormCreate() {
    TfrmCorvaneWizardForm::FormCreate();
    // The title does not depend on the design, so it is set once at creation rather than on each
    // show.
    SetTitle(QStringLiteral("KORAX(R) Leg Mounting Information"));
    rules_ = std::make_unique<LegMountPage>(*vema::Site, Pages());
}

void TfrmLegMountWizard::FormShow() {
    rules_->Show();
    lblVertLgth_->setText(rules_->VerticalLengthText());
    lblInch_->setText(rules_->DiameterUnit());
    lblFeet_->setText(rules_->LengthUnit());
    for (int i = 0; i < LegSectionCount; ++i) {
        // rows() must hold at least LegSectionCount entries, since each index up to that count is
        // read.
        edtDia_[static_cast<size_t>(i)]->setText(rules_->rows()[static_cast<size_t>(i)].diameter);
        edtLgth_[static_cast<size_t>(i)]->setText(rules_->rows()[static_cast<size_t>(i)].length);
    }
    lblReplace_->setText(rules_->ReplaceNote());
    TfrmCorvaneWizardForm::FormShow();
    // Focus moves to the first diameter after the base show step has run.
    edtDia_[0]->setFocus();
}

void TfrmLegMountWizard::btnNextClick() {
    // Every row is written back, empty ones included; the rules decide which rows count.
    for (int i = 0; i < LegSectionCount; ++i)
        rules_->SetRow(i, edtDia_[static_cast<size_t>(i)]->text(), edtLgth_[static_cast<size_t>(i)]->text());
    NextByRules(*rules_);
}

} // namespace vema::wizard
