/*
 * TImpGrid is a QTableWidget addressed column first, whose fixed rows and columns are title cells
 * that cannot be selected or edited, painted by FixedCellDelegate. A second view, frozen_, shares
 * the grid's model and selection model and lies over the top of the viewport, so the fixed rows
 * stay in view once the grid scrolls. Section resizes, row and column changes in the model, and
 * the scroll and geometry hooks all call updateFrozenRows to keep its sizes and offset in step.
 * The design lists are copied into cells or widths by the apply functions, at once from their
 * setters or later from Loaded.
 */
#include "planner/widgets/imp_grid.h"

#include "common/platform/formats.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>

#include <algorithm>

namespace vema::widgets {

namespace {

// Draws fixed cells in the button face colour with a raised edge, like the
// titles of a string grid; other cells as usual.
class FixedCellDelegate : public QStyledItemDelegate {
public:
    // The fixed counts are read from the grid at each paint, so SetFixedRows and SetFixedCols
    // change the look without a new delegate.
    explicit FixedCellDelegate(TImpGrid *grid) : QStyledItemDelegate(grid), grid_(grid) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        if (index.row() < grid_->FixedRows() || index.column() < grid_->FixedCols()) {
            const QPalette &pal = option.palette;
            painter->save();
            painter->fillRect(option.rect, pal.button());
            painter->setPen(pal.light().color());
            painter->drawLine(option.rect.topLeft(), option.rect.topRight());
            painter->drawLine(option.rect.topLeft(), option.rect.bottomLeft());
            painter->setPen(pal.buttonText().color());
            const QVariant align = index.data(Qt::TextAlignmentRole);
            // Without an alignment of its own, a title is left-aligned and centred vertically.
            // TextSingleLine draws line breaks as spaces.
            const int flags = (align.isValid() ? align.toInt() : int(Qt::AlignLeft | Qt::AlignVCenter)) |
                              Qt::TextSingleLine;
            painter->setFont(option.font);
            painter->drawText(option.rect.adjusted(2, 0, -2, 0), flags,
                              index.data(Qt::DisplayRole).toString());
            painter->restore();
            return;
        }
        QStyledItemDelegate::paint(painter, option, index);
    }

private:
    TImpGrid *grid_;
};

} // namespace

TImpGrid::TImpGrid(QWidget *parent) : QTableWidget(parent) {
    init(5, 5);
}

TImpGrid::TImpGrid(int colCount, int rowCount, QWidget *parent) : QTableWidget(parent) {
    init(colCount, rowCount);
}

TImpGrid::~TImpGrid() = default;

void TImpGrid::init(int cols, int rows) {
    // The headers are hidden, so row 0 and column 0 carry the titles as ordinary cells. A minimum
    // section size of 0 lets SetColWidths and SetRowHeights go below the style's minimum, down to
    // 0.
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setMinimumSectionSize(0);
    verticalHeader()->setMinimumSectionSize(0);
    horizontalHeader()->setDefaultSectionSize(64);
    verticalHeader()->setDefaultSectionSize(24);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setItemDelegate(new FixedCellDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    setColumnCount(cols);
    setRowCount(rows);

    frozen_ = new QTableView(this);
    // Sharing the model and selection model shows the same texts and selection in the overlay
    // without copying them.
    frozen_->setModel(model());
    frozen_->setSelectionModel(selectionModel());
    // A delegate of its own: an editor of the grid is committed to the grid
    // alone (a shared delegate would hand it to this view too, which does
    // not know it).
    frozen_->setItemDelegate(new FixedCellDelegate(this));
    frozen_->setFocusPolicy(Qt::NoFocus);
    frozen_->horizontalHeader()->hide();
    frozen_->verticalHeader()->hide();
    frozen_->horizontalHeader()->setMinimumSectionSize(0);
    frozen_->verticalHeader()->setMinimumSectionSize(0);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    frozen_->setSelectionMode(QAbstractItemView::NoSelection);
    frozen_->setWordWrap(false);
    frozen_->setShowGrid(showGrid());
    // Each resized section is copied to the overlay. The overlay is then placed again, since a
    // fixed row may have changed height.
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        frozen_->setColumnWidth(section, size);
        updateFrozenRows();
    });
    connect(verticalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        frozen_->setRowHeight(section, size);
        updateFrozenRows();
    });
    // Only horizontal scrolling is passed on: the overlay's vertical offset stays 0, so it always
    // shows the rows from row 0 down.
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, frozen_->horizontalScrollBar(),
            &QScrollBar::setValue);
    connect(model(), &QAbstractItemModel::rowsInserted, this, [this] { updateFrozenRows(); });
    connect(model(), &QAbstractItemModel::rowsRemoved, this, [this] { updateFrozenRows(); });
    connect(model(), &QAbstractItemModel::columnsInserted, this, [this] { updateFrozenRows(); });
    connect(model(), &QAbstractItemModel::columnsRemoved, this, [this] { updateFrozenRows(); });
    updateFrozenRows();
}

// --- Design properties --------------------------------------------------------

void TImpGrid::SetHeaderCol(const QStringList &texts) {
    headerCol_ = texts;
    applyHeaderCol();
    viewport()->update();
}

void TImpGrid::SetHeaderRow(const QStringList &texts) {
    headerRow_ = texts;
    applyHeaderRow();
    viewport()->update();
}

void TImpGrid::SetColWidth(const QStringList &widths) {
    colWidth_ = widths;
    applyColWidth();
    viewport()->update();
}

void TImpGrid::Loaded() {
    applyHeaderCol();
    applyHeaderRow();
    applyColWidth();
}

void TImpGrid::FormLoaded(QWidget *form) {
    if (!form)
        return;
    if (auto *self = qobject_cast<TImpGrid *>(form))
        self->Loaded();
    for (TImpGrid *grid : form->findChildren<TImpGrid *>())
        grid->Loaded();
}

void TImpGrid::applyHeaderCol() {
    // Example: headerCol_ {"Name","Size"} on 3 columns gives row 0 "Name", "Size" and an empty
    // third cell; cells past the list are emptied.
    if (rowCount() < 1)
        return;
    for (int c = 0; c < columnCount(); ++c)
        SetCells(c, 0, c < headerCol_.size() ? headerCol_[c] : QString());
}

void TImpGrid::applyHeaderRow() {
    // Starting at row 1 leaves the corner cell with HeaderCol's first item. With headerRow_
    // {"A","B"} on 4 rows, "A" goes to row 1, "B" to row 2, and row 3 is emptied.
    if (rowCount() < 2 || columnCount() < 1)
        return;
    for (int r = 1; r < rowCount(); ++r)
        SetCells(0, r, r - 1 < headerRow_.size() ? headerRow_[r - 1] : QString());
}

void TImpGrid::applyColWidth() {
    // Stops at whichever ends first: list items beyond the columns are ignored, and columns beyond
    // the list keep their width.
    for (int c = 0; c < columnCount() && c < colWidth_.size(); ++c)
        setColumnWidth(c, fmt::toInt(colWidth_[c]));
}

void TImpGrid::ClearCells() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem *it = item(r, c))
                it->setText(QString());
}

// --- String-grid access -----------------------------------------------------------

void TImpGrid::SetColCount(int n) {
    setColumnCount(std::max(0, n));
    restyleAll();
}

void TImpGrid::SetRowCount(int n) {
    setRowCount(std::max(0, n));
    restyleAll();
}

void TImpGrid::SetFixedRows(int n) {
    // Negative counts become 0. The overlay's height is the sum of the fixed rows, so only
    // SetFixedRows has to place it again.
    fixedRows_ = std::max(0, n);
    restyleAll();
    updateFrozenRows();
}

void TImpGrid::SetFixedCols(int n) {
    fixedCols_ = std::max(0, n);
    restyleAll();
}

QString TImpGrid::Cells(int col, int row) const {
    const QTableWidgetItem *it = item(row, col);
    return it ? it->text() : QString();
}

void TImpGrid::SetCells(int col, int row, const QString &text) {
    if (col < 0 || row < 0 || col >= columnCount() || row >= rowCount())
        return;
    // Arguments come column first, but item and setItem take the row first.
    QTableWidgetItem *it = item(row, col);
    if (!it) {
        // A new item gets its flags before setItem shows it, so a title cell is never selectable
        // or editable.
        it = new QTableWidgetItem(text);
        styleCell(it, col, row);
        setItem(row, col, it);
    } else {
        it->setText(text);
    }
}

void TImpGrid::SetColWidths(int col, int width) {
    setColumnWidth(col, width);
}

void TImpGrid::SetRowHeights(int row, int height) {
    setRowHeight(row, height);
}

int TImpGrid::DefaultColWidth() const {
    return horizontalHeader()->defaultSectionSize();
}

void TImpGrid::SetDefaultColWidth(int width) {
    // Every existing column is set too, so their individual widths are lost. The overlay follows
    // through the sectionResized connection.
    horizontalHeader()->setDefaultSectionSize(width);
    for (int c = 0; c < columnCount(); ++c)
        setColumnWidth(c, width);
}

int TImpGrid::DefaultRowHeight() const {
    return verticalHeader()->defaultSectionSize();
}

void TImpGrid::SetDefaultRowHeight(int height) {
    verticalHeader()->setDefaultSectionSize(height);
    frozen_->verticalHeader()->setDefaultSectionSize(height);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, height);
    updateFrozenRows();
}

void TImpGrid::FitColumnsToText(const QList<int> &except) {
    // Cells are drawn 3 pixels in from either side.
    constexpr int Margins = 8;
    for (int c = 0; c < columnCount(); ++c) {
        if (except.contains(c))
            continue;
        int needs = 0;
        for (int r = 0; r < rowCount(); ++r) {
            const QTableWidgetItem *it = item(r, c);
            // A spanned cell's text is shared over several columns, so it is skipped. An item's
            // own font is used only when one was set on it.
            if (!it || it->text().isEmpty() || columnSpan(r, c) > 1)
                continue;
            const QFont font = it->data(Qt::FontRole).isValid() ? it->font() : this->font();
            // Example: a 50-pixel text needs 58. A 64-pixel column keeps its width, while a
            // 70-pixel text widens it to 78.
            needs = std::max(needs, QFontMetrics(font).horizontalAdvance(it->text()) + Margins);
        }
        if (needs > columnWidth(c))
            setColumnWidth(c, needs);
    }
}

void TImpGrid::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                             : QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                   QAbstractItemView::AnyKeyPressed);
    restyleAll();
}

void TImpGrid::styleCell(QTableWidgetItem *it, int col, int row) const {
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    // Fixed cells are only enabled, whatever readOnly_ says. Other cells are selectable, and also
    // editable when the grid is not read-only.
    if (!isFixed(col, row)) {
        flags |= Qt::ItemIsSelectable;
        if (!readOnly_)
            flags |= Qt::ItemIsEditable;
    }
    it->setFlags(flags);
}

void TImpGrid::restyleAll() {
    for (int r = 0; r < rowCount(); ++r)
        for (int c = 0; c < columnCount(); ++c)
            if (QTableWidgetItem *it = item(r, c))
                styleCell(it, c, r);
    viewport()->update();
}

// --- Fixed rows that stay in view ------------------------------------------------

void TImpGrid::updateFrozenRows() {
    // frozen_ stays null until init creates it after the counts are set, and the overridden hooks
    // may be called before then.
    if (!frozen_)
        return;
    // Fixed rows beyond the row count are not counted. Example: 2 fixed rows of 24 pixels give a
    // 48-pixel overlay, cut to the viewport's height when that is smaller.
    const int rows = std::min(fixedRows_, rowCount());
    int height = 0;
    for (int r = 0; r < rows; ++r)
        height += rowHeight(r);
    for (int c = 0; c < columnCount(); ++c)
        frozen_->setColumnWidth(c, columnWidth(c));
    for (int r = 0; r < rows; ++r)
        frozen_->setRowHeight(r, rowHeight(r));
    frozen_->setShowGrid(showGrid());
    const QRect vp = viewport()->geometry();
    frozen_->setGeometry(vp.x(), vp.y(), vp.width(), std::min(height, vp.height()));
    // Only needed once the first rows have scrolled out of view.
    frozen_->setVisible(rows > 0 && verticalScrollBar()->value() > 0);
    frozen_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void TImpGrid::resizeEvent(QResizeEvent *event) {
    // The base handler runs first so the viewport has its new geometry before the overlay is
    // placed on it.
    QTableWidget::resizeEvent(event);
    updateFrozenRows();
}

void TImpGrid::scrollContentsBy(int dx, int dy) {
    QTableWidget::scrollContentsBy(dx, dy);
    updateFrozenRows();
}

void TImpGrid::updateGeometries() {
    // Scroll bars appearing or going move the viewport, so the overlay is placed again.
    QTableWidget::updateGeometries();
    updateFrozenRows();
}

} // namespace vema::widgets
