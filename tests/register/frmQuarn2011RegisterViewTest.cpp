/*
 * Pins down the viewer's dump format and its resizing rules. Small helpers build the expected dump
 * text, which is compared with the static DumpText and then with what LoadTextBox puts in the text
 * box. The last test shows the form, resizes it step by step and checks both its minimum size and
 * the margins around the text box.
 */
#include "register/frmQuarn2011RegisterView.h"
#include "platform/forms/Metrics.h"
#include "tests/support/TestSupport.h"

#include <QPlainTextEdit>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// One dump line: the codes, each right-aligned in three places and a space,
// padded to 64 characters, then the characters and CR LF.
QString line(std::initializer_list<int> codes, const QString& characters)
{
    QString text;
    for (int code : codes) {
        text += QString::number(code).rightJustified(3, QLatin1Char(' ')) + QLatin1Char(' ');
    }
    // Sixteen codes of four characters fill the 64 exactly; the five codes of Hello take 20 and
    // get 44 spaces, so the characters start in the same column on short lines too.
    return text.leftJustified(64, QLatin1Char(' ')) + characters + QStringLiteral("\r\n");
}

// Repeats A to Z, so index 25 gives Z and index 26 gives A again.
QString bytes(int count)
{
    QString text;
    for (int i = 0; i < count; ++i) {
        text += QChar(QLatin1Char('A' + i % 26));
    }
    return text;
}

// Builds its lines without padding, because 16 codes already reach the character column. The
// letters run on across lines: with from at 0, the second line starts at index 16, which is Q.
QString fullLines(int from, int count)
{
    QString text;
    for (int l = 0; l < count; ++l) {
        QString characters;
        QString codes;
        for (int i = 0; i < 16; ++i) {
            const int code = 'A' + (from + l * 16 + i) % 26;
            codes += QString::number(code).rightJustified(3, QLatin1Char(' ')) + QLatin1Char(' ');
            characters += QChar(code);
        }
        text += codes + characters + QStringLiteral("\r\n");
    }
    return text;
}

// A blank line follows each complete block of eight lines, even when no data comes after it, as
// the 128-byte case shows. Byte 129 has index 128, and 128 % 26 is 24, hence Y. The count decides
// how much is dumped: positions past the end of the buffer read as 0, and a count of zero or less
// gives no text. Characters go through a single-byte set, where the euro sign is 128 and the Greek
// letter, having no code there, becomes 63, a question mark.
TEST(frmQuarn2011RegisterView, DumpGoldens)
{
    static const struct {
        const char* name;
        QString buffer;
        qint32 bytes;
        QString expected;
    } cases[] = {
        {"Hello", QStringLiteral("Hello"), 5, line({72, 101, 108, 108, 111}, QStringLiteral("Hello"))},
        {"controls and space show as spaces", QString::fromLatin1("\0\t\n !", 5), 5,
         line({0, 9, 10, 32, 33}, QStringLiteral("    !"))},
        {"exactly 16 bytes", bytes(16), 16, fullLines(0, 1)},
        {"128 bytes end with an empty line", bytes(128), 128, fullLines(0, 8) + QStringLiteral("\r\n")},
        {"129 bytes", bytes(129), 129,
         fullLines(0, 8) + QStringLiteral("\r\n") + line({'A' + 128 % 26}, QStringLiteral("Y"))},
        {"more bytes than the buffer", QStringLiteral("AB"), 4, line({65, 66, 0, 0}, QStringLiteral("AB  "))},
        {"the single-byte character set", QString(QChar(0x20AC)) + QChar(0xE9) + QChar(0x3A9), 3,
         line({128, 233, 63}, QString(QChar(0x20AC)) + QChar(0xE9) + QLatin1Char('?'))},
        {"no bytes", QStringLiteral("abc"), 0, QString()},
        {"negative count", QStringLiteral("abc"), -3, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(frmQuarn2011RegisterView::DumpText(c.buffer, c.bytes), c.expected);
    }
}

TEST(frmQuarn2011RegisterView, LoadTextBoxFillsTheTextBoxAtOnce)
{
    frmQuarn2011RegisterView form;
    form.LoadTextBox(QStringLiteral("Hello"), 5);
    // The text box returns its lines with a bare LF, so the expected CR LF is converted before
    // comparing.
    EXPECT_EQ(form.txtData->toPlainText(),
              line({72, 101, 108, 108, 111}, QStringLiteral("Hello")).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(form.txtData->isReadOnly());
    // A second load replaces the earlier text, so a count of zero leaves the box empty.
    form.LoadTextBox(QStringLiteral("Hello"), 0);
    EXPECT_TRUE(form.txtData->toPlainText().isEmpty());
}

TEST(frmQuarn2011RegisterView, NeverSmallerThanItFirstAppearedAndKeepsItsMargins)
{
    platform::Metrics::setTwipsPerPixel(15, 15);
    frmQuarn2011RegisterView form;
    form.setTop(600);
    form.setLeft(900);
    EXPECT_EQ(form.ScaleWidth(), 8505);
    EXPECT_EQ(form.ScaleHeight(), 4320);
    form.show();
    // The window handle exists only once the form has been shown, and the outer size is read after
    // the window is really on screen.
    ASSERT_TRUE(quarntest::waitUntil([&] { return form.windowHandle()->isExposed(); }));
    const qint32 width = form.Width();
    const qint32 height = form.Height();
    EXPECT_EQ(width, 8505 + 2 * 60);
    EXPECT_EQ(height, 4320 + 300 + 2 * 60);

    // Width and height are limited separately: asking for 3000 by 7500 gives 8625 by 7500. The
    // sizes are multiples of 15, so they convert to whole pixels without rounding. The cases run
    // in order on one form, each starting from the size the last one left.
    static const struct {
        const char* name;
        qint32 width, height;
        qint32 expectedWidth, expectedHeight;
    } cases[] = {
        {"larger", 12000, 7500, 12000, 7500},
        {"narrower than at first", 3000, 7500, 8625, 7500},
        {"lower than at first", 12000, 1500, 12000, 4740},
        {"back to the first size", 8625, 4740, 8625, 4740},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        form.setWidth(c.width);
        form.setHeight(c.height);
        // The window system reports a new size back through the event loop.
        quarntest::waitUntil([&] { return form.Width() == c.expectedWidth && form.Height() == c.expectedHeight; },
                             std::chrono::seconds(2));
        EXPECT_EQ(form.Width(), c.expectedWidth);
        EXPECT_EQ(form.Height(), c.expectedHeight);
        const platform::Control data(form.txtData);
        EXPECT_EQ(data.Left(), 60.0f);
        EXPECT_EQ(data.Top(), 60.0f);
        // The right and bottom margins are 60 as well: a ScaleWidth of 8505 calls for a text box
        // 8385 wide.
        EXPECT_EQ(*data.Left() + *data.Width() + 60, float(form.ScaleWidth()));
        EXPECT_EQ(*data.Top() + *data.Height() + 60, float(form.ScaleHeight()));
    }
    form.close();
    platform::Metrics::setTwipsPerPixel(0, 0);
}

} // namespace
