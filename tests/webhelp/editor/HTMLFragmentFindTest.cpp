/*
 * Checks finding and replacing in the HTML box of the editor window, from the key or button
 * pressed to the resulting text, selection, colours and beeps. A test sets the box from a marked
 * string, in which | is the caret and [ ] the selection, runs a search and compares the box with
 * another marked string. The search terms arrive in one of two ways: written straight into the
 * window's Return fields and repeated with F3, or typed into the real dialog opened by the
 * Find/Replace button. Rows of one test share a window, so each sets the text anew.
 */
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/forms/EditBox.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "tests/webhelp/editor/EditorWindowSupport.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFind.h"

#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <functional>

namespace quarntest {
namespace {

using F = frmQuarn2011WebHelpHTMLFragment;

// Red is in the lowest byte and blue in the highest, so this is red 128, green 128, blue 0, the
// values the pixel test below looks for. Read as RRGGBB it would be teal.
constexpr qint32 kDarkYellow = 0x008080;

// The box's display colours as one character each: "y" dark yellow, "." none.
QString colours(const platform::EditBox& box)
{
    QString shown;
    for (qint32 i = 0; i < box.TextLength(); ++i) {
        const qint32 colour = box.colourAt(i);
        // A negative colour means the position has none. Any other colour becomes ?, which no
        // expected string contains, so a wrong colour fails the comparison instead of passing as
        // blank.
        shown += colour == kDarkYellow ? u'y' : colour < 0 ? u'.' : u'?';
    }
    return shown;
}

// What the user enters in the find dialog and the button pressed.
struct Request {
    QString find;
    QString findTo;
    QString replace;
    bool matchCase = false;
    bool wholeWords = false;
};

class FindTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        window.setTop(600);
        // Far enough right that the dialogs under the buttons need no move
        // into the screen.
        window.setLeft(3000);
    }

    // The last request as the dialog leaves it, without the dialog.
    void remember(const Request& request, const char* mode)
    {
        // Writes the fields without running a search. The mode decides what F3 does next: with F
        // it repeats the find.
        window.ReturnFind = request.find;
        window.ReturnFindTo = request.findTo;
        window.ReturnReplace = request.replace;
        window.ReturnFindCase = request.matchCase;
        window.ReturnFindWords = request.wholeWords;
        window.ReturnFindMode = QString::fromLatin1(mode);
    }
    // Opens the dialog with the Find/Replace button; `user` plays the user
    // on the dialog that came up.
    void openFind(std::function<void(frmQuarn2011WebHelpFind&)> user)
    {
        // The callback has to be in place before the click, because the dialog is shown and
        // answered inside click(). Callers rely on that: their callbacks capture locals by
        // reference, and the results are read as soon as openFind returns.
        whenDialogShows<frmQuarn2011WebHelpFind>(std::move(user));
        window.cmdFind->click();
    }
    // The dialog filled with `request` and confirmed with `button`.
    void askFor(const Request& request, QPushButton* frmQuarn2011WebHelpFind::*button)
    {
        openFind([&](frmQuarn2011WebHelpFind& dialog) {
            // Every input is written, the empty ones too, because the dialog opens with the last
            // request filled in; a left-over find-to text or tick would turn the next row into
            // another search.
            dialog.txtFind->setText(request.find);
            dialog.txtFindTo->setText(request.findTo);
            dialog.txtReplace->setText(request.replace);
            dialog.chkCase->setChecked(request.matchCase);
            dialog.chkWord->setChecked(request.wholeWords);
            (dialog.*button)->click();
        });
    }
    QTextDocument* document()
    {
        // The undo history belongs to the document of the plain text edit inside the box, so the
        // tests reach through to it.
        return window.rtfFragment->findChild<QPlainTextEdit*>()->document();
    }

    EditorWindow window;
    BeepCounter beeper;
};

TEST_F(FindTest, FindSelectsTheNextMatchFromTheSelectionOrBeepsAndKeepsIt)
{
    struct Row {
        const char* name;
        QString before;
        Request request;
        QString after;
        int beeps;
    };
    const QString nested = QStringLiteral("<TABLE><TR><TABLE>x</TABLE></TABLE>");
    // The search starts at the selection's start, but a selection that begins with a match is
    // passed over by the length of the find text. So [p]xp goes on from 1 and finds the p at 2,
    // [xp]p has no match at 0 and finds the one at 1, and [aaaa] with aa goes on from 2, not from
    // the selection's end at 4. A caret before a match skips nothing.
    const Row rows[] = {
        {"a caret before a match at 0 finds it", "|pxp", {"p"}, "[p]xp", 0},
        {"a found match is passed over", "[p]xp", {"p"}, "px[p]", 0},
        {"a selection that does not begin with a match", "[xp]p", {"p"}, "x[p]p", 0},
        {"the skip is the find text's length", "[aaaa]", {"aa"}, "aa[aa]", 0},
        {"case off finds p for P", "a|P", {"p"}, "a[P]", 0},
        {"case on", "|P p", {"p", "", "", true}, "P [p]", 0},
        {"whole words: not inside table", "|table", {"able", "", "", false, true}, "|table", 1},
        {"whole words: the word itself",
         "|table able",
         {"able", "", "", false, true},
         "table [able]",
         0},
        {"line ends count one each", "a\r\n|b\r\nb", {"B"}, "a\r\n[b]\r\nb", 0},
        {"a block over nested tables is the innermost",
         "|" + nested,
         {"<TABLE", "</TABLE>"},
         "<TABLE><TR>[<TABLE>x</TABLE>]</TABLE>",
         0},
        {"the next block after a found one",
         "[<T>a</T>]<T>b</T>",
         {"<T>", "</T>"},
         "<T>a</T>[<T>b</T>]",
         0},
        {"no find-to after the match",
         "a[b]c <TABLE> x",
         {"<TABLE", "</TABLE>"},
         "a[b]c <TABLE> x",
         1},
        {"no wrap-around", "p x |y", {"p"}, "p x |y", 1},
        {"no match at all", "a[b]c", {"q"}, "a[b]c", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int beepsBefore = beeper.count();
        setMarked(*window.rtfFragment, row.before);
        remember(row.request, "F");
        typeKey(*window.rtfFragment, Qt::Key_F3);
        expectMarked(*window.rtfFragment, row.after);
        EXPECT_EQ(beeper.count() - beepsBefore, row.beeps);
    }
}

// Replace takes the selected text only if a find has highlighted it; otherwise it searches on
// first. In [a] a the selection was merely set by the test, so it is passed over and the a at 2
// becomes b.
TEST_F(FindTest, ReplaceChangesTheFoundMatchOrTheNextOne)
{
    struct Row {
        const char* name;
        QString before;
        Request request;
        QString after;
        int beeps;
    };
    const Row rows[] = {
        {"the next match", "x|a a", {"a", "", "bb"}, "x[bb] a", 0},
        {"an empty replacement deletes the match", "x|ay", {"a"}, "x|y", 0},
        {"a selection that was not found is not replaced", "[a] a", {"a", "", "b"}, "a [b]", 0},
        {"a block", "|<B>x</B>!", {"<B>", "</B>", "y"}, "[y]!", 0},
        {"no match: the selection stays", "a[b]c", {"q", "", "r"}, "a[b]c", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int beepsBefore = beeper.count();
        setMarked(*window.rtfFragment, row.before);
        askFor(row.request, &frmQuarn2011WebHelpFind::cmdReplace);
        expectMarked(*window.rtfFragment, row.after);
        EXPECT_EQ(colours(*window.rtfFragment), QString(window.rtfFragment->TextLength(), u'.'))
            << "the dialog's replace leaves no colour";
        EXPECT_EQ(beeper.count() - beepsBefore, row.beeps);
    }
}

// A replace right after a find acts on the highlighted match itself, where a plain find would pass
// over it. This link is lost when the find text, the selection or the text changes in between, and
// the replace then searches first.
TEST_F(FindTest, AfterAFindTheHighlightedMatchIsTheOneReplaced)
{
    setMarked(*window.rtfFragment, QStringLiteral("|a a a"));
    askFor({"a"}, &frmQuarn2011WebHelpFind::cmdFind);
    expectMarked(*window.rtfFragment, QStringLiteral("[a] a a"));
    askFor({"a", "", "b"}, &frmQuarn2011WebHelpFind::cmdReplace);
    expectMarked(*window.rtfFragment, QStringLiteral("[b] a a"));

    struct Row {
        const char* name;
        std::function<void()> between;
        Request request;
        QString after;
    };
    // From [a] a a, the find text A is another search, so the match at 0 is passed over and the
    // one at 2 replaced. With the selection shrunk to a caret at 0, the first a is simply found
    // again. Typing a over the found a leaves equal text, yet the next match is the one replaced.
    const Row rows[] = {
        {"the same search again", [] {}, {"a", "", "b"}, "[b] a a"},
        {"another find text", [] {}, {"A", "", "b"}, "a [b] a"},
        {"the selection moved",
         [this] { window.rtfFragment->setSelLength(0); },
         {"a", "", "b"},
         "[b] a a"},
        {"the found text typed over",
         [this] { window.rtfFragment->setSelText("a"); },
         {"a", "", "b"},
         "a [b] a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setMarked(*window.rtfFragment, QStringLiteral("|a a a"));
        remember({"a"}, "F");
        typeKey(*window.rtfFragment, Qt::Key_F3);
        row.between();
        askFor(row.request, &frmQuarn2011WebHelpFind::cmdReplace);
        expectMarked(*window.rtfFragment, row.after);
    }
}

// Replace All takes the whole text wherever the caret stands and goes on behind each replacement,
// so its own output is not searched again: a|aa with ba for a gives bababa, six coloured
// characters. The first replacement ends up selected.
TEST_F(FindTest, ReplaceAllReplacesEveryMatchOnceAsOneUndoStep)
{
    struct Row {
        const char* name;
        QString before;
        Request request;
        QString after;
        QString colours;
    };
    // In the last two rows the first replacement decides about the second -x. Putting in - leaves
    // --x, where the - before the match is no word character, so it is replaced too; putting in y
    // leaves y-x, where the letter before it rules it out.
    const Row rows[] = {
        {"a replacement holding the find text", "a|aa", {"a", "", "ba"}, "[ba]baba", "yyyyyy"},
        {"everything deleted", "aa[a]a", {"a"}, "|", ""},
        {"the first replacement selected", "x|yx", {"x", "", "zz"}, "[zz]yzz", "yy.yy"},
        {"case on", "|aAa", {"a", "", "b", true}, "[b]Ab", "y.y"},
        {"whole words",
         "|able table able",
         {"able", "", "x", false, true},
         "[x] table x",
         "y.......y"},
        {"a block per match", "|<B>1</B><B>2</B>", {"<B>", "</B>", "-"}, "[-]-", "yy"},
        {"line ends count one each",
         "|a\r\nb\r\na",
         {"a", "", "c\r\nc"},
         "[c\r\nc]\r\nb\r\nc\r\nc",
         "yyy...yyy"},
        // The next search runs in the text with the replacement made: what
        // now stands before the match decides whether it is a whole word.
        {"a replacement ending in a blank", "|-x-x", {"-x", "", "-", false, true}, "[-]-", "yy"},
        {"a replacement ending in a letter", "|-x-x", {"-x", "", "y", false, true}, "[y]-x", "y.."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int beepsBefore = beeper.count();
        setMarked(*window.rtfFragment, row.before);
        const QString text = window.rtfFragment->Text();
        askFor(row.request, &frmQuarn2011WebHelpFind::cmdReplaceAll);
        expectMarked(*window.rtfFragment, row.after);
        EXPECT_EQ(colours(*window.rtfFragment), row.colours);
        // Replace All beeps once when it succeeds as well, whatever the number of replacements.
        EXPECT_EQ(beeper.count() - beepsBefore, 1);

        document()->undo();
        EXPECT_EQ(window.rtfFragment->Text(), text) << "one undo takes all back";
        // Nothing may be left to undo after that one step, so setMarked must not leave an undo
        // step of its own either.
        EXPECT_FALSE(document()->isUndoAvailable());
    }
}

// Replace and Replace All keep every character of the text they pass over
// and put theirs in as it stands.
TEST_F(FindTest, ReplaceAndReplaceAllKeepEveryCharacter)
{
    for (const KeptCharacter& c : kKeptCharacters) {
        SCOPED_TRACE(c.name);
        const auto with = [&](const char* text) { return withCharacter(text, c.character); };
        window.rtfFragment->setText(with("xa#b\r\nc#x"));
        window.rtfFragment->setSelStart(0);
        askFor({"x", "", "y"}, &frmQuarn2011WebHelpFind::cmdReplaceAll);
        EXPECT_EQ(window.rtfFragment->Text(), with("ya#b\r\nc#y"));
        askFor({"b", "", with("#")}, &frmQuarn2011WebHelpFind::cmdReplace);
        EXPECT_EQ(window.rtfFragment->Text(), with("ya##\r\nc#y"));
        // The character is found as itself, never as a line end.
        askFor({with("#"), "", "-"}, &frmQuarn2011WebHelpFind::cmdReplaceAll);
        // All three are replaced while the line break between them stays; had the character
        // matched a line end, that would have become a - as well.
        EXPECT_EQ(window.rtfFragment->Text(), with("ya--\r\nc-y"));
    }
}

// With QUARN_SCREENSHOT_DIR set, the window is also saved there.
TEST_F(FindTest, TheReplacementsAreDrawnDarkYellow)
{
    // Counts pixels with red and green from 89 to 167 and blue below 40, a margin that takes in
    // slightly blended letter edges. Each comparison adds 0 or 1.
    const auto yellowPixels = [this] {
        const QImage image = window.rtfFragment->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                count += qAbs(c.red() - 128) < 40 && qAbs(c.green() - 128) < 40 && c.blue() < 40;
            }
        }
        return count;
    };
    window.setWidth(9000);
    window.show();
    setMarked(*window.rtfFragment,
              QStringLiteral("|<P>The old name and the old name again.</P>\r\n<P>No name here.</P>"
                             "\r\n<P>Last: old name.</P>"));
    QApplication::processEvents();
    // Zero before the replacement shows that the plain text and the box have no such pixels, so
    // those counted afterwards come from the replacements.
    EXPECT_EQ(yellowPixels(), 0);
    askFor({"old name", "", "NEW NAME"}, &frmQuarn2011WebHelpFind::cmdReplaceAll);
    QApplication::processEvents();
    EXPECT_GT(yellowPixels(), 50);
    if (const QString dir = qEnvironmentVariable("QUARN_SCREENSHOT_DIR"); !dir.isEmpty()) {
        window.grab().save(dir + QStringLiteral("/editor-replace-all.png"));
    }
}

TEST_F(FindTest, ReplaceAllWithoutAMatchBeepsOnceAndKeepsTheSelection)
{
    setMarked(*window.rtfFragment, QStringLiteral("x[y]z"));
    askFor({"q", "", "r"}, &frmQuarn2011WebHelpFind::cmdReplaceAll);
    expectMarked(*window.rtfFragment, QStringLiteral("x[y]z"));
    EXPECT_EQ(beeper.count(), 1);
    EXPECT_FALSE(document()->isUndoAvailable());
}

TEST_F(FindTest, TheDialogOffersTheLastRequestOrTheSelectedText)
{
    struct Offered {
        QString find;
        QString findTo;
        QString replace;
        bool matchCase;
        bool wholeWords;
    };
    struct Row {
        const char* name;
        QString before;
        Request remembered;
        Offered offered;
    };
    const Row rows[] = {
        {"the selection without a remembered find text",
         "a[bc]d",
         {},
         {"bc", "", "", false, false}},
        {"nothing selected", "ab|c", {}, {"", "", "", false, false}},
        {"the remembered find text wins over the selection",
         "a[bc]d",
         {"x", "y", "z", true, true},
         {"x", "y", "z", true, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setMarked(*window.rtfFragment, row.before);
        remember(row.remembered, "");
        Offered offered{};
        bool placed = false;
        openFind([&](frmQuarn2011WebHelpFind& dialog) {
            offered = {dialog.txtFind->text(), dialog.txtFindTo->text(), dialog.txtReplace->text(),
                       dialog.chkCase->isChecked(), dialog.chkWord->isChecked()};
            qint32 top = 0;
            qint32 left = 0;
            window.dialogPosition(window.cmdFind, top, left);
            placed = dialog.Top() == top && dialog.Left() == left;
            dialog.close();
        });
        EXPECT_EQ(offered.find, row.offered.find);
        EXPECT_EQ(offered.findTo, row.offered.findTo);
        EXPECT_EQ(offered.replace, row.offered.replace);
        EXPECT_EQ(offered.matchCase, row.offered.matchCase);
        EXPECT_EQ(offered.wholeWords, row.offered.wholeWords);
        EXPECT_TRUE(placed) << "under the Find/Replace button";
        // Cancelled: the request stays and nothing is searched.
        expectMarked(*window.rtfFragment, row.before);
        // In the first row the dialog offered bc, yet the stored find text is still empty: an
        // offered text becomes the request only when it is confirmed.
        EXPECT_EQ(window.ReturnFind, row.remembered.find);
    }
}

TEST_F(FindTest, APlainFindForgetsTheReplacementAndKeepsTheRequest)
{
    setMarked(*window.rtfFragment, QStringLiteral("|xAx"));
    // Starts from a replace request, so that the find has both a replacement text to clear and a
    // mode R to turn into F.
    remember({"old", "", "kept?"}, "R");
    openFind([](frmQuarn2011WebHelpFind& dialog) {
        dialog.txtFind->setText(QStringLiteral("a"));
        dialog.chkWord->setChecked(false);
        dialog.cmdFind->click();
    });
    EXPECT_EQ(window.ReturnFind, "a");
    EXPECT_EQ(window.ReturnReplace, "");
    EXPECT_EQ(window.ReturnFindMode, "F");
    expectMarked(*window.rtfFragment, QStringLiteral("x[A]x"));

    // A start value the dialog would not give, so an empty text afterwards must have been read
    // from it.
    QString offered = QStringLiteral("not shown");
    openFind([&](frmQuarn2011WebHelpFind& dialog) {
        offered = dialog.txtReplace->text();
        dialog.close();
    });
    EXPECT_EQ(offered, "");
}

} // namespace
} // namespace quarntest
