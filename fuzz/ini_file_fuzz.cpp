// Fuzz target: ini files (the settings files, Discount.ini, Kitbench.ini) as
// parsed from any bytes. What is read writes back to text that reads the
// same: a second round trip gives the same bytes, and every key read from the
// first parse reads the same value from the second.
#include "common/platform/ini_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    vema::platform::IniFile first{QString()};
    first.parse(bytes);
    const QByteArray written = first.serialize();
    vema::platform::IniFile second{QString()};
    second.parse(written);
    if (second.serialize() != written)
        std::abort();
    for (const QString &section : first.sections())
        for (const QString &key : first.readSection(section))
            if (first.readString(section, key) != second.readString(section, key))
                std::abort();
    return 0;
}
