/*
 * Presses the tag buttons of the fragment editor and checks the text, selection, focus, undo
 * steps, announcements and colours that result. A test typically loads the box from marked text
 * with setMarked, presses buttons through click, and compares the box with a second marked text
 * through expectMarked. The fixture keeps one window for the whole of a test, so table rows share
 * it and set what they depend on again before each press. Tests that look at the focus or send
 * mouse events call showActive first, and the colour tests keep a ScriptedDialogs in scope to
 * answer the dialog and count its openings.
 */
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/forms/EditBox.h"
#include "platform/forms/Metrics.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/editor/EditorWindowSupport.h"
#include "tests/webhelp/editor/MarkedText.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <vector>

namespace quarntest {
namespace {

using F = frmQuarn2011WebHelpHTMLFragment;
using Command = QPushButton* F::*;

// Undo is reached through the document of the edit inside the box, which findChild looks up by
// type at any depth. The result is used unchecked, so the box must already hold that edit.
QTextDocument* documentOf(platform::EditBox& box)
{
    return box.findChild<QPlainTextEdit*>()->document();
}

// The script block that writes `body` with document.write.
QString script(const QString& body)
{
    // The body goes in as it stands, so callers pass a finished expression with its quotes, such
    // as 'jo' + '@' + 'x'. The line ends are CR LF, and boxCount folds each into one position when
    // the caret behind the block is worked out.
    return QStringLiteral("<SCRIPT language=\"JavaScript\"><!-- Begin\r\ndocument.write(") + body +
           QStringLiteral(");\r\n// End --></SCRIPT>");
}

// A left click where a user clicks: the widget under `at` (window pixels)
// gets it, as the application's routing picks it, passing over widgets that
// let mouse events through.
void clickAt(QWidget& window, const QPoint& at)
{
    QWidget* target = window.childAt(at);
    // A failed ASSERT leaves this helper but not the test that called it, so the caller's own
    // checks still run afterwards.
    ASSERT_NE(target, nullptr);
    const QPointF local = target->mapFrom(&window, at);
    const QPointF global = window.mapToGlobal(at);
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // The fifth argument is the state of the buttons after the event: left is down after the
        // press and up again after the release. The fourth names the button that changed, which is
        // left both times.
        QMouseEvent event(type, local, global, Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                          Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
}

// A window shown and active, so that the tests see where the focus goes.
class TagCommandsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        window.setAllFlags(true);
        window.setTop(600);
        window.setLeft(900);
    }
    void showActive()
    {
        window.show();
        window.activateWindow();
        // Activation arrives through the event loop some time after the request, hence the wait.
        // Without an active window hasFocus would be false whatever the command did.
        ASSERT_TRUE(waitUntil([this] { return window.isActiveWindow(); }));
    }
    // A row names its button by member pointer, and this binds it to the fixture's window. The
    // press goes through the button itself, so a disabled button would do nothing.
    void click(Command command) { (window.*command)->click(); }

    EditorWindow window;
};

TEST_F(TagCommandsTest, TheDirectCommandsWrapOrReplaceTheSelectionAndLeaveTheFocusInTheBox)
{
    // The commands of a row run one after another on the same box, each starting from the text and
    // selection the one before it left.
    struct Row {
        const char* name;
        const char* editType;
        QString before;
        std::vector<Command> commands;
        QString after;
    };
    const Row rows[] = {
        {"B at the caret", "H", "ab|cd", {&F::cmdBold}, "ab<B>|</B>cd"},
        {"B over three characters", "H", "x[abc]y", {&F::cmdBold}, "x<B>[abc]</B>y"},
        {"I nests inside B", "H", "x[abc]y", {&F::cmdBold, &F::cmdItalic}, "x<B><I>[abc]</I></B>y"},
        {"U", "H", "[u]", {&F::cmdUnderline}, "<U>[u]</U>"},
        {"Centre", "H", "[c]", {&F::cmdCentre}, "<CENTER>[c]</CENTER>"},
        {"BR over abc", "H", "1[abc]2", {&F::cmdBreak}, "1<BR>|2"},
        {"P", "H", "a|b", {&F::cmdStartPara}, "a<P>|b"},
        {"/P over a selection", "H", "[a]b", {&F::cmdEndPara}, "</P>|b"},
        {"sp moves six on", "H", "a|b", {&F::cmdSpace}, "a&nbsp;|b"},
        {"-1 at the caret", "H", "a|b", {&F::cmdFontDecrease}, "a<FONT SIZE=\"-1\">|</FONT>b"},
        {"+1 over text", "H", "[big]", {&F::cmdFontIncrease}, "<FONT SIZE=\"+1\">[big]</FONT>"},
        {"comment in HTML", "H", "[x]", {&F::cmdComment}, "<!--[x]-->"},
        {"comment in a style sheet", "C", "[x]", {&F::cmdComment}, "/* [x] */"},
        {"comment in plain text is HTML's", "A", "[x]", {&F::cmdComment}, "<!--[x]-->"},
        // The box counts a line end as one character, before and inside
        // the selection.
        {"wrap after a line end", "H", "a\r\n[b\r\nc]", {&F::cmdBold}, "a\r\n<B>[b\r\nc]</B>"},
        {"insert after a line end", "H", "a\r\nb|", {&F::cmdBreak}, "a\r\nb<BR>|"},
        {"an inserted line break counts as one",
         "H",
         "[a\r\nb]z",
         {&F::cmdEncode},
         script(QStringLiteral("'a\\nb'")) + QStringLiteral("|z")},
    };
    showActive();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The comment command depends on this: "C" gives the style sheet form, while "H" and "A"
        // give the HTML form.
        window.EditType = QString::fromLatin1(row.editType);
        setMarked(*window.rtfFragment, row.before);
        // Focus is taken away before each row, so finding it in the box afterwards shows that the
        // command put it there.
        window.rtfFragment->clearFocus();
        for (const Command command : row.commands) {
            click(command);
        }
        expectMarked(*window.rtfFragment, row.after);
        EXPECT_TRUE(window.rtfFragment->hasFocus());
    }
}

TEST_F(TagCommandsTest, OneUndoTakesBackOneCommandWhole)
{
    struct Row {
        const char* name;
        QString before;
        Command command;
    };
    const Row rows[] = {
        {"B at the caret", "ab|c", &F::cmdBold},
        {"B over a selection", "a[bc]", &F::cmdBold},
        {"BR replacing a selection", "[abc]", &F::cmdBreak},
        {"JS Encode", "x[a.b]y", &F::cmdEncode},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setMarked(*window.rtfFragment, row.before);
        const QString text = window.rtfFragment->Text();
        click(row.command);
        // Without this check a command that did nothing would pass, because undoing nothing also
        // leaves the old text.
        ASSERT_NE(window.rtfFragment->Text(), text);
        QTextDocument* document = documentOf(*window.rtfFragment);
        document->undo();
        EXPECT_EQ(window.rtfFragment->Text(), text);
        // One undo must use up the whole history. A command that inserted its start and end tags
        // as two separate steps would leave one here, and so would a setText that could itself be
        // undone.
        EXPECT_FALSE(document->isUndoAvailable());
    }
}

TEST_F(TagCommandsTest, FourCommandsAnnounceTheirTagBeforeTheTextChanges)
{
    struct Row {
        Command command;
        const char* tag; // "" for none
    };
    // The first four rows announce; an empty tag marks a command that must change the text without
    // raising the signal.
    const Row rows[] = {
        {&F::cmdBold, "<B>"},      {&F::cmdBreak, "<BR>"},    {&F::cmdStartPara, "<P>"},
        {&F::cmdEndPara, "</P>"},  {&F::cmdItalic, ""},       {&F::cmdUnderline, ""},
        {&F::cmdCentre, ""},       {&F::cmdComment, ""},      {&F::cmdSpace, ""},
        {&F::cmdFontDecrease, ""}, {&F::cmdFontIncrease, ""}, {&F::cmdFontColour2, ""},
    };
    QStringList announced;
    // Filled inside the handler, so it holds the box's text at the moment of the signal and not
    // after the command has finished.
    QString textWhenAnnounced;
    // A handler gets a copy: what it makes of it is not inserted.
    QObject::connect(&window, &F::TagReturn, &window, [&](QString tag) {
        announced << tag;
        textWhenAnnounced = window.rtfFragment->Text();
        tag = QStringLiteral("<CHANGED>");
    });
    for (const Row& row : rows) {
        SCOPED_TRACE((window.*row.command)->objectName().toStdString());
        announced.clear();
        setMarked(*window.rtfFragment, QStringLiteral("[t]"));
        click(row.command);
        if (*row.tag == '\0') {
            EXPECT_TRUE(announced.isEmpty());
            // With no signal raised, textWhenAnnounced still holds the value from an earlier row,
            // so the checks below would mean nothing.
            continue;
        }
        EXPECT_EQ(announced, QStringList{QString::fromLatin1(row.tag)});
        // The marks are stripped by setMarked, so "[t]" is "t" in the box. Seeing "t" alone proves
        // the tag had not been inserted yet.
        EXPECT_EQ(textWhenAnnounced, "t");
        EXPECT_TRUE(window.rtfFragment->Text().contains(QString::fromLatin1(row.tag)));
        EXPECT_FALSE(window.rtfFragment->Text().contains(QStringLiteral("CHANGED")));
    }
}

TEST_F(TagCommandsTest, JSEncodeReplacesTheSelectionByOneScriptBlock)
{
    struct Row {
        const char* name;
        QString before;
        QString after;
        bool lineFeeds = false; // the box holds LF line ends
    };
    const Row rows[] = {
        {"nothing selected changes nothing", "ab|c", "ab|c"},
        {"an address in pieces", "x[jo@x.com]y",
         "x" + script(QStringLiteral("'jo' + '@' + 'x' + '.' + 'com'")) + "|y"},
        {"a backslash doubled", "[a\\b]", script(QStringLiteral("'a\\\\b'")) + "|"},
        {"an end tag cannot close the block", "[</SCRIPT>]",
         script(QStringLiteral("'<\\/SCRIPT>'")) + "|"},
        {"CR LF line ends", "[a\r\nb]z", script(QStringLiteral("'a\\nb'")) + "|z"},
        // LF alone would be dropped by the encoding, losing the break.
        {"LF line ends keep the break", "[a\r\nb]z", script(QStringLiteral("'a\\nb'")) + "|z",
         true},
    };
    showActive();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Applied to the expected text as well as the input, since the block's own CR LF line ends
        // also come out as LF in such a box. The positions stay the same either way: boxCount
        // counts CR LF as one and a lone LF as one.
        const auto ends = [&row](QString text) {
            return row.lineFeeds ? text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                                 : text;
        };
        setMarked(*window.rtfFragment, ends(row.before));
        window.rtfFragment->clearFocus();
        click(&F::cmdEncode);
        expectMarked(*window.rtfFragment, ends(row.after));
        EXPECT_TRUE(window.rtfFragment->hasFocus());
        // The row without a selection gives none and the others give one, the block's own. An end
        // tag left unescaped in the encoded text would make it two.
        EXPECT_LE(window.rtfFragment->Text().count(QStringLiteral("</SCRIPT>")), 1);
    }
}

// --- the colour buttons ---

constexpr qint32 kOlive = 0x008080;

TEST_F(TagCommandsTest, TheColourButtonWrapsInTheChosenColourAndKeepsIt)
{
    struct Row {
        const char* name;
        qint32 chosen;
        const char* start;
    };
    // In 0x0080FF the low byte FF is red, 80 is green and 00 is blue, so the tag reads #FF8000
    // with the bytes in the opposite order.
    const Row rows[] = {
        {"a named colour in capitals", 0x0000FF, "<FONT COLOR=\"RED\">"},
        {"any other colour as hex", 0x0080FF, "<FONT COLOR=\"#FF8000\">"},
        {"black", 0x000000, "<FONT COLOR=\"BLACK\">"},
    };
    window.activate();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ScriptedDialogs dialogs;
        dialogs.onColourDialog = [&row](const platform::ColourDialogRequest&) {
            return std::optional<qint32>(row.chosen);
        };
        // Each row starts from olive, which none of them chooses, so the swatch check cannot pass
        // on a colour left by the row before.
        window.setSwatchColour(kOlive);
        setMarked(*window.rtfFragment, QStringLiteral("a[b]c"));
        click(&F::cmdFontColour);
        expectMarked(*window.rtfFragment,
                     "a" + QString::fromLatin1(row.start) + QStringLiteral("[b]</FONT>c"));
        EXPECT_EQ(window.SwatchColour(), row.chosen);
        EXPECT_EQ(window.ReturnColour, row.chosen);

        // The dialog opens under its button.
        ASSERT_EQ(dialogs.colourDialogs.size(), 1);
        qint32 top = 0;
        qint32 left = 0;
        // The position comes back in twips through the two references, top before left, while the
        // request holds pixels with x first.
        window.dialogPosition(window.cmdFontColour, top, left);
        EXPECT_EQ(dialogs.colourDialogs.first().owner.position,
                  QPoint(platform::Metrics::twipsToPixelsX(left),
                         platform::Metrics::twipsToPixelsY(top)));

        // The second button now uses that colour, without a dialog.
        setMarked(*window.rtfFragment, QStringLiteral("|"));
        click(&F::cmdFontColour2);
        expectMarked(*window.rtfFragment,
                     QString::fromLatin1(row.start) + QStringLiteral("|</FONT>"));
        // Still the one opening from the first button, so the second press asked for nothing.
        EXPECT_EQ(dialogs.colourDialogs.size(), 1);
    }
}

TEST_F(TagCommandsTest, ACancelledColourDialogChangesNothing)
{
    ScriptedDialogs dialogs; // cancels
    window.setSwatchColour(kOlive);
    // A value unlike the swatch's colour, so that a cancel which wrote either one into the other
    // would show.
    window.ReturnColour = 7;
    setMarked(*window.rtfFragment, QStringLiteral("a[bc]d"));
    click(&F::cmdFontColour);
    EXPECT_EQ(dialogs.colourDialogs.size(), 1);
    expectMarked(*window.rtfFragment, QStringLiteral("a[bc]d"));
    EXPECT_EQ(window.SwatchColour(), kOlive);
    EXPECT_EQ(window.ReturnColour, 7);
}

TEST_F(TagCommandsTest, TheSecondButtonAndTheSwatchUseTheSwatchsColour)
{
    ScriptedDialogs dialogs;
    {
        SCOPED_TRACE("a new window uses black");
        // Made locally because the fixture's window gets its swatch set below. Load is called by
        // hand, as this window is not shown.
        EditorWindow fresh;
        fresh.Load();
        setMarked(*fresh.rtfFragment, QStringLiteral("[x]"));
        fresh.cmdFontColour2->click();
        expectMarked(*fresh.rtfFragment, QStringLiteral("<FONT COLOR=\"BLACK\">[x]</FONT>"));
    }
    showActive();
    struct Row {
        const char* name;
        bool onSwatch;
    };
    const Row rows[] = {{"the second button", false}, {"a click on the swatch", true}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window.setSwatchColour(kOlive);
        // Unlike the dialog's button, these two ways leave ReturnColour alone, which the marker 3
        // makes visible.
        window.ReturnColour = 3;
        setMarked(*window.rtfFragment, QStringLiteral("[x]"));
        if (row.onSwatch) {
            // clickAt expects window pixels, so the middle of the swatch is mapped from its own
            // coordinates first.
            clickAt(window, window.picColour->mapTo(&window, window.picColour->rect().center()));
        } else {
            click(&F::cmdFontColour2);
        }
        expectMarked(*window.rtfFragment, QStringLiteral("<FONT COLOR=\"OLIVE\">[x]</FONT>"));
        EXPECT_EQ(window.SwatchColour(), kOlive);
        EXPECT_EQ(window.ReturnColour, 3);
    }
    // Covers the fresh window and both rows, since the one ScriptedDialogs has been in scope
    // throughout.
    EXPECT_TRUE(dialogs.colourDialogs.isEmpty());
}

} // namespace
} // namespace quarntest
