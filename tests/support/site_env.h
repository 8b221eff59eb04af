#pragma once
// A design on the test's own (empty) catalogs with the shipped settings file,
// its Temp folder in the test's folder.
#include "planner/core/site.h"
#include "tests/support/test_env.h"

#include <QFile>
#include <memory>

namespace vema::test {

class SiteTestEnv : public TestEnv {
protected:
    std::unique_ptr<TSite> makeSite() {
        QFile::copy(QStringLiteral(VEMA_TEST_DATA "/../../data/app/VEMA.INI"),
                    tempPath(QStringLiteral("app/VEMA.INI")));
        SiteEnvironment env;
        env.folders = {tempPath(QStringLiteral("app/")), tempPath(QStringLiteral("user/")),
                       tempPath(QStringLiteral("common"))};
        env.shippedIni = tempPath(QStringLiteral("app/VEMA.INI"));
        env.userIni = tempPath(QStringLiteral("user/VEMA.INI"));
        env.tempFolder = tempPath(QStringLiteral("user/Temp/"));
        env.versionText = QStringLiteral("1.0");
        auto s = std::make_unique<TSite>(nullptr, false, env);
        s->VersionText = env.versionText;
        s->TempFolder = env.tempFolder;
        return s;
    }
};

} // namespace vema::test
