/*
 * Checks that a table with rows and columns counted from 1 keeps its size, refuses writes outside
 * it and reads an empty text there.
 */
#include "platform/StringTable.h"

#include <gtest/gtest.h>

TEST(StringTable, KeepsItsSizeAndStoresOnlyInside) {
    platform::StringTable table(2, 3);
    EXPECT_EQ(table.rows(), 2);
    EXPECT_EQ(table.columns(), 3);
    struct Row {
        const char* name;
        qint32 row, column;
        bool inside;
    };
    const Row rows[] = {
        {"first cell", 1, 1, true},  {"last cell", 2, 3, true}, {"row 0", 0, 1, false},
        {"column 0", 1, 0, false},   {"row past", 3, 1, false}, {"column past", 1, 4, false},
        {"negative", -1, -1, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The result of setValue is the only sign of a refused write.
        EXPECT_EQ(table.setValue(row.row, row.column, "v"), row.inside);
        EXPECT_EQ(table.value(row.row, row.column), row.inside ? "v" : "");
    }
    EXPECT_EQ(table.value(1, 2), ""); // neighbours untouched
    EXPECT_EQ(table.value(2, 1), "");

    // A negative row count becomes zero, so even (1, 1) lies outside despite the five columns.
    const platform::StringTable none(-2, 5);
    EXPECT_EQ(none.rows(), 0);
    EXPECT_FALSE(none.contains(1, 1));
}
