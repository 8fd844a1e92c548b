// The table generator's sorted pages: per sortable column the table sorted
// up ("_U") and down ("_D"), made from the main page's work tables.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"
#include "webhelp/generators/Quarn2011WebHelpSort.h"
#include "webhelp/generators/Quarn2011WebHelpTableNames.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QDateTime>
#include <QFileInfo>
#include <QScopeGuard>

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

namespace HTML = Quarn2011WebHelpHTML;
namespace Subs = Quarn2011WebHelpHelperSubs;
namespace TableOptions = Quarn2011WebHelpTableOptions;
namespace Work = Quarn2011WebHelpTableWork;

namespace {

// Pointers(1 to Count) name every item 1 to Count once.
bool isPermutation(const QList<qint32>& Pointers, qint32 Count)
{
    // Slot 0 is filler, so a good list has Count + 1 entries. Testing the size first keeps every
    // at(i) below in range. With Count 0 a list of one entry passes.
    if (Pointers.size() != qsizetype(Count) + 1) {
        return false;
    }
    std::vector<bool> seen(size_t(Count) + 1, false);
    for (qint32 i = 1; i <= Count; ++i) {
        const qint32 item = Pointers.at(i);
        // The range test must stand before the lookup, since item is used as an index into seen.
        // Count entries that are all in range and all different must cover 1 to Count, so no final
        // check is needed. With Count 3, the pointers 2, 2, 1 fail at the second entry.
        if (item < 1 || item > Count || seen[size_t(item)]) {
            return false;
        }
        seen[size_t(item)] = true;
    }
    return true;
}

// The sort items of one column: item i (from 1) stands for a body row of
// the source copy and carries one key of the column's kind.
struct SortItems {
    // Set by the first of the column's two pages that is really made. The second page reuses the
    // keys, and a column whose two pages are both kept never builds them.
    bool Prepared = false;
    // The number of items without the filler; the lists below that are filled hold Count + 1
    // entries.
    qint32 Count = 0;
    // Item numbers in sorted order from index 1, with a 0 in slot 0. The order stays from one page
    // to the next, so the down page starts its sort from the order the up page left.
    QList<qint32> Pointers;
    // The body row of each item, by item number and not by sorted place: the row at place i is
    // Rows[Pointers[i]].
    QList<qint32> Rows;
    // The cell's plain text per item: the text key and the group value.
    QStringList Plain;
    // Plain folded once for the column's two pages.
    Quarn2011WebHelpSort::TextSortKeys TextKeys;
    // Filled only for the order types D and T, which share one sort; for other types it stays
    // empty.
    QList<QDateTime> Dates;
    // Filled only for the order type N, from the cell's HTML and not from Plain.
    QList<double> Numbers;
};

// The first row of the record that body row `Row` continues, when its record
// starts among the body rows; else the row itself.
qint32 recordFirstRow(const Work::TableWorkState& Work, qint32 Row, qint32 FirstBody)
{
    // The place in the record gives the distance back to its start: row 12 with SubRecord 3 points
    // to row 10. If the body starts at row 11, row 10 lies outside it and row 12 stands for
    // itself. The row found must also carry SubRecord 1, or the place is not taken as part of a
    // record.
    const qint32 subRecord = Work.RowSubRecord.value(Row).SubRecord;
    const qint32 first = Row - (subRecord - 1);
    return subRecord > 1 && first >= FirstBody && Work.RowSubRecord.value(first).SubRecord == 1
               ? first
               : Row;
}

} // namespace

// Tells whether some column within the option range asks for sorted pages. Columns past kColumns
// have no options and are not looked at, and a count of zero or less gives false. Hidden columns
// count here; the loop that makes the pages skips them itself.
bool Quarn2011WebHelp::PageCreateTableSortable(qint32 NumberColumns) const
{
    const qint32 last = std::min(NumberColumns, TableOptions::kColumns);
    for (qint32 column = 1; column <= last; ++column) {
        if (m_PageTableColumns[size_t(column)].Sort) {
            return true;
        }
    }
    return false;
}

// Columns count from 1 here, in step with ColumnNames. A column outside the list gives the empty
// default of value() and no failed access.
QString Quarn2011WebHelp::PageCreateTableDisplayName(const QStringList& ColumnNames, qint32 Column)
{
    return Quarn2011WebHelpTableNames::PlainColumnName(ColumnNames.value(Column));
}

// Two kinds of failure part ways here. A page that could not be built returns false with
// ErrorMessage set, and the caller ends its run. A page that was built but met an error in saving
// returns true, with the error in Result. On a true return ErrorMessage is left as it was.
bool Quarn2011WebHelp::PageCreateTableSave(const QString& PagePath, QString& ErrorMessage,
                                           HelpPageSaveResult& Result)
{
    QString error;
    const bool built = HelpPageSaveInternal(PagePath, error);
    // Copied out of the member before the success test, so the caller gets the result of this very
    // page on both ways out.
    Result = m_HelpPageSaveResult;
    if (!built) {
        ErrorMessage = error;
        return false;
    }
    // The run goes on past a page it could not write; its result tells of the first.
    if (Result.ErrorFound && m_TableWork && m_TableWork->WriteError.isEmpty()) {
        m_TableWork->WriteError = error;
    }
    return true;
}

void Quarn2011WebHelp::PageCreateTableReportKept(const QString& PagePath)
{
    // A kept page sends the same two signals as a written one, so a listener hears of each page
    // either way. The flags say that it is no new file and has no error, and the size is read from
    // the file on disk.
    emit PageCreated(PagePath);
    emit PageCreated2(PagePath, false, false, QFileInfo(PagePath).size());
}

// A sorted page is made straight from the main page's work tables: its body
// rows are the main page's, in the sort's order and coloured by their new
// places, and only its own rows (the header rows, the total rows and the
// repeated header) lie in the sorted page's tables.
class Quarn2011WebHelp::SortedPageRows : public HTML::TableRows {
public:
    // The work state and the column list are held by reference and must outlive this object. The
    // caller can still put new sort tables into the work state between pages, because the rows are
    // looked up only when they are written.
    SortedPageRows(const Quarn2011WebHelp& control, const Work::TableWorkState& work,
                   const QList<qint32>& columnOf, qint32 firstBody)
        : m_control(control), m_work(work), m_columnOf(columnOf), m_firstBody(firstBody),
          m_scratch(size_t(columnOf.size()))
    {
        const qsizetype cells = columnOf.size() - 1;
        // Asks once per cell and parity whether a colour can apply, with record 1 standing for the
        // odd records and record 2 for the even ones. Cells can then hand out the stored
        // attributes without a copy wherever the answer is no.
        for (const bool odd : {false, true}) {
            std::vector<bool>& colours = m_colours[odd ? 1 : 0];
            colours.assign(size_t(cells) + 1, false);
            for (qint32 cell = 1; cell <= cells; ++cell) {
                colours[size_t(cell)] =
                    control.PageCreateTableCellColours(odd ? 1 : 2, cell, columnOf.value(cell));
            }
        }
    }

    // The page's rows from the first: a body row of the main page (above 0)
    // with the record count it is coloured by, or one of the page's own rows
    // (below 0).
    struct Row {
        // The sign tells the table: 12 is row 12 of the main page's tables, -3 is row 3 of the
        // sorted page's own tables. Row 0 is not used.
        qint32 source;
        // Its parity picks the background. The page's own rows carry 0, and their attributes are
        // used as stored.
        qint32 records;
    };
    std::vector<Row> rows;

    // Sorted by a sub-record column, each row of a record shows the record's
    // own values in the other columns.
    void showRecordValues(const std::vector<bool>* subRecordCells)
    {
        // With a null list each body row shows its own cells throughout. The list is not copied,
        // so it must live as long as the rows are read.
        m_subRecordCells = subRecordCells;
    }
    // The texts that stand for the cells of the sorted column on this page,
    // by body row; a null text stands for none.
    void replaceSortedCells(qint32 sortCell, const QStringList* texts)
    {
        // Only the pointer is kept, so the texts must live until the table is written; the caller
        // resets it at the end of each page. Cells count from 1, so a sortCell of 0 matches none.
        m_sortCell = sortCell;
        m_sortedTexts = texts;
    }

    // The text a body row shows in a cell.
    const QString& text(qint32 row, qint32 cell) const
    {
        // The test is for null and not for empty: rows without a replacement hold a null string
        // and fall through to the work table.
        if (cell == m_sortCell && m_sortedTexts && row < m_sortedTexts->size() &&
            !m_sortedTexts->at(row).isNull()) {
            return m_sortedTexts->at(row);
        }
        return m_work.TableText.at(sourceOf(row, cell), cell);
    }

    // Fills the two arrays from index 1 with pointers, not copies. They lead into the work tables
    // or into m_scratch, and the next call overwrites the scratch texts, so a row must be used up
    // before the next one is asked for. Row counts from 1, while rows starts at 0.
    void Cells(qint32 Row, qint32 Columns, const QString** Texts, const QString** Tags) override
    {
        prefetch(Row, Columns);
        const auto& [source, records] = rows[size_t(Row - 1)];
        if (source < 0) {
            for (qint32 cell = 1; cell <= Columns; ++cell) {
                Texts[cell] = &m_work.SortPageText.at(-source, cell);
                Tags[cell] = &m_work.SortPageTag.at(-source, cell);
            }
            return;
        }
        // The record count decides, not the row's place on the page, so all rows that share a
        // count share a background. A count of 3 picks slot 1, a count of 4 slot 0.
        const std::vector<bool>& colours = m_colours[records % 2 != 0 ? 1 : 0];
        for (qint32 cell = 1; cell <= Columns; ++cell) {
            Texts[cell] = &text(source, cell);
            // Taken from the same main-page row as the cell's text, so a cell that shows the value
            // of the record's first row also has that cell's attributes.
            const QString& plain = m_work.TableTagPlain.at(sourceOf(source, cell), cell);
            // m_colours and m_scratch have the same length, so this bounds test also guards the
            // scratch access below. A cell past the column list gets its stored attributes.
            if (size_t(cell) >= colours.size() || !colours[size_t(cell)]) {
                Tags[cell] = &plain;
                continue;
            }
            QString& tags = m_scratch[size_t(cell)];
            // Colouring works on a copy, because the same main-page row can fall on an odd place
            // on one sorted page and on an even place on the next. The work table must stay
            // uncoloured for that.
            tags = plain;
            m_control.PageCreateTableCellColourTags(tags, records, cell, m_columnOf.value(cell));
            Tags[cell] = &tags;
        }
    }

private:
    // The page visits the main page's rows in the sort's order, a row of
    // scattered memory each time: the texts of a row some rows ahead are
    // fetched while this one is written, their cells before their characters.
    void prefetch(qint32 Row, qint32 Columns) const
    {
        // The string objects must arrive before their characters, because the second step reads
        // the character address out of the string object. While rows[0] is written, the strings of
        // rows[16] and the characters of rows[8] are fetched.
        constexpr size_t cellsAhead = 16;
        constexpr size_t charactersAhead = 8;
        const size_t row = size_t(Row - 1);
        // The page's own rows have a negative source, which is no row number of the main page's
        // tables, so they are passed over. A fetch is only a hint: a cell that shows another row's
        // value is still read correctly, just without the head start.
        if (row + cellsAhead < rows.size() && rows[row + cellsAhead].source > 0) {
            const qint32 source = rows[row + cellsAhead].source;
            for (const platform::StringTable* table : {&m_work.TableText, &m_work.TableTagPlain}) {
                const char* first = reinterpret_cast<const char*>(&table->at(source, 1));
                const char* last = reinterpret_cast<const char*>(&table->at(source, Columns));
                // Walks the memory from the first cell's string to the last one's in steps of 64
                // bytes, which counts on a row's cells lying next to each other.
                for (const char* line = first; line <= last + sizeof(QString); line += 64) {
                    __builtin_prefetch(line);
                }
            }
        }
        if (row + charactersAhead < rows.size() && rows[row + charactersAhead].source > 0) {
            const qint32 source = rows[row + charactersAhead].source;
            for (qint32 cell = 1; cell <= Columns; ++cell) {
                __builtin_prefetch(m_work.TableText.at(source, cell).constData());
            }
        }
    }

    // The main-page row whose cell a body row shows.
    qint32 sourceOf(qint32 row, qint32 cell) const
    {
        // Without a list, or in a sub-record column, the row shows its own cell. Take row 12 as
        // the third row of a record that starts at row 10: on a page sorted by a sub-record column
        // its sub-record cells come from row 12 and the others from row 10.
        if (!m_subRecordCells ||
            (size_t(cell) < m_subRecordCells->size() && (*m_subRecordCells)[size_t(cell)])) {
            return row;
        }
        return recordFirstRow(m_work, row, m_firstBody);
    }

    const Quarn2011WebHelp& m_control;
    const Work::TableWorkState& m_work;
    const QList<qint32>& m_columnOf;
    qint32 m_firstBody;
    const std::vector<bool>* m_subRecordCells = nullptr;
    qint32 m_sortCell = 0;
    const QStringList* m_sortedTexts = nullptr;
    // Per cell, whether a background can come on an even and an odd record.
    std::array<std::vector<bool>, 2> m_colours;
    // The coloured attributes of the row at hand.
    std::vector<QString> m_scratch;
};

bool Quarn2011WebHelp::PageCreateTableSortedPages(const Work::TableRun& Run, bool RebuildAll,
                                                  QString& ErrorMessage)
{
    // Nothing to sort is a success and not an error: without work tables or a sortable column no
    // page is made and ErrorMessage stays untouched.
    if (!m_TableWork || !PageCreateTableSortable(Run.NumberColumns)) {
        return true;
    }
    // The guard puts back the former value, not plain false, on every way out, so a call made
    // while the flag is already set does not clear it for its caller.
    const bool wasRunning = std::exchange(m_PageTableRunning, true);
    const auto running = qScopeGuard([this, wasRunning] { m_PageTableRunning = wasRunning; });

    // A reference into m_TableWork, which PageCreateTableClear gives up. After a clear neither
    // this reference nor page may be used, so each path that clears returns at once.
    Work::TableWorkState& work = *m_TableWork;
    const Work::RecordPageLayout& layout = work.MainPage;
    const qint32 numberColumns = std::max(Run.NumberColumns, 0);
    const qint32 cells = layout.Cells;
    const qint32 firstBody = layout.FirstBodyRow;
    const qint32 lastBody = layout.LastBodyRow;
    const bool headers = layout.HeaderRow > 0;
    // The option array ends at kColumns. Later columns still appear on the page but cannot be
    // sorted by.
    const qint32 optionColumns = std::min(numberColumns, TableOptions::kColumns);
    const auto subRecordColumn = [this](qint32 column) {
        return column >= 1 && column <= TableOptions::kColumns &&
               m_PageTableColumns[size_t(column)].SubRecord;
    };
    const auto totalColumn = [this](qint32 column) {
        return PageTableColumnNumericTotal(column) || PageTableColumnTimeTotal(column);
    };
    bool totals = false;
    for (qint32 column = 1; column <= optionColumns && !totals; ++column) {
        totals = totalColumn(column);
    }
    // The column of every cell; 0 for the record-number cell.
    QList<qint32> columnOf(1, 0);
    // The index is the cell and slot 0 is filler. With the record number shown and column 2 of 4
    // hidden, the list is 0, 0, 1, 3, 4: cell 1 is the record number, cell 2 is column 1 and cell
    // 3 is column 3.
    columnOf.reserve(cells + 1);
    if (PageTableRecordNumberShown()) {
        columnOf << 0;
    }
    for (qint32 column = 1; column <= numberColumns; ++column) {
        if (!PageTableColumnHidden(column)) {
            columnOf << column;
        }
    }
    // The record-number cell has column 0, which is no sub-record column, so on pages sorted by a
    // sub-record column it shows the value of the record's first row.
    std::vector<bool> subRecordCells(size_t(columnOf.size()), false);
    for (qsizetype each = 1; each < columnOf.size(); ++each) {
        subRecordCells[size_t(each)] = subRecordColumn(columnOf[each]);
    }
    const auto placeOf = [&work](qint32 row) { return work.RowSubRecord.value(row); };
    // Per record-starting body row, the rows that continue its record, in
    // page order; they name their first row by their place in the record.
    // Made for the first page that is made at all: a rerun keeps them all.
    QList<QList<qint32>> continuations;
    const auto findContinuations = [&] {
        if (!continuations.isEmpty()) {
            return;
        }
        // Indexed by body row, so it needs lastBody + 1 slots; having them also marks the list as
        // made. If rows 10, 11 and 12 have the places 1, 2 and 3, slot 10 holds 11 and 12, and
        // slots 11 and 12 stay empty.
        continuations.resize(lastBody + 1);
        for (qint32 row = firstBody; row <= lastBody; ++row) {
            if (const qint32 first = recordFirstRow(work, row, firstBody); first != row) {
                continuations[first] << row;
            }
        }
    };

    platform::PacedYield yield;
    const auto release = [&work] {
        work.SortPageText = {};
        work.SortPageTag = {};
    };
    // The work state goes with the stop, the sorted page's tables with it.
    const auto stopped = [&] {
        // The yield comes before the flag test, so a stop that arrives during the yield is seen
        // right away.
        yield();
        if (!m_StopFlag) {
            return false;
        }
        ErrorMessage = QLatin1String(Work::kInterrupted);
        PageCreateTableClear();
        return true;
    };

    emit PageCreateProgress(QStringLiteral("Setting up Sort"), 0);
    const QString directory = Subs::FileDirectory(Run.FullPagePath);
    const QString tableFont = PageFontStart(qwhFontTable);
    const QString tableFontEnd = PageFontEnd(qwhFontTable);
    const QString tableAttributes = PageCreateTableAttributes();
    // The page's own rows: the header block and the total rows; sort groups
    // grow the tables as they come, as break groups do on the main page.
    const qint32 ownCapacity = firstBody + PageCreateTableSpaceRowCount(m_PageTableHeaderAbove) +
                               PageCreateTableSpaceRowCount(m_PageTableHeaderBelow) + 1 +
                               PageCreateTableSpaceRowCount(m_PageTableTotalAbove) +
                               PageCreateTableSpaceRowCount(m_PageTableTotalBelow) + 1 + 20;
    // Each page's table is made in the buffer of the page before the last,
    // so that pages of megabytes do not take fresh memory one after another.
    QString spareBody;

    // Counts in step with columnOf: it starts past the record-number cell and moves on for every
    // visible column, sorted or not. Only hidden columns leave it unchanged.
    qint32 cell = PageTableRecordNumberShown() ? 1 : 0;
    for (qint32 column = 1; column <= optionColumns; ++column) {
        if (PageTableColumnHidden(column)) {
            continue;
        }
        ++cell;
        if (m_PageTableColumns[size_t(column)].Sort) {
            const qint32 sortCell = cell;
            const bool bySubRecord = subRecordColumn(column);
            const QString displayName = PageCreateTableDisplayName(Run.ColumnNames, column);
            // Fresh tables for each sorted column, shared by its up and down page. The extra
            // column makes room for the record-number cell.
            work.SortPageText = platform::StringTable(ownCapacity, numberColumns + 1);
            work.SortPageTag = platform::StringTable(ownCapacity, numberColumns + 1);
            // A sorted column that has totals of its own follows the split setting, other columns
            // follow the plain one. The choice is kept in the work state's totals and so holds for
            // both pages of the column.
            work.Totals.SortTotalsOn =
                totalColumn(column) ? m_PageTableTotalSortSplit : m_PageTableTotalSort;
            const bool sortTotalsOn = work.Totals.SortTotalsOn;
            const QString& order = m_PageTableColumns[size_t(column)].Order;
            // Only the first letter counts, in either case: an order of "numeric" sorts as N. An
            // empty order gives a null character, which lands in the default branch below with the
            // letters that are not D, T, N or S.
            const QChar orderType = order.isEmpty() ? QChar() : order.at(0).toUpper();
            SortItems items;
            SortedPageRows page(*this, work, columnOf, firstBody);
            if (bySubRecord) {
                page.showRecordValues(&subRecordCells);
            }

            for (const bool sortUp : {true, false}) {
                // This cell is written into the main page's tables, so it must come before the
                // header rows are copied from there. The up page gets the text for down and the
                // down page the text for up.
                if (headers && PageTableRecordNumberShown()) {
                    QString text;
                    QString tags;
                    PageCreateTableCell(
                        PageCreateTableRNHeaderCell(
                            Run.FullPagePath,
                            sortUp ? m_PageTableOrderDownTT : m_PageTableOrderUpTT, QString()),
                        text, tags, true, layout.HeaderAlign, layout.HeaderVAlign, false);
                    // Coloured as the rest of the header row.
                    if (!m_PageTableHeaderBGColor.isEmpty()) {
                        HTML::AddHTMLTag(tags, QStringLiteral("BGCOLOR"), m_PageTableHeaderBGColor);
                    }
                    work.TableText.setValue(layout.HeaderRow, 1, text);
                    work.TableTag.setValue(layout.HeaderRow, 1, tags);
                }
                const QString fileName = PageCreateTableSortFileName(
                    Run.FullPagePath, Run.ColumnNames, column,
                    sortUp ? QStringLiteral("_U") : QStringLiteral("_D"), QString());
                const QString pagePath = Subs::BuildPath(directory, fileName);
                // Only the presence of the file is tested, not its age or content. Leaving here,
                // before the sort keys are prepared, is what makes a rerun over finished pages
                // quick.
                if (!RebuildAll && Subs::FileExists(pagePath)) {
                    emit StatusTextChange(QStringLiteral("Quick"));
                    PageCreateTableReportKept(pagePath);
                    continue;
                }

                emit PageCreateProgress(
                    (sortUp ? QStringLiteral("Sorting Up - ") : QStringLiteral("Sorting Down - ")) +
                        displayName,
                    0);
                m_CurrentCreatePage = pagePath;
                PageCreateTableTitles(QStringLiteral("Sort"), Run.Title, QString(), displayName,
                                      sortUp, Run.TopAnchorText, 0);
                page.rows.clear();
                page.rows.reserve(size_t(layout.Rows) + 8);
                // Copied anew for each direction, because the page before has put its own text
                // into the sorted column's header cell, and the record-number header has changed
                // as well.
                for (qint32 row = 1; row < firstBody; ++row) {
                    for (qint32 each = 1; each <= cells; ++each) {
                        work.SortPageText.setValue(row, each, work.TableText.at(row, each));
                        work.SortPageTag.setValue(row, each, work.TableTag.at(row, each));
                    }
                    page.rows.push_back({-row, 0});
                }

                if (!items.Prepared) {
                    // When the up page is kept, the down page prepares the items instead, so
                    // nothing in this block may depend on the direction.
                    items.Prepared = true;
                    findContinuations();
                    const qsizetype reserve = lastBody - firstBody + 2;
                    items.Pointers.reserve(reserve);
                    items.Rows.reserve(reserve);
                    items.Plain.reserve(reserve);
                    items.Pointers << 0;
                    items.Rows << 0;
                    items.Plain << QString();
                    for (qint32 row = firstBody; row <= lastBody; ++row) {
                        const qint32 subRecord = placeOf(row).SubRecord;
                        // Sorted by a sub-record column, every row with a place in a record is an
                        // item. Otherwise only the first row of a record is, and its other rows
                        // follow it later. A record of three rows gives three items in the first
                        // case and one in the second.
                        if (bySubRecord ? subRecord < 1 : subRecord != 1) {
                            continue;
                        }
                        ++items.Count;
                        items.Pointers << items.Count;
                        items.Rows << row;
                        // No replacement texts are set at this point, so the key comes from the
                        // cell as the main page has it, without the anchors added further down.
                        items.Plain << HTML::TextFromHTML(page.text(row, sortCell));
                    }
                    if (orderType == u'D' || orderType == u'T') {
                        items.Dates.reserve(items.Count + 1);
                        // A filler for slot 0 keeps the dates in step with the item numbers; the
                        // numbers below get one for the same reason.
                        items.Dates << QDateTime();
                        for (qint32 item = 1; item <= items.Count; ++item) {
                            items.Dates << (orderType == u'D'
                                                ? platform::dateFromText(items.Plain.at(item))
                                                : platform::timeFromText(items.Plain.at(item)));
                        }
                    } else if (orderType == u'N') {
                        items.Numbers.reserve(items.Count + 1);
                        items.Numbers << 0.0;
                        for (qint32 item = 1; item <= items.Count; ++item) {
                            items.Numbers
                                << ValueFromHTML(page.text(items.Rows.at(item), sortCell));
                        }
                    }
                }
                if (stopped()) {
                    return false;
                }

                if (headers) {
                    // The header cell offers the opposite direction: the up page shows the text
                    // for down. This must follow the copy of the header rows, which would
                    // overwrite it.
                    work.SortPageText.setValue(layout.HeaderRow, sortCell,
                                               sortUp ? layout.HeaderTextDown.value(sortCell)
                                                      : layout.HeaderTextUp.value(sortCell));
                }

                const qint32 n = items.Count;
                switch (orderType.unicode()) {
                case u'D':
                    emit PageCreateProgress(QStringLiteral("Sorting Dates"), 0);
                    SortDateInRun(items.Dates, items.Pointers, n, sortUp);
                    break;
                case u'T':
                    emit PageCreateProgress(QStringLiteral("Sorting Times"), 0);
                    SortDateInRun(items.Dates, items.Pointers, n, sortUp);
                    break;
                case u'N':
                    emit PageCreateProgress(QStringLiteral("Sorting Numerics"), 0);
                    SortNumericInRun(items.Numbers, items.Pointers, n, sortUp);
                    break;
                case u'S':
                    emit PageCreateProgress(QStringLiteral("Sorting Strings"), 0);
                    SortTextKeysInRun(items.TextKeys, items.Plain, items.Pointers, n, sortUp);
                    break;
                default: {
                    emit PageCreateProgress(QStringLiteral("Sorting External"), 0);
                    // The host works on copies: keys it changes or pointers
                    // it garbles leave the items as they were.
                    QStringList values = items.Plain;
                    QList<qint32> pointers = items.Pointers;
                    bool sorted = false;
                    // Both signals work on the same copies and the same flag, so a handler of the
                    // second one sees what the first has done. The second also carries the full
                    // order text.
                    emit SortExternal(n, values, pointers, sortUp, sorted);
                    emit SortExternalFull(m_PageTableColumns[size_t(column)].Order, n, values,
                                          pointers, sortUp, sorted);
                    // A repeated or out-of-range pointer would drop rows or reach outside the item
                    // lists. If no handler reports a sort, or its pointers fail the test, the
                    // column is sorted as text instead.
                    if (sorted && isPermutation(pointers, n)) {
                        items.Pointers = std::move(pointers);
                    } else {
                        SortTextInRun(items.Plain, items.Pointers, n, sortUp);
                    }
                    break;
                }
                }
                if (stopped()) {
                    return false;
                }

                // The first row of each value carries the anchor that links
                // from other tables lead to.
                QStringList anchored;
                // Only the up page gets anchors; on the down page the list stays empty and no cell
                // is replaced.
                if (sortUp && m_PageTableColumns[size_t(column)].Expose) {
                    work.LastExposeAnchor.clear();
                    // Resizing fills the list with null strings, so a row that gets no anchor
                    // shows its normal text.
                    anchored.resize(lastBody + 1);
                    const QString prefix = Run.ColumnNames.value(column) + QLatin1Char('.');
                    for (qint32 i = 1; i <= n; ++i) {
                        const qint32 row = items.Rows.at(items.Pointers.at(i));
                        const QString& text = page.text(row, sortCell);
                        const QString anchorName = CreateAnchorName(text);
                        // Comparing with the anchor before is enough, because sorting has put
                        // equal values side by side. For the names Blue, Red, red, the rows of
                        // Blue and the first Red get an anchor and the last row gets none.
                        if (!platform::equalsNoCase(anchorName, work.LastExposeAnchor)) {
                            anchored[row] = HTML::CreateAnchor(prefix + anchorName) + text;
                            work.LastExposeAnchor = anchorName;
                        }
                    }
                }
                page.replaceSortedCells(sortCell, anchored.isEmpty() ? nullptr : &anchored);

                emit PageCreateProgress(QStringLiteral("Creating Page - ") + displayName, 0);
                qint32 records = 0;
                // The last row used in the sorted page's own tables. It starts at the end of the
                // header block, so total rows and the repeated header are stored after it; body
                // rows do not move it.
                qint32 rowCounter = firstBody - 1;
                QString groupValue;
                PageCreateTableTotalsReset(true);
                const bool subRecordTotals = bySubRecord && (m_PageTableTotal || sortTotalsOn);
                const bool adding = m_PageTableTotal || sortTotalsOn;
                // The page's own rows made since `from`, in their place.
                const auto ownRows = [&page](qint32 from, qint32 to) {
                    // With from 4 and to 6, the entries -5 and -6 are added, in that order.
                    for (qint32 row = from + 1; row <= to; ++row) {
                        page.rows.push_back({-row, 0});
                    }
                };
                // Reads records by reference, so the count must be raised before the call. The row
                // is listed even when nothing is totalled.
                const auto copyRow = [&](qint32 source, bool startsRecord) {
                    page.rows.push_back({source, records});
                    if (!adding) {
                        return;
                    }
                    for (qint32 each = 1; each <= cells; ++each) {
                        const qint32 cellColumn = columnOf.value(each);
                        if (cellColumn < 1 || !totalColumn(cellColumn)) {
                            continue;
                        }
                        const QString& text = page.text(source, each);
                        if (!bySubRecord) {
                            PageCreateTableTotalsAdd(cellColumn, text, true);
                        } else if (subRecordTotals) {
                            // On these pages every row of a record shows the record's own values,
                            // so a value would come up once per row. The last argument is true for
                            // a sub-record column, or on the row that starts the record: for a
                            // record of three rows, a record value is passed with true once.
                            PageCreateTableTotalsAddSorted(
                                cellColumn, text, subRecordColumn(cellColumn) || startsRecord);
                        }
                    }
                };
                for (qint32 i = 1; i <= n; ++i) {
                    const qint32 item = items.Pointers.at(i);
                    const qint32 row = items.Rows.at(item);
                    if (sortTotalsOn) {
                        const QString& value = items.Plain.at(item);
                        // Tested before the new row is added, so the total of a finished group
                        // lands right below its last row. The first item has no group before it.
                        // Values that differ only in case stay in one group.
                        if (i > 1 && !platform::equalsNoCase(value, groupValue)) {
                            const qint32 from = rowCounter;
                            PageCreateTableTotalGroup(
                                TableTotalKind::Sort, rowCounter, numberColumns, Run.ColumnNames,
                                Run.ColumnRight, work.SortPageText, work.SortPageTag, nullptr);
                            // The group call has moved rowCounter past the rows it made; they
                            // enter the page here, between the two groups. The sums are reset only
                            // after that.
                            ownRows(from, rowCounter);
                            PageCreateTableTotalsReset(false);
                        }
                        groupValue = value;
                    }
                    // Counts items, not rows: the continued rows below keep the count of their
                    // record and so its background, while on a page sorted by a sub-record column
                    // each row counts for itself.
                    ++records;
                    copyRow(row, placeOf(row).SubRecord == 1);
                    if (!bySubRecord) {
                        // The continued rows are not items of the sort. They are listed right
                        // after their first row, which keeps a record together and in its page
                        // order.
                        for (const qint32 continued : std::as_const(continuations[row])) {
                            copyRow(continued, false);
                        }
                    }
                }

                // Remembers where the closing rows start. The totals and the repeated header are
                // only stored from here on, and one call at the end puts them all into the page.
                const qint32 ownFrom = rowCounter;
                if (totals) {
                    // The loop writes a group's total only when the next value turns up, so the
                    // last group is still open here. A page without items has no group to close.
                    const bool lastGroup = sortTotalsOn && n >= 1;
                    if (lastGroup) {
                        PageCreateTableTotalGroup(
                            TableTotalKind::Sort, rowCounter, numberColumns, Run.ColumnNames,
                            Run.ColumnRight, work.SortPageText, work.SortPageTag, nullptr, false);
                    }
                    if (m_PageTableTotal) {
                        PageCreateTableTotalGroup(
                            TableTotalKind::Grand, rowCounter, numberColumns, Run.ColumnNames,
                            Run.ColumnRight, work.SortPageText, work.SortPageTag, nullptr, true,
                            lastGroup ? m_PageTableTotalSortColour : QString());
                    }
                }

                if (headers && m_PageTableHeaderRepeat) {
                    // The sorted page keeps none of these; the calls want somewhere to put them.
                    platform::StringTable unusedPlain;
                    QStringList unusedDown;
                    QStringList unusedUp;
                    if (m_PageTableHeaderSpace) {
                        PageCreateTableSpaceRows(rowCounter, numberColumns, work.SortPageText,
                                                 work.SortPageTag, qwhSpaceSpace, QString(),
                                                 QString(), QString());
                    }
                    PageCreateTableHeaderLinks(true, false, 3, Run.CSVPath, rowCounter, cells,
                                               work.SortPageText, work.SortPageTag, unusedPlain);
                    qint32 repeatRow = 0;
                    PageCreateTableHeaderRow(false, rowCounter, repeatRow, numberColumns,
                                             Run.ColumnNames, unusedDown, unusedUp,
                                             work.SortPageText, work.SortPageTag, unusedPlain,
                                             Run.FullPagePath, Run.FullPagePath, layout.HeaderAlign,
                                             layout.HeaderVAlign, m_PageAnchorBottom);
                    // The row number is known only once the header row has been made, and setting
                    // the text earlier would let that call overwrite it.
                    work.SortPageText.setValue(repeatRow, sortCell,
                                               sortUp ? layout.RepeatHeaderTextDown.value(sortCell)
                                                      : layout.RepeatHeaderTextUp.value(sortCell));
                    PageCreateTableHeaderLinks(true, false, 4, Run.CSVPath, rowCounter, cells,
                                               work.SortPageText, work.SortPageTag, unusedPlain);
                }
                ownRows(ownFrom, rowCounter);

                emit PageCreateProgress(QStringLiteral("Creating Table - ") + displayName, 0);
                // The stop flag is not tested here. This method next looks at it after the page is
                // saved, so a stop at this point does not drop the finished sort.
                yield();
                // Sized as the last page's table, which this one matches but
                // for its total rows.
                QString body = std::move(spareBody);
                // Empties the text but keeps its memory, which clear() would give up.
                body.resize(0);
                body.reserve(m_HelpPart2.size() + 4096);
                body += tableFont;
                HTML::CreateTableAppend(body, qint32(page.rows.size()), cells, page,
                                        m_PageTableSpace, tableFont, tableAttributes, QString(),
                                        m_PageTableSpaceHTML, QString());
                body += tableFontEnd;
                // The buffers take turns: the first page's table goes into m_HelpPart2, moves to
                // the spare when the second page is done, and is filled again for the third.
                spareBody = std::exchange(m_HelpPart2, std::move(body));
                emit PageCreateProgress(QStringLiteral("Saving Page - ") + displayName, 0);
                HelpPageSaveResult saved;
                // A page that cannot be built ends the whole run and gives up the work state;
                // ErrorMessage already holds the reason.
                if (!PageCreateTableSave(pagePath, ErrorMessage, saved)) {
                    PageCreateTableClear();
                    return false;
                }
                emit StatusTextChange(QStringLiteral("Slow"));
                emit PageCreated(pagePath);
                emit PageCreated2(pagePath, saved.NewFile, saved.ErrorFound, saved.BytesWritten);
                // The anchored texts end with this pass of the loop, so the pointer to them is
                // dropped before the next page reads its cells.
                page.replaceSortedCells(0, nullptr);
            }
        }
        // Catches a stop that came in while the last page was being saved, so a stopped run does
        // not end as a success.
        if (stopped()) {
            return false;
        }
    }
    // Gives back the memory of the last column's own rows. The main page's tables stay in the work
    // state.
    release();
    return true;
}
