// The GPS page's rules on the shipped catalogs: what Show reads back from the
// GPS parts, the length list (stored lengths it does not hold select
// nothing), the parts Next writes (the jumper ordered in feet in every
// design), the refused Next, and the answers.
#include "planner/core/part.h"
#include "planner/core/site.h"
#include "planner/wizard/gps_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <optional>

using namespace vema;
using namespace vema::wizard;

namespace {

class GpsPageTest : public test::TestEnv {
protected:
    std::unique_ptr<TSite> design(Units units = Units::Feet) {
        return test::DesignBuilder()
            .shippedSettings()
            .shippedCatalogs()
            .units(units)
            .resetToDefaults()
            .build();
    }
    PageSequence pages{{PageId::Gps}};
};

struct Part {
    QString number;
    int category;
    int quantity;
    double vertical;
    QString item; // what the list of materials orders
};

std::vector<Part> gpsParts(const TSite &site) {
    std::vector<Part> parts;
    for (const auto &p : site.Parts)
        parts.push_back({p->PartNumber, p->Category, p->Quantity, p->VerticalLength,
                         TLOM::CreateScaled(*p, 1).ItemText()});
    return parts;
}

} // namespace

TEST_F(GpsPageTest, ShowReadsTheChoicesFromTheGpsParts) {
    struct Case {
        std::optional<double> cable; // the stored GPS cable's vertical length; none: no GPS
        bool jumper;
        bool gps;
        int index; // in "1".."20"
        QString text;
    };
    const Case cases[] = {
        {std::nullopt, false, false, -1, "0"}, // no GPS: "No", length "0"
        {12, false, true, 11, "12"},           // item "12" at position 12 - 1
        {11.2, true, true, 11, "12"},          // RoundUp(11.2) = 12; the jumper means lightning protection
        {0.5, false, true, 0, "1"},            // RoundUp(0.5) = 1, the first item
        {20, false, true, 19, "20"},           // the last item
        {0, false, true, -1, ""},              // position -1: nothing selected
        {20.5, false, true, -1, ""},           // RoundUp = 21, past the list: nothing selected
        {-3, false, true, -1, ""},             // a damaged file: nothing selected
    };
    for (const Case &c : cases) {
        auto site = design();
        if (c.cable) {
            site->Part(site->AddPart(QStringLiteral("NAVSET-9"), QString(), Cat::GpsKit)).Quantity = 1;
            site->Part(site->AddPart(QStringLiteral("CXL4-50A"), QString(), Cat::GpsCable)).VerticalLength =
                *c.cable;
        }
        if (c.jumper)
            site->AddPart(QStringLiteral("JX5-TRTR-"), QString(), Cat::GpsJumper);
        GpsPage page(*site, pages);
        page.Show();
        SCOPED_TRACE(c.cable ? *c.cable : -1.0);
        EXPECT_EQ(page.Gps(), c.gps);
        EXPECT_EQ(page.ChoicesEnabled(), c.gps);
        EXPECT_EQ(page.Lightning(), c.jumper);
        EXPECT_EQ(page.LengthIndex(), c.index);
        EXPECT_EQ(page.LengthText(), c.text);
    }
    EXPECT_EQ(GpsPage::LengthItems().size(), 20);
    EXPECT_EQ(GpsPage::LengthItems().front(), "1");
    EXPECT_EQ(GpsPage::LengthItems().back(), "20");
}

TEST_F(GpsPageTest, NextAddsTheKitInOrderWithTheJumperInFeetInEveryDesign) {
    for (Units units : {Units::Feet, Units::Metres}) {
        auto site = design(units);
        site->AddPart(QStringLiteral("PVW15-65N"), QString(), Cat::Antenna);
        GpsPage page(*site, pages);
        page.Show();
        page.SetGps(true);
        page.SetLengthIndex(11);
        page.SetLightning(true);
        ASSERT_FALSE(page.Check());
        page.Write();
        const std::vector<Part> parts = gpsParts(*site);
        ASSERT_EQ(parts.size(), 6u);
        EXPECT_EQ(parts[0].category, Cat::Antenna); // other parts stay
        // Kit, connectors, 12 ft of cable (feet in a metric design too),
        // arrestor, and the 6 ft jumper ordered as "JX5-TRTR-6".
        const std::vector<Part> expected{
            {"NAVSET-9", Cat::GpsKit, 1, 0, "NAVSET-9"},       {"C5RNX", Cat::GpsConnector, 2, 0, "C5RNX"},
            {"CXL4-50A", Cat::GpsCable, 12, 12, "CXL4-50A"},   {"QSP-3-NAV", Cat::GpsKit, 1, 0, "QSP-3-NAV"},
            {"JX5-TRTR-", Cat::GpsJumper, 1, 6, "JX5-TRTR-6"},
        };
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(expected[i].number.toStdString() + (units == Units::Metres ? " metres" : " feet"));
            EXPECT_EQ(parts[i + 1].number, expected[i].number);
            EXPECT_EQ(parts[i + 1].category, expected[i].category);
            EXPECT_EQ(parts[i + 1].quantity, expected[i].quantity);
            EXPECT_EQ(parts[i + 1].vertical, expected[i].vertical);
            EXPECT_EQ(parts[i + 1].item, expected[i].item);
        }
        EXPECT_EQ(site->Part(1).Description, "GPS Antenna Kit");

        // Shown again: the same choices; "No" and Next remove every GPS part.
        GpsPage again(*site, pages);
        again.Show();
        EXPECT_TRUE(again.Gps());
        EXPECT_TRUE(again.Lightning());
        EXPECT_EQ(again.LengthIndex(), 11);
        again.SetGps(false);
        ASSERT_FALSE(again.Check());
        again.Write();
        ASSERT_EQ(site->Parts.size(), 1u);
        EXPECT_EQ(site->Part(0).Category, Cat::Antenna);
    }
}

TEST_F(GpsPageTest, WithoutLightningProtectionNoArrestorOrJumper) {
    auto site = design();
    GpsPage page(*site, pages);
    page.Show();
    page.SetGps(true);
    page.SetLengthIndex(0);
    page.SetLightning(false);
    page.Write();
    EXPECT_EQ(site->PartCount(Cat::GpsKit), 1);
    EXPECT_EQ(site->PartCount(Cat::GpsJumper), 0);
    EXPECT_EQ(site->FirstPart(Cat::GpsCable)->Quantity, 1);
}

TEST_F(GpsPageTest, YesWithoutALengthIsRefusedAndNothingIsRemoved) {
    auto site = design();
    site->Part(site->AddPart(QStringLiteral("NAVSET-9"), QString(), Cat::GpsKit)).Quantity = 1;
    site->Part(site->AddPart(QStringLiteral("CXL4-50A"), QString(), Cat::GpsCable)).VerticalLength = 0;
    GpsPage page(*site, pages);
    page.Show(); // a stored length of 0 selects nothing
    const std::optional<PageMessage> refused = page.Check();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->text, "Please Pick a Feeder Length Before Continuing");
    EXPECT_EQ(refused->key, "FeederLength");
    EXPECT_EQ(site->Parts.size(), 2u);
    // A length out of the list is not taken either.
    page.SetLengthIndex(20);
    EXPECT_TRUE(page.Check());
}

TEST_F(GpsPageTest, Answers) {
    auto site = design();
    GpsPage page(*site, pages);
    page.Show();
    // The length and the protection are offered only with a GPS system.
    ASSERT_TRUE(page.Answer("FeederLength", "12"));
    EXPECT_EQ(page.Answer("FeederLength", "12")->key, "FeederLength");
    EXPECT_FALSE(page.Answer("GpsSystem", "Yes"));
    EXPECT_FALSE(page.Answer("FeederLength", "12"));
    EXPECT_FALSE(page.Answer("LightningProtection", "No"));
    struct Refused {
        const char *key, *value;
    };
    for (const Refused &r :
         {Refused{"FeederLength", "0"}, Refused{"FeederLength", "21"}, Refused{"FeederLength", "12.5"},
          Refused{"GpsSystem", "yes"}, Refused{"LightningProtection", "Y"}, Refused{"Length", "12"}}) {
        const std::optional<PageMessage> m = page.Answer(r.key, r.value);
        ASSERT_TRUE(m) << r.key << "=" << r.value;
        EXPECT_EQ(m->key, r.key);
        EXPECT_TRUE(m->text.contains(r.key));
    }
    EXPECT_EQ(page.LengthIndex(), 11);
    EXPECT_FALSE(page.Lightning());
    EXPECT_EQ(page.AnswerKeys().size(), 3);
}
