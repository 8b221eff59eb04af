/*
 * Checks the number, money and date conversions in vema::fmt against tables of inputs and expected
 * text or values. Each table-driven test streams the failing input after its assertion, so a
 * failure names the case. Money values go in either as Currency, whose raw integer counts
 * ten-thousandths, or as doubles, and both must print the same. The rounding helpers are checked
 * both on exact decimal ties and on products whose binary value lands just beside a tie.
 */
#include "common/platform/errors.h"
#include "common/platform/formats.h"

#include <gtest/gtest.h>

using namespace vema;
using namespace vema::fmt;

namespace {

// Converts to std::string so EXPECT_EQ can compare directly with the C string literals in the
// tables.
std::string s(const QString &q) {
    return q.toStdString();
}

// Raw counts ten-thousandths: 12345000 is 1234.5000, shown as "$1,234.50". 11250 (1.125) rounds
// half away to $1.13 and 11249 to $1.12. -40 (-0.004) rounds to zero and prints with no minus
// sign.
TEST(Formats, MoneyDisplay) {
    struct Case {
        std::int64_t raw;
        const char *text;
    } cases[] = {
        {12345000, "$1,234.50"},
        {0, "$0.00"},
        {11250, "$1.13"},
        {11249, "$1.12"},
        {-12345000, "-$1,234.50"},
        {-11250, "-$1.13"},
        {-40, "$0.00"},
        {1234567890000, "$123,456,789.00"},
        {9990000, "$999.00"},
        {10000000, "$1,000.00"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s(money(Currency::fromRaw(c.raw))), c.text) << c.raw;
    // Reals (net prices) use the same display.
    EXPECT_EQ(s(money(1234.5)), "$1,234.50");
    EXPECT_EQ(s(money(0.125)), "$0.13");
    EXPECT_EQ(s(money(-0.001)), "$0.00");
}

// Ties go away from zero on the decimal value: 0.125 at 2 places gives 0.13 and -0.125 gives
// -0.13. Tiny negatives such as -0.001 give "0.00", never "-0.00".
TEST(Formats, FixedDecimalsRoundHalvesAwayFromZero) {
    struct Case {
        double v;
        int d;
        const char *text;
    } cases[] = {
        {0.125, 2, "0.13"},     {12.25, 1, "12.3"},   {0.0625, 3, "0.063"}, {1.125, 2, "1.13"},
        {-0.125, 2, "-0.13"},   {3.376, 2, "3.38"},   {-1, 2, "-1.00"},     {46.99, 2, "46.99"},
        {1234.5, 2, "1234.50"}, {0, 2, "0.00"},       {-0.001, 2, "0.00"},  {0.55, 1, "0.6"},
        {10, 1, "10.0"},        {1.0128, 3, "1.013"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s(fixed(c.v, c.d)), c.text) << c.v << " " << c.d;
}

TEST(Formats, GeneralNumberFormat) {
    struct Case {
        double v;
        const char *text;
    } cases[] = {
        {150, "150"},
        {0.5, "0.5"},
        {12.5, "12.5"},
        {0.1, "0.1"},
        {1.0 / 3, "0.333333333333333"},
        {984.0 / 1920, "0.5125"},
        {-2.25, "-2.25"},
        {0, "0"},
        {1e-5, "1E-5"},
        {0.0001, "0.0001"},
        {1e15, "1E15"},
        {123456789012345, "123456789012345"},
        {0.875, "0.875"},
        {1.625, "1.625"},
        {7.105, "7.105"},
        {32.80839895013123, "32.8083989501312"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(s(general(c.v)), c.text) << c.v;
    EXPECT_EQ(s(general(Currency::fromRaw(125000))), "12.5");
    // Raw -1 is one ten-thousandth, so general shows all four decimals here.
    EXPECT_EQ(s(general(Currency::fromRaw(-1))), "-0.0001");
    EXPECT_EQ(s(general(Currency::fromRaw(3000000))), "300");
}

// Strict means no surrounding spaces, no sign on its own, no point, exponent or '$' prefix, and
// only the 32-bit int range: 2147483648 is refused.
TEST(Formats, StrictIntegers) {
    struct Case {
        const char *text;
        bool ok;
        int value;
    } cases[] = {
        {"150", true, 150},
        {"-3", true, -3},
        {"+7", true, 7},
        {"0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 0},
        {"12.5", false, 0},
        {"", false, 0},
        {" 5", false, 0},
        {"5 ", false, 0},
        {"$1F", false, 0},
        {"1e3", false, 0},
        {"-", false, 0},
        {"abc", false, 0},
    };
    for (const auto &c : cases) {
        // Starts at -99 so the check sees what tryToInt wrote; on failure the output is not
        // examined.
        int v = -99;
        EXPECT_EQ(tryToInt(QString::fromLatin1(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
    // toInt is the throwing form; its ConversionError message quotes the rejected text.
    try {
        toInt(QStringLiteral("12.5"));
        FAIL();
    } catch (const ConversionError &e) {
        EXPECT_EQ(s(e.message()), "'12.5' is not a valid integer value");
    }
}

// Unlike integers, reals accept surrounding spaces, a bare leading or trailing point and
// exponents. They refuse a comma separator, inf and nan.
TEST(Formats, Reals) {
    struct Case {
        const char *text;
        bool ok;
        double value;
    } cases[] = {
        {"2.16", true, 2.16}, {" 3.5 ", true, 3.5}, {"-.5", true, -0.5}, {"5.", true, 5},
        {"1e3", true, 1000},  {"1E-2", true, 0.01}, {"", false, 0},      {".", false, 0},
        {"1,5", false, 0},    {"inf", false, 0},    {"nan", false, 0},   {"x", false, 0},
        {"1.2.3", false, 0},
    };
    for (const auto &c : cases) {
        double v = -99;
        EXPECT_EQ(tryToFloat(QString::fromLatin1(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(v, c.value) << c.text;
        }
    }
    EXPECT_THROW(toFloat(QStringLiteral("abc")), ConversionError);
}

// Text is taken to four decimals with ties to even: "1.00005" gives 10000 and "1.00015" gives
// 10002. "1.000051" is past the tie, so it gives 10001.
TEST(Formats, CurrencyFromTextIsExact) {
    struct Case {
        const char *text;
        bool ok;
        std::int64_t raw;
    } cases[] = {
        {"10.15", true, 101500},
        {"0.1", true, 1000},
        {"1234.5", true, 12345000},
        {"-1.239", true, -12390},
        {"1.00005", true, 10000},
        {"1.00015", true, 10002},
        {"1.000051", true, 10001},
        {"3", true, 30000},
        {"x", false, 0},
        {"", false, 0},
        {"1e2", true, 1000000},
    };
    for (const auto &c : cases) {
        Currency v;
        EXPECT_EQ(tryToCurrency(QString::fromLatin1(c.text), v), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(v.raw, c.raw) << c.text;
        }
    }
    // fromDouble rounds to the nearest ten-thousandth: 32.80839895 gives 328084.
    EXPECT_EQ(Currency::fromDouble(32.80839895).raw, 328084);
    EXPECT_EQ(Currency::fromDouble(0.00005).raw, 0); // tie to even
}

// Dates are month first. A two-digit year of 49 reads as 2049, and 50 reads as 1950.
TEST(Formats, Dates) {
    EXPECT_EQ(s(date(QDate(2026, 3, 7))), "03/07/2026");
    EXPECT_EQ(toDate(QStringLiteral("3/7/2026")), QDate(2026, 3, 7));
    EXPECT_EQ(toDate(QStringLiteral("12/31/49")), QDate(2049, 12, 31));
    EXPECT_EQ(toDate(QStringLiteral("01/01/50")), QDate(1950, 1, 1));
    for (const char *bad : {"13/01/2026", "02/30/2026", "2026-01-01", "", "1/1/123", "a/b/c"})
        EXPECT_THROW(toDate(QString::fromLatin1(bad)), ConversionError) << bad;
    // Serial 0 is 30 Dec 1899, so 1 Jan 2000 is 36526. serialToDate drops the day fraction, and an
    // out-of-range serial gives an invalid QDate rather than throwing.
    EXPECT_EQ(dateToSerial(QDate(1899, 12, 30)), 0);
    EXPECT_EQ(dateToSerial(QDate(2000, 1, 1)), 36526);
    EXPECT_EQ(serialToDate(36526.75), QDate(2000, 1, 1));
    EXPECT_FALSE(serialToDate(1e300).isValid());
}

// RoundUp goes away from zero to an int: -2.1 gives -3 and 0.0001 gives 1. Infinity, NaN and 1e12
// throw FormatError.
TEST(Formats, Rounding) {
    struct Up {
        double v;
        int r;
    } ups[] = {{2.1, 3}, {-2.1, -3}, {2, 2}, {0, 0}, {340, 340}, {0.0001, 1}, {-0.5, -1}};
    for (const auto &c : ups)
        EXPECT_EQ(RoundUp(c.v), c.r) << c.v;
    EXPECT_THROW(RoundUp(1.0 / 0.0), FormatError);
    EXPECT_THROW(RoundUp(std::nan("")), FormatError);
    EXPECT_THROW(RoundUp(1e12), FormatError);

    // Exact halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    struct Even {
        double v;
        double r;
    } evens[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.4, 0}, {74.99, 75}};
    for (const auto &c : evens)
        EXPECT_EQ(roundHalfEven(c.v), c.r) << c.v;
}

// Cuts toward zero at two decimals: 12.349 gives 12.34 and -1.239 gives -1.23. The product 0.7 *
// 10.15 (decimal 7.105) must come out as 7.1, and 1e20 passes through unchanged.
TEST(Formats, TruncateCents) {
    struct Case {
        double v;
        double r;
    } cases[] = {
        {12.349, 12.34},
        {-1.239, -1.23},
        {19.999, 19.99},
        {5, 5},
        {12.5, 12.5},
        {0.7 * 10.15, 7.1},
        {(1 - 33.333 / 100) * 100.00, 66.66},
        {0.00001, 0},
        {1e20, 1e20},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(TruncateCents(c.v), c.r) << c.v;
}

TEST(Formats, RoundCents) {
    struct Case {
        double v;
        double r;
    } cases[] = {
        {1.15 * 4.56, 5.24},                  // 5.244: down
        {1.10 * 4.75, 5.23},                  // 5.225 (binary 5.2249999...): half up on the decimal value
        {5.235, 5.24},                        // binary just under 5.235
        {5.2349, 5.23},      {-1.235, -1.24}, // away from zero
        {0.995, 1},                           // carries into the dollars
        {12.5, 12.5},        {7, 7},          {0.00001, 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(RoundCents(c.v), c.r) << c.v;
}

} // namespace
