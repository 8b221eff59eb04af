#pragma once
// One run of "Update Now": the pricing database alone, or the chosen programs
// followed by the pricing database. Every file is downloaded and verified
// (verified_download.h) before anything starts it; only the files this run
// verified are started, only the programs whose installer started get their
// "UpdateDate" stamp, and every failure is reported by name. Messages go
// through the prompt; downloads report to an observer, which may cancel them.
#include "common/platform/download.h"
#include "common/update/server_settings.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace vema::update {

// The pricing database's installer on the server, and its name in messages.
QString PricingFileName();
QString PricingDisplayName();

struct UpdateHooks {
    // Starts a verified installer directly, with no arguments, in its folder;
    // false when it cannot be started. Default: platform::StartDetached.
    std::function<bool(const QString &file)> start;
    // Waits `seconds` while the window keeps working; returns early when the
    // observer cancels. Default: an event loop with a timer.
    std::function<void(int seconds)> pause;
    // The warning sound before a message. Default: none.
    std::function<void()> beep;
    // What the run is doing ("Downloading VEMA...").
    std::function<void(const QString &text)> status;
    platform::DownloadObserver *observer = nullptr;
    // The date of the stamps (invalid: today).
    QDate today;
    // The wait after each started installer, in seconds.
    int installerPauseSeconds = 10;
};

class TUpdateRun {
public:
    TUpdateRun(platform::Downloader &downloader, ServerSettings settings, QString folder,
               UpdateHooks hooks = {});

    // Downloads, verifies and starts the pricing database's installer; with
    // `notify`, says so before starting it. True when it was started. A
    // failure is reported in an error box.
    bool UpdatePricing(bool notify);
    // For each program name, top to bottom, the installer named by the
    // first registered program of that name; downloads stop at the first
    // failure. Then the verified installers are started and stamped, and the
    // pricing database follows. True when every file was downloaded,
    // verified and started.
    bool UpdatePrograms(const QStringList &programNames);

    // "<name>: <reason>" for each failure of this run.
    const QStringList &Failures() const { return failures_; }
    // The names of the programs whose installer was started.
    const QStringList &Started() const { return started_; }

    // Both raise DownloadCancelled when the observer cancels a download;
    // nothing is started after a cancel.

private:
    QString fetch(const QString &fileName, const QString &displayName);
    void say(const QString &text);

    platform::Downloader &downloader_;
    ServerSettings settings_;
    QString folder_;
    UpdateHooks hooks_;
    QStringList failures_;
    QStringList started_;
};

} // namespace vema::update
