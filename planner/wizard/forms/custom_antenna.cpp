/*
 * Edits the site's list of custom antennas in a five-column grid that has one fixed title row. The
 * constructor builds the grid and buttons and then calls FormShow, which copies
 * CustomAntennaRows(site) into grid rows 1 onward. Add puts the cursor on the first all-empty row
 * and grows the grid by one row when no row is empty. OK reads every non-title row back, including
 * empty ones, and passes them all to SaveCustomAntennas. The dialog closes only when that call
 * returns no message; otherwise the message is shown and the grid is left as the user typed it.
 */
#include "planner/wizard/forms/custom_antenna.h"

#include "common/platform/prompt.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/imp_grid.h"
#include "planner/wizard/antenna_page.h"

#include <QLabel>
#include <QPushButton>

namespace vema::wizard {

namespace {
// The grid's columns.
enum Column { ColPartNumber, ColDescription, ColGainDbi, ColGainDbd, ColVswr, ColumnCount };
} // namespace

TfrmCustomAntenna::TfrmCustomAntenna(TSite &site, QWidget *parent) : QDialog(parent), site_(site) {
    setObjectName(QStringLiteral("TfrmCustomAntenna"));
    setWindowTitle(QStringLiteral("Enter Non-Corvane Antenna Information"));
    setFixedSize(606, 336);

    auto *label = new QLabel(QStringLiteral("List of Non-Corvane Antennas"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(12, 10, 300, 16);

    // Nine rows to start with: the title row plus eight antenna rows; FormShow and Add can add
    // more.
    grdCustomAntennas_ = new widgets::TImpGrid(ColumnCount, 9, this);
    grdCustomAntennas_->setObjectName(QStringLiteral("grdCustomAntennas"));
    grdCustomAntennas_->setGeometry(12, 30, 582, 254);
    grdCustomAntennas_->SetFixedRows(1);
    grdCustomAntennas_->SetFixedCols(0);
    grdCustomAntennas_->SetDefaultRowHeight(20);
    grdCustomAntennas_->SetHeaderCol(
        {QStringLiteral("Part Number"), QStringLiteral("Manufacturer - Description"),
         QStringLiteral("Gain (dBi)"), QStringLiteral("Gain (dBd)"), QStringLiteral("VSWR")});
    // The gain columns are wide enough for their titles.
    grdCustomAntennas_->SetColWidth({QStringLiteral("91"), QStringLiteral("274"), QStringLiteral("70"),
                                     QStringLiteral("70"), QStringLiteral("47")});
    grdCustomAntennas_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Loaded is called once the titles and widths are set, and editing is switched on only after
    // that.
    grdCustomAntennas_->Loaded();
    grdCustomAntennas_->SetReadOnly(false);

    auto button = [this](const char *name, const QString &text, int x) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 298, 75, 25);
        return b;
    };
    btnAdd_ = button("btnAdd", QStringLiteral("&Add"), 12);
    btnOK_ = button("btnOK", QStringLiteral("&OK"), 436);
    btnCancel_ = button("btnCancel", QStringLiteral("&Cancel"), 519);
    btnOK_->setDefault(true);
    connect(btnAdd_, &QPushButton::clicked, this,
            widgets::GuardedSlot(this, &TfrmCustomAntenna::btnAddClick));
    connect(btnOK_, &QPushButton::clicked, this, widgets::GuardedSlot(this, &TfrmCustomAntenna::btnOKClick));
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    setTabOrder(grdCustomAntennas_, btnAdd_);
    setTabOrder(btnAdd_, btnOK_);
    setTabOrder(btnOK_, btnCancel_);
    widgets::CenterOnScreen(this);
    // Filling at construction means the grid already holds the site's antennas when the caller
    // shows the dialog.
    FormShow();
}

void TfrmCustomAntenna::FormShow() {
    const QVector<CustomAntennaRow> rows = CustomAntennaRows(site_);
    // At least nine rows, otherwise exactly enough for the data: 3 antennas give 9 rows (title, 3
    // filled, 5 empty), while 12 antennas give 13 rows and leave no empty row, which is when Add
    // has to grow the grid.
    grdCustomAntennas_->SetRowCount(std::max(9, static_cast<int>(rows.size()) + 1));
    for (int r = 0; r < rows.size(); ++r) {
        const CustomAntennaRow &a = rows.at(r);
        // The order of these cells must match the Column enum, because `c` indexes both.
        const QString cells[] = {a.partNumber, a.description, a.gainDbi, a.gainDbd, a.vswr};
        for (int c = 0; c < ColumnCount; ++c)
            grdCustomAntennas_->SetCells(c, r + 1, cells[c]);
    }
}

void TfrmCustomAntenna::btnAddClick() {
    // A new empty row after the last filled one (or at the end).
    int row = grdCustomAntennas_->RowCount();
    // `row` starts at RowCount to mean "none empty". The scan stops at the first row whose five
    // cells are all empty: with rows 1 to 3 filled, row 4 is chosen; with 9 rows all filled, `row`
    // stays 9 and the grid grows to 10.
    for (int r = 1; r < grdCustomAntennas_->RowCount(); ++r) {
        bool empty = true;
        // The inner loop stops at the first non-empty cell of the row.
        for (int c = 0; c < ColumnCount && empty; ++c)
            empty = grdCustomAntennas_->Cells(c, r).isEmpty();
        if (empty) {
            row = r;
            break;
        }
    }
    if (row == grdCustomAntennas_->RowCount())
        grdCustomAntennas_->SetRowCount(row + 1);
    // setCurrentCell is QTableWidget's call and takes (row, column), the opposite of the (column,
    // row) order that Cells and SetCells use.
    grdCustomAntennas_->setCurrentCell(row, ColPartNumber);
    grdCustomAntennas_->setFocus();
}

void TfrmCustomAntenna::btnOKClick() {
    QVector<CustomAntennaRow> rows;
    // Empty rows are passed as well; SaveCustomAntennas decides what becomes of them.
    for (int r = 1; r < grdCustomAntennas_->RowCount(); ++r)
        rows.append({grdCustomAntennas_->Cells(ColPartNumber, r),
                     grdCustomAntennas_->Cells(ColDescription, r), grdCustomAntennas_->Cells(ColGainDbi, r),
                     grdCustomAntennas_->Cells(ColGainDbd, r), grdCustomAntennas_->Cells(ColVswr, r)});
    // A returned string is the refusal. Only an empty optional leads to accept().
    if (const std::optional<QString> refused = SaveCustomAntennas(site_, rows)) {
        platform::prompt().error(*refused);
        return;
    }
    accept();
}

} // namespace vema::wizard
