/*
 * Hosts the configuration verification wizard page: a run selector, four tabs showing one run's
 * mechanical rows, its electrical rows, its line drawing and a table of all runs, and a column of
 * figures with two editable power entries. FormShow reloads everything from the open design and
 * builds a TPerformance from it. ShowRun copies one run into the grids and fields. UpdatePower
 * recomputes power_ from that run and the last accepted watts_ and combinerLoss_, then refreshes
 * the drawing and the all-runs table. Next calls PageCheck, which parses the boxes into entries_,
 * and PageWrite stores entries_ in the site, so PageWrite depends on a successful PageCheck.
 */
#include "planner/config/forms/config_wizard.h"

#include "common/platform/formats.h"
#include "common/platform/prompt.h"
#include "common/report/forms/report_preview.h"
#include "planner/config/report/config_report.h"
#include "planner/config/report/line_drawing.h"
#include "planner/core/codes.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/widgets/form_support.h"
#include "planner/widgets/imp_grid.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

namespace vema::config {

namespace {

// Index of the Mechanical tab, the first one added; it is the only tab on which the power panel is
// disabled.
constexpr int TabMechanical = 0;

// The drawing of the run on show.
class TLineView : public QWidget {
public:
    // Keeps references, not copies, to the wizard's run_ and power_, so update() repaints with
    // whatever ShowRun and UpdatePower last stored; the view must not outlive the wizard, which
    // owns it through the tab widget.
    TLineView(QWidget *parent, const RunFigures &run, const PowerFigures &power)
        : QWidget(parent), run_(run), power_(power) {}

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), Qt::white);
        // The drawing gets the widget's rectangle less 8 pixels left and right and 6 pixels top
        // and bottom.
        PaintLineDrawing(p, QRectF(rect()).adjusted(8, 6, -8, -6), run_, power_);
    }

private:
    const RunFigures &run_;
    const PowerFigures &power_;
};

// Boxes are 52 by 19 pixels. Read-only ones take no focus and use the Midlight colour as
// background.
QLineEdit *box(QWidget *parent, const char *name, bool readOnly = true) {
    auto *e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setFixedSize(52, 19);
    if (readOnly) {
        // Results are grey.
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        QPalette pal = e->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Midlight));
        e->setPalette(pal);
    }
    return e;
}

QLabel *caption(QWidget *parent, const QString &text, bool bold = false) {
    auto *l = new QLabel(text, parent);
    if (bold) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    return l;
}

// One row of a figure column: caption, box, unit.
void addRow(QGridLayout *grid, int row, QWidget *parent, const QString &text, QWidget *field,
            const QString &unit = {}) {
    auto *l = caption(parent, text);
    l->setFixedWidth(104);
    grid->addWidget(l, row, 0);
    grid->addWidget(field, row, 1);
    if (!unit.isEmpty())
        grid->addWidget(caption(parent, unit), row, 2);
}

QGridLayout *figureGrid(QWidget *owner) {
    auto *g = new QGridLayout(owner);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(4);
    g->setVerticalSpacing(2);
    g->setColumnMinimumWidth(2, 34);
    return g;
}

// The column count comes from the header list. With rowTitles, the titles start at row 1 and run
// to RowCount − 1, matching the rows ShowRun fills.
widgets::TImpGrid *grid(QWidget *parent, const char *name, const QStringList &headers,
                        const QStringList &widths, int rows, bool rowTitles) {
    auto *g = new widgets::TImpGrid(static_cast<int>(headers.size()), rows, parent);
    g->setObjectName(QLatin1String(name));
    g->SetDefaultRowHeight(17);
    g->SetHeaderCol(headers);
    if (rowTitles) {
        QStringList titles;
        for (int r = 1; r < RowCount; ++r)
            titles << RowTitle(r);
        g->SetHeaderRow(titles);
    }
    g->SetColWidth(widths);
    g->Loaded();
    // The titles shown whole; the cells too once they are filled.
    g->FitColumnsToText();
    // The grids are only read: Tab goes on to the next control instead of
    // round the cells for ever.
    g->setTabKeyNavigation(false);
    return g;
}

} // namespace

// The power entries start as NaN, meaning none accepted yet; preview_ holds what Print runs, by
// default a preview of the report.
TfrmConfigWizard::TfrmConfigWizard(QWidget *parent)
    : widgets::THostedPageBody(parent), watts_(std::numeric_limits<double>::quiet_NaN()),
      combinerLoss_(std::numeric_limits<double>::quiet_NaN()),
      preview_([](QWidget *owner, const TfrmConfigReport &r) { report::PreviewReport(owner, r.Report()); }) {
    setObjectName(QStringLiteral("TfrmConfigWizard"));

    // The run selector, the note on what the run lacks, and Print.
    auto *top = new QHBoxLayout;
    top->addWidget(caption(this, QStringLiteral("Select Run:")));
    cboRuns_ = new QComboBox(this);
    cboRuns_->setObjectName(QStringLiteral("cboRuns"));
    cboRuns_->setMinimumWidth(90);
    widgets::SetHint(cboRuns_, QStringLiteral("View selected run"));
    top->addWidget(cboRuns_);
    top->addSpacing(8);
    lblMissing_ = new QLabel(this);
    lblMissing_->setObjectName(QStringLiteral("lblMissing"));
    lblMissing_->setWordWrap(true);
    // Plain text, so a note built from run texts or entries is never read as markup.
    lblMissing_->setTextFormat(Qt::PlainText);
    {
        QPalette pal = lblMissing_->palette();
        pal.setColor(QPalette::WindowText, QColor(170, 0, 0));
        lblMissing_->setPalette(pal);
    }
    top->addWidget(lblMissing_, 1);
    btnPrint_ = new QPushButton(QStringLiteral("&Print"), this);
    btnPrint_->setObjectName(QStringLiteral("btnPrint"));
    btnPrint_->setFixedSize(75, 23);
    widgets::SetHint(btnPrint_, QStringLiteral("Print Configuration Verification"));
    top->addWidget(btnPrint_);

    // The views of the run.
    PageControl1_ = new QTabWidget(this);
    PageControl1_->setObjectName(QStringLiteral("PageControl1"));
    grdMechanical_ = grid(PageControl1_, "grdMechanical", {QString(), QStringLiteral(" Description")},
                          {QStringLiteral("100"), QStringLiteral("295")}, RowCount, true);
    grdElectrical_ =
        grid(PageControl1_, "grdElectrical",
             {QString(), QStringLiteral(" Insertion Loss"), QStringLiteral(" VSWR")},
             {QStringLiteral("100"), QStringLiteral("75"), QStringLiteral("47")}, RowCount, true);
    // Row titles that begin with "*" (the elements) are bold.
    for (widgets::TImpGrid *g : {grdMechanical_, grdElectrical_}) {
        // Only rows whose title starts with "*" become bold; item(r, 0) is checked because the
        // cell may not exist.
        for (int r = 1; r < RowCount; ++r) {
            if (!RowTitle(r).startsWith(QLatin1Char('*')))
                continue;
            if (QTableWidgetItem *it = g->item(r, 0)) {
                QFont f = it->font();
                f.setBold(true);
                it->setFont(f);
            }
        }
    }
    pbxLine_ = new TLineView(PageControl1_, run_, power_);
    pbxLine_->setObjectName(QStringLiteral("pbxLine"));
    // One row at first; FillAllRuns later sets the count to one more than the number of runs.
    grdAllRuns_ =
        grid(PageControl1_, "grdAllRuns",
             {QStringLiteral(" Run"), QStringLiteral(" Cable"), QStringLiteral(" Length"),
              QStringLiteral(" Line Loss"), QStringLiteral(" VSWR"), QStringLiteral(" Return Loss"),
              QStringLiteral(" EIRP (dBm)")},
             {QStringLiteral("62"), QStringLiteral("150"), QStringLiteral("70"), QStringLiteral("62"),
              QStringLiteral("45"), QStringLiteral("70"), QStringLiteral("70")},
             1, false);
    PageControl1_->addTab(grdMechanical_, QStringLiteral("Mechanical"));
    PageControl1_->addTab(grdElectrical_, QStringLiteral("Electrical"));
    PageControl1_->addTab(pbxLine_, QStringLiteral("Drawing"));
    PageControl1_->addTab(grdAllRuns_, QStringLiteral("All Runs"));

    // The figures.
    auto *figures = new QWidget(this);
    auto *column = new QVBoxLayout(figures);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(3);
    auto *fixed = new QWidget(figures);
    auto *g1 = figureGrid(fixed);
    edtFreq_ = box(fixed, "edtFreq");
    addRow(g1, 0, fixed, QStringLiteral("Frequency"), edtFreq_, QStringLiteral("MHz"));
    edtGaindBi_ = box(fixed, "edtGaindBi");
    edtGaindBd_ = box(fixed, "edtGaindBd");
    addRow(g1, 1, fixed, QStringLiteral("Antenna Gain"), edtGaindBi_, QStringLiteral("dBi"));
    addRow(g1, 2, fixed, QString(), edtGaindBd_, QStringLiteral("dBd"));
    column->addWidget(fixed);

    pnlPower_ = new QWidget(figures);
    pnlPower_->setObjectName(QStringLiteral("pnlPower"));
    auto *g2 = figureGrid(pnlPower_);
    edtRadioWatt_ = box(pnlPower_, "edtRadioWatt", false);
    addRow(g2, 0, pnlPower_, QStringLiteral("Radio Output"), edtRadioWatt_, QStringLiteral("watts"));
    lblRadiodBm_ = new QLabel(pnlPower_);
    lblRadiodBm_->setObjectName(QStringLiteral("lblRadiodBm"));
    // The radio output in dBm from power_ sits under the watt box, across the box and unit
    // columns.
    g2->addWidget(lblRadiodBm_, 1, 1, 1, 2);
    edtCombinerLoss_ = box(pnlPower_, "edtCombinerLoss", false);
    // Four characters fit the largest valid loss, 9.99.
    edtCombinerLoss_->setMaxLength(4);
    addRow(g2, 2, pnlPower_, QStringLiteral("Combiner Loss"), edtCombinerLoss_, QStringLiteral("dB"));
    column->addWidget(pnlPower_);

    auto *results = new QWidget(figures);
    auto *g3 = figureGrid(results);
    g3->addWidget(caption(results, QStringLiteral("Effective Power"), true), 0, 0, 1, 3);
    edtEIRPw_ = box(results, "edtEIRPw");
    edtEIRPdbm_ = box(results, "edtEIRPdbm");
    edtERPdbm_ = box(results, "edtERPdbm");
    addRow(g3, 1, results, QStringLiteral("EIRP (watts)"), edtEIRPw_);
    addRow(g3, 2, results, QStringLiteral("EIRP (dBm)"), edtEIRPdbm_);
    addRow(g3, 3, results, QStringLiteral("ERP (dBm)"), edtERPdbm_);
    g3->addWidget(caption(results, QStringLiteral("System Losses"), true), 4, 0, 1, 3);
    edtSystemIL_ = box(results, "edtSystemIL");
    edtSystemVSWR_ = box(results, "edtSystemVSWR");
    edtSystemRL_ = box(results, "edtSystemRL");
    addRow(g3, 5, results, QStringLiteral("Insertion Loss (dB)"), edtSystemIL_);
    addRow(g3, 6, results, QStringLiteral("VSWR"), edtSystemVSWR_);
    addRow(g3, 7, results, QStringLiteral("Return Loss (dB)"), edtSystemRL_);
    edtSystemEff_ = box(results, "edtSystemEff");
    addRow(g3, 8, results, QStringLiteral("System Efficiency"), edtSystemEff_, QStringLiteral("%"));
    g3->addWidget(caption(results, QStringLiteral("(Power Out / Power  In)")), 9, 0, 1, 3);
    column->addWidget(results);
    column->addStretch(1);

    auto *middle = new QHBoxLayout;
    middle->addWidget(PageControl1_, 1);
    middle->addWidget(figures);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 0, 8, 4);
    layout->setSpacing(4);
    layout->addLayout(top);
    layout->addLayout(middle, 1);

    // Control events: a user's change runs the step; code that fills a box does not.
    connect(cboRuns_, &QComboBox::activated, this,
            [this](int) { widgets::Guarded([this] { cboRunsChange(); }); });
    connect(PageControl1_, &QTabWidget::currentChanged, this,
            [this](int) { widgets::Guarded([this] { PageControl1Change(); }); });
    connect(edtRadioWatt_, &QLineEdit::textEdited, this,
            [this](const QString &) { widgets::Guarded([this] { edtRadioWattChange(); }); });
    connect(edtCombinerLoss_, &QLineEdit::textEdited, this,
            [this](const QString &) { widgets::Guarded([this] { edtCombinerLossChange(); }); });
    connect(btnPrint_, &QPushButton::clicked, this,
            widgets::GuardedSlot(this, &TfrmConfigWizard::btnPrintClick));
    // "&Print" is the page's cancel button: Esc presses it.
    auto *esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WindowShortcut);
    connect(esc, &QShortcut::activated, btnPrint_, &QPushButton::click);
}

TfrmConfigWizard::~TfrmConfigWizard() = default;

// Without an open design the report is not metric.
bool TfrmConfigWizard::Metric() const {
    return site_ && site_->Units == Units::Metres;
}

void TfrmConfigWizard::PageShow() {
    FormShow();
}

void TfrmConfigWizard::FormShow() {
    // The design is read from the program-wide Site each time the page is shown, and the old
    // performance is dropped first, so nothing from a previous design is kept for computing.
    site_ = vema::Site;
    performance_.reset();
    cboRuns_->clear();
    // With no design the combo stays empty and the grids and figure boxes keep their previous
    // contents; only the note changes.
    if (!site_) {
        lblMissing_->setText(QStringLiteral("No design is open."));
        return;
    }
    // site_ and performance_ are set together here, so wherever performance_ exists site_ is
    // non-null, which ShowRun relies on.
    performance_.emplace(*site_);
    edtRadioWatt_->setText(RadioOutputText(*site_));
    edtCombinerLoss_->setText(CombinerLossText(*site_));
    // The stored entries count only when they are in range.
    watts_ = TPerformance::RadioOutputError(site_->RadioOutput) ? std::numeric_limits<double>::quiet_NaN()
                                                                : site_->RadioOutput;
    // E.g. a stored loss of 12 dB is shown as 12 in its box but leaves combinerLoss_ NaN, and
    // StoredEntriesNote names it.
    combinerLoss_ = TPerformance::CombinerLossError(site_->CombinerLoss)
                        ? std::numeric_limits<double>::quiet_NaN()
                        : site_->CombinerLoss;
    cboRuns_->addItems(performance_->RunNames());
    cboRuns_->setCurrentIndex(performance_->RunCount() > 0 ? 0 : -1);
    // Called directly because filling the combo from code raises no activated signal.
    cboRunsChange();
    PageControl1_->setCurrentIndex(TabMechanical);
    // Called directly as well: setCurrentIndex emits currentChanged only when the index changes,
    // and the power panel's enabled state must be set either way.
    PageControl1Change();
    // A stored entry out of range is named in the note, not asked about.
    UpdatePower();
}

void TfrmConfigWizard::cboRunsChange() {
    // A combo with no selection (-1) shows run 0.
    ShowRun(cboRuns_->currentIndex() < 0 ? 0 : cboRuns_->currentIndex());
    UpdatePower();
}

void TfrmConfigWizard::ShowRun(int index) {
    if (!performance_)
        return;
    run_ = performance_->Run(index);
    // Every row is written, so a row the run lacks never shows another run's text.
    for (int r = 1; r < RowCount; ++r) {
        grdMechanical_->SetCells(1, r, run_.mechanical[static_cast<size_t>(r)]);
        grdElectrical_->SetCells(1, r, run_.loss[static_cast<size_t>(r)]);
        grdElectrical_->SetCells(2, r, run_.vswr[static_cast<size_t>(r)]);
    }
    // Refitted after filling, since the column widths follow the new cell texts.
    grdMechanical_->FitColumnsToText();
    grdElectrical_->FitColumnsToText();
    edtFreq_->setText(run_.frequency);
    edtGaindBi_->setText(run_.gainDbi);
    edtGaindBd_->setText(run_.gainDbd);
    edtSystemVSWR_->setText(run_.systemVswr);
    edtSystemRL_->setText(run_.returnLoss);
    QStringList notes;
    if (const QString missing = MissingNote(run_); !missing.isEmpty())
        notes << missing;
    // site_ is non-null here because performance_ exists only once FormShow has set both.
    if (const auto stored = StoredEntriesNote(*site_))
        notes << *stored;
    lblMissing_->setText(notes.join(QLatin1Char(' ')));
    // The tooltip repeats the whole note in case the wrapped label cannot show all of it.
    lblMissing_->setToolTip(lblMissing_->text());
    // The drawing reads run_ by reference, so a repaint is all it needs.
    pbxLine_->update();
}

void TfrmConfigWizard::PageControl1Change() {
    // The power entries are enabled on every tab but Mechanical, and landing on Electrical puts
    // the cursor in the radio output box.
    const bool power = PageControl1_->currentIndex() != TabMechanical;
    pnlPower_->setEnabled(power);
    if (power && PageControl1_->currentWidget() == grdElectrical_)
        edtRadioWatt_->setFocus();
}

void TfrmConfigWizard::edtRadioWattChange() {
    double w = 0;
    if (!fmt::tryToFloat(edtRadioWatt_->text().trimmed(), w))
        return; // half-typed: ignored
    // The value is parsed as a float, and only Next's check demands a whole number. An
    // out-of-range value is reported and leaves watts_ at its last accepted value; e.g. typing
    // another 0 after "100" gives 1000, a message, and figures still for 100 W.
    if (const auto e = TPerformance::RadioOutputError(w)) {
        platform::prompt().message(platform::MsgKind::Plain, *e);
        return;
    }
    watts_ = w;
    UpdatePower();
}

void TfrmConfigWizard::edtCombinerLossChange() {
    double c = 0;
    if (!fmt::tryToFloat(edtCombinerLoss_->text().trimmed(), c))
        return;
    if (const auto e = TPerformance::CombinerLossError(c)) {
        platform::prompt().message(platform::MsgKind::Plain, *e);
        return;
    }
    combinerLoss_ = c;
    UpdatePower();
}

void TfrmConfigWizard::UpdatePower() {
    // With the last accepted entries; an entry never accepted leaves the results empty.
    power_ = TPerformance::Power(run_, watts_, combinerLoss_);
    lblRadiodBm_->setText(power_.radioDbm);
    edtSystemIL_->setText(power_.insertionLoss);
    edtEIRPdbm_->setText(power_.eirpDbm);
    edtERPdbm_->setText(power_.erpDbm);
    edtEIRPw_->setText(power_.eirpWatts);
    edtSystemEff_->setText(power_.efficiency);
    pbxLine_->update();
    // The all-runs table uses the same entries, so it follows them too.
    FillAllRuns();
}

void TfrmConfigWizard::FillAllRuns() {
    if (!performance_)
        return;
    const std::vector<RunRow> rows = AllRuns(*performance_, watts_, combinerLoss_);
    // One header row plus one row per run, set from the current list each time.
    grdAllRuns_->SetRowCount(static_cast<int>(rows.size()) + 1);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const RunRow &row = rows[static_cast<size_t>(i)];
        const QString cells[] = {row.run,  row.cable,      row.length, row.lineLoss,
                                 row.vswr, row.returnLoss, row.eirpDbm};
        // Seven cells in RunRow's field order, matching the seven headers of grdAllRuns_.
        for (int c = 0; c < 7; ++c)
            grdAllRuns_->SetCells(c, i + 1, cells[c]);
    }
    grdAllRuns_->FitColumnsToText();
}

bool TfrmConfigWizard::PageCheck() {
    // Checks the boxes' text as it stands, not the last accepted watts_ and combinerLoss_, so Next
    // judges exactly what the boxes hold.
    const auto checked = CheckEntries(edtRadioWatt_->text(), edtCombinerLoss_->text());
    if (const QString *message = std::get_if<QString>(&checked)) {
        platform::prompt().error(*message);
        return false;
    }
    // entries_ is what PageWrite stores, so it is set only after the check passes.
    entries_ = std::get<PowerEntries>(checked);
    return true;
}

void TfrmConfigWizard::PageWrite() {
    if (site_)
        StoreEntries(*site_, entries_);
}

void TfrmConfigWizard::btnPrintClick() {
    // The summary takes the entry texts as shown, while the figures come from power_, which
    // follows the last accepted entries.
    TfrmConfigReport report(
        ReportDetailLines(run_),
        ReportSummaryValues(run_, power_, edtRadioWatt_->text(), edtCombinerLoss_->text()), Metric());
    if (performance_)
        report.SetRun(std::max(0, cboRuns_->currentIndex()) + 1, performance_->RunCount(),
                      run_.mechanical[RowMainFeeder]);
    report.AddLineDrawing(run_, power_);
    // The all-runs table is added only when there is more than one run to compare.
    if (performance_ && performance_->RunCount() > 1)
        report.AddAllRuns(AllRuns(*performance_, watts_, combinerLoss_));
    if (preview_)
        preview_(window(), report);
}

} // namespace vema::config
