/*
 * Cells lie row by row in one list, so a new column count moves them and resizing copies the kept
 * ones across.
 */
#include "platform/runtime/StringTable.h"

#include <algorithm>

namespace platform {

void StringTable::resize(qsizetype lastRow, qsizetype lastColumn)
{
    const qsizetype rows = std::max<qsizetype>(lastRow + 1, 0);
    const qsizetype columns = rows > 0 ? std::max<qsizetype>(lastColumn + 1, 0) : 0;
    QList<QString> cells(columns > 0 ? rows * columns : 0);
    const qsizetype keepRows = std::min(rows, m_rows);
    const qsizetype keepColumns = std::min(columns, m_columns);
    for (qsizetype row = 0; row < keepRows; ++row) {
        for (qsizetype column = 0; column < keepColumns; ++column) {
            // Going from 3 to 4 columns, cell (1, 2) moves from index 5 to 6.
            cells[row * columns + column] = m_cells.at(row * m_columns + column);
        }
    }
    // Both counts drop to 0 together, so both last indexes read -1.
    m_rows = columns > 0 ? rows : 0;
    m_columns = m_rows > 0 ? columns : 0;
    m_cells = std::move(cells);
}

const QString& StringTable::outside()
{
    static const QString none;
    return none;
}

} // namespace platform
