/*
 * Checks where the editor window puts its button column, frame and text box, mostly through
 * F::Arrange, which turns a plain input of sizes, flags and caption heights into places by control
 * name without a window. A case starts from the full design input, changes what it is about and
 * compares just the places it names. The last two tests use a real window to check the minimum
 * size and the move of the column on resizing. Layout positions are in twips, 15 to a pixel.
 */
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "tests/webhelp/editor/EditorWindowSupport.h"

#include <QGroupBox>

#include <gtest/gtest.h>

#include <functional>

namespace quarntest {
namespace {

using F = frmQuarn2011WebHelpHTMLFragment;

// The window at its design size at 15 twips per pixel: borders of 60,
// a title bar of 300; every flag set, full mode, one save button, no
// parameters, a one-line Refresh caption, no action caption, no help text.
F::LayoutInput designInput()
{
    F::LayoutInput in;
    in.Width = 7905;
    in.Height = 7470;
    in.EditType = QStringLiteral("H");
    in.FullEdit = true;
    // Each table row names one flag through a pointer to member, so a flag added to the table is
    // set here as well, and a case needs to clear just what it tests.
    for (const HTMLFragmentHideRow& row : kHTMLFragmentHideNames) {
        in.Flags.*row.flag = true;
    }
    in.RefreshCaptionHeight = 195;
    in.Metrics = {60, 120, 90, 300};
    return in;
}

// The left edge of the button column, 6225: the window width less the button width of 1440, two
// borders of 60 and a gap of 120.
constexpr qint32 X0 = 7905 - 1440 - 2 * 60 - 120;

// An empty value means that the case says nothing about it, so it is not compared; it does not
// mean that the layout should leave it empty.
struct Expect {
    const char* control;
    std::optional<qint32> left = std::nullopt;
    std::optional<qint32> top = std::nullopt;
    std::optional<bool> visible = std::nullopt;
    std::optional<qint32> width = std::nullopt;
    const char* caption = nullptr;
};

void check(const F::Layout& layout, std::initializer_list<Expect> expects)
{
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.control);
        const F::LayoutPlace place = layout.value(QString::fromLatin1(e.control));
        if (e.left) {
            EXPECT_EQ(place.Left, e.left);
        }
        if (e.top) {
            EXPECT_EQ(place.Top, e.top);
        }
        if (e.visible) {
            EXPECT_EQ(place.Visible, e.visible);
        }
        if (e.width) {
            EXPECT_EQ(place.Width, e.width);
        }
        if (e.caption != nullptr) {
            EXPECT_EQ(place.Caption, QString::fromLatin1(e.caption));
        }
    }
}

// The list of expectations does not own its elements: they live as long as the array of cases
// written with them, so a case must not outlive that array, not even as a copy.
struct LayoutCase {
    const char* name;
    std::function<void(F::LayoutInput&)> change;
    std::initializer_list<Expect> expects;
};

TEST(HTMLFragmentLayout, RowsOfTheCases)
{
    // Button rows are 240 apart, with 120 more between groups: Font at 2640, Size at 2880, then
    // Comment at 2880 + 240 + 120 = 3240. Link and Reference share a row as 780 + 660 = 1440, and
    // one left alone takes the full 1440. The hidden action button keeps its bottom on that of
    // Refresh: 5760 + 240 less its own 360 gives 5640.
    const LayoutCase cases[] = {
        {"every button, no parameters",
         [](F::LayoutInput&) {},
         {{"cmdOK", X0},
          {"cmdSave", X0, std::nullopt, true},
          {"cmdLoad", X0, 1320, true},
          {"cmdStartPara", X0, 1800, true},
          {"cmdEndPara", X0 + 360, 1800},
          {"cmdBreak", X0 + 1080, 1800},
          {"cmdBold", X0, 2040},
          {"cmdUnderline", X0 + 720, 2040},
          {"cmdCentre", X0, 2280},
          {"cmdFont", X0, 2640},
          {"cmdFontColour", X0 + 720, 2640, true},
          {"cmdFontColour2", X0 + 1080, 2640, true},
          {"picColour", X0 + 1080 + 120, 2640 + 60, true},
          {"cmdSize", X0, 2880},
          {"cmdComment", X0, 3240, true},
          {"cmdLink", X0, 3600, true, 780},
          {"cmdReference", X0 + 780, 3600, true, 660},
          {"cmdImage", X0, 3840},
          {"cmdTable", X0, 4080},
          {"cmdGeneral", X0, 4320},
          {"cmdEMail", X0, 4560},
          {"cmdEncode", X0, 4800},
          {"cmdFind", X0, 5160},
          {"cmdFragment", X0, 5400, true},
          {"cmdParameters", std::nullopt, 5400, false},
          {"cmdRefresh", X0, 5760, true},
          {"cmdAction", std::nullopt, 5760 + 240 - 360, false}}},
        {"two parameters",
         [](F::LayoutInput& in) { in.NumberParameters = 2; },
         {{"cmdParameters", X0, 5640, true}, {"cmdRefresh", X0, 6000}}},
        {"the link alone in its pair",
         [](F::LayoutInput& in) { in.Flags.ButtonVisibleRef = false; },
         {{"cmdLink", X0, 3600, true, 1440, "Link..."},
          {"cmdReference", std::nullopt, std::nullopt, false}}},
        {"the reference alone in its pair",
         [](F::LayoutInput& in) { in.Flags.ButtonVisibleLink = false; },
         {{"cmdReference", X0, 3600, true, 1440, "Reference..."},
          {"cmdLink", std::nullopt, std::nullopt, false}}},
        {"the list alone in its pair",
         [](F::LayoutInput& in) { in.Flags.ButtonVisibleTable = false; },
         {{"cmdList", X0, 4080, true, 1440, "List..."}}},
        {"neither of a pair takes no room",
         [](F::LayoutInput& in) {
             // With both halves hidden the row itself goes, so what follows moves up by 240: Table
             // from 4080 to 3840.
             in.Flags.ButtonVisibleImage = false;
             in.Flags.ButtonVisibleLine = false;
         },
         {{"cmdTable", X0, 3840}, {"cmdGeneral", X0, 4080}}},
        {"no full mode: Parameters move up into the Inserts place",
         [](F::LayoutInput& in) {
             // Outside full mode the Inserts button is hidden and gives up its row, so Parameters
             // stands at 5400 instead of 5640.
             in.FullEdit = false;
             in.NumberParameters = 1;
         },
         {{"cmdFragment", std::nullopt, std::nullopt, false}, {"cmdParameters", X0, 5400, true}}},
        {"save hidden: the load button moves up into the save row",
         [](F::LayoutInput& in) { in.Flags.ButtonVisibleSaveAs = false; },
         {{"cmdSave", std::nullopt, std::nullopt, false},
          {"cmdLoad", X0, 960, true},
          {"cmdStartPara", X0, 1440}}},
        {"save and load both hidden",
         [](F::LayoutInput& in) {
             // Hiding Save gives back 360 and hiding Load 480, so without both the first row of
             // tag buttons moves from 1800 to 960.
             in.Flags.ButtonVisibleSaveAs = false;
             in.Flags.ButtonVisibleLoadInsert = false;
         },
         {{"cmdStartPara", X0, 960}}},
        {"the Save and As pair",
         [](F::LayoutInput& in) { in.SaveSaveAs = true; },
         {{"cmdSave", X0, std::nullopt, true}, {"cmdSave(2)", X0 + 720, std::nullopt, true}}},
        {"plain text with parameters: Find, an empty row, Parameters",
         [](F::LayoutInput& in) {
             in.EditType = QStringLiteral("A");
             in.NumberParameters = 3;
         },
         {{"cmdFind", X0, 1800},
          {"cmdFragment", X0, 2040},
          {"cmdParameters", X0, 2280, true},
          {"cmdRefresh", X0, 2640}}},
        {"plain text without parameters",
         [](F::LayoutInput& in) { in.EditType = QStringLiteral("A"); },
         {{"cmdFind", X0, 1800},
          {"cmdParameters", std::nullopt, 2040, false},
          {"cmdRefresh", X0, 2400}}},
        {"style sheet rows",
         [](F::LayoutInput& in) { in.EditType = QStringLiteral("C"); },
         {{"cmdReference", X0, 1800},
          {"cmdFont", X0, 2160},
          {"cmdBackground", X0, 2400},
          {"cmdLayout", X0, 2640},
          {"cmdLayers", X0, 2880},
          {"cmdAddRule", X0, 3240},
          {"cmdComment", X0, 3600},
          {"cmdFind", X0, 3960},
          {"cmdFragment", X0, 4200},
          {"cmdRefresh", X0, 4560}}},
        {"no second colour button: no swatch either",
         [](F::LayoutInput& in) { in.Flags.ButtonVisibleColour2 = false; },
         {{"cmdFontColour2", std::nullopt, std::nullopt, false},
          {"picColour", std::nullopt, std::nullopt, false},
          {"cmdFontColour", std::nullopt, std::nullopt, true}}},
        {"a colour row of nothing takes no room",
         [](F::LayoutInput& in) {
             // The three share one row, which goes only when all are hidden; Size then takes its
             // place at 2640.
             in.Flags.ButtonVisibleFont = false;
             in.Flags.ButtonVisibleColour1 = false;
             in.Flags.ButtonVisibleColour2 = false;
         },
         {{"cmdSize", X0, 2640}}},
        {"a two-line action caption",
         [](F::LayoutInput& in) { in.ActionCaptionHeight = 390; },
         {{"cmdAction", X0, 5760 + 240 + 120}}},
        {"no Refresh caption: hidden with its bottom on Parameters'",
         [](F::LayoutInput& in) {
             // No height means no caption, and the button is then hidden. The action button moves
             // into its place at 5760, 120 below the bottom of Parameters at 5640.
             in.RefreshCaptionHeight.reset();
             in.ActionCaptionHeight = 195;
         },
         {{"cmdRefresh", std::nullopt, 5400 + 240 - 360, false}, {"cmdAction", X0, 5760}}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.name);
        F::LayoutInput in = designInput();
        c.change(in);
        check(F::Arrange(in), c.expects);
    }
}

TEST(HTMLFragmentLayout, HostButtonsGrowWithTheirWrappedCaption)
{
    struct Row {
        qint32 textHeight;
        qint32 buttonHeight;
    };
    // The expected heights fit the text height plus 40, rounded up to a multiple of 120: 200 + 40
    // is exactly 240, 201 + 40 just passes it and gives 360, and 441 + 40 = 481 gives 600.
    const Row rows[] = {{195, 240}, {200, 240}, {201, 360}, {320, 360}, {390, 480}, {441, 600}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.textHeight);
        F::LayoutInput in = designInput();
        in.RefreshCaptionHeight = row.textHeight;
        in.ActionCaptionHeight = row.textHeight;
        const F::Layout layout = F::Arrange(in);
        EXPECT_EQ(layout.value("cmdRefresh").Height, row.buttonHeight);
        EXPECT_EQ(layout.value("cmdAction").Height, row.buttonHeight);
        EXPECT_EQ(layout.value("cmdAction").Top, 5760 + row.buttonHeight + 120);
    }
}

TEST(HTMLFragmentLayout, TheFrameAndTheBoxFillTheWindow)
{
    struct Row {
        const char* name;
        std::function<qint32(qint32)> help;
        qint32 boxTop;
    };
    const Row rows[] = {
        {"no help text: the box takes the help line's place", nullptr, 360},
        {"two wrapped lines", [](qint32) { return 390; }, 360 + 390 + 120},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        F::LayoutInput in = designInput();
        in.HelpHeight = row.help;
        const F::Layout layout = F::Arrange(in);
        // The frame is 5865 by 6840. Without help text the box starts at 360 and is 6840 - 360 -
        // 90 = 6390 high; two help lines push it down to 360 + 390 + 120 = 870 and leave 5880.
        const qint32 frameWidth = X0 - 120 - 240;
        const qint32 frameHeight = 7470 - 120 - 120 - 90 - 300;
        EXPECT_EQ(layout.value("fraFragment").Width, frameWidth);
        EXPECT_EQ(layout.value("fraFragment").Height, frameHeight);
        EXPECT_EQ(layout.value("lblHelp").Width, frameWidth - 240);
        EXPECT_EQ(layout.value("rtfFragment").Width, frameWidth - 240);
        EXPECT_EQ(layout.value("rtfFragment").Top, row.boxTop);
        EXPECT_EQ(layout.value("rtfFragment").Height, frameHeight - row.boxTop - 90);
    }
}

TEST(HTMLFragmentLayout, ATinyWindowKeepsTheLastGoodSizes)
{
    F::LayoutInput in = designInput();
    in.Width = 1000;
    in.Height = 300;
    const F::Layout layout = F::Arrange(in);
    // By the usual sums the frame would be 1000 - 1440 - 120 - 120 - 360 = -1040 wide and -330
    // high. The layout gives no value then, so no negative size is handed on.
    EXPECT_FALSE(layout.value("fraFragment").Width.has_value());
    EXPECT_FALSE(layout.value("fraFragment").Height.has_value());
    EXPECT_FALSE(layout.value("rtfFragment").Height.has_value());
    // Visibility still follows the flags alone.
    EXPECT_EQ(layout.value("cmdLink").Visible, true);
}

// --- on the window ---

TEST_F(EditorTest, TheWindowCannotBeMadeNarrowerThanItsMinimum)
{
    EditorWindow window;
    window.Load();
    window.setAllFlags(true);
    window.activate();
    const QSize minimum = window.minimumSize();
    // The design width of 7905 twips is 527 pixels. Qt's minimum size is that of the inside of the
    // window, so the two borders of 60 twips, 4 pixels each, come off and 519 remain.
    EXPECT_EQ(minimum.width(), 7905 / 15 - 2 * 4);
    window.resize(100, 100);
    EXPECT_GE(window.width(), minimum.width());
    EXPECT_GE(window.height(), minimum.height());
}

TEST_F(EditorTest, ResizingMovesTheColumnWithTheRightEdge)
{
    EditorWindow window;
    window.Load();
    window.setAllFlags(true);
    window.show();
    window.setWidth(12000);
    // The same sum as X0, for a width of 12000: the OK button lands at 10320, and the frame is 120
    // + 240 less than that, 9960 wide.
    EXPECT_EQ(twipsLeft(window.cmdOK), 12000 - 1440 - 120 - 120);
    EXPECT_EQ(twipsLeft(window.cmdLink), twipsLeft(window.cmdOK));
    EXPECT_EQ(twipsWidth(window.fraFragment), 12000 - 1440 - 240 - 120 - 240);
    window.hide();
}

} // namespace
} // namespace quarntest
