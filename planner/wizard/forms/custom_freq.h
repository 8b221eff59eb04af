#pragma once
// TfrmCustomFreq: the "Custom Frequency Dialog" in which the user defines up
// to five bands of the user's own, one a row of the grid grdCustomFreq
// (description, lower and upper edge in MHz). The cell the cursor leaves is
// checked (a refused cell is corrected and keeps the cursor); OK checks every
// row and stays open with the message while one fails. The rules of the
// checks are in custom_bands.h; the page applies the rows.
#include "planner/wizard/custom_bands.h"

#include <QDialog>

#include <vector>

class QLabel;
class QPushButton;

namespace vema::widgets {
class TImpGrid;
}

namespace vema::wizard {

class TfrmCustomFreq : public QDialog {
    Q_OBJECT
public:
    // The dialog with its rows filled from `rows` (at most five).
    explicit TfrmCustomFreq(const std::vector<CustomBandRow> &rows, QWidget *parent = nullptr);

    // The five rows as they stand.
    std::vector<CustomBandRow> Rows() const;
    // The row (0-based) of the current cell when OK was pressed; -1 none.
    int ChosenRow() const { return chosenRow_; }

    // --- Handlers ------------------------------------------------------------------
    void btnOKClick();
    // The cursor moves from (previousRow, previousCol) to (row, col); false
    // when the cell left fails its check (corrected, the cursor stays).
    bool SelectCell(int row, int col, int previousRow, int previousCol);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool CheckCell(int row, int col);
    void ShowCellHint(int col);

    QLabel *lblHeading_;
    widgets::TImpGrid *grdCustomFreq_;
    QPushButton *btnOK_;
    QPushButton *btnCancel_;
    int chosenRow_ = -1;
    bool moving_ = false;
};

} // namespace vema::wizard
