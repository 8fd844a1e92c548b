/*
 * Checks where the help control opens its dialogs and what it puts into the search dialog
 * beforehand. For a position, the control emits GetControlPosition with a marker in Top; a host
 * that changes Top has answered, otherwise the place is worked out from the control's form. A
 * dialog under a toolbar button starts from that same position and adds the toolbar and the button
 * to it. For a search, the properties set on the control are copied to a fresh form, whose frames
 * are then hidden and moved up to suit the location. Access is the tests' way to these steps.
 */
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include "webhelp/help/frmQuarn2011WebHelpSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <optional>

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;
using Marker = Quarn2011WebHelp::GetControlPositionMarker;
using platform::ControlKind;

class Quarn2011WebHelpDialogsTest : public Quarn2011WebHelpTest {
protected:
    // Outlives the host forms.
    EventLog log;
};

TEST_F(Quarn2011WebHelpTest, TheMarkersTellTheHostWhichDialogOpens)
{
    // The values are written out because they are what the host receives in Top and has to compare
    // with; a changed number would fail here.
    EXPECT_EQ(Marker::Editor, -38965);
    EXPECT_EQ(Marker::OpenURL, -34465);
    EXPECT_EQ(Marker::PageProperties, -38265);
    EXPECT_EQ(Marker::Search, -94165);
}

// The control stands 675 twips from the left and 450 from the top of its
// form's client area; the form itself stands at 3000, 1500 on the screen.
// Caption and menu bar are 300 twips each.
TEST_F(Quarn2011WebHelpDialogsTest,
       DialogPositionTakesTheHostsAnswerElseTheControlsPlaceOnTheScreen)
{
    constexpr qint32 formTop = 1500;
    constexpr qint32 formLeft = 3000;
    enum class Menu { None, Shown, Hidden };
    // With formTop 1500 and formLeft 3000 the silent cases give 1500 + 450 + 300 = 2250 and 3000 +
    // 675 = 3675. Only a menu that is shown adds another 300, for 2550; a hidden one takes no
    // room.
    static const struct {
        const char* name;
        std::optional<std::pair<qint32, qint32>> answer;
        Menu menu;
        qint32 top, left;
    } cases[] = {
        {"host answers", std::pair{1000, 2000}, Menu::Shown, 1000, 2000},
        {"host silent", std::nullopt, Menu::None, formTop + 450 + 300, formLeft + 675},
        {"host silent, the form shows a menu", std::nullopt, Menu::Shown, formTop + 450 + 300 + 300,
         formLeft + 675},
        {"host silent, the form's menu is hidden", std::nullopt, Menu::Hidden, formTop + 450 + 300,
         formLeft + 675},
        // Left changed, Top left at the marker: no answer.
        {"host answers with the marker", std::pair{Marker::Search, 2000}, Menu::None,
         formTop + 450 + 300, formLeft + 675},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        W& control = placeOnForm(log);
        if (c.menu != Menu::None) {
            const platform::ControlRow menu[] = {
                {ControlKind::MenuItem, "mnuFile", "&File", 0, 0, 0, 0, -1, "", "",
                 c.menu == Menu::Hidden ? platform::Hidden : platform::NoFlags},
            };
            hostForm->createControls(menu);
        }
        hostForm->setLeft(formLeft);
        hostForm->setTop(formTop);
        // At 15 twips a pixel this is 675 twips across and 450 down.
        control.move(45, 30);
        QList<std::pair<qint32, qint32>> asked;
        QObject::connect(&control, &W::GetControlPosition, &control,
                         [&](qint32& Top, qint32& Left) {
                             asked.append({Top, Left});
                             if (c.answer) {
                                 Top = c.answer->first;
                                 Left = c.answer->second;
                             }
                         });
        // Left starts at an odd value to show that it reaches the host unchanged, while Top is
        // overwritten with the marker before the host is asked.
        qint32 top = 0;
        qint32 left = 77;
        Access::dialogPosition(control, top, left, Marker::Search);
        // Comparing the whole list also proves that the host is asked exactly once.
        EXPECT_EQ(asked, (QList<std::pair<qint32, qint32>>{{Marker::Search, 77}}));
        EXPECT_EQ(top, c.top);
        // In the last case the host did write 2000 to Left, yet 3675 is expected: with Top
        // unchanged, its Left is dropped as well.
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(Quarn2011WebHelpTest, DialogPositionOffAFormCountsTheControlAtTheScreensCorner)
{
    EventLog log;
    auto control = place(log);
    qint32 top = 0;
    qint32 left = 0;
    Access::dialogPosition(*control, top, left, Marker::Editor);
    // With no form around it the control counts as standing at 0, 0, but the 300 for a caption is
    // still added.
    EXPECT_EQ(top, 300);
    EXPECT_EQ(left, 0);
}

// A host that answers 1000, 2000, a toolbar 405 twips high: the dialog opens
// 120 twips below the toolbar and 1200 left of the button.
TEST_F(Quarn2011WebHelpDialogsTest, ADialogUnderAButtonOpensBelowTheToolbarLeftOfTheButton)
{
    W& control = placeOnForm(log);
    control.setToolbarAddressVisible(false);
    control.setToolbarHeight(405);
    control.setToolbarFormat(QStringLiteral("Open"));
    control.setToolbarVisible(true);
    QObject::connect(&control, &W::GetControlPosition, &control, [](qint32& Top, qint32& Left) {
        Top = 1000;
        Left = 2000;
    });
    auto* open = child<QPushButton>(control, "cmdOpen");
    auto* search = child<QPushButton>(control, "cmdSearch");
    // The expected top rests on this height, so a toolbar that came out different stops the test
    // here.
    ASSERT_EQ(platform::Control(child<QWidget>(control, "picToolbar")).Height(), 405.0f);
    platform::Control(open).setLeft(3000);
    // The toolbar format names only Open, so the search button is hidden. Its Left still decides
    // where its dialog opens.
    ASSERT_TRUE(search->isHidden());
    platform::Control(search).setLeft(4500);

    // The left is the host's 2000 plus the button's Left less 1200: 2000 + 3000 - 1200 = 3800 and
    // 2000 + 4500 - 1200 = 5300.
    static const struct {
        const char* button;
        qint32 left;
    } cases[] = {{"cmdOpen", 3800}, {"cmdSearch", 5300}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        qint32 top = 0;
        qint32 left = 0;
        Access::dialogPositionUnderButton(control, child<QPushButton>(control, c.button),
                                          Marker::OpenURL, top, left);
        // The host's 1000, the toolbar's 405 and the gap of 120.
        EXPECT_EQ(top, 1525);
        EXPECT_EQ(left, c.left);
    }
}

// Twips of the search dialog's frames as designed: fraWhere 120 + 732,
// fraSearch 960 + 972, fraOptions 2040 + 1572; cmdCancel 960 + 240.
TEST_F(Quarn2011WebHelpDialogsTest, SearchPresetsItsDialogForTheLocation)
{
    // In the first two cases the remembered choice contradicts the location, and the location
    // wins. Hiding fraWhere lets the phrase frame move up to 120. Local only then ends at 1212 +
    // 1572 = 2784, which is 828 less than the designed 3612. Internet only ends with the phrase
    // frame at 1092, so cmdCancel also moves up, to 852, where its 240 end level with the frame.
    static const struct {
        const char* name;
        QWHSearchLocation location;
        bool remote;
        const char* caption;
        bool whereShown, internet;
        qint32 phraseTop, optionsTop, cancelTop;
        // The form's height less that with the designed frames and the options.
        qint32 heightLess;
    } cases[] = {
        {"local only", qwhSearchLocal, true, "Search the Local Help", false, false, 120,
         120 + 972 + 120, 960, 828},
        {"Internet only", qwhSearchRemote, false, "Search the Internet", false, true, 120,
         120 + 972 + 120, 120 + 972 - 240, 3612 - 1092},
        {"both, last time local", qwhSearchLocalRemote, false, "Search", true, false, 960, 2040,
         960, 0},
        {"both, last time the Internet", qwhSearchLocalRemote, true, "Search", true, true, 960,
         2040, 960, 3612 - 1932},
    };
    // Read from an untouched form, so the test compares differences and does not depend on the
    // height of the caption or border.
    const qint32 designed = frmQuarn2011WebHelpSearch().Height();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        W& control = placeOnForm(log);
        control.setSearchLocation(c.location);
        control.setSearchRemote(c.remote);
        frmQuarn2011WebHelpSearch form;
        Access::searchDialogPreset(control, form);
        EXPECT_EQ(form.Caption(), QString::fromLatin1(c.caption));
        EXPECT_EQ(platform::Control(form.fraWhere).Visible(), c.whereShown);
        EXPECT_EQ(form.optInternet->isChecked(), c.internet);
        EXPECT_EQ(form.optLocal->isChecked(), !c.internet);
        EXPECT_EQ(platform::Control(form.fraOptions).Visible(), !c.internet);
        EXPECT_EQ(platform::Control(form.fraSearch).Top(), float(c.phraseTop));
        EXPECT_EQ(platform::Control(form.fraOptions).Top(), float(c.optionsTop));
        EXPECT_EQ(platform::Control(form.cmdCancel).Top(), float(c.cancelTop));
        EXPECT_EQ(designed - form.Height(), c.heightLess);
    }
}

TEST_F(Quarn2011WebHelpDialogsTest, SearchPresetsThePhraseTheOptionsAndTheMatchesToShow)
{
    W& control = placeOnForm(log);
    control.setSearchLast(QStringLiteral(" last phrase "));
    // Each option box on its own, so that a box wired to the wrong property shows.
    using Setter = void (W::*)(bool);
    // Pairs each setter with the box it must reach, as pointers to members, so that one loop can
    // serve them all.
    static const struct {
        Setter set;
        QCheckBox* frmQuarn2011WebHelpSearch::*box;
    } options[] = {
        {&W::setSearchMatchCase, &frmQuarn2011WebHelpSearch::chkMatch},
        {&W::setSearchWholeWords, &frmQuarn2011WebHelpSearch::chkWholeWords},
        {&W::setSearchRemoveHTML, &frmQuarn2011WebHelpSearch::chkHTML},
        {&W::setSearchTitle, &frmQuarn2011WebHelpSearch::chkSearchTitle},
        {&W::setSearchHeader, &frmQuarn2011WebHelpSearch::chkSearchHeader},
        {&W::setSearchBody, &frmQuarn2011WebHelpSearch::chkSearchBody},
    };
    for (const auto& on : options) {
        // Switches on the one option under test and all others off; comparing addresses tells
        // whether both loops are at the same table entry.
        for (const auto& each : options) {
            (control.*each.set)(&each == &on);
        }
        frmQuarn2011WebHelpSearch form;
        Access::searchDialogPreset(control, form);
        // The last phrase comes back with its outer blanks.
        EXPECT_EQ(form.txtSearch->text(), QStringLiteral(" last phrase "));
        for (const auto& each : options) {
            SCOPED_TRACE((form.*each.box)->objectName().toStdString());
            EXPECT_EQ((form.*each.box)->isChecked(), &each == &on);
        }
    }

    // The largest step that does not exceed the number is shown: 24 falls back to 10, 99 to 25,
    // and 5000 stays at 100. Anything below 10, zero and negative numbers included, means all.
    static const struct {
        qint32 lines;
        const char* shown;
    } shows[] = {{0, "All"},         {5, "All"},          {9, "All"},       {10, "First 10"},
                 {24, "First 10"},   {25, "First 25"},    {50, "First 25"}, {99, "First 25"},
                 {100, "First 100"}, {5000, "First 100"}, {-3, "All"}};
    for (const auto& c : shows) {
        SCOPED_TRACE(c.lines);
        control.setSearchResultsLines(c.lines);
        frmQuarn2011WebHelpSearch form;
        Access::searchDialogPreset(control, form);
        EXPECT_EQ(form.cboShow->currentText(), QString::fromLatin1(c.shown));
    }
}

} // namespace
