#pragma once
// TfrmLOMVeltrix, "List of Materials For Veltrix Technologies": the customer
// edition's list of materials (rules in planner/lom/lom_veltrix.h). Twelve
// columns under a header strip that scrolls sideways with them; the quantity
// and part-number columns stay in view. A quantity edit over each part row
// (Enter or leaving it commits the typed quantity), the mark-up box (Enter
// applies it to every row), parts added from the catalog browser, the switch
// between maker and customer part numbers, and "Save As" in the text forms
// and as a workbook. The window does not print.
#include "planner/lom/lom_veltrix.h"

#include <QDialog>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace vema {
class TSite;
}
namespace vema::widgets {
class TImpGrid;
}

namespace vema::lom {

class TfrmLOMVeltrix : public QDialog {
    Q_OBJECT
public:
    // Shows the catalog browser modally; the part number chosen, or nothing.
    using PartChooser = std::function<std::optional<QString>(QWidget *parent)>;

    // Without a browser "Add Component" is disabled.
    explicit TfrmLOMVeltrix(PartChooser chooser = {}, QWidget *parent = nullptr);
    ~TfrmLOMVeltrix() override;

    // Fills the window for `site` (its summary lists rebuilt). `designChanged`
    // runs after every change the window makes to the design (a part added, a
    // quantity or the mark-up changed), so closing the planner asks to save.
    // Raises FormatError when a price leaves what money holds.
    void Load(TSite &site, std::function<void()> designChanged = {});
    // Load, then shown modally.
    void ShowForSite(TSite &site, std::function<void()> designChanged = {});

    const VeltrixRows &Rows() const { return rows_; }

    // Handlers, named as the window's events.
    void FillGrid();
    void miAddComponentClick();
    void miCorvaneClick(QAction *clicked);
    void miSaveAsClick();
    // Enter in the mark-up box.
    void txtMarkUpEnter();
    // Enter in a quantity edit, or the edit left. False when the text was refused.
    bool CommitQuantity(int row);
    void Header1Sizing(int section, int newWidth);
    void SizeRows(int charsPerLine);
    void UpdateTotal();

    // The quantity edit over `row`, or null.
    QLineEdit *QuantityEdit(int row) const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildMenu();
    void placeFixedColumns();
    void fitColumns();
    void addQuantityEdit(int row);
    void changed();

    VeltrixRows rows_;
    PartChooser chooser_;
    std::function<void()> designChanged_;
    bool committing_ = false;

    // Controls, named as their object names without the "_".
    QAction *miSaveAs_ = nullptr, *miPrint_ = nullptr, *miPrintSetup_ = nullptr, *miClose_ = nullptr,
            *miAddComponent_ = nullptr, *miCorvane_ = nullptr, *miCustomer_ = nullptr;
    QLabel *lblMarkUp_ = nullptr;
    QLineEdit *txtMarkUp_ = nullptr;
    QPushButton *btnAdd_ = nullptr, *btnClose_ = nullptr;
    widgets::TImpGrid *ImpGrid1_ = nullptr;
    QTableView *fixedColumns_ = nullptr;   // columns 0 and 1 kept in view over the grid
    QLabel *lblTypedQuantities_ = nullptr; // typed quantities are not saved with the design
    QLabel *lblHopMsg_ = nullptr, *pUnits_ = nullptr, *lblCost_ = nullptr, *pnlCost_ = nullptr;
};

} // namespace vema::lom
