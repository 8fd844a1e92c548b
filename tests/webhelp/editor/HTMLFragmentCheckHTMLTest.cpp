/*
 * Tests the bracket check of the HTML editor at two levels. CheckHTMLColours is called directly,
 * and the coloured runs it returns are spelled out as one letter per character, so that a table
 * row can show text and colours side by side. The fixture then triggers the command in a real
 * window and reads the colours back from the edit box, together with selection, undo steps, beeps,
 * focus and drawn pixels. The window tests fill the box first, then call check(), then compare.
 */
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/runtime/Beep.h"
#include "platform/forms/Controls.h"
#include "platform/forms/EditBox.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/editor/EditorWindowSupport.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace quarntest {
namespace {

using F = frmQuarn2011WebHelpHTMLFragment;

// One letter per character: k black, B blue, R red.
QString colourLetters(const QList<F::CheckHTMLRun>& runs)
{
    QString letters;
    for (const F::CheckHTMLRun& run : runs) {
        // A colour outside the three becomes "?", which no expected string contains, so it fails
        // the comparison.
        const QChar letter = run.colour == F::CheckHTMLBlue    ? u'B'
                             : run.colour == F::CheckHTMLRed   ? u'R'
                             : run.colour == F::CheckHTMLBlack ? u'k'
                                                               : u'?';
        // A run of length 0 would add no letter and go unseen here; expectWellFormedRuns catches
        // that.
        letters += QString(run.length, letter);
    }
    return letters;
}

// The runs follow each other from 0 without gaps, none empty, and no two
// neighbours share a colour.
void expectWellFormedRuns(const QList<F::CheckHTMLRun>& runs, qint32 size)
{
    // Holds where the next run has to start. For "a<b>c</b>" the runs start at 0, 1, 4 and 5 and
    // the last ends at 9, the size of the text. Empty text needs no runs at all, as 0 already
    // equals its size.
    qint32 next = 0;
    for (qsizetype i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].start, next) << "run " << i;
        EXPECT_GT(runs[i].length, 0) << "run " << i;
        if (i > 0) {
            EXPECT_NE(runs[i].colour, runs[i - 1].colour) << "run " << i;
        }
        next = runs[i].start + runs[i].length;
    }
    EXPECT_EQ(next, size);
}

TEST(CheckHTMLColours, ColoursEachCharacterByHowTheBracketsNest)
{
    struct Row {
        const char* name;
        const char* text;
        const char* colours;
    };
    // In "<a<b>>" the outer "<" is blue, "a<b" red and both ">" blue. A stray ">" is red together
    // with the text before it and shifts what follows: in "><p>" the "<" only brings the level
    // back, so it is black and "p>" is red. Text after the last bracket is black even inside an
    // open tag. A ">" in quotes counts like any other, so the comment row turns red after its
    // seventh character.
    const Row rows[] = {
        {"well formed", "a<b>c</b>", "kBBBkBBBB"},
        {"a tag inside a tag", "<a<b>>", "BRRRBB"},
        {"a stray > first", "x><b>ok</b>", "RRkRRRRkRRR"},
        {"a stray > before a tag", "><p>", "RkRR"},
        {"a stray > after a tag", "<a>>b<c>", "BBBRRkRR"},
        {"nested three deep", "<<<>>>", "BRRRBB"},
        {"no bracket", "plain text", "kkkkkkkkkk"},
        {"text after the last bracket", "<b>x</b> tail", "BBBkBBBBkkkkk"},
        {"text after an open tag", "x<abc", "kBkkk"},
        {"text after a stray >", "a>b", "RRk"},
        {"quotes and comments are plain", "<!-- \">\" -->", "BBBBBBBRRRRR"},
        {"a line end is one character", "<a\nb>", "BBBBB"},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString text = QString::fromLatin1(row.text);
        const QList<F::CheckHTMLRun> runs = F::CheckHTMLColours(text);
        EXPECT_EQ(colourLetters(runs), QString::fromLatin1(row.colours));
        expectWellFormedRuns(runs, qint32(text.size()));
    }
}

// --- the command in the window ---

class CheckHTMLTest : public EditorTest {
protected:
    void SetUp() override
    {
        // The base class comes first so that the screen metrics are in place before the window is
        // moved.
        EditorTest::SetUp();
        window.setAllFlags(true);
        window.setTop(600);
        platform::setBeepHook([this] { ++beeps; });
    }
    void TearDown() override
    {
        // The hook holds a pointer to this fixture, so it must be cleared before the fixture is
        // destroyed.
        platform::setBeepHook({});
        EditorTest::TearDown();
    }
    void check()
    {
        QAction* item = window.mnuPopup->findChild<QAction*>(QStringLiteral("mnuPopupCheckHTML"));
        // A failed ASSERT returns from check() only; the calling test carries on and fails at its
        // own comparisons.
        ASSERT_NE(item, nullptr);
        item->trigger();
    }
    // The box's colours as letters: k for none, B blue, R red.
    QString boxLetters()
    {
        QString letters;
        for (qint32 i = 0; i < window.rtfFragment->TextLength(); ++i) {
            const qint32 colour = window.rtfFragment->colourAt(i);
            letters += colour == -1                 ? u'k'
                       : colour == F::CheckHTMLBlue ? u'B'
                       : colour == F::CheckHTMLRed  ? u'R'
                                                    : u'?';
        }
        return letters;
    }
    QTextDocument* document()
    {
        return window.rtfFragment->findChild<QPlainTextEdit*>()->document();
    }

    EditorWindow window;
    int beeps = 0;
};

TEST_F(CheckHTMLTest, ColoursTheBoxAndKeepsTextSelectionAndUndo)
{
    struct Row {
        const char* name;
        QString text;
        qint32 selStart;
        qint32 selLength;
        QString colours;
        bool backwards = false; // selected from its end to its start
    };
    // The box counts CR LF as one character, so the first text has ten characters but nine colour
    // letters. Its selection of 3 from position 2 covers ">", "a" and the line end.
    const Row rows[] = {
        {"well formed over two lines", QStringLiteral("<p>a\r\n</p>"), 2, 3, "BBBkkBBBB"},
        {"a stray bracket", QStringLiteral("x><b>ok</b>"), 0, 0, "RRkRRRRkRRR"},
        {"LF line ends", QStringLiteral("<a\nb>\nc"), 6, 0, "BBBBBkk"},
        {"no bracket", QStringLiteral("plain"), 1, 4, "kkkkk"},
        {"a selection made backwards", QStringLiteral("<b>x</b>"), 1, 5, "BBBkBBBB", true},
    };
    window.show();
    window.activateWindow();
    // A widget can have the keyboard focus only in an active window, so the hasFocus() check below
    // depends on this wait.
    ASSERT_TRUE(waitUntil([this] { return window.isActiveWindow(); }));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window.rtfFragment->setText(row.text);
        // An earlier colouring, which the check replaces.
        window.rtfFragment->setSelStart(0);
        window.rtfFragment->setSelLength(window.rtfFragment->TextLength());
        // This colour is neither of the two that the check sets, so any character that kept it
        // would read as "?".
        window.rtfFragment->setSelColor(0x00FFFF);
        QPlainTextEdit* edit = window.rtfFragment->findChild<QPlainTextEdit*>();
        QTextCursor cursor = edit->textCursor();
        // The first call sets anchor and caret together, the second moves the caret alone. The
        // backwards row, with start 1 and length 5, puts the anchor at 6 and the caret at 1, a
        // difference that SelStart and SelLength do not show.
        cursor.setPosition(row.backwards ? row.selStart + row.selLength : row.selStart);
        cursor.setPosition(row.backwards ? row.selStart : row.selStart + row.selLength,
                           QTextCursor::KeepAnchor);
        edit->setTextCursor(cursor);
        // Counted after the text, the earlier colouring and the selection are set, so that a
        // change can come only from the check.
        const qint32 steps = document()->availableUndoSteps();
        beeps = 0;

        check();

        EXPECT_EQ(boxLetters(), row.colours);
        EXPECT_EQ(window.rtfFragment->Text(), row.text);
        EXPECT_EQ(window.rtfFragment->SelStart(), row.selStart);
        EXPECT_EQ(window.rtfFragment->SelLength(), row.selLength);
        EXPECT_EQ(edit->textCursor().position(), cursor.position()) << "the caret's end";
        EXPECT_EQ(document()->availableUndoSteps(), steps);
        EXPECT_EQ(beeps, 1);
        EXPECT_TRUE(window.rtfFragment->isVisible());
        EXPECT_TRUE(window.rtfFragment->hasFocus());
        EXPECT_TRUE(window.rtfFragment->updatesEnabled());
        EXPECT_EQ(platform::Control(&window).MousePointer(), 0);
    }
}

TEST_F(CheckHTMLTest, TheUndoStepBeforeTheCheckIsStillTheLastOne)
{
    window.rtfFragment->setText(QStringLiteral("<p>text</p>"));
    window.rtfFragment->setSelStart(3);
    window.rtfFragment->setSelLength(4);
    // The button edits the four selected characters, "text". One undo after two checks must take
    // back exactly this edit and leave nothing more to undo.
    window.cmdBold->click();
    check();
    check();
    document()->undo();
    EXPECT_EQ(window.rtfFragment->Text(), "<p>text</p>");
    EXPECT_FALSE(document()->isUndoAvailable());
}

TEST_F(CheckHTMLTest, AnEmptyBoxGivesNoBeepAnyOtherOne)
{
    struct Row {
        const char* name;
        const char* text;
        int beeps;
    };
    // What counts is whether the box holds any character, not whether it holds a tag: a lone line
    // end still beeps.
    const Row rows[] = {
        {"empty", "", 0},
        {"plain text", "no tags", 1},
        {"a tag", "<b>", 1},
        {"a line end only", "\r\n", 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window.rtfFragment->setText(QString::fromLatin1(row.text));
        beeps = 0;
        check();
        EXPECT_EQ(beeps, row.beeps);
    }
}

// With QUARN_SCREENSHOT_DIR set, the checked window is also saved there.
TEST_F(CheckHTMLTest, TheColoursAreDrawnInTheBox)
{
    const auto pixels = [this](const QColor& wanted) {
        const QImage image = window.rtfFragment->grab().toImage();
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Adds 1 for a pixel whose three channels each lie within 60 of the wanted colour.
                // For red that means red above 195 with green and blue below 60, which leaves out
                // the paler edges of smoothed letters.
                count += qAbs(c.red() - wanted.red()) < 60 &&
                         qAbs(c.green() - wanted.green()) < 60 &&
                         qAbs(c.blue() - wanted.blue()) < 60;
            }
        }
        return count;
    };
    window.EditType = QStringLiteral("H");
    window.show();
    // The well formed tags at the start supply the blue; the nested tag and the stray bracket
    // supply the red.
    window.rtfFragment->setText(
        QStringLiteral("<HTML>\r\n<BODY>\r\n<P>A paragraph with <B>bold</B> "
                       "text.</P>\r\n<P>A <B<I>>tag inside a tag</I>.</P>\r\n"
                       "<P>A stray > bracket, and the rest one level off:</P>"
                       "\r\n<P>after it</P>\r\n</BODY>\r\n</HTML>"));
    window.rtfFragment->setSelStart(0);
    QApplication::processEvents();
    // With no red or blue before the check, the pixels counted afterwards must come from it.
    ASSERT_EQ(pixels(Qt::red), 0);
    ASSERT_EQ(pixels(Qt::blue), 0);
    check();
    // Lets pending layout and paint events run before the box is grabbed again.
    QApplication::processEvents();
    EXPECT_GT(pixels(Qt::red), 50);
    EXPECT_GT(pixels(Qt::blue), 50);
    const QString dir = qEnvironmentVariable("QUARN_SCREENSHOT_DIR");
    if (!dir.isEmpty()) {
        window.grab().save(dir + QStringLiteral("/checked-html.png"));
    }
}

} // namespace
} // namespace quarntest
