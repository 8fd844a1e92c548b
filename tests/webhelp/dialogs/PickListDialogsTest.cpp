/*
 * Runs the pick-list dialogs one at a time and checks what each hands back in its Return fields.
 * DialogTestHost::show takes the form and two callbacks: one prepares the form, and the other acts
 * as the user while it is open. The Return fields are read once show has come back. The size and
 * face lists have their rows as soon as the form is constructed, while the attribute, character
 * and parameter lists are filled by the preparing callback, so rows must be added there before one
 * can be selected.
 */
#include "platform/forms/Metrics.h"
#include "platform/forms/Screen.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpAttribute.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontName.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontSize.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpParams.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpSpecial.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QElapsedTimer>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

using quarntest::DialogTestHost;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

// Gives the row texts in the list's own order, so a comparison with a literal list checks the
// sorting as well as the content.
QStringList rowsOf(const QListWidget* list)
{
    QStringList rows;
    for (int row = 0; row < list->count(); ++row) {
        rows.append(list->item(row)->text());
    }
    return rows;
}

// The rows that the callers add, laid out in two columns, none selected.
void addAttributeRows(frmQuarn2011WebHelpAttribute& form)
{
    form.AttributeListAdd();
}

// The table set-up takes no form, so it works on state outside the dialog. It comes first, before
// the form is asked to add its rows.
void addEntityRows(frmQuarn2011WebHelpSpecial& form)
{
    Quarn2011WebHelpSubs::InitEntityTable();
    form.EntityTableAdd();
}

class PickListDialogsTest : public quarntest::DialogTest {
protected:
    DialogTestHost host;
};

// The empty first row is a valid choice. OK with it gives ReturnValue -1, the same as for a real
// size, together with an empty ReturnFontSize, so the text alone does not tell a caller whether OK
// was pressed.
TEST_F(PickListDialogsTest, TheSizeListOffersItsFourteenRowsAndTheEmptyOneGivesNoSize)
{
    frmQuarn2011WebHelpFontSize form;
    EXPECT_EQ(rowsOf(form.lisFonts), (QStringList{"", "1", "2", "3", "4", "5", "6", "7", "-3", "-2",
                                                  "-1", "+1", "+2", "+3"}));
    // A new form has no current row; -1 is the index for that.
    EXPECT_EQ(DialogSubs::ListIndex(form.lisFonts), -1);
    host.show(
        form, [](frmQuarn2011WebHelpFontSize& f) { f.lisFonts->setCurrentRow(0); },
        [](frmQuarn2011WebHelpFontSize& f) { f.cmdOK->click(); });
    EXPECT_EQ(form.ReturnValue, -1);
    EXPECT_EQ(form.ReturnFontSize, QString());
}

TEST_F(PickListDialogsTest, TheFaceListSortsTheScreenFontsWithoutWorkFonts)
{
    // The fonts must be set before the form is constructed, because its list is read straight
    // after construction.
    platform::Screen::setTestFonts(QStringList{
        QStringLiteral("Verdana"), QStringLiteral("Courier.TMP"), QStringLiteral("arial")});
    // FontFaceList leaves out Courier.TMP and adds the combined row at the end without sorting.
    // The order comes from the dialog's list, which ignores case: a case-sensitive sort would put
    // Verdana before arial.
    EXPECT_EQ(FontFaceList(platform::Screen::fonts()),
              (QStringList{"Verdana", "arial", "Arial, Helvetica"}));
    frmQuarn2011WebHelpFontName form;
    EXPECT_EQ(rowsOf(form.lisFonts), (QStringList{"arial", "Arial, Helvetica", "Verdana"}));
    host.show(
        form,
        [](frmQuarn2011WebHelpFontName& f) {
            // The search ignores case, but the result checked below is the row's own spelling, not
            // the text searched for.
            DialogSubs::ListSelectText(f.lisFonts, QStringLiteral("ARIAL, HELVETICA"));
        },
        [](frmQuarn2011WebHelpFontName& f) { f.cmdOK->click(); });
    EXPECT_EQ(form.ReturnValue, -1);
    EXPECT_EQ(form.ReturnFontName, QStringLiteral("Arial, Helvetica"));
}

TEST_F(PickListDialogsTest, TheAttributeAndCharacterRowsGiveTheirTags)
{
    static const struct {
        const char* label;
        const char* start;
        const char* end;
    } attributes[] = {{"Preformatted Text", "<PRE>", "</PRE>"}, {"Bold", "<B>", "</B>"}};
    for (const auto& c : attributes) {
        SCOPED_TRACE(c.label);
        frmQuarn2011WebHelpAttribute form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpAttribute& f) {
                addAttributeRows(f);
                // The label is in the second column, so the row is matched by its end. first()
                // needs at least one match, so a label here must belong to an existing row.
                f.lisAttribute->setCurrentItem(
                    f.lisAttribute->findItems(QString::fromLatin1(c.label), Qt::MatchEndsWith)
                        .first());
            },
            [](frmQuarn2011WebHelpAttribute& f) { f.cmdOK->click(); });
        EXPECT_EQ(form.ReturnValue, -1);
        EXPECT_EQ(form.ReturnAttribute, QString::fromLatin1(c.start));
        EXPECT_EQ(form.ReturnAttribute2, QString::fromLatin1(c.end));
    }

    static const struct {
        const char* name;
        QChar character;
        const char* entity;
    } characters[] = {{"space", QLatin1Char(' '), "&nbsp;"},
                      {"quotation mark", QLatin1Char('"'), "&quot;"},
                      {"euro sign", QChar(0x20AC), "&euro;"}};
    for (const auto& c : characters) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpSpecial form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpSpecial& f) {
                addEntityRows(f);
                // The tab after the character makes the match cover the whole first column. The
                // row for a space starts with a real space followed by the tab, and is found the
                // same way.
                f.lisCharacters->setCurrentItem(
                    f.lisCharacters
                        ->findItems(QString(c.character) + QLatin1Char('\t'), Qt::MatchStartsWith)
                        .first());
            },
            [](frmQuarn2011WebHelpSpecial& f) { f.cmdOK->click(); });
        EXPECT_EQ(form.ReturnValue, -1);
        EXPECT_EQ(form.ReturnCharacter, QString::fromLatin1(c.entity));
    }
}

// Unlike the size list, the attribute and character lists refuse OK when no row is selected: a
// message appears, the form stays visible and ReturnValue is still 0 after the Cancel that
// follows.
TEST_F(PickListDialogsTest, OKWithoutARowReportsTheMissingChoiceAndStaysOpen)
{
    static const struct {
        const char* name;
        bool attribute;
        const char* message;
    } cases[] = {{"attribute", true, "Select an Attribute."},
                 {"special character", false, "Select a Character."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new host for each case starts with an empty list of message boxes, so the count of one
        // below belongs to this case.
        DialogTestHost caller;
        caller.ProgramName = QStringLiteral("Presenter");
        bool openAfterOK = false;
        // Starts at 1 so that the 0 expected below must have come from the form.
        qint32 returnValue = 1;
        const auto script = [&](DialogProtocol& f) {
            f.cmdOK->click();
            // Read between the two clicks: after Cancel the form would be closed whatever OK had
            // done.
            openAfterOK = f.isVisible();
            f.cmdCancel->click();
        };
        if (c.attribute) {
            frmQuarn2011WebHelpAttribute form;
            caller.show(form, addAttributeRows, script);
            returnValue = form.ReturnValue;
        } else {
            frmQuarn2011WebHelpSpecial form;
            caller.show(form, addEntityRows, script);
            returnValue = form.ReturnValue;
        }
        EXPECT_TRUE(openAfterOK);
        EXPECT_EQ(returnValue, 0);
        ASSERT_EQ(caller.dialogs.messageBoxes.size(), 1);
        EXPECT_EQ(caller.dialogs.messageBoxes.first().text, QString::fromLatin1(c.message));
        EXPECT_EQ(caller.dialogs.messageBoxes.first().caption, QStringLiteral("Presenter Error"));
    }
}

TEST_F(PickListDialogsTest, ADoubleClickChoosesItsRowAboutATenthOfASecondLater)
{
    // No row is selected before: the double-click selects its own.
    QElapsedTimer clock;
    qint64 clickedAt = 0;
    const auto doubleClick = [&](QListWidget* list, int row) {
        // Taken before the click, so the delay measured once show returns covers the whole wait
        // until the dialog has ended.
        clickedAt = clock.elapsed();
        DialogTestHost::doubleClickRow(list, row);
    };
    clock.start();

    frmQuarn2011WebHelpFontSize size;
    // Rows count from 0: the empty row is 0, sizes 1 to 7 are rows 1 to 7, -3 to -1 are 8 to 10,
    // +1 is 11, so row 12 is +2. No preparation is needed as the form fills this list itself.
    host.show(size, {}, [&](auto& f) { doubleClick(f.lisFonts, 12); });
    const qint64 sizeDelay = clock.elapsed() - clickedAt;
    EXPECT_EQ(size.ReturnValue, -1);
    EXPECT_EQ(size.ReturnFontSize, QStringLiteral("+2"));
    // The lower bound sits a little under 100 ms to allow for timer rounding, and the upper one is
    // wide enough for a slow machine.
    EXPECT_GE(sizeDelay, 90);
    EXPECT_LT(sizeDelay, 2000);

    frmQuarn2011WebHelpAttribute attribute;
    host.show(attribute, addAttributeRows, [&](auto& f) { doubleClick(f.lisAttribute, 7); });
    EXPECT_EQ(attribute.ReturnValue, -1);
    EXPECT_EQ(attribute.ReturnAttribute, QStringLiteral("<BLOCKQUOTE>"));
    // No message means the row was already selected when the delayed choice was carried out.
    EXPECT_EQ(host.dialogs.messageBoxes.size(), 0);

    frmQuarn2011WebHelpSpecial special;
    host.show(special, addEntityRows, [&](auto& f) { doubleClick(f.lisCharacters, 1); });
    EXPECT_EQ(special.ReturnCharacter, QStringLiteral("&amp;"));
}

// Each row carries the number it was added with, which sorting must not disturb. Names go in as
// zeta 1, mid 2, alpha 3 and are listed as alpha, mid, zeta, so choosing alpha in row 0 gives 3.
// With no row selected this dialog still accepts OK and returns 0.
TEST_F(PickListDialogsTest, TheParameterDialogReturnsTheChosenNamesNumber)
{
    static const struct {
        const char* name;
        const char* select; // nullptr: no row selected
        qint32 parameter;
    } cases[] = {{"sorted before its number", "alpha", 3},
                 {"last by name", "zeta", 1},
                 {"no row", nullptr, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpParams form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpParams& f) {
                const char* names[] = {"zeta", "mid", "alpha"};
                for (qint32 number = 1; number <= 3; ++number) {
                    DialogSubs::ListAddSorted(f.lisNames, QString::fromLatin1(names[number - 1]),
                                              number);
                }
                if (c.select != nullptr) {
                    DialogSubs::ListSelectText(f.lisNames, QString::fromLatin1(c.select));
                }
            },
            [](frmQuarn2011WebHelpParams& f) { f.cmdOK->click(); });
        EXPECT_EQ(rowsOf(form.lisNames), (QStringList{"alpha", "mid", "zeta"}));
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnParameter, c.parameter);
    }
}

} // namespace
