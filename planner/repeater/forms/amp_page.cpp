/*
 * Holds the pointer to the design in progress and the page base that reads it. ShowProblem sets
 * the wrapped problem line and Next, then re-runs LayOut, whose BodyArea docks that line at the
 * bottom and gives subclasses the space above it.
 */
#include "planner/repeater/forms/amp_page.h"

#include "planner/widgets/form_support.h"
#include "planner/widgets/program_icon.h"

#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>

namespace vema::repeater {

TRepeaterDesign *RepeaterDesign = nullptr;

TfrmAmpPage::TfrmAmpPage(QWidget *parent) : TfrmCorvaneWizardForm(parent) {
    img1_->setPixmap(widgets::ProgramIcon().pixmap(32, 32));
    widgets::SetHint(btnBack_, QStringLiteral("Move back one screen"));
    widgets::SetHint(btnNext_, QStringLiteral("Continue"));
    lblProblem_ = new QLabel(this);
    lblProblem_->setObjectName(QStringLiteral("lblProblem"));
    lblProblem_->setWordWrap(true);
    lblProblem_->setTextFormat(Qt::PlainText);
    lblProblem_->setStyleSheet(QStringLiteral("color: #a00000;"));
    lblProblem_->hide();
}

TRepeaterDesign &TfrmAmpPage::Design() {
    if (!RepeaterDesign)
        throw Error(QStringLiteral("No repeater design is in progress."));
    return *RepeaterDesign;
}

std::function<void()> TfrmAmpPage::KeepDesign() {
    TRepeaterDesign *design = RepeaterDesign;
    if (!design)
        return {};
    // The design is copied now, so calling the result restores this moment's values through the
    // captured pointer.
    return [design, before = *design] { *design = before; };
}

void TfrmAmpPage::ShowProblem(const RepeaterPageRules &rules) {
    lblProblem_->setText(rules.Problem());
    lblProblem_->setVisible(!rules.Problem().isEmpty());
    btnNext_->setEnabled(rules.Problem().isEmpty());
    LayOut();
}

QRect TfrmAmpPage::BodyArea() const {
    QRect area = ClientArea().adjusted(8, 0, -8, -4);
    if (lblProblem_->isVisibleTo(this)) {
        const int h = lblProblem_->heightForWidth(area.width());
        // The line is laid out here as a side effect, so each LayOut that calls BodyArea also
        // places it. For example, a bottom of 299 and h of 30 put the line at 270–299 and leave
        // the body ending at 265.
        lblProblem_->setGeometry(area.left(), area.bottom() - h + 1, area.width(), h);
        area.setBottom(area.bottom() - h - 4);
    }
    return area;
}

void TfrmAmpPage::resizeEvent(QResizeEvent *event) {
    TfrmCorvaneWizardForm::resizeEvent(event);
    LayOut();
}

} // namespace vema::repeater
