/*
 * Drives the HTML fragment editor by clicking its command buttons and playing the dialogs they
 * open, then checks the text, the caret or selection, and the values the window remembers. A
 * dialog is modal, so the click returns only after it has closed; the answer to it must therefore
 * be arranged before the click. In marked text a bar stands for the caret and square brackets
 * enclose the selection. The window's Return fields preset the next dialog and take over the
 * results of a confirmed one, so the order of commands within a test matters. Histories and
 * inserts are read from the signals sent when the window closes, which is why that comes after the
 * other commands.
 */
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/forms/EditBox.h"
#include "platform/forms/Metrics.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "tests/webhelp/editor/EditorWindowSupport.h"
#include "tests/webhelp/editor/MarkedText.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpAddRule.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpAttribute.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpBGStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpEMail.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFont.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontSize.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpGeneral.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpImage.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsert.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsertFile.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLAStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLYStyle.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLine.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpLink.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpList.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpParams.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpReference.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpRule.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpSpecial.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpTable.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace quarntest {
namespace {

using F = frmQuarn2011WebHelpHTMLFragment;
using Command = QPushButton* F::*;
namespace Helper = Quarn2011WebHelpHelperSubs;

// Every remembered value of the window, to tell whether a command changed any.
QStringList fieldsOf(const F& w)
{
    // Pointers to members let one loop read the values from any window. The order is fixed so that
    // two snapshots can be compared entry by entry, and a field has to be listed here for a change
    // in it to show.
    static constexpr QString F::*kTexts[] = {
        &F::ReturnEMailName,       &F::ReturnEMailOptions,  &F::ReturnEMailAddress,
        &F::ReturnLinkURL,         &F::ReturnLinkName,      &F::ReturnLinkOptions,
        &F::ReturnLinkTarget,      &F::ReturnLinkTitle,     &F::ReturnImageURL,
        &F::ReturnImageName,       &F::ReturnImageHeight,   &F::ReturnImageWidth,
        &F::ReturnImageBorder,     &F::ReturnImageOptions,  &F::ReturnReferenceName,
        &F::ReturnLineColour,      &F::ReturnLineHeight,    &F::ReturnLineWidth,
        &F::ReturnLineOptions,     &F::ReturnListOptions,   &F::ReturnTableBlank,
        &F::ReturnTableFont,       &F::ReturnTableOptions,  &F::ReturnFontFace,
        &F::ReturnFontSize,        &F::ReturnFontColour,    &F::ReturnGeneralName,
        &F::ReturnGeneralParam1,   &F::ReturnGeneralParam2, &F::ReturnGeneralParam3,
        &F::ReturnGeneralValue1,   &F::ReturnGeneralValue2, &F::ReturnGeneralValue3,
        &F::ReturnStyleFontFamily, &F::ReturnStyleColour,   &F::ReturnStyleBGAttach,
        &F::ReturnStyleBGImage,    &F::ReturnStyleHeight,   &F::ReturnStyleWidth,
        &F::ReturnStyleBorder,     &F::ReturnStyleZIndex,   &F::ReturnStyleProperty,
        &F::ReturnStyleValue,      &F::ReturnParameterName,
    };
    // Numbers are turned into decimal text, so that one string list can hold both kinds.
    static constexpr qint32 F::*kNumbers[] = {
        &F::ReturnListItems, &F::ReturnTableColumns, &F::ReturnTablePadding,
        &F::ReturnTableRows, &F::ReturnTableSpacing, &F::ReturnPosition,
    };
    QStringList fields;
    for (const auto field : kTexts) {
        fields << w.*field;
    }
    for (const auto field : kNumbers) {
        fields << QString::number(w.*field);
    }
    return fields;
}

// The histories and inserts as the window hands them over when it closes.
QStringList unloadEvents(F& window)
{
    QStringList log;
    // Receiver of the connections below. It is declared after the log and so destroyed before it,
    // which ends the connections while the list they write to still exists.
    QObject context;
    QObject::connect(&window, &F::EMailReturn, &context, [&log](qint32 i, QString a, QString n) {
        // The number goes in first and the texts together in a second call. That way a percent
        // sign with a digit inside the first text is not taken as the place of the next one.
        log << QStringLiteral("EMail %1 %2 %3").arg(i).arg(a, n);
    });
    QObject::connect(&window, &F::LinkReturn, &context,
                     [&log](qint32 i, QString u, QString n, QString t, QString g) {
                         log << QStringLiteral("Link %1 %2 %3 %4 %5").arg(i).arg(u, n, t, g);
                     });
    QObject::connect(&window, &F::ImageReturn, &context, [&log](qint32 i, QString u, QString n) {
        log << QStringLiteral("Image %1 %2 %3").arg(i).arg(u, n);
    });
    QObject::connect(&window, &F::InsertReturn, &context, [&log](qint32 i, QString n, QString t) {
        log << QStringLiteral("Insert %1 %2 %3").arg(i).arg(n, t);
    });
    // Closing is what sends the signals, so the connections must stand before this, and a test
    // calls this function after its last command.
    window.show();
    window.close();
    return log;
}

// The editor window in full HTML mode, laid out, at a place where every
// dialog fits under its button.
class DialogCommandsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The special-character test compares the dialog's list with the count of this table, so
        // it has to be filled before a command is clicked.
        Quarn2011WebHelpSubs::InitEntityTable();
        window.Load();
        window.setAllFlags(true);
        // These two values decide what a click does: whether a command opens a dialog or writes a
        // fixed skeleton, and whether the text is HTML ("H") or a style sheet ("C"). Tests change
        // them between commands.
        window.FullEdit = true;
        window.EditType = QStringLiteral("H");
        // Positions are in twips. At 15 twips to a pixel, as the work area in the corner test is
        // reckoned, this is 40 pixels down and 200 pixels in.
        window.setTop(600);
        window.setLeft(3000);
        window.activate();
    }

    // Clicks `command`; the dialog it opens must be a `Dialog`: `play` fills
    // it as the user does, then OK (or Cancel) is pressed. A dialog still
    // open after 5 seconds fails the test.
    template <class Dialog>
    void run(Command command, const std::function<void(Dialog&)>& play, bool ok = true)
    {
        // Set from inside the dialog's handler, so that a command which opens no dialog, or one of
        // another type, is reported after the click instead of passing unnoticed.
        bool shown = false;
        // Queued before the click, because the click does not return while the dialog is open. The
        // references it captures stay valid for the same reason: this function is still waiting in
        // the click.
        whenDialogShows<Dialog>([&](Dialog& dialog) {
            shown = true;
            // An empty function may be passed for a dialog that is to be answered just as it
            // opened; calling it would throw.
            if (play) {
                play(dialog);
            }
            (ok ? dialog.cmdOK : dialog.cmdCancel)->click();
        });
        // The timer lives as long as this call. When the dialog is closed in time, the timer is
        // destroyed with the function and does not fire into a later command.
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, &window, [] {
            // Closing the widget releases the click that is waiting for it, so the test can go on
            // and report instead of hanging. The failure is recorded first, while the dialog's
            // name can still be read.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ADD_FAILURE() << "a dialog was left open: " << modal->objectName().toStdString();
                modal->close();
            }
        });
        guard.start(5000);
        (window.*command)->click();
        EXPECT_TRUE(shown) << (window.*command)->objectName().toStdString();
    }

    void setText(const QString& marked) { setMarked(*window.rtfFragment, marked); }

    // With QUARN_SCREENSHOT_DIR set, the editor and the dialog open over it
    // are saved there as one picture, each at its place on the screen.
    void saveWithEditor(platform::Form& dialog)
    {
        const QString dir = qEnvironmentVariable("QUARN_SCREENSHOT_DIR");
        // Without the variable nothing is drawn or written, so an ordinary run leaves no files
        // behind.
        if (dir.isEmpty()) {
            return;
        }
        using platform::Metrics::twipsToPixelsX;
        using platform::Metrics::twipsToPixelsY;
        // Forms give their outer place and size in twips, while the picture is drawn in pixels.
        // Both rectangles are converted in the same way, so the dialog keeps its distance from the
        // button.
        const auto placed = [](platform::Form& form) {
            return QRect(twipsToPixelsX(form.Left()), twipsToPixelsY(form.Top()),
                         twipsToPixelsX(form.Width()), twipsToPixelsY(form.Height()));
        };
        const QRect editor = placed(window);
        const QRect over = placed(dialog);
        // The picture starts at the screen's origin and reaches 20 pixels beyond the lower right
        // corner of both windows together, so each can be drawn at its real position without an
        // offset.
        QPixmap screen(editor.united(over).bottomRight().x() + 20,
                       editor.united(over).bottomRight().y() + 20);
        screen.fill(Qt::darkCyan);
        QPainter painter(&screen);
        // A grabbed widget comes without the frame of its window. A title band 22 pixels high is
        // painted in its place, and the contents go 4 pixels in and 26 down.
        const auto draw = [&painter](platform::Form& form, const QRect& frame) {
            painter.fillRect(frame, Qt::lightGray);
            painter.fillRect(QRect(frame.topLeft(), QSize(frame.width(), 22)), Qt::darkBlue);
            painter.setPen(Qt::white);
            painter.drawText(frame.topLeft() + QPoint(6, 16), form.Caption());
            painter.drawPixmap(frame.topLeft() + QPoint(4, 26), form.grab());
            painter.setPen(Qt::black);
            // Drawing a rectangle with a thin pen covers one more pixel to the right and below
            // than its size, so it is made one smaller to stay inside the frame.
            painter.drawRect(frame.adjusted(0, 0, -1, -1));
        };
        window.resize(window.size());
        // The editor goes first, then the outline of the button and last the dialog, so the dialog
        // covers what lies beneath it as on the screen.
        draw(window, editor);
        // The anchor button, outlined, to show what the dialog hangs under.
        const QRect button(window.cmdLink->mapTo(&window, QPoint(0, 0)) + editor.topLeft() +
                               QPoint(4, 26),
                           window.cmdLink->size());
        painter.setPen(QPen(Qt::red, 2));
        painter.drawRect(button);
        draw(dialog, over);
        // Painting has to be finished before the pixmap is saved.
        painter.end();
        QDir().mkpath(dir);
        screen.save(dir + QStringLiteral("/editor-link-dialog.png"));
    }
    void expectText(const QString& marked) { expectMarked(*window.rtfFragment, marked); }

    // The test framework makes a new fixture for each test, so remembered values, histories and
    // inserts do not pass from one test to the next.
    EditorWindow window;
};

// --- outside full mode ---

TEST_F(DialogCommandsTest, OutsideFullModeTheCommandsWriteTheirSkeletons)
{
    // The expected text has a carriage return and a line feed at each line end, and the caret is
    // expected behind the closing tag.
    const QString table =
        QStringLiteral("<TABLE CELLSPACING=\"space\" CELLPADDING=\"pad\" BORDER=\"0\">\r\n"
                       "\r\n"
                       "  <TR>\r\n"
                       "    <TD>Row 1 Column1</TD>\r\n"
                       "    <TD>Row 1 Column2</TD>\r\n"
                       "  </TR>\r\n"
                       "\r\n"
                       "  <TR>\r\n"
                       "    <TD>Row 2 Column1</TD>\r\n"
                       "    <TD>Row 2 Column2</TD>\r\n"
                       "  </TR>\r\n"
                       "\r\n"
                       "</TABLE>");
    // Link, E-Mail and General Tag put their tags round the selection and keep it selected. Image,
    // Ref and List replace the selection and leave the caret behind the new text.
    struct Row {
        const char* name;
        Command command;
        QString before;
        QString after;
    };
    const Row rows[] = {
        {"Link at the caret", &F::cmdLink, "a|b", "a<A HREF=\"link\">|</A>b"},
        {"Link round a word", &F::cmdLink, "x[word]y", "x<A HREF=\"link\">[word]</A>y"},
        {"E-Mail round a word", &F::cmdEMail, "[jo]", "<A HREF=\"mailto:E-MailAddress\">[jo]</A>"},
        {"Image over a selection", &F::cmdImage, "x[old]y",
         "x<IMG SRC=\"image\" ALT=\"name\" WIDTH=\"width\" HEIGHT=\"height\" "
         "BORDER=\"border\">|y"},
        {"Ref over a selection", &F::cmdReference, "[old]", "<A NAME=\"name\">|"},
        {"Table", &F::cmdTable, "a|", "a" + table + "|"},
        {"List", &F::cmdList, "[old]", "<UL>\r\n  <LI>Item 1\r\n  <LI>Item 2\r\n</UL>|"},
        {"Line", &F::cmdLine, "|z", "<HR WIDTH=\"width\" HEIGHT=\"height\" COLOR=\"colour\">|z"},
        {"General Tag", &F::cmdGeneral, "[t]", "<TAG NAME=\"VALUE\">[t]</TAG>"},
    };
    // With full mode off no dialog opens, so the buttons are clicked directly and the result can
    // be checked at once.
    window.FullEdit = false;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Taken anew for each row: a skeleton holds fixed words such as "link" or "width", and
        // these must not end up among the remembered values.
        const QStringList fields = fieldsOf(window);
        setText(row.before);
        (window.*row.command)->click();
        expectText(row.after);
        EXPECT_EQ(fieldsOf(window), fields);
    }
}

// In a style sheet the Ref and Font buttons write rules, in either mode.
TEST_F(DialogCommandsTest, InAStyleSheetRefWritesANewRuleAndFontTheFontRules)
{
    for (const bool full : {true, false}) {
        SCOPED_TRACE(full ? "full mode" : "outside full mode");
        window.FullEdit = full;
        window.EditType = QStringLiteral("C");
        // The first pass leaves ".note" here and "Arial" in the font family. Both are set back, so
        // that the second pass starts from the same values and proves the same result outside full
        // mode.
        window.ReturnReferenceName.clear();
        window.ReturnStyleFontFamily = QStringLiteral("Arial, Helvetica");
        setText(QStringLiteral("|"));
        run<frmQuarn2011WebHelpRule>(&F::cmdReference, [](frmQuarn2011WebHelpRule& d) {
            // The blanks on both sides are there to be trimmed: the rule and the remembered name
            // are both expected as ".note".
            d.txtName->setText(QStringLiteral(" .note "));
        });
        expectText(QStringLiteral(".note \t{\r\n|}\r\n\r\n"));
        EXPECT_EQ(window.ReturnReferenceName, ".note");

        setText(QStringLiteral("|"));
        run<frmQuarn2011WebHelpFontStyle>(&F::cmdFont, [](frmQuarn2011WebHelpFontStyle& d) {
            EXPECT_EQ(d.txtFont->text(), "Arial, Helvetica");
            d.txtFont->setText(QStringLiteral("Arial"));
        });
        expectText(QStringLiteral("\tfont-family: Arial;\r\n|"));
        // The same button writes a FONT tag in HTML; in a style sheet only the declaration may
        // appear.
        EXPECT_FALSE(window.rtfFragment->Text().contains(QStringLiteral("FONT")));
    }
}

// --- where the dialogs open, and Cancel ---

struct DialogRow {
    const char* name;
    Command command;
    // Decides which dialog a shared button opens: cmdFont and cmdReference each stand in the table
    // twice, once for "H" and once for "C", with different forms.
    const char* editType;
    const char* form;
    // The button the dialog must hang under, which need not be the one clicked: E-Mail opens under
    // the Link button and General Tag under the Line button.
    Command anchor;
};
const DialogRow kDialogs[] = {
    {"Link", &F::cmdLink, "H", "frmQuarn2011WebHelpLink", &F::cmdLink},
    {"E-Mail", &F::cmdEMail, "H", "frmQuarn2011WebHelpEMail", &F::cmdLink},
    {"Image", &F::cmdImage, "H", "frmQuarn2011WebHelpImage", &F::cmdImage},
    {"Ref", &F::cmdReference, "H", "frmQuarn2011WebHelpReference", &F::cmdReference},
    {"Table", &F::cmdTable, "H", "frmQuarn2011WebHelpTable", &F::cmdTable},
    {"List", &F::cmdList, "H", "frmQuarn2011WebHelpList", &F::cmdList},
    {"Line", &F::cmdLine, "H", "frmQuarn2011WebHelpLine", &F::cmdLine},
    {"General Tag", &F::cmdGeneral, "H", "frmQuarn2011WebHelpGeneral", &F::cmdLine},
    {"Font", &F::cmdFont, "H", "frmQuarn2011WebHelpFont", &F::cmdFont},
    {"Size", &F::cmdSize, "H", "frmQuarn2011WebHelpFontSize", &F::cmdSize},
    {"Att", &F::cmdAttributes, "H", "frmQuarn2011WebHelpAttribute", &F::cmdAttributes},
    {"Special", &F::cmdSpecial, "H", "frmQuarn2011WebHelpSpecial", &F::cmdSpecial},
    {"Inserts", &F::cmdFragment, "H", "frmQuarn2011WebHelpInsert", &F::cmdFragment},
    {"Parameters", &F::cmdParameters, "H", "frmQuarn2011WebHelpParams", &F::cmdParameters},
    {"Background", &F::cmdBackground, "C", "frmQuarn2011WebHelpBGStyle", &F::cmdBackground},
    {"font rules", &F::cmdFont, "C", "frmQuarn2011WebHelpFontStyle", &F::cmdFont},
    {"Layers", &F::cmdLayers, "C", "frmQuarn2011WebHelpLAStyle", &F::cmdLayers},
    {"Layout", &F::cmdLayout, "C", "frmQuarn2011WebHelpLYStyle", &F::cmdLayout},
    {"Add Rule", &F::cmdAddRule, "C", "frmQuarn2011WebHelpAddRule", &F::cmdAddRule},
    {"new rule", &F::cmdReference, "C", "frmQuarn2011WebHelpRule", &F::cmdReference},
};

// Clicks `command` and answers its dialog, whatever its kind, with Cancel.
// Returns the dialog's form name and outer rectangle (twips) as it stood.
struct SeenDialog {
    // Copied while the dialog is open, so that the checks after the click do not depend on the
    // dialog still existing.
    QString form;
    QRect twips;
    // True when the editor window is the dialog's parent.
    bool owned = false;
};
SeenDialog cancelDialogOf(F& window, Command command)
{
    SeenDialog seen;
    // Takes any modal widget instead of one dialog type, so that one table can cover the commands;
    // the caller compares the form's name as text.
    whenModalShows([&seen, &window](QWidget* modal) {
        auto* form = qobject_cast<platform::Form*>(modal);
        seen.form = modal->objectName();
        seen.owned = modal->parentWidget() == &window;
        // A modal widget that is not a platform form has no place in twips; its rectangle stays
        // empty and the caller's check of it fails.
        if (form != nullptr) {
            seen.twips = QRect(form->Left(), form->Top(), form->Width(), form->Height());
        }
        // The button is looked up by its object name, as the type is not known here. If there is
        // none, the widget is closed all the same, because the click would otherwise not return.
        if (auto* cancel = modal->findChild<QPushButton*>(QStringLiteral("cmdCancel"))) {
            cancel->click();
        } else {
            ADD_FAILURE() << "no Cancel button";
            modal->close();
        }
    });
    (window.*command)->click();
    return seen;
}

TEST_F(DialogCommandsTest, EachDialogOpensUnderItsButtonAndCancelChangesNothing)
{
    // Fills the histories, an insert, a parameter and some presets first. With empty lists a
    // Cancel that wrongly changed something would be harder to notice.
    window.AddLink(QStringLiteral("a.html"), QStringLiteral("A"), QStringLiteral("t"),
                   QStringLiteral("_top"));
    window.AddEMail(QStringLiteral("jo@x"), QStringLiteral("Jo"));
    window.AddImage(QStringLiteral("i.png"), QStringLiteral("I"));
    window.AddInsert(2, QStringLiteral("two"), QStringLiteral("<B>2</B>"));
    window.AddParameter(1, QStringLiteral("Title"), QStringLiteral("The Title"));
    window.NumberParameters = 1;
    window.ReturnPosition = 2;
    window.ReturnStyleProperty = QStringLiteral("margin");
    window.ReturnStyleValue = QStringLiteral("1em");
    window.ReturnReferenceName = QStringLiteral("top");
    for (const DialogRow& row : kDialogs) {
        SCOPED_TRACE(row.name);
        window.EditType = QString::fromLatin1(row.editType);
        setText(QStringLiteral("ab[cd]ef"));
        // Taken after the text and the edit type are set, so a difference later can only come from
        // the dialog.
        const QStringList fields = fieldsOf(window);

        const SeenDialog seen = cancelDialogOf(window, row.command);
        EXPECT_EQ(seen.form, row.form);
        EXPECT_TRUE(seen.owned);
        qint32 top = 0;
        qint32 left = 0;
        // The expected place is asked of the window itself. This proves which button the dialog
        // hangs under and that the place was applied, not the sums behind it.
        window.dialogPosition(window.*row.anchor, top, left);
        // The function hands back top before left, while a point takes x first, so the two change
        // places here.
        EXPECT_EQ(seen.twips.topLeft(), QPoint(left, top));

        expectText(QStringLiteral("ab[cd]ef"));
        EXPECT_EQ(fieldsOf(window), fields);
    }
    // Ten inserts are reported even if just one was filled. An empty one gives "Insert 1" and two
    // blanks, one before the empty name and one before the empty text.
    EXPECT_EQ(
        unloadEvents(window),
        (QStringList{"EMail 1 jo@x Jo", "Link 1 a.html A t _top", "Image 1 i.png I", "Insert 1  ",
                     "Insert 2 two <B>2</B>", "Insert 3  ", "Insert 4  ", "Insert 5  ",
                     "Insert 6  ", "Insert 7  ", "Insert 8  ", "Insert 9  ", "Insert 10  "}));
}

TEST_F(DialogCommandsTest, ADialogUnderAButtonNearTheScreensCornerStaysInTheWorkArea)
{
    // A screen of 1280 by 1024 pixels in twips, at 15 to the pixel. The window's corner is put
    // 1500 twips from the right edge and 2000 from the bottom, so a dialog placed plainly under
    // its button would run off the screen.
    const QRect work(0, 0, 1280 * 15, 1024 * 15);
    window.setTop(work.height() - 2000);
    window.setLeft(work.width() - 1500);
    for (const DialogRow& row : kDialogs) {
        SCOPED_TRACE(row.name);
        window.EditType = QString::fromLatin1(row.editType);
        const SeenDialog seen = cancelDialogOf(window, row.command);
        // The whole outer rectangle must lie inside, not just the corner, so the dialog's size is
        // part of the check.
        EXPECT_TRUE(work.contains(seen.twips)) << seen.twips.x() << "," << seen.twips.y() << " "
                                               << seen.twips.width() << "x" << seen.twips.height();
    }
}

// --- link, e-mail, image, reference ---

TEST_F(DialogCommandsTest, TheLinkDialogShowsTheHistoryAndFillsTheBoxesOfAMatchingName)
{
    // Two entries bear the same name in different case, with an unrelated one between them. This
    // tells the entry that presets the boxes from the entry that is overwritten on OK.
    window.AddLink(QStringLiteral("first.html"), QStringLiteral("word"), QStringLiteral("first"),
                   QStringLiteral("_self"));
    window.AddLink(QStringLiteral("other.html"), QStringLiteral("other"), QString(), QString());
    window.AddLink(QStringLiteral("last.html"), QStringLiteral("WORD"), QStringLiteral("last"),
                   QStringLiteral("_top"));
    // Small letters on purpose: the boxes must still be ticked, and OK stores the letters again in
    // upper case and in the dialog's own order, "FB".
    window.ReturnLinkOptions = QStringLiteral("bf");
    // The tags round the selected word belong to the selection. The name box is expected to hold
    // the bare "word", which is also what the history is searched for.
    setText(QStringLiteral("see [<i><b>word</b></i>] here"));
    run<frmQuarn2011WebHelpLink>(&F::cmdLink, [this](frmQuarn2011WebHelpLink& d) {
        EXPECT_TRUE(shown(d.fraPrevious));
        EXPECT_EQ(d.lisPrevious->count(), 3);
        EXPECT_EQ(d.txtName->text(), "word");
        // The last matching entry wins.
        EXPECT_EQ(d.txtLink->text(), "last.html");
        EXPECT_EQ(d.txtTitle->text(), "last");
        EXPECT_EQ(d.txtTarget->text(), "_top");
        EXPECT_TRUE(d.chkBold->isChecked());
        EXPECT_FALSE(d.chkItalic->isChecked());
        EXPECT_TRUE(d.chkFullLink->isChecked());
        const platform::Control frame(d.fraPrevious);
        // With a history the form reaches down to the lower edge of the history frame, plus the
        // caption, a margin and two borders. The frame's place is optional, hence the fallback to
        // 0.
        EXPECT_EQ(d.Height(), qint32(frame.Top().value_or(0) + frame.Height().value_or(0)) +
                                  Helper::CaptionHeight() + Helper::FormMarginY() +
                                  2 * Helper::DialogWidth());
        saveWithEditor(d);
        // Only the URL is changed, so the title "last" and the target "_top", preset from the
        // third entry, go into the confirmed link.
        d.txtLink->setText(QStringLiteral("new.html"));
    });
    EXPECT_EQ(window.ReturnLinkURL, "new.html");
    EXPECT_EQ(window.ReturnLinkName, "word");
    EXPECT_EQ(window.ReturnLinkOptions, "FB");
    EXPECT_TRUE(window.rtfFragment->Text().startsWith(QStringLiteral("see <A HREF=\"new.html\"")));
    EXPECT_TRUE(window.rtfFragment->Text().endsWith(QStringLiteral("</A> here")));
    // The confirmed name matches the first entry, which is already at the top and is overwritten
    // there with the title and target of the third. The third entry stays, although "WORD" is the
    // same key: one match is updated and the search goes no further.
    EXPECT_EQ(unloadEvents(window).mid(0, 3),
              (QStringList{"Link 1 new.html word last _top", "Link 2 other.html other  ",
                           "Link 3 last.html WORD last _top"}));
}

TEST_F(DialogCommandsTest, WithoutAHistoryTheLinkDialogsKeepTheirHeight)
{
    struct Row {
        const char* name;
        Command command;
    };
    const Row rows[] = {{"Link", &F::cmdLink}, {"E-Mail", &F::cmdEMail}, {"Image", &F::cmdImage}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SeenDialog seen = cancelDialogOf(window, row.command);
        // The height is compared with that of a new dialog of the same kind that was not opened by
        // a command, so the test holds no number that a change of layout would break.
        qint32 designed = 0;
        if (row.command == &F::cmdLink) {
            designed = frmQuarn2011WebHelpLink().Height();
        } else if (row.command == &F::cmdEMail) {
            designed = frmQuarn2011WebHelpEMail().Height();
        } else {
            designed = frmQuarn2011WebHelpImage().Height();
        }
        EXPECT_EQ(seen.twips.height(), designed);
    }
}

TEST_F(DialogCommandsTest, EMailAndImagePresetFromTheirOptionsAndRecordConfirmedEntries)
{
    // Small letters again, and none for bold, so the test sees both ticked and unticked boxes. The
    // empty image border below must show as an empty box, not as a number.
    window.ReturnEMailOptions = QStringLiteral("ie");
    window.ReturnImageOptions = QStringLiteral("f");
    window.ReturnImageHeight = QStringLiteral("10");
    window.ReturnImageWidth = QStringLiteral("20");
    window.ReturnImageBorder = QString();
    setText(QStringLiteral("[x]"));
    run<frmQuarn2011WebHelpEMail>(&F::cmdEMail, [](frmQuarn2011WebHelpEMail& d) {
        EXPECT_TRUE(d.chkEncode->isChecked());
        EXPECT_TRUE(d.chkItalic->isChecked());
        EXPECT_FALSE(d.chkBold->isChecked());
        EXPECT_TRUE(d.txtEMail->text().isEmpty());
        // No address has been confirmed yet, so the frame with the earlier entries is hidden. The
        // second run finds it shown, with one entry.
        EXPECT_FALSE(shown(d.fraPrevious));
        d.chkEncode->setChecked(false);
        d.txtEMail->setText(QStringLiteral("jo@x.com"));
        d.txtName->setText(QStringLiteral("Jo"));
    });
    // The encode box was unticked, so its letter is gone, and the remaining one comes back in
    // upper case.
    EXPECT_EQ(window.ReturnEMailOptions, "I");
    EXPECT_EQ(window.ReturnEMailAddress, "jo@x.com");

    // An address without a name is inserted but not recorded.
    run<frmQuarn2011WebHelpEMail>(&F::cmdEMail, [](frmQuarn2011WebHelpEMail& d) {
        EXPECT_TRUE(shown(d.fraPrevious));
        EXPECT_EQ(d.lisPrevious->count(), 1);
        d.txtEMail->setText(QStringLiteral("anon@x.com"));
    });
    EXPECT_TRUE(window.rtfFragment->Text().contains(QStringLiteral("anon@x.com")));

    run<frmQuarn2011WebHelpImage>(&F::cmdImage, [](frmQuarn2011WebHelpImage& d) {
        EXPECT_TRUE(d.chkFullLink->isChecked());
        EXPECT_EQ(d.txtHeight->text(), "10");
        EXPECT_EQ(d.txtWidth->text(), "20");
        EXPECT_TRUE(d.txtBorderWidth->text().isEmpty());
        d.txtImage->setText(QStringLiteral("/pics/a.png"));
        d.txtName->setText(QStringLiteral("A"));
        d.txtBorderWidth->setText(QStringLiteral("0"));
    });
    // The border is kept as text, so "0" is a value of its own and differs from the empty border
    // the test began with.
    EXPECT_EQ(window.ReturnImageBorder, "0");
    EXPECT_TRUE(window.rtfFragment->Text().contains(QStringLiteral("SRC=\"/pics/a.png\"")));
    // One e-mail entry, although two addresses were inserted, because the second had no name. The
    // list is cut after two lines since the inserts follow.
    EXPECT_EQ(unloadEvents(window).mid(0, 2),
              (QStringList{"EMail 1 jo@x.com Jo", "Image 1 /pics/a.png A"}));
}

TEST_F(DialogCommandsTest, TheReferenceDialogOffersTheLastName)
{
    setText(QStringLiteral("[x]"));
    run<frmQuarn2011WebHelpReference>(&F::cmdReference, [](frmQuarn2011WebHelpReference& d) {
        EXPECT_TRUE(d.txtName->text().isEmpty());
        // The blanks round the name are trimmed, both in the tag and in the remembered name that
        // the second dialog shows.
        d.txtName->setText(QStringLiteral(" top "));
    });
    expectText(QStringLiteral("<A NAME=\"top\">|"));
    run<frmQuarn2011WebHelpReference>(&F::cmdReference, [](frmQuarn2011WebHelpReference& d) {
        EXPECT_EQ(d.txtName->text(), "top");
    });
}

// --- table, list, line ---

TEST_F(DialogCommandsTest, TheTableDialogIsPresetFromTheRememberedValues)
{
    struct Row {
        const char* name;
        qint32 rows, columns, spacing, padding;
        const char* options;
        const char* tableFont;
        const char* boxes[4]; // rows, columns, spacing, padding
        bool fill, font, vertical, noTable, blank;
        const char* shownFont;
    };
    // The dialog's own start values are 2 rows, 2 columns, spacing 5 and padding 5; a remembered 0
    // leaves them standing. In the first case the rows are 0 and show "2", while the padding of 7
    // is taken over.
    const Row cases[] = {
        {"a count of 0 keeps the start value",
         0,
         3,
         3,
         7,
         "",
         "",
         {"2", "3", "3", "7"},
         false,
         false,
         false,
         false,
         false,
         "<FONT FACE=\"Arial\" SIZE=\"2\" COLOR=\"red\">"},
        {"lower-case letters tick font and fill",
         4,
         0,
         0,
         0,
         "fl",
         "<FONT SIZE=\"1\">",
         {"4", "2", "5", "5"},
         true,
         true,
         false,
         false,
         false,
         "<FONT SIZE=\"1\">"},
        {"every letter",
         1,
         1,
         1,
         1,
         "TLFVB",
         "",
         {"1", "1", "1", "1"},
         true,
         true,
         true,
         true,
         true,
         "<FONT FACE=\"Arial\" SIZE=\"2\" COLOR=\"red\">"},
    };
    // When no table font is remembered, the dialog shows a tag made from these three values. The
    // second case remembers a tag of its own, and that one is shown instead.
    window.ReturnFontFace = QStringLiteral("Arial");
    window.ReturnFontSize = QStringLiteral("2");
    window.ReturnFontColour = QStringLiteral("red");
    window.ReturnTableBlank = QString();
    for (const Row& c : cases) {
        SCOPED_TRACE(c.name);
        window.ReturnTableRows = c.rows;
        window.ReturnTableColumns = c.columns;
        window.ReturnTableSpacing = c.spacing;
        window.ReturnTablePadding = c.padding;
        window.ReturnTableOptions = QString::fromLatin1(c.options);
        window.ReturnTableFont = QString::fromLatin1(c.tableFont);
        // The dialogs are cancelled, since only the presets are looked at; each case sets all the
        // values it depends on before the click.
        run<frmQuarn2011WebHelpTable>(
            &F::cmdTable,
            [&c](frmQuarn2011WebHelpTable& d) {
                EXPECT_EQ(d.txtRows->text(), c.boxes[0]);
                EXPECT_EQ(d.txtColumns->text(), c.boxes[1]);
                EXPECT_EQ(d.txtSpacing->text(), c.boxes[2]);
                EXPECT_EQ(d.txtPadding->text(), c.boxes[3]);
                EXPECT_EQ(d.chkFill->isChecked(), c.fill);
                EXPECT_EQ(d.chkFont->isChecked(), c.font);
                EXPECT_EQ(d.chkVertical->isChecked(), c.vertical);
                EXPECT_EQ(d.chkNoTable->isChecked(), c.noTable);
                EXPECT_EQ(d.optBlank->isChecked(), c.blank);
                // The two options exclude each other, so one of them must be chosen in each case.
                EXPECT_EQ(d.optNormal->isChecked(), !c.blank);
                EXPECT_EQ(d.txtFont->text(), c.shownFont);
                EXPECT_EQ(d.ReturnFontFace, "Arial");
                EXPECT_TRUE(d.txtBlank->text().isEmpty());
            },
            false);
    }
}

TEST_F(DialogCommandsTest, AConfirmedTableIsRememberedButNotItsDialogsFont)
{
    window.ReturnFontFace = QStringLiteral("Arial");
    setText(QStringLiteral("|"));
    run<frmQuarn2011WebHelpTable>(&F::cmdTable, [](frmQuarn2011WebHelpTable& d) {
        d.txtRows->setText(QStringLiteral("1"));
        d.txtColumns->setText(QStringLiteral("3"));
        d.txtPadding->setText(QStringLiteral("7"));
        d.txtSpacing->setText(QStringLiteral("3"));
        d.chkFill->setChecked(false);
        d.chkFont->setChecked(false);
        d.txtBlank->setText(QStringLiteral("&nbsp;"));
        // The dialog works on its own font face. After OK the window must still have "Arial",
        // although the dialog held "Times" when it was confirmed.
        d.ReturnFontFace = QStringLiteral("Times");
    });
    EXPECT_EQ(window.ReturnTableRows, 1);
    EXPECT_EQ(window.ReturnTableColumns, 3);
    EXPECT_EQ(window.ReturnTablePadding, 7);
    EXPECT_EQ(window.ReturnTableSpacing, 3);
    // With both ticks taken away no letter is left, and the empty string is remembered as such.
    EXPECT_EQ(window.ReturnTableOptions, "");
    EXPECT_EQ(window.ReturnFontFace, "Arial");
    // One row of three columns makes three cells. Searching for the start of the tag without its
    // bracket also finds cells that have attributes.
    EXPECT_EQ(window.rtfFragment->Text().count(QStringLiteral("<TD")), 3);
    EXPECT_TRUE(window.rtfFragment->Text().contains(QStringLiteral("CELLPADDING=\"7\"")));
}

TEST_F(DialogCommandsTest, ListAndLinePresetFromTheirOptionsAndTakeTheirResults)
{
    // As with the table, a count of 0 is not shown but leaves the start value, here 2 items.
    window.ReturnListItems = 0;
    window.ReturnListOptions = QStringLiteral("op");
    setText(QStringLiteral("|"));
    run<frmQuarn2011WebHelpList>(&F::cmdList, [](frmQuarn2011WebHelpList& d) {
        EXPECT_EQ(d.txtItems->text(), "2");
        EXPECT_TRUE(d.optOL->isChecked());
        EXPECT_TRUE(d.chkAddP->isChecked());
        EXPECT_FALSE(d.chkFill->isChecked());
        EXPECT_FALSE(d.chkNoList->isChecked());
        d.txtItems->setText(QStringLiteral("3"));
        // Choosing the unordered list drops the letter O. What remains of "op" is "P", and the
        // next dialog opens with the unordered list chosen.
        d.optUL->setChecked(true);
    });
    EXPECT_EQ(window.ReturnListItems, 3);
    EXPECT_EQ(window.ReturnListOptions, "P");
    EXPECT_EQ(window.rtfFragment->Text().count(QStringLiteral("<LI>")), 3);

    run<frmQuarn2011WebHelpList>(
        &F::cmdList,
        [](frmQuarn2011WebHelpList& d) {
            EXPECT_EQ(d.txtItems->text(), "3");
            EXPECT_TRUE(d.optUL->isChecked());
        },
        false);

    window.ReturnLineOptions = QStringLiteral("c");
    window.ReturnLineWidth = QStringLiteral("50%");
    window.ReturnLineHeight = QString();
    window.ReturnLineColour = QStringLiteral("navy");
    setText(QStringLiteral("|"));
    run<frmQuarn2011WebHelpLine>(&F::cmdLine, [](frmQuarn2011WebHelpLine& d) {
        EXPECT_TRUE(d.chkCentre->isChecked());
        EXPECT_FALSE(d.chkPara->isChecked());
        EXPECT_EQ(d.txtWidth->text(), "50%");
        EXPECT_TRUE(d.txtHeight->text().isEmpty());
        EXPECT_EQ(d.txtColour->text(), "navy");
        d.txtHeight->setText(QStringLiteral("2"));
        d.chkPara->setChecked(true);
    });
    EXPECT_EQ(window.ReturnLineHeight, "2");
    // The letters are stored in the dialog's order, C before P, while in the text the paragraph
    // tag stands outside the centring tag.
    EXPECT_EQ(window.ReturnLineOptions, "CP");
    EXPECT_TRUE(window.rtfFragment->Text().startsWith(QStringLiteral("<P><CENTER><HR")));
}

// --- fonts, general tag, attributes, special characters ---

TEST_F(DialogCommandsTest, TheSizeListPreselectsTheRememberedSize)
{
    struct Row {
        const char* remembered;
        const char* selected;
    };
    // A remembered size that is not in the list, such as "9", selects the empty row, just as an
    // empty size does.
    const Row rows[] = {{"+1", "+1"}, {"", ""}, {"9", ""}, {"-2", "-2"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.remembered);
        window.ReturnFontSize = QString::fromLatin1(row.remembered);
        run<frmQuarn2011WebHelpFontSize>(
            &F::cmdSize,
            [&row](frmQuarn2011WebHelpFontSize& d) {
                // A fatal check inside this function leaves just the function. The helper still
                // presses Cancel afterwards, so a failure does not leave the dialog open.
                ASSERT_NE(d.lisFonts->currentItem(), nullptr);
                EXPECT_EQ(d.lisFonts->currentItem()->text(), row.selected);
            },
            false);
    }
}

// The font and size dialogs share the remembered size. The test goes from one to the other and
// back to see the value pass in both directions.
TEST_F(DialogCommandsTest, FontWrapsInAllThreeAndSizeInTheSizeAlone)
{
    setText(QStringLiteral("a[b]c"));
    run<frmQuarn2011WebHelpFont>(&F::cmdFont, [](frmQuarn2011WebHelpFont& d) {
        EXPECT_EQ(d.txtFont->text(), "Arial, Helvetica");
        d.txtSize->setText(QStringLiteral("3"));
        d.txtColour->setText(QStringLiteral("#FF0000"));
    });
    expectText(QStringLiteral("a<FONT FACE=\"Arial, Helvetica\" SIZE=\"3\" COLOR=\"#FF0000\">[b]"
                              "</FONT>c"));

    setText(QStringLiteral("[w]"));
    run<frmQuarn2011WebHelpFontSize>(&F::cmdSize, [](frmQuarn2011WebHelpFontSize& d) {
        // The size 3 typed into the font dialog is the row preselected here.
        EXPECT_EQ(d.lisFonts->currentItem()->text(), "3");
        d.lisFonts->setCurrentItem(
            d.lisFonts->findItems(QStringLiteral("+2"), Qt::MatchExactly).constFirst());
    });
    expectText(QStringLiteral("<FONT SIZE=\"+2\">[w]</FONT>"));
    // The size command writes a tag with the size alone, but must not clear the face and colour
    // that were remembered before it.
    EXPECT_EQ(window.ReturnFontFace, "Arial, Helvetica");
    EXPECT_EQ(window.ReturnFontColour, "#FF0000");

    run<frmQuarn2011WebHelpFont>(
        &F::cmdFont,
        [](frmQuarn2011WebHelpFont& d) {
            EXPECT_EQ(d.txtFont->text(), "Arial, Helvetica");
            // The font dialog now shows the size picked in the size list, next to its own earlier
            // face and colour.
            EXPECT_EQ(d.txtSize->text(), "+2");
            EXPECT_EQ(d.txtColour->text(), "#FF0000");
        },
        false);
}

TEST_F(DialogCommandsTest, GeneralTagAttributesAndSpecialCharacters)
{
    setText(QStringLiteral("[w]"));
    run<frmQuarn2011WebHelpGeneral>(&F::cmdGeneral, [](frmQuarn2011WebHelpGeneral& d) {
        // The tag and its parameter are typed in small letters and come out in upper case, in the
        // text and in the remembered values; the parameter's value keeps its case.
        d.txtName->setText(QStringLiteral("span"));
        d.txtParam1->setText(QStringLiteral("class"));
        d.txtValue1->setText(QStringLiteral("x"));
    });
    expectText(QStringLiteral("<SPAN CLASS=\"x\">[w]</SPAN>"));
    EXPECT_EQ(window.ReturnGeneralName, "SPAN");
    EXPECT_EQ(window.ReturnGeneralParam1, "CLASS");
    // The start tag is empty again after the command, unlike the name, parameters and values,
    // which preset the next dialog.
    EXPECT_TRUE(window.ReturnGeneralStart.isEmpty());
    run<frmQuarn2011WebHelpGeneral>(
        &F::cmdGeneral,
        [](frmQuarn2011WebHelpGeneral& d) {
            EXPECT_EQ(d.txtName->text(), "SPAN");
            EXPECT_EQ(d.txtValue1->text(), "x");
        },
        false);

    setText(QStringLiteral("[q]"));
    run<frmQuarn2011WebHelpAttribute>(&F::cmdAttributes, [](frmQuarn2011WebHelpAttribute& d) {
        EXPECT_EQ(d.lisAttribute->count(), qsizetype(AttributeList.size()));
        // An index of -1 means that no row is chosen when the dialog opens, so the test has to
        // pick one before OK.
        EXPECT_EQ(Quarn2011WebHelpDialogSubs::ListIndex(d.lisAttribute), -1);
        // The row is found by the end of its text, so the test does not depend on its number or on
        // what stands before the description.
        d.lisAttribute->setCurrentItem(
            d.lisAttribute->findItems(QStringLiteral("Extended Quotation"), Qt::MatchEndsWith)
                .constFirst());
    });
    expectText(QStringLiteral("<BLOCKQUOTE>[q]</BLOCKQUOTE>"));

    setText(QStringLiteral("a[b]c"));
    run<frmQuarn2011WebHelpSpecial>(&F::cmdSpecial, [](frmQuarn2011WebHelpSpecial& d) {
        EXPECT_EQ(d.lisCharacters->count(), Quarn2011WebHelpSubs::EntityTable().Count);
        EXPECT_EQ(Quarn2011WebHelpDialogSubs::ListIndex(d.lisCharacters), -1);
        // The first row is the non-breaking space. Unlike an attribute, the character replaces the
        // selected "b", and the caret stands behind it.
        d.lisCharacters->setCurrentRow(0);
    });
    expectText(QStringLiteral("a&nbsp;|c"));
}

// --- style-sheet rules ---

class StyleCommandsTest : public DialogCommandsTest {
protected:
    void SetUp() override
    {
        // Must come first: the base sets the edit type to "H", which the next line then changes to
        // a style sheet.
        DialogCommandsTest::SetUp();
        window.EditType = QStringLiteral("C");
        // Starts without a font family, so that no font-family line appears among the font rules
        // unless a test gives one.
        window.ReturnStyleFontFamily.clear();
    }
};

TEST_F(StyleCommandsTest, BackgroundWritesOnlyTheGivenValuesInOrder)
{
    setText(QStringLiteral("p {\r\n|}"));
    run<frmQuarn2011WebHelpBGStyle>(&F::cmdBackground, [](frmQuarn2011WebHelpBGStyle& d) {
        // The colour is filled in before the attachment but its line comes second, as the lines
        // follow the property table. It is written as "red", while the window remembers "Red" as
        // typed.
        d.txtColour->setText(QStringLiteral("Red"));
        d.cboAttach->setEditText(QStringLiteral("fixed"));
    });
    expectText(QStringLiteral("p {\r\n\tbackground-attachment: fixed;\r\n\tcolor: red;\r\n|}"));
    EXPECT_EQ(window.ReturnStyleColour, "Red");
}

// The layers and layout dialogs share height and width, and the background and font dialogs share
// the colour. Each pair is played there and back, so that a value kept for one dialog alone would
// show.
TEST_F(StyleCommandsTest, SharedValuesPresetTheOtherDialog)
{
    run<frmQuarn2011WebHelpLAStyle>(&F::cmdLayers, [](frmQuarn2011WebHelpLAStyle& d) {
        d.cboHeight->setEditText(QStringLiteral("10px"));
        d.cboWidth->setEditText(QStringLiteral("20px"));
    });
    run<frmQuarn2011WebHelpLYStyle>(&F::cmdLayout, [](frmQuarn2011WebHelpLYStyle& d) {
        EXPECT_EQ(d.cboHeight->currentText(), "10px");
        EXPECT_EQ(d.cboWidth->currentText(), "20px");
        d.cboHeight->setEditText(QStringLiteral("30px"));
    });
    // Cancelled: this dialog is opened just to see that the height changed in the other one, 30px,
    // has arrived.
    run<frmQuarn2011WebHelpLAStyle>(
        &F::cmdLayers,
        [](frmQuarn2011WebHelpLAStyle& d) { EXPECT_EQ(d.cboHeight->currentText(), "30px"); },
        false);

    // The colour goes the same way: from background to font as "#FF00FF", and back again as
    // "Blue".
    run<frmQuarn2011WebHelpBGStyle>(&F::cmdBackground, [](frmQuarn2011WebHelpBGStyle& d) {
        d.txtColour->setText(QStringLiteral("#FF00FF"));
    });
    run<frmQuarn2011WebHelpFontStyle>(&F::cmdFont, [](frmQuarn2011WebHelpFontStyle& d) {
        EXPECT_EQ(d.txtColour->text(), "#FF00FF");
        d.txtColour->setText(QStringLiteral("Blue"));
    });
    run<frmQuarn2011WebHelpBGStyle>(
        &F::cmdBackground,
        [](frmQuarn2011WebHelpBGStyle& d) { EXPECT_EQ(d.txtColour->text(), "Blue"); }, false);
}

TEST_F(StyleCommandsTest, OKWithEveryValueEmptyKeepsTheSelection)
{
    struct Row {
        const char* name;
        Command command;
    };
    const Row rows[] = {{"Background", &F::cmdBackground},
                        {"font rules", &F::cmdFont},
                        {"Layers", &F::cmdLayers},
                        {"Layout", &F::cmdLayout}};
    // Gives the clear button something to empty. Without these values the checks at the end would
    // pass even if OK stored nothing.
    window.ReturnStyleColour = QStringLiteral("red");
    window.ReturnStyleHeight = QStringLiteral("1px");
    window.ReturnStyleBorder = QStringLiteral("thin");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setText(QStringLiteral("a[kept]b"));
        // The four dialogs have different types, so the two buttons are found by object name.
        // Clear has to be pressed before OK, as OK closes the dialog.
        whenModalShows([](QWidget* modal) {
            modal->findChild<QPushButton*>(QStringLiteral("cmdClear"))->click();
            modal->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
        });
        (window.*row.command)->click();
        // With no value there are no lines to write, and the selection must then be left alone
        // instead of being replaced by an empty text.
        expectText(QStringLiteral("a[kept]b"));
    }
    // Nothing was inserted, yet OK still stores the emptied boxes, so the next dialog opens
    // without the old values.
    EXPECT_TRUE(window.ReturnStyleColour.isEmpty());
    EXPECT_TRUE(window.ReturnStyleHeight.isEmpty());
    EXPECT_TRUE(window.ReturnStyleBorder.isEmpty());
}

TEST_F(StyleCommandsTest, AddRuleWritesOneLineAndRemembersItsPresets)
{
    setText(QStringLiteral("|"));
    run<frmQuarn2011WebHelpAddRule>(&F::cmdAddRule, [](frmQuarn2011WebHelpAddRule& d) {
        EXPECT_TRUE(d.txtProperty->text().isEmpty());
        // Picking a row fills the property box. OK with an empty value still writes a line, ready
        // for the value to be typed.
        d.lisRules->setCurrentItem(
            d.lisRules->findItems(QStringLiteral("margin"), Qt::MatchExactly).constFirst());
    });
    expectText(QStringLiteral("\tmargin: ;\r\n|"));

    run<frmQuarn2011WebHelpAddRule>(&F::cmdAddRule, [](frmQuarn2011WebHelpAddRule& d) {
        EXPECT_EQ(d.txtProperty->text(), "margin");
        // The value keeps its case, "1EM", and the new line goes behind the first one, where the
        // caret was left.
        d.txtValue->setText(QStringLiteral("1EM"));
    });
    expectText(QStringLiteral("\tmargin: ;\r\n\tmargin: 1EM;\r\n|"));

    run<frmQuarn2011WebHelpAddRule>(&F::cmdAddRule, [](frmQuarn2011WebHelpAddRule& d) {
        EXPECT_EQ(d.txtProperty->text(), "margin");
        EXPECT_EQ(d.txtValue->text(), "1EM");
        // Without a property nothing is inserted and the text stays at its two lines. Both boxes
        // are remembered all the same, the property as empty and the value as "kept".
        d.txtProperty->clear();
        d.txtValue->setText(QStringLiteral("kept"));
    });
    expectText(QStringLiteral("\tmargin: ;\r\n\tmargin: 1EM;\r\n|"));
    EXPECT_TRUE(window.ReturnStyleProperty.isEmpty());
    EXPECT_EQ(window.ReturnStyleValue, "kept");

    // A property that is no row of the list presets only the value.
    window.ReturnStyleProperty = QStringLiteral("no-such-property");
    run<frmQuarn2011WebHelpAddRule>(
        &F::cmdAddRule,
        [](frmQuarn2011WebHelpAddRule& d) {
            EXPECT_TRUE(d.txtProperty->text().isEmpty());
            EXPECT_EQ(d.txtValue->text(), "kept");
        },
        false);
}

TEST_F(StyleCommandsTest, ANewRuleIsOfferedAgainToTheNextReference)
{
    // The selected "old" is replaced by the rule, and the line before it stays as it was.
    setText(QStringLiteral("a\r\n[old]"));
    run<frmQuarn2011WebHelpRule>(&F::cmdReference, [](frmQuarn2011WebHelpRule& d) {
        d.txtName->setText(QStringLiteral(".note"));
    });
    expectText(QStringLiteral("a\r\n.note \t{\r\n|}\r\n\r\n"));
    // The rule and reference dialogs share one remembered name, so ".note" from the style sheet is
    // offered after the change to HTML.
    window.EditType = QStringLiteral("H");
    run<frmQuarn2011WebHelpReference>(
        &F::cmdReference,
        [](frmQuarn2011WebHelpReference& d) { EXPECT_EQ(d.txtName->text(), ".note"); }, false);
}

// --- inserts and parameters ---

class InsertCommandsTest : public DialogCommandsTest {
protected:
    void SetUp() override
    {
        DialogCommandsTest::SetUp();
        // A fatal failure during the set-up keeps the test body from running, so no test works on
        // a folder or files that could not be made.
        ASSERT_TRUE(folder.isValid());
        for (const char* name : {"alpha", "beta"}) {
            QFile file(folder.filePath(QString::fromLatin1(name) + QStringLiteral(".html")));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            // The first operand is a byte array, so the plus signs join text; alpha.html then
            // holds "<P>alpha</P>". The file is closed at the end of each turn, which writes it
            // out before the dialog reads it.
            file.write(QByteArray("<P>") + name + "</P>");
        }
    }
    // Removed with its files when the fixture is destroyed.
    QTemporaryDir folder;
};

TEST_F(InsertCommandsTest, TheFolderDecidesBetweenTheTenInsertsAndTheSnippetFiles)
{
    QTemporaryDir empty;
    struct Row {
        const char* name;
        bool insertFile;
        QString directory;
        const char* form;
    };
    // The file dialog needs both the switch and a folder that exists. An existing folder without
    // files still counts, while a missing one or an empty path leads back to the ten inserts.
    const Row rows[] = {
        {"ten inserts asked for", false, folder.path(), "frmQuarn2011WebHelpInsert"},
        {"no folder", true, QString(), "frmQuarn2011WebHelpInsert"},
        {"a missing folder", true, folder.filePath(QStringLiteral("missing")),
         "frmQuarn2011WebHelpInsert"},
        {"an empty folder", true, empty.path(), "frmQuarn2011WebHelpInsertFile"},
        {"the folder", true, folder.path(), "frmQuarn2011WebHelpInsertFile"},
        {"the folder with a slash", true, folder.path() + QLatin1Char('/'),
         "frmQuarn2011WebHelpInsertFile"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window.EditHTMLInsertFile = row.insertFile;
        window.EditHTMLInsertDirectory = row.directory;
        EXPECT_EQ(cancelDialogOf(window, &F::cmdFragment).form, row.form);
    }
}

// A path joined without regard to a slash already at its end could miss the files, so the same
// list, insertion and caret are expected for both spellings.
TEST_F(InsertCommandsTest, TheSnippetFilesAreTheSameWithOrWithoutATrailingSlash)
{
    window.EditHTMLInsertFile = true;
    for (const QString& directory : {folder.path(), folder.path() + QLatin1Char('/')}) {
        SCOPED_TRACE(directory.toStdString());
        window.EditHTMLInsertDirectory = directory;
        setText(QStringLiteral("x[sel]y"));
        run<frmQuarn2011WebHelpInsertFile>(&F::cmdFragment, [](frmQuarn2011WebHelpInsertFile& d) {
            // The names are shown in order and without their ending, and row 1 is therefore beta.
            EXPECT_EQ(listRows(d.lisInsert), (QStringList{"alpha", "beta"}));
            EXPECT_EQ(d.SelectedText, "sel");
            d.lisInsert->setCurrentRow(1);
        });
        expectText(QStringLiteral("x<P>beta</P>|y"));
    }
}

TEST_F(InsertCommandsTest, TheTenInsertsKeepTheirEditsAndPlaceAlsoAfterCancel)
{
    for (qint32 i = 1; i <= 10; ++i) {
        window.AddInsert(i, QStringLiteral("n%1").arg(i), QStringLiteral("<I>%1</I>").arg(i));
    }
    setText(QStringLiteral("a[b]c"));
    run<frmQuarn2011WebHelpInsert>(
        &F::cmdFragment,
        [](frmQuarn2011WebHelpInsert& d) {
            // A new window starts at the first insert. The buttons are counted from 1 as well, so
            // button 3 carries the name n3.
            EXPECT_EQ(d.ReturnPosition, 1);
            EXPECT_EQ(d.SelectedText, "b");
            EXPECT_EQ(d.cmdInsert[3]->toolTip(), "n3");
            d.cmdInsert[3]->click();
            // The edit belongs to insert 3, which is the current one; the click on button 4 then
            // moves on and makes 4 the place to be remembered.
            d.txtName->setText(QStringLiteral("renamed"));
            d.cmdInsert[4]->click();
        },
        false);
    expectText(QStringLiteral("a[b]c"));
    // Cancel keeps the text from changing but not the dialog's place: 4 is stored, and the next
    // dialog opens there with the new name of insert 3 in it.
    EXPECT_EQ(window.ReturnPosition, 4);

    run<frmQuarn2011WebHelpInsert>(&F::cmdFragment, [](frmQuarn2011WebHelpInsert& d) {
        EXPECT_EQ(d.ReturnPosition, 4);
        EXPECT_EQ(d.GetName(3), "renamed");
    });
    expectText(QStringLiteral("a<I>4</I>|c"));

    const QStringList events = unloadEvents(window);
    // The edit made in the cancelled dialog also leaves the window when it closes, with the text
    // of insert 3 unchanged.
    EXPECT_TRUE(events.contains(QStringLiteral("Insert 3 renamed <I>3</I>")));
}

TEST_F(InsertCommandsTest, OKOnAnEmptyInsertRemovesTheSelection)
{
    setText(QStringLiteral("a[bc]d"));
    // No insert was added, so the first one is empty. OK puts its empty text in place of the
    // selection, which amounts to deleting "bc".
    run<frmQuarn2011WebHelpInsert>(&F::cmdFragment, [](frmQuarn2011WebHelpInsert&) {});
    expectText(QStringLiteral("a|d"));
    QTextDocument* document = window.rtfFragment->findChild<QPlainTextEdit*>()->document();
    // A single undo must bring back "abcd", so the removal has to be one step in the document's
    // undo history.
    document->undo();
    EXPECT_EQ(window.rtfFragment->Text(), "abcd");
}

TEST_F(InsertCommandsTest, TheParametersAreListedByNameAndTheLastOneIsPreselected)
{
    window.AddParameter(1, QStringLiteral("Title"), QStringLiteral("value 1"));
    window.AddParameter(2, QStringLiteral("Author"), QStringLiteral("value 2"));
    window.AddParameter(3, QStringLiteral("Date"), QStringLiteral("value 3"));
    // The count is set by hand beside the parameters, as the tests do wherever they add some.
    window.NumberParameters = 3;
    setText(QStringLiteral("[x]"));
    run<frmQuarn2011WebHelpParams>(&F::cmdParameters, [](frmQuarn2011WebHelpParams& d) {
        // Sorted by name, not by number: Title is parameter 1 but stands last. With nothing
        // remembered yet, the first row is chosen.
        EXPECT_EQ(listRows(d.lisNames), (QStringList{"Author", "Date", "Title"}));
        EXPECT_EQ(d.lisNames->currentRow(), 0);
        // Row 1 is Date, which is parameter 3, so "value 3" must be inserted. Going by the row
        // number would give the wrong parameter's value.
        d.lisNames->setCurrentRow(1);
    });
    expectText(QStringLiteral("value 3|"));
    EXPECT_EQ(window.ReturnParameterName, "Date");
    // The parameter is remembered by its name, which finds the row again when the list is built
    // anew.
    run<frmQuarn2011WebHelpParams>(
        &F::cmdParameters,
        [](frmQuarn2011WebHelpParams& d) {
            ASSERT_NE(d.lisNames->currentItem(), nullptr);
            EXPECT_EQ(d.lisNames->currentItem()->text(), "Date");
        },
        false);
}

} // namespace
} // namespace quarntest
