// The table generator's separate record pages: one small table of fields
// per record, with navigation, and the same fields by name or by value.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"
#include "webhelp/generators/Quarn2011WebHelpTableNames.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QScopeGuard>

#include <algorithm>
#include <utility>

namespace HTML = Quarn2011WebHelpHTML;
namespace Names = Quarn2011WebHelpTableNames;
namespace Subs = Quarn2011WebHelpHelperSubs;
namespace Work = Quarn2011WebHelpTableWork;

namespace {

// Goes before First, Previous, Next and Last in the navigation line. The two entities keep the gap
// visible, since HTML folds a run of plain spaces into one.
const QString NavigationGap = QStringLiteral("&nbsp; &nbsp;");
// A separate page lays out two cells: the field's name and its value.
constexpr qint32 kCells = 2;

// Position is the record page itself and is always written; Name and Value pages depend on their
// own sort options. Each value also picks the text that is sorted and the wording handed to the
// titles.
enum class FieldOrder : quint8 { Position, Name, Value };

// One of a record's five pages.
struct SeparatePage {
    // A file name without its directory: links between the pages use it as it is, and the path for
    // saving is built from it.
    QString name;
    FieldOrder order;
    // Not used for sorting when the order is Position, but still passed to the host and to the
    // titles.
    bool sortUp;
};

// Takes its own copy, so the caller's text stays as it was. Only the space character goes; tabs
// and other white space remain.
QString withoutBlanks(QString text)
{
    text.remove(QLatin1Char(' '));
    return text;
}

} // namespace

// Lets a caller read a field of the record now being built, by name. Both sides are reduced with
// LettersOnly before they are compared, so two fields whose names reduce to the same key cannot be
// told apart and the first in column order wins. No match gives an empty text, the same answer as
// a field that is empty.
QString Quarn2011WebHelp::SeparatePageValue(const QString& FieldName) const
{
    // The field count is 0 from the start of a run until the first record is loaded, and the work
    // state may not exist, so both are checked before the lists are read.
    if (m_SeparatePageFields <= 0 || !m_TableWork) {
        return QString();
    }
    const QString key = Subs::LettersOnly(FieldName);
    // Without this check, a name that reduces to nothing would match the first field whose own
    // name also reduces to nothing.
    if (key.isEmpty()) {
        return QString();
    }
    const Work::TableWorkState& work = *m_TableWork;
    for (qint32 field = 1; field <= m_SeparatePageFields; ++field) {
        if (Subs::LettersOnly(work.SeparateFieldName.value(field)) == key) {
            return work.SeparateFieldValue.value(field);
        }
    }
    return QString();
}

// Writes up to five pages for each record: the record page with its fields in column order, then
// the same fields by name and by value, up and down. The host may first change counts, names and
// values. Each record's fields are put in the work state, its navigation is built once, and each
// wanted page is then sorted, laid out in the shared grids and saved. False means a failed save or
// a stop, with the work state already cleared.
bool Quarn2011WebHelp::PageCreateTableSeparatePages(const QString& FilePath, const QString& Title,
                                                    qint32 NumberRows, qint32 NumberColumns,
                                                    const QStringList& ColumnNames,
                                                    const platform::StringTable& CellValues,
                                                    QString& ErrorMessage)
{
    // The earlier value is put back rather than false: when PageCreateTable calls this, its own
    // mark must stay set until its own guard ends the run.
    const bool wasRunning = std::exchange(m_PageTableRunning, true);
    const auto running = qScopeGuard([this, wasRunning] { m_PageTableRunning = wasRunning; });

    emit PageCreateProgress(QStringLiteral("Starting Separate Pages"), 0);
    // The host changes the pages' texts, not its own arrays; until it writes
    // the copies share the arrays' texts.
    QStringList names = ColumnNames;
    platform::StringTable values = CellValues;
    qint32 numberRows = NumberRows;
    qint32 numberColumns = NumberColumns;
    emit PageCreateTableSeparate(numberRows, numberColumns, names, values);
    // Fewer records or fields apply; more than the table holds do not.
    numberRows = std::clamp(numberRows, 0, std::max(NumberRows, 0));
    // For example, with 12 columns a host answer of 20 becomes 12 and -1 becomes 0. With 0 records
    // the loop below does not run and the result is true.
    numberColumns = std::clamp(numberColumns, 0, std::max(NumberColumns, 0));

    // An existing work state is kept, since it can hold a WriteError that PageCreateTable still
    // has to report.
    if (!m_TableWork) {
        PageCreateTableWorkStart(kCells);
    }
    Work::TableWorkState& work = *m_TableWork;
    // The rows and separators of a separate page span its two cells: no
    // record-number cell, no hidden column.
    work.ColumnHidden = QList<bool>(kCells + 1, false);
    work.ColumnHidden[0] = true;
    // An estimate of the rows one page needs: each field with the separator rows that go with it,
    // the spacing around header and body, the header row, and room for sub-headers. With 5 fields
    // and one separator row each, the first term is 5 * (1 + 1) = 10. It need not be exact, as
    // GrowToHold is called for header and field rows.
    const qint32 capacity =
        numberColumns * (PageCreateTableSpaceRowCount(m_PageTableSeparateBetween) + 1) +
        PageCreateTableSpaceRowCount(m_PageTableHeaderAbove) +
        PageCreateTableSpaceRowCount(m_PageTableHeaderBelow) +
        PageCreateTableSpaceRowCount(m_PageTableSeparateAbove) +
        PageCreateTableSpaceRowCount(m_PageTableSeparateBelow) + 1 +
        4 * PageCreateTableMaxSubHeader() + 20;
    // The three grids are made once and used again for every page. Each page starts its row count
    // at 0 and passes that count to CreateTable, so the size of an earlier, longer page does not
    // matter.
    work.TableText = platform::StringTable(capacity, kCells);
    work.TableTag = platform::StringTable(capacity, kCells);
    work.TableTagPlain = platform::StringTable(capacity, kCells);

    const QString mainName = Subs::FileName(FilePath);
    const QString directory = Subs::FileDirectory(FilePath);
    const QString tableFont = PageFontStart(qwhFontTable);
    const QString tableFontEnd = PageFontEnd(qwhFontTable);
    const QString headerFontStart = PageFontStart(qwhFontTableHeader);
    const QString headerFontEnd = PageFontEnd(qwhFontTableHeader);
    // The column that heads every page; 0 for none, -1 for the record's number.
    qint32 headerColumn = 0;
    // A field name that matches no column leaves -1, so the heading falls back to the record's
    // number. Spaces and case are ignored, so "Order No" finds "orderno". The names searched are
    // those the host may have changed, within the clamped column count, and the first match ends
    // the loop.
    if (!m_PageTableSeparateHeaderField.isEmpty()) {
        headerColumn = -1;
        const QString wanted = withoutBlanks(m_PageTableSeparateHeaderField);
        for (qint32 column = 1; column <= numberColumns && headerColumn < 0; ++column) {
            if (platform::equalsNoCase(withoutBlanks(names.value(column)), wanted)) {
                headerColumn = column;
            }
        }
    }
    // Index 0 is unused, so a field's index is its column number. value() gives an empty name
    // where the host left the list too short.
    QStringList fieldNames(numberColumns + 1);
    for (qint32 column = 1; column <= numberColumns; ++column) {
        fieldNames[column] = names.value(column);
    }
    // A value is blank when nothing is left after trimming or, with the zero option on, when
    // CreateZeroBlank turns it into an empty text.
    const auto blank = [this](const QString& text) {
        const QStringView trimmed = platform::blanksTrimmed(text);
        return trimmed.isEmpty() ||
               (m_PageTableZeroBlank && CreateZeroBlank(trimmed.toString()).isEmpty());
    };
    QString bodyVAlign;
    QString headerVAlign;
    QString bodyAlign;
    QString headerAlign;
    platform::PacedYield yield;

    for (qint32 record = 1; record <= numberRows; ++record) {
        // Filled before any page of the record is built, so that SeparatePageValue answers with
        // this record's fields while the signals below are handled.
        work.SeparateFieldName = fieldNames;
        QStringList fieldValues(numberColumns + 1);
        for (qint32 column = 1; column <= numberColumns; ++column) {
            fieldValues[column] = values.value(record, column);
        }
        work.SeparateFieldValue = fieldValues;
        m_SeparatePageFields = numberColumns;

        const QString recordPage = Names::RecordPageFileName(FilePath, record);
        // The record page must stay first: its save decides whether the sorted pages after it are
        // rebuilt. The references below point into this array, and the header links compare
        // addresses with them.
        const SeparatePage pages[] = {
            {recordPage, FieldOrder::Position, true},
            {Names::RecordOrderPageFileName(recordPage, QStringLiteral("_Name_U")),
             FieldOrder::Name, true},
            {Names::RecordOrderPageFileName(recordPage, QStringLiteral("_Name_D")),
             FieldOrder::Name, false},
            {Names::RecordOrderPageFileName(recordPage, QStringLiteral("_Value_U")),
             FieldOrder::Value, true},
            {Names::RecordOrderPageFileName(recordPage, QStringLiteral("_Value_D")),
             FieldOrder::Value, false},
        };
        const SeparatePage& nameUp = pages[1];
        const SeparatePage& nameDown = pages[2];
        const SeparatePage& valueUp = pages[3];
        const SeparatePage& valueDown = pages[4];

        // The links of every page of this record lead to record pages.
        m_LinkSeparateAll = record > m_PageTableSeparateRecordOffset
                                ? mainName + QStringLiteral("#Rec_Num_") +
                                      QString::number(record - m_PageTableSeparateRecordOffset)
                                : mainName;
        m_LinkSeparateFirst.clear();
        m_LinkSeparatePrevious.clear();
        m_LinkSeparateNext.clear();
        m_LinkSeparateLast.clear();
        QString navigation =
            CreateLink(m_LinkSeparateAll, m_SeparateNavNames.AllName, true, false, false);
        // Sets the link member and adds the entry to the line in one step, so the two agree. An
        // empty page leaves the member empty and shows the name as plain text, which keeps the
        // line's layout the same on every record.
        const auto navigate = [&](QString& target, const QString& page, const QString& text) {
            navigation += NavigationGap;
            target = page;
            navigation += page.isEmpty() ? text : CreateLink(page, text, true, false, false);
        };
        const bool hasBefore = record > 1;
        const bool hasAfter = record < numberRows;
        // On record 1 of 5, First and Previous are plain text while Next leads to 2 and Last to 5;
        // on record 5 it is the other way round. Last uses the clamped count, so it follows a host
        // that asked for fewer records.
        navigate(m_LinkSeparateFirst,
                 hasBefore ? Names::RecordPageFileName(FilePath, 1) : QString(),
                 m_SeparateNavNames.FirstName);
        navigate(m_LinkSeparatePrevious,
                 hasBefore ? Names::RecordPageFileName(FilePath, record - 1) : QString(),
                 m_SeparateNavNames.PreviousName);
        navigate(m_LinkSeparateNext,
                 hasAfter ? Names::RecordPageFileName(FilePath, record + 1) : QString(),
                 m_SeparateNavNames.NextName);
        navigate(m_LinkSeparateLast,
                 hasAfter ? Names::RecordPageFileName(FilePath, numberRows) : QString(),
                 m_SeparateNavNames.LastName);

        // Starts afresh for each record, so a new record page makes only its own sorted pages be
        // rebuilt.
        bool rebuild = m_PageTableCreateAllSeparate;
        for (const SeparatePage& page : pages) {
            const bool wanted = page.order == FieldOrder::Position ||
                                (page.order == FieldOrder::Name && m_PageTableSeparateSortName) ||
                                (page.order == FieldOrder::Value && m_PageTableSeparateSortValue);
            if (!wanted) {
                continue;
            }
            const QString pagePath = Subs::BuildPath(directory, page.name);
            m_CurrentCreatePage = pagePath;
            // The record page is written every time. A sorted page already on disk is kept and
            // reported unless a rebuild is due, which also saves the sort.
            if (page.order != FieldOrder::Position && !rebuild && Subs::FileExists(pagePath)) {
                PageCreateTableReportKept(pagePath);
                continue;
            }

            // Sorting rearranges these indexes and not the texts, so names and values stay paired.
            // Values "b", "c", "a" sorted up give 0, 3, 1, 2: position 1 shows field 3.
            QList<qint32> order(numberColumns + 1);
            for (qint32 field = 0; field <= numberColumns; ++field) {
                order[field] = field;
            }
            if (page.order != FieldOrder::Position) {
                SortTextInRun(page.order == FieldOrder::Name ? fieldNames : fieldValues, order,
                              numberColumns, page.sortUp);
                // A part-sorted page is no page to keep.
                if (m_SortInterrupted) {
                    ErrorMessage = QLatin1String(Work::kInterrupted);
                    PageCreateTableClear();
                    return false;
                }
            }

            PageInitialise();
            PageCreateTableAlignments(bodyVAlign, headerVAlign, bodyAlign, headerAlign);
            QString heading;
            // Read by column and not through the sort order, so all pages of a record start from
            // the same heading, even when the field itself is left out as blank below.
            if (headerColumn > 0) {
                heading = QStringLiteral("<B>") + fieldValues.value(headerColumn) +
                          QStringLiteral("</B>");
            } else if (headerColumn < 0) {
                heading = QStringLiteral("<B>Record - ") + QString::number(record) +
                          QStringLiteral("</B>");
            }
            // Fresh copies for each page, so what a handler changes here does not carry over to
            // the next page. The fields are already sorted by now: a changed sortBy or sortUp
            // reaches the titles only.
            QString pageNavigation = navigation;
            QString sortBy = page.order == FieldOrder::Position ? QStringLiteral("Field Position")
                             : page.order == FieldOrder::Name   ? QStringLiteral("Field Name")
                                                                : QStringLiteral("Field Value");
            bool sortUp = page.sortUp;
            emit PageCreateTableSeparatePage(record, numberRows, heading, pageNavigation, sortBy,
                                             sortUp);
            if (m_PageTableSeparateHeaderNav) {
                // Closes the heading's paragraph and opens one for the navigation, so the
                // surrounding text has to supply the outer pair of tags.
                heading += QStringLiteral("</P>\r\n\r\n<P>") + pageNavigation;
            }
            PageCreateTableTitles(QStringLiteral("Separate"), Title, heading, sortBy, sortUp,
                                  QString(), record);

            // The number of the last row filled. The helpers below take it and move it on, so the
            // order of the calls is the order of the rows on the page.
            qint32 rowCounter = 0;
            if (m_PageTableSeparateHeaderLinks) {
                PageCreateTableHeaderLinks(false, true, 1, QString(), rowCounter, kCells,
                                           work.TableText, work.TableTag, work.TableTagPlain);
            }
            PageCreateTableSpaceRows(rowCounter, kCells, work.TableText, work.TableTag,
                                     m_PageTableHeaderAbove, QString(), m_PageTableHeaderBGColor,
                                     m_PageTableHeaderBGColor);
            // Each header links on through its pages: up, down, and back to
            // the record page.
            const auto headerLink = [&](const QString& caption, const SeparatePage& up,
                                        const SeparatePage& down, bool linked) {
                // Italic goes inside bold, and both go inside the link. The left and right
                // additions stay outside it and are not part of the clickable text.
                QString text = caption;
                if (m_PageTableHeaderItalic) {
                    text = QStringLiteral("<I>") + text + QStringLiteral("</I>");
                }
                if (m_PageTableHeaderBold) {
                    text = QStringLiteral("<B>") + text + QStringLiteral("</B>");
                }
                if (linked) {
                    // Compares addresses, which works because the loop takes its page by reference
                    // from the same array; a copy would match neither. On the name-up page "Field"
                    // leads to the name-down page, from there to the record page, and from any
                    // other page to name-up.
                    const QString& target = &page == &up     ? down.name
                                            : &page == &down ? recordPage
                                                             : up.name;
                    text = CreateLink(target, text, false, false, false);
                }
                return headerFontStart + m_PageTableAddLeft + text + m_PageTableAddRight +
                       headerFontEnd;
            };
            const qint32 headerRow = ++rowCounter;
            Work::GrowToHold(work.TableText, headerRow, kCells);
            Work::GrowToHold(work.TableTag, headerRow, kCells);
            Work::GrowToHold(work.TableTagPlain, headerRow, kCells);
            const QString headerTexts[kCells] = {
                headerLink(QStringLiteral("Field"), nameUp, nameDown, m_PageTableSeparateSortName),
                headerLink(QStringLiteral("Value"), valueUp, valueDown,
                           m_PageTableSeparateSortValue)};
            for (qint32 cell = 1; cell <= kCells; ++cell) {
                QString text;
                QString tags;
                PageCreateTableCell(headerTexts[cell - 1], text, tags, false, headerAlign,
                                    headerVAlign, false);
                work.TableText.setValue(headerRow, cell, text);
                // Stored before the background colour is added, so the plain grid holds the same
                // attributes without the colour.
                work.TableTagPlain.setValue(headerRow, cell, tags);
                if (!m_PageTableHeaderBGColor.isEmpty()) {
                    HTML::AddHTMLTag(tags, QStringLiteral("BGCOLOR"), m_PageTableHeaderBGColor);
                }
                work.TableTag.setValue(headerRow, cell, tags);
            }
            PageCreateTableSpaceRows(rowCounter, kCells, work.TableText, work.TableTag,
                                     m_PageTableHeaderBelow, m_PageTableHeaderBGColor, QString(),
                                     m_PageTableHeaderBGColor);
            if (m_PageTableSeparateHeaderLinks) {
                PageCreateTableHeaderLinks(false, true, 2, QString(), rowCounter, kCells,
                                           work.TableText, work.TableTag, work.TableTagPlain);
            }
            // Gives the header its one space only when no spacing above the body is set, so the
            // two do not add up.
            if (m_PageTableHeaderSpace && m_PageTableSeparateAbove == qwhSpaceNone) {
                PageCreateTableSpaceRows(rowCounter, kCells, work.TableText, work.TableTag,
                                         qwhSpaceSpace, QString(), QString(), QString());
            }
            PageCreateTableSpaceRows(rowCounter, kCells, work.TableText, work.TableTag,
                                     m_PageTableSeparateAbove, QString(), QString(), QString());

            // Counts the fields shown, not the positions passed. With the second of three fields
            // blank it ends at 2, with one separator between the two, and the colouring gets 1 and
            // 2 without a gap.
            qint32 shown = 0;
            for (qint32 position = 1; position <= numberColumns; ++position) {
                const qint32 field = order.value(position);
                const QString& value = fieldValues.at(field);
                // Judged for each record on its own, so the same field can be missing from one
                // record's pages and present on another's.
                if (m_PageTableIgnoreBlankColumns && blank(value)) {
                    continue;
                }
                if (shown > 0) {
                    PageCreateTableSpaceRows(rowCounter, kCells, work.TableText, work.TableTag,
                                             m_PageTableSeparateBetween, QString(), QString(),
                                             QString());
                }
                ++shown;
                PageCreateTableNewRow(rowCounter, kCells, work.TableText, work.TableTag);
                Work::GrowToHold(work.TableTagPlain, rowCounter, kCells);
                const QString cellTexts[kCells] = {
                    QStringLiteral("<B>") + fieldNames.at(field) + QStringLiteral("</B>"), value};
                for (qint32 cell = 1; cell <= kCells; ++cell) {
                    QString text;
                    QString tags;
                    PageCreateTableCell(cellTexts[cell - 1], text, tags, false, bodyAlign,
                                        bodyVAlign, true);
                    work.TableText.setValue(rowCounter, cell, text);
                    work.TableTag.setValue(rowCounter, cell, tags);
                    work.TableTagPlain.setValue(rowCounter, cell, tags);
                    // Changes the tags in the coloured grid only; the plain grid keeps what was
                    // stored just before.
                    PageCreateTableCellColour(work.TableTag, rowCounter, shown, cell, cell);
                }
            }
            PageCreateTableSpaceRows(rowCounter, kCells, work.TableText, work.TableTag,
                                     m_PageTableSeparateBelow, QString(), QString(), QString());

            const QString table = HTML::CreateTable(
                rowCounter, kCells, work.TableText, work.TableTag, m_PageTableSpace, tableFont,
                PageCreateTableAttributes(), QString(), m_PageTableSpaceHTML, QString());
            QString body;
            body.reserve(tableFont.size() + table.size() + tableFontEnd.size());
            body += tableFont;
            body += table;
            body += tableFontEnd;
            m_HelpPart2 = std::move(body);
            m_HelpPart3 = PageCreateBlock(m_PageFooter, qwhFontFooter);

            HelpPageSaveResult saved;
            if (!PageCreateTableSave(pagePath, ErrorMessage, saved)) {
                PageCreateTableClear();
                return false;
            }
            // A record page that was not there before means sorted pages on disk may belong to
            // older data, so the ones that follow are written again even if they exist.
            if (page.order == FieldOrder::Position && saved.NewFile) {
                rebuild = true;
            }
            emit PageCreated(pagePath);
            emit PageCreated2(pagePath, saved.NewFile, saved.ErrorFound, saved.BytesWritten);
            // Lets waiting events run between pages, which is when a stop can be asked for.
            yield();
        }

        // This check comes after records 10, 20, 30 and so on, so records begun before it are
        // finished with all their pages. A stop during a sort ends the run earlier, through
        // m_SortInterrupted.
        if (record % 10 == 0) {
            emit PageCreateProgress(QStringLiteral("Saving Separate Pages"), record);
            if (m_StopFlag) {
                ErrorMessage = QLatin1String(Work::kInterrupted);
                PageCreateTableClear();
                return false;
            }
        }
    }
    // The work state is left in place on purpose: PageCreateTable still reads WriteError from it,
    // clears it, and fails the run if an error was noted there.
    return true;
}
