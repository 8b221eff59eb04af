#pragma once
// TNewsDlg: the news headlines as the planner's main window uses them.
//
//     online::TNewsDlg news(mainWindow);
//     news.CheckNews();      // when the main window is first shown
//     news.ShowNews(false);  // the menu command "Latest &News From Corvane"
//
// CheckNews reads the schedule of the registry store (key
// "Software\Corvane\News", values "NextUpdate", "Interval"): the first time it
// only sets the first reminder; when one is due it asks whether to show the
// news and shows them on Yes. At start-up a server that cannot be reached, or
// pages without headlines, give no window and no message; the menu command
// says what went wrong.
#include "common/platform/download.h"
#include "common/platform/prompt.h"
#include "planner/online/news.h"

#include <QDate>
#include <QString>
#include <functional>

class QWidget;

namespace vema::online {

class TfrmNews;

class TNewsDlg {
public:
    explicit TNewsDlg(QWidget *owner = nullptr);

    // When set, the settings key is "Software\Corvane\<RegistryKey>\News".
    QString RegistryKey;
    // Days between reminders.
    int UpdateInterval = 7;

    // For tests (programs leave them empty): the downloader maker, the news
    // folder, the date, and a step run with the window before it is shown modally.
    platform::DownloaderFactory Downloaders;
    QString Folder;
    QDate Today;
    std::function<void(TfrmNews &)> OnShow;

    // The reminder check at start-up.
    void CheckNews();
    // "View the latest press releases from Corvane Corporation?" with "Don't ask me again.".
    platform::Answer AskToShowNews();
    // Downloads the pages, shows the headlines and saves the next reminder;
    // true when the window was shown. With `quiet` a failure says nothing.
    bool ShowNews(bool quiet);

private:
    QDate today() const;

    QWidget *owner_;
};

} // namespace vema::online
