// The table generator's sorted pages: kept or rebuilt, the order of the
// typed keys and of the host's sorts, exposed anchors, records with
// sub-records, sort totals, hidden columns and a stop inside a sort.
#include "tests/webhelp/generators/Quarn2011WebHelpTableFamilyTestSupport.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// Runs the generator over small tables and checks the sorted pages it leaves on disk and the
// events it raises on the way. A test fills the table with setTable, sets options by one-based
// column number, calls sortedRun and reads the pages back as rows or as raw text. sortedPage gives
// the path for a column and a direction, "_U" ascending and "_D" descending. The two helpers here
// cut a result down to one cell a row or to one kind of event. Event counts are per run, because
// the list does not carry over from one sortedRun to the next.
class Quarn2011WebHelpTableSortedTest : public TableFamilyTest {
protected:
    // The texts of cell `cell` on the page's rows after the header row.
    QStringList bodyColumn(const QString& path, qsizetype cell) const
    {
        // `cell` counts from 0, unlike the control's columns, which count from 1: cell 1 of
        // "Ink|2" is "2", the control's column 2. A row too short for the cell gives an empty text
        // rather than stopping the test.
        QStringList texts;
        const QStringList rows = tableRows(path);
        for (qsizetype row = 1; row < rows.size(); ++row) {
            texts << rows[row].split(u'|').value(cell);
        }
        return texts;
    }
    // Keeps the order in which the events were raised, so callers may compare positions as well as
    // counts. The match is by prefix, which lets "PageCreated2" find reports whatever file name
    // and size follow.
    QStringList eventsStarting(const QString& prefix) const
    {
        QStringList found;
        for (const QString& event : events) {
            if (event.startsWith(prefix)) {
                found << event;
            }
        }
        return found;
    }
};

// Goes through the reasons to keep or rebuild in turn on one control: nothing there, one page
// missing, an option changed, a value changed, and the switch that forces every page. "Quick"
// marks a page that was kept and "Slow" one that was built, so their counts tell which way each of
// the two pages went.
TEST_F(Quarn2011WebHelpTableSortedTest, KeepsPagesOfAnUnchangedTableAndRebuildsMissingOnes)
{
    // The amounts tell the numeric order from the text order: as numbers they go 2, 7, 10, as
    // texts they would go 10, 2, 7.
    setTable({u"Item"_s, u"Amount"_s},
             {{u"Pens"_s, u"10"_s}, {u"Ink"_s, u"2"_s}, {u"Pads"_s, u"7"_s}});
    // Pages can be kept only while this is off; the last run of this test switches it on and sees
    // both pages built again.
    control->setPageTableCreateAll(false);
    control->setPageTableColumnSort(2, true);
    control->setPageTableColumnOrder(2, u"Numeric"_s);
    control->setPageTableTotal(true);
    control->setPageTableColumnTotal(2, true);
    const QString up = sortedPage(2, "_U");
    const QString down = sortedPage(2, "_D");

    ASSERT_TRUE(sortedRun()) << error.toStdString();
    // One build for each direction of the single sortable column.
    EXPECT_EQ(eventsStarting(u"Slow"_s).size(), 2);
    const QByteArray downFirst = quarntest::readAll(down);
    ASSERT_FALSE(downFirst.isEmpty());

    // Only the descending page goes, so the run must treat the two directions apart: the ascending
    // page is kept and the descending one is built.
    ASSERT_TRUE(QFile::remove(down));
    ASSERT_TRUE(sortedRun()) << error.toStdString();
    const qint64 upLength = QFileInfo(up).size();
    // Leaves out progress and other events, so the comparison below fixes only how each page was
    // handled and in which order. "Quick" and "Slow" must match in full, while the page reports
    // carry a name and a size after the prefix.
    const QStringList reports = [&] {
        QStringList found;
        for (const QString& event : events) {
            if (event == u"Quick"_s || event == u"Slow"_s || event.startsWith(u"PageCreated2"_s)) {
                found << event;
            }
        }
        return found;
    }();
    // The first flag of a report is True for a page written in this run and False for a kept one;
    // the second stays False as nothing failed. The size is reported for the kept page too, so it
    // is compared with the file on disk.
    EXPECT_EQ(
        reports,
        (QStringList{u"Quick"_s,
                     u"PageCreated2 %1 False False %2"_s.arg(fileName(up)).arg(upLength), u"Slow"_s,
                     u"PageCreated2 %1 True False %2"_s.arg(fileName(down))
                         .arg(quarntest::readAll(down).size())}));
    // Rebuilt from item order: header, every item down, the total.
    EXPECT_EQ(quarntest::readAll(down), downFirst);
    // Descending by amount is 10, 7, 2, and the total is 10 + 7 + 2 = 19, written with two places
    // because no total format was set.
    EXPECT_EQ(tableRows(down), (QStringList{u"Item|Amount"_s, u"Pens|10"_s, u"Pads|7"_s, u"Ink|2"_s,
                                            u"Total|19.00"_s}));

    // Options that only the sorted pages read do not make them again...
    control->setPageTableColumnExpose(2, true);
    ASSERT_TRUE(sortedRun());
    EXPECT_EQ(eventsStarting(u"Quick"_s).size(), 2);
    // ...a changed table does, and so does PageTableCreateAll.
    values.setValue(1, 2, u"11"_s);
    ASSERT_TRUE(sortedRun());
    EXPECT_EQ(eventsStarting(u"Slow"_s).size(), 2);
    // The table is unchanged since the run before, so the two builds that follow come from this
    // switch alone.
    control->setPageTableCreateAll(true);
    ASSERT_TRUE(sortedRun());
    EXPECT_EQ(eventsStarting(u"Slow"_s).size(), 2);
    EXPECT_TRUE(eventsStarting(u"Quick"_s).isEmpty());
}

// One order type with its keys in item order. The id of a key is its position from 1, so `up`
// reads as the list of items in sorted order.
struct OrderCase {
    const char* name;
    const char* order;
    QStringList keys;
    // The ids (column 2) on the ascending page.
    QStringList up;
};

// Each case puts its keys in column 1 and the item numbers in column 2, then reads column 2 back.
// Comparing ids instead of keys makes the order of equal keys visible, such as "A" and "a".
TEST_F(Quarn2011WebHelpTableSortedTest, SortsByTheKeysOfTheOrderType)
{
    // Texts compare without regard to case: "A" (2) and "a" (3) tie and stay in item order, then
    // "b" (1) and "B" (4). As numbers "abc" counts as 0 and lands between -1 and 9.5. A date
    // without a time comes before the same date at 08:30. Among the times "soon" ties with 12:00
    // AM and goes first as the earlier item, and 13:00 precedes 1:05 PM.
    const OrderCase cases[] = {
        {"texts, ties by item",
         "String",
         {u"b"_s, u"A"_s, u"a"_s, u"B"_s},
         {u"2"_s, u"3"_s, u"1"_s, u"4"_s}},
        {"numbers, text as 0",
         "Numeric",
         {u"10"_s, u"9.5"_s, u"abc"_s, u"-1"_s},
         {u"4"_s, u"3"_s, u"2"_s, u"1"_s}},
        {"dates: ISO, with a time, unreadable first",
         "Date",
         {u"2024-03-01"_s, u"not a date"_s, u"1999-12-31"_s, u"2024-03-01T08:30"_s,
          u"2024-01-15"_s},
         {u"2"_s, u"3"_s, u"5"_s, u"1"_s, u"4"_s}},
        {"times of day, unreadable as midnight",
         "Time",
         {u"1:05 PM"_s, u"13:00"_s, u"9:30:15"_s, u"soon"_s, u"12:00 AM"_s},
         {u"4"_s, u"5"_s, u"3"_s, u"2"_s, u"1"_s}},
        {"another type, no handler: texts",
         "Custom",
         {u"pear"_s, u"Apple"_s, u"fig"_s},
         {u"2"_s, u"3"_s, u"1"_s}},
        {"no type: texts", "", {u"b"_s, u"a"_s}, {u"2"_s, u"1"_s}},
    };
    for (const OrderCase& each : cases) {
        SCOPED_TRACE(each.name);
        QList<QStringList> rows;
        // Ids start at 1 to match the item numbers used in the expected lists.
        for (qsizetype i = 0; i < each.keys.size(); ++i) {
            rows << QStringList{each.keys[i], QString::number(i + 1)};
        }
        setTable({u"Key"_s, u"Id"_s}, rows);
        control->setPageTableColumnSort(1, true);
        control->setPageTableColumnOrder(1, QString::fromLatin1(each.order));
        ASSERT_TRUE(sortedRun()) << error.toStdString();
        const QStringList up = bodyColumn(sortedPage(1, "_U"), 1);
        EXPECT_EQ(up, each.up);
        // The descending page is the ascending one the other way round.
        QStringList down = bodyColumn(sortedPage(1, "_D"), 1);
        // Ties are turned round as well: ids 2, 3, 1, 4 going up must read 4, 1, 3, 2 going down.
        // A descending sort that kept equal keys in item order would fail here.
        std::reverse(down.begin(), down.end());
        EXPECT_EQ(down, up);
    }
}

// One answer of a host to the sort request and the order the ascending page must show after it.
struct ExternalCase {
    const char* name;
    // What the handler of SortExternal does.
    std::function<void(QStringList& values, QList<qint32>& pointers, bool& sorted)> handle;
    // The ids of column 2 as they stand on the ascending page.
    QStringList up;
    // Whether the built-in text sort ran.
    bool textSort;
};

// The order type "Own" is none of the built-in ones, so the control asks its host through
// SortExternal. An answer counts only if it is flagged as sorted and its pointers name each of the
// three items once; otherwise the page falls back to the text order.
TEST_F(Quarn2011WebHelpTableSortedTest, TakesTheHostsOrderOnlyWhenItNamesEveryItemOnce)
{
    // By text the keys go a, b, c, which is ids 3, 1, 2. The accepted host order 2, 1, 3 differs
    // from that, so the two outcomes cannot be confused.
    setTable({u"Key"_s, u"Id"_s}, {{u"b"_s, u"1"_s}, {u"c"_s, u"2"_s}, {u"a"_s, u"3"_s}});
    control->setPageTableColumnSort(1, true);
    control->setPageTableColumnOrder(1, u"Own"_s);
    // Pointers hold an unused entry at 0 and then one item number for each place, so three items
    // need four entries: {0, 2, 1, 3} puts item 2 first, then 1, then 3. The refused lists each
    // break one rule. In the last case the flag stays unset, so the built-in sort runs.
    const ExternalCase cases[] = {
        {"the host's order",
         [](QStringList&, QList<qint32>& pointers, bool& sorted) {
             pointers = {0, 2, 1, 3};
             sorted = true;
         },
         {u"2"_s, u"1"_s, u"3"_s},
         false},
        {"a duplicate",
         [](QStringList&, QList<qint32>& pointers, bool& sorted) {
             // Length and range are right here; item 1 comes twice and item 3 is missing.
             pointers = {0, 1, 1, 2}, sorted = true;
         },
         {u"3"_s, u"1"_s, u"2"_s},
         true},
        {"a pointer out of range",
         [](QStringList&, QList<qint32>& pointers, bool& sorted) {
             // Items run from 1 to 3, so 4 names no row.
             pointers = {0, 4, 1, 2}, sorted = true;
         },
         {u"3"_s, u"1"_s, u"2"_s},
         true},
        {"another length",
         [](QStringList&, QList<qint32>& pointers, bool& sorted) {
             // Three entries leave only two places after the unused one.
             pointers = {0, 1, 2}, sorted = true;
         },
         {u"3"_s, u"1"_s, u"2"_s},
         true},
        {"changed keys, not sorted",
         [](QStringList& values, QList<qint32>&, bool&) { values[1] = u"z"_s; },
         {u"3"_s, u"1"_s, u"2"_s},
         true},
    };
    for (const ExternalCase& each : cases) {
        SCOPED_TRACE(each.name);
        QStringList full;
        bool handlerSorted = false;
        // The handler answers for the ascending page only. For the descending one it leaves the
        // arguments as they came, so each case has one sort to judge.
        const auto external = QObject::connect(
            control.get(), &W::SortExternal, control.get(),
            [&](qint32 count, QStringList& keys, QList<qint32>& pointers, bool up, bool& sorted) {
                EXPECT_EQ(count, 3);
                if (up) {
                    each.handle(keys, pointers, sorted);
                    // Holds the flag as the handler left it, before the control checks the
                    // pointers. A refused order therefore still counts as True in the comparison
                    // with SortExternalFull below.
                    handlerSorted = sorted;
                }
            });
        // Only records the type, the direction and the flag it is given; it changes nothing, so
        // the order comes from SortExternal or the built-in sort.
        const auto externalFull = QObject::connect(
            control.get(), &W::SortExternalFull, control.get(),
            [&](const QString& type, qint32, QStringList&, QList<qint32>&, bool up, bool& sorted) {
                full << u"%1 %2 %3"_s.arg(type, flag(up), flag(sorted));
            });
        ASSERT_TRUE(sortedRun()) << error.toStdString();
        // Both handlers hold references to variables of this pass through the loop, and the
        // control lives on into the next one. They must be cut off before those variables go.
        QObject::disconnect(external);
        QObject::disconnect(externalFull);
        EXPECT_EQ(bodyColumn(sortedPage(1, "_U"), 1), each.up);
        // Raised after SortExternal all the same, with its Sorted.
        EXPECT_EQ(full.first(), u"Own True "_s + flag(handlerSorted));
        EXPECT_TRUE(events.contains(u"Sorting External 0"_s));
        // The descending page sorts by text in its own right, and its "Sort Started" would hide
        // the answer. Only events before the first page is saved belong to the ascending sort.
        const qsizetype upSaved = events.indexOf(u"Saving Page - Key 0"_s);
        const bool sortedByText = events.mid(0, upSaved).contains(u"SortProgress Sort Started 0"_s);
        EXPECT_EQ(sortedByText, each.textSort);
    }
}

// Case does not make a new value: "north" and "North" form one group, and only its first row gets
// an anchor. The descending page gets none, so a link to an anchor has one page to point at.
TEST_F(Quarn2011WebHelpTableSortedTest, AnchorsTheFirstRowOfEachValueOnTheAscendingPageOnly)
{
    setTable(
        {u"Region"_s, u"Id"_s},
        {{u"South"_s, u"1"_s}, {u"north"_s, u"2"_s}, {u"North"_s, u"3"_s}, {u"East"_s, u"4"_s}});
    control->setPageTableColumnSort(1, true);
    control->setPageTableColumnExpose(1, true);
    ASSERT_TRUE(sortedRun()) << error.toStdString();

    const QStringList up = rawRows(sortedPage(1, "_U"));
    QStringList anchors;
    // Captures the anchor's name and the letters right after it. The second part shows which row
    // carries the anchor: "north" is item 2, "North" would be item 3.
    static const QRegularExpression anchor(u"<A NAME=\"([^\"]*)\">([A-Za-z]+)"_s);
    for (const QString& row : up) {
        for (auto found = anchor.globalMatch(row); found.hasNext();) {
            const auto match = found.next();
            anchors << match.captured(1) + u" "_s + match.captured(2);
        }
    }
    // The name is the column's header, a point and the value in capitals, while the cell keeps its
    // own spelling.
    EXPECT_EQ(anchors, (QStringList{u"Region.EAST East"_s, u"Region.NORTH north"_s,
                                    u"Region.SOUTH South"_s}));
    EXPECT_FALSE(pageText(sortedPage(1, "_D")).contains(u"<A NAME="_s));
}

TEST_F(Quarn2011WebHelpTableSortedTest, MovesRecordsAsBlocksUnlessSortedByTheirSubRecords)
{
    // Record 7 has three rows; Part is the column of its sub-records.
    setTable({u"Name"_s, u"Part"_s, u"Rec"_s}, {{u"Delta"_s, u"p"_s, u"4"_s},
                                                {u"Alpha"_s, u"z"_s, u"7.1"_s},
                                                {u""_s, u"m"_s, u"7.2"_s},
                                                {u""_s, u"a"_s, u"7.3"_s},
                                                {u"Bravo"_s, u"k"_s, u"9"_s}});
    control->setPageTableColumnRecord(3);
    control->setPageTableColumnSubRecord(2, true);
    control->setPageTableColumnSort(1, true);
    control->setPageTableColumnSort(2, true);
    ASSERT_TRUE(sortedRun()) << error.toStdString();

    // The two rows with an empty name stay under Alpha in their own order z, m, a. Sorted as
    // single rows, they would have left their record.
    EXPECT_EQ(
        tableRows(sortedPage(1, "_U")).mid(1),
        (QStringList{u"Alpha|z|7.1"_s, u"|m|7.2"_s, u"|a|7.3"_s, u"Bravo|k|9"_s, u"Delta|p|4"_s}));
    // Only the records change places; the rows inside record 7 are not turned round.
    EXPECT_EQ(
        tableRows(sortedPage(1, "_D")).mid(1),
        (QStringList{u"Delta|p|4"_s, u"Bravo|k|9"_s, u"Alpha|z|7.1"_s, u"|m|7.2"_s, u"|a|7.3"_s}));
    // Parts go a, k, m, p, z, which spreads record 7 over the page. Each of its rows then shows
    // the name and the number of the record's first row, Alpha and 7.1, since a lone "m" would not
    // tell whose part it is.
    EXPECT_EQ(tableRows(sortedPage(2, "_U")).mid(1),
              (QStringList{u"Alpha|a|7.1"_s, u"Bravo|k|9"_s, u"Alpha|m|7.1"_s, u"Delta|p|4"_s,
                           u"Alpha|z|7.1"_s}));
}

// Covers where group totals stand, how they meet the grand total and when the total column itself
// gets them.
TEST_F(Quarn2011WebHelpTableSortedTest, WritesSortTotalsPerGroupAndTheGrandTotalBelow)
{
    // "North" and "north" make one group of 1 + 3 = 4, South has 2, and the grand total is 6.
    setTable({u"Region"_s, u"Amount"_s},
             {{u"North"_s, u"1"_s}, {u"South"_s, u"2"_s}, {u"north"_s, u"3"_s}});
    control->setPageTableColumnSort(1, true);
    control->setPageTableColumnSort(2, true);
    control->setPageTableColumnOrder(2, u"Numeric"_s);
    control->setPageTableColumnTotal(2, true);
    control->setPageTableTotal(true);
    control->setPageTableTotalSort(true);
    control->setPageTableTotalSortLegend(u"Group"_s);
    control->setPageTableTotalSortColour(u"SILVER"_s);
    // A line below each group and a line above the grand total would meet after the last group;
    // the checks below expect one separator there, not two.
    control->setPageTableTotalSortBelow(qwhSpaceLine);
    control->setPageTableTotalAbove(qwhSpaceLine);
    control->setPageTableTotalLegend(u"All"_s);
    ASSERT_TRUE(sortedRun()) << error.toStdString();

    const QString byRegion = sortedPage(1, "_U");
    EXPECT_EQ(tableRows(byRegion),
              (QStringList{u"Region|Amount"_s, u"North|1"_s, u"north|3"_s, u"Group|4.00"_s,
                           u"South|2"_s, u"Group|2.00"_s, u"All|6.00"_s}));
    // Between the last group and the grand total only the grand total's
    // own separator, its top in the groups' colour.
    const QStringList raw = rawRows(byRegion);
    // The groups' and the grand total are found by their formatted sums. Plain cells read "2" and
    // not "2.00", so they cannot match.
    qsizetype lastGroup = -1;
    qsizetype grand = -1;
    for (qsizetype row = 0; row < raw.size(); ++row) {
        if (raw[row].contains(u"2.00"_s)) {
            lastGroup = row;
        }
        if (raw[row].contains(u"6.00"_s)) {
            grand = row;
        }
    }
    ASSERT_GT(lastGroup, 0);
    // One line takes three rows; both separators together would leave six rows between the two
    // totals.
    EXPECT_EQ(grand - lastGroup - 1, 3);
    EXPECT_TRUE(raw[lastGroup + 1].contains(u"HEIGHT=\"2\" BGCOLOR=\"SILVER\""_s))
        << raw[lastGroup + 1].toStdString();

    // Sorted by the total column itself, groups only with the split option.
    EXPECT_EQ(
        tableRows(sortedPage(2, "_U")),
        (QStringList{u"Region|Amount"_s, u"North|1"_s, u"South|2"_s, u"north|3"_s, u"All|6.00"_s}));
    // With the split option each distinct amount becomes a group of its own, so 1, 2 and 3 are
    // each followed by a total equal to themselves.
    control->setPageTableTotalSortSplit(true);
    ASSERT_TRUE(sortedRun()) << error.toStdString();
    EXPECT_EQ(tableRows(sortedPage(2, "_U")),
              (QStringList{u"Region|Amount"_s, u"North|1"_s, u"Group|1.00"_s, u"South|2"_s,
                           u"Group|2.00"_s, u"north|3"_s, u"Group|3.00"_s, u"All|6.00"_s}));
}

// Being sortable and having pages are two questions: the hidden column still counts as sortable
// and the sort is set up, but no page is reported or written for it.
TEST_F(Quarn2011WebHelpTableSortedTest, GivesAHiddenSortableColumnNoPages)
{
    setTable({u"Item"_s, u"Secret"_s}, {{u"Pens"_s, u"b"_s}, {u"Ink"_s, u"a"_s}});
    control->setPageTableColumnSort(2, true);
    control->setPageTableColumnHide(2, true);
    EXPECT_TRUE(Access::tableSortable(*control, 2));
    // Sorting was switched on for column 2 alone.
    EXPECT_FALSE(Access::tableSortable(*control, 1));
    ASSERT_TRUE(sortedRun()) << error.toStdString();
    EXPECT_TRUE(events.contains(u"Setting up Sort 0"_s));
    EXPECT_TRUE(eventsStarting(u"PageCreated2"_s).isEmpty());
    EXPECT_FALSE(QFile::exists(sortedPage(2, "_U")));
}

// Stops the control from inside its own progress event and checks that the run fails, leaves no
// page behind and lets go of its work tables.
TEST_F(Quarn2011WebHelpTableSortedTest, SavesNoPageWhoseSortWasStopped)
{
    QList<QStringList> rows;
    // The keys run from 10 down to 1, so the ascending sort finds every item out of place and has
    // passes to make.
    for (int i = 10; i >= 1; --i) {
        rows << QStringList{QString::number(i), u"x"_s};
    }
    setTable({u"Key"_s, u"Other"_s}, rows);
    control->setPageTableColumnSort(1, true);
    control->setPageTableColumnOrder(1, u"Numeric"_s);
    QObject::connect(control.get(), &W::SortProgress, control.get(),
                     [this](const QString& message, qint32 passes) {
                         // Cancels once, during the first pass. The interruption is then reported
                         // with a count of 2, so the sort notices the request after that pass and
                         // not in the middle of it.
                         if (message == u"...Sorting"_s && passes == 1) {
                             control->Cancel();
                         }
                     });
    EXPECT_FALSE(sortedRun());
    EXPECT_EQ(error, u"Interrupted by User"_s);
    EXPECT_TRUE(events.contains(u"SortProgress Sort Interrupted 2"_s));
    EXPECT_FALSE(QFile::exists(sortedPage(1, "_U")));
    EXPECT_FALSE(Access::tableWorkHeld(*control));
}

} // namespace

namespace {

// Follows the header links between the main page, the two directions of a column and the pages of
// another column, for the header at the top and for its repeat at the bottom.
TEST_F(Quarn2011WebHelpTableSortedTest, LinksTheHeadersToTheMainPageAndTheOtherDirection)
{
    setTable({u"Item"_s, u"Amount"_s}, {{u"Pens"_s, u"10"_s}, {u"Ink"_s, u"2"_s}});
    control->setPageTableRecordNumber(true);
    control->setPageTableRecordNumberSort(true);
    control->setPageTableHeaderRNName(u"No."_s);
    control->setPageTableOrderUpTT(u"Up"_s);
    control->setPageTableOrderDownTT(u"Down"_s);
    // The repeated header links to the bottom anchor of its target, so a reader who clicks at the
    // end of one page arrives at the end of the next.
    control->setPageTableHeaderRepeat(true);
    control->setPageAnchorBottom(u"End"_s);
    control->setPageTableColumnSort(1, true);
    control->setPageTableColumnSort(2, true);
    ASSERT_TRUE(sortedRun()) << error.toStdString();

    const QString up = pageText(sortedPage(1, "_U"));
    const QString down = pageText(sortedPage(1, "_D"));
    const QString upName = fileName(sortedPage(1, "_U"));
    const QString downName = fileName(sortedPage(1, "_D"));
    const QString otherUp = fileName(sortedPage(2, "_U"));
    // The page is held by reference, so `up` and `down` must outlive the cases.
    struct Case {
        const char* name;
        const QString& page;
        QString link;
    } cases[] = {
        {"up: record numbers back to the main page", up,
         u"<A HREF=\"Sales.html\" TITLE=\"Down\"><B>No.</B></A>"_s},
        {"down: record numbers back to the main page", down,
         u"<A HREF=\"Sales.html\" TITLE=\"Up\"><B>No.</B></A>"_s},
        {"up: its column to the down page", up, u"<A HREF=\"%1\""_s.arg(downName)},
        {"down: its column to the up page", down, u"<A HREF=\"%1\""_s.arg(upName)},
        {"up: another column to its up page", up, u"<A HREF=\"%1\""_s.arg(otherUp)},
        {"up: the repeated header to the down page's end", up,
         u"<A HREF=\"%1#End\""_s.arg(downName)},
        {"down: the repeated header to the up page's end", down,
         u"<A HREF=\"%1#End\""_s.arg(upName)},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_TRUE(each.page.contains(each.link)) << each.link.toStdString();
    }
    // A page offers the other direction of its own column and does not link that header to itself.
    EXPECT_FALSE(down.contains(u"<A HREF=\"%1\""_s.arg(downName)));
    // The record numbers stay those of the main page: Ink comes first by name but keeps #2.
    EXPECT_EQ(tableRows(sortedPage(1, "_U")), (QStringList{u"No.|Item|Amount"_s, u"#2|Ink|2"_s,
                                                           u"#1|Pens|10"_s, u"No.|Item|Amount"_s}));
}

} // namespace

namespace {

// Blocks one page of each column, so the run meets a failure, a success after it and then another
// failure. Going on is shown by four reports, one for each page.
TEST_F(Quarn2011WebHelpTableSortedTest, GoesOnPastAPageItCannotWriteAndKeepsTheFirstText)
{
    setTable({u"Item"_s, u"Amount"_s}, {{u"Pens"_s, u"10"_s}, {u"Ink"_s, u"2"_s}});
    control->setPageTableColumnSort(1, true);
    control->setPageTableColumnSort(2, true);
    // A folder where the page would go: its file cannot be written.
    ASSERT_TRUE(QDir().mkpath(sortedPage(1, "_D")));
    ASSERT_TRUE(QDir().mkpath(sortedPage(2, "_U")));
    // Filled while the main page is saved and then handed to the sorted pages, so the two steps
    // must run in this order.
    bool rebuildAll = false;
    ASSERT_TRUE(mainPageSaved(rebuildAll)) << error.toStdString();
    // Drops the reports of the main page, which would otherwise be counted among the four.
    events.clear();
    // A page that cannot be written does not make the call fail or fill `error`; the text is kept
    // apart and read through tableWriteError.
    ASSERT_TRUE(Access::tableSortedPages(*control, run(), rebuildAll, error));
    EXPECT_TRUE(error.isEmpty());
    const QStringList reports = eventsStarting(u"PageCreated2"_s);
    // The order is column 1 up, column 1 down, column 2 up, column 2 down. The blocked pages are
    // the second and the third, and they show False for written and True for failed.
    ASSERT_EQ(reports.size(), 4);
    EXPECT_TRUE(reports[0].contains(u" True False "_s));
    EXPECT_TRUE(
        reports[1].startsWith(u"PageCreated2 %1 False True "_s.arg(fileName(sortedPage(1, "_D")))));
    EXPECT_TRUE(reports[2].contains(u" False True "_s));
    EXPECT_TRUE(reports[3].contains(u" True False "_s));
    // Read before tableClear, which ends the run's work.
    const QString kept = Access::tableWriteError(*control);
    EXPECT_TRUE(kept.startsWith(u"Help Page can't be saved - "_s)) << kept.toStdString();
    Access::tableClear(*control);
}

} // namespace

namespace {

// When a record is taken apart its own values appear on several rows, so adding up what is shown
// would count them more than once. Values in sub-record columns belong to one row and are all
// added.
TEST_F(Quarn2011WebHelpTableSortedTest, CountsARecordsValuesOnceWhenSortedBySubRecords)
{
    setTable({u"Name"_s, u"Part"_s, u"Rec"_s, u"Cost"_s, u"Weight"_s},
             {{u"Delta"_s, u"p"_s, u"4"_s, u"4"_s, u"1"_s},
              {u"Alpha"_s, u"z"_s, u"7.1"_s, u"7"_s, u"2"_s},
              {u""_s, u"m"_s, u"7.2"_s, u""_s, u"3"_s},
              {u"Bravo"_s, u"k"_s, u"9"_s, u"9"_s, u"4"_s}});
    control->setPageTableColumnRecord(3);
    control->setPageTableColumnSubRecord(2, true);
    // Weight is a sub-record column and Cost is not, which is the difference the totals show.
    control->setPageTableColumnSubRecord(5, true);
    control->setPageTableColumnSort(2, true);
    control->setPageTableTotal(true);
    control->setPageTableColumnTotal(4, true);
    control->setPageTableColumnTotal(5, true);
    // The format "#" writes whole sums, 20 and not 20.00.
    control->setPageTableColumnTotalFormat(4, u"#"_s);
    control->setPageTableColumnTotalFormat(5, u"#"_s);
    ASSERT_TRUE(sortedRun()) << error.toStdString();
    // Alpha's cost shows on both of its rows and counts once; each row's
    // own weight counts.
    EXPECT_EQ(tableRows(sortedPage(2, "_U")).mid(1),
              (QStringList{u"Bravo|k|9|9|4"_s, u"Alpha|m|7.1|7|3"_s, u"Delta|p|4|4|1"_s,
                           u"Alpha|z|7.1|7|2"_s, u"Total|20|10"_s}));
}

} // namespace
