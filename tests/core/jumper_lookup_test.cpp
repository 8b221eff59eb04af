// A stocked jumper is ordered under its base number with the length appended;
// its JUMPER.DAT line is the base number's.
#include "planner/core/defaults.h"
#include "planner/core/jumper_lookup.h"

#include <gtest/gtest.h>

using namespace vema;

namespace {

TEST(JumperLookup, ExactNumberElseTheBaseOfAStockedLength) {
    const CatalogLines jumpers(QStringLiteral("JUMPER.DAT"), {QStringLiteral("0|8000|TJN-A-|Top jumper"),
                                                              QStringLiteral("0|8000|XYZ-12|Other"),
                                                              QStringLiteral("0|8000|TJN-A-6|Own line")});
    struct Case {
        const char *partNumber;
        const char *found; // the line's description, "" for none
    } cases[] = {
        {"TJN-A-", "Top jumper"},    // the number itself
        {"TJN-A-6", "Own line"},     // its own line before any base
        {"TJN-A-10", "Top jumper"},  // feet: 10 taken off
        {"TJN-A-2M5", "Top jumper"}, // metres: 2M5 taken off
        {"TJN-A-1M", "Top jumper"},  // metres: 1M
        {"TJN-A-M", "Top jumper"},   // stocked without length, in metres
        {"XYZ-126", "Other"},        // the longest base first: XYZ-12 + 6, not XYZ- + 126
        {"TJN-B-6", ""},             // no base in the catalog
        {"TJN-A-6X", ""},            // X is no stocked length
        {"", ""},
    };
    for (const Case &c : cases) {
        const auto line = FindJumperLine(QString::fromLatin1(c.partNumber), jumpers);
        EXPECT_EQ(line ? line->fieldString(3) : QString(), QLatin1String(c.found)) << c.partNumber;
    }
}

TEST(JumperLookup, OrderNumberOfAStockedAssemblyInFeetAndMetres) {
    KeyValueList stocked;
    for (const char *key : {"TJN-A-2.5", "TJN-A-1", "TJN-A-3", "TJN-A-6", "bjn-b6"})
        stocked.setValue(QLatin1String(key), QStringLiteral("1"));
    struct Case {
        const char *p;
        const char *length;
        Units units;
        const char *number;
        bool stocked;
    } cases[] = {
        {"TJN-A-", "6", Units::Feet, "TJN-A-6", true},       // P + L
        {"TJN-A-", "2.5", Units::Metres, "TJN-A-2M5", true}, // 2 m, "M", the 5 of 0.5
        {"TJN-A-", "1", Units::Metres, "TJN-A-1M", true},    // whole metres: nothing after M
        {"TJN-A-", "3", Units::Feet, "TJN-A-3", true},       // one key, both units
        {"TJN-A-", "3", Units::Metres, "TJN-A-3M", true},
        {"TJN-A-", "8", Units::Feet, "TJN-A-", false}, // not stocked: priced by length
        {"BJN-B6", "4", Units::Feet, "BJN-B6", true},  // stocked without length (key case aside)
        {"BJN-B6", "2", Units::Metres, "BJN-B6M", true},
        {"BJN-C-", "2", Units::Metres, "BJN-C-", false},
    };
    for (const Case &c : cases) {
        const JumperOrder order =
            JumperOrderNumber(QLatin1String(c.p), QLatin1String(c.length), c.units, stocked);
        EXPECT_EQ(order.partNumber, QLatin1String(c.number)) << c.p << " " << c.length;
        EXPECT_EQ(order.stocked, c.stocked) << c.number;
        // Every ordered number finds its base line again.
        const CatalogLines jumpers(QStringLiteral("JUMPER.DAT"),
                                   {QLatin1String("0|8000|") + QLatin1String(c.p) + QLatin1String("|x")});
        EXPECT_TRUE(FindJumperLine(order.partNumber, jumpers)) << c.number;
    }
    EXPECT_EQ(MetricLengthSuffix(QStringLiteral("0.5")), QStringLiteral("0M5"));
    EXPECT_EQ(MetricLengthSuffix(QStringLiteral("2.50")), QStringLiteral("2M5"));
    EXPECT_EQ(MetricLengthSuffix(QStringLiteral("x")), QString());
}

} // namespace
