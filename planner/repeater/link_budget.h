#pragma once
// The link budget of a repeater site: the two-regime path-loss model and the
// balance of the downlink and uplink through the repeater's gain range.
//
// Symbols (from the design): Eb base EIRP, Em mobile EIRP (dBm); Lb, Lm the
// path losses to the base and to the mobile; Gd, Gn the donor and null
// antenna gains; Lc the line loss a signal meets, Lcd and Lcn those of the
// donor and of one null run; Amin, Amax the repeater's gain range; Pmax its
// maximum output power. Every "round" is to the nearest integer, ties to even.
#include "planner/repeater/repeater_design.h"

#include <QStringList>

namespace vema::repeater {

// The path loss of a link, dB: f in MHz, h1 the antenna height at the far
// end (base antenna or mobile), h2 at the repeater site, d the link length;
// feet and miles, or (`metric`) metres and km, converted to feet and miles.
// Breakpoint b = 2.3e-6 f h1 h2 miles (1 mile when a height is 0). Up to b
// the free-space loss 36.58 + 20 log d + 20 log f (1.0 when f or d is not
// above 0); beyond it Egli's 117 + 40 log d + 20 log f - 20 log (h1 h2) (1.0
// when a height or d is 0). Each step is rounded to single precision.
float PathLoss(float f, float h1, float h2, float d, bool metric);

class LinkBudget : public BudgetInputs {
public:
    // The symbols of `design` (its path losses, antennas, cable and repeater).
    explicit LinkBudget(const TRepeaterDesign &design);

    // The downlink gain that brings the mobile to the -95 dBm target, and the
    // uplink gain that makes the donor antenna radiate the mobile's signal
    // with 27 dBm EIRP, each set within the gain range.
    void Balance();
    // Sets a gain, kept within Amin to Amax.
    void SetDownlinkGain(int gain);
    void SetUplinkGain(int gain);

    int DownlinkGain() const { return downGain_; }
    int UplinkGain() const { return upGain_; }
    // The repeater's output power with the gain set, dBm.
    int DownlinkOutputPower() const;
    int UplinkOutputPower() const;
    // By how much that power is above Pmax, dB; 0 when it is not.
    int DownlinkExcess() const;
    int UplinkExcess() const;
    // The receive level with the gain set: at the mobile, at the base station.
    int DownlinkReceive() const;
    int UplinkReceive() const;
    // The gain that would bring the mobile to the target, unclamped.
    double RequiredDownlinkGain() const { return required_; }
    // The uplink's proposed gain (within the range) drives the output power
    // above Pmax.
    bool UplinkProposalExceeds() const { return upProposalExceeds_; }

    // The budget text, 21 lines: "[LINK BUDGETS]", "[Downlink Path]" and its
    // nine items, "[Uplink Path]" and its nine items; an item reads two
    // blanks, the label, "| " and the value; losses carry a minus sign and
    // decimal values two decimals.
    QStringList Lines() const;

    // The budget of `design` with the gains set at the system page's last
    // Next (balanced when it has none, or when what the budget depends on
    // has changed since).
    static LinkBudget Chosen(const TRepeaterDesign &design);
    // The inputs of the budget of `design`.
    static BudgetInputs InputsOf(const TRepeaterDesign &design);

private:
    int clamp(int gain) const;
    int downGain_ = 0;
    int upGain_ = 0;
    double required_ = 0;
    bool upProposalExceeds_ = false;
};

// A decimal value as the budget shows it: two decimals.
QString BudgetDecimal(double value);

} // namespace vema::repeater
