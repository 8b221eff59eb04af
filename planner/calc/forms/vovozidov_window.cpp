/*
 * Builds the calculator dialog from the table of calculator tabs and keeps each tab's result
 * fields in step with its spin boxes. The constructor makes one Tab record per table entry, and
 * buildTab fills that record's inputs and outputs lists in table order, so connectInput and
 * recalculate can name a field by its position. Any input change, tab switch or show goes through
 * recalculate. It reads all of the tab's boxes, asks OutputTexts for every result and writes only
 * the fields the trigger affects. The downtilt tab also passes its first three inputs to the
 * side-view picture.
 */
#include "planner/calc/forms/vovozidov_window.h"

#include "common/platform/folders.h"
#include "planner/calc/forms/calc_pictures.h"
#include "planner/widgets/form_support.h"

#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vema::calc {

namespace {

QLabel *label(QWidget *parent, const QString &text) {
    return new QLabel(text, parent);
}

// A grey, read-only field that takes no focus, so Tab moves only between the input boxes; it
// carries the output's control name as its object name.
QLineEdit *resultEdit(QWidget *parent, const CalcOutput &output, int minimumWidth) {
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(output.control);
    edit->setReadOnly(true);
    edit->setFocusPolicy(Qt::NoFocus);
    edit->setMinimumWidth(minimumWidth);
    QPalette pal = edit->palette();
    pal.setColor(QPalette::Base, QColor(240, 240, 240));
    edit->setPalette(pal);
    return edit;
}

} // namespace

// Compares Qt's platform plugin name; offscreen and minimal are the plugins that run without a
// display.
bool HeadlessRun() {
    const QString platform = QGuiApplication::platformName();
    return platform == QLatin1String("offscreen") || platform == QLatin1String("minimal");
}

TfrmVovozidov::TfrmVovozidov(QWidget *parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVovozidov"));
    setWindowTitle(QStringLiteral("VovozIdov"));
    auto *layout = new QVBoxLayout(this);
    PageControl1_ = new QTabWidget(this);
    PageControl1_->setObjectName(QStringLiteral("PageControl1"));
    layout->addWidget(PageControl1_);
    // The Tab record is appended before buildTab runs, and buildTab writes the widgets into it
    // through the reference; the reference is used only during that call, before the next append.
    for (const CalcTabRules &rules : CalculatorTabs()) {
        tabs_.append(Tab{rules.tab, {}, {}});
        PageControl1_->addTab(buildTab(tabs_.last()), rules.caption);
    }
    PageControl1_->setCurrentIndex(0);
    // Connected only after all tabs are added and the first is selected, so the currentChanged
    // raised by adding the first tab does not recalculate a half-built window; the first results
    // come from showEvent.
    connect(PageControl1_, &QTabWidget::currentChanged, this, &TfrmVovozidov::PageControl1Change);
    resize(600, 500);
    widgets::ApplyFormPosition(this, QPoint(120, 40));

    // The start sound plays while the window is open; without a screen there is none.
    if (!HeadlessRun())
        sound_.play(platform::Folders::resolveExisting(platform::Folders::appFolder(),
                                                       QStringLiteral("dat\\sfintro.wav")));
}

TfrmVovozidov::~TfrmVovozidov() {
    sound_.stop();
}

// Stops the sound as soon as the dialog is accepted or rejected, not only when it is destroyed;
// the destructor covers a window torn down without being closed.
void TfrmVovozidov::done(int result) {
    sound_.stop();
    QDialog::done(result);
}

void TfrmVovozidov::showEvent(QShowEvent *event) {
    QDialog::showEvent(event);
    // -1 selects the on-show fields of whichever tab is current, so a window shown again
    // recomputes them from the boxes' present values.
    recalculate(PageControl1_->currentIndex(), -1);
}

void TfrmVovozidov::PageControl1Change(int index) {
    // Switching tabs refreshes the new tab's on-show fields from the values its boxes kept while
    // it was hidden.
    recalculate(index, -1);
}

// A positive decimals count gives a QDoubleSpinBox; zero or less gives a QSpinBox, whose range,
// step and start value are the table's doubles truncated toward zero, e.g. 12.9 becomes 12.
QAbstractSpinBox *TfrmVovozidov::spinBox(QWidget *parent, const CalcInput &input) {
    QAbstractSpinBox *box = nullptr;
    if (input.decimals > 0) {
        auto *d = new QDoubleSpinBox(parent);
        d->setDecimals(input.decimals);
        d->setRange(input.minimum, input.maximum);
        d->setSingleStep(input.step);
        d->setValue(input.initial);
        box = d;
    } else {
        auto *s = new QSpinBox(parent);
        s->setRange(static_cast<int>(input.minimum), static_cast<int>(input.maximum));
        s->setSingleStep(static_cast<int>(input.step));
        s->setValue(static_cast<int>(input.initial));
        box = s;
    }
    box->setObjectName(input.control);
    box->setMinimumWidth(80);
    return box;
}

// Caption, box and unit go on one grid row, and the note goes under them across the first three
// columns; the box is stored at its table index in t.inputs, which buildTab has already filled
// with nulls.
QWidget *TfrmVovozidov::inputRow(QWidget *parent, Tab &t, int input) {
    const CalcInput &in = TabRules(t.tab).inputs.at(input);
    auto *row = new QWidget(parent);
    auto *grid = new QGridLayout(row);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label(row, in.caption), 0, 0);
    QAbstractSpinBox *box = spinBox(row, in);
    t.inputs[input] = box;
    grid->addWidget(box, 0, 1);
    if (!in.unit.isEmpty())
        grid->addWidget(label(row, in.unit), 0, 2);
    if (!in.note.isEmpty())
        grid->addWidget(label(row, in.note), 1, 0, 1, 3);
    // The empty fourth column takes the spare width, keeping the row packed to the left.
    grid->setColumnStretch(3, 1);
    connectInput(box, static_cast<int>(t.tab), input);
    return row;
}

// The lambdas ignore the signal's value because recalculate re-reads every box of the tab. tab is
// a CalcTab value cast to int that recalculate uses as a position in tabs_, so the enum's order
// has to match the order of CalculatorTabs().
void TfrmVovozidov::connectInput(QAbstractSpinBox *box, int tab, int input) {
    if (auto *s = qobject_cast<QSpinBox *>(box))
        connect(s, &QSpinBox::valueChanged, this, [this, tab, input] { recalculate(tab, input); });
    else if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
        connect(d, &QDoubleSpinBox::valueChanged, this, [this, tab, input] { recalculate(tab, input); });
}

QWidget *TfrmVovozidov::buildTab(Tab &t) {
    const CalcTabRules &rules = TabRules(t.tab);
    auto *page = new QWidget;
    page->setObjectName(rules.tabControl);
    // One null slot per input, so inputRow and the downtilt loop can set each box by its index
    // whatever order the layout builds them in.
    for (int i = 0; i < rules.inputs.size(); ++i)
        t.inputs << nullptr;
    // Downtilt result fields are made wide enough for the OverTheHorizon text plus 16 pixels; the
    // other tabs' fields are 110 pixels.
    const int wide = fontMetrics().horizontalAdvance(OverTheHorizon) + 16;
    for (const CalcOutput &out : rules.outputs)
        t.outputs << resultEdit(page, out, t.tab == CalcTab::Downtilt ? wide : 110);

    // A line of result fields of one caption: caption, then each field and its unit.
    const auto resultLine = [&](QGridLayout *grid, int row, QList<int> outputs) {
        // The caption comes only from the line's first output; the rest add just their field and
        // unit. With {1, 2} the columns run caption, field 1, unit 1, field 2, unit 2, which is
        // why the callers stretch column 5.
        grid->addWidget(label(page, rules.outputs.at(outputs.first()).caption), row, 0);
        int column = 1;
        for (int o : outputs) {
            grid->addWidget(t.outputs.at(o), row, column++);
            grid->addWidget(label(page, rules.outputs.at(o).unit), row, column++);
        }
    };

    auto *layout = new QVBoxLayout(page);
    switch (t.tab) {
    case CalcTab::VerticalIsolation:
    case CalcTab::HorizontalIsolation: {
        auto *body = new QHBoxLayout;
        auto *left = new QVBoxLayout;
        // Vertical isolation has two inputs, 0 and 1. Horizontal has four: 0 on its own, 1 and 2
        // each in an Antenna group box, then 3.
        if (t.tab == CalcTab::VerticalIsolation) {
            left->addWidget(inputRow(page, t, 0));
            left->addWidget(inputRow(page, t, 1));
        } else {
            left->addWidget(inputRow(page, t, 0));
            for (int antenna : {1, 2}) {
                auto *box = new QGroupBox(QStringLiteral("Antenna %1").arg(antenna), page);
                box->setObjectName(QStringLiteral("grpAntenna%1").arg(antenna));
                auto *v = new QVBoxLayout(box);
                v->addWidget(inputRow(box, t, antenna));
                left->addWidget(box);
            }
            left->addWidget(inputRow(page, t, 3));
        }
        left->addSpacing(12);
        auto *results = new QGridLayout;
        resultLine(results, 0, {0});
        results->setColumnStretch(3, 1);
        left->addLayout(results);
        left->addStretch(1);
        body->addLayout(left, 1);
        // Stretch 0 and top alignment keep the sketch at its size hint on the right while the
        // inputs take the remaining width.
        body->addWidget(new TCalcSketch(t.tab == CalcTab::VerticalIsolation
                                            ? TCalcSketch::Kind::VerticalPair
                                            : TCalcSketch::Kind::HorizontalPair,
                                        page),
                        0, Qt::AlignTop);
        layout->addLayout(body, 1);
        break;
    }
    case CalcTab::Wavelength: {
        auto *body = new QHBoxLayout;
        auto *left = new QVBoxLayout;
        auto *mhz = new QGroupBox(QStringLiteral("MHz"), page);
        mhz->setObjectName(QStringLiteral("grpMHz"));
        auto *mhzLayout = new QVBoxLayout(mhz);
        // Each group box holds one input with its result fields under it: input 0 with output 0,
        // and input 1 with outputs 1 and 2 on one line.
        mhzLayout->addWidget(inputRow(mhz, t, 0));
        auto *feet = new QGridLayout;
        resultLine(feet, 0, {0});
        feet->setColumnStretch(3, 1);
        mhzLayout->addLayout(feet);
        auto *ghz = new QGroupBox(QStringLiteral("GHz"), page);
        ghz->setObjectName(QStringLiteral("grpGHz"));
        auto *ghzLayout = new QVBoxLayout(ghz);
        ghzLayout->addWidget(inputRow(ghz, t, 1));
        auto *size = new QGridLayout;
        resultLine(size, 0, {1, 2});
        size->setColumnStretch(5, 1);
        ghzLayout->addLayout(size);
        left->addWidget(mhz);
        left->addWidget(ghz);
        left->addStretch(1);
        body->addLayout(left, 1);
        body->addWidget(new TCalcSketch(TCalcSketch::Kind::Wave, page), 0, Qt::AlignTop);
        layout->addLayout(body, 1);
        break;
    }
    case CalcTab::Downtilt: {
        // One line per input: caption, box, unit and its note.
        auto *inputs = new QGridLayout;
        // The downtilt inputs share a single grid instead of inputRow's per-row grids, so boxes
        // and units line up in columns; the note goes to the right in column 3 instead of below.
        for (int i = 0; i < rules.inputs.size(); ++i) {
            const CalcInput &in = rules.inputs.at(i);
            inputs->addWidget(label(page, in.caption), i, 0);
            QAbstractSpinBox *box = spinBox(page, in);
            t.inputs[i] = box;
            connectInput(box, static_cast<int>(t.tab), i);
            inputs->addWidget(box, i, 1);
            inputs->addWidget(label(page, in.unit), i, 2);
            if (!in.note.isEmpty())
                inputs->addWidget(label(page, in.note), i, 3);
        }
        inputs->setColumnStretch(4, 1);
        layout->addLayout(inputs);
        // Kept in imgDowntilt_ so recalculate can feed it. It gets the layout's stretch, so extra
        // height goes to the picture.
        imgDowntilt_ = new TDowntiltView(page);
        layout->addWidget(imgDowntilt_, 1);
        auto *results = new QGridLayout;
        for (int r = 0; r < 4; ++r)
            resultLine(results, r, {2 * r, 2 * r + 1});
        results->setColumnStretch(5, 1);
        layout->addLayout(results);
        break;
    }
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    auto *close = new QPushButton(QStringLiteral("&Close"), page);
    // mid(2) drops the first two characters of the tab control's name, so a page named e.g.
    // "tsWave" gets "btnCloseWave".
    close->setObjectName(QStringLiteral("btnClose") + rules.tabControl.mid(2));
    // Each page has its own Close button. Each one accepts the dialog, which also stops the sound
    // through done.
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    return page;
}

// One value per input in table order. A slot holding no spin box gives 0.0, so the list length
// equals the number of inputs.
QList<double> TfrmVovozidov::values(const Tab &t) const {
    QList<double> v;
    for (QAbstractSpinBox *box : t.inputs) {
        if (auto *s = qobject_cast<QSpinBox *>(box))
            v << s->value();
        else if (auto *d = qobject_cast<QDoubleSpinBox *>(box))
            v << d->value();
        else
            v << 0.0;
    }
    return v;
}

void TfrmVovozidov::recalculate(int tab, int input) {
    // The index comes from a signal or from a cast CalcTab value, so it is range-checked before
    // use.
    if (tab < 0 || tab >= tabs_.size())
        return;
    const Tab &t = tabs_.at(tab);
    const CalcTabRules &rules = TabRules(t.tab);
    const QList<double> v = values(t);
    // The texts of all outputs are computed each time; the loop below only decides which fields to
    // overwrite.
    const QStringList texts = OutputTexts(t.tab, v);
    for (int o = 0; o < rules.outputs.size(); ++o) {
        const CalcOutput &out = rules.outputs.at(o);
        // -1 writes the fields marked onShow, and an input index writes the fields whose input
        // list contains it; every other field keeps its last text.
        if (input < 0 ? out.onShow : out.inputs.contains(input))
            t.outputs.at(o)->setText(texts.at(o));
    }
    // The picture is refreshed on every recalculation of the Downtilt tab, with inputs 0, 1 and 2
    // as height, beamwidth and downtilt; value() gives 0 for a missing entry.
    if (t.tab == CalcTab::Downtilt && imgDowntilt_)
        imgDowntilt_->SetCoverage(v.value(0), v.value(1), v.value(2));
}

void ShowCalculator(QWidget *owner) {
    // On the stack: exec blocks until the dialog closes, and the window is destroyed on return.
    TfrmVovozidov frm(owner);
    frm.exec();
}

} // namespace vema::calc
