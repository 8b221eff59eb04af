// A stocked jumper is ordered under its base number with the length appended;
// its JUMPER.DAT line is the base number's.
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

} // namespace
