#pragma once
// TfrmConfigRuns, "Customize Transmission Line Settings": the grid grdCustom
// of every feeder run (its cable, lengths and connectors), edited in place
// with the drop-down list cboMainFeeder. The rows and what each choice does
// are ConfigRuns (planner/wizard/config_runs.h); the dialog only shows them.
//
// Keyboard: the arrows move between cells; Enter, F2, Space or a double
// click open the list over the cell. In the list, Space takes the next item,
// Enter (or Tab) writes the value and moves to the next cell, Escape closes
// the list and leaves the cell as it was; the value is also written when the
// focus goes elsewhere. "&Finished" puts the rows into the design (every run
// must be complete), "&Reset" brings back the lines the dialog opened with.
#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace vema {
class TSite;
namespace widgets {
class TImpGrid;
}
} // namespace vema

namespace vema::wizard {

class ConfigRuns;

class TfrmConfigRuns : public QDialog {
    Q_OBJECT
public:
    // `rules` and `site` outlive the dialog.
    TfrmConfigRuns(ConfigRuns &rules, TSite &site, QWidget *parent = nullptr);
    ~TfrmConfigRuns() override;

    // --- Handlers ------------------------------------------------------------------
    void btnResetClick();
    void btnFinishedClick();
    // Opens the drop-down list over the current cell (a data cell of columns
    // 1 to 5); nothing elsewhere.
    void OpenList();
    // The list is left: `write` puts its value into the cell being left,
    // `moveOn` then moves the grid's cursor to the next cell.
    void CloseList(bool write, bool moveOn);
    bool ListOpen() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillGrid();
    void fillRow(int row);
    void moveToNextCell();
    void currentCellChanged(int row, int col, int previousRow, int previousCol);

    ConfigRuns &rules_;
    TSite &site_;
    int listCol_ = -1, listRow_ = -1; // the cell the open list edits
    bool reverting_ = false;

    // Controls, named as their object names without the "_".
    QLabel *Label1_;
    widgets::TImpGrid *grdCustom_;
    QComboBox *cboMainFeeder_;
    QPushButton *btnCancel_, *btnReset_, *btnFinished_;
};

} // namespace vema::wizard
