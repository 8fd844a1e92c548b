// The table generator's run end to end: the family of files it writes (a
// golden family in tests/fixtures/tables/family), its checks and their
// order, a run that saves nothing, stops from the host, the twin beside the
// main page, a run refused inside a run, pages that cannot be written.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

// The host's arrays of one table: names from 1, rows of cells.
struct HostTable {
    QStringList names;
    QList<bool> right;
    platform::StringTable values;
    platform::StringTable tags;
    qint32 rows = 0;
    qint32 columns = 0;
};

HostTable hostTable(const QStringList& names, const QList<QStringList>& rows,
                    const QList<bool>& right = {})
{
    HostTable table;
    table.rows = qint32(rows.size());
    table.columns = qint32(names.size());
    table.names = QStringList{QString()} + names;
    table.right = QList<bool>{false} + right;
    table.values = quarntest::stringTable(rows);
    return table;
}

// Four records of three columns: a name, a city and an amount.
HostTable salesTable()
{
    return hostTable({u"Name"_s, u"City"_s, u"Amount<BR>(EUR)"_s},
                     {{u"Miller"_s, u"Leeds"_s, u"12.50"_s},
                      {u"<B>Adams</B>"_s, u"York"_s, u"7"_s},
                      {u"Clark"_s, u"Leeds & Hull"_s, u"0"_s},
                      {u"Baker"_s, u"=York"_s, u"30.25"_s}},
                     {false, false, true});
}

class Quarn2011WebHelpTableRunTest : public Quarn2011WebHelpTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpTest::SetUp();
        control = place(log);
        control->setDirectoryHelp(dir.path());
        control->setProgramName(u"Demo"_s);
        listen();
        log.entries.clear();
    }
    void TearDown() override
    {
        control.reset();
        Quarn2011WebHelpTest::TearDown();
    }

    // Every event of a run, paths inside the test folder as "<dir>/name".
    void listen()
    {
        W* c = control.get();
        const auto add = [this](const QString& text) {
            QString entry = text;
            entry.replace(dir.path(), u"<dir>"_s);
            log.entries << entry;
        };
        QObject::connect(c, &W::PageCreateProgress, c,
                         [add](const QString& message, qint32 records) {
                             add(u"Progress %1 %2"_s.arg(message).arg(records));
                         });
        QObject::connect(c, &W::PageCreated, c,
                         [add](const QString& path) { add(u"PageCreated "_s + path); });
        QObject::connect(c, &W::PageCreated2, c,
                         [add](const QString& path, bool newFile, bool errorFound, qint64 bytes) {
                             add(u"PageCreated2 %1 %2 %3 %4"_s.arg(path)
                                     .arg(newFile)
                                     .arg(errorFound)
                                     .arg(bytes));
                         });
        QObject::connect(c, &W::PageCreateTableTitle, c,
                         [add](const QString& type, QString& title, QString& body,
                               const QString& sortBy, bool sortUp, qint32 record) {
                             add(u"Title %1 [%2] [%3] %4 %5 %6"_s.arg(type, title, body, sortBy)
                                     .arg(sortUp)
                                     .arg(record));
                         });
        QObject::connect(c, &W::PageCreateTableTotalFormat, c,
                         [add](qint32 column, const QString& name, QString& total) {
                             add(u"TotalFormat %1 [%2] [%3]"_s.arg(column).arg(name, total));
                         });
        QObject::connect(c, &W::SortProgress, c, [add](const QString& message, qint32 passes) {
            add(u"SortProgress %1 %2"_s.arg(message).arg(passes));
        });
        QObject::connect(
            c, &W::SortExternalFull, c,
            [add](const QString& type, qint32 number, QStringList&, QList<qint32>&, bool sortUp,
                  bool& sorted) {
                add(u"SortExternalFull %1 %2 %3 %4"_s.arg(type).arg(number).arg(sortUp).arg(
                    sorted));
            });
        QObject::connect(
            c, &W::PageCreateTableSeparate, c,
            [add](qint32& rows, qint32& columns, QStringList&, platform::StringTable&) {
                add(u"Separate %1 %2"_s.arg(rows).arg(columns));
            });
        QObject::connect(c, &W::PageCreateTableSeparatePage, c,
                         [add](qint32 page, qint32 pages, QString& subHeader, QString& nav,
                               QString& sortBy, bool& sortUp) {
                             add(u"SeparatePage %1 %2 [%3] [%4] %5 %6"_s.arg(page)
                                     .arg(pages)
                                     .arg(subHeader, nav, sortBy)
                                     .arg(sortUp));
                         });
    }

    // Options of a plain table: cells as given, no blanks around them.
    void plainCells()
    {
        control->setPageTableAddLeft(QString());
        control->setPageTableAddRight(QString());
    }

    bool run(const QString& filePath, const HostTable& table)
    {
        return control->PageCreateTable(filePath, u"Sales"_s, table.rows, table.columns,
                                        table.names, table.right, table.values, table.tags, error);
    }

    // Every file of the run and its whole event log against the family
    // recorded in tests/fixtures/tables/`name`; QUARN_WRITE_GOLDENS records
    // them instead.
    void expectRecordedFamily(const QString& name)
    {
        const QString family = quarntest::fixture(u"tables/"_s + name);
        if (qEnvironmentVariableIsSet("QUARN_WRITE_GOLDENS")) {
            QDir(family).removeRecursively();
            QDir().mkpath(family);
            for (const QString& file : files()) {
                quarntest::writeAll(family + u"/"_s + file, bytes(file));
            }
            quarntest::writeAll(family + u"/events.log"_s,
                                (log.entries.join(u'\n') + u'\n').toUtf8());
        }
        QStringList expectedFiles = QDir(family).entryList(QDir::Files, QDir::Name);
        expectedFiles.removeAll(u"events.log"_s);
        EXPECT_EQ(files(), expectedFiles);
        for (const QString& file : std::as_const(expectedFiles)) {
            SCOPED_TRACE(file.toStdString());
            EXPECT_EQ(bytes(file), quarntest::readAll(family + u"/"_s + file));
        }
        EXPECT_EQ(log.entries.join(u'\n') + u'\n',
                  QString::fromUtf8(quarntest::readAll(family + u"/events.log"_s)));
    }

    // Whenever PageCreateProgress says `message`, `act` runs (once unless
    // every time is asked for).
    void onProgress(const QString& message, std::function<void()> act, bool everyTime = false)
    {
        auto done = std::make_shared<bool>(false);
        QObject::connect(control.get(), &W::PageCreateProgress, control.get(),
                         [message, act, everyTime, done](const QString& text, qint32) {
                             if (text == message && (everyTime || !*done)) {
                                 *done = true;
                                 act();
                             }
                         });
    }

    QStringList files() const
    {
        return QDir(dir.path())
            .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    QByteArray bytes(const QString& name) const { return quarntest::readAll(dir.file(name)); }
    qint64 length(const QString& name) const { return QFileInfo(dir.file(name)).size(); }

    EventLog log;
    std::unique_ptr<W> control;
    quarntest::TempDir dir;
    QString error;
};

// Every file of the run and its whole event log against the recorded family;
// QUARN_WRITE_GOLDENS records them instead.
TEST_F(Quarn2011WebHelpTableRunTest, WritesTheFamilyOfPagesOfATable)
{
    plainCells();
    control->setPageTitle(u"Sales 2011"_s);
    control->setPageAnchorTop(u"top"_s);
    control->setPageAnchorBottom(u"bottom"_s);
    control->setPageTableAddExcel(true);
    control->setPageTableAddSeparate(true);
    control->setPageTableSeparateSortName(true);
    control->setPageTableRecordNumber(true);
    control->setPageTableRecordNumberSort(true);
    control->setPageTableHeaderRNName(u"No."_s);
    control->setPageTableColumnSort(1, true);
    control->setPageTableColumnOrder(1, u"S"_s);
    control->setPageTableColumnTotal(3, true);
    control->setPageTableTotal(true);
    control->setPageTableTotalLegend(u"Total"_s);
    control->setPageTableTotalColumn(1);
    QString linkError;
    ASSERT_TRUE(control->PageTableHeaderLinksAdd(u"Home"_s, u"index.htm"_s, linkError));
    control->PageTableHeaderLinksShow(true, false, false, false);
    log.entries.clear();

    ASSERT_TRUE(run(u"sales.htm"_s, salesTable())) << error.toStdString();
    expectRecordedFamily(u"family"_s);

    // What the run leaves: the work state gone, the last page built current,
    // the mark of a run cleared.
    EXPECT_EQ(Access::tableWork(*control), nullptr);
    EXPECT_FALSE(Access::stopFlag(*control));
    QString again;
    EXPECT_TRUE(control->PageCreateSimple(u"after.htm"_s, {}, u"x"_s, again))
        << again.toStdString();
}

// The sorted pages of a table with most of what a sorted page can carry: the
// record-number column and its twin, spacing columns, a body pattern and a
// column colour, host attributes, group and grand totals, sub-records sorted
// as blocks and by their own column, anchors on the first row of each value,
// header-link bars and the repeated header; a host sorts one column itself,
// and retitles and totals what it is asked to. Every file and event as
// recorded; QUARN_WRITE_GOLDENS records them instead.
TEST_F(Quarn2011WebHelpTableRunTest, WritesTheSortedPagesOfARicherTable)
{
    HostTable table = hostTable({u"Id"_s, u"Name"_s, u"City<br>Town"_s, u"Amount"_s, u"Part"_s},
                                {{u"7"_s, u"<B>Adams</B>"_s, u"York"_s, u"12.50"_s, u"1"_s},
                                 {u"3"_s, u"Baker"_s, u"Leeds"_s, u"7"_s, u"2"_s},
                                 {u"11"_s, u"Baker"_s, u"Leeds"_s, u"1.25"_s, u"2.2"_s},
                                 {u"5"_s, u"Clark &amp; Son"_s, u"Leeds"_s, u"0"_s, u"2.3"_s},
                                 {u"2"_s, u"M\u00FCller"_s, u"Hull"_s, u"30.25"_s, u"3"_s},
                                 {u"9"_s, u"adams"_s, u"york"_s, u"4"_s, u"4"_s},
                                 {u"1"_s, u"Evans"_s, QString(), u"2.75"_s, u"4.2"_s},
                                 {u"8"_s, u"Zeta"_s, u"Bath"_s, u"<I>6</I>"_s, u"5.1"_s},
                                 {u"4"_s, u"Young"_s, u"Hull"_s, u"10"_s, u"6"_s},
                                 {u"6"_s, u"Clark &amp; Son"_s, u"Bath"_s, u"3"_s, u"7"_s}},
                                {true, false, false, true, false});
    table.tags = platform::StringTable(table.rows, table.columns);
    table.tags.setValue(2, 2, u"BGCOLOR=\"#FFEEEE\""_s);
    table.tags.setValue(5, 3, u"ALIGN=\"CENTER\""_s);
    control->setPageAnchorTop(u"top"_s);
    control->setPageAnchorBottom(u"bottom"_s);
    control->setPageTableRecordNumber(true);
    control->setPageTableRecordNumberSort(true);
    control->setPageTableHeaderRNName(u"No."_s);
    control->setPageTableSpace(true);
    control->setPageTableBodyPattern(qwhPatternRows);
    control->setPageTableBodyColor(u"#EEEEFF"_s);
    control->setPageTableBodyColor2(u"silver"_s);
    control->setPageTableColumnColor(4, u"#FFFFDD"_s);
    control->setPageTableHeaderBGColor(u"#CCCCCC"_s);
    control->setPageTableHeaderRepeat(true);
    control->setPageTableHeaderSpace(true);
    control->setPageTableColumnRecord(5);
    control->setPageTableColumnSubRecord(5, true);
    control->setPageTableColumnTotal(4, true);
    control->setPageTableTotal(true);
    control->setPageTableTotalLegend(u"Total"_s);
    control->setPageTableTotalSort(true);
    control->setPageTableTotalSortLegend(u"Group"_s);
    control->setPageTableTotalSortColour(u"#DDDDDD"_s);
    control->setPageTableTotalColumn(1);
    const struct {
        qint16 column;
        const char* order;
        bool expose;
    } sorted[] = {
        {1, "N", false}, {2, "X", false}, {3, "S", true}, {4, "N", false}, {5, "N", false}};
    for (const auto& column : sorted) {
        control->setPageTableColumnSort(column.column, true);
        control->setPageTableColumnOrder(column.column, QString::fromLatin1(column.order));
        control->setPageTableColumnExpose(column.column, column.expose);
    }
    QString linkError;
    ASSERT_TRUE(control->PageTableHeaderLinksAdd(u"Home"_s, u"index.htm"_s, linkError));
    control->PageTableHeaderLinksShow(true, false, true, false);
    // The host sorts the names by their length, the longest first on the way
    // down, retitles the descending pages and brackets the group totals.
    QObject::connect(
        control.get(), &W::SortExternal, control.get(),
        [](qint32 number, QStringList& values, QList<qint32>& pointers, bool sortUp, bool& done) {
            std::stable_sort(pointers.begin() + 1, pointers.begin() + 1 + number,
                             [&](qint32 a, qint32 b) {
                                 return sortUp ? values[a].size() < values[b].size()
                                               : values[a].size() > values[b].size();
                             });
            done = true;
        });
    QObject::connect(control.get(), &W::PageCreateTableTitle, control.get(),
                     [](const QString& type, QString& title, QString&, const QString& sortBy,
                        bool sortUp, qint32) {
                         if (type == u"Sort"_s && !sortUp) {
                             title += u" by "_s + sortBy + u", down"_s;
                         }
                     });
    QObject::connect(
        control.get(), &W::PageCreateTableTotalFormat, control.get(),
        [](qint32, const QString&, QString& total) { total = u"["_s + total + u"]"_s; });
    log.entries.clear();

    ASSERT_TRUE(run(u"orders.htm"_s, table)) << error.toStdString();
    expectRecordedFamily(u"sorted-family"_s);
}

// A sorted page's table stands in HelpPart2 once it is made, until the
// next page's is: a handler reads the last page's while the next is
// prepared, reads each page's own while it is saved, and what it sets
// there is what that page's file holds; the page after is made as ever.
TEST_F(Quarn2011WebHelpTableRunTest, HandlersReadAndSetEachSortedPagesTableAsItIsSaved)
{
    plainCells();
    for (qint16 column = 1; column <= 2; ++column) {
        control->setPageTableColumnSort(column, true);
        control->setPageTableColumnOrder(column, u"S"_s);
    }
    const QString replaced = u"<P>Set by the host</P>"_s;
    // Per message, the part as the handler found it.
    QList<std::pair<QString, QString>> seen;
    int citySaves = 0;
    QObject::connect(
        control.get(), &W::PageCreateProgress, control.get(), [&](const QString& message, qint32) {
            if (!message.startsWith(u"Creating Table"_s) && !message.startsWith(u"Saving Page"_s)) {
                return;
            }
            seen.append({message, control->HelpPart2()});
            // The descending page by City.
            if (message == u"Saving Page - City"_s && ++citySaves == 2) {
                control->setHelpPart2(replaced);
            }
        });
    ASSERT_TRUE(run(u"t.htm"_s, salesTable())) << error.toStdString();

    const QStringList pages = {u"t.htm"_s, u"t_1_U.htm"_s, u"t_1_D.htm"_s, u"t_2_U.htm"_s,
                               u"t_2_D.htm"_s};
    const QStringList sorted = {u"Name"_s, u"Name"_s, u"City"_s, u"City"_s};
    // The main page's "Creating Table" and "Saving Page", then each sorted page's.
    ASSERT_EQ(seen.size(), 2 * pages.size());
    for (qsizetype page = 0; page < pages.size(); ++page) {
        SCOPED_TRACE(pages[page].toStdString());
        const auto& [creating, before] = seen[2 * page];
        const auto& [saving, part] = seen[2 * page + 1];
        EXPECT_EQ(saving, page == 0 ? u"Saving Page"_s : u"Saving Page - "_s + sorted[page - 1]);
        EXPECT_TRUE(part.startsWith(u"<TABLE"_s)) << part.left(40).toStdString();
        EXPECT_EQ(QString::fromLatin1(bytes(pages[page])).contains(part), page < 4);
        if (page > 0) {
            EXPECT_EQ(creating, u"Creating Table - "_s + sorted[page - 1]);
            // The page before's part, as it was saved (the host's on the last).
            EXPECT_EQ(before, seen[2 * page - 1].second);
        }
    }
    const QString last = QString::fromLatin1(bytes(u"t_2_D.htm"_s));
    EXPECT_TRUE(last.contains(replaced));
    EXPECT_FALSE(last.contains(u"<TABLE"_s));
    EXPECT_EQ(control->HelpPart2(), replaced);
}

// The checks in their order; nothing raised before the CSV copy, and a CSV
// copy that was written stays when the table shows nothing.
TEST_F(Quarn2011WebHelpTableRunTest, RefusesWhatCannotMakeATable)
{
    const HostTable sales = salesTable();
    const HostTable blank =
        hostTable({u"A"_s, u"B"_s}, {{u" "_s, QString()}, {QString(), u"  "_s}});
    const QString missing = dir.file(u"gone"_s);
    const struct {
        const char* name;
        QString directoryHelp;
        QString filePath;
        const HostTable& table;
        qint32 rows, columns;
        bool excel;
        QString error;
        QStringList files;
        QStringList events;
    } cases[] = {
        {"no rows and no columns",
         dir.path(),
         u"t.htm"_s,
         sales,
         0,
         0,
         false,
         u"No Rows in Table"_s,
         {},
         {}},
        {"no rows", dir.path(), u"t.htm"_s, sales, -1, 3, true, u"No Rows in Table"_s, {}, {}},
        {"no columns", dir.path(), u"t.htm"_s, sales, 4, 0, true, u"No Columns in Table"_s, {}, {}},
        {"no help folder, before the rows",
         QString(),
         u"t.htm"_s,
         sales,
         0,
         0,
         false,
         u"Property [DirectoryHelp] has not been defined."_s,
         {},
         {}},
        {"a help folder that is gone",
         missing,
         u"t.htm"_s,
         sales,
         4,
         3,
         false,
         u"Property [DirectoryHelp] ["_s + missing + u"] does not exist."_s,
         {},
         {}},
        {"nothing to show after the CSV copy",
         dir.path(),
         u"t.htm"_s,
         blank,
         2,
         2,
         true,
         u"No Data in Table"_s,
         {u"t.csv"_s},
         {u"Progress Saving to Excel 0"_s, u"Progress Starting 0"_s,
          u"Title Main [Sales] [] Record Number 1 0"_s}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        control->setDirectoryHelp(row.directoryHelp);
        control->setPageTableAddExcel(row.excel);
        control->setPageTableIgnoreBlankColumns(true);
        log.entries.clear();
        error = u"untouched"_s;
        EXPECT_FALSE(control->PageCreateTable(row.filePath, u"Sales"_s, row.rows, row.columns,
                                              row.table.names, row.table.right, row.table.values,
                                              row.table.tags, error));
        EXPECT_EQ(error, row.error);
        EXPECT_EQ(files(), row.files);
        EXPECT_EQ(log.entries, row.events);
        EXPECT_EQ(Access::tableWork(*control), nullptr);
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
    }
}

// An empty path: the main page into HelpPart1 to HelpPart3 alone.
TEST_F(Quarn2011WebHelpTableRunTest, BuildsTheMainPageAloneWithoutAPath)
{
    plainCells();
    control->setPageTableRecordNumber(true);
    control->setPageTableRecordNumberSort(true);
    control->setPageTableHeaderRNName(u"No."_s);
    control->setPageTableColumnSort(1, true);
    control->setPageTableAddSeparate(true);
    log.entries.clear();
    error = u"untouched"_s;

    ASSERT_TRUE(run(QString(), salesTable()));
    EXPECT_EQ(error, u"untouched"_s);
    EXPECT_EQ(log.entries,
              QStringList({u"Progress Starting 0"_s, u"Title Main [Sales] [] Record Number 1 0"_s,
                           u"Progress Formatting 0"_s, u"Progress Creating Table 0"_s}));
    EXPECT_TRUE(files().isEmpty());
    EXPECT_TRUE(control->HelpPart2().contains(u"Miller"_s));
    EXPECT_TRUE(control->HelpPart2().contains(u"Baker"_s));
    EXPECT_EQ(Access::tableWork(*control), nullptr);

    // A CSV copy has no path to go to.
    control->setPageTableAddExcel(true);
    log.entries.clear();
    error = u"untouched"_s;
    EXPECT_FALSE(run(QString(), salesTable()));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_NE(error, u"untouched"_s);
    EXPECT_EQ(log.entries, QStringList({u"Progress Saving to Excel 0"_s}));
    EXPECT_TRUE(files().isEmpty());
}

// A stop pressed while a page is saved, or before the CSV copy (whose writer
// forgets earlier stops), ends the run at its next stop point; what was
// written stays and "Finished" never comes.
TEST_F(Quarn2011WebHelpTableRunTest, EndsAtTheNextStopPointAfterCancel)
{
    plainCells();
    control->setPageTableRecordNumber(true);
    control->setPageTableRecordNumberSort(true);
    control->setPageTableHeaderRNName(u"No."_s);

    qint32 saves = 0;
    onProgress(
        u"Saving Page"_s,
        [&] {
            if (++saves == 2) {
                control->Cancel();
            }
        },
        true);
    log.entries.clear();
    EXPECT_FALSE(run(u"t.htm"_s, salesTable()));
    EXPECT_EQ(error, u"Interrupted by User"_s);
    EXPECT_EQ(files(), QStringList({u"t.htm"_s, u"t_D.htm"_s}));
    EXPECT_TRUE(log.entries.contains(u"PageCreated <dir>/t_D.htm"_s));
    EXPECT_EQ(log.entries.last(), u"PageCreated2 <dir>/t.htm 1 0 %1"_s.arg(length(u"t.htm"_s)));
    EXPECT_FALSE(log.entries.contains(u"Progress Finished 0"_s));
    EXPECT_TRUE(Access::stopFlag(*control));
    EXPECT_EQ(Access::tableWork(*control), nullptr);
}

TEST_F(Quarn2011WebHelpTableRunTest, KeepsAStopPressedBeforeTheCSVCopy)
{
    control->setPageTableAddExcel(true);
    onProgress(u"Saving to Excel"_s, [&] { control->Cancel(); });
    log.entries.clear();
    EXPECT_FALSE(run(u"t.htm"_s, salesTable()));
    EXPECT_EQ(error, u"Interrupted by User"_s);
    EXPECT_EQ(files(), QStringList({u"t.csv"_s}));
    EXPECT_TRUE(Access::stopFlag(*control));

    // The next run starts afresh.
    EXPECT_TRUE(QObject::disconnect(control.get(), &W::PageCreateProgress, nullptr, nullptr));
    EXPECT_TRUE(run(u"t.htm"_s, salesTable())) << error.toStdString();
    EXPECT_FALSE(Access::stopFlag(*control));
}

// The CSV copy: names and cells as plain text, every cell, values as given.
TEST_F(Quarn2011WebHelpTableRunTest, CopiesTheTableAsCSVBesideTheMainPage)
{
    control->setPageTableAddExcel(true);
    control->setPageTableColumnHide(2, true);
    ASSERT_TRUE(run(u"t.htm"_s, salesTable())) << error.toStdString();
    EXPECT_EQ(bytes(u"t.csv"_s), "Name,City,Amount (EUR)\r\n"
                                 "Miller,Leeds,12.50\r\n"
                                 "Adams,York,7\r\n"
                                 "Clark,Leeds & Hull,0\r\n"
                                 "Baker,=York,30.25\r\n");
}

// A break in a column name, in any letter case, is one blank both in the CSV
// copy's names line and in the sorted pages' messages and titles.
TEST_F(Quarn2011WebHelpTableRunTest, TheCSVCopyAndTheSortedPagesNameAColumnAlike)
{
    HostTable table = salesTable();
    table.names = {QString(), u"Na<br>me"_s, u"City<BR>Town"_s, u"<B>Amount</B><bR>(EUR)"_s};
    control->setPageTableAddExcel(true);
    for (qint16 column = 1; column <= 3; ++column) {
        control->setPageTableColumnSort(column, true);
        control->setPageTableColumnOrder(column, u"S"_s);
    }
    ASSERT_TRUE(run(u"t.htm"_s, table)) << error.toStdString();

    EXPECT_TRUE(bytes(u"t.csv"_s).startsWith("Na me,City Town,Amount (EUR)\r\n"));
    QStringList sortedBy;
    for (const QString& entry : std::as_const(log.entries)) {
        if (entry.startsWith(u"Title Sort"_s) || entry.startsWith(u"Progress Sorting Up"_s) ||
            entry.startsWith(u"Progress Sorting Down"_s)) {
            sortedBy << entry;
        }
    }
    QStringList expected;
    for (const QString& name : {u"Na me"_s, u"City Town"_s, u"Amount (EUR)"_s}) {
        expected << u"Progress Sorting Up - "_s + name + u" 0"_s
                 << u"Title Sort [Sales] [] "_s + name + u" 1 0"_s
                 << u"Progress Sorting Down - "_s + name + u" 0"_s
                 << u"Title Sort [Sales] [] "_s + name + u" 0 0"_s;
    }
    EXPECT_EQ(sortedBy, expected);
}

// The twin lies beside the main page under its own name, each linking to
// the other, whatever the main page's name.
TEST_F(Quarn2011WebHelpTableRunTest, WritesTheTwinUnderItsOwnName)
{
    plainCells();
    control->setPageTableRecordNumber(true);
    control->setPageTableRecordNumberSort(true);
    control->setPageTableHeaderRNName(u"No."_s);
    const struct {
        QString page, twin;
    } cases[] = {
        {u"t.htm"_s, u"t_D.htm"_s},
        {u"T.HTML"_s, u"T_D.HTML"_s},
        {u"t.php"_s, u"t_D.php"_s},
        {u"t"_s, u"t_D"_s},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.page.toStdString());
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        ASSERT_TRUE(run(row.page, salesTable())) << error.toStdString();
        EXPECT_EQ(files(), QStringList({row.page, row.twin}));
        const QString main = QString::fromLatin1(bytes(row.page));
        const QString twin = QString::fromLatin1(bytes(row.twin));
        EXPECT_TRUE(main.contains(u"HREF=\"%1\""_s.arg(row.twin))) << main.toStdString();
        EXPECT_TRUE(twin.contains(u"HREF=\"%1\""_s.arg(row.page))) << twin.toStdString();
        // The twin's records run backwards.
        EXPECT_LT(twin.indexOf(u"Baker"_s), twin.indexOf(u"Miller"_s));
        EXPECT_LT(main.indexOf(u"Miller"_s), main.indexOf(u"Baker"_s));

        // A second run over the same table changes no file.
        log.entries.clear();
        ASSERT_TRUE(run(row.page, salesTable()));
        EXPECT_TRUE(log.entries.contains(
            u"PageCreated2 <dir>/%1 0 0 %2"_s.arg(row.twin).arg(length(row.twin))));
        EXPECT_TRUE(log.entries.contains(
            u"PageCreated2 <dir>/%1 0 0 %2"_s.arg(row.page).arg(length(row.page))));
    }
}

// From inside a run's events no generator starts (the work state is one per
// control); sorts and options stay open to the host.
TEST_F(Quarn2011WebHelpTableRunTest, RefusesAGeneratorStartedInsideARun)
{
    const HostTable table = salesTable();
    QStringList refusals;
    QList<qint32> pointers{0, 1, 2, 3};
    qsizetype eventsBefore = 0;
    qsizetype eventsAfter = 0;
    onProgress(u"Starting"_s, [&] {
        eventsBefore = log.entries.size();
        QString e;
        const auto refused = [&](const char* name, bool result) {
            refusals << u"%1 %2 %3"_s.arg(QLatin1String(name)).arg(result).arg(e);
            e.clear();
        };
        refused("PageCreateTable",
                control->PageCreateTable(u"n.htm"_s, {}, table.rows, table.columns, table.names,
                                         table.right, table.values, table.tags, e));
        refused("PageCreateTableNoTags",
                control->PageCreateTableNoTags(u"n.htm"_s, {}, table.rows, table.columns,
                                               table.names, table.right, table.values, e));
        refused("PageCreateSimple", control->PageCreateSimple(u"n.htm"_s, {}, u"x"_s, e));
        refused("PageCreateList",
                control->PageCreateList(u"n.htm"_s, {}, 1, {}, {}, {{}, u"a"_s}, e));
        refused("PageCreateSimpleBoxed", control->PageCreateSimpleBoxed(u"n.htm"_s, u"x"_s, {}, e));
        refused("PageCreateSimpleBoxed2",
                control->PageCreateSimpleBoxed2(u"n.htm"_s, {}, u"x"_s, {}, false, {}, e));
        eventsAfter = log.entries.size();
        control->SortText({QString(), u"c"_s, u"a"_s, u"b"_s}, pointers, 3);
        control->setPageTableColumnHide(2, true);
    });
    log.entries.clear();

    ASSERT_TRUE(run(u"t.htm"_s, table)) << error.toStdString();
    const QString no = u" 0 A page generator is already running."_s;
    EXPECT_EQ(refusals,
              QStringList({u"PageCreateTable"_s + no, u"PageCreateTableNoTags"_s + no,
                           u"PageCreateSimple"_s + no, u"PageCreateList"_s + no,
                           u"PageCreateSimpleBoxed"_s + no, u"PageCreateSimpleBoxed2"_s + no}));
    EXPECT_EQ(eventsAfter, eventsBefore);
    EXPECT_EQ(files(), QStringList({u"t.htm"_s}));
    EXPECT_EQ(pointers, QList<qint32>({0, 2, 3, 1}));
    // The option set inside the run applies to its page.
    EXPECT_FALSE(QString::fromLatin1(bytes(u"t.htm"_s)).contains(u"Leeds"_s));

    // The mark ends with the run, also with one that failed.
    QDir(dir.path()).removeRecursively();
    QDir().mkpath(dir.path());
    EXPECT_TRUE(QObject::disconnect(control.get(), &W::PageCreateProgress, nullptr, nullptr));
    EXPECT_FALSE(control->PageCreateTable(u"t.htm"_s, {}, 0, 1, table.names, table.right,
                                          table.values, table.tags, error));
    EXPECT_TRUE(control->PageCreateSimple(u"s.htm"_s, {}, u"x"_s, error)) << error.toStdString();
}

// A page that cannot be written does not stop the others, but the run does
// not end in success: the first failed save's text, no "Finished".
TEST_F(Quarn2011WebHelpTableRunTest, TriesEveryPageAndReportsTheFirstThatCouldNotBeWritten)
{
    plainCells();
    control->setPageTableRecordNumber(true);
    control->setPageTableRecordNumberSort(true);
    control->setPageTableHeaderRNName(u"No."_s);
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"t_D.htm"_s));
    log.entries.clear();

    EXPECT_FALSE(run(u"t.htm"_s, salesTable()));
    EXPECT_TRUE(error.startsWith(u"Help Page can't be saved - "_s)) << error.toStdString();
    EXPECT_EQ(log.entries.filter(u"PageCreated2 <dir>/t_D.htm 0 1 "_s).size(), 1);
    EXPECT_EQ(log.entries.filter(u"PageCreated2 <dir>/t.htm 1 0 "_s).size(), 1);
    EXPECT_FALSE(log.entries.contains(u"Progress Finished 0"_s));
    EXPECT_TRUE(QFileInfo(dir.file(u"t.htm"_s)).isFile());
    EXPECT_TRUE(QFileInfo(dir.file(u"t_D.htm"_s)).isDir());
}

// Without tags a table gives the very pages it gives with empty tags.
TEST_F(Quarn2011WebHelpTableRunTest, WithoutTagsMakesThePagesOfEmptyTags)
{
    control->setPageTableRecordNumber(true);
    control->setPageTableRecordNumberSort(true);
    control->setPageTableHeaderRNName(u"No."_s);
    control->setPageTableAddExcel(true);
    HostTable table = salesTable();
    table.tags = platform::StringTable(table.rows, table.columns);

    quarntest::TempDir other;
    control->setDirectoryHelp(other.path());
    ASSERT_TRUE(run(u"t.htm"_s, table)) << error.toStdString();
    control->setDirectoryHelp(dir.path());
    ASSERT_TRUE(control->PageCreateTableNoTags(u"t.htm"_s, u"Sales"_s, table.rows, table.columns,
                                               table.names, table.right, table.values, error))
        << error.toStdString();
    EXPECT_EQ(files(), QStringList({u"t.csv"_s, u"t.htm"_s, u"t_D.htm"_s}));
    for (const QString& name : files()) {
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(bytes(name), quarntest::readAll(other.file(name)));
    }
}

// A rerun with PageTableCreateAll off keeps the sorted pages of an unchanged
// table ("Quick"); a missing one, or a changed record-order page, makes them
// again ("Slow").
TEST_F(Quarn2011WebHelpTableRunTest, KeepsTheSortedPagesOfAnUnchangedTable)
{
    plainCells();
    control->setPageTableCreateAll(false);
    control->setPageTableRecordNumber(true);
    control->setPageTableRecordNumberSort(true);
    control->setPageTableHeaderRNName(u"No."_s);
    control->setPageTableColumnSort(1, true);
    control->setPageTableColumnSort(3, true);
    control->setPageTableColumnOrder(3, u"N"_s);
    HostTable table = salesTable();
    ASSERT_TRUE(run(u"t.htm"_s, table)) << error.toStdString();
    const QStringList sorted = {u"t_1_U.htm"_s, u"t_1_D.htm"_s, u"t_3_U.htm"_s, u"t_3_D.htm"_s};
    QMap<QString, QByteArray> first;
    for (const QString& name : sorted) {
        first[name] = bytes(name);
    }
    const auto statuses = [this] { return log.entries.filter(u"StatusTextChange"_s); };
    const QString quick = u"StatusTextChange Quick"_s;
    const QString slow = u"StatusTextChange Slow"_s;

    const struct {
        const char* name;
        std::function<void()> change;
        QStringList statuses;
    } cases[] = {
        {"nothing changed", [] {}, {quick, quick, quick, quick}},
        {"one page sorted down deleted",
         [&] { QFile::remove(dir.file(u"t_1_D.htm"_s)); },
         {quick, slow, quick, quick}},
        {"the twin changed on disk",
         [&] { quarntest::writeAll(dir.file(u"t_D.htm"_s), "changed"); },
         {slow, slow, slow, slow}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        row.change();
        log.entries.clear();
        ASSERT_TRUE(run(u"t.htm"_s, table)) << error.toStdString();
        EXPECT_EQ(statuses(), row.statuses);
        for (const QString& name : sorted) {
            SCOPED_TRACE(name.toStdString());
            EXPECT_EQ(bytes(name), first[name]);
            // A kept page is reported as it lies on disk.
            if (row.statuses == QStringList({quick, quick, quick, quick})) {
                EXPECT_TRUE(log.entries.contains(
                    u"PageCreated2 <dir>/%1 0 0 %2"_s.arg(name).arg(length(name))));
            }
        }
        EXPECT_EQ(log.entries.last(), u"Progress Finished 0"_s);
    }
}

// A stop pressed inside a sort ends the run at the stop point after it: the
// page of that sort is not written, the record-order pages stay.
TEST_F(Quarn2011WebHelpTableRunTest, EndsAtTheStopPointAfterASortThatWasCancelled)
{
    plainCells();
    control->setPageTableColumnSort(1, true);
    control->setPageTableColumnSort(3, true);
    QObject::connect(control.get(), &W::SortProgress, control.get(),
                     [this](const QString& message, qint32) {
                         if (message == u"...Sorting"_s) {
                             control->Cancel();
                         }
                     });
    log.entries.clear();
    EXPECT_FALSE(run(u"t.htm"_s, salesTable()));
    EXPECT_EQ(error, u"Interrupted by User"_s);
    EXPECT_EQ(files(), QStringList({u"t.htm"_s}));
    EXPECT_FALSE(log.entries.contains(u"Progress Finished 0"_s));
    EXPECT_EQ(log.entries.filter(u"SortProgress Sort Interrupted"_s).size(), 1)
        << log.entries.join(u"\n"_s).toStdString();
    EXPECT_EQ(Access::tableWork(*control), nullptr);
    EXPECT_TRUE(Access::stopFlag(*control));
}

} // namespace
