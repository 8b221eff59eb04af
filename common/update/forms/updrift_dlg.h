#pragma once
// TUpdriftDlg: the update feature as a program's main window uses it.
//
//     update::TUpdriftDlg updrift(mainWindow);
//     updrift.DefaultProgram = QStringLiteral("VEMA"); // the planner; the launcher leaves it empty
//     updrift.CheckReminder();                          // when the main window is first shown (planner only)
//     updrift.Execute();                                // the menu command ("&Live Update", "Updrift...")
//
// CheckReminder reads the schedule of the registry store (key
// "Software\Corvane\Updrift", values "NextUpdate", "Interval", "NewInstall"):
// the first time it only sets the first reminder; when a reminder is due it
// asks whether to run the update now (with "Don't ask me again.") and opens
// the dialog on Yes. It never reaches the network by itself, so it costs the
// start-up nothing. Execute shows TfrmUpdate modally and, when an update was
// started, saves the next reminder; it returns true then.
#include "common/platform/download.h"
#include "common/platform/prompt.h"
#include "common/update/reminder.h"
#include "common/update/update_run.h"

#include <QString>

class QWidget;

namespace vema::update {

class TfrmUpdate;

class TUpdriftDlg {
public:
    explicit TUpdriftDlg(QWidget *owner = nullptr);

    // The program selected in the list when the dialog opens (a "MenuCaption").
    QString DefaultProgram;
    // When set, the settings key is "Software\Corvane\<RegistryKey>\Updrift".
    QString RegistryKey;
    // Days between reminders.
    int UpdateInterval = 30;
    // When false, the dialog opens with "Update &Program Files" chosen.
    bool DefaultToPricing = true;

    // Handed to the dialog (tests use them; programs leave them empty):
    // the downloader maker, the installer start, waits and date, the folder.
    platform::DownloaderFactory Downloaders;
    UpdateHooks Hooks;
    QString Folder;

    // The reminder check at start-up.
    void CheckReminder();
    // The reminder question; ticking "Don't ask me again." stops the reminders.
    platform::Answer AskToUpdate();
    // Runs the dialog; true when an update was started.
    bool Execute();

private:
    TReminder Reminder() const;
    QDate Today() const;

    QWidget *owner_;
};

} // namespace vema::update
