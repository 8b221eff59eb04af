/*
 * Drives the site and frequency page. Show copies the design's particulars into texts_ and selects
 * the button of the design's band. Picking a band rewrites the design's band edges and adjusts the
 * page list. Check refuses a missing band, band edges that are not whole numbers or a bad date,
 * and asks the user to confirm a changed band. Write stores the texts and saves the user band
 * lines. bandAtShow_ records the band seen at Show, so later steps can tell that the band changed;
 * bandChangeConfirmed_ carries Check's confirmation to Write, so Check must run before Write.
 * Answer replays the same choices from an answers file.
 */
#include "planner/wizard/site_freq_page.h"

#include "common/platform/errors.h"
#include "common/platform/formats.h"
#include "common/platform/prompt.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/defaults.h"
#include "planner/core/part.h"
#include "planner/core/site.h"

namespace vema::wizard {

namespace {

// The answer keys of the particulars, in the order of the ParticularCount enumerators: Answer
// stores each value by this position, and AnswerKeys replaces the Date entry by that index.
const char *const kParticularKeys[SiteFreqPage::ParticularCount] = {
    "CompanyName", "Author",     "Date",   "SiteName",  "SiteNumber",
    "JobNumber",   "ProposalNo", "ShipTo", "ShipMethod"};

// A caption compared without regard to letter case and runs of blanks.
QString comparable(const QString &caption) {
    // simplified() trims the text and collapses each run of blanks to one space, so captions that
    // differ only in padding or case compare equal.
    return caption.simplified().toLower();
}

// The pages a band change makes the user walk again, after this one.
const PageId kLaterPages[] = {PageId::Antenna,       PageId::SiteLocation,   PageId::Jumpers,
                              PageId::TopJumper,     PageId::BottomJumper,   PageId::MainFeeder,
                              PageId::Hardware,      PageId::LegMount,       PageId::Gps,
                              PageId::Configuration, PageId::Congratulations};

} // namespace

const std::array<BandButton, 8> &StandardBandButtons() {
    // The first StandardBandCount buttons show these fixed captions in place of the catalog line's
    // own; their runs of blanks only align the text, and comparable ignores them.
    static const std::array<BandButton, 8> buttons{{
        {"radESMR806", QStringLiteral("ESMR                        806-866 MHz"),
         QStringLiteral("Extended Service Mobile Radio")},
        {"radAMPS824", QStringLiteral("AMPS                        824-896 MHz"),
         QStringLiteral("Advanced Mobile Phone Service")},
        {"radGSMTACS890", QStringLiteral("GSM/TACS               890-960 MHz"),
         QStringLiteral("Global Standard for Mobile communications")},
        {"radNarrowPCSRecv901", QStringLiteral("Narrow Band PCS (receive)       901-902 MHz"),
         QStringLiteral("Traditional Paging ")},
        {"radNarrowPCSTrans928", QStringLiteral("Narrow Band PCS (transmit)       928-944 MHz"),
         QStringLiteral("Traditional Paging ")},
        {"radNarrowPCSTxRx901", QStringLiteral("Narrow Band PCS (Tx and Rx)   901-944 MHz"),
         QStringLiteral("Traditional Paging ")},
        {"radWidePCSTxRx1710", QStringLiteral("Wide Band PCS (Tx and Rx)     1710-1880 MHz"),
         QStringLiteral("Personal Communications System")},
        {"radWidePCSTxRx1850", QStringLiteral("Wide Band PCS (Tx and Rx)    1850-1990 MHz"),
         QStringLiteral("Personal Communications System")},
    }};
    return buttons;
}

// --- Show -------------------------------------------------------------------------

void SiteFreqPage::Show() {
    texts_[CompanyName] = site_.CompanyName;
    texts_[Author] = site_.Author;
    // DesignDate is held as a serial day number and shown as date text; Check and Write parse that
    // text back.
    texts_[Date] = fmt::date(fmt::serialToDate(site_.DesignDate));
    texts_[SiteName] = site_.SiteName;
    texts_[SiteNumber] = site_.SiteNumber;
    texts_[JobNumber] = site_.JobNumber;
    texts_[ProposalNo] = site_.ProposalNo;
    texts_[ShipTo] = site_.ShipTo;
    texts_[ShipMethod] = site_.ShipMethod;

    bandAtShow_ = site_.FrequencyBand;
    bandChangeConfirmed_ = false;
    selected_ = -1;
    // Band 0 means that no band is chosen: no button is selected and the page list is left as it
    // is.
    if (site_.FrequencyBand == 0)
        return;
    // The band is found by the Id column among the button lines only, so a band beyond the last
    // button counts as undefined.
    const int line = LineOfBand(site_.FrequencyBand);
    const QString low = site_.LowFrequency.trimmed();
    const QString high = site_.HighFrequency.trimmed();
    if (line < 0) {
        platform::prompt().message(platform::MsgKind::Warning,
                                   QStringLiteral("This design's band (%1-%2 MHz) is not one of the bands "
                                                  "defined on this computer. The design keeps its band "
                                                  "until another band is picked.")
                                       .arg(low, high));
        return;
    }
    // The design's band edges stay; a design that has none (a new design)
    // takes those of its band.
    const CatalogLine l = site_.FreqLines.at(line);
    const QString lineLow = l.fieldString(FreqCol::LowFrequency).trimmed();
    const QString lineHigh = l.fieldString(FreqCol::HighFrequency).trimmed();
    if (low.isEmpty() && high.isEmpty()) {
        site_.LowFrequency = FitField(lineLow, Str75);
        site_.HighFrequency = FitField(lineHigh, Str75);
    } else if (low != lineLow || high != lineHigh) {
        // Differing edges only raise a warning; the design keeps its own edges, and they are not
        // overwritten by the line's.
        platform::prompt().message(
            platform::MsgKind::Warning,
            QStringLiteral("This design's band \"%1\" is %2-%3 MHz, but on this computer that band is "
                           "%4-%5 MHz. The design keeps %2-%3 MHz until another band is picked.")
                .arg(l.fieldString(FreqCol::Name).trimmed(), low, high, lineLow, lineHigh));
    }
    // Only a band found on a button is selected, and only then does ListStep run, so Show can
    // change the page list.
    selected_ = line;
    ListStep();
}

int SiteFreqPage::LineOfBand(int band) const {
    const int lines = std::min(site_.FreqLines.size(), BandButtonCount);
    for (int i = 0; i < lines; ++i) {
        int id = 0;
        // A line whose Id does not parse as an integer is skipped rather than ending the search.
        if (fmt::tryToInt(site_.FreqLines.at(i).field(FreqCol::Id).toString().trimmed(), id) && id == band)
            return i;
    }
    return -1;
}

// --- Bands --------------------------------------------------------------------------

QString SiteFreqPage::ButtonCaption(int button) const {
    // Standard buttons always show their fixed captions, whatever their catalog line holds.
    if (button >= 0 && button < StandardBandCount)
        return StandardBandButtons()[static_cast<size_t>(button)].caption;
    if (!ButtonEnabled(button))
        return QStringLiteral("Undefined");
    const CatalogLine l = site_.FreqLines.at(button);
    // The fields are joined without trimming, so any padding in the catalog fields stays in the
    // caption.
    return l.fieldString(FreqCol::Name) + l.fieldString(FreqCol::LowFrequency) + QLatin1Char('-') +
           l.fieldString(FreqCol::HighFrequency) + QStringLiteral(" MHz");
}

bool SiteFreqPage::ButtonEnabled(int button) const {
    if (button >= 0 && button < StandardBandCount)
        return true;
    // A custom button is enabled only when a catalog line exists for it.
    return button >= StandardBandCount && button < BandButtonCount && button < site_.FreqLines.size();
}

bool SiteFreqPage::SelectBand(int button) {
    // Unlike ButtonEnabled, this also requires a catalog line for a standard button; without one
    // nothing changes and false is returned.
    if (button < 0 || button >= BandButtonCount || button >= site_.FreqLines.size())
        return false;
    const CatalogLine l = site_.FreqLines.at(button);
    int id = 0;
    // An Id that is not a number or lies outside 1 to 255 falls back to the button position plus
    // one; for example, button 9 with an unreadable Id gets band 10. The range keeps the value
    // within the uint8_t cast below.
    if (!fmt::tryToInt(l.fieldString(FreqCol::Id).trimmed(), id) || id < 1 || id > 255)
        id = button + 1;
    site_.LowFrequency = FitField(l.fieldString(FreqCol::LowFrequency).trimmed(), Str75);
    site_.HighFrequency = FitField(l.fieldString(FreqCol::HighFrequency).trimmed(), Str75);
    site_.FrequencyBand = static_cast<std::uint8_t>(id);
    selected_ = button;
    // Runs on every successful pick, including a repeat pick of the same button, so the page list
    // is redone each time.
    ListStep();
    return true;
}

void SiteFreqPage::ListStep() {
    // A band changed since Show, a new design or a change already confirmed puts every needed page
    // back. Otherwise all later pages are taken out of the list.
    if (site_.FrequencyBand != bandAtShow_ || NewDesign() || site_.FrequencyChanged) {
        // The pages the design's choices call for, each at its place: the
        // jumper pages only for the jumpers the arrangement uses.
        for (PageId page : NewDesignPages(false)) {
            // Pages are added at their place in design order; for example, when only a top jumper
            // is used, BottomJumper is not added. A jumper page already in the list is not removed
            // here.
            if ((page == PageId::TopJumper && !HasTopJumper(site_.JumperUsed)) ||
                (page == PageId::BottomJumper && !HasBottomJumper(site_.JumperUsed)))
                continue;
            pages_.AddInDesignOrder(page);
        }
        // NewDesignPages(false) leaves the congratulations page out, so this setting alone decides
        // whether it is shown.
        if (site_.Defaults().NewSettings.value(QStringLiteral("Congrat")) == QLatin1String("Y"))
            pages_.AddInDesignOrder(PageId::Congratulations);
        else
            pages_.Remove(PageId::Congratulations);
    } else {
        for (PageId page : kLaterPages)
            pages_.Remove(page);
    }
}

std::optional<QString> SiteFreqPage::SetCustomBands(const std::vector<CustomBandRow> &rows, int currentRow) {
    // When the rows are refused, the band lines and the selection stay untouched.
    if (const std::optional<QString> refused = CheckCustomBands(rows))
        return refused;
    // The row of the user band the design had, to follow it to its new place.
    const int designRow = selected_ >= FirstCustomBandLine ? selected_ - FirstCustomBandLine : -1;

    CatalogLines &lines = site_.FreqLines;
    // Every user band line is dropped and rebuilt from the rows, so the lines from
    // FirstCustomBandLine on always match the table.
    lines.truncate(std::min(lines.size(), FirstCustomBandLine));
    for (const QString &line : CustomBandLines(rows))
        lines.append(line);

    // The row under the cursor wins; when it maps to no band, the design's former user band is
    // followed to its new place.
    int position = CustomBandPosition(rows, currentRow);
    if (position < 0)
        position = CustomBandPosition(rows, designRow);
    if (position >= 0 && FirstCustomBandLine + position < lines.size()) {
        // Also when its button was selected already: the band's line may have changed.
        SelectBand(FirstCustomBandLine + position);
    } else if (designRow >= 0) {
        // The design's user band is gone: the selection is cleared, but FrequencyBand and the band
        // edges keep their old values.
        selected_ = -1;
    }
    return std::nullopt;
}

// --- Next ---------------------------------------------------------------------------

std::optional<PageMessage> SiteFreqPage::Check() {
    // Reset first, so that a refusal or a declined change leaves Write with no band change to
    // flag.
    bandChangeConfirmed_ = false;
    if (site_.FrequencyBand == 0)
        return PageMessage{QStringLiteral("Please Pick a Frequency Before Continuing"),
                           platform::MsgKind::Plain, QStringLiteral("Band")};
    int low = 0, high = 0;
    // Both edges must parse as whole numbers; edges kept from an undefined band may fail this, and
    // Next then stops until a band is picked.
    if (!fmt::tryToInt(site_.LowFrequency.trimmed(), low) ||
        !fmt::tryToInt(site_.HighFrequency.trimmed(), high))
        return PageMessage{QStringLiteral("The band edges \"%1\" and \"%2\" are not whole numbers of MHz: "
                                          "define the band again or pick another.")
                               .arg(site_.LowFrequency, site_.HighFrequency),
                           platform::MsgKind::Error, QStringLiteral("Band")};
    QDate date;
    // The date is validated here only; Write converts the same text without checking it again.
    if (!fmt::tryToDate(texts_[Date].trimmed(), date))
        return PageMessage{QStringLiteral("'%1' is not a valid date").arg(texts_[Date]),
                           platform::MsgKind::Error, QStringLiteral("Date")};
    // A new design has no earlier choices to lose, so the user is never asked.
    if (site_.FrequencyBand != bandAtShow_ && !NewDesign()) {
        if (platform::prompt().message(platform::MsgKind::Warning,
                                       QStringLiteral("You have changed the Frequency and will need to "
                                                      "redefine the site.\nDo you wish to continue?"),
                                       platform::Buttons::YesNo) != platform::Answer::Yes)
            // The user declined: nothing more to say, the page stays.
            return PageMessage{QString(), platform::MsgKind::Warning, QStringLiteral("Band")};
        // Carried to Write, which only then sets FrequencyChanged; ListStep treats that flag as a
        // changed band on later picks.
        bandChangeConfirmed_ = true;
    }
    return std::nullopt;
}

void SiteFreqPage::Write() {
    // The date first: a date that is not valid stores nothing.
    const double designDate = fmt::dateToSerial(fmt::toDate(texts_[Date].trimmed()));
    // Set only after a confirmed change; a band that was not changed leaves any earlier
    // FrequencyChanged value as it is.
    if (bandChangeConfirmed_)
        site_.FrequencyChanged = true;
    site_.CompanyName = FitField(texts_[CompanyName], Str75);
    site_.Author = FitField(texts_[Author], Str75);
    site_.DesignDate = designDate;
    site_.SiteName = FitField(texts_[SiteName], Str75);
    site_.SiteNumber = FitField(texts_[SiteNumber], Str75);
    site_.JobNumber = FitField(texts_[JobNumber], Str75);
    site_.ProposalNo = FitField(texts_[ProposalNo], Str75);
    site_.ShipTo = FitField(texts_[ShipTo], Str75);
    site_.ShipMethod = FitField(texts_[ShipMethod], Str75);
    // Only the user band lines, from FirstCustomBandLine on, are written to this file.
    WriteCatalogFile(site_.FreqLines, FirstCustomBandLine, QStringLiteral("OthFreq.Dat"),
                     site_.Environment().folders);
}

// --- Answers file ----------------------------------------------------------------------

std::optional<PageMessage> SiteFreqPage::Answer(const QString &key, const QString &value) {
    // A particular stores the raw value; nothing is checked until Check runs.
    for (int i = 0; i < ParticularCount; ++i) {
        if (key == QLatin1String(kParticularKeys[i])) {
            texts_[static_cast<size_t>(i)] = value;
            return std::nullopt;
        }
    }
    if (key != QLatin1String("Band"))
        return UnknownKey(key);
    // Disabled buttons are skipped, so the caption "Undefined" never matches a value.
    for (int b = 0; b < BandButtonCount; ++b) {
        if (!ButtonEnabled(b) || comparable(ButtonCaption(b)) != comparable(value))
            continue;
        // A repeat of the selected band is skipped, so its page-list step does not run again.
        if (b != selected_)
            SelectBand(b);
        return std::nullopt;
    }
    return NotOffered(key, value);
}

QStringList SiteFreqPage::AnswerKeys() const {
    QStringList keys;
    for (const char *key : kParticularKeys)
        keys << QLatin1String(key) + QStringLiteral(": the typed text");
    // Date indexes the particulars, so this replaces the generic entry for the date key.
    keys[Date] = QStringLiteral("Date: the date as mm/dd/yyyy");
    keys << QStringLiteral("Band: the caption of a band button (runs of blanks need not match)");
    return keys;
}

} // namespace vema::wizard
