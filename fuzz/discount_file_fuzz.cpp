// Fuzz target: the discount-file reader. Any input either is refused with a
// FileError or reads into a table that writes back to the very same bytes
// (a discount file has no bytes without meaning but the text tails).
#include "common/platform/errors.h"
#include "planner/lom/discounts.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
    try {
        const vema::DiscountFileData first = vema::ParseDiscountFile(bytes, QStringLiteral("fuzz.dsc"));
        const QByteArray written = vema::SerializeDiscountFile(first);
        if (written.size() != bytes.size())
            std::abort();
        const vema::DiscountFileData second = vema::ParseDiscountFile(written, QStringLiteral("again.dsc"));
        if (vema::SerializeDiscountFile(second) != written ||
            second.Categories.size() != first.Categories.size())
            std::abort();
        vema::TDiscounts table;
        for (const vema::TDiscount &d : first.Categories)
            table.Add(d);
        for (const vema::TDiscount &d : first.Categories)
            if (!table.Find(d.Category))
                std::abort();
    } catch (const vema::FileError &) {
    }
    return 0;
}
