/*
 * Holds the ten-band table of the first page and the design's computed steps: a clamped band
 * lookup, a band search by name, the mobile height in the design's unit, and the cable runs and
 * connector counts worked out from the entered lengths and chosen antennas. It also builds the
 * list of materials from the antennas, cable and amp. BuildMaterials reads the cable Length,
 * connector quantities and WeatherKitQty that only UpdateRuns sets, so UpdateRuns must run after
 * lengths or antennas change and before BuildMaterials.
 */
#include "planner/repeater/repeater_design.h"

#include <algorithm>

namespace vema::repeater {

namespace {

// Losses of the designer's cable per 100 ft: 806 2.198, 824 2.164, 890 2.286,
// 1900 3.376 dB.
constexpr Band Bands[BandCount] = {
    {"ESMR", "ESMR", "(806-824) / (851-869) MHz", "806", 38, 2.198F},
    {"Cellular A-Band", "A-Band", "(824-835,845-847) / (869-880,890-892) MHz", "824", 38, 2.164F},
    {"Cellular B-Band", "B-Band", "(835-849) / (880-894) MHz", "824", 38, 2.164F},
    {"GSM", "GSM", "(890-915) / (935-960) MHz", "890", 38, 2.286F},
    {"PCS A-Band", "A-Band", "(1850-1865) / (1930-1945) MHz", "1900", 33, 3.376F},
    {"PCS B-Band", "B-Band", "(1870-1885) / (1950-1965) MHz", "1900", 33, 3.376F},
    {"PCS C-Band", "C-Band", "(1895-1910) / (1975-1990) MHz", "1900", 33, 3.376F},
    {"PCS D-Band", "D-Band", "(1865-1870) / (1945-1950) MHz", "1900", 33, 3.376F},
    {"PCS E-Band", "E-Band", "(1885-1890) / (1965-1970) MHz", "1900", 33, 3.376F},
    {"PCS F-Band", "F-Band", "(1890-1895) / (1970-1975) MHz", "1900", 33, 3.376F},
};

} // namespace

// Out-of-range indexes are clamped, not rejected: -1 yields ESMR at 0 and 12 yields PCS F-Band at
// 9.
const Band &BandAt(int index) {
    return Bands[std::clamp(index, 0, BandCount - 1)];
}

// Matches Band::name rather than the caption because captions repeat ("A-Band" is both Cellular
// and PCS). Case is ignored, so "pcs a-band" gives 4.
int BandIndexOf(const QString &name) {
    for (int i = 0; i < BandCount; ++i)
        if (name.compare(QLatin1String(Bands[i].name), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

TRepeaterDesign::TRepeaterDesign(std::shared_ptr<const RepeaterData> data, bool metric)
    : MetricUnits(metric), data_(std::move(data)) {}

float TRepeaterDesign::MobileHeight() const {
    return MetricUnits ? static_cast<float>(double(MobileHeightFeet) * 0.3048) : MobileHeightFeet;
}

void TRepeaterDesign::UpdateRuns() {
    TCable &c = RepeaterCable;
    // A Dual null antenna is fed by two separate null runs.
    const int nullRuns = NullAntenna.IsDual() ? 2 : 1;
    // Length is the cable to order, for example donor 100 plus two null runs of 50 gives 200 with
    // a Dual null antenna.
    c.Length = c.DonorLength + nullRuns * c.NullLength;
    // A signal crosses only the donor run and one null run, so with the lengths above at 2.164
    // dB/100 ft the loss is 150 ft x 0.02164 = 3.246 dB, even though 200 are ordered.
    c.LineLoss = LineLoss(static_cast<float>(c.DonorLength + c.NullLength), c.LossPer100, MetricUnits);
    DonorCableLoss = LineLoss(static_cast<float>(c.DonorLength), c.LossPer100, MetricUnits);
    NullCableLoss = LineLoss(static_cast<float>(c.NullLength), c.LossPer100, MetricUnits);
    // Each run: a Type N connector at the repeater, the antenna's own at its end.
    int typeN = 0;
    int other = 0;
    // An antenna without a part number contributes no runs. Otherwise each run adds one Type N at
    // the repeater plus one at the antenna end, of its own kind. A Type N donor and a Dual null
    // antenna with other connectors give 1+1+2 = 4 Type N and 2 other.
    auto run = [&](const TAntenna &antenna, int count) {
        if (antenna.PartNumber.isEmpty())
            return;
        typeN += count;
        (antenna.TypeN() ? typeN : other) += count;
    };
    run(DonorAntenna, 1);
    run(NullAntenna, nullRuns);
    c.Connector1Qty = typeN;
    c.Connector2Qty = other;
    // Three weatherproofing kits for two null runs, else two.
    c.WeatherKitQty = nullRuns == 2 ? 3 : 2;
}

const TLOM &TRepeaterDesign::BuildMaterials() {
    // Built aside: a part that cannot be priced leaves the previous list.
    TLOM lom;
    DonorAntenna.AddToLOM(*data_, lom);
    NullAntenna.AddToLOM(*data_, lom);
    // The cable's AddToLOM also stores HangerKits on RepeaterCable, which is why it is not const.
    RepeaterCable.AddToLOM(*data_, lom, BandKey, MetricUnits);
    RepeaterAmp.AddToLOM(*data_, lom);
    RepeaterMaterials = std::move(lom);
    return RepeaterMaterials;
}

} // namespace vema::repeater
