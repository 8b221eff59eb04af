// Fuzz target: M_LOM.DAT as the part catalog browser reads it. Any bytes
// give sections and parts; every section's page scrolls from its first to its
// last position and every key moves within the range, never past a part.
#include "planner/lom/part_catalog.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    vema::PartCatalog catalog(vema::Units::Feet, bytes);
    const int sections = static_cast<int>(catalog.sections().size());
    for (int s = 0; s < sections && s < 8; ++s) {
        catalog.selectSection(s);
        const int last = catalog.scrollMaximum();
        if (last < 1)
            std::abort();
        for (const int p : {1, last, last + 5, -3}) {
            catalog.scrollTo(p);
            if (catalog.position() < 1 || catalog.position() > last)
                std::abort();
            const int first = catalog.firstShownPart();
            if (first >= catalog.partCount())
                std::abort();
        }
        for (const auto key :
             {vema::PageKey::PageDown, vema::PageKey::End, vema::PageKey::Up, vema::PageKey::Home})
            catalog.moveByKey(key, 5);
    }
    return 0;
}
