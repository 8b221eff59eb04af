// The repeater designer's page rules without windows: what each page shows,
// takes and writes, the pages' refusals when the data lack something, and
// coming back to a page with the choices made.
#include "common/platform/formats.h"
#include "planner/repeater/amp_base_page.h"
#include "planner/repeater/amp_freq_page.h"
#include "planner/repeater/amp_repeat_acc_page.h"
#include "planner/repeater/amp_repeater_page.h"
#include "planner/repeater/amp_system_page.h"
#include "tests/repeater/repeater_fixture.h"

using namespace vema;
using namespace vema::repeater;

namespace {

// Adds the wizard's page sequence and a helper that drives one page at a time. Each test's design
// comes from NewDesign, so its dates use the fixture's fixed Today and not the clock.
class RepeaterPageRulesTest : public test::RepeaterTest {
protected:
    // One sequence per test, handed to every page constructor so that the pages of a walk share
    // it.
    PageSequence pages{RepeaterPages()};

    // Shows, answers and writes one page as the wizard does.
    template <class Page>
    std::unique_ptr<Page> Walk(TRepeaterDesign &d,
                               std::initializer_list<std::pair<const char *, const char *>> answers = {}) {
        // The steps run in the wizard's order. Show first loads the page from the design, then
        // each answer is given, then Check must pass before Write copies the page into the design.
        // The page is returned so a test can still query it after writing.
        auto page = std::make_unique<Page>(d, pages);
        page->Show();
        for (const auto &[key, value] : answers) {
            // Answer gives back nothing when the value is taken; a refusal carries its text and
            // key.
            const auto refused = page->Answer(QLatin1String(key), QString::fromUtf8(value));
            EXPECT_FALSE(refused) << key << ": " << (refused ? refused->text.toStdString() : std::string());
        }
        // Check is likewise empty when the page may go on, and otherwise holds the message the
        // page would show.
        EXPECT_FALSE(page->Check());
        page->Write();
        return page;
    }
    // The first four pages with their defaults.
    void WalkDefaults(TRepeaterDesign &d) {
        // The order matters: each page reads what the ones before it wrote, as the antenna page
        // reads the band key set here.
        Walk<AmpFreqPage>(d);
        Walk<AmpBasePage>(d);
        Walk<AmpRepeaterPage>(d);
        Walk<AmpRepeatAccPage>(d);
    }
};

TEST_F(RepeaterPageRulesTest, ANewRunWithAllDefaults) {
    auto d = NewDesign(Shipped());
    // Only the company name is answered, so the band stays at its default index 4, key 1900.
    Walk<AmpFreqPage>(*d, {{"CompanyName", "Example Wireless"}});
    EXPECT_EQ(d->BandIndex, 4);
    EXPECT_EQ(d->BandKey, QStringLiteral("1900"));
    // The frequency page sets 33; the repeater page later replaces it with the chosen repeater's
    // 38.
    EXPECT_EQ(d->RepeaterAmp.MaxOutputPower, 33);
    EXPECT_EQ(d->RepeaterCable.LossPer100, 3.376F);
    EXPECT_EQ(d->BaseLink.Frequency, 1937.5F);
    EXPECT_EQ(d->MobileLink.EIRP, 27);
    EXPECT_EQ(d->MobileLink.AntennaHeight, 6.0F);
    EXPECT_EQ(d->SiteInfo.Date, QStringLiteral("03/14/2025"));
    EXPECT_EQ(d->SiteInfo.CompanyName, QStringLiteral("Example Wireless"));

    Walk<AmpBasePage>(*d);
    EXPECT_EQ(d->BaseLink.EIRP, 40);
    EXPECT_EQ(d->RepeaterCable.CableType, QStringLiteral("CXL4-50A"));
    // The default runs are 10 ft and 20 ft of cable. 30 ft at 3.376 dB per 100 ft gives 1.0128 dB,
    // and each run's own loss is 0.3376 and 0.6752.
    EXPECT_EQ(d->RepeaterCable.Length, 30);
    EXPECT_EQ(d->RepeaterCable.LineLoss, 1.0128F);
    EXPECT_EQ(d->DonorCableLoss, 0.3376F);
    EXPECT_EQ(d->NullCableLoss, 0.6752F);
    EXPECT_EQ(d->BaseLink.ReceiveLevel, -95);
    EXPECT_EQ(BudgetDecimal(d->BaseLink.PathLoss), QStringLiteral("108.18"));   // free space
    EXPECT_EQ(BudgetDecimal(d->MobileLink.PathLoss), QStringLiteral("141.55")); // Egli, b = 1.97 mi

    const auto antennas = Walk<AmpRepeaterPage>(*d);
    EXPECT_EQ(antennas->Selected(AmpRepeaterPage::Donor), 0);
    EXPECT_EQ(d->DonorAntenna.PartNumber, QStringLiteral("YQ16-30N"));
    EXPECT_EQ(d->NullAntenna.PartNumber, QStringLiteral("OVP9N"));
    // Four of the first connector kind cover the two runs.
    EXPECT_EQ(d->RepeaterCable.Connector1Qty, 4);

    const auto repeater = Walk<AmpRepeatAccPage>(*d);
    // The key is the base frequency written as text. Two repeaters are offered for it.
    EXPECT_EQ(repeater->FrequencyKey(), QStringLiteral("1937.5"));
    EXPECT_EQ(repeater->Captions().size(), 2);
    EXPECT_EQ(d->RepeaterAmp.PartNumber, QStringLiteral("QR-PCS-60"));
    EXPECT_EQ(d->RepeaterAmp.MinGain, 60);
    EXPECT_EQ(d->RepeaterAmp.MaxGain, 80);
    EXPECT_EQ(d->RepeaterAmp.MaxOutputPower, 38);
    EXPECT_TRUE(repeater->MountingKitOffered());
    // 30 ft needs one hanger every 3 ft, which is 10 hangers, so one kit of ten.
    EXPECT_EQ(repeater->HardwareKits(), 1);
    EXPECT_TRUE(finish());
}

TEST_F(RepeaterPageRulesTest, TheWorkedDesignsBudget) {
    auto d = NewDesign(Shipped());
    WalkDefaults(*d);
    // The system page balances the budget and writes its lines and receive levels into the design.
    Walk<AmpSystemPage>(*d);
    // G = -95 - (40 - 108.18 + 16 - 1.01 + 9.10 - 141.55) = 90.64, above the
    // range 60 to 80: the gain stays at 80 and the mobile gets -106 dBm.
    EXPECT_FLOAT_EQ(d->RepeaterAmp.RequiredDownlinkGain, 90.640491F);
    // Each output power sums everything before it, counting the line loss once. Downlink: 40 −
    // 108.18 + 16 − 1.01 + 80 = 26.81, shown as 27. Adding 9.10 − 141.55 gives −105.64, shown as
    // −106. Uplink: 27 − 141.55 + 9.10 − 1.01 + 80 = −26.46, then + 16 − 108.18 gives −118.64,
    // shown as −119.
    EXPECT_EQ(d->RepeaterAmp.BudgetLines, (QStringList{"[LINK BUDGETS]",
                                                       "[Downlink Path]",
                                                       "  Base EIRP (dBm)| 40",
                                                       "  Free Space Loss To Repeater (dB)| -108.18",
                                                       "  Donor Antenna Gain (dBi)| 16.00",
                                                       "  *Selected Repeater Setting (dB)| 80",
                                                       "  Repeater Output Power (dBm)| 27",
                                                       "  Null Antenna Gain (dBi)| 9.10",
                                                       "  Total Line Loss (dB)| -1.01",
                                                       "  Free Space Loss To Mobile (dB)| -141.55",
                                                       "  Downlink Receive Signal (dBm)| -106",
                                                       "[Uplink Path]",
                                                       "  Mobile EIRP (dBm)| 27",
                                                       "  Free Space Loss To Repeater (dB)| -141.55",
                                                       "  Null Antenna Gain (dBi)| 9.10",
                                                       "  *Selected Repeater Setting (dB)| 80",
                                                       "  Repeater Output Power (dBm)| -26",
                                                       "  Donor Antenna Gain (dBi)| 16.00",
                                                       "  Total Line Loss (dB)| -1.01",
                                                       "  Free Space Loss To Base (dB)| -108.18",
                                                       "  Uplink Receive Signal (dBm)| -119"}));
    // The rounded receive levels are written back over the −95 set on the base page.
    EXPECT_EQ(d->BaseLink.ReceiveLevel, -106);
    EXPECT_EQ(d->MobileLink.ReceiveLevel, -119);
    EXPECT_TRUE(finish());
}

TEST_F(RepeaterPageRulesTest, GainsStayInTheRangeAndThePowerIsChecked) {
    auto d = NewDesign(Shipped());
    Walk<AmpFreqPage>(*d);
    Walk<AmpBasePage>(*d);
    Walk<AmpRepeaterPage>(*d);
    Walk<AmpRepeatAccPage>(*d, {{"Repeater", "QR-PCS-CDMA"}});
    // The chosen repeater brings its own power limit, 33, and its gain range of 70 to 95.
    EXPECT_EQ(d->RepeaterAmp.MaxOutputPower, 33);
    AmpSystemPage system(*d, pages);
    system.Show();
    // A reference to the page's own budget, so later calls to the page's setters show through it.
    const LinkBudget &b = system.Budget();
    // In the range 70 to 95 the gain is the balance, 91; 38 dBm out is 5 dB
    // above the repeater's 33.
    EXPECT_EQ(b.DownlinkGain(), 91);
    EXPECT_EQ(b.DownlinkReceive(), -95);
    EXPECT_EQ(b.DownlinkOutputPower(), 38);
    EXPECT_EQ(b.DownlinkExcess(), 5);
    // The question quotes the limit and the excess with the text fixed as here, so any change to
    // its wording breaks this test.
    EXPECT_EQ(
        AmpSystemPage::PowerQuestion(b.Pmax, true, b.DownlinkExcess()),
        QStringLiteral("The maximum power (33 dB) of the repeater on the Downlink has been exceeded by 5dB. "
                       "Would you like for the program to adjust the repeater setting to the maximum "
                       "allowable output power?"));
    // Lowering the gain by the excess, 91 − 5 = 86, brings the output to exactly the limit.
    system.SetDownlinkGain(b.DownlinkGain() - b.DownlinkExcess());
    EXPECT_EQ(b.DownlinkOutputPower(), 33);
    EXPECT_EQ(b.DownlinkExcess(), 0);
    // The uplink proposal 117.46 is clamped to 95; its receive level is that of 95.
    EXPECT_EQ(b.UplinkGain(), 95);
    EXPECT_EQ(b.UplinkReceive(), -104);
    EXPECT_FALSE(b.UplinkProposalExceeds());
    // A gain outside the range is refused by its answer and clamped when set.
    const auto refused = system.Answer(QStringLiteral("DownlinkGain"), QStringLiteral("96"));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->key, QStringLiteral("DownlinkGain"));
    // A setter does not refuse: 10 is clamped up to the minimum, 70.
    system.SetUplinkGain(10);
    EXPECT_EQ(b.UplinkGain(), 70);
    EXPECT_TRUE(finish());
}

TEST_F(RepeaterPageRulesTest, ClampsOnBothSidesOfTheRange) {
    // Symbols chosen so that everything but the gain sums to -175 dBm at the
    // mobile: G = -95 + 175 = 80 needs no clamp; the edge case of a range 60
    // to 80 with G = 95 gives 80 and -95 - 15 = -110.
    auto budget = [](int amin, int amax) {
        // No data object: the budget needs only the fields set below, not the data files.
        auto d = std::make_unique<TRepeaterDesign>(nullptr, false);
        d->BaseLink.EIRP = 40;
        d->BaseLink.PathLoss = 100;
        d->MobileLink.PathLoss = 130;
        d->MobileLink.EIRP = 27;
        d->DonorAntenna.Gain = 10;
        d->NullAntenna.Gain = 10;
        d->RepeaterAmp.MinGain = amin;
        d->RepeaterAmp.MaxGain = amax;
        d->RepeaterAmp.MaxOutputPower = 33;
        LinkBudget b(*d);
        // Balance works out the required gains and clamps them into the repeater's range.
        b.Balance();
        return b;
    };
    // 75 lies inside 60 to 90 and is kept, so the mobile gets the −95 aimed at.
    const LinkBudget inRange = budget(60, 90);
    EXPECT_EQ(inRange.RequiredDownlinkGain(), 75); // -95 - (40 - 100 + 10 + 10 - 130)
    EXPECT_EQ(inRange.DownlinkGain(), 75);
    EXPECT_EQ(inRange.DownlinkReceive(), -95);
    // The range tops out at 60, 15 below 75, so the receive level falls 15 dB to −110.
    const LinkBudget above = budget(40, 60);
    EXPECT_EQ(above.DownlinkGain(), 60);
    EXPECT_EQ(above.DownlinkReceive(), -110);
    // The range starts at 80, 5 above 75, so the mobile gets 5 dB more: −90.
    const LinkBudget below = budget(80, 95);
    EXPECT_EQ(below.DownlinkGain(), 80);
    EXPECT_EQ(below.DownlinkReceive(), -90);
    // Em = 27: U = Lm - Gn + Lc - Gd = 130 - 10 + 0 - 10 = 110, clamped; its
    // output power 27 - 130 + 10 + 95 = 2 dBm.
    EXPECT_EQ(below.UplinkGain(), 95);
    // Output power is Em − Lm + Gn + U: 27 − 130 + 10 + 95 = 2.
    EXPECT_EQ(below.UplinkOutputPower(), 2);
}

TEST_F(RepeaterPageRulesTest, ComingBackKeepsTheChoicesMade) {
    auto d = NewDesign(Shipped());
    // PCS C-Band is index 6 in the band list.
    Walk<AmpFreqPage>(*d, {{"Band", "PCS C-Band"}, {"SiteName", "North"}});
    // Korax2Length is the null run's length; the page shows it again as NullLength.
    Walk<AmpBasePage>(*d, {{"Korax2Length", "40"}, {"BaseToRepeaterDistance", "3.25"}});
    Walk<AmpRepeaterPage>(*d, {{"NullAntenna", "PXP17-65N"}});
    Walk<AmpRepeatAccPage>(*d, {{"GroundingType", "None"}, {"MountingKit", "Y"}});
    Walk<AmpSystemPage>(*d, {{"DownlinkGain", "85"}});
    // Back to every page: what was chosen is shown again, nothing doubles.
    AmpFreqPage freq(*d, pages);
    freq.Show();
    EXPECT_EQ(freq.BandIndex(), 6);
    EXPECT_EQ(freq.Particular(AmpFreqPage::SiteName), QStringLiteral("North"));
    AmpBasePage base(*d, pages);
    base.Show();
    EXPECT_EQ(base.Value(AmpBasePage::NullLength), 40);
    EXPECT_EQ(base.Value(AmpBasePage::BaseDistance), 3.25);
    AmpRepeaterPage antennas(*d, pages);
    antennas.Show();
    EXPECT_EQ(d->NullAntenna.PartNumber, QStringLiteral("PXP17-65N"));
    EXPECT_EQ(d->RepeaterCable.NullLength, 40);
    // The dual null antenna is ordered with two null runs: 10 + 2 × 40 = 90 ft.
    EXPECT_EQ(d->RepeaterCable.Length, 10 + 2 * 40);
    EXPECT_EQ(d->RepeaterCable.Connector1Qty, 6);
    AmpRepeatAccPage repeater(*d, pages);
    repeater.Show();
    EXPECT_EQ(d->RepeaterAmp.PartNumber, QStringLiteral("QR-PCS-1HD"))
        << "a dual antenna takes -1HD repeaters";
    EXPECT_EQ(d->RepeaterCable.GroundingType, QStringLiteral("None"));
    EXPECT_TRUE(d->RepeaterAmp.WithMountingKit);
    AmpSystemPage again(*d, pages);
    again.Show();
    // Nothing the budget depends on has changed, so the gain of 85 entered earlier is kept.
    EXPECT_EQ(again.Budget().DownlinkGain(), 85);
    // A change the budget depends on balances it again.
    d->BaseLink.EIRP = 30;
    AmpSystemPage changed(*d, pages);
    changed.Show();
    EXPECT_NE(changed.Budget().DownlinkGain(), 85);
    EXPECT_TRUE(finish());
}

TEST_F(RepeaterPageRulesTest, BandChangesCarryTheBandsValues) {
    auto d = NewDesign(Shipped());
    // The GSM band brings its key, cable loss and base frequency.
    Walk<AmpFreqPage>(*d, {{"Band", "GSM"}});
    EXPECT_EQ(d->BandKey, QStringLiteral("890"));
    EXPECT_EQ(d->RepeaterCable.LossPer100, 2.286F);
    EXPECT_EQ(d->BaseLink.Frequency, 947.5F);
    Walk<AmpBasePage>(*d);
    Walk<AmpRepeaterPage>(
        *d, {{"DonorAntenna", "PV916-65D"}, {"NullAntenna", "PV916-65D  Panel, 16.1 dBi, 65 deg, 7-16 DIN"}});
    const auto repeater = Walk<AmpRepeatAccPage>(*d);
    EXPECT_FALSE(repeater->MountingKitOffered());
    // The kit is not offered for this repeater, so answering Y is refused.
    EXPECT_TRUE(repeater->Answer(QStringLiteral("MountingKit"), QStringLiteral("Y")));
    EXPECT_EQ(d->RepeaterCable.ArrestorPartNumber(d->BandKey), QStringLiteral("SPD-QRKM-5"));
    // Both antennas 7-16 DIN: each run a Type N and a DIN connector.
    EXPECT_EQ(d->RepeaterCable.Connector1Qty, 2);
    EXPECT_EQ(d->RepeaterCable.Connector2Qty, 2);
    // Back to the first page for another band: the later pages follow it.
    AmpFreqPage freq(*d, pages);
    freq.Show();
    // SetBand and Write on a page already shown carry the new band. The base page is walked again
    // so the later pages see its values.
    freq.SetBand(0);
    freq.Write();
    Walk<AmpBasePage>(*d);
    AmpRepeaterPage antennas(*d, pages);
    antennas.Show();
    EXPECT_EQ(d->DonorAntenna.PartNumber, QStringLiteral("YW13-45N")) << "not in the ESMR list: the first";
    AmpRepeatAccPage esmr(*d, pages);
    esmr.Show();
    EXPECT_EQ(d->RepeaterAmp.PartNumber, QStringLiteral("QR-ESMR-60"));
    EXPECT_EQ(d->RepeaterAmp.MaxOutputPower, 38);
    // The cable loss now comes from the new band, not the GSM value kept in the design.
    EXPECT_EQ(d->RepeaterCable.LossPer100, 2.198F);
    EXPECT_TRUE(finish());
}

// Data files that lack what a page needs keep it from going on, with a message.
TEST_F(RepeaterPageRulesTest, MissingDataKeepsThePageFromGoingOn) {
    WriteDat(QStringLiteral("AMPFreq.dat"), QStringLiteral("860\n880\n887\n947.5\n"));
    // The second antenna line has two fields, not the four the page needs.
    WriteDat(QStringLiteral("1900.dat"), QStringLiteral("A  Yagi|A|Type N|Single\nB  broken line|B\n"));
    WriteDat(QStringLiteral("1900Null.dat"), QString());
    // Only antenna A has a record here, so selecting B below throws.
    WriteDat(QStringLiteral("AmpAnts.Dat"), QStringLiteral("A|16|Included\n"));
    WriteDat(
        QStringLiteral("freq2amp.dat"),
        QStringLiteral("1947.5|Single|R  repeater|R\n947.5|Single|S  other|S\n947.5|Dual-1HD|D  dual|D\n"));
    // The message below shows these fields read as maximum then minimum, so S has a minimum of 80
    // above its maximum of 60.
    WriteDat(QStringLiteral("amp.dat"), QStringLiteral("R|r|80|60\nS|s|60|80\n"));
    auto d = NewDesign(Own());
    AmpFreqPage freq(*d, pages);
    freq.Show();
    ASSERT_TRUE(freq.Check());
    EXPECT_EQ(freq.Check()->text,
              QStringLiteral(
                  "AMPFreq.dat has no frequency for the PCS A-Band band (line 5): the file holds 4 lines."));
    freq.SetBand(3);
    EXPECT_FALSE(freq.Check());
    EXPECT_EQ(d->BaseLink.Frequency, 947.5F);

    AmpRepeaterPage antennas(*d, pages);
    // The band key is set before Show because Show reads it from the design.
    d->BandKey = QStringLiteral("1900");
    antennas.Show();
    ASSERT_TRUE(antennas.Check());
    EXPECT_EQ(antennas.Check()->text,
              QStringLiteral("1900.dat, line 2: an antenna line is caption|key|connector|configuration."));
    WriteDat(QStringLiteral("1900.dat"),
             QStringLiteral("A  Yagi|A|Type N|Single\nB  no record|B|Type N|Single\n"));
    // A new design on the rewritten files: every antenna line is now whole, so the empty null list
    // is what fails.
    auto data2 = NewDesign(Own());
    data2->BandKey = QStringLiteral("1900");
    AmpRepeaterPage fresh(*data2, pages);
    fresh.Show();
    ASSERT_TRUE(fresh.Check());
    EXPECT_EQ(fresh.Check()->text,
              QStringLiteral("No null antenna is offered for this band (1900Null.dat lists none)."));
    // An antenna without its record: the error, and the page cannot go on.
    EXPECT_THROW(fresh.Select(AmpRepeaterPage::Donor, 1), ERecordNotFound);

    // The frequency is matched whole: 947.5 never takes the lines of 1947.5;
    // an unreadable record and no fitting repeater say so.
    AmpRepeatAccPage repeater(*d, pages);
    repeater.Show();
    // Only the "Single" line for exactly 947.5 is listed. The 1947.5 line and the dual line are
    // left out.
    EXPECT_EQ(repeater.Captions(), QStringList{QStringLiteral("S  other")});
    ASSERT_TRUE(repeater.Check());
    EXPECT_EQ(repeater.Check()->text, QStringLiteral("amp.dat: the minimum gain of S is above its maximum."));
    // Showing the page again with another frequency finds no line for it.
    d->BaseLink.Frequency = 1937.5F;
    repeater.Show();
    ASSERT_TRUE(repeater.Check());
    EXPECT_EQ(repeater.Check()->text,
              QStringLiteral("No repeater fits this band and antenna: freq2amp.dat has no "
                             "\"Single\" repeater for 1937.5 MHz."));
    EXPECT_TRUE(finish());
}

} // namespace
