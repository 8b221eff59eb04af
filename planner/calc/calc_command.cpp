/*
 * Runs one calculator tab from the command line and prints its results. RunCalc finds the tab
 * named by the first argument and starts every input at its initial value. It then reads --option
 * value pairs and throws on an unknown, repeated, missing, non-numeric or out-of-range value.
 * Finally OutputTexts supplies the texts printed after each output's label. CalcUsage and the
 * error messages are built from the same tab table, so the listed options and ranges follow it.
 */
#include "planner/calc/calc_command.h"

#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/calc/calculator_tabs.h"

#include <QTextStream>

namespace vema::calc {

namespace {

// The calculation names in table order, used in error messages.
QStringList commandNames() {
    QStringList names;
    for (const CalcTabRules &t : CalculatorTabs())
        names << t.command;
    return names;
}

QString optionList(const CalcTabRules &t) {
    QStringList options;
    for (const CalcInput &in : t.inputs)
        options << QStringLiteral("--") + in.option;
    return options.join(QStringLiteral(", "));
}

} // namespace

QString CalcUsage() {
    QString text = QStringLiteral(
        "  vema-cli calc vertical-isolation|horizontal-isolation|wavelength|downtilt [--name value ...]\n"
        "      Runs one tab of the calculator and prints each result as the window shows it,\n"
        "      one \"label: value\" a line. Options (range, value when not given):\n");
    for (const CalcTabRules &t : CalculatorTabs()) {
        QStringList options;
        for (const CalcInput &in : t.inputs)
            options << QStringLiteral("--%1 (%2 to %3, %4)")
                           .arg(in.option, fmt::general(in.minimum), fmt::general(in.maximum),
                                fmt::general(in.initial));
        text += QStringLiteral("        %1: %2\n").arg(t.command, options.join(QStringLiteral(" ")));
    }
    return text;
}

int RunCalc(const QStringList &arguments, QTextStream &out, QTextStream &) {
    if (arguments.isEmpty())
        throw UsageError(
            QStringLiteral("calc needs a calculation: %1").arg(commandNames().join(QStringLiteral(", "))));
    const std::optional<CalcTab> tab = TabOfCommand(arguments.first());
    if (!tab)
        throw UsageError(QStringLiteral("calc has no calculation \"%1\" (it has %2)")
                             .arg(arguments.first(), commandNames().join(QStringLiteral(", "))));
    const CalcTabRules &rules = TabRules(*tab);

    QList<double> values;
    QList<bool> given;
    // values and given run parallel to rules.inputs: position k holds input k's current value and
    // whether the command line set it.
    for (const CalcInput &in : rules.inputs) {
        values << in.initial;
        given << false;
    }
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &a = arguments.at(i);
        int which = -1;
        // A linear search over the tab's options; which stays -1 when none matches.
        for (int k = 0; k < rules.inputs.size(); ++k)
            if (a == QStringLiteral("--") + rules.inputs.at(k).option)
                which = k;
        if (which < 0)
            throw UsageError(QStringLiteral("calc %1 has no option %2 (its options: %3)")
                                 .arg(rules.command, a, optionList(rules)));
        if (given.at(which))
            throw UsageError(QStringLiteral("%1 is given twice").arg(a));
        // The value must be the next argument; for example ["downtilt", "--haat"] ends before any
        // value and is refused.
        if (i + 1 >= arguments.size())
            throw UsageError(QStringLiteral("%1 needs a value").arg(a));
        // The pre-increment consumes the value, so the loop's next step reads the following
        // option.
        const QString text = arguments.at(++i);
        double value = 0;
        if (!fmt::tryToFloat(text, value))
            throw UsageError(QStringLiteral("%1 takes a number, not \"%2\"").arg(a, text));
        // A range or decimals problem is thrown as vema::Error rather than UsageError: the command
        // line is well formed, but the value does not fit the control.
        if (const auto error = InputError(rules.inputs.at(which), value))
            throw Error(*error);
        values[which] = value;
        given[which] = true;
    }

    const QStringList texts = OutputTexts(*tab, values);
    // texts holds one entry per output in the same order, so index k pairs with outputs[k].
    for (int k = 0; k < rules.outputs.size(); ++k)
        out << rules.outputs.at(k).label() << ": " << texts.at(k) << '\n';
    return 0;
}

} // namespace vema::calc
