/*
 * Shows the Veltrix list of materials. rows_ (VeltrixRows) holds the list and its cell texts, and
 * the form mirrors it into a twelve-column TImpGrid. A second QTableView on the same model lies
 * over the grid's left edge, so the quantity and part-number columns stay in view when the grid
 * scrolls sideways. Load fills rows_ from a site; FillGrid then rebuilds the cells, title spans,
 * per-row quantity edits, column widths, total and row heights. The quantity edits live in the
 * overlay and commit through eventFilter on Enter or focus loss; committing_ blocks commits while
 * edits are destroyed or a commit is running. Each command changes rows_, calls rows_.Fill and
 * rebuilds the grid; mark-up and added parts also report a design change.
 */
#include "planner/lom/forms/lom_veltrix.h"

#include "common/platform/qt/window_placement.h"
#include "planner/core/site.h"
#include "planner/lom/lom_window_rules.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/imp_grid.h"

#include <QAction>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <algorithm>

namespace vema::lom {

namespace {

// Used both as the grid's palette base and as the fill of every painted cell, so painted and
// unpainted areas match.
const QColor GridColor(192, 192, 192); // silver
// One width per column, in column-index order. The columns up to VColPartNo are also the ones the
// overlay view shows, at these widths.
const int ColumnWidths[VeltrixColumnCount] = {40, 110, 200, 61, 61, 61, 61, 61, 61, 61, 80, 80};
// Height of a line of the description column, and its width in characters:
// the column's width divided by this.
constexpr int LinePixels = 15;
// Turns the description column's width into characters per line: 200 px / 6 = 33 characters.
constexpr int PixelsPerCharacter = 6;
// Fixed height of each quantity edit, leaving room in a row of the 30 px default height.
constexpr int EditHeight = 19;
// Dynamic property that marks a QLineEdit as a quantity edit and stores its row; eventFilter
// recognises the edits by it.
const char *const RowProperty = "quantityRow";

// Cells as the list draws them: black text on the grid's colour, 3 pixels
// kept free at the right; the quantity and description wrap, prices right-
// aligned, codes left-aligned on one line; a category title bold at the
// bottom of its row, running over the empty cells beside it. The view that
// keeps the first two columns in view draws part rows only: the grid beneath
// it shows the titles and blank rows.
class VeltrixCellDelegate : public QStyledItemDelegate {
public:
    // rows_ is held by reference: the delegate must not outlive the form's rows_. Both delegates
    // are children of views inside the form.
    VeltrixCellDelegate(const VeltrixRows &rows, bool partRowsOnly, QObject *parent)
        : QStyledItemDelegate(parent), rows_(rows), partRowsOnly_(partRowsOnly) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        const int row = index.row();
        const int col = index.column();
        // A row without a Line is a category title or a blank row.
        const bool part = rows_.Line(row) != nullptr;
        // The overlay leaves title and blank rows unpainted; with its transparent base, the grid's
        // own painting of those rows shows through beneath it.
        if (partRowsOnly_ && !part)
            return;
        painter->save();
        painter->fillRect(option.rect, GridColor);
        painter->setPen(Qt::black);
        QFont font = option.font;
        const QString text = index.data().toString();
        // Text area inset 2 px at the left, 1 px at the top and 3 px at the right.
        QRect r = option.rect.adjusted(2, 1, -3, 0);
        int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;
        if (!part) {
            font.setBold(true);
            flags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine;
        } else if (col == VColQty || col == VColDescription) {
            // Quantity and description wrap at word boundaries; SizeRows makes rows tall enough
            // for the extra lines.
            flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
        } else if (col >= VColCost && col <= VColTotalList) {
            // Relies on the price columns VColCost to VColTotalList being contiguous indexes.
            flags = Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine;
        }
        painter->setFont(font);
        painter->drawText(r, flags, text);
        painter->restore();
    }

private:
    const VeltrixRows &rows_;
    bool partRowsOnly_;
};

} // namespace

// chooser_ may be empty; Add Component is then shown as unavailable in this installation.
TfrmLOMVeltrix::TfrmLOMVeltrix(PartChooser chooser, QWidget *parent)
    : QDialog(parent), chooser_(std::move(chooser)) {
    setObjectName(QStringLiteral("frmLOMVeltrix"));
    setWindowTitle(QStringLiteral("List of Materials For Veltrix Technologies"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    auto *layout = new QVBoxLayout(this);
    buildMenu();

    // Mark-up and the commands.
    auto *top = new QHBoxLayout;
    lblMarkUp_ = new QLabel(QStringLiteral("Mark-Up Percent:"), this);
    lblMarkUp_->setObjectName(QStringLiteral("lblMarkUp"));
    txtMarkUp_ = new QLineEdit(this);
    txtMarkUp_->setObjectName(QStringLiteral("txtMarkUp"));
    txtMarkUp_->setFixedWidth(70);
    // Filtered so that Enter in the mark-up box applies the mark-up.
    txtMarkUp_->installEventFilter(this);
    lblMarkUp_->setBuddy(txtMarkUp_);
    top->addWidget(lblMarkUp_);
    top->addWidget(txtMarkUp_);
    top->addStretch(1);
    btnAdd_ = new QPushButton(QStringLiteral("&Add Component"), this);
    btnAdd_->setObjectName(QStringLiteral("btnAdd"));
    widgets::SetHint(btnAdd_, QStringLiteral("Add Part"));
    btnClose_ = new QPushButton(QStringLiteral("&Close"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    // Without auto-default, Enter typed in an edit does not press Add Component or Close.
    for (QPushButton *b : {btnAdd_, btnClose_}) {
        b->setAutoDefault(false);
        top->addWidget(b);
    }
    connect(btnAdd_, &QPushButton::clicked, this,
            widgets::GuardedSlot(this, &TfrmLOMVeltrix::miAddComponentClick));
    connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);
    layout->addLayout(top);

    // The grid: twelve columns under the header strip; both scroll together.
    ImpGrid1_ = new widgets::TImpGrid(VeltrixColumnCount, 1, this);
    ImpGrid1_->setObjectName(QStringLiteral("ImpGrid1"));
    ImpGrid1_->SetFixedRows(0);
    ImpGrid1_->SetFixedCols(0);
    QStringList widths;
    for (int w : ColumnWidths)
        widths << QString::number(w);
    ImpGrid1_->SetColWidth(widths);
    ImpGrid1_->SetDefaultRowHeight(30);
    ImpGrid1_->setShowGrid(false);
    ImpGrid1_->setSelectionMode(QAbstractItemView::NoSelection);
    ImpGrid1_->setFocusPolicy(Qt::NoFocus);
    ImpGrid1_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    ImpGrid1_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    ImpGrid1_->verticalHeader()->hide();
    // A minimum section size of 1 keeps the heights SizeRows sets from being raised to the style's
    // minimum.
    ImpGrid1_->verticalHeader()->setMinimumSectionSize(1);
    QPalette pal = ImpGrid1_->palette();
    pal.setColor(QPalette::Base, GridColor);
    ImpGrid1_->setPalette(pal);
    ImpGrid1_->setItemDelegate(new VeltrixCellDelegate(rows_, false, ImpGrid1_));
    // The description is drawn wrapped within its row.
    ImpGrid1_->setProperty("wrappedColumns", QVariantList{VColDescription});
    QHeaderView *header = ImpGrid1_->horizontalHeader();
    header->setObjectName(QStringLiteral("Header1"));
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setMinimumSectionSize(1);
    header->setHighlightSections(false);
    header->show();
    ImpGrid1_->setHorizontalHeaderLabels(rows_.HeaderTitles());
    // The columns kept in view follow the height of the scrolled cells.
    ImpGrid1_->viewport()->installEventFilter(this);

    // The quantity and part-number columns stay in view when the list scrolls sideways.
    fixedColumns_ = new QTableView(ImpGrid1_);
    fixedColumns_->setObjectName(QStringLiteral("ImpGrid1Fixed"));
    fixedColumns_->setModel(ImpGrid1_->model());
    // partRowsOnly true: this delegate paints part rows only.
    fixedColumns_->setItemDelegate(new VeltrixCellDelegate(rows_, true, fixedColumns_));
    fixedColumns_->setFrameShape(QFrame::NoFrame);
    fixedColumns_->setShowGrid(false);
    fixedColumns_->setSelectionMode(QAbstractItemView::NoSelection);
    fixedColumns_->setFocusPolicy(Qt::NoFocus);
    fixedColumns_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Both scroll bars are off: vertical scrolling follows the grid through the connections below.
    fixedColumns_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedColumns_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    fixedColumns_->verticalHeader()->hide();
    // Row heights as the grid's, however low.
    fixedColumns_->verticalHeader()->setMinimumSectionSize(1);
    fixedColumns_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    fixedColumns_->horizontalHeader()->setMinimumSectionSize(1);
    fixedColumns_->horizontalHeader()->setHighlightSections(false);
    QPalette clear = fixedColumns_->palette();
    // Transparent base, so the grid and its title rows show through where the overlay paints
    // nothing.
    clear.setColor(QPalette::Base, Qt::transparent);
    fixedColumns_->setPalette(clear);
    fixedColumns_->viewport()->setAutoFillBackground(false);
    // Only the columns up to VColPartNo stay visible in the overlay.
    for (int c = 0; c < VeltrixColumnCount; ++c)
        fixedColumns_->setColumnHidden(c, c > VColPartNo);
    fixedColumns_->setColumnWidth(VColQty, ColumnWidths[VColQty]);
    fixedColumns_->setColumnWidth(VColPartNo, ColumnWidths[VColPartNo]);
    // Two-way scroll link. setValue emits valueChanged only when the value changes, so the pair
    // does not loop.
    connect(ImpGrid1_->verticalScrollBar(), &QAbstractSlider::valueChanged,
            fixedColumns_->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(fixedColumns_->verticalScrollBar(), &QAbstractSlider::valueChanged,
            ImpGrid1_->verticalScrollBar(), &QAbstractSlider::setValue);
    // A column dragged in the grid's header goes through Header1Sizing: the overlay copies the
    // width, is placed again and the rows are re-heighted.
    connect(header, &QHeaderView::sectionResized, this,
            [this](int section, int, int newWidth) { Header1Sizing(section, newWidth); });
    // The reverse link: a drag in the overlay's header resizes the grid's column. The comparison
    // stops the two headers from resizing each other endlessly.
    connect(fixedColumns_->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int section, int, int newWidth) {
                if (section <= VColPartNo && ImpGrid1_->columnWidth(section) != newWidth)
                    ImpGrid1_->setColumnWidth(section, newWidth);
            });
    layout->addWidget(ImpGrid1_, 1);

    // The note, the units line and the total.
    auto *bottom = new QHBoxLayout;
    auto *notes = new QVBoxLayout;
    lblHopMsg_ = new QLabel(this);
    lblHopMsg_->setObjectName(QStringLiteral("lblHopMsg"));
    QFont noteFont = lblHopMsg_->font();
    noteFont.setPointSize(8);
    noteFont.setBold(true);
    noteFont.setItalic(true);
    lblHopMsg_->setFont(noteFont);
    QPalette red = lblHopMsg_->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    lblHopMsg_->setPalette(red);
    lblHopMsg_->setWordWrap(true);
    pUnits_ = new QLabel(this);
    pUnits_->setObjectName(QStringLiteral("pUnits"));
    // Hidden until UpdateTotal finds typed quantities in the rows.
    lblTypedQuantities_ = new QLabel(TypedQuantitiesNote(false), this);
    lblTypedQuantities_->setObjectName(QStringLiteral("lblTypedQuantities"));
    lblTypedQuantities_->setWordWrap(true);
    lblTypedQuantities_->hide();
    notes->addWidget(lblHopMsg_);
    notes->addWidget(lblTypedQuantities_);
    notes->addWidget(pUnits_);
    bottom->addLayout(notes, 1);
    lblCost_ = new QLabel(QStringLiteral("Total List:"), this);
    lblCost_->setObjectName(QStringLiteral("lblCost"));
    pnlCost_ = new QLabel(this);
    pnlCost_->setObjectName(QStringLiteral("pnlCost"));
    pnlCost_->setFrameShape(QFrame::Panel);
    pnlCost_->setFrameShadow(QFrame::Sunken);
    pnlCost_->setMinimumWidth(110);
    pnlCost_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    bottom->addWidget(lblCost_, 0, Qt::AlignTop);
    bottom->addWidget(pnlCost_, 0, Qt::AlignTop);
    layout->addLayout(bottom);

    widgets::TImpGrid::FormLoaded(this);
    // Without a chooser, both the button and the menu item are marked as not in this installation.
    widgets::SetAvailable(btnAdd_, static_cast<bool>(chooser_), widgets::NotInThisInstallation());
    widgets::SetAvailable(miAddComponent_, static_cast<bool>(chooser_), widgets::NotInThisInstallation());
    resize(990, 560);
    widgets::CenterOnScreen(this);
    // Called after the resize so the overlay gets its first geometry from the final grid size.
    placeFixedColumns();
    platform::rememberPlacement(this);
}

// CommitQuantity returns at once while committing_ is set, which covers focus-out events the edits
// may send while being destroyed.
TfrmLOMVeltrix::~TfrmLOMVeltrix() {
    // No commit while the edits go with the window.
    committing_ = true;
}

void TfrmLOMVeltrix::buildMenu() {
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // Adds a menu action and gives it the object name passed in.
    auto action = [this](QMenu *menu, const char *name, const QString &caption) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        return a;
    };
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    miSaveAs_ = action(file, "miSaveAs", QStringLiteral("&Save As..."));
    // This window does not print: the print commands are there but hidden.
    miPrint_ = action(file, "miPrint", QStringLiteral("&Print..."));
    miPrintSetup_ = action(file, "miPrintSetup", QStringLiteral("P&rint Setup..."));
    miPrint_->setVisible(false);
    miPrintSetup_->setVisible(false);
    file->addSeparator();
    miClose_ = action(file, "miClose", QStringLiteral("&Close"));
    QMenu *parts = bar->addMenu(QStringLiteral("&Parts"));
    miAddComponent_ = action(parts, "miAddComponent", QStringLiteral("&Add Component"));
    QMenu *view = bar->addMenu(QStringLiteral("&View"));
    miCorvane_ = action(view, "miCorvane", QStringLiteral("&Corvane Part Numbers"));
    miCustomer_ = action(view, "miCustomer", QStringLiteral("&Customer Part Numbers"));
    miCorvane_->setCheckable(true);
    miCustomer_->setCheckable(true);
    // The two View items work as an exclusive pair, kept in step by miCorvaneClick; Corvane
    // numbers are shown first.
    miCorvane_->setChecked(true);
    connect(miSaveAs_, &QAction::triggered, this, widgets::GuardedSlot(this, &TfrmLOMVeltrix::miSaveAsClick));
    connect(miClose_, &QAction::triggered, this, &QDialog::accept);
    connect(miAddComponent_, &QAction::triggered, this,
            widgets::GuardedSlot(this, &TfrmLOMVeltrix::miAddComponentClick));
    for (QAction *a : {miCorvane_, miCustomer_})
        connect(a, &QAction::triggered, this,
                [this, a] { widgets::Guarded([this, a] { miCorvaneClick(a); }); });
    // layout() is the QVBoxLayout the constructor created before calling buildMenu; called
    // earlier, it would be null.
    layout()->setMenuBar(bar);
}

// Load only fills the form; ShowForSite loads it and then runs the dialog modally.
void TfrmLOMVeltrix::Load(TSite &site, std::function<void()> designChanged) {
    // Stored for changed(), which calls it only when it is set.
    designChanged_ = std::move(designChanged);
    rows_.ShowForSite(site);
    txtMarkUp_->setText(rows_.MarkUpText());
    pUnits_->setText(rows_.UnitsText());
    FillGrid();
}

void TfrmLOMVeltrix::ShowForSite(TSite &site, std::function<void()> designChanged) {
    Load(site, std::move(designChanged));
    exec();
}

void TfrmLOMVeltrix::changed() {
    if (designChanged_)
        designChanged_();
}

// --- The grid ------------------------------------------------------------------------------

void TfrmLOMVeltrix::FillGrid() {
    lblHopMsg_->setText(rows_.NoteText());
    lblHopMsg_->setVisible(true);
    {
        // The edits go without committing anything.
        const bool before = committing_;
        committing_ = true;
        // setIndexWidget with nullptr removes and deletes the previous edit of each row. The
        // earlier flag value is restored afterwards, so an outer commit in progress keeps its
        // flag.
        for (int r = 0; r < ImpGrid1_->RowCount(); ++r)
            fixedColumns_->setIndexWidget(ImpGrid1_->model()->index(r, VColQty), nullptr); // deletes the edit
        committing_ = before;
    }
    // Old title spans are removed before the row count changes, so none of them can cover a part
    // row afterwards.
    ImpGrid1_->clearSpans();
    ImpGrid1_->ClearCells();
    // At least one row, even for an empty list.
    ImpGrid1_->SetRowCount(std::max(1, rows_.Count()));
    ImpGrid1_->setHorizontalHeaderLabels(rows_.HeaderTitles());
    for (int r = 0; r < rows_.Count(); ++r) {
        // Title row: only the part-number cell gets text, spanned to the last column.
        if (!rows_.Line(r)) {
            ImpGrid1_->SetCells(VColPartNo, r, rows_.CellText(r, VColPartNo));
            // A title runs over the empty cells beside it.
            ImpGrid1_->setSpan(r, VColPartNo, 1, VeltrixColumnCount - VColPartNo);
            continue;
        }
        for (int c = 0; c < VeltrixColumnCount; ++c)
            ImpGrid1_->SetCells(c, r, rows_.CellText(r, c));
        // Only part rows get a quantity edit.
        addQuantityEdit(r);
    }
    fitColumns();
    UpdateTotal();
    // Row heights follow the description width: 200 px / 6 gives 33 characters per line.
    SizeRows(ImpGrid1_->ColWidths(VColDescription) / PixelsPerCharacter);
}

void TfrmLOMVeltrix::fitColumns() {
    // Part numbers, prices and codes are never cut: such a column widens to
    // its widest text and title (it never narrows below its width).
    const QFontMetrics cells = ImpGrid1_->fontMetrics();
    const QFontMetrics titles = ImpGrid1_->horizontalHeader()->fontMetrics();
    for (int c = VColPartNo; c < VeltrixColumnCount; ++c) {
        if (c == VColDescription)
            continue;
        // A title needs its width plus 12 px, a cell text its width plus 8 px. For example, a 70
        // px price needs 78 px, so a 61 px column widens to 78.
        int needed = titles.horizontalAdvance(rows_.HeaderTitle(c)) + 12;
        for (int r = 0; r < rows_.Count(); ++r)
            if (rows_.Line(r))
                needed = std::max(needed, cells.horizontalAdvance(rows_.CellText(r, c)) + 8);
        // Widens only; a wider column is left as it is.
        if (ImpGrid1_->ColWidths(c) < needed)
            ImpGrid1_->SetColWidths(c, needed);
    }
}

void TfrmLOMVeltrix::addQuantityEdit(int row) {
    // Built without a parent; setIndexWidget hands it to the overlay view. The margins leave 2 px
    // above and 4 px right, and the stretch keeps the edit at the top of a tall row.
    auto *cell = new QWidget;
    auto *box = new QVBoxLayout(cell);
    box->setContentsMargins(0, 2, 4, 0);
    auto *edit = new QLineEdit(rows_.CellText(row, VColQty), cell);
    edit->setObjectName(QStringLiteral("edtQty%1").arg(row));
    edit->setFixedHeight(EditHeight);
    QPalette white = edit->palette();
    white.setColor(QPalette::Base, Qt::white);
    edit->setPalette(white);
    edit->setProperty(RowProperty, row);
    edit->installEventFilter(this);
    box->addWidget(edit);
    box->addStretch(1);
    // Placed in the overlay rather than the grid, so the edit stays in view when the list scrolls
    // sideways.
    fixedColumns_->setIndexWidget(ImpGrid1_->model()->index(row, VColQty), cell);
}

// nullptr for rows without an edit, such as titles and blank rows.
QLineEdit *TfrmLOMVeltrix::QuantityEdit(int row) const {
    QWidget *cell = fixedColumns_->indexWidget(ImpGrid1_->model()->index(row, VColQty));
    return cell ? cell->findChild<QLineEdit *>() : nullptr;
}

void TfrmLOMVeltrix::SizeRows(int charsPerLine) {
    // A column dragged narrower than one character still holds one a line.
    const int perLine = std::max(1, charsPerLine);
    for (int r = 0; r < ImpGrid1_->RowCount(); ++r) {
        const QString text = rows_.CellText(r, VColDescription);
        // Lines = length / perLine + 2, or 1 for an empty text. For example, 50 characters at 33 a
        // line give 50 / 33 + 2 = 3 lines, 45 px. Any non-empty text gets at least 2 lines.
        const int lines = text.isEmpty() ? 1 : static_cast<int>(text.size()) / perLine + 2;
        // Both views get the same height so their rows stay lined up.
        ImpGrid1_->SetRowHeights(r, lines * LinePixels);
        fixedColumns_->setRowHeight(r, lines * LinePixels);
    }
}

void TfrmLOMVeltrix::Header1Sizing(int section, int newWidth) {
    // Only the kept columns are copied to the overlay; every change re-places it, since its width
    // is their sum.
    if (section <= VColPartNo && fixedColumns_->columnWidth(section) != newWidth)
        fixedColumns_->setColumnWidth(section, newWidth);
    placeFixedColumns();
    // A new description width changes the wrapping, so every row height is worked out again.
    SizeRows(ImpGrid1_->ColWidths(VColDescription) / PixelsPerCharacter);
}

void TfrmLOMVeltrix::placeFixedColumns() {
    // Resize events can arrive during construction, before both views exist.
    if (!ImpGrid1_ || !fixedColumns_)
        return;
    const int frame = ImpGrid1_->frameWidth();
    QHeaderView *header = ImpGrid1_->horizontalHeader();
    fixedColumns_->horizontalHeader()->setFixedHeight(header->height());
    // Placed at the grid's frame corner, as wide as the two kept columns and as tall as the
    // viewport plus header, so its header covers the grid's header for those columns.
    fixedColumns_->setGeometry(frame, frame,
                               ImpGrid1_->columnWidth(VColQty) + ImpGrid1_->columnWidth(VColPartNo),
                               ImpGrid1_->viewport()->height() + header->height());
    // Brings the overlay to the grid's scroll position after each move.
    fixedColumns_->verticalScrollBar()->setValue(ImpGrid1_->verticalScrollBar()->value());
    // Over the scrolled cells and their header.
    ImpGrid1_->viewport()->stackUnder(fixedColumns_);
    fixedColumns_->raise();
}

void TfrmLOMVeltrix::UpdateTotal() {
    // Guarded wraps the total, so an error in it still lets the typed-quantities note below be
    // updated.
    widgets::Guarded([this] { pnlCost_->setText(rows_.TotalListText()); });
    lblTypedQuantities_->setVisible(rows_.Rows().HasTypedQuantities());
}

bool TfrmLOMVeltrix::CommitQuantity(int row) {
    QLineEdit *edit = QuantityEdit(row);
    // Returns true without work when the row has no edit or a commit is already running; setText
    // below would otherwise trigger a second commit.
    if (!edit || committing_)
        return true;
    committing_ = true;
    bool quantityChanged = false;
    // ok is false when the commit raised; quantityChanged reports whether the line's quantity
    // actually changed.
    const bool ok = widgets::Guarded(
        [this, row, edit, &quantityChanged] { quantityChanged = rows_.CommitQuantity(row, edit->text()); });
    // A refused quantity: the edit shows the line's quantity again.
    edit->setText(rows_.CellText(row, VColQty));
    // A typed quantity stays on the list: the design is not changed.
    if (quantityChanged)
        for (int c : {VColQty, VColTotalCost, VColNetPrice, VColTotalList})
            ImpGrid1_->SetCells(c, row, rows_.CellText(row, c));
    // The total and note are refreshed even when the quantity was refused.
    UpdateTotal();
    // Cleared only after the edit text was reset, so that reset cannot start another commit.
    committing_ = false;
    return ok;
}

// --- Commands ------------------------------------------------------------------------------

void TfrmLOMVeltrix::txtMarkUpEnter() {
    // A mark-up that SetMarkUp refuses leaves the list and design as they were.
    if (!rows_.SetMarkUp(txtMarkUp_->text()))
        return;
    changed();
    // The rows are recalculated with the new mark-up before the grid is rebuilt, which also
    // replaces every quantity edit.
    rows_.Fill();
    FillGrid();
    // Focus goes to the edit of row 1 only when that row is a part row; otherwise it stays where
    // it was.
    if (QLineEdit *first = QuantityEdit(1))
        first->setFocus();
}

void TfrmLOMVeltrix::miAddComponentClick() {
    // Nothing to do without a chooser or without a site loaded.
    if (!chooser_ || !rows_.Site())
        return;
    const std::optional<QString> partNumber = chooser_(this);
    // A cancelled choice or an empty part number adds nothing.
    if (!partNumber || partNumber->isEmpty())
        return;
    // A negative result means no part was added, so nothing is reported or refilled.
    if (rows_.AskQuantityAndAddPart(*partNumber) < 0)
        return;
    changed();
    rows_.Fill();
    FillGrid();
}

void TfrmLOMVeltrix::miCorvaneClick(QAction *clicked) {
    // The clicked item's mark was inverted by the click; the other takes its former state.
    QAction *other = clicked == miCorvane_ ? miCustomer_ : miCorvane_;
    // For example, clicking Customer while Corvane is checked checks Customer and unchecks
    // Corvane. Clicking the checked Corvane unchecks it and checks Customer, so one of the two is
    // always checked.
    other->setChecked(!clicked->isChecked());
    const widgets::HourGlass wait;
    // Checked Corvane means maker part numbers; otherwise customer part numbers.
    rows_.SetMakerNumbers(miCorvane_->isChecked());
    rows_.Fill();
    FillGrid();
}

void TfrmLOMVeltrix::miSaveAsClick() {
    SaveVeltrixListWithDialog(rows_);
}

// --- Events --------------------------------------------------------------------------------

bool TfrmLOMVeltrix::eventFilter(QObject *watched, QEvent *event) {
    // The main Return key and the keypad's Enter both count.
    const bool enter =
        event->type() == QEvent::KeyPress && (static_cast<QKeyEvent *>(event)->key() == Qt::Key_Return ||
                                              static_cast<QKeyEvent *>(event)->key() == Qt::Key_Enter);
    // When the grid's viewport resizes, the overlay must follow its new height.
    if (watched == ImpGrid1_->viewport() && event->type() == QEvent::Resize) {
        placeFixedColumns();
    } else if (watched == txtMarkUp_ && enter) {
        // Guarded wraps it, so an error in applying the mark-up does not escape the event filter.
        widgets::Guarded([this] { txtMarkUpEnter(); });
        return true; // the key goes no further
    } else if (const QVariant row = watched->property(RowProperty); row.isValid()) {
        if (enter) {
            // Enter commits and is consumed, so it goes no further into the dialog.
            CommitQuantity(row.toInt());
            return true;
        }
        // Leaving an edit by click or Tab commits as well; committing_ stops a second commit after
        // Enter.
        if (event->type() == QEvent::FocusOut)
            CommitQuantity(row.toInt());
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmLOMVeltrix::resizeEvent(QResizeEvent *event) {
    QDialog::resizeEvent(event);
    // The overlay is placed again after the dialog's own resize handling has laid out the grid.
    placeFixedColumns();
}

} // namespace vema::lom
