/*
 * Pins the number, text and date helpers with tables of input and expected output. Two ways of
 * reading a leading number stand side by side: leadingLong() and leadingDouble() stop at an inner
 * blank, while readLeadingNumber() passes over it and also takes &H and &O prefixes. Values too
 * large come back as an empty optional or with fits false, whereas text without a number reads as
 * 0.
 */
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

#include <limits>

using namespace platform;

TEST(Runtime, RoundsHalvesToEven)
{
    struct Row {
        double in;
        double out;
    };
    // A half goes to the even neighbour, so 2.5 goes down and 3.5 up. The -0 is an integer zero;
    // since -0.0 equals 0.0, a result of either sign passes.
    const Row rows[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, -0}, {-1.5, -2},
                        {-2.5, -2}, {12.5, 12}, {13.5, 14}, {327.5, 328}, {2.4999, 2}, {2.5001, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.in);
        EXPECT_EQ(roundHalfEven(row.in), row.out);
    }
    EXPECT_EQ(toLong(2147483647.4), 2147483647);
    // The range applies to the rounded value: this half goes to the even 2147483648, one past the
    // largest qint32.
    EXPECT_EQ(toLong(2147483647.5), std::nullopt);
    EXPECT_EQ(toLong(-2147483648.5), -2147483648LL); // halves to even: -2147483648
    EXPECT_EQ(toLong(-2147483649.0), std::nullopt);
    EXPECT_EQ(toInteger(32767.4), 32767);
    EXPECT_EQ(toInteger(32768.0), std::nullopt);
    // roundToLong() clamps where toLong() gives no value.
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
    // The long is the double rounded half to even, so .75 gives 1 and -.5 gives 0. Its range is
    // narrower: 1E+20 is empty as a long but fits a double, while 1E+400 is empty as both.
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

TEST(Runtime, ReadsACellsValueAsTheValueReadDoes)
{
    struct Row {
        const char* name;
        const char* text;
        double value;
    };
    // Blanks, tabs and line feeds are skipped even between digits, but a comma or a carriage
    // return ends the number. An exponent letter counts only with digits after it, so 3E and 3Dx
    // stay 3. In &O18 the 8 is no octal digit, which leaves 1.
    const Row rows[] = {
        {"a comma ends the number", "1,234.50", 1.0},
        {"blanks inside are passed over", "1 2", 12.0},
        {"tabs and line feeds too", "\t1\n2 .5", 12.5},
        {"a carriage return ends it", "1\r2", 1.0},
        {"exponent E", "1.5E2", 150.0},
        {"exponent D", "2D1", 20.0},
        {"lower-case exponent", "2e-1", 0.2},
        {"exponent without digits", "3E", 3.0},
        {"exponent letter then text", "3Dx", 3.0},
        {"hexadecimal", "&H10", 16.0},
        {"hexadecimal letters", "&hff", 255.0},
        {"octal", "&O17", 15.0},
        {"octal stops at 8", "&O18", 1.0},
        {"ampersand alone", "&", 0.0},
        {"other prefix", "&X1", 0.0},
        {"sign apart from its digits", "- 5", -5.0},
        {"no leading zero", ".5", 0.5},
        {"trailing point", "5.", 5.0},
        {"text", "abc", 0.0},
        {"empty", "", 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const LeadingNumber number = readLeadingNumber(QString::fromLatin1(row.text));
        EXPECT_DOUBLE_EQ(number.value, row.value);
        EXPECT_TRUE(number.fits);
    }
    // The stricter read keeps its rule for its own callers.
    EXPECT_EQ(leadingDouble(u"1 2"), 1.0);
    EXPECT_FALSE(readLeadingNumber(u"1E+400").fits);
    // What is consumed, for a caller that reads on.
    EXPECT_EQ(readLeadingNumber(u"12 abc").length, 2);
    // A length of 0 tells a text without a number from one whose number is 0.
    EXPECT_EQ(readLeadingNumber(u"abc").length, 0);
}

TEST(Runtime, WritesNumbersByAPictureFormat)
{
    struct Row {
        const char* name;
        double value;
        const char* format;
        const char* separator;
        const char* text;
    };
    // A # shows a digit only where the number has one and a 0 pads, so 0.5 gives .50 with #.00 but
    // 0.50 with 0.00. Halves round away from zero by the decimal digits: 2.675 is held slightly
    // below that in binary and still gives 2.68. The sign is judged after rounding, so -0.001
    // loses its minus. The separator replaces the picture's point, and the grouping mark changes
    // with it: a comma gives 1.234,50. A % multiplies by 100 before rounding: 0.256 becomes 25.6,
    // then 26%.
    const Row rows[] = {
        {"two places", 1234.5, "#.00", ".", "1234.50"},
        {"no leading zero", 0.5, "#.00", ".", ".50"},
        {"zero with whole digits only", 0, "#", ".", ""},
        {"zero with places", 0, "#.00", ".", ".00"},
        {"whole digits round halves up", 2.5, "#", ".", "3"},
        {"and down for negatives", -2.5, "#", ".", "-3"},
        {"a binary half rounds away from zero", 6.625, "#.00", ".", "6.63"},
        {"a decimal half held below it too", 2.675, "#.00", ".", "2.68"},
        {"a carry into the whole digits", 9.996, "#.00", ".", "10.00"},
        {"a sum's noise", 0.1 + 0.2, "#.0000", ".", ".3000"},
        {"no minus for a rounded zero", -0.001, "#.00", ".", ".00"},
        {"comma delimiter", 1234.5, "#.00", ",", "1234,50"},
        {"point without places", 1234.5, "#.", ".", "1235"},
        {"leading zero digit", 0.5, "0.00", ".", "0.50"},
        {"padded whole digits", 7, "000", ".", "007"},
        {"thousands", 1234567.891, "#,##0.00", ".", "1,234,567.89"},
        {"thousands with a comma delimiter", 1234.5, "#,##0.00", ",", "1.234,50"},
        {"percent", 0.256, "0%", ".", "26%"},
        {"literal text around", 12, "$#.00 net", ".", "$12.00 net"},
        {"quoted literal", 5, "\"Sum: \"#", ".", "Sum: 5"},
        {"minus before literal text", -5, "$#", ".", "-$5"},
        {"large whole part", 1e20, "#", ".", "100000000000000000000"},
        {"small places", 0.000125, "#.0000", ".", ".0001"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(formatPicture(row.value, QString::fromLatin1(row.format),
                                QString::fromLatin1(row.separator)),
                  QString::fromLatin1(row.text));
    }
    EXPECT_EQ(formatPicture(std::numeric_limits<double>::quiet_NaN(), u"#", u"."), "");
}

TEST(Runtime, TellsNumbersThatReadWhole)
{
    struct Row {
        const char* text;
        bool numeric;
    };
    // Blanks and tabs may stand around the number, but a rest after it, as in 12abc, fails the
    // whole text although leadingDouble() would read its start. Grouping commas, & prefixes and
    // overflow fail too.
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
    // At most 15 significant digits are written, so 0.1 + 0.2 becomes .3, and 1e15 already takes
    // the exponent form. The text .3 reads back as the neighbouring double, which EXPECT_DOUBLE_EQ
    // below accepts, as it allows 4 units in the last place.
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
    EXPECT_EQ(formatFixed(-0.04, 1), "0.0");
    EXPECT_EQ(formatFixed(3.24, 1, QLatin1Char(',')), "3,2");
    EXPECT_EQ(formatFixed(7, 0), "7");

    struct Row {
        qint64 seconds;
        const char* ms;
        const char* hms;
    };
    // Without an hours field the minutes run past 59: 3725 is 62 * 60 + 5, so 62:05, and 1:02:05
    // with hours. A negative duration counts as 0.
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
    // The outermost characters are a tab and a line feed, which stop the trim, so the blanks
    // inside them stay too.
    EXPECT_EQ(trimBlanks(u"\t a \r\n"), "\t a \r\n");
    EXPECT_EQ(trimLeftBlanks(u"  a  "), "a  ");
    EXPECT_EQ(trimRightBlanks(u"  a  "), "  a");
    EXPECT_EQ(trimBlanks(u"   "), "");

    EXPECT_TRUE(equalsNoCase(u"Startup", u"STARTUP"));
    EXPECT_TRUE(equalsNoCase(u"\u00C9t\u00E9", u"\u00E9T\u00C9"));
    EXPECT_FALSE(equalsNoCase(u"Startup", u"Startups"));
    EXPECT_LT(compareNoCase(u"apple", u"Banana"), 0);
    EXPECT_EQ(indexOfNoCase(u"<HTML><Head>", u"<head>"), 6);
    // The search starts at index 1, so the match at 0 is passed by and ABC at 3 is found.
    EXPECT_EQ(indexOfNoCase(u"abcABC", u"abc", 1), 3);
    EXPECT_EQ(indexOfNoCase(u"abc", u"x"), -1);
}

// Each text goes to both readers. One that holds a date gives timeFromText() nothing, even when a
// time follows. A day that does not exist, hour 25 and three minute digits count as unreadable.
// With AM or PM, 12 stands for hour 0 of its half: 12:30 AM is 00:30, 12:30pm is 12:30.
TEST(Runtime, ReadsDatesAndTimesOfCellTexts)
{
    struct Row {
        const char* text;
        const char* date;
        const char* time;
    };
    // As "yyyy-MM-dd hh:mm:ss" in UTC; unreadable texts give the first day
    // of 1900 and midnight, every time lies on that day.
    const Row rows[] = {
        {"2024-03-01", "2024-03-01 00:00:00", "1900-01-01 00:00:00"},
        {" 2024-03-01T08:30 ", "2024-03-01 08:30:00", "1900-01-01 00:00:00"},
        {"2024-03-01 08:30:15", "2024-03-01 08:30:15", "1900-01-01 00:00:00"},
        {"2024-02-30", "1900-01-01 00:00:00", "1900-01-01 00:00:00"},
        {"9:05", "1900-01-01 00:00:00", "1900-01-01 09:05:00"},
        {"23:59:59", "1900-01-01 00:00:00", "1900-01-01 23:59:59"},
        {"1:05 PM", "1900-01-01 00:00:00", "1900-01-01 13:05:00"},
        {"12:30 AM", "1900-01-01 00:00:00", "1900-01-01 00:30:00"},
        {"12:30pm", "1900-01-01 00:00:00", "1900-01-01 12:30:00"},
        {"25:00", "1900-01-01 00:00:00", "1900-01-01 00:00:00"},
        {"9:5", "1900-01-01 00:00:00", "1900-01-01 09:05:00"},
        {"9:075", "1900-01-01 00:00:00", "1900-01-01 00:00:00"},
        {"soon", "1900-01-01 00:00:00", "1900-01-01 00:00:00"},
        {"", "1900-01-01 00:00:00", "1900-01-01 00:00:00"},
    };
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const QString text = QString::fromLatin1(row.text);
        const QDateTime date = dateFromText(text);
        const QDateTime time = timeFromText(text);
        // Offset 0 keeps the date texts independent of the machine's time zone.
        EXPECT_EQ(date.offsetFromUtc(), 0);
        EXPECT_EQ(date.toString(format), QString::fromLatin1(row.date));
        EXPECT_EQ(time.toString(format), QString::fromLatin1(row.time));
    }
}
