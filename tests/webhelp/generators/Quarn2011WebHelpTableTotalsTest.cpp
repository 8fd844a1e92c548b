// The table generator's totals: the value of a cell, the durations and the
// total formats of the columns.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;

// Totals take their numbers from cell texts as they stand in the page, with markup, entities and
// spaces. A text without a leading number counts as 0, so such cells leave a sum unchanged.
TEST(Quarn2011WebHelpTableTotals, ReadsTheValueOfACell)
{
    struct Row {
        const char* text;
        double value;
    };
    // Reading stops at the comma, so "1,234.50" gives 1, but it passes over spaces, so "1 2" gives
    // 12. "D" marks an exponent like "E": 2D1 is 20. "&H10" is hexadecimal, 16, and "&O17" is
    // octal, 8 + 7 = 15. "1E+400" is beyond the range of a double and gives 0.
    const Row rows[] = {
        {"1,234.50", 1.0}, {"&nbsp;12", 12.0}, {"1 2", 12.0},  {"1.5E2", 150.0},
        {"2D1", 20.0},     {"&H10", 16.0},     {"&O17", 15.0}, {"<B>7</B>", 7.0},
        {"abc", 0.0},      {"", 0.0},          {"  -3.25 ", -3.25},
        {"<A HREF=\"x.html\">4</A> km", 4.0},  {"1E+400", 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_DOUBLE_EQ(Access::valueFromHTML(QString::fromLatin1(row.text)), row.value);
    }
}

// Minutes are padded to two digits only when hours stand before them, and zero or negative seconds
// give an empty text.
TEST(Quarn2011WebHelpTableTotals, WritesDurationsOrNothing)
{
    struct Row {
        qint32 seconds;
        const char* text;
    };
    // 3790 seconds are one hour, 3 minutes and 10 seconds.
    const Row rows[] = {{90 + 3700, "1:03:10"}, {59, "0:59"}, {3600, "1:00:00"}, {0, ""},
                        {-5, ""}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.seconds);
        EXPECT_EQ(Access::hoursMinutesSecondsBlank(row.seconds), QString::fromLatin1(row.text));
    }
}

// Gives each test a fresh control with its properties at their initial values, without any page
// being built.
class Quarn2011WebHelpTableFormatsTest : public Quarn2011WebHelpTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpTest::SetUp();
        control = create(log);
        control->UserControl_InitProperties();
    }
    // The control goes before the base class takes down what it set up.
    void TearDown() override
    {
        control.reset();
        Quarn2011WebHelpTest::TearDown();
    }

    // Declared before the control, so that it is destroyed after it; the control was created with
    // this log.
    EventLog log;
    std::unique_ptr<Quarn2011WebHelp> control;
};

// A total column uses its own format if it has one, then the table's, then "#.00". With "auto" the
// places are counted from the column's values, up to a cap.
TEST_F(Quarn2011WebHelpTableFormatsTest, ChoosesEachColumnsFormat)
{
    struct Row {
        const char* name;
        const char* tableFormat;
        const char* columnFormat;
        bool total;
        bool time;
        // The cap on the places that "auto" may choose.
        qint32 maxPlaces;
        const char* delimiter;
        QStringList values;
        const char* format;
    };
    // 1.125 has three places: a cap of 2 gives "#.00", a cap of 4 gives "#.000". "auto" passes
    // over texts that are not numbers as a whole, so "1,234.50" does not add its two places and
    // the 3 beside it leaves "#". With a comma as delimiter "2,5" has one place. A column flagged
    // for both kinds of total is treated as numbers.
    const Row rows[] = {
        {"auto over places up to the cap", "auto", "", true, false, 2, ".",
         {u"3"_s, u"2.5"_s, u"1.125"_s}, "#.00"},
        {"auto over whole numbers", "auto", "", true, false, 2, ".", {u"3"_s, u"4"_s}, "#"},
        {"auto without a number", "auto", "", true, false, 2, ".", {u"abc"_s, u""_s}, "#.00"},
        {"auto on a column not totalled", "auto", "", false, false, 2, ".", {u"1.5"_s}, "#.00"},
        {"auto below the cap", "AUTO", "", true, false, 4, ".", {u"1.125"_s, u"7"_s}, "#.000"},
        {"auto reads the plain text", "auto", "", true, false, 4, ".",
         {u"<B>2.50</B>"_s, u"&nbsp;1"_s}, "#.00"},
        {"auto skips what is no number", "auto", "", true, false, 4, ".",
         {u"1,234.50"_s, u"3"_s}, "#"},
        {"auto counts after the page's delimiter", "auto", "", true, false, 4, ",",
         {u"2,5"_s, u"3"_s}, "#.0"},
        {"no format given", "", "", true, false, 4, ".", {u"1"_s}, "#.00"},
        {"the table's format", "#.0", "", true, false, 4, ".", {u"1"_s}, "#.0"},
        {"the column's own format first", "#.0", "0.000", true, false, 4, ".", {u"1"_s},
         "0.000"},
        {"a duration column", "#.0", "0.000", false, true, 4, ".", {u"1:30"_s}, "Time"},
        {"numbers win over durations", "auto", "", true, true, 4, ".", {u"3"_s}, "#"},
    };
    // One control serves all cases, so each pass sets every option the choice depends on, even
    // those its case leaves empty.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        control->setPageTableTotalFormat(QString::fromLatin1(row.tableFormat));
        control->setPageTableColumnTotalFormat(1, QString::fromLatin1(row.columnFormat));
        control->setPageTableColumnTotal(1, row.total);
        control->setPageTableColumnTotalTime(1, row.time);
        control->setPageTableTotalFormatMaxPlaces(row.maxPlaces);
        control->setDecimalDelimiter(QString::fromLatin1(row.delimiter));
        QList<QStringList> cells;
        for (const QString& value : row.values) {
            cells << QStringList{value};
        }
        EXPECT_EQ(Access::tableTotalFormats(*control, qint32(cells.size()), 1,
                                            quarntest::stringTable(cells)),
                  QStringList{QString::fromLatin1(row.format)});
        // Ends the work held for this table before the next case starts its own.
        Access::tableClear(*control);
    }
}

TEST_F(Quarn2011WebHelpTableFormatsTest, GivesColumnsAfterTheHundredthTheTableFormat)
{
    control->setPageTableTotalFormat(u"auto"_s);
    // Column 101 carries no options: it is never totalled.
    QStringList row(101, u"1.5"_s);
    EXPECT_EQ(Access::tableTotalFormats(*control, 1, 101, quarntest::stringTable({row})).last(),
              u"#.00"_s);
    Access::tableClear(*control);
}

// Two sets of sums run side by side: one for the current sort group, which starts again with each
// group, and one for the page, which goes on. Total rows are written straight into the work tables
// and read back from there.
TEST_F(Quarn2011WebHelpTableFormatsTest, SumsSortGroupsApartFromThePage)
{
    using Kind = Access::TableTotalKind;
    control->setPageTableAddLeft(QString());
    control->setPageTableAddRight(QString());
    control->setPageTableColumnTotal(2, true);
    control->setPageTableColumnTotalTime(3, true);
    control->setPageTableTotalSortColour(u"SILVER"_s);
    control->setPageTableTotalSortAbove(qwhSpaceLine);
    control->setPageTableTotalSortBelow(qwhSpaceSpace);
    // The empty first entry makes the index equal to the column number.
    const QStringList names{QString(), u"Name"_s, u"Sum"_s, u"Time"_s};
    const QList<QStringList> cells{{u"a"_s, u"2"_s, u"1:00"_s}, {u"b"_s, u"3.5"_s, u"0:30"_s}};
    // Called for what it prepares in the control; the formats it returns are not needed here.
    Access::tableTotalFormats(*control, 2, 3, quarntest::stringTable(cells));
    Access::setLegendStart(*control, 1);
    // Adds the rows cell by cell. Columns count from 1 and the texts of a row from 0, hence the
    // minus one.
    const auto add = [&](const QList<QStringList>& rows) {
        for (const QStringList& row : rows) {
            for (qint16 column = 1; column <= 3; ++column) {
                Access::tableTotalsAdd(*control, column, row.value(column - 1), true);
            }
        }
    };
    // Neither a grand total nor sort totals: nothing is summed.
    add(cells);
    qint32 rows = 0;
    Access::tableSortPageTotalGroup(*control, Kind::Grand, rows, 3, names, true, QString());
    const auto& work = *Access::tableWork(*control);
    // A space row above the grand total row, none below it.
    EXPECT_EQ(work.SortPageText.value(rows, 1), u"Total"_s);
    // The row is written even with nothing summed, and its sum cell stays empty.
    EXPECT_EQ(work.SortPageText.value(rows, 2), u""_s);

    // From here on the added cells count for both the group and the page.
    Access::setSortTotalsOn(*control, true);
    add(cells);
    // Writes the next total from the top of the work table again, so the rows below can be named
    // by fixed numbers.
    rows = 0;
    Access::tableSortPageTotalGroup(*control, Kind::Sort, rows, 3, names, false, u"RED"_s);
    // The line's three rows, the top one in the colour asked for, then the
    // total row and no separator below it.
    EXPECT_EQ(rows, 4);
    EXPECT_EQ(work.SortPageTag.value(1, 1), u"COLSPAN=\"3\" HEIGHT=\"2\" BGCOLOR=\"RED\""_s);
    // The last row of the line has the groups' own colour; only the top one takes the colour
    // passed in.
    EXPECT_EQ(work.SortPageTag.value(3, 1), u"COLSPAN=\"3\" HEIGHT=\"2\" BGCOLOR=\"SILVER\""_s);
    EXPECT_EQ(work.SortPageText.value(4, 1), u"Sub-Total"_s);
    // 2 + 3.5 is 5.5, and 1:00 + 0:30 is 1:30, ninety seconds.
    EXPECT_EQ(work.SortPageText.value(4, 2), u"5.50"_s);
    EXPECT_EQ(work.SortPageText.value(4, 3), u"1:30"_s);

    // A new group starts from nothing; the page's sums go on.
    Access::tableTotalsReset(*control, false);
    add({cells.first()});
    Access::tableSortPageTotalGroup(*control, Kind::Sort, rows, 3, names, true, QString());
    // With a separator asked for below, the last row is the space row, and the total stands one
    // row above it.
    EXPECT_EQ(work.SortPageText.value(rows - 1, 2), u"2.00"_s);
    EXPECT_EQ(work.SortPageText.value(rows - 1, 3), u"1:00"_s);
    EXPECT_EQ(work.SortPageText.value(rows, 1), u"&nbsp;"_s);
    Access::tableSortPageTotalGroup(*control, Kind::Grand, rows, 3, names, true, QString());
    // The page's sums hold all three added rows: 5.5 + 2 = 7.5 and 1:30 + 1:00 = 2:30.
    EXPECT_EQ(work.SortPageText.value(rows, 2), u"7.50"_s);
    EXPECT_EQ(work.SortPageText.value(rows, 3), u"2:30"_s);
    Access::tableClear(*control);
}

} // namespace
