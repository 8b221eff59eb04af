/*
 * Implements the three modal output windows of the repeater designer. The materials window builds
 * the design's list, then fills a grid whose column widths follow a header bar above it. The grid
 * is sized to its content inside a scroll area, with read-only quantity boxes laid over the part
 * rows. The specifications window reads all three data sheets before it builds any tabs. The
 * summary window copies the budget lines and styles each grid cell by its leading characters. Both
 * printing windows send their report to preview_, which SetPreview can replace, using the Letter,
 * portrait printer set up below.
 */
#include "planner/repeater/forms/amp_outputs_windows.h"

#include "common/report/forms/report_preview.h"
#include "planner/repeater/amp_outputs.h"
#include "planner/repeater/link_budget.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/imp_grid.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPageSetupDialog>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vema::repeater {

namespace {

// The same page setup is applied to the printers of both the materials and the summary window.
void setUpPrinter(QPrinter &printer) {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPaperSource(QPrinter::Upper);
    printer.setDuplex(QPrinter::DuplexNone);
}

// Column widths of the list, in pixels: quantity, part number, description,
// list, net, total.
constexpr int LomWidths[] = {45, 90, 250, 70, 70, 80};

} // namespace

// --- TfrmAmpLOM ----------------------------------------------------------------------

TfrmAmpLOM::TfrmAmpLOM(TRepeaterDesign &design, QWidget *parent) : QDialog(parent), design_(design) {
    setObjectName(QStringLiteral("frmAmpLOM"));
    setWindowTitle(QStringLiteral("List of Materials for Null Fill Site"));
    // Clearing this flag removes the title-bar help button.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setUpPrinter(printer_);
    // The default preview uses this window's printer_, so a choice made in Print Setup carries
    // over into the preview.
    preview_ = [this](QWidget *owner, const TfrmAmpLOMRpt &r) {
        report::PreviewReport(owner, r.Report(), printer_);
    };
    // This must come before FillGrid, which reads RepeaterMaterials.
    design_.BuildMaterials();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *file = bar->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("File1"));
    QAction *print = file->addAction(QStringLiteral("&Print..."));
    print->setObjectName(QStringLiteral("miPrint"));
    QAction *setup = file->addAction(QStringLiteral("P&rint Setup..."));
    setup->setObjectName(QStringLiteral("miPrintSetup"));
    file->addSeparator();
    QAction *close = file->addAction(QStringLiteral("&Close"));
    close->setObjectName(QStringLiteral("miClose"));
    connect(print, &QAction::triggered, this, [this] { widgets::Guarded([this] { miPrintClick(); }); });
    connect(setup, &QAction::triggered, this, [this] { widgets::Guarded([this] { miPrintSetupClick(); }); });
    connect(close, &QAction::triggered, this, &QDialog::accept);
    layout->setMenuBar(bar);

    // The model has no rows; it exists only to give the header its six column titles.
    auto *model = new QStandardItemModel(0, 6, this);
    model->setHorizontalHeaderLabels(AmpLomTitles());
    HeaderControl1_ = new QHeaderView(Qt::Horizontal, this);
    HeaderControl1_->setObjectName(QStringLiteral("HeaderControl1"));
    HeaderControl1_->setModel(model);
    HeaderControl1_->setSectionsClickable(false);
    HeaderControl1_->setStretchLastSection(false);
    HeaderControl1_->setFixedHeight(HeaderControl1_->fontMetrics().height() + 8);
    for (int c = 0; c < 6; ++c)
        HeaderControl1_->resizeSection(c, LomWidths[c]);
    layout->addWidget(HeaderControl1_);

    ScrollBox1_ = new QScrollArea(this);
    ScrollBox1_->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // With resizing off, the grid keeps the size SizeRows gives it, and the scroll area scrolls
    // vertically when the grid is taller than the window.
    ScrollBox1_->setWidgetResizable(false);
    grdLOM_ = new widgets::TImpGrid(6, 1);
    grdLOM_->setObjectName(QStringLiteral("grdLOM"));
    grdLOM_->SetFixedRows(0);
    grdLOM_->SetFixedCols(0);
    grdLOM_->horizontalHeader()->hide();
    grdLOM_->verticalHeader()->hide();
    grdLOM_->setSelectionMode(QAbstractItemView::NoSelection);
    grdLOM_->setFocusPolicy(Qt::NoFocus);
    // The grid's own scroll bars are off; all scrolling goes through ScrollBox1_.
    grdLOM_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdLOM_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grdLOM_->setWordWrap(true);
    ScrollBox1_->setWidget(grdLOM_);
    layout->addWidget(ScrollBox1_, 1);

    StatusBar1_ = new QLabel(this);
    StatusBar1_->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1_->setFrameShape(QFrame::Panel);
    StatusBar1_->setFrameShadow(QFrame::Sunken);
    StatusBar1_->setContentsMargins(6, 2, 6, 2);
    layout->addWidget(StatusBar1_);

    // Dragging a header section resizes the matching grid column, then the rows are sized again,
    // because the description width changes row heights and the quantity boxes' positions.
    connect(HeaderControl1_, &QHeaderView::sectionResized, this, [this](int section, int, int size) {
        grdLOM_->SetColWidths(section, size);
        SizeRows();
    });
    FillGrid();
    int width = 0;
    for (int w : LomWidths)
        width += w;
    // The six widths add up to 45 + 90 + 250 + 70 + 70 + 80 = 605 pixels. To that come the scroll
    // bar's width and 6 more, and the window is 420 high.
    resize(width + ScrollBox1_->verticalScrollBar()->sizeHint().width() + 6, 420);
    widgets::ApplyFormPosition(this, QPoint(40, 40));
}

// Assumes about 6 pixels a character. For example, a 250-pixel column holds 41 a line, and a
// 100-character description gives (100 / 41 + 2) x 15 = (2 + 2) x 15 = 60. The max with 1 keeps a
// column under 6 pixels from dividing by zero.
int TfrmAmpLOM::RowHeight(const QString &description, int width) {
    if (description.isEmpty())
        return 15;
    const int perLine = std::max(1, width / 6);
    return (static_cast<int>(description.size()) / perLine + 2) * 15;
}

void TfrmAmpLOM::FillGrid() {
    const std::vector<AmpLomRow> rows = AmpLomRows(design_.RepeaterMaterials);
    // The grid keeps one row even when the list is empty.
    grdLOM_->SetRowCount(std::max<int>(1, static_cast<int>(rows.size())));
    for (int c = 0; c < 6; ++c)
        grdLOM_->SetColWidths(c, HeaderControl1_->sectionSize(c));
    // Boxes from an earlier fill are deleted before new ones are made, so none are left over stale
    // rows.
    for (const auto &[row, box] : quantities_)
        delete box;
    quantities_.clear();
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const AmpLomRow &row = rows[static_cast<size_t>(r)];
        for (int c = 0; c < 6; ++c) {
            grdLOM_->SetCells(c, r, row.cells[c]);
            if (QTableWidgetItem *item = grdLOM_->item(r, c)) {
                // The quantity and the three price columns (0 and 3 to 5) are right-aligned, part
                // number and description left-aligned, and all cells are top-aligned for wrapped
                // rows.
                item->setTextAlignment((c == 0 || c >= 3 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignTop);
                if (row.kind == AmpLomRow::Kind::Title) {
                    QFont f = item->font();
                    f.setBold(true);
                    item->setFont(f);
                }
            }
        }
        // A group title may run on into the description column.
        if (row.kind == AmpLomRow::Kind::Title)
            grdLOM_->setSpan(r, 1, 1, 2);
        else if (grdLOM_->columnSpan(r, 1) > 1)
            grdLOM_->setSpan(r, 1, 1, 1);
        if (row.kind == AmpLomRow::Kind::Part) {
            // The quantity sits in a white box that cannot be edited.
            auto *box = new QLineEdit(row.cells[0], grdLOM_->viewport());
            // Named by grid row, so edtQty0 lies over row 0.
            box->setObjectName(QStringLiteral("edtQty%1").arg(r));
            box->setReadOnly(true);
            box->setFocusPolicy(Qt::NoFocus);
            box->setAlignment(Qt::AlignRight);
            box->setStyleSheet(QStringLiteral("background: white;"));
            // The row index is stored so SizeRows can place the box over that row's quantity cell.
            quantities_.push_back({r, box});
        }
    }
    StatusBar1_->setText(TotalText());
    SizeRows();
}

void TfrmAmpLOM::SizeRows() {
    // Row heights depend only on the description text and the description column's width.
    const int descriptionWidth = grdLOM_->ColWidths(2);
    int height = 0;
    for (int r = 0; r < grdLOM_->RowCount(); ++r) {
        const int h = RowHeight(grdLOM_->Cells(2, r), descriptionWidth);
        grdLOM_->SetRowHeights(r, h);
        height += h;
    }
    for (const auto &[row, box] : quantities_)
        box->setGeometry(grdLOM_->columnViewportPosition(0) + 1, grdLOM_->rowViewportPosition(row) + 1,
                         grdLOM_->ColWidths(0) - 2, 19);
    // The grid is resized to the sum of its column widths and row heights plus 2, so it shows
    // whole inside the scroll area with no scroll bars of its own.
    int width = 0;
    for (int c = 0; c < grdLOM_->ColCount(); ++c)
        width += grdLOM_->ColWidths(c);
    grdLOM_->resize(width + 2, height + 2);
}

QString TfrmAmpLOM::TotalText() const {
    return AmpLomTotalText(design_.RepeaterMaterials);
}

void TfrmAmpLOM::miPrintClick() {
    // The report is built from the current materials, site information and units each time Print
    // is chosen.
    const TfrmAmpLOMRpt report(design_.RepeaterMaterials, design_.SiteInfo, design_.MetricUnits);
    // If SetPreview was given an empty function, Print does nothing.
    if (preview_)
        preview_(this, report);
}

void TfrmAmpLOM::miPrintSetupClick() {
    // The dialog edits printer_ in place, so later previews use the chosen settings.
    QPageSetupDialog dialog(&printer_, this);
    dialog.exec();
}

void TfrmAmpLOM::keyPressEvent(QKeyEvent *event) {
    // Enter closes nothing: the list has no default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// --- TfrmAmpSpecs --------------------------------------------------------------------

TfrmAmpSpecs::TfrmAmpSpecs(const TRepeaterDesign &design, QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAmpSpecs"));
    setWindowTitle(QStringLiteral("Specifications"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    const RepeaterData &data = design.Data();
    // Every record first: a missing one stops the window before it is built.
    const auto donor = SpecificationRows(data, QStringLiteral("Select.dat"), QStringLiteral("Beginning"),
                                         design.DonorAntenna.PartNumber);
    const auto null = SpecificationRows(data, QStringLiteral("Select.dat"), QStringLiteral("Beginning"),
                                        design.NullAntenna.PartNumber);
    const auto amp = SpecificationRows(data, QStringLiteral("s_amp.dat"), QStringLiteral("Operating"),
                                       design.RepeaterAmp.PartNumber);

    auto *layout = new QVBoxLayout(this);
    PageControl1_ = new QTabWidget(this);
    PageControl1_->setObjectName(QStringLiteral("PageControl1"));
    // Builds one tab whose grid has one more row than the data sheet: row 0 holds the header set
    // by SetHeaderCol, and data starts at row 1. For example, five spec rows give a six-row grid.
    auto tab = [this](const char *name, const char *gridName, const QString &title,
                      const std::vector<SpecRow> &rows) {
        auto *page = new QWidget(PageControl1_);
        page->setObjectName(QLatin1String(name));
        auto *v = new QVBoxLayout(page);
        auto *grid = new widgets::TImpGrid(2, static_cast<int>(rows.size()) + 1, page);
        grid->setObjectName(QLatin1String(gridName));
        grid->SetFixedCols(0);
        grid->SetHeaderCol({QStringLiteral("Description"), QStringLiteral("Value")});
        grid->SetColWidths(0, 200);
        grid->SetColWidths(1, 260);
        grid->horizontalHeader()->hide();
        grid->verticalHeader()->hide();
        grid->setSelectionMode(QAbstractItemView::NoSelection);
        for (size_t i = 0; i < rows.size(); ++i) {
            grid->SetCells(0, static_cast<int>(i) + 1, rows[i].description);
            grid->SetCells(1, static_cast<int>(i) + 1, rows[i].value);
        }
        // This runs after all cells are filled, so the widths fit the longest texts rather than
        // the 200 and 260 set above.
        grid->FitColumnsToText();
        v->addWidget(grid);
        PageControl1_->addTab(page, title);
    };
    tab("tsDonor", "grdDonor", QStringLiteral("Donor Antenna Specifications"), donor);
    tab("tsNull", "grdNull", QStringLiteral("Null Antenna Specifications"), null);
    tab("tsRepeater", "grdRepeater", QStringLiteral("Repeater Specifications"), amp);
    // Index 2 is the third tab added, the repeater's, so that tab shows first.
    PageControl1_->setCurrentIndex(2);
    layout->addWidget(PageControl1_);
    auto *close = new QPushButton(QStringLiteral("&Close"), this);
    close->setObjectName(QStringLiteral("btnClose"));
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    auto *row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(close);
    layout->addLayout(row);
    resize(640, 420);
    widgets::ApplyFormPosition(this, QPoint(60, 40));
}

// --- TfrmAmpSumm ---------------------------------------------------------------------

TfrmAmpSumm::TfrmAmpSumm(const TRepeaterDesign &design, QWidget *parent)
    : QDialog(parent), design_(design), lines_(design.RepeaterAmp.BudgetLines) {
    setObjectName(QStringLiteral("frmAmpSumm"));
    setWindowTitle(QStringLiteral("System Summary"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setUpPrinter(printer_);
    preview_ = [this](QWidget *owner, const TfrmAmpReport &r) {
        report::PreviewReport(owner, r.Report(), printer_);
    };

    auto *layout = new QVBoxLayout(this);
    auto *bar = new QMenuBar(this);
    bar->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *file = bar->addMenu(QStringLiteral("File"));
    file->setObjectName(QStringLiteral("File1"));
    QAction *print = file->addAction(QStringLiteral("&Print"));
    print->setObjectName(QStringLiteral("miPrint"));
    QAction *exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("miExit"));
    connect(print, &QAction::triggered, this, [this] { widgets::Guarded([this] { btnPrintClick(); }); });
    connect(exit, &QAction::triggered, this, &QDialog::accept);
    layout->setMenuBar(bar);

    auto *title = new QLabel(QStringLiteral("Link Budgets Summary"), this);
    title->setObjectName(QStringLiteral("lblTitle"));
    QFont tf = title->font();
    tf.setPointSize(12);
    tf.setBold(true);
    title->setFont(tf);
    layout->addWidget(title, 0, Qt::AlignHCenter);

    // The grid keeps one row even when there are no budget lines.
    const std::vector<SummaryRow> rows = SummaryRows(lines_);
    grdSummary_ = new widgets::TImpGrid(2, std::max<int>(1, static_cast<int>(rows.size())), this);
    grdSummary_->setObjectName(QStringLiteral("grdSummary"));
    grdSummary_->SetFixedRows(0);
    grdSummary_->SetFixedCols(0);
    grdSummary_->horizontalHeader()->hide();
    grdSummary_->verticalHeader()->hide();
    grdSummary_->setSelectionMode(QAbstractItemView::NoSelection);
    grdSummary_->SetColWidths(0, 300);
    grdSummary_->SetColWidths(1, 90);
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const SummaryRow &row = rows[static_cast<size_t>(r)];
        grdSummary_->SetCells(0, r, row.label);
        grdSummary_->SetCells(1, r, row.value);
        for (int c = 0; c < 2; ++c) {
            QTableWidgetItem *item = grdSummary_->item(r, c);
            if (!item)
                continue;
            // Courier New: an item's text (a leading blank) at 9, other text
            // at 10 bold, a selected setting ("  *...") at 9 bold.
            const QString &text = item->text();
            QFont f(QStringLiteral("Courier New"));
            f.setStyleHint(QFont::Monospace);
            // For example, " Gain" is 9-point plain, "  *Option" is 9-point bold (a blank start
            // with '*' third), and "Totals" is 10-point bold.
            f.setPointSize(text.startsWith(QLatin1Char(' ')) ? 9 : 10);
            f.setBold(!text.startsWith(QLatin1Char(' ')) ||
                      (text.size() > 2 && text.at(2) == QLatin1Char('*')));
            item->setFont(f);
        }
        // Every row is 18 pixels high, whatever its font size.
        grdSummary_->SetRowHeights(r, 18);
    }
    layout->addWidget(grdSummary_, 1);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *btnPrint = new QPushButton(QStringLiteral("Print"), this);
    btnPrint->setObjectName(QStringLiteral("btnPrint"));
    auto *btnClose = new QPushButton(QStringLiteral("Close"), this);
    btnClose->setObjectName(QStringLiteral("btnClose"));
    buttons->addWidget(btnPrint);
    buttons->addWidget(btnClose);
    layout->addLayout(buttons);
    // The Print button and the menu's Print call the same btnPrintClick.
    connect(btnPrint, &QPushButton::clicked, this, [this] { widgets::Guarded([this] { btnPrintClick(); }); });
    connect(btnClose, &QPushButton::clicked, this, &QDialog::accept);
    resize(430, 520);
    widgets::ApplyFormPosition(this, QPoint(60, 30));
}

void TfrmAmpSumm::btnPrintClick() {
    // The report takes the lines copied when the window opened, not the design's current ones. The
    // drawing uses the budget chosen from the design.
    TfrmAmpReport report(lines_, design_.SiteInfo);
    const LinkBudget budget = LinkBudget::Chosen(design_);
    report.AddSiteDrawing(SiteElements(design_, budget), SiteTotals(design_, budget));
    // If SetPreview was given an empty function, Print does nothing.
    if (preview_)
        preview_(this, report);
}

} // namespace vema::repeater
