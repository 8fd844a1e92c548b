/*
 * Checks the web help's search dialog: what its list offers and how it is laid out, how it shrinks
 * and grows with the choice of help, and what a search hands back. The layout and option tests
 * work directly on a constructed form. The search test goes through host.show, where one callback
 * fills the form and a second one confirms it, after which the Return fields are compared with
 * what was put in. Positions and heights are read in twips.
 */
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/help/frmQuarn2011WebHelpSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace {

using platform::Control;
using quarntest::DialogTestHost;

class SearchDialogTest : public quarntest::DialogTest {
protected:
    DialogTestHost host;
};

TEST_F(SearchDialogTest, TheLoadedDialogOffersTheMatchesToShowBesideTheirLabel)
{
    frmQuarn2011WebHelpSearch form;
    QStringList rows;
    for (int row = 0; row < form.cboShow->count(); ++row) {
        rows.append(form.cboShow->itemText(row));
    }
    EXPECT_EQ(rows, (QStringList{QStringLiteral("All"), QStringLiteral("First 10"),
                                 QStringLiteral("First 25"), QStringLiteral("First 100")}));
    const Control label(form.lblShow);
    const Control combo(form.cboShow);
    // The drop-down starts 120 twips to the right of the label's right edge.
    EXPECT_EQ(label.Left().value() + label.Width().value() + 120, combo.Left().value());
    // Equal midpoints, not equal tops, so the label and the drop-down may differ in height.
    EXPECT_EQ(label.Top().value() + label.Height().value() / 2,
              combo.Top().value() + combo.Height().value() / 2);
    EXPECT_EQ(form.cmdOK->text(), QStringLiteral("Search"));
}

// Frames as designed: fraSearch ends at 1932, fraOptions at 3612; cmdCancel
// ends at 1200, above the phrase frame's bottom, so it stays.
TEST_F(SearchDialogTest, TheOptionButtonsShowTheOptionsOnlyForTheLocalHelp)
{
    frmQuarn2011WebHelpSearch form;
    const qint32 designed = form.Height();
    // Each heightLess is measured from the designed height, not from the step before. Hiding the
    // options takes away 3612 - 1932 = 1680 twips, the stretch between the two frames' bottoms.
    // The third step repeats the first, so a height that shrinks or grows a little further with
    // every switch would show.
    static const struct {
        bool internet;
        qint32 heightLess;
    } steps[] = {{true, 3612 - 1932}, {false, 0}, {true, 3612 - 1932}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.internet);
        (step.internet ? form.optInternet : form.optLocal)->click();
        EXPECT_EQ(designed - form.Height(), step.heightLess);
        EXPECT_EQ(Control(form.fraOptions).Visible(), !step.internet);
        EXPECT_TRUE(Control(form.fraWhere).Visible());
        EXPECT_EQ(Control(form.cmdCancel).Top(), 960.0f);
    }
}

TEST_F(SearchDialogTest, SearchReturnsThePhraseTheOptionsAndTheMatchesToShow)
{
    struct Choice {
        const char* phrase;
        bool internet;
        // Match, whole words, HTML, title, header, body.
        bool boxes[6];
        // A row of cboShow, or -1 for `typed` in its edit field.
        int row;
        const char* typed;
    };
    // The count comes from the chosen row and not from the text: rows 0 to 3 give 0, 10, 25 and
    // 100, while a typed "50" gives 0. Typing "7" after choosing row 3 also gives 0, so the
    // earlier 100 must not survive.
    static const struct {
        const char* name;
        Choice choice;
        qint32 lines;
    } cases[] = {
        {"all matches", {" two words ", false, {true, false, true, false, true, false}, 0, ""}, 0},
        {"first 10", {"x", false, {false, true, false, true, false, true}, 1, ""}, 10},
        {"first 25", {"x", false, {}, 2, ""}, 25},
        {"first 100 on the Internet", {"", true, {}, 3, ""}, 100},
        {"a number typed", {"x", false, {}, -1, "50"}, 0},
        {"a row chosen, then other text typed", {"x", false, {}, 3, "7"}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Choice& in = c.choice;
        frmQuarn2011WebHelpSearch form;
        // Same order as Choice::boxes and as the returned array below; the three are matched by
        // index alone.
        QCheckBox* const boxes[] = {form.chkMatch,       form.chkWholeWords,   form.chkHTML,
                                    form.chkSearchTitle, form.chkSearchHeader, form.chkSearchBody};
        host.show(
            form,
            [&](frmQuarn2011WebHelpSearch& f) {
                f.txtSearch->setText(QString::fromUtf8(in.phrase));
                (in.internet ? f.optInternet : f.optLocal)->setChecked(true);
                for (int i = 0; i < 6; ++i) {
                    boxes[i]->setChecked(in.boxes[i]);
                }
                // The row has to be set before the text, because choosing a row writes that row's
                // text into the edit field and would replace what was typed.
                if (c.choice.row >= 0) {
                    f.cboShow->setCurrentIndex(in.row);
                }
                if (*in.typed != '\0') {
                    f.cboShow->setEditText(QString::fromUtf8(in.typed));
                }
            },
            [](frmQuarn2011WebHelpSearch& f) {
                // Enter in the phrase box presses Search.
                f.txtSearch->setFocus();
                DialogTestHost::pressKey(&f, Qt::Key_Return);
            });
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnSearch, QString::fromUtf8(in.phrase));
        const bool returned[] = {form.ReturnMatch,        form.ReturnWholeWords,
                                 form.ReturnRemoveHTML,   form.ReturnSearchTitle,
                                 form.ReturnSearchHeader, form.ReturnSearchBody};
        for (int i = 0; i < 6; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(returned[i], in.boxes[i]);
        }
        EXPECT_EQ(form.ReturnLines, c.lines);
        EXPECT_EQ(form.ReturnRemote, in.internet);
    }
}

} // namespace
