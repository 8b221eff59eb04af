/*
 * Holds the eight values of the critical-parameters page in values_ and copies each into the
 * shared design as it is set. SetValue rounds and clamps by the Ranges table, writes the design
 * field as an int or float, and recomputes the cable runs after a cable length changes. Show loads
 * the design's values, using the table's initial value wherever the design holds 0. Answer checks
 * answers-file text before calling SetValue. Write sets the downlink target and both path losses
 * from the stored heights, distances and band key.
 */
#include "planner/repeater/amp_base_page.h"

#include "common/platform/formats.h"
#include "planner/repeater/link_budget.h"

#include <algorithm>
#include <cmath>

namespace vema::repeater {

namespace {
// Distances run from 0.01: a link of length 0 has no path loss to speak of.
constexpr AmpBasePage::Range Ranges[AmpBasePage::ValueCount] = {
    {"BaseEIRP", "Base EIRP", 1, 100, 40, false, false},
    {"BaseAntennaHeight", "Base Antenna Height", 1, 200, 100, false, false},
    {"BaseToRepeaterDistance", "Base to Repeater Distance", 0.01, 20, 2.0, true, true},
    {"DonorAntennaHeight", "Donor Antenna Height", 1, 200, 50, false, false},
    {"NullAntennaHeight", "Null Antenna Height ", 1, 200, 75, false, false},
    {"Korax1Length", "Korax #1 Length", 1, 100, 10, false, false},
    {"Korax2Length", "Korax #2 Length", 1, 100, 20, false, false},
    {"RepeaterToMobileDistance", "Repeater to Mobile Distance", 0.01, 20, 2.0, true, true},
};

// Rounds to two decimals: 2.346 gives 234.6, nearbyint makes 235, and the result is 2.35.
double hundredths(double value) {
    return std::nearbyint(value * 100.0) / 100.0;
}
} // namespace

// Out-of-range numbers are clamped to the first or last row, so RangeOf(-1) gives BaseEIRP's range
// and RangeOf(99) MobileDistance's.
const AmpBasePage::Range &AmpBasePage::RangeOf(int value) {
    return Ranges[std::clamp(value, 0, ValueCount - 1)];
}

double AmpBasePage::Value(int value) const {
    return values_[std::clamp(value, 0, ValueCount - 1)];
}

void AmpBasePage::Show() {
    TRepeaterDesign &d = design_;
    // The cable type is set only when empty, so a type already in the design is kept when the page
    // is shown again.
    if (d.RepeaterCable.CableType.isEmpty())
        d.RepeaterCable.SetType(QLatin1String(RepeaterCableType));
    const double stored[ValueCount] = {double(d.BaseLink.EIRP),
                                       double(d.BaseLink.AntennaHeight),
                                       double(d.BaseLink.Distance),
                                       double(d.DonorAntenna.Height),
                                       double(d.NullAntenna.Height),
                                       double(d.RepeaterCable.DonorLength),
                                       double(d.RepeaterCable.NullLength),
                                       double(d.MobileLink.Distance)};
    // A stored 0 counts as unset: a design whose BaseLink.Distance is 0 gets 2.0. Each value goes
    // through SetValue, so it is rounded, clamped and written back to the design.
    for (int i = 0; i < ValueCount; ++i)
        SetValue(i, stored[i] != 0 ? stored[i] : Ranges[i].initial);
    // The mobile antenna height depends on the units, so it is refreshed here and again in
    // SetMetric.
    d.MobileLink.AntennaHeight = d.MobileHeight();
}

void AmpBasePage::SetValue(int value, double amount) {
    if (value < 0 || value >= ValueCount)
        return;
    const Range &r = Ranges[value];
    // Rounding comes before clamping so the stored value always lies inside the range. A
    // whole-number EIRP of 100.4 rounds to 100, and a distance of 0.004 rounds to 0, then clamps
    // up to 0.01.
    amount = r.decimal ? hundredths(amount) : std::nearbyint(amount);
    amount = std::clamp(amount, r.low, r.high);
    values_[value] = amount;
    TRepeaterDesign &d = design_;
    // Whole-number values are already rounded, so the int cast drops nothing. Distances use the
    // unrounded-to-int amount instead.
    const int whole = static_cast<int>(amount);
    switch (value) {
    case BaseEIRP:
        d.BaseLink.EIRP = whole;
        break;
    case BaseHeight:
        d.BaseLink.AntennaHeight = static_cast<float>(whole);
        break;
    case BaseDistance:
        d.BaseLink.Distance = static_cast<float>(amount);
        break;
    case DonorHeight:
        d.DonorAntenna.Height = whole;
        break;
    case NullHeight:
        d.NullAntenna.Height = whole;
        break;
    case DonorLength:
        d.RepeaterCable.DonorLength = whole;
        break;
    case NullLength:
        d.RepeaterCable.NullLength = whole;
        break;
    case MobileDistance:
        d.MobileLink.Distance = static_cast<float>(amount);
        break;
    }
    // Only the two cable lengths feed the runs' lengths and losses, so other values skip
    // UpdateRuns.
    if (value == DonorLength || value == NullLength)
        d.UpdateRuns();
}

void AmpBasePage::SetMetric(bool metric) {
    design_.MetricUnits = metric;
    design_.MobileLink.AntennaHeight = design_.MobileHeight();
    design_.UpdateRuns();
}

void AmpBasePage::Write() {
    TRepeaterDesign &d = design_;
    d.BaseLink.ReceiveLevel = DownlinkTarget;
    // The band key is read as a whole number and used as the frequency for both path losses. A key
    // that is not a number gives 0.
    const float f = static_cast<float>(d.BandKey.toInt());
    // The donor antenna height pairs with the base link, and the null antenna height with the
    // mobile link.
    d.BaseLink.PathLoss = PathLoss(f, d.BaseLink.AntennaHeight, static_cast<float>(d.DonorAntenna.Height),
                                   d.BaseLink.Distance, d.MetricUnits);
    d.MobileLink.PathLoss = PathLoss(f, d.MobileLink.AntennaHeight, static_cast<float>(d.NullAntenna.Height),
                                     d.MobileLink.Distance, d.MetricUnits);
    d.UpdateRuns();
}

std::optional<PageMessage> AmpBasePage::Answer(const QString &key, const QString &value) {
    // Feet, Metres and Meters are accepted in any case. Any other text is refused and the units
    // stay as they were.
    if (key == QLatin1String("Units")) {
        if (value.compare(QLatin1String("Feet"), Qt::CaseInsensitive) == 0)
            SetMetric(false);
        else if (value.compare(QLatin1String("Metres"), Qt::CaseInsensitive) == 0 ||
                 value.compare(QLatin1String("Meters"), Qt::CaseInsensitive) == 0)
            SetMetric(true);
        else
            return NotOffered(key, value);
        return std::nullopt;
    }
    for (int i = 0; i < ValueCount; ++i) {
        const Range &r = Ranges[i];
        if (key != QLatin1String(r.key))
            continue;
        const QString what =
            r.decimal
                ? QStringLiteral("a number from %1 to %2").arg(fmt::general(r.low), fmt::general(r.high))
                : QStringLiteral("a whole number from %1 to %2").arg(r.low).arg(r.high);
        double amount = 0;
        int whole = 0;
        // Decimal keys parse as floats and the rest as integers, so "2.5" is refused for a
        // whole-number key.
        if (r.decimal ? !fmt::tryToFloat(value, amount) : !fmt::tryToInt(value, whole))
            return Takes(key, value, what);
        if (!r.decimal)
            amount = whole;
        // The low bound is tested after rounding to 0.01 and the high bound on the raw value. So
        // 0.006 passes as a distance (it becomes 0.01), while 0.004 and 20.004 are refused.
        if (!std::isfinite(amount) || hundredths(amount) < r.low || amount > r.high)
            return Takes(key, value, what);
        SetValue(i, amount);
        return std::nullopt;
    }
    return UnknownKey(key);
}

QStringList AmpBasePage::AnswerKeys() const {
    // Lists Units first, then each key in Ranges order with its range and initial value. The
    // caption is trimmed because one caption ends in a blank.
    QStringList keys{QStringLiteral("Units: Feet or Metres (heights and lengths; distances in miles or km)")};
    for (const Range &r : Ranges) {
        const QString what =
            r.decimal
                ? QStringLiteral("%1 to %2 in steps of 0.01").arg(fmt::general(r.low), fmt::general(r.high))
                : QStringLiteral("%1 to %2").arg(r.low).arg(r.high);
        keys << QStringLiteral("%1: %2 (\"%3\", %4 unless given)")
                    .arg(QLatin1String(r.key), what, QString::fromLatin1(r.caption).trimmed(),
                         fmt::general(r.initial));
    }
    return keys;
}

} // namespace vema::repeater
