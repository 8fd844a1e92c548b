#pragma once

#include "platform/runtime/StringTable.h"
#include "webhelp/lib/Quarn2011WebHelpTableOptions.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The working state of one table run: the run makes it when it sizes its
// tables and releases it when it ends, so nothing of a run survives into the
// next. Work tables are addressed (row, cell) from (1, 1).
namespace Quarn2011WebHelpTableWork {

// The text a table run ends with when the user stops it.
inline constexpr char kInterrupted[] = "Interrupted by User";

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

// The sums of the total rows, by column 1 to 100 (element 0 unused).
struct TableTotals {
    template <class T> using ByColumn = std::array<T, Quarn2011WebHelpTableOptions::kColumns + 1>;
    // The page being built (grand total).
    ByColumn<double> TotalValue{};
    ByColumn<qint32> TotalSeconds{};
    // The running sums at the last break; a break total is the difference.
    ByColumn<double> BreakStartValue{};
    ByColumn<qint32> BreakStartSeconds{};
    // The current group of a sorted page.
    ByColumn<double> SortTotalValue{};
    ByColumn<qint32> SortTotalSeconds{};
    bool SortTotalsOn = false;
    // Per column from 1: its picture format, or "Time" for a duration column.
    QStringList TotalFormatColumn;
    // The cell of every total row's legend.
    qint32 LegendStart = 0;
};

// What the record-order page left for the sorted pages built from it.
struct RecordPageLayout {
    qint32 Rows = 0;
    // The cells of every row.
    qint32 Cells = 0;
    // The body, break-total rows inside it included.
    qint32 FirstBodyRow = 0;
    qint32 LastBodyRow = 0;
    qint32 HeaderRow = 0;
    qint32 RepeatHeaderRow = 0;
    // Per cell, the header texts that link to the descending and the
    // ascending sorted page, of the header row and of the repeated one.
    QStringList HeaderTextDown;
    QStringList HeaderTextUp;
    QStringList RepeatHeaderTextDown;
    QStringList RepeatHeaderTextUp;
    QString BodyVAlign;
    QString HeaderVAlign;
    QString BodyAlign;
    QString HeaderAlign;
};

// What one run hands each of its pages: the host's arrays where they lie,
// never copied, and the texts the run worked out.
struct TableRun {
    // The main page; "" when the run saves nothing.
    const QString& FullPagePath;
    const QString& Title;
    qint32 NumberRows;
    qint32 NumberColumns;
    // From 1; entries the host did not give read as "" and False.
    const QStringList& ColumnNames;
    const QList<bool>& ColumnRight;
    // (row, column) from (1, 1).
    const platform::StringTable& CellValues;
    const platform::StringTable& CellTags;
    const QString& CSVPath;
    const QString& TopAnchorText;
    const QString& BottomAnchorText;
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
    // The sorted page's own rows (its header block and total rows): its body
    // rows are read from the main page's tables where they lie.
    platform::StringTable SortPageText;
    platform::StringTable SortPageTag;
    QString LastExposeAnchor;
    TableTotals Totals;
    RecordPageLayout MainPage;
    // The fields of the separate page being built, from 1.
    QStringList SeparateFieldName;
    QStringList SeparateFieldValue;
    // The save text of the run's first page that was built but not written.
    QString WriteError;
    // The memory of the page the run saved last, which its next page is
    // built in.
    QString PageBuffer;

    // A column that ColumnHidden does not hold is shown.
    bool hidden(qint32 Column) const { return ColumnHidden.value(Column, false); }
};

} // namespace Quarn2011WebHelpTableWork
