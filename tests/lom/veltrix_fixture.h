#pragma once
// Designs of the shipped catalogs in the customer edition (settings
// [Company] CoName "Veltrix") and in the standard edition.
#include "tests/support/design_builder.h"
#include "tests/support/temp_environment.h"

#include <QFile>

namespace vema::test {

// The shipped VEMA.INI with the company of the customer edition, written
// into the test's folder; its path.
inline QString VeltrixSettings(const TempEnvironment &env) {
    QFile shipped(QStringLiteral(VEMA_SHIPPED_DATA "/app/VEMA.INI"));
    if (!shipped.open(QIODevice::ReadOnly))
        return {};
    QByteArray ini = shipped.readAll();
    ini.replace("CoName=Corvane", "CoName=Veltrix");
    return env.writeFile(QStringLiteral("veltrix/VEMA.INI"), ini);
}

// Antennas, a feeder run, a tool and a part added by hand.
inline DesignBuilder &SampleParts(DesignBuilder &b) {
    return b.resetToDefaults()
        .part(QStringLiteral("PVW15-65N"), 1, 3)
        .part(QStringLiteral("CXL4-50"), 3, 170)
        .part(QStringLiteral("PT-4"), 9, 1)
        .part(QStringLiteral("SG-5"), 99, 2);
}

} // namespace vema::test
