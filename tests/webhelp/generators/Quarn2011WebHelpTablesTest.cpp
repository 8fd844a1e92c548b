// The table generator's options of each column and the header-link store.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/registry/PropertyBag.h"
#include "tests/webhelp/generators/Quarn2011WebHelpTableTestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

// One option of every column, read as a text ("True"/"False" for flags).
struct ColumnOptionCase {
    const char* name;
    std::function<QString(const W&, qint16)> read;
    std::function<void(W&, qint16)> write;
    // What reading gives for a column number outside 1 to 100.
    QString outside;
    // What columns 1 to 100 hold after a reset.
    QString reset;
    // What reading gives once `write` has been called.
    QString written;
};

// Builds the case of a True/False option from its getter and setter. Writing sets True, because
// False is already the reset value and would not show that anything was stored.
ColumnOptionCase flagOption(const char* name, bool (W::*get)(qint16) const,
                            void (W::*set)(qint16, bool))
{
    return {
        name,
        [get](const W& control, qint16 X) { return (control.*get)(X) ? u"True"_s : u"False"_s; },
        [set](W& control, qint16 X) { (control.*set)(X, true); },
        u"False"_s,
        u"False"_s,
        u"True"_s};
}

// Like flagOption, but the value outside the range and the reset value can be given apart: the
// colour reads "#FFFFFF" outside and empty inside, the order empty outside and "String" inside.
ColumnOptionCase textOption(const char* name, QString (W::*get)(qint16) const,
                            void (W::*set)(qint16, const QString&), const QString& outside = {},
                            const QString& reset = {})
{
    return {name,
            [get](const W& control, qint16 X) { return (control.*get)(X); },
            [set](W& control, qint16 X) { (control.*set)(X, u"set"_s); },
            outside,
            reset,
            u"set"_s};
}

// One bar drawn into a fresh work table of three cells a row.
struct Bar {
    // Counted up by the generator while it draws; 0 means that the bar is not shown.
    qint32 rows = 0;
    platform::StringTable texts;
    platform::StringTable tags;
    // Filled by the generator along with the other two but left out of lines().
    platform::StringTable plain;

    QStringList lines() const { return workRows(texts, tags, 1, rows); }
};

// Positions 1 and 2 are the bars above and below the header, 3 and 4 those above and below its
// repeat. Each call starts with empty tables, so bars drawn one after another do not mix.
Bar drawBar(W& control, qint32 position, bool separatePage = false, const QString& csv = {})
{
    Bar bar;
    Access::tableHeaderLinks(control, false, separatePage, position, csv, bar.rows, 3, bar.texts,
                             bar.tags, bar.plain);
    return bar;
}

// The bars, 1 to 4, that draw any row, as digits.
QString barsDrawn(W& control)
{
    QString bars;
    for (qint32 position = 1; position <= 4; ++position) {
        if (drawBar(control, position).rows > 0) {
            bars += QString::number(position);
        }
    }
    return bars;
}

class Quarn2011WebHelpTablesTest : public Quarn2011WebHelpPlacedTest {
protected:
    // Passes on only success or failure. Tests that check the error text call the control
    // directly.
    bool addLink(const QString& name, const QString& link = u"t.htm"_s, qint32 options = 0,
                 qint32 row = 1)
    {
        QString error;
        return control->PageTableHeaderLinksAdd(name, link, error, {}, false, options, row);
    }
};

} // namespace

// Puts all column options through the same steps: read after a reset, read and write outside the
// range, write at both ends, reset again. A new column option belongs in this list.
TEST_F(Quarn2011WebHelpTablesTest, ColumnOptionsHoldColumnsOneToHundredAndAnnounceEveryWrite)
{
    const ColumnOptionCase cases[] = {
        flagOption("PageTableColumnBreak", &W::PageTableColumnBreak, &W::setPageTableColumnBreak),
        textOption("PageTableColumnColor", &W::PageTableColumnColor, &W::setPageTableColumnColor,
                   u"#FFFFFF"_s),
        flagOption("PageTableColumnExpose", &W::PageTableColumnExpose,
                   &W::setPageTableColumnExpose),
        flagOption("PageTableColumnHide", &W::PageTableColumnHide, &W::setPageTableColumnHide),
        textOption("PageTableColumnLink", &W::PageTableColumnLink, &W::setPageTableColumnLink),
        textOption("PageTableColumnLinkTT", &W::PageTableColumnLinkTT,
                   &W::setPageTableColumnLinkTT),
        textOption("PageTableColumnOrder", &W::PageTableColumnOrder, &W::setPageTableColumnOrder,
                   {}, u"String"_s),
        flagOption("PageTableColumnSort", &W::PageTableColumnSort, &W::setPageTableColumnSort),
        flagOption("PageTableColumnSubRecord", &W::PageTableColumnSubRecord,
                   &W::setPageTableColumnSubRecord),
        flagOption("PageTableColumnTotal", &W::PageTableColumnTotal, &W::setPageTableColumnTotal),
        textOption("PageTableColumnTotalFormat", &W::PageTableColumnTotalFormat,
                   &W::setPageTableColumnTotalFormat),
        flagOption("PageTableColumnTotalTime", &W::PageTableColumnTotalTime,
                   &W::setPageTableColumnTotalTime),
        textOption("PageTableColumnWidth", &W::PageTableColumnWidth, &W::setPageTableColumnWidth),
    };
    const QString announced = u"propertyChanged "_s;
    for (const ColumnOptionCase& option : cases) {
        SCOPED_TRACE(option.name);
        const QString name = QString::fromLatin1(option.name);
        EXPECT_EQ(option.read(*control, 1), option.reset);
        EXPECT_EQ(option.read(*control, 100), option.reset);
        // Both neighbours of the range and the extremes of the 16-bit column number, where an
        // index worked out without a check would go wrong.
        for (const qint16 X : {qint16(0), qint16(101), qint16(-1), qint16(32767), qint16(-32768)}) {
            EXPECT_EQ(option.read(*control, X), option.outside) << X;
        }

        log.entries.clear();
        // A write outside the range is still announced, but it stores nothing and does not spill
        // into columns 1 or 100.
        option.write(*control, 0);
        option.write(*control, 101);
        EXPECT_EQ(log.entries, QStringList({announced + name, announced + name}));
        EXPECT_EQ(option.read(*control, 0), option.outside);
        EXPECT_EQ(option.read(*control, 1), option.reset);
        EXPECT_EQ(option.read(*control, 100), option.reset);

        option.write(*control, 1);
        option.write(*control, 100);
        EXPECT_EQ(option.read(*control, 1), option.written);
        // Column 2 shows that writing column 1 changes one entry and not the whole option.
        EXPECT_EQ(option.read(*control, 2), option.reset);
        EXPECT_EQ(option.read(*control, 100), option.written);
        EXPECT_EQ(option.read(*control, 101), option.outside);

        // A reset gives all columns their values back without announcing it, unlike a write.
        log.entries.clear();
        control->PageReset();
        EXPECT_EQ(option.read(*control, 1), option.reset);
        EXPECT_EQ(option.read(*control, 100), option.reset);
        EXPECT_EQ(log.entries, QStringList());
    }
}

// Reading properties does not set up the column options or the bars; PageReset does. Until then
// the order is empty instead of "String", and links can be stored but no bar shows them.
TEST_F(Quarn2011WebHelpTablesTest, ARestoredInstanceHasEmptyColumnsAndNoBarUntilReset)
{
    EventLog restoredLog;
    auto restored = create(restoredLog);
    platform::PropertyBag bag;
    restored->UserControl_ReadProperties(bag);
    EXPECT_EQ(restored->PageTableColumnOrder(1), QString());
    EXPECT_EQ(restored->PageTableColumnOrder(100), QString());
    EXPECT_EQ(restored->PageTableColumnColor(1), QString());
    EXPECT_EQ(restored->PageTableColumnColor(0), u"#FFFFFF"_s);
    QString error;
    ASSERT_TRUE(restored->PageTableHeaderLinksAdd(u"Home"_s, u"index.htm"_s, error));
    // The link is in the store, so the missing bars come from their switches and not from an empty
    // store.
    EXPECT_EQ(restored->PageCreateTableMaxSubHeader(), 1);
    EXPECT_EQ(barsDrawn(*restored), QString());

    restored->PageReset();
    EXPECT_EQ(restored->PageTableColumnOrder(1), u"String"_s);
    EXPECT_EQ(restored->PageCreateTableMaxSubHeader(), 0);
    // The reset emptied the store, so the link has to be added again before the default bars, 2
    // and 3, have something to draw.
    ASSERT_TRUE(restored->PageTableHeaderLinksAdd(u"Home"_s, u"index.htm"_s, error));
    EXPECT_EQ(barsDrawn(*restored), u"23"_s);
}

// First gives options, bars, names, formats and links values unlike their defaults, so that each
// one left over after the reset would show.
TEST_F(Quarn2011WebHelpTablesTest,
       PageResetEmptiesTheStoreAndNamesTheNavigationUnannouncedUnpersisted)
{
    control->setPageTableColumnSort(3, true);
    control->setPageTableColumnColor(4, u"RED"_s);
    control->PageTableHeaderLinksShow(true, false, false, true);
    control->PageTableHeaderNavNames(u"1st"_s, u"Back"_s, u"On"_s, u"End"_s, u"Every"_s);
    ASSERT_TRUE(control->PageTableHeaderLinksFormat(1, 0, u"7"_s, false, false));
    // Row 4 would make the highest row 4 if the store were not emptied.
    ASSERT_TRUE(addLink(u"Home"_s, {}, 0, 4));
    // None of them is persisted.
    platform::PropertyBag before;
    control->UserControl_WriteProperties(before);
    EXPECT_EQ(before.names().filter(QRegularExpression(u"^PageTable"_s)), QStringList());

    log.entries.clear();
    control->PageReset();
    EXPECT_EQ(log.entries, QStringList());
    EXPECT_FALSE(control->PageTableColumnSort(3));
    EXPECT_EQ(control->PageTableColumnColor(4), QString());
    EXPECT_EQ(control->PageCreateTableMaxSubHeader(), 0);

    // The targets of the navigation links for first, previous, next, last and all. On a separate
    // page a link with one of these names and no target of its own takes its target from here.
    Access::setSeparateLinks(*control, u"f.htm"_s, u"p.htm"_s, u"n.htm"_s, u"l.htm"_s, u"a.htm"_s);
    control->PageTableHeaderLinksShow(true, false, false, false);
    for (const char* name : {"first", "previous", "next", "last", "all"}) {
        ASSERT_TRUE(addLink(QString::fromLatin1(name), {}));
    }
    // "First" and the others are the default names, so the "1st", "Back" and "On" given before the
    // reset are gone. The missing font size shows that the format for row 1 went too.
    EXPECT_EQ(drawBar(*control, 1, true).lines(),
              QStringList({u"{COLSPAN=\"3\"}&nbsp;<A HREF=\"f.htm\">First</A>&nbsp; "
                           u"<A HREF=\"p.htm\">Previous</A>&nbsp; <A HREF=\"n.htm\">Next</A>&nbsp; "
                           u"<A HREF=\"l.htm\">Last</A>&nbsp; <A HREF=\"a.htm\">All</A>&nbsp;"_s}));

    // Without an AllName the last name is "All".
    control->PageTableHeaderNavNames(u"a"_s, u"b"_s, u"c"_s, u"d"_s);
    EXPECT_TRUE(drawBar(*control, 1, true).lines().value(0).contains(u">All</A>"_s));
}

// The four lowest bits name the bars: 1, 2, 4 and 8 stand for bars 1, 2, 3 and 4. Options 5 is 1 +
// 4 and gives bars 1 and 3. Higher bits are ignored, and with none of the four set the link shows
// in all bars, so 16 acts like 0 and 17 like 1.
TEST_F(Quarn2011WebHelpTablesTest, OptionsOfALinkChooseItsBars)
{
    const struct {
        qint32 options;
        const char* bars;
    } cases[] = {
        {0, "1234"}, {16, "1234"}, {15, "1234"}, {5, "13"},    {1, "1"},
        {2, "2"},    {8, "4"},     {17, "1"},    {-1, "1234"}, {12, "34"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.options);
        control->PageTableHeaderLinksClear();
        // Must follow the clear, which sets the bars back to 2 and 3 and would hide what options 1
        // and 8 do.
        control->PageTableHeaderLinksShow(true, true, true, true);
        ASSERT_TRUE(addLink(u"Home"_s, u"index.htm"_s, row.options));
        EXPECT_EQ(barsDrawn(*control), QString::fromLatin1(row.bars));
    }
}

// Fills both stores to their limit and checks that the entry after the last is refused and leaves
// no trace.
TEST_F(Quarn2011WebHelpTablesTest, TheStoreHoldsHundredLinksAndFiftyFormats)
{
    control->PageTableHeaderLinksShow(true, false, false, false);
    for (qint32 n = 1; n <= 100; ++n) {
        // Starts with a text in it to show that a successful call empties it.
        QString error = u"stale"_s;
        ASSERT_TRUE(control->PageTableHeaderLinksAdd(u"L%1"_s.arg(n), u"t.htm"_s, error));
        ASSERT_EQ(error, QString());
    }
    QString error;
    // Asks for row 2 while all stored links are in row 1. If the refused link had raised the row
    // count, the check below would read 2.
    EXPECT_FALSE(control->PageTableHeaderLinksAdd(u"L101"_s, u"t.htm"_s, error, {}, false, 0, 2));
    EXPECT_EQ(error, u"Only 100 Header Links are allowed."_s);
    EXPECT_EQ(control->PageCreateTableMaxSubHeader(), 1);
    const QString row = drawBar(*control, 1).lines().value(0);
    EXPECT_TRUE(row.contains(u">L1</A>"_s));
    EXPECT_TRUE(row.contains(u">L100</A>"_s));
    EXPECT_FALSE(row.contains(u"L101"_s));

    // The fifty formats are for row 2, so the refused one for row 1 is the only one that could put
    // a SIZE into the row drawn below.
    for (qint32 n = 1; n <= 50; ++n) {
        ASSERT_TRUE(control->PageTableHeaderLinksFormat(2, 0, {}, false, false)) << n;
    }
    EXPECT_FALSE(control->PageTableHeaderLinksFormat(1, 0, u"7"_s, false, false));
    EXPECT_FALSE(drawBar(*control, 1).lines().value(0).contains(u"SIZE"_s));
}

// Clearing removes links and formats and also changes which bars are shown: 1 and 4 were chosen
// before, 2 and 3 are shown after.
TEST_F(Quarn2011WebHelpTablesTest, ClearEmptiesTheStoreAndChoosesTheBarsBelowAndAboveRepeat)
{
    control->PageTableHeaderLinksShow(true, false, false, true);
    ASSERT_TRUE(addLink(u"Old"_s));
    ASSERT_TRUE(control->PageTableHeaderLinksFormat(1, 0, u"7"_s, false, false));
    control->PageTableHeaderLinksClear();
    EXPECT_EQ(control->PageCreateTableMaxSubHeader(), 0);
    EXPECT_EQ(barsDrawn(*control), QString());

    ASSERT_TRUE(addLink(u"New"_s));
    EXPECT_EQ(barsDrawn(*control), u"23"_s);
    // The plain link without a font size shows that the format given to row 1 before the clear is
    // gone.
    EXPECT_EQ(drawBar(*control, 2).lines(),
              QStringList({u"{COLSPAN=\"3\"}&nbsp;<A HREF=\"t.htm\">New</A>&nbsp;"_s}));
}

// Row numbers outside 1 to 100 are moved to the nearest end: -3 becomes 1 and 500 becomes 100. The
// highest row in use sets the height of the bar.
TEST_F(Quarn2011WebHelpTablesTest, ARowIsKeptInsideTheBarsRows)
{
    control->PageTableHeaderLinksShow(true, false, true, false);
    EXPECT_EQ(control->PageCreateTableMaxSubHeader(), 0);
    ASSERT_TRUE(addLink(u"Low"_s, u"t.htm"_s, 0, -3));
    EXPECT_EQ(control->PageCreateTableMaxSubHeader(), 1);
    ASSERT_TRUE(addLink(u"High"_s, u"t.htm"_s, 0, 500));
    EXPECT_EQ(control->PageCreateTableMaxSubHeader(), 100);

    const Bar above = drawBar(*control, 1);
    ASSERT_EQ(above.rows, 100);
    // Above the header the rows run upwards, with row 1 at the bottom next to the header, so row
    // 100 is drawn first.
    const QStringList lines = above.lines();
    EXPECT_TRUE(lines.first().contains(u">High</A>"_s));
    EXPECT_TRUE(lines.last().contains(u">Low</A>"_s));
    // Rows without a link are drawn as well, with spaces only, so the two links keep their
    // distance.
    EXPECT_EQ(lines.at(1), u"{COLSPAN=\"3\"}&nbsp;&nbsp;&nbsp;"_s);
    const Bar aboveRepeat = drawBar(*control, 3);
    // Above the repeated header the order is the other way round, and row 1 comes first.
    EXPECT_TRUE(aboveRepeat.lines().first().contains(u">Low</A>"_s));
    EXPECT_TRUE(aboveRepeat.lines().last().contains(u">High</A>"_s));
}
