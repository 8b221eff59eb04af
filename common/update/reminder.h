#pragma once
// The reminder schedule of the update feature and of the news headlines. Each
// keeps two values in its settings key of the registry store: "NextUpdate",
// the date of the next reminder as "mm/dd/yyyy" (or "0": never remind), and
// "Interval", the days between reminders.
#include <QDate>
#include <QString>
#include <optional>

namespace vema::update {

// "\Software\Corvane\Updrift", or "\Software\Corvane\<registryKey>\Updrift".
QString UpdriftKey(const QString &registryKey = {});
// "\Software\Corvane\News", or "\Software\Corvane\<registryKey>\News".
QString NewsKey(const QString &registryKey = {});

// The days box of both features: a whole number from 1 to 60.
inline constexpr int MinReminderDays = 1;
inline constexpr int MaxReminderDays = 60;
std::optional<int> ParseDays(const QString &text);
// The message when the days box holds anything else.
QString DaysMessage();

enum class ReminderState {
    Scheduled, // no schedule yet (or a new install): the first reminder was set
    Never,     // "NextUpdate" is "0"
    NotDue,
    Due,
};

struct ReminderRules {
    int UpdateInterval = 30;
    // The update feature restarts its schedule when the value "NewInstall"
    // exists (and deletes it), and writes "Interval" with a new schedule.
    bool RestartOnNewInstall = false;
    bool WriteIntervalOnStart = false;
};

class TReminder {
public:
    TReminder(QString settingsKey, ReminderRules rules);

    const QString &Key() const { return key_; }
    // The check at start: opens the key (creating it); with no schedule yet
    // writes "NextUpdate" := today + the interval. A date that cannot be read
    // counts as due and is rewritten as today, in "mm/dd/yyyy".
    ReminderState Check(const QDate &today);
    // "Don't ask me again.": "NextUpdate" := "0".
    void DontAskAgain();
    // What the days box shows: "Interval" when it is a whole number from 1 to
    // 60, else the default interval.
    int Interval() const;
    // After the dialog: "NextUpdate" := today + days when `again`, else "0";
    // "Interval" := days.
    void Save(bool again, int days, const QDate &today);

private:
    QString key_;
    ReminderRules rules_;
};

} // namespace vema::update
