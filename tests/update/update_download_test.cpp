// Downloading, verifying and starting installers against an HTTPS server on
// the loopback address: the verified file is put in place and started, and
// after any failure nothing is left, started or stamped.
#include "common/platform/net/https_downloader.h"
#include "common/platform/registry.h"
#include "common/update/program_list.h"
#include "common/update/server_settings.h"
#include "common/update/update_run.h"
#include "common/update/verified_download.h"
#include "tests/support/https_test_server.h"
#include "tests/support/test_env.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>
#include <memory>
#include <sys/stat.h>

using namespace vema;
using namespace vema::update;
using platform::Answer;
using platform::Registry;
using test::HttpsTestServer;

namespace {

// Each test gets its own HTTPS server and registry settings. The keys and their folder are made
// once and shared by the whole suite through static pointers.
class UpdateDownload : public test::TestEnv {
protected:
    // The certificate authority, certificates and signing key are made once for the suite. Whether
    // that worked is checked in each test's SetUp, so one failure here fails every test with
    // keys_->error.
    static void SetUpTestSuite() {
        keysDir_ = new QTemporaryDir;
        keys_ = new test::TestKeys(keysDir_->path());
    }
    static void TearDownTestSuite() {
        delete keys_;
        delete keysDir_;
    }
    // The keys are checked before the server is built, because the server reads their files.
    // configure runs last because the address is known only once the server listens.
    void SetUp() override {
        TestEnv::SetUp();
        ASSERT_TRUE(keys_->valid) << keys_->error.toStdString();
        server_ = std::make_unique<HttpsTestServer>(keys_->certFile, keys_->keyFile);
        ASSERT_TRUE(server_->listening());
        configure(server_->address());
    }

    // The registry store points at `address`, trusts the test authority and key.
    void configure(const QString &address, int timeoutSeconds = 5) {
        Registry &reg = Registry::user();
        reg.writeValue(OnlineKey(), QStringLiteral("Server"), address);
        reg.writeValue(OnlineKey(), QStringLiteral("CaFile"), keys_->caFile);
        reg.writeValue(OnlineKey(), QStringLiteral("PublicKey"), keys_->publicKey);
        reg.writeValue(OnlineKey(), QStringLiteral("TimeoutSeconds"), QString::number(timeoutSeconds));
    }
    ServerSettings settings() const { return ServerSettings::read(); }
    std::unique_ptr<platform::Downloader> downloader() const {
        return platform::net::MakeHttpsDownloader(settings().downloadConfig());
    }

    // The signature of `content` by the test key.
    QByteArray signatureOf(const QByteArray &content) {
        // ++signed_ gives each signing a new file, signing/1, signing/2 and so on, so an earlier
        // .sig is never read back by mistake.
        const QString file = writeFile(QStringLiteral("signing/") + QString::number(++signed_), content);
        EXPECT_TRUE(keys_->sign(file));
        return readFile(file + QStringLiteral(".sig"));
    }
    // Puts `name` and its signature on the server.
    void publish(const QString &name, const QByteArray &content) {
        // Served under /planbench/, the path the downloads ask for, e.g. "GET
        // /planbench/pricing.exe.sig".
        server_->serve(QStringLiteral("/planbench/") + name, content);
        server_->serve(QStringLiteral("/planbench/") + name + QStringLiteral(".sig"), signatureOf(content));
    }
    // An installer: a script that appends its name to the marker file.
    QByteArray installer(const QString &name) const {
        // installer("vema") is "#!/bin/sh\necho vema >> '<temp>/marker.txt'\n". Each started
        // installer adds one line, so the marker shows which installers ran and in what order.
        return "#!/bin/sh\necho " + name.toUtf8() + " >> '" + marker().toUtf8() + "'\n";
    }
    QString marker() const { return path(QStringLiteral("marker.txt")); }
    // The marker's lines once `count` installers have written them (or after 10 seconds).
    QStringList started(int count) const {
        // Installers run as separate processes, so the marker is read every 20 ms until it has
        // `count` lines or 10 seconds pass. Whatever is there at the end is returned, so missing
        // or extra lines show up in the comparison.
        QDeadlineTimer deadline(10000);
        QStringList lines;
        do {
            lines = QString::fromUtf8(readFile(marker())).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            if (lines.size() >= count)
                break;
            QThread::msleep(20);
        } while (!deadline.hasExpired());
        return lines;
    }
    QString folder() const { return path(QStringLiteral("updates")); }
    QStringList entries(const QString &dir) const {
        // Hidden and system entries are listed too, so a leftover partial or temporary file counts
        // as an entry.
        return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }
    void registerProgram(const QString &key, const QString &caption, const QString &updateExe) {
        // Programs are stored by key (e.g. "A"), while UpdatePrograms is given captions (e.g.
        // "Alpha"). Stamps are read back by key.
        const QString k = CorvaneKey() + QLatin1Char('\\') + key;
        Registry::user().writeValue(k, QStringLiteral("MenuCaption"), caption);
        Registry::user().writeValue(k, QStringLiteral("UpdateExe"), updateExe);
    }
    QString stamp(const QString &key) const {
        return Registry::user().readString(CorvaneKey() + QLatin1Char('\\') + key,
                                           QStringLiteral("UpdateDate"));
    }
    // Hooks that record the waits and keep the real start of installers.
    UpdateHooks hooks() {
        // `today` fixes the stamp to "03/15/2024", and `pause` records the seconds instead of
        // waiting. `start` is left unset, so the installers really run.
        UpdateHooks h;
        h.today = QDate(2024, 3, 15);
        h.pause = [this](int seconds) { pauses_ << seconds; };
        return h;
    }

    // Shared by every test of the suite; made in SetUpTestSuite and freed in TearDownTestSuite.
    static inline QTemporaryDir *keysDir_ = nullptr;
    static inline test::TestKeys *keys_ = nullptr;
    std::unique_ptr<HttpsTestServer> server_;
    QList<int> pauses_;
    int signed_ = 0;
};

TEST_F(UpdateDownload, VerifiedFileIsPutInAPrivateFolder) {
    const QByteArray content = installer(QStringLiteral("pricing"));
    publish(QStringLiteral("pricing.exe"), content);
    // The folder is made private first, as a run does before it downloads.
    EnsurePrivateFolder(folder());
    const QString file = FetchVerified(*downloader(), settings(), QStringLiteral("pricing.exe"), folder());
    EXPECT_EQ(file, QDir(folder()).filePath(QStringLiteral("pricing.exe")));
    EXPECT_EQ(readFile(file), content);
    EXPECT_EQ(entries(folder()), QStringList{QStringLiteral("pricing.exe")});
    // The folder and the file are the user's alone; the file may be run.
    struct stat st {};
    // Masking with 0777 keeps only the permission bits; 0700 means read, write and run or search
    // for the owner alone.
    ASSERT_EQ(::stat(QFile::encodeName(folder()).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // The signature comes first, then the file.
    EXPECT_EQ(server_->requests(), (QStringList{QStringLiteral("GET /planbench/pricing.exe.sig"),
                                                QStringLiteral("GET /planbench/pricing.exe")}));
}

// The folder starts with read, write and search for others, and EnsurePrivateFolder narrows it to
// 0700 rather than refusing it.
TEST_F(UpdateDownload, PrivateFolderIsMadeSo) {
    const QString open = path(QStringLiteral("open"));
    QDir().mkpath(open);
    QFile::setPermissions(open, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                    QFileDevice::ReadOther | QFileDevice::ExeOther | QFileDevice::WriteOther);
    EnsurePrivateFolder(open);
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(open).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // A link, or a file, in place of the folder is refused.
    QFile::link(open, path(QStringLiteral("link")));
    EXPECT_THROW(EnsurePrivateFolder(path(QStringLiteral("link"))), FileError);
    writeFile(QStringLiteral("plain"), "x");
    EXPECT_THROW(EnsurePrivateFolder(path(QStringLiteral("plain"))), FileError);
    EXPECT_TRUE(UpdatesFolder().endsWith(QStringLiteral("/corvane/updates/")));
}

// Each failure names the address and the reason, and leaves nothing in the folder.
TEST_F(UpdateDownload, EveryFailureLeavesNothing) {
    // Each case arranges one failure on a fresh server, then checks the error text and that the
    // folder stays empty.
    const test::TestKeys &keys = *keys_;
    const QByteArray content = installer(QStringLiteral("tool"));
    const QByteArray good = signatureOf(content);
    QByteArray flipped = good;
    // Flipping bit 0x40 of the first byte keeps the 64-byte length but breaks the signature. This
    // separates it from the wrong-size case below.
    flipped[0] = static_cast<char>(flipped[0] ^ 0x40);
    HttpsTestServer wrongHost(keys.wrongCertFile, keys.wrongKeyFile);
    ASSERT_TRUE(wrongHost.listening());

    struct Case {
        const char *what;
        std::function<void()> arrange;
        const char *reason;
    };
    const QString file = QStringLiteral("/planbench/tool.exe");
    const QString sig = file + QStringLiteral(".sig");
    // A 200 route with the given behaviour, body and redirect target, and no Last-Modified.
    const auto route = [](HttpsTestServer::Behaviour b, const QByteArray &body = {},
                          const QByteArray &to = {}) {
        return HttpsTestServer::Route{200, body, b, to, {}};
    };
    // Reasons are matched with contains, so the message may carry the address before them. The
    // truncated case checks only "ended early (" because the byte counts follow it. A case that
    // fails on "tool.exe.sig" shows the signature is fetched first.
    const Case cases[] = {
        {"the file is missing", [&] { server_->serve(sig, good); },
         "tool.exe: the server answered 404 Not Found"},
        {"the signature is missing", [&] { server_->serve(file, content); },
         "tool.exe.sig: the server answered 404 Not Found"},
        {"a tampered file",
         [&] {
             server_->serve(file, content + "rm -rf ~\n");
             server_->serve(sig, good);
         },
         "tool.exe: the file does not match its signature"},
        {"a wrong signature",
         [&] {
             server_->serve(file, content);
             server_->serve(sig, flipped);
         },
         "tool.exe: the file does not match its signature"},
        {"a signature of the wrong size",
         [&] {
             server_->serve(file, content);
             server_->serve(sig, good.left(40));
         },
         "tool.exe.sig: not a signature (40 bytes, 64 expected)"},
        {"a server error",
         [&] {
             server_->set(file,
                          HttpsTestServer::Route{500, "oops", HttpsTestServer::Behaviour::Normal, {}, {}});
             server_->serve(sig, good);
         },
         "tool.exe: the server answered 500 Internal Server Error"},
        {"a truncated body",
         [&] {
             server_->set(file, route(HttpsTestServer::Behaviour::Truncate, content));
             server_->serve(sig, good);
         },
         "tool.exe: the transfer ended early ("},
        {"a stalled connection",
         [&] {
             // A 1-second timeout keeps the stalled case short, and the reason then reads "within
             // 1 second".
             configure(server_->address(), 1);
             server_->set(file, route(HttpsTestServer::Behaviour::Stall));
             server_->serve(sig, good);
         },
         "tool.exe: no answer within 1 second"},
        {"a redirect to another host",
         [&] {
             server_->set(file,
                          route(HttpsTestServer::Behaviour::Redirect, {}, "https://evil.example/tool.exe"));
             server_->serve(sig, good);
         },
         "tool.exe: the server redirected to another address"},
        {"a certificate for another host", [&] { configure(wrongHost.address()); },
         "tool.exe.sig: the server's certificate was refused"},
        {"an authority nobody trusts",
         [&] {
             // Without CaFile the test authority is not trusted, so the first request, for the
             // signature, is refused.
             Registry::user().deleteValue(OnlineKey(), QStringLiteral("CaFile"));
             server_->serve(file, content);
             server_->serve(sig, good);
         },
         "tool.exe.sig: the server's certificate was refused"},
        {"a signature by another key",
         [&] {
             // The built-in public key is not the test key, so a signature that is good for the
             // test key fails here.
             Registry::user().writeValue(OnlineKey(), QStringLiteral("PublicKey"),
                                         QString::fromLatin1(BuiltInPublicKey().toBase64()));
             server_->serve(file, content);
             server_->serve(sig, good);
         },
         "tool.exe: the file does not match its signature"},
        {"a plain http server", [&] { configure(QStringLiteral("http://127.0.0.1:1")); },
         "not an https address"},
    };
    // Each case gets a new server, so earlier routes are gone, and it is reconfigured before
    // `arrange`, which may change the settings again. The folder is emptied and made private
    // again.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        server_ = std::make_unique<HttpsTestServer>(keys.certFile, keys.keyFile);
        configure(server_->address());
        QDir(folder()).removeRecursively();
        EnsurePrivateFolder(folder());
        c.arrange();
        // FetchVerified must throw an Error; a normal return is a failure of the test.
        try {
            FetchVerified(*downloader(), settings(), QStringLiteral("tool.exe"), folder());
            ADD_FAILURE() << "no error";
        } catch (const Error &e) {
            EXPECT_TRUE(e.message().contains(QString::fromLatin1(c.reason))) << e.message().toStdString();
        }
        EXPECT_EQ(entries(folder()), QStringList());
    }
    // A name that is not a plain file name is refused before any request.
    server_ = std::make_unique<HttpsTestServer>(keys.certFile, keys.keyFile);
    configure(server_->address());
    EXPECT_THROW(FetchVerified(*downloader(), settings(), QStringLiteral("../tool.exe"), folder()), Error);
    EXPECT_EQ(server_->requests(), QStringList());
}

// "Other" is registered but not asked for, and "Gone" is asked for but not registered.
TEST_F(UpdateDownload, ProgramsAndPricingAreStartedAndStamped) {
    registerProgram(QStringLiteral("VEMA"), QStringLiteral("VEMA"), QStringLiteral("vemasetup.exe"));
    registerProgram(QStringLiteral("Kitbench"), QStringLiteral("Kitbench"), QStringLiteral("kitsetup.exe"));
    registerProgram(QStringLiteral("Other"), QStringLiteral("Other"), QStringLiteral("other.exe"));
    publish(QStringLiteral("vemasetup.exe"), installer(QStringLiteral("vema")));
    publish(QStringLiteral("kitsetup.exe"), installer(QStringLiteral("kitbench")));
    publish(QStringLiteral("pricing.exe"), installer(QStringLiteral("pricing")));
    // The scripted message must be shown, or TearDown fails the test.
    prompt.expectMessage(
        QStringLiteral("Updated files have been downloaded\rClick OK to continue with installation"));

    const auto d = downloader();
    TUpdateRun run(*d, settings(), folder(), hooks());
    // Installers start in the order asked, Kitbench then VEMA, and the pricing database comes
    // last. "Gone" appears neither in Started() nor in Failures().
    EXPECT_TRUE(
        run.UpdatePrograms({QStringLiteral("Kitbench"), QStringLiteral("VEMA"), QStringLiteral("Gone")}));
    EXPECT_EQ(started(3),
              (QStringList{QStringLiteral("kitbench"), QStringLiteral("vema"), QStringLiteral("pricing")}));
    EXPECT_EQ(run.Started(), (QStringList{QStringLiteral("Kitbench"), QStringLiteral("VEMA")}));
    EXPECT_EQ(run.Failures(), QStringList());
    // Stamped with hooks().today in month/day/year form.
    EXPECT_EQ(stamp(QStringLiteral("VEMA")), QStringLiteral("03/15/2024"));
    EXPECT_EQ(stamp(QStringLiteral("Kitbench")), QStringLiteral("03/15/2024"));
    EXPECT_EQ(stamp(QStringLiteral("Other")), QString());
    // Ten seconds after each installer, and ten more before the pricing database.
    EXPECT_EQ(pauses_, (QList<int>{10, 10, 10}));
}

// Only what this run verified is started and stamped; every failure is named.
TEST_F(UpdateDownload, AfterAFailureNothingUnverifiedStartsOrIsStamped) {
    // Delta's installer name is not a plain file name.
    registerProgram(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("alpha.exe"));
    registerProgram(QStringLiteral("B"), QStringLiteral("Beta"), QStringLiteral("beta.exe"));
    registerProgram(QStringLiteral("C"), QStringLiteral("Gamma"), QStringLiteral("gamma.exe"));
    registerProgram(QStringLiteral("D"), QStringLiteral("Delta"), QStringLiteral("../delta.exe"));
    publish(QStringLiteral("alpha.exe"), installer(QStringLiteral("alpha")));
    // Beta's file was changed after it was signed.
    publish(QStringLiteral("beta.exe"), installer(QStringLiteral("beta")));
    // Serving beta.exe again replaces its body but keeps the signature made for the "beta" script,
    // so verification fails.
    server_->serve(QStringLiteral("/planbench/beta.exe"), installer(QStringLiteral("evil")));
    publish(QStringLiteral("gamma.exe"), installer(QStringLiteral("gamma")));
    // A stale installer of an earlier run is never started.
    EnsurePrivateFolder(folder());
    // A stale gamma.exe, readable and runnable only by its owner, would write "stale" to the
    // marker if it were started.
    writeFile(QStringLiteral("updates/gamma.exe"), installer(QStringLiteral("stale")));
    QFile::setPermissions(QDir(folder()).filePath(QStringLiteral("gamma.exe")),
                          QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The pricing database is missing on the server.
    prompt.expectMessage(QStringLiteral("Some files were not downloaded"));
    prompt.expectMessage(QStringLiteral("Unable to dowload Pricing Database. Please verify your Internet "
                                        "connection or contact CORVANE for assistance."));

    const auto d = downloader();
    TUpdateRun run(*d, settings(), folder(), hooks());
    // After Beta fails, Gamma and Delta are not downloaded, but the pricing database is still
    // tried; it is missing on the server.
    EXPECT_FALSE(run.UpdatePrograms(
        {QStringLiteral("Alpha"), QStringLiteral("Beta"), QStringLiteral("Gamma"), QStringLiteral("Delta")}));
    // Check again after 300 ms, so an installer that starts late would still show up as an extra
    // line.
    EXPECT_EQ(started(1), QStringList{QStringLiteral("alpha")});
    QThread::msleep(300);
    EXPECT_EQ(started(1), QStringList{QStringLiteral("alpha")});
    EXPECT_EQ(run.Started(), QStringList{QStringLiteral("Alpha")});
    EXPECT_EQ(stamp(QStringLiteral("A")), QStringLiteral("03/15/2024"));
    EXPECT_EQ(stamp(QStringLiteral("B")), QString());
    EXPECT_EQ(stamp(QStringLiteral("C")), QString());
    EXPECT_EQ(stamp(QStringLiteral("D")), QString());
    // Failures keep the order of the run: Beta, Gamma, Delta, then the pricing database.
    ASSERT_EQ(run.Failures().size(), 4);
    EXPECT_TRUE(run.Failures()[0].startsWith(QStringLiteral("Beta: ")));
    EXPECT_TRUE(run.Failures()[0].contains(QStringLiteral("does not match its signature")));
    EXPECT_EQ(run.Failures()[1], QStringLiteral("Gamma: not downloaded after an earlier failure"));
    EXPECT_EQ(run.Failures()[2], QStringLiteral("Delta: not downloaded after an earlier failure"));
    EXPECT_TRUE(run.Failures()[3].startsWith(QStringLiteral("Pricing Database: ")));
    // The message names each failure.
    const auto &asked = prompt.asked();
    ASSERT_GE(asked.size(), 1u);
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("Beta: ")));
    EXPECT_TRUE(asked[0].text.contains(QStringLiteral("Gamma: not downloaded")));
    // alpha.exe is the verified download; gamma.exe is the stale file, which stays in place and is
    // never started.
    EXPECT_EQ(entries(folder()), (QStringList{QStringLiteral("alpha.exe"), QStringLiteral("gamma.exe")}));
}

// One run that succeeds, then a second run whose start hook fails.
TEST_F(UpdateDownload, PricingDatabaseAlone) {
    publish(QStringLiteral("pricing.exe"), installer(QStringLiteral("pricing")));
    prompt.expectMessage(QStringLiteral("Download Complete.\rClick OK to continue with installation"));
    const auto d = downloader();
    TUpdateRun run(*d, settings(), folder(), hooks());
    EXPECT_TRUE(run.UpdatePricing(true));
    EXPECT_EQ(started(1), QStringList{QStringLiteral("pricing")});

    // An installer that cannot be started is reported and the run fails.
    UpdateHooks failing = hooks();
    // Replaces the real start; returning false stands for an installer that could not be started.
    failing.start = [](const QString &) { return false; };
    prompt.expectMessage(QStringLiteral("Unable to start Pricing Database"));
    TUpdateRun second(*d, settings(), folder(), failing);
    EXPECT_FALSE(second.UpdatePricing(false));
    EXPECT_EQ(second.Failures().size(), 1);
}

TEST_F(UpdateDownload, CancelStopsTheRunAndStartsNothing) {
    // The observer reports a cancel at every check, and alpha.exe stalls, so no complete file can
    // arrive.
    struct Cancel : platform::DownloadObserver {
        bool cancelled() const override { return true; }
    } cancel;
    registerProgram(QStringLiteral("A"), QStringLiteral("Alpha"), QStringLiteral("alpha.exe"));
    publish(QStringLiteral("alpha.exe"), installer(QStringLiteral("alpha")));
    server_->set(QStringLiteral("/planbench/alpha.exe"),
                 HttpsTestServer::Route{200, {}, HttpsTestServer::Behaviour::Stall, {}, {}});
    UpdateHooks h = hooks();
    h.observer = &cancel;
    const auto d = downloader();
    TUpdateRun run(*d, settings(), folder(), h);
    // The cancel leaves UpdatePrograms as a DownloadCancelled exception rather than an entry in
    // Failures().
    EXPECT_THROW(run.UpdatePrograms({QStringLiteral("Alpha")}), platform::DownloadCancelled);
    EXPECT_TRUE(readFile(marker()).isEmpty());
    EXPECT_EQ(stamp(QStringLiteral("A")), QString());
    EXPECT_EQ(entries(folder()), QStringList());
}

// vema-cli update: the list of what is newer on the server, and one verified
// download into a folder; it never starts anything.
TEST_F(UpdateDownload, CommandLineListsAndDownloads) {
    // Noon UTC on a day of 2024, used for the server's Last-Modified and for the local catalog's
    // file time.
    const auto at = [](int month, int day) {
        return QDateTime(QDate(2024, month, day), QTime(12, 0), QTimeZone::utc());
    };
    const QString common = path(QStringLiteral("common"));
    // The catalog's time, 3/10, is the local date listed for the pricing database ("03/10/2024").
    const QString catalog = writeFile(QStringLiteral("common/M_LOM.DAT"), "catalog\r\n");
    QFile stamped(catalog);
    ASSERT_TRUE(stamped.open(QIODevice::ReadWrite));
    ASSERT_TRUE(stamped.setFileTime(at(3, 10), QFileDevice::FileModificationTime));
    stamped.close();
    Registry &reg = Registry::user();
    reg.writeValue(QStringLiteral("Software\\Corvane\\Common Files"), QStringLiteral("Path"), common);
    // The registry store's server is not the one used: --server is.
    reg.writeValue(OnlineKey(), QStringLiteral("Server"), QStringLiteral("https://127.0.0.1:1"));
    reg.deleteValue(OnlineKey(), QStringLiteral("CaFile"));
    registerProgram(QStringLiteral("VEMA"), QStringLiteral("VEMA"), QStringLiteral("vemasetup.exe"));
    // VEMA, stamped 3/1 and 3/10 on the server, is listed. Kitbench, stamped 3/20, is newer than
    // the server and is left out. Old has no stamp and no Last-Modified, so it shows "unknown" and
    // "none".
    reg.writeValue(CorvaneKey() + QStringLiteral("\\VEMA"), QStringLiteral("UpdateDate"),
                   QStringLiteral("03/01/2024"));
    registerProgram(QStringLiteral("Kitbench"), QStringLiteral("Kitbench"), QStringLiteral("kitsetup.exe"));
    reg.writeValue(CorvaneKey() + QStringLiteral("\\Kitbench"), QStringLiteral("UpdateDate"),
                   QStringLiteral("03/20/2024"));
    registerProgram(QStringLiteral("Old"), QStringLiteral("Old Tool"), QStringLiteral("old.exe"));
    server_->serve(QStringLiteral("/planbench/pricing.exe"), "p", at(3, 12));
    server_->serve(QStringLiteral("/planbench/vemasetup.exe"), "v", at(3, 10));
    server_->serve(QStringLiteral("/planbench/kitsetup.exe"), "k", at(3, 10));
    server_->serve(QStringLiteral("/planbench/old.exe"), "o");
    const QStringList server{QStringLiteral("--server"), server_->address(), QStringLiteral("--ca-file"),
                             keys_->caFile};

    struct Run {
        int code;
        QString out, err;
    };
    // Runs the real vema-cli with this test's registry store and user folder, so it reads the
    // entries written above; it waits up to 60 seconds.
    const auto cli = [this](const QStringList &arguments) {
        QProcess p;
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert(QStringLiteral("CORVANE_REGISTRY"), path(QStringLiteral("registry.ini")));
        e.insert(QStringLiteral("VEMA_USER_DIR"), userPath());
        p.setProcessEnvironment(e);
        p.start(QStringLiteral(VEMA_CLI), QStringList{QStringLiteral("update")} + arguments);
        p.waitForFinished(60000);
        return Run{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                   QString::fromUtf8(p.readAllStandardError())};
    };

    // Tab-separated columns: caption, file, date on the server, and local date.
    Run r = cli(server + QStringList{QStringLiteral("--list")});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Pricing Database\tpricing.exe\t03/12/2024\t03/10/2024\n"
                                    "Old Tool\told.exe\tunknown\tnone\n"
                                    "VEMA\tvemasetup.exe\t03/10/2024\t03/01/2024\n"));
    // Kitbench is missing from the output, but its HEAD request shows it was checked.
    EXPECT_TRUE(server_->requests().contains(QStringLiteral("HEAD /planbench/kitsetup.exe")));

    const QString to = path(QStringLiteral("downloads"));
    QDir().mkpath(to);
    publish(QStringLiteral("vemasetup.exe"), installer(QStringLiteral("vema")));
    r = cli(server + QStringList{QStringLiteral("--download"), QStringLiteral("vemasetup.exe"),
                                 QStringLiteral("--to"), to});
    EXPECT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QDir(to).filePath(QStringLiteral("vemasetup.exe")) + QLatin1Char('\n'));
    EXPECT_EQ(readFile(QDir(to).filePath(QStringLiteral("vemasetup.exe"))),
              installer(QStringLiteral("vema")));
    // The CLI only downloads: after 200 ms the marker is still empty.
    QThread::msleep(200);
    EXPECT_TRUE(readFile(marker()).isEmpty());

    // Failures: one line naming the address or file and the reason, nothing left in the folder.
    publish(QStringLiteral("tampered.exe"), installer(QStringLiteral("x")));
    server_->serve(QStringLiteral("/planbench/tampered.exe"), installer(QStringLiteral("y")));
    const QString empty = path(QStringLiteral("empty"));
    QDir().mkpath(empty);
    struct Case {
        QStringList arguments;
        int code;
        QString err;
    };
    // Exit code 1 marks a failed download, listing or folder; 2 marks bad arguments, found before
    // any request.
    const Case cases[] = {
        {server + QStringList{QStringLiteral("--download"), QStringLiteral("tampered.exe"),
                              QStringLiteral("--to"), empty},
         1,
         server_->address() +
             QStringLiteral("/planbench/tampered.exe: the file does not match its signature")},
        {server + QStringList{QStringLiteral("--download"), QStringLiteral("gone.exe"),
                              QStringLiteral("--to"), empty},
         1,
         server_->address() + QStringLiteral("/planbench/gone.exe.sig: the server answered 404 Not Found")},
        {server + QStringList{QStringLiteral("--download"), QStringLiteral("vemasetup.exe"),
                              QStringLiteral("--to"), path(QStringLiteral("nowhere"))},
         1, path(QStringLiteral("nowhere")) + QStringLiteral(": no such folder")},
        {QStringList{QStringLiteral("--server"), QStringLiteral("https://127.0.0.1:1"),
                     QStringLiteral("--list")},
         1, QStringLiteral("https://127.0.0.1:1/planbench/pricing.exe: ")},
        {server + QStringList{QStringLiteral("--download"), QStringLiteral("../x.exe"),
                              QStringLiteral("--to"), empty},
         2, QStringLiteral("\"../x.exe\" is not a plain file name")},
        {server, 2, QStringLiteral("either --list or --download")},
        {QStringList{QStringLiteral("--server"), QStringLiteral("http://127.0.0.1"),
                     QStringLiteral("--list")},
         2, QStringLiteral("is not an https address")},
        {server + QStringList{QStringLiteral("--list"), QStringLiteral("--bogus")}, 2,
         QStringLiteral("--bogus")},
    };
    // Each failure is one line on standard error starting "vema-cli: ", with nothing on standard
    // output and nothing left in the empty folder.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(QLatin1Char(' ')).toStdString());
        r = cli(c.arguments);
        EXPECT_EQ(r.code, c.code);
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("vema-cli: "))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.err)) << r.err.toStdString();
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
        EXPECT_EQ(r.out, QString());
        EXPECT_EQ(entries(empty), QStringList());
    }
}

} // namespace
