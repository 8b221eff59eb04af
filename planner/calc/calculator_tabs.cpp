/*
 * Defines the four calculator tabs as data: each tab's inputs (control name, option, captions,
 * range, initial value, step, decimals) and its outputs (field name, caption, unit, and the inputs
 * that recompute it). CalculatorTabs builds the list once, in a function-local static on the first
 * call. TabRules indexes that list by the enum value, so makeTabs must append tabs in CalcTab
 * order. OutputTexts turns input values into display texts with the rf_formulas functions, and
 * InputError checks a value against an input's range and decimals.
 */
#include "planner/calc/calculator_tabs.h"

#include "common/platform/formats.h"
#include "planner/calc/rf_formulas.h"

#include <algorithm>
#include <cmath>

namespace vema::calc {

namespace {

// Leaves step at 1 and decimals at 0 from CalcInput's defaults; callers change them afterwards
// where needed, as the GHz control does.
CalcInput input(const char *control, const char *option, const char *caption, const char *unit,
                double minimum, double maximum, double initial, const char *note = "") {
    CalcInput in;
    in.control = QLatin1String(control);
    in.option = QLatin1String(option);
    in.caption = QLatin1String(caption);
    in.unit = QLatin1String(unit);
    in.note = QLatin1String(note);
    in.minimum = minimum;
    in.maximum = maximum;
    in.initial = initial;
    return in;
}

// `inputs` lists positions in the same tab's inputs; with onShow false the field stays empty until
// one of them changes.
CalcOutput output(const char *control, const char *caption, const char *unit, QList<int> inputs,
                  bool onShow = true) {
    CalcOutput out;
    out.control = QLatin1String(control);
    out.caption = QLatin1String(caption);
    out.unit = QLatin1String(unit);
    out.inputs = std::move(inputs);
    out.onShow = onShow;
    return out;
}

QList<CalcTabRules> makeTabs() {
    QList<CalcTabRules> tabs;
    {
        CalcTabRules t{CalcTab::VerticalIsolation,
                       QStringLiteral("tsVerticalIsolation"),
                       QStringLiteral("&Vertical Isolation"),
                       QStringLiteral("vertical-isolation"),
                       {},
                       {}};
        t.inputs << input("spnVerticalDistance", "distance", "Distance between the two antennas (in feet)",
                          "", 1, 100, 1)
                 << input("spnVerticalFrequency", "frequency", "Frequency (MHz)", "", 1, 6000, 1920);
        // {0, 1} are the distance and frequency inputs above.
        t.outputs << output("edtVerticalIsolation", "Isolation (dB)", "", {0, 1});
        tabs << t;
    }
    {
        CalcTabRules t{CalcTab::HorizontalIsolation,
                       QStringLiteral("tsHorizontalIsolation"),
                       QStringLiteral("&Horizontal Isolation"),
                       QStringLiteral("horizontal-isolation"),
                       {},
                       {}};
        // The same note goes under both gain controls.
        const char *beam = "(at 90 degrees from peak of beam)";
        t.inputs << input("spnHorizontalFrequency", "frequency", "Frequency (MHz)", "", 1, 6000, 1920)
                 << input("spnGain1", "gain1", "Gain dBd", "", 1, 30, 1, beam)
                 << input("spnGain2", "gain2", "Gain dBd", "", 1, 30, 1, beam)
                 << input("spnHorizontalDistance", "distance", "Distance", "(Feet)", 1, 100, 1);
        t.outputs << output("edtHorizontalIsolation", "Isolation (dB)", "", {0, 1, 2, 3});
        tabs << t;
    }
    {
        CalcTabRules t{CalcTab::Wavelength,
                       QStringLiteral("tsWavelength"),
                       QStringLiteral("&Wavelength"),
                       QStringLiteral("wavelength"),
                       {},
                       {}};
        t.inputs << input("spnWavelengthMHz", "frequency", "Frequency", "MHz", 1, 6000, 1920);
        // With two decimals the GHz control steps by 0.2, and InputError accepts 1.95 but refuses
        // 1.955.
        CalcInput ghz = input("spnWavelengthGHz", "ghz", "Frequency", "GHz", 0.01, 60, 1.9);
        ghz.step = 0.2;
        ghz.decimals = 2;
        t.inputs << ghz;
        // "Wavelength (Feet)" follows the MHz control only, from its first change.
        t.outputs << output("edtWavelengthFeet", "Wavelength (Feet)", "", {0}, false)
                  << output("edtWavelengthSizeFt", "Wavelength Size", "ft", {1})
                  << output("edtWavelengthSizeCm", "Wavelength Size", "cm", {1});
        tabs << t;
    }
    {
        CalcTabRules t{CalcTab::Downtilt,
                       QStringLiteral("tsDowntilt"),
                       QStringLiteral("&Downtilt Illuminator"),
                       QStringLiteral("downtilt"),
                       {},
                       {}};
        t.inputs << input("spnHAAT", "haat", "Antenna HAAT", "ft.", 1, 1000, 100,
                          "(Height Above Average Terrain)")
                 << input("spnBeamwidth", "beamwidth", "Vertical Beamwidth", "Degrees", 1, 30, 15)
                 << input("spnDowntilt", "downtilt", "Downtilt ", "Degrees", 0, 30, 1);
        // Every downtilt result depends on all three inputs: HAAT, beamwidth and downtilt.
        const QList<int> all{0, 1, 2};
        t.outputs << output("edtHorizonMi", "Radio Horizon", "mi.", all)
                  << output("edtHorizonKm", "Radio Horizon", "km", all)
                  << output("edtLower3dBMi", "Lower 3 dB", "mi.", all)
                  << output("edtLower3dBKm", "Lower 3 dB", "km", all)
                  << output("edtMainLobeMi", "Main Lobe", "mi.", all)
                  << output("edtMainLobeKm", "Main Lobe", "km", all)
                  << output("edtUpper3dBMi", "Upper 3 dB", "mi.", all)
                  << output("edtUpper3dBKm", "Upper 3 dB", "km", all);
        tabs << t;
    }
    return tabs;
}

QString twoDecimals(double value) {
    return fmt::fixed(value, 2);
}

// The mile and kilometre texts of a ground distance.
void addDistance(QStringList &texts, const std::optional<double> &miles) {
    // A missing distance means the edge never meets the ground. Both the miles and the kilometres
    // field then show OverTheHorizon, so each distance always adds two texts.
    if (miles) {
        texts << twoDecimals(*miles) << twoDecimals(MilesToKilometres(*miles));
    } else {
        texts << OverTheHorizon << OverTheHorizon;
    }
}

} // namespace

QString CalcOutput::label() const {
    return unit.isEmpty() ? caption : caption + QStringLiteral(" (") + unit + QLatin1Char(')');
}

const QList<CalcTabRules> &CalculatorTabs() {
    static const QList<CalcTabRules> tabs = makeTabs();
    return tabs;
}

const CalcTabRules &TabRules(CalcTab tab) {
    // Indexing by the enum's integer works only because makeTabs appends the tabs in enum order;
    // any other order would return the wrong rules.
    return CalculatorTabs().at(static_cast<int>(tab));
}

std::optional<CalcTab> TabOfCommand(const QString &command) {
    for (const CalcTabRules &t : CalculatorTabs())
        if (t.command == command)
            return t.tab;
    return std::nullopt;
}

QStringList OutputTexts(CalcTab tab, const QList<double> &values) {
    // A missing value reads as 0.0, so a short list cannot index out of range.
    const auto v = [&values](int i) { return i < values.size() ? values.at(i) : 0.0; };
    QStringList texts;
    switch (tab) {
    case CalcTab::VerticalIsolation:
        texts << twoDecimals(VerticalIsolation(v(0), v(1)));
        break;
    case CalcTab::HorizontalIsolation:
        texts << twoDecimals(HorizontalIsolation(v(0), v(1), v(2), v(3)));
        break;
    case CalcTab::Wavelength: {
        // The wavelength size comes from the GHz input (position 1) and Wavelength (Feet) from the
        // MHz input (position 0), matching each output's inputs list.
        const WavelengthSize size = WavelengthFromGHz(v(1));
        texts << fmt::general(WavelengthFeet(v(0))) << twoDecimals(size.feet)
              << twoDecimals(size.centimetres);
        break;
    }
    case CalcTab::Downtilt: {
        // Four distances at two texts each give the eight downtilt outputs, in their order.
        const DowntiltCoverage c = Downtilt(v(0), v(1), v(2));
        addDistance(texts, c.radioHorizon);
        addDistance(texts, c.lower3dB);
        addDistance(texts, c.mainLobe);
        addDistance(texts, c.upper3dB);
        break;
    }
    }
    return texts;
}

std::optional<QString> InputError(const CalcInput &input, double value) {
    // NaN fails isfinite and is refused here; the two comparisons alone would let it through,
    // since every comparison with NaN is false.
    if (!std::isfinite(value) || value < input.minimum || value > input.maximum)
        return QStringLiteral("--%1 %2 is outside the range %3 to %4")
            .arg(input.option, fmt::general(value), fmt::general(input.minimum), fmt::general(input.maximum));
    // Scaling by 10 to the power of decimals turns an allowed value into a whole number: with 2
    // decimals, 1.95 becomes 195 and passes, while 1.955 becomes 195.5 and is refused.
    const double scaled = value * std::pow(10.0, input.decimals);
    // The tolerance is relative, 1e-6 of the scaled value and never below 1e-6, so that
    // floating-point error in a product such as 1.9 × 100 is not taken for an extra decimal.
    if (std::abs(scaled - std::round(scaled)) > 1e-6 * std::max(1.0, std::abs(scaled))) {
        if (input.decimals == 0)
            return QStringLiteral("--%1 takes a whole number, not %2").arg(input.option, fmt::general(value));
        return QStringLiteral("--%1 takes at most %2 decimals, not %3")
            .arg(input.option)
            .arg(input.decimals)
            .arg(fmt::general(value));
    }
    return std::nullopt;
}

} // namespace vema::calc
