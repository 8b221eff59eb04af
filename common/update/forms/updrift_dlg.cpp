/*
 * Ties the stored reminder schedule to the update dialog. Reminder() builds a fresh TReminder on
 * each call from RegistryKey and UpdateInterval; under its rules a new install restarts the
 * schedule, and the interval is written on the first start. CheckReminder asks only when the
 * schedule is due. Execute hands the maker, hooks and folder to TfrmUpdate, seeds its days from
 * the stored interval, and writes the next reminder only on acceptance.
 */
#include "common/update/forms/updrift_dlg.h"

#include "common/platform/registry.h"
#include "common/update/forms/update_dialog.h"
#include "common/update/program_list.h"

#include <QApplication>

namespace vema::update {

using platform::Answer;

TUpdriftDlg::TUpdriftDlg(QWidget *owner) : owner_(owner) {}

TReminder TUpdriftDlg::Reminder() const {
    ReminderRules rules;
    rules.UpdateInterval = UpdateInterval;
    rules.RestartOnNewInstall = true;
    rules.WriteIntervalOnStart = true;
    return TReminder(UpdriftKey(RegistryKey), rules);
}

QDate TUpdriftDlg::Today() const {
    return Hooks.today.isValid() ? Hooks.today : QDate::currentDate();
}

void TUpdriftDlg::CheckReminder() {
    // Scheduled, Never and NotDue all return silently; only Due beeps and asks.
    if (Reminder().Check(Today()) != ReminderState::Due)
        return;
    if (Hooks.beep)
        Hooks.beep();
    else
        QApplication::beep();
    if (AskToUpdate() == Answer::Yes)
        Execute();
}

Answer TUpdriftDlg::AskToUpdate() {
    bool dontAsk = false;
    const Answer answer = platform::prompt().messageWithCheck(
        platform::MsgKind::Confirmation,
        QStringLiteral(
            "It appears that you have not updated your pricing database in a while.\r\nRunning the "
            "Corvane Updrift utility will ensure that you have the\r\nlatest pricing information in all "
            "of your programs within minutes.\r\n\r\nWould you like to run Updrift now?"),
        platform::Buttons::YesNoCancel, QStringLiteral("Corvane Updrift"),
        QStringLiteral("Don't ask me again."), dontAsk);
    // Written whatever the answer, so Yes with the box ticked still runs this update but stops
    // later reminders.
    if (dontAsk)
        Reminder().DontAskAgain();
    return answer;
}

bool TUpdriftDlg::Execute() {
    TReminder reminder = Reminder();
    platform::Registry::user().createKey(reminder.Key());
    TfrmUpdate dialog(owner_);
    dialog.Downloaders = Downloaders;
    dialog.Hooks = Hooks;
    dialog.Folder = Folder;
    // The stored interval when it is a valid day count, else UpdateInterval.
    dialog.SetDays(reminder.Interval());
    dialog.FillProgramList(ReadUpdatePrograms(), DefaultProgram);
    if (!DefaultToPricing)
        dialog.SetProgramFiles(true);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The days box was checked before the update started when the reminder
    // is on; otherwise a value that is not a number of days saves the default.
    reminder.Save(dialog.RunAgain(), dialog.Days().value_or(UpdateInterval), Today());
    return true;
}

} // namespace vema::update
