/*
 * Builds the catalog browser: a tree of the catalog's sections above a grid that shows one page of
 * parts, with a separate vertical scroll bar that moves the catalog's position rather than the
 * grid's. The PartCatalog holds all paging and choice state. The dialog passes it tree changes,
 * scroll positions, page keys and row picks, and after each change that moves the page it redraws
 * the grid from catalog_->page() through showPage. lastRow_ remembers the last grid row picked, so
 * OK, Enter and the status line act on that row. Tree and scroll bar signals are blocked while the
 * dialog sets those controls itself, so its own writes do not loop back into the catalog.
 */
#include "planner/lom/forms/part_list.h"

#include "common/platform/qt/window_placement.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/imp_grid.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSplitter>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vema::lom {

namespace {

// An item data role of its own above Qt::UserRole. It carries each tree item's index into
// catalog_->sections(), which TreeView1Change reads back.
constexpr int kSectionRole = Qt::UserRole + 1;
// Grid rows above the parts (the column titles). Grid row r shows page row r - kTitleRows, so page
// row 0 is grid row 1.
constexpr int kTitleRows = 1;

} // namespace

TfrmPartList::TfrmPartList(std::unique_ptr<PartCatalog> catalog, QWidget *parent)
    : QDialog(parent), catalog_(std::move(catalog)) {
    setObjectName(QStringLiteral("frmPartList"));
    setWindowTitle(QStringLiteral("Equipment List"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *layout = new QVBoxLayout(this);
    Splitter1_ = new QSplitter(Qt::Vertical, this);
    Splitter1_->setObjectName(QStringLiteral("Splitter1"));
    Splitter1_->setChildrenCollapsible(false);

    GroupBox1_ = new QGroupBox(QStringLiteral("Equipment Categories"), Splitter1_);
    GroupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    auto *groupLayout = new QVBoxLayout(GroupBox1_);
    TreeView1_ = new QTreeWidget(GroupBox1_);
    TreeView1_->setObjectName(QStringLiteral("TreeView1"));
    TreeView1_->setHeaderHidden(true);
    groupLayout->addWidget(TreeView1_);

    auto *gridPanel = new QWidget(Splitter1_);
    gridPanel->setObjectName(QStringLiteral("pnlGrid"));
    auto *gridLayout = new QHBoxLayout(gridPanel);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setSpacing(0);
    // One title row plus exactly one page of rows. The grid never grows; showPage only rewrites
    // these cells.
    sgPartList_ = new widgets::TImpGrid(3, kTitleRows + PartCatalog::PageRows, gridPanel);
    sgPartList_->setObjectName(QStringLiteral("sgPartList"));
    sgPartList_->SetFixedRows(kTitleRows);
    sgPartList_->SetFixedCols(0);
    sgPartList_->SetHeaderCol(
        {QStringLiteral(" Part Number"), QStringLiteral(" Description"), QStringLiteral(" Price")});
    sgPartList_->SetColWidth({QStringLiteral("135"), QStringLiteral("390"), QStringLiteral("79")});
    sgPartList_->setSelectionBehavior(QAbstractItemView::SelectRows);
    sgPartList_->setSelectionMode(QAbstractItemView::SingleSelection);
    // The grid's own vertical bar is off because showPage sizes the grid to show every row;
    // ScrollBar1_ scrolls the catalog instead.
    sgPartList_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sgPartList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    sgPartList_->setWordWrap(true);
    QPalette pal = sgPartList_->palette();
    pal.setColor(QPalette::Base, QColor(192, 192, 192));
    sgPartList_->setPalette(pal);
    gridLayout->addWidget(sgPartList_, 1);
    ScrollBar1_ = new QScrollBar(Qt::Vertical, gridPanel);
    ScrollBar1_->setObjectName(QStringLiteral("ScrollBar1"));
    // The range starts at 1. showPage sets the maximum and the value from the catalog, so every
    // value ScrollBar1Scroll receives is a catalog position.
    ScrollBar1_->setMinimum(1);
    ScrollBar1_->setValue(1);
    ScrollBar1_->setSingleStep(PartCatalog::SmallStep);
    ScrollBar1_->setPageStep(PartCatalog::LargeStep);
    gridLayout->addWidget(ScrollBar1_);
    Splitter1_->addWidget(GroupBox1_);
    Splitter1_->addWidget(gridPanel);
    // Extra height goes to the tree; the grid panel keeps the minimum height showPage gives it.
    Splitter1_->setStretchFactor(0, 1);
    Splitter1_->setStretchFactor(1, 0);
    layout->addWidget(Splitter1_, 1);

    auto *bottom = new QHBoxLayout;
    StatusBar1_ = new QLabel(this);
    StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1_->setFrameShape(QFrame::Panel);
    StatusBar1_->setFrameShadow(QFrame::Sunken);
    StatusBar1_->setMinimumWidth(200);
    bottom->addWidget(StatusBar1_, 1);
    btnOK_ = new QPushButton(QStringLiteral("OK"), this);
    btnOK_->setObjectName(QStringLiteral("btnOK"));
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    bottom->addWidget(btnOK_);
    bottom->addWidget(btnCancel_);
    layout->addLayout(bottom);

    widgets::TImpGrid::FormLoaded(this);
    // The minimum width is the sum of the column widths plus both frame edges, e.g. 135 + 390 + 79
    // = 604 plus twice the frame, so all three columns fit side by side.
    int gridWidth = 2 * sgPartList_->frameWidth();
    for (int c = 0; c < sgPartList_->ColCount(); ++c)
        gridWidth += sgPartList_->ColWidths(c);
    sgPartList_->setMinimumWidth(gridWidth);
    TreeView1_->setMinimumHeight(140);

    connect(TreeView1_, &QTreeWidget::currentItemChanged, this,
            [this] { widgets::Guarded([this] { TreeView1Change(); }); });
    connect(ScrollBar1_, &QScrollBar::valueChanged, this, [this](int p) { ScrollBar1Scroll(p); });
    // Only the new current row is taken from each signal; the column is ignored.
    connect(sgPartList_, &QTableWidget::currentCellChanged, this, [this](int row) { sgPartListClick(row); });
    connect(sgPartList_, &QTableWidget::cellDoubleClicked, this, [this](int row) { PartDblClick(row); });
    connect(btnOK_, &QPushButton::clicked, this, [this] { btnOKClick(); });
    connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
    // The filter turns Enter into OK and hands the page keys to the catalog before the grid
    // handles them.
    sgPartList_->installEventFilter(this);

    // The tree is built before the first page because buildTree puts the catalog in its root
    // section, and that is the section showPage draws.
    buildTree();
    showPage();
    widgets::ApplyFormPosition(this, QPoint(120, 40));
    platform::rememberPlacement(this);
}

TfrmPartList::~TfrmPartList() = default;

// Each section's parent index must point to an earlier section, so that items[s.parent] already
// exists when the child is made. Every section with a negative parent is top-level and is labelled
// "ALL", whatever its heading.
void TfrmPartList::buildTree() {
    // Blocked so that clearing the tree and setting its current item do not call TreeView1Change
    // halfway through the build.
    const QSignalBlocker block(TreeView1_);
    TreeView1_->clear();
    const auto &sections = catalog_->sections();
    std::vector<QTreeWidgetItem *> items(sections.size(), nullptr);
    for (size_t i = 0; i < sections.size(); ++i) {
        const CatalogSection &s = sections[i];
        QTreeWidgetItem *item = s.parent < 0 ? new QTreeWidgetItem(TreeView1_)
                                             : new QTreeWidgetItem(items[static_cast<size_t>(s.parent)]);
        item->setText(0, s.parent < 0 ? QStringLiteral("ALL") : s.heading);
        item->setData(0, kSectionRole, static_cast<int>(i));
        items[i] = item;
    }
    if (!items.empty()) {
        items.front()->setExpanded(true);
        TreeView1_->setCurrentItem(items.front());
    }
    // Set here directly because the blocked tree signal never reached TreeView1Change.
    catalog_->selectSection(PartCatalog::RootSection);
}

void TfrmPartList::TreeView1Change() {
    const QTreeWidgetItem *item = TreeView1_->currentItem();
    if (!item)
        return;
    // The stored index picks the section, not the heading text, so equal headings in different
    // branches stay apart.
    catalog_->selectSection(item->data(0, kSectionRole).toInt());
    showPage();
}

void TfrmPartList::ScrollBar1Scroll(int position) {
    // Redraws only when scrollTo returns true.
    if (catalog_->scrollTo(position))
        showPage();
}

void TfrmPartList::showPage() {
    {
        // Blocked so that moving the bar to the catalog's position does not call ScrollBar1Scroll
        // back.
        const QSignalBlocker block(ScrollBar1_);
        ScrollBar1_->setMaximum(catalog_->scrollMaximum());
        ScrollBar1_->setValue(catalog_->position());
    }
    // Row i of the page goes to grid row kTitleRows + i; an empty row clears all three cells.
    const QList<CatalogRow> rows = catalog_->page();
    const QFontMetrics fm(sgPartList_->font());
    for (int i = 0; i < rows.size(); ++i) {
        const CatalogRow &r = rows[i];
        const int gridRow = kTitleRows + i;
        const QStringList cells =
            r.isEmpty() ? QStringList{QString(), QString(), QString()}
                        : QStringList{QLatin1Char(' ') + r.partNumber, QLatin1Char(' ') + r.description,
                                      QLatin1Char(' ') + r.price};
        // A text that wraps makes its row taller; the row takes the height of its page's text.
        int height = sgPartList_->DefaultRowHeight();
        for (int c = 0; c < cells.size(); ++c) {
            sgPartList_->SetCells(c, gridRow, cells[c]);
            // The cell draws its text inside the style's margins: measured there.
            const QRect need = fm.boundingRect(
                QRect(0, 0, std::max(1, sgPartList_->ColWidths(c) - 10), 10000), Qt::TextWordWrap, cells[c]);
            height = std::max(height, need.height() + 2);
        }
        sgPartList_->SetRowHeights(gridRow, height);
    }
    // The grid shows all its rows: the scroll bar beside it does the scrolling.
    int gridHeight = 2 * sgPartList_->frameWidth() + sgPartList_->horizontalScrollBar()->sizeHint().height();
    for (int r = 0; r < sgPartList_->RowCount(); ++r)
        gridHeight += sgPartList_->RowHeights(r);
    sgPartList_->setMinimumHeight(gridHeight);
    updateStatus();
}

int TfrmPartList::currentPageRow() const {
    // Turns lastRow_ into a page row clamped to 0..PageRows-1. E.g. lastRow_ 1 gives 0, and a
    // lastRow_ beyond the page gives PageRows - 1.
    return std::clamp(lastRow_ - kTitleRows, 0, PartCatalog::PageRows - 1);
}

void TfrmPartList::updateStatus() {
    // Shows the part number cell of the current page row, without the leading blank that showPage
    // adds.
    StatusBar1_->setText(sgPartList_->Cells(0, kTitleRows + currentPageRow()).trimmed());
}

void TfrmPartList::sgPartListClick(int row) {
    // A pick on the title row is ignored and leaves lastRow_ unchanged.
    if (row < kTitleRows)
        return;
    lastRow_ = row;
    updateStatus();
}

void TfrmPartList::PartDblClick(int row) {
    if (row < kTitleRows)
        return;
    lastRow_ = row;
    // An empty row is no choice: the dialog stays open.
    if (catalog_->choose(row - kTitleRows))
        accept();
}

void TfrmPartList::btnOKClick() {
    // OK chooses the remembered row exactly as a double click would, so an empty row also leaves
    // the dialog open here.
    PartDblClick(kTitleRows + currentPageRow());
}

QString TfrmPartList::PartNumber() const {
    return catalog_->chosen() ? catalog_->chosen()->partNumber : QString();
}

QString TfrmPartList::Description() const {
    return catalog_->chosen() ? catalog_->chosen()->description : QString();
}

// Maps the six navigation keys to PageKey and asks the catalog to move from the current page row.
// Any other key, or a move the catalog refuses, returns false and leaves the page as it is.
bool TfrmPartList::FormKeyDown(int key) {
    PageKey pageKey;
    switch (key) {
    case Qt::Key_PageUp:
        pageKey = PageKey::PageUp;
        break;
    case Qt::Key_PageDown:
        pageKey = PageKey::PageDown;
        break;
    case Qt::Key_Home:
        pageKey = PageKey::Home;
        break;
    case Qt::Key_End:
        pageKey = PageKey::End;
        break;
    case Qt::Key_Up:
        pageKey = PageKey::Up;
        break;
    case Qt::Key_Down:
        pageKey = PageKey::Down;
        break;
    default:
        return false;
    }
    if (!catalog_->moveByKey(pageKey, currentPageRow()))
        return false;
    showPage();
    return true;
}

bool TfrmPartList::eventFilter(QObject *watched, QEvent *event) {
    if (watched == sgPartList_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            btnOKClick();
            return true;
        }
        // Arrows reach FormKeyDown first. When the catalog does not move the page, they fall
        // through to the grid, which moves its current row.
        const bool moved = FormKeyDown(key);
        // The page keys belong to the page; the arrows move the row unless they moved the page.
        if (moved || key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Home ||
            key == Qt::Key_End)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace vema::lom
