/*
 * Drives one update run. Each installer goes through FetchVerified into the private folder, and
 * each failure is collected as "<name>: <reason>". UpdatePrograms first downloads every chosen
 * program's installer and reports the outcome. It then starts each verified installer, stamps its
 * "UpdateDate", pauses, and ends with UpdatePricing. The constructor fills in default start, pause
 * and date hooks so later code calls them unchecked, while beep and status stay optional. A cancel
 * from the observer is rethrown, and nothing starts after it.
 */
#include "common/update/update_run.h"

#include "common/platform/formats.h"
#include "common/platform/process.h"
#include "common/platform/prompt.h"
#include "common/platform/registry.h"
#include "common/update/program_list.h"
#include "common/update/verified_download.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

namespace vema::update {

using platform::Answer;
using platform::Buttons;
using platform::MsgKind;

QString PricingFileName() {
    return QStringLiteral("pricing.exe");
}

QString PricingDisplayName() {
    return QStringLiteral("Pricing Database");
}

namespace {

QString downloadFailedText(const QString &name, const QString &reason) {
    return QStringLiteral("Unable to dowload ") + name +
           QStringLiteral(". Please verify your Internet connection or contact CORVANE for assistance.\r\r") +
           reason;
}

} // namespace

TUpdateRun::TUpdateRun(platform::Downloader &downloader, ServerSettings settings, QString folder,
                       UpdateHooks hooks)
    : downloader_(downloader), settings_(std::move(settings)), folder_(std::move(folder)),
      hooks_(std::move(hooks)) {
    if (!hooks_.start)
        hooks_.start = [](const QString &file) {
            // The installer runs detached, with its own folder as the working directory.
            return platform::StartDetached(file, {}, QFileInfo(file).absolutePath());
        };
    if (!hooks_.pause) {
        platform::DownloadObserver *observer = hooks_.observer;
        // The lambda captures the observer pointer by value, not hooks_. A 50 ms timer polls both
        // the deadline and the cancel flag, so pause(10) waits up to 10 seconds but ends within
        // about 50 ms of a cancel.
        hooks_.pause = [observer](int seconds) {
            QDeadlineTimer deadline(seconds * 1000LL);
            QEventLoop loop;
            QTimer tick;
            QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
                if (deadline.hasExpired() || (observer && observer->cancelled()))
                    loop.quit();
            });
            tick.start(50);
            // With 0 seconds the deadline has already expired, and the call returns without
            // entering the loop.
            if (!deadline.hasExpired())
                loop.exec();
        };
    }
    if (!hooks_.today.isValid())
        hooks_.today = QDate::currentDate();
}

void TUpdateRun::say(const QString &text) {
    if (hooks_.status)
        hooks_.status(text);
}

QString TUpdateRun::fetch(const QString &fileName, const QString &displayName) {
    say(QStringLiteral("Downloading ") + displayName + QStringLiteral("..."));
    // The folder is created or rechecked as private before every download, not once per run.
    EnsurePrivateFolder(folder_);
    return FetchVerified(downloader_, settings_, fileName, folder_, hooks_.observer);
}

bool TUpdateRun::UpdatePricing(bool notify) {
    QString file;
    try {
        file = fetch(PricingFileName(), PricingDisplayName());
    } catch (const platform::DownloadCancelled &) {
        throw;
    } catch (const Error &e) {
        failures_ << PricingDisplayName() + QStringLiteral(": ") + e.message();
        if (hooks_.beep)
            hooks_.beep();
        platform::prompt().message(MsgKind::Error, downloadFailedText(PricingDisplayName(), e.message()));
        say(QString());
        return false;
    }
    // UpdatePrograms passes false here because it has already shown its own "click OK to continue"
    // message.
    if (notify) {
        if (hooks_.beep)
            hooks_.beep();
        platform::prompt().message(
            MsgKind::Information,
            QStringLiteral("Download Complete.\rClick OK to continue with installation"));
    }
    say(QStringLiteral("Starting ") + PricingDisplayName() + QStringLiteral("..."));
    if (!hooks_.start(file)) {
        failures_ << PricingDisplayName() + QStringLiteral(": ") + file +
                         QStringLiteral(" could not be started");
        platform::prompt().message(MsgKind::Error, QStringLiteral("Unable to start ") + PricingDisplayName() +
                                                       QStringLiteral(" (") + file + QStringLiteral(")."));
        say(QString());
        return false;
    }
    say(QString());
    return true;
}

bool TUpdateRun::UpdatePrograms(const QStringList &programNames) {
    struct Verified {
        QString name;
        QString key;
        QString file;
    };
    std::vector<Verified> verified;
    bool allDownloaded = true;
    for (const QString &name : programNames) {
        const QString key = FindProgramKey(name);
        // A name with no registered program is skipped without recording any failure.
        if (key.isEmpty())
            continue;
        // After the first failed download, the later programs are recorded as failures but are not
        // fetched.
        if (!allDownloaded) {
            failures_ << name + QStringLiteral(": not downloaded after an earlier failure");
            continue;
        }
        // The installer name comes from the registry as is. FetchVerified rejects a name that is
        // not plain with an Error, which is recorded here like a network failure.
        const QString updateExe = platform::Registry::user().readString(key, QStringLiteral("UpdateExe"));
        try {
            verified.push_back({name, key, fetch(updateExe, name)});
        } catch (const platform::DownloadCancelled &) {
            throw;
        } catch (const Error &e) {
            failures_ << name + QStringLiteral(": ") + e.message();
            allDownloaded = false;
        }
    }

    // The message appears whatever the outcome. On failure it lists every entry in failures_ so
    // far, including any from earlier calls on this object.
    if (hooks_.beep)
        hooks_.beep();
    if (allDownloaded)
        platform::prompt().message(
            MsgKind::Information,
            QStringLiteral("Updated files have been downloaded\rClick OK to continue with installation"));
    else
        platform::prompt().message(
            MsgKind::Information,
            QStringLiteral(
                "Some files were not downloaded\rClick OK to install the files which were successfully "
                "downloaded\rand contact CORVANE for assistance with the others\r\r") +
                failures_.join(QLatin1Char('\r')));

    QStringList notStarted;
    for (const Verified &v : verified) {
        // The cancel is checked before each start, so a cancel during a pause stops the remaining
        // installers.
        if (hooks_.observer && hooks_.observer->cancelled())
            throw platform::DownloadCancelled(QStringLiteral("Update cancelled"));
        say(QStringLiteral("Starting ") + v.name + QStringLiteral("..."));
        if (!hooks_.start(v.file)) {
            const QString failure =
                v.name + QStringLiteral(": ") + v.file + QStringLiteral(" could not be started");
            failures_ << failure;
            notStarted << failure;
            continue;
        }
        // The stamp is written only after the installer has started. It carries the run's date,
        // which is today unless a hook set it.
        platform::Registry::user().writeValue(v.key, QStringLiteral("UpdateDate"), fmt::date(hooks_.today));
        started_ << v.name;
        hooks_.pause(hooks_.installerPauseSeconds);
    }
    if (!notStarted.isEmpty())
        platform::prompt().message(MsgKind::Error,
                                   QStringLiteral("These installers could not be started:\r") +
                                       notStarted.join(QLatin1Char('\r')));
    if (hooks_.observer && hooks_.observer->cancelled())
        throw platform::DownloadCancelled(QStringLiteral("Update cancelled"));
    // One more pause before the pricing database. It is updated even when some programs failed.
    // The result is true only if it started and failures_ is empty, and failures_ is never
    // cleared.
    hooks_.pause(hooks_.installerPauseSeconds);
    const bool pricing = UpdatePricing(false);
    return pricing && failures_.isEmpty();
}

} // namespace vema::update
