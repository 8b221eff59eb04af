// Fuzz target: the per-user registry store file. Any bytes read as a store:
// every key and value can be walked and read, and a value written reads back
// the same, with the rest of the store kept.
#include "common/platform/registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

namespace {

void walk(const vema::platform::Registry &r, const QString &key, int depth, int &budget) {
    if (depth > 8 || --budget < 0)
        return;
    for (const QString &name : r.valueNames(key))
        r.readString(key, name);
    for (const QString &sub : r.subKeys(key))
        walk(r, key.isEmpty() ? sub : key + QLatin1Char('\\') + sub, depth + 1, budget);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    static QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("registry.ini"));
    {
        QFile f(file);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        f.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
    }
    vema::platform::Registry r(file);
    int budget = 2000;
    walk(r, QString(), 0, budget);
    const QString key = QStringLiteral("Software\\Corvane\\Fuzz");
    const QString before =
        r.readString(QStringLiteral("Software\\Corvane\\Common Files"), QStringLiteral("Path"));
    r.writeValue(key, QStringLiteral("Value"), QStringLiteral("a=b;c\\d"));
    vema::platform::Registry again(file);
    if (again.readString(key, QStringLiteral("Value")) != QStringLiteral("a=b;c\\d"))
        std::abort();
    if (again.readString(QStringLiteral("Software\\Corvane\\Common Files"), QStringLiteral("Path")) != before)
        std::abort();
    return 0;
}
