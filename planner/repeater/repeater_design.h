#pragma once
// TRepeaterDesign: the state of one run of the repeater site designer, from
// the moment the user starts it until its wizard closes. The pages fill it
// (their rules, amp_*_page.h), the link budget balances it (link_budget.h)
// and the outputs read it. It shares only the unit flag with the planner.
#include "planner/repeater/repeater_data.h"
#include "planner/repeater/repeater_model.h"

#include <QDate>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace vema::repeater {

// The ten band buttons of the first page, in order.
struct Band {
    const char *name;    // the answers file's name: "ESMR", "Cellular A-Band", ...
    const char *caption; // "ESMR", "A-Band", ...
    const char *range;   // "(806-824) / (851-869) MHz"
    const char *bandKey; // "806", "824", "890", "1900"
    int maxOutputPower;  // dBm
    float lossPer100;    // dB per 100 ft of the designer's cable at the band
};
inline constexpr int BandCount = 10;
const Band &BandAt(int index); // 0 to 9
// The index of the band named `name` (Band::name), or -1.
int BandIndexOf(const QString &name);
// PCS A-Band, the band of a new run.
inline constexpr int DefaultBand = 4;

// The downlink receive level the gain is balanced against, dBm.
inline constexpr int DownlinkTarget = -95;
// The mobile's EIRP, dBm, and its antenna height, feet.
inline constexpr int MobileEIRP = 27;
inline constexpr float MobileHeightFeet = 6.0F;

// What the link budget of a design is computed from (see link_budget.h).
struct BudgetInputs {
    int Eb = 0, Em = 0, Amin = 0, Amax = 0, Pmax = 0;
    float Lb = 0, Lm = 0, Gd = 0, Gn = 0, Lc = 0, Lcd = 0, Lcn = 0;
    friend bool operator==(const BudgetInputs &, const BudgetInputs &) = default;
};

// The gains set on the system page at its last Next, with the inputs they
// were set for.
struct GainChoice {
    int DownlinkGain = 0;
    int UplinkGain = 0;
    BudgetInputs For;
};

class TRepeaterDesign {
public:
    // A new run on the data files of `data`, in feet or (`metric`) metres.
    TRepeaterDesign(std::shared_ptr<const RepeaterData> data, bool metric);

    const RepeaterData &Data() const { return *data_; }

    bool MetricUnits = false;
    QString BandKey;
    int BandIndex = -1; // the band button chosen; -1 until the first page chose one
    float DonorCableLoss = 0;
    float NullCableLoss = 0;
    TSysObj BaseLink;
    TSysObj MobileLink;
    TAmpFile SiteInfo;
    TAntenna DonorAntenna;
    TAntenna NullAntenna;
    TCable RepeaterCable;
    TAmp RepeaterAmp;
    TLOM RepeaterMaterials;
    std::optional<GainChoice> Gains;

    // Today's date for the date of a new run (a fixed day in tests).
    std::function<QDate()> Today = [] { return QDate::currentDate(); };

    // The mobile's antenna height in the design's unit: 6 ft, or 1.8288 m.
    float MobileHeight() const;

    // The cable runs from the entered lengths and the chosen antennas: a Dual
    // null antenna has two null runs. Length (the cable to order) counts
    // every run; LineLoss, DonorCableLoss and NullCableLoss are the losses a
    // signal meets (the donor run and one null run); each run has a Type N
    // connector at the repeater and, at its antenna, a Type N connector or
    // the other connector; three weatherproofing kits with a Dual null
    // antenna, else two. Computed from the entered values, never from an
    // earlier result, so it may run as often as anything changes.
    void UpdateRuns();

    // The list of materials: donor antenna, null antenna, cable and
    // accessories, repeater, in that order (RepeaterMaterials is replaced).
    const TLOM &BuildMaterials();

private:
    std::shared_ptr<const RepeaterData> data_;
};

} // namespace vema::repeater
