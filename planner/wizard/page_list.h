#pragma once
// The site designer's page list: the planner's page list (planner/core) and
// the pages of a new design.
#include "planner/core/page_list.h"

#include <vector>

namespace vema::wizard {

using vema::PageId;
using vema::PageList;
using vema::PageSequence;

// The pages of a new design, in order: site and frequency, antenna, site
// location, transmission-line configuration, top jumper, bottom jumper, main
// feeder, installation hardware, GPS, configuration verification, and the
// congratulations page when `congratulations` (the "Congrat" setting is "Y").
std::vector<PageId> NewDesignPages(bool congratulations);

} // namespace vema::wizard
