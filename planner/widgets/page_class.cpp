/*
 * Keeps one process-wide map from PageId to the registered class. Registering nullptr removes the
 * id, and FindPageClass returns nullptr for an id not in the map.
 */
#include "planner/widgets/page_class.h"

#include <map>

namespace vema::widgets {

namespace {
std::map<PageId, const PageClass *> &registry() {
    static std::map<PageId, const PageClass *> r;
    return r;
}
} // namespace

void RegisterPageClass(PageId id, const PageClass *cls) {
    if (cls)
        registry()[id] = cls;
    else
        registry().erase(id);
}

const PageClass *FindPageClass(PageId id) {
    const auto it = registry().find(id);
    return it == registry().end() ? nullptr : it->second;
}

} // namespace vema::widgets
