/*
 * Checks the helpers that dialogs share for placing a popup, keeping a colour swatch in step with
 * its text box, refitting controls to long texts and filling list boxes. Each test builds a small
 * form from a table of control rows, or a bare list widget, calls a helper and reads the outcome
 * back from the controls. Positions and sizes are in twips and relative to the container, so a
 * control inside a frame needs the frame's offset added before its place on the form is known. No
 * test here shows its form, so the checks rest on the controls' own properties.
 */
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "platform/forms/Screen.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include <utility>

namespace {

namespace DialogSubs = Quarn2011WebHelpDialogSubs;
using platform::Control;
using platform::ControlKind;

// A colour row as the style dialogs have it: a frame holding the box, its
// "..." button and the swatch.
constexpr platform::ControlRow kColourRows[] = {
    {ControlKind::Frame, "fraSetup", "Setup", 120, 120, 3852, 2292},
    {ControlKind::TextBox, "txtColour", "", 2520, 1680, 852, 288, 0, "", "fraSetup"},
    {ControlKind::CommandButton, "cmdColour", "...", 3360, 1680, 372, 252, -1, "", "fraSetup"},
    {ControlKind::PictureBox, "picColour", "", 2520, 2040, 852, 90, -1, "", "fraSetup",
     platform::Border},
};

class ColourForm : public platform::Form {
public:
    // The form stands at an unequal Left and Top, so a position that swaps the axes or forgets the
    // form's own place gives a wrong number. The rows have to be created before the lookups by
    // name, which would otherwise find no widget.
    ColourForm()
    {
        setBorderStyle(BorderFixedDialog);
        createControls(kColourRows);
        txtColour = controlWidget<QLineEdit>(QStringLiteral("txtColour"));
        cmdColour = controlWidget<QPushButton>(QStringLiteral("cmdColour"));
        picColour = controlWidget<platform::PictureBox>(QStringLiteral("picColour"));
        setLeft(3000);
        setTop(2010);
    }

    QLineEdit* txtColour = nullptr;
    QPushButton* cmdColour = nullptr;
    platform::PictureBox* picColour = nullptr;
};

using DialogSubsTest = quarntest::DialogTest;

TEST_F(DialogSubsTest, APopupOpensUnderItsButtonWithOrWithoutTheFrame)
{
    ColourForm form;
    // Without the frame both numbers fall by the frame's own offset of 120: 4482 - 120 = 4362 and
    // 5280 - 120 = 5160. The button's height of 252 is part of the sum for the top, which is what
    // puts the popup under the button and not over it.
    static const struct {
        bool throughFrame;
        qint32 top, left;
    } cases[] = {
        // 2010 + 120 + 1680 + 252 + 300 + 120, 3000 + 120 + 3360 - 1200
        {true, 4482, 5280},
        {false, 4362, 5160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.throughFrame);
        qint32 top = 0;
        qint32 left = 0;
        DialogSubs::PopupPosition(form, form.cmdColour, c.throughFrame, top, left);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(left, c.left);
    }
}

TEST_F(DialogSubsTest, TheSwatchShowsTheColourTheBoxNames)
{
    ColourForm form;
    // This one call also ties the swatch to the box: nothing but setText happens in the loop
    // below, and the swatch has to follow.
    DialogSubs::ColourSwatchPlace(form.picColour, form.txtColour);
    const Control swatch(form.picColour);
    EXPECT_FALSE(form.picColour->BorderStyle());
    // The swatch goes 30 twips under the box, at 1680 + 288 + 30 = 1998 and not at its designed
    // 2040. Its border is dropped and its height shrinks from 90 to 60.
    EXPECT_EQ(swatch.Top(), 1680.0f + 288 + 30);
    EXPECT_EQ(swatch.Height(), 60.0f);
    EXPECT_EQ(swatch.Visible(), false); // the box starts empty

    // A name counts whatever its case and outer blanks, and so does # with six hex digits. Five
    // digits, a letter outside a to f, a longer word that only begins with a name, and digits
    // without the # all hide the swatch.
    static const struct {
        const char* text;
        bool shown;
    } cases[] = {
        {"red", true},     {" Red ", true},    {"#FF0000", true},  {"#ff0000", true}, {"", false},
        {"#ff000", false}, {"#gg0000", false}, {"reddish", false}, {"ff0000", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // From code, as a caller sets the start value.
        form.txtColour->setText(QString::fromLatin1(c.text));
        EXPECT_EQ(swatch.Visible(), c.shown);
        if (c.shown) {
            EXPECT_EQ(form.picColour->palette().color(QPalette::Window), QColor(255, 0, 0));
        }
        // The box is only read, not tidied: " Red " keeps its blanks and its capital.
        EXPECT_EQ(form.txtColour->text(), QString::fromLatin1(c.text));
    }
}

TEST_F(DialogSubsTest, AClickIntoTheBoxShowsTheSwatchAgain)
{
    ColourForm form;
    DialogSubs::ColourSwatchPlace(form.picColour, form.txtColour);
    form.txtColour->setText(QStringLiteral("navy"));
    // The box still says navy, so no text change is due that would bring the swatch back. Only the
    // click can do it.
    form.picColour->setVisible(false);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // sendEvent delivers straight to the box and returns once the event is handled, so the swatch
    // can be checked right after the release.
    QApplication::sendEvent(form.txtColour, &press);
    QApplication::sendEvent(form.txtColour, &release);
    EXPECT_EQ(Control(form.picColour).Visible(), true);
    EXPECT_EQ(form.picColour->palette().color(QPalette::Window), QColor(0, 0, 128));
}

TEST_F(DialogSubsTest, TheColourButtonWritesTheChosenColourInCapitals)
{
    // The chosen number has red in its lowest byte. 255 is 0x0000FF, pure red, which has a name;
    // 0x563412 splits into red 0x12, green 0x34 and blue 0x56, which gives #123456.
    static const struct {
        const char* name;
        std::optional<qint32> chosen; // nullopt: cancelled
        const char* text;
    } cases[] = {
        {"a table colour", 255, "RED"},
        {"any other colour", 0x563412, "#123456"},
        {"cancelled", std::nullopt, "keep me"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ColourForm form;
        form.txtColour->setText(QStringLiteral("keep me"));
        quarntest::ScriptedDialogs dialogs;
        // The scripted answer has to be in place before the button helper runs, as the helper asks
        // for the colour during its call.
        dialogs.onColourDialog = [&](const platform::ColourDialogRequest&) { return c.chosen; };
        DialogSubs::ColourButtonChoose(form, form.cmdColour, form.txtColour);
        EXPECT_EQ(form.txtColour->text(), QString::fromLatin1(c.text));
        // The focus moves to the box after a cancel too. QWidget::focusWidget gives the child that
        // last asked for the focus, so the check works without a visible window.
        EXPECT_EQ(form.focusWidget(), form.txtColour);
        ASSERT_EQ(dialogs.colourDialogs.size(), 1);
        qint32 top = 0;
        qint32 left = 0;
        // The button sits in fraSetup, so the expected place is computed through the frame. It is
        // then turned into pixels, the unit in which the dialog request carries its position.
        DialogSubs::PopupPosition(form, form.cmdColour, true, top, left);
        EXPECT_EQ(dialogs.colourDialogs.first().owner.position,
                  QPoint(platform::Metrics::twipsToPixelsX(left),
                         platform::Metrics::twipsToPixelsY(top)));
    }
}

// An instruction over two rows of a frame, and a button beside the frame.
constexpr platform::ControlRow kInstructionRows[] = {
    {ControlKind::Frame, "fraSetup", "Setup", 120, 120, 3000, 1800},
    {ControlKind::Label, "lblSetup", "", 120, 360, 2760, 384, -1, "", "fraSetup",
     platform::WordWrap},
    {ControlKind::TextBox, "txtFirst", "", 1200, 960, 1200, 288, 0, "", "fraSetup"},
    {ControlKind::TextBox, "txtSecond", "", 1200, 1320, 1200, 288, 1, "", "fraSetup"},
    {ControlKind::CommandButton, "cmdOK", "OK", 3360, 240, 972, 492},
};

TEST_F(DialogSubsTest, ALongInstructionPushesTheRowsBelowItDown)
{
    static const struct {
        const char* name;
        int words;
        bool moves;
    } cases[] = {{"one line", 3, false}, {"many lines", 60, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Form form;
        form.createControls(kInstructionRows);
        const Control label = form.control(QStringLiteral("lblSetup"));
        // A Control is a handle on its widget, so a caption set through a temporary copy reaches
        // the same label, and the const one reads the new height later.
        Control(label).setCaption(QStringList(c.words, QStringLiteral("word")).join(u' '));
        DialogSubs::InstructionFit(label.widget());

        const float bottom = label.Top().value_or(0) + label.Height().value_or(0);
        const float first = form.control(QStringLiteral("txtFirst")).Top().value_or(0);
        // 960 is the designed top of txtFirst, so this is how far the rows moved. If the label
        // grew to end at 1080, txtFirst would go to 1200, a shift of 240, txtSecond to 1560 and
        // the frame's height to 2040.
        const float shift = first - 960;
        EXPECT_EQ(shift > 0, c.moves);
        if (c.moves) {
            EXPECT_EQ(first, bottom + 120);
        }
        EXPECT_EQ(form.control(QStringLiteral("txtSecond")).Top(), 1320 + shift);
        EXPECT_EQ(form.control(QStringLiteral("fraSetup")).Height(), 1800 + shift);
        // The button stands on the form beside the frame, so the growth inside the frame must not
        // reach it.
        EXPECT_EQ(form.control(QStringLiteral("cmdOK")).Top(), 240.0f);
        EXPECT_EQ(label.Top(), 360.0f);
    }
}

TEST_F(DialogSubsTest, CaptionsWiderThanDesignedWidenTheirFrameAndMoveWhatStandsRightOfIt)
{
    // The first check box is designed far too narrow for its caption.
    static constexpr platform::ControlRow rows[] = {
        {ControlKind::Frame, "fraList", "List", 120, 120, 1200, 1000},
        {ControlKind::CheckBox, "chkLong", "A caption much wider than designed", 120, 360, 600, 252,
         0, "", "fraList"},
        {ControlKind::CheckBox, "chkShort", "X", 120, 600, 900, 252, 1, "", "fraList"},
        {ControlKind::TextBox, "txtItems", "", 120, 840, 300, 288, 2, "", "fraList"},
        {ControlKind::CommandButton, "cmdOK", "OK", 1440, 240, 972, 492},
        {ControlKind::Label, "lblNote", "Note", 120, 1200, 0, 0, -1, "", "", platform::AutoSize},
    };
    platform::Form form;
    form.createControls(rows);
    const auto twips = [&](const char* name) {
        const Control control = form.control(QString::fromLatin1(name));
        return std::pair{control.Left().value_or(-1), control.Width().value_or(-1)};
    };
    QWidget* longBox = form.control(QStringLiteral("chkLong")).widget();
    const float hint = float(platform::Metrics::pixelsToTwipsX(longBox->sizeHint().width()));
    // The frame is designed 1200 wide. A hint above that makes sure the caption cannot fit and the
    // frame has to grow.
    ASSERT_GT(hint, 1200);

    DialogSubs::FitCaptions(form);
    EXPECT_EQ(twips("chkLong"), std::pair(120.0f, hint));
    // Widths grow but do not shrink: chkShort keeps its 900 although "X" needs less.
    EXPECT_EQ(twips("chkShort"), std::pair(120.0f, 900.0f));
    EXPECT_EQ(twips("txtItems"), std::pair(120.0f, 300.0f));
    // The frame keeps 120 on both sides of the widest box. With a hint of 3000 it becomes 3240
    // wide, 2040 more than designed, and cmdOK goes from 1440 to 3480.
    const float frameWidth = 120 + hint + 120;
    EXPECT_EQ(twips("fraList"), std::pair(120.0f, frameWidth));
    EXPECT_EQ(twips("cmdOK"), std::pair(1440 + frameWidth - 1200, 972.0f));
    // The note stands below the frame, not right of it, so its left edge stays.
    EXPECT_EQ(twips("lblNote").first, 120.0f);

    // Once everything fits, nothing moves any more.
    DialogSubs::FitCaptions(form);
    EXPECT_EQ(twips("fraList"), std::pair(120.0f, frameWidth));
    EXPECT_EQ(twips("cmdOK"), std::pair(1440 + frameWidth - 1200, 972.0f));
}

TEST_F(DialogSubsTest, SortedListsIgnoreCaseAndKeepTheirItemData)
{
    QListWidget list;
    DialogSubs::ListAddSorted(&list, QStringLiteral("b"), 1);
    DialogSubs::ListAddSorted(&list, QStringLiteral("A"), 2);
    EXPECT_EQ(DialogSubs::ListAddSorted(&list, QStringLiteral("c"), 3), 2);
    QStringList rows;
    QList<int> data;
    for (int row = 0; row < list.count(); ++row) {
        rows.append(list.item(row)->text());
        data.append(list.item(row)->data(Qt::UserRole).toInt());
    }
    EXPECT_EQ(rows, (QStringList{QStringLiteral("A"), QStringLiteral("b"), QStringLiteral("c")}));
    // The numbers were given in the order of adding, so 2, 1, 3 shows that each one stayed with
    // its text when a later item was put in front.
    EXPECT_EQ(data, (QList<int>{2, 1, 3}));
    EXPECT_EQ(DialogSubs::ListIndex(&list), -1);
    EXPECT_EQ(DialogSubs::ListText(&list), QString());
}

TEST_F(DialogSubsTest, SelectingATextSelectsAndClicksTheFirstEqualRow)
{
    QListWidget list;
    list.addItems({QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a")});
    QStringList clicked;
    // The handler reads the item at the reported row, so it relies on a valid row; for -1, item()
    // returns null.
    QObject::connect(&list, &QListWidget::currentRowChanged, &list,
                     [&](int row) { clicked.append(list.item(row)->text()); });
    // Row 2 holds exactly "a", but case is ignored and the search stops at row 1.
    EXPECT_EQ(DialogSubs::ListSelectText(&list, QStringLiteral("a")), 1);
    EXPECT_EQ(DialogSubs::ListIndex(&list), 1);
    EXPECT_EQ(DialogSubs::ListText(&list), QStringLiteral("A"));
    EXPECT_EQ(clicked, QStringList{QStringLiteral("A")});
    // No equal row: the selection stays.
    EXPECT_EQ(DialogSubs::ListSelectText(&list, QStringLiteral("c")), -1);
    EXPECT_EQ(DialogSubs::ListIndex(&list), 1);
}

} // namespace
