// The update feature's rules without the network: the reminder schedule, the
// days box, the program list and its colours, installer names, signatures
// and the server settings.
#include "build_config.h"
#include "common/platform/formats.h"
#include "common/platform/registry.h"
#include "common/update/program_list.h"
#include "common/update/reminder.h"
#include "common/update/server_settings.h"
#include "common/update/signature.h"
#include "tests/support/https_test_server.h"
#include "tests/support/test_env.h"

#include <QFile>
#include <QFileInfo>

using namespace vema;
using namespace vema::update;
using platform::Registry;

namespace {

// Fixture on test::TestEnv: reg() and value() both go through Registry::user(), the store the
// update code reads and writes, so a test can seed values before a call and read back what the
// call left there.
class UpdateRules : public test::TestEnv {
protected:
    Registry &reg() { return Registry::user(); }
    QString value(const QString &key, const QString &name) { return reg().readString(key, name); }
};

// Fixed "today" passed to every date-dependent call so expected dates are fixed: 30 days on from
// 03/15/2024 is 04/14/2024 (16 days left in March plus 14 in April), 7 days on is 03/22/2024 and
// 10 days on is 03/25/2024.
const QDate Today(2024, 3, 15);

// The start-up check, from each stored state, for the update feature (which
// restarts on "NewInstall" and writes "Interval") and the news (which does not).
TEST_F(UpdateRules, ReminderScheduleFromEachState) {
    // One row per stored state: what NextUpdate holds before the check (nullptr leaves the value
    // unwritten, which is a separate case from the empty string), whether NewInstall is set, the
    // state Check must return and the NextUpdate text it must leave behind.
    struct Case {
        const char *what;
        const char *nextUpdate; // nullptr: no value
        bool newInstall;
        ReminderState state;
        const char *nextAfter; // the value afterwards
    };
    // Trace of the first row: with no value the reminder writes Today + 30 = 04/14/2024 and
    // returns Scheduled without asking. "0" means never, but NewInstall overrides it and restarts
    // the schedule. Today and earlier dates are Due and stay as written, including the one-digit
    // form 3/9/2024, while unreadable text and a day-first date are replaced by today's date.
    const Case cases[] = {
        {"first run: 30 days on, no question", nullptr, false, ReminderState::Scheduled, "04/14/2024"},
        {"a new install restarts the schedule", "01/01/2024", true, ReminderState::Scheduled, "04/14/2024"},
        {"never again", "0", false, ReminderState::Never, "0"},
        {"never again wins over nothing but a new install", "0", true, ReminderState::Scheduled,
         "04/14/2024"},
        {"due today", "03/15/2024", false, ReminderState::Due, "03/15/2024"},
        {"overdue", "12/31/2023", false, ReminderState::Due, "12/31/2023"},
        {"tomorrow", "03/16/2024", false, ReminderState::NotDue, "03/16/2024"},
        {"one-digit month and day", "3/9/2024", false, ReminderState::Due, "3/9/2024"},
        // Unreadable dates count as due and are rewritten readable (today).
        {"not a date", "someday", false, ReminderState::Due, "03/15/2024"},
        {"empty", "", false, ReminderState::Due, "03/15/2024"},
        {"day-first date", "31/12/2024", false, ReminderState::Due, "03/15/2024"},
    };
    // Each case starts from a deleted key so a NextUpdate, NewInstall or Interval left by the
    // previous case cannot change the result.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        const QString key = UpdriftKey();
        reg().deleteKey(key);
        if (c.nextUpdate)
            reg().writeValue(key, QStringLiteral("NextUpdate"), QString::fromLatin1(c.nextUpdate));
        if (c.newInstall)
            reg().writeValue(key, QStringLiteral("NewInstall"), QStringLiteral("1"));
        // The two true flags are what set this run apart from the news run below, where the same
        // check leaves NewInstall in place and writes no Interval.
        TReminder reminder(key, ReminderRules{30, true, true});
        EXPECT_EQ(reminder.Check(Today), c.state);
        EXPECT_EQ(value(key, QStringLiteral("NextUpdate")), QString::fromLatin1(c.nextAfter));
        // NewInstall is gone after the check in every case, whether or not it was set, so the next
        // start-up does not restart the schedule again.
        EXPECT_FALSE(reg().valueExists(key, QStringLiteral("NewInstall")));
        // Interval is only checked after a fresh schedule; the other paths are not required to
        // write it.
        if (c.state == ReminderState::Scheduled) {
            EXPECT_EQ(value(key, QStringLiteral("Interval")), QStringLiteral("30"));
        }
    }
    // The news keeps "NewInstall" alone, writes no interval and reminds after 7 days.
    const QString news = NewsKey();
    reg().writeValue(news, QStringLiteral("NewInstall"), QStringLiteral("1"));
    // 7 days on from 03/15/2024 gives 03/22/2024.
    TReminder reminder(news, ReminderRules{7, false, false});
    EXPECT_EQ(reminder.Check(Today), ReminderState::Scheduled);
    EXPECT_EQ(value(news, QStringLiteral("NextUpdate")), QStringLiteral("03/22/2024"));
    EXPECT_FALSE(reg().valueExists(news, QStringLiteral("Interval")));
    EXPECT_TRUE(reg().valueExists(news, QStringLiteral("NewInstall")));
    // The second check on the same day finds 03/22/2024 still ahead and reports NotDue although
    // NewInstall is still stored, so with these rules NewInstall does not restart the schedule.
    EXPECT_EQ(reminder.Check(Today), ReminderState::NotDue);
}

// The optional argument inserts one extra path segment between the common parent key and the
// feature's subkey; without it the subkey sits directly under the parent.
TEST_F(UpdateRules, SettingsKeysFollowTheRegistryKeyProperty) {
    EXPECT_EQ(UpdriftKey(), QStringLiteral("Software\\Corvane\\Updrift"));
    EXPECT_EQ(UpdriftKey(QStringLiteral("vema")), QStringLiteral("Software\\Corvane\\vema\\Updrift"));
    EXPECT_EQ(NewsKey(), QStringLiteral("Software\\Corvane\\News"));
    EXPECT_EQ(NewsKey(QStringLiteral("vema")), QStringLiteral("Software\\Corvane\\vema\\News"));
}

TEST_F(UpdateRules, DaysBoxTakesWholeNumbersFromOneToSixty) {
    // ParseDays returns an optional; value_or(0) folds a refused text into 0, which works as a
    // marker only because 0 itself is never accepted. Surrounding spaces and a leading plus are
    // taken, while 0 and 61 fall outside 1..60 and decimals, a minus, empty text and other forms
    // such as "1e1" and "$1E" are refused.
    const std::pair<const char *, int> cases[] = {
        {"30", 30}, {"1", 1},  {"60", 60}, {" 7 ", 7}, {"0", 0},   {"61", 0}, {"1.5", 0},
        {"", 0},    {"-3", 0}, {"abc", 0}, {"1e1", 0}, {"$1E", 0}, {"+5", 5},
    };
    for (const auto &[text, days] : cases) {
        SCOPED_TRACE(text);
        const auto parsed = ParseDays(QString::fromLatin1(text));
        EXPECT_EQ(parsed.value_or(0), days);
    }
}

TEST_F(UpdateRules, SavedReminderAndTheIntervalShownInTheBox) {
    const QString key = UpdriftKey();
    // With no Interval stored, Interval() returns the rule's default of 30.
    TReminder reminder(key, ReminderRules{30, true, true});
    EXPECT_EQ(reminder.Interval(), 30);
    // Save(true, 10, Today) writes NextUpdate = Today + 10 = 03/25/2024 and stores 10, which
    // Interval() then returns.
    reminder.Save(true, 10, Today);
    EXPECT_EQ(value(key, QStringLiteral("NextUpdate")), QStringLiteral("03/25/2024"));
    EXPECT_EQ(value(key, QStringLiteral("Interval")), QStringLiteral("10"));
    EXPECT_EQ(reminder.Interval(), 10);
    // Unticked: never again, the interval is kept.
    reminder.Save(false, 12, Today);
    EXPECT_EQ(value(key, QStringLiteral("NextUpdate")), QStringLiteral("0"));
    EXPECT_EQ(value(key, QStringLiteral("Interval")), QStringLiteral("12"));
    // A stored interval the box would not take shows the default.
    for (const char *bad : {"1.5", "0", "99", "x"}) {
        reg().writeValue(key, QStringLiteral("Interval"), QString::fromLatin1(bad));
        EXPECT_EQ(reminder.Interval(), 30) << bad;
    }
    // DontAskAgain writes the same "0" marker that Check treats as Never.
    reminder.DontAskAgain();
    EXPECT_EQ(value(key, QStringLiteral("NextUpdate")), QStringLiteral("0"));
}

TEST_F(UpdateRules, ProgramListFromTheRegistryStore) {
    // Only the "alpha" row has ExeName "planner", so this file is the one executable the list can
    // find; its modification date, formatted by fmt::date, is the LastUpdate expected for that
    // row, which has no UpdateDate.
    const QString exe = writeFile(QStringLiteral("programs/planner"), "#!/bin/sh\n");
    QFile::setPermissions(exe, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString fileDate = fmt::date(QFileInfo(exe).lastModified().date());
    struct Tool {
        const char *key, *caption, *updateExe, *exeName, *updateDate;
    };
    // A subkey without UpdateExe or without MenuCaption is left out of the list; "Missing" has
    // neither a stamp nor an executable, so its date stays empty; the last two rows share one
    // caption so DefaultProgramRow has to pick between them.
    const Tool tools[] = {
        {"Zeta", "Zeta Tool", "zeta.exe", "zeta", "01/02/2024"},
        {"alpha", "Alpha Tool", "alpha.exe", "planner", nullptr},     // no stamp: the executable's date
        {"Mastpick", "Antenna Selection", nullptr, "specs", nullptr}, // no installer: not listed
        {"NoCaption", nullptr, "x.exe", "x", nullptr},                // no caption: not listed
        {"Missing", "Missing Tool", "missing.exe", "gone", nullptr},  // no stamp, no executable
        {"VEMA", "VEMA", "vemasetup.exe", "vema", "03/01/2024"},
        {"VEMA2", "VEMA", "vema2.exe", "vema", "03/02/2024"},
    };
    for (const Tool &t : tools) {
        const QString key = CorvaneKey() + QLatin1Char('\\') + QString::fromLatin1(t.key);
        // Every subkey points Path at the same programs folder, so ExeName alone decides whether
        // an executable is found.
        reg().writeValue(key, QStringLiteral("Path"), tempPath(QStringLiteral("programs")));
        reg().writeValue(key, QStringLiteral("ExeName"), QString::fromLatin1(t.exeName));
        if (t.caption)
            reg().writeValue(key, QStringLiteral("MenuCaption"), QString::fromLatin1(t.caption));
        if (t.updateExe)
            reg().writeValue(key, QStringLiteral("UpdateExe"), QString::fromLatin1(t.updateExe));
        if (t.updateDate)
            reg().writeValue(key, QStringLiteral("UpdateDate"), QString::fromLatin1(t.updateDate));
    }
    // The updater's own key is a subkey of the same parent; it gets a value so it exists, and
    // having no MenuCaption or UpdateExe it must not appear among the rows.
    reg().writeValue(UpdriftKey(), QStringLiteral("NextUpdate"), QStringLiteral("0"));

    const QList<TUpdateProgram> programs = ReadUpdatePrograms();
    QStringList rows;
    // Caption, installer and date are joined with '|' so one list comparison checks both content
    // and order.
    for (const TUpdateProgram &p : programs)
        rows << p.MenuCaption + QLatin1Char('|') + p.UpdateExe + QLatin1Char('|') + p.LastUpdate;
    // Registry order: subkey names without regard to case.
    EXPECT_EQ(rows, (QStringList{QStringLiteral("Alpha Tool|alpha.exe|") + fileDate,
                                 QStringLiteral("Missing Tool|missing.exe|"),
                                 QStringLiteral("VEMA|vemasetup.exe|03/01/2024"),
                                 QStringLiteral("VEMA|vema2.exe|03/02/2024"),
                                 QStringLiteral("Zeta Tool|zeta.exe|01/02/2024")}));
    // ExePath is joined from Path and ExeName; only the alpha row points at a file that exists.
    EXPECT_EQ(programs[0].ExePath, exe);
    // The last row of the default program is chosen; none without one.
    EXPECT_EQ(DefaultProgramRow(programs, QStringLiteral("VEMA")), 3);
    EXPECT_EQ(DefaultProgramRow(programs, QString()), -1);
    EXPECT_EQ(DefaultProgramRow(programs, QStringLiteral("Nothing")), -1);
    // A program is found by its first subkey of that name.
    EXPECT_EQ(FindProgramKey(QStringLiteral("VEMA")), QStringLiteral("Software\\Corvane\\VEMA"));
    EXPECT_EQ(FindProgramKey(QStringLiteral("Antenna Selection")),
              QStringLiteral("Software\\Corvane\\Mastpick"));
    EXPECT_EQ(FindProgramKey(QStringLiteral("Nothing")), QString());
}

// Priority shown by the cases: selection gives Highlight whatever else holds; otherwise
// pricingOnly gives Grey; otherwise a readable date 90 or more days before today is Red.
// 03/15/2024 less 90 days is 12/16/2023 (15 days of March, 29 of leap-year February, 31 of
// January, then 15 back into December), which is Red, while 12/17/2023 at 89 days is Normal;
// empty, unreadable and future dates are Normal.
TEST_F(UpdateRules, RowColours) {
    struct Case {
        bool selected, pricingOnly;
        const char *lastUpdate;
        RowTone tone;
    };
    // Today is 03/15/2024: 90 days before is 12/16/2023.
    const Case cases[] = {
        {true, false, "01/01/2000", RowTone::Highlight},
        {true, true, "01/01/2000", RowTone::Highlight},
        {false, true, "01/01/2000", RowTone::Grey},
        {false, false, "12/16/2023", RowTone::Red},
        {false, false, "12/17/2023", RowTone::Normal},
        {false, false, "01/01/2000", RowTone::Red},
        {false, false, "", RowTone::Normal},
        {false, false, "not a date", RowTone::Normal},
        {false, false, "03/20/2024", RowTone::Normal},
    };
    for (const Case &c : cases)
        EXPECT_EQ(RowColor(c.selected, c.pricingOnly, QString::fromLatin1(c.lastUpdate), Today), c.tone)
            << c.lastUpdate << " selected " << c.selected << " pricing " << c.pricingOnly;
}

TEST_F(UpdateRules, InstallerNamesArePlainFileNames) {
    // Accepted names use letters, digits, '.', '_' and '-'. Refused are empty and dot-only names,
    // any slash or backslash, a leading dot, '?', '#', ':', '%', spaces, ';', a lone '-', a
    // 256-character name and a non-ASCII letter.
    for (const char *good : {"pricing.exe", "vemasetup.exe", "Tool_2-1.0.run", "a"})
        EXPECT_TRUE(IsPlainFileName(QString::fromLatin1(good))) << good;
    for (const char *bad :
         {"", ".", "..", "../x.exe", "..\\x.exe", "a/b.exe", "a\\b.exe", "/etc/passwd", ".hidden",
          "x.exe?y=1", "x.exe#f", "http://evil/x", "a b.exe", "x%2f.exe", "x;rm", "-"})
        EXPECT_FALSE(IsPlainFileName(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(IsPlainFileName(QString(256, QLatin1Char('a'))));
    EXPECT_FALSE(IsPlainFileName(QStringLiteral("caf\u00e9.exe")));
}

TEST_F(UpdateRules, SignaturesFromTheSigningScript) {
    // TestKeys makes a key pair under the temp folder; sign() writes file + ".sig", which must be
    // exactly SignatureSize bytes before anything is verified.
    const test::TestKeys keys(tempPath(QStringLiteral("keys")));
    ASSERT_TRUE(keys.valid) << keys.error.toStdString();
    const QByteArray content("#!/bin/sh\necho installed\n");
    const QString file = writeFile(QStringLiteral("installer.exe"), content);
    ASSERT_TRUE(keys.sign(file));
    const QByteArray signature = readFile(file + QStringLiteral(".sig"));
    ASSERT_EQ(signature.size(), SignatureSize);
    // DecodePublicKey turns the script's text form of the key into the raw bytes VerifySignature
    // takes.
    const QByteArray key = DecodePublicKey(keys.publicKey);
    EXPECT_TRUE(VerifySignature(key, content, signature));

    // Each negative check changes one input: one content byte, one appended byte, one flipped
    // signature bit, a signature cut to 63 bytes, an empty one, a key cut to 31 bytes, and the
    // built-in key, which is not the one that signed.
    QByteArray tampered = content;
    tampered[3] = 'X';
    QByteArray badSignature = signature;
    badSignature[10] = static_cast<char>(badSignature[10] ^ 1);
    EXPECT_FALSE(VerifySignature(key, tampered, signature));
    EXPECT_FALSE(VerifySignature(key, content + "\n", signature));
    EXPECT_FALSE(VerifySignature(key, content, badSignature));
    EXPECT_FALSE(VerifySignature(key, content, signature.left(63)));
    EXPECT_FALSE(VerifySignature(key, content, QByteArray()));
    EXPECT_FALSE(VerifySignature(key.left(31), content, signature));
    EXPECT_FALSE(VerifySignature(BuiltInPublicKey(), content, signature));
    // The script's own check agrees.
    QString error;
    EXPECT_EQ(test::RunSignScript({QStringLiteral("verify"), keys.publicKey, file}, &error).trimmed(),
              file + QStringLiteral(": good signature"));
    writeFile(QStringLiteral("installer.exe"), tampered);
    EXPECT_TRUE(test::RunSignScript({QStringLiteral("verify"), keys.publicKey, file}, &error).isEmpty());
}

TEST_F(UpdateRules, ServerSettingsAndTheirDefaults) {
    // With no online values stored, read() falls back to the build's VEMA_WEB_SERVER, a 30-second
    // timeout and the built-in public key; url() appends the path to the server text.
    const ServerSettings defaults = ServerSettings::read();
    EXPECT_EQ(defaults.server, QStringLiteral(VEMA_WEB_SERVER));
    EXPECT_TRUE(defaults.server.startsWith(QStringLiteral("https://")));
    EXPECT_EQ(defaults.timeoutSeconds, 30);
    EXPECT_EQ(defaults.publicKey, BuiltInPublicKey());
    EXPECT_EQ(defaults.publicKey.size(), PublicKeySize);
    EXPECT_EQ(defaults.url(QStringLiteral("/planbench/pricing.exe")).toString(),
              QStringLiteral(VEMA_WEB_SERVER "/planbench/pricing.exe"));

    // The trailing slash on Server is dropped, so url() joins paths without a double slash; host()
    // gives the host without scheme or port.
    reg().writeValue(OnlineKey(), QStringLiteral("Server"), QStringLiteral("https://127.0.0.1:4443/"));
    reg().writeValue(OnlineKey(), QStringLiteral("TimeoutSeconds"), QStringLiteral("5"));
    reg().writeValue(OnlineKey(), QStringLiteral("CaFile"), QStringLiteral("/tmp/ca.pem"));
    const ServerSettings set = ServerSettings::read();
    EXPECT_EQ(set.server, QStringLiteral("https://127.0.0.1:4443"));
    EXPECT_EQ(set.host(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(set.downloadConfig().timeoutSeconds, 5);
    EXPECT_EQ(set.downloadConfig().caFile, QStringLiteral("/tmp/ca.pem"));

    // Values that cannot be used are refused by name, never used.
    const std::pair<const char *, const char *> refused[] = {
        {"Server", "http://www.corvane.example"},
        {"Server", "ftp://x"},
        {"Server", "https://"},
        {"Server", "https://host/path"},
        {"Server", "https://user:pw@host"},
        {"TimeoutSeconds", "0"},
        {"TimeoutSeconds", "abc"},
        {"PublicKey", "c2hvcnQ="},
        {"PublicKey", "not base64 at all!!"},
    };
    // Each bad value is written alone into a freshly cleared key, and read() must throw Error
    // instead of falling back to a default: a scheme other than https, an empty host, a path, user
    // info, a zero or non-numeric timeout, and two public keys the decoder refuses.
    for (const auto &[name, text] : refused) {
        SCOPED_TRACE(text);
        reg().deleteKey(OnlineKey());
        reg().writeValue(OnlineKey(), QString::fromLatin1(name), QString::fromLatin1(text));
        EXPECT_THROW(ServerSettings::read(), Error);
    }
}

} // namespace
