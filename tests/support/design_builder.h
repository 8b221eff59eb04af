#pragma once
// A design for tests, in the folders of the test's environment:
//   auto site = DesignBuilder().shippedSettings().shippedCatalogs().resetToDefaults()
//                   .part("PVW15-65N", 1, 3).build();
// Without shippedCatalogs() the design reads the empty catalogs of the test's
// program folder; without a settings file it has none.
#include "planner/core/site.h"
#include "tests/support/temp_environment.h"

#include <QFile>
#include <QString>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#ifndef VEMA_SHIPPED_DATA
#error "VEMA_SHIPPED_DATA names the shipped data folder; tests/CMakeLists.txt sets it"
#endif

namespace vema::test {

class DesignBuilder {
public:
    // The folders of the current test environment: program folder "app/",
    // user folder "user/" (Temp inside it), common files "common", version "1.0".
    DesignBuilder() {
        const TempEnvironment *env = TempEnvironment::current();
        if (!env)
            throw std::logic_error("DesignBuilder needs a test environment");
        programFolder_ = env->appPath();
        env_.folders = {programFolder_, env->userPath(), env->path(QStringLiteral("common"))};
        env_.userIni = env->userPath(QStringLiteral("VEMA.INI"));
        env_.tempFolder = env->userPath(QStringLiteral("Temp/"));
        env_.versionText = QStringLiteral("1.0");
    }

    // VEMA.INI as shipped, copied into the test's program folder.
    DesignBuilder &shippedSettings() { return settings(QStringLiteral(VEMA_SHIPPED_DATA "/app/VEMA.INI")); }
    // Another settings file, copied into the test's program folder as VEMA.INI
    // (never into the shipped folder, whatever the order of the steps).
    DesignBuilder &settings(const QString &iniFile) {
        const QString target = programFolder_ + QStringLiteral("VEMA.INI");
        QFile::remove(target);
        QFile::copy(iniFile, target);
        env_.shippedIni = target;
        return *this;
    }
    // The shipped program and common folders: their catalogs and discount file.
    DesignBuilder &shippedCatalogs() {
        env_.folders.appFolder = QStringLiteral(VEMA_SHIPPED_DATA "/app/");
        env_.folders.commonFiles = QStringLiteral(VEMA_SHIPPED_DATA "/common");
        return *this;
    }
    // Another user folder (a design's own copies of catalogs) and Temp folder.
    DesignBuilder &userFolders(const QString &userFolder, const QString &tempFolder) {
        env_.folders.userFolder = userFolder;
        env_.tempFolder = tempFolder;
        return *this;
    }
    // The design's units (feet or metres), set before any part is added.
    template <class U> DesignBuilder &units(U units) {
        units_ = static_cast<int>(units);
        return *this;
    }
    // The default design of the settings file (every choice of a new design).
    DesignBuilder &resetToDefaults() {
        resetToDefaults_ = true;
        return *this;
    }
    // A part of the catalog of `category`, added after the defaults.
    DesignBuilder &part(const QString &number, int category, int quantity) {
        parts_.push_back({number, category, quantity});
        return *this;
    }

    const SiteEnvironment &environment() const { return env_; }

    std::unique_ptr<TSite> build() const {
        auto site = std::make_unique<TSite>(nullptr, false, env_);
        if (units_)
            site->Units = static_cast<decltype(site->Units)>(*units_);
        if (resetToDefaults_)
            site->ResetToDefaults(0);
        for (const Part &p : parts_)
            site->Part(site->AddPart(p.number, QString(), p.category)).Quantity = p.quantity;
        return site;
    }

private:
    struct Part {
        QString number;
        int category;
        int quantity;
    };
    QString programFolder_;
    SiteEnvironment env_;
    std::optional<int> units_;
    bool resetToDefaults_ = false;
    std::vector<Part> parts_;
};

} // namespace vema::test
