/*
 * Checks the basic number and text helpers that turn doubles into whole numbers, read and write
 * numbers as text, format durations, and trim or compare strings. The tests are independent and
 * mostly run a table of inputs against expected results. One link matters between the helpers:
 * what invariantDouble writes must be readable by leadingDouble.
 */
#include "platform/Runtime.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

TEST(Runtime, RoundsHalvesToEven)
{
    struct Row {
        double in;
        double out;
    };
    // A half goes to the even neighbour, so 2.5 gives 2 but 3.5 gives 4, while 2.5001 is past the
    // half and gives 3. The -0 is an integer zero and compares equal to either zero, so the sign
    // of a zero result is not checked.
    const Row rows[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0}, {-1.5, -2},
                        {-2.5, -2}, {12.5, 12}, {13.5, 14}, {327.5, 328}, {2.4999, 2}, {2.5001, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.in);
        EXPECT_EQ(roundHalfEven(row.in), row.out);
    }
    // The range counts after rounding. 2147483647.4 rounds down and fits; 2147483647.5 goes to the
    // even 2147483648, one too many, and gives no value.
    EXPECT_EQ(toLong(2147483647.4), 2147483647);
    EXPECT_EQ(toLong(2147483647.5), std::nullopt);
    EXPECT_EQ(toLong(-2147483648.5), -2147483648LL); // halves to even: -2147483648
    EXPECT_EQ(toLong(-2147483649.0), std::nullopt);
    // The same rule at 16 bits: 32767.4 still rounds to the largest value, 32768 is one beyond it.
    EXPECT_EQ(toInteger(32767.4), 32767);
    EXPECT_EQ(toInteger(32768.0), std::nullopt);
    // Unlike toLong, roundToLong holds an oversized value at the limit instead of giving none.
    EXPECT_EQ(roundToLong(1e12), std::numeric_limits<qint32>::max());
}

TEST(Runtime, ReadsTheLeadingNumber)
{
    struct Row {
        const char* name;
        const char* text;
        std::optional<qint32> asLong;
        std::optional<double> asDouble;
    };
    // The longest number at the start is read and the rest ignored, so "3E" gives 3. Text without
    // a number gives 0; an empty result is kept for numbers out of range. The whole number is the
    // rounded double, hence 1 for ".75" and 12 for "12.5".
    const Row rows[] = {
        {"plain", "120", 120, 120.0},
        {"negative", "-5", -5, -5.0},
        {"half down to even", "12.5", 12, 12.5},
        {"half up to even", "13.5", 14, 13.5},
        {"trailing text", "12.5abc", 12, 12.5},
        {"no number", "abc", 0, 0.0},
        {"empty", "", 0, 0.0},
        {"leading blanks", "   42", 42, 42.0},
        {"leading tab", "\t7", 7, 7.0},
        {"no leading zero", ".75", 1, 0.75},
        {"negative fraction", "-.5", 0, -0.5},
        {"exponent", "1E+20", std::nullopt, 1e20},
        {"small exponent", "1.5E-07", 0, 1.5e-7},
        {"exponent without digits", "3E", 3, 3.0},
        {"beyond 32 bits", "2147483648", std::nullopt, 2147483648.0},
        {"lowest Long", "-2147483648", -2147483648LL, -2147483648.0},
        {"beyond a Double", "1E+400", std::nullopt, std::nullopt},
        {"sign only", "-", 0, 0.0},
        {"point only", ".", 0, 0.0},
        {"blank inside", "1 2", 1, 1.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString text = QString::fromLatin1(row.text);
        EXPECT_EQ(leadingLong(text), row.asLong);
        EXPECT_EQ(leadingDouble(text), row.asDouble);
    }
}

TEST(Runtime, TellsNumbersThatReadWhole)
{
    struct Row {
        const char* text;
        bool numeric;
    };
    // Here the whole text must be a number, apart from blanks and tabs around it. "12abc" and
    // "3E", which the leading readers accept in part, are refused, and so is "1E+400", which no
    // double can hold.
    const Row rows[] = {
        {" 12 ", true},  {"-2.5", true},   {"1e3", true},     {"+.5", true},  {"5.", true},
        {"\t7\t", true}, {"", false},      {"   ", false},    {".", false},   {"-", false},
        {"1,5", false},  {"1,000", false}, {"&H10", false},   {"$5", false},  {"12abc", false},
        {"1 2", false},  {"3E", false},    {"1E+400", false}, {"- 5", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const QString text = QString::fromLatin1(row.text);
        EXPECT_EQ(isNumeric(text), row.numeric);
    }
}

TEST(Runtime, WritesInvariantDoubleTexts)
{
    struct Row {
        double value;
        const char* text;
    };
    // No zero is written before the point. Fifteen digits are written out, so 123456789012345
    // stays plain while 1e15, with sixteen, takes an exponent. 0.1 + 0.2 is slightly more than 0.3
    // and becomes ".3" at fifteen digits.
    const Row rows[] = {{0.75, ".75"},        {-0.5, "-.5"},      {-5, "-5"},
                        {120, "120"},         {1e20, "1E+20"},    {0, "0"},
                        {1.5e-7, "1.5E-07"},  {0.0001, ".0001"},  {123456789012345.0, "123456789012345"},
                        {1e15, "1E+15"},      {0.1 + 0.2, ".3"},  {-1234.5, "-1234.5"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(invariantDouble(row.value), QString::fromLatin1(row.text));
        // What is written reads back as the same value (to 15 digits).
        EXPECT_DOUBLE_EQ(*leadingDouble(invariantDouble(row.value)), row.value);
    }
}

TEST(Runtime, FormatsNumbersAndDurations)
{
    EXPECT_EQ(formatFixed(0.04, 1), "0.0");
    EXPECT_EQ(formatFixed(12.34, 1), "12.3");
    // A negative number that rounds to zero loses its sign.
    EXPECT_EQ(formatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(formatFixed(3.24, 1, QLatin1Char(',')), "3,2");
    EXPECT_EQ(formatFixed(7, 0), "7");

    struct Row {
        qint64 seconds;
        const char* ms;
        const char* hms;
    };
    // Minutes do not wrap at the hour in the shorter form: 3725 seconds are 62 * 60 + 5, so
    // "62:05", and 1:02:05 with hours. Negative durations show as zero.
    const Row rows[] = {{0, "0:00", "0:00:00"},     {59, "0:59", "0:00:59"},
                        {61, "1:01", "0:01:01"},    {3600, "60:00", "1:00:00"},
                        {3725, "62:05", "1:02:05"}, {-3, "0:00", "0:00:00"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(minutesSecondsText(row.seconds), QString::fromLatin1(row.ms));
        EXPECT_EQ(hoursMinutesSecondsText(row.seconds), QString::fromLatin1(row.hms));
    }
}

TEST(Runtime, TrimsBlanksOnlyAndComparesWithoutCase)
{
    EXPECT_EQ(trimBlanks(u"  a b  "), "a b");
    // Only spaces are trimmed. The text begins with a tab and ends with a line feed, so the spaces
    // further in stay as well.
    EXPECT_EQ(trimBlanks(u"\t a \r\n"), "\t a \r\n");
    EXPECT_EQ(trimLeftBlanks(u"  a  "), "a  ");
    EXPECT_EQ(trimRightBlanks(u"  a  "), "  a");
    EXPECT_EQ(trimBlanks(u"   "), "");

    EXPECT_TRUE(equalsNoCase(u"Startup", u"STARTUP"));
    EXPECT_TRUE(equalsNoCase(u"\u00C9t\u00E9", u"\u00E9T\u00C9"));
    EXPECT_FALSE(equalsNoCase(u"Startup", u"Startups"));
    EXPECT_LT(compareNoCase(u"apple", u"Banana"), 0);
    EXPECT_EQ(indexOfNoCase(u"<HTML><Head>", u"<head>"), 6);
    // The search starts at 1 and so passes the match at 0. The result counts from the start of the
    // text, not from the start position.
    EXPECT_EQ(indexOfNoCase(u"abcABC", u"abc", 1), 3);
    EXPECT_EQ(indexOfNoCase(u"abc", u"x"), -1);
}
