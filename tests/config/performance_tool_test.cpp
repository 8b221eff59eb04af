// vema-cli performance on designs made on the shipped catalogs: the lists the
// configuration report receives, byte for byte (golden files), and its errors.
#include "common/platform/errors.h"
#include "planner/config/report/performance_tool.h"
#include "planner/core/site_file.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>

using namespace vema;

namespace {

const QString Shipped = QStringLiteral(VEMA_SHIPPED_DATA);

class PerformanceTool : public test::TestEnv {
protected:
    void SetUp() override {
        TestEnv::SetUp();
        env.folders = {Shipped + QStringLiteral("/app/"), tempPath(QStringLiteral("user/")),
                       Shipped + QStringLiteral("/common")};
        env.shippedIni = Shipped + QStringLiteral("/app/VEMA.INI");
        env.userIni = tempPath(QStringLiteral("user/VEMA.INI"));
        env.tempFolder = tempPath(QStringLiteral("user/Temp/"));
        env.versionText = QStringLiteral("1.0");
    }

    // Two runs of 1/2 in cable with connectors and an arrestor, in feet, no jumpers;
    // or, `withJumpers`, one run in metres with a stocked top jumper and a bottom jumper.
    QString makeDesign(const QString &name, bool withJumpers) {
        TSite site(nullptr, false, env);
        site.VersionText = env.versionText;
        site.TempFolder = env.tempFolder;
        site.ResetToDefaults(0);
        site.LowFrequency = QStringLiteral("824");
        site.HighFrequency = QStringLiteral("896");
        site.RadioOutput = 20;
        site.CombinerLoss = 3;
        site.RadioConnector = QStringLiteral("NF");
        site.Part(site.AddPart(QStringLiteral("PVW15-65N"), QString(), 1)).Quantity = 3;
        auto feeder = [&site](double vertical, double horizontal) {
            TPart &p = site.Part(site.AddPart(QStringLiteral("CXL4-50"), QString(), 3));
            p.VerticalLength = vertical;
            p.HorizontalLength = horizontal;
            p.Quantity = static_cast<int>(vertical + horizontal);
            p.CableSize = 0.5;
        };
        if (withJumpers) {
            site.Units = Units::Metres;
            site.JumperUsed = JumperUse::TopAndBottom;
            feeder(40, 6);
            site.Part(site.AddPart(QStringLiteral("TJN-A-2M5"), QString(), 71)).VerticalLength = 2.5;
            site.Part(site.AddPart(QStringLiteral("BJN-A-"), QString(), 72)).VerticalLength = 3;
        } else {
            site.JumperUsed = JumperUse::None;
            feeder(150, 20);
            feeder(90, 20);
        }
        for (int i = 0; i < (withJumpers ? 1 : 2); ++i) {
            site.Part(site.AddPart(QStringLiteral("C4-NF"), QString(), 41)).Quantity = 1;
            site.Part(site.AddPart(QStringLiteral("C4-NM"), QString(), 42)).Quantity = 1;
        }
        site.Part(site.AddPart(QStringLiteral("LPG-NFF"), QString(), 8)).Quantity = 1;
        const QString file = tempPath(name);
        SaveSiteFile(site, file);
        return file;
    }

    struct Result {
        int code;
        QString out, err;
    };
    Result run(const QStringList &args) {
        QString out, err;
        QTextStream o(&out), e(&err);
        int code = 0;
        try {
            code = config::RunPerformance(args, o, e, env);
        } catch (const Error &x) {
            e << x.message();
            code = -1;
        }
        o.flush();
        e.flush();
        return {code, out, err};
    }
    static QString golden(const char *name) {
        QFile f(QStringLiteral(VEMA_TEST_DATA "/config/") + QLatin1String(name));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    SiteEnvironment env;
};

TEST_F(PerformanceTool, PrintsTheReportListsOfARun) {
    const QString feet = makeDesign(QStringLiteral("feet.tws"), false);
    const QString metres = makeDesign(QStringLiteral("metres.tws"), true);
    struct Case {
        QStringList args;
        const char *golden;
    } cases[] = {
        {{feet}, "feet_run1.txt"},
        {{feet, QStringLiteral("--run"), QStringLiteral("2"), QStringLiteral("--radio-watts"),
          QStringLiteral("50"), QStringLiteral("--combiner-loss"), QStringLiteral("0.5")},
         "feet_run2.txt"},
        {{metres}, "metres_run1.txt"},
    };
    for (const Case &c : cases) {
        const Result r = run(c.args);
        EXPECT_EQ(r.code, 0) << c.golden;
        EXPECT_EQ(r.err, QString()) << c.golden << ": " << r.err.toStdString();
        EXPECT_EQ(r.out, golden(c.golden)) << c.golden << ":\n" << r.out.toStdString();
    }
}

TEST_F(PerformanceTool, Errors) {
    const QString feet = makeDesign(QStringLiteral("feet.tws"), false);
    struct Case {
        QStringList args;
        const char *message;
    } cases[] = {
        {{}, "performance takes one design file"},
        {{feet, QStringLiteral("--run"), QStringLiteral("3")}, "The design has no run 3 (it has 2)"},
        {{feet, QStringLiteral("--run"), QStringLiteral("x")}, "--run takes a whole number"},
        {{feet, QStringLiteral("--radio-watts"), QStringLiteral("1000")}, "Value must be between 1 and 999"},
        {{feet, QStringLiteral("--combiner-loss"), QStringLiteral("10")},
         "Value cannot be greater than 9.99"},
        {{feet, QStringLiteral("--pdf")}, "--pdf needs a value"},
        {{feet, QStringLiteral("--fast")}, "unknown option --fast"},
        {{tempPath(QStringLiteral("none.tws"))}, "No such file or directory"},
    };
    for (const Case &c : cases) {
        const Result r = run(c.args);
        EXPECT_NE(r.code, 0) << c.message;
        EXPECT_TRUE(r.err.contains(QLatin1String(c.message))) << c.message << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.message;
    }
}

} // namespace
