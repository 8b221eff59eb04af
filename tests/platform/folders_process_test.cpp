/*
 * Tests how names from data and settings are resolved against the application, user and
 * common-files folders that the test environment sets up under its temporary folder, and how
 * outside programs are started. Names are looked up whatever their case and with either slash, a
 * user copy is preferred to the shipped one, picture names may not leave the GIF folder, and
 * programs get their arguments as a list rather than through a command line.
 */
#include "common/platform/folders.h"
#include "common/platform/process.h"
#include "common/platform/registry.h"
#include "tests/support/test_env.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>

using namespace vema;
using namespace vema::platform;

namespace {

class FoldersProcess : public test::TestEnv {};

// Looks up names whatever their case and whether the separator is "\" or "/".
TEST_F(FoldersProcess, NamesResolveWithoutRegardToCase) {
    writeFile(QStringLiteral("app/DAT/OTHFREQ.DAT"), "x");
    writeFile(QStringLiteral("app/GIF/NA.GIF"), "GIF89a");
    const QString app = Folders::appFolder();
    EXPECT_EQ(Folders::resolveExisting(app, QStringLiteral("Dat\\OthFreq.Dat")),
              app + QStringLiteral("DAT/OTHFREQ.DAT"));
    EXPECT_EQ(Folders::resolveExisting(app, QStringLiteral("dat/othfreq.dat")),
              app + QStringLiteral("DAT/OTHFREQ.DAT"));
    // A missing file resolves to an empty string.
    EXPECT_EQ(Folders::resolveExisting(app, QStringLiteral("DAT\\missing.dat")), QString());
    // A new file goes into the existing folder, whatever its case, with the spelling given.
    EXPECT_EQ(Folders::resolve(app, QStringLiteral("Dat\\ANTDBS.DAT")),
              app + QStringLiteral("DAT/ANTDBS.DAT"));
    EXPECT_EQ(Folders::resolve(app, QStringLiteral("Temp\\~New.tws")), app + QStringLiteral("Temp/~New.tws"));
    // Exact spelling wins when both exist.
    writeFile(QStringLiteral("app/DAT/othfreq.dat"), "y");
    // When a file matches the exact spelling, it is chosen over the one that differs only in case.
    EXPECT_EQ(Folders::resolveExisting(app, QStringLiteral("DAT/othfreq.dat")),
              app + QStringLiteral("DAT/othfreq.dat"));
}

// The shipped file is found until a copy exists in the user folder; from then on the user's copy
// is found.
TEST_F(FoldersProcess, UserCopyIsReadFirstAndWritesGoThere) {
    writeFile(QStringLiteral("app/VEMA.INI"), "shipped");
    EXPECT_EQ(Folders::findAppFile(QStringLiteral("vema.ini")),
              Folders::appFolder() + QStringLiteral("VEMA.INI"));
    // The path lies in the user folder, and its parent folder already exists when the path is
    // returned.
    const QString w = Folders::writableAppFile(QStringLiteral("Temp\\~New.tws"));
    EXPECT_TRUE(w.startsWith(Folders::userFolder()));
    EXPECT_TRUE(QFileInfo(QFileInfo(w).absolutePath()).isDir());
    writeFile(QStringLiteral("user/vema.ini"), "mine");
    EXPECT_EQ(readFile(Folders::findAppFile(QStringLiteral("VEMA.INI"))), QByteArray("mine"));
    EXPECT_EQ(Folders::findAppFile(QStringLiteral("nothing.txt")), QString());
}

TEST_F(FoldersProcess, CommonFilesFolderComesFromTheRegistryStore) {
    // With no registry value, the folder is the application folder plus "Common Files". A registry
    // value replaces it and loses its trailing slash.
    EXPECT_EQ(Folders::commonFilesFolder(), Folders::appFolder() + QStringLiteral("Common Files"));
    Registry::user().writeValue(QStringLiteral("Software\\Corvane\\Common Files"), QStringLiteral("Path"),
                                QStringLiteral("/srv/corvane/common/"));
    EXPECT_EQ(Folders::commonFilesFolder(), QStringLiteral("/srv/corvane/common"));
}

TEST_F(FoldersProcess, PictureNamesFromDataStayInTheGifFolder) {
    writeFile(QStringLiteral("app/GIF/cold.gif"), "GIF89a");
    writeFile(QStringLiteral("app/secret.txt"), "no");
    EXPECT_EQ(Folders::pictureFile(QStringLiteral("COLD.GIF")),
              Folders::appFolder() + QStringLiteral("GIF/cold.gif"));
    // Case is ignored and surrounding blanks are trimmed.
    EXPECT_EQ(Folders::pictureFile(QStringLiteral(" cold.gif ")),
              Folders::appFolder() + QStringLiteral("GIF/cold.gif"));
    // Names that climb out of the folder, absolute paths, an empty name and a missing file all
    // give an empty string.
    for (const char *bad : {"../secret.txt", "..\\secret.txt", "/etc/passwd", "..", "", "missing.gif"})
        EXPECT_EQ(Folders::pictureFile(QString::fromLatin1(bad)), QString()) << bad;
    // A link in the GIF folder is refused even though its target exists.
    QFile::link(tempPath(QStringLiteral("app/secret.txt")), tempPath(QStringLiteral("app/GIF/link.gif")));
    EXPECT_EQ(Folders::pictureFile(QStringLiteral("link.gif")), QString());
}

TEST_F(FoldersProcess, RunAndWaitUsesAnArgumentList) {
    // The argument with blanks and quotes arrives as one argument, unchanged.
    const QString out = tempPath(QStringLiteral("out.txt"));
    // The program's exit code comes back (3 here). The argument holding blanks, quotes and ';'
    // arrives as one literal argument.
    const int rc = RunAndWait(QStringLiteral("/bin/sh"),
                              {QStringLiteral("-c"), QStringLiteral("printf '%s' \"$1\" > \"$2\"; exit 3"),
                               QStringLiteral("sh"), QStringLiteral("a b \"c\"; rm -rf x"), out},
                              tempPath());
    EXPECT_EQ(rc, 3);
    EXPECT_EQ(readFile(out), QByteArray("a b \"c\"; rm -rf x"));
    // A missing program or an empty program name gives -1.
    EXPECT_EQ(RunAndWait(tempPath(QStringLiteral("no-such-program")), {}), -1);
    EXPECT_EQ(RunAndWait(QString(), {}), -1);
    EXPECT_FALSE(StartDetached(tempPath(QStringLiteral("no-such-program")), {}));
}

TEST_F(FoldersProcess, ShellOpenHandsOverOneArgument) {
    const QString log = tempPath(QStringLiteral("opened.txt"));
    const QString opener =
        writeFile(QStringLiteral("opener.sh"),
                  QByteArray("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > ") + log.toUtf8() + "\n");
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    setShellOpener(opener);
    EXPECT_TRUE(ShellOpen(tempPath(QStringLiteral("-a list.xls"))));
    // The opener runs detached, so the test polls for the log for up to 100 × 20 ms, two seconds
    // in all.
    for (int i = 0; i < 100 && readFile(log).isEmpty(); ++i)
        QThread::msleep(20);
    const QList<QByteArray> lines = readFile(log).split('\n');
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines[0], "1");
    EXPECT_TRUE(lines[1].startsWith("file://")) << lines[1].toStdString();
    EXPECT_TRUE(lines[1].endsWith("-a%20list.xls")) << lines[1].toStdString();
    // Puts back xdg-open as the opener. An empty path is then refused.
    setShellOpener(QStringLiteral("xdg-open"));
    EXPECT_FALSE(ShellOpen(QString()));
}

} // namespace
