#pragma once

#include <QList>
#include <QString>

#include <utility>

namespace platform {

// A two-dimensional array of texts addressed (row, column), as the original's
// two-dimensional String arrays that hosts and the control hand each other
// (table cells, cell attributes). A table dimensioned to (LastRow,
// LastColumn) holds the cells (0, 0) to (LastRow, LastColumn), so callers may
// count from 1. A cell outside the bounds reads as "" and takes no text.
class StringTable {
public:
    StringTable() = default;
    StringTable(qsizetype lastRow, qsizetype lastColumn) { resize(lastRow, lastColumn); }

    // -1 while the table has no cells.
    qsizetype lastRow() const { return m_rows - 1; }
    qsizetype lastColumn() const { return m_columns - 1; }
    bool contains(qsizetype row, qsizetype column) const
    {
        return row >= 0 && row < m_rows && column >= 0 && column < m_columns;
    }

    // New bounds (below 0: no cells); a cell inside the old and the new
    // bounds keeps its text.
    void resize(qsizetype lastRow, qsizetype lastColumn);

    QString value(qsizetype row, qsizetype column) const { return at(row, column); }
    // The same without a copy: for a walk over many cells. Inline, as the
    // table pages read every cell of tables of a million cells.
    const QString& at(qsizetype row, qsizetype column) const
    {
        return contains(row, column) ? m_cells.constData()[row * m_columns + column] : outside();
    }
    // False, and nothing changes, outside the bounds.
    bool setValue(qsizetype row, qsizetype column, const QString& text)
    {
        if (!contains(row, column)) {
            return false;
        }
        m_cells[row * m_columns + column] = text;
        return true;
    }
    bool setValue(qsizetype row, qsizetype column, QString&& text)
    {
        if (!contains(row, column)) {
            return false;
        }
        m_cells[row * m_columns + column] = std::move(text);
        return true;
    }

    friend bool operator==(const StringTable& a, const StringTable& b) = default;

private:
    static const QString& outside();

    qsizetype m_rows = 0;
    qsizetype m_columns = 0;
    QList<QString> m_cells;
};

} // namespace platform
