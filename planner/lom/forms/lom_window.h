#pragma once
// TfrmLOM: the priced list of materials of the design (standard edition).
// Six columns under a header strip whose sections are the columns ("Qty",
// the part number, "Description", "List", "Net", "Total"); category titles,
// part rows with a quantity edit over their first cell, a blank row after
// each category. A quantity is committed on Enter or when its edit loses the
// focus; parts are added from the catalog browser; the menu saves, prints,
// switches between maker and customer part numbers and hands the list to
// the quotation program.
#include "planner/lom/lom_window_rules.h"

#include <QDialog>
#include <QPrinter>
#include <functional>
#include <memory>

class QAction;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace vema {
class PartCatalog;
}
namespace vema::widgets {
class TImpGrid;
}

namespace vema::lom {

class TfrmLOMRpt;
class TfrmPartList;

class TfrmLOM : public QDialog {
    Q_OBJECT
public:
    TfrmLOM(TSite &site, LomWindowHooks hooks, QWidget *parent = nullptr);
    ~TfrmLOM() override;

    // Builds the design's summary lists and fills the window (ShowForSite
    // without showing it). An amount beyond what money holds raises
    // FormatError.
    void Prepare();
    // Prepare, then shown modally.
    int ShowForSite();

    LomWindowRules &Rules() { return rules_; }
    // The quantity edit over a part row, or null.
    QLineEdit *QuantityEdit(int row) const;
    // The quotation program's hand-off asked the planner to close.
    bool ClosesProgram() const { return closesProgram_; }
    // The catalog browser, once it was created.
    TfrmPartList *PartList() const { return partList_.get(); }

    // What Print does with the report; the print preview unless replaced.
    using Preview = std::function<void(QWidget *owner, const TfrmLOMRpt &report)>;
    void SetPreview(Preview preview) { preview_ = std::move(preview); }

    // Handlers, named as in the design.
    void FillGrid();
    void CommitQuantity(QLineEdit *edit);
    void UpdateTotal();
    void SizeRows(int charsPerLine);
    void Header1Sizing(int section, int width);
    void miSaveAsClick();
    void miPrintClick();
    void miPrintSetupClick();
    void miAddComponentClick();
    void miCorvaneClick();
    void btnSpecialInstructionsClick();
    void mnuDiscountedPricingClick();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu(QMenuBar *bar);
    void fillRow(int row);
    void refreshPartRow(int row);
    void placeEdit(int row);
    void fitDescription();

    LomWindowRules rules_;
    std::unique_ptr<TfrmPartList> partList_;
    QPrinter printer_{QPrinter::HighResolution};
    Preview preview_;
    bool committing_ = false;
    bool filling_ = false;
    bool fitting_ = false;
    int descriptionWidth_ = 211; // as designed, or as the user dragged it
    bool closesProgram_ = false;

    // Controls, named as their object names without the "_".
    QAction *miSaveAs_;
    QAction *miPrint_;
    QAction *miPrintSetup_;
    QAction *miClose_;
    QAction *miAddComponent_;
    QAction *miCorvane_;
    QAction *miCustomer_;
    QAction *mnuDiscountedPricing_;
    QPushButton *btnAdd_;
    QPushButton *btnSpecialInstructions_;
    QPushButton *btnClose_;
    widgets::TImpGrid *ImpGrid1_;
    QLabel *lblHopMsg_;
    QLabel *lblTypedQuantities_; // typed quantities are not saved with the design
    QLabel *pUnits_;
    QLabel *lblTotal_;
    QLabel *pnlCost_;
};

// The list-of-materials window on `site`, shown modally; an error while the
// list is built is shown and the window does not open.
void ShowListOfMaterials(QWidget *owner, TSite &site, LomWindowHooks hooks);

} // namespace vema::lom
