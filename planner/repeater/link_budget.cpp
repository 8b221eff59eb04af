/*
 * Computes the path loss and the two-way link budget of a repeater site. PathLoss works in feet,
 * miles and MHz and rounds each intermediate to float. LinkBudget copies the design's inputs once.
 * Balance picks both gains, and the Set methods override them; every output power, excess and
 * receive level is recomputed from the current gains on each call. Chosen balances first, then
 * restores the saved gains only if the inputs they were chosen for still match.
 */
#include "planner/repeater/link_budget.h"

#include "common/platform/formats.h"

#include <algorithm>
#include <cmath>

namespace vema::repeater {

namespace {
float single(double value) {
    return static_cast<float>(value);
}
// 20 log10 of x, computed in double and stored as float.
float log20(float x) {
    return single(20.0 * std::log10(double(x)));
}
} // namespace

float PathLoss(float f, float h1, float h2, float d, bool metric) {
    if (metric) {
        h1 = MetresToFeet(h1);
        h2 = MetresToFeet(h2);
        d = KmToMiles(d);
    }
    // Example: f 850 MHz with heights 100 and 50 ft gives b = 0.001955 × 100 × 50 ≈ 9.78 miles.
    const float b =
        (h1 == 0 || h2 == 0) ? 1.0F : single(double(single(double(single(2.3e-6 * f)) * h1)) * h2);
    // With those numbers, d = 5 miles falls at or below b and gives 36.58 + 13.98 + 58.59 ≈ 109.15
    // dB.
    if (d <= b) {
        if (f <= 0 || d <= 0)
            return 1.0F;
        return single(double(single(36.58 + double(log20(d)))) + double(log20(f)));
    }
    if (h1 <= 0 || h2 <= 0 || d <= 0 || f <= 0)
        return 1.0F;
    // With the same heights, d = 20 miles lies beyond b and gives 117 + 52.04 + 58.59 - 73.98 ≈
    // 153.65 dB.
    const float distance = single(40.0 * std::log10(double(d)));
    const float heights = log20(single(double(h1) * double(h2)));
    return single(double(single(double(single(117.0 + double(distance))) + double(log20(f)))) -
                  double(heights));
}

BudgetInputs LinkBudget::InputsOf(const TRepeaterDesign &design) {
    BudgetInputs in;
    in.Eb = design.BaseLink.EIRP;
    in.Em = design.MobileLink.EIRP;
    in.Amin = design.RepeaterAmp.MinGain;
    in.Amax = design.RepeaterAmp.MaxGain;
    in.Pmax = design.RepeaterAmp.MaxOutputPower;
    in.Lb = design.BaseLink.PathLoss;
    in.Lm = design.MobileLink.PathLoss;
    in.Gd = design.DonorAntenna.Gain;
    in.Gn = design.NullAntenna.Gain;
    in.Lc = design.RepeaterCable.LineLoss;
    in.Lcd = design.DonorCableLoss;
    in.Lcn = design.NullCableLoss;
    return in;
}

LinkBudget::LinkBudget(const TRepeaterDesign &design) : BudgetInputs(InputsOf(design)) {
    // clamp(0) starts each gain at the end of the range nearest 0, which is the lower end when
    // both ends are positive.
    downGain_ = clamp(0);
    upGain_ = clamp(0);
}

LinkBudget LinkBudget::Chosen(const TRepeaterDesign &design) {
    LinkBudget budget(design);
    // Balance runs even when saved gains replace its choice, so RequiredDownlinkGain and
    // UplinkProposalExceeds still describe the balanced proposal.
    budget.Balance();
    // Saved gains are used only when every input equals the one they were chosen for; any changed
    // input discards them.
    if (design.Gains && design.Gains->For == InputsOf(design)) {
        budget.SetDownlinkGain(design.Gains->DownlinkGain);
        budget.SetUplinkGain(design.Gains->UplinkGain);
    }
    return budget;
}

int LinkBudget::clamp(int gain) const {
    // Taking the min and max lets a range stored high-to-low still clamp correctly.
    return std::clamp(gain, std::min(Amin, Amax), std::max(Amin, Amax));
}

void LinkBudget::Balance() {
    // Downlink: the gain that brings the mobile to the target.
    required_ = DownlinkTarget - (Eb - double(Lb) + Gd - double(Lc) + Gn - double(Lm));
    // Example: Eb 50, Lb 100, Gd 15, Lc 3, Gn 10, Lm 110 make the path without the repeater sum to
    // -138, so the -95 target needs 43 dB. Below the range the gain sits at Amin and above it at
    // Amax; a value of 42.5 inside the range rounds to 42.
    if (required_ < Amin)
        downGain_ = clamp(Amin);
    else if (required_ > Amax)
        downGain_ = clamp(Amax);
    else
        downGain_ = clamp(RoundEven(required_));
    // Uplink: the gain that gives the donor antenna the mobile's 27 dBm EIRP.
    const double proposed = (MobileEIRP - Em) + double(Lm) - Gn + double(Lc) - Gd;
    upGain_ = clamp(RoundEven(proposed));
    // Tests the clamped gain against Pmax using Lcn, the loss of one null run, without rounding.
    // This is the same sum UplinkOutputPower makes before it rounds.
    const double power = (Em - double(Lm)) + Gn - double(Lcn) + upGain_;
    upProposalExceeds_ = power > Pmax;
}

void LinkBudget::SetDownlinkGain(int gain) {
    downGain_ = clamp(gain);
}

void LinkBudget::SetUplinkGain(int gain) {
    upGain_ = clamp(gain);
}

int LinkBudget::DownlinkOutputPower() const {
    // Output power counts only the loss up to the repeater (Lcd downlink, Lcn uplink), whereas the
    // receive levels use the total line loss Lc.
    return RoundEven(Eb - double(Lb) + Gd - double(Lcd) + downGain_);
}

int LinkBudget::UplinkOutputPower() const {
    return RoundEven(Em - double(Lm) + Gn - double(Lcn) + upGain_);
}

int LinkBudget::DownlinkExcess() const {
    // Example: an output of 35 dBm with Pmax 33 gives 2; at or under Pmax the result is 0.
    return std::max(0, DownlinkOutputPower() - Pmax);
}

int LinkBudget::UplinkExcess() const {
    return std::max(0, UplinkOutputPower() - Pmax);
}

int LinkBudget::DownlinkReceive() const {
    return RoundEven(Eb - double(Lb) + Gd - double(Lc) + Gn + downGain_ - double(Lm));
}

int LinkBudget::UplinkReceive() const {
    return RoundEven(Em - double(Lm) + Gn - double(Lc) + Gd + upGain_ - double(Lb));
}

QString BudgetDecimal(double value) {
    return fmt::fixed(value, 2);
}

QStringList LinkBudget::Lines() const {
    const auto item = [](const char *label, const QString &value) {
        return QStringLiteral("  ") + QLatin1String(label) + QStringLiteral("| ") + value;
    };
    // A loss of 103.5 prints as "-103.50", and its item reads "  Free Space Loss To Repeater (dB)|
    // -103.50".
    const auto loss = [](float value) { return QLatin1Char('-') + BudgetDecimal(value); };
    const auto whole = [](int value) { return QString::number(value); };
    return {
        QStringLiteral("[LINK BUDGETS]"),
        QStringLiteral("[Downlink Path]"),
        item("Base EIRP (dBm)", whole(Eb)),
        item("Free Space Loss To Repeater (dB)", loss(Lb)),
        item("Donor Antenna Gain (dBi)", BudgetDecimal(Gd)),
        item("*Selected Repeater Setting (dB)", whole(downGain_)),
        item("Repeater Output Power (dBm)", whole(DownlinkOutputPower())),
        item("Null Antenna Gain (dBi)", BudgetDecimal(Gn)),
        item("Total Line Loss (dB)", loss(Lc)),
        item("Free Space Loss To Mobile (dB)", loss(Lm)),
        item("Downlink Receive Signal (dBm)", whole(DownlinkReceive())),
        QStringLiteral("[Uplink Path]"),
        item("Mobile EIRP (dBm)", whole(Em)),
        item("Free Space Loss To Repeater (dB)", loss(Lm)),
        item("Null Antenna Gain (dBi)", BudgetDecimal(Gn)),
        item("*Selected Repeater Setting (dB)", whole(upGain_)),
        item("Repeater Output Power (dBm)", whole(UplinkOutputPower())),
        item("Donor Antenna Gain (dBi)", BudgetDecimal(Gd)),
        item("Total Line Loss (dB)", loss(Lc)),
        item("Free Space Loss To Base (dB)", loss(Lb)),
        item("Uplink Receive Signal (dBm)", whole(UplinkReceive())),
    };
}

} // namespace vema::repeater
