// vema-cli repeater through the command table on the shipped data: the
// example's budget lines and list of materials, and every failure as one line
// naming what is wrong, its exit code and no file written.
#include "common/platform/cli.h"
#include "planner/app/cli_commands.h"
#include "planner/repeater/amp_outputs.h"
#include "planner/repeater/repeater_answers.h"
#include "tests/repeater/repeater_fixture.h"

#include <QFile>
#include <QTextStream>

using namespace vema;
using namespace vema::repeater;

namespace {

class RepeaterCommand : public test::RepeaterTest {
protected:
    struct Result {
        int code;
        QString out, err;
    };
    Result run(QStringList args) {
        SiteEnvironment env;
        env.folders = Shipped();
        QString out, err;
        QTextStream o(&out), e(&err);
        args.prepend(QStringLiteral("repeater"));
        const int code = RunCli(app::CliCommands(env), args, o, e);
        o.flush();
        e.flush();
        return {code, out, err};
    }
    static QString example() { return QStringLiteral(VEMA_EXAMPLES_DIR "/repeater-pcs.ini"); }
};

} // namespace

TEST_F(RepeaterCommand, PrintsTheBudgetAndWritesTheListOfMaterials) {
    const QString lom = tempPath(QStringLiteral("pcs.txt"));
    const Result r = run({example(), QStringLiteral("--lom"), lom});
    ASSERT_EQ(r.code, CliOk) << r.err.toStdString();
    EXPECT_EQ(r.err, QString());

    // The same design walked in the model: its 21 budget lines, one a line,
    // and the list window's rows.
    auto d = NewDesign(Shipped());
    RunRepeaterAnswers(*d, ReadRepeaterAnswers(example()));
    EXPECT_EQ(r.out, d->RepeaterAmp.BudgetLines.join(QLatin1Char('\n')) + QLatin1Char('\n'));
    EXPECT_EQ(r.out.count(QLatin1Char('\n')), 21);
    EXPECT_TRUE(r.out.contains(QStringLiteral("  Free Space Loss To Repeater (dB)| -108.18\n")));
    QFile f(lom);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(f.readAll()), AmpLomTabText(d->BuildMaterials()));

    // --keys lists every page's section.
    const Result keys = run({QStringLiteral("--keys")});
    EXPECT_EQ(keys.code, CliOk);
    for (const char *section : {"[Frequency]", "[Parameters]", "[Antennas]", "[Repeater]", "[System]"})
        EXPECT_TRUE(keys.out.contains(QLatin1String(section))) << section;
    EXPECT_TRUE(finish());
}

TEST_F(RepeaterCommand, FailuresSayWhatIsWrongAndWriteNothing) {
    const QString bad = writeFile(QStringLiteral("bad.ini"), "[Antennas]\nDonorAntenna=NO-SUCH\n");
    const QString lom = tempPath(QStringLiteral("out.txt"));
    struct Case {
        QStringList args;
        int code;
        const char *message; // a part of the one error line
    } cases[] = {
        {{bad, QStringLiteral("--lom"), lom}, CliFailed, "[Antennas] DonorAntenna:"},
        {{tempPath(QStringLiteral("missing.ini")), QStringLiteral("--lom"), lom}, CliFailed, "missing.ini"},
        {{}, CliUsage, "repeater takes one answers file"},
        {{example(), example()}, CliUsage, "repeater takes one answers file"},
        {{example(), QStringLiteral("--lom")}, CliUsage, "--lom"},
        {{example(), QStringLiteral("--colour"), QStringLiteral("red")}, CliUsage, "--colour"},
        {{example(), QStringLiteral("--lom"), example()}, CliUsage, ""},
    };
    for (const Case &c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("vema-cli: ")) && r.err.count(QLatin1Char('\n')) == 1 &&
                    r.err.contains(QLatin1String(c.message)))
            << r.err.toStdString();
        EXPECT_EQ(r.out, QString());
        EXPECT_FALSE(QFile::exists(lom));
    }
    // The answers file named as the output is left as it was.
    QFile f(example());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("[Frequency]"));
    EXPECT_TRUE(finish());
}
