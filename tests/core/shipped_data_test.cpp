// The site model on the data set that ships with the program.
#include "tests/core/model_fixture.h"
#include "tests/support/design_builder.h"

#include <QFileInfo>

using namespace vema;

namespace {

// Fixture giving each test a site built from the shipped settings and catalogs. Any test in it is
// skipped when the shipped data folder has no app/VEMA.INI file.
class ShippedData : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // The check comes after TestEnv::SetUp, so the base environment is in place even for a
        // skipped test. GTEST_SKIP here keeps the test body from running.
        if (!QFileInfo(QStringLiteral(VEMA_SHIPPED_DATA "/app/VEMA.INI")).isFile())
            GTEST_SKIP() << "no shipped data set";
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().build();
    }
    void TearDown() override {
        // The site is released before the base TearDown, so it is gone before the environment it
        // was built in.
        site.reset();
        TestEnv::TearDown();
    }
    std::unique_ptr<TSite> site;
};

TEST_F(ShippedData, ANewDesignStartsFromTheShippedSettings) {
    site->ResetToDefaults(0);
    EXPECT_GE(site->AntennaCount, 1);
    EXPECT_LE(site->AntennaCount, MaxAntennaCount);
    // FrequencyBand is one-based: band 3 reads FreqLines.at(2). This assert guards that at() call.
    ASSERT_GT(site->FreqLines.size(), site->FrequencyBand - 1);
    const CatalogLine band = site->FreqLines.at(site->FrequencyBand - 1);
    // Fields 2 and 3 of the band's catalog line are the low and high frequency texts.
    // CenterFrequency works from them.
    site->LowFrequency = band.fieldString(2);
    site->HighFrequency = band.fieldString(3);
    EXPECT_GT(site->CenterFrequency(), 0);

    OptionList items;
    site->ListFeederCables(items, 0);
    EXPECT_FALSE(items.empty());
    QStringList polarizations;
    site->Defaults().PolarizationChoices(polarizations, QStringLiteral("Sector"));
    // indexOf gives -1 when the site's polarization is not among the choices for the "Sector"
    // pattern.
    site->ListAntennas(items, static_cast<int>(polarizations.indexOf(site->Polarization)), 1, 0);
    EXPECT_FALSE(items.empty());
    site->ListSurgeArrestors(items, QStringLiteral("NF"));
    EXPECT_FALSE(items.empty());
    items.clear();
    site->ListGroundingKits(items, QStringLiteral("0.5"));
    EXPECT_FALSE(items.empty());
    EXPECT_FALSE(site->Defaults().TopJumperLength(site->Units).isEmpty());
}

TEST_F(ShippedData, EveryCatalogPartCanBeAdded) {
    site->Units = Units::Metres;
    // Field 2 of each catalog line is the part number and field 7 its category, with 0 as the
    // starting value. AddPart returns the index of the new part, and that part must carry the same
    // number.
    for (int i = 0; i < site->LomLines.size(); ++i) {
        const CatalogLine line = site->LomLines.at(i);
        int category = 0;
        fmt::tryToInt(line.fieldString(7), category);
        const int index = site->AddPart(line.fieldString(2), {}, category);
        EXPECT_EQ(site->Part(index).PartNumber, line.fieldString(2));
    }
    // Every jumper catalog line is added as a top jumper, whatever its own columns hold.
    for (int i = 0; i < site->JumperLomLines.size(); ++i)
        site->AddPart(site->JumperLomLines.at(i).fieldString(2), {}, Cat::TopJumper);
    site->RemoveParts(0);
}

} // namespace
