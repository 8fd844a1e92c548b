/*
 * Resizes a table of texts kept row after row in one list, and guards cell access: a read outside
 * the table gets a shared empty text, and a write outside is refused. Resizing keeps the texts
 * that lie within both the old and the new size.
 */
#include "platform/StringTable.h"

#include <algorithm>

namespace platform {

void StringTable::resize(qsizetype lastRow, qsizetype lastColumn)
{
    // The arguments are last indices, so -1 means none. If either count is 0, both become 0.
    const qsizetype rows = std::max<qsizetype>(lastRow + 1, 0);
    const qsizetype columns = rows > 0 ? std::max<qsizetype>(lastColumn + 1, 0) : 0;
    QList<QString> cells(columns > 0 ? rows * columns : 0);
    const qsizetype keepRows = std::min(rows, m_rows);
    const qsizetype keepColumns = std::min(columns, m_columns);
    for (qsizetype row = 0; row < keepRows; ++row) {
        for (qsizetype column = 0; column < keepColumns; ++column) {
            // Offsets depend on the column count: going from 3 to 5 columns, row 1, column 2 moves
            // from 5 to 7. m_columns must therefore stay old until the copy is done.
            cells[row * columns + column] = m_cells.at(row * m_columns + column);
        }
    }
    m_rows = columns > 0 ? rows : 0;
    m_columns = m_rows > 0 ? columns : 0;
    m_cells = std::move(cells);
}

const QString& StringTable::at(qsizetype row, qsizetype column) const
{
    static const QString outside;
    return contains(row, column) ? m_cells.at(row * m_columns + column) : outside;
}

bool StringTable::setValue(qsizetype row, qsizetype column, const QString& text)
{
    return setValue(row, column, QString(text));
}

bool StringTable::setValue(qsizetype row, qsizetype column, QString&& text)
{
    if (!contains(row, column)) {
        return false;
    }
    m_cells[row * m_columns + column] = std::move(text);
    return true;
}

} // namespace platform
