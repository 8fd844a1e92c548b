// The table generator's record-order pages: the main page and its twin as
// their three parts (goldens in tests/fixtures/tables), records and
// sub-records, blank rows and columns, totals, the table's attributes and
// a stop in the middle.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

// Builds the main page of a table, or its twin in reverse record order, and checks the page text
// and the work state left behind. A test sets options on the control, makes a table with
// hostTable() and calls build(), which hands both to the generator; the results are then read from
// the three page parts or from the work state. That state is there only after a successful build,
// so it is read before tableClear() and not after a failure. Golden files hold whole pages, while
// the smaller tests look at single cells, places, totals, progress events and attributes.
const QString MainPage = u"/data/tables/Sales.html"_s;
const QString TwinPage = u"/data/tables/Sales_D.html"_s;

// The host's arrays of one table.
struct HostTable {
    // Counted from 1 like the columns; slot 0 is an empty text.
    QStringList names;
    QList<bool> right;
    platform::StringTable values;
    platform::StringTable tags;
    qint32 rows = 0;
    qint32 columns = 0;
};

// Names from 1 (an empty list for a table without names) and rows of cells.
HostTable hostTable(const QStringList& names, const QList<QStringList>& rows,
                    const QList<QStringList>& tags = {})
{
    HostTable table;
    table.rows = qint32(rows.size());
    for (const QStringList& row : rows) {
        // The widest row sets the number of columns, not the names: one name with the rows {a} and
        // {b, 2} makes a table of two columns.
        table.columns = std::max(table.columns, qint32(row.size()));
    }
    // The empty text in front moves the first name to index 1. A table without names still gets
    // this one slot.
    table.names = QStringList{QString()} + names;
    // One more than the columns, so that the last column can be indexed directly.
    table.right = QList<bool>(table.columns + 1, false);
    table.values = quarntest::stringTable(rows);
    table.tags = quarntest::stringTable(tags);
    return table;
}

class Quarn2011WebHelpTableMainPageTest : public Quarn2011WebHelpTest {
protected:
    void SetUp() override
    {
        // The base class comes first; the control is then made and given its default properties
        // before any option is changed.
        Quarn2011WebHelpTest::SetUp();
        control = create(log);
        control->UserControl_InitProperties();
        plainCells();
        // This connection is made before those of the tests. Qt calls slots in the order they were
        // connected, so an event is recorded before a test reacts to it.
        QObject::connect(control.get(), &W::PageCreateProgress, control.get(),
                         [this](const QString& message, qint32 records) {
                             progress << u"%1 %2"_s.arg(message).arg(records);
                         });
    }
    void TearDown() override
    {
        // The control goes while the base class and the log it was created with are still in
        // place.
        control.reset();
        Quarn2011WebHelpTest::TearDown();
    }

    // Cells as given, without the blanks that the defaults put around them.
    void plainCells()
    {
        control->setPageTableAddLeft(QString());
        control->setPageTableAddRight(QString());
    }

    // The main page (or the twin) of Table; the run's other texts empty.
    bool build(const HostTable& table, bool sortUp = true)
    {
        // Title and csv are named locals so that they last through the call below.
        const QString title = u"Sales"_s;
        const QString csv;
        const Quarn2011WebHelpTableWork::TableRun run{
            MainPage,     title,      table.rows, table.columns, table.names,  table.right,
            table.values, table.tags, csv,        topAnchorText, bottomAnchorText};
        // Drops the message of an earlier build, so a test reads only that of the latest one.
        error.clear();
        // The page to build and its counterpart change places with the direction: upwards
        // Sales.html is built with Sales_D.html as the other page, downwards the reverse.
        return Access::tableRecordPage(*control, run, sortUp ? MainPage : TwinPage, sortUp,
                                       sortUp ? TwinPage : MainPage, error);
    }

    // The three parts, one line ends as "\n", against the golden file
    // tables/<name>.txt; QUARN_WRITE_GOLDENS writes the file instead.
    void expectGolden(const QString& name) const
    {
        QString parts = u"[HelpPart1]\n"_s + control->HelpPart1() + u"\n[HelpPart2]\n"_s +
                        control->HelpPart2() + u"\n[HelpPart3]\n"_s + control->HelpPart3() +
                        u"\n"_s;
        // Golden files are stored with plain "\n", so the page's own line ends are brought to that
        // form before they are written or compared.
        parts.replace(u"\r\n"_s, u"\n"_s);
        const QString path = quarntest::fixture(u"tables/"_s + name + u".txt"_s);
        // With the variable set, the comparison below reads back the text just written, so it then
        // shows only that the file could be written.
        if (qEnvironmentVariableIsSet("QUARN_WRITE_GOLDENS")) {
            quarntest::writeAll(path, parts.toUtf8());
        }
        EXPECT_EQ(parts, QString::fromUtf8(quarntest::readAll(path))) << name.toStdString();
    }

    const Quarn2011WebHelpTableWork::TableWorkState& work() const
    {
        // Precondition: the last build succeeded and tableClear() has not run since. After a
        // failed build tableWork() is null and must not be dereferenced. bodyCells() and
        // bodyPlaces() rely on this as well.
        return *Access::tableWork(*control);
    }
    // The texts of the body rows' cell `cell`, first to last body row.
    QStringList bodyCells(qint32 cell) const
    {
        QStringList texts;
        // Both ends are included. A page without body rows has its first body row one past the
        // last, so the loop ends at once and the list is empty. With record numbers on, cell 1 is
        // the number and the host's first column moves to cell 2.
        for (qint32 row = work().MainPage.FirstBodyRow; row <= work().MainPage.LastBodyRow;
             ++row) {
            texts << work().TableText.value(row, cell);
        }
        return texts;
    }
    // The body rows' places as "SubRecord/SubCount".
    QStringList bodyPlaces() const
    {
        QStringList places;
        for (qint32 row = work().MainPage.FirstBodyRow; row <= work().MainPage.LastBodyRow;
             ++row) {
            const auto& place = work().RowSubRecord.value(row);
            // The first row of a record carries the number of its rows and the others carry 1: a
            // record of three rows reads "1/3", "2/1", "3/1".
            places << u"%1/%2"_s.arg(place.SubRecord).arg(place.SubCount);
        }
        return places;
    }

    // Declared before the control, so it is also destroyed after it.
    EventLog log;
    std::unique_ptr<Quarn2011WebHelp> control;
    QStringList progress;
    QString error;
    // The anchors that the run puts before the title and after the footer.
    QString topAnchorText;
    QString bottomAnchorText;
};

// The options of a golden page on a fresh control, then its table.
struct GoldenCase {
    // Also the name of the golden file, so renaming a case means renaming its file.
    const char* name;
    std::function<void(W&)> options;
    HostTable table;
    // False builds the twin instead of the main page.
    bool sortUp = true;
    // Whether the run supplies the top and bottom anchor texts, which are arguments of the run and
    // not options of the control.
    bool anchors = false;
};

TEST_F(Quarn2011WebHelpTableMainPageTest, AssemblesPagesAsTheGoldensShow)
{
    const QStringList names{u"Region"_s, u"Item"_s, u"Amount"_s};
    // The third region differs from the first two only in case, so the cases that break on column
    // 1 also meet a change of case between neighbouring rows.
    const HostTable sales = hostTable(names, {{u"North"_s, u"Pens"_s, u"1.5"_s},
                                              {u"North"_s, u"Ink"_s, u"2.25"_s},
                                              {u"north"_s, u"Pads"_s, u"3"_s},
                                              {u"South"_s, u"Pens"_s, u"4"_s}});
    const GoldenCase cases[] = {
        {"records-and-links",
         [](W& c) {
             c.setPageTableRecordNumber(true);
             c.setPageTableRecordNumberSort(true);
             c.setPageTableHeaderRNName(u"No."_s);
             c.setPageTableAddSeparate(true);
             c.setPageTableSeparateTTTo(u"Open the record"_s);
             c.setPageTableColumnLink(2, u"Items_U.html#Item"_s);
             c.setPageTableColumnLinkTT(2, u"Find the item"_s);
             // The table's font wraps the table and every cell.
             c.PageFontFaceSet(qwhFontTable, u"Arial"_s);
         },
         sales},
        {"width-on-first-text",
         [](W& c) {
             // Column 2 is empty in the first record. Its first text, "Late" in the second, brings
             // a WIDTH tag of its own, which meets the 40% set for the column.
             c.setPageTableColumnWidth(2, u"40%"_s);
             // Without a table font the cells take none, not the page's.
             c.setPageFont(u"<FONT FACE=\"Verdana\">"_s);
         },
         hostTable(names, {{u"A"_s, u""_s, u"1"_s}, {u"B"_s, u"Late"_s, u"2"_s},
                           {u"C"_s, u"Later"_s, u"3"_s}},
                   {{}, {u""_s, u"WIDTH=\"10\" ALIGN=\"CENTER\""_s}})},
        {"break-groups",
         [](W& c) {
             // Column 1 starts the groups and column 3 is summed: the two rows spelled "North"
             // hold 1.5 and 2.25, and "South" a single 4.
             c.setPageTableTotalBreak(true);
             c.setPageTableColumnBreak(1, true);
             c.setPageTableColumnTotal(3, true);
             c.setPageTableTotalBreakLegend(u"Region"_s);
             c.setPageTableTotalBreakColour(u"SILVER"_s);
             c.setPageTableTotalBreakAbove(qwhSpaceLine);
         },
         sales},
        {"break-groups-without-totals",
         [](W& c) {
             // The same groups with no column chosen for totals, so the golden holds what a break
             // looks like without sums.
             c.setPageTableTotalBreak(true);
             c.setPageTableColumnBreak(1, true);
         },
         sales},
        {"grand-total-legend",
         [](W& c) {
             // Column 3 is summed as numbers, 3 + 4.5 = 7.5, and column 4 as times, where a
             // two-part and a three-part entry have to be added.
             c.setPageTableRecordNumber(true);
             c.setPageTableTotal(true);
             c.setPageTableTotalColumn(1);
             c.setPageTableColumnTotal(3, true);
             c.setPageTableColumnTotalTime(4, true);
             c.setPageTableTotalColour(u"YELLOW"_s);
             c.setPageTableTotalBold(true);
             c.setPageTableColumnColor(2, u"AQUA"_s);
         },
         hostTable({u"Day"_s, u"Desk"_s, u"Calls"_s, u"Time"_s},
                   {{u"Mon"_s, u"A"_s, u"3"_s, u"1:30"_s},
                    {u"Tue"_s, u"B"_s, u"4.5"_s, u"1:01:40"_s}})},
        {"zero-total-blanked",
         [](W& c) {
             // Two ways to a zero total: column 2 cancels out, 2 + -2, while column 3 holds
             // nothing but zeros written differently.
             c.setPageTableTotal(true);
             c.setPageTableZeroBlank(true);
             c.setPageTableColumnTotal(2, true);
             c.setPageTableColumnTotal(3, true);
         },
         hostTable({u"Item"_s, u"Spent"_s, u"Left"_s},
                   {{u"Pens"_s, u"2"_s, u"0"_s}, {u"Ink"_s, u"-2"_s, u"0.00"_s}})},
        {"no-column-names",
         [](W& c) {
             c.setPageTableHeaderRepeat(true);
             c.setPageTableHeaderSpace(true);
             QString linkError;
             // The call needs a place for an error text; the golden page alone decides whether the
             // link came out as expected.
             c.PageTableHeaderLinksAdd(u"Top"_s, u""_s, linkError);
             c.PageTableHeaderLinksShow(true, true, true, true);
         },
         hostTable({u""_s, u""_s}, {{u"a"_s, u"b"_s}})},
        {"repeated-header-and-attributes",
         [](W& c) {
             c.setPageTableHeaderRepeat(true);
             c.setPageTableBGColor(u"#EEEEEE"_s);
             // Names the anchor on the control. The anchor text that goes into the page comes
             // separately, through the case's last flag.
             c.setPageAnchorTop(u"Top"_s);
             c.setPageAnchorBottom(u"End"_s);
             c.setPageFooter(u"Made here"_s);
             c.setPageTableColumnSort(3, true);
         },
         sales, true, true},
        {"hidden-column",
         [](W& c) {
             // The hidden column lies between two shown ones, and the total is on the column after
             // it, so numbering that slips by one would show in the golden.
             c.setPageTableColumnHide(2, true);
             c.setPageTableSpace(true);
             c.setPageTableTotal(true);
             c.setPageTableColumnTotal(3, true);
             c.setPageTableTotalAbove(qwhSpaceLine);
             c.setPageTableRecordNumber(true);
             QString linkError;
             c.PageTableHeaderLinksAdd(u"Index"_s, u"Index.html"_s, linkError);
         },
         sales},
        {"twin-records",
         [](W& c) {
             // Breaks are switched on here as well, although the twin is built without them;
             // RunsTheTwinFromTheLastRecordWithoutBreaks counts its rows to show that.
             c.setPageTableRecordNumber(true);
             c.setPageTableRecordNumberSort(true);
             c.setPageTableHeaderRNName(u"No."_s);
             c.setPageTableTotalBreak(true);
             c.setPageTableColumnBreak(1, true);
             c.setPageTableTotal(true);
             c.setPageTableColumnTotal(3, true);
         },
         sales, false},
    };
    for (const GoldenCase& each : cases) {
        SCOPED_TRACE(each.name);
        // One control serves all the cases, so the options of the previous one have to go before
        // the next are set. plainCells() is not repeated after the reset, and the goldens hold the
        // cells as the reset leaves them.
        control->PageReset();
        each.options(*control);
        topAnchorText = each.anchors ? u"\r\n\r\n<A NAME=\"Top\">"_s : QString();
        bottomAnchorText = each.anchors ? u"\r\n\r\n<A NAME=\"End\">"_s : QString();
        // Must stop the test on failure, since a page that was not built has no parts worth
        // comparing.
        ASSERT_TRUE(build(each.table, each.sortUp)) << error.toStdString();
        expectGolden(QString::fromLatin1(each.name));
        // Releases the work state before the next case builds its own.
        Access::tableClear(*control);
    }
}

TEST_F(Quarn2011WebHelpTableMainPageTest, LetsTheHostReplaceATotal)
{
    control->setPageTableTotal(true);
    // With nothing above the total, its row follows the last body row directly; the + 1 further
    // down depends on that.
    control->setPageTableTotalAbove(qwhSpaceNone);
    control->setPageTableColumnTotal(2, true);
    QStringList seen;
    QObject::connect(control.get(), &W::PageCreateTableTotalFormat, control.get(),
                     [&seen](qint32 column, const QString& name, QString& total) {
                         // Notes the total as it arrives and then changes it through the
                         // reference. The new text goes into the cell as it is, markup included.
                         seen << u"%1 %2 %3"_s.arg(column).arg(name, total);
                         total = u"<I>about "_s + total + u"</I>"_s;
                     });
    ASSERT_TRUE(build(hostTable({u"Item"_s, u"Cost"_s}, {{u"a"_s, u"1.5"_s}, {u"b"_s, u"2"_s}})));
    // Column 1 has no total and so raises no event. For column 2, 1.5 + 2 arrives already written
    // as "3.50", with two decimals.
    EXPECT_EQ(seen, QStringList{u"2 Cost 3.50"_s});
    const qint32 totalRow = work().MainPage.LastBodyRow + 1;
    EXPECT_EQ(work().TableText.value(totalRow, 2), u"<I>about 3.50</I>"_s);
    // The legend is not a column total, so it does not pass through the event and keeps its
    // default text.
    EXPECT_EQ(work().TableText.value(totalRow, 1), u"Total"_s);
}

TEST_F(Quarn2011WebHelpTableMainPageTest, WritesTotalsWithThePagesDelimiter)
{
    control->setDecimalDelimiter(u","_s);
    control->setPageTableTotal(true);
    control->setPageTableZeroBlank(true);
    // With 0 no column takes the legend, which leaves column 1 free for its own sum. By default
    // "Total" would stand there, as in LetsTheHostReplaceATotal.
    control->setPageTableTotalColumn(0);
    control->setPageTableTotalAbove(qwhSpaceNone);
    for (qint16 column : {1, 2}) {
        control->setPageTableColumnTotal(column, true);
    }
    // The cells are read with a point although the page writes a comma: 1234.25 + 0.25 becomes
    // "1234,50". The second column adds up to 1.5 - 1.5 = 0.
    ASSERT_TRUE(build(hostTable({u"Sum"_s, u"Nought"_s},
                                {{u"1234.25"_s, u"1.5"_s}, {u"0.25"_s, u"-1.5"_s}})));
    const qint32 totalRow = work().MainPage.LastBodyRow + 1;
    EXPECT_EQ(work().TableText.value(totalRow, 1), u"1234,50"_s);
    // ",00" is a zero in the page's own writing: blanked.
    EXPECT_EQ(work().TableText.value(totalRow, 2), u""_s);
}

TEST_F(Quarn2011WebHelpTableMainPageTest, PlacesRowsInTheirRecords)
{
    struct Row {
        const char* name;
        // The text of the record column for each row: "7.2" marks the second row of a record, and
        // a plain number a row that starts one.
        QStringList recordValues;
        bool sortUp;
        // The numbers follow the input rows and not the records: after a record of rows 2 to 4 the
        // next one is "#5". Continuation rows stay empty.
        QStringList numbers;
        QStringList places;
        // Body colour of each row: "odd" for an odd record count.
        QStringList pattern;
    };
    // The expected places fit a count back by the figure after the point, less one. "7.3" in row 4
    // goes back two rows to row 2, which starts a record, and joins it. The second "8.2" in row 3
    // goes back one to row 2, itself a continuation, and so starts a record. "5.3" in row 1 has no
    // row to go back to, and ".1" goes back none.
    const Row rows[] = {
        {"continuation rows join the row they name",
         {u"4"_s, u"7.1"_s, u"7.2"_s, u"7.3"_s, u"9"_s},
         true,
         {u"#1"_s, u"#2"_s, u""_s, u""_s, u"#5"_s},
         {u"1/1"_s, u"1/3"_s, u"2/1"_s, u"3/1"_s, u"1/1"_s},
         {u"odd"_s, u"even"_s, u"even"_s, u"even"_s, u"odd"_s}},
        {"a continuation in the first body row starts a record",
         {u"5.3"_s, u"6"_s},
         true,
         {u"#1"_s, u"#2"_s},
         {u"1/1"_s, u"1/1"_s},
         {u"odd"_s, u"even"_s}},
        {"a continuation naming a continuation row starts a record",
         {u"8.1"_s, u"8.2"_s, u"8.2"_s},
         true,
         {u"#1"_s, u""_s, u"#3"_s},
         {u"1/2"_s, u"2/1"_s, u"1/1"_s},
         {u"odd"_s, u"odd"_s, u"even"_s}},
        {"a value without a point starts a record as .1 does",
         {u"12"_s, u"12.1"_s, u"13"_s},
         true,
         {u"#1"_s, u"#2"_s, u"#3"_s},
         {u"1/1"_s, u"1/1"_s, u"1/1"_s},
         {u"odd"_s, u"even"_s, u"odd"_s}},
        {"the twin shows records last to first, rows in input order",
         {u"4"_s, u"7.1"_s, u"7.2"_s, u"7.3"_s, u"9"_s},
         false,
         {u"#5"_s, u"#2"_s, u""_s, u""_s, u"#1"_s},
         {u"1/1"_s, u"1/3"_s, u"2/1"_s, u"3/1"_s, u"1/1"_s},
         {u"odd"_s, u"even"_s, u"even"_s, u"even"_s, u"odd"_s}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        control->PageReset();
        // Needed again after each reset, because the cells below are compared with exact texts.
        plainCells();
        control->setPageTableRecordNumber(true);
        // The host's only column holds the record values. Without this setting they would be
        // ordinary cell text and each row a record of its own.
        control->setPageTableColumnRecord(1);
        control->setPageTableBodyPattern(qwhPatternRows);
        // Red and blue alternate by record and not by row, so the rows of one record share a
        // colour: the three rows of the second record are all even.
        control->setPageTableBodyColor(u"RED"_s);
        control->setPageTableBodyColor2(u"BLUE"_s);
        QList<QStringList> cells;
        for (const QString& value : row.recordValues) {
            cells << QStringList{value};
        }
        ASSERT_TRUE(build(hostTable({u"Record"_s}, cells), row.sortUp));
        EXPECT_EQ(bodyCells(1), row.numbers);
        EXPECT_EQ(bodyPlaces(), row.places);
        QStringList pattern;
        for (qint32 r = work().MainPage.FirstBodyRow; r <= work().MainPage.LastBodyRow; ++r) {
            // Looks at cell 2, the host's column, because cell 1 holds the record number. A tag
            // without the red colour reads as "even".
            pattern << (work().TableTag.value(r, 2).contains(u"BGCOLOR=\"RED\""_s) ? u"odd"_s
                                                                                   : u"even"_s);
        }
        EXPECT_EQ(pattern, row.pattern);
        Access::tableClear(*control);
    }
}

TEST_F(Quarn2011WebHelpTableMainPageTest, RunsTheTwinFromTheLastRecordWithoutBreaks)
{
    control->setPageTableRecordNumber(true);
    control->setPageTableTotalBreak(true);
    control->setPageTableColumnBreak(1, true);
    ASSERT_TRUE(build(hostTable({u"Name"_s}, {{u"a"_s}, {u"b"_s}, {u"c"_s}}), false));
    // The numbers are those of the main page and run backwards with their rows: "#3" stays with
    // "c".
    EXPECT_EQ(bodyCells(1), (QStringList{u"#3"_s, u"#2"_s, u"#1"_s}));
    EXPECT_EQ(bodyCells(2), (QStringList{u"c"_s, u"b"_s, u"a"_s}));
    // A difference of 2 means three body rows, so no break row was added although each name
    // differs from the one before and breaks are on.
    EXPECT_EQ(work().MainPage.LastBodyRow - work().MainPage.FirstBodyRow, 2);
}

TEST_F(Quarn2011WebHelpTableMainPageTest, LeavesOutBlankRowsAndColumns)
{
    control->setPageTableIgnoreBlankRows(true);
    // Without this "0" and "0.00" would be contents, and both rows would stay.
    control->setPageTableZeroBlank(true);
    control->setPageTableTotal(true);
    control->setPageTableColumnTotal(2, true);
    // Every row blank, zeros counting as blanks: the header and a zero
    // total, no body row.
    ASSERT_TRUE(build(hostTable({u"Item"_s, u"Cost"_s},
                                {{u" "_s, u"0"_s}, {u""_s, u"0.00"_s}})));
    // An empty body is expressed as a first row one past the last, the form on which the loops of
    // the fixture rely.
    EXPECT_EQ(work().MainPage.FirstBodyRow, work().MainPage.LastBodyRow + 1);
    EXPECT_EQ(work().RowRecord, (QList<qint32>{0, 0, 0}));
    expectGolden(u"blank-rows"_s);
    Access::tableClear(*control);

    control->setPageTableIgnoreBlankColumns(true);
    // Rows are kept this time, so the failure comes from the columns alone: both are blank once
    // zeros count as blanks, and no column is left.
    control->setPageTableIgnoreBlankRows(false);
    // Clears the events of the first build, so the last check shows that the failed one sent none.
    progress.clear();
    EXPECT_FALSE(build(hostTable({u"Item"_s, u"Cost"_s}, {{u" "_s, u"0"_s}, {u""_s, u".0"_s}})));
    EXPECT_EQ(error, u"No Data in Table"_s);
    // A failed build leaves no work state behind, so there is nothing to clear.
    EXPECT_EQ(Access::tableWork(*control), nullptr);
    EXPECT_EQ(progress, QStringList{});
}

TEST_F(Quarn2011WebHelpTableMainPageTest, ReadsShortHostArraysAsEmpty)
{
    control->setPageTableColumnTotal(2, true);
    control->setPageTableTotal(true);
    control->setPageTableTotalAbove(qwhSpaceNone);
    HostTable table = hostTable({u"Item"_s}, {{u"a"_s}, {u"b"_s, u"2"_s}});
    // Leaves slot 0 and "Item", so the second column has no name to read.
    table.names.resize(2);
    // Not even slot 0 remains, so a lookup for any column lies beyond the list.
    table.right.clear();
    ASSERT_TRUE(build(table));
    EXPECT_EQ(bodyCells(1), (QStringList{u"a"_s, u"b"_s}));
    // The first row has no second cell. It reads as empty and adds nothing, which is why the total
    // is the "2.00" of the second row alone.
    EXPECT_EQ(bodyCells(2), (QStringList{u""_s, u"2"_s}));
    EXPECT_EQ(work().TableText.value(work().MainPage.LastBodyRow + 1, 2), u"2.00"_s);
}

TEST_F(Quarn2011WebHelpTableMainPageTest, StopsWhenCancelledAtAHundredRecords)
{
    QList<QStringList> rows;
    // Enough rows for reports at 100 and 200, so a stop that was ignored would show as a further
    // event.
    for (qint32 row = 1; row <= 250; ++row) {
        rows << QStringList{QString::number(row)};
    }
    QObject::connect(control.get(), &W::PageCreateProgress, control.get(),
                     [this](const QString& message, qint32 records) {
                         // Cancels from inside the report. The fixture's connection is older and
                         // has recorded "Formatting 100" by then.
                         if (message == u"Formatting"_s && records == 100) {
                             control->Cancel();
                         }
                     });
    EXPECT_FALSE(build(hostTable({u"N"_s}, rows)));
    EXPECT_EQ(error, u"Interrupted by User"_s);
    // The list ends with the report that cancelled: neither "Formatting 200" nor "Creating Table
    // 0" follows.
    EXPECT_EQ(progress, (QStringList{u"Formatting 0"_s, u"Formatting 100"_s}));
    EXPECT_EQ(Access::tableWork(*control), nullptr);
}

TEST_F(Quarn2011WebHelpTableMainPageTest, ReportsItsProgress)
{
    QList<QStringList> rows;
    for (qint32 row = 1; row <= 205; ++row) {
        // Continuation rows of the hundredth record report nothing more.
        rows << QStringList{row == 101 ? u"100.2"_s : QString::number(row)};
    }
    // Makes the numbers in column 1 count as record values; otherwise "100.2" would be plain text
    // and its row a record like the rest.
    control->setPageTableColumnRecord(1);
    ASSERT_TRUE(build(hostTable({u"N"_s}, rows)));
    EXPECT_EQ(progress, (QStringList{u"Formatting 0"_s, u"Formatting 100"_s,
                                     u"Formatting 200"_s, u"Creating Table 0"_s}));
}

// Reads the attribute text straight from the control's properties, so no table is built and there
// is no work state to release.
TEST_F(Quarn2011WebHelpTableMainPageTest, StatesTheTableAttributes)
{
    struct Row {
        const char* name;
        const char* tags;
        qint32 border;
        const char* borderColour;
        const char* background;
        const char* colour;
        qint32 padding;
        qint32 spacing;
        const char* attributes;
    };
    // The host's own tags replace all the rest. Without them a border, a colour or a padding
    // brings out both padding and spacing, even as "0", while spacing alone states only itself. A
    // border colour needs a border to appear: with border 0 and RED the result is empty.
    const Row rows[] = {
        {"the host's own alone", "WIDTH=\"100%\"", 2, "RED", "b.gif", "GRAY", 3, 4,
         "WIDTH=\"100%\""},
        {"nothing set", "", 0, "", "", "", 0, 0, ""},
        {"no border colour without a border", "", 0, "RED", "", "", 0, 0, ""},
        {"a border with its colour", "", 1, "RED", "", "", 0, 0,
         "BORDER=\"1\" BORDERCOLOR=\"RED\" CELLPADDING=\"0\" CELLSPACING=\"0\""},
        {"a colour states padding and spacing", "", 0, "", "", "#EEEEEE", 0, 0,
         "BGCOLOR=\"#EEEEEE\" CELLPADDING=\"0\" CELLSPACING=\"0\""},
        {"padding alone", "", 0, "", "", "", 2, 0, "CELLPADDING=\"2\" CELLSPACING=\"0\""},
        {"spacing alone", "", 0, "", "", "", 0, 5, "CELLSPACING=\"5\""},
        {"in their order", "", 1, "", "b.gif", "GRAY", 3, 4,
         "BORDER=\"1\" BACKGROUND=\"b.gif\" BGCOLOR=\"GRAY\" CELLPADDING=\"3\" CELLSPACING=\"4\""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row sets all seven properties, empty and zero ones included, so nothing carries
        // over from the row before and no reset is needed.
        control->setPageTableTags(QString::fromLatin1(row.tags));
        control->setPageTableBorder(row.border);
        control->setPageTableBorderColor(QString::fromLatin1(row.borderColour));
        control->setPageTableBackground(QString::fromLatin1(row.background));
        control->setPageTableBGColor(QString::fromLatin1(row.colour));
        control->setPageTableCellPadding(row.padding);
        control->setPageTableCellSpacing(row.spacing);
        EXPECT_EQ(Access::tableAttributes(*control), QString::fromLatin1(row.attributes));
    }
}

} // namespace
