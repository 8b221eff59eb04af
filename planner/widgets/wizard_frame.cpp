/*
 * Runs the wizard as a dialog whose one full-size container panel holds the page on show. It keeps
 * the ordered list of page classes that pages read for Next and Back. Each list edit comes from a
 * page, sets that page's Next caption and repaints CurrentPage so its header count follows.
 * StartPage creates the first embedded page and the dialog's first show reveals it. Escape is
 * swallowed, and the title bar's close ends the run as cancelled; WizardWindow and CurrentPage are
 * QPointers shared with the page code.
 */
#include "planner/widgets/wizard_frame.h"

#include "common/platform/qt/window_placement.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/page_class.h"
#include "planner/widgets/wizard_page.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace vema::widgets {

QPointer<TfrmWizard> WizardWindow;
QPointer<TfrmCorvaneWizardForm> CurrentPage;

TfrmWizard::TfrmWizard(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmWizard"));
    setWindowTitle(QStringLiteral("VEMA Wizard"));
    setFont(QFont(QStringLiteral("Arial"), 8));
    resize(568, 447);
    setMinimumSize(568, 447);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    pnlFormContainer_ = new QWidget(this);
    pnlFormContainer_->setObjectName(QStringLiteral("pnlFormContainer"));
    auto *inner = new QVBoxLayout(pnlFormContainer_);
    inner->setContentsMargins(0, 0, 0, 0);
    inner->setSpacing(0);
    layout->addWidget(pnlFormContainer_);
    ApplyFormPosition(this, QPoint(36, 16));
    // The place the last wizard window had (the user's size stays).
    platform::rememberPlacement(this);
}

TfrmWizard::~TfrmWizard() {
    // Cleared as destruction begins, before the QObject base runs, so code reached during teardown
    // no longer finds this window as the one in use.
    if (WizardWindow == this)
        WizardWindow = nullptr;
}

const PageClass *TfrmWizard::PageAt(int index) const {
    if (index < 0 || index >= pages_.size())
        return nullptr;
    return pages_.at(index);
}

void TfrmWizard::AddPage(const PageClass *cls, QPushButton *btnNext, int currentIndex) {
    // Null and duplicate classes are refused, keeping each class at most once so IndexOfPage has a
    // single answer.
    if (!cls || pages_.contains(cls))
        return;
    pages_.append(cls);
    UpdateNextButton(btnNext, currentIndex);
}

void TfrmWizard::RemovePage(const PageClass *cls, QPushButton *btnNext, int currentIndex) {
    if (!cls || !pages_.contains(cls))
        return;
    pages_.removeOne(cls);
    UpdateNextButton(btnNext, currentIndex);
}

void TfrmWizard::InsertPage(const PageClass *cls, int position, QPushButton *btnNext, int currentIndex) {
    if (!cls || pages_.contains(cls))
        return;
    // position is clamped into 0..size, so -3 inserts at the front and any position past the end
    // appends.
    pages_.insert(std::clamp<qsizetype>(position, 0, pages_.size()), cls);
    UpdateNextButton(btnNext, currentIndex);
}

void TfrmWizard::UpdateNextButton(QPushButton *btnNext, int currentIndex) {
    if (!btnNext)
        return;
    // With 4 pages a page at index 2 gets Next and one at index 3 gets Finish; an empty list makes
    // size-1 = -1, so even index 0 gets Finish.
    btnNext->setText(currentIndex < pages_.size() - 1 ? QStringLiteral("&Next >")
                                                      : QStringLiteral("&Finish"));
    if (CurrentPage)
        CurrentPage->update();
}

TfrmCorvaneWizardForm *TfrmWizard::StartPage(const PageClass *cls) {
    if (!cls)
        return nullptr;
    // The page is created hidden; FormShow shows it when the dialog is shown.
    TfrmCorvaneWizardForm *page = TfrmBytewrightForm::CreateEmbedded(*cls, pnlFormContainer_);
    CurrentPage = page;
    page->SetScreenIndex(0);
    return page;
}

void TfrmWizard::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // Spontaneous shows come from the window system, for example restoring from minimized; only a
    // show made by code reveals the page.
    if (!event->spontaneous())
        FormShow();
}

void TfrmWizard::FormShow() {
    // Only a page embedded in this window's own container is shown, and only while it is hidden.
    if (CurrentPage && CurrentPage->parentWidget() == pnlFormContainer_ && !CurrentPage->isVisible())
        CurrentPage->show();
}

void TfrmWizard::reject() {
    // Closing by the title bar ends the run as cancelled, without asking.
    CurrentPage = nullptr;
    // CurrentPage is cleared first, so no page's FormClose shows a successor while the run ends.
    done(mrCancel);
}

void TfrmWizard::keyPressEvent(QKeyEvent *event) {
    // Escape does not end the wizard: only Cancel (with its question) or the
    // title bar do.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // Accepting the event keeps QDialog's own Escape handling, which would reject, from
        // running.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace vema::widgets
