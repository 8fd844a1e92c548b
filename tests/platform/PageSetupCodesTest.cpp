/*
 * Tests how header and footer codes expand into left, centre and right text. Each table row is
 * expanded with the same sample values and a fixed locale, and the three parts are compared.
 */
#include "platform/browser/PageSetupCodes.h"

#include <gtest/gtest.h>

using platform::expandPageSetupCodes;
using platform::PageSetupLine;
using platform::PageSetupValues;

namespace {

PageSetupValues sampleValues()
{
    PageSetupValues values;
    // The title holds "&b", itself a separator code. It must come out unchanged, which shows that
    // inserted values are not expanded again.
    values.title = QStringLiteral("Fish & Chips &b");
    values.address = QStringLiteral("http://example.com/a.html");
    // An afternoon hour and one-digit fields tell the formats apart: 2:05 PM against 14:05:09.
    values.printed = QDateTime(QDate(2026, 3, 7), QTime(14, 5, 9));
    values.page = 2;
    values.pages = 5;
    return values;
}

} // namespace

TEST(PageSetupCodes, ExpandsCodesIntoTheirPlaces)
{
    struct Case {
        const char* name;
        const char* codes;
        const char* left;
        const char* centre;
        const char* right;
    };
    // In "a&bb&bc&bd" the first &b opens the centre and the second the right; the third is
    // dropped, leaving "cd".
    static const Case cases[] = {
        {"program's default header", "&w&bPage &p of &P", "Fish & Chips &b", "", "Page 2 of 5"},
        {"program's default footer", "&u&b&d", "http://example.com/a.html", "", "3/7/26"},
        {"three places", "L&bC&bR", "L", "C", "R"},
        {"only centre and right", "&b&p&b&P", "", "2", "5"},
        {"further separators stay right", "a&bb&bc&bd", "a", "b", "cd"},
        {"ampersand", "A && B", "A & B", "", ""},
        {"times", "&t|&T", "2:05 PM|14:05:09", "", ""},
        {"long date", "&D", "Saturday, March 7, 2026", "", ""},
        {"unknown code and lone ampersand", "&x &", "&x &", "", ""},
        {"empty", "", "", "", ""},
    };
    // A fixed locale keeps the dates independent of the machine's settings.
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PageSetupLine line =
            expandPageSetupCodes(QString::fromUtf8(c.codes), sampleValues(), us);
        EXPECT_EQ(line.left, QString::fromUtf8(c.left));
        EXPECT_EQ(line.centre, QString::fromUtf8(c.centre));
        EXPECT_EQ(line.right, QString::fromUtf8(c.right));
    }
}
