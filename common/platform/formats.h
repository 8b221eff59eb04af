#pragma once
// Every number, money and date text of the programs goes through here. The
// rules are fixed and never follow the user's locale: "." for decimals, ","
// between thousands in money, "$" before the amount, dates as mm/dd/yyyy.
#include <QDate>
#include <QString>
#include <cstdint>

namespace vema::fmt {

// Money: a signed 64-bit count of 1/10000 of a dollar.
struct Currency {
    std::int64_t raw = 0;

    static constexpr std::int64_t Scale = 10000;
    // The largest amount, in dollars, that a real becomes money for (a
    // little under what 64 bits of 1/10000 hold); a real amount beyond it
    // in either sign is out of range.
    static constexpr double MaxAmount = 9.2e14;
    static constexpr Currency fromRaw(std::int64_t r) { return Currency{r}; }
    // Rounded to the nearest 1/10000, ties to even. FormatError for a value
    // that is not finite or not below MaxAmount in size.
    static Currency fromDouble(double value);
    // Whether a real amount is finite and below MaxAmount in size.
    static bool inRange(double value);
    double toDouble() const { return static_cast<double>(raw) / Scale; }

    friend constexpr bool operator==(Currency, Currency) = default;
    friend constexpr auto operator<=>(Currency a, Currency b) { return a.raw <=> b.raw; }
    friend constexpr Currency operator+(Currency a, Currency b) { return {a.raw + b.raw}; }
    friend constexpr Currency operator-(Currency a, Currency b) { return {a.raw - b.raw}; }
    Currency &operator+=(Currency o) {
        raw += o.raw;
        return *this;
    }
};

// --- Display ------------------------------------------------------------

// "%1.2m": "$1,234.50". Negative amounts show as "-$1,234.50". Halves of a cent
// round away from zero.
QString money(Currency value);
QString money(double value);

// Fixed decimals with halves rounded away from zero ("%0.1f", "%0.3f", "%.2f").
// The formats "%2f" and "%f" both mean two decimals: use fixed(x, 2).
QString fixed(double value, int decimals);
// "###0.00": at least one integer digit, two decimals, no thousands separator.
inline QString fixed2(double value) {
    return fixed(value, 2);
}

// The general number format: the shortest text with at most 15 significant
// digits, no thousands separator, exponent form "1E-5" for very small or large
// values. 150.0 gives "150", 0.5 gives "0.5", 12.5 gives "12.5".
QString general(double value);
QString general(Currency value);

// --- Conversion -----------------------------------------------------------

// Strict whole number: optional sign and decimal digits, nothing else.
// Throws ConversionError "'<text>' is not a valid integer value".
int toInt(const QString &text);
bool tryToInt(const QString &text, int &out);

// Decimal number: optional blanks, sign, digits with an optional "." and an
// optional exponent. Throws ConversionError "'<text>' is not a valid floating point value".
double toFloat(const QString &text);
bool tryToFloat(const QString &text, double &out);

// Money from text, exact to 1/10000 (further digits round to nearest, ties to even).
Currency toCurrency(const QString &text);
bool tryToCurrency(const QString &text, Currency &out);

// --- Dates ----------------------------------------------------------------

QString date(const QDate &d); // "mm/dd/yyyy"
// Accepts m/d/yyyy with one or two digits for month and day; a two-digit year
// means 1950-2049. Throws ConversionError "'<text>' is not a valid date".
QDate toDate(const QString &text);
bool tryToDate(const QString &text, QDate &out);
// Days since 30 December 1899, as stored in design files.
double dateToSerial(const QDate &d);
QDate serialToDate(double serial);

// --- Rounding -------------------------------------------------------------

// Nearest whole number, ties to even (2.5 gives 2, 3.5 gives 4).
double roundHalfEven(double value);
// The integer part moved one away from zero when a fraction remains
// (2.1 gives 3, -2.1 gives -3, 2 gives 2). Throws FormatError for a value that
// is not a finite number within the range of int.
int RoundUp(double value);
// Cut, not rounded, after the second decimal of the value's general text
// (12.349 gives 12.34, -1.239 gives -1.23, 5 gives 5).
double TruncateCents(double value);
// Rounded to cents, halves away from zero, on the value's general text
// (5.235 gives 5.24 although its binary value lies just under, 5.2349 gives
// 5.23, -1.235 gives -1.24).
double RoundCents(double value);

} // namespace vema::fmt
