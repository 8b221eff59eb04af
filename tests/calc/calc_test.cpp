// The calculator's results as its fields show them, and vema-cli's calc
// command with the window's ranges.
#include "common/platform/errors.h"
#include "planner/calc/calc_command.h"
#include "planner/calc/calculator_tabs.h"
#include "planner/calc/rf_formulas.h"
#include "tests/support/print_qt.h"

#include <gtest/gtest.h>

#include <QTextStream>

using namespace vema;
using namespace vema::calc;

namespace {

const QString OTH = OverTheHorizon;

struct Case {
    const char *name;
    CalcTab tab;
    QList<double> values;
    QStringList texts;
};

// Each row: the inputs of one tab and the texts of all its result fields.
const Case kCases[] = {
    // λ = 984 / 1920 = 0.5125 ft; 28 + 40·log10(1 / 0.5125) = 28 + 40 × 0.29030 = 39.61.
    {"vertical 1 ft 1920 MHz", CalcTab::VerticalIsolation, {1, 1920}, {"39.61"}},
    // d = λ: 28 + 40·log10(1) = 28 exactly (984 MHz gives λ = 1 ft).
    {"vertical one wavelength", CalcTab::VerticalIsolation, {1, 984}, {"28.00"}},
    // 22 + 20·log10(10 / 0.5125) − (1 + 2.15) − (1 + 2.15) = 22 + 25.806 − 6.3 = 41.51 (gains counted as
    // dBi).
    {"horizontal 10 ft gains 1 dBd", CalcTab::HorizontalIsolation, {1920, 1, 1, 10}, {"41.51"}},
    // 22 + 20·log10(1 / 0.5125) − 2 × 32.15 = 22 + 5.806 − 64.3 = −36.49: shown as computed.
    {"horizontal close, high gains", CalcTab::HorizontalIsolation, {1920, 30, 30, 1}, {"-36.49"}},
    // Feet from 1920 MHz in the general format; 984 / 1900 = 0.5179 ft = 15.785 cm from 1.9 GHz.
    {"wavelength 1920 MHz, 1.9 GHz", CalcTab::Wavelength, {1920, 1.9}, {"0.5125", "0.52", "15.79"}},
    // 984 / 7 = 140.571428571429 (15 digits); 984 / 60000 = 0.0164 ft = 0.49987 cm.
    {"wavelength 7 MHz, 60 GHz", CalcTab::Wavelength, {7, 60}, {"140.571428571429", "0.02", "0.50"}},
    // H 100, B 15, T 1: horizon √200 = 14.142 mi (22.759 km); lower 100 / tan 8.5° / 5280 = 0.1267 mi
    // (0.2039 km); main 100 / tan 1° / 5280 = 1.0850 mi (1.7462 km); upper 1 − 7.5 < 0.
    {"downtilt 100 ft, 15°, 1°",
     CalcTab::Downtilt,
     {100, 15, 1},
     {"14.14", "22.76", "0.13", "0.20", "1.09", "1.75", OTH, OTH}},
    // T 0: main lobe and upper edge never meet the ground; lower 100 / tan 7.5° / 5280 = 0.1439 mi (0.2315
    // km).
    {"downtilt 0°", CalcTab::Downtilt, {100, 15, 0}, {"14.14", "22.76", "0.14", "0.23", OTH, OTH, OTH, OTH}},
    // T 10, B 10: lower 100 / tan 15° / 5280 = 0.0707 mi (0.1137 km); main tan 10°: 0.1074 mi (0.1729 km);
    // upper 100 / tan 5° / 5280 = 0.2165 mi (0.3484 km).
    {"downtilt T 10 B 10",
     CalcTab::Downtilt,
     {100, 10, 10},
     {"14.14", "22.76", "0.07", "0.11", "0.11", "0.17", "0.22", "0.35"}},
    // T − B/2 = 0 exactly: the upper edge runs level, over the horizon; lower tan 10° → 0.1074 mi
    // (0.1729 km), main tan 5° → 0.2165 mi (0.3484 km).
    {"downtilt upper edge level",
     CalcTab::Downtilt,
     {100, 10, 5},
     {"14.14", "22.76", "0.11", "0.17", "0.22", "0.35", OTH, OTH}},
    // H 1000, B 1, T 30: horizon √2000 = 44.72 mi (71.97 km); lower tan 30.5° → 0.3215 mi (0.5174 km);
    // main tan 30° → 0.3280 mi (0.5279 km); upper tan 29.5° → 0.3348 mi (0.5387 km).
    {"downtilt 1000 ft, narrow beam",
     CalcTab::Downtilt,
     {1000, 1, 30},
     {"44.72", "71.97", "0.32", "0.52", "0.33", "0.53", "0.33", "0.54"}},
};

void PrintTo(const Case &c, std::ostream *os) {
    *os << c.name;
}

class CalcTabsTest : public ::testing::TestWithParam<Case> {};

TEST_P(CalcTabsTest, ResultFieldsShowTheFormulasInTheirFormats) {
    const Case &c = GetParam();
    EXPECT_EQ(OutputTexts(c.tab, c.values), c.texts);
}

INSTANTIATE_TEST_SUITE_P(Worked, CalcTabsTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case> &info) {
                             std::string n = info.param.name;
                             for (char &ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });

TEST(CalcFormulas, DowntiltDistancesLieAlongTheGround) {
    // H / tan, not H / sin: at 45° the beam meets the ground as far out as the antenna is high.
    EXPECT_NEAR(*GroundDistanceMiles(5280, 45), 1.0, 1e-12);
    EXPECT_FALSE(GroundDistanceMiles(100, 0));
    EXPECT_FALSE(GroundDistanceMiles(100, -3));
    EXPECT_FALSE(GroundDistanceMiles(100, 90));
}

TEST(CalcTabs, InitialValuesAndRangesOfTheControls) {
    // Each row: tab, option, minimum, maximum, initial value.
    struct Row {
        CalcTab tab;
        const char *option;
        double minimum, maximum, initial;
    };
    const Row rows[] = {{CalcTab::VerticalIsolation, "distance", 1, 100, 1},
                        {CalcTab::VerticalIsolation, "frequency", 1, 6000, 1920},
                        {CalcTab::HorizontalIsolation, "frequency", 1, 6000, 1920},
                        {CalcTab::HorizontalIsolation, "gain1", 1, 30, 1},
                        {CalcTab::HorizontalIsolation, "gain2", 1, 30, 1},
                        {CalcTab::HorizontalIsolation, "distance", 1, 100, 1},
                        {CalcTab::Wavelength, "frequency", 1, 6000, 1920},
                        {CalcTab::Wavelength, "ghz", 0.01, 60, 1.9},
                        {CalcTab::Downtilt, "haat", 1, 1000, 100},
                        {CalcTab::Downtilt, "beamwidth", 1, 30, 15},
                        {CalcTab::Downtilt, "downtilt", 0, 30, 1}};
    for (const Row &r : rows) {
        bool found = false;
        for (const CalcInput &in : TabRules(r.tab).inputs) {
            if (in.option != QLatin1String(r.option))
                continue;
            found = true;
            EXPECT_EQ(in.minimum, r.minimum) << r.option;
            EXPECT_EQ(in.maximum, r.maximum) << r.option;
            EXPECT_EQ(in.initial, r.initial) << r.option;
        }
        EXPECT_TRUE(found) << r.option;
    }
}

// vema-cli calc: the output lines, or the error and its kind.
struct CliCase {
    const char *name;
    QStringList arguments;
    QString output; // expected standard output when it succeeds
    QString error;  // part of the message when it fails
    bool usage = false;
};

void PrintTo(const CliCase &c, std::ostream *os) {
    *os << c.name;
}

class CalcCommandTest : public ::testing::TestWithParam<CliCase> {};

TEST_P(CalcCommandTest, PrintsTheFieldsOrRefuses) {
    const CliCase &c = GetParam();
    QString output, errors;
    QTextStream out(&output), err(&errors);
    if (c.error.isEmpty()) {
        EXPECT_EQ(RunCalc(c.arguments, out, err), 0);
        out.flush();
        EXPECT_EQ(output, c.output);
        return;
    }
    try {
        RunCalc(c.arguments, out, err);
        ADD_FAILURE() << "no error";
    } catch (const UsageError &e) {
        EXPECT_TRUE(c.usage) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(c.error)) << e.message().toStdString();
    } catch (const Error &e) {
        EXPECT_FALSE(c.usage) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(c.error)) << e.message().toStdString();
    }
    out.flush();
    EXPECT_TRUE(output.isEmpty());
}

const CliCase kCli[] = {
    {"vertical_defaults", {"vertical-isolation"}, "Isolation (dB): 39.61\n", {}},
    {"horizontal", {"horizontal-isolation", "--distance", "10"}, "Isolation (dB): 41.51\n", {}},
    {"wavelength",
     {"wavelength", "--ghz", "1.9"},
     "Wavelength (Feet): 0.5125\nWavelength Size (ft): 0.52\nWavelength Size (cm): 15.79\n",
     {}},
    {"downtilt",
     {"downtilt", "--haat", "100", "--beamwidth", "15", "--downtilt", "1"},
     "Radio Horizon (mi.): 14.14\nRadio Horizon (km): 22.76\nLower 3 dB (mi.): 0.13\nLower 3 dB (km): 0.20\n"
     "Main Lobe (mi.): 1.09\nMain Lobe (km): 1.75\nUpper 3 dB (mi.): Somewhere over the Horizon\n"
     "Upper 3 dB (km): Somewhere over the Horizon\n",
     {}},
    // H 1000, B 1, T 0: lower 1000 / tan 0.5° / 5280 = 21.7024 mi (34.9266 km).
    {"range_edges",
     {"downtilt", "--haat", "1000", "--beamwidth", "1", "--downtilt", "0"},
     "Radio Horizon (mi.): 44.72\nRadio Horizon (km): 71.97\nLower 3 dB (mi.): 21.70\nLower 3 dB (km): "
     "34.93\n"
     "Main Lobe (mi.): Somewhere over the Horizon\nMain Lobe (km): Somewhere over the Horizon\n"
     "Upper 3 dB (mi.): Somewhere over the Horizon\nUpper 3 dB (km): Somewhere over the Horizon\n",
     {}},
    {"above_range",
     {"vertical-isolation", "--distance", "101"},
     {},
     "--distance 101 is outside the range 1 to 100"},
    {"below_range", {"wavelength", "--ghz", "0.001"}, {}, "--ghz 0.001 is outside the range 0.01 to 60"},
    {"zero_frequency", {"horizontal-isolation", "--frequency", "0"}, {}, "outside the range 1 to 6000"},
    {"negative_tilt", {"downtilt", "--downtilt", "-1"}, {}, "--downtilt -1 is outside the range 0 to 30"},
    {"not_whole", {"downtilt", "--haat", "10.5"}, {}, "--haat takes a whole number"},
    {"too_many_decimals", {"wavelength", "--ghz", "1.905"}, {}, "--ghz takes at most 2 decimals"},
    {"not_a_number",
     {"wavelength", "--frequency", "abc"},
     {},
     "--frequency takes a number, not \"abc\"",
     true},
    {"option_of_another_tab", {"downtilt", "--ghz", "2"}, {}, "calc downtilt has no option --ghz", true},
    {"missing_value", {"vertical-isolation", "--distance"}, {}, "--distance needs a value", true},
    {"given_twice", {"vertical-isolation", "--distance", "2", "--distance", "3"}, {}, "given twice", true},
    {"unknown_calculation", {"isolation"}, {}, "calc has no calculation \"isolation\"", true},
    {"no_calculation", {}, {}, "calc needs a calculation", true},
};

INSTANTIATE_TEST_SUITE_P(Cli, CalcCommandTest, ::testing::ValuesIn(kCli),
                         [](const ::testing::TestParamInfo<CliCase> &info) {
                             return std::string(info.param.name);
                         });

} // namespace
