#pragma once
// The repeater tests' environment: the shipped data files, or data files of
// a test's own written into its temporary program folder, and a design on
// them with a fixed today.
#include "planner/repeater/repeater_design.h"
#include "tests/support/test_env.h"

#include <QDir>

#include <memory>

namespace vema::test {

class RepeaterTest : public TestEnv {
protected:
    // The shipped data set.
    static CatalogFolders Shipped() {
        return {QDir(QStringLiteral(VEMA_SHIPPED_DATA "/app")).absolutePath() + QLatin1Char('/'), QString(),
                QDir(QStringLiteral(VEMA_SHIPPED_DATA "/common")).absolutePath()};
    }
    // The test's own program folder, its DAT files written with WriteDat.
    CatalogFolders Own() const { return {appPath(), QString(), appPath()}; }
    void WriteDat(const QString &name, const QString &lines) const {
        QString text = lines;
        text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
        writeFile(QStringLiteral("app/DAT/") + name, text.toLatin1());
    }
    std::unique_ptr<repeater::TRepeaterDesign> NewDesign(const CatalogFolders &folders,
                                                         bool metric = false) const {
        auto design = std::make_unique<repeater::TRepeaterDesign>(
            std::make_shared<const repeater::RepeaterData>(folders), metric);
        design->Today = [] { return QDate(2025, 3, 14); };
        return design;
    }
};

} // namespace vema::test
