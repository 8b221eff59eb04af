// The part catalog browser's outline, pages and choice, on a small M_LOM.DAT
// (tests/data/lom/catalog) with every heading level. Its part lines, by index:
//   0-1  GPS-1, GPS-2        under [GPS Antennas]
//   2    ANT-1               under [Antennas] {Omni} ~Low band~ #Tall# `Fibreglass` ^White^
//   3    ANT-2               under ^Grey^, followed by a comment and a short line
//   4    ANT-3               under {Panel}
//   5-29 FC-01 to FC-25      under [Cables], after the empty [Empty]; FC-01 is 1.00 a foot
// The column-title line (third line) and a line starting with "B" are not parts.
#include "common/platform/errors.h"
#include "planner/lom/part_catalog.h"
#include "tests/support/test_env.h"

using namespace vema;

namespace {

const QString kCatalogFolder = QStringLiteral(VEMA_TEST_DATA "/lom/catalog");

CatalogFolders fixtureFolders() {
    return {QString(), QString(), kCatalogFolder};
}

enum Section {
    All,
    GpsAntennas,
    Antennas,
    Omni,
    LowBand,
    Tall,
    Fibreglass,
    White,
    Grey,
    Panel,
    Empty,
    Cables
};

class PartCatalogTest : public test::TestEnv {
protected:
    PartCatalog catalog{Units::Feet, fixtureFolders()};

    QStringList shownPartNumbers() const {
        QStringList shown;
        for (const CatalogRow &r : catalog.page())
            shown << r.partNumber;
        return shown;
    }
};

TEST_F(PartCatalogTest, OutlineHasEveryLevelUnderTheLatestHigherHeading) {
    struct Row {
        char marker;
        int level;
        const char *heading;
        int parent;
        int firstPart;
        int partCount; // part lines from the marker line to the next level-1 heading
    };
    const Row expected[] = {
        {'0', 0, "ALL", -1, 0, 30},
        {'[', 1, "GPS Antennas", All, 0, 2},
        {'[', 1, "Antennas", All, 2, 3},
        {'{', 2, "Omni", Antennas, 2, 3}, // includes ANT-3 of {Panel}: counts run to the next "["
        {'~', 3, "Low band", Omni, 2, 3},
        {'#', 4, "Tall", LowBand, 2, 3},
        {'`', 5, "Fibreglass", Tall, 2, 3},
        {'^', 6, "White", Fibreglass, 2, 3},
        {'^', 6, "Grey", Fibreglass, 3, 2}, // ANT-2, ANT-3: the comment and the short line are skipped
        {'{', 2, "Panel", Antennas, 4, 1},
        {'[', 1, "Empty", All, 5, 0},
        {'[', 1, "Cables", All, 5, 25},
    };
    const auto &sections = catalog.sections();
    ASSERT_EQ(sections.size(), std::size(expected));
    EXPECT_EQ(catalog.partCount(), 30);
    for (size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(expected[i].heading);
        EXPECT_EQ(sections[i].marker, QLatin1Char(expected[i].marker));
        EXPECT_EQ(sections[i].level, expected[i].level);
        EXPECT_EQ(sections[i].heading, QLatin1String(expected[i].heading));
        EXPECT_EQ(sections[i].parent, expected[i].parent);
        EXPECT_EQ(sections[i].firstPart, expected[i].firstPart);
        EXPECT_EQ(sections[i].partCount, expected[i].partCount);
    }
    EXPECT_EQ(sections[All].children, (std::vector<int>{GpsAntennas, Antennas, Empty, Cables}));
    EXPECT_EQ(sections[Fibreglass].children, (std::vector<int>{White, Grey}));
}

TEST_F(PartCatalogTest, HeaderCommentAndShortLinesAreNeverParts) {
    // The first page of "ALL" starts with the first real part, not the column titles.
    EXPECT_EQ(catalog.row(0).partNumber, QStringLiteral("GPS-1"));
    for (int part = 0; part < catalog.partCount(); ++part) {
        catalog.scrollTo(part + 1);
        const CatalogRow r = catalog.row(0);
        EXPECT_NE(r.partNumber, QStringLiteral("Part Number"));
        EXPECT_NE(r.partNumber, QStringLiteral("SHORT"));
        EXPECT_FALSE(r.isEmpty()) << "part " << part;
    }
}

TEST_F(PartCatalogTest, HeadingInsideAnEarlierHeadingShowsItsOwnParts) {
    // "Antennas" is part of "GPS Antennas", which comes first.
    catalog.selectSection(Antennas);
    EXPECT_EQ(catalog.row(0).partNumber, QStringLiteral("ANT-1"));
    catalog.selectSection(Grey);
    EXPECT_EQ(catalog.row(0).partNumber, QStringLiteral("ANT-2"));
}

TEST_F(PartCatalogTest, ScrollRangeAndPages) {
    struct Case {
        Section section;
        int maximum; // more than 11 parts: count - 10 + 1; else the count, at least 1
        int position;
        const char *firstShown; // "" for an empty page
        const char *lastShown;
    };
    const Case cases[] = {
        {All, 21, 1, "GPS-1", "FC-06"},    // 30 - 9 = 21; parts 0-10
        {All, 21, 21, "FC-16", ""},        // parts 20-29 and one row past the end
        {Cables, 16, 1, "FC-01", "FC-11"}, // 25 - 9 = 16
        {Cables, 16, 16, "FC-16", ""},     // FC-16 to FC-25 and one empty row
        {Grey, 2, 2, "ANT-3", "FC-10"},    // 2 parts; the page runs on into the next sections
        {Panel, 1, 1, "ANT-3", "FC-10"},
        {Empty, 1, 1, "", ""}, // no parts: nothing, not the previous heading's last part
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << "section " << c.section << " position " << c.position);
        catalog.selectSection(c.section);
        EXPECT_EQ(catalog.position(), 1);
        EXPECT_EQ(catalog.scrollMaximum(), c.maximum);
        catalog.scrollTo(c.position);
        EXPECT_EQ(catalog.position(), c.position);
        const QStringList shown = shownPartNumbers();
        ASSERT_EQ(shown.size(), PartCatalog::PageRows);
        EXPECT_EQ(shown.front(), QLatin1String(c.firstShown));
        EXPECT_EQ(shown.back(), QLatin1String(c.lastShown));
    }
}

TEST_F(PartCatalogTest, ScrollingNeverLeavesTheSection) {
    catalog.selectSection(Grey);
    EXPECT_FALSE(catalog.scrollTo(0));
    EXPECT_FALSE(catalog.scrollTo(-5));
    EXPECT_EQ(catalog.firstShownPart(), 3); // ANT-2, not ANT-1 before it
    EXPECT_TRUE(catalog.scrollTo(99));
    EXPECT_EQ(catalog.position(), 2);
    EXPECT_TRUE(catalog.moveByKey(PageKey::Up, 0));
    EXPECT_FALSE(catalog.moveByKey(PageKey::Up, 0));
    EXPECT_EQ(catalog.firstShownPart(), 3);

    catalog.selectSection(Empty);
    for (PageKey key : {PageKey::End, PageKey::Down, PageKey::PageDown})
        catalog.moveByKey(key, PartCatalog::PageRows - 1);
    EXPECT_EQ(catalog.firstShownPart(), -1);
    EXPECT_TRUE(catalog.row(0).isEmpty());
}

TEST_F(PartCatalogTest, KeysMoveThePageFromTheEdgeRows) {
    struct Case {
        int from;
        PageKey key;
        int currentRow; // 0 is the first part row, 10 the last
        int to;         // on [Cables], scroll range 1 to 16
    };
    const Case cases[] = {
        {1, PageKey::PageDown, 4, 1},   // not on the last row
        {1, PageKey::PageDown, 10, 11}, // 1 + 10
        {7, PageKey::PageDown, 10, 7},  // 7 + 10 = 17 passes 16
        {11, PageKey::PageUp, 0, 1},    // 11 - 10 = 1 is above 0
        {10, PageKey::PageUp, 0, 10},   // 10 - 10 = 0 is not
        {11, PageKey::PageUp, 5, 11},   // not on the first row
        {5, PageKey::End, 3, 16},       {5, PageKey::Home, 3, 1},    {2, PageKey::Up, 0, 1},
        {1, PageKey::Up, 0, 1},         {15, PageKey::Down, 10, 16}, {16, PageKey::Down, 10, 16},
        {15, PageKey::Down, 9, 15},
    };
    catalog.selectSection(Cables);
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "from " << c.from << " key " << static_cast<int>(c.key) << " row " << c.currentRow);
        catalog.scrollTo(c.from);
        EXPECT_EQ(catalog.moveByKey(c.key, c.currentRow), c.from != c.to);
        EXPECT_EQ(catalog.position(), c.to);
    }
}

TEST_F(PartCatalogTest, FeederPricesPerMetreOnMetricDesigns) {
    PartCatalog metric(Units::Metres, fixtureFolders());
    metric.selectSection(Cables);
    EXPECT_EQ(metric.row(0).price, QStringLiteral("3.280840")); // 1.00 / 0.3048
    metric.selectSection(Antennas);
    EXPECT_EQ(metric.row(0).price, QStringLiteral("100.00")); // not a feeder: as written
    catalog.selectSection(Cables);
    EXPECT_EQ(catalog.row(0).price, QStringLiteral("1.00"));
    EXPECT_EQ(catalog.row(0).description, QStringLiteral("Feeder cable 1/2 inch"));
}

TEST_F(PartCatalogTest, EmptyRowGivesNoPart) {
    catalog.selectSection(Cables);
    catalog.scrollTo(catalog.scrollMaximum());
    const auto chosen = catalog.choose(0);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->partNumber, QStringLiteral("FC-16"));
    EXPECT_EQ(chosen->description, QStringLiteral("Feeder cable 16"));

    EXPECT_FALSE(catalog.choose(10)); // past the last part
    EXPECT_FALSE(catalog.choose(PartCatalog::PageRows));
    catalog.selectSection(Empty);
    EXPECT_FALSE(catalog.choose(0));
    ASSERT_TRUE(catalog.chosen());
    EXPECT_EQ(catalog.chosen()->partNumber, QStringLiteral("FC-16")); // the former choice stays
}

TEST_F(PartCatalogTest, MissingCatalogIsAFileError) {
    EXPECT_THROW(PartCatalog(Units::Feet, CatalogFolders{QString(), QString(), tempPath()}), FileError);
}

} // namespace
