// The table generator's work tables: rows, cells, colours, separators, the
// header row, the title block, the page names and the header-link bars.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/generators/Quarn2011WebHelpTableTestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "webhelp/generators/Quarn2011WebHelpTableNames.h"
#include "webhelp/lib/Quarn2011WebHelpTableWork.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;
using platform::StringTable;

// A work table being filled, with its row counter.
struct Table {
    // Handed by reference to the drawing calls, which raise it by each row they add. It is the
    // number of the last row in use, not the size of the tables, since those may hold spare rows.
    qint32 rows = 0;
    // Texts and tags run in parallel: the cell at a row and column has its text in one table and
    // its attributes at the same place in the other. Both count from 1.
    StringTable texts;
    StringTable tags;
    // A second set of attributes for the same rows. The header row and the link bars fill it on a
    // main page and leave it empty on a sorted one.
    StringTable plain;

    // Reads up to the row counter, so spare rows behind it stay out of the comparison. A row comes
    // back as one string, its cells written "{attributes}text" and joined by " | ".
    QStringList lines(qint32 from = 1) const { return workRows(texts, tags, from, rows); }
    QStringList plainLines() const { return workRows(StringTable(), plain, 1, rows); }
};

// The tests reach the control's inner table functions through Access and compare the work tables
// those fill, so a wrong attribute or a missing row shows before any page is put together.
class Quarn2011WebHelpTableRowsTest : public Quarn2011WebHelpPlacedTest {
protected:
    // The base class comes first because the calls after it use the control. Emptying the texts
    // left and right lets the expected cells be written bare; a test that needs brackets sets them
    // itself. The log is emptied last, so that nothing noted during the set-up is left in it.
    void SetUp() override
    {
        Quarn2011WebHelpPlacedTest::SetUp();
        control->setPageTableAddLeft({});
        control->setPageTableAddRight({});
        log.entries.clear();
    }

    // The cell that PageCreateTableCell makes, as "{attributes}text".
    QString cell(const QString& text, const QString& tags = {}, bool right = false,
                 const QString& align = {}, const QString& valign = {}, bool addLeftRight = false)
    {
        // The text starts out wrong on purpose: a cell that should end up empty passes only if the
        // call really overwrites it.
        QString cellText = u"stale"_s;
        // The attributes go both ways. The host's own attributes go in, and the same string holds
        // the finished attributes of the cell after the call.
        QString cellTags = tags;
        Access::tableCell(*control, text, cellText, cellTags, right, align, valign, addLeftRight);
        return u"{"_s + cellTags + u"}"_s + cellText;
    }
};

} // namespace

// Growing row by row must not cost a resize for each row. The test counts the resizes over a
// thousand rows and checks that a cell written before the first of them survives.
TEST_F(Quarn2011WebHelpTableRowsTest, WorkTablesGrowByDoublingAndKeepTheirCells)
{
    namespace Work = Quarn2011WebHelpTableWork;
    StringTable table;
    // The first call on an empty table gives just the size asked for; spare rows come only with
    // later growth.
    Work::GrowToHold(table, 1, 3);
    EXPECT_EQ(table.lastRow(), 1);
    EXPECT_EQ(table.lastColumn(), 3);
    table.setValue(1, 2, u"kept"_s);
    qsizetype resizes = 0;
    for (qsizetype row = 2; row <= 1000; ++row) {
        const qsizetype before = table.lastRow();
        Work::GrowToHold(table, row, 3);
        // The comparison counts as 1 when this call changed the number of rows and as 0 when the
        // row already fitted.
        resizes += table.lastRow() != before;
    }
    // Each step takes twice the old size plus one: 1, 3, 7, 15, 31, 63, 127, 255, 511, 1023. That
    // makes nine resizes, and row 1000 fits in the last size.
    EXPECT_EQ(table.lastRow(), 1023);
    EXPECT_EQ(resizes, 9);
    EXPECT_EQ(table.value(1, 2), u"kept"_s);
    // A wider cell widens the table without losing a row.
    Work::GrowToHold(table, 5, 8);
    // Row 5 lies far inside the 1023 rows. The call may add columns 4 to 8, but must not cut the
    // table down to the row it was asked for.
    EXPECT_EQ(table.lastRow(), 1023);
    EXPECT_EQ(table.lastColumn(), 8);
    EXPECT_EQ(table.value(1, 2), u"kept"_s);
}

// Work tables are reused, so a row may hold cells from earlier use. A new row clears as many cells
// as the table shows and returns that number; the cells behind them are left alone.
TEST_F(Quarn2011WebHelpTableRowsTest, ANewRowEmptiesTheShownCells)
{
    Access::tableWorkStart(*control, 4);
    // Hidden columns take no cell: of 4 columns 3 are shown, so the cells to the right of column 2
    // move one place to the left.
    Access::setColumnHidden(*control, 2, true);
    Table table;
    table.texts.resize(3, 6);
    table.tags.resize(3, 6);
    // Row 2 is filled across all 6 cells before it becomes the new row. The result then tells the
    // cleared cells 1 to 3 from the untouched cells 4 to 6.
    for (qint32 n = 1; n <= 6; ++n) {
        table.texts.setValue(2, n, u"old"_s);
        table.tags.setValue(2, n, u"OLD"_s);
    }
    table.texts.setValue(1, 1, u"first"_s);
    // Row 1 counts as already written, so the call must go on to row 2 and leave "first" as it is.
    table.rows = 1;
    EXPECT_EQ(Access::tableNewRow(*control, table.rows, 4, table.texts, table.tags), 3);
    EXPECT_EQ(table.rows, 2);
    EXPECT_EQ(table.lines(),
              QStringList({u"{}first"_s, u"{} | {} | {} | {OLD}old | {OLD}old | {OLD}old"_s}));

    // The record number is a cell of its own in front of the columns, so the count goes from 3 to
    // 4. It answers to column number 0, and hiding that column brings the count back to 3.
    control->setPageTableRecordNumber(true);
    EXPECT_EQ(Access::tableNewRow(*control, table.rows, 4, table.texts, table.tags), 4);
    Access::setColumnHidden(*control, 0, true);
    EXPECT_EQ(Access::tableNewRow(*control, table.rows, 4, table.texts, table.tags), 3);
    // The counter stood at 1 and three rows were added. It goes up with each call, whatever number
    // of cells the call returns.
    EXPECT_EQ(table.rows, 4);

    qint32 cells = 0;
    // The table has room for one cell only. The first call must empty the old text in it, and the
    // second must widen the table to reach cell 2.
    Access::sortPageText(*control).resize(1, 1);
    Access::sortPageText(*control).setValue(1, 1, u"old"_s);
    Access::tableAddCell(*control, 1, cells);
    Access::tableAddCell(*control, 1, cells);
    EXPECT_EQ(cells, 2);
    EXPECT_EQ(Access::sortPageText(*control).value(1, 1), QString());
    EXPECT_TRUE(Access::sortPageText(*control).contains(1, 2));

    // Given a value other than zero first, so that the check after the clearing proves a reset and
    // not just an untouched start value.
    Access::separatePageFields(*control) = 3;
    Access::tableClear(*control);
    EXPECT_FALSE(Access::tableWorkHeld(*control));
    EXPECT_EQ(Access::separatePageFields(*control), 0);
}

// A separator is drawn as one or more rows of a single cell spanning the table. Each type is run
// with and without the space cells between columns, and unknown types are included to fix what
// they fall back to.
TEST_F(Quarn2011WebHelpTableRowsTest, SeparatorRowsOfEverySpaceType)
{
    const QString top = u"BGCOLOR=\"TOPC\""_s;
    const QString bottom = u"BGCOLOR=\"BOTC\""_s;
    const QString gap = u"BGCOLOR=\"GAPC\""_s;
    const QString black = u"BGCOLOR=\"BLACK\""_s;
    // Writes one expected separator row. A null height leaves HEIGHT out altogether and an empty
    // colour leaves BGCOLOR out, which is how the function under test treats what it is not given.
    const auto row = [](const QString& span, const char* height, const QString& colour = {},
                        const char* text = "") {
        QString tags = u"COLSPAN=\""_s + span + u"\""_s;
        if (height) {
            tags += u" HEIGHT=\""_s + QString::fromLatin1(height) + u"\""_s;
        }
        if (!colour.isEmpty()) {
            tags += u" "_s + colour;
        }
        return u"{"_s + tags + u"}"_s + QString::fromLatin1(text);
    };
    // The expected rows from top to bottom. The line types begin with a strip in the upper colour
    // and end with one in the lower colour, with one or two black lines between. Two black lines
    // are parted by a strip in the gap colour, and their heights tell types 4, 6 and 7 apart.
    const auto rows = [&](const QString& s, qint32 type) -> QStringList {
        switch (type) {
        case 0:
            return {};
        case 1:
            return {row(s, nullptr, {}, "&nbsp;")};
        case 2:
            return {row(s, "6")};
        case 3:
            return {row(s, "2", top), row(s, "1", black), row(s, "2", bottom)};
        case 4:
            return {row(s, "2", top), row(s, "1", black), row(s, "1", gap), row(s, "1", black),
                    row(s, "2", bottom)};
        case 5:
            return {row(s, "2", top), row(s, "2", black), row(s, "2", bottom)};
        case 6:
            return {row(s, "2", top), row(s, "1", black), row(s, "1", gap), row(s, "2", black),
                    row(s, "2", bottom)};
        case 7:
            return {row(s, "2", top), row(s, "2", black), row(s, "1", gap), row(s, "1", black),
                    row(s, "2", bottom)};
        default:
            // Values outside the known types, here 9 and -1, still give one row, without height or
            // text, rather than none.
            return {row(s, nullptr)};
        }
    };
    for (const bool space : {false, true}) {
        control->setPageTableSpace(space);
        for (const qint32 type : {0, 1, 2, 3, 4, 5, 6, 7, 9, -1}) {
            SCOPED_TRACE(u"space %1 type %2"_s.arg(space).arg(type).toStdString());
            Table table;
            Access::tableSpaceRows(*control, table.rows, 4, table.texts, table.tags,
                                   QWHSpaceType(type), u"TOPC"_s, u"BOTC"_s, u"GAPC"_s);
            // With space on, a further cell stands between each two columns, so 4 cells span 4 + 3
            // = 7. Without it the span is the number of cells, 4.
            EXPECT_EQ(table.lines(), rows(space ? u"7"_s : u"4"_s, type));
            // The count is worked out without drawing, so it has to agree with the number of rows
            // that the drawing call has just added.
            EXPECT_EQ(Access::tableSpaceRowCount(QWHSpaceType(type)), type == -1 ? 1 : table.rows);
        }
    }
    // No colour where none is given.
    Table table;
    // The last pass of the loop left the space cells on, so 2 cells span 2 + 1 = 3. The black line
    // keeps its colour, because that is fixed and not one of the three passed in.
    Access::tableSpaceRows(*control, table.rows, 2, table.texts, table.tags, qwhSpaceLine, {}, {},
                           {});
    EXPECT_EQ(table.lines(), QStringList({u"{COLSPAN=\"3\" HEIGHT=\"2\"}"_s,
                                          u"{COLSPAN=\"3\" HEIGHT=\"1\" BGCOLOR=\"BLACK\"}"_s,
                                          u"{COLSPAN=\"3\" HEIGHT=\"2\"}"_s}));
}

// Empty cells are settled first: a blank text, or a zero with ZeroBlank, leaves no text. Then come
// the attributes, where the host's own replace all others. Only without them are VALIGN and ALIGN
// put together, with ALIGN="RIGHT" used when no alignment was given.
TEST_F(Quarn2011WebHelpTableRowsTest, CellsTakeTheirTextAndAlignment)
{
    const QString valign = u"VALIGN=\"TOP\""_s;
    const QString centre = u"ALIGN=\"CENTER\""_s;
    // The tags are what the host set for the cell beforehand. An emptied zero keeps them all if
    // they hold BGCOLOR in capitals, the ALIGN beside it included, and otherwise loses them all.
    // The point is that a coloured row shows no hole where a zero was.
    const struct {
        const char* name;
        bool zeroBlank, bold, italic;
        QString text, tags;
        bool right;
        QString align, valign;
        bool addLeftRight;
        QString expected;
    } cases[] = {
        {"a zero keeps its background",
         true,
         false,
         false,
         u"0"_s,
         u"BGCOLOR=\"RED\" ALIGN=\"LEFT\""_s,
         false,
         {},
         {},
         false,
         u"{BGCOLOR=\"RED\" ALIGN=\"LEFT\"}"_s},
        {"a zero loses other attributes",
         true,
         false,
         false,
         u" 0.00 "_s,
         u"ALIGN=\"LEFT\""_s,
         false,
         {},
         {},
         false,
         u"{}"_s},
        {"a lower-case bgcolor is no background",
         true,
         false,
         false,
         u"0"_s,
         u"bgcolor=\"red\""_s,
         false,
         {},
         {},
         false,
         u"{}"_s},
        {"a zero shown without ZeroBlank",
         false,
         false,
         false,
         u"0"_s,
         {},
         false,
         {},
         valign,
         false,
         u"{VALIGN=\"TOP\"}0"_s},
        {"blanks are empty",
         false,
         false,
         false,
         u"   "_s,
         u"ALIGN=\"LEFT\""_s,
         false,
         {},
         {},
         false,
         u"{}"_s},
        {"the host's attributes win over every alignment", true, false, false, u"5"_s,
         u"ALIGN=\"LEFT\""_s, true, centre, valign, false, u"{ALIGN=\"LEFT\"}5"_s},
        {"PageTableAlign wins over ColumnRight",
         true,
         false,
         false,
         u"5"_s,
         {},
         true,
         centre,
         valign,
         false,
         u"{VALIGN=\"TOP\" ALIGN=\"CENTER\"}5"_s},
        {"right-aligned",
         true,
         false,
         false,
         u"5"_s,
         {},
         true,
         {},
         valign,
         false,
         u"{VALIGN=\"TOP\" ALIGN=\"RIGHT\"}5"_s},
        {"right-aligned without VALIGN",
         true,
         false,
         false,
         u"5"_s,
         {},
         true,
         {},
         {},
         false,
         u"{ALIGN=\"RIGHT\"}5"_s},
        {"ALIGN without VALIGN",
         true,
         false,
         false,
         u"5"_s,
         {},
         false,
         centre,
         {},
         false,
         u"{ALIGN=\"CENTER\"}5"_s},
        {"bold around italic, then the texts left and right",
         true,
         true,
         true,
         u"x"_s,
         {},
         false,
         {},
         {},
         true,
         u"{}[<B><I>x</I></B>]"_s},
        {"no texts left and right unless asked",
         true,
         true,
         false,
         u"x"_s,
         {},
         false,
         {},
         {},
         false,
         u"{}<B>x</B>"_s},
    };
    // Set for all the cases, so those without addLeftRight also show that the brackets stay away
    // when the caller doesn't ask for them.
    control->setPageTableAddLeft(u"["_s);
    control->setPageTableAddRight(u"]"_s);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // The three settings belong to the control and outlast a case, so each case sets them all
        // and does not depend on the one before.
        control->setPageTableZeroBlank(row.zeroBlank);
        control->setPageTableBold(row.bold);
        control->setPageTableItalic(row.italic);
        EXPECT_EQ(cell(row.text, row.tags, row.right, row.align, row.valign, row.addLeftRight),
                  row.expected);
    }
}

// The call returns four texts joined by "|": VALIGN of the body, VALIGN of the header, ALIGN of
// the body, ALIGN of the header. An empty header setting takes the body's value, as LEFT and
// MIDDLE do in the second case. It does not work the other way: BOTTOM for the header alone leaves
// the body without VALIGN.
TEST_F(Quarn2011WebHelpTableRowsTest, AlignmentTextsOfBodyAndHeaderCells)
{
    const struct {
        QString align, valign, headerAlign, headerVAlign;
        const char* expected;
    } cases[] = {
        {{}, u"TOP"_s, u"CENTER"_s, u"TOP"_s, "VALIGN=\"TOP\"|VALIGN=\"TOP\"||ALIGN=\"CENTER\""},
        {u"LEFT"_s,
         u"MIDDLE"_s,
         {},
         {},
         "VALIGN=\"MIDDLE\"|VALIGN=\"MIDDLE\"|ALIGN=\"LEFT\"|"
         "ALIGN=\"LEFT\""},
        {{}, {}, {}, u"BOTTOM"_s, "|VALIGN=\"BOTTOM\"||"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.expected);
        control->setPageTableAlign(row.align);
        control->setPageTableVAlign(row.valign);
        control->setPageTableHeaderAlign(row.headerAlign);
        control->setPageTableHeaderVAlign(row.headerVAlign);
        EXPECT_EQ(Access::tableAlignments(*control), QString::fromLatin1(row.expected));
    }
}

// The first half checks what each pattern gives on a grid of 2 rows by 3 cells. The second checks
// which colour wins when the host, the column and the pattern all have one.
TEST_F(Quarn2011WebHelpTableRowsTest, BodyColoursByPatternColumnAndHost)
{
    const struct {
        const char* name;
        QWHPatternType pattern;
        QString colour, colour2;
        // Cells 1 to 3 of pattern rows 1 and 2: "1" colour, "2" colour 2, "-" none.
        const char* expected;
    } cases[] = {
        {"none", qwhPatternNone, u"RED"_s, u"BLUE"_s, "--- ---"},
        {"rows", qwhPatternRows, u"RED"_s, u"BLUE"_s, "111 222"},
        {"columns", qwhPatternColumns, u"RED"_s, u"BLUE"_s, "121 121"},
        {"checkers", qwhPatternCheckers, u"RED"_s, u"BLUE"_s, "121 212"},
        {"all", qwhPatternAll, u"RED"_s, u"BLUE"_s, "111 111"},
        {"white in lower case is none", qwhPatternRows, u"#ffffff"_s, u"BLUE"_s, "--- 222"},
        {"white with blanks is none", qwhPatternRows, u"RED"_s, u" FFFFFF "_s, "111 ---"},
        {"the name WHITE is a colour", qwhPatternAll, u"WHITE"_s, {}, "111 111"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        control->setPageTableBodyPattern(row.pattern);
        control->setPageTableBodyColor(row.colour);
        control->setPageTableBodyColor2(row.colour2);
        // A fresh table for each case, because a cell that already has a background keeps it and
        // the next pattern would not show.
        StringTable tags(2, 3);
        QString found;
        for (qint32 r = 1; r <= 2; ++r) {
            for (qint32 c = 1; c <= 3; ++c) {
                // The arguments after the table are the work row, the pattern row, the cell and
                // the column. Columns 11 to 13 have been given no colour of their own, so the
                // pattern alone shows.
                Access::tableCellColour(*control, tags, r, r, c, c + 10);
                const QString value = tags.value(r, c);
                // The empty value is tested first. A value that fits neither colour is added as it
                // stands, so a failing case shows the attribute that was really written.
                found += value.isEmpty()                                    ? u"-"_s
                         : value == u"BGCOLOR=\""_s + row.colour + u"\""_s  ? u"1"_s
                         : value == u"BGCOLOR=\""_s + row.colour2 + u"\""_s ? u"2"_s
                                                                            : value;
            }
            found += r == 1 ? u" "_s : QString();
        }
        EXPECT_EQ(found, QString::fromLatin1(row.expected));
    }

    // The host's colour wins over the column's, the column's over the
    // pattern; the pattern row, not the work row, chooses.
    control->setPageTableBodyPattern(qwhPatternRows);
    control->setPageTableBodyColor(u"RED"_s);
    control->setPageTableBodyColor2(u"BLUE"_s);
    control->setPageTableColumnColor(2, u"GREEN"_s);
    StringTable tags(5, 3);
    tags.setValue(5, 1, u"BGCOLOR=\"HOST\" ALIGN=\"LEFT\""_s);
    // Work row 5 is drawn as pattern row 2. Cell 1 keeps the host's attributes, cell 2 takes its
    // column's GREEN and cell 3 takes BLUE from pattern row 2; going by the odd work row would
    // have given RED.
    for (qint32 c = 1; c <= 3; ++c) {
        Access::tableCellColour(*control, tags, 5, 2, c, c);
    }
    EXPECT_EQ(workRows(StringTable(), tags, 5, 5),
              QStringList({u"{BGCOLOR=\"HOST\" ALIGN=\"LEFT\"} | {BGCOLOR=\"GREEN\"} | "
                           u"{BGCOLOR=\"BLUE\"}"_s}));

    // Total rows take the column's colour only.
    StringTable totals(1, 3);
    totals.setValue(1, 3, u"BGCOLOR=\"TOTAL\""_s);
    // Cell 1 belongs to column 101, which has no colour, and stays empty although the rows pattern
    // is still set. Cells 2 and 3 both belong to column 2: one takes GREEN, the other keeps the
    // background the host gave it.
    for (qint32 c = 1; c <= 3; ++c) {
        Access::tableColumnColour(*control, totals, 1, c, c == 1 ? 101 : 2);
    }
    EXPECT_EQ(workRows(StringTable(), totals, 1, 1),
              QStringList({u"{} | {BGCOLOR=\"GREEN\"} | {BGCOLOR=\"TOTAL\"}"_s}));
}

// A header name is split at its line breaks, and each line gets its own link and its own texts
// left and right before the lines are joined again. From outside in the order is: left and right
// text, link, bold, italic. Whatever follows a </P> is put behind all of it unchanged.
TEST_F(Quarn2011WebHelpTableRowsTest, HeaderCellsLinkEachLineToTheSortedPage)
{
    control->setPageTableOrderUpTT(u"Up"_s);
    control->setPageTableOrderDownTT(u"Down"_s);
    control->setPageTableAddLeft(u"["_s);
    control->setPageTableAddRight(u"]"_s);
    // The link holds the file name alone: the folder of the main page is dropped, and the column
    // number with U or D is put before the point.
    const QString up = u"<A HREF=\"t_2_U.htm\" TITLE=\"Up\">"_s;
    const struct {
        const char* name;
        QString columnName;
        bool sort, linkUp, bold, italic;
        QString expected;
    } cases[] = {
        {"two lines, two links", u"Unit<BR>Price"_s, true, true, false, false,
         u"["_s + up + u"Unit</A>]<BR>["_s + up + u"Price</A>]"_s},
        {"a lower-case break too, joined in capitals", u"Unit<br>Price"_s, true, true, false, false,
         u"["_s + up + u"Unit</A>]<BR>["_s + up + u"Price</A>]"_s},
        {"downward", u"Price"_s, true, false, false, false,
         u"[<A HREF=\"t_2_D.htm\" TITLE=\"Down\">Price</A>]"_s},
        {"bold around italic inside the link", u"Price"_s, true, true, true, true,
         u"["_s + up + u"<B><I>Price</I></B></A>]"_s},
        {"the tail after </P> unformatted", u"Price</P>(net)"_s, true, true, true, false,
         u"["_s + up + u"<B>Price</B></A>]</P>(net)"_s},
        {"a name that starts with </P> is all tail", u"</p>Price"_s, true, true, true, false,
         u"</p>Price"_s},
        {"not sortable: no link", u"Unit<BR>Price"_s, false, true, true, false,
         u"[<B>Unit</B>]<BR>[<B>Price</B>]"_s},
        {"no name, no text", QString(), true, true, true, false, QString()},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        control->setPageTableColumnSort(2, row.sort);
        control->setPageTableHeaderBold(row.bold);
        control->setPageTableHeaderItalic(row.italic);
        // The list of names has an unused entry at 0, so that the column number can be the index;
        // column 2 finds the name of the case. An empty name gives an empty cell, without even the
        // brackets.
        EXPECT_EQ(Access::tableHeaderCell(*control, 2, {QString(), u"A"_s, row.columnName},
                                          u"/d/t.htm"_s, row.linkUp, {}),
                  row.expected);
    }

    // In the table header's font, with the anchor on the target; a column
    // above 100 is never linked.
    control->PageFontSizeSet(qwhFontTableHeader, u"2"_s);
    control->setPageTableColumnSort(2, true);
    control->setPageTableHeaderBold(false);
    EXPECT_EQ(Access::tableHeaderCell(*control, 2, {QString(), u"A"_s, u"B"_s}, u"/d/t.htm"_s, true,
                                      u"top"_s),
              u"<FONT SIZE=\"2\">[<A HREF=\"t_2_U.htm#top\" TITLE=\"Up\">B</A>]</FONT>"_s);
    // The list needs 102 entries for index 101 to exist.
    QStringList many(102);
    many[101] = u"Far"_s;
    EXPECT_EQ(Access::tableHeaderCell(*control, 101, many, u"/d/t.htm"_s, true, {}),
              u"<FONT SIZE=\"2\">[Far]</FONT>"_s);
}

// Names that go into file names must be usable as such and differ from column to column. When a
// column's name can't provide that, its number is used. The same test covers the other names
// derived from the main page: the record pages and the page in the other record order.
TEST_F(Quarn2011WebHelpTableRowsTest, SortedPagesAreNamedAfterTheMainPageAndTheColumn)
{
    // Entry 0 is unused, and the column number is the index. Entries 1 and 2 come out the same
    // once break and blank are gone, so the second has to fall back to its number.
    const QStringList names = {QString(),          u"Unit<BR>Price"_s, u"Unit Price"_s,
                               u"../x"_s,          u"a/b"_s,           u"<i>"_s,
                               u"Unit<br>Price"_s, u"../"_s,           u"Gr\u00f6\u00dfe_1"_s};
    // The mark is put before every point of the file name, so "t.a.htm" becomes "t_3_D.a_3_D.htm";
    // points in the folder do not count. With names in use, slashes, points, angle brackets and
    // underscores drop out, which is why "../x" gives "x" and "../" has nothing left and gives 7.
    const struct {
        const char* name;
        QString path;
        bool useNames;
        qint32 column;
        QString suffix, anchor, expected;
    } cases[] = {
        {"one point", u"/d/table.htm"_s, false, 3, u"_U"_s, {}, u"table_3_U.htm"_s},
        {"every point", u"/d/t.a.htm"_s, false, 3, u"_D"_s, {}, u"t_3_D.a_3_D.htm"_s},
        {"no point: the mark at the end", u"/d/table"_s, false, 3, u"_U"_s, {}, u"table_3_U"_s},
        {"a point in the folder only", u"/d.x/table"_s, false, 3, u"_U"_s, {}, u"table_3_U"_s},
        {"with an anchor", u"table.htm"_s, false, 12, u"_D"_s, u"top"_s, u"table_12_D.htm#top"_s},
        {"a name less its breaks and blanks",
         u"/d/t.htm"_s,
         true,
         1,
         u"_U"_s,
         {},
         u"t_UnitPrice_U.htm"_s},
        {"a name that an earlier column has", u"/d/t.htm"_s, true, 2, u"_U"_s, {}, u"t_2_U.htm"_s},
        {"no way out of the folder", u"/d/t.htm"_s, true, 3, u"_U"_s, {}, u"t_x_U.htm"_s},
        {"no slash", u"/d/t.htm"_s, true, 4, u"_U"_s, {}, u"t_ab_U.htm"_s},
        {"no markup", u"/d/t.htm"_s, true, 5, u"_U"_s, {}, u"t_i_U.htm"_s},
        {"only the upper-case break goes",
         u"/d/t.htm"_s,
         true,
         6,
         u"_U"_s,
         {},
         u"t_UnitbrPrice_U.htm"_s},
        {"nothing left: the number", u"/d/t.htm"_s, true, 7, u"_U"_s, {}, u"t_7_U.htm"_s},
        {"letters of any script",
         u"/d/t.htm"_s,
         true,
         8,
         u"_U"_s,
         {},
         u"t_Gr\u00f6\u00dfe1_U.htm"_s},
        {"a column the names do not hold", u"/d/t.htm"_s, true, 20, u"_U"_s, {}, u"t_20_U.htm"_s},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        control->setPageTableOrderUseNames(row.useNames);
        EXPECT_EQ(Access::tableSortFileName(*control, row.path, names, row.column, row.suffix,
                                            row.anchor),
                  row.expected);
    }

    // No two columns share a key, a number taken by a name included.
    namespace Names = Quarn2011WebHelpTableNames;
    // Built so that fallbacks collide as well: column 1 is named "3", which is the number the
    // nameless column 3 would take, and column 5 is named like the way out of that.
    const QStringList clash = {QString(), u"3"_s, u"x"_s, u""_s, u"x"_s, u"3-2"_s};
    QStringList keys;
    for (qint32 column = 1; column <= 5; ++column) {
        // The call is given only the list and a column, so what the columns before it have taken
        // must follow from the names alone. Changing an earlier name can therefore change the key
        // of a later column.
        keys << Names::SortKey(clash, column, true);
    }
    // Column 3 has no name and its number is taken by column 1, so it becomes "3-2". Column 4
    // finds "x" taken by column 2 and uses 4. Column 5 is really named "3-2", finds that taken by
    // column 3 and uses 5.
    EXPECT_EQ(keys, QStringList({u"3"_s, u"x"_s, u"3-2"_s, u"4"_s, u"5"_s}));

    // A column name on one line: every break, in any case, one blank.
    const struct {
        const char* name;
        QString columnName, expected;
    } plain[] = {
        {"capitals", u"Unit<BR>Price"_s, u"Unit Price"_s},
        {"lower case", u"Unit<br>Price"_s, u"Unit Price"_s},
        {"mixed case", u"Unit<Br>Pri<bR>ce"_s, u"Unit Pri ce"_s},
        {"markup around the break", u"<B>Qty</B><br>(pcs)"_s, u"Qty (pcs)"_s},
        {"a non-breaking space", u"Fish&nbsp;and<br>Chips"_s, u"Fish and Chips"_s},
        {"no break", u"Amount"_s, u"Amount"_s},
        {"empty", QString(), QString()},
    };
    for (const auto& row : plain) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Names::PlainColumnName(row.columnName), row.expected);
    }

    // The record pages and their sorted variants.
    const struct {
        QString path;
        qint32 record;
        QString page, byName;
    } records[] = {
        {u"/d/table.htm"_s, 3, u"table_Rec_Num_3.htm"_s, u"table_Rec_Num_3_Name_U.htm"_s},
        {u"/d.x/table"_s, 12, u"table_Rec_Num_12"_s, u"table_Rec_Num_12_Name_U"_s},
        {u"t.a.htm"_s, 1, u"t_Rec_Num_1.a_Rec_Num_1.htm"_s,
         u"t_Rec_Num_1_Name_U.a_Rec_Num_1_Name_U.htm"_s},
    };
    for (const auto& row : records) {
        SCOPED_TRACE(row.path.toStdString());
        const QString page = Names::RecordPageFileName(row.path, row.record);
        EXPECT_EQ(page, row.page);
        EXPECT_EQ(Names::RecordOrderPageFileName(page, u"_Name_U"_s), row.byName);
    }

    // The record-order twin: beside the main page, never on its file.
    const struct {
        QString path, twin;
    } twins[] = {
        {u"/d/t.htm"_s, u"/d/t_D.htm"_s},
        {u"/d/T.HTML"_s, u"/d/T_D.HTML"_s},
        {u"/d/t.Htm"_s, u"/d/t_D.Htm"_s},
        {u"/d/a.htm.htm"_s, u"/d/a_D.htm_D.htm"_s},
        {u"/d/t.php"_s, u"/d/t_D.php"_s},
        {u"/d/t.tar.gz"_s, u"/d/t.tar_D.gz"_s},
        {u"/d/t"_s, u"/d/t_D"_s},
        {u"/d.htm/t"_s, u"/d.htm/t_D"_s},
        {QString(), QString()},
    };
    for (const auto& row : twins) {
        SCOPED_TRACE(row.path.toStdString());
        EXPECT_EQ(Names::TwinPagePath(row.path), row.twin);
    }
}

// The header cell of the record-number column gets its target and tip from the caller, not from a
// column number. It uses the same formats and brackets as the other header cells.
TEST_F(Quarn2011WebHelpTableRowsTest, TheRecordNumberHeaderLinksToTheOtherRecordOrderPage)
{
    control->setPageTableHeaderBold(true);
    control->setPageTableHeaderItalic(true);
    control->setPageTableAddLeft(u"["_s);
    control->setPageTableAddRight(u"]"_s);
    EXPECT_EQ(Access::tableRNHeaderCell(*control, u"/d/t_D.htm"_s, u"Tip"_s, u"top"_s),
              u"[<A HREF=\"t_D.htm#top\" TITLE=\"Tip\"><B><I>R/N</I></B></A>]"_s);
    // With the name removed there is nothing to click on, so link and brackets go as well.
    control->setPageTableHeaderRNName({});
    EXPECT_EQ(Access::tableRNHeaderCell(*control, u"/d/t_D.htm"_s, u"Tip"_s, u"top"_s), QString());

    // Empty even when the record-number column links to the descending page.
    control->setPageTableRecordNumber(true);
    control->setPageTableRecordNumberSort(true);
    // Leaves the header row as the only row, so the comparison below sees its two cells and
    // nothing else.
    control->setPageTableHeaderBelow(qwhSpaceNone);
    Table table;
    qint32 header = 0;
    QStringList down, up;
    Access::tableHeaderRow(*control, false, table.rows, header, 1, {QString(), u"A"_s}, down, up,
                           table.texts, table.tags, table.plain, u"/d/t_D.htm"_s, u"/d/t.htm"_s, {},
                           {}, {});
    EXPECT_EQ(table.lines(), QStringList({u"{} | {}[<B><I>A</I></B>]"_s}));
}

// Checks one call that draws the separator above, the header row and the separator below. On a
// main page it also hands back the column names in both link directions and a second set of
// attributes.
TEST_F(Quarn2011WebHelpTableRowsTest, TheHeaderRowBetweenItsSeparators)
{
    Access::tableWorkStart(*control, 3);
    // Column B is hidden, so the shown cells are the record number, A and C. That is why the
    // separators span 3, and why C sits in cell 3 with a link that still names its column number.
    Access::setColumnHidden(*control, 2, true);
    control->setPageTableRecordNumber(true);
    control->setPageTableRecordNumberSort(true);
    control->setPageTableHeaderBold(false);
    control->setPageTableHeaderBGColor(u"GRAY"_s);
    control->setPageTableHeaderAbove(qwhSpaceHalf);
    control->setPageTableHeaderBelow(qwhSpaceLine);
    control->setPageTableColumnSort(3, true);
    control->setPageTableOrderUpTT(u"Up"_s);
    const QStringList names = {QString(), u"A"_s, u"B"_s, u"C"_s};
    const QString valign = u"VALIGN=\"TOP\""_s;
    const QString align = u"ALIGN=\"CENTER\""_s;
    const QString rn = u"<A HREF=\"t_D.htm\" TITLE=\"Up\">R/N</A>"_s;

    Table main;
    qint32 header = 0;
    QStringList down, up;
    Access::tableHeaderRow(*control, true, main.rows, header, 3, names, down, up, main.texts,
                           main.tags, main.plain, u"/d/t_D.htm"_s, u"/d/t.htm"_s, align, valign,
                           {});
    // The call reports in which work row the header itself stands. The half-space separator took
    // row 1, so the header is row 2 and not the first row.
    EXPECT_EQ(header, 2);
    // In the separator below, the strip over the black line continues the header's GRAY, while the
    // strip under it has no colour and belongs to the body.
    EXPECT_EQ(main.lines(),
              QStringList({u"{COLSPAN=\"3\" HEIGHT=\"6\"}"_s,
                           u"{VALIGN=\"TOP\" ALIGN=\"CENTER\" BGCOLOR=\"GRAY\"}"_s + rn +
                               u" | {VALIGN=\"TOP\" ALIGN=\"CENTER\" BGCOLOR=\"GRAY\"}A | "
                               u"{VALIGN=\"TOP\" ALIGN=\"CENTER\" BGCOLOR=\"GRAY\"}"
                               u"<A HREF=\"t_3_U.htm\" TITLE=\"Up\">C</A>"_s,
                           u"{COLSPAN=\"3\" HEIGHT=\"2\" BGCOLOR=\"GRAY\"}"_s,
                           u"{COLSPAN=\"3\" HEIGHT=\"1\" BGCOLOR=\"BLACK\"}"_s,
                           u"{COLSPAN=\"3\" HEIGHT=\"2\"}"_s}));
    // The plain attributes have no header colour.
    EXPECT_EQ(
        workRows(StringTable(), main.plain, 2, 2),
        QStringList({u"{VALIGN=\"TOP\" ALIGN=\"CENTER\"} | {VALIGN=\"TOP\" ALIGN=\"CENTER\"} | "
                     u"{VALIGN=\"TOP\" ALIGN=\"CENTER\"}"_s}));
    // The lists go by shown cells, so the hidden B has no entry between A and C. Skipping two
    // entries leaves out the unused one and the record number. The downward link has no TITLE
    // because only the upward tip was set.
    EXPECT_EQ(down.mid(2), QStringList({u"A"_s, u"<A HREF=\"t_3_D.htm\">C</A>"_s}));
    EXPECT_EQ(up.mid(2), QStringList({u"A"_s, u"<A HREF=\"t_3_U.htm\" TITLE=\"Up\">C</A>"_s}));

    // A sorted page keeps neither the texts nor the plain attributes.
    Table sorted;
    QStringList noDown, noUp;
    Access::tableHeaderRow(*control, false, sorted.rows, header, 3, names, noDown, noUp,
                           sorted.texts, sorted.tags, sorted.plain, u"/d/t_D.htm"_s, u"/d/t.htm"_s,
                           align, valign, {});
    // What is drawn must be the same on both kinds of page; only the extra results for the main
    // page are left out.
    EXPECT_EQ(sorted.lines(), main.lines());
    EXPECT_TRUE(noDown.isEmpty());
    EXPECT_TRUE(noUp.isEmpty());
    EXPECT_EQ(sorted.plain, StringTable());
}

// The handler gets title and body by reference and may replace them before the page is built. The
// test checks what it hears, what it changes, and that the change does not stick to the control
// for the next page.
TEST_F(Quarn2011WebHelpTableRowsTest, TheTitleHandlerChangesTitleAndBodyOfThisPageOnly)
{
    control->setPageSubTitle(u"Sub"_s);
    QStringList heard;
    QObject::connect(
        control.get(), &W::PageCreateTableTitle, control.get(),
        [&](const QString& type, QString& title, QString& body, const QString& sortBy, bool sortUp,
            qint32 record) {
            // Noted before the two assignments, so the list shows the texts as the generator
            // passed them.
            heard << u"%1|%2|%3|%4|%5|%6"_s.arg(type, title, body, sortBy).arg(sortUp).arg(record);
            title = u"Changed"_s;
            body = u"Extra"_s;
        });
    const QString anchor = u"\r\n\r\n<A NAME=\"top\">"_s;
    Access::tableTitles(*control, u"Sort"_s, u"Prices"_s, {}, u"Unit Price"_s, false, anchor, 0);
    EXPECT_EQ(heard, QStringList({u"Sort|Prices||Unit Price|0|0"_s}));
    // The anchor leads, then title, subtitle and body follow, each as its own paragraph with an
    // empty line between. The subtitle comes from the control and not through the handler.
    EXPECT_EQ(control->HelpPart1(),
              anchor + u"<P>Changed</P>\r\n\r\n<P>Sub</P>\r\n\r\n<P>Extra</P>"_s);
    EXPECT_EQ(control->HelpTitle(), u"Changed"_s);

    // Without anything to add: the title block alone, no anchor.
    QObject::disconnect(control.get(), &W::PageCreateTableTitle, nullptr, nullptr);
    control->setPageSubTitle({});
    Access::tableTitles(*control, u"Main"_s, u"Prices"_s, {}, u"Record Number"_s, true, {}, 0);
    EXPECT_EQ(control->HelpPart1(), u"<P>Prices</P>"_s);
}

// A bar can have several rows, each with a left and a right group of links. The test follows how
// the groups share the cells, how a row's format changes that, and in which order the rows are
// drawn at the four positions.
TEST_F(Quarn2011WebHelpTableRowsTest, HeaderLinkBarsDrawTheirRows)
{
    // No bar has been switched on yet, so the call must leave the row counter as it was.
    Table unchanged;
    Access::tableHeaderLinks(*control, false, false, 2, {}, unchanged.rows, 5, unchanged.texts,
                             unchanged.tags, unchanged.plain);
    EXPECT_EQ(unchanged.rows, 0);

    // An assertion in a lambda leaves only the lambda, which for that reason has to return
    // nothing. If an add fails, the test is marked as failed but goes on to the drawing checks.
    const auto add = [this](const QString& name, const QString& link, bool right, qint32 row,
                            qint32 options = 0) {
        QString error;
        ASSERT_TRUE(control->PageTableHeaderLinksAdd(name, link, error, {}, right, options, row));
    };
    // Starts with a new table at each call, so that the rows of one drawing never pile up on those
    // of another.
    const auto draw = [this](qint32 position, qint32 cells, bool separate = false,
                             const QString& csv = {}, bool sorted = false) {
        Table table;
        Access::tableHeaderLinks(*control, sorted, separate, position, csv, table.rows, cells,
                                 table.texts, table.tags, table.plain);
        return table;
    };
    control->PageTableHeaderLinksShow(true, true, true, true);
    // A bar that is switched on but has no links draws no row at all, not even an empty one.
    EXPECT_EQ(draw(1, 5).rows, 0);

    // Shares of the two groups: the longer text takes the odd cell.
    add(u"Longer left"_s, u"l.htm"_s, false, 1);
    add(u"R"_s, u"r.htm"_s, true, 1);
    // Of the 5 cells the left group takes 3 and the right group 2. Cells 2 and 3 lie under the
    // left span and stay empty in the work table, so the right group starts in cell 4.
    EXPECT_EQ(draw(1, 5).lines(),
              QStringList({u"{COLSPAN=\"3\"}<A HREF=\"l.htm\">Longer left</A> | {} | {} | "
                           u"{ALIGN=\"RIGHT\" COLSPAN=\"2\"}<A HREF=\"r.htm\">R</A>"_s}));
    control->setPageTableSpace(true);
    // A group of n cells also covers the space cells between them, so it spans 2n - 1: 3 cells
    // become 5 and 2 become 3. With the one space cell between the groups that makes 9, the full
    // width of 5 columns.
    EXPECT_EQ(draw(1, 5).lines().value(0).left(13), u"{COLSPAN=\"5\"}"_s);
    EXPECT_TRUE(draw(1, 5).lines().value(0).contains(u"{ALIGN=\"RIGHT\" COLSPAN=\"3\"}"_s));
    control->setPageTableSpace(false);
    // One cell a row: both groups in it, no attributes; CentreAll: one
    // centred cell across the row.
    EXPECT_EQ(draw(1, 1).lines(), QStringList({u"{}<A HREF=\"l.htm\">Longer left</A>&nbsp; "
                                               u"<A HREF=\"r.htm\">R</A>"_s}));
    ASSERT_TRUE(control->PageTableHeaderLinksFormat(1, qwhHeaderLinksBottom, u"2"_s, true, false,
                                                    u"GRAY"_s, true));
    // The format was given for the bottom bar, so the top bar keeps its two groups.
    EXPECT_EQ(draw(1, 5).lines().value(0).left(13), u"{COLSPAN=\"3\"}"_s);
    // The links show bold and size but no GRAY: the colour is used for entries without a link, as
    // the next test shows with Excel.
    EXPECT_EQ(draw(3, 5).lines(), QStringList({u"{ALIGN=\"CENTER\" COLSPAN=\"5\"}<FONT SIZE=\"2\">"
                                               u"<A HREF=\"l.htm\"><B>Longer left</B></A>&nbsp; "
                                               u"<A HREF=\"r.htm\"><B>R</B></A></FONT>"_s}));
    // The plain attributes take the same, except on a sorted page.
    Table main = draw(3, 5);
    // The second set of attributes must carry the span as well, or a row built from it would not
    // cover the table's width.
    EXPECT_EQ(workRows(StringTable(), main.plain, 1, 1),
              QStringList({u"{ALIGN=\"CENTER\" COLSPAN=\"5\"}"_s}));
    Table sorted = draw(3, 5, false, {}, true);
    EXPECT_EQ(sorted.plain, StringTable());

    // Rows 2 and 3 only: the top bars outward from 2, the bottom bars from 2 down.
    control->PageTableHeaderLinksClear();
    control->PageTableHeaderLinksShow(true, true, true, true);
    add(u"Two"_s, u"2.htm"_s, false, 2);
    add(u"Three"_s, u"3.htm"_s, false, 3);
    // A group without a partner takes the whole width, here 4 cells. Row 1 has no links and lies
    // before the first row in use, so it draws nothing.
    const QString two = u"{COLSPAN=\"4\"}<A HREF=\"2.htm\">Two</A>"_s;
    const QString three = u"{COLSPAN=\"4\"}<A HREF=\"3.htm\">Three</A>"_s;
    for (const qint32 position : {1, 2}) {
        // At the top, row 2 is drawn last and so lies nearest to the table; at the bottom it is
        // drawn first, which also puts it nearest.
        EXPECT_EQ(draw(position, 4).lines(), QStringList({three, two})) << position;
    }
    for (const qint32 position : {3, 4}) {
        EXPECT_EQ(draw(position, 4).lines(), QStringList({two, three})) << position;
    }

    // Rows 1 and 3: row 2 is an empty row across the width.
    control->PageTableHeaderLinksClear();
    control->PageTableHeaderLinksShow(true, true, true, true);
    add(u"One"_s, u"1.htm"_s, true, 1);
    add(u"Three"_s, u"3.htm"_s, true, 3);
    // A gap between two rows in use is kept, unlike a missing row before the first. The &nbsp;
    // gives that row some content.
    EXPECT_EQ(draw(3, 4).lines(),
              QStringList({u"{ALIGN=\"RIGHT\" COLSPAN=\"4\"}<A HREF=\"1.htm\">One</A>"_s,
                           u"{COLSPAN=\"4\"}&nbsp;"_s,
                           u"{ALIGN=\"RIGHT\" COLSPAN=\"4\"}<A HREF=\"3.htm\">Three</A>"_s}));
}

// An entry added without a link is looked up by its name in any letter case. If its target is
// known it becomes a link, and if not it is shown as coloured text, so the bar keeps its layout on
// every page.
TEST_F(Quarn2011WebHelpTableRowsTest, SpecialHeaderLinksFindTheirTargets)
{
    control->setPageAnchorTop(u"top"_s);
    control->setPageAnchorBottom(u"end"_s);
    control->PageTableHeaderLinksShow(true, false, false, false);
    // The second target is left empty to stand for a first page, which has nothing before it;
    // "previous" must then be greyed while "next" still links.
    Access::setSeparateLinks(*control, u"f.htm"_s, {}, u"n.htm"_s, u"l.htm"_s, u"all.htm"_s);
    const QString gray = u"<FONT COLOR=\"GRAY\">"_s;
    // The words for moving between pages get their targets and their replacement names only on
    // separate pages: "next" is "On" with a link there, and plain grey "next" elsewhere. An
    // unknown name without a link is escaped, while a name with the host's own link goes in as
    // markup.
    const struct {
        const char* name;
        QString link;
        bool separate;
        QString csv;
        QString expected;
    } cases[] = {
        {"Excel", {}, false, {}, gray + u"Excel</FONT>"_s},
        {"EXCEL", {}, false, u"/d/t.csv"_s, u"<A HREF=\"t.csv\">EXCEL</A>"_s},
        {"Top", {}, false, {}, u"<A HREF=\"#top\">Top</A>"_s},
        {"bottom", {}, true, {}, u"<A HREF=\"#end\">bottom</A>"_s},
        {"previous", {}, true, {}, gray + u"Back</FONT>"_s},
        {"next", {}, true, {}, u"<A HREF=\"n.htm\">On</A>"_s},
        {"next", {}, false, {}, gray + u"next</FONT>"_s},
        {"Other & more", {}, false, {}, gray + u"Other &amp; more</FONT>"_s},
        {"<b>Host</b>", u"h.htm"_s, false, {}, u"<A HREF=\"h.htm\"><b>Host</b></A>"_s},
    };
    control->PageTableHeaderNavNames(u"1st"_s, u"Back"_s, u"On"_s, u"End"_s);
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        // Links add up on the control, so without clearing, each case would also draw those of the
        // cases before it.
        control->PageTableHeaderLinksClear();
        control->PageTableHeaderLinksShow(true, false, false, false);
        QString error;
        ASSERT_TRUE(control->PageTableHeaderLinksAdd(QString::fromLatin1(row.name), row.link, error,
                                                     {}, false));
        Table table;
        Access::tableHeaderLinks(*control, false, row.separate, 1, row.csv, table.rows, 2,
                                 table.texts, table.tags, table.plain);
        EXPECT_EQ(table.lines(), QStringList({u"{COLSPAN=\"2\"}"_s + row.expected}));
    }

    // The first format of the row for the bar wins; Position 0 fits every bar.
    control->PageTableHeaderLinksClear();
    control->PageTableHeaderLinksShow(true, true, true, true);
    QString error;
    // Without a CSV file Excel has no target, so the entry is drawn as text and the colour of the
    // chosen format can be seen.
    ASSERT_TRUE(control->PageTableHeaderLinksAdd(u"Excel"_s, {}, error, {}, false));
    // Meant for row 2 while the entry is in row 1, so it must be passed over although it was added
    // first.
    ASSERT_TRUE(control->PageTableHeaderLinksFormat(2, 0, u"9"_s, false, false, u"RED"_s));
    ASSERT_TRUE(control->PageTableHeaderLinksFormat(1, qwhHeaderLinksTopBelow, u"5"_s, false, true,
                                                    u"BLUE"_s));
    ASSERT_TRUE(control->PageTableHeaderLinksFormat(1, 0, u"3"_s, true, false, u"GREEN"_s));
    // Fits the same row and bars as the GREEN format before it, and so must not take effect.
    ASSERT_TRUE(control->PageTableHeaderLinksFormat(1, 0, u"4"_s, false, false, u"BLACK"_s));
    const QString green =
        u"{COLSPAN=\"2\"}<FONT SIZE=\"3\"><FONT COLOR=\"GREEN\"><B>Excel</B></FONT></FONT>"_s;
    // One result for each position. Position 2 meets its own BLUE format before the general GREEN
    // one; the other three skip BLUE and take GREEN. Adding GREEN before BLUE would give GREEN
    // everywhere.
    const QString expected[] = {
        green, u"{COLSPAN=\"2\"}<FONT SIZE=\"5\"><FONT COLOR=\"BLUE\"><I>Excel</I></FONT></FONT>"_s,
        green, green};
    for (qint32 position = 1; position <= 4; ++position) {
        Table table;
        Access::tableHeaderLinks(*control, false, false, position, {}, table.rows, 2, table.texts,
                                 table.tags, table.plain);
        EXPECT_EQ(table.lines(), QStringList({expected[position - 1]})) << position;
    }
}
