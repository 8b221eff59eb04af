/*
 * Keeps the seven site particulars in a local array between Show and Write, while band choices go
 * straight into the design. Show gives a design without a band the default one, sets the mobile
 * link, copies the particulars in (a blank date becomes today) and applies the band. SetBand and
 * the "Band" answer change the band and apply it again. ApplyBand sets the cable loss and reads
 * the base frequency from the band's line of AMPFreq.dat, keeping any failure as a message in
 * problem_ instead of throwing.
 */
#include "planner/repeater/amp_freq_page.h"

#include "common/platform/formats.h"

#include <cmath>

namespace vema::repeater {

namespace {
// Same order as the Particular enum, and field maps each index to the matching TAmpFile member.
const char *const Keys[AmpFreqPage::ParticularCount] = {
    "CompanyName", "Author", "Date", "SiteName", "SiteNumber", "JobNumber", "ProposalNumber"};

// Any index outside the first six, negative ones included, lands on ProposalNumber, so field never
// returns a null pointer.
QString *field(TAmpFile &info, int particular) {
    switch (particular) {
    case AmpFreqPage::CompanyName:
        return &info.CompanyName;
    case AmpFreqPage::Author:
        return &info.Author;
    case AmpFreqPage::Date:
        return &info.Date;
    case AmpFreqPage::SiteName:
        return &info.SiteName;
    case AmpFreqPage::SiteNumber:
        return &info.SiteNumber;
    case AmpFreqPage::JobNumber:
        return &info.JobNumber;
    default:
        return &info.ProposalNumber;
    }
}
} // namespace

const char *AmpFreqPage::ParticularKey(int particular) {
    return Keys[std::clamp(particular, 0, ParticularCount - 1)];
}

void AmpFreqPage::Show() {
    // A negative band index marks a design that has never had a band. Only then are the default
    // band key and its output power set.
    if (design_.BandIndex < 0) {
        design_.BandIndex = DefaultBand;
        design_.BandKey = QLatin1String(BandAt(DefaultBand).bandKey);
        design_.RepeaterAmp.MaxOutputPower = BandAt(DefaultBand).maxOutputPower;
    }
    design_.MobileLink.AntennaHeight = design_.MobileHeight();
    design_.MobileLink.EIRP = MobileEIRP;
    for (int i = 0; i < ParticularCount; ++i)
        particulars_[i] = *field(design_.SiteInfo, i);
    // Only an empty date is filled, so a date typed earlier or already in the design is kept.
    if (particulars_[Date].isEmpty())
        particulars_[Date] = fmt::date(design_.Today());
    ApplyBand();
}

void AmpFreqPage::SetBand(int index) {
    const Band &band = BandAt(index);
    // The stored index is clamped to the band count.
    design_.BandIndex = std::clamp(index, 0, BandCount - 1);
    design_.BandKey = QLatin1String(band.bandKey);
    design_.RepeaterAmp.MaxOutputPower = band.maxOutputPower;
    ApplyBand();
}

void AmpFreqPage::ApplyBand() {
    const int index = design_.BandIndex;
    design_.RepeaterCable.LossPer100 = BandAt(index).lossPer100;
    design_.UpdateRuns();
    // problem_ is cleared first, so a band whose frequency reads correctly removes the message
    // left by an earlier one.
    problem_.clear();
    const QString file = QStringLiteral("AMPFreq.dat");
    try {
        const QStringList &lines = design_.Data().Lines(file);
        // Line n of the file (0-based) holds band n's frequency: index 3 reads the fourth line,
        // and a file of 3 lines reports that band as missing. On any problem, the base frequency
        // keeps its previous value.
        const QString text = index < lines.size() ? lines.at(index).trimmed() : QString();
        double mhz = 0;
        if (index >= lines.size())
            problem_ =
                QStringLiteral("%1 has no frequency for the %2 band (line %3): the file holds %4 lines.")
                    .arg(file, QLatin1String(BandAt(index).name))
                    .arg(index + 1)
                    .arg(lines.size());
        else if (!fmt::tryToFloat(text, mhz) || !std::isfinite(mhz) || mhz <= 0)
            problem_ = QStringLiteral("%1, line %2: \"%3\" is not a frequency in MHz.")
                           .arg(file)
                           .arg(index + 1)
                           .arg(text);
        else
            design_.BaseLink.Frequency = static_cast<float>(mhz);
    } catch (const Error &e) {
        // Errors from reading the data file become the page's message instead of leaving the page.
        problem_ = e.message();
    }
}

const QString &AmpFreqPage::Particular(int particular) const {
    return particulars_[std::clamp(particular, 0, ParticularCount - 1)];
}

void AmpFreqPage::SetParticular(int particular, const QString &text) {
    particulars_[std::clamp(particular, 0, ParticularCount - 1)] = text;
}

// Particulars reach the design only here, so edits made after Show stay local until Write runs.
void AmpFreqPage::Write() {
    for (int i = 0; i < ParticularCount; ++i)
        *field(design_.SiteInfo, i) = particulars_[i];
}

std::optional<PageMessage> AmpFreqPage::Answer(const QString &key, const QString &value) {
    // Particular keys match case-sensitively and take any text. "Band" goes through BandIndexOf,
    // and an unknown band name is refused.
    for (int i = 0; i < ParticularCount; ++i)
        if (key == QLatin1String(Keys[i])) {
            SetParticular(i, value);
            return std::nullopt;
        }
    if (key == QLatin1String("Band")) {
        const int band = BandIndexOf(value);
        if (band < 0)
            return NotOffered(key, value);
        SetBand(band);
        return std::nullopt;
    }
    return UnknownKey(key);
}

QStringList AmpFreqPage::AnswerKeys() const {
    QStringList bands;
    for (int i = 0; i < BandCount; ++i)
        bands << QLatin1String(BandAt(i).name);
    QStringList keys;
    for (const char *k : Keys)
        keys << QLatin1String(k) + QStringLiteral(": any text (report headers)");
    keys << QStringLiteral("Band: ") + bands.join(QStringLiteral(", ")) +
                QStringLiteral(" (PCS A-Band unless given)");
    return keys;
}

} // namespace vema::repeater
