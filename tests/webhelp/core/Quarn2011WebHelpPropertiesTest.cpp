/*
 * Checks how a Quarn2011WebHelp control moves its settings to and from a PropertyBag, and what
 * setting, resetting or restoring them does to its state and to the event log. One table of names,
 * kinds and defaults feeds the round-trip test, where defaultOf and changedValue turn a row into
 * the value to store. The fixture makes controls by two routes that must not be mixed up:
 * initialised as new, or created and then filled from a bag. Tests then write the control into a
 * second bag and compare names, order and values. The log records what the control raises, so a
 * test clears it just before the step whose events it wants to judge.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include "platform/registry/PropertyBag.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using platform::PropertyBag;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

// Says how a row's default text becomes a QVariant: taken as it is, parsed as an int, compared
// with "True", or ignored for a picture. It also decides what changedValue can offer for the row.
enum Kind { Text, Long, Boolean, Picture };

// The default of "DirectoryRun": the folder of the library's file.
constexpr char kLibraryFolder[] = "";

// One stored value. The rows must stay in reading order, because the round-trip test derives the
// expected write order from them, and a row's position also feeds the number that changedValue
// makes up.
struct BagValue {
    // The key in the bag, which can differ from the property's name: EditFrameCaption, for
    // example, is stored as EditHTMLFrameCaption.
    const char* name;
    // Must suit defaultText, since defaultOf parses by this kind and reports no mismatch.
    Kind kind;
    // The default in text form, converted by defaultOf. For the DirectoryRun row the pointer
    // itself matters and not just the characters, so that row has to name kLibraryFolder.
    const char* defaultText;
};

// Every value of the bag in the order in which it is read, with the default
// it is read with.
const BagValue kBagValues[] = {
    {"ControlToolTip", Text, ""},
    {"DecimalDelimiter", Text, "."},
    {"DialogOnTop", Boolean, "False"},
    {"DirectoryHelp", Text, ""},
    {"DirectoryHelpRemote", Text, ""},
    {"DirectoryRun", Text, kLibraryFolder},
    {"EditHTMLActionCaption", Text, ""},
    {"EditHTMLColour", Long, "0"},
    {"EditHTMLEMailOptions", Text, "BE"},
    {"EditHTMLFontColour", Text, ""},
    {"EditHTMLFontFace", Text, "Arial, Helvetica"},
    {"EditHTMLFontSize", Text, ""},
    {"EditHTMLFrameCaption", Text, ""},
    {"EditHTMLGeneralName", Text, ""},
    {"EditHTMLGeneralParam1", Text, ""},
    {"EditHTMLGeneralParam2", Text, ""},
    {"EditHTMLGeneralParam3", Text, ""},
    {"EditHTMLGeneralValue1", Text, ""},
    {"EditHTMLGeneralValue2", Text, ""},
    {"EditHTMLGeneralValue3", Text, ""},
    {"EditHTMLHeight", Long, "0"},
    {"EditHTMLHelp", Text, ""},
    {"EditHTMLImageBorder", Text, "0"},
    {"EditHTMLImageHeight", Text, ""},
    {"EditHTMLImageOptions", Text, ""},
    {"EditHTMLImageWidth", Text, ""},
    {"EditHTMLInsertDirectory", Text, ""},
    {"EditHTMLInsertFile", Boolean, "False"},
    {"EditHTMLLeft", Long, "-1"},
    {"EditHTMLLineColour", Text, "BLACK"},
    {"EditHTMLLineHeight", Text, "4"},
    {"EditHTMLLineOptions", Text, "PC"},
    {"EditHTMLLineWidth", Text, "60%"},
    {"EditHTMLLinkOptions", Text, "B"},
    {"EditHTMLListItems", Long, "2"},
    {"EditHTMLListOptions", Text, "L"},
    {"EditHTMLRefreshCaption", Text, ""},
    {"EditHTMLTableBlank", Text, "&nbsp;"},
    {"EditHTMLTableColumns", Long, "2"},
    {"EditHTMLTableFont", Text, ""},
    {"EditHTMLTableOptions", Text, "FL"},
    {"EditHTMLTablePadding", Long, "5"},
    {"EditHTMLTableRows", Long, "2"},
    {"EditHTMLTableSpacing", Long, "5"},
    {"EditHTMLTop", Long, "-1"},
    {"EditHTMLWidth", Long, "0"},
    {"EditStyleBGAttach", Text, ""},
    {"EditStyleBGColour", Text, ""},
    {"EditStyleBGImage", Text, ""},
    {"EditStyleBGPosition", Text, ""},
    {"EditStyleBGRepeat", Text, ""},
    {"EditStyleBorder", Text, ""},
    {"EditStyleBorderColour", Text, ""},
    {"EditStyleBorderStyle", Text, ""},
    {"EditStyleBorderWidth", Text, ""},
    {"EditStyleClear", Text, ""},
    {"EditStyleColour", Text, ""},
    {"EditStyleFloat", Text, ""},
    {"EditStyleFontDecoration", Text, ""},
    {"EditStyleFontFamily", Text, "Arial, Helvetica"},
    {"EditStyleFontSize", Text, ""},
    {"EditStyleFontStyle", Text, ""},
    {"EditStyleFontWeight", Text, ""},
    {"EditStyleHeight", Text, ""},
    {"EditStyleLeft", Text, ""},
    {"EditStyleLetterSpacing", Text, ""},
    {"EditStyleLineHeight", Text, ""},
    {"EditStyleMargin", Text, ""},
    {"EditStylePadding", Text, ""},
    {"EditStylePosition", Text, ""},
    {"EditStyleTextAlign", Text, ""},
    {"EditStyleTextIdent", Text, ""},
    {"EditStyleTop", Text, ""},
    {"EditStyleVerticalAlign", Text, ""},
    {"EditStyleVisibility", Text, ""},
    {"EditStyleWidth", Text, ""},
    {"EditStyleWordSpacing", Text, ""},
    {"EditStyleZIndex", Text, ""},
    {"Enabled", Boolean, "True"},
    {"HelpAuthor", Text, ""},
    {"HelpBackground", Text, ""},
    {"HelpBackgroundColour", Text, ""},
    {"HelpCompany", Text, ""},
    {"HelpDelay", Long, "200"},
    {"HelpDescription", Text, ""},
    {"HelpFont", Text, ""},
    {"HelpKeywords", Text, ""},
    {"HelpLinkActiveColour", Text, ""},
    {"HelpLinkColour", Text, ""},
    {"HelpLinkVisibleColour", Text, ""},
    {"HelpMeta", Text, ""},
    {"HelpPageWidth", Long, "0"},
    {"HelpPart1", Text, ""},
    {"HelpPart2", Text, ""},
    {"HelpPart3", Text, ""},
    {"HelpRefresh", Long, "0"},
    {"HelpRefreshURL", Text, ""},
    {"HelpRemote", Boolean, "False"},
    {"HelpRobots", Text, ""},
    {"HelpTitle", Text, ""},
    {"HomePage", Text, ""},
    {"Icon", Picture, ""},
    {"IndexPage", Text, ""},
    {"Offline", Boolean, "True"},
    {"PageAnchorBottom", Text, ""},
    {"PageAnchorTop", Text, ""},
    {"PageAuthor", Text, ""},
    {"PageBackground", Text, ""},
    {"PageBackgroundColour", Text, ""},
    {"PageBodyPrefix", Text, ""},
    {"PageBodySuffix", Text, ""},
    {"PageCompany", Text, ""},
    {"PageDescription", Text, ""},
    {"PageFont", Text, ""},
    {"PageFontColour", Text, ""},
    {"PageFontFace", Text, ""},
    {"PageFontSize", Text, ""},
    {"PageFooter", Text, ""},
    {"PageHeader", Text, ""},
    {"PageKeywords", Text, ""},
    {"PageLinkActiveColour", Text, ""},
    {"PageLinkColour", Text, ""},
    {"PageLinkVisibleColour", Text, ""},
    {"PageMeta", Text, ""},
    {"PagePageWidth", Long, "0"},
    {"PageRefresh", Long, "0"},
    {"PageRefreshURL", Text, ""},
    {"PageRobots", Text, ""},
    {"PageSubTitle", Text, ""},
    {"PageTableAddExcel", Boolean, "False"},
    {"PageTableAddLeft", Text, "&nbsp;"},
    {"PageTableAddRight", Text, "&nbsp;"},
    {"PageTableAddSeparate", Boolean, "False"},
    {"PageTableAlign", Text, ""},
    {"PageTableBackground", Text, ""},
    {"PageTableBGColor", Text, ""},
    {"PageTableBodyColor", Text, ""},
    {"PageTableBodyColor2", Text, ""},
    {"PageTableBodyPattern", Long, "0"},
    {"PageTableBold", Boolean, "False"},
    {"PageTableBorder", Long, "0"},
    {"PageTableBorderColor", Text, ""},
    {"PageTableCellPadding", Long, "0"},
    {"PageTableCellSpacing", Long, "0"},
    {"PageTableColumnRecord", Long, "0"},
    {"PageTableCreateAll", Boolean, "True"},
    {"PageTableCreateAllSeparate", Boolean, "True"},
    {"PageTableHeaderAbove", Long, "0"},
    {"PageTableHeaderAlign", Text, "CENTER"},
    {"PageTableHeaderBelow", Long, "1"},
    {"PageTableHeaderBGColor", Text, ""},
    {"PageTableHeaderBold", Boolean, "True"},
    {"PageTableHeaderItalic", Boolean, "False"},
    {"PageTableHeaderLinksBold", Boolean, "False"},
    {"PageTableHeaderLinksItalic", Boolean, "False"},
    {"PageTableHeaderLinksSize", Text, ""},
    {"PageTableHeaderRepeat", Boolean, "False"},
    {"PageTableHeaderRNName", Text, "R/N"},
    {"PageTableHeaderSpace", Boolean, "False"},
    {"PageTableHeaderVAlign", Text, "TOP"},
    {"PageTableIgnoreBlankColumns", Boolean, "False"},
    {"PageTableIgnoreBlankRows", Boolean, "False"},
    {"PageTableItalic", Boolean, "False"},
    {"PageTableOrderDownTT", Text, ""},
    {"PageTableOrderUpTT", Text, ""},
    {"PageTableOrderUseNames", Boolean, "False"},
    {"PageTableRecordNumber", Boolean, "False"},
    {"PageTableRecordNumberBold", Boolean, "False"},
    {"PageTableRecordNumberItalic", Boolean, "False"},
    {"PageTableRecordNumberSort", Boolean, "False"},
    {"PageTableSeparateAbove", Long, "0"},
    {"PageTableSeparateBelow", Long, "0"},
    {"PageTableSeparateBetween", Long, "0"},
    {"PageTableSeparateHeaderField", Text, "RecordNumber"},
    {"PageTableSeparateHeaderLinks", Boolean, "False"},
    {"PageTableSeparateHeaderNav", Boolean, "False"},
    {"PageTableSeparateRecordOffset", Long, "0"},
    {"PageTableSeparateSortName", Boolean, "False"},
    {"PageTableSeparateSortValue", Boolean, "False"},
    {"PageTableSeparateTTTo", Text, ""},
    {"PageTableSpace", Boolean, "False"},
    {"PageTableSpaceHTML", Text, "&nbsp;&nbsp;"},
    {"PageTableTags", Text, ""},
    {"PageTableTotal", Boolean, "False"},
    {"PageTableTotalAbove", Long, "1"},
    {"PageTableTotalBelow", Long, "0"},
    {"PageTableTotalBold", Boolean, "False"},
    {"PageTableTotalBreak", Boolean, "False"},
    {"PageTableTotalBreakAbove", Long, "1"},
    {"PageTableTotalBreakBelow", Long, "1"},
    {"PageTableTotalBreakColour", Text, ""},
    {"PageTableTotalBreakLegend", Text, "Sub-Total"},
    {"PageTableTotalBreakSplit", Boolean, "False"},
    {"PageTableTotalColour", Text, ""},
    {"PageTableTotalColumn", Long, "1"},
    {"PageTableTotalFormat", Text, "#.00"},
    {"PageTableTotalFormatMaxPlaces", Long, "4"},
    {"PageTableTotalItalic", Boolean, "False"},
    {"PageTableTotalLegend", Text, "Total"},
    {"PageTableTotalSort", Boolean, "False"},
    {"PageTableTotalSortAbove", Long, "1"},
    {"PageTableTotalSortBelow", Long, "1"},
    {"PageTableTotalSortColour", Text, ""},
    {"PageTableTotalSortLegend", Text, "Sub-Total"},
    {"PageTableTotalSortSplit", Boolean, "False"},
    {"PageTableVAlign", Text, "TOP"},
    {"PageTableZeroBlank", Boolean, "True"},
    {"PageTitle", Text, ""},
    {"ProgramName", Text, "Quarn"},
    {"PullName", Text, "URLPull"},
    {"PullOptions", Long, "0"},
    {"PullPath", Text, ""},
    {"PullStopAfterBytes", Long, "0"},
    {"PullTimeout", Long, "0"},
    {"PullTimeoutInactive", Long, "0"},
    {"PullType", Text, "I"},
    {"PullURL", Text, ""},
    {"RegistryApp", Text, ""},
    {"SearchBody", Boolean, "True"},
    {"SearchHeader", Boolean, "False"},
    {"SearchLast", Text, ""},
    {"SearchLocation", Long, "3"},
    {"SearchMask", Text, "*.htm*"},
    {"SearchMatchCase", Boolean, "False"},
    {"SearchNoRobots", Boolean, "False"},
    {"SearchPage", Text, ""},
    {"SearchPart1", Text, ""},
    {"SearchPart3", Text, ""},
    {"SearchRemote", Boolean, "False"},
    {"SearchRemotePrefix", Text, "https://www.google.com/search?q="},
    {"SearchRemoteSuffix", Text, "&btnG=Google+Search"},
    {"SearchRemoveHTML", Boolean, "True"},
    {"SearchResults", Text, ""},
    {"SearchResultsLines", Text, "0"},
    {"SearchTitle", Boolean, "True"},
    {"SearchWholeWords", Boolean, "False"},
    {"StopPressed", Boolean, "False"},
    {"TestHyperlink", Boolean, "False"},
    {"TestImage", Boolean, "False"},
    {"ToolbarAddressButton", Boolean, "True"},
    {"ToolbarAddressLocked", Boolean, "False"},
    {"ToolbarAddressVisible", Boolean, "False"},
    {"ToolbarButtonHeight", Long, "0"},
    {"ToolbarButtonMargin", Long, "60"},
    {"ToolbarButtonSpace", Long, "120"},
    {"ToolbarButtonWidth", Long, "0"},
    {"ToolbarFormat", Text, ""},
    {"ToolbarHeight", Long, "0"},
    {"ToolbarVisible", Boolean, "False"},
    {"WorkFileNext", Long, "0"},
    {"WorkFileRoot", Text, "$$QuarnWH"},
};

// The built program keeps its libraries beside the executables.
QString libraryFolder()
{
    // The canonical path has symbolic links and ".." resolved, so DirectoryRun must be in that
    // same form for the string comparisons to hold. Qt returns an empty string here if the folder
    // does not exist.
    return QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath();
}

// Turns a row's text into the typed value that the control should treat as its default. Both the
// stored defaults and the flipped Booleans of changedValue come from here, so a wrong conversion
// would affect both halves of the round-trip test.
QVariant defaultOf(const BagValue& row)
{
    // Latin-1 is enough because the names and defaults in the table are plain ASCII.
    const QString text = QString::fromLatin1(row.defaultText);
    switch (row.kind) {
    case Text:
        // Compares addresses, not characters. Only a row initialised with kLibraryFolder itself
        // matches and gets the folder found at run time; a literal with the same text is another
        // object and would be handed back as plain text.
        return row.defaultText == kLibraryFolder ? libraryFolder() : text;
    case Long:
        // toInt gives 0 for text that is no number, so a mistyped Long default in the table would
        // pass for a real 0.
        return text.toInt();
    case Boolean:
        // Only the exact spelling "True" counts; any other text, "true" included, gives false.
        return text == u"True"_s;
    case Picture:
        // An invalid QVariant stands for "no picture".
        return {};
    }
    // Reached only if kind holds none of the four enumerators; it gives the function a return
    // value on that path too.
    return {};
}

// A value unlike the default and unlike every other row's.
QVariant changedValue(const BagValue& row, int index)
{
    switch (row.kind) {
    case Text:
        // The bag names differ from row to row, so the texts do as well. A value stored under the
        // wrong name therefore shows up as a mismatch.
        return QString::fromLatin1(row.name) + u" changed"_s;
    case Long:
        // The row index keeps the numbers apart, and starting at 1000 keeps them clear of the Long
        // defaults, the largest of which is 200 for HelpDelay. Row 7, EditHTMLColour, gets 1007.
        return 1000 + index;
    case Boolean:
        // A Boolean has just one value that is not its default, and only that one makes the
        // control write the entry back.
        return !defaultOf(row).toBool();
    case Picture:
        // No changed picture is offered, so the round-trip test leaves Icon out of the names it
        // expects. Pictures are covered by the test that passes a bag from one instance to
        // another.
        return {};
    }
    return {};
}

// A red square with its upper left quarter blue. The lack of symmetry means that a flipped,
// rotated or blank copy does not compare equal to it.
QPixmap testPicture()
{
    QPixmap picture(16, 16);
    picture.fill(Qt::red);
    // The painter is a temporary that is destroyed at the end of this statement. That ends the
    // painting before the pixmap is returned; a named painter would still be active on it at the
    // return.
    QPainter(&picture).fillRect(0, 0, 8, 8, Qt::blue);
    return picture;
}

// Supplies controls in the states a host can bring about. The log is taken by reference and goes
// on receiving events after the helper returns, so a test declares it before the control and
// thereby destroys it after the control.
class Quarn2011WebHelpPropertiesTest : public Quarn2011WebHelpTest {
protected:
    // A new instance, as a host places it for the first time.
    std::unique_ptr<W> placed(EventLog& log)
    {
        auto control = create(log);
        // Gives the control its defaults. A control that is only created lacks them, and
        // restored() depends on that difference.
        control->UserControl_InitProperties();
        return control;
    }
    // A new instance after `set` ran on it, with only what `set` raised in
    // the log.
    std::unique_ptr<W> placedThen(EventLog& log, const std::function<void(W&)>& set)
    {
        auto control = placed(log);
        // Initialising raises a StatusTextChange of its own, which would otherwise stand in front
        // of the events of `set`.
        log.entries.clear();
        set(*control);
        return control;
    }
    // An instance restored from a bag.
    std::unique_ptr<W> restored(EventLog& log, PropertyBag& bag)
    {
        auto control = create(log);
        // InitProperties is deliberately not run first: the values must come from the bag or from
        // the defaults used in reading. This is also why a restored control starts without room
        // for its help index.
        control->UserControl_ReadProperties(bag);
        return control;
    }
};

} // namespace

// A value equal to its default is dropped by the bag, so a new control should leave almost nothing
// behind. SearchResultsLines is the exception and appears even at 0; the other tests count on that
// one extra name too.
TEST_F(Quarn2011WebHelpPropertiesTest, NewInstanceSavedAtOnceStoresOnlySearchResultsLines)
{
    EventLog log;
    auto control = placed(log);
    PropertyBag bag;
    control->UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.names(), QStringList{u"SearchResultsLines"_s});
    // The stored form is the text "0" although the property is a number. Comparing with a text
    // QVariant pins down the type as well as the value.
    EXPECT_EQ(bag.ReadProperty(u"SearchResultsLines"_s), QVariant(u"0"_s));

    // Restoring that bag gives the new instance's values, and saves the same.
    EventLog restoredLog;
    // Apart from SearchResultsLines the bag has nothing to offer, so the values checked below come
    // from the defaults that reading falls back on. They are picked from the different kinds, with
    // several that are neither zero nor empty.
    auto second = restored(restoredLog, bag);
    EXPECT_EQ(second->HelpDelay(), 200);
    EXPECT_EQ(second->DecimalDelimiter(), u"."_s);
    EXPECT_EQ(second->DirectoryRun(), libraryFolder());
    // The comparison above would also hold if the control and libraryFolder() agreed on a wrong
    // folder. Finding the library file there ties the path to the disk.
    EXPECT_TRUE(QFileInfo::exists(second->DirectoryRun() + u"/libQorn2011WebHelp.so"_s));
    EXPECT_EQ(second->ToolbarButtonMargin(), 60);
    EXPECT_EQ(second->SearchLocation(), qwhSearchLocalRemote);
    EXPECT_EQ(second->SearchRemotePrefix(), u"https://www.google.com/search?q="_s);
    EXPECT_EQ(second->SearchResultsLines(), 0);
    EXPECT_EQ(second->EditHTMLLeft(), -1);
    EXPECT_EQ(second->PageTableTotalAbove(), qwhSpaceSpace);
    EXPECT_EQ(second->WorkFileRoot(), u"$$QuarnWH"_s);
    EXPECT_TRUE(second->Offline());
    EXPECT_TRUE(second->Enabled());
    EXPECT_TRUE(second->Icon().isNull());
    PropertyBag again;
    second->UserControl_WriteProperties(again);
    // Compares the saved forms of the bags, which covers values as well as names: reading and
    // writing again must change nothing.
    EXPECT_EQ(again.save(), bag.save());
}

// Runs the whole table through the control twice. With defaults in the bag nearly nothing may be
// written back, which shows that writing uses the same defaults as the table; with changed values
// the names, order and contents must all return.
TEST_F(Quarn2011WebHelpPropertiesTest, EveryValueIsReadAndWrittenUnderItsNameAgainstItsDefault)
{
    {
        SCOPED_TRACE("each value stored as its default is read and not written back");
        PropertyBag defaults;
        for (const BagValue& row : kBagValues) {
            // The bag would drop it; a host's older copy may still hold it.
            defaults.WriteProperty(QString::fromLatin1(row.name), defaultOf(row), u"-"_s);
        }
        EventLog log;
        auto control = restored(log, defaults);
        PropertyBag written;
        control->UserControl_WriteProperties(written);
        // If a property were written against a default other than the table's, its name would turn
        // up here as an extra entry.
        EXPECT_EQ(written.names(), QStringList{u"SearchResultsLines"_s});
    }
    {
        SCOPED_TRACE("each changed value comes back under its own name, in the write order");
        PropertyBag changed;
        QStringList writeOrder;
        int index = 0;
        for (const BagValue& row : kBagValues) {
            const QString name = QString::fromLatin1(row.name);
            // No default is passed, so the bag has nothing to compare the value with and keeps it.
            // The index must advance for each row, Icon included, because the check below rebuilds
            // the same numbers by counting in the same way.
            changed.WriteProperty(name, changedValue(row, index++));
            if (row.kind != Picture) {
                writeOrder << name;
            }
        }
        // Writing differs from reading in one place. The table has SearchMask, SearchMatchCase,
        // SearchNoRobots; moving the first to the index of the third gives SearchMatchCase,
        // SearchNoRobots, SearchMask. Both indexes are worked out before the move takes place.
        writeOrder.move(writeOrder.indexOf(u"SearchMask"_s),
                        writeOrder.indexOf(u"SearchNoRobots"_s));
        EventLog log;
        auto control = restored(log, changed);
        PropertyBag written;
        control->UserControl_WriteProperties(written);
        // Compares the complete list, so a missing name, an extra one or two in swapped places all
        // fail.
        EXPECT_EQ(written.names(), writeOrder);
        // Starts the count again so that changedValue yields the same number for a row as it did
        // when the bag was filled.
        index = 0;
        for (const BagValue& row : kBagValues) {
            SCOPED_TRACE(row.name);
            const QVariant expected = changedValue(row, index++);
            const QVariant value = written.ReadProperty(QString::fromLatin1(row.name));
            // Goes through the bag's own notion of equality instead of QVariant's, and prints the
            // value found when they differ.
            EXPECT_TRUE(PropertyBag::sameValue(value, expected)) << value.toString().toStdString();
        }
    }
}

// Shows what a stored value of the wrong type turns into. The fallback is the value a control has
// on creation, not the default for a missing entry: HelpDelay stored as "abc" reads as 0, whereas
// a missing HelpDelay reads as 200. Some rows do convert, and mark where the conversion stops.
TEST_F(Quarn2011WebHelpPropertiesTest, AStoredValueThatDoesNotConvertKeepsTheCreationValue)
{
    // `stored` goes into the bag under `bagName`, and `holds` then looks at the restored control.
    // `name` only labels a failure.
    struct Case {
        const char* name;
        const char* bagName;
        QVariant stored;
        std::function<bool(W&)> holds;
    };
    // Text must be a number as a whole, with blanks around it allowed: " 80 " gives 80 but "12abc"
    // gives 0, not 12. The value 12.5 lies halfway and goes to the even 12. 3000000000 is above
    // 2147483647, the largest 32-bit value, and gives 0. True becomes -1 as a number, and any
    // letter case of "true" is read as a Boolean.
    const Case cases[] = {
        {"number from letters", "HelpDelay", u"abc"_s, [](W& c) { return c.HelpDelay() == 0; }},
        {"number from a number's text", "HelpPageWidth", u" 80 "_s,
         [](W& c) { return c.HelpPageWidth() == 80; }},
        {"number rounded half to even", "PageTableBorder", 12.5,
         [](W& c) { return c.PageTableBorder() == 12; }},
        {"number with letters after it", "PullTimeout", u"12abc"_s,
         [](W& c) { return c.PullTimeout() == 0; }},
        {"number too large for a Long", "PullOptions", u"3000000000"_s,
         [](W& c) { return c.PullOptions() == 0; }},
        {"number from a Boolean", "ToolbarHeight", true,
         [](W& c) { return c.ToolbarHeight() == -1; }},
        {"enumeration from letters", "SearchLocation", u"local"_s,
         [](W& c) { return c.SearchLocation() == qwhSearchNone; }},
        {"Boolean from letters", "SearchBody", u"yes"_s, [](W& c) { return !c.SearchBody(); }},
        {"Boolean from its text in another case", "SearchTitle", u"tRUE"_s,
         [](W& c) { return c.SearchTitle(); }},
        {"Boolean from a number", "HelpRemote", -1, [](W& c) { return c.HelpRemote(); }},
        {"text from a Boolean", "ControlToolTip", true,
         [](W& c) { return c.ControlToolTip() == u"True"_s; }},
        {"text from a picture", "DecimalDelimiter", QVariant(testPicture()),
         [](W& c) { return c.DecimalDelimiter().isEmpty(); }},
        {"picture from a text", "Icon", u"icon.png"_s, [](W& c) { return c.Icon().isNull(); }},
        {"enabled state from letters", "Enabled", u"abc"_s, [](W& c) { return c.Enabled(); }},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PropertyBag bag;
        // Written without a default, so that the bag keeps the odd value whatever it is.
        bag.WriteProperty(QString::fromLatin1(row.bagName), row.stored);
        EventLog log;
        auto control = restored(log, bag);
        EXPECT_TRUE(row.holds(*control));
    }
    {
        // Kept apart from the table because it also checks the log. Offline reads as True when the
        // entry is missing, yet here it must be false, the state the browser pane already has.
        SCOPED_TRACE("offline mode from letters: the pane keeps its own");
        PropertyBag bag;
        bag.WriteProperty(u"Offline"_s, u"abc"_s);
        EventLog log;
        auto control = restored(log, bag);
        EXPECT_FALSE(control->Offline());
        // A failed conversion must not be announced as a change either; an empty filter result
        // means that no such entry was logged.
        EXPECT_EQ(log.entries.filter(u"propertyChanged"_s), QStringList());
    }
}

// Follows a bag from one control through its saved form into a second control. It first checks the
// stored names and types, then the values seen through the second control's getters, and last that
// values set back to their defaults leave the bag.
TEST_F(Quarn2011WebHelpPropertiesTest, ABagWrittenByOneInstanceConfiguresAnother)
{
    EventLog log;
    auto first = placed(log);
    first->setHelpPageWidth(80);
    first->setEditStyleFontStyle(u"italic"_s);
    // Set as a number but expected in the bag as the text "25", the same text form that the new
    // instance's 0 has.
    first->setSearchResultsLines(25);
    first->setOffline(false);
    first->setEnabled(false);
    first->setIcon(testPicture());
    first->setEditFrameCaption(u"Frame"_s);
    first->setEditHelp(u"Help text"_s);
    first->setPageTableTotalAbove(qwhSpaceLineDouble);
    first->setSearchLocation(qwhSearchLocal);
    // 5 shifted by 30 bits is 5368709120, more than 32 bits can hold, so the test fails if the
    // count is narrowed on its way. The cast has to come before the shift, as a plain int would
    // overflow.
    first->setPullStopAfterBytes(qint64(5) << 30);
    first->setHelpRefreshURL(u"next.html"_s);
    PropertyBag bag;
    first->UserControl_WriteProperties(bag);

    EXPECT_EQ(bag.ReadProperty(u"HelpPageWidth"_s), QVariant(80));
    EXPECT_EQ(bag.ReadProperty(u"SearchResultsLines"_s), QVariant(u"25"_s));
    EXPECT_EQ(bag.ReadProperty(u"EditHTMLFrameCaption"_s), QVariant(u"Frame"_s));
    EXPECT_EQ(bag.ReadProperty(u"EditHTMLHelp"_s), QVariant(u"Help text"_s));
    // The two captions must appear under their EditHTML names only; an entry under the property's
    // own name would be a second copy that reading ignores.
    EXPECT_FALSE(bag.contains(u"EditFrameCaption"_s));
    EXPECT_FALSE(bag.contains(u"EditHelp"_s));
    EXPECT_EQ(bag.ReadProperty(u"Offline"_s), QVariant(false));
    EXPECT_EQ(bag.ReadProperty(u"Enabled"_s), QVariant(false));

    // The host keeps the bag in its own file between sessions.
    PropertyBag loaded;
    // The values pass through the saved form here, so they have to survive being serialised, the
    // picture included. The test stops if loading fails, since what follows would only be checking
    // defaults.
    ASSERT_TRUE(loaded.load(bag.save()));
    EventLog secondLog;
    auto second = restored(secondLog, loaded);
    EXPECT_EQ(second->HelpPageWidth(), 80);
    EXPECT_EQ(second->EditStyleFontStyle(), u"italic"_s);
    EXPECT_EQ(second->SearchResultsLines(), 25);
    EXPECT_FALSE(second->Offline());
    // The restored mode must also have reached the browser, not just the control's own getter.
    EXPECT_FALSE(browserOf(*second)->Offline());
    EXPECT_FALSE(second->Enabled());
    // Asks the Qt widget itself, to show that the stored state disabled it and did not merely set
    // the property.
    EXPECT_FALSE(second->isEnabled());
    // QPixmap has no equality operator, so the pictures are compared as images, pixel by pixel.
    EXPECT_EQ(second->Icon().toImage(), testPicture().toImage());
    EXPECT_EQ(second->EditFrameCaption(), u"Frame"_s);
    EXPECT_EQ(second->EditHelp(), u"Help text"_s);
    EXPECT_EQ(second->PageTableTotalAbove(), qwhSpaceLineDouble);
    EXPECT_EQ(second->SearchLocation(), qwhSearchLocal);
    EXPECT_EQ(second->PullStopAfterBytes(), qint64(5) << 30);
    EXPECT_EQ(second->HelpRefreshURL(), u"next.html"_s);
    // Reading announces nothing: the host's copy is the one just read.
    EXPECT_EQ(secondLog.entries.filter(u"propertyChanged"_s), QStringList());

    {
        SCOPED_TRACE("a value back at its default is dropped from the bag");
        // 0 and the empty text are the defaults of these two rows, so writing has to treat them as
        // not worth storing.
        second->setHelpPageWidth(0);
        second->setEditStyleFontStyle(QString());
        // Starts from a copy that still holds both entries. Writing into an empty bag would only
        // show that nothing is added; this shows that the old entries are taken out.
        PropertyBag again = loaded;
        second->UserControl_WriteProperties(again);
        EXPECT_FALSE(again.contains(u"HelpPageWidth"_s));
        EXPECT_FALSE(again.contains(u"EditStyleFontStyle"_s));
    }
}

// Some properties can be reached by two names that share one value and one bag entry. A row sets
// the value by one name and reads it by the other, and the bag must hold it under the EditHTML
// name.
TEST_F(Quarn2011WebHelpPropertiesTest, StoredNamesAndSecondNames)
{
    // `name` is the property that is set and also the one that must be announced, while `bagName`
    // is where the value is stored.
    struct Case {
        const char* name;
        std::function<void(W&)> set;
        std::function<bool(const W&)> holds;
        const char* bagName;
        QVariant stored;
    };
    // Five rows set the short name and read the EditHTML one; the last goes the other way, which
    // shows that the sharing works in both directions.
    const Case cases[] = {
        {"EditActionCaption", [](W& c) { c.setEditActionCaption(u"Go"_s); },
         [](const W& c) { return c.EditHTMLActionCaption() == u"Go"_s; }, "EditHTMLActionCaption",
         u"Go"_s},
        {"EditHeight", [](W& c) { c.setEditHeight(4000); },
         [](const W& c) { return c.EditHTMLHeight() == 4000; }, "EditHTMLHeight", 4000},
        {"EditLeft", [](W& c) { c.setEditLeft(100); },
         [](const W& c) { return c.EditHTMLLeft() == 100; }, "EditHTMLLeft", 100},
        {"EditTop", [](W& c) { c.setEditTop(200); },
         [](const W& c) { return c.EditHTMLTop() == 200; }, "EditHTMLTop", 200},
        {"EditWidth", [](W& c) { c.setEditWidth(6000); },
         [](const W& c) { return c.EditHTMLWidth() == 6000; }, "EditHTMLWidth", 6000},
        {"EditHTMLLeft", [](W& c) { c.setEditHTMLLeft(7); },
         [](const W& c) { return c.EditLeft() == 7; }, "EditHTMLLeft", 7},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EventLog log;
        auto control = placedThen(log, row.set);
        EXPECT_TRUE(row.holds(*control));
        // The announcement carries the name that was used for setting, and there is just one:
        // setEditLeft(100) logs "propertyChanged EditLeft" and nothing for EditHTMLLeft, although
        // that value has changed too.
        EXPECT_EQ(log.entries, QStringList{u"propertyChanged "_s + QString::fromLatin1(row.name)});
        PropertyBag bag;
        control->UserControl_WriteProperties(bag);
        EXPECT_EQ(bag.ReadProperty(QString::fromLatin1(row.bagName)), row.stored);
    }
    {
        // Looks at reading: entries filed under the short names are not picked up, so the
        // properties stay empty. A host must keep the stored names exactly as they were written.
        SCOPED_TRACE("a value under the property's own name is no stored value");
        PropertyBag bag;
        bag.WriteProperty(u"EditFrameCaption"_s, u"Frame"_s);
        bag.WriteProperty(u"EditHelp"_s, u"Help"_s);
        bag.WriteProperty(u"EditActionCaption"_s, u"Go"_s);
        EventLog log;
        auto control = restored(log, bag);
        EXPECT_EQ(control->EditFrameCaption(), QString());
        EXPECT_EQ(control->EditHelp(), QString());
        EXPECT_EQ(control->EditActionCaption(), QString());
    }
}

// The default of this property is found at run time, so whether it is stored depends on where the
// library lies. Leaving it out lets a bag restored elsewhere follow the library's folder there.
TEST_F(Quarn2011WebHelpPropertiesTest, DirectoryRunIsStoredOnlyWhenItIsNotTheLibrarysFolder)
{
    EventLog log;
    auto control = placed(log);
    ASSERT_EQ(control->DirectoryRun(), libraryFolder());
    // Assigning the default by hand must count the same as never setting it: the decision rests on
    // the value, not on whether the setter was called.
    control->setDirectoryRun(libraryFolder());
    PropertyBag bag;
    control->UserControl_WriteProperties(bag);
    EXPECT_FALSE(bag.contains(u"DirectoryRun"_s));

    control->setDirectoryRun(u"/opt/quarn"_s);
    control->UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty(u"DirectoryRun"_s), QVariant(u"/opt/quarn"_s));
    EventLog restoredLog;
    // The temporary control lives until the comparison is done and is gone before its log is
    // destroyed.
    EXPECT_EQ(restored(restoredLog, bag)->DirectoryRun(), u"/opt/quarn"_s);
}

// Compares the whole log after one setter call, so an additional event fails the test just like a
// missing one. Properties that change the toolbar or its buttons must lay the control out again;
// the others must not.
TEST_F(Quarn2011WebHelpPropertiesTest, SettingAPersistedPropertyAnnouncesItAndTheLayoutOnesLayOut)
{
    struct Case {
        const char* name;
        std::function<void(W&)> set;
        // True if the setter must also run the resize, which the log shows by its status text.
        bool laysOut;
    };
    // The rows that lay out are the toolbar properties and the three page names HomePage,
    // IndexPage and SearchPage. The remaining rows sample the other kinds of value: numbers,
    // Booleans, texts, enumerations and the picture.
    const Case cases[] = {
        {"ToolbarAddressButton", [](W& c) { c.setToolbarAddressButton(false); }, true},
        {"ToolbarAddressLocked", [](W& c) { c.setToolbarAddressLocked(true); }, true},
        {"ToolbarAddressVisible", [](W& c) { c.setToolbarAddressVisible(true); }, true},
        {"ToolbarButtonHeight", [](W& c) { c.setToolbarButtonHeight(400); }, true},
        {"ToolbarButtonMargin", [](W& c) { c.setToolbarButtonMargin(30); }, true},
        {"ToolbarButtonSpace", [](W& c) { c.setToolbarButtonSpace(60); }, true},
        {"ToolbarButtonWidth", [](W& c) { c.setToolbarButtonWidth(400); }, true},
        {"ToolbarFormat", [](W& c) { c.setToolbarFormat(u"Back"_s); }, true},
        {"ToolbarHeight", [](W& c) { c.setToolbarHeight(600); }, true},
        {"ToolbarVisible", [](W& c) { c.setToolbarVisible(true); }, true},
        {"HomePage", [](W& c) { c.setHomePage(u"home.html"_s); }, true},
        {"IndexPage", [](W& c) { c.setIndexPage(u"index.html"_s); }, true},
        {"SearchPage", [](W& c) { c.setSearchPage(u"search.html"_s); }, true},
        {"SearchLocation", [](W& c) { c.setSearchLocation(qwhSearchNone); }, false},
        {"SearchResultsLines", [](W& c) { c.setSearchResultsLines(3); }, false},
        {"Offline", [](W& c) { c.setOffline(false); }, false},
        {"Enabled", [](W& c) { c.setEnabled(false); }, false},
        {"Icon", [](W& c) { c.setIcon(testPicture()); }, false},
        {"EditFrameCaption", [](W& c) { c.setEditFrameCaption(u"F"_s); }, false},
        {"EditHelp", [](W& c) { c.setEditHelp(u"H"_s); }, false},
        {"HelpDelay", [](W& c) { c.setHelpDelay(50); }, false},
        {"HelpRefreshURL", [](W& c) { c.setHelpRefreshURL(u"r.html"_s); }, false},
        {"PageTableBodyPattern", [](W& c) { c.setPageTableBodyPattern(qwhPatternRows); }, false},
        {"PullStopAfterBytes", [](W& c) { c.setPullStopAfterBytes(10); }, false},
        {"DialogOnTop", [](W& c) { c.setDialogOnTop(true); }, false},
        {"WorkFileNext", [](W& c) { c.setWorkFileNext(3); }, false},
        {"ControlToolTip", [](W& c) { c.setControlToolTip(u"Tip"_s); }, false},
        {"StopPressed", [](W& c) { c.setStopPressed(true); }, false},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        EventLog log;
        const auto control = placedThen(log, row.set);
        // The order matters: the change is announced first and the resize follows. For
        // ToolbarHeight the log must read "propertyChanged ToolbarHeight", then "StatusTextChange
        // Web Help - Resize".
        QStringList expected{u"propertyChanged "_s + QString::fromLatin1(row.name)};
        if (row.laysOut) {
            expected << u"StatusTextChange Web Help - Resize"_s;
        }
        EXPECT_EQ(log.entries, expected);
    }
}

// Changes properties, timer, flags, lists and index on a control that is already initialised, then
// initialises it again. No property change may be announced, though one status text is raised.
TEST_F(Quarn2011WebHelpPropertiesTest, InitPropertiesResetsTheInstanceAndAnnouncesNothing)
{
    EventLog log;
    auto control = placed(log);
    // Everything that InitProperties sets, changed first.
    control->setHelpDelay(5);
    control->setHelpRemote(true);
    control->setHelpTitle(u"Title"_s);
    control->setHelpPageWidth(72);
    control->setHomePage(u"home.html"_s);
    control->setIndexPage(u"index.html"_s);
    control->setPageTitle(u"Page"_s);
    control->setPageTableTotalLegend(u"Sum"_s);
    control->setPullName(u"Other"_s);
    control->setEditHTMLFontFace(u"Serif"_s);
    control->setDecimalDelimiter(u","_s);
    control->setToolbarVisible(true);
    control->setToolbarAddressVisible(true);
    control->setWorkFileRoot(u"Work"_s);
    control->setSearchResultsLines(9);
    control->setOffline(false);
    control->setEnabled(false);
    control->setIcon(testPicture());
    // The timer and the flag beside it are separate pieces of state, so both are switched on here
    // and both must be off afterwards.
    auto* tmrClock = child<QTimer>(*control, "tmrClock");
    tmrClock->start();
    Access::setClockRunning(*control, true);
    Access::setHelpEditorRectangle(*control, 10, 20, 300, 400);
    Access::separatePageFields(*control) = 3;
    Access::hiddenButtonCount(*control) = 4;
    Access::searchLoaded(*control) = true;
    // Marks an entry near the start and the very last one of each list, so that a reset which
    // clears only part of a list is noticed.
    for (QStringList* list : Access::editorLists(*control)) {
        (*list)[1] = u"first"_s;
        list->last() = u"last"_s;
    }
    control->IndexAdd(u"a.html"_s, u"A"_s);
    child<QLineEdit>(*control, "txtURL")->setText(u"http://example.org/"_s);
    // Checks that the address box really came into view; otherwise finding it hidden at the end
    // would prove nothing. isHidden is used because isVisible would also depend on the parent
    // windows being shown.
    ASSERT_FALSE(child<QLineEdit>(*control, "txtURL")->isHidden());

    log.entries.clear();
    control->UserControl_InitProperties();
    // The many values reset inside must not be announced one by one, and hiding the address bar
    // must not log a resize.
    EXPECT_EQ(log.entries, QStringList{u"StatusTextChange Web Help - Init Properties"_s});

    EXPECT_FALSE(tmrClock->isActive());
    EXPECT_FALSE(Access::clockRunning(*control));
    // Left and top go back to -1, width and height to 0, the same values as the defaults of
    // EditHTMLLeft, EditHTMLTop, EditHTMLWidth and EditHTMLHeight.
    EXPECT_EQ(Access::helpEditorRectangle(*control), (QList<qint32>{-1, -1, 0, 0}));
    EXPECT_EQ(Access::separatePageFields(*control), 0);
    EXPECT_EQ(Access::hiddenButtonCount(*control), 0);
    EXPECT_FALSE(Access::searchLoaded(*control));
    const QList<QStringList*> lists = Access::editorLists(*control);
    for (qsizetype i = 0; i < lists.size(); ++i) {
        SCOPED_TRACE(i);
        // The first eight lists must have 51 empty entries and the later ones 11, so their highest
        // indexes are 50 and 10. Comparing whole lists checks both the size and that the marks are
        // gone, and the order of editorLists decides which size applies.
        EXPECT_EQ(*lists[i], QStringList(i < 8 ? 51 : 11));
    }
    EXPECT_EQ(Access::indexCount(*control), 0);
    // Initialising empties the index but keeps a first block of 500 ready, unlike a restored
    // control, which starts with none.
    EXPECT_EQ(Access::indexCapacity(*control), 500);
    EXPECT_TRUE(control->Offline());
    EXPECT_EQ(control->HelpDelay(), 200);
    for (const char* name : {"lblURL", "txtURL", "cmdURL"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(child<QWidget>(*control, name)->isHidden());
    }
    EXPECT_EQ(child<QLineEdit>(*control, "txtURL")->text(), QString());

    // Only what a new instance leaves as created keeps the changes.
    EXPECT_FALSE(control->Enabled());
    EXPECT_FALSE(control->Icon().isNull());
    PropertyBag bag;
    control->UserControl_WriteProperties(bag);
    // Besides the SearchResultsLines entry that is written in any case, only the two untouched
    // properties remain. Any other name here would be a property that was changed above and not
    // brought back to its default.
    EXPECT_EQ(bag.names(), (QStringList{u"Enabled"_s, u"Icon"_s, u"SearchResultsLines"_s}));
}

// Two reset calls cover different groups of properties. After each, the test reads values from the
// other group as well, so a reset that reaches too far fails along with one that does too little.
TEST_F(Quarn2011WebHelpPropertiesTest, TheResetServicesResetTheirOwnValuesOnly)
{
    EventLog log;
    auto control = placed(log);
    control->setHelpDelay(5);
    control->setHelpRemote(true);
    control->setHelpTitle(u"Title"_s);
    control->setHelpRefresh(30);
    control->setIndexPage(u"index.html"_s);
    control->setPageTitle(u"Page"_s);
    control->setPageTableZeroBlank(false);
    control->setPageTableSeparateBelow(qwhSpaceLine);

    log.entries.clear();
    // Clears the help page's title and refresh time, but leaves HelpDelay and HelpRemote alone
    // although their names also begin with Help.
    control->HelpPageInitialise();
    EXPECT_EQ(control->HelpTitle(), QString());
    EXPECT_EQ(control->HelpRefresh(), 0);
    EXPECT_EQ(control->HelpDelay(), 5);
    EXPECT_TRUE(control->HelpRemote());
    EXPECT_EQ(control->IndexPage(), u"index.html"_s);
    EXPECT_EQ(control->PageTitle(), u"Page"_s);

    control->PageReset();
    EXPECT_EQ(control->PageTitle(), QString());
    // Reset means back to the default, which is True for this property, and not simply to false.
    EXPECT_TRUE(control->PageTableZeroBlank());
    EXPECT_EQ(control->PageTableSeparateBelow(), qwhSpaceNone);
    EXPECT_EQ(control->HelpDelay(), 5);
    EXPECT_EQ(control->IndexPage(), u"index.html"_s);

    control->DialogHTMLFragmentHideClear();
    // Covers the three calls made since the log was cleared: neither the two resets nor hiding the
    // dialog may raise an event, even though property values changed.
    EXPECT_EQ(log.entries, QStringList());
}

// Follows the count and the reserved room separately, from no room through the first block to the
// second and back. Entries are numbered from 1.
TEST_F(Quarn2011WebHelpPropertiesTest, TheHelpIndexGrowsInStepsOf500)
{
    EventLog log;
    PropertyBag bag;
    auto control = restored(log, bag);
    // A restored instance has no room made yet.
    EXPECT_EQ(Access::indexCount(*control), 0);
    EXPECT_EQ(Access::indexCapacity(*control), 0);

    // The first entry forces the first block, so the room goes from 0 straight to 500.
    control->IndexAdd(u"a.html"_s, u"Alpha"_s, true, u"alpha"_s, u"A"_s);
    EXPECT_EQ(Access::indexCount(*control), 1);
    EXPECT_EQ(Access::indexCapacity(*control), 500);
    // The fields are joined by "|" in the order of the arguments, and the third reads "indent" for
    // true and is empty for false.
    EXPECT_EQ(Access::indexEntry(*control, 1), u"a.html|Alpha|indent|alpha|A"_s);
    // Adds 500 more, numbered so that an entry's title equals its position. Entry 500 still fits
    // the first block, and entry 501 is the one that makes the room grow to 1000.
    for (int i = 2; i <= 501; ++i) {
        control->IndexAdd(QString(), QString::number(i));
    }
    EXPECT_EQ(Access::indexCount(*control), 501);
    EXPECT_EQ(Access::indexCapacity(*control), 1000);
    // Growing must carry the old entries over; this one and the pair on either side of the block's
    // edge would show a loss or a shift by one.
    EXPECT_EQ(Access::indexEntry(*control, 1), u"a.html|Alpha|indent|alpha|A"_s);
    EXPECT_EQ(Access::indexEntry(*control, 500), u"|500|||"_s);
    EXPECT_EQ(Access::indexEntry(*control, 501), u"|501|||"_s);

    // Clearing brings the room back to a single block instead of keeping 1000 or dropping to 0,
    // and blanks the entries: number 1 can still be read but has nothing between its separators.
    control->IndexClear();
    EXPECT_EQ(Access::indexCount(*control), 0);
    EXPECT_EQ(Access::indexCapacity(*control), 500);
    EXPECT_EQ(Access::indexEntry(*control, 1), u"||||"_s);
}
