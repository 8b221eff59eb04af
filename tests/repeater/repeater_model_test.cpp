// The repeater model: conversions and path loss in single precision, the
// record lookups, parts and their prices, the cable's parts and counts, the
// runs of a dual null antenna.
#include "common/platform/formats.h"
#include "planner/repeater/link_budget.h"
#include "planner/repeater/repeater_model.h"
#include "tests/repeater/repeater_fixture.h"

using namespace vema;
using namespace vema::repeater;

namespace {

class RepeaterModel : public test::RepeaterTest {};

TEST_F(RepeaterModel, ConversionsAndLineLossAreSinglePrecision) {
    EXPECT_EQ(MetresToFeet(23), static_cast<float>(23 * 3.28083));
    EXPECT_EQ(KmToMiles(10), static_cast<float>(10 * 0.6214));
    // 30 ft at 3.376 dB per 100 ft; the two runs of the default design.
    EXPECT_EQ(LineLoss(30, 3.376F, false), 1.0128F);
    EXPECT_EQ(LineLoss(10, 3.376F, false), 0.3376F);
    EXPECT_EQ(LineLoss(20, 3.376F, false), 0.6752F);
    // 10 m is 32.8083 ft.
    EXPECT_FLOAT_EQ(LineLoss(10, 3.376F, true), 32.8083F * 0.03376F);
}

TEST_F(RepeaterModel, PathLossInBothRegimes) {
    struct Case {
        float f, h1, h2, d;
        bool metric;
        const char *loss;
    } cases[] = {
        // b = 2.3e-6 x 1900 x 100 x 50 = 21.85 mi: free space 36.58 + 6.02 + 65.58.
        {1900, 100, 50, 2, false, "108.18"},
        // b = 0.00437 mi: Egli 117 + 52.04 + 65.58 - 0.
        {1900, 1, 1, 20, false, "234.62"},
        // A height of 0: b = 1 mile; d = b is free space (36.58 + 0 + 65.58).
        {1900, 0, 50, 1, false, "102.16"},
        // ... and beyond it Egli, which gives 1.0 with a zero height.
        {1900, 0, 50, 1.5F, false, "1.00"},
        // No frequency, or no distance: 1.0.
        {0, 100, 50, 2, false, "1.00"},
        {1900, 100, 50, 0, false, "1.00"},
        // Metres and km are turned into feet and miles first: the first case again.
        {1900, 30.48F, 15.24F, 3.2187F, true, "108.18"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BudgetDecimal(PathLoss(c.f, c.h1, c.h2, c.d, c.metric)), QLatin1String(c.loss))
            << c.f << " " << c.h1 << " " << c.h2 << " " << c.d;
}

TEST_F(RepeaterModel, RecordsAreFoundByTheirKeyField) {
    WriteDat(QStringLiteral("amplom.dat"), QStringLiteral("XABCD|a part whose number holds the key|5.00\n"
                                                          "ABC|the part itself|12.349\n"
                                                          "ROUND|whole price|10\n"
                                                          "NOPRICE|no price\n"
                                                          "BADPRICE|price not a number|ten\n"));
    WriteDat(QStringLiteral("Select.dat"),
             QStringLiteral("X1|Beginning of labels|Gain\nX2|XABCD|12\nX3|ABC|11\n"));
    const RepeaterData data(Own());
    EXPECT_EQ(data.FindRecord(QStringLiteral("amplom.dat"), QStringLiteral("ABC")).value(1),
              QStringLiteral("the part itself"));
    // A key with further fields is matched on its first.
    EXPECT_EQ(data.FindRecord(QStringLiteral("amplom.dat"), QStringLiteral("ABC|x|y")).value(0),
              QStringLiteral("ABC"));
    try {
        data.FindRecord(QStringLiteral("amplom.dat"), QStringLiteral("AB"));
        ADD_FAILURE() << "found";
    } catch (const ERecordNotFound &e) {
        EXPECT_EQ(e.message(), QStringLiteral("No record containing \"AB\" was found in amplom.dat"));
    }
    // The label record by its text anywhere; a part's record by a field equal to its number.
    EXPECT_EQ(data.FindLabelRecord(QStringLiteral("Select.dat"), QStringLiteral("Beginning")).value(0),
              QStringLiteral("X1"));
    EXPECT_EQ(data.FindPartRecord(QStringLiteral("Select.dat"), QStringLiteral("ABC")).value(0),
              QStringLiteral("X3"));
    EXPECT_THROW(data.FindPartRecord(QStringLiteral("Select.dat"), QStringLiteral("AB")), ERecordNotFound);
    // A missing file is a file error.
    EXPECT_THROW(data.Lines(QStringLiteral("amp.dat")), FileError);
    EXPECT_TRUE(finish());
}

TEST_F(RepeaterModel, PartsArePricedToTheCentFromAmplom) {
    WriteDat(QStringLiteral("amplom.dat"),
             QStringLiteral("ABC|the part|12.349\nROUND|whole|10\nCABLE|per foot|1.65\n"
                            "NOPRICE|no price\nBADPRICE|bad|ten\n"));
    const RepeaterData data(Own());
    struct Case {
        const char *pn;
        bool perMetre;
        const char *description;
        const char *price;
    } cases[] = {
        {"ABC", false, "the part", "12.35"},
        // Part numbers are matched with their letter case.
        {"abc", false, SpecialApplicationProduct, "0.00"},
        {"ROUND", false, "whole", "10.00"},
        // A price per foot becomes a price per metre, to the cent: 1.65 / 0.3048 = 5.413.
        {"CABLE", true, "per foot", "5.41"},
        {"MISSING", false, SpecialApplicationProduct, "0.00"},
    };
    for (const Case &c : cases) {
        const TPart p(data, QLatin1String(c.pn), 2, c.perMetre);
        EXPECT_EQ(p.Description, QLatin1String(c.description)) << c.pn;
        EXPECT_EQ(fmt::fixed(p.UnitPrice, 2), QLatin1String(c.price)) << c.pn;
        EXPECT_EQ(p.ExtendedPrice(), static_cast<float>(double(p.UnitPrice) * 2)) << c.pn;
    }
    try {
        TPart(data, QString(), 1);
        ADD_FAILURE();
    } catch (const Error &e) {
        EXPECT_EQ(e.message(), QStringLiteral("Name cannot be blank"));
    }
    EXPECT_THROW(TPart(data, QStringLiteral("NOPRICE"), 1), CatalogError);
    EXPECT_THROW(TPart(data, QStringLiteral("BADPRICE"), 1), CatalogError);

    TPartList list;
    list.AddPart(data, QStringLiteral("ABC"), 0);
    EXPECT_TRUE(list.isEmpty());
    list.AddPart(data, QStringLiteral("ABC"), 1);
    list.AddPart(data, QStringLiteral("ROUND"), 1);
    list.AddPart(data, QStringLiteral("abc"), 2);
    ASSERT_EQ(list.Parts().size(), 2U);
    EXPECT_EQ(list.Parts()[0].PartNumber, QStringLiteral("ABC"));
    EXPECT_EQ(list.Parts()[0].Quantity, 3);
    EXPECT_TRUE(finish());
}

TEST_F(RepeaterModel, CableAccessoryPartsAndCounts) {
    TCable c;
    c.SetType(QStringLiteral("CXL4-50A"));
    EXPECT_EQ(c.GroundingPartNumber(), QStringLiteral("507316-2"));
    EXPECT_EQ(c.HardwarePartNumber(), QStringLiteral("48210-7"));
    const std::pair<const char *, const char *> arrestors[] = {
        {"806", "SPD-QRKM-2"}, {"824", "SPD-QRKM-4"}, {"890", "SPD-QRKM-5"}, {"1900", "SPD-QRKM-7"}};
    for (const auto &[band, part] : arrestors)
        EXPECT_EQ(c.ArrestorPartNumber(QLatin1String(band)), QLatin1String(part));
    EXPECT_EQ(c.ArrestorCount(), 2);
    EXPECT_EQ(c.GroundingCount(), 2);
    c.GroundingType = QStringLiteral("Earthwell");
    EXPECT_EQ(c.GroundingPartNumber(), QStringLiteral("GKX5-07C3"));
    c.HardwareType = QStringLiteral("3/4\" Hardware");
    EXPECT_EQ(c.HardwarePartNumber(), QStringLiteral("48210-3"));
    c.HardwareType = QStringLiteral("Compact Angle Adapters");
    EXPECT_EQ(c.HardwarePartNumber(), QStringLiteral("615072"));

    // One hanger every 3 ft, ten to a kit, each step rounded up.
    struct Case {
        int length;
        bool metric;
        const char *hardware;
        int kits;
    } cases[] = {
        {30, false, "1\" Hardware", 1},  // 10 hangers
        {150, false, "1\" Hardware", 5}, // 50 hangers
        {75, false, "1\" Hardware", 3},  // 25 hangers need three kits
        {31, false, "1\" Hardware", 2},  // 11 hangers
        {23, true, "1\" Hardware", 3},   // 23 m = 75.46 ft, rounded to 75 ft
        {150, false, "None", 0},         {0, false, "1\" Hardware", 0},
    };
    for (const Case &k : cases) {
        c.Length = k.length;
        c.HardwareType = QLatin1String(k.hardware);
        EXPECT_EQ(c.HangerKitCount(k.metric), k.kits) << k.length;
        EXPECT_EQ(c.HangerKits, k.kits);
    }
}

TEST_F(RepeaterModel, DualNullRunsAreCountedOnceFromTheEnteredLengths) {
    auto d = NewDesign(Shipped());
    TCable &c = d->RepeaterCable;
    c.SetType(QStringLiteral("CXL4-50A"));
    c.LossPer100 = 3.376F;
    c.DonorLength = 10;
    c.NullLength = 20;
    d->DonorAntenna.PartNumber = QStringLiteral("D");
    d->DonorAntenna.ConnectorType = QStringLiteral("Type N");
    d->NullAntenna.PartNumber = QStringLiteral("N");
    d->NullAntenna.ConnectorType = QStringLiteral("Type N");
    d->NullAntenna.Configuration = QStringLiteral("Single");
    d->UpdateRuns();
    EXPECT_EQ(c.Length, 30);
    EXPECT_EQ(c.LineLoss, 1.0128F);
    EXPECT_EQ(d->DonorCableLoss, 0.3376F);
    EXPECT_EQ(d->NullCableLoss, 0.6752F);
    EXPECT_EQ(c.Connector1Qty, 4); // two runs, Type N at both ends
    EXPECT_EQ(c.Connector2Qty, 0);
    EXPECT_EQ(c.WeatherKitQty, 2);
    // A dual 7-16 DIN null antenna: two null runs to order, the loss of one;
    // every run a Type N connector at the repeater, the antenna's own at its end.
    d->NullAntenna.Configuration = QStringLiteral("Dual");
    d->NullAntenna.ConnectorType = QStringLiteral("7-16 DIN");
    for (int click = 0; click < 3; ++click)
        d->UpdateRuns();
    EXPECT_EQ(c.NullLength, 20);
    EXPECT_EQ(c.Length, 50);
    EXPECT_EQ(c.LineLoss, 1.0128F);
    EXPECT_EQ(c.Connector1Qty, 4);
    EXPECT_EQ(c.Connector2Qty, 2);
    EXPECT_EQ(c.WeatherKitQty, 3);
    // Hangers for the cable ordered: 50 ft, 17 hangers, two kits.
    EXPECT_EQ(c.HangerKitCount(false), 2);
    EXPECT_EQ(c.WeatherKitQty, 3) << "counting hangers keeps the weatherproofing kits";
}

TEST_F(RepeaterModel, ListOfMaterialsInGroupsWithoutAccessoriesChosenNone) {
    auto d = NewDesign(Shipped());
    d->BandKey = QStringLiteral("1900");
    d->DonorAntenna.Load(d->Data(), QStringLiteral("PVP18-33N"));
    d->DonorAntenna.ConnectorType = QStringLiteral("Type N");
    d->NullAntenna = d->DonorAntenna;
    d->RepeaterCable.SetType(QStringLiteral("CXL4-50A"));
    d->RepeaterCable.DonorLength = 10;
    d->RepeaterCable.NullLength = 20;
    d->RepeaterAmp.Load(d->Data(), QStringLiteral("QR-PCS-60"));
    d->UpdateRuns();
    for (QString *choice :
         {&d->RepeaterCable.GroundingType, &d->RepeaterCable.SurgeType, &d->RepeaterCable.HardwareType})
        *choice = QStringLiteral("None");
    const TLOM &lom = d->BuildMaterials();
    // The same antenna as donor and null: one line of two, its mount twice.
    ASSERT_EQ(lom.Antennas.Parts().size(), 2U);
    EXPECT_EQ(lom.Antennas.Parts()[0].Quantity, 2);
    EXPECT_EQ(lom.Antennas.Parts()[1].PartNumber, QStringLiteral("AMF-P1"));
    EXPECT_EQ(lom.Antennas.Parts()[1].Quantity, 2);
    ASSERT_EQ(lom.Cables.Parts().size(), 1U);
    EXPECT_EQ(lom.Cables.Parts()[0].Quantity, 30);
    QStringList accessories;
    for (const TPart &p : lom.Accessories.Parts())
        accessories << p.PartNumber + QLatin1Char('x') + fmt::general(p.Quantity);
    EXPECT_EQ(accessories, (QStringList{QStringLiteral("C5RNXx4"), QStringLiteral("376504x2")}));
    ASSERT_EQ(lom.RepeaterParts.Parts().size(), 1U);
    // The mounting kit is ordered with the repeater.
    d->RepeaterAmp.WithMountingKit = true;
    EXPECT_EQ(d->BuildMaterials().RepeaterParts.Parts().back().PartNumber, QStringLiteral("QRBOX-61007"));
    // In metres the cable is priced per metre.
    d->MetricUnits = true;
    EXPECT_EQ(fmt::fixed(d->BuildMaterials().Cables.Parts()[0].UnitPrice, 2), QStringLiteral("5.41"));
    EXPECT_TRUE(finish());
}

} // namespace
