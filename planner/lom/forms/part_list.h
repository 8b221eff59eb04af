#pragma once
// TfrmPartList ("Equipment List"): the part catalog browser. The outline of
// M_LOM.DAT's category headings as a tree at the top; the parts of the chosen
// heading eleven at a time in a grid with its own scroll bar; the part number
// of the current row in the status line. A double click on a part row, or OK,
// closes the dialog with that part as the choice; an empty row is no choice.
// The heading, the page and the choice stay between showings.
#include "planner/lom/part_catalog.h"

#include <QDialog>
#include <memory>

class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSplitter;
class QTreeWidget;
class QTreeWidgetItem;

namespace vema::widgets {
class TImpGrid;
}

namespace vema::lom {

class TfrmPartList : public QDialog {
    Q_OBJECT
public:
    explicit TfrmPartList(std::unique_ptr<PartCatalog> catalog, QWidget *parent = nullptr);
    ~TfrmPartList() override;

    PartCatalog &Catalog() const { return *catalog_; }
    // The choice of the last OK; empty before.
    QString PartNumber() const;
    QString Description() const;

    // Handlers, named as in the design.
    void TreeView1Change();
    void ScrollBar1Scroll(int position);
    void sgPartListClick(int row);
    void PartDblClick(int row);
    void btnOKClick();
    // A key while `currentRow` (1 to 11) is the grid's row; true when it moved the page.
    bool FormKeyDown(int key);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildTree();
    void showPage();
    void updateStatus();
    int currentPageRow() const; // 0 to 10

    std::unique_ptr<PartCatalog> catalog_;
    // Controls, named as their object names without the "_".
    QGroupBox *GroupBox1_;
    QTreeWidget *TreeView1_;
    QSplitter *Splitter1_;
    widgets::TImpGrid *sgPartList_;
    QScrollBar *ScrollBar1_;
    QLabel *StatusBar1_;
    QPushButton *btnOK_;
    QPushButton *btnCancel_;
    int lastRow_ = 1;
};

} // namespace vema::lom
