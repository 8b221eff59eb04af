// The installation hardware and leg mounting pages' rules on the shipped data:
// what each installation type offers, the attachments by run count, the order
// of the generated hardware, the monopole's empty vertical entries, the
// checked quantities, the leg clamp kits and the leg mounting page's place.
#include "common/platform/ini_file.h"
#include "planner/core/program_state.h"
#include "planner/core/site.h"
#include "planner/wizard/hardware_page.h"
#include "planner/wizard/leg_mount_page.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

using namespace vema;
using namespace vema::wizard;

namespace {

QString Q(const char *s) {
    return QString::fromUtf8(s);
}

class HardwarePageTest : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        vema::HardwareTab = 0;
        LegMountPage::ForgetSections();
    }

    // A design on the shipped data with `runs` runs of 1/2 in cable (CXL4-50),
    // 150 ft vertical and 20 ft horizontal, as the main feeder page leaves it.
    void design(SiteLocation location, int runs = 1, const char *polarization = "Single",
                bool customized = false, const char *cable = "CXL4-50", double size = 0.5) {
        site = test::DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults().build();
        site->FileState = FileState::Insert;
        site->SiteLocation = location;
        site->Polarization = Q(polarization);
        site->LinesCustomized = customized;
        site->AntennaCount = runs;
        site->Runs.clear();
        for (int i = 0; i < runs; ++i) {
            site->Runs << QStringLiteral("%1|150|20|run").arg(Q(cable));
            TPart &p = site->Part(site->AddPart(Q(cable), {}, Cat::Feeder));
            p.VerticalLength = 150;
            p.HorizontalLength = 20;
            p.CableSize = size;
            p.Quantity = 170;
        }
        pages = PageSequence(NewDesignPages(false), 7);
        page = std::make_unique<HardwarePage>(*site, pages);
        page->Show();
    }

    void select(HwList list, const char *text) {
        ASSERT_TRUE(page->SelectText(list, Q(text)))
            << text << " not offered; offered: " << page->choice(list).items.texts().join(", ").toStdString();
    }

    // part number:quantity of the parts of a category, in order.
    QStringList parts(int category) const {
        QStringList out;
        for (const auto &p : site->Parts)
            if (p->Category == category)
                out << QStringLiteral("%1:%2").arg(p->PartNumber).arg(p->Quantity);
        return out;
    }

    void next() {
        const auto refused = page->Check();
        ASSERT_FALSE(refused) << refused->text.toStdString();
        page->Write();
    }

    std::unique_ptr<TSite> site;
    PageSequence pages;
    std::unique_ptr<HardwarePage> page;
};

TEST_F(HardwarePageTest, EachInstallationTypeOffersItsTabsAndMounts) {
    struct Case {
        SiteLocation location;
        bool customized;
        bool vertical, horizontal;
        HwTab open;
        const char *vMounts;
        const char *hMounts;
    };
    const Case cases[] = {
        {SiteLocation::Tower, false, true, true, HwTab::Vertical,
         "Angle/Pre-Punched|Angle/Solid Steel|Round/Face Mount|Round Mount|Both|Round/Leg Mount",
         "Angle/Pre-Punched|Angle/Solid Steel|Channel (40 x 22 x 1.5mm)"},
        {SiteLocation::Tower, true, true, true, HwTab::Vertical,
         "Angle/Pre-Punched|Angle/Solid Steel|Round Mount|Both", "Angle/Pre-Punched|Angle/Solid Steel"},
        // A monopole has no vertical tab: the page opens on the horizontal one.
        {SiteLocation::Monopole, false, false, true, HwTab::Horizontal, "",
         "Angle/Pre-Punched|Angle/Solid Steel|Channel (40 x 22 x 1.5mm)"},
        {SiteLocation::RoofTop, false, true, true, HwTab::Vertical,
         "Angle/Solid Steel|Round/Face Mount|Round Mount",
         "Angle/Pre-Punched|Angle/Solid Steel|Channel (40 x 22 x 1.5mm)"},
        // A parapet has no horizontal tab.
        {SiteLocation::Parapet, false, true, false, HwTab::Vertical,
         "Angle/Solid Steel|Round Mount|Round/Leg Mount", ""},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.location) * 10 + c.customized);
        design(c.location, 1, "Single", c.customized);
        EXPECT_EQ(page->TabShown(HwTab::Vertical), c.vertical);
        EXPECT_EQ(page->TabShown(HwTab::Horizontal), c.horizontal);
        EXPECT_EQ(page->OpenTab(), c.open);
        EXPECT_EQ(page->choice(HwList::VMount).items.texts().join('|'), Q(c.vMounts));
        EXPECT_EQ(page->choice(HwList::HMount).items.texts().join('|'), Q(c.hMounts));
        EXPECT_EQ(page->VerticalLengthText(), c.customized ? Q("Customized") : Q("150 Feet"));
        // Hoisting grips are offered on every installation type.
        EXPECT_EQ(page->choice(HwList::VHoistingGrip).items.texts().join('|'),
                  Q("Hoisting Grip|Hoisting Grip Kit (grip, shackle and lanyard)"));
    }
}

TEST_F(HardwarePageTest, TheDesignButtonsOpenTheirTab) {
    vema::HardwareTab = 2; // weatherproofing and grounding buttons
    design(SiteLocation::Monopole);
    EXPECT_EQ(page->OpenTab(), HwTab::Other);
    vema::HardwareTab = 0;
    design(SiteLocation::Tower);
    EXPECT_EQ(page->OpenTab(), HwTab::Vertical);
}

TEST_F(HardwarePageTest, LargestCableHasNoChannelMount) {
    design(SiteLocation::Tower, 1, "Single", false, "CXL12-50", 2.25);
    EXPECT_EQ(page->choice(HwList::HMount).items.texts().join('|'), Q("Angle/Pre-Punched|Angle/Solid Steel"));
}

TEST_F(HardwarePageTest, ClampsAreOfferedByRunCount) {
    // "Angle/Solid Steel" takes types 2|5|6|10|11|12|13|14|15: hanger, click-on
    // hanger, universal clamp and the A and B clamps for the run count.
    struct Case {
        int runs;
        const char *polarization;
        const char *clamps; // the A and B clamps offered
    };
    const Case cases[] = {
        {1, "Single", "GFA4-1|GFB4-1"}, // 1 run cable
        {2, "Single", "GFA4-2|GFB4-2"}, // 2
        {1, "Dual", "GFA4-2|GFB4-2"},   // 1 run x 2 = 2
        {3, "Single", "GFA4-3|GFB4-3"}, // 3
        {9, "Dual", "GFA4-3|GFB4-3"},   // 9 x 2 = 18
        {18, "Dual", "GFA4-3|GFB4-3"},  // 18 x 2 = 36: three or more
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.runs);
        design(SiteLocation::Tower, c.runs, c.polarization);
        select(HwList::VMount, "Angle/Solid Steel");
        QStringList pns;
        for (const OptionItem &i : page->choice(HwList::VCableAttachment).items)
            pns << (i.PartNum ? i.partNumber() : i.Text);
        EXPECT_EQ(pns.join('|'), Q("SH4-10|CO4-10|GF4-10|") + Q(c.clamps) + Q("|None"));
    }
}

TEST_F(HardwarePageTest, ClickOnOnSolidSteelAngleAddsTheUncountedAdapterKit) {
    design(SiteLocation::Tower);
    select(HwList::VMount, "Angle/Solid Steel");
    select(HwList::VCableAttachment, "Click-On Hanger (pack of 10)");
    EXPECT_EQ(page->choice(HwList::VHardwareKits).items.texts().join('|'),
              Q("Click-On Adapter for 2 Runs (pack of 10)|None"));
    select(HwList::VHardwareKits, "Click-On Adapter for 2 Runs (pack of 10)");
    select(HwList::VHoistingGrip, "Hoisting Grip");
    select(HwList::HMount, "Angle/Solid Steel");
    select(HwList::HCableAttachment, "Click-On Hanger (pack of 10)");
    select(HwList::HHardwareKits, "None");
    next();
    EXPECT_EQ(parts(Cat::Hardware), (QStringList{
                                        "CO4-10:5", // 150 ft / 3 ft / 10 a pack = 5, one hanger per cable
                                        "RAK-10:0", // code 102: the adapter kit, uncounted
                                        "COA4-2:5", // 2-run adapters along the 150 ft: 5 packs x 1
                                        "HG4:1",    // 150 ft / 150 ft hoisting spacing
                                        "CO4-10:1", // horizontal 20 ft / 3 / 10 = 0.67 -> 1
                                        "RAK-10:0", // the horizontal click-on takes the kit again
                                    }));
    // The feeder run is left as it was.
    EXPECT_EQ(site->FirstPart(Cat::Feeder)->Quantity, 170);
    EXPECT_EQ(site->Hardware[HwVerticalMount], Q("Angle/Solid Steel"));
    EXPECT_FALSE(site->RoundLegMount);
}

TEST_F(HardwarePageTest, RoundMemberHangersOnBothMountsAreGeneratedTwiceWithTheAdapterKit) {
    design(SiteLocation::Tower);
    select(HwList::VMount, "Both");
    select(HwList::VCableAttachment, "Standard Hanger for Round Members (kit of 10)");
    EXPECT_EQ(page->choice(HwList::VHardwareKits).items.texts().first(),
              Q("Round Member Adapter, Legs under 2 in")); // types 20 then 19
    select(HwList::VHardwareKits, "None");
    select(HwList::VHoistingGrip, "Hoisting Grip");
    select(HwList::HMount, "Angle/Pre-Punched");
    select(HwList::HCableAttachment, "None");
    next();
    EXPECT_EQ(parts(Cat::Hardware), (QStringList{
                                        "RH4-10:5", // 150 / 3 / 10 = 5 kits
                                        "RH4-10:5", // code 3 on "Both": once more
                                        "RAK-10:5", // code 101: round member adapter kits, 150 / 3 / 10
                                        "HG4:1",
                                    }));
}

TEST_F(HardwarePageTest, MonopoleStoresEmptyVerticalEntriesButGeneratesHoistingGrips) {
    design(SiteLocation::Monopole);
    site->Hardware[HwVerticalMount] = Q("Round Mount"); // left from another installation type
    page->Show();
    EXPECT_TRUE(page->choice(HwList::VMount).items.empty());
    select(HwList::VHoistingGrip, "Hoisting Grip Kit (grip, shackle and lanyard)");
    select(HwList::HMount, "Angle/Pre-Punched");
    select(HwList::HCableAttachment, "None");
    next();
    for (int e : {HwVerticalMount, HwVerticalCableAttach, HwVerticalHardwareKit})
        EXPECT_EQ(site->Hardware[static_cast<size_t>(e)], QString()) << e;
    EXPECT_EQ(site->Hardware[HwVerticalHoisting], Q("Hoisting Grip Kit (grip, shackle and lanyard)"));
    EXPECT_EQ(parts(Cat::Hardware), QStringList{"HGK4:1"}); // one kit; 150 / 150 = 1 adds no grip
}

TEST_F(HardwarePageTest, NoneOrdersNothing) {
    design(SiteLocation::Tower);
    select(HwList::VMount, "Angle/Pre-Punched");
    select(HwList::VCableAttachment, "None");
    select(HwList::VHardwareKits, "None");
    select(HwList::HMount, "Angle/Pre-Punched");
    select(HwList::HCableAttachment, "None");
    next();
    EXPECT_EQ(parts(Cat::Hardware), QStringList{"HG4:1"});
}

TEST_F(HardwarePageTest, QuantitiesAreCheckedBeforeAnythingIsWritten) {
    design(SiteLocation::Tower);
    select(HwList::Plate, "Entrance Plate, 4 Ports");
    EXPECT_TRUE(page->quantity(HwQuantity::Plate).enabled);
    EXPECT_EQ(page->quantity(HwQuantity::Plate).text, Q("1"));
    select(HwList::VMount, "Round Mount");
    const auto before = site->SaveState();
    for (const char *bad : {"", "x", "-1", "1.5"}) {
        page->SetQuantityText(HwQuantity::Plate, Q(bad));
        const auto refused = page->Check();
        ASSERT_TRUE(refused) << bad;
        EXPECT_EQ(refused->key, Q("PlateQuantity"));
    }
    // Nothing was written by the refused checks.
    EXPECT_EQ(site->Hardware[HwVerticalMount], before.fields.Hardware[HwVerticalMount]);
    EXPECT_EQ(site->Parts.size(), before.parts.size());

    // A plate with quantity 0 is stored so and orders nothing; boots with 3 are ordered.
    page->SetQuantityText(HwQuantity::Plate, Q(" 0 "));
    select(HwList::Boots, "Cable Entry Boot, 3 Holes for 7/8 in Cable");
    page->SetQuantityText(HwQuantity::Boots, Q("3"));
    page->SetIntegratedEntry(true);
    EXPECT_EQ(page->quantity(HwQuantity::IntegratedEntry).text, Q("1"));
    next();
    EXPECT_EQ(site->EntrancePlate, Q("Entrance Plate, 4 Ports"));
    EXPECT_EQ(site->EntrancePlateQuantity, 0);
    EXPECT_EQ(site->CableBootQuantity, 3);
    EXPECT_TRUE(parts(Cat::Hardware).contains(Q("CEB-3:3")));
    EXPECT_TRUE(parts(Cat::Hardware).contains(Q("PG2-12:1")));
    EXPECT_FALSE(parts(Cat::Hardware).join(',').contains(Q("EP-4")));

    // "None" disables the quantity and shows 0.
    select(HwList::Plate, "None");
    EXPECT_FALSE(page->quantity(HwQuantity::Plate).enabled);
    EXPECT_EQ(page->quantity(HwQuantity::Plate).text, Q("0"));
}

TEST_F(HardwarePageTest, GroundingAndWeatherproofingAreRegenerated) {
    design(SiteLocation::Tower, 2);
    select(HwList::GroundingKitType, "EARTHWELL Grounding Kit");
    EXPECT_EQ(page->choice(HwList::WireLength).items.texts().join('|'), Q("24|48"));
    select(HwList::WireLength, "48");
    select(HwList::Lug, "Field One Hole Lug");
    next();
    // Two runs of 150 ft: 3 kits each (150 ft is within the 200 ft interval).
    EXPECT_EQ(parts(Cat::GroundingKit), (QStringList{"GE4-48C:3", "GE4-48C:3"}));
    EXPECT_EQ(site->Hardware[HwGroundingKitType], Q("EARTHWELL Grounding Kit"));
    EXPECT_EQ(site->Hardware[HwGroundWireLength], Q("48"));
}

TEST_F(HardwarePageTest, CustomerKitOnlyForSizesTheCatalogHas) {
    design(SiteLocation::Tower, 5);
    platform::IniFile(site->Defaults().readPath(), site->Defaults().writePath())
        .writeString(Q("Company"), Q("CoName"), Q("Veltrix"));
    site->Defaults().LoadSettings();
    ASSERT_TRUE(site->Defaults().IsCustomerEdition());
    page->Show();
    next();
    // 5 runs / 4 = 1.25 -> 2 kits of the size, then the two extras.
    EXPECT_EQ(parts(Cat::HardwareExtra), (QStringList{"VX-HW4:2", "VX-INST:1", "VX-LABEL:1"}));

    // Without a type-28 item for the size the kit is left out, the rest is made.
    QStringList lines = site->HardwareLines.texts();
    lines.removeIf([](const QString &l) { return l.startsWith(QStringLiteral("0.5|28|")); });
    site->HardwareLines = CatalogLines(Q("HARDWARE.DAT"), lines);
    page->Show();
    next();
    EXPECT_EQ(parts(Cat::HardwareExtra), (QStringList{"VX-INST:1", "VX-LABEL:1"}));
}

TEST_F(HardwarePageTest, LegMountingPageFollowsARoundLegMount) {
    design(SiteLocation::Parapet);
    const int here = pages.CurrentIndex();
    select(HwList::VMount, "Round/Leg Mount");
    EXPECT_EQ(pages.IndexOf(PageId::LegMount), here + 1);
    select(HwList::VMount, "Round Mount");
    EXPECT_FALSE(pages.Contains(PageId::LegMount));
    select(HwList::VMount, "Round/Leg Mount");
    EXPECT_TRUE(pages.Contains(PageId::LegMount));

    // Customized lines never take the leg mounting page, and generate the
    // vertical mounting hardware themselves.
    design(SiteLocation::Tower, 1, "Single", true);
    site->Hardware[HwVerticalMount] = Q("Round/Leg Mount");
    page->Show();
    EXPECT_FALSE(pages.Contains(PageId::LegMount));
}

TEST_F(HardwarePageTest, RoundLegMountLeavesTheMountingHardwareToTheLegPage) {
    design(SiteLocation::Tower);
    select(HwList::VMount, "Round/Leg Mount");
    select(HwList::VCableAttachment, "Standard Hanger for Round Members (kit of 10)");
    select(HwList::VHardwareKits, "Round Member Adapter, Legs 6 in and Over");
    select(HwList::HMount, "Angle/Pre-Punched");
    select(HwList::HCableAttachment, "None");
    next();
    EXPECT_TRUE(site->RoundLegMount);
    EXPECT_EQ(parts(Cat::Hardware), (QStringList{"RH4-10:5", "HG4:1"}));
}

TEST_F(HardwarePageTest, PicturesStayInTheGifFolder) {
    design(SiteLocation::Tower);
    select(HwList::VMount, "Angle/Solid Steel");
    EXPECT_TRUE(page->picture(HwPicture::Vertical).file.endsWith(Q("GIF/mt-angss.gif")));
    EXPECT_EQ(page->picture(HwPicture::Vertical).top, 59);
    select(HwList::GroundingKitType, "Grounding Kit PLUS");
    EXPECT_TRUE(page->picture(HwPicture::Other).file.endsWith(Q("GIF/gk-plus.gif")));
    // The cold-shrink kit (offered with a top jumper) is placed lower.
    site->TopJumperConnector = Q("NM");
    site->AddPart(Q("TJN-A-"), {}, Cat::TopJumper);
    page->Show();
    select(HwList::Weatherproofing, "Cold Shrink Kit");
    EXPECT_TRUE(page->picture(HwPicture::Other).file.endsWith(Q("GIF/cold.gif")));
    EXPECT_EQ(page->picture(HwPicture::Other).top, 123);

    // A picture name that leaves the folder shows "na.gif".
    QStringList lines = site->HardwareLines.texts();
    for (QString &l : lines)
        l.replace(Q("|stanhang.gif|"), Q("|../DAT/HARDWARE.DAT|"));
    site->HardwareLines = CatalogLines(Q("HARDWARE.DAT"), lines);
    select(HwList::VCableAttachment, "Standard Hanger (kit of 10)");
    EXPECT_TRUE(page->picture(HwPicture::Vertical).file.endsWith(Q("GIF/na.gif")));
}

TEST_F(HardwarePageTest, AnswersChooseAsAUserWould) {
    design(SiteLocation::Tower);
    EXPECT_FALSE(page->Answer(Q("VerticalMount"), Q("Round Mount")));
    EXPECT_EQ(page->choice(HwList::VMount).text(), Q("Round Mount"));
    // The mount's step ran: its attachments are offered.
    EXPECT_FALSE(page->Answer(Q("VerticalAttachment"), Q("Standard Hanger for Round Members (kit of 10)")));
    EXPECT_EQ(page->Answer(Q("VerticalMount"), Q("Round/Leg"))->key, Q("VerticalMount"));
    EXPECT_EQ(page->Answer(Q("Colour"), Q("Red"))->key, Q("Colour"));
    // A quantity is typed only where the page takes one.
    EXPECT_EQ(page->Answer(Q("PlateQuantity"), Q("2"))->key, Q("PlateQuantity"));
    EXPECT_FALSE(page->Answer(Q("Plate"), Q("Entrance Plate, 12 Ports")));
    EXPECT_FALSE(page->Answer(Q("PlateQuantity"), Q("2")));
    EXPECT_FALSE(page->Answer(Q("IntegratedEntry"), Q("Y")));
    EXPECT_EQ(page->Answer(Q("IntegratedEntry"), Q("yes"))->key, Q("IntegratedEntry"));
    next();
    EXPECT_EQ(site->EntrancePlateQuantity, 2);
    EXPECT_TRUE(site->IntegratedEntry);
    EXPECT_EQ(site->IntegratedEntryQuantity, 1);
}

// --- Leg mounting page ----------------------------------------------------------------

class LegMountPageTest : public HardwarePageTest {
protected:
    void legDesign(int runs = 1) {
        design(SiteLocation::Tower, runs);
        pages = PageSequence(NewDesignPages(false), 8);
        leg = std::make_unique<LegMountPage>(*site, pages);
        leg->Show();
    }
    void nextLeg() {
        const auto refused = leg->Check();
        ASSERT_FALSE(refused) << refused->text.toStdString();
        leg->Write();
    }
    std::unique_ptr<LegMountPage> leg;
};

TEST_F(LegMountPageTest, LegSectionsTakeTheirKits) {
    struct Case {
        const char *diameter, *length;
        int runs;
        const char *kit;
    };
    const Case cases[] = {
        // 6 in and over: round member adapter; h = 150 / 3 / 10 = 5, quantity
        // RoundUp(5 x 1 x 10 x 7.85 / 1200 / 100) = 1.
        {"10", "150", 1, "RMC-6:1"},
        // 4.5 in: the fourth leg adapter (4 to 5 in), 5 a unit: 150 / 3 / 5 = 10 per run.
        {"4.5", "150", 2, "RMA-4:20"},
        {"1.5", "30", 1, "RMA-1:1"}, // under 2 in, 10 a unit: 30 / 3 / 10 = 1
        {"5", "60", 1, "RMA-5:4"},   // 5 to 6 in, 5 a unit: 60 / 3 / 5 = 4
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.diameter);
        legDesign(c.runs);
        leg->SetRow(0, Q(c.diameter), Q(c.length));
        nextLeg();
        EXPECT_EQ(parts(Cat::Hardware).join(','), Q(c.kit));
    }
}

TEST_F(LegMountPageTest, ABadRowAddsNoKitAndNextReplacesTheKits) {
    legDesign();
    EXPECT_EQ(leg->rows()[0], (LegSection{Q("10"), Q("150")}));
    EXPECT_FALSE(leg->ReplaceNote().isEmpty());
    leg->SetRow(0, Q("10"), Q("100"));
    leg->SetRow(1, Q("4.5"), Q("50"));
    leg->SetRow(2, Q("3"), Q("x"));
    const auto refused = leg->Check();
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->key, Q("Leg3"));
    EXPECT_TRUE(parts(Cat::Hardware).isEmpty());

    leg->SetRow(2, QString(), QString());
    nextLeg();
    const QStringList first = parts(Cat::Hardware);
    EXPECT_EQ(first.size(), 2);
    // Next again replaces the kits rather than adding them twice.
    leg->Show();
    EXPECT_EQ(leg->rows()[1], (LegSection{Q("4.5"), Q("50")})); // the typed sections come back
    EXPECT_TRUE(leg->ReplaceNote().isEmpty());
    nextLeg();
    EXPECT_EQ(parts(Cat::Hardware), first);
}

} // namespace
