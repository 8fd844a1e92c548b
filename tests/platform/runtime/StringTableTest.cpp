/*
 * Checks a table of strings whose bounds are the last valid row and column, counted from 0, so
 * StringTable(2, 3) holds 3 by 4 cells. Writes outside are refused with false, and reads there
 * give an empty string. resize() keeps the cells that lie inside both the old and the new bounds.
 */
#include "platform/runtime/StringTable.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using platform::StringTable;

TEST(StringTable, CellsLiveWithinTheBoundsCountedFromZero)
{
    StringTable table(2, 3);
    EXPECT_EQ(table.lastRow(), 2);
    EXPECT_EQ(table.lastColumn(), 3);
    EXPECT_TRUE(table.setValue(1, 1, u"first"_s));
    EXPECT_TRUE(table.setValue(2, 3, u"last"_s));
    EXPECT_TRUE(table.setValue(0, 0, u"origin"_s));

    struct Outside {
        qsizetype row;
        qsizetype column;
    };
    static const Outside outside[] = {{3, 1}, {1, 4}, {-1, 0}, {0, -1}};
    for (const Outside& cell : outside) {
        SCOPED_TRACE(testing::Message() << cell.row << ", " << cell.column);
        EXPECT_FALSE(table.setValue(cell.row, cell.column, u"lost"_s));
        EXPECT_EQ(table.value(cell.row, cell.column), QString());
    }
    EXPECT_EQ(table.value(1, 1), u"first"_s);
    EXPECT_EQ(table.value(2, 3), u"last"_s);
    EXPECT_EQ(table.value(1, 2), QString());
}

TEST(StringTable, ResizingKeepsTheCellsBothBoundsHold)
{
    StringTable table(2, 2);
    for (qsizetype row = 0; row <= 2; ++row) {
        for (qsizetype column = 0; column <= 2; ++column) {
            table.setValue(row, column, u"%1,%2"_s.arg(row).arg(column));
        }
    }
    // Column 2 is dropped with its texts, while row 3 is new and starts empty.
    table.resize(3, 1);
    EXPECT_EQ(table.lastRow(), 3);
    EXPECT_EQ(table.lastColumn(), 1);
    EXPECT_EQ(table.value(2, 1), u"2,1"_s);
    EXPECT_EQ(table.value(0, 0), u"0,0"_s);
    EXPECT_EQ(table.value(2, 2), QString());
    EXPECT_EQ(table.value(3, 1), QString());

    // One negative bound empties the whole table: both bounds become -1, as in a
    // default-constructed one.
    table.resize(-1, 5);
    EXPECT_EQ(table.lastRow(), -1);
    EXPECT_EQ(table.lastColumn(), -1);
    EXPECT_FALSE(table.setValue(0, 0, u"x"_s));
    EXPECT_EQ(table, StringTable());
}
