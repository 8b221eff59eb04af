/*
 * Ties the news reminder to the download and to the headlines window. CheckNews asks a reminder
 * whether news is due and, after a Yes, calls ShowNews quietly. ShowNews downloads the pages
 * behind a cancellable progress window, shows TfrmNews modally and saves the next reminder from
 * the window's choices. Each method builds its own reminder from RegistryKey and UpdateInterval,
 * so a change to either between calls takes effect.
 */
#include "planner/online/forms/news_dlg.h"

#include "common/platform/errors.h"
#include "common/platform/net/https_downloader.h"
#include "common/platform/registry.h"
#include "common/update/reminder.h"
#include "common/update/server_settings.h"
#include "planner/online/forms/news_window.h"

#include <QApplication>
#include <QProgressDialog>

namespace vema::online {

using platform::Answer;

namespace {

update::TReminder newsReminder(const QString &registryKey, int interval) {
    update::ReminderRules rules;
    rules.UpdateInterval = interval;
    return update::TReminder(update::NewsKey(registryKey), rules);
}

// The download's progress in a small window whose Cancel stops it.
class ProgressObserver : public platform::DownloadObserver {
public:
    explicit ProgressObserver(QWidget *owner)
        : dialog_(QStringLiteral("Downloading the latest news..."), QStringLiteral("&Cancel"), 0, 0, owner) {
        dialog_.setObjectName(QStringLiteral("frmNewsProgress"));
        dialog_.setWindowTitle(QStringLiteral("Corvane Press Releases"));
        dialog_.setWindowModality(Qt::ApplicationModal);
        // Qt shows the dialog only when the work looks likely to last longer than 400 ms.
        dialog_.setMinimumDuration(400);
        dialog_.setValue(0);
    }
    // Progress is counted in KiB, with the maximum rounded up: a total of 2500 bytes gives a
    // maximum of 3, and 2048 bytes received give a value of 2. An unknown total keeps the 0..0
    // range, which Qt shows as a busy bar.
    void progress(qint64 received, qint64 total) override {
        if (total > 0) {
            dialog_.setMaximum(static_cast<int>((total + 1023) / 1024));
            dialog_.setValue(static_cast<int>(received / 1024));
        }
    }
    bool cancelled() const override { return dialog_.wasCanceled(); }

private:
    QProgressDialog dialog_;
};

} // namespace

TNewsDlg::TNewsDlg(QWidget *owner) : owner_(owner) {}

// A date set by tests wins over the clock.
QDate TNewsDlg::today() const {
    return Today.isValid() ? Today : QDate::currentDate();
}

void TNewsDlg::CheckNews() {
    update::TReminder reminder = newsReminder(RegistryKey, UpdateInterval);
    if (reminder.Check(today()) == update::ReminderState::Due && AskToShowNews() == Answer::Yes)
        ShowNews(true);
}

Answer TNewsDlg::AskToShowNews() {
    bool dontAsk = false;
    const Answer answer = platform::prompt().messageWithCheck(
        platform::MsgKind::Confirmation,
        QStringLiteral("View the latest press releases from Corvane Corporation?"),
        platform::Buttons::YesNoCancel, QStringLiteral("Corvane Press Releases"),
        QStringLiteral("Don't ask me again."), dontAsk);
    // The check box is saved whatever the answer, so "Don't ask" with No or Cancel still takes
    // effect.
    if (dontAsk)
        newsReminder(RegistryKey, UpdateInterval).DontAskAgain();
    return answer;
}

bool TNewsDlg::ShowNews(bool quiet) {
    update::TReminder reminder = newsReminder(RegistryKey, UpdateInterval);
    platform::Registry::user().createKey(reminder.Key());
    THeadlines headlines;
    QString server;
    try {
        const update::ServerSettings settings = update::ServerSettings::read();
        server = settings.server;
        const platform::DownloaderFactory make =
            Downloaders ? Downloaders : platform::net::MakeHttpsDownloader;
        const std::unique_ptr<platform::Downloader> downloader = make(settings.downloadConfig());
        ProgressObserver observer(owner_);
        // The observer lives only for the download, so the progress window is gone before the
        // headlines window opens.
        headlines = DownloadPages(*downloader, settings, Folder.isEmpty() ? NewsFolder() : Folder, &observer);
    } catch (const platform::DownloadCancelled &) {
        return false;
    } catch (const Error &e) {
        if (!quiet)
            platform::prompt().message(platform::MsgKind::Error,
                                       QStringLiteral("Unable to get the latest news.\r\r") + e.message());
        return false;
    }
    if (headlines.IsEmpty()) {
        if (!quiet)
            platform::prompt().message(platform::MsgKind::Error,
                                       server + QStringLiteral(": the news pages hold no headlines."));
        return false;
    }
    TfrmNews window(owner_);
    window.SetDays(reminder.Interval());
    window.SetHeadlines(headlines);
    if (OnShow)
        OnShow(window);
    window.exec();
    // The reminder is saved only after the window closes; a failed or cancelled download saves
    // nothing. An unreadable day count falls back to UpdateInterval.
    reminder.Save(window.DisplayAgain(), window.Days().value_or(UpdateInterval), today());
    return true;
}

} // namespace vema::online
