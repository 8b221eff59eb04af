// Fuzz target: the design-file reader. Any input either is refused with a
// FileError or reads into a design that writes back to the same bytes on a
// second round (what a read file holds is what is written again).
#include "common/platform/errors.h"
#include "planner/core/site_file.h"

#include <cstdint>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const vema::SiteFileData first = vema::ParseSiteFile(bytes, 1.0, QStringLiteral("fuzz.tws"));
        std::vector<const vema::TPart *> parts;
        for (const vema::TPart &p : first.Parts)
            parts.push_back(&p);
        const QByteArray written = vema::SerializeSiteFile(first.Version, first.Fields, parts);
        const vema::SiteFileData second = vema::ParseSiteFile(written, 1.0, QStringLiteral("again.tws"));
        std::vector<const vema::TPart *> parts2;
        for (const vema::TPart &p : second.Parts)
            parts2.push_back(&p);
        if (vema::SerializeSiteFile(second.Version, second.Fields, parts2) != written)
            std::abort();
        if (written.size() != static_cast<qsizetype>(size))
            std::abort();
    } catch (const vema::FileError &) {
    }
    return 0;
}
