/*
 * Drives an EditBox through its own calls and through Qt events sent to the QPlainTextEdit inside
 * it, then compares text, selection, colours, undo steps and raised signals with written-out
 * expectations. Most tests walk a table of cases over one fixture box, so a case starts by setting
 * the text or the caret again. Positions and lengths count a line end as one character, whether
 * the text holds it as CR LF, CR or LF. Colours are kept beside the text, which is why they are
 * checked apart from the document's undo and modified state. The last test covers the beep
 * counter, without a box.
 */
#include "platform/forms/EditBox.h"

#include "platform/runtime/Beep.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;
using platform::EditBox;

namespace {

class EditBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The scale is static and would outlive the test, so TearDown sets it again. At 15 twips
        // per pixel a mouse position of 10 pixels is reported as 150.
        platform::Metrics::setTwipsPerPixel(15, 15);
        box.resize(400, 200);
    }
    void TearDown() override { platform::Metrics::setTwipsPerPixel(0, 0); }

    // The widget behind the box, for what only Qt tells: undo, modified.
    QPlainTextEdit* widget() { return box.findChild<QPlainTextEdit*>(); }
    // Sends the key press straight to the inner widget, without a release, so no window has to be
    // shown or focused. Code, modifiers and text are passed on as given; a caller that wants a
    // letter typed must supply the text too.
    void press(int key, Qt::KeyboardModifiers modifiers = {}, const QString& text = {})
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
        QApplication::sendEvent(widget(), &event);
    }
    QString selected(qint32 start, qint32 length)
    {
        // The start has to come first: setting it collapses the selection to a caret, which would
        // throw away a length set before it.
        box.setSelStart(start);
        box.setSelLength(length);
        return box.SelText();
    }
    // How many pixels of the box are drawn red.
    int redPixels()
    {
        // The grab renders the box into an image even when it was never shown.
        const QImage image = box.grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Adds 1 for a pixel that passes and 0 otherwise. The limits leave room for the
                // blended edges of antialiased glyphs, which are not pure red.
                count += c.red() > 160 && c.green() < 90 && c.blue() < 90;
            }
        }
        return count;
    }

    EditBox box;
};

TEST_F(EditBoxTest, TextComesBackWithTheLineEndsItWasGiven)
{
    // A text that was only set comes back unchanged, even with mixed line ends. After an edit all
    // line ends take one style: CR LF if the text has one or has no line end at all, otherwise the
    // style found. With CR and LF mixed, the CR that stands first wins. The length for "ab\r\ncd"
    // is 2 + 1 + 2 = 5.
    static const struct {
        const char* name;
        QString text;
        qint32 length;
        QString edited; // after "-" LF "-" is put in at position 1
    } cases[] = {
        {"CR LF", u"ab\r\ncd"_s, 5, u"a-\r\n-b\r\ncd"_s},
        {"LF", u"ab\ncd"_s, 5, u"a-\n-b\ncd"_s},
        {"CR", u"ab\rcd"_s, 5, u"a-\r-b\rcd"_s},
        {"mixed, with CR LF", u"ab\ncd\r\nef\rg\n"_s, 11, u"a-\r\n-b\r\ncd\r\nef\r\ng\r\n"_s},
        {"mixed, without CR LF", u"ab\rcd\nef"_s, 8, u"a-\r-b\rcd\ref"_s},
        {"none", u"abcd"_s, 4, u"a-\r\n-bcd"_s},
        {"empty", u""_s, 0, u"-\r\n-"_s},
        {"no-break space", u"a\u00a0b\ncd"_s, 6, u"a-\n-\u00a0b\ncd"_s},
        {"blank lines", u"\r\n\r\nx\r\n"_s, 4, u"\r\n-\r\n-\r\nx\r\n"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box.setText(c.text);
        EXPECT_EQ(box.Text(), c.text);
        EXPECT_EQ(box.TextLength(), c.length);
        // In the empty text position 1 is past the end and is clamped to 0, so that case expects
        // the insert to be the whole text.
        box.setSelStart(1);
        box.setSelText(u"-\n-"_s);
        EXPECT_EQ(box.Text(), c.edited);
        // The inserted "-", LF, "-" adds three positions in every case, also where its LF is read
        // back as two characters.
        EXPECT_EQ(box.TextLength(), c.length + 3);
    }
    // Shift+Enter ends the line as Enter does.
    box.setText(u"ab"_s);
    box.setSelStart(1);
    // By default Qt's text widgets put a line separator, U+2028, inside the block for Shift+Enter.
    // The box must make a real line end instead, here CR LF because "ab" has none to follow.
    press(Qt::Key_Return, Qt::ShiftModifier, u"\r"_s);
    EXPECT_EQ(box.Text(), u"a\r\nb"_s);
}

// Characters that Qt's document would take for block separators, and a few
// that it keeps anyway, each come back as themselves after every kind of
// edit, and count as one character that is no line end.
TEST_F(EditBoxTest, EveryCharacterComesBackAsItselfAfterEveryKindOfEdit)
{
    static const struct {
        const char* name;
        char16_t character;
    } characters[] = {
        {"line separator", u'\u2028'},    {"paragraph separator", u'\u2029'},
        {"noncharacter FDD0", u'\uFDD0'}, {"noncharacter FDD1", u'\uFDD1'},
        {"vertical tab", u'\v'},          {"next line", u'\u0085'},
        {"byte-order mark", u'\uFEFF'},
    };
    for (const auto& c : characters) {
        SCOPED_TRACE(c.name);
        const QString k(QChar(c.character));
        // "#" stands for the character.
        const auto with = [&](const char* text) {
            // The pattern is plain Latin-1, so "#" can be swapped for any of the characters
            // without touching the rest of the text.
            return QString::fromLatin1(text).replace(u'#', k);
        };
        // These steps run in order on one text, and each expectation builds on the step before.
        // Adding, removing or moving a step changes the positions and the texts of those after it.
        const struct {
            const char* name;
            std::function<void()> edit;
            const char* text; // after this edit and the ones before it
        } edits[] = {
            {"set", [&] { box.setText(with("xa#b\r\nc")); }, "xa#b\r\nc"},
            {"a letter typed over",
             [&] {
                 box.setSelStart(0);
                 box.setSelLength(1);
                 press(Qt::Key_Y, {}, u"y"_s);
             },
             "ya#b\r\nc"},
            {"put in",
             [&] {
                 // Position 6 is the end of "ya#b\r\nc": five characters on the first and second
                 // line before the last one, with the line end counted once, then "c" at 5.
                 box.setSelStart(6);
                 box.setSelText(k);
             },
             "ya#b\r\nc#"},
            {"replaced", [&] { box.replaceRange(3, 1, with("#b#")); }, "ya##b#\r\nc#"},
            {"typed through an input method",
             [&] {
                 // A committed input method string reaches the widget as its own event, not as a
                 // key press, so it is a separate way for the character to get into the document.
                 box.setSelStart(0);
                 QInputMethodEvent commit;
                 commit.setCommitString(k);
                 QApplication::sendEvent(widget(), &commit);
             },
             "#ya##b#\r\nc#"},
            {"copied and pasted with the keys",
             [&] {
                 // Copies the character now at position 0 and pastes it at the end, so it also has
                 // to survive the trip through the clipboard. The undo step that follows takes
                 // back this paste alone.
                 box.setSelStart(0);
                 box.setSelLength(1);
                 press(Qt::Key_C, Qt::ControlModifier);
                 box.setSelStart(box.TextLength());
                 press(Qt::Key_V, Qt::ControlModifier);
             },
             "#ya##b#\r\nc##"},
            {"undone", [&] { press(Qt::Key_Z, Qt::ControlModifier); }, "#ya##b#\r\nc#"},
        };
        for (const auto& e : edits) {
            SCOPED_TRACE(e.name);
            e.edit();
            const QString expected = with(e.text);
            EXPECT_EQ(box.Text(), expected);
            // PositionText is the text with its line ends as single LFs. Comparing it and the
            // length with PositionForm of the expected text shows that the character is neither
            // lost nor taken for a line end.
            EXPECT_EQ(box.PositionText(), EditBox::PositionForm(expected));
            EXPECT_EQ(box.TextLength(), EditBox::PositionForm(expected).size());
        }
        // The text is now "#ya##b#\r\nc#". A search from 1 passes over the match at 0 and over "y"
        // and "a", and stops at 3.
        EXPECT_EQ(box.Find(k, 1), 3);
        EXPECT_EQ(box.SelText(), k);
    }
    // A character beyond the first plane whose second half is a stand-in's
    // code stays whole.
    const QString beyond = QString::fromUcs4(U"\U00010029\U0001F7D0");
    // Each of the two characters takes two UTF-16 units, D800 DC29 and D83D DFD0, so position 4 is
    // the end of the text. A replacement that looked at single units could break a pair.
    box.setText(beyond);
    box.setSelStart(4);
    box.setSelText(u"!"_s);
    EXPECT_EQ(box.Text(), beyond + u"!"_s);
}

TEST_F(EditBoxTest, SelectionCountsALineEndAsOneCharacterAndIsClamped)
{
    // Positions run o0 n1 e2, line end 3, t4 w5 o6, line end 7, which makes 8 the end. Taking
    // three characters from 2 therefore gives "e", the line end and "t".
    box.setText(u"one\r\ntwo\r\n"_s);
    EXPECT_EQ(selected(2, 3), u"e\r\nt"_s);
    EXPECT_EQ(box.SelStart(), 2);
    EXPECT_EQ(box.SelLength(), 3);

    // A start beyond either end is moved to that end, and a negative length becomes 0. A length
    // that runs too far is cut at the end of the text: from 5, 99 becomes 8 - 5 = 3.
    box.setSelStart(99);
    EXPECT_EQ(box.SelStart(), 8);
    EXPECT_EQ(box.SelLength(), 0);
    box.setSelStart(-4);
    EXPECT_EQ(box.SelStart(), 0);
    box.setSelLength(-2);
    EXPECT_EQ(box.SelLength(), 0);
    box.setSelStart(5);
    box.setSelLength(99);
    EXPECT_EQ(box.SelLength(), 3);

    // A selection made backwards, caret before anchor.
    QTextCursor cursor = widget()->textCursor();
    // The anchor is at 6 and the caret at 1. SelStart has to report the lower of the two, not the
    // caret or the anchor as such, and the length is 6 - 1 = 5.
    cursor.setPosition(6);
    cursor.setPosition(1, QTextCursor::KeepAnchor);
    widget()->setTextCursor(cursor);
    EXPECT_EQ(box.SelStart(), 1);
    EXPECT_EQ(box.SelLength(), 5);
    EXPECT_EQ(box.SelText(), u"ne\r\ntw"_s);

    // Replacing the selection leaves the caret after the new text.
    box.setSelText(u"X\rY"_s);
    EXPECT_EQ(box.Text(), u"oX\r\nYo\r\n"_s);
    // The caret goes to 1 + 3 = 4, since "X", the line end and "Y" are three positions. The CR
    // that was put in has become CR LF to match the rest of the text.
    EXPECT_EQ(box.SelStart(), 4);
    EXPECT_EQ(box.SelLength(), 0);
    box.setSelStart(1);
    box.setSelLength(3);
    box.setSelText(QString());
    EXPECT_EQ(box.Text(), u"oo\r\n"_s);

    // A new style rule, then the caret three back: before its "}".
    box.setText(QString());
    // The inserted text is 12 positions long: eight up to and including "{", a line end at 8, "}"
    // at 9 and line ends at 10 and 11. Three back from 12 is 9, which holds only if a line end
    // counts once.
    box.setSelText(u".note \t{\r\n}\r\n\r\n"_s);
    box.setSelStart(box.SelStart() - 3);
    box.setSelLength(1);
    EXPECT_EQ(box.SelText(), u"}"_s);
}

TEST_F(EditBoxTest, EachSelTextIsOneUndoStepAndAnEditGroupsThem)
{
    box.setText(u"abc"_s);
    // Setting the text must clear the undo history; otherwise the undo keys below could go back
    // past "abc" to the text before it.
    EXPECT_FALSE(widget()->document()->isUndoAvailable()) << "a text set is no undo step";
    box.setSelStart(3);
    box.setSelText(u"1"_s);
    box.setSelText(u"2"_s);
    // Between beginEdit and endEdit both insertions join one step, so the first Ctrl+Z removes "3"
    // and "4" with its line end together. The second and third then take back "2" and "1" singly.
    box.beginEdit();
    box.setSelText(u"3"_s);
    box.setSelText(u"4\r\n"_s);
    box.endEdit();
    EXPECT_EQ(box.Text(), u"abc1234\r\n"_s);

    const QString afterUndo[] = {u"abc12"_s, u"abc1"_s, u"abc"_s};
    for (const QString& text : afterUndo) {
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(box.Text(), text);
    }
    EXPECT_EQ(box.Text(), u"abc"_s);
}

// The document reports the edits of a group only when it ends; what the box
// reads in between must already be the edited text.
TEST_F(EditBoxTest, InsideAnEditGroupEveryReadSeesEachEditAtOnce)
{
    constexpr qint32 red = 0x0000FF;
    box.setText(u"a-b-c\r\nd"_s);
    // In "a-b-c\r\nd" the "d" stands at 6, after the line end at 5. Its colour lies behind both
    // edits of the group and has to be carried along by them.
    box.setSelStart(6);
    box.setSelLength(1);
    box.setSelColor(red);
    box.setSelStart(0);
    box.beginEdit();
    EXPECT_EQ(box.Find(u"-"_s, 0), 1);
    box.setSelText(u"+++"_s);
    EXPECT_EQ(box.SelText(), QString());
    // Three characters have replaced one, so the text is "a+++b-c" and its remaining "-" has moved
    // from 3 to 5. A stale copy of the text would still give the old place.
    EXPECT_EQ(box.Find(u"-"_s, 0), 5) << "the next match, in the edited text";
    EXPECT_EQ(box.Text(), u"a+++b-c\r\nd"_s);
    box.setSelStart(6);
    box.setSelLength(1);
    // Replaces the "-" at 5 with a line end and "=", two positions for one. The selected "c" moves
    // from 6 to 7 and the coloured "d" from 8 to 9.
    box.replaceRange(5, 1, u"\r\n="_s);
    EXPECT_EQ(box.PositionText(), u"a+++b\n=c\nd"_s);
    EXPECT_EQ(box.SelText(), u"c"_s) << "replaceRange leaves the selection on its text";
    EXPECT_EQ(box.SelStart(), 7);
    EXPECT_EQ(box.colourAt(9), red) << "the colour moved with the edits before it";
    box.endEdit();
    // If the report at the end of the group were applied on top of the moves already made, the
    // colour would be shifted twice and leave position 9.
    EXPECT_EQ(box.colourAt(9), red) << "and is not moved again when the group ends";
    EXPECT_EQ(box.colourAt(8), -1);
    EXPECT_EQ(box.Text(), u"a+++b\r\n=c\r\nd"_s);

    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), u"a-b-c\r\nd"_s) << "the group is one undo step";
}

TEST_F(EditBoxTest, FindInSearchesATextWithoutABox)
{
    // The character before stands for what precedes the text where it was cut from a longer one; a
    // null QChar means nothing does. In "x able" the match at 2 has a blank in front of it, so the
    // "t" given as before does not count against it.
    static const struct {
        const char* name;
        QString text;
        QChar before;
        qint32 start;
        bool wholeWord;
        qint32 found;
    } cases[] = {
        {"a plain match", u"xable"_s, QChar(), 0, false, 1},
        {"a whole word at the start", u"able x"_s, QChar(), 0, true, 0},
        {"a letter before the text", u"able x"_s, u't', 0, true, -1},
        {"a blank before the text", u"able x"_s, u' ', 0, true, 0},
        {"what stands before matters only at the start", u"x able"_s, u't', 0, true, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EditBox::FindIn(c.text, u"ABLE"_s, c.start, false, c.wholeWord, c.before),
                  c.found);
    }
}

TEST_F(EditBoxTest, FindSelectsTheFirstMatchAtOrAfterTheStart)
{
    // Whole words are bounded by anything but letters, digits and underscores. In "_able able" the
    // match at 1 is refused because of the underscore, and the one at 6 is taken. A negative start
    // searches from 0, and a search never wraps round to the beginning.
    static const struct {
        const char* name;
        QString text;
        QString find;
        qint32 start;
        bool matchCase;
        bool wholeWord;
        qint32 found;
    } cases[] = {
        {"case ignored", u"Press P"_s, u"p"_s, 0, false, false, 0},
        {"case matched", u"Press P"_s, u"p"_s, 0, true, false, -1},
        {"case matched, upper", u"a Press P"_s, u"P"_s, 3, true, false, 8},
        {"inside a word", u"table"_s, u"able"_s, 0, false, false, 1},
        {"whole word: not inside table", u"table"_s, u"able"_s, 0, false, true, -1},
        {"whole word after a part", u"table, able."_s, u"able"_s, 0, false, true, 7},
        {"an underscore is part of a word", u"_able able"_s, u"able"_s, 0, false, true, 6},
        {"digits are part of a word", u"able2 able"_s, u"able"_s, 0, false, true, 6},
        {"a match at the start position", u"xx<P><P>"_s, u"<P>"_s, 2, false, false, 2},
        {"only after the start", u"<P>x<P>"_s, u"<P>"_s, 1, false, false, 4},
        {"no wrap-around", u"<P>x"_s, u"<P>"_s, 1, false, false, -1},
        {"start past the end", u"abc"_s, u"c"_s, 9, false, false, -1},
        {"negative start", u"abc"_s, u"a"_s, -5, false, false, 0},
        {"across a line end", u"<P>\r\n</P>"_s, u">\r\n<"_s, 0, false, false, 2},
        {"a line end given as LF", u"<P>\r\n</P>"_s, u">\n<"_s, 0, false, false, 2},
        {"whole word at a line end", u"one\r\ntwo"_s, u"one"_s, 0, false, true, 0},
        {"empty find text", u"abc"_s, u""_s, 0, false, false, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        box.setText(c.text);
        // Gives the box a known selection of one character at 1, so that a failed search can be
        // seen to leave it alone.
        box.setSelStart(1);
        box.setSelLength(1);
        EXPECT_EQ(box.Find(c.find, c.start, c.matchCase, c.wholeWord), c.found);
        if (c.found >= 0) {
            EXPECT_EQ(box.SelStart(), c.found);
            // The selected length counts line ends once, so the four characters of ">\r\n<" must
            // select three positions.
            EXPECT_EQ(box.SelLength(), QString(c.find).replace(u"\r\n"_s, u"\n"_s).size());
        } else {
            EXPECT_EQ(box.SelStart(), 1) << "the selection stays";
            EXPECT_EQ(box.SelLength(), 1);
        }
    }
}

TEST_F(EditBoxTest, UpToMovesTheCaretForwardToTheNextCharacterOfTheSet)
{
    // Positions are a0 b1 <2 c3 >4, line end 5, d6, with 7 as the end. A caret already on a
    // character of the set stays there, and so does one with no such character ahead. For "dc" the
    // nearer "c" at 3 wins, whatever the order in the set.
    box.setText(u"ab<c>\r\nd"_s);
    static const struct {
        qint32 caret;
        const char* set;
        qint32 after;
    } cases[] = {
        {0, "<>", 2}, {2, "<>", 2},   {3, "<>", 4}, {5, "<>", 5},
        {7, "<>", 7}, {0, "\r\n", 5}, {0, "dc", 3}, {0, "xyz", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.set) + " from " + std::to_string(c.caret));
        box.setSelStart(c.caret);
        box.UpTo(QString::fromLatin1(c.set));
        EXPECT_EQ(box.SelStart(), c.after);
        EXPECT_EQ(box.SelLength(), 0);
    }
}

TEST_F(EditBoxTest, ColoursStayBesideTheTextAndMoveWithIt)
{
    constexpr qint32 red = 0x0000FF;
    constexpr qint32 blue = 0xFF0000;
    // Draws the colours as one letter per position, with a dot for no colour, which colourAt
    // reports as a negative number. A question mark would show a colour that was never set.
    const auto colours = [this] {
        QString shown;
        for (qint32 i = 0; i < box.TextLength(); ++i) {
            const qint32 colour = box.colourAt(i);
            shown += colour == red ? u'r' : colour == blue ? u'b' : colour < 0 ? u'.' : u'?';
        }
        return shown;
    };
    box.setText(u"0123\r\n56789"_s);
    box.setSelStart(2);
    box.setSelLength(5);
    box.setSelColor(red);
    EXPECT_EQ(colours(), u"..rrrrr..."_s);
    EXPECT_EQ(box.Text(), u"0123\r\n56789"_s);
    // Colouring must not pass through the document as an edit. If it did, it would mark the text
    // as modified and put steps on the undo stack that change no text.
    EXPECT_FALSE(widget()->document()->isModified());
    EXPECT_FALSE(widget()->document()->isUndoAvailable());
    EXPECT_EQ(box.SelStart(), 2) << "the selection stays";
    EXPECT_EQ(box.SelLength(), 5);

    // The new range covers 3 to 8 and overlaps the red one at 2 to 6. The later colour wins, so
    // red is left at 2 alone.
    box.setSelStart(3);
    box.setSelLength(6);
    box.setSelColor(blue);
    EXPECT_EQ(colours(), u"..rbbbbbb."_s);
    box.setSelStart(0);
    box.setSelText(u"ab"_s);
    EXPECT_EQ(colours(), u"....rbbbbbb."_s) << "an insert before moves the ranges";
    // Position 6 lies inside the blue range, which is split: one blue character at 5, two without
    // colour, then five more from 8.
    box.setSelStart(6);
    box.setSelText(u"XY"_s);
    EXPECT_EQ(colours(), u"....rb..bbbbb."_s) << "text put inside a range has no colour";
    // Removes 5 to 8, that is a blue character, "XY" and another blue one. The two blue parts
    // close up into one run of four.
    box.setSelStart(5);
    box.setSelLength(4);
    box.setSelText(QString());
    EXPECT_EQ(colours(), u"....rbbbb."_s) << "a deletion shrinks the ranges";

    // One Ctrl+Z brings the deleted text back. Had the colour calls left steps of their own, it
    // might have changed no text at all.
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(box.Text(), u"ab0123XY\r\n56789"_s) << "undo holds the edits only";
    box.clearColours();
    EXPECT_EQ(colours(), QString(box.TextLength(), u'.'));
}

TEST_F(EditBoxTest, ColouredRangesAreDrawn)
{
    QFont font = box.font();
    font.setPixelSize(24);
    box.setFont(font);
    box.setText(u"MMMM WWWW"_s);
    // Without this zero the counts below would prove nothing, as red could come from the frame or
    // the style.
    ASSERT_EQ(redPixels(), 0);
    box.setSelStart(0);
    box.setSelLength(4);
    box.setSelColor(0x0000FF);
    // Selected text is drawn in the selection's colours.
    box.setSelStart(box.TextLength());
    // The colours are drawn at the next turn of the event loop.
    QApplication::processEvents();
    EXPECT_GT(redPixels(), 20);
    box.clearColours();
    // The events have to be processed again after clearing, since that too is drawn only at the
    // next turn of the loop.
    QApplication::processEvents();
    EXPECT_EQ(redPixels(), 0);
}

TEST_F(EditBoxTest, SetColourColoursARangeClampedToTheTextAndKeepsTheSelection)
{
    constexpr qint32 red = 0x0000FF;
    struct Row {
        const char* name;
        qint32 start;
        qint32 length;
        QString colours;
    };
    // The range is clamped as a range, not moved: -2 with length 4 covers -2 to 1, so just 0 and 1
    // are coloured. The text has ten positions, so 8 with length 10 leaves 8 and 9.
    const Row rows[] = {
        {"inside, across a line end", 2, 5, u"..rrrrr..."_s},
        {"from before the start", -2, 4, u"rr........"_s},
        {"past the end", 8, 10, u"........rr"_s},
        {"nothing to colour", 4, 0, u".........."_s},
        {"beyond the text", 12, 3, u".........."_s},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        box.setText(u"0123\r\n56789"_s);
        // The selection is put somewhere that none of the rows asks for, so a setColour that
        // worked by moving the selection would be noticed.
        box.setSelStart(1);
        box.setSelLength(1);
        box.setColour(row.start, row.length, red);
        QString shown;
        for (qint32 i = 0; i < box.TextLength(); ++i) {
            shown += box.colourAt(i) == red ? u'r' : box.colourAt(i) < 0 ? u'.' : u'?';
        }
        EXPECT_EQ(shown, row.colours);
        EXPECT_EQ(box.SelStart(), 1);
        EXPECT_EQ(box.SelLength(), 1);
        EXPECT_FALSE(widget()->document()->isUndoAvailable());
    }
}

TEST_F(EditBoxTest, ColoursOverAFewOrOverManyLinesAreDrawn)
{
    QFont font = box.font();
    font.setPixelSize(24);
    box.setFont(font);
    QStringList lines;
    // Forty lines at 24 pixels are far taller than the box, so both rows can be judged only by the
    // lines in view.
    for (int i = 0; i < 40; ++i) {
        lines << u"MMMM WWWW"_s;
    }
    const QString text = lines.join(u"\r\n"_s);
    struct Row {
        const char* name;
        qint32 length;
    };
    // The first line alone, and every line: drawn block by block or in one
    // pass over the whole text.
    const Row rows[] = {{"the first line", 4}, {"every line", qint32(text.size())}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Setting the text again also has to drop the colours of the row before, which the check
        // for zero red pixels confirms.
        box.setText(text);
        QApplication::processEvents();
        ASSERT_EQ(redPixels(), 0);
        box.setColour(0, row.length, 0x0000FF);
        QApplication::processEvents();
        EXPECT_GT(redPixels(), 20);
    }
}

TEST_F(EditBoxTest, KeysRaiseTheOriginalCodesAndKeyAsciiZeroDropsTheKey)
{
    QStringList heard;
    // No key in the table gives -1, so nothing is dropped until a value is assigned further down.
    // The handler holds this variable by reference and sees each new value at the next key.
    qint16 dropAscii = -1;
    QObject::connect(&box, &EditBox::KeyDown, &box, [&](qint16& code, qint16& shift) {
        heard << u"down %1 %2"_s.arg(code).arg(shift);
    });
    QObject::connect(&box, &EditBox::KeyPress, &box, [&](qint16& ascii) {
        heard << u"press %1"_s.arg(ascii);
        if (ascii == dropAscii) {
            ascii = 0;
        }
    });
    // In the log, shift adds up Shift 1, Ctrl 2 and Alt 4, so Ctrl+Shift+B gives 3. Ctrl with a
    // letter presses the letter's place in the alphabet, B as 2, even when Qt sends no text.
    // Function keys count up from F3 as 114 and raise no KeyPress. Ctrl+Enter presses 10 instead
    // of 13.
    static const struct {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* text;
        const char* heard;
    } cases[] = {
        {"a", Qt::Key_A, Qt::NoModifier, "a", "down 65 0|press 97"},
        {"Shift+A", Qt::Key_A, Qt::ShiftModifier, "A", "down 65 1|press 65"},
        {"Ctrl+I", Qt::Key_I, Qt::ControlModifier, "\t", "down 73 2|press 9"},
        {"Ctrl+Shift+B", Qt::Key_B, Qt::ControlModifier | Qt::ShiftModifier, "",
         "down 66 3|press 2"},
        {"Enter", Qt::Key_Return, Qt::NoModifier, "\r", "down 13 0|press 13"},
        {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, "\r", "down 13 0|press 13"},
        {"Ctrl+Enter", Qt::Key_Return, Qt::ControlModifier, "\r", "down 13 2|press 10"},
        {"F3", Qt::Key_F3, Qt::NoModifier, "", "down 114 0"},
        {"Alt+F3", Qt::Key_F3, Qt::AltModifier, "", "down 114 4"},
        {"Ctrl+F10", Qt::Key_F10, Qt::ControlModifier, "", "down 121 2"},
        {"F12", Qt::Key_F12, Qt::NoModifier, "", "down 123 0"},
        {"7", Qt::Key_7, Qt::NoModifier, "7", "down 55 0|press 55"},
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", "down 9 0|press 9"},
        {"Backspace", Qt::Key_Backspace, Qt::NoModifier, "\b", "down 8 0|press 8"},
        {"Esc", Qt::Key_Escape, Qt::NoModifier, "\x1b", "down 27 0|press 27"},
        {"Left", Qt::Key_Left, Qt::NoModifier, "", "down 37 0"},
        // As X11 delivers it: the state before the key, which Qt turns.
        {"Shift alone", Qt::Key_Shift, Qt::NoModifier, "", "down 16 1"},
        {"e acute", Qt::Key_Eacute, Qt::NoModifier, "\u00e9", "down 0 0|press 233"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        heard.clear();
        // Has to be read as UTF-8: e acute takes two bytes there and would otherwise arrive as two
        // characters.
        press(c.key, c.modifiers, QString::fromUtf8(c.text));
        EXPECT_EQ(heard.join(u'|'), QString::fromLatin1(c.heard));
    }

    // Dropped keys type nothing and do nothing; the others reach the box.
    box.setText(u"x"_s);
    // The table has typed into the box, so the text is set afresh and the caret placed behind "x".
    // Of the keys below only "w" passes; a Backspace that got through would remove it, and a Tab
    // or Enter would add to the text.
    box.setSelStart(1);
    dropAscii = 'q';
    press(Qt::Key_Q, Qt::NoModifier, u"q"_s);
    press(Qt::Key_W, Qt::NoModifier, u"w"_s);
    dropAscii = 9;
    press(Qt::Key_I, Qt::ControlModifier, u"\t"_s);
    press(Qt::Key_Tab, Qt::NoModifier, u"\t"_s);
    dropAscii = 13;
    press(Qt::Key_Return, Qt::NoModifier, u"\r"_s);
    dropAscii = 8;
    press(Qt::Key_Backspace, Qt::NoModifier, u"\b"_s);
    EXPECT_EQ(box.Text(), u"xw"_s);
}

TEST_F(EditBoxTest, ARightReleaseRaisesMouseUpAndNoMenuOpens)
{
    QStringList heard;
    QObject::connect(&box, &EditBox::MouseUp, &box,
                     [&](qint16 button, qint16 shift, float x, float y) {
                         heard << u"%1 %2 %3 %4"_s.arg(button).arg(shift).arg(x).arg(y);
                     });
    // The box is shown so that it is laid out and the viewport has its place within it before
    // positions are mapped.
    box.show();
    QWidget* viewport = widget()->viewport();
    const QPoint at(10, 20);
    // The event is sent in viewport coordinates, but MouseUp must report the place within the box,
    // so the offset of the viewport is added before the change to twips.
    const QPoint inBox = viewport->mapTo(&box, at);
    const QPoint global = viewport->mapToGlobal(at);
    QMouseEvent down(QEvent::MouseButtonPress, at, global, Qt::RightButton, Qt::RightButton,
                     Qt::ShiftModifier);
    QApplication::sendEvent(viewport, &down);
    QMouseEvent up(QEvent::MouseButtonRelease, at, global, Qt::RightButton, Qt::NoButton,
                   Qt::ShiftModifier);
    QApplication::sendEvent(viewport, &up);
    // Button 2 is the right one and shift 1 is the Shift key. Pixels become twips by the 15 set in
    // SetUp.
    EXPECT_EQ(heard, QStringList{u"2 1 %1 %2"_s.arg(inBox.x() * 15).arg(inBox.y() * 15)});

    // What the window system sends after a right click: Qt's menu would run
    // modally, so a timer closes anything that pops up.
    bool menuShown = false;
    // The timer fires in whichever event loop turns next: the one of a menu, if it opens, or
    // processEvents below. Without it an open menu would hold up the test.
    QTimer::singleShot(0, &box, [&menuShown] {
        if (QWidget* popup = QApplication::activePopupWidget()) {
            menuShown = true;
            popup->close();
        }
    });
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, global);
    QApplication::sendEvent(viewport, &menu);
    QApplication::processEvents();
    EXPECT_FALSE(menuShown);
}

TEST_F(EditBoxTest, AControlRowMakesAnEditBoxThatTakesTheTabStop)
{
    static constexpr platform::ControlRow rows[] = {
        {platform::ControlKind::RichTextBox, "rtfFragment", "Start\r\ntext", 120, 120, 4000, 2000,
         0},
    };
    platform::Form form;
    form.createControls(rows);
    platform::Control control = form.control(u"rtfFragment"_s);
    auto* created = qobject_cast<EditBox*>(control.widget());
    // Stops here if the row made another kind of widget, as the lines below use the pointer.
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(control.Kind(), platform::ControlKind::RichTextBox);
    EXPECT_EQ(created->Text(), u"Start\r\ntext"_s);
    // 4000 twips are 266.67 pixels, so a width worked back from whole pixels would be 3990 or
    // 4005. The control has to keep the number it was given.
    EXPECT_EQ(control.Width(), 4000.0f);
    EXPECT_EQ(control.TabStop(), true);
    control.setTabStop(false);
    EXPECT_EQ(control.TabStop(), false);
    // Taking away the tab stop still lets a click give focus. The policy is checked on the inner
    // widget because that is where the focus goes.
    EXPECT_EQ(created->findChild<QPlainTextEdit*>()->focusPolicy(), Qt::ClickFocus);
}

TEST(BeepTest, ACounterTakesTheBeepsWhileItLives)
{
    {
        // The inner block ends this counter's life before the next one is made, which must start
        // from 0 and not take over the two beeps.
        quarntest::BeepCounter beeps;
        platform::Beep();
        platform::Beep();
        EXPECT_EQ(beeps.count(), 2);
    }
    quarntest::BeepCounter again;
    EXPECT_EQ(again.count(), 0);
}

} // namespace
