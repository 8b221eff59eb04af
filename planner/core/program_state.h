#pragma once
// The values the planner's windows share while the program runs. The start-up
// sequence and the main window set them; they are empty (or zero) otherwise.
#include <QString>

namespace vema {

class TSite;
class TDiscounts;
class TDiscountSetup;
struct TUserSettings;

// The one design, owned by the main window while it exists.
extern TSite *Site;
// The user settings of VEMA.INI [General], for the whole run.
extern TUserSettings *UserSettings;
// The discount table, for the whole run.
extern TDiscounts *DiscountTable;
// The discount set-up of Discount.ini; only in the discount-editor edition.
extern TDiscountSetup *DiscountSetup;
// The tab the hardware page opens on when started from a design button (0 or 2).
extern int HardwareTab;
// The repeater designer's unit flag (shared with the main window's units).
extern bool MetricUnits;

} // namespace vema
