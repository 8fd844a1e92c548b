/*
 * Plays the user against the find and replace dialog and checks what its caller reads afterwards.
 * The tests fill the boxes before the form is up, press buttons from the script inside the modal
 * loop, and read the Return values once show() is back. What holds only while the dialog is up,
 * such as visibility and focus, is copied into locals by the script. The last test opens no modal
 * loop and measures the form as constructed.
 */
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFind.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using quarntest::DialogTestHost;

class FindDialogTest : public quarntest::DialogTest {
protected:
    DialogTestHost host;
};

QPushButton* actionButton(frmQuarn2011WebHelpFind& f, char mode)
{
    // Only 'F' and 'R' are compared; any other mode, here 'A', gives Replace All.
    return mode == 'F' ? f.cmdFind : mode == 'R' ? f.cmdReplace : f.cmdReplaceAll;
}

TEST_F(FindDialogTest, EachActionButtonHandsOnTheRequestWithItsMode)
{
    static const struct {
        const char* name;
        char button;
        const char* find;
        const char* findTo;
        const char* replace;
        bool matchCase;
        bool words;
        // ReturnReplace can differ from the text in the box: finding with "beta" typed must return
        // "", while replacing with "Beta " must return it with its trailing blank.
        const char* returnReplace;
    } cases[] = {
        {"find ignores the replacement", 'F', "alpha", "omega", "beta", true, true, ""},
        {"replace", 'R', " Alpha ", "", "Beta ", false, true, "Beta "},
        {"replace all with nothing", 'A', "alpha", "<", "", true, false, ""},
        {"a find text of one blank", 'F', " ", "", "", false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpFind form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpFind& f) {
                f.txtFind->setText(QString::fromUtf8(c.find));
                f.txtFindTo->setText(QString::fromUtf8(c.findTo));
                f.txtReplace->setText(QString::fromUtf8(c.replace));
                f.chkCase->setChecked(c.matchCase);
                f.chkWord->setChecked(c.words);
            },
            [&](frmQuarn2011WebHelpFind& f) { actionButton(f, c.button)->click(); });
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnFindMode, QString(QLatin1Char(c.button)));
        EXPECT_EQ(form.ReturnFind, QString::fromUtf8(c.find));
        EXPECT_EQ(form.ReturnFindTo, QString::fromUtf8(c.findTo));
        EXPECT_EQ(form.ReturnReplace, QString::fromUtf8(c.returnReplace));
        EXPECT_EQ(form.ReturnFindCase, c.matchCase);
        EXPECT_EQ(form.ReturnFindWords, c.words);
    }
    EXPECT_EQ(host.dialogs.messageBoxes.size(), 0);
}

TEST_F(FindDialogTest, EveryActionNeedsAFindText)
{
    for (const char button : {'F', 'R', 'A'}) {
        SCOPED_TRACE(button);
        // A host per button, so that the count of one message box below belongs to this button
        // alone.
        DialogTestHost caller;
        caller.ProgramName = QStringLiteral("Presenter");
        frmQuarn2011WebHelpFind form;
        bool open = false;
        bool focusInFind = false;
        caller.show(
            form,
            [](frmQuarn2011WebHelpFind& f) {
                f.txtFindTo->setText(QStringLiteral("to"));
                f.txtReplace->setText(QStringLiteral("new"));
            },
            [&](frmQuarn2011WebHelpFind& f) {
                // Focus starts in another box, so finding it in txtFind after the click shows that
                // the refusal moved it.
                f.txtReplace->setFocus();
                actionButton(f, button)->click();
                open = f.isVisible();
                focusInFind = f.focusWidget() == f.txtFind;
                f.cmdCancel->click();
            });
        EXPECT_TRUE(open);
        EXPECT_TRUE(focusInFind);
        EXPECT_FALSE(form.ReturnValue);
        // "to" was in the box, but a refused request followed by Cancel must not hand it on.
        EXPECT_EQ(form.ReturnFindTo, QString());
        EXPECT_EQ(form.ReturnFindMode, QString());
        ASSERT_EQ(caller.dialogs.messageBoxes.size(), 1);
        EXPECT_EQ(caller.dialogs.messageBoxes.first().text,
                  QStringLiteral("Must Enter a Find String."));
        EXPECT_EQ(caller.dialogs.messageBoxes.first().caption, QStringLiteral("Presenter Error"));
    }
}

TEST_F(FindDialogTest, EnterAndEscPressNoButton)
{
    frmQuarn2011WebHelpFind form;
    QList<bool> openAfter;
    host.show(
        form, [](frmQuarn2011WebHelpFind& f) { f.txtFind->setText(QStringLiteral("alpha")); },
        [&](frmQuarn2011WebHelpFind& f) {
            for (QWidget* box :
                 {static_cast<QWidget*>(f.txtFind), static_cast<QWidget*>(f.txtReplace)}) {
                box->setFocus();
                // A plain QDialog clicks its default button on Enter and rejects on Esc; this form
                // must stay open after both keys in both boxes, hence four times true.
                DialogTestHost::pressKey(&f, Qt::Key_Return);
                openAfter.append(f.isVisible());
                DialogTestHost::pressKey(&f, Qt::Key_Escape);
                openAfter.append(f.isVisible());
            }
            f.close();
        });
    EXPECT_EQ(openAfter, (QList<bool>{true, true, true, true}));
    EXPECT_FALSE(form.ReturnValue);
    EXPECT_EQ(form.ReturnFind, QString());
}

TEST_F(FindDialogTest, TheArrowStandsInTheMiddleOfTheGapBetweenTheFindBoxes)
{
    frmQuarn2011WebHelpFind form;
    const QRect find = form.txtFind->geometry();
    const QRect to = form.txtFindTo->geometry();
    const QRect arrow = form.lblTo->geometry();
    // QRect::right() is left + width - 1, so 1 is added to get the first pixel of the gap: a box
    // at 10, 20 wide, has right() 29 and the gap starts at 30.
    const int before = arrow.left() - (find.right() + 1);
    const int after = to.left() - (arrow.right() + 1);
    EXPECT_GE(before, 0);
    // One pixel is allowed because an odd rest cannot be halved: 7 free pixels leave 3 and 4.
    EXPECT_LE(std::abs(before - after), 1);
    EXPECT_LE(std::abs(arrow.center().y() - to.center().y()), 1);
}

} // namespace
