#pragma once
// TImpGrid: the planner's string grid. Cells of text addressed by column and
// row (column first, as everywhere in the planner), fixed rows and columns
// drawn as titles, and three design properties that label the grid without
// code in the window:
//
//   HeaderCol  texts of row 0, item i for column i
//   HeaderRow  texts of column 0, item i for row i + 1
//   ColWidth   column widths in pixels as decimal text, item i for column i
//
// A window sets the properties while it builds itself and calls Loaded() (or
// TImpGrid::FormLoaded(window) for all its grids) once the form is complete;
// Loaded applies HeaderCol, then HeaderRow, then ColWidth. Setting a property
// later applies that property at once. Neither re-applies on a change of the
// row or column count.
//
// Row 0 and column 0 are ordinary cells: Cells(c, r) and item(r, c) address
// the same cell. Fixed rows stay in view when the grid scrolls.
#include <QStringList>
#include <QTableWidget>

class QTableView;

namespace vema::widgets {

class TImpGrid : public QTableWidget {
    Q_OBJECT
    Q_PROPERTY(QStringList HeaderCol READ HeaderCol WRITE SetHeaderCol)
    Q_PROPERTY(QStringList HeaderRow READ HeaderRow WRITE SetHeaderRow)
    Q_PROPERTY(QStringList ColWidth READ ColWidth WRITE SetColWidth)

public:
    explicit TImpGrid(QWidget *parent = nullptr);
    TImpGrid(int colCount, int rowCount, QWidget *parent = nullptr);
    ~TImpGrid() override;

    // --- Design properties ---------------------------------------------------
    const QStringList &HeaderCol() const { return headerCol_; }
    const QStringList &HeaderRow() const { return headerRow_; }
    const QStringList &ColWidth() const { return colWidth_; }
    // Copy the strings, apply that property and repaint. An item of ColWidth
    // that is not a whole number raises ConversionError (the widths before it
    // are applied, the list is kept).
    void SetHeaderCol(const QStringList &texts);
    void SetHeaderRow(const QStringList &texts);
    void SetColWidth(const QStringList &widths);

    // The form holding the grid is complete: apply HeaderCol, HeaderRow, ColWidth.
    void Loaded();
    // Loaded() of every grid on `form`.
    static void FormLoaded(QWidget *form);

    // Empty every cell; counts stay, titles are not re-applied.
    void ClearCells();

    // --- String-grid access --------------------------------------------------
    int ColCount() const { return columnCount(); }
    int RowCount() const { return rowCount(); }
    void SetColCount(int n);
    void SetRowCount(int n);
    // Fixed rows and columns are drawn as titles, cannot be selected or edited,
    // and fixed rows do not scroll.
    int FixedRows() const { return fixedRows_; }
    int FixedCols() const { return fixedCols_; }
    void SetFixedRows(int n);
    void SetFixedCols(int n);

    // The text of a cell; empty outside the grid.
    QString Cells(int col, int row) const;
    // Sets a cell's text; ignored outside the grid.
    void SetCells(int col, int row, const QString &text);

    int ColWidths(int col) const { return columnWidth(col); }
    void SetColWidths(int col, int width);
    int RowHeights(int row) const { return rowHeight(row); }
    void SetRowHeights(int row, int height);
    int DefaultColWidth() const;
    void SetDefaultColWidth(int width);
    int DefaultRowHeight() const;
    void SetDefaultRowHeight(int height);

    // Widens each column to its widest text (in the cell's own font, with
    // the margins the cells are drawn with), so that no text is cut; a
    // column is never made narrower. Columns in `except` keep their width
    // (they wrap their text). Where the columns outgrow the grid it scrolls
    // sideways.
    void FitColumnsToText(const QList<int> &except = {});

    // The grid accepts no typing in its cells (the default); windows with
    // edit boxes over cells place their own.
    void SetReadOnly(bool readOnly);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;

private:
    void init(int cols, int rows);
    void applyHeaderCol();
    void applyHeaderRow();
    void applyColWidth();
    void styleCell(QTableWidgetItem *item, int col, int row) const;
    void restyleAll();
    bool isFixed(int col, int row) const { return row < fixedRows_ || col < fixedCols_; }
    void updateFrozenRows();

    QStringList headerCol_;
    QStringList headerRow_;
    QStringList colWidth_;
    int fixedRows_ = 1;
    int fixedCols_ = 1;
    bool readOnly_ = true;
    QTableView *frozen_ = nullptr; // shows the fixed rows over the scrolled cells
};

} // namespace vema::widgets
