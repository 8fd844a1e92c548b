/*
 * Prepares work tables for writing: EmptyRow first has GrowToHold make room, then blanks the
 * cells.
 */
#include "webhelp/lib/Quarn2011WebHelpTableWork.h"

#include <algorithm>

namespace Quarn2011WebHelpTableWork {

void GrowToHold(platform::StringTable& Table, qsizetype Row, qsizetype Cell)
{
    if (Row < 0 || Cell < 0 || Table.contains(Row, Cell)) {
        return;
    }
    // With 10 as the last row, asking for row 11 grows to 21, and row 50 to 50.
    const qsizetype lastRow =
        Table.lastRow() < Row ? std::max(Row, 2 * Table.lastRow() + 1) : Table.lastRow();
    Table.resize(lastRow, std::max(Cell, Table.lastColumn()));
}

void EmptyRow(platform::StringTable& Table, qsizetype Row, qsizetype Cells)
{
    GrowToHold(Table, Row, Cells);
    for (qsizetype cell = 1; cell <= Cells; ++cell) {
        Table.setValue(Row, cell, QString());
    }
}

} // namespace Quarn2011WebHelpTableWork
