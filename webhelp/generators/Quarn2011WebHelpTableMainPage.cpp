// The table generator's record-order pages: the main page and its twin,
// whose records run the other way.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"
#include "webhelp/generators/Quarn2011WebHelpTableNames.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include <algorithm>

namespace HTML = Quarn2011WebHelpHTML;
namespace Names = Quarn2011WebHelpTableNames;
namespace TableOptions = Quarn2011WebHelpTableOptions;
namespace Work = Quarn2011WebHelpTableWork;

namespace {

// The place within its record that a record-column value names: the whole
// number after its first ".", 1 without one (or when it will not read).
qint32 subRecordNamed(const QString& Value)
{
    // "12.3" names place 3 and "12" place 1. The part before the point is not looked at; a row's
    // record follows from its distance to the row that starts it.
    const qsizetype point = Value.indexOf(QLatin1Char('.'));
    if (point < 0) {
        return 1;
    }
    const platform::LeadingNumber number =
        platform::readLeadingNumber(QStringView(Value).mid(point + 1));
    return number.fits ? platform::toLong(number.value).value_or(1) : 1;
}

// Whether Places[Row] starts a record that a row SubRecord - 1 places below
// it continues: only a body row of the page (from First) that starts one.
bool continuesRecord(const QList<Work::SubRecordPlace>& Places, qsizetype Row, qsizetype First)
{
    return Row >= First && Row < Places.size() && Places[Row].SubRecord == 1;
}

// Grows the list as needed, with default places for the rows skipped over, so that the index stays
// the row number.
void setPlace(QList<Work::SubRecordPlace>& Places, qsizetype Row, Work::SubRecordPlace Place)
{
    if (Places.size() <= Row) {
        Places.resize(Row + 1);
    }
    Places[Row] = Place;
}

} // namespace

QString Quarn2011WebHelp::PageCreateTableAttributes() const
{
    // Attributes given as a whole replace the single settings below; the two are not merged.
    if (!m_PageTableTags.isEmpty()) {
        return m_PageTableTags;
    }
    QString tags;
    if (m_PageTableBorder != 0) {
        HTML::AddHTMLTag(tags, QStringLiteral("BORDER"), QString::number(m_PageTableBorder));
        // A border colour means nothing without a border.
        if (!m_PageTableBorderColor.isEmpty()) {
            HTML::AddHTMLTag(tags, QStringLiteral("BORDERCOLOR"), m_PageTableBorderColor);
        }
    }
    if (!m_PageTableBackground.isEmpty()) {
        HTML::AddHTMLTag(tags, QStringLiteral("BACKGROUND"), m_PageTableBackground);
    }
    if (!m_PageTableBGColor.isEmpty()) {
        HTML::AddHTMLTag(tags, QStringLiteral("BGCOLOR"), m_PageTableBGColor);
    }
    // A table that states anything states its padding and spacing too, as
    // the builder's own defaults would otherwise not apply.
    if (!tags.isEmpty() || m_PageTableCellPadding != 0) {
        // Stating one of these can bring in the next: a padding of 4 alone also writes a spacing
        // of 0, while a spacing of 2 alone writes no padding, since the tags are still empty at
        // this point.
        HTML::AddHTMLTag(tags, QStringLiteral("CELLPADDING"),
                         QString::number(m_PageTableCellPadding));
    }
    if (!tags.isEmpty() || m_PageTableCellSpacing != 0) {
        HTML::AddHTMLTag(tags, QStringLiteral("CELLSPACING"),
                         QString::number(m_PageTableCellSpacing));
    }
    return tags;
}

// Fills the page in steps: size the work tables, choose columns and rows, then write header, body,
// totals and repeated header, and last turn the tables into HTML. False means that ErrorMessage is
// set and the work has been cleared; on success the work tables and their layout stay for later
// use. SortUp selects the main page, without it the twin.
bool Quarn2011WebHelp::PageCreateTableRecordPage(const Work::TableRun& Run, const QString& PagePath,
                                                 bool SortUp, const QString& RecordLinkPath,
                                                 QString& ErrorMessage)
{
    const qint32 numberRows = std::max(Run.NumberRows, 0);
    const qint32 numberColumns = std::max(Run.NumberColumns, 0);
    const platform::StringTable& values = Run.CellValues;
    // Column options exist only up to kColumns. Columns beyond that are still shown, but without
    // width, link, total, break or hide settings.
    const qint32 optionColumns = std::min(numberColumns, TableOptions::kColumns);
    platform::PacedYield yield;
    // Yields before reading the flag, so that a waiting stop request can arrive first. It has
    // already cleared the work when it returns true, so the caller must return false at once.
    const auto stopped = [&] {
        yield();
        if (!m_StopFlag) {
            return false;
        }
        ErrorMessage = QLatin1String(Work::kInterrupted);
        PageCreateTableClear();
        return true;
    };

    m_CurrentCreatePage = PagePath;
    PageInitialise();
    Work::RecordPageLayout layout;
    PageCreateTableAlignments(layout.BodyVAlign, layout.HeaderVAlign, layout.BodyAlign,
                              layout.HeaderAlign);
    PageCreateTableTitles(QStringLiteral("Main"), Run.Title, QString(),
                          QStringLiteral("Record Number"), SortUp, Run.TopAnchorText, 0);

    // One named column is enough for a header row.
    bool headers = false;
    for (qint32 column = 1; column <= numberColumns && !headers; ++column) {
        headers = !Run.ColumnNames.value(column).isEmpty();
    }
    bool totals = false;
    for (qint32 column = 1; column <= optionColumns && !totals; ++column) {
        totals = m_PageTableColumns[size_t(column)].Total ||
                 m_PageTableColumns[size_t(column)].TotalTime;
    }
    // The rows the page will hold as far as they are known; break groups
    // grow the tables as they come, so a table of many rows and few breaks
    // is not sized for a break after every row.
    const qint32 headerBlock = PageCreateTableSpaceRowCount(m_PageTableHeaderAbove) +
                               PageCreateTableSpaceRowCount(m_PageTableHeaderBelow) + 1;
    const qint32 totalBlock = PageCreateTableSpaceRowCount(m_PageTableTotalAbove) +
                              PageCreateTableSpaceRowCount(m_PageTableTotalBelow) + 1;
    // A starting size, not a limit. With 100 rows, a repeated header without space rows or
    // sub-headers and a total without space rows, it is 120 + 2 * 2 + 1 = 125.
    qint32 capacity = numberRows + 20;
    if (headers) {
        capacity += (m_PageTableHeaderRepeat ? 2 : 1) * (headerBlock + 1) +
                    4 * PageCreateTableMaxSubHeader();
    }
    if (totals) {
        capacity += totalBlock;
    }

    // Work already begun is kept, and only the parts this page fills are replaced below.
    if (!m_TableWork) {
        PageCreateTableWorkStart(numberColumns);
    }
    Work::TableWorkState& work = *m_TableWork;
    // One column more than the values have, for the record number cell.
    work.TableText = platform::StringTable(capacity, numberColumns + 1);
    work.TableTag = platform::StringTable(capacity, numberColumns + 1);
    work.TableTagPlain = platform::StringTable(capacity, numberColumns + 1);
    work.ColumnHidden = QList<bool>(numberColumns + 1, false);
    // Indexed by input row from 1; 0 marks a row that is not shown.
    work.RowRecord = QList<qint32>(numberRows + 1, 0);
    work.RowSubRecord.clear();
    work.RowSubRecord.reserve(capacity + 1);
    // Emptied now and filled at the very end, so an unfinished page leaves no layout behind.
    work.MainPage = {};
    PageCreateTableTotalsReset(true);
    // Widths still to be written. Each goes to the first cell of its column that has text and is
    // then cleared, so it appears once per column.
    QStringList pendingWidth(optionColumns + 1);
    for (qint32 column = 1; column <= optionColumns; ++column) {
        pendingWidth[column] = m_PageTableColumns[size_t(column)].Width;
    }
    PageCreateTableTotalFormats(numberRows, numberColumns, values);
    // The record number cell shifts the columns one place to the right.
    work.Totals.LegendStart = m_PageTableTotalColumn + (m_PageTableRecordNumber ? 1 : 0);

    // Blank as the page would show it: a zero counts as blank where zeros
    // are blanked.
    const auto blank = [this](const QString& text) {
        const QStringView trimmed = platform::blanksTrimmed(text);
        if (trimmed.isEmpty()) {
            return true;
        }
        return m_PageTableZeroBlank && CreateZeroBlank(trimmed.toString()).isEmpty();
    };
    if (m_PageTableIgnoreBlankColumns) {
        bool anyVisible = false;
        for (qint32 column = 1; column <= numberColumns; ++column) {
            bool visible = false;
            for (qint32 row = 1; row <= numberRows && !visible; ++row) {
                // The scan of a column ends at its first value that is not blank.
                visible = !blank(values.at(row, column));
            }
            work.ColumnHidden[column] = !visible;
            anyVisible = anyVisible || visible;
        }
        // Also reached with no rows or no columns. Columns hidden by option are marked after this
        // test, so hiding them does not cause this error.
        if (!anyVisible) {
            ErrorMessage = QStringLiteral("No Data in Table");
            PageCreateTableClear();
            return false;
        }
    }
    for (qint32 column = 1; column <= optionColumns; ++column) {
        if (m_PageTableColumns[size_t(column)].Hide) {
            work.ColumnHidden[column] = true;
        }
    }
    // Cells are filled without gaps, so a cell number differs from its column number. With column
    // 2 of 4 hidden and record numbers on, columns 1, 3 and 4 go to cells 2, 3 and 4, and `cells`
    // is 4.
    QList<qint32> visibleColumns;
    visibleColumns.reserve(numberColumns);
    for (qint32 column = 1; column <= numberColumns; ++column) {
        if (!work.ColumnHidden[column]) {
            visibleColumns << column;
        }
    }
    const bool recordNumbers = PageTableRecordNumberShown();
    const qint32 cells = qint32(visibleColumns.size()) + (recordNumbers ? 1 : 0);
    layout.Cells = cells;

    for (qint32 row = 1; row <= numberRows; ++row) {
        // Only visible columns count: a row whose sole data is in a hidden column is blank here.
        // When blank rows are kept, the scan is skipped.
        bool shown = !m_PageTableIgnoreBlankRows;
        for (qsizetype each = 0; !shown && each < visibleColumns.size(); ++each) {
            shown = !blank(values.at(row, visibleColumns[each]));
        }
        work.RowRecord[row] = shown ? row : 0;
    }

    if (stopped()) {
        return false;
    }
    emit PageCreateProgress(QStringLiteral("Formatting"), 0);

    qint32 rowCounter = 0;
    if (headers) {
        // rowCounter is the number of work rows filled so far, and each part continues from it.
        // Link places 1 and 2 lie on either side of this header, 3 and 4 on either side of the
        // repeated one.
        PageCreateTableHeaderLinks(false, false, 1, Run.CSVPath, rowCounter, cells, work.TableText,
                                   work.TableTag, work.TableTagPlain);
        PageCreateTableHeaderRow(true, rowCounter, layout.HeaderRow, numberColumns, Run.ColumnNames,
                                 layout.HeaderTextDown, layout.HeaderTextUp, work.TableText,
                                 work.TableTag, work.TableTagPlain, RecordLinkPath,
                                 Run.FullPagePath, layout.HeaderAlign, layout.HeaderVAlign,
                                 QString());
        PageCreateTableHeaderLinks(false, false, 2, Run.CSVPath, rowCounter, cells, work.TableText,
                                   work.TableTag, work.TableTagPlain);
        if (m_PageTableHeaderSpace) {
            PageCreateTableSpaceRows(rowCounter, numberColumns, work.TableText, work.TableTag,
                                     qwhSpaceSpace, QString(), QString(), QString());
        }
    }
    // Covers the rows above the body, so that a body row's place can be found by its work row.
    setPlace(work.RowSubRecord, rowCounter, {});

    if (stopped()) {
        return false;
    }
    qint32 records = 0;
    // Also the upper bound when a row looks for the start of its record, which keeps header rows
    // from being taken for one.
    layout.FirstBodyRow = rowCounter + 1;

    // The input rows in page order, each with its place in its record. The
    // main page places its rows as they come, by the work rows above them;
    // the twin shows the records from the last to the first, each with its
    // rows in input order, so it places them over the shown rows first.
    const qint32 recordColumn = m_PageTableColumnRecord;
    struct BodyRow {
        qint32 row;
        Work::SubRecordPlace place;
    };
    QList<BodyRow> twinRows;
    // With record values "7", "7.2" and "8", row 2 looks one row up and joins row 1, whose
    // SubCount becomes 2. The twin then runs 3, 1, 2: the last record first, the rows of the other
    // in input order.
    if (!SortUp) {
        QList<Work::SubRecordPlace> places;
        QList<qint32> shownRows;
        // Per shown row, the first row of its record.
        QList<qsizetype> recordOf;
        for (qint32 row = 1; row <= numberRows; ++row) {
            if (work.RowRecord[row] == 0) {
                continue;
            }
            // Positions count shown rows only, so a blank row left out between two rows of a
            // record does not part them.
            const qsizetype here = shownRows.size();
            shownRows << row;
            Work::SubRecordPlace place{1, 1};
            qsizetype first = here;
            if (recordColumn != 0) {
                const qint32 subRecord = subRecordNamed(values.at(row, recordColumn));
                // A row naming place 3 must find a starting row exactly two above it. Otherwise it
                // keeps place 1 and starts a record of its own.
                if (subRecord > 1 && continuesRecord(places, here - (subRecord - 1), 0)) {
                    place.SubRecord = subRecord;
                    first = here - (subRecord - 1);
                    ++places[first].SubCount;
                }
            }
            places << place;
            recordOf << first;
        }
        // One list per shown row. Those of continuation rows stay empty, so the walk from the end
        // passes over them.
        QList<QList<qsizetype>> recordRows(shownRows.size());
        for (qsizetype each = 0; each < shownRows.size(); ++each) {
            recordRows[recordOf[each]] << each;
        }
        twinRows.reserve(shownRows.size());
        for (qsizetype first = shownRows.size() - 1; first >= 0; --first) {
            for (const qsizetype each : std::as_const(recordRows[first])) {
                twinRows.append({shownRows[each], places[each]});
            }
        }
    }

    bool breakColumns = false;
    for (qint32 column = 1; column <= optionColumns && !breakColumns; ++column) {
        breakColumns = m_PageTableColumns[size_t(column)].Break;
    }
    // Break groups compare neighbouring input rows, which the twin does not show in that order, so
    // only the main page has them.
    const bool breaks = SortUp && m_PageTableTotalBreak && breakColumns;
    const auto breakFollows = [&](qint32 row) {
        // The last input row closes the last group, and there is no row after it to compare with.
        if (row >= numberRows) {
            return true;
        }
        for (qint32 column = 1; column <= optionColumns; ++column) {
            // Exact: a change of letter case starts a new group.
            if (m_PageTableColumns[size_t(column)].Break &&
                values.at(row, column) != values.at(row + 1, column)) {
                return true;
            }
        }
        return false;
    };

    // The main page steps over all input rows and skips those not shown; the twin's list holds
    // shown rows only.
    const qsizetype bodyRows = SortUp ? numberRows : twinRows.size();
    for (qsizetype step = 0; step < bodyRows; ++step) {
        qint32 row = 0;
        Work::SubRecordPlace place{1, 1};
        if (SortUp) {
            row = qint32(step) + 1;
            if (work.RowRecord[row] == 0) {
                continue;
            }
        } else {
            row = twinRows[step].row;
            place = twinRows[step].place;
        }
        // Taken before PageCreateTableNewRow, as the row about to be filled.
        const qint32 workRow = rowCounter + 1;
        PageCreateTableNewRow(rowCounter, numberColumns, work.TableText, work.TableTag);
        // PageCreateTableNewRow is not given the plain tags, so they are grown here.
        Work::GrowToHold(work.TableTagPlain, workRow, cells);
        if (SortUp && recordColumn != 0) {
            const qint32 subRecord = subRecordNamed(values.at(row, recordColumn));
            // Counted in work rows, which include the rows of a break group. A row naming place 2
            // directly below such a group therefore starts a new record.
            const qsizetype first = workRow - (subRecord - 1);
            if (subRecord > 1 && continuesRecord(work.RowSubRecord, first, layout.FirstBodyRow)) {
                place.SubRecord = subRecord;
                ++work.RowSubRecord[first].SubCount;
            }
        }
        // Stored before the next row is read, since that row may look for its record here.
        setPlace(work.RowSubRecord, workRow, place);
        const bool startsRecord = place.SubRecord <= 1;
        // Counts records, not rows. Continuation rows pass the same number to the cell colouring
        // as the row that starts their record.
        if (startsRecord) {
            ++records;
        }

        qint32 cell = 0;
        const auto placeCell = [&](const QString& text, QString tags, bool right, qint32 column) {
            ++cell;
            QString cellText;
            PageCreateTableCell(text, cellText, tags, right, layout.BodyAlign, layout.BodyVAlign,
                                true);
            // Column 0 stands for the record number cell, which has no width setting. An empty
            // cell leaves the width pending for a later row.
            if (column >= 1 && column < pendingWidth.size() && !pendingWidth[column].isEmpty() &&
                !cellText.isEmpty()) {
                // Put first: of two widths a browser takes the first.
                const QString width =
                    QStringLiteral("WIDTH=\"") + pendingWidth[column] + QLatin1Char('"');
                tags = tags.isEmpty() ? width : width + QLatin1Char(' ') + tags;
                pendingWidth[column].clear();
            }
            work.TableText.setValue(workRow, cell, std::move(cellText));
            // The plain tags are copied before `tags` is moved away in the next step, and the
            // colour is then applied to TableTag alone.
            work.TableTagPlain.setValue(workRow, cell, tags);
            work.TableTag.setValue(workRow, cell, std::move(tags));
            PageCreateTableCellColour(work.TableTag, workRow, records, cell, column);
        };

        if (recordNumbers) {
            QString text;
            // Continuation rows get an empty cell instead of a number, which keeps their values
            // under the right columns.
            if (startsRecord) {
                // The input row number, not the running record count: if row 2 is left out, the
                // page shows #1 and #3. The anchor and the record page link use the same number,
                // so they agree on both pages.
                const QString number = QString::number(row);
                text = QLatin1Char('#') + number;
                if (m_PageTableRecordNumberItalic) {
                    text = QStringLiteral("<I>") + text + QStringLiteral("</I>");
                }
                if (m_PageTableRecordNumberBold) {
                    text = QStringLiteral("<B>") + text + QStringLiteral("</B>");
                }
                if (m_PageTableAddSeparate) {
                    text = HTML::CreateAnchor(QStringLiteral("Rec_Num_") + number) +
                           CreateLinkTitle(Names::RecordPageFileName(Run.FullPagePath, row), text,
                                           m_PageTableSeparateTTTo, false, false, false);
                }
            }
            placeCell(text, QString(), true, 0);
        }
        for (const qint32 column : std::as_const(visibleColumns)) {
            const QString& value = values.at(row, column);
            // Totals take the raw value, before it is wrapped in a link. Hidden columns are not in
            // this list and add nothing here.
            PageCreateTableTotalsAdd(column, value, false);
            QString text = value;
            if (column <= TableOptions::kColumns &&
                !m_PageTableColumns[size_t(column)].Link.isEmpty()) {
                const TableOptions::ColumnOptions& options = m_PageTableColumns[size_t(column)];
                // The link's target is the column's Link, a point and the anchor name made from
                // the value, so equal values lead to the same place.
                text =
                    CreateLinkTitleSplit(options.Link + QLatin1Char('.') + CreateAnchorName(value),
                                         value, options.LinkTT, false, false, false);
            }
            placeCell(text, Run.CellTags.at(row, column), Run.ColumnRight.value(column, false),
                      column);
        }

        // The group is written below the row that ends it and moves rowCounter on, so the next
        // body row follows the group.
        if (breaks && breakFollows(row)) {
            PageCreateTableTotalGroup(TableTotalKind::Break, rowCounter, numberColumns,
                                      Run.ColumnNames, Run.ColumnRight, work.TableText,
                                      work.TableTag, &work.TableTagPlain);
        }
        // Once per hundredth record, not again on its continuation rows.
        if (startsRecord && records % 100 == 0) {
            emit PageCreateProgress(QStringLiteral("Formatting"), records);
            if (stopped()) {
                return false;
            }
        }
    }

    if (stopped()) {
        return false;
    }
    // Taken before the grand total, so that stays outside the body, while the rows of a closing
    // break group count as inside. With no row shown it is one less than FirstBodyRow.
    layout.LastBodyRow = rowCounter;
    if (totals && m_PageTableTotal) {
        PageCreateTableTotalGroup(TableTotalKind::Grand, rowCounter, numberColumns, Run.ColumnNames,
                                  Run.ColumnRight, work.TableText, work.TableTag,
                                  &work.TableTagPlain);
    }

    yield();
    if (headers && m_PageTableHeaderRepeat) {
        // Here the space rows come before the header, to part it from the body; at the top they
        // follow it.
        if (m_PageTableHeaderSpace) {
            PageCreateTableSpaceRows(rowCounter, numberColumns, work.TableText, work.TableTag,
                                     qwhSpaceSpace, QString(), QString(), QString());
        }
        PageCreateTableHeaderLinks(false, false, 3, Run.CSVPath, rowCounter, cells, work.TableText,
                                   work.TableTag, work.TableTagPlain);
        PageCreateTableHeaderRow(true, rowCounter, layout.RepeatHeaderRow, numberColumns,
                                 Run.ColumnNames, layout.RepeatHeaderTextDown,
                                 layout.RepeatHeaderTextUp, work.TableText, work.TableTag,
                                 work.TableTagPlain, RecordLinkPath, Run.FullPagePath,
                                 layout.HeaderAlign, layout.HeaderVAlign, m_PageAnchorBottom);
        PageCreateTableHeaderLinks(false, false, 4, Run.CSVPath, rowCounter, cells, work.TableText,
                                   work.TableTag, work.TableTagPlain);
    }
    // Separator, total and header rows are no records.
    if (work.RowSubRecord.size() <= rowCounter) {
        // Default places for the rows after the last body row, so that every work row up to
        // rowCounter has an entry.
        work.RowSubRecord.resize(rowCounter + 1);
    }
    layout.Rows = rowCounter;

    // The last stop test. The page parts and the layout are set only after it, so a stop noticed
    // here leaves them unset by this page.
    if (stopped()) {
        return false;
    }
    emit PageCreateProgress(QStringLiteral("Creating Table"), 0);
    const QString font = PageFontStart(qwhFontTable);
    const QString fontEnd = PageFontEnd(qwhFontTable);
    // The builder's own font rule: an empty table font gives cells no font.
    QString body = font;
    // Appends to `body`, which already holds the opening font; the closing one follows.
    HTML::CreateTableAppend(body, rowCounter, cells, work.TableText, work.TableTag,
                            m_PageTableSpace, font, PageCreateTableAttributes(), QString(),
                            m_PageTableSpaceHTML, QString());
    body += fontEnd;
    m_HelpPart2 = std::move(body);
    QString footer = PageCreateBlock(m_PageFooter, qwhFontFooter);
    footer += Run.BottomAnchorText;
    m_HelpPart3 = std::move(footer);
    // The layout is given away here, so nothing after this may read it.
    work.MainPage = std::move(layout);
    return true;
}
