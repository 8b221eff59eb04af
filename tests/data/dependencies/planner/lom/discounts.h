// A subsystem may include the core.
#include "planner/core/site.h"
