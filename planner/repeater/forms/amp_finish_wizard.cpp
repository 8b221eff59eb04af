/*
 * Builds the last page of the repeater designer: two bold lines over four fixed-size buttons,
 * three of which open a modal output window on the design while the fourth saves it to a file the
 * user chooses. The page's rules object is made only in FormCreate, so FormShow and btnNextClick
 * need FormCreate to have run first. Each button's handler is a public method, so it can also be
 * called without a click.
 */
#include "planner/repeater/forms/amp_finish_wizard.h"

#include "common/platform/prompt.h"
#include "planner/repeater/forms/amp_outputs_windows.h"
#include "planner/repeater/repeater_answers.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace vema::repeater {

TfrmAmpFinishWizard::TfrmAmpFinishWizard(QWidget *parent) : TfrmAmpPage(parent) {
    setObjectName(QStringLiteral("TfrmAmpFinishWizard"));
    body_ = new QWidget(this);
    auto *v = new QVBoxLayout(body_);
    v->setContentsMargins(30, 16, 30, 8);
    v->setSpacing(6);
    // Adds one bold 14-point label to the vertical layout. It captures the layout and body_ by
    // reference, so it works only while the constructor runs.
    auto line = [&](const char *name, const char *text) {
        auto *l = new QLabel(QLatin1String(text), body_);
        l->setObjectName(QLatin1String(name));
        QFont f = l->font();
        f.setPointSize(14);
        f.setBold(true);
        l->setFont(f);
        v->addWidget(l);
    };
    line("lblComplete", "You have just created a complete");
    line("lblSystem", "Repeater Site System");
    v->addSpacing(20);
    // Returns the new button so the constructor can keep it in a member. All four buttons share
    // the fixed 180 x 26 size, so they line up in the column.
    auto button = [&](const char *name, const char *text) {
        auto *b = new QPushButton(QLatin1String(text), body_);
        b->setObjectName(QLatin1String(name));
        b->setFixedSize(180, 26);
        v->addWidget(b);
        return b;
    };
    btnLOM_ = button("btnLOM", "&List of Materials");
    btnSpecs_ = button("btnSpecs", "&Specifications");
    btnSummary_ = button("btnSummary", "System Summary");
    v->addSpacing(10);
    btnSave_ = button("btnSave", "Save Repeater &Design...");
    v->addStretch(1);
    connect(btnLOM_, &QPushButton::clicked, this, [this] { Run([this] { btnLOMClick(); }); });
    connect(btnSpecs_, &QPushButton::clicked, this, [this] { Run([this] { btnSpecsClick(); }); });
    connect(btnSummary_, &QPushButton::clicked, this, [this] { Run([this] { btnSummaryClick(); }); });
    connect(btnSave_, &QPushButton::clicked, this, [this] { Run([this] { btnSaveClick(); }); });
}

TfrmAmpFinishWizard::~TfrmAmpFinishWizard() = default;

void TfrmAmpFinishWizard::LayOut() {
    body_->setGeometry(BodyArea());
}

// rules_ comes into being only here, after the base FormCreate, so it is null until then.
void TfrmAmpFinishWizard::FormCreate() {
    TfrmAmpPage::FormCreate();
    rules_ = std::make_unique<AmpFinishPage>(Design(), Pages());
}

// The title and the rules' Show come before the base FormShow.
void TfrmAmpFinishWizard::FormShow() {
    SetTitle(QStringLiteral("Congratulations!"));
    rules_->Show();
    TfrmAmpPage::FormShow();
}

void TfrmAmpFinishWizard::btnNextClick() {
    NextByRules(*rules_);
}

void TfrmAmpFinishWizard::btnLOMClick() {
    // The window lives on the stack: exec blocks until it closes, and it is destroyed on return.
    // Its constructor rebuilds the design's list of materials, so each opening shows a fresh list.
    TfrmAmpLOM frm(Design(), this);
    frm.exec();
}

void TfrmAmpFinishWizard::btnSpecsClick() {
    // A data sheet that is missing is shown; the window does not open.
    TfrmAmpSpecs frm(Design(), this);
    frm.exec();
}

void TfrmAmpFinishWizard::btnSummaryClick() {
    // The summary window copies the design's budget lines when it is built.
    TfrmAmpSumm frm(Design(), this);
    frm.exec();
}

void TfrmAmpFinishWizard::btnSaveClick() {
    platform::FileDialogOptions options;
    options.title = QStringLiteral("Save Repeater Design");
    // The filter is a label and a pattern joined by '|'.
    options.filter = QStringLiteral("Repeater Designs|*.ini");
    options.defaultExtension = QStringLiteral("ini");
    // A name, never a path.
    options.initialName = QString(Design().SiteInfo.SiteName).replace(QLatin1Char('/'), QLatin1Char('-'));
    const std::optional<QString> file = platform::prompt().saveFile(options);
    // A cancelled dialog gives no file, and nothing is saved.
    if (!file)
        return;
    SaveRepeaterDesign(Design(), *file);
}

} // namespace vema::repeater
