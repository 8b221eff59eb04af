#pragma once
// Parts of a design and the lines of its list of materials.
//
// A TPart is one ordered item: a part number from a catalog with a quantity,
// lengths, prices and the texts the lists show. Its stored fields are those of
// the 1400-byte part record of the design file (offsets below); the file
// reader and writer serialise them field by field at those offsets,
// little-endian, strings as a length byte and the characters (never a memcpy
// of this class). The catalog values that are not stored (frequencies,
// discount class, customer code) are rebuilt from M_LOM.DAT after reading.
//
// A TLOM is a summary line: a part record filled from a part, whose list
// price already includes the part's length price. TPartNum is the part number
// an option-list item carries.
#include "common/platform/formats.h"

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace vema {

class TSite;
class CatalogLine;
class CatalogLines;

// Widths of the fixed-width text fields of the design file.
constexpr int Str75 = 75;
constexpr int Str200 = 200;

// `text` cut to at most `width` characters, never in the middle of a
// character (a surrogate pair stays whole or goes whole).
QString FitField(const QString &text, int width);

// A price per foot as a price per metre, to the cent (10.00 per foot gives
// 32.81 per metre).
fmt::Currency PerMetrePrice(fmt::Currency perFoot);

// The largest quantity of a part or of a line of the list: what the int32
// quantity of the part record holds. Quantities are never below 0.
constexpr std::int64_t MaxQuantity = std::numeric_limits<std::int32_t>::max();

// `quantity`, worked out in 64 bits, as the quantity of part `partNumber`.
// Outside 0 to MaxQuantity it raises FormatError naming the part and the
// quantity it would have had.
std::int32_t CheckedQuantity(std::int64_t quantity, const QString &partNumber);

// The line a part is made from: the first line of `catalog` whose column 2,
// followed by a "|", is `partNumber`; nullopt when there is none.
std::optional<CatalogLine> FindPartLine(const CatalogLines &catalog, const QString &partNumber);

// Tells the user that the catalog has no line for a part: "Part Number -
// <partNumber> - <description> not found in the M_LOM.DAT" (the same words
// whichever catalog was searched).
void ReportPartNotFound(const QString &partNumber, const QString &description);

// Offsets of the fields in the 1400-byte part record.
namespace PartRecord {
constexpr int Size = 1400;
constexpr int PartNumber = 0;          // str75: length byte + 75 characters
constexpr int Description = 76;        // str200: length byte + 200 characters
constexpr int Padding1 = 277;          // 3 bytes
constexpr int Category = 280;          // int32
constexpr int Quantity = 284;          // int32
constexpr int HorizontalLength = 288;  // double
constexpr int VerticalLength = 296;    // double
constexpr int FactoryAttachment = 304; // int32
constexpr int Padding2 = 308;          // 4 bytes
constexpr int LengthPriced = 312;      // double
constexpr int ListPrice = 320;         // currency: int64, 4 implied decimals
constexpr int CableSize = 328;         // double
constexpr int LengthLabel = 336;       // str75
constexpr int DescriptionSuffix = 412; // str75
constexpr int CustomerPrice = 488;     // currency
constexpr int Column10 = 496;          // str75
constexpr int Column11 = 572;          // str75
constexpr int Unused = 648;            // 752 bytes, not interpreted
constexpr int UnusedSize = Size - Unused;
constexpr int Padding1Size = Category - Padding1;
constexpr int Padding2Size = LengthPriced - Padding2;
constexpr int PaddingSize = Padding1Size + Padding2Size;
} // namespace PartRecord

// Factory attachment of the connectors of a feeder run.
enum FactoryAttachmentKind { FirstOff = 0, LastOff = 1, BothOff = 2, NeitherOff = 3 };

// Hanger kinds of HangerCount: the NewSettings key prefix each reads.
enum HangerKind { StandardHanger = 0, SnapInHanger = 1, ClickOnHanger = 2, ClampHanger = 3 };

class TPart {
public:
    // --- Stored in the part record (offset, width) -----------------------
    QString PartNumber;                 //   0 str75: catalog column 2
    QString Description;                //  76 str200: catalog column 4, or the one given
    std::int32_t Category = 0;          // 280: category (table of the site model)
    std::int32_t Quantity = 0;          // 284: ordered quantity; feeder cable: length in design units
    double HorizontalLength = 0;        // 288: feeder run, design units
    double VerticalLength = 0;          // 296: feeder run; the length of a jumper
    std::int32_t FactoryAttachment = 0; // 304: FactoryAttachmentKind of a feeder run
    double LengthPriced = 0;     // 312: 1.0 when priced by length (summary line: the length-price amount)
    fmt::Currency ListPrice;     // 320: catalog column 5; feeder: per foot, per metre in a metric design
    double CableSize = 0;        // 328: inches
    QString LengthLabel;         // 336 str75: length as typed (summary line: display form)
    QString DescriptionSuffix;   // 412 str75: e.g. "- First Off"
    fmt::Currency CustomerPrice; // 488: catalog column 9
    QString Column10;            // 496 str75: catalog column 10
    QString Column11;            // 572 str75: catalog column 11
    // 648: 752 bytes not interpreted; kept as read so a record reads and
    // writes back byte for byte. Zeros in a new part.
    std::array<std::uint8_t, PartRecord::UnusedSize> Unused{};
    // The padding at 277 (3 bytes) and 308 (4 bytes), kept the same way.
    std::array<std::uint8_t, PartRecord::PaddingSize> Padding{};

    // --- Rebuilt from the catalog, not stored --------------------------
    double MinFrequency = 0; // column 0
    double MaxFrequency = 0; // column 1
    QString DiscountClass;   // column 6
    QString CustomerCode;    // column 8
    TSite *Owner = nullptr;

    // An empty part (all zero or empty).
    TPart() = default;

    // A part made from the first line of `catalog` whose column 2 is
    // `partNumber`. `description` replaces the catalog's when not empty. When
    // no line matches, the user is told ("Part Number - <pn> - <description>
    // not found in the M_LOM.DAT") and an empty part (category 0) is returned.
    // A price column that is not a number raises ConversionError. `owner` gives
    // the design's units (a metric feeder's customer price is per metre).
    static TPart CreateFromCatalog(const CatalogLines &catalog, int category, const QString &description,
                                   const QString &partNumber, TSite *owner);

    // After the stored fields were read from a record: the frequencies,
    // discount class and customer code from M_LOM.DAT (the last line with the
    // part number wins). A part M_LOM.DAT lacks takes them from the line it
    // was made from in the catalog of its category (JUMPERLOM.DAT for jumpers,
    // ANTDBS.DAT for another maker's antenna), so a reopened design prices
    // every part as before; a part neither holds gets 0, 0 and empty texts.
    // Then the owner's run lists get this part's line (categories 3, 41, 42).
    void RebuildAfterRead();
    // Only the catalog values of RebuildAfterRead.
    void RebuildCatalogValues();

    // --- Values -------------------------------------------------------------
    double TotalLength() const { return HorizontalLength + VerticalLength; }
    // Description, a blank and the suffix when there is one; at most 200 characters.
    QString FullDescription() const;
    // "" without a label; in feet the label; in metres whole metres, "M" and
    // the digits after the point ("2.5" gives "2M5", "3" gives "3M"). A
    // summary line's label, already in that form, and the GPS jumper's (in
    // feet in every design) as they are.
    QString LengthLabelText() const;
    // The per-length price of the part's JUMPER.DAT line (column 25 per foot,
    // 26 per metre) times VerticalLength when LengthPriced is 1.0, else 0. A
    // part JUMPER.DAT does not hold gets 0 and LengthPriceMissing() is true.
    double LengthPrice() const;
    bool LengthPriceMissing() const;
    // Prices are checked: one that is not a finite amount below
    // fmt::Currency::MaxAmount in size raises FormatError naming the part.
    //
    // ListPrice plus LengthPrice() when ListPrice is above 0, else ListPrice.
    // A summary line's unit price is its ListPrice.
    fmt::Currency UnitPrice() const;
    double ListExtended() const;
    // Standard edition: the discount of the owner's discount table applied
    // and cut to cents (no class in the table: the unit price). Customer
    // edition: the customer price raised by the design's mark-up.
    double NetUnitPrice() const;
    double NetExtended() const;
    double CustomerExtended() const;

    // Feeder runs: grounding kits for the run (3, plus one per "cboIntervals"
    // feet of vertical length above the interval, the length taken in feet
    // in a metric design too; an interval of 0 or below gives the 3 base kits).
    int GroundKitCount() const;
    // Feeder runs: hangers of `kind` along `length` feet, `perUnit` pieces
    // per ordering unit (0 or below counts as 1). 0 when the spacing setting
    // is missing or not above 0, or `side` is not 0 or 1.
    int HangerCount(int kind, int side, double length, double perUnit) const;

    // Cable family code of a size in inches ("CXL4" ... "CXL12"), "" for others.
    static QString CableCode(double size);

    // PartNumber followed by LengthLabel (at most 150 characters).
    QString ItemText() const;
    // ItemText() when `usePartNumber` is set or CustomerCode is "x"; "<none>"
    // for "*"; otherwise CustomerCode.
    QString CustomerCodeText(bool usePartNumber) const;

    // True for a summary line (TLOM): its ListPrice already holds the length price.
    bool IsSummaryLine() const { return summaryLine_; }

protected:
    bool summaryLine_ = false;
    mutable bool lengthPriceMissing_ = false;
};

// A line of the list of materials.
class TLOM : public TPart {
public:
    TLOM() { summaryLine_ = true; }
    // From `part` with Quantity = multiplier * part.Quantity (checked as
    // AddQuantity checks it).
    static TLOM CreateScaled(const TPart &part, int multiplier);
    static TLOM CreateCopy(const TPart &part);
    // The length price already included in ListPrice.
    double LengthPriceAmount() const { return LengthPriced; }
};

// line.Quantity += multiplier * part.Quantity, worked out in 64 bits; a sum
// outside 0 to MaxQuantity raises FormatError naming the part (the line
// keeps its quantity).
void AddQuantity(TLOM &line, const TPart &part, int multiplier);

// A sum of money over the lines of a list, `what` naming it in messages
// ("the total of the list"): `total` plus the line's `amount`. A sum that is
// not below fmt::Currency::MaxAmount in size raises FormatError naming the
// part whose amount took it there.
double AddToTotal(double total, double amount, const TPart &line, const QString &what);
fmt::Currency AddToTotal(fmt::Currency total, fmt::Currency amount, const TPart &line, const QString &what);

// One summary list: lines in the order their keys were first added.
class SummaryList {
public:
    int size() const { return static_cast<int>(lines_.size()); }
    bool isEmpty() const { return lines_.empty(); }
    void clear() {
        lines_.clear();
        keys_.clear();
    }
    // Index of the line added under `key`, or -1.
    int indexOf(const QString &key) const;
    void append(const QString &key, TLOM line);
    TLOM &operator[](int index) { return lines_.at(static_cast<size_t>(index)); }
    const TLOM &operator[](int index) const { return lines_.at(static_cast<size_t>(index)); }
    const QString &key(int index) const { return keys_.at(static_cast<size_t>(index)); }
    std::vector<TLOM>::const_iterator begin() const { return lines_.begin(); }
    std::vector<TLOM>::const_iterator end() const { return lines_.end(); }
    std::vector<TLOM>::iterator begin() { return lines_.begin(); }
    std::vector<TLOM>::iterator end() { return lines_.end(); }

private:
    std::vector<TLOM> lines_;
    std::vector<QString> keys_;
};

// The part number an option-list item carries.
struct TPartNum {
    QString PartNumber;
    friend bool operator==(const TPartNum &, const TPartNum &) = default;
};

// One item of an option list: the text shown and, for most lists, its part number.
struct OptionItem {
    QString Text;
    std::optional<TPartNum> PartNum;
    QString partNumber() const { return PartNum ? PartNum->PartNumber : QString(); }
    friend bool operator==(const OptionItem &, const OptionItem &) = default;
};

// The items of an option list, in order.
class OptionList : public std::vector<OptionItem> {
public:
    int count() const { return static_cast<int>(size()); }
    void add(const QString &text) { push_back({text, std::nullopt}); }
    void add(const QString &text, const QString &partNumber) { push_back({text, TPartNum{partNumber}}); }
    QStringList texts() const;
    // Index of the first item with that text, or -1.
    int indexOfText(const QString &text) const;
};

} // namespace vema
