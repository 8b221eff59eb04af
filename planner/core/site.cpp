/*
 * TSite holds one design: its settings fields, the parts it owns (each pointing back through
 * Owner), its feeder runs and connector run lists, and the catalog lines loaded when it is built.
 * Parts are added from the catalog of their category and found by index, category or number.
 * SaveState and RestoreState copy all of this out and back. The List methods fill option lists by
 * testing catalog lines against the design's frequency band and the caller's codes. The remaining
 * methods derive losses, unit conversions and texts from the stored fields.
 */
#include "planner/core/site.h"

#include "build_config.h"
#include "common/platform/errors.h"
#include "common/platform/folders.h"
#include "common/platform/prompt.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/defaults.h"
#include "planner/core/discount_lookup.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>

namespace vema {

using platform::Folders;

namespace {

// Only this exact polarization text counts as one run per feeder. Any other value doubles runs and
// antennas in DualFactor.
const QString Single = QStringLiteral("Single");

// The design's band, read once per list.
struct Band {
    double low = 0;
    double high = 0;
};

// The first two columns of a catalog line hold its frequency window.
bool fitsBand(const CatalogLine &line, const Band &band) {
    const double low = fmt::toFloat(line.require(CatalogCol::LowFrequency));
    const double high = fmt::toFloat(line.require(CatalogCol::HighFrequency));
    return low <= band.low && high >= band.high;
}

// Whether the line fits, for the lists that pass over a bad line.
bool fitsBandQuietly(const CatalogLine &line, const Band &band) {
    // A frequency that does not parse makes the line not fit, so the caller skips it instead of
    // failing.
    double low = 0, high = 0;
    if (!fmt::tryToFloat(line.fieldString(CatalogCol::LowFrequency), low) ||
        !fmt::tryToFloat(line.fieldString(CatalogCol::HighFrequency), high))
        return false;
    return low <= band.low && high >= band.high;
}

} // namespace

SiteEnvironment SiteEnvironment::standard() {
    SiteEnvironment env;
    env.folders = CatalogFolders::standard();
    // The standard environment puts the temp folder under the user folder and takes the build's
    // version text.
    env.tempFolder = Folders::userFolder() + QStringLiteral("Temp/");
    env.versionText = QStringLiteral(VEMA_VERSION_TEXT);
    return env;
}

TSite::TSite(platform::Progress *gauge, bool quikQuote, const SiteEnvironment &env) : env_(env) {
    Gauge = gauge;
    LoadCatalogs();
    FileState = vema::FileState::Inactive;
    QuikQuote = quikQuote;
    defaults_ = std::make_unique<TDefault>(env.shippedIni, env.userIni);
    // An empty version text or temp folder in env falls back to the same values the standard
    // environment uses.
    VersionText = env.versionText.isEmpty() ? QStringLiteral(VEMA_VERSION_TEXT) : env.versionText;
    TempFolder = env.tempFolder.isEmpty() ? Folders::userFolder() + QStringLiteral("Temp/") : env.tempFolder;
    // The temp folder always ends in "/" so a file name can be appended; mkpath creates it when it
    // is missing.
    if (!TempFolder.endsWith(QLatin1Char('/')))
        TempFolder += QLatin1Char('/');
    QDir().mkpath(TempFolder);
}

TSite::~TSite() = default;

void TSite::LoadCatalogs() {
    Catalogs::LoadCatalogs(env_.folders);
    // Marking the index size -1 makes LastLomLine rebuild its last-line index against the newly
    // loaded lines.
    lomLastIndex_.clear();
    lomLastIndexSize_ = -1;
}

// --- Reset and state ----------------------------------------------------------

void TSite::ResetToDefaults(int category) {
    TDefault &def = Defaults();
    def.SaveNewSettings();
    def.LoadSettings();
    // Every value is read before the design changes: a bad setting leaves
    // the design as it was.
    const DefaultValues d = def.ReadDefaults();

    // Index settings are narrowed to the design's byte-wide fields, and text settings are cut to
    // their 75-character fields.
    FrequencyBand = static_cast<std::uint8_t>(d.Frequency);
    AntennaConnector = FitField(d.ConnectorIdx, Str75);
    AntennaPattern = FitField(d.PatternIdx, Str75);
    Polarization = FitField(d.PolarizationIdx, Str75);
    AntennaMount = FitField(d.MountIdx, Str75);
    AntennaWeatherproofing = FitField(d.WeatherproofingAntIdx, Str75);
    SiteLocation = d.SiteLocation;
    AntennaCount = d.NumberAntenna;
    RadioConnector = FitField(d.RadioConnect, Str75);
    JumperUsed = d.JumperUsed;
    TopJumperGrade = static_cast<std::uint8_t>(d.TopJumperGradeIdx);
    TopConnectAttach = static_cast<std::uint8_t>(d.TopConnectAttachIdx);
    RightAngleConnect = static_cast<std::uint8_t>(d.RightAngleConnectIdx);
    BottomJumperGrade = static_cast<std::uint8_t>(d.BottomJumperGradeIdx);
    BottomConnectAttach = static_cast<std::uint8_t>(d.BottomConnectAttachIdx);
    SurgeProtection = FitField(d.SurgeProtectionIdx, Str75);
    // The order follows Hardware's slots. Mount type, cable attachment, hardware kit and angle
    // adapter appear twice. Hoisting follows the first set; ground type, lug attachment, lug holes
    // and wire length follow the second.
    const QString hardware[HardwareEntryCount] = {
        d.TypeMount, d.CableAttach, d.HardwareKit,   d.AngleAdapter, d.Hoisting,
        d.TypeMount, d.CableAttach, d.HardwareKit,   d.AngleAdapter, d.TypeGround,
        d.LugAttach, d.NumLugHoles, d.GroundWireLgth};
    for (int i = 0; i < HardwareEntryCount; ++i)
        Hardware[static_cast<size_t>(i)] = FitField(hardware[i], Str75);
    WeatherproofingKit = FitField(d.WeatherproofingIH, Str75);
    CableBoot = FitField(d.CableBoot, Str75);
    CableBootQuantity = d.CableBootQuantity;
    EntrancePlate = FitField(d.EntrancePlate, Str75);
    EntrancePlateQuantity = d.EntrancePlateQuantity;
    RadioOutput = d.RadioOutput;
    CombinerLoss = d.CombinerLoss;

    IntegratedEntry = false;
    IntegratedEntryQuantity = 0;
    FileState = vema::FileState::Inactive;
    // The design date becomes today's serial number, and the mark-up of a reset design is 10
    // percent.
    DesignDate = fmt::dateToSerial(Today());
    ShipMethod = QStringLiteral("Surface");
    OtherMakerAntenna = false;
    RoundLegMount = false;
    SpareFlag = 0;
    SpareBytes = {};
    MarkUpPercent = 10.0;
    CompanyName.clear();
    Author.clear();
    SiteName.clear();
    SiteNumber.clear();
    JobNumber.clear();
    ProposalNo.clear();
    ShipTo.clear();
    LowFrequency.clear();
    HighFrequency.clear();

    // Parts of the given category are removed last; 0 removes every part.
    RemoveParts(category);
}

void TSite::ClearDesign() {
    // Unlike ResetToDefaults, this keeps the settings fields and empties only the parts, runs and
    // connector runs.
    RemoveParts(0);
    Runs.clear();
    TopConnectorRuns.clear();
    BottomConnectorRuns.clear();
    FileState = vema::FileState::Inactive;
}

DesignState TSite::SaveState() const {
    DesignState s;
    // The whole SiteFields base is copied at once, so every stored setting travels with the state
    // without being listed.
    s.fields = static_cast<const SiteFields &>(*this);
    s.parts.reserve(Parts.size());
    // Parts are copied by value, so later edits to the design do not reach the saved state.
    for (const auto &p : Parts)
        s.parts.push_back(*p);
    s.runs = Runs;
    s.topConnectorRuns = TopConnectorRuns;
    s.bottomConnectorRuns = BottomConnectorRuns;
    return s;
}

void TSite::RestoreState(const DesignState &state) {
    static_cast<SiteFields &>(*this) = state.fields;
    // New parts are built in a separate vector and swapped in once all copies exist. Each gets
    // this site as Owner rather than the pointer held in the copy.
    std::vector<std::unique_ptr<TPart>> parts;
    parts.reserve(state.parts.size());
    for (const TPart &p : state.parts) {
        parts.push_back(std::make_unique<TPart>(p));
        parts.back()->Owner = this;
    }
    Parts = std::move(parts);
    Runs = state.runs;
    TopConnectorRuns = state.topConnectorRuns;
    BottomConnectorRuns = state.bottomConnectorRuns;
}

// --- Parts --------------------------------------------------------------------

const CatalogLines &TSite::CatalogForCategory(int category) const {
    // Every category from TopJumper to GpsJumper, inclusive, reads the jumper catalog, and another
    // maker's antenna reads the antenna database. Every other category reads M_LOM.DAT.
    if (category >= Cat::TopJumper && category <= Cat::GpsJumper)
        return JumperLomLines;
    if (category == Cat::OtherMakerAntenna)
        return AntDbsLines;
    return LomLines;
}

int TSite::AddPart(const QString &partNumber, const QString &description, int category) {
    // The limit is checked before the catalog lookup, so a full design neither grows nor shows the
    // not-found message.
    if (static_cast<qsizetype>(Parts.size()) >= MaxPartCount)
        throw Error(QStringLiteral("The design already holds %1 parts, the most a design can hold. "
                                   "Part Number %2 was not added.")
                        .arg(MaxPartCount)
                        .arg(partNumber));
    // A part number with no catalog line is still added, as the empty part CreateFromCatalog
    // returns. The returned index is the new last position.
    auto part = std::make_unique<TPart>(
        TPart::CreateFromCatalog(CatalogForCategory(category), category, description, partNumber, this));
    // Owner is set here whatever CreateFromCatalog returned, so every stored part points to this
    // site.
    part->Owner = this;
    Parts.push_back(std::move(part));
    return static_cast<int>(Parts.size()) - 1;
}

int TSite::AddBlankPart() {
    if (static_cast<qsizetype>(Parts.size()) >= MaxPartCount)
        throw Error(QStringLiteral("The design already holds %1 parts, the most a design can hold.")
                        .arg(MaxPartCount));
    Parts.push_back(std::make_unique<TPart>());
    Parts.back()->Owner = this;
    return static_cast<int>(Parts.size()) - 1;
}

TPart &TSite::Part(int index) {
    // An index outside 0 to count-1 raises Error: with 3 parts, Part(3) fails.
    if (index < 0 || index >= static_cast<int>(Parts.size()))
        throw Error(QStringLiteral("The design has no part number %1 (it holds %2 parts).")
                        .arg(index)
                        .arg(Parts.size()));
    return *Parts[static_cast<size_t>(index)];
}

const TPart &TSite::Part(int index) const {
    // The const overload reuses the checked non-const one and only reads through it.
    return const_cast<TSite *>(this)->Part(index);
}

int TSite::PartCount(int category) const {
    // Category 0 means all parts, as in RemoveParts.
    if (category == 0)
        return static_cast<int>(Parts.size());
    return static_cast<int>(std::count_if(Parts.begin(), Parts.end(),
                                          [category](const auto &p) { return p->Category == category; }));
}

int TSite::FirstPartIndex(int category) const {
    // Gives the first match in insertion order, or -1 when no part has the category.
    for (size_t i = 0; i < Parts.size(); ++i)
        if (Parts[i]->Category == category)
            return static_cast<int>(i);
    return -1;
}

int TSite::IndexOfPart(const QString &partNumber) const {
    for (size_t i = 0; i < Parts.size(); ++i)
        if (Parts[i]->PartNumber == partNumber)
            return static_cast<int>(i);
    return -1;
}

int TSite::IndexOfPartDescribed(const QString &partNumber, const QString &fullDescription) const {
    // Matching also on the full description (description plus suffix) keeps one part number with
    // two different suffixes as two parts.
    for (size_t i = 0; i < Parts.size(); ++i)
        if (Parts[i]->PartNumber == partNumber && Parts[i]->FullDescription() == fullDescription)
            return static_cast<int>(i);
    return -1;
}

TPart *TSite::FirstPart(int category) {
    const int i = FirstPartIndex(category);
    return i < 0 ? nullptr : Parts[static_cast<size_t>(i)].get();
}

const TPart *TSite::FirstPart(int category) const {
    return const_cast<TSite *>(this)->FirstPart(category);
}

void TSite::RemoveParts(int category) {
    if (category == 0) {
        Parts.clear();
        return;
    }
    // The remaining parts keep their order, but their indices shift, so indices taken earlier may
    // point elsewhere.
    std::erase_if(Parts, [category](const auto &p) { return p->Category == category; });
}

std::optional<QString> TSite::firstPartNumberOfCategory(int category) const {
    const TPart *p = FirstPart(category);
    if (!p)
        return std::nullopt;
    return p->PartNumber;
}

// --- Option lists -------------------------------------------------------------

bool TSite::InBand(const CatalogLine &line) const {
    // The band is read from the frequency texts on every call; a bad frequency column raises as in
    // fitsBand.
    return fitsBand(line, Band{fmt::toFloat(LowFrequency), fmt::toFloat(HighFrequency)});
}

namespace {
Band designBand(const TSite &site) {
    return {fmt::toFloat(site.LowFrequency), fmt::toFloat(site.HighFrequency)};
}
} // namespace

void TSite::ListAntennas(OptionList &items, int polarizationIndex, int patternIndex,
                         int connectorIndex) const {
    items.clear();
    // An empty catalog gives an empty list without reading the band texts.
    if (AntennaLines.isEmpty())
        return;
    const Band band = designBand(*this);
    const QString pol = QString::number(polarizationIndex);
    const QString pattern = QString::number(patternIndex);
    const QString connector = QString::number(connectorIndex);
    for (int i = 0; i < AntennaLines.size(); ++i) {
        const CatalogLine line = AntennaLines.at(i);
        // A line too short or with a frequency that is not a number is passed over.
        if (!line.hasField(AntennaCol::Polarization) || !fitsBandQuietly(line, band))
            continue;
        // Indices compare as text, so index 2 matches "2" but not "02".
        if (line.field(AntennaCol::Polarization) == pol && line.field(AntennaCol::Pattern) == pattern &&
            line.field(AntennaCol::Connector) == connector)
            items.add(line.fieldString(AntennaCol::Description), line.fieldString(AntennaCol::PartNumber));
    }
}

void TSite::ListFeederCables(OptionList &items, int mode) const {
    items.clear();
    if (FeederLines.isEmpty())
        return;
    const Band band = designBand(*this);
    // Mode 0 limits sizes by the connectors at both feeder ends. Mode 1 takes sizes up to 0.875,
    // mode 2 takes 0.875 to 1.625 except "0.87", "1.2" and "1.62", mode 3 takes only 0.875, and
    // any other mode takes nothing.
    QString low = QStringLiteral("0.5");
    QString high = QStringLiteral("2.25");
    bool skip0625 = false;
    if (mode == 0) {
        // Type N at either end of the feeder: cables up to 1-5/8 in.
        if (BottomJumperConnector.startsWith(QLatin1Char('N')) ||
            TopJumperConnector.startsWith(QLatin1Char('N')))
            high = QStringLiteral("1.625");
        // UM or UF at either end narrows the range to 0.5 to 0.875 and drops 0.625. Because it
        // runs after the Type N test, it replaces that limit.
        auto isUhf = [](const QString &c) { return c == QLatin1String("UM") || c == QLatin1String("UF"); };
        if (isUhf(BottomJumperConnector) || isUhf(TopJumperConnector)) {
            low = QStringLiteral("0.5");
            high = QStringLiteral("0.875");
            skip0625 = true;
        }
    }
    for (int i = 0; i < FeederLines.size(); ++i) {
        const CatalogLine line = FeederLines.at(i);
        if (!fitsBand(line, band))
            continue;
        const QString size = line.require(FeederCol::CableSize);
        bool take = false;
        switch (mode) {
        case 0:
            // Sizes compare as text, so the first differing character decides: "0.625" >= "0.5"
            // holds because "6" is after "5".
            take = size >= low && size <= high && !(skip0625 && size == QLatin1String("0.625"));
            break;
        case 1:
            take = size <= QLatin1String("0.875");
            break;
        case 2:
            take = size >= QLatin1String("0.875") && size <= QLatin1String("1.625") &&
                   size != QLatin1String("0.87") && size != QLatin1String("1.2") &&
                   size != QLatin1String("1.62");
            break;
        case 3:
            take = size == QLatin1String("0.875");
            break;
        default:
            break;
        }
        if (take)
            items.add(line.require(FeederCol::Description), line.require(FeederCol::PartNumber));
    }
}

void TSite::ListJumpers(OptionList &items, const QString &end, int grade, const QString &flexible,
                        const QString &connectorCode, int rightAngle) const {
    items.clear();
    if (JumperLines.isEmpty())
        return;
    const Band band = designBand(*this);
    const QString gradeText = QString::number(grade);
    const QString angleText = QString::number(rightAngle);
    // End "B" tests the lower connector code, and "T" the upper code and right angle. Any other
    // end skips both tests and keeps every line of the grade and flexibility.
    const bool bottom = end == QLatin1String("B");
    const bool top = end == QLatin1String("T");
    for (int i = 0; i < JumperLines.size(); ++i) {
        const CatalogLine line = JumperLines.at(i);
        if (!fitsBand(line, band))
            continue;
        // Flexibility and grade must match as text at either end.
        if (line.require(JumperCol::Flexible) != flexible || line.require(JumperCol::Grade) != gradeText)
            continue;
        if (bottom && line.require(JumperCol::LowerCode) != connectorCode)
            continue;
        if (top && (line.require(JumperCol::UpperCode) != connectorCode ||
                    line.require(JumperCol::RightAngle) != angleText))
            continue;
        items.add(line.require(JumperCol::Description), line.require(JumperCol::PartNumber));
    }
}

void TSite::ListConnectors(OptionList &items, const QString &typeCode, const QString &connectorCode,
                           const QString &cableSize, const QString &end) const {
    items.clear();
    if (ConnectorLines.isEmpty())
        return;
    const Band band = designBand(*this);
    // Without an arrestor and without a bottom jumper the feeder meets the
    // radio itself: the bottom connector mates with the radio's connector. A
    // bottom jumper's own end code stands.
    QString bottomCode = connectorCode;
    // Only an NF or DF radio connector replaces the code. Any other radio connector leaves
    // connectorCode.
    if (PartCount(Cat::SurgeArrestor) == 0 && !HasBottomJumper(JumperUsed)) {
        if (RadioConnector == QLatin1String("NF") || RadioConnector == QLatin1String("DF"))
            bottomCode = RadioConnector;
    }
    for (int i = 0; i < ConnectorLines.size(); ++i) {
        const CatalogLine line = ConnectorLines.at(i);
        if (!fitsBand(line, band))
            continue;
        if (line.require(ConnectorCol::CableSize) != cableSize)
            continue;
        bool take = false;
        // Top end: the connector mates with connectorCode and has a type other than typeCode.
        // Bulkhead and panel connectors are excluded, whatever the case of their description.
        if (end == QLatin1String("T")) {
            const QString description = line.require(ConnectorCol::Description).toUpper();
            take = line.require(ConnectorCol::MatingCode) == connectorCode &&
                   line.require(ConnectorCol::TypeCode) != typeCode &&
                   !description.contains(QLatin1String("BULKHEAD")) &&
                   !description.contains(QLatin1String("PANEL"));
        } else if (end == QLatin1String("S")) {
            // Arrestor side: the arrestor mating column matches and the type is the same as
            // typeCode.
            take = line.require(ConnectorCol::ArrestorMating) == connectorCode &&
                   line.require(ConnectorCol::TypeCode) == typeCode;
        } else if (end == QLatin1String("B")) {
            // Bottom end: mates with bottomCode and has another type. An end other than T, S or B
            // takes no line.
            take = line.require(ConnectorCol::MatingCode) == bottomCode &&
                   line.require(ConnectorCol::TypeCode) != typeCode;
        }
        if (take)
            items.add(line.require(ConnectorCol::Description), line.require(ConnectorCol::PartNumber));
    }
}

void TSite::ListSurgeArrestors(OptionList &items, const QString &connectorCode) const {
    items.clear();
    if (SurgeLines.isEmpty())
        return;
    const Band band = designBand(*this);
    for (int i = 0; i < SurgeLines.size(); ++i) {
        const CatalogLine line = SurgeLines.at(i);
        QString mating;
        // For a line whose mounting differs from SurgeMountingByCode, the mating connector is the
        // opposite of its other side: NM gives NF, NF gives NM, DF gives DM, and anything else DF.
        // Otherwise an NM code gives NF and any other code DF.
        if (line.require(SurgeCol::Mounting) != QLatin1String(SurgeMountingByCode)) {
            const QString side = line.require(SurgeCol::OtherCode);
            if (side == QLatin1String("NM"))
                mating = QStringLiteral("NF");
            else if (side == QLatin1String("NF"))
                mating = QStringLiteral("NM");
            else if (side == QLatin1String("DF"))
                mating = QStringLiteral("DM");
            else
                mating = QStringLiteral("DF");
        } else {
            mating = line.require(SurgeCol::Code) == QLatin1String("NM") ? QStringLiteral("NF")
                                                                         : QStringLiteral("DF");
        }
        // The mating test runs first, so the frequencies of lines for another connector are never
        // parsed.
        if (mating == connectorCode && fitsBand(line, band))
            items.add(line.require(SurgeCol::Description), line.require(SurgeCol::PartNumber));
    }
}

void TSite::ListHardware(OptionList &items, const QString &itemType, const QString &cableSize) const {
    // The part-number column follows the design's units. Unlike the lists above, items is not
    // cleared and no band test is made, so a call adds to what the list already holds.
    const int pnColumn =
        Units == vema::Units::Metres ? HardwareCol::PartNumberMetres : HardwareCol::PartNumberFeet;
    for (int i = 0; i < HardwareLines.size(); ++i) {
        const CatalogLine line = HardwareLines.at(i);
        // A line too short for this reader is passed over.
        if (!line.hasField(pnColumn))
            continue;
        if (line.field(HardwareCol::Type) != itemType)
            continue;
        // An empty cableSize takes lines of every size.
        if (!cableSize.isEmpty() && line.field(HardwareCol::CableSize) != cableSize)
            continue;
        items.add(line.fieldString(HardwareCol::Description), line.fieldString(pnColumn));
    }
}

namespace {

// GROUND.DAT: the lug part numbers are in four columns, one per lug kind.
constexpr int FirstLugColumn = GroundCol::FactoryOneHoleLug;
constexpr int LugKindCount = 4;

// A GROUND.DAT line of the kit for a cable size, kit type and wire length
// (inches or millimetres); a line without the four lug columns is passed over.
bool isGroundingKitLine(const CatalogLine &line, const QString &cableSize, const QString &wireLength,
                        const QString &kitType) {
    // The four lug columns must be consecutive and end at FieldTwoHoleLug so that FirstLugColumn +
    // kind reaches each one.
    static_assert(FirstLugColumn + LugKindCount - 1 == GroundCol::FieldTwoHoleLug);
    // A wire length given in either inches or millimetres matches.
    return line.field(GroundCol::CableSize) == cableSize && line.hasField(GroundCol::FieldTwoHoleLug) &&
           line.field(GroundCol::KitCode) == kitType &&
           (line.field(GroundCol::WireInches) == wireLength ||
            line.field(GroundCol::WireMillimetres) == wireLength);
}

} // namespace

void TSite::ListGroundingKits(OptionList &items, const QString &cableSize, const QString &wireLength,
                              const QString &kitType) const {
    static const char *const lugLabels[LugKindCount] = {"Factory One Hole Lug", "Factory Two Hole Lug",
                                                        "Field One Hole Lug", "Field Two Hole Lug"};
    // Which arguments are empty chooses the result. With a wire length, one item per filled lug
    // column of each matching kit line. With only a kit type, that kit's wire lengths in the
    // design's unit. With neither, the distinct kit names in first-seen order.
    for (int i = 0; i < GroundLines.size(); ++i) {
        const CatalogLine line = GroundLines.at(i);
        if (line.field(GroundCol::CableSize) != cableSize)
            continue;
        if (!wireLength.isEmpty()) {
            if (!isGroundingKitLine(line, cableSize, wireLength, kitType))
                continue;
            for (int kind = 0; kind < LugKindCount; ++kind)
                if (!line.field(FirstLugColumn + kind).isEmpty())
                    items.add(QString::fromLatin1(lugLabels[kind]), line.fieldString(FirstLugColumn + kind));
        } else if (!kitType.isEmpty()) {
            const int column =
                Units == vema::Units::Metres ? GroundCol::WireMillimetres : GroundCol::WireInches;
            if (!line.hasField(column) || line.field(GroundCol::KitCode) != kitType)
                continue;
            items.add(line.fieldString(column));
        } else {
            if (!line.hasField(GroundCol::KitName))
                continue;
            const QString name = line.fieldString(GroundCol::KitName);
            // Repeats are found among every item in the list, including any that were there before
            // the call.
            if (items.indexOfText(name) < 0)
                items.add(name);
        }
    }
}

QString TSite::GroundingLug(const QString &cableSize, const QString &wireLength, const QString &kitType,
                            int lugKind) const {
    // A lug kind outside 0 to 3 or an empty wire length gives an empty part number. Otherwise the
    // first matching kit line with that lug column filled wins.
    if (lugKind < 0 || lugKind >= LugKindCount || wireLength.isEmpty())
        return {};
    for (int i = 0; i < GroundLines.size(); ++i) {
        const CatalogLine line = GroundLines.at(i);
        if (isGroundingKitLine(line, cableSize, wireLength, kitType) &&
            !line.field(FirstLugColumn + lugKind).isEmpty())
            return line.fieldString(FirstLugColumn + lugKind);
    }
    return {};
}

int WeatherKitColumn(const QString &feederPartNumber) {
    // A feeder part number that starts with E or F has its own kit column; any other number uses
    // KitOther.
    if (feederPartNumber.startsWith(QLatin1Char('E')))
        return WeatherCol::KitE;
    if (feederPartNumber.startsWith(QLatin1Char('F')))
        return WeatherCol::KitF;
    return WeatherCol::KitOther;
}

QString TSite::FindWeatherKit(const QString &size, const QString &letter, bool integrated, int column) const {
    // An integrated kit always reads the integrated column and ignores column. Lines whose kit
    // column is empty are passed over, and the first filled match wins.
    const int kitColumn = integrated ? WeatherCol::IntegratedKit : column;
    for (int i = 0; i < WeatherLines.size(); ++i) {
        const CatalogLine line = WeatherLines.at(i);
        if (line.field(WeatherCol::CableSize) != size || line.field(WeatherCol::Letter) != letter)
            continue;
        const QStringView kit = line.field(kitColumn);
        if (!kit.isEmpty())
            return kit.toString();
    }
    return {};
}

void TSite::ListWeatherproofingKits(OptionList &items) const {
    const QString coldShrink = QStringLiteral("Cold Shrink Kit");
    const QString traditional = QStringLiteral("Traditional Kit (Butyl Tape)");
    const TPart *topJumper = FirstPart(Cat::TopJumper);
    const TPart *arrestor = FirstPart(Cat::SurgeArrestor);
    const bool integratedArrestor =
        arrestor && arrestor->FullDescription().toUpper().contains(QLatin1String("INTEGRATED"));
    // Both kits are offered as soon as one run's feeder size has a kit for the top jumper's
    // letter, or an integrated kit when there is an integrated arrestor. Otherwise only the
    // traditional kit is offered, when a top jumper or arrestor has its connector set. If neither
    // has, nothing is offered.
    for (const QString &run : Runs) {
        // The first "|" field of a run is its feeder part number.
        const QString partNumber = SplitFields(run, QStringLiteral("|")).value(0);
        // The run's feeder part (category 3): a part added by hand with the
        // same number has no cable size.
        const auto feeder = std::find_if(Parts.begin(), Parts.end(), [&](const auto &p) {
            return p->Category == Cat::Feeder && p->PartNumber == partNumber;
        });
        // A run whose feeder part is not in the design has no size to look up.
        if (feeder == Parts.end())
            continue;
        // The cable size is turned into text with fmt::general before it is compared with the size
        // column of the kit lines.
        const QString size = fmt::general((*feeder)->CableSize);
        const int column = WeatherKitColumn(partNumber);
        if (topJumper && !TopJumperConnector.isEmpty() &&
            !FindWeatherKit(size, TopJumperConnector.left(1), false, column).isEmpty()) {
            items.add(coldShrink);
            items.add(traditional);
            return;
        }
        if (arrestor && !BottomJumperConnector.isEmpty() && integratedArrestor &&
            !FindWeatherKit(size, QStringLiteral("I"), true, column).isEmpty()) {
            items.add(coldShrink);
            items.add(traditional);
            return;
        }
    }
    if ((topJumper && !TopJumperConnector.isEmpty()) || (arrestor && !BottomJumperConnector.isEmpty()))
        items.add(traditional);
}

std::optional<CatalogLine> TSite::LastLomLine(const QString &partNumber) const {
    // The index is rebuilt when the line count or the address of the first line's text has changed
    // since the last build. LoadCatalogs forces a rebuild by setting the size to -1.
    const QString *first = LomLines.isEmpty() ? nullptr : &LomLines.text(0);
    if (lomLastIndexSize_ != LomLines.size() || lomLastIndexFirst_ != first) {
        lomLastIndex_.clear();
        lomLastIndex_.reserve(LomLines.size());
        for (int i = 0; i < LomLines.size(); ++i)
            lomLastIndex_.insert(LomLines.at(i).fieldString(LomCol::PartNumber),
                                 i); // a later line replaces an earlier one
        lomLastIndexSize_ = LomLines.size();
        lomLastIndexFirst_ = first;
    }
    const auto it = lomLastIndex_.constFind(partNumber);
    if (it == lomLastIndex_.cend())
        return std::nullopt;
    return LomLines.at(it.value());
}

// --- Derived values -------------------------------------------------------------

double TSite::CenterFrequency() const {
    // The centre is the mean of the band edges read as integers: 806 and 870 give 838.
    return (static_cast<double>(fmt::toInt(HighFrequency)) + static_cast<double>(fmt::toInt(LowFrequency))) /
           2;
}

double TSite::CableLoss(double a, double b) const {
    const double f = CenterFrequency();
    // The result is a·√f + b·f at the centre frequency: f = 900, a = 0.1 and b = 0.001 give 3 +
    // 0.9 = 3.9.
    return a * std::sqrt(f) + b * f;
}

double TSite::JumperLoss(double k) const {
    // The factor is k times the square root of the centre frequency in thousands: 1000 gives k and
    // 4000 gives 2k.
    return k * std::sqrt(CenterFrequency() / 1000);
}

QString TSite::LengthUnitName() const {
    return Units == vema::Units::Metres ? QStringLiteral("Metres") : QStringLiteral("Feet");
}

QString TSite::SmallUnitName() const {
    return Units == vema::Units::Metres ? QStringLiteral("millimeters") : QStringLiteral("inches");
}

double TSite::ToFeet(double x) const {
    // Metres become feet by dividing by 0.3048, so 10 gives about 32.81; in a feet design the
    // value passes through unchanged.
    return Units == vema::Units::Metres ? x / 0.3048 : x;
}

double TSite::ToInches(double x) const {
    return Units == vema::Units::Metres ? x * 0.3937 : x;
}

int TSite::DualFactor() const {
    // Only "Single" gives 1. Any other polarization, empty included, counts as dual.
    return Polarization == Single ? 1 : 2;
}

int TSite::RunCount() const {
    // 3 runs with dual polarization give 6.
    return static_cast<int>(Runs.size()) * DualFactor();
}

int TSite::AntennaFactor() const {
    return AntennaCount * DualFactor();
}

QString TSite::CableLengthsText() const {
    QStringList pieces;
    const bool dual = DualFactor() == 2;
    int n = 0;
    for (const auto &p : Parts) {
        if (p->Category != Cat::Feeder)
            continue;
        // Each length is the feeder part's horizontal plus vertical length. A dual design repeats
        // it: lengths 120 and 80 give "Cable Lengths: 1 = 120,120; 2 = 80,80".
        const QString length = fmt::general(p->TotalLength());
        pieces << QString::number(++n) + QStringLiteral(" = ") +
                      (dual ? length + QLatin1Char(',') + length : length);
    }
    if (pieces.isEmpty())
        return {};
    return QStringLiteral("Cable Lengths: ") + pieces.join(QStringLiteral("; "));
}

QString TSite::ConnectorName(const QString &code) {
    if (code.isEmpty())
        return {};
    const QChar first = code.at(0);
    const QChar second = code.size() > 1 ? code.at(1) : QChar();
    // Only the first two characters decide; an unknown first letter gives an empty name. For M the
    // second character is tested for "M" (male); for D, N and U it is tested for "F" (female).
    if (first == QLatin1Char('D'))
        return second == QLatin1Char('F') ? QStringLiteral("Type DIN Female")
                                          : QStringLiteral("Type DIN Male");
    if (first == QLatin1Char('M'))
        return second == QLatin1Char('M') ? QStringLiteral("mini UHF Male")
                                          : QStringLiteral("mini UHF Female");
    if (first == QLatin1Char('N'))
        return second == QLatin1Char('F') ? QStringLiteral("Type N Female") : QStringLiteral("Type N Male");
    if (first == QLatin1Char('U'))
        return second == QLatin1Char('F') ? QStringLiteral("UHF Female") : QStringLiteral("UHF Male");
    return {};
}

QString TSite::SpecialInstructionsText() const {
    // The three 75-character pieces are joined back into one text.
    return SpecialInstructions[0] + SpecialInstructions[1] + SpecialInstructions[2];
}

void TSite::SetSpecialInstructions(const QString &text) {
    // The text is cut to 225 characters and then split into three consecutive pieces: a
    // 100-character text gives pieces of 75, 25 and 0.
    QString rest = FitField(text, 3 * Str75);
    for (QString &piece : SpecialInstructions) {
        piece = FitField(rest, Str75);
        rest = rest.mid(piece.size());
    }
}

bool TSite::SetDiscountFile(const QString &name) {
    QString candidate = name;
    // Loops until a file is kept or the user gives up. A name too long for the 200-character
    // field, or one that fails to load, is reported and another is asked for. A name that is not
    // an existing file goes straight to the chooser without a message.
    for (;;) {
        if (!candidate.isEmpty()) {
            if (FitField(candidate, Str200) != candidate) {
                platform::prompt().error(
                    QStringLiteral(
                        "The discount file name \"%1\" is longer than %2 characters and cannot be kept "
                        "with the design. Please choose a discount file whose full name is shorter.")
                        .arg(candidate)
                        .arg(Str200));
            } else if (QFileInfo(candidate).isFile()) {
                try {
                    if (Discounts)
                        Discounts->loadFromFile(candidate);
                    // DiscountFile changes only after a successful load, so a file that fails
                    // leaves the design's previous file in place.
                    DiscountFile = candidate;
                    return true;
                } catch (const Error &e) {
                    platform::prompt().error(e.message());
                }
            }
        }
        // Without a discount table there is no chooser, so any rejected name ends with false.
        if (!Discounts)
            return false;
        const std::optional<QString> chosen = Discounts->selectDiscountFile();
        if (!chosen || chosen->isEmpty())
            return false; // the user left: the design keeps its discount file
        candidate = *chosen;
    }
}

} // namespace vema
