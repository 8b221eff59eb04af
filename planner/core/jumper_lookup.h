#pragma once
// The JUMPER.DAT line of a jumper part number. A stocked assembly is ordered
// under its base number with the stocked length appended ("TJN-A-6",
// "TJN-A-2M5", "TJN-A-M"): when the number itself is not in JUMPER.DAT, the
// line of its base number is taken, found by taking off a stocked-length
// suffix (whole feet "6", metres "2M5" or "1M", or "M" alone), the longest
// base that JUMPER.DAT holds first.
#include "planner/core/catalog.h"

#include <optional>

namespace vema {

std::optional<CatalogLine> FindJumperLine(const QString &partNumber, const CatalogLines &jumperLines);

} // namespace vema
