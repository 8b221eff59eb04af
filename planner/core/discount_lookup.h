#pragma once
// What the site model and its parts need of the discount table: the percent
// of a discount class, and loading the design's discount file. The table
// itself (the discount file format) implements it.
#include <QString>
#include <optional>

namespace vema {

class DiscountLookup {
public:
    virtual ~DiscountLookup() = default;

    // The percent of the first category whose code equals `discountClass`
    // without regard to letter case; nullopt when the table has none.
    virtual std::optional<double> percentFor(const QString &discountClass) const = 0;

    // Loads the named discount file into the table (replaced only when the
    // whole file was read). An empty name returns false and changes nothing.
    // Raises FileError (or another vema::Error) with the message to show.
    virtual bool loadFromFile(const QString &fileName) = 0;

    // The file last loaded, "" before.
    virtual QString fileName() const = 0;

    // Asks the user for a discount file (the "Select Discount File" dialog);
    // nullopt when cancelled.
    virtual std::optional<QString> selectDiscountFile() = 0;
};

} // namespace vema
