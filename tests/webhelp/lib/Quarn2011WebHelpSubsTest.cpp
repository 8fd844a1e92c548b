/*
 * Checks the conversions between hex digits, colour numbers, hex texts and colour names, and the
 * filling of the HTML entity table. The tests walk lists of inputs with their expected results,
 * and SCOPED_TRACE names the row in a failure. A colour number keeps red in its lowest byte, and
 * -1 or an empty text marks input that has no conversion. The entity rows can be read only after
 * InitEntityTable has run on the same thread.
 */
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <gtest/gtest.h>

#include <thread>

using namespace Quarn2011WebHelpSubs;

TEST(Quarn2011WebHelpSubs, HexDigitsAndBytes)
{
    // The last two rows are no hex digits yet give 0, the same as u'0'. The result alone cannot
    // tell a bad character from a zero, so code that must reject bad text has to check the
    // characters separately.
    const struct {
        char16_t c;
        qint32 value;
    } digits[] = {{u'0', 0}, {u'9', 9}, {u'a', 10}, {u'F', 15}, {u'f', 15}, {u'g', 0}, {u'#', 0}};
    for (const auto& row : digits) {
        SCOPED_TRACE(QString(QChar(row.c)).toStdString());
        EXPECT_EQ(HexDigitValue(QChar(row.c)), row.value);
    }
    EXPECT_EQ(HexByte(0), "00");
    // Small values keep their leading zero: 10 is 0 * 16 + 10, hence 0a, while 171 is 10 * 16 +
    // 11, hence ab.
    EXPECT_EQ(HexByte(10), "0a");
    EXPECT_EQ(HexByte(171), "ab");
    EXPECT_EQ(HexByte(255), "ff");
}

TEST(Quarn2011WebHelpSubs, ConvertsBetweenValuesAndHexTexts)
{
    // #FF8000 gives 255 + 128 * 256 + 0 * 65536 = 33023, so the first pair in the text is the
    // lowest byte of the number. After outer blanks are dropped, exactly a hash and six hex digits
    // must remain.
    const struct {
        const char* name;
        const char* hex;
        qint32 value;
    } rows[] = {
        {"orange, blanks around", " #FF8000 ", 33023},
        {"lower case", "#ff8000", 33023},
        {"red in the lowest byte", "#563412", 1193046},
        {"black", "#000000", 0},
        {"white", "#FFFFFF", 16777215},
        {"six characters", "#ff800", -1},
        {"no hash", "FF8000", -1},
        {"hash not first", "FF8000#", -1},
        {"not hex", "#gg0000", -1},
        {"last digit not hex", "#12345g", -1},
        {"eight characters", "#FF80001", -1},
        {"empty", "", -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ColourHexToActual(QString::fromUtf8(row.hex)), row.value);
    }

    // 16777215 fills all 24 bits, so the next number up and negative ones give an empty text. The
    // smallest qint32 is written as a subtraction because 2147483648 does not fit an int before
    // the minus applies.
    const struct {
        qint32 value;
        const char* hex;
    } back[] = {{0, "#000000"},       {255, "#ff0000"}, {33023, "#ff8000"}, {1193046, "#563412"},
                {16777215, "#ffffff"}, {-1, ""},        {16777216, ""},     {-2147483647 - 1, ""}};
    for (const auto& row : back) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(ColourActualToHex(row.value), QString::fromUtf8(row.hex));
    }
}

TEST(Quarn2011WebHelpSubs, ConvertsColourNames)
{
    const struct {
        const char* name;
        const char* hex;
    } toHex[] = {
        {" Magenta ", "#FF00FF"}, {"cyan", "#00FFFF"},   {"Grey", "#808080"}, {"AQUA", "#00FFFF"},
        {"yellow", "#FFFF00"},    {"orange", ""},        {"", ""},            {"#ff00ff", ""},
    };
    // Case and outer blanks do not matter in a name. Hex text is no name here, although
    // ColourNameToActual accepts it further down.
    for (const auto& row : toHex) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ColourNameToHex(QString::fromUtf8(row.name)), QString::fromUtf8(row.hex));
    }

    // Aliases never come back out: the table's own name is the answer.
    const struct {
        const char* hex;
        const char* name;
    } toName[] = {
        {"#ff00ff", "fuchsia"}, {"#00FFFF", "aqua"},   {" #808080", "gray"},
        {"#123456", "#123456"}, {" abc ", "ABC"},      {"", ""},
    };
    // A text without a table name comes back trimmed and in upper case, not checked as hex: " abc
    // " gives ABC.
    for (const auto& row : toName) {
        SCOPED_TRACE(row.hex);
        EXPECT_EQ(ColourHexToName(QString::fromUtf8(row.hex)), QString::fromUtf8(row.name));
    }

    EXPECT_EQ(ColourActualToName(16777215), "white");
    EXPECT_EQ(ColourActualToName(1193046), "#563412");
    EXPECT_EQ(ColourActualToName(-1), "");

    const struct {
        const char* text;
        qint32 value;
    } toValue[] = {{"Grey", 8421504}, {"#00ff00", 65280}, {"lime", 65280},
                   {"orange", -1},    {"", -1},           {" Red ", 255}};
    for (const auto& row : toValue) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(ColourNameToActual(QString::fromUtf8(row.text)), row.value);
    }
}

// Magenta, cyan and grey are left out because they would come back as fuchsia, aqua and gray.
TEST(Quarn2011WebHelpSubs, EveryTableNameSurvivesTheRoundTrip)
{
    for (const char* name : {"aqua", "black", "blue", "fuchsia", "gray", "green", "lime", "maroon",
                             "navy", "olive", "purple", "red", "silver", "teal", "white",
                             "yellow"}) {
        SCOPED_TRACE(name);
        const qint32 value = ColourNameToActual(QString::fromUtf8(name));
        ASSERT_NE(value, -1);
        EXPECT_EQ(ColourActualToName(value), QString::fromUtf8(name));
        // The table's hex texts have upper-case digits and ColourActualToHex writes lower-case
        // ones, hence toLower.
        EXPECT_EQ(ColourActualToHex(value), ColourNameToHex(QString::fromUtf8(name)).toLower());
    }
}

TEST(Quarn2011WebHelpSubs, EntityTableIsFilledPerThread)
{
    // Starts at -1 so that a 0 can only come from the thread; join makes its write visible before
    // the check.
    qint32 countOnNewThread = -1;
    std::thread([&countOnNewThread] { countOnNewThread = EntityTable().Count; }).join();
    EXPECT_EQ(countOnNewThread, 0);

    InitEntityTable();
    InitEntityTable(); // a second control on the thread writes the same rows
    const EntityTableData& table = EntityTable();
    // An assertion, since the rows below mean nothing if the second call had appended instead of
    // overwriting.
    ASSERT_EQ(table.Count, 20);
    const QString characters = QString::fromUtf8(" &\u00A2\u00A9\u00B0\u00BC\u00BD\u00BE><"
                                                 "\u00B5\u00B7\u00B6\u00B1\u00A3\"\u00AE\u00A7"
                                                 "\u20AC\u00A5");
    const char* entities[] = {"&nbsp;",   "&amp;",   "&cent;",  "&copy;",   "&deg;",
                              "&frac14;", "&frac12;", "&frac34;", "&gt;",     "&lt;",
                              "&micro;",  "&middot;", "&para;",  "&plusmn;", "&pound;",
                              "&quot;",   "&reg;",   "&sect;",  "&euro;",   "&yen;"};
    for (qint32 row = 0; row < 20; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(table.Characters[row], QString(characters[row]));
        EXPECT_EQ(table.Entities[row], QString::fromUtf8(entities[row]));
    }
    EXPECT_TRUE(table.Characters[20].isEmpty());
}
