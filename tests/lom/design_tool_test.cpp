// vema-cli over designs made by the site model on the shipped data set.
#include "common/platform/errors.h"
#include "planner/core/generation.h"
#include "planner/core/site_file.h"
#include "planner/lom/discounts.h"
#include "planner/lom/lom_exports.h"
#include "planner/lom/lom_rows.h"
#include "tests/lom/list_commands.h"
#include "tests/support/design_builder.h"
#include "tests/support/test_env.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <QtEndian>
#include <sys/stat.h>

using namespace vema;

namespace {

const QString Shipped = QStringLiteral(VEMA_SHIPPED_DATA);

class DesignTool : public test::TestEnv {
protected:
    // Each test gets an environment on the shipped settings and catalogs and a saved design that
    // names the shipped VEMA.DSC, so exports are priced with that data.
    void SetUp() override {
        TestEnv::SetUp();
        env = test::DesignBuilder().shippedSettings().shippedCatalogs().environment();
        design = makeDesign(QStringLiteral("jobs/Tower 12.tws"), Shipped + QStringLiteral("/app/VEMA.DSC"));
    }

    // A design of the model on the shipped catalogs: antennas, a feeder run,
    // a tool and a part added by hand.
    QString makeDesign(const QString &relative, const QString &discountFile) {
        auto site = test::DesignBuilder()
                        .shippedSettings()
                        .shippedCatalogs()
                        .resetToDefaults()
                        .part(QStringLiteral("PVW15-65N"), 1, 3)
                        .part(QStringLiteral("CXL4-50"), 3, 170)
                        .part(QStringLiteral("PT-4"), 9, 1)
                        .part(QStringLiteral("SG-5"), 99, 2)
                        .build();
        site->CompanyName = QStringLiteral("Northwind Towers");
        site->JobNumber = QStringLiteral("J-1001");
        site->DiscountFile = discountFile;
        TPart &feeder = site->Part(1);
        // These lengths reappear in the rebuilt run string CXL4-50|150|20|… and in the show
        // output's VerticalLength of 150.
        feeder.VerticalLength = 150;
        feeder.HorizontalLength = 20;
        feeder.CableSize = 0.5;
        const QString file = tempPath(relative);
        QDir().mkpath(QFileInfo(file).absolutePath());
        SaveSiteFile(*site, file);
        return file;
    }

    // Exit code and everything the command wrote to standard output and standard error.
    struct Result {
        int code;
        QString out;
        QString err;
    };
    Result run(const QStringList &args) {
        QString out, err;
        QTextStream o(&out), e(&err);
        const int code = RunCli(test::ListCommands(env), args, o, e);
        // Flushing moves any buffered text into out and err before they are copied into the
        // result.
        o.flush();
        e.flush();
        return {code, out, err};
    }

    // What the list-of-materials window would save for `file`.
    QByteArray expected(const QString &file, bool maker, const QString &form) {
        TSite site(nullptr, false, env);
        site.VersionText = QStringLiteral("1.0");
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        ReadSite(site, in);
        // The name comes from the path on disk; the hand-off text shows it as File Name=Tower
        // 12.tws.
        site.FileName = QFileInfo(file).absoluteFilePath();
        TDiscounts table;
        table.LoadFromFile(site.DiscountFile);
        site.Discounts = &table;
        LomRows rows;
        rows.ShowForSite(site);
        rows.SetMakerNumbers(maker);
        if (form == QLatin1String("txt"))
            return LomCommaText(rows);
        if (form == QLatin1String("lom"))
            return LomHandOffText(rows, QDate::currentDate());
        return LomSpreadsheetText(rows);
    }

    SiteEnvironment env;
    QString design;
};

// Each output name picks its form from its extension regardless of letter case, .csv giving the
// same spreadsheet text as .xls; every file must equal what the window would save with maker
// numbers.
TEST_F(DesignTool, ExportsTheListInAllThreeForms) {
    struct Case {
        const char *output;
        const char *form;
    } cases[] = {
        {"out/list.txt", "txt"}, {"out/LIST.TXT", "txt"}, {"out/list.xls", "xls"},
        {"out/list.csv", "xls"}, {"out/vema.lom", "lom"}, {"out/HANDOFF.LOM", "lom"},
    };
    // Every output lies in out/, created once before the loop.
    QDir().mkpath(tempPath(QStringLiteral("out")));
    for (const auto &c : cases) {
        const QString output = tempPath(QString::fromLatin1(c.output));
        const Result r = run({QStringLiteral("export"), design, output});
        EXPECT_EQ(r.code, 0) << c.output << ": " << r.err.toStdString();
        // Standard error names the edition whose list was written.
        EXPECT_EQ(r.err, QStringLiteral("vema-cli: export: standard edition\n"));
        EXPECT_EQ(readFile(output), expected(design, true, QString::fromLatin1(c.form))) << c.output;
    }
    // The comma text starts each category with a heading line, ends lines with CR LF and puts the
    // quantity and then the part number first.
    const QByteArray txt = readFile(tempPath(QStringLiteral("out/list.txt")));
    EXPECT_TRUE(txt.startsWith("Antennas\r\n3,PVW15-65N,")) << txt.constData();
    EXPECT_TRUE(txt.contains("\r\nCoaxial Cable*\r\n170,CXL4-50,")) << txt.constData();
    EXPECT_TRUE(txt.contains("\r\nMiscellaneous\r\n2,SG-5,")) << txt.constData();
    const QByteArray lom = readFile(tempPath(QStringLiteral("out/vema.lom")));
    EXPECT_TRUE(lom.contains("File Name=Tower 12.tws\r")) << lom.constData();
    EXPECT_TRUE(lom.contains("|feet|CXL4-50|")) << lom.constData();
}

// --customer-numbers switches the list from maker numbers to customer codes such as VX-A1002, and
// --discount-file replaces the file the design names.
TEST_F(DesignTool, CustomerNumbersAndAnotherDiscountFile) {
    const QString output = tempPath(QStringLiteral("c.txt"));
    Result r = run({QStringLiteral("export"), design, output, QStringLiteral("--customer-numbers")});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_EQ(readFile(output), expected(design, false, QStringLiteral("txt")));
    EXPECT_TRUE(readFile(output).contains(",VX-A1002,"));

    // A table without categories: every net price is the list price.
    DiscountFileData none;
    // With no category to match, net equals list: 3 × $690.00 gives $2,070.00 on the antenna line.
    const QString list = writeFile(QStringLiteral("prices/list only.dsc"), SerializeDiscountFile(none));
    r = run({QStringLiteral("export"), design, output, QStringLiteral("--discount-file"), list});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    EXPECT_TRUE(
        readFile(output).contains("3,PVW15-65N,Panel 65 deg, 15 dBi, 0 deg Tilt, 806-960 MHz, Type N Female,"
                                  "$690.00,$690.00,$2,070.00\r\n"))
        << readFile(output).constData();
}

// show prints the design as one JSON object with Version, Fields and Parts; the feeder's ListPrice
// of 1.65 is checked alongside the lengths set in makeDesign.
TEST_F(DesignTool, ShowPrintsTheSavedFieldsAndParts) {
    const Result r = run({QStringLiteral("show"), design});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    QJsonParseError error;
    const QJsonObject o = QJsonDocument::fromJson(r.out.toUtf8(), &error).object();
    ASSERT_EQ(error.error, QJsonParseError::NoError);
    EXPECT_EQ(o[QStringLiteral("Version")].toDouble(), 1.0);
    const QJsonObject fields = o[QStringLiteral("Fields")].toObject();
    EXPECT_EQ(fields[QStringLiteral("CompanyName")].toString(), QStringLiteral("Northwind Towers"));
    EXPECT_EQ(fields[QStringLiteral("Hardware")].toArray().size(), 13);
    const QJsonArray parts = o[QStringLiteral("Parts")].toArray();
    ASSERT_EQ(parts.size(), 4);
    EXPECT_EQ(parts[1].toObject()[QStringLiteral("PartNumber")].toString(), QStringLiteral("CXL4-50"));
    EXPECT_EQ(parts[1].toObject()[QStringLiteral("VerticalLength")].toDouble(), 150.0);
    EXPECT_EQ(parts[1].toObject()[QStringLiteral("ListPrice")].toDouble(), 1.65);
}

// After OpenSiteFile the run list holds the feeder in the form
// part|vertical|horizontal|description, the feeder carries its catalog discount class, customer
// code and maximum frequency, and Part(0)'s Owner is the site.
TEST_F(DesignTool, ReadingADesignRebuildsItsRunsAndCatalogValues) {
    TSite site(nullptr, false, env);
    site.VersionText = QStringLiteral("1.0");
    site.TempFolder = env.tempFolder;
    OpenSiteFile(site, design);
    ASSERT_EQ(site.Parts.size(), 4u);
    EXPECT_EQ(site.Runs,
              QStringList{QStringLiteral(
                  "CXL4-50|150|20|KORAX 1/2 in Standard Foam Coaxial Cable, Black Polyethylene Jacket")});
    EXPECT_TRUE(site.TopConnectorRuns.isEmpty());
    const TPart &feeder = site.Part(1);
    EXPECT_EQ(feeder.DiscountClass, QStringLiteral("B"));
    EXPECT_EQ(feeder.CustomerCode, QStringLiteral("VX-CCXL450"));
    EXPECT_EQ(feeder.MaxFrequency, 2700.0);
    EXPECT_EQ(site.Part(0).Owner, &site);
}

// A part read back takes its discount class and customer code from M_LOM.DAT;
// the jumper assemblies, added from JUMPERLOM.DAT, price as they did.
TEST_F(DesignTool, AReopenedDesignPricesEveryPartAsBefore) {
    TDiscounts table;
    ASSERT_TRUE(table.LoadFromFile(Shipped + QStringLiteral("/app/VEMA.DSC")));
    // Builds the comma text for a site priced with the one shared table, so the lists made before
    // and after saving can differ only through the parts themselves.
    auto listOf = [&](TSite &site, bool makerNumbers) {
        site.Discounts = &table;
        LomRows rows;
        rows.ShowForSite(site);
        rows.SetMakerNumbers(makerNumbers);
        return LomCommaText(rows);
    };
    TSite site(nullptr, false, env);
    site.VersionText = QStringLiteral("1.0");
    site.TempFolder = env.tempFolder;
    // Each item is added through AddPart, whose returned index selects the part whose quantity is
    // then set to 1.
    site.ResetToDefaults(0);
    site.DiscountFile = Shipped + QStringLiteral("/app/VEMA.DSC");
    const struct {
        const char *partNumber;
        int category;
    } items[] = {
        {"PVW15-65N", Cat::Antenna},    {"TJN-A-6", Cat::TopJumper},   {"TJN-A-2M5", Cat::TopJumper},
        {"BJN-B6M", Cat::BottomJumper}, {"JX5-TRTR-", Cat::GpsJumper}, {"TJN-A-", Cat::TopJumper},
    };
    for (const auto &item : items)
        site.Part(site.AddPart(QString::fromLatin1(item.partNumber), {}, item.category)).Quantity = 1;
    // TJN-A- is the last item added, so back() is that part; the three fields below make it a
    // length-priced assembly.
    TPart &madeToLength = *site.Parts.back(); // 4 ft, priced by length
    madeToLength.LengthPriced = 1.0;
    madeToLength.VerticalLength = 4;
    madeToLength.LengthLabel = QStringLiteral("4");
    const QByteArray makerBefore = listOf(site, true);
    const QByteArray customerBefore = listOf(site, false);
    // The stocked assembly has the jumper discount: 38.85 less 20 % (class D).
    EXPECT_TRUE(makerBefore.contains(",$38.85,$31.08,")) << makerBefore.constData();
    const QString file = tempPath(QStringLiteral("jumpers.tws"));
    SaveSiteFile(site, file);

    TSite reopened(nullptr, false, env);
    reopened.VersionText = QStringLiteral("1.0");
    reopened.TempFolder = env.tempFolder;
    OpenSiteFile(reopened, file);
    // Comparing std::string copies makes gtest print both lists readably when they differ.
    EXPECT_EQ(listOf(reopened, true).toStdString(), makerBefore.toStdString());
    EXPECT_EQ(listOf(reopened, false).toStdString(), customerBefore.toStdString());
}

// Reading and saving again without a change must give the same bytes; for the builder's four parts
// that is 3542 + 4 × 1400 = 9142 bytes.
TEST_F(DesignTool, AnOpenedDesignSavesToTheSameBytes) {
    TSite site(nullptr, false, env);
    site.VersionText = QStringLiteral("1.0");
    site.TempFolder = env.tempFolder;
    OpenSiteFile(site, design);
    const QString again = tempPath(QStringLiteral("again.tws"));
    SaveSiteFile(site, again);
    EXPECT_EQ(readFile(again), readFile(design));
    EXPECT_EQ(readFile(again).size(), 3542 + 4 * 1400);
}

// --help prints usage naming the export form and --version prints the name and 1.0, both with exit
// code 0.
TEST_F(DesignTool, HelpAndVersion) {
    Result r = run({QStringLiteral("--help")});
    EXPECT_EQ(r.code, 0);
    EXPECT_TRUE(r.out.contains(QStringLiteral("vema-cli export DESIGN.tws OUTPUT")));
    r = run({QStringLiteral("--version")});
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out, QStringLiteral("vema-cli 1.0\n"));
}

// Each failing case must exit with its code, write exactly one line starting vema-cli: on standard
// error containing the expected words, print nothing on standard output and create no output file;
// usage mistakes exit with 2, unreadable or unusable input with 1.
TEST_F(DesignTool, ErrorsSayOneLineAndWriteNothing) {
    const QString output = tempPath(QStringLiteral("never.txt"));
    // 3542 zero bytes with the double 2.0 written little-endian at the start; the expected message
    // is the incompatible-version one.
    const QString v2 = writeFile(QStringLiteral("v2.tws"), [] {
        QByteArray b(3542, '\0');
        qToLittleEndian(std::bit_cast<quint64>(2.0), b.data());
        return b;
    }());
    // The first 4000 bytes of the design: past the 3542 bytes before the first part record but
    // short of a whole record, so the file ends inside it.
    const QString damaged = writeFile(QStringLiteral("damaged.tws"), readFile(design).left(4000));
    // A valid design naming a discount file that does not exist; export must fail with that path
    // in its message.
    const QString noDiscounts =
        makeDesign(QStringLiteral("jobs/nodsc.tws"), QStringLiteral("/gone/away.dsc"));
    // Part catalogs that cannot price a list: none, one without parts, one that is no file.
    const QString noCatalog = tempPath(QStringLiteral("common-none"));
    QDir().mkpath(noCatalog);
    const QString emptyCatalog =
        QFileInfo(writeFile(QStringLiteral("common-empty/M_LOM.DAT"), "")).absolutePath();
    const QString pipeCatalog = tempPath(QStringLiteral("common-pipe"));
    QDir().mkpath(pipeCatalog);
    // M_LOM.DAT is made a named pipe; the case expects it to be refused as not a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipeCatalog + QStringLiteral("/M_LOM.DAT")).constData(), 0600), 0);
    // Random bytes (with a NUL among them), and text whose lines are no part lines.
    QByteArray randomBytes("\x8f|\x01|\x02\n0|1|P|EA|d|");
    // The NUL is appended on its own because constructing from the string literal would stop
    // there.
    randomBytes += '\0';
    randomBytes += "|A|41|x|1||\n";
    const QString binaryCatalog =
        QFileInfo(writeFile(QStringLiteral("common-binary/M_LOM.DAT"), randomBytes)).absolutePath();
    const QString foreignCatalog =
        QFileInfo(writeFile(QStringLiteral("common-foreign/M_LOM.DAT"),
                            "Dear customer,\nplease find\nour new prices:\nline "
                            "one|of|a|letter|with|bars|and|more|of|them\n"
                            "line two|of|a|letter|with|bars|and|more|of|them\nthanks|a|lot\n"))
            .absolutePath();
    // Discount files that cannot be: a folder, a pipe, a file of another kind.
    const QString folderDiscounts = tempPath(QStringLiteral("discounts.dsc"));
    QDir().mkpath(folderDiscounts);
    const QString pipeDiscounts = tempPath(QStringLiteral("pipe.dsc"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipeDiscounts).constData(), 0600), 0);
    // Four bytes that do not form a discount file; the message is only expected to begin with the
    // quoted file name and a colon.
    const QString badDiscounts = writeFile(QStringLiteral("bad.dsc"), QByteArray("\xff\xff\xff\xff", 4));
    // Kept so each case can restore the shipped catalog folder before it runs.
    const QString shippedCommon = env.folders.commonFiles;
    // The first part record (the antenna PVW15-65N) with another quantity and list price.
    auto antennaWith = [&](const char *name, qint32 quantity, qint64 listPrice) {
        QByteArray b = readFile(design);
        // Patches the antenna's quantity as a 32-bit value and its list price as a 64-bit
        // little-endian value inside the first part record, which starts at byte 3542.
        qToLittleEndian(quantity, b.data() + 3542 + 284);
        qToLittleEndian(listPrice, b.data() + 3542 + 320);
        return writeFile(QString::fromLatin1(name), b);
    };
    // 2147483647 x $1,000,000.00, less any discount under 99%, is far above $920,000,000,000,000.00.
    const QString tooDear = antennaWith("dear.tws", 2147483647, Q_INT64_C(10000000000));
    // A negative quantity makes the design count as damaged, for both export and show.
    const QString negative = antennaWith("negative.tws", -3, 0);
    struct Case {
        const char *what;
        QStringList args;
        int code;
        QString message;
        // Left empty to use the shipped catalog folder; set to use one of the broken part catalogs
        // above.
        QString commonFiles = {};
    } cases[] = {
        {"missing design", {"export", tempPath(QStringLiteral("none.tws")), output}, 1, "No such file"},
        {"other version", {"export", v2, output}, 1, "Unable to read file. Incompatible file versions"},
        {"damaged", {"export", damaged, output}, 1, "is not a design file or is damaged"},
        {"design's discount file missing", {"export", noDiscounts, output}, 1, "/gone/away.dsc"},
        {"given discount file missing",
         {"export", design, output, "--discount-file", "/no/such.dsc"},
         1,
         "Discount file \"/no/such.dsc\" not found"},
        {"output is the design", {"export", design, design}, 2, "is the input file"},
        {"discount file a folder",
         {"export", design, output, "--discount-file", folderDiscounts},
         1,
         QStringLiteral("Discount file \"%1\" is a folder").arg(folderDiscounts)},
        {"discount file a pipe",
         {"export", design, output, "--discount-file", pipeDiscounts},
         1,
         QStringLiteral("Discount file \"%1\" is not a regular file").arg(pipeDiscounts)},
        {"discount file of another kind",
         {"export", design, output, "--discount-file", badDiscounts},
         1,
         QStringLiteral("Discount file \"%1\": ").arg(badDiscounts)},
        {"empty discount file option",
         {"export", design, output, "--discount-file", ""},
         2,
         "--discount-file needs a value"},
        {"empty discount file option with =",
         {"export", design, output, "--discount-file="},
         2,
         "--discount-file needs a value"},
        {"too few files", {"export", design}, 2, "export takes"},
        {"unknown option", {"export", design, output, "--fast"}, 2, "unknown option --fast"},
        {"unknown command", {"print", design}, 2, "unknown command print"},
        {"no command", {}, 2, "no command"},
        {"show damaged", {"show", damaged}, 1, "damaged"},
        {"no part catalog",
         {"export", design, output},
         1,
         QStringLiteral("The part catalog \"%1/M_LOM.DAT\" is missing").arg(noCatalog),
         noCatalog},
        {"show, no part catalog", {"show", design}, 1, QStringLiteral("M_LOM.DAT\" is missing"), noCatalog},
        {"empty part catalog",
         {"export", design, output},
         1,
         QStringLiteral("The part catalog \"%1/M_LOM.DAT\" holds no parts").arg(emptyCatalog),
         emptyCatalog},
        {"part catalog not a file",
         {"export", design, output},
         1,
         QStringLiteral("It is not a regular file"),
         pipeCatalog},
        {"part catalog not text",
         {"export", design, output},
         1,
         QStringLiteral("The part catalog \"%1/M_LOM.DAT\" is not a text file").arg(binaryCatalog),
         binaryCatalog},
        {"part catalog without a part line",
         {"export", design, output},
         1,
         QStringLiteral("The part catalog \"%1/M_LOM.DAT\" has no line in the layout").arg(foreignCatalog),
         foreignCatalog},
        {"amount out of range", {"export", tooDear, output}, 1, "part PVW15-65N"},
        {"negative quantity", {"export", negative, output}, 1, "is not a design file or is damaged"},
        {"show negative quantity", {"show", negative}, 1, "is not a design file or is damaged"},
    };
    const QByteArray designBytes = readFile(design);
    for (const auto &c : cases) {
        // Set again on each pass so a broken catalog from one case does not carry into the next;
        // every run builds its commands from env anew.
        env.folders.commonFiles = c.commonFiles.isEmpty() ? shippedCommon : c.commonFiles;
        const Result r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.what;
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("vema-cli: "))) << c.what;
        EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.message)) << c.what << ": " << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << c.what;
        EXPECT_FALSE(QFile::exists(output)) << c.what;
    }
    // Even the case that names the design as its own output must leave the design's bytes as they
    // were.
    EXPECT_EQ(readFile(design), designBytes);
}

} // namespace
