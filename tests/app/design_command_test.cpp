// vema-cli design on the shipped data: the GPS, configuration and
// congratulations pages run with their own rules, the other pages stand in
// (fake_pages.h). The file written is the one Save writes for the same
// design; every failure leaves no file and names the section and key.
#include "planner/app/cli_commands.h"
#include "planner/app/rules/config_rules.h"
#include "planner/app/rules/design_command.h"
#include "planner/core/site_file.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"
#include "tests/wizard/fake_pages.h"

#include <QDir>
#include <QFile>
#include <QTextStream>
#include <unistd.h>

using namespace vema;
using wizard::PageId;

namespace {

// Root of the shipped data, fixed at build time by the VEMA_SHIPPED_DATA macro; the discount file
// and catalogs come from below it.
const QString Shipped = QStringLiteral(VEMA_SHIPPED_DATA);

// Each test runs "vema-cli design" through RunCli with captured streams, against an environment
// built from the shipped settings and catalogs.
class DesignCommand : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        env = test::DesignBuilder().shippedSettings().shippedCatalogs().environment();
        // The real rules must be registered before any run, so that the Gps, Configuration and
        // Congratulations sections reach them.
        app::RegisterDesignPageRules();
        fakes = std::make_unique<test::FakePages>(std::vector<PageId>{
            PageId::SiteFrequency, PageId::Antenna, PageId::SiteLocation, PageId::Jumpers, PageId::TopJumper,
            PageId::BottomJumper, PageId::MainFeeder, PageId::Hardware, PageId::LegMount});
        // The output gets a folder of its own so that a test can check the folder stays empty.
        output = tempPath("out/site.tws");
        QDir().mkpath(tempPath("out"));
    }
    void TearDown() override {
        // The fakes are dropped before the base TearDown, the reverse of the order in SetUp.
        fakes.reset();
        TestEnv::TearDown();
    }

    struct Result {
        int code;
        QString out, err;
    };
    // Puts "design" before the given arguments and returns the exit code with everything written
    // to stdout and stderr.
    Result run(QStringList args) {
        QString out, err;
        QTextStream o(&out), e(&err);
        args.prepend("design");
        const int code = RunCli(app::CliCommands(env), args, o, e);
        // Flushing moves buffered text into out and err before they are copied into the Result.
        o.flush();
        e.flush();
        return {code, out, err};
    }
    // Each call writes the same answers.ini under the temp folder, replacing the last one, and
    // returns its path.
    QString answers(const QByteArray &text) { return writeFile("answers.ini", text); }
    // The answers file and output as positional arguments, plus the shipped discount file.
    QStringList designArgs(const QString &answersFile) {
        return {answersFile, output, "--discount-file", Shipped + "/app/VEMA.DSC"};
    }

    SiteEnvironment env;
    std::unique_ptr<test::FakePages> fakes;
    QString output;
};

// The smallest answers used for a design that succeeds; the read-back checks compare against its
// feeder length of 12, radio output of 20 and combiner loss of 1.5.
const QByteArray GpsDesign = "[Gps]\nGpsSystem=Yes\nLightningProtection=Yes\nFeederLength=12\n"
                             "[Configuration]\nRadioOutput=20\nCombinerLoss=1.5\n"
                             "[Congratulations]\nDontDisplayAgain=N\n";

} // namespace

TEST_F(DesignCommand, WritesTheDesignSaveWouldWrite) {
    // Both units use the same answers; metres are asked for with --units, and feet by leaving the
    // option out.
    for (Units units : {Units::Feet, Units::Metres}) {
        QStringList args = designArgs(answers(GpsDesign));
        if (units == Units::Metres)
            args << "--units"
                 << "metres";
        const Result r = run(args);
        ASSERT_EQ(r.code, CliOk) << r.err.toStdString();
        EXPECT_EQ(r.err, "");

        // The output is read into a fresh site, so the checks go through the written file rather
        // than the command's own design.
        TSite read(nullptr, false, env);
        ReadDesignFile(read, output);
        EXPECT_EQ(read.Units, units);
        EXPECT_EQ(read.RadioOutput, 20);
        EXPECT_EQ(read.CombinerLoss, 1.5);
        EXPECT_EQ(read.DiscountFile, Shipped + "/app/VEMA.DSC");
        EXPECT_EQ(read.PartCount(Cat::GpsKit), 2);
        EXPECT_EQ(read.FirstPart(Cat::GpsCable)->VerticalLength, 12); // feet, also in metres
        EXPECT_EQ(read.FirstPart(Cat::GpsJumper)->LengthLabelText(), "6");

        // The same design saved as the planner saves it.
        const std::unique_ptr<TSite> made =
            app::MakeDesignFromAnswers(tempPath("answers.ini"), units, Shipped + "/app/VEMA.DSC", env);
        // The design made straight from the answers is still named "New"; saved with SaveSiteFile,
        // its bytes must equal the command's output.
        EXPECT_EQ(made->FileName, "New");
        SaveSiteFile(*made, tempPath("saved.tws"));
        QFile a(output), b(tempPath("saved.tws"));
        ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        EXPECT_EQ(a.readAll(), b.readAll());
    }
}

// Each case checks the exit code, a message that names the section and key, and that no output
// file exists.
TEST_F(DesignCommand, FailuresWriteNothing) {
    struct Case {
        QByteArray answers;
        int code;
        const char *message;
    };
    // Messages are matched as prefixes, so the text after "Radio Output: " and "Combiner Loss: "
    // is not checked; the Hardware case relies on the fake page refusing the value Fail.
    const Case cases[] = {
        {"[Gps]\nGpsSystem=Maybe\n", CliFailed,
         "vema-cli: [Gps] GpsSystem: \"Maybe\" is not offered for \"GpsSystem\"."},
        {"[Gps]\nGpsSystem=Yes\n", CliFailed,
         "vema-cli: [Gps] FeederLength: Please Pick a Feeder Length Before Continuing"},
        {"[Configuration]\nRadioOutput=0\n", CliFailed,
         "vema-cli: [Configuration] RadioOutput: Radio Output: "},
        {"[Configuration]\nCombinerLoss=12\n", CliFailed,
         "vema-cli: [Configuration] CombinerLoss: Combiner Loss: "},
        {"[Configuration]\nWatts=20\n", CliFailed,
         "vema-cli: [Configuration] Watts: This page has no choice \"Watts\"."},
        {"[LegMount]\nChoice=A\n", CliFailed, "vema-cli: [LegMount]: this design has no LegMount page"},
        {"[Hardware]\nChoice=Fail\n", CliFailed, "vema-cli: [Hardware]: The fake page failed."},
    };
    // One answers file is rewritten per case, and the output is checked after each, so any case
    // that writes a file fails.
    for (const Case &c : cases) {
        const Result r = run(designArgs(answers(c.answers)));
        EXPECT_EQ(r.code, c.code) << c.answers.constData();
        EXPECT_TRUE(r.err.startsWith(c.message)) << r.err.toStdString();
        EXPECT_FALSE(QFile::exists(output)) << c.answers.constData();
    }
    // A missing answers file, an output that cannot be written, usage mistakes.
    Result r = run(designArgs(tempPath("none.ini")));
    EXPECT_EQ(r.code, CliFailed);
    EXPECT_TRUE(r.err.contains("none.ini")) << r.err.toStdString();
    const QString good = answers(GpsDesign);
    // The "no folder" parent is never created, so the write cannot succeed and no file may appear.
    r = run({good, tempPath("no folder/site.tws"), "--discount-file", Shipped + "/app/VEMA.DSC"});
    EXPECT_EQ(r.code, CliFailed);
    EXPECT_FALSE(QFile::exists(tempPath("no folder/site.tws")));
    // The output path is the existing out folder itself; checking that the folder stays empty
    // shows that no partial file is left in it.
    r = run({good, tempPath("out"), "--discount-file", Shipped + "/app/VEMA.DSC"}); // a folder
    EXPECT_EQ(r.code, CliFailed);
    EXPECT_TRUE(QDir(tempPath("out")).isEmpty());
    // A missing output argument, the unknown unit "yards" and an unknown option each give
    // CliUsage, not CliFailed.
    for (const QStringList &args : {QStringList{good}, QStringList{good, output, "--units", "yards"},
                                    QStringList{good, output, "--colour"}}) {
        EXPECT_EQ(run(args).code, CliUsage) << args.join(' ').toStdString();
        EXPECT_FALSE(QFile::exists(output));
    }
    // A missing discount file fails with CliFailed after the arguments were accepted, and still
    // leaves no output.
    r = run({good, output, "--discount-file", tempPath("none.dsc")});
    EXPECT_EQ(r.code, CliFailed);
    EXPECT_FALSE(QFile::exists(output));
}

// Every command: an output that is one of its inputs (also through a link)
// and an option given an empty value are refused before anything is read or
// written; the inputs stay as they were.
TEST_F(DesignCommand, NoCommandWritesOverItsInputsOrTakesAnEmptyValue) {
    // A first successful run makes a real design file that the other commands take as input.
    const QString good = answers(GpsDesign);
    ASSERT_EQ(run(designArgs(good)).code, CliOk);
    const QString design = tempPath("site.tws");
    // The design is moved away from output, so the later checks that output does not exist hold.
    ASSERT_TRUE(QFile::rename(output, design));
    const QString dsc = Shipped + "/app/VEMA.DSC";
    const QString link = tempPath("link.tws"), hard = tempPath("hard.tws");
    // A symbolic link and a POSIX hard link give the design other paths; the refusals show inputs
    // are matched by the file they reach, not by path text.
    ASSERT_TRUE(QFile::link(design, link));
    ASSERT_EQ(::link(QFile::encodeName(design).constData(), QFile::encodeName(hard).constData()), 0);
    const QString copyOfDsc = tempPath("copy.dsc");
    // A copy of the discount file lets the byte check cover it as an input.
    ASSERT_TRUE(QFile::copy(dsc, copyOfDsc));
    struct Case {
        QStringList args;
        const char *message;
    } cases[] = {
        {{"export", design, design}, "is the input file"},
        {{"export", design, link}, "is the input file"},
        {{"export", link, hard}, "is the input file"},
        {{"export", design, copyOfDsc, "--discount-file", copyOfDsc}, "is the input file"},
        {{"report", design, hard}, "is the input file"},
        {{"performance", design, "--pdf", design}, "is the input file"},
        {{"performance", design, "--pdf=" + link}, "is the input file"},
        {{"design", good, good}, "is the input file"},
        {{"design", good, design, "--discount-file", design}, "is the input file"},
        {{"performance", design, "--pdf", ""}, "--pdf needs a value"},
        {{"performance", design, "--run", ""}, "--run needs a value"},
        {{"performance", design, "--radio-watts", ""}, "--radio-watts needs a value"},
        {{"performance", design, "--combiner-loss="}, "--combiner-loss needs a value"},
        {{"export", design, tempPath("l.txt"), "--discount-file", ""}, "--discount-file needs a value"},
        {{"report", design, tempPath("l.pdf"), "--discount-file", " "}, "--discount-file needs a value"},
        {{"design", good, output, "--units", ""}, "--units needs a value"},
        {{"performance", design, "--pdf"}, "--pdf needs a value"},
    };
    // The bytes of all three inputs before any case; each case compares them again to show nothing
    // was written over.
    const QByteArray designBytes = readFile(design), answerBytes = readFile(good),
                     dscBytes = readFile(copyOfDsc);
    for (const Case &c : cases) {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int code = RunCli(app::CliCommands(env), c.args, o, e);
        e.flush();
        EXPECT_EQ(code, CliUsage) << c.args.join(' ').toStdString();
        // The count of '\n' being 1 requires the refusal to be exactly one line.
        EXPECT_TRUE(err.startsWith("vema-cli: ") && err.contains(c.message) && err.count('\n') == 1)
            << c.args.join(' ').toStdString() << ": " << err.toStdString();
        EXPECT_EQ(readFile(design), designBytes);
        EXPECT_EQ(readFile(good), answerBytes);
        EXPECT_EQ(readFile(copyOfDsc), dscBytes);
        EXPECT_FALSE(QFile::exists(output));
    }
}

// A design cannot be priced without the part catalog: the command says the
// catalog is missing, in one line.
TEST_F(DesignCommand, WithoutThePartCatalogSaysItIsMissing) {
    // The common files folder points at a new empty folder, so the part catalog is absent.
    env.folders.commonFiles = tempPath("no-common");
    QDir().mkpath(env.folders.commonFiles);
    const Result r = run(designArgs(answers(GpsDesign)));
    EXPECT_EQ(r.code, CliFailed);
    // Exact equality pins all of stderr to one line that holds the catalog's full path.
    EXPECT_EQ(r.err, QStringLiteral("vema-cli: The part catalog \"%1/M_LOM.DAT\" is missing\n")
                         .arg(env.folders.commonFiles));
    EXPECT_FALSE(QFile::exists(output));
}

// --keys lists the sections and keys without any answers file.
TEST_F(DesignCommand, KeysListEveryPage) {
    const Result r = run({"--keys"});
    ASSERT_EQ(r.code, CliOk) << r.err.toStdString();
    const QStringList lines = r.out.split('\n');
    // Each entry is matched as a line prefix; key lines are indented four spaces and may go on
    // past the shown text.
    for (const char *line : {"[SiteFrequency]", "[LegMount]", "[Gps]", "    GpsSystem: Yes or No",
                             "    FeederLength: 1 to 20 (feet, in every design)", "[Configuration]",
                             "[Congratulations]", "    DontDisplayAgain: Y or N"})
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString &l) {
            return l.startsWith(line);
        })) << line;
    // The sections must be listed in page order: Hardware, then LegMount, then Gps.
    EXPECT_LT(r.out.indexOf("[Hardware]"), r.out.indexOf("[LegMount]"));
    EXPECT_LT(r.out.indexOf("[LegMount]"), r.out.indexOf("[Gps]"));
}
