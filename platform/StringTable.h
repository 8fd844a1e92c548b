#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace platform {

// A two-dimensional table of texts that the caller dimensions once and hands to
// the readers and writers of delimited files. Rows and columns count from 1; the
// size never changes, so a value that would land outside the table is not
// stored and an index outside it reads as "".
class StringTable {
public:
    StringTable() = default;
    StringTable(qint32 rows, qint32 columns)
        : m_rows(qMax(rows, 0)), m_columns(qMax(columns, 0)),
          m_cells(qsizetype(m_rows) * qsizetype(m_columns)) {}

    qint32 rows() const { return m_rows; }
    qint32 columns() const { return m_columns; }

    bool contains(qint32 row, qint32 column) const {
        return row >= 1 && row <= m_rows && column >= 1 && column <= m_columns;
    }

    QString value(qint32 row, qint32 column) const {
        return contains(row, column) ? m_cells.at(index(row, column)) : QString();
    }

    // False (and nothing stored) outside the table.
    bool setValue(qint32 row, qint32 column, const QString& value) {
        if (!contains(row, column)) {
            return false;
        }
        m_cells[index(row, column)] = value;
        return true;
    }

    friend bool operator==(const StringTable&, const StringTable&) = default;

private:
    qsizetype index(qint32 row, qint32 column) const {
        return qsizetype(row - 1) * m_columns + (column - 1);
    }

    qint32 m_rows = 0;
    qint32 m_columns = 0;
    QList<QString> m_cells;
};

} // namespace platform
