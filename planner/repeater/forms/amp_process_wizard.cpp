/*
 * The calculation notice page. The constructor stacks the explanatory texts, a progress bar and an
 * OK button in one container that LayOut fits to BodyArea. FormCreate builds the page rules from
 * the design. FormShow hides the frame's buttons and starts a one-second single-shot timer whose
 * handler runs the bar. OK or Next stops that timer and advances through the rules.
 */
#include "planner/repeater/forms/amp_process_wizard.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace vema::repeater {

TfrmAmpProcessWizard::TfrmAmpProcessWizard(QWidget *parent) : TfrmAmpPage(parent) {
    setObjectName(QStringLiteral("TfrmAmpProcessWizard"));
    texts_ = new QWidget(this);
    auto *v = new QVBoxLayout(texts_);
    v->setContentsMargins(12, 8, 12, 8);
    v->setSpacing(8);
    // Adds a wrapped label to the column; headings are bold at 10 points, body text is plain at 9.
    auto text = [&](const char *name, const QString &t, bool bold) {
        auto *l = new QLabel(t, texts_);
        l->setObjectName(QLatin1String(name));
        l->setWordWrap(true);
        QFont f = l->font();
        f.setBold(bold);
        f.setPointSize(bold ? 10 : 9);
        l->setFont(f);
        v->addWidget(l);
    };
    text("lblCalculating", QStringLiteral("The Repeater Wizard is now calculating system parameters"), true);
    text("lblDownUp",
         QStringLiteral(
             "- Downlink/uplink signal levels for your system based on the component selections for "
             "your repeater site system"),
         false);
    text("lblGain",
         QStringLiteral(
             "- Recommended repeater gain setting for the downlink and uplink paths according to the "
             "calculated downlink/uplink signal levels"),
         false);
    text("lblAfterwards",
         QStringLiteral(
             "On the next screen you may change the repeater gain of either path and see its output "
             "power and receive level; then view the list of materials, the specifications and the "
             "system summary."),
         false);
    ProgressBar1_ = new QProgressBar(texts_);
    ProgressBar1_->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1_->setRange(0, 1000);
    ProgressBar1_->setValue(0);
    ProgressBar1_->setTextVisible(false);
    v->addWidget(ProgressBar1_);
    btnOK_ = new QPushButton(QStringLiteral("&OK"), texts_);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setFixedSize(75, 25);
    v->addWidget(btnOK_, 0, Qt::AlignHCenter);
    v->addStretch(1);
    Timer1_ = new QTimer(this);
    Timer1_->setObjectName(QStringLiteral("Timer1"));
    Timer1_->setInterval(1000);
    Timer1_->setSingleShot(true);
    connect(Timer1_, &QTimer::timeout, this, [this] { Timer1Timer(); });
    // OK stands in for the hidden Next button and takes the same path through Run.
    connect(btnOK_, &QPushButton::clicked, this, [this] { Run([this] { btnNextClick(); }); });
}

TfrmAmpProcessWizard::~TfrmAmpProcessWizard() = default;

void TfrmAmpProcessWizard::LayOut() {
    texts_->setGeometry(BodyArea());
}

void TfrmAmpProcessWizard::FormCreate() {
    TfrmAmpPage::FormCreate();
    // Design() throws when no designer run is in progress, so the page has no rules then; FormShow
    // dereferences rules_ and needs this to have run first.
    rules_ = std::make_unique<AmpProcessPage>(Design(), Pages());
}

void TfrmAmpProcessWizard::FormShow() {
    SetTitle(QStringLiteral("Repeater Site: Operating Parameters Calculation"));
    rules_->Show();
    TfrmAmpPage::FormShow();
    // Hidden after the base FormShow, so this page's button state is the last one applied.
    btnNext_->hide();
    btnBack_->hide();
    btnCancel_->hide();
    btnOK_->setDefault(true);
    btnOK_->setFocus();
    Timer1_->start();
}

void TfrmAmpProcessWizard::Timer1Timer() {
    Timer1_->stop();
    // Sets 1, 51, ..., 951 in one pass, then 1000, then back to 0, all within this call.
    for (int i = 1; i <= 1000; i += 50)
        ProgressBar1_->setValue(i);
    ProgressBar1_->setValue(1000);
    ProgressBar1_->setValue(0);
}

void TfrmAmpProcessWizard::btnNextClick() {
    Timer1_->stop();
    NextByRules(*rules_);
}

} // namespace vema::repeater
