/*
 * Edits the user's own frequency bands in a three-column grid that has one title row and
 * MaxCustomBands band rows, filled from the rows given. Each move of the cursor goes through
 * SelectCell, which checks the cell being left with CheckBandCell. A refused cell shows its
 * message, has the correction written in and gets the cursor back, and `moving_` keeps the signal
 * raised by that move-back from being checked again. OK first commits any open editor, then checks
 * the current cell and, through CheckCustomBands, every row. Only after that does it record
 * ChosenRow and accept. After the dialog closes, the caller reads the bands back with Rows,
 * including empty ones.
 */
#include "planner/wizard/forms/custom_freq.h"

#include "common/platform/prompt.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/imp_grid.h"

#include <QAbstractItemView>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace vema::wizard {

namespace {
// Grid row 0 holds the titles, so band i is on grid row HeaderRows + i.
constexpr int HeaderRows = 1;
}

TfrmCustomFreq::TfrmCustomFreq(const std::vector<CustomBandRow> &rows, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmCustomFreq"));
    setWindowTitle(QStringLiteral("Custom Frequency Dialog"));
    resize(435, 268);

    lblHeading_ = new QLabel(QStringLiteral("Enter a new frequency band in megahertz:"), this);
    lblHeading_->setObjectName(QStringLiteral("lblHeading"));

    grdCustomFreq_ = new widgets::TImpGrid(3, HeaderRows + MaxCustomBands, this);
    grdCustomFreq_->setObjectName(QStringLiteral("grdCustomFreq"));
    grdCustomFreq_->SetFixedCols(0);
    grdCustomFreq_->SetFixedRows(HeaderRows);
    grdCustomFreq_->SetHeaderCol({QStringLiteral("Description"), QStringLiteral("Lower Frequency"),
                                  QStringLiteral("Upper Frequency")});
    // The frequency columns are as wide as their titles.
    grdCustomFreq_->SetColWidth({QStringLiteral("193"), QStringLiteral("104"), QStringLiteral("104")});
    // The titles first: filling the cells comes after.
    grdCustomFreq_->Loaded();
    // The frequency titles shown whole at any font; the description column
    // gives up the room they take beyond their designed width.
    grdCustomFreq_->FitColumnsToText({0});
    // Whatever the frequency columns gained beyond 104 pixels is taken from the description
    // column, with a floor of 120: if they grow to 120 and 110, the description becomes 193 - 16 -
    // 6 = 171.
    grdCustomFreq_->SetColWidths(
        0, std::max(120, 193 - (grdCustomFreq_->ColWidths(1) - 104) - (grdCustomFreq_->ColWidths(2) - 104)));
    grdCustomFreq_->SetReadOnly(false);
    grdCustomFreq_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdCustomFreq_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Editing is always on: the cell the cursor moves to opens for typing.
    grdCustomFreq_->setEditTriggers(QAbstractItemView::CurrentChanged | QAbstractItemView::DoubleClicked |
                                    QAbstractItemView::SelectedClicked | QAbstractItemView::EditKeyPressed |
                                    QAbstractItemView::AnyKeyPressed);
    grdCustomFreq_->setTabKeyNavigation(true);
    grdCustomFreq_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Rows given beyond MaxCustomBands are ignored.
    for (int r = 0; r < MaxCustomBands && r < static_cast<int>(rows.size()); ++r) {
        const CustomBandRow &row = rows[static_cast<size_t>(r)];
        grdCustomFreq_->SetCells(0, HeaderRows + r, row.description);
        grdCustomFreq_->SetCells(1, HeaderRows + r, row.lower);
        grdCustomFreq_->SetCells(2, HeaderRows + r, row.upper);
    }
    // Band cells that are still empty are set explicitly, so every band cell has been through
    // SetCells whether or not a row was given for it.
    for (int r = HeaderRows; r < HeaderRows + MaxCustomBands; ++r)
        for (int c = 0; c < 3; ++c)
            if (grdCustomFreq_->Cells(c, r).isEmpty())
                grdCustomFreq_->SetCells(c, r, QString());
    // The grid is kept tall enough to show the title row and every band row at row 0's height,
    // plus 4 pixels: 20-pixel rows and five bands need 20 * 6 + 4 = 124.
    grdCustomFreq_->setMinimumHeight(grdCustomFreq_->RowHeights(0) * (HeaderRows + MaxCustomBands) + 4);

    btnOK_ = new QPushButton(QStringLiteral("&OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnOK_->setFixedSize(75, 25);
    btnOK_->setDefault(true);
    btnCancel_ = new QPushButton(QStringLiteral("&Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setFixedSize(75, 25);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnOK_);
    buttons->addWidget(btnCancel_);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(lblHeading_);
    layout->addWidget(grdCustomFreq_, 1);
    layout->addLayout(buttons);

    connect(btnOK_, &QPushButton::clicked, this, [this] { widgets::Guarded([this] { btnOKClick(); }); });
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // SelectCell's return value is dropped here. The cursor has already moved when the signal
    // arrives, and a refusal is undone by SelectCell itself.
    connect(grdCustomFreq_, &QTableWidget::currentCellChanged, this,
            [this](int row, int col, int previousRow, int previousCol) {
                SelectCell(row, col, previousRow, previousCol);
            });
    widgets::CenterOnScreen(this);
}

void TfrmCustomFreq::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    grdCustomFreq_->setFocus();
    // When the cursor is still on the title row or nowhere (-1), it goes to the first band's
    // description. The currentCellChanged this raises passes through SelectCell, whose check
    // always passes for the title row or a missing cell.
    if (grdCustomFreq_->currentRow() < HeaderRows)
        grdCustomFreq_->setCurrentCell(HeaderRows, 0);
}

std::vector<CustomBandRow> TfrmCustomFreq::Rows() const {
    std::vector<CustomBandRow> rows;
    for (int r = HeaderRows; r < HeaderRows + MaxCustomBands; ++r)
        rows.push_back(
            {grdCustomFreq_->Cells(0, r), grdCustomFreq_->Cells(1, r), grdCustomFreq_->Cells(2, r)});
    return rows;
}

bool TfrmCustomFreq::CheckCell(int row, int col) {
    // The title row, rows and columns out of range, and -1 for "no current cell" all count as
    // passing, so callers can pass any position.
    if (row < HeaderRows || row >= HeaderRows + MaxCustomBands || col < 0 || col > 2)
        return true;
    // The whole row is passed because the check of one column may depend on the other cells of its
    // row.
    const CustomBandRow cells{grdCustomFreq_->Cells(0, row), grdCustomFreq_->Cells(1, row),
                              grdCustomFreq_->Cells(2, row)};
    const std::optional<CellRefusal> refused = CheckBandCell(cells, static_cast<BandColumn>(col));
    if (!refused)
        return true;
    platform::prompt().message(platform::MsgKind::Plain, refused->message);
    // The correction replaces what was typed, and returning false tells SelectCell or OK to keep
    // the cursor on this cell.
    grdCustomFreq_->SetCells(col, row, refused->correction);
    return false;
}

void TfrmCustomFreq::ShowCellHint(int col) {
    // One hint for each column, in column order; a column outside 0 to 2 leaves the current hint
    // unchanged.
    static const QString hints[] = {
        QStringLiteral("|Enter up to 12 characters"),
        QStringLiteral("|Valid Ranges are from 0 to (Upper Frequency - 1)."),
        QStringLiteral("|Valid ranges are from (Lower Frequency + 1) to 8800 MHz (8.8 GHz)"),
    };
    if (col >= 0 && col < 3)
        widgets::SetHint(grdCustomFreq_, hints[col]);
}

bool TfrmCustomFreq::SelectCell(int row, int col, int previousRow, int previousCol) {
    // `moving_` is true only while the block below moves the cursor back. The currentCellChanged
    // raised by that move lands here and is passed through without a second check or message.
    if (moving_)
        return true;
    // Only a real move away from an existing cell is checked; a signal with no previous cell, or
    // with the same cell, skips the check.
    if (previousRow >= 0 && previousCol >= 0 && (row != previousRow || col != previousCol) &&
        !CheckCell(previousRow, previousCol)) {
        // The cursor goes back to the corrected cell.
        moving_ = true;
        // The failed cell becomes current again, undoing the move that has already happened.
        grdCustomFreq_->setCurrentCell(previousRow, previousCol);
        moving_ = false;
        ShowCellHint(previousCol);
        return false;
    }
    ShowCellHint(col);
    return true;
}

void TfrmCustomFreq::btnOKClick() {
    // What is being typed counts: the open cell is taken first.
    if (QWidget *editor = grdCustomFreq_->focusWidget(); editor && editor != grdCustomFreq_)
        grdCustomFreq_->setFocus();
    const int row = grdCustomFreq_->currentRow();
    const int col = grdCustomFreq_->currentColumn();
    // The current cell is checked here because no cursor move has checked it yet.
    if (!CheckCell(row, col))
        return;
    if (const std::optional<QString> refused = CheckCustomBands(Rows())) {
        platform::prompt().message(platform::MsgKind::Plain, *refused);
        return;
    }
    // The title row or no current cell gives -1; otherwise the 0-based band index, e.g. grid row 3
    // gives 2.
    chosenRow_ = row >= HeaderRows ? row - HeaderRows : -1;
    accept();
}

} // namespace vema::wizard
