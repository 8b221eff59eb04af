#pragma once
// The repeater site model: the objects that carry a repeater design from page
// to page, its part and list-of-materials types (separate from the site
// model's), the unit conversions and the quantity rules.
//
// Figures the designer keeps in single precision are float, each stated step
// rounded to single precision; "round" is to the nearest integer, ties to even.
#include "planner/repeater/repeater_data.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace vema::repeater {

// --- Conversions -------------------------------------------------------------

float MetresToFeet(float metres); // x 3.28083
float KmToMiles(float km);        // x 0.6214
// The loss of `length` of cable with `per100` dB per 100 ft: in metric mode
// the length is metres and is converted to feet first.
float LineLoss(float length, float per100, bool metric);
// Nearest integer, ties to even.
int RoundEven(double value);

// --- Parts and the list of materials -----------------------------------------

// The text of a part that amplom.dat does not price.
inline constexpr const char *SpecialApplicationProduct =
    "Special Application Product: Call for Price and Availabilty";

class TPart {
public:
    // The part `partNumber` with `quantity`, described and priced from
    // amplom.dat (the price rounded to cents; `perMetre`: a price per foot
    // turned into a price per metre, to cents). A part amplom.dat lacks is a
    // special application product at 0.00. Raises Error "Name cannot be blank"
    // for an empty part number, CatalogError for a record without a price or
    // with a price that is not a number.
    TPart(const RepeaterData &data, const QString &partNumber, float quantity, bool perMetre = false);

    QString PartNumber;
    QString Description;
    float Quantity = 0;
    float UnitPrice = 0;
    float ExtendedPrice() const { return static_cast<float>(double(UnitPrice) * double(Quantity)); }
};

// One group of the list: parts in the order of their first addition, one
// entry per part number (compared without regard to letter case).
class TPartList {
public:
    // Adds `quantity` of `partNumber`; a quantity of 0 adds nothing.
    void AddPart(const RepeaterData &data, const QString &partNumber, float quantity, bool perMetre = false);
    const std::vector<TPart> &Parts() const { return parts_; }
    bool isEmpty() const { return parts_.empty(); }
    const TPart *Find(const QString &partNumber) const;

private:
    std::vector<TPart> parts_;
};

struct TLOM {
    TPartList Antennas;
    TPartList Cables;
    TPartList Accessories;
    TPartList RepeaterParts;

    // The sum of every part's extended price.
    double Total() const;
};

// --- Design objects ----------------------------------------------------------

// A link of the repeater site: base station to repeater, repeater to mobile.
struct TSysObj {
    int EIRP = 0;            // dBm
    float AntennaHeight = 0; // feet, or metres in metric mode
    float PathLoss = 0;      // dB
    float Distance = 0;      // miles, or km
    float ReceiveLevel = 0;  // dBm
    float Frequency = 0;     // MHz (the base link only)
};

// The site particulars of the report headers.
struct TAmpFile {
    QString CompanyName;
    QString Author;
    QString SiteName;
    QString Date;
    QString JobNumber;
    QString ProposalNumber;
    QString SiteNumber;
};

class TAntenna {
public:
    QString PartNumber;
    QString Caption;
    QString MountPart; // a mounting part number, or "Included"
    float Gain = 0;    // dBi
    int Height = 0;    // feet or metres
    QStringList Fields;
    QString ConnectorType; // "Type N" or another connector
    QString Configuration; // "Single", "Dual", ...

    // Reads the AmpAnts.Dat record of `key`: part number, gain and mounting
    // part. A missing record (ERecordNotFound) or an unreadable one
    // (CatalogError) changes nothing.
    void Load(const RepeaterData &data, const QString &key);
    bool IsDual() const { return Configuration == QLatin1String("Dual"); }
    // Takes Type N connectors at its end.
    bool TypeN() const { return ConnectorType == QLatin1String("Type N"); }
    // The antenna and, unless included, its mounting part.
    void AddToLOM(const RepeaterData &data, TLOM &lom) const;
};

// Accessory choices of the cable.
inline constexpr const char *None = "None";
const QStringList &GroundingTypes(); // "None", "Standard", "Earthwell"
const QStringList &SurgeTypes();     // "None", "KSeries"
const QStringList &HardwareTypes();  // "None", "3/4\" Hardware", "1\" Hardware", "Compact Angle Adapters"

class TCable {
public:
    QString CableType;
    int Length = 0;      // cable to order: the donor run and every null run
    int DonorLength = 0; // donor run, as entered
    int NullLength = 0;  // one null run, as entered
    QString SurgeType;
    QString GroundingType;
    QString HardwareType;
    QString HangerPart;
    int HangerKits = 0;
    QString WeatherKitPart;
    int WeatherKitQty = 0;
    float LineLoss = 0;   // dB, of the path a signal crosses (donor run and one null run)
    float LossPer100 = 0; // dB per 100 ft at the band
    QString Connector1Part;
    QString Connector2Part;
    int Connector1Qty = 0;
    int Connector2Qty = 0;

    // The cable `name` with its connectors (counts 0) and the accessory
    // defaults: grounding "Standard", surge "KSeries", hardware "1\" Hardware".
    void SetType(const QString &name);

    QString GroundingPartNumber() const;
    QString ArrestorPartNumber(const QString &bandKey) const;
    QString HardwarePartNumber() const;
    int GroundingCount() const;
    int ArrestorCount() const;
    // One hanger every 3 ft of `Length`, ten to a kit, each step rounded up
    // (in metric mode the length is first turned into whole feet); 0 without
    // hardware. Stores the count in HangerKits.
    int HangerKitCount(bool metric);

    void AddToLOM(const RepeaterData &data, TLOM &lom, const QString &bandKey, bool metric);
};

class TAmp {
public:
    QString PartNumber;
    QString Caption;
    int MaxGain = 0;
    int MinGain = 0;
    int MaxOutputPower = 0; // dBm
    float RequiredDownlinkGain = 0;
    bool WithMountingKit = false;
    QStringList Fields;
    QStringList BudgetLines;

    // Reads the amp.dat record of `key` (everything after the caption of a
    // freq2amp.dat line): part number, caption, maximum and minimum gain
    // (whole numbers, the minimum not above the maximum). A missing or
    // unreadable record changes nothing.
    void Load(const RepeaterData &data, const QString &key);
    // The repeater and, with the mounting kit, "QRBOX-61007".
    void AddToLOM(const RepeaterData &data, TLOM &lom) const;
};

inline constexpr const char *MountingKitPart = "QRBOX-61007";
inline constexpr const char *RepeaterCableType = "CXL4-50A";

} // namespace vema::repeater
