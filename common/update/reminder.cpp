/*
 * Builds the settings key names, checks a typed number of days, and keeps a reminder schedule in
 * the user registry. Under the key, NextUpdate holds the next reminder date or "0" for never, and
 * Interval holds the days between reminders. Check reads these and may reset them, while Save and
 * DontAskAgain write them after the user's choice.
 */
#include "common/update/reminder.h"

#include "common/platform/formats.h"
#include "common/platform/registry.h"

namespace vema::update {

namespace {

const QString NextUpdate = QStringLiteral("NextUpdate");
const QString IntervalValue = QStringLiteral("Interval");

// An empty registryKey puts the leaf straight under the maker's key; "Planner" adds that one level
// in between.
QString subKey(const QString &registryKey, const QString &leaf) {
    QString key = QStringLiteral("Software\\Corvane\\");
    if (!registryKey.isEmpty())
        key += registryKey + QLatin1Char('\\');
    return key + leaf;
}

} // namespace

QString UpdriftKey(const QString &registryKey) {
    return subKey(registryKey, QStringLiteral("Updrift"));
}

QString NewsKey(const QString &registryKey) {
    return subKey(registryKey, QStringLiteral("News"));
}

std::optional<int> ParseDays(const QString &text) {
    int days = 0;
    // Surrounding blanks are ignored, so " 30 " parses; a value outside
    // MinReminderDays..MaxReminderDays gives nothing.
    if (!fmt::tryToInt(text.trimmed(), days) || days < MinReminderDays || days > MaxReminderDays)
        return std::nullopt;
    return days;
}

QString DaysMessage() {
    return QStringLiteral("Please enter a whole number of days from %1 to %2.")
        .arg(MinReminderDays)
        .arg(MaxReminderDays);
}

TReminder::TReminder(QString settingsKey, ReminderRules rules)
    : key_(std::move(settingsKey)), rules_(rules) {}

ReminderState TReminder::Check(const QDate &today) {
    platform::Registry &reg = platform::Registry::user();
    reg.createKey(key_);
    const bool newInstall = rules_.RestartOnNewInstall && reg.valueExists(key_, QStringLiteral("NewInstall"));
    // On a first run or a new install the first reminder is set interval days ahead (today + 30
    // for 30) and Scheduled is returned, so this start never asks.
    if (!reg.valueExists(key_, NextUpdate) || newInstall) {
        reg.writeValue(key_, NextUpdate, fmt::date(today.addDays(rules_.UpdateInterval)));
        if (rules_.WriteIntervalOnStart)
            reg.writeValue(key_, IntervalValue, QString::number(rules_.UpdateInterval));
        // Removing the marker keeps the next Check from restarting the schedule again.
        if (newInstall)
            reg.deleteValue(key_, QStringLiteral("NewInstall"));
        return ReminderState::Scheduled;
    }
    const QString text = reg.readString(key_, NextUpdate);
    if (text == QStringLiteral("0"))
        return ReminderState::Never;
    QDate next;
    // An unreadable date is replaced by today and treated as due.
    if (!fmt::tryToDate(text, next)) {
        reg.writeValue(key_, NextUpdate, fmt::date(today));
        return ReminderState::Due;
    }
    // Due on the stored day itself, not only after it.
    return today >= next ? ReminderState::Due : ReminderState::NotDue;
}

void TReminder::DontAskAgain() {
    platform::Registry::user().writeValue(key_, NextUpdate, QStringLiteral("0"));
}

int TReminder::Interval() const {
    const auto days = ParseDays(platform::Registry::user().readString(key_, IntervalValue));
    return days ? *days : rules_.UpdateInterval;
}

void TReminder::Save(bool again, int days, const QDate &today) {
    platform::Registry &reg = platform::Registry::user();
    // Interval is written even when the reminder is turned off, so the days box keeps its value
    // next time.
    reg.writeValue(key_, NextUpdate, again ? fmt::date(today.addDays(days)) : QStringLiteral("0"));
    reg.writeValue(key_, IntervalValue, QString::number(days));
}

} // namespace vema::update
