/*
 * Runs the show command, which prints a saved design file as indented JSON: the file's version,
 * its saved fields under Fields, and its parts in file order under Parts. The part catalog must be
 * readable before the design is parsed, and the design is parsed against the running version text.
 * Each helper maps one saved structure to a JSON object key by key. Values are written as stored,
 * except that money becomes numbers, the design date becomes text, and three fields pass through
 * StoredByte.
 */
#include "planner/lom/show_command.h"

#include "build_config.h"
#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/core/catalog_columns.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace vema {

namespace {

// Money becomes a JSON number through its double value, so it prints as a number rather than text.
QJsonValue moneyJson(fmt::Currency c) {
    return c.toDouble();
}

// Keys match the TPart member names; Column10 and Column11 are written as they stand.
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

QJsonObject fieldsJson(const SiteFields &s) {
    QJsonObject o;
    o[QStringLiteral("CompanyName")] = s.CompanyName;
    o[QStringLiteral("Author")] = s.Author;
    // DesignDate is held as a serial number and printed as date text through fmt::date.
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
    // Hardware and SpecialInstructions are copied into QStringLists so that
    // QJsonArray::fromStringList can turn them into arrays of strings in their stored order.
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

} // namespace

QString ShowUsage() {
    return QStringLiteral("  vema-cli show DESIGN.tws\n"
                          "      Prints the design's saved fields and parts as JSON.\n");
}

// The version comes first, then the fields, then one object per part; the Parts array is empty for
// a design without parts.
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

int RunShow(const QStringList &arguments, QTextStream &out, QTextStream &, const SiteEnvironment &env) {
    // show takes no value options and requires one plain argument, the design file.
    const CliArguments a(arguments, QStringLiteral("show"), {});
    a.requirePlain(1, QStringLiteral("one design file"));
    CatalogLines lom;
    // The catalog is read and required before the design, so without M_LOM.DAT the command fails
    // instead of printing.
    ReadCatalogFile({QStringLiteral("M_LOM.DAT")}, LomCol::Category, {}, lom, true, env.folders);
    RequirePartCatalog(lom, env.folders);
    // The environment's version text overrides the build's when it is set; it is the version the
    // design is parsed against.
    const QString version = env.versionText.isEmpty() ? QStringLiteral(VEMA_VERSION_TEXT) : env.versionText;
    const QString design = a.plain().at(0);
    const SiteFileData data = ParseSiteFile(ReadSiteFileBytes(design), SiteFileVersion(version), design);
    // The whole result goes to out as one indented JSON document; err is not written to.
    out << QString::fromUtf8(QJsonDocument(SiteFileJson(data)).toJson(QJsonDocument::Indented));
    return CliOk;
}

} // namespace vema
