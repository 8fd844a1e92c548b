/*
 * Compares the HTML table builders with the exact strings they must return, line ends included.
 * The tag and cell helpers come first, then CreateTable over grids of values and attributes, where
 * empty cells, spacer columns and COLSPAN decide which cells are written and which are held back
 * as pending blanks. The last test takes CreateTable's output as the reference for
 * CreateTableAppend, which asks a TableRows object for one row at a time. Rows and columns count
 * from one throughout.
 */
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "tests/support/TestSupport.h"

#include <QTimer>

#include <algorithm>
#include <random>
#include <vector>

#include <gtest/gtest.h>

using namespace Quarn2011WebHelpHTML;

namespace {

// What CreateTable opens with when the caller's table tags are empty. Tags that are given replace
// these attributes altogether: BORDER="1" yields <TABLE BORDER="1"> with no CELLSPACING or
// CELLPADDING.
const QString Start =
    QStringLiteral("<TABLE CELLSPACING=\"0\" CELLPADDING=\"0\" BORDER=\"0\">\r\n\r\n");
// The empty line after a row belongs to the output, so a change to it breaks nearly all the
// comparisons below.
const QString RowEnd = QStringLiteral("</TR>\r\n\r\n");

// The outer list holds the rows, the inner ones the cells from left to right.
platform::StringTable cells(const QList<QStringList>& rows)
{
    return quarntest::stringTable(rows);
}

TEST(HTMLTables, TagsAndCells)
{
    // The helpers run while this array is being built, before the loop sets a trace. The name
    // therefore labels a failed comparison, but not a crash inside a helper.
    const struct {
        const char* name;
        QString actual;
        const char* expected;
    } rows[] = {
        {"table, trimmed tags", CreateTableStart(" BORDER=\"1\" "), "<TABLE BORDER=\"1\">"},
        {"table, no tags", CreateTableStart(""), "<TABLE>"},
        {"table, blank tags", CreateTableStart("   "), "<TABLE>"},
        {"row", CreateTableRowStart("ALIGN=\"left\""), "<TR ALIGN=\"left\">"},
        {"cell start", CreateTableCellStart(""), "<TD>"},
        {"ends", CreateTableCellEnd() + CreateTableRowEnd() + CreateTableEnd(),
         "</TD></TR></TABLE>"},
        {"cell in a font", CreateTableCell("ALIGN=\"right\"", "<FONT SIZE=\"2\">", "7"),
         "<TD ALIGN=\"right\"><FONT SIZE=\"2\">7</FONT></TD>"},
        {"cell already in the font",
         CreateTableCell("ALIGN=\"right\"", "<FONT SIZE=\"2\">", "<font size=\"2\">7</font>"),
         "<TD ALIGN=\"right\"><font size=\"2\">7</font></TD>"},
        {"cell in another font",
         CreateTableCell("", "<FONT SIZE=\"2\">", "<FONT SIZE=\"3\">7</FONT>"),
         "<TD><FONT SIZE=\"2\"><FONT SIZE=\"3\">7</FONT></FONT></TD>"},
        {"empty cell gets no font", CreateTableCell("BGCOLOR=\"red\"", "<FONT SIZE=\"2\">", ""),
         "<TD BGCOLOR=\"red\"></TD>"},
        {"no font", CreateTableCell("", "", "x"), "<TD>x</TD>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, QString::fromUtf8(row.expected));
    }

    // Up to two blanks come out as separate cells and four as one cell with a COLSPAN. Zero adds
    // nothing, not even the line end, and a negative count is written into the COLSPAN as it is.
    const struct {
        qint32 count;
        const char* added;
    } blanks[] = {
        {0, ""},
        {1, "<TD></TD>\r\n"},
        {2, "<TD></TD><TD></TD>\r\n"},
        {4, "<TD COLSPAN=\"4\"></TD>\r\n"},
        {-2, "<TD COLSPAN=\"-2\"></TD>\r\n"},
    };
    for (const auto& row : blanks) {
        SCOPED_TRACE(row.count);
        // The text already there shows that blanks are appended and do not replace the row begun
        // so far.
        QString table = QStringLiteral("<TR>");
        // CreateTableAddBlanks sets the count it is given to zero, which marks the pending blanks
        // as written. It needs a variable of its own because the array is const.
        qint32 count = row.count;
        CreateTableAddBlanks(table, count);
        EXPECT_EQ(table, "<TR>" + QString::fromUtf8(row.added));
        EXPECT_EQ(count, 0);
    }
}

TEST(HTMLTables, TwoRowsWithSpacerColumns)
{
    const platform::StringTable values = cells({{"a", "b"}, {"", "b"}});
    const platform::StringTable tags = cells({{"", ""}, {"", ""}});
    // Two data columns make three table columns here: a, the spacer and b. The spacer shares a
    // line with the cell after it.
    const QString first =
        QStringLiteral("<TR>\r\n<TD>a</TD>\r\n<TD>&nbsp;&nbsp;</TD><TD>b</TD>\r\n");
    // The row count asked for decides, not the size of the grid: values has two rows, and the
    // second is left out.
    EXPECT_EQ(CreateTable(1, 2, values, tags), Start + first + RowEnd + "</TABLE>");
    // The first cell and the spacer of the second row were written before: pending blanks.
    EXPECT_EQ(CreateTable(2, 2, values, tags), Start + first + RowEnd +
                                                   "<TR>\r\n<TD></TD><TD></TD>\r\n<TD>b</TD>\r\n" +
                                                   RowEnd + "</TABLE>");
    // Without spacer columns, in a font, with fillers and tags of the caller's.
    EXPECT_EQ(CreateTable(2, 2, values, tags, false, "<FONT SIZE=\"2\">", "BORDER=\"1\"",
                          "VALIGN=\"top\"", "", "-"),
              "<TABLE BORDER=\"1\">\r\n\r\n"
              "<TR VALIGN=\"top\">\r\n<TD><FONT SIZE=\"2\">a</FONT></TD>\r\n"
              "<TD><FONT SIZE=\"2\">b</FONT></TD>\r\n" +
                  RowEnd +
                  "<TR VALIGN=\"top\">\r\n<TD></TD>\r\n<TD><FONT SIZE=\"2\">b</FONT></TD>\r\n" +
                  RowEnd + "</TABLE>");
}

TEST(HTMLTables, EmptyRowsAndCells)
{
    // A row with neither values nor tags is one cell over the whole width.
    const platform::StringTable none = cells({{"", "", ""}});
    // Three data columns and the two spacers between them give a width of 5. With spacer columns
    // the single cell stays empty.
    EXPECT_EQ(CreateTable(1, 3, none, none, true, "", "", "ALIGN=\"left\""),
              Start + "<TR ALIGN=\"left\">\r\n<TD COLSPAN = \"5\"></TD>\r\n" + RowEnd + "</TABLE>");
    // Without spacers the width is the 3 data columns, and the cell holds a hard blank inside the
    // font.
    EXPECT_EQ(CreateTable(1, 3, none, none, false, "<FONT>"),
              Start + "<TR>\r\n<TD COLSPAN = \"3\"><FONT>&nbsp;</FONT></TD>\r\n" + RowEnd +
                  "</TABLE>");

    // A first column without a value gets the filler once; later it is a pending blank.
    const platform::StringTable values = cells({{"", "x"}, {"", "y"}});
    const platform::StringTable noTags = cells({{"", ""}, {"", ""}});
    // In the first row the filler is followed directly by x on the same line. In the second the
    // pending blank is written out just before y and brings its own line end, hence the extra
    // break.
    EXPECT_EQ(CreateTable(2, 2, values, noTags, false),
              Start + "<TR>\r\n<TD>&nbsp;</TD><TD>x</TD>\r\n" + RowEnd +
                  "<TR>\r\n<TD></TD>\r\n<TD>y</TD>\r\n" + RowEnd + "</TABLE>");

    // One column never counts as an empty row.
    const platform::StringTable single = cells({{""}, {""}});
    // The filler has no line end, so RowEnd follows it at once. In the second row the blank is
    // still pending when the row ends and has to be written then, or the row would have no cell. A
    // row counted as empty would have shown a COLSPAN instead.
    EXPECT_EQ(CreateTable(2, 1, single, single), Start + "<TR>\r\n<TD>&nbsp;</TD>" + RowEnd +
                                                     "<TR>\r\n<TD></TD>\r\n" + RowEnd + "</TABLE>");

    // A row of tags only: empty cells with their attributes, the spacer taking
    // the next cell's colour and height.
    const platform::StringTable blank = cells({{"", "", ""}});
    // Attributes on the middle cell are enough to keep the row from counting as empty, although it
    // has no value.
    const platform::StringTable tagged =
        cells({{"", "BGCOLOR=\"red\" HEIGHT=\"3\" ALIGN=\"x\"", ""}});
    // The five table columns come out in three steps: one pending blank, then the spacer and the
    // tagged cell, then the last spacer and cell as two pending blanks. ALIGN is not carried over
    // to the spacer.
    EXPECT_EQ(CreateTable(1, 3, blank, tagged),
              Start +
                  "<TR>\r\n<TD></TD>\r\n<TD BGCOLOR=\"red\" HEIGHT=\"3\"></TD>"
                  "<TD BGCOLOR=\"red\" HEIGHT=\"3\" ALIGN=\"x\"></TD><TD></TD><TD></TD>\r\n" +
                  RowEnd + "</TABLE>");

    // With no rows or no columns the result is empty text, without even the TABLE tags.
    EXPECT_EQ(CreateTable(0, 3, blank, tagged), "");
    EXPECT_EQ(CreateTable(3, 0, blank, tagged), "");
}

TEST(HTMLTables, ColumnSpans)
{
    // COLSPAN="3" counts table columns: with spacers it spans two data columns.
    const platform::StringTable values = cells({{"wide", "", "c"}});
    const platform::StringTable tags = cells({{"COLSPAN=\"3\"", "", ""}});
    // The span of 3 covers the first column, its spacer and the second column, so output goes on
    // with the spacer before c.
    EXPECT_EQ(CreateTable(1, 3, values, tags),
              Start + "<TR>\r\n<TD COLSPAN=\"3\">wide</TD>\r\n<TD>&nbsp;&nbsp;</TD><TD>c</TD>\r\n" +
                  RowEnd + "</TABLE>");
    // Without spacers the span is the data columns; spans beyond the row end it.
    EXPECT_EQ(CreateTable(1, 3, values, cells({{"COLSPAN=\"2\"", "", ""}}), false),
              Start + "<TR>\r\n<TD COLSPAN=\"2\">wide</TD>\r\n<TD>c</TD>\r\n" + RowEnd +
                  "</TABLE>");
    // The number is too large for 32 bits and must not wrap round to a small or negative span. The
    // attribute is still written as given, and c, which lies under the span, is dropped.
    EXPECT_EQ(CreateTable(1, 3, values, cells({{"COLSPAN=\"99999999999\"", "", ""}}), false),
              Start + "<TR>\r\n<TD COLSPAN=\"99999999999\">wide</TD>\r\n" + RowEnd + "</TABLE>");
    // A span below one, or not a number, is one.
    EXPECT_EQ(CreateTable(1, 2, cells({{"a", "b"}}), cells({{"COLSPAN=\"x\"", ""}}), false),
              Start + "<TR>\r\n<TD COLSPAN=\"x\">a</TD>\r\n<TD>b</TD>\r\n" + RowEnd + "</TABLE>");
}

TEST(HTMLTables, ShortListsReadAsEmptyCells)
{
    // Three rows and three columns asked for, one cell given, no tags at all.
    const platform::StringTable values = cells({{"a"}});
    // Cells beyond the given grid read as empty: columns 2 and 3 of the first row get fillers, and
    // rows 2 and 3 become empty rows of width 3.
    const QString table = CreateTable(3, 3, values, {}, false);
    EXPECT_EQ(table, Start + "<TR>\r\n<TD>a</TD>\r\n<TD>&nbsp;</TD><TD>&nbsp;</TD>" + RowEnd +
                         "<TR>\r\n<TD COLSPAN = \"3\">&nbsp;</TD>\r\n" + RowEnd +
                         "<TR>\r\n<TD COLSPAN = \"3\">&nbsp;</TD>\r\n" + RowEnd + "</TABLE>");
}

TEST(HTMLTables, LargeTablesYieldAndKeepEveryRow)
{
    const qint32 rows = 120;
    platform::StringTable values(rows, 2);
    for (qint32 r = 1; r <= rows; ++r) {
        values.setValue(r, 1, QString::number(r));
        values.setValue(r, 2, QStringLiteral("x"));
    }
    int ticks = 0;
    // A timer of zero fires whenever events are processed. Nothing else between the start and the
    // check runs an event loop, so a tick proves that CreateTable processed events while building.
    // This needs a running Qt application object.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks] { ++ticks; });
    timer.start(0);
    const QString table = CreateTable(rows, 2, values, {});
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(table.count(QStringLiteral("<TR>")), rows);
    // 120 stands in the last row, so finding it shows that the end of the table was not lost to
    // the yielding.
    EXPECT_TRUE(table.contains(QStringLiteral("<TD>120</TD>")));
    EXPECT_TRUE(table.endsWith(RowEnd + "</TABLE>"));
}

// Rows handed out one at a time make the table the same rows make from
// arrays: spans, spacers, empty and attribute-only rows, fonts, and a row's
// texts that live only until the next row is asked for.
TEST(HTMLTables, RowsHandedOutMakeTheTableOfTheArrays)
{
    // Holds references to both grids, which must outlive it. The pointers it hands out are good
    // until the next call of Cells.
    class Handed : public TableRows {
    public:
        Handed(const platform::StringTable& values, const platform::StringTable& tags)
            : m_values(values), m_tags(tags)
        {
        }
        void Cells(qint32 Row, qint32 Columns, const QString** Texts, const QString** Tags) override
        {
            // Copies of their own, each row's replacing the last.
            m_texts.assign(size_t(Columns) + 1, QString());
            // One slot more than there are columns, so that the index equals the column number.
            // Slot 0 stays empty, and the caller's Texts[0] and Tags[0] are not written.
            m_tagTexts.assign(size_t(Columns) + 1, QString());
            for (qint32 c = 1; c <= Columns; ++c) {
                m_texts[size_t(c)] = m_values.at(Row, c);
                m_tagTexts[size_t(c)] = m_tags.at(Row, c);
                // Detaching gives the string a buffer of its own instead of one shared with the
                // grid. A builder that kept using an earlier row's text would then differ from the
                // reference instead of passing by luck.
                m_texts[size_t(c)].detach();
                m_tagTexts[size_t(c)].detach();
                Texts[c] = &m_texts[size_t(c)];
                Tags[c] = &m_tagTexts[size_t(c)];
            }
        }

    private:
        const platform::StringTable& m_values;
        const platform::StringTable& m_tags;
        std::vector<QString> m_texts;
        std::vector<QString> m_tagTexts;
    };

    // Two of these eight are empty, as are three of the eight tags below, so a cell has neither in
    // 2/8 * 3/8 = 3/32 of the draws. That makes wholly empty rows turn up among the narrow tables.
    const QStringList values = {
        "", "", "x", "12.5", "<B>b</B>", "&nbsp;", "<FONT>f</FONT>", "long text of a cell"};
    const QStringList tags = {"",
                              "",
                              "",
                              "VALIGN=\"TOP\"",
                              "COLSPAN=\"2\"",
                              "COLSPAN=\"3\" BGCOLOR=\"red\"",
                              "BGCOLOR=\"#EEEEEE\" HEIGHT=\"4\"",
                              "  ALIGN=\"RIGHT\"  "};
    // The fixed seed repeats the same tables on each run with one standard library. The
    // distributions may map the numbers differently in another. Round n also depends on the draws
    // of the rounds before it, so it cannot be replayed alone.
    std::mt19937 random(11);
    std::uniform_int_distribution<qsizetype> value(0, values.size() - 1);
    std::uniform_int_distribution<qsizetype> tag(0, tags.size() - 1);
    for (int n = 0; n < 300; ++n) {
        // Rows run through 1 to 7 and columns move on after every seventh round through 1 to 5, so
        // all 35 shapes occur. Round 10 has 4 rows and 2 columns.
        const qint32 rows = 1 + n % 7;
        const qint32 columns = 1 + (n / 7) % 5;
        platform::StringTable texts(rows, columns);
        platform::StringTable attributes(rows, columns);
        for (qint32 r = 1; r <= rows; ++r) {
            for (qint32 c = 1; c <= columns; ++c) {
                texts.setValue(r, c, values[value(random)]);
                attributes.setValue(r, c, tags[tag(random)]);
            }
        }
        // The differing periods mix the options: round 12 has spacers, a font and row tags but
        // default table tags.
        const bool space = n % 2 == 0;
        const QString font = n % 3 == 0 ? QStringLiteral("<FONT>") : QString();
        const QString tableTags = n % 5 == 0 ? QStringLiteral("BORDER=\"1\"") : QString();
        const QString rowTags = n % 4 == 0 ? QStringLiteral("BGCOLOR=\"blue\"") : QString();
        SCOPED_TRACE(n);
        const QString expected =
            CreateTable(rows, columns, texts, attributes, space, font, tableTags, rowTags);
        // CreateTableAppend must keep what the text already holds.
        QString out = QStringLiteral("before");
        Handed handed(texts, attributes);
        // Both fillers are passed empty here and left to their defaults in the CreateTable call,
        // so this also checks that the two ways mean the same.
        CreateTableAppend(out, rows, columns, handed, space, font, tableTags, rowTags, QString(),
                          QString());
        // Stops at the first differing round, whose number the trace gives.
        ASSERT_EQ(out, QStringLiteral("before") + expected);
    }
}

} // namespace
