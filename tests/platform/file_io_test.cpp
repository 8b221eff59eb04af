// Whole-file writes and reads: a write is whole or leaves the old file; a
// read takes regular files only, up to a bound.
#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/ini_file.h"
#include "common/platform/registry.h"
#include "tests/support/full_disk.h"
#include "tests/support/test_env.h"

#include <QFileInfo>
#include <sys/stat.h>

using namespace vema;
using namespace vema::platform;

namespace {

class FileIo : public test::TestEnv {};

// The FileError message of `f`, or "" when it raised none.
template <class F> QString errorOf(F f) {
    // Only FileError is caught; any other exception leaves the test and fails it. An empty result
    // means f finished without raising.
    try {
        f();
    } catch (const FileError &e) {
        return e.message();
    }
    return {};
}

// The file is given mode 0640 before the write, and the same mode must be found on the file that
// replaces it.
TEST_F(FileIo, WritesReplaceWholeAndKeepPermissionsAndLinks) {
    const QString path = writeFile(QStringLiteral("a.txt"), "old content");
    ::chmod(QFile::encodeName(path).constData(), 0640);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(readFile(path), QByteArray("new"));
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0640u);

    // A link to a file: the file is replaced, the link stays a link.
    const QString link = tempPath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(path, link));
    // Writing through a symbolic link changes the file it points to, not the link itself.
    WriteFileAtomically(link, "through the link");
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(path), QByteArray("through the link"));

    // Nothing is left beside the files.
    EXPECT_EQ(QDir(tempPath()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot),
              (QStringList{QStringLiteral("a.txt"), QStringLiteral("link.txt")}));
}

// The targets are a FIFO, a link to /dev/null and a path ending in '/' that names a folder. The
// message may speak of a regular file or of a directory.
TEST_F(FileIo, WritesRefuseWhatIsNotARegularFile) {
    const QString fifo = tempPath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString device = tempPath(QStringLiteral("null-link"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), device));
    for (const QString &target : {fifo, device, tempPath(QStringLiteral("folder/"))}) {
        // Created inside the loop so that the folder exists when the third target is tried.
        QDir().mkpath(tempPath(QStringLiteral("folder")));
        const QString message = errorOf([&] { WriteFileAtomically(target, "x"); });
        EXPECT_TRUE(message.contains(QStringLiteral("It is not a regular file")) ||
                    message.contains(QStringLiteral("directory")))
            << qPrintable(target) << ": " << qPrintable(message);
    }
    // The FIFO is still a FIFO and the link still a link, so neither was replaced.
    EXPECT_FALSE(QFileInfo(fifo).isFile());
    EXPECT_TRUE(QFileInfo(device).isSymLink());
    // A missing parent folder fails at creation, and the message ends with the system's reason.
    EXPECT_EQ(errorOf([&] { WriteFileAtomically(tempPath(QStringLiteral("no/such/folder/x")), "x"); }),
              QStringLiteral("Cannot create file \"%1\". No such file or directory")
                  .arg(tempPath(QStringLiteral("no/such/folder/x"))));
}

// Runs each full-disk test once per FullDiskKind, named by fullDiskName.
class FullDiskWrite : public FileIo, public ::testing::WithParamInterface<test::FullDiskKind> {};

TEST_P(FullDiskWrite, LeavesTheOldFileAndSaysWhy) {
    const QString folder = tempPath(QStringLiteral("disk"));
    test::FullDisk disk(GetParam(), folder);
    if (!disk.usable())
        GTEST_SKIP() << "a file system can be mounted by root only";
    const QString path = folder + QStringLiteral("/design.tws");
    const QByteArray old(3000, 'o');
    // Written before fill(), so there is an old version to keep.
    WriteFileAtomically(path, old);
    disk.fill();
    // Writing 20000 bytes onto the full disk has to fail. Afterwards the old 3000 bytes are read
    // back unchanged and no stray files remain beside design.tws.
    const QString message = errorOf([&] { WriteFileAtomically(path, QByteArray(20000, 'n')); });
    EXPECT_EQ(message, QStringLiteral("Cannot write file \"%1\". No space left on device").arg(path));
    EXPECT_EQ(readFile(path), old);
    EXPECT_EQ(disk.strayFiles({QStringLiteral("design.tws")}), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Disk, FullDiskWrite,
                         ::testing::Values(test::FullDiskKind::Injected, test::FullDiskKind::Tmpfs),
                         [](const auto &info) { return std::string(test::fullDiskName(info.param)); });

// A FIFO, a link to /dev/zero and a folder are refused at open, before any read, so a stream with
// no end is never read. A file of 101 bytes is over the bound of 100.
TEST_F(FileIo, ReadsRegularFilesOnlyUpToTheirBound) {
    const QString fifo = tempPath(QStringLiteral("pipe"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = tempPath(QStringLiteral("zero"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    QDir().mkpath(tempPath(QStringLiteral("folder")));
    struct Case {
        QString path;
        QString message;
    };
    const Case cases[] = {
        {fifo, QStringLiteral("Cannot open file \"%1\". It is not a regular file").arg(fifo)},
        {zero, QStringLiteral("Cannot open file \"%1\". It is not a regular file").arg(zero)},
        {tempPath(QStringLiteral("folder")),
         QStringLiteral("Cannot open file \"%1\". It is not a regular file")
             .arg(tempPath(QStringLiteral("folder")))},
        {writeFile(QStringLiteral("big"), QByteArray(101, 'b')),
         QStringLiteral("Cannot read file \"%1\". It is larger than 100 bytes")
             .arg(tempPath(QStringLiteral("big")))},
    };
    for (const Case &c : cases)
        EXPECT_EQ(errorOf([&] { ReadRegularFile(c.path, 100); }), c.message);

    // Exactly 100 bytes passes, so the bound includes its limit.
    EXPECT_EQ(ReadRegularFile(writeFile(QStringLiteral("fits"), QByteArray(100, 'f')), 100),
              QByteArray(100, 'f'));
    // A missing file gives nullopt from the IfExists form but an open error from ReadRegularFile.
    EXPECT_FALSE(ReadRegularFileIfExists(tempPath(QStringLiteral("missing")), 100).has_value());
    EXPECT_EQ(errorOf([&] { ReadRegularFile(tempPath(QStringLiteral("missing")), 100); }),
              QStringLiteral("Cannot open file \"%1\". No such file or directory")
                  .arg(tempPath(QStringLiteral("missing"))));
    // Settings files and the registry store read the same way.
    EXPECT_NE(errorOf([&] { IniFile ini(fifo); }), QString());
    EXPECT_NE(errorOf([&] { Registry reg(zero); }), QString());
}

// While FailWrites(ENOSPC) is active, every change to the INI file and the registry store throws.
TEST_F(FileIo, SettingsThatCannotBeWrittenStayAsTheFileHasThem) {
    const QString path = writeFile(QStringLiteral("VEMA.INI"), "[General]\r\nUnits=Feet\r\n");
    IniFile ini(path);
    const QByteArray stored(
        "[Software\\Corvane\\vema]\r\nPath=/opt/vema\r\n[Software\\Corvane\\kitbench]\r\nPath=/opt\r\n");
    const QString registryFile = writeFile(QStringLiteral("registry.ini"), stored);
    Registry reg(registryFile);
    platform::testing::FailWrites(ENOSPC);
    EXPECT_NE(errorOf([&] {
                  ini.writeString(QStringLiteral("General"), QStringLiteral("Units"),
                                  QStringLiteral("Metres"));
              }),
              QString());
    EXPECT_NE(errorOf([&] { ini.deleteKey(QStringLiteral("General"), QStringLiteral("Units")); }), QString());
    const QString key = QStringLiteral("Software\\Corvane\\vema");
    EXPECT_TRUE(errorOf([&] {
                    reg.writeValue(key, QStringLiteral("Path"), QStringLiteral("/elsewhere"));
                }).endsWith(QStringLiteral("No space left on device")));
    EXPECT_NE(errorOf([&] { reg.deleteKey(key); }), QString());
    // Turned off before the reads below. Afterwards both the values held in memory and the files
    // on disk still have the old contents.
    platform::testing::FailWrites(0);
    EXPECT_EQ(ini.readString(QStringLiteral("General"), QStringLiteral("Units")), QStringLiteral("Feet"));
    EXPECT_EQ(readFile(path), QByteArray("[General]\r\nUnits=Feet\r\n"));
    EXPECT_EQ(reg.readString(key, QStringLiteral("Path")), QStringLiteral("/opt/vema"));
    EXPECT_EQ(readFile(registryFile), stored);
}

} // namespace
