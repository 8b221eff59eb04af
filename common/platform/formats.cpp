/*
 * Converts between text and numbers, money amounts and dates in the programs' one fixed format.
 * Currency is an int64 count of ten-thousandths: money and general work on that integer exactly,
 * while the double overloads go through Qt's rounded decimal text. Parsing is strict, with
 * optional sign, ASCII digits, "." and an exponent, and surrounding blanks only for floats,
 * currency and dates. Each try* function returns false on bad input, and its throwing twin raises
 * ConversionError quoting the text. The cent helpers work on the 15-digit text of a double, so
 * binary noise does not move a cent.
 */
#include "common/platform/formats.h"

#include "common/platform/errors.h"

#include <QLatin1Char>
#include <QRegularExpression>
#include <cfenv>
#include <climits>
#include <cmath>

namespace vema::fmt {

namespace {

// Quotes the text for messages, e.g. "'12x' is not a valid integer value".
QString conversionText(const QString &text) {
    return QLatin1Char('\'') + text + QLatin1Char('\'');
}

// Inserts "," between groups of three digits of the integer part of a plain
// decimal text (an optional "-" first).
QString groupThousands(const QString &plain) {
    // "-1234567.5" keeps the sign aside, sees 7 integer digits and puts commas before the 2nd and
    // 5th, giving "-1,234,567.5"; the fraction is copied unchanged.
    int start = plain.startsWith(QLatin1Char('-')) ? 1 : 0;
    int dot = plain.indexOf(QLatin1Char('.'));
    int end = dot < 0 ? plain.size() : dot;
    QString out = plain.left(start);
    const int digits = end - start;
    for (int i = 0; i < digits; ++i) {
        if (i > 0 && (digits - i) % 3 == 0)
            out += QLatin1Char(',');
        out += plain.at(start + i);
    }
    out += plain.mid(end);
    return out;
}

// The sign goes before the "$": "-1234.50" becomes "-$1,234.50", while "-0.00" becomes "$0.00".
QString moneyFromPlain(QString plain) {
    bool negative = plain.startsWith(QLatin1Char('-'));
    if (negative)
        plain.remove(0, 1);
    // A value that rounds to zero shows without a sign.
    bool zero = true;
    for (QChar c : plain)
        if (c.isDigit() && c != QLatin1Char('0'))
            zero = false;
    QString text = QLatin1Char('$') + groupThousands(plain);
    return negative && !zero ? QLatin1Char('-') + text : text;
}

// Captures sign, integer digits, fraction digits and exponent. Both digit groups may be empty
// here, so callers also require at least one digit, which turns away "." and "+".
const QRegularExpression &floatPattern() {
    static const QRegularExpression re(
        QStringLiteral("^\\s*([+-]?)(\\d*)(?:\\.(\\d*))?(?:[eE]([+-]?\\d+))?\\s*$"));
    return re;
}

} // namespace

bool Currency::inRange(double value) {
    return std::isfinite(value) && std::fabs(value) < MaxAmount;
}

Currency Currency::fromDouble(double value) {
    double scaled = roundHalfEven(value * static_cast<double>(Scale));
    // The range is checked after rounding, so a value that only rounds up to the limit is refused
    // too; the check also keeps the int64 cast in range.
    if (!std::isfinite(scaled) || std::fabs(scaled) >= MaxAmount * static_cast<double>(Scale))
        throw FormatError(QStringLiteral("Currency value out of range: %1").arg(general(value)));
    return Currency{static_cast<std::int64_t>(scaled)};
}

QString money(Currency value) {
    // Exact: round the 1/10000 amount to cents, halves away from zero.
    std::int64_t r = value.raw;
    bool negative = r < 0;
    // -(r+1)+1 takes the magnitude without overflowing at the most negative int64: r = -5 gives 4,
    // then 5.
    std::uint64_t a = negative ? static_cast<std::uint64_t>(-(r + 1)) + 1 : static_cast<std::uint64_t>(r);
    // Rounds the magnitude half up, so halves go away from zero: 12345 (1.2345) gives 123 cents
    // "1.23", 12350 gives 124 "1.24", and -12350 gives "-$1.24".
    std::uint64_t cents = (a + 50) / 100;
    QString plain = QString::number(cents / 100) + QLatin1Char('.') +
                    QStringLiteral("%1").arg(cents % 100, 2, 10, QLatin1Char('0'));
    if (negative)
        plain.prepend(QLatin1Char('-'));
    return moneyFromPlain(plain);
}

QString money(double value) {
    return moneyFromPlain(fixed(value, 2));
}

QString fixed(double value, int decimals) {
    // Qt rounds the exact decimal expansion with halves away from zero, as every
    // number the programs show must be (0.125 gives "0.13"); printf would give "0.12".
    QString text = QString::number(value, 'f', decimals);
    // A negative value that rounds to zero, such as -0.001 with 2 decimals, would read "-0.00";
    // the sign is dropped.
    if (text.startsWith(QLatin1Char('-'))) {
        bool zero = true;
        for (QChar c : text)
            if (c.isDigit() && c != QLatin1Char('0'))
                zero = false;
        if (zero)
            text.remove(0, 1);
    }
    return text;
}

QString general(double value) {
    // Zero, negative zero included, reads "0"; infinities and NaN keep Qt's text.
    if (value == 0 || !std::isfinite(value))
        return value == 0 ? QStringLiteral("0") : QString::number(value);
    // 15 significant digits hide binary noise: 0.1+0.2 gives "0.3".
    QString text = QString::number(value, 'g', 15);
    int e = text.indexOf(QLatin1Char('e'));
    if (e < 0)
        return text;
    // "1e-05" is written "1E-5", "1.5e+20" is written "1.5E20".
    QString mantissa = text.left(e);
    // toInt drops the "+" and leading zeros of "e+20" or "e-05".
    int exponent = text.mid(e + 1).toInt();
    return mantissa + QLatin1Char('E') + QString::number(exponent);
}

QString general(Currency value) {
    // Exact: the 1/10000 amount without trailing zeros.
    std::int64_t r = value.raw;
    bool negative = r < 0;
    std::uint64_t a = negative ? static_cast<std::uint64_t>(-(r + 1)) + 1 : static_cast<std::uint64_t>(r);
    // Raw 12500 gives "1.25", -10000 gives "-1", and -5 gives "-0.0005".
    QString text = QString::number(a / 10000);
    std::uint64_t frac = a % 10000;
    if (frac) {
        QString f = QStringLiteral("%1").arg(frac, 4, 10, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        text += QLatin1Char('.') + f;
    }
    return negative ? QLatin1Char('-') + text : text;
}

// No blanks are allowed, and a sign alone is refused.
bool tryToInt(const QString &text, int &out) {
    if (text.isEmpty())
        return false;
    int i = 0;
    bool negative = false;
    if (text[0] == QLatin1Char('+') || text[0] == QLatin1Char('-')) {
        negative = text[0] == QLatin1Char('-');
        i = 1;
    }
    if (i >= text.size())
        return false;
    long long v = 0;
    for (; i < text.size(); ++i) {
        QChar c = text[i];
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
        v = v * 10 + (c.unicode() - '0');
        // Stopping just past INT_MAX+1 keeps v from overflowing and still lets "-2147483648"
        // through; "2147483648" is refused by the range check below.
        if (v > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    if (negative)
        v = -v;
    if (v < INT_MIN || v > INT_MAX)
        return false;
    out = static_cast<int>(v);
    return true;
}

int toInt(const QString &text) {
    int v = 0;
    if (!tryToInt(text, v))
        throw ConversionError(conversionText(text) + QStringLiteral(" is not a valid integer value"));
    return v;
}

bool tryToFloat(const QString &text, double &out) {
    auto m = floatPattern().match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    bool ok = false;
    double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

double toFloat(const QString &text) {
    double v = 0;
    if (!tryToFloat(text, v))
        throw ConversionError(conversionText(text) + QStringLiteral(" is not a valid floating point value"));
    return v;
}

bool tryToCurrency(const QString &text, Currency &out) {
    auto m = floatPattern().match(text);
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return false;
    // With an exponent the value goes through a double, held below 9.2e14 so fromDouble stays in
    // range; without one the digits are converted exactly below.
    if (!m.captured(4).isEmpty()) {
        double v = 0;
        if (!tryToFloat(text, v) || std::fabs(v) >= 9.2e14)
            return false;
        out = Currency::fromDouble(v);
        return true;
    }
    const QString intPart = m.captured(2);
    const QString fracPart = m.captured(3);
    std::uint64_t whole = 0;
    for (QChar c : intPart) {
        whole = whole * 10 + (c.unicode() - '0');
        // This bound keeps whole*10000 plus four fraction digits plus one for rounding within
        // int64.
        if (whole > 922337203685476ULL)
            return false;
    }
    std::uint64_t frac = 0;
    // The first four fraction digits are padded with zeros: "1.5" gives 5000, raw 15000.
    for (int i = 0; i < 4; ++i)
        frac = frac * 10 + (i < fracPart.size() ? fracPart[i].unicode() - '0' : 0);
    std::uint64_t raw = whole * 10000 + frac;
    if (fracPart.size() > 4) {
        // Round the remaining digits: nearest, ties to even.
        int first = fracPart[4].unicode() - '0';
        bool restNonZero = false;
        for (int i = 5; i < fracPart.size(); ++i)
            if (fracPart[i] != QLatin1Char('0'))
                restNonZero = true;
        // Ties go to even raw: "0.00005" stays 0, "0.00015" becomes 2, and "0.000051" becomes 1.
        if (first > 5 || (first == 5 && (restNonZero || (raw & 1))))
            ++raw;
    }
    std::int64_t signedRaw = static_cast<std::int64_t>(raw);
    // The sign is applied after rounding the magnitude, so -x always rounds to the negation of x;
    // "-0" gives 0.
    out = Currency{m.captured(1) == QLatin1String("-") ? -signedRaw : signedRaw};
    return true;
}

Currency toCurrency(const QString &text) {
    Currency c;
    if (!tryToCurrency(text, c))
        throw ConversionError(conversionText(text) + QStringLiteral(" is not a valid floating point value"));
    return c;
}

QString date(const QDate &d) {
    return d.toString(QStringLiteral("MM/dd/yyyy"));
}

bool tryToDate(const QString &text, QDate &out) {
    // Month and day take one or two digits; a two-digit year 00–49 means 20xx and 50–99 means 19xx
    // ("7/4/49" is 2049, "7/4/50" is 1950). QDate rejects impossible days such as 2/30.
    static const QRegularExpression re(QStringLiteral("^\\s*(\\d{1,2})/(\\d{1,2})/(\\d{2}|\\d{4})\\s*$"));
    auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    int month = m.captured(1).toInt();
    int day = m.captured(2).toInt();
    int year = m.captured(3).toInt();
    if (m.captured(3).size() == 2)
        year += year < 50 ? 2000 : 1900;
    QDate d(year, month, day);
    if (!d.isValid())
        return false;
    out = d;
    return true;
}

QDate toDate(const QString &text) {
    QDate d;
    if (!tryToDate(text, d))
        throw ConversionError(conversionText(text) + QStringLiteral(" is not a valid date"));
    return d;
}

double dateToSerial(const QDate &d) {
    // Days since 12/30/1899: 12/31/1899 is 1 and 1/1/1900 is 2.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(d));
}

QDate serialToDate(double serial) {
    // Non-finite or far-off serials give an invalid date; a fraction is cut toward zero.
    if (!std::isfinite(serial) || std::fabs(serial) > 3e6)
        return {};
    return QDate(1899, 12, 30).addDays(static_cast<qint64>(std::trunc(serial)));
}

double roundHalfEven(double value) {
    // nearbyint follows the rounding mode, which the programs never change.
    return std::nearbyint(value);
}

int RoundUp(double value) {
    // Rounds away from zero: 2.1 gives 3, -2.1 gives -3, 2.0 stays 2. The range check comes first
    // so the int conversion is defined.
    if (!std::isfinite(value) || value >= 2147483647.0 || value <= -2147483648.0)
        throw FormatError(QStringLiteral("Invalid quantity: %1").arg(general(value)));
    double whole = std::trunc(value);
    double frac = value - whole;
    int r = static_cast<int>(whole);
    if (frac > 0)
        ++r;
    else if (frac < 0)
        --r;
    return r;
}

double TruncateCents(double value) {
    // Working on the 15-digit text keeps a stored 1.15 (binary slightly below) at "1.15"; 2.349 is
    // cut to "2.34".
    QString text = general(value);
    if (text.contains(QLatin1Char('E'))) {
        // Only tiny values (well under a cent) and huge ones use the exponent form.
        return std::fabs(value) < 1 ? 0.0 : value;
    }
    int dot = text.indexOf(QLatin1Char('.'));
    if (dot < 0 || text.size() - dot - 1 <= 2)
        return value;
    return text.left(dot + 3).toDouble();
}

double RoundCents(double value) {
    const QString text = general(value);
    const int dot = static_cast<int>(text.indexOf(QLatin1Char('.')));
    if (text.contains(QLatin1Char('E')) || dot < 0 || text.size() - dot - 1 <= 2)
        return text.contains(QLatin1Char('E')) && std::fabs(value) < 1 ? 0.0 : value;
    const double cut = text.left(dot + 3).toDouble();
    // Only the third decimal decides: 2.345 gives 2.35, and -2.345 is cut to -2.34 and then moved
    // to -2.35.
    if (text.at(dot + 3) < QLatin1Char('5'))
        return cut;
    // The cut value plus one cent away from zero, rid of binary noise.
    const double up = cut + (value < 0 ? -0.01 : 0.01);
    // Rounding through whole cents clears the noise that adding 0.01 leaves.
    return std::round(up * 100) / 100;
}

} // namespace vema::fmt
