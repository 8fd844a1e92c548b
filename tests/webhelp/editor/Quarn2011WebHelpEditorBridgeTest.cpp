/*
 * Checks how settings pass between the control and its editor window: options copied in when a run
 * starts, fields copied back when it ends, and the captions, sizes and hidden buttons that setup
 * applies. Each test makes a window with newWindow, which attaches it to the control, then calls
 * setup and, where values travel, editFormLoadSettings. The way back is either a direct
 * editFormSaveSettings or closeWindow, whose return events make the control take the values over.
 * The control lives through a whole test while windows are replaced, so options set on it carry
 * over from one table row to the next.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/forms/Controls.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "tests/webhelp/core/WebHelpControlFixture.h"
#include "tests/webhelp/editor/EditorWindowSupport.h"
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <variant>

namespace quarntest {
namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;
using F = frmQuarn2011WebHelpHTMLFragment;

// One control over a fake browser, an editor window held as a run holds
// it, at 15 twips per pixel.
class EditorBridgeTest : public WebHelpControlFixture {
protected:
    // The scale and the screen are static settings, so they are in place before the base fixture
    // starts. At 15 twips per pixel the setup position of 1200 and 1500 twips is 80 and 100
    // pixels.
    void SetUp() override
    {
        platform::Metrics::setTwipsPerPixel(15, 15);
        platform::Screen::setTestScreen({0, 0, 1280, 1024});
        WebHelpControlFixture::SetUp();
    }
    // The window goes first, while the control is still there, because the control was handed a
    // plain pointer to it. The static settings are reset last so that they do not reach into other
    // tests.
    void TearDown() override
    {
        window.reset();
        WebHelpControlFixture::TearDown();
        platform::Metrics::setTwipsPerPixel(0, 0);
        platform::Screen::setTestScreen({});
    }
    // Each call destroys the window made before, so a reference from an earlier call must not be
    // used afterwards. The new window is built before the old one goes, and the control points at
    // the old one until attachEditor runs.
    EditorWindow& newWindow(const QString& editType = QStringLiteral("H"))
    {
        window = std::make_unique<EditorWindow>();
        window->EditType = editType;
        Access::attachEditor(*control, window.get());
        return *window;
    }
    // Needs an attached window, so newWindow comes first. Note the order of height before width. A
    // width of 0 falls back to the control's EditWidth, and if that is 0 too the window keeps its
    // own.
    void setup(const QString& mode = QStringLiteral("H"), qint32 height = 0, qint32 width = 0)
    {
        Access::editFormSetup(*control, mode, 1200, 1500, QStringLiteral("/frag/"), height, width);
    }
    // Closes a full-mode window as the user would, raising its return events.
    void closeWindow()
    {
        // The window is shown first so that the close is that of an open window, as in a run.
        window->show();
        window->close();
    }

    std::unique_ptr<EditorWindow> window;
    // Outlives the control, which still speaks while it goes.
    EventLog events;
};

// The 62 options that travel both ways, each with its window field.
struct TextRow {
    // This is both the label in failures and the name expected behind "propertyChanged ", so it
    // has to match the option's spelling exactly.
    const char* option;
    // The member pointers fix the exact signatures, so changing a setter, getter or field type on
    // either class stops the table from compiling.
    void (W::*set)(const QString&);
    QString (W::*get)() const;
    QString F::*field;
};
// Same layout as the text row but a separate type, which lets the visitors below choose their
// values by type.
struct NumberRow {
    const char* option;
    void (W::*set)(qint32);
    qint32 (W::*get)() const;
    qint32 F::*field;
};
using OptionRow = std::variant<TextRow, NumberRow>;

// Builds the whole row from two names. TEXT_OPTION(EditStyleTop, ReturnStyleTop) gives the text
// "EditStyleTop", the setter setEditStyleTop, the getter EditStyleTop and the window field
// ReturnStyleTop. An option can be listed only if its setter is its name with "set" in front.
#define TEXT_OPTION(OPTION, FIELD)                                                                 \
    TextRow                                                                                        \
    {                                                                                              \
#OPTION, &W::set##OPTION, &W::OPTION, &F::FIELD                                            \
    }
// Using the wrong one of the two macros for an option fails to compile, as its member pointers do
// not fit the row type.
#define NUMBER_OPTION(OPTION, FIELD)                                                               \
    NumberRow                                                                                      \
    {                                                                                              \
#OPTION, &W::set##OPTION, &W::OPTION, &F::FIELD                                            \
    }

// The position in this table is part of each test value, and EditHTMLColour has to stay first: the
// round trip test expects the swatch to hold 1000, which is the number given to row 0. Add new
// rows further down.
const OptionRow kOptions[] = {
    NUMBER_OPTION(EditHTMLColour, ReturnColour),
    TEXT_OPTION(EditHTMLEMailOptions, ReturnEMailOptions),
    TEXT_OPTION(EditStyleBGAttach, ReturnStyleBGAttach),
    TEXT_OPTION(EditStyleBGColour, ReturnStyleBGColour),
    TEXT_OPTION(EditStyleBGImage, ReturnStyleBGImage),
    TEXT_OPTION(EditStyleBGPosition, ReturnStyleBGPosition),
    TEXT_OPTION(EditStyleBGRepeat, ReturnStyleBGRepeat),
    TEXT_OPTION(EditStyleBorder, ReturnStyleBorder),
    TEXT_OPTION(EditStyleBorderColour, ReturnStyleBorderColour),
    TEXT_OPTION(EditStyleBorderStyle, ReturnStyleBorderStyle),
    TEXT_OPTION(EditStyleBorderWidth, ReturnStyleBorderWidth),
    TEXT_OPTION(EditStyleClear, ReturnStyleClear),
    TEXT_OPTION(EditStyleColour, ReturnStyleColour),
    TEXT_OPTION(EditStyleFloat, ReturnStyleFloat),
    TEXT_OPTION(EditStyleFontDecoration, ReturnStyleFontDecoration),
    TEXT_OPTION(EditStyleFontFamily, ReturnStyleFontFamily),
    TEXT_OPTION(EditStyleFontSize, ReturnStyleFontSize),
    TEXT_OPTION(EditStyleFontStyle, ReturnStyleFontStyle),
    TEXT_OPTION(EditStyleFontWeight, ReturnStyleFontWeight),
    TEXT_OPTION(EditStyleHeight, ReturnStyleHeight),
    TEXT_OPTION(EditStyleLeft, ReturnStyleLeft),
    TEXT_OPTION(EditStyleLetterSpacing, ReturnStyleLetterSpacing),
    TEXT_OPTION(EditStyleLineHeight, ReturnStyleLineHeight),
    TEXT_OPTION(EditStyleMargin, ReturnStyleMargin),
    TEXT_OPTION(EditStylePadding, ReturnStylePadding),
    TEXT_OPTION(EditStylePosition, ReturnStylePosition),
    TEXT_OPTION(EditStyleTextAlign, ReturnStyleTextAlign),
    TEXT_OPTION(EditStyleTextIdent, ReturnStyleTextIdent),
    TEXT_OPTION(EditStyleTop, ReturnStyleTop),
    TEXT_OPTION(EditStyleVerticalAlign, ReturnStyleVerticalAlign),
    TEXT_OPTION(EditStyleVisibility, ReturnStyleVisibility),
    TEXT_OPTION(EditStyleWidth, ReturnStyleWidth),
    TEXT_OPTION(EditStyleWordSpacing, ReturnStyleWordSpacing),
    TEXT_OPTION(EditStyleZIndex, ReturnStyleZIndex),
    TEXT_OPTION(EditHTMLFontFace, ReturnFontFace),
    TEXT_OPTION(EditHTMLFontSize, ReturnFontSize),
    TEXT_OPTION(EditHTMLFontColour, ReturnFontColour),
    TEXT_OPTION(EditHTMLGeneralName, ReturnGeneralName),
    TEXT_OPTION(EditHTMLGeneralParam1, ReturnGeneralParam1),
    TEXT_OPTION(EditHTMLGeneralParam2, ReturnGeneralParam2),
    TEXT_OPTION(EditHTMLGeneralParam3, ReturnGeneralParam3),
    TEXT_OPTION(EditHTMLGeneralValue1, ReturnGeneralValue1),
    TEXT_OPTION(EditHTMLGeneralValue2, ReturnGeneralValue2),
    TEXT_OPTION(EditHTMLGeneralValue3, ReturnGeneralValue3),
    TEXT_OPTION(EditHTMLImageBorder, ReturnImageBorder),
    TEXT_OPTION(EditHTMLImageHeight, ReturnImageHeight),
    TEXT_OPTION(EditHTMLImageOptions, ReturnImageOptions),
    TEXT_OPTION(EditHTMLImageWidth, ReturnImageWidth),
    TEXT_OPTION(EditHTMLLineColour, ReturnLineColour),
    TEXT_OPTION(EditHTMLLineHeight, ReturnLineHeight),
    TEXT_OPTION(EditHTMLLineWidth, ReturnLineWidth),
    TEXT_OPTION(EditHTMLLineOptions, ReturnLineOptions),
    TEXT_OPTION(EditHTMLLinkOptions, ReturnLinkOptions),
    NUMBER_OPTION(EditHTMLListItems, ReturnListItems),
    TEXT_OPTION(EditHTMLListOptions, ReturnListOptions),
    TEXT_OPTION(EditHTMLTableBlank, ReturnTableBlank),
    NUMBER_OPTION(EditHTMLTableColumns, ReturnTableColumns),
    TEXT_OPTION(EditHTMLTableFont, ReturnTableFont),
    TEXT_OPTION(EditHTMLTableOptions, ReturnTableOptions),
    NUMBER_OPTION(EditHTMLTablePadding, ReturnTablePadding),
    NUMBER_OPTION(EditHTMLTableRows, ReturnTableRows),
    NUMBER_OPTION(EditHTMLTableSpacing, ReturnTableSpacing),
};

#undef TEXT_OPTION
#undef NUMBER_OPTION

// Both row types have an option member of the same type, which std::visit needs: every alternative
// must return the same type.
const char* nameOf(const OptionRow& row)
{
    return std::visit([](const auto& r) { return r.option; }, row);
}

// Each option gets a value of its own, so two options wired to each other's fields are caught: row
// 5 sends "in 5" and row 6 "in 6", and a swap shows up in both.
TEST_F(EditorBridgeTest, EveryOptionTravelsIntoTheWindowAndBackAnnounced)
{
    // A row added or lost by accident fails here; a deliberate change to the table needs this
    // number changed too.
    EXPECT_EQ(std::size(kOptions), 62u);
    EditorWindow& w = newWindow();
    setup();
    for (qsizetype i = 0; i < qsizetype(std::size(kOptions)); ++i) {
        std::visit(
            [&](const auto& row) {
                using Row = std::decay_t<decltype(row)>;
                // The branch has to be chosen at compile time, since a text setter would not
                // accept the number and the other way round. The decay above strips const and the
                // reference, without which the comparison with TextRow would be false for every
                // row.
                if constexpr (std::is_same_v<Row, TextRow>) {
                    (control.get()->*row.set)(QStringLiteral("in %1").arg(i));
                } else {
                    (control.get()->*row.set)(qint32(1000 + i));
                }
            },
            kOptions[i]);
    }
    // False stands for a run outside full mode, in which the history lists stay out of the
    // exchange.
    Access::editFormLoadSettings(*control, false);
    for (qsizetype i = 0; i < qsizetype(std::size(kOptions)); ++i) {
        SCOPED_TRACE(nameOf(kOptions[i]));
        std::visit(
            [&](const auto& row) {
                using Row = std::decay_t<decltype(row)>;
                if constexpr (std::is_same_v<Row, TextRow>) {
                    EXPECT_EQ(w.*row.field, QStringLiteral("in %1").arg(i));
                    // Each field is overwritten as soon as it has been checked, so the values read
                    // back later can only have come from the window: "out 5" replaces "in 5" and
                    // 2005 would replace 1005.
                    w.*row.field = QStringLiteral("out %1").arg(i);
                } else {
                    EXPECT_EQ(w.*row.field, qint32(1000 + i));
                    w.*row.field = qint32(2000 + i);
                }
            },
            kOptions[i]);
    }
    // The load put row 0's value into the swatch as well. ReturnColour is 2000 by now, and writing
    // that field directly does not move the swatch.
    EXPECT_EQ(w.SwatchColour(), 1000);

    // Listening starts after the setters have run, so the entries come from the save alone.
    events.listen(*control);
    Access::editFormSaveSettings(*control);
    for (qsizetype i = 0; i < qsizetype(std::size(kOptions)); ++i) {
        SCOPED_TRACE(nameOf(kOptions[i]));
        std::visit(
            [&](const auto& row) {
                using Row = std::decay_t<decltype(row)>;
                if constexpr (std::is_same_v<Row, TextRow>) {
                    EXPECT_EQ((control.get()->*row.get)(), QStringLiteral("out %1").arg(i));
                } else {
                    EXPECT_EQ((control.get()->*row.get)(), qint32(2000 + i));
                }
            },
            kOptions[i]);
        // Contains is enough here; the next test counts the announcements.
        EXPECT_TRUE(events.entries.contains(QStringLiteral("propertyChanged ") +
                                            QString::fromLatin1(nameOf(kOptions[i]))));
    }
}

TEST_F(EditorBridgeTest, AnUnchangedRunStillAnnouncesEveryOption)
{
    newWindow();
    setup();
    Access::editFormLoadSettings(*control, false);
    events.listen(*control);
    // Nothing was edited in between, so the fields still hold what the load gave them. The save
    // must announce every option all the same, and exactly once, rather than compare old with new.
    Access::editFormSaveSettings(*control);
    for (const OptionRow& row : kOptions) {
        EXPECT_EQ(events.entries.count(QStringLiteral("propertyChanged ") +
                                       QString::fromLatin1(nameOf(row))),
                  1)
            << nameOf(row);
    }
}

// One option fills two places on the way in, ReturnColour and the swatch. On the way back they
// hold different colours, 0x00FF00 and 0xFF0000, and the first one wins.
TEST_F(EditorBridgeTest, TheSwatchGoesInButOnlyTheColourFieldComesBack)
{
    EditorWindow& w = newWindow();
    setup();
    control->setEditHTMLColour(0x0000FF);
    Access::editFormLoadSettings(*control, false);
    EXPECT_EQ(w.SwatchColour(), 0x0000FF);
    w.ReturnColour = 0x00FF00;
    w.setSwatchColour(0xFF0000);
    Access::editFormSaveSettings(*control);
    EXPECT_EQ(control->EditHTMLColour(), 0x00FF00);
}

TEST_F(EditorBridgeTest, FindSettingsAndInsertLibraryOptions)
{
    EditorWindow& w = newWindow();
    setup();
    // The order is text to find, end of range, replacement, match case, whole words, as the checks
    // after the load show.
    Access::setLastFind(*control, "find", "to", "with", true, false);
    control->setEditHTMLInsertFile(true);
    control->setEditHTMLInsertDirectory(QStringLiteral("/inserts"));
    Access::editFormLoadSettings(*control, false);
    EXPECT_EQ(w.ReturnFind, "find");
    EXPECT_EQ(w.ReturnFindTo, "to");
    EXPECT_EQ(w.ReturnReplace, "with");
    EXPECT_TRUE(w.ReturnFindCase);
    EXPECT_FALSE(w.ReturnFindWords);
    EXPECT_TRUE(w.EditHTMLInsertFile);
    EXPECT_EQ(w.EditHTMLInsertDirectory, "/inserts");
    // The find mode is not among the settings handed over, so it is still empty after the load.
    EXPECT_TRUE(w.ReturnFindMode.isEmpty());

    w.ReturnFind = QStringLiteral("next");
    w.ReturnFindWords = true;
    w.EditHTMLInsertDirectory = QStringLiteral("/elsewhere");
    Access::editFormSaveSettings(*control);
    // Two of the five values were changed in the window. "to", "with" and the first True come back
    // as they went in, which shows that the save takes the whole group and not just the changed
    // part.
    EXPECT_EQ(Access::lastFind(*control), "next|to|with|True|True");
    EXPECT_EQ(control->EditHTMLInsertDirectory(), "/inserts") << "into the window only";
}

TEST_F(EditorBridgeTest, AFullRunBringsTheHistoriesBackPacked)
{
    // The entries have gaps on purpose. Link 2 has a title but no URL and is dropped, so link 3
    // moves down to 2 and brings its target along. E-mail 4 and image 2 have nothing before them
    // and move to 1. Inserts are addressed by number, so 7 stays 7.
    control->setEditHTMLLinkURLs(1, QStringLiteral("one.html"));
    control->setEditHTMLLinkNames(1, QStringLiteral("One"));
    control->setEditHTMLLinkTitles(2, QStringLiteral("only a title"));
    control->setEditHTMLLinkURLs(3, QStringLiteral("three.html"));
    control->setEditHTMLLinkTargets(3, QStringLiteral("_top"));
    control->setEditHTMLEMailAddresses(4, QStringLiteral("a@b.c"));
    control->setEditHTMLImageNames(2, QStringLiteral("pic"));
    control->setEditHTMLInserts(7, QStringLiteral("<HR>"));
    control->setEditHTMLInsertNames(7, QStringLiteral("rule"));
    EditorWindow& w = newWindow();
    setup();
    // Full mode is switched on in two places, in the window and in the argument to the load, and
    // this test needs both.
    w.FullEdit = true;
    Access::editFormLoadSettings(*control, true);
    // No save is called here: closing raises the return events, and through them the lists reach
    // the control.
    closeWindow();

    struct Row {
        const char* name;
        QString actual;
        QString expected;
    };
    // The getters run while this array is being built, so it has to come after the close; built
    // earlier, it would hold the old entries.
    const Row rows[] = {
        {"link 1", control->EditHTMLLinkURLs(1), "one.html"},
        {"link 1 name", control->EditHTMLLinkNames(1), "One"},
        {"link 3 becomes 2", control->EditHTMLLinkURLs(2), "three.html"},
        {"its target", control->EditHTMLLinkTargets(2), "_top"},
        {"the title-only entry is gone", control->EditHTMLLinkTitles(2), ""},
        {"entry 3 is empty", control->EditHTMLLinkURLs(3), ""},
        {"e-mail 4 becomes 1", control->EditHTMLEMailAddresses(1), "a@b.c"},
        {"e-mail 4 is empty", control->EditHTMLEMailAddresses(4), ""},
        {"image 2 becomes 1", control->EditHTMLImageNames(1), "pic"},
        {"image 2 is empty", control->EditHTMLImageNames(2), ""},
        {"inserts keep their numbers", control->EditHTMLInserts(7), "<HR>"},
        {"and names", control->EditHTMLInsertNames(7), "rule"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

TEST_F(EditorBridgeTest, OutsideFullModeTheListsStayAsTheyWere)
{
    // The same kind of gaps as in the full run, so any packing would move or drop an entry and
    // show in the comparison.
    control->setEditHTMLLinkTitles(2, QStringLiteral("only a title"));
    control->setEditHTMLEMailAddresses(4, QStringLiteral("a@b.c"));
    control->setEditHTMLInserts(7, QStringLiteral("<HR>"));
    QList<QStringList> before;
    for (const QStringList* list : Access::editorLists(*control)) {
        // editorLists gives pointers into the control, so the lists are copied out. Keeping the
        // pointers would compare each list with itself.
        before << *list;
    }
    newWindow();
    setup();
    Access::editFormLoadSettings(*control, false);
    closeWindow();
    QList<QStringList> after;
    for (const QStringList* list : Access::editorLists(*control)) {
        after << *list;
    }
    EXPECT_EQ(after, before);
}

TEST_F(EditorBridgeTest, AFullRunWithAnEmptyHistoryLeavesThatListAlone)
{
    // A title without a URL does not count as a link, so the window has no link to give back. The
    // control then keeps its list untouched, and the title is still at 5, whereas among real links
    // such an entry is dropped.
    control->setEditHTMLLinkTitles(5, QStringLiteral("title only"));
    newWindow();
    setup();
    window->FullEdit = true;
    Access::editFormLoadSettings(*control, true);
    closeWindow();
    EXPECT_EQ(control->EditHTMLLinkTitles(5), "title only");
}

TEST_F(EditorBridgeTest, TheWindowIsWidenedOrHeightenedButNeverNarrowed)
{
    // The width passed to setup comes first, and editWidth is looked at when that is 0. Whichever
    // is used only takes effect when it is larger than the window's own: 8700 over 8000 widens,
    // 6000 does not.
    struct Row {
        const char* name;
        qint32 width;
        qint32 editWidth;
        qint32 expected;
    };
    const Row rows[] = {
        {"9000 over 8000", 9000, 0, 9000},
        {"6000 keeps 8000", 6000, 0, 8000},
        {"0 and an EditWidth of 0 keep it", 0, 0, 8000},
        {"0 takes EditWidth", 0, 8700, 8700},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorWindow& w = newWindow();
        // The starting size must be set before setup, which measures the request against it. The
        // height of 7500 grows to the 9000 passed in every row.
        w.setWidth(8000);
        w.setHeight(7500);
        control->setEditWidth(row.editWidth);
        setup(QStringLiteral("H"), 9000, row.width);
        EXPECT_EQ(w.Width(), row.expected);
        EXPECT_EQ(w.Height(), 9000);
        EXPECT_EQ(w.Top(), 1200);
        EXPECT_EQ(w.Left(), 1500);
    }
}

TEST_F(EditorBridgeTest, TheSetupHandsOverFoldersNamesAndTheOnTopFlag)
{
    // These are set before setup because setup copies them into the window.
    control->setProgramName(QStringLiteral("Quarn Test"));
    control->setDirectoryRun(QStringLiteral("/run/"));
    control->setDialogOnTop(true);
    EditorWindow& w = newWindow();
    setup();
    EXPECT_EQ(w.ProgramName, "Quarn Test");
    EXPECT_EQ(w.DirectoryRun, "/run/");
    EXPECT_TRUE(w.DialogOnTop);
    EXPECT_EQ(w.DirectoryFragment, "/frag/");
    // The folder passed to setup fills both the working field and the return field, so a window
    // that is closed without a change hands the same folder back.
    EXPECT_EQ(w.ReturnDirectoryFragment, "/frag/");
}

TEST_F(EditorBridgeTest, FrameCaptionsByMode)
{
    struct Row {
        const char* mode;
        const char* option;
        const char* caption;
    };
    // The mode is matched with its case: "C" gives the style sheet caption but "c" falls through
    // to the HTML one, as does the unknown "X". A caption set on the control beats the mode.
    const Row rows[] = {
        {"C", "", "Style Sheet Code"}, {"T", "", "Text"},      {"H", "", "HTML Code"},
        {"X", "", "HTML Code"},        {"c", "", "HTML Code"}, {"C", "Mine", "Mine"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.mode) + " " + row.option);
        // Set in every row, even to empty, since the control would otherwise keep a caption from
        // an earlier one.
        control->setEditFrameCaption(QString::fromLatin1(row.option));
        EditorWindow& w = newWindow();
        setup(QString::fromLatin1(row.mode));
        EXPECT_EQ(w.fraFragment->title(), row.caption);
    }
}

TEST_F(EditorBridgeTest, EmptyCaptionsHideTheirControl)
{
    // Functions stand in for member pointers here because the three controls are of different
    // kinds, and each has its own setter on the control.
    struct Row {
        const char* name;
        std::function<void(W&, const QString&)> set;
        std::function<QWidget*(F&)> widget;
        std::function<QString(F&)> caption;
    };
    const Row rows[] = {
        {"Refresh", [](W& c, const QString& v) { c.setEditHTMLRefreshCaption(v); },
         [](F& w) { return w.cmdRefresh; }, [](F& w) { return w.cmdRefresh->text(); }},
        {"action", [](W& c, const QString& v) { c.setEditHTMLActionCaption(v); },
         [](F& w) { return w.cmdAction; }, [](F& w) { return w.cmdAction->text(); }},
        {"help", [](W& c, const QString& v) { c.setEditHelp(v); }, [](F& w) { return w.lblHelp; },
         [](F& w) { return w.lblHelp->text(); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The filled caption goes first, so the empty one also has to clear an option that was
        // set. A null QString equals an empty one, which lets the same comparison serve both
        // cases.
        for (const QString& text : {QStringLiteral("Show This"), QString()}) {
            row.set(*control, text);
            EditorWindow& w = newWindow();
            setup();
            EXPECT_EQ(row.caption(w), text);
            EXPECT_EQ(shown(row.widget(w)), !text.isEmpty());
        }
    }
}

TEST_F(EditorBridgeTest, TheParametersCaptionComesOnlyWithParameters)
{
    // Clearing the parameters also stores the caption to use once there are some.
    control->EditHTMLParametersClear(QStringLiteral("Pick a Value..."));
    EditorWindow& w = newWindow();
    setup();
    Access::editFormLoadParameters(*control);
    EXPECT_EQ(w.NumberParameters, 0);
    // With no parameters the window keeps the caption it came with, although the control already
    // holds another.
    EXPECT_EQ(w.cmdParameters->text(), "Parameters...");

    control->EditHTMLParametersAdd(QStringLiteral("Name"), QStringLiteral("Value"));
    control->EditHTMLParametersAdd(QStringLiteral("Town"), QStringLiteral("Here"));
    // A second window is needed as the first was filled without parameters; w is gone from here
    // on.
    EditorWindow& w2 = newWindow();
    setup();
    Access::editFormLoadParameters(*control);
    EXPECT_EQ(w2.NumberParameters, 2);
    EXPECT_EQ(w2.cmdParameters->text(), "Pick a Value...");
}

TEST_F(EditorBridgeTest, HidingColour1HidesOnlyTheFirstColourButton)
{
    // Given in small letters although the table spells it Colour1, so this also shows that hiding
    // ignores case.
    control->DialogHTMLFragmentHide(QStringLiteral("colour1"));
    EditorWindow& w = newWindow();
    setup();
    for (const HTMLFragmentHideRow& row : kHTMLFragmentHideNames) {
        SCOPED_TRACE(row.hideName);
        // Going through the whole table checks both sides: the flag of Colour1 is off and each of
        // the others is still on. The comparison itself heeds case and relies on the table's
        // spelling.
        EXPECT_EQ(w.*row.flag, qstrcmp(row.hideName, "Colour1") != 0);
    }
    // Setup sets the flags; the buttons themselves are looked at after the window has been
    // activated.
    w.activate();
    EXPECT_FALSE(shown(w.cmdFontColour));
    EXPECT_TRUE(shown(w.cmdFontColour2));
    EXPECT_TRUE(shown(w.picColour));
    EXPECT_TRUE(shown(w.cmdFont));
}

// --- the hidden-button list ---

TEST_F(EditorBridgeTest, TheHiddenListTrimsDropsRepeatsAndStopsAtAHundred)
{
    // Spaces are trimmed first, then the dots go, then the name is put in capitals, so "  link.."
    // becomes LINK and the second LINK is a repeat. "..." and the blanks come out empty and are
    // not stored. In "B ." the space is inside when trimming happens, so "B " keeps it.
    control->DialogHTMLFragmentHide(QStringLiteral("  link.."));
    control->DialogHTMLFragmentHide(QStringLiteral("LINK"));
    control->DialogHTMLFragmentHide(QStringLiteral("..."));
    control->DialogHTMLFragmentHide(QStringLiteral("   "));
    control->DialogHTMLFragmentHide(QStringLiteral("B ."));
    EXPECT_EQ(Access::hiddenButtons(*control), (QStringList{"LINK", "B "}));
    struct Row {
        const char* name;
        bool notHidden;
    };
    // Lookups ignore case as well. Plain B counts as not hidden because the stored name is "B "
    // with its space.
    const Row rows[] = {{"Link", false}, {"link", false}, {"B", true}, {"Ref", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Access::notHidden(*control, QString::fromLatin1(row.name)), row.notHidden);
    }

    // Two names are stored already, so name3 becomes the third and name100 the hundredth. The list
    // is then full and name101 is dropped without any effect.
    for (int i = 3; i <= 101; ++i) {
        control->DialogHTMLFragmentHide(QStringLiteral("name%1").arg(i));
    }
    EXPECT_EQ(Access::hiddenButtonCount(*control), 100);
    EXPECT_TRUE(Access::notHidden(*control, QStringLiteral("name101")));
    EXPECT_FALSE(Access::notHidden(*control, QStringLiteral("NAME100")));

    control->DialogHTMLFragmentHideClear();
    EXPECT_TRUE(Access::notHidden(*control, QStringLiteral("Link")));
    // Clearing leaves a list that can be used again: the new name is the only one in it, and the
    // full state is gone.
    control->DialogHTMLFragmentHide(QStringLiteral("Table"));
    EXPECT_EQ(Access::hiddenButtons(*control), QStringList{"TABLE"});
}

} // namespace
} // namespace quarntest
