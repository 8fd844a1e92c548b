/*
 * Exercises the list dialog through its controls and checks what it hands back: the markup, a
 * string of option letters and the item count. Where the form is shown, one callback to show fills
 * it through fillList, a second presses its buttons, and the Return fields are read once show has
 * come back. Accepted input is compared with exact markup, and refused input with the message box,
 * the focus and an empty result.
 */
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpList.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using quarntest::DialogTestHost;

// Filled by position in the case tables, so the order of the members matters. Trailing members may
// be left out: {false, "0"} is an unordered list of no items with every box clear.
struct ListChoice {
    bool ordered = false;
    const char* items = "2";
    bool fill = false;
    bool addP = false;
    bool noList = false;
};

// Sets every box whatever its loaded state, but checks just one radio button and relies on the
// pair being exclusive to clear the other.
void fillList(frmQuarn2011WebHelpList& f, const ListChoice& choice)
{
    (choice.ordered ? f.optOL : f.optUL)->setChecked(true);
    f.txtItems->setText(QString::fromUtf8(choice.items));
    f.chkFill->setChecked(choice.fill);
    f.chkAddP->setChecked(choice.addP);
    f.chkNoList->setChecked(choice.noList);
}

class ListDialogTest : public quarntest::DialogTest {
protected:
    DialogTestHost host;
};

TEST_F(ListDialogTest, TheLoadedDialogOffersTwoItemsAndNoListTypeYet)
{
    frmQuarn2011WebHelpList form;
    EXPECT_EQ(form.txtItems->text(), QStringLiteral("2"));
    EXPECT_FALSE(form.optUL->isChecked());
    EXPECT_FALSE(form.optOL->isChecked());
    form.optOL->setChecked(true);
    // Checking the second button has to clear the first, which shows that the two form one group.
    form.optUL->setChecked(true);
    EXPECT_FALSE(form.optOL->isChecked());
}

TEST_F(ListDialogTest, TheListHasItsItemsBetweenItsTagsAsTheBoxesSay)
{
    static const struct {
        const char* name;
        ListChoice choice;
        const char* list;
        // The letters come in a fixed order, L for fill, P for paragraph ends, N for no list tags
        // and O for ordered, so all four give "LPNO". An unordered list adds no letter.
        const char* options;
        // The count handed back, which need not match the number of <LI> tags: "-3" gives an empty
        // list but returns -3, while "-99999999999" does not fit in 32 bits and returns 0. Halves
        // go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
        qint32 items;
    } cases[] = {
        {"the default", {}, "<UL>\r\n\r\n  <LI>\r\n  <LI>\r\n\r\n</UL>\r\n\r\n", "", 2},
        {"ordered and filled",
         {true, "3", true},
         "<OL>\r\n\r\n  <LI>Item1\r\n  <LI>Item2\r\n  <LI>Item3\r\n\r\n</OL>\r\n\r\n",
         "LO",
         3},
        {"filled with paragraph ends",
         {false, "2", true, true},
         "<UL>\r\n\r\n  <LI>Item1</P>\r\n\r\n  <LI>Item2</P>\r\n\r\n</UL>\r\n\r\n",
         "LP",
         2},
        {"no items", {false, "0"}, "<UL>\r\n\r\n\r\n</UL>\r\n\r\n", "", 0},
        {"a negative count", {true, "-3"}, "<OL>\r\n\r\n\r\n</OL>\r\n\r\n", "O", -3},
        {"a negative count beyond 32 bits",
         {false, "-99999999999"},
         "<UL>\r\n\r\n\r\n</UL>\r\n\r\n",
         "",
         0},
        {"a half goes down to the even count",
         {false, " 2.5 "},
         "<UL>\r\n\r\n  <LI>\r\n  <LI>\r\n\r\n</UL>\r\n\r\n",
         "",
         2},
        {"a half goes up to the even count",
         {false, "3.5"},
         "<UL>\r\n\r\n  <LI>\r\n  <LI>\r\n  <LI>\r\n  <LI>\r\n\r\n</UL>\r\n\r\n",
         "",
         4},
        {"the items alone", {false, "2", false, false, true}, "  <LI>\r\n  <LI>\r\n", "N", 2},
        {"the items alone, every letter",
         {true, "2", true, true, true},
         "  <LI>Item1</P>\r\n\r\n  <LI>Item2</P>\r\n\r\n",
         "LPNO",
         2},
        {"the items alone, none", {false, "0", false, false, true}, "", "N", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpList form;
        host.show(
            form, [&](frmQuarn2011WebHelpList& f) { fillList(f, c.choice); },
            [](frmQuarn2011WebHelpList& f) { f.cmdOK->click(); });
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnList, QString::fromUtf8(c.list));
        EXPECT_EQ(form.ReturnListOptions, QString::fromUtf8(c.options));
        EXPECT_EQ(form.ReturnListItems, c.items);
    }
    // The host is shared by all the cases, so one check after the loop covers every one of them.
    EXPECT_EQ(host.dialogs.messageBoxes.size(), 0);
}

TEST_F(ListDialogTest, TheLargestCountIsTenThousand)
{
    frmQuarn2011WebHelpList form;
    host.show(
        form,
        [](frmQuarn2011WebHelpList& f) {
            fillList(f, {false, "10000", true});
        },
        [](frmQuarn2011WebHelpList& f) { f.cmdOK->click(); });
    EXPECT_TRUE(form.ReturnValue);
    EXPECT_EQ(form.ReturnListItems, 10000);
    // Filled items carry their number, so the ending proves that the last is 10000, and the tag
    // count below that none is skipped or doubled.
    EXPECT_TRUE(form.ReturnList.endsWith(QStringLiteral("  <LI>Item10000\r\n\r\n</UL>\r\n\r\n")));
    EXPECT_EQ(form.ReturnList.count(QStringLiteral("<LI>")), 10000);
}

TEST_F(ListDialogTest, ACountThatIsMissingNotANumberOrTooLargeIsRefused)
{
    static const struct {
        const char* items;
        const char* message;
    } cases[] = {
        {"", "Must Enter the Number of Items."},
        {"   ", "Must Enter the Number of Items."},
        {"abc", "Number of Items must be Numeric."},
        {"2 items", "Number of Items must be Numeric."},
        {"10001", "Number of Items must not be more than 10000."},
        {"99999999999", "Number of Items must not be more than 10000."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        // A new host for each case starts with no recorded message boxes, which the check for
        // exactly one depends on.
        DialogTestHost caller;
        caller.ProgramName = QStringLiteral("Presenter");
        frmQuarn2011WebHelpList form;
        bool open = false;
        bool focusInItems = false;
        caller.show(
            form,
            [&](frmQuarn2011WebHelpList& f) {
                fillList(f, {true, c.items});
            },
            [&](frmQuarn2011WebHelpList& f) {
                // Focus is first moved away from the count, so finding it there after OK shows
                // that the refusal put it back.
                f.chkFill->setFocus();
                f.cmdOK->click();
                // Read before Cancel is clicked, since a refused OK must leave the dialog open and
                // Cancel then closes it.
                open = f.isVisible();
                focusInItems = f.focusWidget() == f.txtItems;
                f.cmdCancel->click();
            });
        EXPECT_TRUE(open);
        EXPECT_TRUE(focusInItems);
        EXPECT_FALSE(form.ReturnValue);
        EXPECT_EQ(form.ReturnList, QString());
        // Stops here if no box was recorded, because first() must not be called on an empty list.
        ASSERT_EQ(caller.dialogs.messageBoxes.size(), 1);
        EXPECT_EQ(caller.dialogs.messageBoxes.first().text, QString::fromUtf8(c.message));
        EXPECT_EQ(caller.dialogs.messageBoxes.first().caption, QStringLiteral("Presenter Error"));
    }
}

} // namespace
