// Repeater designs from answers files: the examples, the refusals naming the
// section and the key, and a saved design that reopens equal.
#include "common/platform/errors.h"
#include "planner/repeater/amp_outputs.h"
#include "planner/repeater/repeater_answers.h"
#include "tests/repeater/repeater_fixture.h"

using namespace vema;
using namespace vema::repeater;

namespace {

// Builds on RepeaterTest, which supplies Shipped(), NewDesign, tempPath and finish.
class RepeaterAnswers : public test::RepeaterTest {
protected:
    // The design `text` makes on the shipped data, or the error it gives.
    QString Run(const QString &text, TRepeaterDesign &d) {
        // Parsing and running share one try. A parse error, located by the name "a.ini" and a
        // line, and a run refusal, located by section and key, both come back as the message;
        // success returns an empty string.
        try {
            RunRepeaterAnswers(d, ParseRepeaterAnswers(text, QStringLiteral("a.ini")));
        } catch (const Error &e) {
            return e.message();
        }
        return QString();
    }
};

// Each example runs on its own fresh design from the shipped data, so nothing carries over between
// them.
TEST_F(RepeaterAnswers, TheExamplesMakeWholeDesigns) {
    const QString dir = QStringLiteral(VEMA_EXAMPLES_DIR "/");
    {
        auto d = NewDesign(Shipped());
        RunRepeaterAnswers(*d, ReadRepeaterAnswers(dir + QStringLiteral("repeater-pcs.ini")));
        // The worked design: the defaults, its particulars and the mounting kit.
        EXPECT_EQ(d->RepeaterAmp.BudgetLines.size(), 21);
        // Budget lines are "label| value" text with a two-space indent.
        EXPECT_EQ(d->RepeaterAmp.BudgetLines.at(10), QStringLiteral("  Downlink Receive Signal (dBm)| -106"));
        EXPECT_EQ(d->SiteInfo.SiteName, QStringLiteral("Canyon Road null fill"));
        EXPECT_EQ(d->BuildMaterials().RepeaterParts.Parts().size(), 2U);
    }
    {
        auto d = NewDesign(Shipped());
        RunRepeaterAnswers(*d,
                           ReadRepeaterAnswers(dir + QStringLiteral("repeater-cellular-dual-metric.ini")));
        EXPECT_TRUE(d->MetricUnits);
        EXPECT_EQ(d->RepeaterCable.Length, 8 + 2 * 15);
        EXPECT_EQ(d->RepeaterAmp.MaxOutputPower, 39);
        EXPECT_EQ(d->RepeaterAmp.BudgetLines.at(15), QStringLiteral("  *Selected Repeater Setting (dB)| 75"));
        // Each run a Type N connector at the repeater and a DIN one at its antenna.
        EXPECT_EQ(d->RepeaterCable.Connector1Qty, 3);
        EXPECT_EQ(d->RepeaterCable.Connector2Qty, 3);
    }
    EXPECT_TRUE(finish());
}

// Each refusal starts "[Section] Key: " and quotes the bad text as written ("40.5", not a number).
// The UplinkGain range comes from the chosen repeater. An unknown page has no key, so it is
// reported by file name and line, with the valid pages listed.
TEST_F(RepeaterAnswers, RefusalsNameTheSectionAndTheKey) {
    struct Case {
        const char *answers;
        const char *message;
    } cases[] = {
        {"[Frequency]\nBand=PCS G-Band\n", "[Frequency] Band: \"PCS G-Band\" is not offered for \"Band\"."},
        {"[Parameters]\nBaseEIRP=0\n",
         "[Parameters] BaseEIRP: BaseEIRP takes a whole number from 1 to 100, not \"0\"."},
        {"[Parameters]\nBaseEIRP=40.5\n",
         "[Parameters] BaseEIRP: BaseEIRP takes a whole number from 1 to 100, not \"40.5\"."},
        {"[Parameters]\nRepeaterToMobileDistance=0\n",
         "[Parameters] RepeaterToMobileDistance: RepeaterToMobileDistance takes a number from 0.01 to 20, "
         "not "
         "\"0\"."},
        {"[Parameters]\nUnits=Yards\n", "[Parameters] Units: \"Yards\" is not offered for \"Units\"."},
        {"[Antennas]\nDonorAntenna=PVW15-65N\n",
         "[Antennas] DonorAntenna: \"PVW15-65N\" is not offered for \"DonorAntenna\"."},
        {"[Frequency]\nBand=GSM\n[Repeater]\nMountingKit=Y\n",
         "[Repeater] MountingKit: The mounting kit is offered above 1900 MHz only."},
        {"[Repeater]\nRepeater=QR-PCS-1HD\n",
         "[Repeater] Repeater: \"QR-PCS-1HD\" is not offered for \"Repeater\"."},
        {"[System]\nUplinkGain=96\n", "[System] UplinkGain: UplinkGain takes a whole number of dB from 60 to "
                                      "80 (the repeater's range), not "
                                      "\"96\"."},
        {"[Calculation]\nSpeed=1\n", "[Calculation] Speed: This page has no choice \"Speed\"."},
        {"[Nowhere]\n", "a.ini, line 1: there is no page \"Nowhere\" (the pages are Frequency, Parameters, "
                        "Antennas, Repeater, "
                        "Calculation, System, Finish)"},
    };
    // A new design for every case keeps one case's answers from affecting the next.
    for (const Case &c : cases) {
        auto d = NewDesign(Shipped());
        EXPECT_EQ(Run(QString::fromUtf8(c.answers), *d), QString::fromUtf8(c.message)) << c.answers;
    }
    EXPECT_TRUE(finish());
}

// The metric example is saved to a temporary file and reopened against a fresh shared copy of the
// shipped data. It is then compared by its answers text, budget lines and materials text.
TEST_F(RepeaterAnswers, ASavedDesignReopensEqual) {
    auto d = NewDesign(Shipped());
    RunRepeaterAnswers(
        *d, ReadRepeaterAnswers(QStringLiteral(VEMA_EXAMPLES_DIR "/repeater-cellular-dual-metric.ini")));
    const QString file = tempPath(QStringLiteral("saved.ini"));
    SaveRepeaterDesign(*d, file);
    auto data = std::make_shared<const RepeaterData>(Shipped());
    // Opened in feet: the file's own units win.
    TRepeaterDesign reopened = OpenRepeaterDesign(file, data, false);
    EXPECT_EQ(RepeaterAnswersText(reopened), RepeaterAnswersText(*d));
    EXPECT_EQ(reopened.RepeaterAmp.BudgetLines, d->RepeaterAmp.BudgetLines);
    EXPECT_EQ(AmpLomTabText(reopened.BuildMaterials()), AmpLomTabText(d->BuildMaterials()));
    EXPECT_EQ(reopened.SiteInfo.ProposalNumber, QStringLiteral("P-7790"));
    EXPECT_TRUE(reopened.MetricUnits);
    EXPECT_TRUE(finish());
}

// AmpLomTabText emits tab-separated rows under a header. Each group opens with a row naming it in
// the part-number column and closes with a row of five tabs; the total line is the sum of the
// Total column in money format.
TEST_F(RepeaterAnswers, TheListOfMaterialsAsTheWindowShowsIt) {
    auto d = NewDesign(Shipped());
    RunRepeaterAnswers(*d, ReadRepeaterAnswers(QStringLiteral(VEMA_EXAMPLES_DIR "/repeater-pcs.ini")));
    // The text ends with CRLF, so splitting gives a trailing empty string, matched by the final ""
    // below.
    const QStringList lines = AmpLomTabText(d->BuildMaterials()).split(QStringLiteral("\r\n"));
    // Each row's Total is quantity times net: 30 × 1.65 = 49.50, and 4 × 19.50 = 78.00.
    EXPECT_EQ(
        lines,
        (QStringList{
            "Qty\tPart No\tDescription\tList\tNet\tTotal", "\tAntennas\t\t\t\t",
            "1\tYQ16-30N\tYagi 30 deg, 16 dBi, 1850-1990 MHz, Type N Female, Mounting Clamps "
            "Included\t268.00\t268.00\t268.00",
            "1\tOVP9N\tOmni, 9.1 dBi, 0 deg Tilt, 1710-1990 MHz, Type N Female\t365.00\t365.00\t365.00",
            "1\tAMS-O1\tNo Tilt Side Arm Mount for Omni Antennas, 18 in Standoff\t86.00\t86.00\t86.00",
            "\t\t\t\t\t", "\tCable\t\t\t\t",
            "30\tCXL4-50A\tKORAX 1/2 in Foam Coaxial Cable for GPS Feeder, per foot\t1.65\t1.65\t49.50",
            "\t\t\t\t\t", "\tConnectors & Acc.\t\t\t\t",
            "4\tC5RNX\tType N Male Connector for 1/2 in GPS Feeder Cable, Ring Flare\t19.50\t19.50\t78.00",
            "2\t507316-2\tStandard Grounding Kit for 1/2 in Repeater Cable, Two-Hole Lug\t38.00\t38.00\t"
            "76.00",
            "2\tSPD-QRKM-7\tK-Series Repeater Surge Arrestor, 1850-1990 MHz, N Female / N "
            "Female\t124.00\t124.00\t248.00",
            "1\t48210-7\tHanger Hardware Kit, 1 in Threaded Rod and Nuts, for 10 "
            "Hangers\t46.00\t46.00\t46.00",
            "1\t58730C\tStandard Hanger Kit for 1/2 in Repeater Cable, 10 Hangers\t36.50\t36.50\t36.50",
            "2\t376504\tTraditional Weatherproofing Kit, Butyl Tape and Vinyl Tape, two "
            "joints\t21.50\t21.50\t43.00",
            "\t\t\t\t\t", "\tRepeater\t\t\t\t",
            "1\tQR-PCS-60\tPCS Band-Selective Repeater, 60-80 dB Gain, 38 dBm\t3600.00\t3600.00\t3600.00",
            "1\tQRBOX-61007\tRepeater Pole Mounting Kit, 2-4.5 in Pipe\t189.00\t189.00\t189.00", "\t\t\t\t\t",
            // 268 + 365 + 86 + 49.50 + 78 + 76 + 248 + 46 + 36.50 + 43 + 3600 + 189
            "Total :      $5,085.00", ""}));
    EXPECT_TRUE(finish());
}

} // namespace
