#pragma once

#include "platform/StringTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// The working state of one table run: the run makes it when it sizes its
// tables and releases it when it ends, so nothing of a run survives into the
// next. Work tables are addressed (row, cell) from (1, 1).
namespace Quarn2011WebHelpTableWork {

// Makes room for the cell (Row, Cell), keeping every text. Rows grow to at
// least twice the rows held, so that a table opened row by row is copied a
// few times rather than once per row; a table already big enough is left
// alone.
void GrowToHold(platform::StringTable& Table, qsizetype Row, qsizetype Cell);
// Empties cells 1 to Cells of Row, making room for them first.
void EmptyRow(platform::StringTable& Table, qsizetype Row, qsizetype Cells);

struct SubRecordPlace {
    // 1 on a row that starts a record, above 1 on one that continues it, 0
    // on every other row.
    qint32 SubRecord = 0;
    // The record's rows, on its first row.
    qint32 SubCount = 0;
};

struct TableWorkState {
    // The record-order page being built, later each separate page: texts,
    // final attributes, and the attributes before any background was added.
    platform::StringTable TableText;
    platform::StringTable TableTag;
    platform::StringTable TableTagPlain;
    // 0 to NumberColumns; element 0 stands for the record-number column.
    QList<bool> ColumnHidden;
    // Per input row from 1: its own number when shown, 0 when left out.
    QList<qint32> RowRecord;
    // Per work row of the record-order page.
    QList<SubRecordPlace> RowSubRecord;
    // The sorted page being built, and the main page's rows it is made from.
    platform::StringTable SortPageText;
    platform::StringTable SortPageTag;
    platform::StringTable SortSourceText;
    platform::StringTable SortSourceTag;
    QString LastExposeAnchor;
    // The fields of the separate page being built, from 1.
    QStringList SeparateFieldName;
    QStringList SeparateFieldValue;

    // A column that ColumnHidden does not hold is shown.
    bool hidden(qint32 Column) const { return ColumnHidden.value(Column, false); }
};

} // namespace Quarn2011WebHelpTableWork
