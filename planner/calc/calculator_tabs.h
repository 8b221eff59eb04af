#pragma once
// The calculator's four tabs without a window: each tab's number controls
// (caption, range, step, initial value), its result fields and the texts they
// show for given values. The window TfrmVovozidov and `vema-cli calc` are both
// built from this table, so they share ranges, defaults and formats.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace vema::calc {

enum class CalcTab { VerticalIsolation, HorizontalIsolation, Wavelength, Downtilt };

// A number control of a tab.
struct CalcInput {
    QString control; // the spin box's object name
    QString option;  // its vema-cli option, without "--"
    QString caption; // the text before the control
    QString unit;    // the text after it ("" for none)
    QString note;    // a line under it ("" for none)
    double minimum = 0;
    double maximum = 0;
    double step = 1;
    double initial = 0;
    int decimals = 0; // 0: a whole-number control
};

// A read-only result field of a tab.
struct CalcOutput {
    QString control; // the edit's object name
    QString caption; // the text before it; fields of one caption share a line
    QString unit;    // the text after it ("" for none)
    // The inputs (positions in CalcTabRules::inputs) whose change recomputes it.
    QList<int> inputs;
    // Whether it is computed when the tab is shown (else it stays empty until
    // one of its inputs changes).
    bool onShow = true;
    // "caption (unit)", or the caption alone: what vema-cli prints before the value.
    QString label() const;
};

struct CalcTabRules {
    CalcTab tab;
    QString tabControl; // the tab page's object name
    QString caption;    // the tab's caption, with its "&"
    QString command;    // the vema-cli calculation's name
    QList<CalcInput> inputs;
    QList<CalcOutput> outputs;
};

// The four tabs in the window's order.
const QList<CalcTabRules> &CalculatorTabs();
const CalcTabRules &TabRules(CalcTab tab);
// The tab whose vema-cli name is `command`, or nothing.
std::optional<CalcTab> TabOfCommand(const QString &command);

// The texts of every result field of `tab` (in the order of its outputs) for
// the inputs' `values` (in the order of its inputs): "%0.2f" numbers, the
// general format for "Wavelength (Feet)", "Somewhere over the Horizon" for a
// beam edge that never meets the ground.
QStringList OutputTexts(CalcTab tab, const QList<double> &values);

inline const QString OverTheHorizon = QStringLiteral("Somewhere over the Horizon");

// Why `value` does not fit `input` (outside its range, or more decimals than
// the control holds), or nothing when it fits.
std::optional<QString> InputError(const CalcInput &input, double value);

} // namespace vema::calc
