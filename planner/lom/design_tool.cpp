/*
 * Implements the vema-cli tool over saved design files. RunDesignTool picks a command by its first
 * argument and turns any error it catches into one line on the error stream plus an exit code.
 * "show" parses the file bytes directly and prints them as JSON through SiteFileJson, fieldsJson
 * and partJson. "export" parses its arguments with ParseListCommand, reads and prices the design
 * through OpenPricedDesign, and writes the finished list in one atomic step. Both commands first
 * check that the part catalog holds parts. Extra commands passed in `more` are tried only after
 * the built-in names.
 */
#include "planner/lom/design_tool.h"

#include "build_config.h"
#include "common/platform/errors.h"
#include "common/platform/file_io.h"
#include "common/platform/folders.h"
#include "common/platform/formats.h"
#include "planner/core/catalog_columns.h"
#include "planner/lom/discounts.h"
#include "planner/lom/list_export.h"
#include "planner/lom/lom_exports.h"
#include "planner/lom/lom_rows.h"

#include <QBuffer>
#include <QDate>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace vema {

namespace {

// The build's own version text, used for --version and whenever the environment gives no version
// text.
QString programVersion() {
    return QStringLiteral(VEMA_VERSION_TEXT);
}

// A currency amount becomes a plain JSON number through its double value.
QJsonValue moneyJson(fmt::Currency c) {
    return c.toDouble();
}

// Only the part's stored record fields, under their own names, with the two money fields passed
// through moneyJson.
QJsonObject partJson(const TPart &p) {
    QJsonObject o;
    o[QStringLiteral("PartNumber")] = p.PartNumber;
    o[QStringLiteral("Description")] = p.Description;
    o[QStringLiteral("Category")] = p.Category;
    o[QStringLiteral("Quantity")] = p.Quantity;
    o[QStringLiteral("HorizontalLength")] = p.HorizontalLength;
    o[QStringLiteral("VerticalLength")] = p.VerticalLength;
    o[QStringLiteral("FactoryAttachment")] = p.FactoryAttachment;
    o[QStringLiteral("LengthPriced")] = p.LengthPriced;
    o[QStringLiteral("ListPrice")] = moneyJson(p.ListPrice);
    o[QStringLiteral("CableSize")] = p.CableSize;
    o[QStringLiteral("LengthLabel")] = p.LengthLabel;
    o[QStringLiteral("DescriptionSuffix")] = p.DescriptionSuffix;
    o[QStringLiteral("CustomerPrice")] = moneyJson(p.CustomerPrice);
    o[QStringLiteral("Column10")] = p.Column10;
    o[QStringLiteral("Column11")] = p.Column11;
    return o;
}

// DesignDate is held as a serial day number and is printed as date text. SiteLocation, JumperUsed
// and Units go out as the byte the file stores (StoredByte), so the JSON shows the coded value
// rather than a name. Hardware and SpecialInstructions become string arrays, one entry per stored
// string.
QJsonObject fieldsJson(const SiteFields &s) {
    QJsonObject o;
    o[QStringLiteral("CompanyName")] = s.CompanyName;
    o[QStringLiteral("Author")] = s.Author;
    o[QStringLiteral("DesignDate")] = fmt::date(fmt::serialToDate(s.DesignDate));
    o[QStringLiteral("SiteName")] = s.SiteName;
    o[QStringLiteral("SiteNumber")] = s.SiteNumber;
    o[QStringLiteral("JobNumber")] = s.JobNumber;
    o[QStringLiteral("ProposalNo")] = s.ProposalNo;
    o[QStringLiteral("ShipTo")] = s.ShipTo;
    o[QStringLiteral("ShipMethod")] = s.ShipMethod;
    o[QStringLiteral("LowFrequency")] = s.LowFrequency;
    o[QStringLiteral("HighFrequency")] = s.HighFrequency;
    o[QStringLiteral("FrequencyBand")] = s.FrequencyBand;
    o[QStringLiteral("Polarization")] = s.Polarization;
    o[QStringLiteral("AntennaCount")] = s.AntennaCount;
    o[QStringLiteral("OtherMakerAntenna")] = s.OtherMakerAntenna;
    o[QStringLiteral("SiteLocation")] = StoredByte(s.SiteLocation);
    o[QStringLiteral("RadioConnector")] = s.RadioConnector;
    o[QStringLiteral("AntennaConnectorCode")] = s.AntennaConnectorCode;
    o[QStringLiteral("TopJumperConnector")] = s.TopJumperConnector;
    o[QStringLiteral("BottomJumperConnector")] = s.BottomJumperConnector;
    o[QStringLiteral("JumperUsed")] = StoredByte(s.JumperUsed);
    o[QStringLiteral("AntennaConnector")] = s.AntennaConnector;
    o[QStringLiteral("AntennaPattern")] = s.AntennaPattern;
    o[QStringLiteral("AntennaMount")] = s.AntennaMount;
    o[QStringLiteral("AntennaWeatherproofing")] = s.AntennaWeatherproofing;
    o[QStringLiteral("TopJumperGrade")] = s.TopJumperGrade;
    o[QStringLiteral("BottomJumperGrade")] = s.BottomJumperGrade;
    o[QStringLiteral("TopConnectAttach")] = s.TopConnectAttach;
    o[QStringLiteral("BottomConnectAttach")] = s.BottomConnectAttach;
    o[QStringLiteral("RightAngleConnect")] = s.RightAngleConnect;
    o[QStringLiteral("SurgeProtection")] = s.SurgeProtection;
    o[QStringLiteral("LinesCustomized")] = s.LinesCustomized;
    o[QStringLiteral("Units")] = StoredByte(s.Units);
    o[QStringLiteral("QuikQuote")] = s.QuikQuote;
    o[QStringLiteral("DiscountFile")] = s.DiscountFile;
    o[QStringLiteral("SpareFlag")] = s.SpareFlag;
    o[QStringLiteral("RoundLegMount")] = s.RoundLegMount;
    o[QStringLiteral("Hardware")] =
        QJsonArray::fromStringList(QStringList(s.Hardware.begin(), s.Hardware.end()));
    o[QStringLiteral("WeatherproofingKit")] = s.WeatherproofingKit;
    o[QStringLiteral("CableBoot")] = s.CableBoot;
    o[QStringLiteral("CableBootQuantity")] = s.CableBootQuantity;
    o[QStringLiteral("EntrancePlate")] = s.EntrancePlate;
    o[QStringLiteral("EntrancePlateQuantity")] = s.EntrancePlateQuantity;
    o[QStringLiteral("IntegratedEntry")] = s.IntegratedEntry;
    o[QStringLiteral("IntegratedEntryQuantity")] = s.IntegratedEntryQuantity;
    o[QStringLiteral("RadioOutput")] = s.RadioOutput;
    o[QStringLiteral("CombinerLoss")] = s.CombinerLoss;
    o[QStringLiteral("MarkUpPercent")] = s.MarkUpPercent;
    o[QStringLiteral("SpecialInstructions")] =
        QJsonArray::fromStringList(QStringList(s.SpecialInstructions.begin(), s.SpecialInstructions.end()));
    return o;
}

bool sameFile(const QString &a, const QString &b) {
    // When both files exist, their canonical paths are compared, with links and "." or ".."
    // resolved, so two spellings of one file match. A missing file has no canonical path, so the
    // absolute paths are compared instead, as plain case-sensitive text.
    const QFileInfo fa(a), fb(b);
    if (fa.exists() && fb.exists())
        return fa.canonicalFilePath() == fb.canonicalFilePath();
    return fa.absoluteFilePath() == fb.absoluteFilePath();
}

// A list priced without the part catalog is a wrong quote: without one that
// holds parts, the tool stops and names the file it looked for.
void requirePartCatalog(const SiteEnvironment &env) {
    // An empty path from CatalogPath means the catalog was not found in the environment's folders.
    // The message then names where it would lie in the common files folder.
    const QString name = QStringLiteral("M_LOM.DAT");
    const QString path = CatalogPath(name, env.folders);
    if (path.isEmpty())
        throw FileError(QStringLiteral("The part catalog \"%1\" is missing")
                            .arg(platform::Folders::resolve(env.folders.commonFiles, name)));
    // Even when the file exists, reading it must give at least one line. Otherwise the tool stops
    // rather than price against an empty catalog.
    CatalogLines lines;
    ReadCatalogFile({name}, LomCol::Category, {}, lines, true, env.folders);
    if (lines.size() == 0)
        throw FileError(QStringLiteral("The part catalog \"%1\" holds no parts").arg(path));
}

} // namespace

// These are defaulted here because deleting a unique_ptr<TDiscounts> needs the complete type, and
// the header only declares TDiscounts.
PricedDesign::PricedDesign() = default;
PricedDesign::PricedDesign(PricedDesign &&) noexcept = default;
PricedDesign::~PricedDesign() = default;

ListCommand ParseListCommand(const QStringList &args, const QString &command) {
    ListCommand c;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        if (a == QLatin1String("--discount-file")) {
            // "--discount-file" as the last argument has no file to take.
            if (i + 1 >= args.size())
                throw UsageError(QStringLiteral("--discount-file needs a file"));
            c.discountFile = args[++i];
        } else if (a.startsWith(QLatin1String("--discount-file="))) {
            c.discountFile = a.mid(16);
        } else if (a == QLatin1String("--customer-numbers")) {
            c.customerNumbers = true;
        } else if (a.startsWith(QLatin1String("--"))) {
            throw UsageError(QStringLiteral("unknown option %1").arg(a));
        } else {
            files << a;
        }
    }
    // Exactly two non-option arguments are needed; one or three is a usage error.
    if (files.size() != 2)
        throw UsageError(QStringLiteral("%1 takes a design file and an output file").arg(command));
    c.design = files[0];
    c.output = files[1];
    // Checked before anything is read, so an export cannot write over the design it reads.
    if (sameFile(c.design, c.output))
        throw UsageError(QStringLiteral("the output file \"%1\" is the design file").arg(c.output));
    return c;
}

PricedDesign OpenPricedDesign(const QString &design, QString discountFile, const SiteEnvironment &env) {
    // The catalog is checked before the design is touched, so a missing catalog fails without
    // reading the design file.
    requirePartCatalog(env);
    PricedDesign p;
    p.site = std::make_unique<TSite>(nullptr, false, env);
    TSite &site = *p.site;
    // The version text is filled in only when the site got none from its construction. Reading the
    // design depends on this text for the file version it accepts.
    if (site.VersionText.isEmpty())
        site.VersionText = env.versionText.isEmpty() ? programVersion() : env.versionText;
    ReadDesignFile(site, design);
    // With no file on the command line, the design's own discount file must be an existing file
    // with a .dsc extension. A file named on the command line only has to be an existing regular
    // file, whatever its extension.
    if (discountFile.isEmpty()) {
        if (!IsDiscountFile(site.DiscountFile))
            throw FileError(QStringLiteral("The design's discount file \"%1\" is not found; name one with "
                                           "--discount-file")
                                .arg(site.DiscountFile));
        discountFile = site.DiscountFile;
    } else if (!QFileInfo(discountFile).isFile()) {
        throw FileError(QStringLiteral("Discount file \"%1\" not found").arg(discountFile));
    }
    // The table is owned by the returned PricedDesign, and the site keeps only a raw pointer to
    // it. Moving the unique_ptr leaves the table where it is, so the pointer stays valid after the
    // return.
    p.discounts = std::make_unique<TDiscounts>();
    p.discounts->LoadFromFile(discountFile);
    site.Discounts = p.discounts.get();
    return p;
}

namespace {

// The file is parsed into SiteFileData without building a TSite, so no temporary copy is made and
// no catalog values are filled in. The expected version comes from the environment's or the
// build's version text, so a file of another version is refused.
int show(const QStringList &args, QTextStream &out, const SiteEnvironment &env) {
    if (args.size() != 1)
        throw UsageError(QStringLiteral("show takes one design file"));
    requirePartCatalog(env);
    const QString version = env.versionText.isEmpty() ? programVersion() : env.versionText;
    const SiteFileData data = ParseSiteFile(ReadSiteFileBytes(args[0]), SiteFileVersion(version), args[0]);
    QJsonObject o = SiteFileJson(data);
    // The indented JSON comes back as UTF-8 bytes and is decoded to text for the stream.
    out << QString::fromUtf8(QJsonDocument(o).toJson(QJsonDocument::Indented));
    return CliOk;
}

int exportList(const QStringList &args, QTextStream &err, const SiteEnvironment &env) {
    const ListCommand c = ParseListCommand(args, QStringLiteral("export"));
    const PricedDesign priced = OpenPricedDesign(c.design, c.discountFile, env);
    // The list is built in memory with today's date before anything is written.
    // WriteFileAtomically then replaces OUTPUT only with the complete bytes, so a failure earlier
    // leaves OUTPUT untouched.
    const ListExport list = ExportDesignList(*priced.site, c.output, c.customerNumbers, QDate::currentDate());
    // The list's columns and prices depend on the install's edition: say which one.
    err << "vema-cli: export: " << list.edition << '\n';
    platform::WriteFileAtomically(c.output, list.bytes);
    return CliOk;
}

// One line: line breaks of a message become blanks.
QString oneLine(QString text) {
    // "\r\n" is replaced first so a Windows line break gives one blank, not two.
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

} // namespace

QString DesignToolUsage() {
    // RunDesignTool's --help prints this text and then each extra command's own usage lines.
    return QStringLiteral(
        "Usage:\n"
        "  vema-cli export DESIGN.tws OUTPUT [--discount-file FILE.dsc] [--customer-numbers]\n"
        "      Writes the design's list of materials as the list-of-materials window saves it:\n"
        "      OUTPUT ending in .txt gives the comma-separated text, .xlsx a workbook, .lom the\n"
        "      quotation hand-off file, any other name the tab-separated spreadsheet text. Prices\n"
        "      use the design's discount file unless --discount-file names another;\n"
        "      --customer-numbers shows customer part numbers where the list shows part numbers.\n"
        "      The customer edition's install writes its customer columns and prices (no .lom);\n"
        "      standard error names the edition used.\n"
        "  vema-cli show DESIGN.tws\n"
        "      Prints the design's saved fields and parts as JSON.\n"
        "  vema-cli --help      This text.\n"
        "  vema-cli --version   The program's version.\n");
}

// The parts array keeps the order of the part records in the file.
QJsonObject SiteFileJson(const SiteFileData &data) {
    QJsonObject o;
    o[QStringLiteral("Version")] = data.Version;
    o[QStringLiteral("Fields")] = fieldsJson(data.Fields);
    QJsonArray parts;
    for (const TPart &p : data.Parts)
        parts.append(partJson(p));
    o[QStringLiteral("Parts")] = parts;
    return o;
}

int RunDesignTool(const QStringList &arguments, QTextStream &out, QTextStream &err,
                  const SiteEnvironment &env, const std::map<QString, CliCommand> &more) {
    // value(0) gives an empty string when there are no arguments, which leads to the "no command
    // given" message.
    const QString command = arguments.value(0);
    try {
        if (command == QLatin1String("--help") || command == QLatin1String("-h")) {
            out << DesignToolUsage();
            for (const auto &[name, c] : more)
                out << c.usage;
            return CliOk;
        }
        if (command == QLatin1String("--version")) {
            out << "vema-cli " << programVersion() << '\n';
            return CliOk;
        }
        if (command == QLatin1String("show"))
            return show(arguments.mid(1), out, env);
        if (command == QLatin1String("export"))
            return exportList(arguments.mid(1), err, env);
        // Looked up only after the built-in names, so an entry in `more` that reuses "show",
        // "export" or a help or version option is never run.
        if (const auto c = more.find(command); c != more.end())
            return c->second.run(arguments.mid(1), out, err, env);
        throw UsageError(command.isEmpty() ? QStringLiteral("no command given (try --help)")
                                           : QStringLiteral("unknown command %1 (try --help)").arg(command));
    } catch (const UsageError &e) {
        // The first matching handler decides the exit code: a command-line mistake gives CliUsage
        // (2), while any other vema::Error or standard exception gives CliFailed (1).
        err << "vema-cli: " << oneLine(e.message()) << '\n';
        return CliUsage;
    } catch (const Error &e) {
        err << "vema-cli: " << oneLine(e.message()) << '\n';
        return CliFailed;
    } catch (const std::exception &e) {
        // what() is narrow text, decoded with the local 8-bit encoding.
        err << "vema-cli: " << oneLine(QString::fromLocal8Bit(e.what())) << '\n';
        return CliFailed;
    }
}

} // namespace vema
