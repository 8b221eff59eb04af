/*
 * Shows one row per run in a grid and lets the user pick a cell's value from a drop-down list laid
 * over it. The choices and checks come from a ConfigRuns rules object. The list opens on a double
 * click or on Enter, F2 or Space in the grid. It closes on Enter, Tab, Escape, a focus loss, Reset
 * or Finished. One cell is edited at a time, tracked by listCol_ and listRow_ (-1 while closed).
 * Row 0 holds the headings, so runs take rows 1 to RunCount.
 */
#include "planner/wizard/forms/config_runs_dialog.h"

#include "common/platform/prompt.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/imp_grid.h"
#include "planner/wizard/config_runs.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace vema::wizard {

namespace {
// The editable columns; the part number columns after them stay hidden.
constexpr int FirstListColumn = RunColCable;
// OpenList and moveToNextCell use only the columns from FirstListColumn to LastListColumn, both
// included.
constexpr int LastListColumn = RunColBottom;
} // namespace

// rules_ and site_ are references, so both must outlive the dialog.
TfrmConfigRuns::TfrmConfigRuns(ConfigRuns &rules, TSite &site, QWidget *parent)
    : QDialog(parent), rules_(rules), site_(site) {
    setObjectName(QStringLiteral("TfrmConfigRuns"));
    setWindowTitle(ConfigRuns::Caption());
    resize(652, 285);
    QFont f(QStringLiteral("MS Sans Serif"), 8);
    f.setStyleHint(QFont::SansSerif);
    setFont(f);

    Label1_ =
        new QLabel(QStringLiteral("Click on any transmission line, connector and/or length to edit"), this);
    Label1_->setObjectName(QStringLiteral("Label1"));

    // One row more than RunCount, for the heading row 0.
    grdCustom_ = new widgets::TImpGrid(RunColumnCount, rules_.RunCount() + 1, this);
    grdCustom_->setObjectName(QStringLiteral("grdCustom"));
    grdCustom_->SetHeaderCol(rules_.Headings());
    // The designed widths, widened where a heading would not fit.
    QStringList widths;
    const QStringList headings = rules_.Headings();
    for (int col = 0; col < RunColumnCount; ++col) {
        const int w = ConfigRuns::ColumnWidths()[static_cast<size_t>(col)];
        // A designed width of 0 stays 0. Any other is raised to the heading's width plus 8: a
        // designed 60 with a 74-pixel heading becomes 82.
        const int needed = w > 0 ? grdCustom_->fontMetrics().horizontalAdvance(headings.value(col)) + 8 : 0;
        widths << QString::number(std::max(w, needed));
    }
    grdCustom_->SetColWidth(widths);
    // The part number columns are never entered, not even with the arrows.
    for (int col = RunColCablePart; col < RunColumnCount; ++col)
        grdCustom_->setColumnHidden(col, true);
    grdCustom_->SetDefaultRowHeight(20);
    // The filter catches the grid's keys that open the list.
    grdCustom_->installEventFilter(this);

    // Pick only: a list without typing, hidden until a cell is edited.
    cboMainFeeder_ = new QComboBox(grdCustom_->viewport());
    cboMainFeeder_->setObjectName(QStringLiteral("cboMainFeeder"));
    cboMainFeeder_->setEditable(false);
    cboMainFeeder_->hide();
    // The filter catches the list's keys and its loss of focus.
    cboMainFeeder_->installEventFilter(this);

    btnCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnReset_ = new QPushButton(QStringLiteral("&Reset"), this);
    btnReset_->setObjectName(QStringLiteral("btnReset"));
    widgets::SetHint(btnReset_, QStringLiteral("|Returns all lengths to the lengths chosen previously"));
    btnFinished_ = new QPushButton(QStringLiteral("&Finished"), this);
    btnFinished_->setObjectName(QStringLiteral("btnFinished"));
    widgets::SetHint(btnFinished_, QStringLiteral("|Accepts the lengths entered for each transmission line"));
    for (QPushButton *b : {btnCancel_, btnReset_, btnFinished_}) {
        b->setFixedSize(75, 25);
        // With autoDefault off, no button becomes the default on focus, so Enter is left to the
        // grid and the list.
        b->setAutoDefault(false);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnCancel_);
    buttons->addWidget(btnReset_);
    buttons->addWidget(btnFinished_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);
    layout->addWidget(Label1_);
    layout->addWidget(grdCustom_, 1);
    layout->addLayout(buttons);

    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    connect(btnReset_, &QPushButton::clicked, this,
            widgets::GuardedSlot(this, &TfrmConfigRuns::btnResetClick));
    connect(btnFinished_, &QPushButton::clicked, this,
            widgets::GuardedSlot(this, &TfrmConfigRuns::btnFinishedClick));
    connect(grdCustom_, &QTableWidget::cellDoubleClicked, this,
            [this](int, int) { widgets::Guarded([this] { OpenList(); }); });
    connect(grdCustom_, &QTableWidget::currentCellChanged, this, &TfrmConfigRuns::currentCellChanged);

    fillGrid();
    // Starts on the first run's cable cell, but only when there is a run.
    if (rules_.RunCount() > 0)
        grdCustom_->setCurrentCell(1, RunColCable);
    widgets::CenterOnScreen(this);
}

TfrmConfigRuns::~TfrmConfigRuns() = default;

void TfrmConfigRuns::fillRow(int row) {
    for (int col = 0; col < RunColumnCount; ++col)
        grdCustom_->SetCells(col, row, rules_.Cell(col, row));
}

void TfrmConfigRuns::fillGrid() {
    for (int row = 1; row <= rules_.RunCount(); ++row)
        fillRow(row);
    // Cables and connectors are shown whole: the grid scrolls sideways.
    grdCustom_->FitColumnsToText();
}

void TfrmConfigRuns::btnResetClick() {
    // A pick still in an open list is dropped before the rules reset.
    CloseList(false, false);
    rules_.Reset();
    fillGrid();
}

void TfrmConfigRuns::btnFinishedClick() {
    // A pick still in an open list is written first, so the check sees it.
    CloseList(true, false);
    if (const auto refused = rules_.Finished(site_)) {
        // The refusal is shown with its own kind and the dialog stays open.
        platform::prompt().message(refused->kind, refused->text);
        return;
    }
    accept();
}

bool TfrmConfigRuns::ListOpen() const {
    return listCol_ >= 0;
}

void TfrmConfigRuns::OpenList() {
    const int row = grdCustom_->currentRow();
    const int col = grdCustom_->currentColumn();
    // Only data rows and the editable columns open a list. Row 0 and the hidden part number
    // columns never do.
    if (row < 1 || col < FirstListColumn || col > LastListColumn)
        return;
    const QStringList choices = rules_.Choices(col, row);
    cboMainFeeder_->clear();
    cboMainFeeder_->addItems(choices);
    // indexOf gives -1 when the cell's text is not among the choices, leaving the list blank.
    // CloseList then writes nothing.
    cboMainFeeder_->setCurrentIndex(static_cast<int>(choices.indexOf(rules_.Cell(col, row))));
    // Over the cell, in the grid's font.
    cboMainFeeder_->setFont(grdCustom_->font());
    // Over the cell, and as wide as its longest choice.
    QRect cell = grdCustom_->visualItemRect(grdCustom_->item(row, col));
    // A cell 80 pixels wide with a longest choice needing 120 gets a 120-pixel list.
    cell.setWidth(std::max(cell.width(), cboMainFeeder_->sizeHint().width()));
    cboMainFeeder_->setGeometry(cell);
    // The cell is recorded before the list takes focus, so ListOpen is already true for any key or
    // focus event it gets.
    listCol_ = col;
    listRow_ = row;
    cboMainFeeder_->show();
    cboMainFeeder_->raise();
    cboMainFeeder_->setFocus(Qt::OtherFocusReason);
}

void TfrmConfigRuns::CloseList(bool write, bool moveOn) {
    if (!ListOpen())
        return;
    const int col = listCol_, row = listRow_;
    // Cleared first, so a focus-out caused by the setFocus or hide below finds the list closed and
    // does not close it again.
    listCol_ = listRow_ = -1;
    if (write && cboMainFeeder_->currentIndex() >= 0) {
        rules_.Choose(col, row, cboMainFeeder_->currentText());
        fillRow(row);
        grdCustom_->FitColumnsToText();
    }
    // The focus goes back to the grid unless the user took it elsewhere; it
    // goes before the list hides, so that hiding passes it on to no other
    // cell.
    if (cboMainFeeder_->hasFocus())
        grdCustom_->setFocus(Qt::OtherFocusReason);
    cboMainFeeder_->hide();
    if (moveOn)
        moveToNextCell();
}

void TfrmConfigRuns::moveToNextCell() {
    int row = grdCustom_->currentRow();
    int col = grdCustom_->currentColumn() + 1;
    // Past the last editable column the cell wraps to the first one on the next run. Past the last
    // run it wraps to row 1.
    if (col > LastListColumn) {
        col = FirstListColumn;
        row = row + 1 > rules_.RunCount() ? 1 : row + 1;
    }
    grdCustom_->setCurrentCell(row, col);
}

void TfrmConfigRuns::currentCellChanged(int row, int col, int previousRow, int previousCol) {
    // Only a move from one data row to another is checked. reverting_ keeps the setCurrentCell
    // below from being checked again.
    if (reverting_ || row == previousRow || previousRow < 1 || row < 1 || rules_.CanEnterRow(row))
        return;
    // The run above the target lacks its cable or bottom connector: stay.
    reverting_ = true;
    grdCustom_->setCurrentCell(previousRow, previousCol);
    reverting_ = false;
    Q_UNUSED(col);
}

bool TfrmConfigRuns::eventFilter(QObject *watched, QEvent *event) {
    if (watched == grdCustom_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // Returning true keeps the grid from also acting on the key.
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F2 || key == Qt::Key_Space) {
            widgets::Guarded([this] { OpenList(); });
            return true;
        }
    } else if (watched == cboMainFeeder_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        switch (key) {
        case Qt::Key_Space: {
            const int n = cboMainFeeder_->count();
            // Space steps to the next choice and wraps: with three choices, index 2 goes to 0.
            if (n > 0)
                cboMainFeeder_->setCurrentIndex((cboMainFeeder_->currentIndex() + 1) % n);
            return true;
        }
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Tab:
            widgets::Guarded([this] { CloseList(true, true); });
            return true;
        case Qt::Key_Escape:
            // Escape closes without writing anything.
            CloseList(false, false);
            return true;
        default:
            break;
        }
    } else if (watched == cboMainFeeder_ && event->type() == QEvent::FocusOut) {
        // Its own pop-up takes the focus for a moment: the list stays open.
        if (static_cast<QFocusEvent *>(event)->reason() != Qt::PopupFocusReason && ListOpen())
            widgets::Guarded([this] { CloseList(true, false); });
    }
    // Every other event goes on to the dialog's own filtering.
    return QDialog::eventFilter(watched, event);
}

} // namespace vema::wizard
