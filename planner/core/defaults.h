#pragma once
// The remembered defaults of the wizard and the user's rules of thumb, kept in
// the settings file "VEMA.INI": the recommended values of a new design
// (section "DefSettings", read only), the user's settings (section
// "NewSettings", written back), the jumper length choices ("JumperLengths"),
// the polarization choices per pattern ("Polarization") and the customer
// name ("Company"/"CoName") that selects the customer edition.
//
// The shipped file is read until the user has a copy of their own; the
// settings are written to the user's copy.
#include "planner/core/codes.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace vema {

// A "key=value" list with the lookup rules of the settings file: keys match
// without regard to letter case, the first line with a key wins, lines keep
// their order.
class KeyValueList {
public:
    QStringList lines;

    bool contains(const QString &key) const { return indexOfName(key) >= 0; }
    int indexOfName(const QString &key) const;
    // The value of `key`; "" when absent.
    QString value(const QString &key) const;
    // Sets (or appends) `key`.
    void setValue(const QString &key, const QString &value);
    QString name(int index) const;
    QString valueAt(int index) const;
    int count() const { return static_cast<int>(lines.size()); }
    void clear() { lines.clear(); }
};

// Every value of section "DefSettings" a new design takes, converted to its
// type. Read whole (DefaultValues::read) before any field of a design changes.
struct DefaultValues {
    int Frequency = 0;
    QString ConnectorIdx;
    QString PatternIdx;
    QString PolarizationIdx;
    QString MountIdx;
    QString WeatherproofingAntIdx;
    vema::SiteLocation SiteLocation = vema::SiteLocation::Tower;
    int NumberAntenna = 0;
    QString RadioConnect;
    JumperUse JumperUsed = JumperUse::TopAndBottom;
    int TopJumperGradeIdx = 0;
    int TopConnectAttachIdx = 0;
    int RightAngleConnectIdx = 0;
    int BottomJumperGradeIdx = 0;
    int BottomConnectAttachIdx = 0;
    QString SurgeProtectionIdx;
    QString TypeMount;
    QString CableAttach;
    QString HardwareKit;
    QString AngleAdapter;
    QString Hoisting;
    QString TypeGround;
    QString LugAttach;
    QString NumLugHoles;
    QString GroundWireLgth;
    QString WeatherproofingIH;
    QString CableBoot;
    int CableBootQuantity = 0;
    QString EntrancePlate;
    int EntrancePlateQuantity = 0;
    int RadioOutput = 0;
    double CombinerLoss = 0;
};

// The most antennas a design holds ("NumberAntenna" above it takes its
// built-in value).
constexpr int MaxAntennaCount = 18;

class TDefault {
public:
    // `shippedIni`: the settings file that comes with the program (read while
    // the user has no copy); `userIni`: the user's copy (read first, written).
    // Empty paths mean VEMA.INI of the program folder and its user copy.
    explicit TDefault(QString shippedIni = {}, QString userIni = {});
    // Writes NewSettings back (SaveNewSettings); an error is shown, not raised.
    ~TDefault();
    TDefault(const TDefault &) = delete;
    TDefault &operator=(const TDefault &) = delete;

    KeyValueList DefSettings;   // section "DefSettings"
    KeyValueList NewSettings;   // section "NewSettings"
    KeyValueList JumperLengths; // section "JumperLengths"
    // Section "Quorvel": the part numbers of the jumper assemblies stocked
    // ready-made, as keys, with their length appended ("TJN-A-6", "TJN-A-2.5")
    // or without it, a fixed-length assembly's whole number ("BJN-B6").
    KeyValueList StockedAssemblies;

    // Re-reads the four sections and the customer name from the file.
    void LoadSettings();
    // Writes every key of NewSettings into section "NewSettings" of the
    // user's copy. Raises FileError when it cannot be written.
    void SaveNewSettings();

    // The upper-cased "Company"/"CoName" value ("CORVANE" when absent).
    const QString &CustomerMode() const { return customerMode_; }
    // CustomerMode() is "VELTRIX".
    bool IsCustomerEdition() const;

    // --- One getter per "DefSettings" key -------------------------------
    // Integer and real keys raise ConversionError (with the key named) when
    // the value is missing or not a number. A whole number outside the range
    // the program accepts (NumberAntenna 1 to MaxAntennaCount, SiteLocation
    // and JumperUsed 0 to 3, the jumper grades 0 to 2, the attachment and
    // right-angle choices 0 to 1, Frequency 0 to 255) reads as its built-in
    // value, that of the shipped file.
    int Frequency() const;
    QString ConnectorIdx() const;
    QString PatternIdx() const;
    QString PolarizationIdx() const;
    QString MountIdx() const;
    QString WeatherproofingAntIdx() const;
    int SiteLocation() const;
    int NumberAntenna() const;
    QString RadioConnect() const;
    int JumperUsed() const;
    int TopJumperGradeIdx() const;
    int TopConnectAttachIdx() const;
    int RightAngleConnectIdx() const;
    int BottomJumperGradeIdx() const;
    int BottomConnectAttachIdx() const;
    QString SurgeProtectionIdx() const;
    QString TopJumperLgthM() const;
    QString TopJumperLgthF() const;
    QString BottomJumperLgthM() const;
    QString BottomJumperLgthF() const;
    int ConnectorAttachmentIdx() const;
    QString TypeMount() const;
    QString CableAttach() const;
    QString HardwareKit() const;
    QString AngleAdapter() const;
    QString Hoisting() const;
    QString TypeGround() const;
    QString LugAttach() const;
    QString NumLugHoles() const;
    QString GroundWireLgth() const;
    QString WeatherproofingIH() const;
    QString CableBoot() const;
    int CableBootQuantity() const;
    QString EntrancePlate() const;
    int EntrancePlateQuantity() const;
    int RadioOutput() const;
    double CombinerLoss() const;

    // Every value a new design takes, read at once. Raises ConversionError
    // before anything is returned when one of them is missing or not a
    // number; values outside their range are replaced by their built-in
    // values and named, key and value, in one warning.
    DefaultValues ReadDefaults() const;

    // --- "NewSettings" ------------------------------------------------------
    // The value of a "NewSettings" key read as a number; nullopt when missing
    // or not a number.
    std::optional<double> NewSettingNumber(const QString &key) const;
    // "cboIntervals": feet between grounding kits.
    std::optional<double> GroundingInterval() const {
        return NewSettingNumber(QStringLiteral("cboIntervals"));
    }
    // "cboHoisting": feet between hoisting grips.
    std::optional<double> HoistingInterval() const { return NewSettingNumber(QStringLiteral("cboHoisting")); }
    // Hanger spacing for a key prefix ("cboStd", "cboSnap", "cboCO", "cboGF")
    // and a cable code ("CXL5").
    std::optional<double> HangerSpacing(const QString &prefix, const QString &cableCode) const;
    // "Congrat" is "Y".
    bool ShowCongratulations() const;

    // --- Jumper lengths ---------------------------------------------------
    // "TopJumperLgthM"/"BottomJumperLgthM" in metres, else the "F" keys.
    QString TopJumperLength(Units units) const;
    QString BottomJumperLength(Units units) const;
    // The "JumperLengths" list of a key ("Metres", "TopFeet", "Feet") split at "|".
    QStringList JumperLengthChoices(const QString &key) const;

    // `list` := the "Polarization" value of `key` split at "|" (read from the file).
    void PolarizationChoices(QStringList &list, const QString &key) const;

    // Where the settings are read from now, and written to.
    QString readPath() const;
    QString writePath() const;

private:
    QString textSetting(const char *key) const;

    QString shippedIni_;
    QString userIni_;
    QString customerMode_;
};

} // namespace vema
