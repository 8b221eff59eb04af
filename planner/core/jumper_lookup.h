#pragma once
// The JUMPER.DAT line of a jumper part number. A stocked assembly is ordered
// under its base number with the stocked length appended ("TJN-A-6",
// "TJN-A-2M5", "TJN-A-M"): when the number itself is not in JUMPER.DAT, the
// line of its base number is taken, found by taking off a stocked-length
// suffix (whole feet "6", metres "2M5" or "1M", or "M" alone), the longest
// base that JUMPER.DAT holds first.
//
// The number an assembly is ordered under (JumperOrderNumber) is the other
// half of the same rule: the jumper pages order with it, and every reader of
// a jumper part finds its line again with FindJumperLine.
#include "planner/core/catalog.h"
#include "planner/core/codes.h"

#include <optional>

namespace vema {

class KeyValueList;

std::optional<CatalogLine> FindJumperLine(const QString &partNumber, const CatalogLines &jumperLines);

// A length as a stocked metric assembly writes it: whole metres, "M" and the
// digits after the point ("2.5" gives "2M5", "1" gives "1M", "0.5" gives
// "0M5"); "" when `length` is not a number.
QString MetricLengthSuffix(const QString &length);

// What a jumper page orders for assembly `p` (its JUMPER.DAT part number) of
// `length` (the length as listed, in the design's `units`).
struct JumperOrder {
    QString partNumber;
    bool stocked = false; // ready-made: not priced by length
};
// `stocked` holds the stocked part numbers as keys (letter case aside):
//   P followed by the length is a key: stocked with its length, ordered as
//     P + length in feet and P + MetricLengthSuffix(length) in metres;
//   else P is a key: stocked without length, ordered as P in feet and P + "M"
//     in metres;
//   else P, priced by length.
JumperOrder JumperOrderNumber(const QString &p, const QString &length, Units units,
                              const KeyValueList &stocked);

} // namespace vema
