// Planted violation: the site model reaching into a subsystem.
#include "planner/lom/discounts.h"
