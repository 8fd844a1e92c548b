/*
 * Checks how long lines are broken, first in table cells and then in whole HTML pages. Cell widths
 * count an entity as one character, which depends on the shared entity table that the fixture sets
 * up before each test. The cell cutting is compared with a slower reference kept here and is also
 * held to a time limit. In the page tests a flag passed by reference carries the state of being
 * inside a preformatted block from line to line, so the order of calls matters there.
 */
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"
#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Quarn2011WebHelpHTML;
using namespace Qt::StringLiterals;

namespace {

// One test below writes into the shared entity table, which is why the setup runs before each test
// and not once for all.
class HTMLWrap : public ::testing::Test {
protected:
    void SetUp() override { Quarn2011WebHelpSubs::InitEntityTable(); }
};

QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// Ten words of four letters and nine blanks: 49 characters.
const QString TenWords = QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh iiii jjjj");
// TenWords wrapped at 40: the blank stays at the end of the first line.
const QString TenWordsWrapped =
    QStringLiteral("aaaa bbbb cccc dddd eeee ffff gggg hhhh \r\niiii jjjj");

// Each call starts with a fresh flag and drops it afterwards, so cases cannot affect one another.
// The line end passed is the carriage return alone; the line feed after it is dropped when the
// next line is read.
QString wrap(const QString& page, qint32 width = 40)
{
    bool pre = false;
    return CreatePageWrap(pre, page, width, QStringLiteral("\r"));
}

TEST_F(HTMLWrap, FormatCell)
{
    // Widths up to 10 switch wrapping off, so the same 14 characters stay whole at 10 and break at
    // 11. Trail and lead go round inserted breaks, not round those the text brought along.
    const struct {
        const char* name;
        const char* input;
        qint32 width;
        const char* trail;
        const char* lead;
        // An entity counts as one character when deciding whether to cut, but the place of the cut
        // is sought in the raw text. "&amp;&amp; bbbb cccc" shows 12 characters, one too many for
        // 11; the last blank up to raw position 11 is at 10, so the break falls right after the
        // entities.
        const char* expected;
    } rows[] = {
        {"width 10 leaves it", "aaaa bbbb cccc", 10, "", "", "aaaa bbbb cccc"},
        {"width 11 wraps", "aaaa bbbb cccc", 11, "", "", "aaaa bbbb<BR>cccc"},
        {"trail and lead", "aaaa bbbb cccc", 11, "-", "&nbsp;", "aaaa bbbb-<BR>&nbsp;cccc"},
        {"breaks of the text stay plain", "one<br>two bbbb cccc dddd", 11, "-", "+",
         "one<BR>two bbbb-<BR>+cccc dddd"},
        {"a first break goes", "<BR>start", 11, "", "", "start"},
        {"later breaks stay", "a<BR><BR>b", 11, "", "", "a<BR><BR>b"},
        {"an entity is one character", "aaaa &amp; bbbb", 11, "", "", "aaaa &amp; bbbb"},
        {"the break is counted raw", "&amp;&amp; bbbb cccc", 11, "", "", "&amp;&amp;<BR>bbbb cccc"},
        {"a long word is cut hard", "abcdefghijklmnop", 11, "", "", "abcdefghijk<BR>lmnop"},
        {"blanks around go", "   aaaa   ", 11, "", "", "aaaa"},
        {"empty", "", 20, "", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FormatCell(text(row.input), row.width, text(row.trail), text(row.lead)),
                  text(row.expected));
    }
    // The outer blanks go first, and the blank at the cut is replaced by the separator.
    EXPECT_EQ(FormatCellLine(QStringLiteral(" aaaa bbbb cccc "), 11, QStringLiteral("|")),
              "aaaa bbbb|cccc");
}

// Cell lines as they were cut before the cutting became linear: the rest of
// the line copied and measured again for every piece. The output of the
// linear cutting must not differ from it in a single character.
QString formatCellLineAsBefore(const QString& Line, qint32 Width, const QString& Separator)
{
    // Works on its own copy and replaces row after row in what the earlier rows left. "&amp;lt;"
    // can thus shrink to "&lt;" and then to a single character if that row comes later in the
    // table.
    const auto shownLength = [](QString shown) {
        const Quarn2011WebHelpSubs::EntityTableData& table = Quarn2011WebHelpSubs::EntityTable();
        for (qint32 row = 0; row < table.Count; ++row) {
            // An empty search text matches at every position, so an unfilled row could make the
            // measured length grow.
            if (!table.Entities[row].isEmpty()) {
                shown.replace(table.Entities[row], table.Characters[row], Qt::CaseInsensitive);
            }
        }
        return shown.size();
    };
    QString rest = platform::trimBlanks(Line);
    QString out;
    // With a width of zero the hard cut would remove nothing and the loop would not end.
    const qsizetype width = std::max<qint32>(Width, 1);
    while (shownLength(rest) > width) {
        // The search starts at index width, one past the last character that fits, so a piece may
        // fill the width exactly: at width 4, "aaaa bbbb" has its blank at index 4 and gives
        // "aaaa". The other bound keeps the start inside the text.
        const qsizetype blank = rest.lastIndexOf(u' ', std::min(width, rest.size() - 1));
        // A cut at a blank swallows that blank, while a hard cut loses no character and may go
        // through the middle of an entity.
        const QString piece = blank >= 0 ? rest.left(blank) : rest.left(width);
        rest = blank >= 0 ? rest.mid(blank + 1) : rest.mid(width);
        out = out.isEmpty() ? piece : out + Separator + piece;
    }
    return out.isEmpty() ? rest : out + Separator + rest;
}

TEST_F(HTMLWrap, FormatCellLineCutsAsBefore)
{
    // Pieces that meet at the cuts: entities cut hard, entities that only an
    // earlier entity makes ("&amp;lt;"), blanks in runs, words at the width.
    const QStringList pieces = {
        u"a"_s,        u"bb"_s,   u" "_s,        u"  "_s,     u"&amp;"_s,
        u"&AMP;"_s,    u"&lt;"_s, u"&amp;lt;"_s, u"&nbsp;"_s, u"&amp;nbsp;"_s,
        u"&frac14;"_s, u"&"_s,    u";"_s,        u"lt;"_s,    u"abcdefghijkl"_s,
        u"\u00E9"_s};
    QRandomGenerator random(22);
    // A failed assertion leaves just this lambda, so the second run below still takes place. The
    // generator is captured by reference, so that run gets new lines and not the same ones again.
    const auto compare = [&] {
        for (int round = 0; round < 3000; ++round) {
            QString line;
            // The upper bound is exclusive: 1 to 39 pieces here, and widths of 1 to 24 below.
            const int count = random.bounded(1, 40);
            for (int i = 0; i < count; ++i) {
                line += pieces[random.bounded(qsizetype(pieces.size()))];
            }
            const qint32 width = random.bounded(1, 25);
            SCOPED_TRACE(QStringLiteral("%1 at %2").arg(line).arg(width).toStdString());
            ASSERT_EQ(FormatCellLine(line, width, u"|"_s),
                      formatCellLineAsBefore(line, width, u"|"_s));
        }
    };
    compare();
    // A table whose entities could reach over a blank or into one another is
    // measured whole, as before.
    Quarn2011WebHelpSubs::EntityTableData& table = Quarn2011WebHelpSubs::EntityTable();
    // This changes the shared table itself through the reference, not a copy. The entity now
    // contains a blank, so a cut at a blank can split it.
    table.Entities[2] = u"&l t;"_s;
    // A replacement that is an ordinary letter can become part of the text a later row searches
    // for.
    table.Characters[3] = u"b"_s;
    compare();
}

TEST_F(HTMLWrap, FormatCellTakesTimeInProportionToTheText)
{
    // 48,000 characters took seconds when every cut measured the rest again.
    const QString cell = QString::fromUtf8(
        quarntest::readAll(quarntest::fixture(u"faults/format-cell-48000.txt"_s)));
    // A fixture that is missing or cut short stops the test here; otherwise an empty text would
    // pass the time limit.
    ASSERT_EQ(cell.size(), 48000);
    // The repeated texts hold 1,056,000, 960,000 and 990,000 characters. They cover cuts at
    // blanks, hard cuts with entities, and very many lines that need no cut.
    const struct {
        const char* name;
        QString text;
    } rows[] = {
        {"the fixture", cell},
        {"a megabyte of words", cell.repeated(22)},
        {"a megabyte without a blank", QStringLiteral("x&amp;&lt;yz").repeated(80000)},
        {"a megabyte of short lines", QStringLiteral("ab cd<br>").repeated(110000)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QElapsedTimer clock;
        clock.start();
        const QString out = FormatCell(row.text, 20, u"-"_s, u"+"_s);
        EXPECT_LT(clock.elapsed(), 1000);
        // Where a line breaks depends on the text near it, so the first 200 characters formatted
        // alone must begin like the whole. Just 100 are compared, because cutting the input at 200
        // can change the last breaks.
        EXPECT_TRUE(out.startsWith(FormatCell(row.text.left(200), 20, u"-"_s, u"+"_s).left(100)));
    }
}

TEST_F(HTMLWrap, LineNextAndTextLineWrap)
{
    QString rest = QStringLiteral("ab\r\ncd\r\n");
    EXPECT_EQ(LineNext(rest, QStringLiteral("\r")), "ab");
    EXPECT_EQ(rest, "\ncd\r\n"); // one character of the line end is skipped
    // The line feed left at the front of the rest is dropped when the next line is taken.
    EXPECT_EQ(LineNext(rest, QStringLiteral("\r")), "cd");
    EXPECT_EQ(rest, "\n");
    EXPECT_EQ(LineNext(rest, QStringLiteral("\r")), "");
    EXPECT_EQ(rest, "");
    rest = QStringLiteral(" no end ");
    // Without a line end the whole rest is the line, with its blanks kept.
    EXPECT_EQ(LineNext(rest, QStringLiteral("\r")), " no end ");
    EXPECT_EQ(rest, "");

    QString out;
    QString current = QStringLiteral("abc ");
    // Finished lines move to out, and the unfinished one stays in current for the next call. The
    // line end is written between finished lines, so out does not yet have one after "defgh ". The
    // blank at a break does not count towards the width of 5.
    TextLineWrap(out, current, QStringLiteral("defgh ijk"), 5);
    EXPECT_EQ(out, "abc \r\ndefgh ");
    EXPECT_EQ(current, "ijk");
    // No blank to break at: the line stays longer than the width.
    out.clear();
    current.clear();
    TextLineWrap(out, current, QStringLiteral("abcdefgh"), 5);
    EXPECT_EQ(out, "");
    EXPECT_EQ(current, "abcdefgh");
}

TEST_F(HTMLWrap, PagesLeftAsTheyAre)
{
    const QString page = TenWords + QStringLiteral("\r\n") + TenWords;
    // Pages left alone come back exactly as given, without the line end that wrapping adds after
    // the last line.
    EXPECT_EQ(wrap(page, 0), page);
    EXPECT_EQ(wrap(page, 39), page);
    // Exactly 50,000 characters; the x added below makes it one too many.
    QString big = QStringLiteral("word ").repeated(10000);
    EXPECT_EQ(wrap(big + QStringLiteral("x")), big + QStringLiteral("x"));
    // 50,000 characters are still wrapped.
    const QString wrapped = wrap(big);
    EXPECT_TRUE(wrapped.endsWith(QStringLiteral("\r\n")));
    // Eight words with their blanks fill 40 characters, so 50,000 / 40 = 1250 lines, each with a
    // line end.
    EXPECT_EQ(wrapped.count(QStringLiteral("\r\n")), 1250);
}

TEST_F(HTMLWrap, PageLines)
{
    // 90 characters with blanks inside TITLE, where a break would be possible if the tag were
    // treated as text.
    const QString longTag = QStringLiteral("<A HREF=\"") + QString(60, QLatin1Char('p')) +
                            QStringLiteral(".html\" TITLE=\"a b c\">");
    // Its 29 characters hold the only blanks within the first 40 of that row, so the break has to
    // wait for the one after the y's.
    const QString font = QStringLiteral("<FONT FACE=\"Times New Roman\">");
    // A wrapped page gets a line end after its last line, and what follows the final line end of
    // the input counts as one more line: "b" with a line end comes out with two. Tags count
    // towards the width: after <P>, seven words reach 38 and an eighth would reach 42. A "<" that
    // is never closed is wrapped as ordinary text.
    const struct {
        const char* name;
        QString page;
        QString expected;
    } rows[] = {
        {"empty page", "", "\r\n"},
        {"short lines, last without a line end", "a\r\nb", "a\r\nb\r\n"},
        {"blank lines kept", "a\r\n\r\nb\r\n", "a\r\n\r\nb\r\n\r\n"},
        {"long line", TenWords, TenWordsWrapped + "\r\n"},
        {"words after a tag", "<P>" + TenWords,
         "<P>aaaa bbbb cccc dddd eeee ffff gggg \r\nhhhh iiii jjjj\r\n"},
        {"a tag longer than the width", longTag, longTag + "\r\n"},
        {"a long tag among words", "aaaa " + longTag + " bbbb",
         "aaaa " + longTag + " \r\nbbbb\r\n"},
        {"no blank after the width", QString(100, QLatin1Char('x')),
         QString(100, QLatin1Char('x')) + "\r\n"},
        {"no break inside a tag", font + QString(30, QLatin1Char('y')) + " tail",
         font + QString(30, QLatin1Char('y')) + " \r\ntail\r\n"},
        {"a < without a >", "aaaa bbbb cccc dddd <eeee ffff gggg hhhh iiii",
         "aaaa bbbb cccc dddd <eeee ffff gggg hhhh \r\niiii\r\n"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(wrap(row.page), row.expected);
    }
}

TEST_F(HTMLWrap, PreformattedScriptsStylesAndTextBoxesStayWhole)
{
    const QString crlf = QStringLiteral("\r\n");
    // Inside these blocks a line is kept whole whatever its length, because its blanks and breaks
    // carry meaning. Wrapping resumes right after the end tag, even in the middle of a line, so
    // the blanks before </PRE> are not used for a break but the one after the x's is. The name has
    // to match in full: <PREFIX> opens no block.
    const struct {
        const char* name;
        QString page;
        QString expected;
    } rows[] = {
        {"pre over lines", "<PRE>" + crlf + TenWords + crlf + "</PRE>" + crlf + TenWords,
         "<PRE>" + crlf + TenWords + crlf + "</PRE>" + crlf + TenWordsWrapped + crlf},
        {"pre with attributes, any case",
         "<pre class=\"code\">" + crlf + TenWords + crlf + "</pre >",
         "<pre class=\"code\">" + crlf + TenWords + crlf + "</pre >" + crlf},
        {"script",
         "<SCRIPT LANGUAGE=\"JavaScript\">" + crlf + "document.write('" + TenWords + "');" + crlf +
             "</SCRIPT>" + crlf + TenWords,
         "<SCRIPT LANGUAGE=\"JavaScript\">" + crlf + "document.write('" + TenWords + "');" + crlf +
             "</SCRIPT>" + crlf + TenWordsWrapped + crlf},
        {"script on one line, words after it",
         "<SCRIPT>document.write('" + TenWords + "');</SCRIPT> kkkk llll",
         "<SCRIPT>document.write('" + TenWords + "');</SCRIPT> \r\nkkkk llll" + crlf},
        {"style",
         "<STYLE TYPE=\"text/css\">" + crlf +
             "P { margin: 0 0 0 0; padding: 0 0 0 0; color: red; }" + crlf + "</STYLE>",
         "<STYLE TYPE=\"text/css\">" + crlf +
             "P { margin: 0 0 0 0; padding: 0 0 0 0; color: red; }" + crlf + "</STYLE>" + crlf},
        {"text box", "<TEXTAREA>" + TenWords + "</TEXTAREA>",
         "<TEXTAREA>" + TenWords + "</TEXTAREA>" + crlf},
        {"a pre block's end on a long line",
         "<PRE>" + crlf + "aaaa bbbb cccc</PRE>" + QString(25, QLatin1Char('x')) + " tail",
         "<PRE>" + crlf + "aaaa bbbb cccc</PRE>" + QString(25, QLatin1Char('x')) + " \r\ntail" +
             crlf},
        {"names that only begin the same", "<PREFIX>" + TenWords,
         "<PREFIX>aaaa bbbb cccc dddd eeee ffff \r\ngggg hhhh iiii jjjj" + crlf},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(wrap(row.page), row.expected);
    }

    // The state is carried out of a line and into the next call.
    bool pre = false;
    EXPECT_EQ(HTMLLineWrap(pre, QStringLiteral("<PRE>"), 40), "<PRE>");
    EXPECT_TRUE(pre);
    // The same words and width as in the last of these calls, so the flag alone makes the
    // difference between kept and wrapped.
    EXPECT_EQ(HTMLLineWrap(pre, TenWords, 40), TenWords);
    EXPECT_EQ(HTMLLineWrap(pre, QStringLiteral("</PRE>"), 40), "</PRE>");
    EXPECT_FALSE(pre);
    EXPECT_EQ(HTMLLineWrap(pre, TenWords, 40), TenWordsWrapped);
    // A page starts outside any block, whatever the state was.
    pre = true;
    // If the flag were not reset, a page that left a block open would keep the next page from
    // being wrapped. The added line end comes from the page function; HTMLLineWrap returns its
    // line without one.
    EXPECT_EQ(CreatePageWrap(pre, TenWords, 40, QStringLiteral("\r")), TenWordsWrapped + crlf);
    EXPECT_FALSE(pre);
}

TEST_F(HTMLWrap, YieldsBetweenLines)
{
    int ticks = 0;
    // The zero timer can tick just while CreatePageWrap processes events, since this test runs no
    // event loop of its own.
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, &timer, [&ticks] { ++ticks; });
    timer.start(0);
    bool pre = false;
    const QString page = (TenWords + QStringLiteral("\r\n")).repeated(50);
    const QString out = CreatePageWrap(pre, page, 40, QStringLiteral("\r"));
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(out.count(QStringLiteral("\r\n")), 101); // two lines each, and the empty last one
}

} // namespace
