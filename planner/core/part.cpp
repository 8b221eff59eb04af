/*
 * Makes parts from catalog lines, restores their catalog values and run lists after a design is
 * read, and works out their texts, prices and quantities. A TPart keeps its Owner, through which
 * prices, discounts, settings and units are reached. The price methods build on each other: the
 * list price plus the length price gives the unit price, which the net and extended prices scale.
 * TLOM summary lines copy a part's derived values once. Quantities and totals are checked against
 * MaxQuantity and the money range, raising FormatError rather than wrapping.
 */
#include "planner/core/part.h"

#include "common/platform/errors.h"
#include "common/platform/prompt.h"
#include "planner/core/catalog.h"
#include "planner/core/catalog_columns.h"
#include "planner/core/defaults.h"
#include "planner/core/discount_lookup.h"
#include "planner/core/site.h"

namespace vema {

// Keeps at most `width` characters and returns `text` itself when it fits; e.g. width 3 turns
// "abcd" into "abc", and a width of 0 or less gives an empty string.
QString FitField(const QString &text, int width) {
    if (width <= 0)
        return {};
    // Count characters, a surrogate pair being one (it is one character of
    // the design file's code page), and never cut a pair apart.
    qsizetype pos = 0;
    int count = 0;
    while (pos < text.size() && count < width) {
        if (text.at(pos).isHighSurrogate() && pos + 1 < text.size() && text.at(pos + 1).isLowSurrogate())
            pos += 2;
        else
            pos += 1;
        ++count;
    }
    return pos >= text.size() ? text : text.left(pos);
}

// Divides by 0.3048, the metres in a foot, and rounds through two-decimal text: 1.00 per foot
// gives 3.28 per metre.
fmt::Currency PerMetrePrice(fmt::Currency perFoot) {
    return fmt::toCurrency(fmt::fixed(perFoot.toDouble() / 0.3048, 2));
}

// Taking 64 bits lets a caller multiply or add 32-bit quantities without wrapping before the range
// is checked.
std::int32_t CheckedQuantity(std::int64_t quantity, const QString &partNumber) {
    if (quantity < 0 || quantity > MaxQuantity)
        throw FormatError(
            QStringLiteral("The quantity of part %1 would be %2; a quantity must be from 0 to %3. "
                           "Please check the quantities of the design.")
                .arg(partNumber)
                .arg(quantity)
                .arg(MaxQuantity));
    return static_cast<std::int32_t>(quantity);
}

namespace {

// A part without an owner counts as being in a feet design.
bool metric(const TSite *owner) {
    return owner && owner->Units == Units::Metres;
}

// A catalog price; the error names the catalog, the part and the column.
fmt::Currency catalogPrice(const QString &text, const CatalogLines &catalog, const QString &partNumber,
                           int column) {
    fmt::Currency value;
    if (fmt::tryToCurrency(text, value))
        return value;
    throw ConversionError(QStringLiteral("'%1' is not a valid floating point value (%2, part %3, column %4)")
                              .arg(text, catalog.name(), partNumber)
                              .arg(column));
}

// The frequencies, discount class and customer code of a catalog line, as a
// part read back takes them: an empty or unreadable frequency takes the
// widest window.
void takeCatalogValues(TPart &part, const CatalogLine &line) {
    // Each frequency bound falls back on its own here, unlike CreateFromCatalog, which replaces
    // both when either fails to read.
    if (!fmt::tryToFloat(line.fieldString(LomCol::LowFrequency), part.MinFrequency))
        part.MinFrequency = 0.5;
    if (!fmt::tryToFloat(line.fieldString(LomCol::HighFrequency), part.MaxFrequency))
        part.MaxFrequency = 8800;
    part.DiscountClass = line.fieldString(LomCol::DiscountClass);
    part.CustomerCode = line.fieldString(LomCol::CustomerCode);
}

} // namespace

std::optional<CatalogLine> FindPartLine(const CatalogLines &catalog, const QString &partNumber) {
    // indexOf gives the first line naming the part; the scan from there skips lines with three
    // fields or fewer, so a short line does not hide a full one further down.
    const int first = catalog.indexOf(LomCol::PartNumber, partNumber);
    if (first < 0)
        return std::nullopt;
    for (int i = first; i < catalog.size(); ++i) {
        const CatalogLine line = catalog.at(i);
        if (line.fieldCount() > 3 && line.field(LomCol::PartNumber) == partNumber)
            return line;
    }
    return std::nullopt;
}

namespace {

QString largestAmount() {
    return fmt::money(fmt::Currency::MaxAmount);
}

// A price of `part` that must be an amount money holds.
double checkedAmount(double amount, const TPart &part, const char *what) {
    // Raises instead of returning an amount fmt::Currency cannot hold, naming the part and the
    // price that overflowed.
    if (fmt::Currency::inRange(amount))
        return amount;
    throw FormatError(QStringLiteral("The %1 of part %2 is %3, more than an amount of money can be (%4). "
                                     "Please check the part's quantity and price.")
                          .arg(QLatin1String(what), part.PartNumber, fmt::money(amount), largestAmount()));
}

// Always raises; both AddToTotal overloads call it when a running total leaves the money range.
[[noreturn]] void totalOutOfRange(const TPart &line, const QString &what) {
    throw FormatError(QStringLiteral("The %1 passes the largest amount of money (%2) at part %3. "
                                     "Please check the quantities and prices of the list.")
                          .arg(what, largestAmount(), line.PartNumber));
}

} // namespace

// Shows a plain message and returns; the wording names M_LOM.DAT whichever catalog was searched.
void ReportPartNotFound(const QString &partNumber, const QString &description) {
    platform::prompt().message(platform::MsgKind::Plain, QStringLiteral("Part Number - ") + partNumber +
                                                             QStringLiteral(" - ") + description +
                                                             QStringLiteral(" not found in the M_LOM.DAT"));
}

// --- Making parts -----------------------------------------------------------------

TPart TPart::CreateFromCatalog(const CatalogLines &catalog, int category, const QString &description,
                               const QString &partNumber, TSite *owner) {
    TPart part;
    part.Owner = owner;
    const std::optional<CatalogLine> found = FindPartLine(catalog, partNumber);
    // On a miss the report is shown and a part with only Owner set is returned, every other field
    // at its default.
    if (!found) {
        ReportPartNotFound(partNumber, description);
        return part;
    }
    const CatalogLine &line = *found;
    // Text fields are cut to the design file's field widths, counted by FitField.
    part.PartNumber = FitField(line.fieldString(LomCol::PartNumber), Str75);
    part.Category = category;
    part.Description =
        FitField(description.isEmpty() ? line.fieldString(LomCol::Description) : description, Str200);
    part.DescriptionSuffix.clear();
    part.LengthPriced = 0;
    part.ListPrice =
        catalogPrice(line.fieldString(LomCol::ListPrice), catalog, partNumber, LomCol::ListPrice);

    // Only feeder cable in a metric design has its customer price converted to a price per metre;
    // the list price stays as the catalog gives it.
    const QString customer = line.fieldString(LomCol::CustomerPrice);
    // An empty or "x" customer price means none, leaving an empty Currency.
    if (customer.isEmpty() || customer == QLatin1String("x")) {
        part.CustomerPrice = {};
    } else if (category == Cat::Feeder && metric(owner)) {
        // A price per foot becomes a price per metre, to the cent.
        part.CustomerPrice =
            PerMetrePrice(catalogPrice(customer, catalog, partNumber, LomCol::CustomerPrice));
    } else {
        part.CustomerPrice = catalogPrice(customer, catalog, partNumber, LomCol::CustomerPrice);
    }

    part.Column10 = FitField(line.fieldString(LomCol::ExtraText1), Str75);
    part.Column11 = FitField(line.fieldString(LomCol::ExtraText2), Str75);
    part.LengthLabel.clear();
    part.VerticalLength = 0;
    part.HorizontalLength = 0;
    part.DiscountClass = line.fieldString(LomCol::DiscountClass);
    // Both frequencies must read, or the part takes the widest window, 0.5 to 8800, for both.
    double minF = 0, maxF = 0;
    if (fmt::tryToFloat(line.fieldString(LomCol::LowFrequency), minF) &&
        fmt::tryToFloat(line.fieldString(LomCol::HighFrequency), maxF)) {
        part.MinFrequency = minF;
        part.MaxFrequency = maxF;
    } else {
        part.MinFrequency = 0.5;
        part.MaxFrequency = 8800;
    }
    part.CustomerCode = line.fieldString(LomCol::CustomerCode);
    return part;
}

void TPart::RebuildCatalogValues() {
    // Cleared first, so a part found in no catalog ends with zero frequencies and no discount
    // class or customer code.
    MinFrequency = 0;
    MaxFrequency = 0;
    DiscountClass.clear();
    CustomerCode.clear();
    if (!Owner)
        return;
    if (const std::optional<CatalogLine> line = Owner->LastLomLine(PartNumber)) {
        takeCatalogValues(*this, *line);
        return;
    }
    // A part M_LOM.DAT lacks was made from the catalog of its category: its
    // values come from there, as when it was added.
    const CatalogLines &own = Owner->CatalogForCategory(Category);
    // When the category's catalog is LomLines itself, nothing more is looked up.
    if (&own == &Owner->LomLines)
        return;
    if (const std::optional<CatalogLine> line = FindPartLine(own, PartNumber))
        takeCatalogValues(*this, *line);
}

void TPart::RebuildAfterRead() {
    RebuildCatalogValues();
    if (!Owner)
        return;
    const QChar bar = QLatin1Char('|');
    // Reading parts back also rebuilds the design's run lists in the order the parts are read: a
    // feeder as "part|vertical|horizontal|description", a connector as "description|part".
    if (Category == Cat::Feeder)
        Owner->Runs.append(PartNumber + bar + fmt::general(VerticalLength) + bar +
                           fmt::general(HorizontalLength) + bar + FullDescription());
    else if (Category == Cat::TopConnector)
        Owner->TopConnectorRuns.append(FullDescription() + bar + PartNumber);
    else if (Category == Cat::BottomConnector)
        Owner->BottomConnectorRuns.append(FullDescription() + bar + PartNumber);
}

// --- Texts ----------------------------------------------------------------------

QString TPart::FullDescription() const {
    if (DescriptionSuffix.isEmpty())
        return FitField(Description, Str200);
    return FitField(Description + QLatin1Char(' ') + DescriptionSuffix, Str200);
}

QString TPart::LengthLabelText() const {
    if (LengthLabel.isEmpty())
        return {};
    // A summary line's label is already the display form. The GPS jumper is
    // ordered by its length in feet in every design.
    if (summaryLine_ || !metric(Owner) || Category == Cat::GpsJumper)
        return LengthLabel;
    // Written as a number first, so "2.50" and "2.5" both give "2M5".
    double value = 0;
    // A label that is not a number is still split at its point, and one without a point just gets
    // "M" appended: "3" gives "3M".
    const QString text = fmt::tryToFloat(LengthLabel, value) ? fmt::general(value) : LengthLabel;
    const int point = text.indexOf(QLatin1Char('.'));
    if (point < 0)
        return text + QLatin1Char('M');
    return text.left(point) + QLatin1Char('M') + text.mid(point + 1);
}

QString TPart::ItemText() const {
    if (LengthLabel.isEmpty())
        return PartNumber;
    // The length label follows the part number directly, the whole cut to 150 characters.
    return FitField(PartNumber + LengthLabel, 150);
}

QString TPart::CustomerCodeText(bool usePartNumber) const {
    if (usePartNumber || CustomerCode == QLatin1String("x"))
        return ItemText();
    if (CustomerCode == QLatin1String("*"))
        return QStringLiteral("<none>");
    return CustomerCode;
}

QString TPart::CableCode(double size) {
    // Matching on the shortest text of the size makes 0.50 and 0.5 the same; a size with no code
    // gives an empty string.
    const QString text = fmt::general(size);
    if (text == QLatin1String("0.5"))
        return QStringLiteral("CXL4");
    if (text == QLatin1String("0.625"))
        return QStringLiteral("CXL45");
    if (text == QLatin1String("0.875") || text == QLatin1String("0.87") || text == QLatin1String("0.8"))
        return QStringLiteral("CXL5");
    if (text == QLatin1String("1.25") || text == QLatin1String("1.2"))
        return QStringLiteral("CXL6");
    if (text == QLatin1String("1.625") || text == QLatin1String("1.62"))
        return QStringLiteral("CXL7");
    if (text == QLatin1String("2.25"))
        return QStringLiteral("CXL12");
    return {};
}

// --- Prices -----------------------------------------------------------------------

double TPart::LengthPrice() const {
    // On a summary line LengthPriced already holds the length price CreateScaled stored; on a part
    // it is a flag, and only exactly 1.0 prices by length.
    if (summaryLine_)
        return LengthPriced;
    lengthPriceMissing_ = false;
    if (LengthPriced != 1.0 || !Owner)
        return 0;
    // Only the part's own jumper line gives a price per length.
    const std::optional<CatalogLine> line = FindCatalogLine(PartNumber, Owner->JumperLines);
    if (!line) {
        lengthPriceMissing_ = true;
        return 0;
    }
    const int column = metric(Owner) ? JumperCol::PricePerMetre : JumperCol::PricePerFoot;
    double perLength = 0;
    const QString text = line->fieldString(column);
    if (!fmt::tryToFloat(text, perLength))
        throw ConversionError(
            QStringLiteral("'%1' is not a valid floating point value (%2, part %3, column %4)")
                .arg(text, Owner->JumperLines.name(), PartNumber)
                .arg(column));
    // E.g. 2.00 per foot over a VerticalLength of 10 adds 20.00.
    return perLength * VerticalLength;
}

bool TPart::LengthPriceMissing() const {
    // For a part the flag is recomputed as a side effect of LengthPrice; a summary line keeps the
    // flag copied when it was made.
    if (!summaryLine_)
        LengthPrice();
    return lengthPriceMissing_;
}

fmt::Currency TPart::UnitPrice() const {
    // A zero or negative list price is returned as is, with no length price added; a summary
    // line's ListPrice is already the full unit price.
    if (summaryLine_ || ListPrice.raw <= 0)
        return ListPrice;
    return fmt::Currency::fromDouble(
        checkedAmount(ListPrice.toDouble() + LengthPrice(), *this, "unit price"));
}

double TPart::ListExtended() const {
    return checkedAmount(UnitPrice().toDouble() * Quantity, *this, "list extended price");
}

double TPart::NetUnitPrice() const {
    // The customer's unit price is marked up and rounded to cents, so that a
    // line's total is its shown unit price times its quantity.
    if (Owner && Owner->Defaults().IsCustomerEdition())
        return checkedAmount(fmt::RoundCents((Owner->MarkUpPercent / 100 + 1) * CustomerPrice.toDouble()),
                             *this, "net unit price");
    // Otherwise the discount of the part's class is taken off and cut down to cents: 15% off 9.99
    // gives 8.4915, then 8.49; a class with no discount keeps the unit price.
    const double unit = UnitPrice().toDouble();
    if (!Owner || !Owner->Discounts)
        return unit;
    const std::optional<double> percent = Owner->Discounts->percentFor(DiscountClass);
    if (!percent)
        return unit;
    return checkedAmount(fmt::TruncateCents((1 - *percent / 100) * unit), *this, "net unit price");
}

double TPart::NetExtended() const {
    return checkedAmount(NetUnitPrice() * Quantity, *this, "net extended price");
}

double TPart::CustomerExtended() const {
    return checkedAmount(Quantity * CustomerPrice.toDouble(), *this, "customer extended price");
}

// --- Quantities -------------------------------------------------------------------

int TPart::GroundKitCount() const {
    // Three kits are the base count; a longer run adds one per started interval: 250 feet at an
    // interval of 100 gives 3 + 3 = 6, while 80 feet gives 3.
    if (!Owner)
        return 3;
    const QString text = Owner->Defaults().NewSettings.value(QStringLiteral("cboIntervals"));
    double interval = 0;
    if (!fmt::tryToFloat(text, interval))
        throw ConversionError(
            QStringLiteral("The grounding kit interval \"cboIntervals\" of the settings is not a number "
                           "('%1'). Please set it in Custom Settings.")
                .arg(text));
    // Without a usable interval only the kits at the top and bottom are counted.
    if (!(interval > 0))
        return 3;
    // The interval is in feet; a metric design's lengths are in metres.
    const double vertical = Owner->ToFeet(VerticalLength);
    if (vertical > interval)
        return CheckedQuantity(std::int64_t{fmt::RoundUp(vertical / interval)} + 3, PartNumber);
    return 3;
}

int TPart::HangerCount(int kind, int side, double length, double perUnit) const {
    // `kind` picks the settings prefix of the spacing (0 "cboStd" to 3 "cboGF"), looked up with
    // the cable code of the part's size.
    static const char *const prefixes[] = {"cboStd", "cboSnap", "cboCO", "cboGF"};
    if (!Owner || kind < 0 || kind > 3 || (side != 0 && side != 1))
        return 0;
    const std::optional<double> spacing =
        Owner->Defaults().HangerSpacing(QString::fromLatin1(prefixes[kind]), CableCode(CableSize));
    if (!spacing || !(*spacing > 0))
        return 0;
    // A catalog line without a usable count per ordering unit counts pieces.
    const double unit = perUnit > 0 ? perUnit : 1;
    // E.g. 200 feet at a spacing of 3 with 10 per unit: 200 / 3 / 10 = 6.67, rounded up to 7.
    return fmt::RoundUp(length / *spacing / unit);
}

// --- Summary lines ----------------------------------------------------------------

TLOM TLOM::CreateScaled(const TPart &part, int multiplier) {
    TLOM line;
    // The line's derived values (description, unit price, length price and display label) are
    // taken from the part once, here.
    line.Quantity = CheckedQuantity(std::int64_t{multiplier} * part.Quantity, part.PartNumber);
    line.Category = part.Category;
    line.PartNumber = part.PartNumber;
    line.LengthPriced = part.LengthPrice();
    line.Description = part.FullDescription();
    line.ListPrice = part.UnitPrice();
    line.CustomerPrice = part.CustomerPrice;
    line.DiscountClass = part.DiscountClass;
    line.LengthLabel = part.LengthLabelText();
    line.CustomerCode = part.CustomerCode;
    line.Column10 = part.Column10;
    line.Column11 = part.Column11;
    line.Owner = part.Owner;
    line.lengthPriceMissing_ = part.LengthPriceMissing();
    return line;
}

TLOM TLOM::CreateCopy(const TPart &part) {
    return CreateScaled(part, 1);
}

void AddQuantity(TLOM &line, const TPart &part, int multiplier) {
    // E.g. a line of 4 plus 2 times a part of 3 gives 10; the sum is formed in 64 bits before the
    // range check.
    line.Quantity =
        CheckedQuantity(line.Quantity + std::int64_t{multiplier} * part.Quantity, part.PartNumber);
}

// Raises at the part whose amount took the total out of the money range.
double AddToTotal(double total, double amount, const TPart &line, const QString &what) {
    const double sum = total + amount;
    if (!fmt::Currency::inRange(sum))
        totalOutOfRange(line, what);
    return sum;
}

fmt::Currency AddToTotal(fmt::Currency total, fmt::Currency amount, const TPart &line, const QString &what) {
    std::int64_t sum = 0;
    // The raw amounts are added with an overflow check first, so an overflowing int64 sum raises
    // instead of wrapping.
    if (__builtin_add_overflow(total.raw, amount.raw, &sum) ||
        !fmt::Currency::inRange(fmt::Currency::fromRaw(sum).toDouble()))
        totalOutOfRange(line, what);
    return fmt::Currency::fromRaw(sum);
}

// A linear search of the keys, which run parallel to the lines; the first match wins.
int SummaryList::indexOf(const QString &key) const {
    for (size_t i = 0; i < keys_.size(); ++i)
        if (keys_[i] == key)
            return static_cast<int>(i);
    return -1;
}

// Appends without looking for an existing key, so keys_ and lines_ stay the same length.
void SummaryList::append(const QString &key, TLOM line) {
    keys_.push_back(key);
    lines_.push_back(std::move(line));
}

QStringList OptionList::texts() const {
    QStringList out;
    for (const auto &i : *this)
        out << i.Text;
    return out;
}

// The first option whose text matches exactly, or -1.
int OptionList::indexOfText(const QString &text) const {
    for (int i = 0; i < count(); ++i)
        if ((*this)[static_cast<size_t>(i)].Text == text)
            return i;
    return -1;
}

} // namespace vema
