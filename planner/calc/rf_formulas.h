#pragma once
// Quick RF formulas used when placing antennas on a site: isolation between
// two antennas, the wavelength, and where the beam of a downtilted antenna
// meets the ground. Lengths in feet, frequencies in MHz (or GHz where named),
// angles in degrees.
#include <optional>

namespace vema::calc {

// λ in feet = 984 / f in MHz.
inline constexpr double WavelengthConstant = 984.0;
// A dBd gain is 2.15 dB below the same antenna's dBi gain.
inline constexpr double DbiPerDbd = 2.15;
inline constexpr double FeetPerMile = 5280.0;
inline constexpr double KilometresPerMile = 1.609344;
inline constexpr double CentimetresPerFoot = 30.48;

// The wavelength in feet at `mhz`.
double WavelengthFeet(double mhz);
// The wavelength in feet and centimetres at `ghz`.
struct WavelengthSize {
    double feet = 0;
    double centimetres = 0;
};
WavelengthSize WavelengthFromGHz(double ghz);

// Isolation of two antennas one above the other, `distanceFeet` apart:
// 28 + 40·log10(d / λ) dB.
double VerticalIsolation(double distanceFeet, double mhz);
// Isolation of two antennas side by side, `distanceFeet` apart, with the gains
// each has at 90 degrees from the peak of its beam in dBd. The 22 dB term holds
// for isotropic gains, so the gains count as dBi: 22 + 20·log10(d / λ) − (G1 +
// 2.15) − (G2 + 2.15) dB.
double HorizontalIsolation(double mhz, double gain1Dbd, double gain2Dbd, double distanceFeet);

// The ground an antenna `haatFeet` above average terrain covers with a vertical
// beamwidth `beamwidth` tilted down by `downtilt`, as distances in miles from
// the foot of the antenna along the ground (H / tan(angle)). An edge at or above
// the horizontal never meets the ground (empty).
struct DowntiltCoverage {
    double radioHorizon = 0;        // √(2 × H) miles
    std::optional<double> lower3dB; // angle T + B/2
    std::optional<double> mainLobe; // angle T
    std::optional<double> upper3dB; // angle T − B/2
};
DowntiltCoverage Downtilt(double haatFeet, double beamwidth, double downtilt);
// Where a line `angle` degrees below the horizontal from `haatFeet` meets the
// ground, in miles; empty when the angle is not above 0 (or not below 90).
std::optional<double> GroundDistanceMiles(double haatFeet, double angle);

inline double MilesToKilometres(double miles) {
    return miles * KilometresPerMile;
}

} // namespace vema::calc
