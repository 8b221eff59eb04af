// The electrical performance of a run, against the formulas: connector loss
// c = 0.05 sqrt(f / 1000); cable loss = feet / 100 x (a sqrt f + b f); system
// reflection G = sqrt(sum of squares), the antenna's and top jumper's scaled
// by k = 10^(-L/10) for the feeder loss L; VSWR (1 + G) / (1 - G), return loss
// -20 log10 G. The band 824-896 MHz gives f = 860 throughout.
#include "planner/config/performance.h"
#include "planner/core/site.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <functional>
#include <map>

using namespace vema;
using namespace vema::config;

namespace {

// A catalog line with the given columns filled ("|" between all columns up to the last).
QString line(const std::map<int, QString> &columns) {
    // Sized by the highest column index plus one, so unnamed columns stay empty and nothing
    // follows the last given column. For example, {2: CX, 4: F} gives "||CX||F". The map must hold
    // at least one column, because its last key is read.
    QStringList fields(columns.rbegin()->first + 1);
    for (const auto &[c, v] : columns)
        fields[c] = v;
    return fields.join(QLatin1Char('|'));
}

// Every test starts from a fresh site on the small catalogs. Table-driven tests call freshSite
// again, so each case starts clean.
class Performance : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        freshSite();
    }
    // A design on the small catalogs below, band 824-896 MHz, no parts yet.
    void freshSite() {
        // The site is built with the shipped settings, and the fields used here are then
        // overwritten.
        site = test::DesignBuilder().shippedSettings().build();
        site->LowFrequency = QStringLiteral("824");
        site->HighFrequency = QStringLiteral("896");
        // The whole-line test expects this connector back as Type N Female in the radio-input row.
        site->RadioConnector = QStringLiteral("NF");
        // Column 7 is dBi 17 with the dBd column empty, which gives 15 dBd. Column 14 is VSWR 1.5,
        // giving a reflection of 0.5 / 2.5 = 0.2. Column 18 is the input type shown as-is.
        site->AntennaLines = CatalogLines(
            QStringLiteral("ANTENNA.DAT"),
            {line({{2, "ANT1"}, {4, "Panel 65"}, {7, "17"}, {8, ""}, {14, "1.5"}, {18, "7-16 DIN"}})});
        // A heading row, then the OM1 row: 12.5 dBi, 10.4 dBd and VSWR 1.3, giving a reflection of
        // 0.3 / 2.3 = 0.1304.
        site->AntDbsLines = CatalogLines(QStringLiteral("ANTDBS.DAT"),
                                         {QStringLiteral("Low|High|Part Number|Description|dBi|dBd|VSWR"),
                                          QStringLiteral("0|8000|OM1||Other panel|0|0|98||12.5|10.4|1.3")});
        // The catalog holds TJ- while the design's part is TJ-6, and the whole line still finds
        // it. Columns 8–11 give the connector rows Type N Male and Type DIN Female. VSWR 1.2 gives
        // 0.0909, and 1.25 gives 0.1111. Columns 28 and 29 are a and b: 0.5·√860 + 0.002·860 =
        // 16.383 dB per 100 ft.
        site->JumperLines = CatalogLines(QStringLiteral("JUMPER.DAT"), {line({{2, "TJ-"},
                                                                              {4, "Top jumper"},
                                                                              {5, "Flexible"},
                                                                              {8, "N"},
                                                                              {9, "M"},
                                                                              {10, "D"},
                                                                              {11, "F"},
                                                                              {17, "1.2"},
                                                                              {28, "0.5"},
                                                                              {29, "0.002"}}),
                                                                        line({{2, "BJ"},
                                                                              {4, "Bottom jumper"},
                                                                              {5, "Superflexible"},
                                                                              {8, "D"},
                                                                              {9, "M"},
                                                                              {10, "N"},
                                                                              {11, "F"},
                                                                              {17, "1.25"},
                                                                              {28, "0.5"},
                                                                              {29, "0.002"}})});
        // Columns 29, 30 and 31 hold the VSWR for runs of up to 100, 101–200 and over 200 length
        // units. Columns 32 and 33 give 0.2·√860 + 0.001·860 = 6.725 dB per 100 ft. VSWR 1.15
        // gives a reflection of 0.0698. The NA row has the same loss but no VSWR.
        site->FeederLines = CatalogLines(QStringLiteral("KORAX.DAT"), {line({{2, "CX"},
                                                                             {4, "Feeder 7/8"},
                                                                             {29, "1.1"},
                                                                             {30, "1.15"},
                                                                             {31, "1.2"},
                                                                             {32, "0.2"},
                                                                             {33, "0.001"}}),
                                                                       line({{2, "NA"},
                                                                             {4, "Feeder N/A"},
                                                                             {29, "N/A"},
                                                                             {30, "N/A"},
                                                                             {31, "N/A"},
                                                                             {32, "0.2"},
                                                                             {33, "0.001"}})});
        // Column 9 is the loss, which the connector rows show exactly as stored (0.05, not 0.050).
        site->ConnectorLines = CatalogLines(QStringLiteral("CONNECT.DAT"),
                                            {line({{2, "TC"}, {4, "Top connector"}, {9, "0.05"}}),
                                             line({{2, "BC"}, {4, "Bottom connector"}, {9, "0.06"}})});
        // Column 9 is the loss, shown as 0.100. Column 10 is VSWR 1.1, giving a reflection of 0.1
        // / 2.1 = 0.0476.
        site->SurgeLines = CatalogLines(QStringLiteral("SURGE.DAT"),
                                        {line({{2, "SA"}, {4, "Arrestor"}, {9, "0.1"}, {10, "1.1"}})});
    }
    // The category codes used here are 1 for the antenna, 71 and 72 for the top and bottom
    // jumpers, 3 for the feeder, 41 and 42 for the connectors, 8 for the arrestor and 98 for
    // another maker's antenna. A jumper's vertical length is its length: 6 ft gives 0.983 dB and
    // 10 ft gives 1.638 dB.
    void part(const char *number, int category, double vertical = 0) {
        auto p = std::make_unique<TPart>();
        p->PartNumber = QString::fromLatin1(number);
        p->Category = category;
        p->VerticalLength = vertical;
        p->Owner = site.get();
        site->Parts.push_back(std::move(p));
    }
    // The whole line: antenna, top jumper 6 ft (stocked TJ-6), run of 120 + 30
    // ft with its connectors, arrestor, bottom jumper 10 ft.
    void fullLine() {
        // Both jumpers enter the loss and the reflection sum.
        site->JumperUsed = JumperUse::TopAndBottom;
        part("ANT1", 1);
        part("TJ-6", 71, 6);
        part("CX", 3, 120);
        part("TC", 41);
        part("BC", 42);
        part("SA", 8);
        part("BJ", 72, 10);
        // A run of 120 + 30 ft is treated as 150 ft: 10.088 dB and the mechanical text "150 feet".
        site->Runs = {QStringLiteral("CX|120|30|Feeder 7/8")};
        // Each entry is the name, then the part number. The mechanical row shows the name.
        site->TopConnectorRuns = {QStringLiteral("Top connector|TC")};
        site->BottomConnectorRuns = {QStringLiteral("Bottom connector|BC")};
    }
    std::unique_ptr<TSite> site;
};

TEST_F(Performance, AWholeLineInFeet) {
    fullLine();
    const RunFigures r = TPerformance(*site).Run(0);
    EXPECT_TRUE(r.complete()) << r.missing.join(QStringLiteral("; ")).toStdString();
    EXPECT_EQ(r.frequency, QStringLiteral("860.0"));
    // c = 0.05 x sqrt(0.86) = 0.04637
    EXPECT_EQ(r.loss[RowTopJumperAntennaConnector], QStringLiteral("0.046"));
    EXPECT_EQ(r.loss[RowBottomJumperRadioConnector], QStringLiteral("0.046"));
    // Jumpers: A = 0.5 sqrt 860 + 0.002 x 860 = 16.383 dB/100 ft; 6 ft 0.983, 10 ft 1.638.
    EXPECT_EQ(r.loss[RowTopJumperLength], QStringLiteral("0.983"));
    EXPECT_EQ(r.loss[RowBottomJumperLength], QStringLiteral("1.638"));
    // Feeder: A = 0.2 sqrt 860 + 0.001 x 860 = 6.7252; 150 ft 10.088; VSWR of 101-200: column 30.
    EXPECT_EQ(r.loss[RowFeederLength], QStringLiteral("10.088"));
    EXPECT_EQ(r.vswr[RowFeederLength], QStringLiteral("1.15"));
    EXPECT_EQ(r.mechanical[RowFeederLength], QStringLiteral("150 feet"));
    // Connectors shown by name, each in its own row, as stored.
    EXPECT_EQ(r.mechanical[RowTopConnector], QStringLiteral("Top connector"));
    EXPECT_EQ(r.loss[RowTopConnector], QStringLiteral("0.05"));
    EXPECT_EQ(r.mechanical[RowBottomConnector], QStringLiteral("Bottom connector"));
    EXPECT_EQ(r.loss[RowBottomConnector], QStringLiteral("0.06"));
    EXPECT_EQ(r.loss[RowSurge], QStringLiteral("0.100"));
    EXPECT_EQ(r.mechanical[RowTopJumperAntennaConnector], QStringLiteral("Type N Male"));
    EXPECT_EQ(r.mechanical[RowTopJumperFeederConnector], QStringLiteral("Type DIN Female"));
    EXPECT_EQ(r.mechanical[RowTopJumperLength], QStringLiteral("6 feet"));
    EXPECT_EQ(r.mechanical[RowRadioInput], QStringLiteral("Type N Female"));
    EXPECT_EQ(r.mechanical[RowInputType], QStringLiteral("7-16 DIN"));
    // dBd column empty: dBi 17 less 2.
    EXPECT_EQ(r.gainDbd, QStringLiteral("15"));
    // Line loss: 6c + 0.1 + 0.983 + 10.088 + 1.638 = 13.0872
    EXPECT_NEAR(r.lineLoss, 13.087196, 1e-5);
    // k = 10^(-1.00877) = 0.098; G = sqrt((0.2k)^2 + (0.0909k)^2 + 0.0698^2 + 0.0476^2 + 0.1111^2) = 0.14122
    EXPECT_EQ(r.systemVswr, QStringLiteral("1.33"));
    // −20·log10(0.14122) = 17.00. The VSWR above is 1.14122 / 0.85878 = 1.33.
    EXPECT_EQ(r.returnLoss, QStringLiteral("17.00"));

    // 50 W, 0.5 dB combiner: 46.99 dBm; IL 13.587; EIRP 17 + 46.99 - 13.587 = 50.40 dBm = 109.65 W.
    const PowerFigures p = TPerformance::Power(r, 50, 0.5);
    // The format has two spaces before the unit: 10·log10(50 000 mW) = 46.99.
    EXPECT_EQ(p.radioDbm, QStringLiteral("46.99  dBm"));
    EXPECT_EQ(p.insertionLoss, QStringLiteral("13.587"));
    EXPECT_EQ(p.eirpDbm, QStringLiteral("50.40"));
    // The ERP is the EIRP less 2.
    EXPECT_EQ(p.erpDbm, QStringLiteral("48.40"));
    EXPECT_EQ(p.eirpWatts, QStringLiteral("109.65"));
    // 10^(−13.587 / 10) = 0.0438, which is 4.4 percent reaching the antenna.
    EXPECT_EQ(p.efficiency, QStringLiteral("4.4"));
}

TEST_F(Performance, LinesWithoutSomeElements) {
    struct Case {
        const char *what;
        int jumperUsed;
        bool metric;
        const char *run;      // the run list line
        const char *antenna;  // part number; "OM1" is another maker's
        const char *lineLoss; // "%0.3f"
        const char *vswr, *returnLoss, *feederVswr;
    } cases[] = {
        // No jumpers, no arrestor, no connectors: 2c + 10.088 = 10.180; G = sqrt((0.2k)^2 + 0.0698^2).
        {"antenna and feeder only", 3, false, "CX|150|0|Feeder 7/8", "ANT1", "10.180", "1.16", "22.80",
         "1.15"},
        // 30.48 m is 100 ft for the loss (6.725) but its VSWR column is chosen from 30.48: column 29.
        {"metres", 3, true, "CX|30.48|0|Feeder 7/8", "ANT1", "6.818", "1.14", "23.90", "1.1"},
        // Exactly 200 units still column 30, 201 column 31.
        {"200 ft", 3, false, "CX|200|0|Feeder 7/8", "ANT1", "13.543", "1.15", "23.05", "1.15"},
        {"201 ft", 3, false, "CX|201|0|Feeder 7/8", "ANT1", "13.610", "1.20", "20.79", "1.2"},
        // Another maker's antenna from its ANTDBS.DAT row: VSWR 1.3 (0.1304 x k).
        {"other maker", 3, false, "CX|150|0|Feeder 7/8", "OM1", "10.180", "1.15", "22.98", "1.15"},
        // A feeder whose VSWR is "N/A" shows no VSWR and no system figures.
        {"feeder N/A", 3, false, "NA|150|0|Feeder N/A", "ANT1", "10.180", "", "", ""},
    };
    for (const Case &c : cases) {
        freshSite();
        // Code 3 is the no-jumper case in every row. The value must be a known code, because the
        // result is dereferenced.
        site->JumperUsed = *CodeFromValue<JumperUse>(c.jumperUsed);
        site->Units = c.metric ? Units::Metres : Units::Feet;
        // OM1 switches both the site flag and the category, 98 instead of 1.
        const bool other = QLatin1String(c.antenna) == QLatin1String("OM1");
        site->OtherMakerAntenna = other;
        part(c.antenna, other ? 98 : 1);
        site->Runs = {QString::fromLatin1(c.run)};
        const RunFigures r = TPerformance(*site).Run(0);
        EXPECT_TRUE(r.complete()) << c.what << ": " << r.missing.join(QStringLiteral("; ")).toStdString();
        EXPECT_EQ(QString::number(r.lineLoss, 'f', 3), QLatin1String(c.lineLoss)) << c.what;
        EXPECT_EQ(r.systemVswr, QLatin1String(c.vswr)) << c.what;
        EXPECT_EQ(r.returnLoss, QLatin1String(c.returnLoss)) << c.what;
        EXPECT_EQ(r.vswr[RowFeederLength], QLatin1String(c.feederVswr)) << c.what;
        // An absent top jumper still fills its loss row with 0.000 rather than leaving it empty.
        EXPECT_EQ(r.loss[RowTopJumperLength], QStringLiteral("0.000")) << c.what;
        if (other) {
            EXPECT_EQ(r.mechanical[RowAntenna], QStringLiteral("Other panel"));
            EXPECT_EQ(r.gainDbi, QStringLiteral("12.5"));
            EXPECT_EQ(r.gainDbd, QStringLiteral("10.4"));
        }
    }
}

TEST_F(Performance, AMissingDbdGainIsTheDbiLessTwo) {
    // Another maker's antenna typed with a fractional dBi and no dBd.
    struct Case {
        const char *dbi, *dbd;
        const char *shownDbd; // ERP at 50 W (46.99 dBm), no combiner loss, line 13.087 dB
        const char *erp;
    } cases[] = {
        {"16.5", "", "14.5", "48.40"},     // 14.5 + 46.99 - 13.087 = 48.40
        {"17", "", "15", "48.90"},         // 15 + 46.99 - 13.087 = 48.90
        {"12.5", "10.4", "10.4", "44.30"}, // a typed dBd stands
        {"high", "", "", ""},              // no number: nothing derived, no ERP
    };
    for (const auto &c : cases) {
        freshSite();
        // The ANTDBS row is rebuilt with the typed dBi and dBd for each case.
        site->AntDbsLines = CatalogLines(QStringLiteral("ANTDBS.DAT"),
                                         {QStringLiteral("Low|High|Part Number|Description|dBi|dBd|VSWR"),
                                          QStringLiteral("0|8000|OM1||Other panel|0|0|98||%1|%2|1.3")
                                              .arg(QLatin1String(c.dbi), QLatin1String(c.dbd))});
        site->OtherMakerAntenna = true;
        // The full line brings ANT1, which is then swapped for OM1 so the rest of the line stays
        // the same. The other-maker flag is set before this and fullLine leaves it alone.
        fullLine();
        site->RemoveParts(1);
        part("OM1", 98);
        const RunFigures r = TPerformance(*site).Run(0);
        EXPECT_EQ(r.gainDbd, QLatin1String(c.shownDbd)) << c.dbi;
        // With no combiner loss the ERP is shown dBd + 46.99 − 13.087. An empty dBd leaves the ERP
        // empty.
        EXPECT_EQ(TPerformance::Power(r, 50, 0).erpDbm, QLatin1String(c.erp)) << c.dbi;
    }
}

TEST_F(Performance, AMissingElementIsNamedAndLeftOut) {
    struct Case {
        const char *what;
        std::function<void(TSite &)> damage;
        const char *missing;
    } cases[] = {
        {"no antenna", [](TSite &s) { s.RemoveParts(1); }, "no antenna (category 1)"},
        {"announced top jumper absent", [](TSite &s) { s.RemoveParts(71); },
         "no top jumper (category 71) although the design has one"},
        {"jumper not in catalog", [](TSite &s) { s.FirstPart(72)->PartNumber = QStringLiteral("XX"); },
         "bottom jumper XX is not in JUMPER.DAT"},
        {"feeder not in catalog", [](TSite &s) { s.Runs = {QStringLiteral("ZZ|10|0|Gone")}; },
         "feeder cable ZZ is not in KORAX.DAT"},
        {"connector line missing", [](TSite &s) { s.BottomConnectorRuns.clear(); },
         "the bottom connector of run 1 (none) is not in CONNECT.DAT"},
    };
    for (const Case &c : cases) {
        freshSite();
        fullLine();
        c.damage(*site);
        const RunFigures r = TPerformance(*site).Run(0);
        // The expected text must equal one whole entry of the missing list, not just a part of it.
        EXPECT_TRUE(r.missing.contains(QLatin1String(c.missing)))
            << c.what << ": " << r.missing.join(QStringLiteral("; ")).toStdString();
    }
    freshSite();
    fullLine();
    // There is only one run, so index 1 yields exactly one message, which numbers runs from 1.
    EXPECT_EQ(TPerformance(*site).Run(1).missing, QStringList{QStringLiteral("no feeder run 2")});
}

TEST_F(Performance, UnusableValuesGiveZeroNeverInfinity) {
    fullLine();
    // Every VSWR 1: no reflection at all, G = 0, the return loss is not a number: "0".
    site->JumperUsed = JumperUse::None;
    // The arrestor's VSWR of 1.1 would otherwise add reflection.
    site->RemoveParts(8);
    site->AntennaLines =
        CatalogLines(QStringLiteral("ANTENNA.DAT"), {line({{2, "ANT1"}, {4, "A"}, {7, "17"}, {14, "1"}})});
    // All three length columns hold VSWR 1, so any run length reflects nothing.
    site->FeederLines = CatalogLines(
        QStringLiteral("KORAX.DAT"),
        {line({{2, "CX"}, {4, "F"}, {29, "1"}, {30, "1"}, {31, "1"}, {32, "0.2"}, {33, "0.001"}})});
    RunFigures r = TPerformance(*site).Run(0);
    EXPECT_EQ(r.systemVswr, QStringLiteral("0"));
    EXPECT_EQ(r.returnLoss, QStringLiteral("0"));
    // A VSWR below 1 is not a VSWR.
    site->AntennaLines =
        CatalogLines(QStringLiteral("ANTENNA.DAT"), {line({{2, "ANT1"}, {4, "A"}, {7, "17"}, {14, "0.5"}})});
    r = TPerformance(*site).Run(0);
    EXPECT_EQ(r.systemVswr, QStringLiteral("0"));

    // Entry limits: 1 to 999 W, combiner loss up to 9.99.
    EXPECT_FALSE(TPerformance::RadioOutputError(1));
    EXPECT_FALSE(TPerformance::RadioOutputError(999));
    EXPECT_EQ(TPerformance::RadioOutputError(1000), QStringLiteral("Value must be between 1 and 999"));
    EXPECT_EQ(TPerformance::RadioOutputError(0), QStringLiteral("Value must be between 1 and 999"));
    EXPECT_FALSE(TPerformance::CombinerLossError(9.99));
    EXPECT_EQ(TPerformance::CombinerLossError(10), QStringLiteral("Value cannot be greater than 9.99"));
    // 1 W is 1000 mW, which gives 30.00 dBm.
    EXPECT_EQ(TPerformance::Power(r, 1, 0).radioDbm, QStringLiteral("30.00  dBm"));
    // At 0 W no logarithm is taken and the field stays empty.
    EXPECT_TRUE(TPerformance::Power(r, 0, 0).radioDbm.isEmpty());
}

} // namespace
