/*
 * Runs the antenna page of a site wizard: the user picks connector, pattern, polarization, an
 * antenna from the maker catalog or from a user-edited non-maker list, a mount, weatherproofing
 * and an antenna count. Show seeds every choice from the site, then BuildAntennaList or
 * FillNonMakerList fills allAntennas_, Filter narrows it by part number, and AntennaSelection
 * fills the specs and the mount and weatherproofing options for the picked antenna. Each click
 * step changes one index and calls PageListRule, which queues later wizard pages whenever a choice
 * differs from what the site holds. Check must pass before Write, which copies the choices into
 * the site, replaces the antenna parts and rebuilds feeder parts when the count changed. Answer
 * applies scripted key and value pairs through the same click steps.
 */
#include "planner/wizard/antenna_page.h"

#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/defaults.h"
#include "planner/core/generation.h"
#include "planner/core/site.h"

#include <cmath>

namespace vema::wizard {

namespace {

// Sole entry of the mount or weatherproofing list when nothing can be chosen; the picture methods
// return no picture for it.
const QString NotApplicable = QStringLiteral("N/A");
const QString ColdShrink = QStringLiteral("Cold Shrink");
const QString Traditional = QStringLiteral("Traditional");
const QString MicroSite = QStringLiteral("MicroSite");
const QString HeaderKey = QStringLiteral("Part Number");

// UHF connectors are offered only for bands below this (MHz).
constexpr int UhfBelow = 800;
// A microsite mount takes three antennas.
constexpr int MicroSiteAntennas = 3;
// The customer edition's extras (category 101): one sector accessory for a
// sector site, else one mounting accessory per antenna.
const QString SectorAccessory = QStringLiteral("VX-SECT-KIT");
const QString MountingAccessory = QStringLiteral("VX-MNT-KIT");

// A part number whose first "M" is its 7th character or later names an
// antenna with its mount built in.
bool MountBuiltIn(const QString &partNumber) {
    // indexOf gives -1 when there is no 'M', so part numbers without one, and empty ones, never
    // count as built-in; "ABC123M" gives 6 and counts.
    return partNumber.indexOf(QLatin1Char('M')) >= 6;
}

// The header line separates its fields with '|', so a bar or line break inside a cell would change
// the row's field layout.
bool HasLineBreakOrBar(const QString &text) {
    return text.contains(QLatin1Char('|')) || text.contains(QLatin1Char('\r')) ||
           text.contains(QLatin1Char('\n'));
}

// Shared by SaveCustomAntennas, which refuses to save, and Show, which only warns.
QString AntDbsHeaderMissingMessage() {
    return QStringLiteral("The list of non-Corvane antennas (ANTDBS.DAT) has no header line (the line whose "
                          "third column reads \"Part Number\"). The list is left unchanged; put the header "
                          "line back as its first line to edit it.");
}

} // namespace

// Fallback spec labels, used by AntennaSelection when the catalog supplies no header line; the
// fields are separated by '|'.
QString AntennaHeaderLine() {
    return QStringLiteral(
        "Low Frequency (MHz)|High Frequency (MHz)|Part Number|Family|Description|Horizontal Beamwidth (deg)|"
        "Vertical Beamwidth (deg)|Gain (dBi)|Gain (dBd)|Electrical Downtilt (deg)|Front-to-Back Ratio (dB)|"
        "Upper Sidelobe Suppression (dB)|Null Fill (dB)|Cross-Polar Discrimination (dB)|VSWR|"
        "Port-to-Port Isolation (dB)|Maximum Input Power (W)|Impedance (ohms)|Input Type|Lightning "
        "Protection|"
        "Length (in)|Width (in)|Depth (in)|Weight (lb)|Rated Wind Velocity (mph)|Wind Load at 100 mph (lbf)|"
        "Radome Material|Mounting Pipe Diameter (in)|Color|Connector Weatherproofing Kit|"
        "Cold Shrink Kit, 1/2 in Cable|Cold Shrink Kit, 5/8 in Cable|Cold Shrink Kit, 7/8 in Cable|Tilt "
        "Mount|"
        "No Tilt Mount|Tube Mount|MicroSite Mount|Connector Index|Pattern Index|Polarization Index");
}

// --- The non-maker list ------------------------------------------------------------

QVector<CustomAntennaRow> CustomAntennaRows(const TSite &site) {
    QVector<CustomAntennaRow> rows;
    for (int i = 1; i < site.AntDbsLines.size(); ++i) {
        const CatalogLine l = site.AntDbsLines.at(i);
        rows.append({l.fieldString(AntDbsCol::PartNumber), l.fieldString(AntDbsCol::Description),
                     l.fieldString(AntDbsCol::GainDbi), l.fieldString(AntDbsCol::GainDbd),
                     l.fieldString(AntDbsCol::Vswr)});
    }
    return rows;
}

// Returns either the complete new list of lines or the first error message; the first bad row
// stops the check, so no partial list is ever returned.
std::variant<QStringList, QString> CheckCustomAntennas(const QVector<CustomAntennaRow> &rows) {
    QStringList lines;
    for (int i = 0; i < rows.size(); ++i) {
        const CustomAntennaRow &r = rows.at(i);
        // Rows with a blank part number are dropped silently, which is how a row is deleted.
        if (r.partNumber.trimmed().isEmpty())
            continue;
        // Rows are numbered from one and show the trimmed part number, for example index 2 with "
        // AB12 " gives "Row 3 (AB12): ".
        const QString row = QStringLiteral("Row %1 (%2): ").arg(i + 1).arg(r.partNumber.trimmed());
        for (const QString *cell : {&r.partNumber, &r.description, &r.gainDbi, &r.gainDbd, &r.vswr})
            if (HasLineBreakOrBar(*cell))
                return row + QStringLiteral("a cell may not contain \"|\" or a line break.");
        // Only the dBi gain must also parse as an amount. Example: "12.5" passes, "-99.99" passes,
        // "100" fails because its magnitude is at least 100.
        double dbi = 0, dbd = 0, vswr = 0;
        fmt::Currency money;
        // The dBi gain is also read as an amount when the antenna becomes a part.
        if (!fmt::tryToFloat(r.gainDbi, dbi) || !std::isfinite(dbi) ||
            !fmt::tryToCurrency(r.gainDbi, money) || std::fabs(dbi) >= 100)
            return row + QStringLiteral("the gain (dBi) must be a number from -99.99 to 99.99.");
        // An empty dBd gain is derived from the dBi gain.
        if (!r.gainDbd.trimmed().isEmpty() &&
            (!fmt::tryToFloat(r.gainDbd, dbd) || !std::isfinite(dbd) || std::fabs(dbd) >= 100))
            return row + QStringLiteral("the gain (dBd) must be a number from -99.99 to 99.99, or empty.");
        // Example: "1.5" passes, while "0.9" (below 1) and "100" (at or above 100) fail.
        if (!fmt::tryToFloat(r.vswr, vswr) || !std::isfinite(vswr) || vswr < 1 || vswr >= 100)
            return row + QStringLiteral("the VSWR must be a number from 1 to 99.99.");
        // Part number, gains and VSWR are stored trimmed; the description is kept exactly as
        // typed.
        lines.append(MakeAntDbsRow(r.partNumber.trimmed(), r.description, r.gainDbi.trimmed(),
                                   r.gainDbd.trimmed(), r.vswr.trimmed()));
    }
    return lines;
}

bool AntDbsHeaderPresent(const TSite &site) {
    // An empty list counts as having its header, so a first list can still be saved.
    return site.AntDbsLines.isEmpty() || site.AntDbsLines.at(0).field(AntDbsCol::PartNumber) == HeaderKey;
}

// Returns no value on success and a message otherwise. The header check comes first, so a list
// with no header is never overwritten, not even by valid rows.
std::optional<QString> SaveCustomAntennas(TSite &site, const QVector<CustomAntennaRow> &rows) {
    if (!AntDbsHeaderPresent(site))
        return AntDbsHeaderMissingMessage();
    std::variant<QStringList, QString> checked = CheckCustomAntennas(rows);
    if (const QString *message = std::get_if<QString>(&checked))
        return *message;
    site.SaveUserAntennas(std::get<QStringList>(checked), site.Environment().folders);
    return std::nullopt;
}

// --- The page -------------------------------------------------------------------------

AntennaPage::AntennaPage(TSite &site, PageList &pages) : PageRules(site, pages) {
    // counts_ holds "1" to MaxAntennaCount as text, so count_ is the count minus one, for example
    // index 0 means one antenna.
    for (int n = 1; n <= MaxAntennaCount; ++n)
        counts_.append(QString::number(n));
}

QString AntennaPage::MountText() const {
    // Empty when no mount is selected (-1) or the index is outside the list.
    return mount_ >= 0 && mount_ < mounts_.count() ? mounts_.at(static_cast<size_t>(mount_)).Text : QString();
}

QString AntennaPage::AntennaPartNumber() const {
    return antenna_ >= 0 && antenna_ < antennas_.count()
               ? antennas_.at(static_cast<size_t>(antenna_)).partNumber()
               : QString();
}

QString AntennaPage::OtherAntennasCaption() const {
    // Names the list that ToggleSource switches to, not the list now shown.
    return nonMaker_ ? QStringLiteral("Corvane Antennas") : QStringLiteral("Non-Corvane Antennas");
}

// Keeps the current polarization by its text across the refill; when that text is not in the new
// list the first item is taken, or -1 when the list is empty.
void AntennaPage::RefillPolarizations(const QString &key) {
    const QString kept = PolarizationText();
    site_.Defaults().PolarizationChoices(polarizations_, key);
    polarization_ = polarizations_.indexOf(kept);
    if (polarization_ < 0 && !polarizations_.isEmpty())
        polarization_ = 0;
}

void AntennaPage::Show() {
    // Show resets the page's transient state, so every visit starts from the values stored in the
    // site.
    changed_ = false;
    notice_.reset();
    filter_.clear();
    connectors_ = {QStringLiteral("Type N"), QStringLiteral("DIN"), QStringLiteral("UHF")};
    patterns_ = {QStringLiteral("Omnidirectional"), QStringLiteral("Sector")};
    int low = 0;
    // Example: a LowFrequency of "450" keeps UHF and sets the jumper grade and attach values;
    // "850" or text that is not a number removes UHF.
    if (fmt::tryToInt(site_.LowFrequency.trimmed(), low) && low < UhfBelow) {
        site_.TopJumperGrade = 2;
        site_.BottomJumperGrade = 2;
        site_.TopConnectAttach = 0;
        site_.BottomConnectAttach = 0;
    } else {
        connectors_.removeAll(QStringLiteral("UHF"));
    }
    // The settings list the omnidirectional choices under "Omni", as the
    // list step reads them.
    const bool omni = site_.AntennaPattern == QLatin1String("Omnidirectional");
    site_.Defaults().PolarizationChoices(polarizations_,
                                         omni ? QStringLiteral("Omni") : site_.AntennaPattern);
    // Each index is -1 when the stored text is not in its list; Check then blocks Next until a
    // choice is made.
    count_ = counts_.indexOf(QString::number(site_.AntennaCount));
    polarization_ = polarizations_.indexOf(site_.Polarization);
    connector_ = connectors_.indexOf(site_.AntennaConnector);
    pattern_ = patterns_.indexOf(site_.AntennaPattern);

    nonMaker_ = false;
    // While showing_ is set, PageListRule does nothing, so rebuilding the lists queues no pages;
    // the guard clears the flag on every way out of Show.
    showing_ = true;
    struct EndOfShow {
        bool &showing;
        ~EndOfShow() { showing = false; }
    } endOfShow{showing_};
    otherEnabled_ = mountEnabled_ = weatherEnabled_ = countEnabled_ = true;
    // ToggleSource flips nonMaker_ from false to true and fills the non-maker list.
    if (site_.OtherMakerAntenna)
        ToggleSource();
    else
        BuildAntennaList();
    // An empty list switches to the other source. Outside the customer edition the toggle is then
    // disabled, and a non-maker result gets the N/A options.
    if (antennas_.empty()) {
        ToggleSource();
        if (!site_.Defaults().IsCustomerEdition())
            otherEnabled_ = false;
        if (nonMaker_)
            NotApplicableOptions();
    }
    const int m = mounts_.indexOfText(site_.AntennaMount);
    // Stored mount by text, else the first one offered, else -1; weatherproofing below follows the
    // same rule.
    mount_ = m >= 0 ? m : (mounts_.empty() ? -1 : 0);
    const int w = weatherproofings_.indexOf(site_.AntennaWeatherproofing);
    weather_ = w >= 0 ? w : (weatherproofings_.isEmpty() ? -1 : 0);
    // The MicroSite count lock applies only to a maker antenna whose mount can actually be chosen.
    if (!nonMaker_ && !mountNotApplicable_)
        MountRule();
    showing_ = false;
    // A single PageListRule call, made after showing_ is cleared, reflects the page's starting
    // state.
    PageListRule();

    QStringList missing;
    if (site_.AntennaHeader.isEmpty())
        missing.append(
            QStringLiteral("The antenna catalog (ANTENNA.DAT) has no header line (the line whose "
                           "third column reads \"Part Number\"); the specifications are shown with "
                           "the program's own labels."));
    if (!AntDbsHeaderPresent(site_))
        missing.append(AntDbsHeaderMissingMessage());
    // Both header warnings are shown together, one per line.
    if (!missing.isEmpty())
        notice_ = missing.join(QLatin1Char('\n'));
}

// Checks the maker antenna part first and the non-maker part second; empty when the site holds
// neither.
QString AntennaPage::StoredAntennaPartNumber() const {
    const TPart *part = site_.FirstPart(Cat::Antenna);
    if (!part)
        part = site_.FirstPart(Cat::OtherMakerAntenna);
    return part ? part->PartNumber : QString();
}

void AntennaPage::BuildAntennaList() {
    const QString pattern = PatternText();
    // Polarization lists are keyed "Omni" for omnidirectional and "Sector" for anything else, and
    // the refill happens before the listing uses polarization_.
    RefillPolarizations(pattern == QLatin1String("Omnidirectional") ? QStringLiteral("Omni")
                                                                    : QStringLiteral("Sector"));
    site_.ListAntennas(allAntennas_, polarization_, pattern_, connector_);
    // The stored antenna: by its part number first, by its description only
    // when no part number matches.
    QString keep;
    // Example: a stored part whose number is no longer listed is still kept when a listed item's
    // text equals its full description.
    if (const TPart *part = site_.FirstPart(Cat::Antenna)) {
        for (const OptionItem &item : allAntennas_)
            if (item.partNumber() == part->PartNumber) {
                keep = item.partNumber();
                break;
            }
        if (keep.isEmpty()) {
            const QString described = part->FullDescription();
            for (const OptionItem &item : allAntennas_)
                if (item.Text == described) {
                    keep = item.partNumber();
                    break;
                }
        }
    }
    // Filter selects the kept part number if it survives the filter, else the first antenna.
    Filter(keep);
    PageListRule();
}

void AntennaPage::FillNonMakerList() {
    allAntennas_.clear();
    for (int i = 1; i < site_.AntDbsLines.size(); ++i) {
        const CatalogLine l = site_.AntDbsLines.at(i);
        // The description becomes the item text and the part number the item's value, as in the
        // maker list.
        allAntennas_.add(l.fieldString(AntDbsCol::Description), l.fieldString(AntDbsCol::PartNumber));
    }
    const TPart *part = site_.FirstPart(Cat::OtherMakerAntenna);
    Filter(part ? part->PartNumber : QString());
    NotApplicableOptions();
    PageListRule();
}

// Rebuilds antennas_ from allAntennas_. Example: filter "ab" keeps "XAB-1", because the match is a
// case-insensitive substring of the part number.
void AntennaPage::Filter(const QString &keepPartNumber) {
    antennas_.clear();
    for (const OptionItem &item : allAntennas_)
        if (filter_.isEmpty() || item.partNumber().contains(filter_, Qt::CaseInsensitive))
            antennas_.push_back(item);
    // Selection goes to the kept part number when it is visible, else to the first item, else -1
    // when nothing passes.
    int selected = antennas_.empty() ? -1 : 0;
    for (int i = 0; i < antennas_.count() && !keepPartNumber.isEmpty(); ++i)
        if (antennas_.at(static_cast<size_t>(i)).partNumber() == keepPartNumber) {
            selected = i;
            break;
        }
    AntennaSelection(selected);
}

// Unlike AntennaSelection, this also runs PageListRule; Filter calls AntennaSelection alone
// because its callers run the rule themselves.
void AntennaPage::SelectAntenna(int index) {
    AntennaSelection(index);
    PageListRule();
}

void AntennaPage::AntennaSelection(int index) {
    // An index outside the visible list clears the selection.
    antenna_ = index >= 0 && index < antennas_.count() ? index : -1;
    mountNotApplicable_ = false;
    const QString p = AntennaPartNumber();

    const CatalogLines &header = nonMaker_ ? site_.AntDbsHeader : site_.AntennaHeader;
    // Labels come from the catalog's header line when present, otherwise from the built-in header
    // text.
    const QStringList labels = header.isEmpty()
                                   ? SplitFields(nonMaker_ ? AntDbsHeaderLine() : AntennaHeaderLine())
                                   : header.at(0).fields();
    QStringList values;
    if (!p.isEmpty()) {
        const CatalogLines &data = nonMaker_ ? site_.AntDbsDigest : site_.AntennaLines;
        // The antenna's data line is found by part number; when it is missing, values stays empty
        // and every spec shows its label with an empty value.
        const int line = data.indexOf(CatalogCol::PartNumber, p);
        if (line >= 0)
            values = data.at(line).fields();
    }

    // A built-in mount replaces the mount list with N/A and disables it, leaving the count free.
    if (MountBuiltIn(p)) {
        mountNotApplicable_ = true;
        mounts_.clear();
        mounts_.add(NotApplicable);
        mount_ = 0;
        mountEnabled_ = false;
        countEnabled_ = true;
    } else {
        // Non-maker antennas never offer a mount choice.
        mountEnabled_ = !nonMaker_;
    }

    specs_.clear();
    for (int i = 0; i < labels.size(); ++i)
        specs_.append({labels.at(i), i < values.size() ? values.at(i) : QString()});

    // Only a picked maker antenna rebuilds its options; non-maker antennas keep the N/A options
    // from NotApplicableOptions.
    if (!p.isEmpty() && !nonMaker_) {
        Options(values);
        MountRule();
    }
    description_ = antenna_ >= 0 ? antennas_.at(static_cast<size_t>(antenna_)).Text : QString();
}

void AntennaPage::Options(const QStringList &values) {
    // Columns past the end of a short line read as empty, so they offer nothing.
    auto col = [&values](int c) { return c < values.size() ? values.at(c) : QString(); };
    // A built-in mount already set N/A, so the mount list is left alone.
    if (!mountNotApplicable_) {
        const QString kept = MountText();
        mounts_.clear();
        const std::pair<int, const char *> mounts[] = {{AntennaCol::TiltMount, "Tilt"},
                                                       {AntennaCol::NoTiltMount, "No Tilt"},
                                                       {AntennaCol::TubeMount, "Tube"},
                                                       {AntennaCol::MicroSiteMount, "MicroSite"}};
        // A mount is offered when its column holds a value, and that value becomes the item's part
        // number, which Write adds as the mount part.
        for (const auto &[column, text] : mounts)
            if (!col(column).isEmpty())
                mounts_.add(QString::fromLatin1(text), col(column));
        if (mounts_.empty()) {
            // No mount offered: none is added, as for a built-in mount.
            mountNotApplicable_ = true;
            mounts_.add(NotApplicable);
            mountEnabled_ = false;
        }
        const int m = mounts_.indexOfText(kept);
        // The previous mount is kept by its text when it is still offered, else the first mount is
        // taken.
        mount_ = m >= 0 ? m : 0;
    }

    const QString keptWeather = WeatherproofingText();
    weatherproofings_.clear();
    // Cold Shrink is offered when any one of the three cable-size kit columns has a value.
    if (!col(AntennaCol::ColdShrinkKit500).isEmpty() || !col(AntennaCol::ColdShrinkKit625).isEmpty() ||
        !col(AntennaCol::ColdShrinkKit875).isEmpty())
        weatherproofings_.append(ColdShrink);
    if (!col(AntennaCol::TraditionalWeatherproofing).isEmpty())
        weatherproofings_.append(Traditional);
    // Weatherproofing is enabled only when there is a real choice; otherwise the list holds the
    // single N/A entry.
    weatherEnabled_ = !weatherproofings_.isEmpty();
    if (weatherproofings_.isEmpty())
        weatherproofings_.append(NotApplicable);
    const int w = weatherproofings_.indexOf(keptWeather);
    weather_ = w >= 0 ? w : 0;
}

// Used for non-maker antennas: mount and weatherproofing are fixed at N/A while the count stays
// open.
void AntennaPage::NotApplicableOptions() {
    mounts_.clear();
    mounts_.add(NotApplicable);
    mount_ = 0;
    weatherproofings_ = {NotApplicable};
    weather_ = 0;
    mountEnabled_ = weatherEnabled_ = false;
    countEnabled_ = true;
}

// Example: MicroSite sets count_ to the index of "3", which is 2, and locks it; any other mount
// unlocks the count.
void AntennaPage::MountRule() {
    countEnabled_ = true;
    if (MountText() == MicroSite) {
        count_ = counts_.indexOf(QString::number(MicroSiteAntennas));
        countEnabled_ = false;
    }
}

void AntennaPage::PageListRule() {
    // Skipped during Show and for a new design.
    if (showing_ || NewDesign())
        return;
    // The page that builds the antenna end's weatherproofing: the top jumper
    // page when a top jumper is used, else the main feeder page.
    const bool topJumper =
        site_.JumperUsed == JumperUse::TopAndBottom || site_.JumperUsed == JumperUse::TopOnly;
    // Compares the page's choices with the values stored in the site, not with the previous click.
    const bool antennaEndChanged = AntennaPartNumber() != StoredAntennaPartNumber() ||
                                   nonMaker_ != site_.OtherMakerAntenna ||
                                   WeatherproofingText() != site_.AntennaWeatherproofing;
    bool changed = false;
    // A frequency or connector change queues all five follow-on pages; a count or polarization
    // change queues only main feeder and hardware.
    if (site_.FrequencyChanged || ConnectorText() != site_.AntennaConnector) {
        for (PageId p :
             {PageId::Jumpers, PageId::TopJumper, PageId::BottomJumper, PageId::MainFeeder, PageId::Hardware})
            pages_.Add(p);
        changed = true;
    } else if (AntennaCountText() != QString::number(site_.AntennaCount) ||
               PolarizationText() != site_.Polarization) {
        pages_.Add(PageId::MainFeeder);
        pages_.Add(PageId::Hardware);
        changed = true;
    }
    // Example: a polarization change plus a new antenna with a top jumper queues MainFeeder,
    // Hardware and TopJumper, since the second branch does not add TopJumper.
    if (!changed && antennaEndChanged) {
        pages_.Add(topJumper ? PageId::TopJumper : PageId::MainFeeder);
        changed = true;
    } else if (changed && antennaEndChanged && topJumper) {
        pages_.Add(PageId::TopJumper);
    }
    if (changed) {
        changed_ = true;
    } else if (FirstPage()) {
        for (PageId p : {PageId::Jumpers, PageId::TopJumper, PageId::BottomJumper, PageId::MainFeeder,
                         PageId::Hardware, PageId::LegMount})
            pages_.Remove(p);
        changed_ = false;
    }
}

// --- Click steps ------------------------------------------------------------------------

void AntennaPage::SetConnector(int index) {
    // An out-of-range index becomes -1. Connector, pattern and polarization filter only the maker
    // list, so only that list is rebuilt.
    connector_ = index >= 0 && index < connectors_.size() ? index : -1;
    if (!nonMaker_)
        BuildAntennaList();
    else
        PageListRule();
}

void AntennaPage::SetPattern(int index) {
    pattern_ = index >= 0 && index < patterns_.size() ? index : -1;
    if (!nonMaker_)
        BuildAntennaList();
    else
        PageListRule();
}

void AntennaPage::SetPolarization(int index) {
    polarization_ = index >= 0 && index < polarizations_.size() ? index : -1;
    if (!nonMaker_)
        BuildAntennaList();
    else
        PageListRule();
}

void AntennaPage::SetAntennaCount(int index) {
    count_ = index >= 0 && index < counts_.size() ? index : -1;
    PageListRule();
}

void AntennaPage::SetMount(int index) {
    mount_ = index >= 0 && index < mounts_.count() ? index : -1;
    // A mount change can lock or unlock the count before the pages are reconsidered.
    MountRule();
    PageListRule();
}

void AntennaPage::SetWeatherproofing(int index) {
    weather_ = index >= 0 && index < weatherproofings_.size() ? index : -1;
    PageListRule();
}

void AntennaPage::ToggleSource() {
    if (nonMaker_) {
        nonMaker_ = false;
        // Mount and weatherproofing are re-enabled first, and AntennaSelection or Options may
        // disable them again for the antenna that gets picked.
        mountEnabled_ = weatherEnabled_ = true;
        BuildAntennaList();
    } else {
        nonMaker_ = true;
        FillNonMakerList();
    }
}

void AntennaPage::SetPartNumberFilter(const QString &text) {
    filter_ = text.trimmed();
    // The current antenna stays selected when it still matches the new filter.
    Filter(AntennaPartNumber());
    PageListRule();
}

void AntennaPage::ShowCustomAntennas() {
    // Forces the non-maker view and refills it from AntDbsLines even when it is already shown.
    nonMaker_ = true;
    FillNonMakerList();
}

// --- Pictures and the pattern program -----------------------------------------------------

std::optional<AntennaPage::Picture> AntennaPage::ConnectorPicture() const {
    const QString c = ConnectorText();
    if (c == QLatin1String("Type N"))
        return Picture{QStringLiteral("429-1.GIF"), 220, 180};
    if (c == QLatin1String("DIN"))
        return Picture{QStringLiteral("430-1.GIF"), 220, 180};
    return std::nullopt;
}

std::optional<AntennaPage::Picture> AntennaPage::PatternPicture() const {
    const QString p = PatternText();
    if (p == QLatin1String("Omnidirectional"))
        return Picture{QStringLiteral("OMNI.GIF"), 285, 190};
    if (p == QLatin1String("Sector"))
        return Picture{QStringLiteral("SECTOR.GIF"), 285, 190};
    return std::nullopt;
}

std::optional<AntennaPage::Picture> AntennaPage::PolarizationPicture() const {
    // The picture follows the polarization list's own selection.
    if (polarization_ == 0)
        return Picture{QStringLiteral("2TO1.GIF"), 550, 180};
    if (polarization_ == 1)
        return Picture{QStringLiteral("3TO2.GIF"), 550, 180};
    return std::nullopt;
}

std::optional<AntennaPage::Picture> AntennaPage::MountPicture() const {
    const QString m = MountText();
    if (m.isEmpty() || m == NotApplicable)
        return std::nullopt;
    if (m == QLatin1String("Tilt"))
        return Picture{QStringLiteral("SEC-TILT.GIF"), 180, 180};
    if (m == QLatin1String("No Tilt"))
        return Picture{QStringLiteral("SECFLUSH.GIF"), 180, 180};
    if (m == QLatin1String("Tube"))
        return Picture{QStringLiteral("SEC-TUBE.GIF"), 180, 180};
    // Every mount text other than the three above gets the MicroSite picture.
    return Picture{QStringLiteral("MICRO.GIF"), 180, 180};
}

std::optional<AntennaPage::Picture> AntennaPage::WeatherproofingPicture() const {
    const QString w = WeatherproofingText();
    if (w.isEmpty() || w == NotApplicable)
        return std::nullopt;
    if (w == ColdShrink)
        return Picture{QStringLiteral("COLD.GIF"), 220, 180};
    // Every weatherproofing other than Cold Shrink gets the Traditional picture.
    return Picture{QStringLiteral("P565.GIF"), 200, 230};
}

// Returns the lookup's message when the program is not found, or a message when the runner returns
// -1; the part number is the only argument, and none is passed when no antenna is picked.
std::optional<QString> AntennaPage::PatternInformation(const ProgramRunner &run) const {
    const std::variant<AntennaProgram, QString> found = FindAntennaProgram(QStringLiteral("SPECS.EXE"));
    if (const QString *message = std::get_if<QString>(&found))
        return *message;
    const AntennaProgram &program = std::get<AntennaProgram>(found);
    const QString p = AntennaPartNumber();
    if (run(program.program, p.isEmpty() ? QStringList() : QStringList{p}, program.folder) == -1)
        return QStringLiteral("Could not run file");
    return std::nullopt;
}

// --- Next ---------------------------------------------------------------------------------

std::optional<PageMessage> AntennaPage::Check() {
    // The checks run in order antenna, count, connector, pattern, and the first one missing is
    // reported with the key of its field; polarization, mount and weatherproofing are not checked.
    if (antenna_ < 0)
        return PageMessage{QStringLiteral("Please Pick an Antenna Before Continuing"),
                           platform::MsgKind::Information, QStringLiteral("Antenna")};
    if (count_ < 0)
        return PageMessage{QStringLiteral("Please choose the number of antennas."),
                           platform::MsgKind::Information, QStringLiteral("AntennaCount")};
    if (connector_ < 0)
        return PageMessage{QStringLiteral("Please choose the connector type."),
                           platform::MsgKind::Information, QStringLiteral("Connector")};
    if (pattern_ < 0)
        return PageMessage{QStringLiteral("Please choose the pattern type."), platform::MsgKind::Information,
                           QStringLiteral("Pattern")};
    return std::nullopt;
}

void AntennaPage::Write() {
    const QString p = AntennaPartNumber();
    // Relies on Check having passed, which guarantees count_ is at least 0.
    const int count = counts_.at(count_).toInt();
    const bool countChanged = count != site_.AntennaCount;
    site_.AntennaCount = count;
    site_.Polarization = PolarizationText();
    site_.AntennaConnector = ConnectorText();
    site_.AntennaPattern = PatternText();
    site_.AntennaMount = MountText();
    site_.AntennaWeatherproofing = WeatherproofingText();
    // DIN gives "DF" and UHF gives "UF"; anything else, including Type N or no choice, gives "NF".
    site_.AntennaConnectorCode = site_.AntennaConnector == QLatin1String("DIN")   ? QStringLiteral("DF")
                                 : site_.AntennaConnector == QLatin1String("UHF") ? QStringLiteral("UF")
                                                                                  : QStringLiteral("NF");
    // All four antenna categories are cleared first, so repeated Next clicks leave a single set of
    // parts.
    for (int category : {Cat::Antenna, Cat::OtherMakerAntenna, Cat::AntennaMount, Cat::AntennaExtra})
        site_.RemoveParts(category);

    site_.OtherMakerAntenna = nonMaker_;
    // The non-maker list is written back whole on every Next; a file without
    // its header line is left as it is, and a missing one is made with it.
    const CatalogFolders &folders = site_.Environment().folders;
    if (site_.AntDbsLines.isEmpty())
        site_.SaveUserAntennas({}, folders);
    else if (AntDbsHeaderPresent(site_))
        WriteCatalogFile(site_.AntDbsLines, 0, QStringLiteral("ANTDBS.DAT"), folders);

    // A non-maker antenna adds only the antenna part, with no mount or extras.
    int category = Cat::OtherMakerAntenna;
    if (!nonMaker_) {
        category = Cat::Antenna;
        const QString mount = mount_ >= 0 && mount_ < mounts_.count()
                                  ? mounts_.at(static_cast<size_t>(mount_)).partNumber()
                                  : QString();
        if (!mountNotApplicable_ && !mount.isEmpty()) {
            const int i = site_.AddPart(mount, {}, Cat::AntennaMount);
            // One mount per antenna. For the extras, 6 omnidirectional antennas get 6 mounting
            // kits, while a sector site gets one sector kit.
            site_.Part(i).Quantity = site_.AntennaCount;
        }
        if (site_.Defaults().IsCustomerEdition()) {
            const bool sector = site_.AntennaPattern == QLatin1String("Sector");
            const int i = site_.AddPart(sector ? SectorAccessory : MountingAccessory, {}, Cat::AntennaExtra);
            site_.Part(i).Quantity = sector ? 1 : site_.AntennaCount;
        }
    }
    // The antenna part is added last, with the chosen count as its quantity.
    const int i = site_.AddPart(p, {}, category);
    site_.Part(i).PartNumber = p;
    site_.Part(i).Quantity = site_.AntennaCount;

    // The feeder runs follow the number of antennas (cut to it or copied up
    // to it), after the antenna is in place: the antenna end's
    // weatherproofing is the new antenna's.
    if (countChanged && site_.PartCount(Cat::Feeder) > 0)
        GenerateFeederParts(site_, -1);

    // The flag makes later visits run PageListRule's first branch, which queues every follow-on
    // page.
    if (!NewDesign() && changed_)
        site_.FrequencyChanged = true;
}

// --- Answers -------------------------------------------------------------------------------

QStringList AntennaPage::AnswerKeys() const {
    // Lists the keys that Answer accepts, each with a short guide to its allowed values.
    return {QStringLiteral("NonCorvaneAntennas: Y or N, the list of non-Corvane antennas"),
            QStringLiteral("Connector: Type N, DIN or UHF (below 800 MHz)"),
            QStringLiteral("Pattern: Omnidirectional or Sector"),
            QStringLiteral("Polarization: an item of the pattern's polarization list"),
            QStringLiteral("Antenna: the description or part number of a listed antenna"),
            QStringLiteral("Mount: Tilt, No Tilt, Tube or MicroSite, as the antenna offers"),
            QStringLiteral("Weatherproofing: Cold Shrink or Traditional, as the antenna offers"),
            QStringLiteral("AntennaCount: 1 to 18")};
}

std::optional<PageMessage> AntennaPage::Answer(const QString &key, const QString &value) {
    // Requires an exact text match in the given list, then calls the same setter a click would
    // call.
    auto pick = [&](const QStringList &list, void (AntennaPage::*set)(int)) -> std::optional<PageMessage> {
        const int i = list.indexOf(value);
        if (i < 0)
            return NotOffered(key, value);
        (this->*set)(i);
        return std::nullopt;
    };
    if (key == QLatin1String("NonCorvaneAntennas")) {
        if (value != QLatin1String("Y") && value != QLatin1String("N"))
            return NotOffered(key, value);
        // Toggles only when the requested source differs from the one shown.
        if ((value == QLatin1String("Y")) != nonMaker_)
            ToggleSource();
        return std::nullopt;
    }
    if (key == QLatin1String("Connector"))
        return pick(connectors_, &AntennaPage::SetConnector);
    if (key == QLatin1String("Pattern"))
        return pick(patterns_, &AntennaPage::SetPattern);
    if (key == QLatin1String("Polarization"))
        return pick(polarizations_, &AntennaPage::SetPolarization);
    if (key == QLatin1String("Weatherproofing")) {
        if (!weatherEnabled_)
            return NotOffered(key, value);
        return pick(weatherproofings_, &AntennaPage::SetWeatherproofing);
    }
    if (key == QLatin1String("AntennaCount")) {
        // A locked count accepts only its current value, for example "3" under MicroSite, and
        // rejects "4".
        if (!countEnabled_ && value != AntennaCountText())
            return NotOffered(key, value);
        return pick(counts_, &AntennaPage::SetAntennaCount);
    }
    if (key == QLatin1String("Mount")) {
        // A disabled mount accepts only its current text and changes nothing.
        if (!mountEnabled_)
            return value == MountText() ? std::nullopt : std::optional<PageMessage>(NotOffered(key, value));
        return pick(mounts_.texts(), &AntennaPage::SetMount);
    }
    if (key == QLatin1String("Antenna")) {
        // Matches the visible, filtered list by description first and by part number only when no
        // description matches.
        int i = antennas_.indexOfText(value);
        for (int j = 0; i < 0 && j < antennas_.count(); ++j)
            if (antennas_.at(static_cast<size_t>(j)).partNumber() == value)
                i = j;
        if (i < 0)
            return NotOffered(key, value);
        SelectAntenna(i);
        return std::nullopt;
    }
    // Any other key is reported as unknown.
    return UnknownKey(key);
}

} // namespace vema::wizard
