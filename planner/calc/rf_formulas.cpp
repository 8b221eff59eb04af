/*
 * Evaluates the RF formulas as direct expressions, with every length going through WavelengthFeet
 * or the header's constants.
 */
#include "planner/calc/rf_formulas.h"

#include <cmath>
#include <numbers>

namespace vema::calc {

double WavelengthFeet(double mhz) {
    return WavelengthConstant / mhz;
}

WavelengthSize WavelengthFromGHz(double ghz) {
    WavelengthSize w;
    // GHz is scaled to MHz first: 2.4 GHz gives 984 / 2400 = 0.41 ft, or 12.5 cm.
    w.feet = WavelengthConstant / (ghz * 1000.0);
    w.centimetres = w.feet * CentimetresPerFoot;
    return w;
}

double VerticalIsolation(double distanceFeet, double mhz) {
    // At 984 MHz λ is 1 ft, so antennas 10 ft apart give 28 + 40 × 1 = 68 dB.
    return 28.0 + 40.0 * std::log10(distanceFeet / WavelengthFeet(mhz));
}

double HorizontalIsolation(double mhz, double gain1Dbd, double gain2Dbd, double distanceFeet) {
    return 22.0 + 20.0 * std::log10(distanceFeet / WavelengthFeet(mhz)) - (gain1Dbd + DbiPerDbd) -
           (gain2Dbd + DbiPerDbd);
}

std::optional<double> GroundDistanceMiles(double haatFeet, double angle) {
    // Written as negations so that a NaN angle also returns empty.
    if (!(angle > 0.0) || !(angle < 90.0))
        return std::nullopt;
    return haatFeet / std::tan(angle * std::numbers::pi / 180.0) / FeetPerMile;
}

DowntiltCoverage Downtilt(double haatFeet, double beamwidth, double downtilt) {
    DowntiltCoverage c;
    // With H 100 ft, B 15° and T 1°, the lower edge at 8.5° meets the ground at 0.127 mi and the
    // lobe at 1.085 mi; the upper edge at −6.5° gives empty, and the horizon is √200 ≈ 14.1 mi.
    c.radioHorizon = std::sqrt(2.0 * haatFeet);
    c.lower3dB = GroundDistanceMiles(haatFeet, downtilt + beamwidth / 2.0);
    c.mainLobe = GroundDistanceMiles(haatFeet, downtilt);
    c.upper3dB = GroundDistanceMiles(haatFeet, downtilt - beamwidth / 2.0);
    return c;
}

} // namespace vema::calc
