/*
 * Checks how column widths in twips become tab stops and a horizontal extent on a QListWidget. The
 * fixture pins the scale to 15 twips per pixel and ninetyPerCharacter stands in for font
 * measuring, so the expected numbers do not depend on installed fonts. The tests call
 * ListBoxTabPositionsSet and read its effect back through listTabStops, listHorizontalExtent and
 * the widths array, which it also fills when asked to measure.
 */
#include "common/ListBoxTabs.h"
#include "platform/forms/ListBoxTabs.h"
#include "platform/forms/Metrics.h"

#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// Every character measures 90 twips: 6 pixels at 15 twips per pixel, so the
// average character is 6 pixels and "XX" is 180 twips.
double ninetyPerCharacter(const QString& text)
{
    return 90.0 * text.size();
}

// The scale is static state, so it is set before each test and put back to 0 afterwards; otherwise
// the 15 would carry over into later tests in the same program.
class ListBoxTabsTest : public testing::Test {
protected:
    void SetUp() override { platform::Metrics::setTwipsPerPixel(15, 15); }
    void TearDown() override { platform::Metrics::setTwipsPerPixel(0, 0); }
};

TEST_F(ListBoxTabsTest, GivenWidthsBecomeStopsAndExtent)
{
    static const struct {
        const char* name;
        QList<qint32> widths; // index 0 unused
        qint32 columnSpace;
        // Stops are running sums of the units of the columns to the left, beginning at 0. The last
        // column adds no stop and counts only in the extent: 72 + 48 = 120 units, and 6 * (120 /
        // 4) = 180.
        QList<qint32> stops;
        int extent;
    } cases[] = {
        // 1500 / 15 + 12 = 112, \ 6 = 18, x 4 = 72; 900 gives 48.
        {"the example", {0, 1500, 900}, 2, {0, 72}, 180},
        // A column of 0 is "XX" wide plus the gap: 12 + 12 = 24, \ 6 = 4, x 4 = 16.
        {"zero width", {0, 0, 900}, 2, {0, 16}, 6 * (64 / 4)},
        {"no gap", {0, 1500, 900}, 0, {0, 64}, 6 * (104 / 4)},
        // 300 / 15 + 12 = 32, \ 6 = 5, x 4 = 20.
        {"three columns", {0, 1500, 900, 300}, 2, {0, 72, 120}, 6 * (140 / 4)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QListWidget list;
        list.addItem(QStringLiteral("a\tb"));
        QList<qint32> widths = c.widths;
        common::ListBoxTabPositionsSet(&list, qint32(c.widths.size() - 1), widths, false,
                                       c.columnSpace, ninetyPerCharacter);
        EXPECT_EQ(platform::listTabStops(&list), c.stops);
        EXPECT_EQ(platform::listHorizontalExtent(&list), c.extent);
        EXPECT_EQ(widths, c.widths); // not written without CalculateWidths
    }
}

TEST_F(ListBoxTabsTest, MeasuredWidthsAreTheWidestTextOfEachColumn)
{
    QListWidget list;
    list.addItems({QStringLiteral("abc\tdefgh\tignored beyond the columns"),
                   QStringLiteral("abcdef\tx"), QStringLiteral("no tabs at all"),
                   QStringLiteral("\tonly second")});
    QList<qint32> widths{-1, 5, 5};
    common::ListBoxTabPositionsSet(&list, 2, widths, true, 2, ninetyPerCharacter);
    // The 14 characters are the line without a tab, which counts wholly as column 1; the 11 are
    // "only second". Index 0 belongs to no column and keeps its -1.
    EXPECT_EQ(widths, (QList<qint32>{-1, 14 * 90, 11 * 90}));
    // 1260 / 15 + 12 = 96 -> 64 units.
    EXPECT_EQ(platform::listTabStops(&list), (QList<qint32>{0, 64}));
}

TEST_F(ListBoxTabsTest, NothingHappensWithoutColumnsOrItems)
{
    QListWidget list;
    platform::setListTabStops(&list, {0, 40});
    QList<qint32> widths{0, 700};
    common::ListBoxTabPositionsSet(&list, 2, widths, true, 2, ninetyPerCharacter);
    EXPECT_EQ(widths, (QList<qint32>{0, 700})); // an empty list measures nothing
    EXPECT_EQ(platform::listTabStops(&list), (QList<qint32>{0, 40}));
    list.addItem(QStringLiteral("a"));
    common::ListBoxTabPositionsSet(&list, 0, widths, false, 2, ninetyPerCharacter);
    EXPECT_EQ(platform::listTabStops(&list), (QList<qint32>{0, 40}));
}

TEST_F(ListBoxTabsTest, ShortWidthArraysAndTinyFontsAreSkipped)
{
    QListWidget list;
    list.addItem(QStringLiteral("a\tb\tc"));
    QList<qint32> widths{0, 1500}; // no index 2
    common::ListBoxTabPositionsSet(&list, 2, widths, false, 2, ninetyPerCharacter);
    EXPECT_EQ(platform::listTabStops(&list), (QList<qint32>{0, 72}));
    // An average character of under half a pixel leaves the widths in twips.
    common::ListBoxTabPositionsSet(&list, 2, widths, false, 2,
                                   [](const QString& text) { return 5.0 * text.size(); });
    // At 5 twips a character the average is a third of a pixel, so there is no whole pixel count
    // to divide by.
    EXPECT_EQ(platform::listTabStops(&list), (QList<qint32>{0, 1500}));
}

} // namespace
