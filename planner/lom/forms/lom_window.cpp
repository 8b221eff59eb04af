/*
 * Shows a site's list of materials in a grid with a header strip, and lets the user edit
 * quantities, add parts, switch part-number kinds, print, and set special instructions and
 * discounted pricing. The rows, totals and rules all live in rules_, which is built from the site
 * and hooks. FillGrid and fillRow copy rules_.Rows() into the grid and lay a quantity edit over
 * each part row. eventFilter sends Enter and focus loss on those edits to CommitQuantity, and it
 * sends viewport resizes to fitDescription. The filling_, fitting_ and committing_ flags stop
 * re-entrant resize and focus events from redoing work or overwriting the user's chosen
 * description width.
 */
#include "planner/lom/forms/lom_window.h"

#include "common/platform/qt/window_placement.h"
#include "common/platform/registry.h"
#include "common/report/forms/report_preview.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/core/user_settings.h"
#include "planner/lom/forms/part_list.h"
#include "planner/lom/forms/special_instructions.h"
#include "planner/lom/part_catalog.h"
#include "planner/lom/report/lom_report.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/imp_grid.h"

#include <QDate>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QVBoxLayout>

namespace vema::lom {

namespace {

// Starting height for every row; SizeRows then replaces it row by row using the wrapped
// description's height.
constexpr int kDefaultRowHeight = 30;
// Fixed height of each quantity edit; SizeRows keeps part rows at least two pixels taller (19 + 2
// = 21).
constexpr int kEditHeight = 19;
// Property on each quantity edit that holds its grid row, set in fillRow and read back by
// CommitQuantity.
constexpr const char *kRowProperty = "lomRow";

// The cells as the list draws them: black text in the grid's font on the
// grid's colour, 3 pixels kept free at the right; the quantity left and
// wrapped, the part number left on one line, a category title bold at the
// bottom over the row's remaining columns, the description left and wrapped,
// the prices right on one line.
class LomCellDelegate : public QStyledItemDelegate {
public:
    // Keeps a reference to the form's rows and reads them at paint time, so rows added later are
    // drawn correctly without replacing the delegate.
    LomCellDelegate(const LomRows &rows, QObject *parent) : QStyledItemDelegate(parent), rows_(rows) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        painter->save();
        painter->fillRect(option.rect, option.palette.base());
        painter->setPen(Qt::black);
        QFont font = option.font;
        const int row = index.row();
        // Rows past the list's count are treated as non-part rows, so a stale grid row gets the
        // title style rather than reading out of range.
        const bool partRow = row < rows_.Count() && rows_.Row(row).Kind == LomRowKind::Part;
        int flags = Qt::AlignLeft | Qt::AlignTop;
        // Example: in the part-number column a category row is bold and bottom-aligned on one
        // line, and the span set in fillRow lets its title run across the columns after it.
        switch (index.column()) {
        case ColQty:
            flags |= Qt::TextWordWrap;
            break;
        case ColPartNo:
            if (partRow) {
                flags |= Qt::TextSingleLine;
            } else {
                font.setBold(true);
                flags = Qt::AlignLeft | Qt::AlignBottom | Qt::TextSingleLine;
            }
            break;
        case ColDescription:
            flags |= Qt::TextWordWrap;
            break;
        // Every other column, the price columns included, is right-aligned on one line.
        default:
            flags = Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine;
            break;
        }
        painter->setFont(font);
        // Insets the text 2 pixels on the left, 1 at the top and 3 on the right.
        painter->drawText(option.rect.adjusted(2, 1, -3, 0), flags, index.data().toString());
        painter->restore();
    }

private:
    const LomRows &rows_;
};

} // namespace

// Builds the menus, button rows, grid, note, total and units labels, then sizes the window to its
// columns; the grid stays empty until Prepare.
TfrmLOM::TfrmLOM(TSite &site, LomWindowHooks hooks, QWidget *parent)
    : QDialog(parent), rules_(site, std::move(hooks)) {
    setObjectName(QStringLiteral("frmLOM"));
    setWindowTitle(QStringLiteral("List of Materials"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    printer_.setPageSize(QPageSize(QPageSize::Letter));
    printer_.setPageOrientation(QPageLayout::Portrait);
    printer_.setPaperSource(QPrinter::Upper);
    printer_.setDuplex(QPrinter::DuplexNone);
    // miPrintClick uses this for its preview; because it captures printer_, settings chosen in
    // Print Setup carry into the preview.
    preview_ = [this](QWidget *owner, const TfrmLOMRpt &r) {
        report::PreviewReport(owner, r.Report(), printer_);
    };

    auto *layout = new QVBoxLayout(this);
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    buildMenu(bar);
    layout->setMenuBar(bar);

    auto *top = new QHBoxLayout;
    btnAdd_ = new QPushButton(QStringLiteral("&Select from Category"), this);
    btnAdd_->setObjectName(QStringLiteral("btnAdd"));
    widgets::SetHint(btnAdd_, QStringLiteral("Add Part"));
    btnSpecialInstructions_ = new QPushButton(QStringLiteral("Special &Instructions"), this);
    btnSpecialInstructions_->setObjectName(QStringLiteral("btnSpecialInstructions"));
    // Turning off auto-default stops Enter elsewhere in the dialog from pressing these buttons.
    for (QPushButton *b : {btnAdd_, btnSpecialInstructions_})
        b->setAutoDefault(false);
    top->addWidget(btnAdd_);
    top->addWidget(btnSpecialInstructions_);
    top->addStretch(1);
    layout->addLayout(top);

    // Starts with LomColumnCount columns and one row; FillGrid sets the real row count.
    ImpGrid1_ = new widgets::TImpGrid(LomColumnCount, 1, this);
    ImpGrid1_->setObjectName(QStringLiteral("ImpGrid1"));
    ImpGrid1_->SetFixedRows(0);
    ImpGrid1_->SetFixedCols(0);
    ImpGrid1_->SetColWidth({QStringLiteral("42"), QStringLiteral("130"), QStringLiteral("211"),
                            QStringLiteral("65"), QStringLiteral("65"), QStringLiteral("70")});
    ImpGrid1_->SetDefaultRowHeight(kDefaultRowHeight);
    ImpGrid1_->setItemDelegate(new LomCellDelegate(rules_.Rows(), ImpGrid1_));
    // The description is drawn wrapped within its row.
    ImpGrid1_->setProperty("wrappedColumns", QVariantList{ColDescription});
    // The grid only displays; typing reaches the quantity edits, which are separate widgets.
    ImpGrid1_->setSelectionMode(QAbstractItemView::NoSelection);
    ImpGrid1_->setFocusPolicy(Qt::NoFocus);
    ImpGrid1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    ImpGrid1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Scrolls by pixel because row heights vary with the wrapped description.
    ImpGrid1_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The header strip: one section per column, dragged to size its column.
    QHeaderView *header = ImpGrid1_->horizontalHeader();
    header->setObjectName(QStringLiteral("Header1"));
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    header->show();
    ImpGrid1_->setHorizontalHeaderLabels(rules_.Rows().HeaderTitles());
    // Both user drags and the window's own width changes end up in Header1Sizing, which uses
    // fitting_ and filling_ to tell them apart.
    connect(header, &QHeaderView::sectionResized, this,
            [this](int section, int, int size) { Header1Sizing(section, size); });
    // Lets eventFilter refit the description column whenever the visible area of the grid changes
    // size.
    ImpGrid1_->viewport()->installEventFilter(this);
    layout->addWidget(ImpGrid1_, 1);

    auto *bottom = new QHBoxLayout;
    lblHopMsg_ = new QLabel(this);
    lblHopMsg_->setObjectName(QStringLiteral("lblHopMsg"));
    QFont note = lblHopMsg_->font();
    note.setPointSize(8);
    note.setBold(true);
    note.setItalic(true);
    lblHopMsg_->setFont(note);
    QPalette notePalette = lblHopMsg_->palette();
    notePalette.setColor(QPalette::WindowText, Qt::red);
    lblHopMsg_->setPalette(notePalette);
    lblHopMsg_->setWordWrap(true);
    bottom->addWidget(lblHopMsg_, 1);
    lblTotal_ = new QLabel(QStringLiteral("Total:"), this);
    lblTotal_->setObjectName(QStringLiteral("lblTotal"));
    pnlCost_ = new QLabel(this);
    pnlCost_->setObjectName(QStringLiteral("pnlCost"));
    pnlCost_->setFrameShape(QFrame::Panel);
    pnlCost_->setFrameShadow(QFrame::Sunken);
    pnlCost_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pnlCost_->setMinimumWidth(110);
    QFont costFont = pnlCost_->font();
    costFont.setBold(true);
    pnlCost_->setFont(costFont);
    bottom->addWidget(lblTotal_);
    bottom->addWidget(pnlCost_);
    layout->addLayout(bottom);

    // Hidden until UpdateTotal finds typed quantities in the rows.
    lblTypedQuantities_ = new QLabel(TypedQuantitiesNote(true), this);
    lblTypedQuantities_->setObjectName(QStringLiteral("lblTypedQuantities"));
    lblTypedQuantities_->setWordWrap(true);
    lblTypedQuantities_->hide();
    layout->addWidget(lblTypedQuantities_);

    auto *last = new QHBoxLayout;
    pUnits_ = new QLabel(this);
    pUnits_->setObjectName(QStringLiteral("pUnits"));
    last->addWidget(pUnits_, 1);
    btnClose_ = new QPushButton(QStringLiteral("&Close"), this);
    btnClose_->setObjectName(QStringLiteral("btnClose"));
    btnClose_->setAutoDefault(false);
    last->addWidget(btnClose_);
    layout->addLayout(last);

    widgets::TImpGrid::FormLoaded(this);

    connect(btnAdd_, &QPushButton::clicked, this, [this] { miAddComponentClick(); });
    connect(btnSpecialInstructions_, &QPushButton::clicked, this, [this] { btnSpecialInstructionsClick(); });
    connect(btnClose_, &QPushButton::clicked, this, &QDialog::accept);

    // Starting width is the sum of every column, plus both frame edges and 20 pixels; 24 more are
    // added for the dialog itself.
    int gridWidth = 2 * ImpGrid1_->frameWidth() + 20;
    for (int c = 0; c < LomColumnCount; ++c)
        gridWidth += ImpGrid1_->ColWidths(c);
    resize(gridWidth + 24, 520);
    widgets::ApplyFormPosition(this, QPoint(60, 30));
    platform::rememberPlacement(this);
}

TfrmLOM::~TfrmLOM() = default;

void TfrmLOM::buildMenu(QMenuBar *bar) {
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    miSaveAs_ = file->addAction(QStringLiteral("&Save As..."));
    miSaveAs_->setObjectName(QStringLiteral("miSaveAs"));
    miPrint_ = file->addAction(QStringLiteral("&Print..."));
    miPrint_->setObjectName(QStringLiteral("miPrint"));
    miPrintSetup_ = file->addAction(QStringLiteral("P&rint Setup..."));
    miPrintSetup_->setObjectName(QStringLiteral("miPrintSetup"));
    file->addSeparator();
    miClose_ = file->addAction(QStringLiteral("&Close"));
    miClose_->setObjectName(QStringLiteral("miClose"));

    QMenu *edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    miAddComponent_ = edit->addAction(QStringLiteral("&Add Component"));
    miAddComponent_->setObjectName(QStringLiteral("miAddComponent"));

    QMenu *view = bar->addMenu(QStringLiteral("&View"));
    view->setObjectName(QStringLiteral("mnuView"));
    miCorvane_ = view->addAction(QStringLiteral("&Corvane Part Numbers"));
    miCorvane_->setObjectName(QStringLiteral("miCorvane"));
    miCustomer_ = view->addAction(QStringLiteral("&Customer Part Numbers"));
    miCustomer_->setObjectName(QStringLiteral("miCustomer"));
    // Both items call miCorvaneClick, which sets both check marks from the rows' MakerNumbers
    // state, so the marks follow the data rather than the item clicked.
    for (QAction *a : {miCorvane_, miCustomer_})
        a->setCheckable(true);
    miCorvane_->setChecked(true);

    // Added directly to the menu bar as a command, not as a drop-down menu.
    mnuDiscountedPricing_ = bar->addAction(QStringLiteral("&Discounted Pricing"));
    mnuDiscountedPricing_->setObjectName(QStringLiteral("mnuDiscountedPricing"));
    // Offered only when the quotation program is registered; otherwise it says so.
    widgets::SetAvailable(
        mnuDiscountedPricing_,
        platform::Registry::user()
            .readValue(QStringLiteral("Software\\Corvane\\Quotemill"), QStringLiteral("Path"))
            .has_value(),
        QStringLiteral("The quotation program is not installed (no \"Path\" under "
                       "Software\\Corvane\\Quotemill)"));

    connect(miSaveAs_, &QAction::triggered, this, [this] { miSaveAsClick(); });
    connect(miPrint_, &QAction::triggered, this, [this] { miPrintClick(); });
    connect(miPrintSetup_, &QAction::triggered, this, [this] { miPrintSetupClick(); });
    connect(miClose_, &QAction::triggered, this, &QDialog::accept);
    connect(miAddComponent_, &QAction::triggered, this, [this] { miAddComponentClick(); });
    connect(miCorvane_, &QAction::triggered, this, [this] { miCorvaneClick(); });
    connect(miCustomer_, &QAction::triggered, this, [this] { miCorvaneClick(); });
    connect(mnuDiscountedPricing_, &QAction::triggered, this, [this] { mnuDiscountedPricingClick(); });
}

// Must run before exec: rules_.ShowForSite rebuilds the rows for the site first, and only then can
// the grid and units label be filled from them.
void TfrmLOM::Prepare() {
    rules_.ShowForSite();
    FillGrid();
    pUnits_->setText(rules_.Rows().UnitsText());
}

// Returns exec's result (accepted or rejected).
int TfrmLOM::ShowForSite() {
    Prepare();
    const int result = exec();
    return result;
}

// --- Filling ------------------------------------------------------------------------------------

void TfrmLOM::FillGrid() {
    // While filling_ is set, Header1Sizing skips row sizing, so width changes made during the
    // rebuild do not resize rows again and again; SizeRows runs once at the end.
    const LomRows &rows = rules_.Rows();
    filling_ = true;
    lblHopMsg_->setText(rows.NoteText());
    lblHopMsg_->setVisible(true);
    // Spans and quantity edits from the previous fill are removed, walking the old row count,
    // before the contents are cleared and the count changes.
    ImpGrid1_->clearSpans();
    for (int r = 0; r < ImpGrid1_->RowCount(); ++r)
        ImpGrid1_->removeCellWidget(r, ColQty);
    ImpGrid1_->clearContents();
    ImpGrid1_->SetRowCount(rows.Count());
    for (int r = 0; r < rows.Count(); ++r)
        fillRow(r);
    // Part numbers and prices are never cut: their columns widen to their
    // widest text (the description wraps in its rows).
    ImpGrid1_->FitColumnsToText({ColQty, ColDescription});
    filling_ = false;
    // Runs after filling_ is cleared, so the final description width also reaches Header1Sizing
    // normally.
    fitDescription();
    UpdateTotal();
    SizeRows(LomCharsPerLine(ImpGrid1_->ColWidths(ColDescription)));
}

void TfrmLOM::fillRow(int row) {
    const LomRows &rows = rules_.Rows();
    // Blank rows get no text and no quantity edit.
    switch (rows.Row(row).Kind) {
    case LomRowKind::Blank:
        break;
    case LomRowKind::Category:
        // A long title runs on over the columns after it.
        ImpGrid1_->SetCells(ColPartNo, row, rows.CellText(row, ColPartNo));
        // The category title spans from the part-number column to the last column.
        ImpGrid1_->setSpan(row, ColPartNo, 1, LomColumnCount - ColPartNo);
        break;
    case LomRowKind::Part: {
        for (int c = 0; c < LomColumnCount; ++c)
            ImpGrid1_->SetCells(c, row, rows.CellText(row, c));
        // The edit sits inside a container cell widget, so it keeps its fixed height at the top of
        // a taller row; QuantityEdit and placeEdit find it again with findChild.
        auto *cell = new QWidget;
        auto *edit = new QLineEdit(cell);
        edit->setObjectName(QStringLiteral("edtQuantity"));
        // CommitQuantity reads this row back to know which line of the list to change.
        edit->setProperty(kRowProperty, row);
        edit->setText(rows.CellText(row, ColQty));
        QPalette pal = edit->palette();
        pal.setColor(QPalette::Base, Qt::white);
        edit->setPalette(pal);
        edit->setFixedHeight(kEditHeight);
        // Routes the edit's key presses and focus loss to eventFilter.
        edit->installEventFilter(this);
        ImpGrid1_->setCellWidget(row, ColQty, cell);
        placeEdit(row);
        break;
    }
    }
}

// Sizes the edit to the quantity column minus 4 pixels, never below 1; for example a 42-pixel
// column gives a 38-pixel edit.
void TfrmLOM::placeEdit(int row) {
    if (QWidget *cell = ImpGrid1_->cellWidget(row, ColQty))
        if (auto *edit = cell->findChild<QLineEdit *>())
            edit->setGeometry(0, 0, std::max(1, ImpGrid1_->ColWidths(ColQty) - 4), kEditHeight);
}

// Rewrites every cell of an existing part row and its edit's text, as used after an added part
// raises a quantity already listed.
void TfrmLOM::refreshPartRow(int row) {
    const LomRows &rows = rules_.Rows();
    for (int c = 0; c < LomColumnCount; ++c)
        ImpGrid1_->SetCells(c, row, rows.CellText(row, c));
    if (QLineEdit *edit = QuantityEdit(row))
        edit->setText(rows.CellText(row, ColQty));
}

QLineEdit *TfrmLOM::QuantityEdit(int row) const {
    if (QWidget *cell = ImpGrid1_->cellWidget(row, ColQty))
        return cell->findChild<QLineEdit *>();
    return nullptr;
}

// If TotalText throws inside Guarded, the cost panel keeps its previous text; the typed-quantities
// note is updated either way.
void TfrmLOM::UpdateTotal() {
    QString text;
    if (widgets::Guarded([this, &text] { text = rules_.Rows().TotalText(); }))
        pnlCost_->setText(text);
    lblTypedQuantities_->setVisible(rules_.Rows().HasTypedQuantities());
}

// Each row's height comes from how many lines its description wraps to at charsPerLine; the edits
// are repositioned only after all heights are set.
void TfrmLOM::SizeRows(int charsPerLine) {
    const LomRows &rows = rules_.Rows();
    for (int r = 0; r < ImpGrid1_->RowCount(); ++r) {
        int height = LomRowHeight(rows.CellText(r, ColDescription), charsPerLine);
        // A part row keeps room for its quantity edit.
        if (rows.Line(r))
            height = std::max(height, kEditHeight + 2);
        ImpGrid1_->SetRowHeights(r, height);
    }
    for (int r = 0; r < ImpGrid1_->RowCount(); ++r)
        placeEdit(r);
}

// Only the user's width for the description is recorded; widths set during fitDescription
// (fitting_) are ignored, so the remembered width is never replaced by a fitted one.
void TfrmLOM::Header1Sizing(int section, int width) {
    // The width the user gives the description; the window's room may add to it.
    if (section == ColDescription && !fitting_)
        descriptionWidth_ = width;
    if (filling_)
        return;
    SizeRows(LomCharsPerLine(ImpGrid1_->ColWidths(ColDescription)));
}

// Example: viewport 800, other columns 500, remembered width 211 gives 300; if the viewport
// narrows to 600, max(211, 100) gives back 211.
void TfrmLOM::fitDescription() {
    // The description takes the room a wider window gives the list, and
    // gives it back when the window narrows again.
    int others = 0;
    for (int c = 0; c < LomColumnCount; ++c)
        if (c != ColDescription)
            others += ImpGrid1_->ColWidths(c);
    const int width = std::max(descriptionWidth_, ImpGrid1_->viewport()->width() - others);
    if (width == ImpGrid1_->ColWidths(ColDescription))
        return;
    // fitting_ keeps the resize signal from this call out of descriptionWidth_.
    fitting_ = true;
    ImpGrid1_->SetColWidths(ColDescription, width);
    fitting_ = false;
}

// --- Quantities -----------------------------------------------------------------------------------

void TfrmLOM::CommitQuantity(QLineEdit *edit) {
    // The error box of a refused quantity takes the focus from the edit: that
    // is no second commit.
    if (committing_ || !edit)
        return;
    // Set before asking the rules, so a focus loss caused by the rules' error box returns at the
    // guard above.
    committing_ = true;
    const int row = edit->property(kRowProperty).toInt();
    // A non-null text is the normalised quantity to show in both the edit and the cell; changed
    // means the row total and column widths need refreshing.
    const LomWindowRules::Commit c = rules_.CommitQuantity(row, edit->text());
    if (!c.text.isNull()) {
        edit->setText(c.text);
        ImpGrid1_->SetCells(ColQty, row, c.text);
    }
    if (c.changed) {
        ImpGrid1_->SetCells(ColTotal, row, rules_.Rows().CellText(row, ColTotal));
        ImpGrid1_->FitColumnsToText({ColQty, ColDescription});
    }
    // Runs even for a refused or unchanged quantity, so the typed-quantities note stays current.
    UpdateTotal();
    committing_ = false;
}

bool TfrmLOM::eventFilter(QObject *watched, QEvent *event) {
    // A viewport resize refits the description but is not consumed, so normal handling continues.
    if (watched == ImpGrid1_->viewport() && event->type() == QEvent::Resize)
        fitDescription();
    auto *edit = qobject_cast<QLineEdit *>(watched);
    if (edit && edit->objectName() == QLatin1String("edtQuantity")) {
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                CommitQuantity(edit);
                // Consuming Enter keeps the dialog from acting on it.
                return true; // Enter is swallowed
            }
        } else if (event->type() == QEvent::FocusOut) {
            // Focus loss is not consumed, so the edit still handles it normally after the commit.
            CommitQuantity(edit);
        }
    }
    return QDialog::eventFilter(watched, event);
}

// --- Commands -------------------------------------------------------------------------------------

void TfrmLOM::miSaveAsClick() {
    // Failures from saving are caught by Guarded and do not escape the handler.
    widgets::Guarded([this] { SaveListWithDialog(rules_.Rows()); });
}

void TfrmLOM::miPrintClick() {
    widgets::Guarded([this] {
        // The report gets the site, the current part-number kind, the note text shown above the
        // total, and today's date.
        const TfrmLOMRpt report(rules_.Site(), rules_.Rows().MakerNumbers(), lblHopMsg_->text(),
                                QDate::currentDate());
        if (preview_)
            preview_(this, report);
    });
}

void TfrmLOM::miPrintSetupClick() {
    // Edits printer_ in place, so later previews use the chosen setup.
    QPageSetupDialog dialog(&printer_, this);
    dialog.exec();
}

void TfrmLOM::miAddComponentClick() {
    // The browser is kept after it is first made, so the catalog is read only once and later opens
    // reuse the same browser.
    if (!partList_) {
        // M_LOM.DAT is read when the browser is first needed; a missing file is
        // reported and the list stays as it is.
        const bool made = widgets::Guarded([this] {
            // The user's settings choose the units when they exist; otherwise the site's units are
            // used.
            const Units units = vema::UserSettings ? vema::UserSettings->Units : rules_.Site().Units;
            partList_ = std::make_unique<TfrmPartList>(
                std::make_unique<PartCatalog>(units, rules_.Site().Environment().folders), this);
        });
        if (!made)
            return;
    }
    if (partList_->exec() != QDialog::Accepted)
        return;
    // Comparing the returned row with the old count tells an appended part from an existing row
    // that changed.
    const int before = rules_.Rows().Count();
    const int row = rules_.AddChosenPart(partList_->PartNumber());
    // A negative row means nothing was added.
    if (row < 0)
        return;
    if (row >= before) {
        ImpGrid1_->SetRowCount(rules_.Rows().Count());
        for (int r = before; r < rules_.Rows().Count(); ++r)
            fillRow(r);
        SizeRows(LomCharsPerLine(ImpGrid1_->ColWidths(ColDescription)));
    } else {
        refreshPartRow(row);
    }
    // Scrolls the added or changed row into view.
    ImpGrid1_->scrollTo(ImpGrid1_->model()->index(row, ColPartNo));
    UpdateTotal();
}

void TfrmLOM::miCorvaneClick() {
    // busy is held for the whole switch and rebuild.
    const widgets::HourGlass busy;
    rules_.SwitchPartNumbers();
    const bool maker = rules_.Rows().MakerNumbers();
    miCorvane_->setChecked(maker);
    miCustomer_->setChecked(!maker);
    ImpGrid1_->setHorizontalHeaderLabels(rules_.Rows().HeaderTitles());
    // A full refill is needed because every part row's number and the fitted column widths change.
    FillGrid();
}

void TfrmLOM::btnSpecialInstructionsClick() {
    // The dialog opens with the current text, and its text is stored after it closes.
    TfrmSpecialInstructions dialog(rules_.SpecialInstructions(), this);
    dialog.exec();
    rules_.SetSpecialInstructions(dialog.Text());
}

void TfrmLOM::mnuDiscountedPricingClick() {
    widgets::Guarded([this] {
        // Only the CloseProgram result marks the hand-off and closes this window; other results
        // leave it open.
        if (rules_.DiscountedPricing() == QuotemillResult::CloseProgram) {
            closesProgram_ = true;
            accept();
        }
    });
}

// Creates the window for the site, shows it modally, and ends the planner afterward if a
// discounted-pricing hand-off asked for that.
void ShowListOfMaterials(QWidget *owner, TSite &site, LomWindowHooks hooks) {
    TfrmLOM form(site, std::move(hooks), owner);
    // If Prepare throws, the error is reported and the window is never shown.
    if (!widgets::Guarded([&form] { form.Prepare(); }))
        return;
    // After the window closes, a program-closing hand-off closes the owner's top window on the
    // next event loop pass, once this call has returned; without an owner nothing is closed.
    form.exec();
    // Started by the quotation program: the hand-off ends the planner.
    if (form.ClosesProgram() && owner)
        QTimer::singleShot(0, owner->window(), &QWidget::close);
}

} // namespace vema::lom
