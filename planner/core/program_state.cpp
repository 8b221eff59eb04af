/*
 * Defines the program-wide shared pointers and flags, starting null, zero or false.
 */
#include "planner/core/program_state.h"

namespace vema {

TSite *Site = nullptr;
TUserSettings *UserSettings = nullptr;
TDiscounts *DiscountTable = nullptr;
TDiscountSetup *DiscountSetup = nullptr;
int HardwareTab = 0;
bool MetricUnits = false;

} // namespace vema
