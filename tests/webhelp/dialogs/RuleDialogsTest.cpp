/*
 * Checks the two dialogs behind style rules: one picks a property from a list and takes a value
 * for it, the other takes the name of a new style. In the first, a change of row drives
 * everything: it fills the property box and the help text and empties the value. The tests that
 * run a dialog hand the host two steps, one in which the caller prepares the form and one in which
 * the user acts on it and closes it. What was chosen is then read from the form's Return members.
 */
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "tests/webhelp/dialogs/ListClicks.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpAddRule.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpRule.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using platform::Control;
using quarntest::DialogTestHost;
using quarntest::listRows;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

class RuleDialogsTest : public quarntest::DialogTest {
protected:
    DialogTestHost host;
};

TEST_F(RuleDialogsTest, TheListHoldsTheEmptyRowAndTheSeventyPropertiesInOrderEachWithItsHelp)
{
    // The empty row first, then the names in order.
    const QStringList expected =
        QStringList{QString()} +
        QStringLiteral(
            "background, background-attachment, background-color, background-image, "
            "background-position, background-repeat, border, border-bottom, "
            "border-bottom-color, border-bottom-style, border-bottom-width, border-color, "
            "border-left, border-left-color, border-left-style, border-left-width, "
            "border-right, border-right-color, border-right-style, border-right-width, "
            "border-style, border-top, border-top-color, border-top-style, "
            "border-top-width, border-width, clear, clip, color, display, float, font, "
            "font-family, font-size, font-style, font-variant, font-weight, height, left, "
            "letter-spacing, line-height, list-style, list-style-image, "
            "list-style-position, list-style-type, margin, margin-bottom, margin-left, "
            "margin-right, margin-top, overflow, padding, padding-bottom, padding-left, "
            "padding-right, padding-top, page-break-after, page-break-before, position, "
            "text-align, text-decoration, text-indent, text-transform, top, vertical-align, "
            "visibility, white-space, width, word-spacing, z-index")
            .split(QStringLiteral(", "));
    ASSERT_EQ(expected.size(), 71);
    frmQuarn2011WebHelpAddRule form;
    EXPECT_EQ(listRows(form.lisRules), expected);
    // A new form already stands on the empty row, which has neither a name nor a help text.
    EXPECT_EQ(DialogSubs::ListIndex(form.lisRules), 0);
    EXPECT_EQ(form.txtProperty->text(), QString());
    EXPECT_EQ(form.lblHelpProperty->text(), QString());

    // Starts at 1 because the empty row has no help. Moving the current row is enough to refresh
    // both texts; no click is needed.
    for (int row = 1; row < form.lisRules->count(); ++row) {
        SCOPED_TRACE(expected.at(row).toStdString());
        form.lisRules->setCurrentRow(row);
        EXPECT_EQ(form.txtProperty->text(), expected.at(row));
        EXPECT_FALSE(form.lblHelpProperty->text().isEmpty());
    }
}

TEST_F(RuleDialogsTest, TheHelpIsTheDescriptionWithItsNoteAndTypicalValues)
{
    // The parts are joined by an empty line, and a missing part leaves no gap: font has a
    // description only, clip has no note. A single example is headed "Typical value" and indented
    // by three blanks, several are headed "Typical values" and indented by five.
    static const struct {
        const char* property;
        const char* help;
    } cases[] = {
        {"", ""},
        {"margin",
         "A shorthand way of specifying all four margin properties in a single style rule.\r\n\r\n"
         "The order is top, right, bottom and left.  A single value sets all four.\r\n\r\n"
         "Typical values :-\r\n\r\n     15pt, 20px etc."},
        {"clip", "The clipping rectangle that holds the content of an element when position is "
                 "absolute.\r\n\r\nTypical value :-\r\n\r\n   rect(5 200 200 5)"},
        {"font", "A shorthand way of specifying all font properties in a single style rule."},
        {"color",
         "The color of text.\r\n\r\nThis is similar to COLOR in the HTML element <FONT>.\r\n\r\n"
         "Typical values :-\r\n\r\n     blue, #ff00ff etc."},
        {"background-image", "The background image of an element.\r\n\r\nTypical values :-\r\n\r\n"
                             "     url(quarnies.gif)"},
        {"list-style-image",
         "An image to be used in lists as a label.\r\n\r\nTypical value :-\r\n\r\n"
         "   url(quarn.gif)"},
        {"padding-left",
         "The distance between the left border and the left of the content of an element."
         "\r\n\r\nTypical values :-\r\n\r\n     10px, 7pt etc."},
        {"border-bottom",
         "A shorthand way of setting the width, colour and style for the bottom border of an "
         "element.\r\n\r\nTypical value :-\r\n\r\n   thick solid green"},
        {"border-right-color",
         "The color of the right border of the element.\r\n\r\nTypical values :-\r\n\r\n"
         "     blue, #ff00ff etc."},
        {"margin-top",
         "The top margin of an element.\r\n\r\nTypical values :-\r\n\r\n     15pt, 20px etc."},
    };
    frmQuarn2011WebHelpAddRule form;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.property);
        // Away first, so that every case is a change of row.
        form.lisRules->setCurrentRow(1);
        // The search result is asserted because a misspelt property would give -1, leave row 1
        // selected and blame the help text instead.
        ASSERT_GE(DialogSubs::ListSelectText(form.lisRules, QString::fromLatin1(c.property)), 0);
        EXPECT_EQ(form.txtProperty->text(), QString::fromLatin1(c.property));
        EXPECT_EQ(form.lblHelpProperty->text(), QString::fromLatin1(c.help));
    }
}

TEST_F(RuleDialogsTest, TheHelpWrapsBetweenTheListAndTheValueBoxsRightEdge)
{
    frmQuarn2011WebHelpAddRule form;
    const Control help(form.lblHelpProperty);
    // 2400 + 3840 puts the right edge at 6240, and the width must be the same again after a longer
    // text has been set.
    EXPECT_EQ(help.Left(), 2400);
    EXPECT_EQ(help.Width(), 3840);
    EXPECT_TRUE(form.lblHelpProperty->wordWrap());
    ASSERT_GE(DialogSubs::ListSelectText(form.lisRules, QStringLiteral("border-width")), 0);
    // The whole help shows: the label grows down and stays in the frame.
    EXPECT_GE(form.lblHelpProperty->height(),
              form.lblHelpProperty->heightForWidth(form.lblHelpProperty->width()));
    EXPECT_EQ(help.Width(), 3840);
    EXPECT_LE(form.lblHelpProperty->geometry().bottom(), form.fraSetup->height());
}

TEST_F(RuleDialogsTest, TheCallersRowAndValueComeBackAndAnotherRowEmptiesTheValue)
{
    // "Margin" comes back as "margin", since the result is the list's own spelling and not the
    // caller's. The value keeps its outer blanks, and on the empty row it is returned as well.
    static const struct {
        const char* name;
        const char* select; // what the caller selects, in any case
        const char* then;   // a row the user picks after typing; "" for none
        const char* property;
        const char* value;
    } cases[] = {
        {"the remembered row and value", "Margin", "", "margin", " 4px 0 "},
        {"another row empties the value", "margin", "width", "width", ""},
        {"the empty row", "", "", "", " 4px 0 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpAddRule form;
        QString help;
        host.show(
            form,
            [&](frmQuarn2011WebHelpAddRule& f) {
                // The row comes before the value: a change of row empties the value box, so the
                // other order would lose the text.
                DialogSubs::ListSelectText(f.lisRules, QString::fromLatin1(c.select));
                f.txtValue->setText(QStringLiteral(" 4px 0 "));
            },
            [&](frmQuarn2011WebHelpAddRule& f) {
                // An empty string here means that the user picks nothing, not that the empty row
                // is picked.
                if (*c.then != '\0') {
                    DialogSubs::ListSelectText(f.lisRules, QString::fromLatin1(c.then));
                }
                help = f.lblHelpProperty->text();
                f.cmdOK->click();
            });
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnStyleProperty, QString::fromLatin1(c.property));
        EXPECT_EQ(form.ReturnStyleValue, QString::fromLatin1(c.value));
        EXPECT_EQ(help.isEmpty(), *c.property == '\0');
    }
    // The empty row was among the cases, so OK accepts it without a message.
    EXPECT_EQ(host.dialogs.messageBoxes.size(), 0);
}

// The user's way: a rule clicked with the mouse, a value typed, another rule
// reached with the arrow keys, and OK.
TEST_F(RuleDialogsTest, AClickOrAnArrowKeyOnARuleChoosesIt)
{
    // In the list, clip, color and display follow one another, so Up from color gives clip and
    // Down gives display. Both are changes of row after "red" was typed, hence the empty value;
    // without a key "red" survives.
    static const struct {
        const char* name;
        const char* click;
        Qt::Key key; // after the value is typed; Qt::Key_unknown for none
        const char* property;
        const char* value;
    } cases[] = {
        {"a click", "color", Qt::Key_unknown, "color", "red"},
        {"a click, then Down", "color", Qt::Key_Down, "display", ""},
        {"a click, then Up", "color", Qt::Key_Up, "clip", ""},
        {"a click on the empty row", "", Qt::Key_unknown, "", "red"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpAddRule form;
        QString help;
        host.show(
            form,
            [](frmQuarn2011WebHelpAddRule& f) {
                // Starts on a row that no case clicks, so each click is a real change.
                DialogSubs::ListSelectText(f.lisRules, QStringLiteral("margin"));
            },
            [&](frmQuarn2011WebHelpAddRule& f) {
                const QList<QListWidgetItem*> rows =
                    f.lisRules->findItems(QString::fromLatin1(c.click), Qt::MatchExactly);
                ASSERT_EQ(rows.size(), 1);
                quarntest::clickRow(f.lisRules, f.lisRules->row(rows.constFirst()));
                f.txtValue->setFocus();
                QTest::keyClicks(f.txtValue, QStringLiteral("red"));
                if (c.key != Qt::Key_unknown) {
                    // The typing left the focus in the value box, where an arrow key would not
                    // move the list.
                    f.lisRules->setFocus();
                    quarntest::typeKey(&f, c.key);
                }
                help = f.lblHelpProperty->text();
                f.cmdOK->click();
            });
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnStyleProperty, QString::fromLatin1(c.property));
        EXPECT_EQ(form.ReturnStyleValue, QString::fromLatin1(c.value));
        EXPECT_EQ(help.isEmpty(), *c.property == '\0');
    }
}

TEST_F(RuleDialogsTest, ThePropertyBoxTakesNoTyping)
{
    frmQuarn2011WebHelpAddRule form;
    DialogSubs::ListSelectText(form.lisRules, QStringLiteral("color"));
    EXPECT_EQ(Control(form.txtProperty).Locked(), true);
    // The key goes straight to the box without regard to focus, so only the box's own lock can
    // keep the "x" out.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x"));
    QApplication::sendEvent(form.txtProperty, &key);
    EXPECT_EQ(form.txtProperty->text(), QStringLiteral("color"));
}

TEST_F(RuleDialogsTest, TheNewStyleIsTheTrimmedNameAndAnEmptyRule)
{
    // The rule text is the trimmed name, a blank, a tab and an empty pair of braces on two lines,
    // closed by an empty line. Trimming touches the ends only: the two blanks inside "Div  #Top a"
    // stay. A name of blanks is empty after trimming and is refused like no name at all.
    static const struct {
        const char* name;
        const char* typed;
        bool accepted;
        const char* reference;
        const char* referenceName;
    } cases[] = {
        {"blanks around the name", " P.note ", true, "P.note \t{\r\n}\r\n\r\n", "P.note"},
        {"inner blanks and case kept", "Div  #Top a", true, "Div  #Top a \t{\r\n}\r\n\r\n",
         "Div  #Top a"},
        {"empty", "", false, "", ""},
        {"blanks only", "   ", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpRule form;
        // A host for each case starts with no recorded messages, so the counts below belong to
        // this case alone.
        DialogTestHost local;
        bool openAfterOK = false;
        local.show(
            form,
            [&](frmQuarn2011WebHelpRule& f) { f.txtName->setText(QString::fromLatin1(c.typed)); },
            [&](frmQuarn2011WebHelpRule& f) {
                f.cmdOK->click();
                // Read right after the click, as this tells a refused OK from an accepted one. A
                // refusal leaves the dialog open with the focus back in the name box, and Cancel
                // then has to close it.
                openAfterOK = f.isVisible();
                if (openAfterOK) {
                    EXPECT_EQ(QApplication::focusWidget(), f.txtName);
                    f.cmdCancel->click();
                }
            });
        EXPECT_EQ(form.ReturnValue, c.accepted);
        EXPECT_EQ(openAfterOK, !c.accepted);
        // After a refusal and Cancel both texts are still empty, so no half-made rule reaches the
        // caller.
        EXPECT_EQ(form.ReturnReference, QString::fromLatin1(c.reference));
        EXPECT_EQ(form.ReturnReferenceName, QString::fromLatin1(c.referenceName));
        if (c.accepted) {
            EXPECT_EQ(local.dialogs.messageBoxes.size(), 0);
        } else {
            // Exactly one message is required before at(0) is read, which would be out of range on
            // an empty list.
            ASSERT_EQ(local.dialogs.messageBoxes.size(), 1);
            EXPECT_EQ(local.dialogs.messageBoxes.at(0).text,
                      QStringLiteral("Must Enter a new Style."));
            EXPECT_EQ(local.dialogs.messageBoxes.at(0).caption,
                      QStringLiteral("Dialog Test Error"));
        }
    }
}

} // namespace
