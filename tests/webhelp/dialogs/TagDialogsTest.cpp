/*
 * Drives three tag dialogs through a test host and checks the HTML text they hand back. A test
 * passes host.show a callback that fills the boxes and another that acts as the user, ending the
 * dialog with OK or Cancel. The results are read afterwards from the form's Return members, which
 * works because the form is a local object that outlives the show. Facts that hold only while the
 * dialog is open, such as visibility and focus, are copied into locals inside the second callback.
 * The host also records message boxes and colour dialogs for checking later.
 */
#include "platform/runtime/Runtime.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpGeneral.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLine.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpReference.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include <utility>

namespace {

using platform::Control;
using quarntest::DialogTestHost;

class TagDialogsTest : public quarntest::DialogTest {
protected:
    // googletest builds a new fixture for each test, so recorded message boxes do not carry over
    // between tests. Within one test they add up over the forms shown, which is why the
    // missing-name test expects two.
    DialogTestHost host;
};

TEST_F(TagDialogsTest, TheGeneralTagHasTheNameInCapitalsAndTheRowsThatHaveAParameter)
{
    // Names and parameters come back trimmed and in capitals, values trimmed but in their own
    // case: " face " and " Arial Black " give FACE="Arial Black". In the td case row 2 has the
    // value "lost" but no parameter, so both its results are empty and the tag goes from ALIGN
    // straight to NOWRAP.
    static const struct {
        const char* name;
        const char* boxes[7]; // name, then parameter and value of rows 1 to 3
        const char* tag;
        const char* params[3];
        const char* values[3];
        const char* start;
        const char* end;
    } cases[] = {
        {"a name alone",
         {"  blockquote ", "", "", "", "", "", ""},
         "BLOCKQUOTE",
         {"", "", ""},
         {"", "", ""},
         "<BLOCKQUOTE>",
         "</BLOCKQUOTE>"},
        {"two rows, values keep their case",
         {"font", " face ", " Arial Black ", "color", "#FfA0b0", "", ""},
         "FONT",
         {"FACE", "COLOR", ""},
         {"Arial Black", "#FfA0b0", ""},
         "<FONT FACE=\"Arial Black\" COLOR=\"#FfA0b0\">",
         "</FONT>"},
        {"a row without a parameter is skipped, an empty value kept",
         {"td", "align", "left", "", "lost", "nowrap", ""},
         "TD",
         {"ALIGN", "", "NOWRAP"},
         {"left", "", ""},
         "<TD ALIGN=\"left\" NOWRAP=\"\">",
         "</TD>"},
        {"a double quote is written unchanged",
         {"span", "title", "say \"hi\"", "", "", "", ""},
         "SPAN",
         {"TITLE", "", ""},
         {"say \"hi\"", "", ""},
         "<SPAN TITLE=\"say \"hi\"\">",
         "</SPAN>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case, so that a result left over from the case before cannot satisfy
        // the checks.
        frmQuarn2011WebHelpGeneral form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpGeneral& f) {
                // One index walks both this array and the strings of the case, so the two must
                // keep the same order; boxes[3], for instance, takes the parameter of row 2.
                QLineEdit* boxes[] = {f.txtName,   f.txtParam1, f.txtValue1, f.txtParam2,
                                      f.txtValue2, f.txtParam3, f.txtValue3};
                for (int i = 0; i < 7; ++i) {
                    boxes[i]->setText(QString::fromUtf8(c.boxes[i]));
                }
            },
            [](frmQuarn2011WebHelpGeneral& f) { f.cmdOK->click(); });
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnGeneralName, QString::fromUtf8(c.tag));
        // The parentheses around each list are needed: the preprocessor does not treat braces as
        // grouping, so the commas inside would otherwise split the macro's arguments.
        EXPECT_EQ((QStringList{form.ReturnGeneralParam1, form.ReturnGeneralParam2,
                               form.ReturnGeneralParam3}),
                  (QStringList{c.params[0], c.params[1], c.params[2]}));
        EXPECT_EQ((QStringList{form.ReturnGeneralValue1, form.ReturnGeneralValue2,
                               form.ReturnGeneralValue3}),
                  (QStringList{c.values[0], c.values[1], c.values[2]}));
        EXPECT_EQ(form.ReturnGeneralStart, QString::fromUtf8(c.start));
        EXPECT_EQ(form.ReturnGeneralEnd, QString::fromUtf8(c.end));
    }
}

TEST_F(TagDialogsTest, AMissingNameIsReportedAndTheDialogStaysOpen)
{
    host.ProgramName = QStringLiteral("Presenter");
    bool generalOpen = false;
    bool generalFocus = false;
    frmQuarn2011WebHelpGeneral general;
    host.show(
        general,
        [](frmQuarn2011WebHelpGeneral& f) {
            // Blanks alone count as no name. The parameter is filled in so that its empty result
            // further down shows that a refused OK hands nothing back.
            f.txtName->setText(QStringLiteral("   "));
            f.txtParam1->setText(QStringLiteral("align"));
        },
        [&](frmQuarn2011WebHelpGeneral& f) {
            // Moves the focus away from the name box first; otherwise finding it there after OK
            // would not prove that the dialog put it there.
            f.txtParam1->setFocus();
            f.cmdOK->click();
            // Both facts are taken between OK and Cancel, because once Cancel has closed the form
            // isVisible() no longer tells what OK did.
            generalOpen = f.isVisible();
            generalFocus = f.focusWidget() == f.txtName;
            f.cmdCancel->click();
        });
    EXPECT_TRUE(generalOpen);
    EXPECT_TRUE(generalFocus);
    EXPECT_FALSE(general.ReturnValue);
    EXPECT_EQ(general.ReturnGeneralParam1, QString());

    bool referenceOpen = false;
    frmQuarn2011WebHelpReference reference;
    host.show(
        reference,
        [](frmQuarn2011WebHelpReference& f) { f.txtName->setText(QStringLiteral("  ")); },
        [&](frmQuarn2011WebHelpReference& f) {
            f.cmdOK->click();
            referenceOpen = f.isVisible();
            f.cmdCancel->click();
        });
    EXPECT_TRUE(referenceOpen);
    EXPECT_FALSE(reference.ReturnValue);

    // ASSERT rather than EXPECT, since at(0) and at(1) below need both entries to exist.
    ASSERT_EQ(host.dialogs.messageBoxes.size(), 2);
    EXPECT_EQ(host.dialogs.messageBoxes.at(0).text,
              QStringLiteral("Tag Name has not been defined."));
    EXPECT_EQ(host.dialogs.messageBoxes.at(1).text, QStringLiteral("Must Enter a Reference."));
    for (const auto& box : host.dialogs.messageBoxes) {
        EXPECT_EQ(box.caption, QStringLiteral("Presenter Error"));
    }
}

TEST_F(TagDialogsTest, TheReferenceIsAnAnchorStartTagWithTheTrimmedName)
{
    frmQuarn2011WebHelpReference form;
    host.show(
        form, [](frmQuarn2011WebHelpReference& f) { f.txtName->setText(QStringLiteral(" x ")); },
        [](frmQuarn2011WebHelpReference& f) { f.cmdOK->click(); });
    EXPECT_TRUE(form.ReturnValue);
    EXPECT_EQ(form.ReturnReferenceName, QStringLiteral("x"));
    EXPECT_EQ(form.ReturnReference, QStringLiteral("<A NAME=\"x\">"));
}

TEST_F(TagDialogsTest, TabInTheGeneralTagRunsRowByRowAndReachesItsButtons)
{
    frmQuarn2011WebHelpGeneral form;
    QStringList visited;
    host.show(form, {}, [&](frmQuarn2011WebHelpGeneral& f) {
        f.txtName->setFocus();
        // The focus is noted before Tab is pressed, so the first entry is txtName itself and eight
        // presses lead to cmdCancel. Where the ninth press goes is not recorded.
        for (int step = 0; step < 9; ++step) {
            visited.append(f.focusWidget()->objectName());
            DialogTestHost::pressKey(&f, Qt::Key_Tab);
        }
        f.cmdCancel->click();
    });
    EXPECT_EQ(visited, (QStringList{"txtName", "txtParam1", "txtValue1", "txtParam2", "txtValue2",
                                    "txtParam3", "txtValue3", "cmdOK", "cmdCancel"}));
    // The labels end left of the boxes they name.
    for (const auto& [label, box] : {std::pair<QWidget*, QWidget*>{form.lblName, form.txtName},
                                     {form.lblNumber2, form.txtParam2}}) {
        SCOPED_TRACE(label->objectName().toStdString());
        // QRect::right() is left + width - 1, the last column inside the label. A label at 0 that
        // is 50 wide has right() 49, so a box starting at 49 or beyond passes.
        EXPECT_LE(label->geometry().right(), box->geometry().left());
        // center() halves in whole pixels, so heights that differ by one can still agree: rows 10
        // to 19 and rows 10 to 18 both give 14.
        EXPECT_EQ(label->geometry().center().y(), box->geometry().center().y());
    }
}

TEST_F(TagDialogsTest, TheLineHasItsAttributesInAFixedOrderInsideCentreAndParagraph)
{
    // Attributes come out as WIDTH, HEIGHT, COLOR, and a blank box leaves its attribute out. The
    // paragraph encloses the centring in the tag, yet the options string puts C before P. Sizes
    // and colours are not checked for sense: "50%" and "#12" pass through as typed.
    static const struct {
        const char* name;
        const char* height;
        const char* width;
        const char* colour;
        bool centre;
        bool para;
        const char* line;
        const char* options;
    } cases[] = {
        {"nothing given", "", "", "", false, false, "<HR>", ""},
        {"all given, both ticked", " 4 ", "50% ", " navy", true, true,
         "<P><CENTER><HR WIDTH=\"50%\" HEIGHT=\"4\" COLOR=\"navy\"></CENTER></P>", "CP"},
        {"any text as colour, paragraph only", "", "", "#12", false, true,
         "<P><HR COLOR=\"#12\"></P>", "P"},
        {"centred only", "2", "", "", true, false, "<CENTER><HR HEIGHT=\"2\"></CENTER>", "C"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpLine form;
        host.show(
            form,
            [&](frmQuarn2011WebHelpLine& f) {
                f.txtColour->setText(QString::fromUtf8(c.colour));
                f.txtHeight->setText(QString::fromUtf8(c.height));
                f.txtWidth->setText(QString::fromUtf8(c.width));
                f.chkCentre->setChecked(c.centre);
                f.chkPara->setChecked(c.para);
            },
            [](frmQuarn2011WebHelpLine& f) { f.cmdOK->click(); });
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ(form.ReturnLine, QString::fromUtf8(c.line));
        EXPECT_EQ(form.ReturnLineOptions, QString::fromUtf8(c.options));
        // The single values come back trimmed and without attribute name or quotes, so " 4 " is
        // returned as 4 while the tag holds HEIGHT="4".
        EXPECT_EQ(form.ReturnLineHeight, platform::trimBlanks(QString::fromUtf8(c.height)));
        EXPECT_EQ(form.ReturnLineWidth, platform::trimBlanks(QString::fromUtf8(c.width)));
        EXPECT_EQ(form.ReturnLineColour, platform::trimBlanks(QString::fromUtf8(c.colour)));
    }
    // The host is shared by all the cases, so this one check shows that none of them, not even the
    // one with every box empty, raised a message.
    EXPECT_EQ(host.dialogs.messageBoxes.size(), 0);
}

TEST_F(TagDialogsTest, TheLinesSwatchShowsTheCallersColourAndTheButtonWritesTheChosenOne)
{
    frmQuarn2011WebHelpLine form;
    // Stands in for the user's choice. In a colour number with red in the lowest byte 255 is pure
    // red, and the dialog is expected to write the name RED into the box instead of the number.
    host.dialogs.onColourDialog = [](const platform::ColourDialogRequest&) { return 255; };
    bool swatchAtFirstShow = false;
    QColor swatchColour;
    QRect box;
    QRect swatch;
    host.show(
        form, [](frmQuarn2011WebHelpLine& f) { f.txtColour->setText(QStringLiteral("navy")); },
        [&](frmQuarn2011WebHelpLine& f) {
            // Read before the colour button is clicked, so these values reflect the text "navy"
            // that the caller put in, not the colour chosen later.
            swatchAtFirstShow = f.picColour->isVisible();
            swatchColour = f.picColour->palette().color(QPalette::Window);
            box = f.txtColour->geometry();
            // bottom() is the last row inside the box, hence the + 1 in the check below. At 15
            // twips per pixel the gap of 30 is 2 pixels and the height of 60 is 4, so a box on
            // rows 10 to 29 has its swatch on rows 32 to 35.
            swatch = f.picColour->geometry();
            f.cmdColour->click();
            f.cmdOK->click();
        });
    EXPECT_TRUE(swatchAtFirstShow);
    EXPECT_EQ(swatchColour, QColor(0, 0, 128));
    // 60 twips high, 30 under the box, as wide as it.
    EXPECT_EQ(swatch, QRect(box.left(), box.bottom() + 1 + 2, box.width(), 4));
    EXPECT_EQ(host.dialogs.colourDialogs.size(), 1);
    EXPECT_EQ(form.txtColour->text(), QStringLiteral("RED"));
    EXPECT_EQ(form.ReturnLineColour, QStringLiteral("RED"));
    // The "..." button is as high as the box beside it and out of the tab order.
    EXPECT_EQ(Control(form.cmdColour).Height(), Control(form.txtColour).Height());
    EXPECT_EQ(Control(form.cmdColour).TabStop(), false);
}

} // namespace
