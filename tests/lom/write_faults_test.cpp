// Whatever the file system does under a save (the disk fills up, the folder
// is read-only, the rename fails, the file is replaced by a folder), every
// save, export and download either succeeds whole or leaves the old file byte
// for byte and says why; a design that could not be saved stays as it was in
// memory, still marked changed.
#include "common/platform/errors.h"
#include "common/platform/ini_file.h"
#include "common/platform/registry.h"
#include "common/update/server_settings.h"
#include "common/update/verified_download.h"
#include "planner/core/catalog.h"
#include "planner/core/site_file.h"
#include "planner/lom/discounts.h"
#include "planner/lom/lom_exports.h"
#include "planner/lom/lom_rows.h"
#include "planner/lom/lom_workbook.h"
#include "planner/lom/report/lom_report.h"
#include "planner/repeater/repeater_answers.h"
#include "planner/repeater/repeater_design.h"
#include "tests/lom/list_commands.h"
#include "tests/support/design_builder.h"
#include "tests/support/file_fault.h"
#include "tests/support/https_test_server.h"
#include "tests/support/test_env.h"

#include <QDate>
#include <QTemporaryDir>
#include <QTextStream>
#include <functional>
#include <map>

using namespace vema;

namespace {

const QString Shipped = QStringLiteral(VEMA_SHIPPED_DATA);

// Serves fixed bodies by address, writing them as the network does: a write
// the file refuses ends the fetch with the file's reason.
class FixedServer : public platform::Downloader {
public:
    std::map<QString, QByteArray> bodies;

    // Looks the body up by the URL path alone, so the server host plays no part, and an unknown
    // path throws DownloadError. The size and observer arguments are ignored. The body is written
    // in pieces of up to 4096 bytes. For example, the second installer is 25 header bytes plus
    // 100000, so 100025 bytes, written as 24 full pieces and a last piece of 1721 bytes.
    void fetch(const QUrl &url, QIODevice &out, qint64, platform::DownloadObserver *) override {
        const auto it = bodies.find(url.path());
        if (it == bodies.end())
            throw platform::DownloadError(url.toDisplayString() + QStringLiteral(": not found"));
        // In pieces, as they arrive.
        for (qsizetype at = 0; at < it->second.size(); at += 4096) {
            const QByteArray piece = it->second.mid(at, 4096);
            // A short write ends the fetch at once. The message carries out.errorString(), which
            // is how the file system's reason reaches the text that the download test searches.
            if (out.write(piece) != piece.size())
                throw platform::DownloadError(url.toDisplayString() +
                                              QStringLiteral(": cannot write the file (") +
                                              out.errorString() + QLatin1Char(')'));
        }
    }
    // Returns a default-constructed QDateTime for every address.
    QDateTime lastModified(const QUrl &) override { return {}; }
};
// Each FileFaultKind listed in the instantiation below runs the whole test once, on its own fresh
// temporary folder.
class WriteFaults : public test::TestEnv, public ::testing::WithParamInterface<test::FileFaultKind> {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        // Every file the test writes lives under this folder, so striking it reaches all of them,
        // apart from the signing keys.
        disk = tempPath(QStringLiteral("disk"));
        // Puts the user and temp folders under disk, so user catalogs and the temporary copy are
        // written where the fault can later be struck.
        design = test::DesignBuilder()
                     .shippedSettings()
                     .shippedCatalogs()
                     .userFolders(disk + QStringLiteral("/user/"), disk + QStringLiteral("/Temp/"))
                     .resetToDefaults()
                     .part(QStringLiteral("PVW15-65N"), 1, 3);
        // Kept for the settings file, the catalog folders and the command-line runs, which must
        // all see the same folders as the design.
        env = design.environment();
    }

    // A changed design of the shipped catalogs, saved once as `file`.
    std::unique_ptr<TSite> savedDesign(const QString &file) {
        // Builds the design, points it at the shipped discount file and saves it before any fault
        // exists. The returned site therefore already has a file name, which the test checks is
        // unchanged at the end.
        auto site = design.build();
        site->DiscountFile = Shipped + QStringLiteral("/app/VEMA.DSC");
        SaveSiteFile(*site, file);
        return site;
    }

    QString disk;
    test::DesignBuilder design;
    SiteEnvironment env;
};

// The FileError message of `f`, or "" when it raised none.
QString errorOf(const std::function<void()> &f) {
    try {
        f();
    } catch (const FileError &e) {
        return e.message();
    }
    return {};
}

TEST_P(WriteFaults, EveryKindOfFileKeepsItsOldContent) {
    // The fault must be created before anything is written, because usable() decides whether this
    // kind can run here at all.
    test::FileFault fault(GetParam(), disk);
    if (!fault.usable())
        GTEST_SKIP() << "a file system can be mounted by root only";

    // Every file below is first written whole, then written again on the full disk.
    const QString designFile = disk + QStringLiteral("/Tower.tws");
    auto site = savedDesign(designFile);
    // The name is taken from the site as it is now. The file at that path must hold data by the
    // snapshot below, or the non-empty assertion stops the test.
    const QString tempCopy = TempFileName(*site);
    TDiscounts table;
    table.LoadFromFile(site->DiscountFile);
    site->Discounts = &table;
    LomRows rows;
    rows.ShowForSite(*site);

    // Opens the settings from the shipped file with a writable copy under disk. The first write
    // makes that copy exist so that it can be snapshotted.
    platform::IniFile ini(env.shippedIni, disk + QStringLiteral("/VEMA.INI"));
    ini.writeString(QStringLiteral("General"), QStringLiteral("Units"), QStringLiteral("Feet"));
    // The registry store is an ini file under disk here, so it is struck like the rest.
    platform::Registry registry(disk + QStringLiteral("/registry.ini"));
    registry.writeValue(QStringLiteral("Software\\Corvane\\vema"), QStringLiteral("Path"),
                        QStringLiteral("/opt"));
    CatalogLines bands;
    bands.append(QStringLiteral("User band|800|900"));
    // The written path is asked back from CatalogPath rather than built by hand, because the
    // catalog folders decide where the file goes.
    WriteCatalogFile(bands, 0, QStringLiteral("OthFreq.Dat"), env.folders);
    const QString bandFile = CatalogPath(QStringLiteral("OthFreq.Dat"), env.folders);
    CatalogLines antennas;
    antennas.append(QStringLiteral("OTHER-ANT|Other maker's panel|N Female|15.5"));
    WriteCatalogFile(antennas, 0, QStringLiteral("ANTDBS.DAT"), env.folders);
    const QString antennaFile = CatalogPath(QStringLiteral("ANTDBS.DAT"), env.folders);
    table.SaveToFile(disk + QStringLiteral("/Prices.dsc"));
    SaveAsText(rows, disk + QStringLiteral("/list.txt"));
    SaveAsSpreadsheet(rows, disk + QStringLiteral("/list.xls"), false);
    SaveAsWorkbook(rows, disk + QStringLiteral("/list.xlsx"), false);
    // Kept as a lambda so that the identical print call serves both as the first write and as an
    // entry in the writes table.
    const auto printed = [&] {
        lom::TfrmLOMRpt(*site, true, rows.NoteText(), QDate(2026, 12, 14))
            .Report()
            .writePdf(disk + QStringLiteral("/list.pdf"));
    };
    printed();
    // The second hand-off write below passes a different date, so its output would differ from
    // this one.
    SendToQuotemill(rows, disk + QStringLiteral("/vema.lom"), true, QDate(2026, 12, 13));
    const QString cliOutput = disk + QStringLiteral("/cli.xls");
    QString out, err;
    QTextStream o(&out), e(&err);
    // The command-line export must succeed once before the fault, so that its output exists to be
    // kept.
    ASSERT_EQ(RunCli(test::ListCommands(env), {QStringLiteral("export"), designFile, cliOutput}, o, e), CliOk)
        << err.toStdString();

    auto repeater = std::make_unique<repeater::TRepeaterDesign>(
        std::make_shared<const repeater::RepeaterData>(CatalogFolders{
            Shipped + QStringLiteral("/app/"), QString(), Shipped + QStringLiteral("/common")}),
        false);
    repeater->SiteInfo.ProposalNumber = QStringLiteral("P-1");
    const QString repeaterFile = disk + QStringLiteral("/Repeater.ini");
    repeater::SaveRepeaterDesign(*repeater, repeaterFile);

    // An installer downloaded and verified once; a newer one is published.
    QTemporaryDir keysDir;
    // Keys live in a separate temporary folder outside disk, so signing the second installer still
    // works after the strike.
    const test::TestKeys keys(keysDir.path());
    ASSERT_TRUE(keys.valid) << keys.error.toStdString();
    update::ServerSettings server;
    server.server = QStringLiteral("https://updates.example");
    server.publicKey = update::DecodePublicKey(keys.publicKey);
    FixedServer downloads;
    // Writes the installer, signs it, then registers the body and its signature under the paths
    // FixedServer looks up. An ASSERT inside only returns from the lambda.
    const auto publish = [&](const QByteArray &installer) {
        const QString file = keysDir.filePath(QStringLiteral("tool.exe"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(installer);
        f.close();
        ASSERT_TRUE(keys.sign(file));
        QFile sig(file + QStringLiteral(".sig"));
        ASSERT_TRUE(sig.open(QIODevice::ReadOnly));
        downloads.bodies[QStringLiteral("/planbench/tool.exe")] = installer;
        downloads.bodies[QStringLiteral("/planbench/tool.exe.sig")] = sig.readAll();
    };
    const QString updates = disk + QStringLiteral("/updates");
    // The folder is prepared before the first fetch. The installer path that FetchVerified returns
    // joins the snapshot list.
    update::EnsurePrivateFolder(updates);
    publish("#!/bin/sh\necho version 1\n");
    const QString installer = update::FetchVerified(downloads, server, QStringLiteral("tool.exe"), updates);

    const QStringList files{designFile,
                            repeaterFile,
                            installer,
                            tempCopy,
                            disk + QStringLiteral("/VEMA.INI"),
                            disk + QStringLiteral("/registry.ini"),
                            bandFile,
                            antennaFile,
                            disk + QStringLiteral("/Prices.dsc"),
                            disk + QStringLiteral("/list.txt"),
                            disk + QStringLiteral("/list.xls"),
                            disk + QStringLiteral("/list.xlsx"),
                            disk + QStringLiteral("/list.pdf"),
                            disk + QStringLiteral("/vema.lom"),
                            cliOutput};
    // Snapshot of every file's bytes. A non-empty result proves each first write really happened.
    std::map<QString, QByteArray> before;
    for (const QString &f : files) {
        before[f] = readFile(f);
        ASSERT_FALSE(before[f].isEmpty()) << qPrintable(f);
    }

    // The design changes and grows, then every file is written again.
    site->Part(site->AddPart(QStringLiteral("SG-5"), QString(), 99)).Quantity = 2;
    site->SpecialInstructions[0] = QString(75, QLatin1Char('x'));
    // Marks the design changed. After the failed saves it must still read Edit.
    site->FileState = FileState::Edit;
    const size_t partCount = site->Parts.size();
    rows.ShowForSite(*site);
    // Lengthens the repeater file so its rewrite also needs more room.
    repeater->SiteInfo.ProposalNumber = QString(300, QLatin1Char('P'));
    // The new installer is about 100000 bytes larger, enough that the download cannot fit on a
    // full disk.
    publish("#!/bin/sh\necho version 2\n" + QByteArray(100000, '#'));
    // Strikes the main folder, the update folder and the folders of the temporary copy and the
    // user bands. Only files written after this point meet the fault.
    fault.strike({disk, updates, QFileInfo(tempCopy).absolutePath(), QFileInfo(bandFile).absolutePath()});

    struct Write {
        const char *what;
        std::function<void()> write;
    } writes[] = {
        {"design", [&] { SaveSiteFile(*site, designFile); }},
        {"temporary copy", [&] { SaveToTemp(*site); }},
        {"settings file",
         [&] {
             ini.writeString(QStringLiteral("General"), QStringLiteral("Units"), QStringLiteral("Metres"));
         }},
        {"registry store",
         [&] {
             registry.writeValue(QStringLiteral("Software\\Corvane\\vema"), QStringLiteral("Path"),
                                 QString(200, QLatin1Char('p')));
         }},
        {"user bands",
         [&] {
             bands.append(QStringLiteral("Second band|1800|1900"));
             WriteCatalogFile(bands, 0, QStringLiteral("OthFreq.Dat"), env.folders);
         }},
        {"non-maker antennas",
         [&] {
             antennas.append(QStringLiteral("SECOND-ANT|Second panel|N Female|17"));
             WriteCatalogFile(antennas, 0, QStringLiteral("ANTDBS.DAT"), env.folders);
         }},
        {"repeater design", [&] { repeater::SaveRepeaterDesign(*repeater, repeaterFile); }},
        {"discount file", [&] { table.SaveToFile(disk + QStringLiteral("/Prices.dsc")); }},
        {"comma-separated list", [&] { SaveAsText(rows, disk + QStringLiteral("/list.txt")); }},
        {"spreadsheet list", [&] { SaveAsSpreadsheet(rows, disk + QStringLiteral("/list.xls"), false); }},
        {"workbook list", [&] { SaveAsWorkbook(rows, disk + QStringLiteral("/list.xlsx"), false); }},
        {"printed list", printed},
        {"hand-off file",
         [&] { SendToQuotemill(rows, disk + QStringLiteral("/vema.lom"), true, QDate(2026, 12, 14)); }},
    };
    // Each write must fail and name the reason at the end of its message. A write that succeeds
    // yields an empty message and fails here.
    for (const Write &w : writes) {
        const QString message = errorOf(w.write);
        EXPECT_TRUE(message.endsWith(fault.reason())) << w.what << ": " << message.toStdString();
    }
    // The download names the file and the reason; the old installer stays.
    try {
        // Caught as the wider Error, since the download's failure is not required to be a
        // FileError.
        update::FetchVerified(downloads, server, QStringLiteral("tool.exe"), updates);
        ADD_FAILURE() << "the download reported no error";
    } catch (const Error &e) {
        EXPECT_TRUE(e.message().contains(fault.reason())) << e.message().toStdString();
    }

    // vema-cli: one line naming the reason, a failure exit, the old output kept.
    out.clear();
    // The streams o and e stay bound to out and err, so clearing the strings gives this run's
    // output alone.
    err.clear();
    EXPECT_EQ(RunCli(test::ListCommands(env), {QStringLiteral("export"), designFile, cliOutput}, o, e),
              CliFailed);
    e.flush();
    // (With the user bands replaced by a folder, reading the catalogs already fails.)
    const QString cliReason = GetParam() == test::FileFaultKind::ReplacedByFolder
                                  ? QStringLiteral("It is not a regular file")
                                  : fault.reason();
    EXPECT_TRUE(err.trimmed().endsWith(cliReason)) << err.toStdString();

    // oldContent lets the fault report what the file holds now, even for the kinds where it cannot
    // simply be read back.
    for (const QString &f : files)
        EXPECT_EQ(fault.oldContent(f), before[f]) << qPrintable(f);
    // The in-memory design and repeater must keep every change made before the failed saves.
    EXPECT_EQ(site->FileState, FileState::Edit);
    EXPECT_EQ(site->FileName, designFile);
    EXPECT_EQ(site->Parts.size(), partCount);
    EXPECT_EQ(site->SpecialInstructions[0], QString(75, QLatin1Char('x')));
    EXPECT_EQ(repeater->SiteInfo.ProposalNumber, QString(300, QLatin1Char('P')));
    // Only the listed names may remain in each folder, so no half-written or temporary file is
    // left beside them.
    EXPECT_EQ(fault.strayFiles(updates, {QStringLiteral("tool.exe")}), QStringList());
    EXPECT_EQ(fault.strayFiles(disk, {QStringLiteral("Tower.tws"), QStringLiteral("Repeater.ini"),
                                      QStringLiteral("VEMA.INI"), QStringLiteral("registry.ini"),
                                      QStringLiteral("Prices.dsc"), QStringLiteral("list.txt"),
                                      QStringLiteral("list.xls"), QStringLiteral("list.xlsx"),
                                      QStringLiteral("list.pdf"), QStringLiteral("vema.lom"),
                                      QStringLiteral("cli.xls")}),
              QStringList());
    // Both files are checked against one list, since the temp copy and the user bands may share a
    // folder with the antenna file.
    for (const QString &f : {tempCopy, bandFile})
        EXPECT_EQ(fault.strayFiles(QFileInfo(f).absolutePath(),
                                   {QFileInfo(tempCopy).fileName(), QFileInfo(bandFile).fileName(),
                                    QFileInfo(antennaFile).fileName()}),
                  QStringList());
}

// Test names come from fileFaultName, so each run is reported by its fault kind.
INSTANTIATE_TEST_SUITE_P(Fault, WriteFaults,
                         ::testing::Values(test::FileFaultKind::FullDisk, test::FileFaultKind::FullTmpfs,
                                           test::FileFaultKind::ReadOnlyFolder,
                                           test::FileFaultKind::FailingRename,
                                           test::FileFaultKind::ReplacedByFolder),
                         [](const auto &info) { return std::string(test::fileFaultName(info.param)); });

TEST(ExportTarget, AnExportIsNeverRenamedOverADeviceOrAPipe) {
    // Covered for every writer by the one writer; here the list export itself.
    LomRows rows;
    EXPECT_TRUE(errorOf([&] {
                    // An export to a device must be refused with "not a regular file" rather than
                    // being renamed over it.
                    SaveAsText(rows, QStringLiteral("/dev/null"));
                }).contains(QStringLiteral("not a regular file")));
    // The device must still exist and still not be a regular file after the attempt.
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/null")).exists());
    EXPECT_FALSE(QFileInfo(QStringLiteral("/dev/null")).isFile());
}

} // namespace
