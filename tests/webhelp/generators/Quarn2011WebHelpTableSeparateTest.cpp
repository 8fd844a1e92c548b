// The table generator's separate record pages: their names next to the
// main page, the navigation and its links, pages kept on a second run, the
// fields a host reads and changes, and a stop inside a field sort.
#include "tests/webhelp/generators/Quarn2011WebHelpTableFamilyTestSupport.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace {

// Runs the separate page generator on a small in-memory table and judges it by the files left in a
// temporary folder, the recorded events and what signal handlers can read or change while a page
// is built. Every run goes through separateRun, which resets the per-run state, so one test can
// run several times and check only the latest run's events. Files on disk are not reset between
// runs, and the tests about kept pages depend on that. Columns and records count from 1: values(2,
// 1) is Ink.
class Quarn2011WebHelpTableSeparateTest : public TableFamilyTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, then the table of three records and two columns that later
        // counts rest on, such as 3 records times 5 pages.
        TableFamilyTest::SetUp();
        setTable({u"Item"_s, u"Unit Price"_s},
                 {{u"Pens"_s, u"4.50"_s}, {u"Ink"_s, u"2.10"_s}, {u"Pads"_s, u"3"_s}});
    }

    // The separate pages of the host's table next to `page`.
    bool separateRun(const QString& page)
    {
        // Events, the stop flag and the error text would otherwise carry over from an earlier run
        // in the same test and blur its result.
        events.clear();
        Access::setStopFlag(*control, false);
        error.clear();
        const bool done = Access::tableSeparatePages(*control, page, title, numberRows,
                                                     numberColumns, names, values, error);
        // Cleared only after success. A failed run must let go of its table by itself, which the
        // test that stops a sort checks.
        if (done) {
            Access::tableClear(*control);
        }
        return done;
    }
    bool separateRun() { return separateRun(mainPage); }

    // Per record, what the host reads during PageCreateTableSeparatePage.
    void watchPages(const std::function<void(qint32 record, const QString& sortBy)>& seen)
    {
        // The connection lasts as long as control, so the handler also fires in later runs of the
        // same test. Whatever it captures by reference has to outlive those runs.
        QObject::connect(control.get(), &W::PageCreateTableSeparatePage, control.get(),
                         [seen](qint32 record, qint32, QString&, QString&, QString& sortBy, bool&) {
                             seen(record, sortBy);
                         });
    }
};

TEST_F(Quarn2011WebHelpTableSeparateTest, NamesFivePagesPerRecordNextToTheMainPage)
{
    // With both sorts on, a record gets its plain page plus an upward and a downward page for
    // names and for values, five in all.
    control->setPageTableSeparateSortName(true);
    control->setPageTableSeparateSortValue(true);
    // The dot in the folder name is the trap: the suffix has to go before the extension of the
    // file name, not at the last dot of a path like site.old/table.
    const QString dotted = folder.file(u"site.old"_s);
    ASSERT_TRUE(QDir().mkpath(dotted));
    const struct {
        const char* name;
        QString page;
        QStringList files;
    } cases[] = {
        {"a dotted folder",
         dotted + u"/table.htm"_s,
         {u"table_Rec_Num_3.htm"_s, u"table_Rec_Num_3_Name_U.htm"_s,
          u"table_Rec_Num_3_Name_D.htm"_s, u"table_Rec_Num_3_Value_U.htm"_s,
          u"table_Rec_Num_3_Value_D.htm"_s}},
        {"a name without a dot",
         folder.file(u"table"_s),
         {u"table_Rec_Num_3"_s, u"table_Rec_Num_3_Name_U"_s, u"table_Rec_Num_3_Name_D"_s,
          u"table_Rec_Num_3_Value_U"_s, u"table_Rec_Num_3_Value_D"_s}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_TRUE(separateRun(each.page)) << error.toStdString();
        // Keeps the trailing slash so that file names can be appended directly.
        const QString directory = each.page.left(each.page.lastIndexOf(u'/') + 1);
        for (const QString& file : each.files) {
            EXPECT_TRUE(QFile::exists(directory + file)) << file.toStdString();
        }
        // 3 records times 5 pages gives 15. The listing does not descend into subfolders, so the
        // first case's pages in site.old don't count towards the second case.
        EXPECT_EQ(QDir(directory).entryList({u"table_Rec_Num_*"_s}, QDir::Files).size(), 15);
    }
}

TEST_F(Quarn2011WebHelpTableSeparateTest, LinksTheRecordsAndTheRowOnTheMainPage)
{
    control->setPageTableSeparateHeaderNav(true);
    struct Seen {
        QString all, first, previous, next, last;
    };
    // Keyed by record and overwritten by each run, so the checks after the second run see that
    // run's links.
    QMap<qint32, Seen> seen;
    watchPages([&](qint32 record, const QString&) {
        seen[record] = {control->LinkSeparateAll(), control->LinkSeparateFirst(),
                        control->LinkSeparatePrevious(), control->LinkSeparateNext(),
                        control->LinkSeparateLast()};
    });

    // One record: only All is a link.
    numberRows = 1;
    ASSERT_TRUE(separateRun()) << error.toStdString();
    EXPECT_EQ(seen[1].all, u"Sales.html#Rec_Num_1"_s);
    EXPECT_TRUE(seen[1].first.isEmpty() && seen[1].previous.isEmpty() && seen[1].next.isEmpty() &&
                seen[1].last.isEmpty());
    const QString page = pageText(folder.file(u"Sales_Rec_Num_1.html"_s));
    // Only All is an anchor here; the other four navigation words stay as plain text, as the next
    // check shows.
    EXPECT_EQ(page.count(u"<A HREF="_s), 1);
    EXPECT_TRUE(page.contains(u"&nbsp; &nbsp;First&nbsp; &nbsp;Previous&nbsp; &nbsp;Next&nbsp; "
                              u"&nbsp;Last"_s));

    // Records past an offset link to the row that many records up.
    QList<QStringList> rows;
    // setTable replaces the three records and brings numberRows back in step, from 1 to 12.
    for (int i = 1; i <= 12; ++i) {
        rows << QStringList{u"Item %1"_s.arg(i), QString::number(i)};
    }
    setTable({u"Item"_s, u"Unit Price"_s}, rows);
    // With an offset of 10, record 4 is not past it and links to the plain main page, while record
    // 12 links to row 12 - 10 = 2.
    control->setPageTableSeparateRecordOffset(10);
    ASSERT_TRUE(separateRun()) << error.toStdString();
    EXPECT_EQ(seen[4].all, u"Sales.html"_s);
    EXPECT_EQ(seen[12].all, u"Sales.html#Rec_Num_2"_s);
    EXPECT_EQ(seen[4].first, u"Sales_Rec_Num_1.html"_s);
    EXPECT_EQ(seen[4].previous, u"Sales_Rec_Num_3.html"_s);
    EXPECT_EQ(seen[4].next, u"Sales_Rec_Num_5.html"_s);
    EXPECT_EQ(seen[4].last, u"Sales_Rec_Num_12.html"_s);
    EXPECT_TRUE(seen[12].next.isEmpty() && seen[12].last.isEmpty());
    // After the run the last record's links stay.
    EXPECT_EQ(control->LinkSeparateAll(), u"Sales.html#Rec_Num_2"_s);
    EXPECT_TRUE(events.contains(u"Saving Separate Pages 10"_s));

    // The bar's navigation links (below the header row) lead where the
    // record's links do.
    QString linkError;
    // The links are added by name with an empty address; the target comes from the record whose
    // page is being built.
    control->PageTableHeaderLinksAdd(u"Next"_s, QString(), linkError);
    control->PageTableHeaderLinksAdd(u"All"_s, QString(), linkError);
    control->setPageTableSeparateHeaderLinks(true);
    ASSERT_TRUE(separateRun()) << error.toStdString();
    const QString fifth = rawRows(folder.file(u"Sales_Rec_Num_5.html"_s)).join(u'\n');
    // Record 5 leads on to 6, and since 5 is within the offset of 10, its All link carries no row
    // anchor.
    EXPECT_TRUE(fifth.contains(u"<A HREF=\"Sales_Rec_Num_6.html\">"_s)) << fifth.toStdString();
    EXPECT_TRUE(fifth.contains(u"<A HREF=\"Sales.html\">"_s)) << fifth.toStdString();
    const QString last = rawRows(folder.file(u"Sales_Rec_Num_12.html"_s)).join(u'\n');
    // Record 12 is the last, so its Next entry must not point to a page that is never written.
    EXPECT_FALSE(last.contains(u"Sales_Rec_Num_13"_s)) << last.toStdString();
}

TEST_F(Quarn2011WebHelpTableSeparateTest, KeepsSortedFieldPagesOfUnchangedRecords)
{
    control->setPageTableSeparateSortName(true);
    control->setPageTableCreateAllSeparate(false);
    // The first run writes the pages and the second finds them unchanged. Events are cleared in
    // between, so the checks below see the second run alone.
    ASSERT_TRUE(separateRun()) << error.toStdString();
    ASSERT_TRUE(separateRun()) << error.toStdString();
    // Builds the expected event text from the file's present size, so it has to be called after
    // the run it describes.
    const auto report = [&](const QString& name, bool newFile) {
        const QString path = folder.file(name);
        return u"PageCreated2 %1 %2 False %3"_s.arg(name, flag(newFile))
            .arg(QFileInfo(path).size());
    };
    QStringList reports;
    for (const QString& event : events) {
        // The prefix picks out record 1 only because the table has fewer than ten records;
        // Sales_Rec_Num_10 would match too.
        if (event.startsWith(u"PageCreated2 Sales_Rec_Num_1"_s)) {
            reports << event;
        }
    }
    EXPECT_EQ(reports, (QStringList{report(u"Sales_Rec_Num_1.html"_s, false),
                                    report(u"Sales_Rec_Num_1_Name_U.html"_s, false),
                                    report(u"Sales_Rec_Num_1_Name_D.html"_s, false)}));
    // Only the record pages were built again.
    EXPECT_EQ(events.filter(u"SortProgress Sort Started"_s).size(), 0);

    // A changed record page brings its sorted pages along.
    values.setValue(2, 1, u"Toner"_s);
    ASSERT_TRUE(separateRun()) << error.toStdString();
    EXPECT_TRUE(events.contains(report(u"Sales_Rec_Num_2_Name_U.html"_s, true)));
    EXPECT_TRUE(pageText(folder.file(u"Sales_Rec_Num_2_Name_U.html"_s)).contains(u"Toner"_s));

    // A missing one is made again; with PageTableCreateAllSeparate all are.
    ASSERT_TRUE(QFile::remove(folder.file(u"Sales_Rec_Num_3_Name_D.html"_s)));
    ASSERT_TRUE(separateRun()) << error.toStdString();
    // Just the one missing page is sorted again. Record 2 already holds Toner from the run before
    // and counts as unchanged.
    EXPECT_EQ(events.filter(u"SortProgress Sort Started"_s).size(), 1);
    control->setPageTableCreateAllSeparate(true);
    ASSERT_TRUE(separateRun()) << error.toStdString();
    // 3 records times 2 directions gives 6, as sorting by value is off in this test.
    EXPECT_EQ(events.filter(u"SortProgress Sort Started"_s).size(), 6);
}

TEST_F(Quarn2011WebHelpTableSeparateTest, OrdersTheFieldsAndLinksTheHeadersThroughThePages)
{
    // The mixed case shows that names sort without regard to case: a, b, C. By character code, C
    // would come first.
    setTable({u"b"_s, u"C"_s, u"a"_s}, {{u"2"_s, u"1"_s, u"3"_s}});
    control->setPageTableSeparateSortName(true);
    control->setPageTableSeparateSortValue(true);
    ASSERT_TRUE(separateRun()) << error.toStdString();
    // A header link steps its own column from unsorted to up, to down and back to the plain page,
    // while the other column's link starts at up. With this data Name_D and Value_U hold the same
    // rows, as do Name_U and Value_D, so the links are what tell those pages apart.
    const struct {
        const char* name;
        QStringList rows;
        const char* fieldLink;
        const char* valueLink;
    } cases[] = {
        {"Sales_Rec_Num_1.html",
         {u"Field|Value"_s, u"b|2"_s, u"C|1"_s, u"a|3"_s},
         "Sales_Rec_Num_1_Name_U.html",
         "Sales_Rec_Num_1_Value_U.html"},
        {"Sales_Rec_Num_1_Name_U.html",
         {u"Field|Value"_s, u"a|3"_s, u"b|2"_s, u"C|1"_s},
         "Sales_Rec_Num_1_Name_D.html",
         "Sales_Rec_Num_1_Value_U.html"},
        {"Sales_Rec_Num_1_Name_D.html",
         {u"Field|Value"_s, u"C|1"_s, u"b|2"_s, u"a|3"_s},
         "Sales_Rec_Num_1.html",
         "Sales_Rec_Num_1_Value_U.html"},
        {"Sales_Rec_Num_1_Value_U.html",
         {u"Field|Value"_s, u"C|1"_s, u"b|2"_s, u"a|3"_s},
         "Sales_Rec_Num_1_Name_U.html",
         "Sales_Rec_Num_1_Value_D.html"},
        {"Sales_Rec_Num_1_Value_D.html",
         {u"Field|Value"_s, u"a|3"_s, u"b|2"_s, u"C|1"_s},
         "Sales_Rec_Num_1_Name_U.html",
         "Sales_Rec_Num_1.html"},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const QString path = folder.file(QString::fromLatin1(each.name));
        EXPECT_EQ(tableRows(path), each.rows);
        // value(0) yields an empty string when the page has no rows, so the checks fail instead of
        // reading out of range.
        const QString header = rawRows(path).value(0);
        EXPECT_TRUE(header.contains(
            u"<A HREF=\"%1\"><B>Field</B></A>"_s.arg(QString::fromLatin1(each.fieldLink))))
            << header.toStdString();
        EXPECT_TRUE(header.contains(
            u"<A HREF=\"%1\"><B>Value</B></A>"_s.arg(QString::fromLatin1(each.valueLink))))
            << header.toStdString();
    }
}

TEST_F(Quarn2011WebHelpTableSeparateTest, AnswersForTheFieldsOfThePageBeingBuilt)
{
    // Differs in case from the column Unit Price, yet still has to find it for the heading.
    control->setPageTableSeparateHeaderField(u"unit price"_s);
    QStringList read;
    watchPages([&](qint32 record, const QString&) {
        if (record != 1) {
            return;
        }
        // Case, spaces and underscores make no difference to the match. An empty name, a number or
        // only part of a name, such as Price, gives an empty value.
        for (const QString& name :
             {u"Unit Price"_s, u"unit_price"_s, u"UNITPRICE"_s, u""_s, u"12"_s, u"Price"_s}) {
            read << name + u"="_s + control->SeparatePageValue(name);
        }
    });
    QString heading;
    QObject::connect(
        control.get(), &W::PageCreateTableTitle, control.get(),
        [&](const QString& type, QString&, QString& body, const QString&, bool, qint32 record) {
            // Record 2 has the unit price 2.10, which becomes its heading. The handler stays
            // connected and overwrites heading in the second run.
            if (type == u"Separate"_s && record == 2) {
                heading = body;
            }
        });
    ASSERT_TRUE(separateRun()) << error.toStdString();
    EXPECT_EQ(read, (QStringList{u"Unit Price=4.50"_s, u"unit_price=4.50"_s, u"UNITPRICE=4.50"_s,
                                 u"="_s, u"12="_s, u"Price="_s}));
    EXPECT_EQ(heading, u"<B>2.10</B>"_s);
    // Field values can be read only while a page is being built; after the run even a valid name
    // gives nothing.
    EXPECT_TRUE(control->SeparatePageValue(u"Unit Price"_s).isEmpty());

    // No column of that name: the record's number heads the page.
    control->setPageTableSeparateHeaderField(u"Weight"_s);
    ASSERT_TRUE(separateRun()) << error.toStdString();
    EXPECT_EQ(heading, u"<B>Record - 2</B>"_s);
}

TEST_F(Quarn2011WebHelpTableSeparateTest, ShowsWhatTheHostChangesWithinTheTable)
{
    QObject::connect(
        control.get(), &W::PageCreateTableSeparate, control.get(),
        [](qint32& rows, qint32& columns, QStringList& columnNames, platform::StringTable& cells) {
            // Index 1 is the first column, the same one that cells addresses as column 1.
            columnNames[1] = u"Product"_s;
            cells.setValue(2, 1, u"Toner"_s);
            // 99 is more than the table holds, so the run still ends at record 3. Lowering columns
            // to 1 does take effect and drops Unit Price from the pages.
            rows = 99;
            columns = 1;
        });
    ASSERT_TRUE(separateRun()) << error.toStdString();
    EXPECT_EQ(tableRows(folder.file(u"Sales_Rec_Num_2.html"_s)),
              (QStringList{u"Field|Value"_s, u"Product|Toner"_s}));
    EXPECT_TRUE(QFile::exists(folder.file(u"Sales_Rec_Num_3.html"_s)));
    EXPECT_FALSE(QFile::exists(folder.file(u"Sales_Rec_Num_4.html"_s)));
    // The host's own arrays stay as they were.
    EXPECT_EQ(names.value(1), u"Item"_s);
    EXPECT_EQ(values.value(2, 1), u"Ink"_s);
}

TEST_F(Quarn2011WebHelpTableSeparateTest, WritesNoFieldPageWhoseSortWasStopped)
{
    control->setPageTableSeparateSortName(true);
    bool cancelled = false;
    QObject::connect(control.get(), &W::SortProgress, control.get(),
                     [&](const QString& message, qint32) {
                         // Cancels from inside the first sort, and only once, so the stop arrives
                         // while a field page is under way.
                         if (message == u"Sort Started"_s && !cancelled) {
                             cancelled = true;
                             control->Cancel();
                         }
                     });
    EXPECT_FALSE(separateRun());
    EXPECT_EQ(error, u"Interrupted by User"_s);
    // The record's plain page is written before its fields are sorted, so it survives the stop,
    // while the page whose sort was cut short is not written.
    EXPECT_TRUE(QFile::exists(folder.file(u"Sales_Rec_Num_1.html"_s)));
    EXPECT_FALSE(QFile::exists(folder.file(u"Sales_Rec_Num_1_Name_U.html"_s)));
    // separateRun skips its clearing after a failure, so these two checks show that the stopped
    // run itself released the table and the page's fields.
    EXPECT_FALSE(Access::tableWorkHeld(*control));
    EXPECT_EQ(Access::separatePageFields(*control), 0);
}

} // namespace
