/*
 * Implements the unit conversions, the catalog-priced parts and their grouped list, and the
 * antenna, cable and amp objects that read their records and add their parts to a list of
 * materials. Every AddToLOM goes through TPartList::AddPart, which merges repeated part numbers
 * and builds a TPart only for a new one. The TPart constructor is where amplom.dat is consulted,
 * and its exceptions propagate through AddPart to the caller. The Load methods parse into locals
 * and assign members only after all checks pass.
 */
#include "planner/repeater/repeater_model.h"

#include "common/platform/formats.h"

#include <cmath>
#include <numeric>

namespace vema::repeater {

// Multiplied in double, then rounded once to float.
float MetresToFeet(float metres) {
    return static_cast<float>(double(metres) * 3.28083);
}

float KmToMiles(float km) {
    return static_cast<float>(double(km) * 0.6214);
}

// The per-foot loss is rounded to float before multiplying. In metric mode, 30 m is 98.42 ft,
// which at 3.376 dB/100 ft gives about 3.32 dB.
float LineLoss(float length, float per100, bool metric) {
    const float perFoot = static_cast<float>(double(per100) / 100.0);
    if (metric)
        return static_cast<float>(double(perFoot) * double(MetresToFeet(length)));
    return static_cast<float>(double(length) * double(perFoot));
}

int RoundEven(double value) {
    return static_cast<int>(fmt::roundHalfEven(value));
}

// --- TPart -----------------------------------------------------------------------

namespace {
// A price rounded to cents as the text "0.00" gives it, read back.
float toCents(double price) {
    // Formatting to two decimals and parsing back makes the stored price match the printed text
    // exactly.
    return static_cast<float>(fmt::toFloat(fmt::fixed(price, 2)));
}
} // namespace

TPart::TPart(const RepeaterData &data, const QString &partNumber, float quantity, bool perMetre)
    : PartNumber(partNumber), Quantity(quantity) {
    if (partNumber.isEmpty())
        throw Error(QStringLiteral("Name cannot be blank"));
    QStringList fields;
    // Only the lookup is wrapped, so only a missing record becomes a special application product.
    // Every other failure propagates.
    try {
        fields = data.FindRecord(QStringLiteral("amplom.dat"), partNumber);
    } catch (const ERecordNotFound &) {
        Description = QString::fromLatin1(SpecialApplicationProduct);
        UnitPrice = 0;
        return;
    }
    // Fields are part number, description and price, in that order.
    if (fields.size() < 3)
        throw CatalogError(QStringLiteral("amplom.dat: the record of %1 has no price.").arg(partNumber));
    double price = 0;
    if (!fmt::tryToFloat(fields.at(2), price) || !std::isfinite(price))
        throw CatalogError(QStringLiteral("amplom.dat: the price \"%1\" of %2 is not a number.")
                               .arg(fields.at(2), partNumber));
    Description = fields.at(1);
    UnitPrice = toCents(price);
    // A per-foot price of 1.25 becomes 1.25 / 0.3048 = 4.1010, stored as 4.10 per metre. It is
    // rounded twice: once per foot, then per metre.
    if (perMetre)
        UnitPrice = toCents(double(UnitPrice) / 0.3048);
}

void TPartList::AddPart(const RepeaterData &data, const QString &partNumber, float quantity, bool perMetre) {
    // A zero quantity returns before any catalog lookup, so an unused connector or kit never
    // touches amplom.dat and never throws.
    if (quantity == 0)
        return;
    for (TPart &p : parts_)
        if (p.PartNumber.compare(partNumber, Qt::CaseInsensitive) == 0) {
            // A repeated part keeps its first entry's description, price and perMetre setting.
            // Only the quantity grows.
            p.Quantity = static_cast<float>(double(p.Quantity) + double(quantity));
            return;
        }
    // The TPart constructor may throw here. In that case no entry is added.
    parts_.emplace_back(data, partNumber, quantity, perMetre);
}

// The returned pointer points into the vector and is invalidated by a later AddPart that
// reallocates it.
const TPart *TPartList::Find(const QString &partNumber) const {
    for (const TPart &p : parts_)
        if (p.PartNumber.compare(partNumber, Qt::CaseInsensitive) == 0)
            return &p;
    return nullptr;
}

double TLOM::Total() const {
    double total = 0;
    // Groups are summed in double in list order. Each extended price is itself a float product.
    for (const TPartList *list : {&Antennas, &Cables, &Accessories, &RepeaterParts})
        for (const TPart &p : list->Parts())
            total += p.ExtendedPrice();
    return total;
}

// --- TAntenna --------------------------------------------------------------------

void TAntenna::Load(const RepeaterData &data, const QString &key) {
    const QStringList fields = data.FindRecord(QStringLiteral("AmpAnts.Dat"), key);
    // Fields are part number, gain and mounting part. The checks run before any member changes.
    if (fields.size() < 3)
        throw CatalogError(QStringLiteral("AmpAnts.Dat: the record of %1 lacks its gain or mounting part.")
                               .arg(fields.at(0)));
    double gain = 0;
    if (!fmt::tryToFloat(fields.at(1), gain) || !std::isfinite(gain))
        throw CatalogError(QStringLiteral("AmpAnts.Dat: the gain \"%1\" of %2 is not a number.")
                               .arg(fields.at(1), fields.at(0)));
    Fields = fields;
    PartNumber = fields.at(0);
    Gain = static_cast<float>(gain);
    MountPart = fields.at(2);
}

void TAntenna::AddToLOM(const RepeaterData &data, TLOM &lom) const {
    lom.Antennas.AddPart(data, PartNumber, 1);
    // The mounting part is added unless the record says "Included". A mount shared by both
    // antennas is merged into one line with quantity 2.
    if (MountPart != QLatin1String("Included"))
        lom.Antennas.AddPart(data, MountPart, 1);
}

// --- TCable ----------------------------------------------------------------------

const QStringList &GroundingTypes() {
    // Each list is built once on first call and returned by reference thereafter.
    static const QStringList items{QStringLiteral("None"), QStringLiteral("Standard"),
                                   QStringLiteral("Earthwell")};
    return items;
}

const QStringList &SurgeTypes() {
    static const QStringList items{QStringLiteral("None"), QStringLiteral("KSeries")};
    return items;
}

const QStringList &HardwareTypes() {
    static const QStringList items{QStringLiteral("None"), QStringLiteral("3/4\" Hardware"),
                                   QStringLiteral("1\" Hardware"), QStringLiteral("Compact Angle Adapters")};
    return items;
}

// Connector counts are reset to 0, so UpdateRuns must run again to set them. WeatherKitQty and the
// lengths are left unchanged.
void TCable::SetType(const QString &name) {
    CableType = name;
    Connector1Part = QStringLiteral("C5RNX");
    Connector2Part = QStringLiteral("C5RDX");
    Connector1Qty = 0;
    Connector2Qty = 0;
    GroundingType = QStringLiteral("Standard");
    SurgeType = QStringLiteral("KSeries");
    HardwareType = QStringLiteral("1\" Hardware");
    HangerPart = QStringLiteral("58730C");
    WeatherKitPart = QStringLiteral("376504");
}

QString TCable::GroundingPartNumber() const {
    if (GroundingType == QLatin1String("Standard"))
        return QStringLiteral("507316-2");
    if (GroundingType == QLatin1String("Earthwell"))
        return QStringLiteral("GKX5-07C3");
    // Any grounding type other than the two known ones yields "None".
    return QString::fromLatin1(None);
}

// bandKey is one of the four keys of the band table. Any other key, or a surge type other than
// "KSeries", yields "None".
QString TCable::ArrestorPartNumber(const QString &bandKey) const {
    if (SurgeType != QLatin1String("KSeries"))
        return QString::fromLatin1(None);
    if (bandKey == QLatin1String("806"))
        return QStringLiteral("SPD-QRKM-2");
    if (bandKey == QLatin1String("824"))
        return QStringLiteral("SPD-QRKM-4");
    if (bandKey == QLatin1String("890"))
        return QStringLiteral("SPD-QRKM-5");
    if (bandKey == QLatin1String("1900"))
        return QStringLiteral("SPD-QRKM-7");
    return QString::fromLatin1(None);
}

QString TCable::HardwarePartNumber() const {
    if (HardwareType == QLatin1String("3/4\" Hardware"))
        return QStringLiteral("48210-3");
    if (HardwareType == QLatin1String("1\" Hardware"))
        return QStringLiteral("48210-7");
    if (HardwareType == QLatin1String("Compact Angle Adapters"))
        return QStringLiteral("615072");
    return QString::fromLatin1(None);
}

int TCable::GroundingCount() const {
    // Any grounding type other than "None" counts 2, including an unrecognised one.
    return GroundingType == QLatin1String(None) ? 0 : 2;
}

int TCable::ArrestorCount() const {
    return SurgeType == QLatin1String(None) ? 0 : 2;
}

int TCable::HangerKitCount(bool metric) {
    // In metric mode, Length metres is converted to feet and rounded half to even: 61 m is 200.13
    // ft, giving 200.
    const int feet = metric ? RoundEven(MetresToFeet(static_cast<float>(Length))) : Length;
    int kits = 0;
    if (HardwareType != QLatin1String(None) && feet > 0) {
        // Both steps round up: 200 ft needs (200+2)/3 = 67 hangers and (67+9)/10 = 7 kits.
        const int hangers = (feet + 2) / 3;
        kits = (hangers + 9) / 10;
    }
    HangerKits = kits;
    return kits;
}

void TCable::AddToLOM(const RepeaterData &data, TLOM &lom, const QString &bandKey, bool metric) {
    // In metric mode, Length is metres and the catalog price per foot is converted to per metre,
    // so quantity and price share a unit.
    lom.Cables.AddPart(data, CableType, static_cast<float>(Length), metric);
    lom.Accessories.AddPart(data, Connector1Part, static_cast<float>(Connector1Qty));
    lom.Accessories.AddPart(data, Connector2Part, static_cast<float>(Connector2Qty));
    if (GroundingType != QLatin1String(None))
        lom.Accessories.AddPart(data, GroundingPartNumber(), static_cast<float>(GroundingCount()));
    if (SurgeType != QLatin1String(None))
        lom.Accessories.AddPart(data, ArrestorPartNumber(bandKey), static_cast<float>(ArrestorCount()));
    if (HardwareType != QLatin1String(None)) {
        // The hardware and the hangers are ordered in the same kit count. HangerKitCount also
        // stores it in HangerKits, which the next line reads.
        const int kits = HangerKitCount(metric);
        lom.Accessories.AddPart(data, HardwarePartNumber(), static_cast<float>(kits));
        lom.Accessories.AddPart(data, HangerPart, static_cast<float>(HangerKits));
    }
    lom.Accessories.AddPart(data, WeatherKitPart, static_cast<float>(WeatherKitQty));
}

// --- TAmp ------------------------------------------------------------------------

void TAmp::Load(const RepeaterData &data, const QString &key) {
    const QStringList fields = data.FindRecord(QStringLiteral("amp.dat"), key);
    // Fields are part number, caption, maximum gain and minimum gain, in that order.
    if (fields.size() < 4)
        throw CatalogError(QStringLiteral("amp.dat: the record of %1 lacks its gains.").arg(fields.at(0)));
    int maxGain = 0;
    int minGain = 0;
    if (!fmt::tryToInt(fields.at(2), maxGain) || !fmt::tryToInt(fields.at(3), minGain))
        throw CatalogError(
            QStringLiteral("amp.dat: the gains of %1 are not whole numbers.").arg(fields.at(0)));
    // Equal gains are accepted; only a minimum above the maximum is rejected.
    if (minGain > maxGain)
        throw CatalogError(
            QStringLiteral("amp.dat: the minimum gain of %1 is above its maximum.").arg(fields.at(0)));
    Fields = fields;
    PartNumber = fields.at(0);
    Caption = fields.at(1);
    MaxGain = maxGain;
    MinGain = minGain;
}

void TAmp::AddToLOM(const RepeaterData &data, TLOM &lom) const {
    lom.RepeaterParts.AddPart(data, PartNumber, 1);
    if (WithMountingKit)
        lom.RepeaterParts.AddPart(data, QString::fromLatin1(MountingKitPart), 1);
}

} // namespace vema::repeater
