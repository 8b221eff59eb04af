/*
 * Works out the leg clamp kits of a round-leg tower from up to five typed leg sections and puts
 * them in the design. Show either restores the sections remembered for the same design or seeds
 * one section from the feeder's vertical length; SetRow and Answer edit the rows. Check turns
 * every row that has a diameter into a kit through RowKit, and keeps the kits only if all rows
 * pass. Write removes the design's existing leg kits, adds the checked ones inside a generation
 * step and remembers the rows. The remembered rows live in one function-static slot shared by
 * every page object.
 */
#include "planner/wizard/leg_mount_page.h"

#include "common/platform/formats.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/generation.h"
#include "planner/core/site.h"

namespace vema::wizard {

namespace {

// The sections typed for a design, kept while the program runs. A design is
// told apart by its model, site name and number and its date (saving it under
// a name keeps it the same design).
struct RememberedSections {
    // The design's address is compared together with the fields below, so a different design at
    // the same address, with another name, number or date, is not matched.
    const TSite *site = nullptr;
    QString siteName;
    QString siteNumber;
    double designDate = 0;
    std::array<LegSection, LegSectionCount> rows;
};
// There is only one slot: writing a second design's sections replaces the first design's.
std::optional<RememberedSections> &remembered() {
    static std::optional<RememberedSections> r;
    return r;
}

bool SameDesign(const RememberedSections &r, const TSite &site) {
    return r.site == &site && r.siteName == site.SiteName && r.siteNumber == site.SiteNumber &&
           r.designDate == site.DesignDate;
}

// Leg adapters (type 20) by diameter in inches: under 2, 2, 3, 4, 5 and over.
int LegAdapterIndex(double inches) {
    // For example, 3.5 inches gives index 2 and 1.5 gives 0; the index is a position in the list
    // of leg adapters that ListHardware returns.
    if (inches >= 5)
        return 4;
    if (inches >= 4)
        return 3;
    if (inches >= 3)
        return 2;
    if (inches >= 2)
        return 1;
    return 0;
}

// Diameters of 6 inches and more take the round member adapter.
constexpr double RoundMemberDiameter = 6;
// Used as the pieces per unit of round member adapters in place of a catalog value.
constexpr int RoundMemberPiecesPerUnit = 10;

} // namespace

LegMountPage::LegMountPage(TSite &site, PageList &pages) : PageRules(site, pages) {}

void LegMountPage::ForgetSections() {
    remembered().reset();
}

QString LegMountPage::VerticalLengthText() const {
    const TPart *run = site_.FirstPart(Cat::Feeder);
    return QStringLiteral("Vertical Length: ") +
           (run ? fmt::general(run->VerticalLength) : QStringLiteral("0")) + QStringLiteral(" ") +
           site_.LengthUnitName();
}

QString LegMountPage::DiameterUnit() const {
    return site_.Units == Units::Metres ? QStringLiteral("centimeters") : QStringLiteral("inches");
}

QString LegMountPage::LengthUnit() const {
    return site_.Units == Units::Metres ? QStringLiteral("metres") : QStringLiteral("feet");
}

void LegMountPage::Show() {
    // Rows and kits are cleared first, so a row left over from another design never shows.
    rows_ = {};
    kits_.clear();
    const auto &r = remembered();
    if (r && SameDesign(*r, site_)) {
        // A remembered design shows its rows with no note.
        rows_ = r->rows;
        replaceNote_.clear();
        return;
    }
    const TPart *run = site_.FirstPart(Cat::Feeder);
    // Row 0 gets diameter 10 and the vertical length of the first feeder part, or an empty length
    // when there is no feeder part.
    rows_[0] = {QStringLiteral("10"), run ? fmt::general(run->VerticalLength) : QString()};
    replaceNote_ = QStringLiteral("The leg clamp kits of this design will be replaced by those of the legs "
                                  "entered here.");
}

void LegMountPage::SetRow(int row, const QString &diameter, const QString &length) {
    if (row >= 0 && row < LegSectionCount)
        rows_[static_cast<size_t>(row)] = {diameter, length};
}

bool LegMountPage::IsLegKit(const QString &partNumber) const {
    // The part number column follows the design's units, so a metric design matches the metric
    // part numbers.
    const int column =
        site_.Units == Units::Metres ? HardwareCol::PartNumberMetres : HardwareCol::PartNumberFeet;
    for (int i = 0; i < site_.HardwareLines.size(); ++i) {
        const CatalogLine line = site_.HardwareLines.at(i);
        if (line.field(column) != partNumber)
            continue;
        const QStringView type = line.field(HardwareCol::Type);
        // The type field is compared as text against the type number.
        if (type == QString::number(HardwareType::RoundMemberAdapter) ||
            type == QString::number(HardwareType::LegAdapter))
            return true;
    }
    return false;
}

std::optional<PageMessage> LegMountPage::RowKit(int row, LegKit &kit) const {
    const LegSection &section = rows_[static_cast<size_t>(row)];
    const QString key = QStringLiteral("Leg%1").arg(row + 1);
    double diameter = 0, length = 0;
    // The negated test also refuses NaN; the upper limits of 1000 and 100000 cap the typed values
    // in either unit.
    if (!fmt::tryToFloat(section.diameter.trimmed(), diameter) || !(diameter > 0) || diameter > 1000)
        return PageMessage{
            QStringLiteral("The diameter of leg section %1 must be a number above 0.").arg(row + 1),
            platform::MsgKind::Error, key};
    if (!fmt::tryToFloat(section.length.trimmed(), length) || !(length > 0) || length > 100000)
        return PageMessage{
            QStringLiteral("The length of leg section %1 must be a number above 0.").arg(row + 1),
            platform::MsgKind::Error, key};
    const TPart *run = site_.FirstPart(Cat::Feeder);
    if (!run)
        return PageMessage{QStringLiteral("The design has no feeder run to mount."), platform::MsgKind::Error,
                           key};
    // Both values are converted to inches and feet, so the 6-inch rule and the adapter index work
    // in one unit whatever the design's units.
    const double inches = site_.ToInches(diameter);
    const double feet = site_.ToFeet(length);
    OptionList items;
    double perUnit = 0;
    const bool roundMember = inches >= RoundMemberDiameter;
    if (roundMember) {
        site_.ListHardware(items, QString::number(HardwareType::RoundMemberAdapter));
        if (items.empty())
            return PageMessage{
                QStringLiteral("HARDWARE.DAT has no round member adapter for leg section %1.").arg(row + 1),
                platform::MsgKind::Error, key};
        kit.partNumber = items.front().partNumber();
        perUnit = RoundMemberPiecesPerUnit;
    } else {
        site_.ListHardware(items, QString::number(HardwareType::LegAdapter));
        const int index = LegAdapterIndex(inches);
        // A catalog with fewer leg adapters than the index needs is refused rather than read past
        // its end.
        if (index >= items.count())
            return PageMessage{
                QStringLiteral("HARDWARE.DAT has no leg adapter for the diameter of leg section %1.")
                    .arg(row + 1),
                platform::MsgKind::Error, key};
        kit.partNumber = items[static_cast<size_t>(index)].partNumber();
        const int column =
            site_.Units == Units::Metres ? HardwareCol::PartNumberMetres : HardwareCol::PartNumberFeet;
        const auto line = FindCatalogLineBy(kit.partNumber, column, site_.HardwareLines);
        int pieces = 0;
        // The adapter's catalog line must give its pieces per unit as a whole number above 0.
        if (!line || !fmt::tryToInt(line->fieldString(HardwareCol::PiecesPerUnit), pieces) || pieces <= 0)
            return PageMessage{
                QStringLiteral("HARDWARE.DAT gives no pieces per unit for %1.").arg(kit.partNumber),
                platform::MsgKind::Error, key};
        perUnit = pieces;
    }
    const int hangers = run->HangerCount(0, 0, feet, perUnit);
    const int runs = static_cast<int>(site_.Runs.size());
    // Leg adapters give hangers times runs, so 12 hangers on 3 runs is 36. Round member adapters
    // scale the same product: 50 hangers on 2 runs gives 50 * 2 * 10 * 7.85 / 1200 / 100, about
    // 0.065, before TSite::RoundUp.
    kit.quantity =
        roundMember ? TSite::RoundUp(double(hangers) * runs * 10 * 7.85 / 1200 / 100) : hangers * runs;
    return std::nullopt;
}

std::optional<PageMessage> LegMountPage::Check() {
    kits_.clear();
    // Rows with a blank diameter are skipped whatever their length holds.
    for (int row = 0; row < LegSectionCount; ++row) {
        if (rows_[static_cast<size_t>(row)].diameter.trimmed().isEmpty())
            continue;
        LegKit kit;
        if (auto refused = RowKit(row, kit)) {
            // Kits found for earlier rows are dropped too, so kits() is empty whenever Check
            // refuses.
            kits_.clear();
            return refused;
        }
        kits_.push_back(kit);
    }
    return std::nullopt;
}

void LegMountPage::Write() {
    // Changes to the parts are made between building the step and its Commit.
    GenerationStep step(site_);
    // The loop walks from the end, so erasing part i leaves the indices still to visit unchanged.
    for (int i = site_.PartCount(0) - 1; i >= 0; --i) {
        const TPart &part = site_.Part(i);
        if (part.Category == Cat::Hardware && IsLegKit(part.PartNumber))
            site_.Parts.erase(site_.Parts.begin() + i);
    }
    for (const LegKit &kit : kits_)
        site_.Part(site_.AddPart(kit.partNumber, QString(), Cat::Hardware)).Quantity = kit.quantity;
    step.Commit();
    // The rows are remembered only after the parts are written, keyed by the design's fields at
    // that moment.
    RememberedSections r;
    r.site = &site_;
    r.siteName = site_.SiteName;
    r.siteNumber = site_.SiteNumber;
    r.designDate = site_.DesignDate;
    r.rows = rows_;
    remembered() = r;
}

QStringList LegMountPage::AnswerKeys() const {
    return {QStringLiteral("Leg1 ... Leg5: diameter|length")};
}

std::optional<PageMessage> LegMountPage::Answer(const QString &key, const QString &value) {
    for (int row = 0; row < LegSectionCount; ++row)
        if (key == QStringLiteral("Leg%1").arg(row + 1)) {
            // "2.5|40" sets diameter 2.5 and length 40; any other number of fields is refused, and
            // the values themselves are checked only by Check.
            const QStringList parts = value.split(QLatin1Char('|'));
            if (parts.size() != 2)
                return NotOffered(key, value);
            SetRow(row, parts[0], parts[1]);
            return std::nullopt;
        }
    return UnknownKey(key);
}

} // namespace vema::wizard
