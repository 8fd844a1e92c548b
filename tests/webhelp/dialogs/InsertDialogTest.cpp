/*
 * Checks the dialog that holds ten named inserts and returns the one shown. AddInsert() stores a
 * name and content under a number, LoadInsert() or a click on the numbered button puts one into
 * the boxes, and edits there go straight into the store, which GetName() and GetInsert() read
 * back. Loading also locks the content box. Some tests use the form without opening it; those that
 * end with OK or Cancel run it modally through the host.
 */
#include "platform/forms/EditBox.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "tests/webhelp/dialogs/InsertTyping.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsert.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using platform::Control;
using quarntest::DialogTestHost;
using quarntest::typeContent;

// Distinct for every index, so that a name stored under the wrong number shows.
QString nameOf(qint32 index)
{
    return QStringLiteral("Name %1").arg(index);
}

// Ends with CR LF, so comparing it also checks that the last line end survives storing and
// showing.
QString contentOf(qint32 index)
{
    return QStringLiteral("<P>Insert %1</P>\r\n").arg(index);
}

void addTen(frmQuarn2011WebHelpInsert& form)
{
    for (qint32 index = 1; index <= 10; ++index) {
        form.AddInsert(index, nameOf(index), contentOf(index));
    }
}

class InsertDialogTest : public quarntest::DialogTest {
protected:
    DialogTestHost host;
};

TEST_F(InsertDialogTest, TheTenButtonsStandInARowAndTheFrameFollowsThem)
{
    frmQuarn2011WebHelpInsert form;
    // The buttons sit at their own numbers, 1 to 10; element 0 is not looked at. The size is
    // asserted first because the loop indexes up to 10.
    ASSERT_EQ(form.cmdInsert.size(), 11);
    for (qint32 index = 1; index <= 10; ++index) {
        SCOPED_TRACE(index);
        const Control button(form.cmdInsert[index]);
        EXPECT_EQ(button.Caption(), QString::number(index));
        // Buttons 372 wide with a gap of 60 give a step of 432. Button 10 then stands at 120 + 9 *
        // 432 = 4008 and ends at 4380; another 120 gives the frame's 4500, and 4380 - 120 the
        // label's 4260.
        EXPECT_EQ(button.Left(), 120 + (index - 1) * 432);
        EXPECT_EQ(button.Width(), 372);
        EXPECT_EQ(button.Height(), 240);
        EXPECT_EQ(button.Top(), Control(form.cmdInsert[1]).Top());
        EXPECT_EQ(button.TabStop(), false);
        EXPECT_EQ(button.Container().object(), form.fraInsert);
        EXPECT_EQ(button.ToolTipText(), QString());
    }
    EXPECT_EQ(Control(form.cmdInsert[10]).Left(), 4008);
    EXPECT_EQ(Control(form.fraInsert).Width(), 4500);
    EXPECT_EQ(Control(form.lblInsert).Width(), 4260);
    // The name box ends with the label above it, the column of buttons
    // stands 240 right of the frame, Copy From Editor ends with the frame.
    const Control name(form.txtName);
    EXPECT_EQ(*name.Left() + *name.Width(), 4380);
    EXPECT_EQ(*name.Top(), *Control(form.cmdInsert[1]).Top() + 252 + 60);
    const Control frame(form.fraInsert);
    for (QPushButton* button : {form.cmdOK, form.cmdCancel, form.cmdPaste, form.cmdAllow}) {
        EXPECT_EQ(Control(button).Left(), 4860);
    }
    const Control paste(form.cmdPaste);
    EXPECT_EQ(*paste.Top() + *paste.Height(), *frame.Top() + *frame.Height());
    EXPECT_EQ(Control(form.txtContent).Width(), 4260);
}

TEST_F(InsertDialogTest, LoadInsertMarksItsButtonShowsItLockedAndStoresNothingWhileLoading)
{
    frmQuarn2011WebHelpInsert form;
    addTen(form);
    // Loading 5 first gives the switch to 3 something to undo: the bold type of button 5 must go,
    // and its stored texts must survive the refilling of the boxes.
    form.LoadInsert(5);
    form.LoadInsert(3);
    for (qint32 index = 1; index <= 10; ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(form.cmdInsert[index]->font().bold(), index == 3);
        EXPECT_EQ(form.cmdInsert[index]->toolTip(), nameOf(index));
        // Refilling the boxes wrote nothing into the insert shown before.
        EXPECT_EQ(form.GetName(index), nameOf(index));
        EXPECT_EQ(form.GetInsert(index), contentOf(index));
    }
    EXPECT_EQ(form.fraInsert->title(), QStringLiteral("Insert - 3"));
    EXPECT_EQ(form.ReturnPosition, 3);
    EXPECT_EQ(form.txtName->text(), nameOf(3));
    EXPECT_EQ(form.txtContent->Text(), contentOf(3));
    EXPECT_TRUE(form.ContentLocked());
}

TEST_F(InsertDialogTest, IndexesOutsideOneToTenChangeNothingAndReadEmpty)
{
    frmQuarn2011WebHelpInsert form;
    addTen(form);
    // Both neighbours of the valid range and a negative number; the loop after this one shows that
    // the content "y" landed in no valid place.
    for (const qint32 index : {0, -1, 11}) {
        SCOPED_TRACE(index);
        form.AddInsert(index, QStringLiteral("x"), QStringLiteral("y"));
        EXPECT_EQ(form.GetInsert(index), QString());
        EXPECT_EQ(form.GetName(index), QString());
    }
    for (qint32 index = 1; index <= 10; ++index) {
        EXPECT_EQ(form.GetInsert(index), contentOf(index));
    }
}

TEST_F(InsertDialogTest, EditsAreStoredAtOnceAndOutliveCancel)
{
    frmQuarn2011WebHelpInsert form;
    QString toolTipWhileOpen;
    bool lockedBeforeAllow = false;
    host.show(
        form,
        [](frmQuarn2011WebHelpInsert& f) {
            addTen(f);
            f.LoadInsert(3);
        },
        [&](frmQuarn2011WebHelpInsert& f) {
            f.txtName->setText(QStringLiteral("Renamed"));
            toolTipWhileOpen = f.cmdInsert[3]->toolTip();
            lockedBeforeAllow = f.ContentLocked();
            // Typed while locked, so it must leave no trace; the "!" typed after cmdAllow is the
            // only addition expected in insert 3.
            typeContent(f, QStringLiteral("locked"));
            f.cmdAllow->click();
            typeContent(f, QStringLiteral("!"));
            // Switching shows the other insert and loses nothing.
            f.cmdInsert[4]->click();
            f.cmdInsert[3]->click();
            f.cmdCancel->click();
        });
    EXPECT_FALSE(form.ReturnValue);
    EXPECT_EQ(form.ReturnInsert, QString());
    EXPECT_TRUE(lockedBeforeAllow);
    EXPECT_EQ(toolTipWhileOpen, QStringLiteral("Renamed"));
    EXPECT_EQ(form.GetName(3), QStringLiteral("Renamed"));
    EXPECT_EQ(form.GetInsert(3), contentOf(3) + QStringLiteral("!"));
    EXPECT_EQ(form.GetName(4), nameOf(4));
    EXPECT_EQ(form.GetInsert(4), contentOf(4));
    // The position follows the insert shown last, 3 after the visit to 4, even though Cancel
    // leaves ReturnInsert empty.
    EXPECT_EQ(form.ReturnPosition, 3);
}

TEST_F(InsertDialogTest, AllowEditingSwitchesTheLockAndItsCaption)
{
    frmQuarn2011WebHelpInsert form;
    addTen(form);
    form.LoadInsert(1);
    EXPECT_EQ(form.cmdAllow->text(), QStringLiteral("Allow\r\nEditing"));
    form.cmdAllow->click();
    EXPECT_FALSE(form.ContentLocked());
    EXPECT_EQ(form.cmdAllow->text(), QStringLiteral("Stop\r\nEditing"));
    form.cmdAllow->click();
    EXPECT_TRUE(form.ContentLocked());
    // Unlocks again, so that the lock found after LoadInsert(2) comes from loading and not from
    // the click before.
    form.cmdAllow->click();
    // Showing an insert locks the box again.
    form.LoadInsert(2);
    EXPECT_TRUE(form.ContentLocked());
    EXPECT_EQ(form.cmdAllow->text(), QStringLiteral("Allow\r\nEditing"));
}

TEST_F(InsertDialogTest, OKReturnsTheInsertShownExactlyAsItWas)
{
    static const struct {
        const char* name;
        // A QPlainTextEdit gives back line ends as LF and a no-break space as a blank, so these
        // contents would change if they were simply read from such a box. The split literal ends
        // the hex escape before the b, which would otherwise count as one of its digits.
        const char* content;
    } cases[] = {
        {"CR LF line ends", "<TABLE>\r\n  <TR>\r\n</TABLE>\r\n"},
        {"mixed line ends", "a\nb\r\nc\rd"},
        {"a no-break space", "a\xC2\xA0"
                             "b"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpInsert form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpInsert& f) {
                addTen(f);
                f.AddInsert(7, QStringLiteral("Seven"), QString::fromUtf8(c.content));
                // Starts on 1, so OK must return the insert reached by the button, 7, and not the
                // one loaded first.
                f.LoadInsert(1);
            },
            [](frmQuarn2011WebHelpInsert& f) {
                f.cmdInsert[7]->click();
                f.cmdOK->click();
            });
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnPosition, 7);
        EXPECT_EQ(form.ReturnInsert, QString::fromUtf8(c.content));
        EXPECT_EQ(form.GetInsert(7), QString::fromUtf8(c.content));
    }
}

TEST_F(InsertDialogTest, CopyFromEditorAsksOnlyOverAFullBoxAndNoKeepsIt)
{
    static const struct {
        const char* name;
        const char* content;
        qint32 answer; // 6 Yes, 7 No
        const char* result;
    } cases[] = {
        {"an empty box is filled without asking", "", 7, "<B>chosen</B>"},
        {"a full box, Yes", "old", 6, "<B>chosen</B>"},
        {"a full box, No", "old", 7, "old"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpInsert form;
        // A host per case keeps the count of message boxes to this case and drops the handler,
        // which refers to `c`, before the next.
        DialogTestHost local;
        local.dialogs.onMessageBox = [&](const platform::MessageBoxRequest&) { return c.answer; };
        local.show(
            form,
            [&](frmQuarn2011WebHelpInsert& f) {
                f.AddInsert(2, QStringLiteral("Two"), QString::fromLatin1(c.content));
                f.LoadInsert(2);
                f.SelectedText = QStringLiteral("<B>chosen</B>");
            },
            [](frmQuarn2011WebHelpInsert& f) {
                // A locked box takes the selection too.
                f.cmdPaste->click();
                // Cancel ends the dialog, yet GetInsert() must show the pasted text, since the box
                // is stored as it changes.
                f.cmdCancel->click();
            });
        EXPECT_EQ(form.GetInsert(2), QString::fromLatin1(c.result));
        // Empty content means no question and no recorded box, other content exactly one,
        // whichever answer is given.
        ASSERT_EQ(local.dialogs.messageBoxes.size(), *c.content == '\0' ? 0 : 1);
        if (!local.dialogs.messageBoxes.isEmpty()) {
            const platform::MessageBoxRequest& box = local.dialogs.messageBoxes.at(0);
            EXPECT_EQ(box.text,
                      QStringLiteral("Are You Sure You Want to Overwrite the Current Insert?"));
            EXPECT_EQ(box.caption, QStringLiteral("Dialog Test Query"));
            // Yes and No, No first chosen.
            EXPECT_EQ(box.style & 0xF, 4);
            // Each mask picks one field of the style, so flags in other bits, such as an icon, do
            // not disturb the check: the low four bits hold the button set, and 256 marks the
            // second button, No, as the default.
            EXPECT_EQ(box.style & 0xF00, 256);
        }
    }
}

} // namespace
