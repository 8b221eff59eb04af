// Fuzz target: the catalog reader, for every catalog kind (the first input
// byte picks the kind: its key column, header and title rules, and a
// filtered read). Every line kept has its key column, and the key equals the
// filter when there is one; reading the same bytes again keeps the same
// lines; the part catalog check refuses or accepts without a crash.
#include "common/platform/errors.h"
#include "planner/core/catalog.h"
#include "planner/core/catalog_columns.h"

#include <cstdint>
#include <cstdlib>

namespace {

struct Kind {
    const char *file;
    int key;
    bool header;
    const char *filter;
};
const Kind kinds[] = {
    {"M_LOM.DAT", vema::LomCol::Category, true, ""},
    {"JUMPERLOM.DAT", vema::LomCol::Category, true, ""},
    {"FREQ.DAT", vema::FreqCol::Id, false, ""},
    {"ANTENNA.DAT", vema::AntennaCol::LowFrequency, true, ""},
    {"ANTENNA.DAT", vema::AntennaCol::PartNumber, false, "Part Number"},
    {"JUMPER.DAT", vema::JumperCol::LowFrequency, true, ""},
    {"KORAX.DAT", vema::FeederCol::LowFrequency, true, ""},
    {"CONNECT.DAT", vema::ConnectorCol::LowFrequency, true, ""},
    {"HARDWARE.DAT", vema::HardwareCol::CableSize, true, ""},
    {"ANTDBS.DAT", vema::AntDbsCol::PartNumber, false, ""},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const Kind &k = kinds[data[0] % std::size(kinds)];
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    const QString file = QString::fromLatin1(k.file), filter = QString::fromLatin1(k.filter);
    vema::CatalogLines lines(file), again(file);
    vema::ReadCatalogBytes(bytes, file, k.key, filter, lines, k.header);
    vema::ReadCatalogBytes(bytes, file, k.key, filter, again, k.header);
    if (lines.texts() != again.texts() || lines.notText() != again.notText())
        std::abort();
    if (lines.notText() && !lines.isEmpty())
        std::abort();
    for (int i = 0; i < lines.size(); ++i) {
        const vema::CatalogLine l = lines.at(i);
        if (l.field(k.key).isEmpty() || (!filter.isEmpty() && l.field(k.key) != filter))
            std::abort();
        if (l.fields().join(QLatin1Char('|')) != l.text())
            std::abort();
    }
    if (k.key == vema::LomCol::Category) {
        try {
            vema::RequirePartCatalog(lines,
                                     {QStringLiteral("/nonexistent"), {}, QStringLiteral("/nonexistent")});
        } catch (const vema::FileError &) {
        }
    }
    return 0;
}
