/*
 * Drives two font dialogs through their face, size and colour pop-ups, and checks the text left in
 * the boxes, where a pop-up opens and what the dialog returns. A chooser runs modally inside the
 * click that opens it, so a test first arms answerChooser(), then clicks, and reads the result
 * when the click returns. ChooserSeen carries out what the chooser showed, and underButton() gives
 * the position it should have. The fixture sets fonts, icon, on-top flag and program name to known
 * values, so that their passing on can be recognised. The layout test reads a form that is never
 * shown.
 */
#include "platform/forms/Screen.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFont.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontName.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontSize.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontStyle.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPushButton>

#include <gtest/gtest.h>

#include <optional>

namespace {

using platform::Control;
using quarntest::DialogTestHost;
namespace Helper = Quarn2011WebHelpHelperSubs;

// What a chooser showed when it came up, and who it belonged to.
struct ChooserSeen {
    // Holds "(none)" when no row was current, which keeps that case apart from a current row whose
    // text is empty.
    QString selectedRow;
    QWidget* owner = nullptr;
    bool onTop = false;
    QString programName;
    // A copy of a QIcon keeps its cache key, so equal keys mean that the chooser was given the
    // same icon as its owner.
    qint64 iconKey = 0;
    qint32 top = 0;
    qint32 left = 0;
};

// Answers the next face or size chooser: the row `pick` and OK, or Cancel
// when there is none.
template <class Chooser>
void answerChooser(std::optional<QString> pick, ChooserSeen* seen = nullptr)
{
    // Only arms the answer and returns; the lambda runs later, from the chooser's modal loop.
    // `pick` is therefore captured by value, and what `seen` points to must live until the click
    // that opens the chooser has returned.
    quarntest::whenDialogShows<Chooser>([pick, seen](Chooser& chooser) {
        if (seen != nullptr) {
            const QListWidgetItem* current = chooser.lisFonts->currentItem();
            seen->selectedRow = current != nullptr ? current->text() : QStringLiteral("(none)");
            seen->owner = chooser.parentWidget();
            seen->onTop = chooser.DialogOnTop;
            seen->programName = chooser.ProgramName;
            seen->iconKey = chooser.Icon().cacheKey();
            seen->top = chooser.Top();
            seen->left = chooser.Left();
        }
        if (!pick) {
            chooser.cmdCancel->click();
            return;
        }
        // MatchFixedString alone ignores case, so the second flag is needed for an exact match; an
        // empty `pick` finds the row with empty text.
        const QList<QListWidgetItem*> rows =
            chooser.lisFonts->findItems(*pick, Qt::MatchFixedString | Qt::MatchCaseSensitive);
        if (rows.isEmpty()) {
            ADD_FAILURE() << "no row " << pick->toStdString();
            // The chooser must be closed here too, or the click that opened it would not return.
            chooser.cmdCancel->click();
            return;
        }
        chooser.lisFonts->setCurrentItem(rows.first());
        chooser.cmdOK->click();
    });
}

// Where a pop-up opens under `button` of `form`: through the frame that
// holds the button, or from the form's own corner.
std::pair<qint32, qint32> underButton(const platform::Form& form, QWidget* frame, QWidget* button)
{
    // Control positions count from the container, so the frame's offset is added below; without a
    // frame it is 0. A missing value counts as 0 too.
    const Control b(button);
    const float frameTop = frame != nullptr ? Control(frame).Top().value_or(0) : 0;
    const float frameLeft = frame != nullptr ? Control(frame).Left().value_or(0) : 0;
    // The pair is top first, then left, in twips. The top lies below the button's lower edge by
    // the caption height and 120 more, the left 1200 before the button: with the form at 1440, the
    // frame at 120 and the button at 3000, left is 1440 + 120 + 3000 - 1200 = 3360.
    return {qint32(float(form.Top()) + frameTop + b.Top().value_or(0) + b.Height().value_or(0) +
                   float(Helper::CaptionHeight()) + 120),
            qint32(float(form.Left()) + frameLeft + b.Left().value_or(0) - 1200)};
}

class FontDialogsTest : public quarntest::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Fixed fonts keep the choosers' rows independent of the machine; the base TearDown() puts
        // the installed ones back.
        platform::Screen::setTestFonts(QStringList{
            QStringLiteral("Verdana"), QStringLiteral("Times New Roman"), QStringLiteral("Arial")});
        // The icon needs pixels: a null QIcon has cache key 0, which is also the start value of
        // iconKey, and could not show that it was passed on.
        QPixmap pixels(16, 16);
        pixels.fill(Qt::blue);
        host.Icon = QIcon(pixels);
        host.DialogOnTop = true;
        host.ProgramName = QStringLiteral("Presenter");
    }

    DialogTestHost host;
};

// The face and colour rows that both font dialogs share.
template <class Dialog> void checkFaceRows(DialogTestHost& host)
{
    SCOPED_TRACE(Dialog().objectName().toStdString());
    static const struct {
        const char* name;
        const char* start;
        int runs;
        std::optional<const char*> picks[2]; // nullopt: the chooser is cancelled
        const char* face;
    } chooserCases[] = {
        {"appended to a list", "Arial, Helvetica", 1, {"Verdana"}, "Arial, Helvetica, Verdana"},
        {"into an empty box", "", 1, {"Times New Roman"}, "Times New Roman"},
        {"twice into an empty box", "", 2, {"Verdana", "Verdana"}, "Verdana, Verdana"},
        {"cancelled", "Garamond", 1, {std::nullopt}, "Garamond"},
    };
    for (const auto& c : chooserCases) {
        SCOPED_TRACE(c.name);
        Dialog form;
        QString face;
        bool focusInFace = false;
        host.show(
            form, [&](Dialog& f) { f.txtFont->setText(QString::fromLatin1(c.start)); },
            [&](Dialog& f) {
                for (int run = 0; run < c.runs; ++run) {
                    // Only the first `runs` entries are read; a one-run case leaves its second
                    // entry without a value. Two runs add to each other: "" becomes "Verdana",
                    // then "Verdana, Verdana", so a repeated face is kept.
                    const std::optional<const char*> pick = c.picks[run];
                    // Armed anew before each click, since one answer serves only the next modal
                    // window.
                    answerChooser<frmQuarn2011WebHelpFontName>(
                        pick ? std::optional(QString::fromLatin1(*pick)) : std::nullopt);
                    f.cmdFont->click();
                }
                face = f.txtFont->text();
                focusInFace = f.focusWidget() == f.txtFont;
                f.cmdCancel->click();
            });
        EXPECT_EQ(face, QString::fromLatin1(c.face));
        EXPECT_TRUE(focusInFace);
    }

    // The face buttons replace the whole face, each shown in its own face.
    Dialog form;
    QStringList faces;
    bool focusInFace = true;
    host.show(
        form, [](Dialog& f) { f.txtFont->setText(QStringLiteral("Verdana, sans-serif")); },
        [&](Dialog& f) {
            for (QPushButton* button : {f.cmdArial, f.cmdTimes, f.cmdGaramond}) {
                // Takes the focus away from the face box before each click, or the check below
                // could pass without the button moving it.
                f.txtColour->setFocus();
                button->click();
                faces.append(f.txtFont->text());
                focusInFace = focusInFace && f.focusWidget() == f.txtFont;
            }
            f.cmdCancel->click();
        });
    EXPECT_EQ(faces, (QStringList{"Arial, Helvetica", "Times New Roman", "Garamond"}));
    EXPECT_TRUE(focusInFace);
    const std::pair<QPushButton*, const char*> buttonFaces[] = {{form.cmdArial, "Arial"},
                                                                {form.cmdTimes, "Times New Roman"},
                                                                {form.cmdGaramond, "Garamond"}};
    for (const auto& [button, family] : buttonFaces) {
        SCOPED_TRACE(family);
        EXPECT_EQ(button->font().family(), QString::fromLatin1(family));
        EXPECT_EQ(button->font().pointSizeF(), 7.5);
        EXPECT_EQ(button->font().weight(), QFont::Normal);
    }

    // The colour button writes the chosen colour, opening under itself.
    Dialog colourForm;
    // The host serves both dialog types in one test, so the first run's request must go before
    // exactly one is expected.
    host.dialogs.colourDialogs.clear();
    // The chosen value 255 must reach the box as the name RED, in place of navy.
    host.dialogs.onColourDialog = [](const platform::ColourDialogRequest&) {
        return std::optional<qint32>(255);
    };
    std::pair<qint32, qint32> expected;
    host.show(
        colourForm, [](Dialog& f) { f.txtColour->setText(QStringLiteral("navy")); },
        [&](Dialog& f) {
            // Worked out while the form is up, because show() sets its position and may move it
            // into the work area.
            expected = underButton(f, f.fraSetup, f.cmdColour);
            f.cmdColour->click();
            f.cmdCancel->click();
        });
    host.dialogs.onColourDialog = nullptr;
    EXPECT_EQ(colourForm.txtColour->text(), QStringLiteral("RED"));
    ASSERT_EQ(host.dialogs.colourDialogs.size(), 1);
    // The request counts in pixels and `expected` in twips, top first: its second value goes to x,
    // and 3360 twips become 224 pixels at 15 per pixel.
    EXPECT_EQ(host.dialogs.colourDialogs.first().owner.position,
              QPoint(platform::Metrics::twipsToPixelsX(expected.second),
                     platform::Metrics::twipsToPixelsY(expected.first)));
}

TEST_F(FontDialogsTest, BothFontDialogsShareTheFaceButtonsTheFaceChooserAndTheColourButton)
{
    checkFaceRows<frmQuarn2011WebHelpFont>(host);
    checkFaceRows<frmQuarn2011WebHelpFontStyle>(host);
}

TEST_F(FontDialogsTest, TheFaceChooserOpensUnderItsButtonOnTheRowOfTheFace)
{
    static const struct {
        const char* face;
        const char* selected;
    } cases[] = {
        {"times new roman", "Times New Roman"},
        {"ARIAL, helvetica", "Arial, Helvetica"},
        {"Arial, Helvetica, Verdana", "Arial"}, // no row of its own: the first row
        {"", "Arial"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.face);
        frmQuarn2011WebHelpFont form;
        ChooserSeen seen;
        std::pair<qint32, qint32> expected;
        host.show(
            form,
            [&](frmQuarn2011WebHelpFont& f) { f.txtFont->setText(QString::fromLatin1(c.face)); },
            [&](frmQuarn2011WebHelpFont& f) {
                expected = underButton(f, f.fraSetup, f.cmdFont);
                // The chooser is cancelled, so the box must keep its text as typed: "times new
                // roman" selects the row "Times New Roman" but stays in lower case.
                answerChooser<frmQuarn2011WebHelpFontName>(std::nullopt, &seen);
                f.cmdFont->click();
                f.cmdCancel->click();
            });
        EXPECT_EQ(seen.selectedRow, QString::fromLatin1(c.selected));
        EXPECT_EQ(seen.owner, &form);
        EXPECT_TRUE(seen.onTop);
        EXPECT_EQ(seen.programName, QStringLiteral("Presenter"));
        EXPECT_EQ(seen.iconKey, form.Icon().cacheKey());
        EXPECT_EQ(std::pair(seen.top, seen.left), expected);
        EXPECT_EQ(form.txtFont->text(), QString::fromLatin1(c.face));
    }
}

TEST_F(FontDialogsTest, TheSizeChooserReplacesTheSizeOnlyWithARealSize)
{
    static const struct {
        const char* name;
        const char* start;
        // No value cancels the chooser, while "" picks the empty row and presses OK; both must
        // leave the old size.
        std::optional<const char*> pick;
        // A size without a row, such as 12, starts on the empty row.
        const char* selected;
        const char* size;
    } cases[] = {
        {"a size", "+1", "-2", "+1", "-2"},
        {"the empty row", "+1", "", "+1", "+1"},
        {"cancelled", "3", std::nullopt, "3", "3"},
        {"a size of no row", "12", "7", "", "7"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmQuarn2011WebHelpFont form;
        ChooserSeen seen;
        std::pair<qint32, qint32> expected;
        bool focusInSize = false;
        host.show(
            form,
            [&](frmQuarn2011WebHelpFont& f) { f.txtSize->setText(QString::fromLatin1(c.start)); },
            [&](frmQuarn2011WebHelpFont& f) {
                expected = underButton(f, f.fraSetup, f.cmdSize);
                answerChooser<frmQuarn2011WebHelpFontSize>(
                    c.pick ? std::optional(QString::fromLatin1(*c.pick)) : std::nullopt, &seen);
                f.cmdSize->click();
                focusInSize = f.focusWidget() == f.txtSize;
                f.cmdCancel->click();
            });
        EXPECT_EQ(seen.selectedRow, QString::fromLatin1(c.selected));
        EXPECT_EQ(seen.owner, &form);
        EXPECT_EQ(std::pair(seen.top, seen.left), expected);
        EXPECT_EQ(form.txtSize->text(), QString::fromLatin1(c.size));
        EXPECT_TRUE(focusInSize);
    }
}

TEST_F(FontDialogsTest, ViewShowsTheTagOfTheBoxesAndOKReturnsThemAsTyped)
{
    static const struct {
        // Face, size and colour, in this order. An empty box drops its attribute from the tag, and
        // blanks are kept: " red " gives COLOR=" red ".
        const char* boxes[3];
        const char* tag;
    } cases[] = {
        {{"", "", ""}, "<FONT>"},
        {{"Verdana", "+1", "red"}, "<FONT FACE=\"Verdana\" SIZE=\"+1\" COLOR=\"red\">"},
        {{"", "", " red "}, "<FONT COLOR=\" red \">"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        frmQuarn2011WebHelpFont form;
        // The host is shared by the cases, so each must start with no recorded boxes for the count
        // of 1 to hold.
        host.dialogs.messageBoxes.clear();
        bool openAfterView = false;
        host.show(
            form,
            [&](frmQuarn2011WebHelpFont& f) {
                f.txtFont->setText(QString::fromLatin1(c.boxes[0]));
                f.txtSize->setText(QString::fromLatin1(c.boxes[1]));
                f.txtColour->setText(QString::fromLatin1(c.boxes[2]));
            },
            [&](frmQuarn2011WebHelpFont& f) {
                f.cmdView->click();
                openAfterView = f.isVisible();
                f.cmdOK->click();
            });
        EXPECT_TRUE(openAfterView);
        ASSERT_EQ(host.dialogs.messageBoxes.size(), 1);
        EXPECT_EQ(host.dialogs.messageBoxes.first().text, QString::fromLatin1(c.tag));
        EXPECT_EQ(host.dialogs.messageBoxes.first().caption,
                  QStringLiteral("Presenter Information"));
        EXPECT_TRUE(host.dialogs.messageBoxes.first().style &
                    platform::MessageBoxStyle::Information);
        EXPECT_TRUE(form.ReturnValue);
        EXPECT_EQ((QStringList{form.ReturnFontFace, form.ReturnFontSize, form.ReturnFontColour}),
                  (QStringList{c.boxes[0], c.boxes[1], c.boxes[2]}));
    }
}

TEST_F(FontDialogsTest, ViewEndsLevelWithTheFrameAndTheRowsKeepTheirBoxesHeight)
{
    frmQuarn2011WebHelpFont form;
    const Control frame(form.fraSetup);
    const Control view(form.cmdView);
    // 2172 twips are 144.8 pixels at 15 per pixel, so the position must be kept in twips: rounded
    // to 145 pixels it would read 2175.
    EXPECT_EQ(view.Top(), 2172.0f);
    EXPECT_EQ(view.Top().value_or(0) + view.Height().value_or(0),
              frame.Top().value_or(0) + frame.Height().value_or(0));
    for (const auto& [box, button] : {std::pair<QWidget*, QWidget*>{form.txtFont, form.cmdFont},
                                      {form.txtSize, form.cmdSize},
                                      {form.txtColour, form.cmdColour}}) {
        SCOPED_TRACE(button->objectName().toStdString());
        EXPECT_EQ(Control(button).Height(), Control(box).Height());
    }
    for (const auto& [label, box] : {std::pair<QWidget*, QWidget*>{form.lblFont, form.txtFont},
                                     {form.lblSize, form.txtSize},
                                     {form.lblColour, form.txtColour}}) {
        SCOPED_TRACE(label->objectName().toStdString());
        EXPECT_LE(label->geometry().right(), box->geometry().left());
        EXPECT_EQ(label->geometry().center().y(), box->geometry().center().y());
    }
    const Control swatch(form.picColour);
    const Control colour(form.txtColour);
    // 30 twips, or 2 pixels, lie between the colour box and the swatch, which is 60 twips, or 4
    // pixels, high.
    EXPECT_EQ(swatch.Top(), colour.Top().value_or(0) + colour.Height().value_or(0) + 30);
    EXPECT_EQ(swatch.Height(), 60.0f);
}

} // namespace
