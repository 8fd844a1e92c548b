// The procedures that walk a text once are checked against the plain step-by-
// step forms (copy the remainder, cut in place, replace until nothing
// changes) over many generated texts.
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <gtest/gtest.h>

#include <random>

using namespace Quarn2011WebHelpHTML;

namespace {

// Number of generated texts per test; the tests stop at the first mismatch.
constexpr int Texts = 3000;

// Joins between 0 and maxPieces random pieces, both included. The pieces must not be empty, since
// the upper bound of the index would be -1. The generator is taken by reference so that its
// sequence moves on from call to call.
QString randomText(std::mt19937& random, const QStringList& pieces, int maxPieces)
{
    std::uniform_int_distribution<int> length(0, maxPieces);
    std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
    QString text;
    for (int n = length(random); n > 0; --n) {
        text += pieces[piece(random)];
    }
    return text;
}

// Cuts blanks, CR and LF but keeps tabs, which QString::trimmed would remove. For a text of
// nothing else, first reaches end and the second loop does not run.
QString trimCrLf(const QString& text)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    const auto cut = [](QChar c) { return c == u' ' || c == u'\r' || c == u'\n'; };
    while (first < end && cut(text[first])) {
        ++first;
    }
    while (end > first && cut(text[end - 1])) {
        --end;
    }
    return text.mid(first, end - first);
}

// Repeats the whole list because one replacement can make room for another: four "<BR>" shrink to
// three in one pass and to two in the next. It ends because the replacements used here shorten the
// text; one that kept or increased its length could loop forever.
void replaceUntilStable(QString& text, const QList<std::pair<QString, QString>>& replacements)
{
    for (bool changed = true; changed;) {
        const QString before = text;
        for (const auto& [from, to] : replacements) {
            text.replace(from, to);
        }
        changed = text != before;
    }
}

// Breaks are carried as a literal "<BR>" until the end, so that the reduction can tell them from
// line ends that were in the source.
QString stepwiseTextFromHTML(QString text)
{
    text.replace("&nbsp;", " ");
    text = trimCrLf(text);
    QString built;
    for (;;) {
        const qsizetype open = text.indexOf('<');
        if (open < 0) {
            built += text;
            break;
        }
        built += text.left(open);
        // A ">" between quotes does not end the tag, so TITLE="x>y" is passed over whole. If no
        // end is found, the rest of the text is dropped.
        qsizetype close = -1;
        bool quoted = false;
        for (qsizetype i = open + 1; i < text.size() && close < 0; ++i) {
            if (text[i] == u'"') {
                quoted = !quoted;
            } else if (text[i] == u'>' && !quoted) {
                close = i;
            }
        }
        if (close < 0) {
            break;
        }
        // At most four characters, cut at the end of the tag, are enough to tell the tags apart.
        // "<P x>" gives "<P X", which is in no list, so a paragraph with attributes adds no break,
        // while "<UL " is listed and does.
        const QString head = text.mid(open, std::min<qsizetype>(4, close + 1 - open)).toUpper();
        if (QStringList{"<P>", "<OL>", "<OL ", "<UL>", "<UL ", "</OL", "</UL"}.contains(head)) {
            built += "<BR><BR>";
        } else if (QStringList{"<TR>", "<TR ", "<BR>", "<BR ", "<LI>", "<LI "}.contains(head)) {
            built += "<BR>";
        } else if (head == "<TD>" || head == "<TD ") {
            built += " ";
        }
        text = text.mid(close + 1);
    }
    built = trimCrLf(built);
    if (built.isEmpty()) {
        return built;
    }
    // Blanks beside a break go first, so that breaks parted by blanks become neighbours and can be
    // limited to two.
    replaceUntilStable(built, {{" <BR>", "<BR>"},
                               {"<BR> ", "<BR>"},
                               {"<BR><BR><BR>", "<BR><BR>"},
                               {"  ", " "}});
    built.replace("<BR>", "\r\n");
    // Breaks at the ends have become CR and LF by now, so this second trim removes them.
    return trimCrLf(built);
}

// Cuts the tags out of the text itself. The first step leaves one blank after the tag name,
// because the start pattern expects exactly one before the attribute.
QString cutInPlaceRemoveDoubleTag(QString text, const QString& tag, const QString& subTag)
{
    replaceUntilStable(text, {{"<" + tag + "  ", "<" + tag + " "}});
    const QString start = "<" + tag + " " + subTag;
    const QString end = "</" + tag + ">";
    qsizetype pos = 0;
    for (;;) {
        const qsizetype at = platform::indexOfNoCase(text, start, pos);
        if (at < 0) {
            break;
        }
        const qsizetype close = text.indexOf('>', at + start.size());
        if (close < 0) {
            break;
        }
        // The start tag goes before its end tag is looked for, so it is lost even when there is
        // none.
        text.remove(at, close + 1 - at);
        const qsizetype endAt = platform::indexOfNoCase(text, end, at);
        if (endAt < 0) {
            break;
        }
        text.remove(endAt, end.size());
        // The search resumes at the cut, where a nested start tag may now stand. A tag that the
        // cut joins together, but that begins before this position, is not taken.
        pos = at;
    }
    return text;
}

// Removes a block with both its tags. Unlike the form above, it looks for the end before cutting,
// so a start without an end stays and finishes the walk.
QString cutInPlaceRemoveBetweenTags(QString text, const QString& tag)
{
    const QString open = "<" + tag + ">";
    const QString close = "</" + tag + ">";
    qsizetype pos = 0;
    for (;;) {
        const qsizetype at = platform::indexOfNoCase(text, open, pos);
        if (at < 0) {
            break;
        }
        const qsizetype endAt = platform::indexOfNoCase(text, close, at + open.size());
        if (endAt < 0) {
            break;
        }
        text.remove(at, endAt + close.size() - at);
        pos = at;
    }
    return text;
}

// The gathering loop written with the single-call procedures, each taking
// the remainder the one before left.
qint32 stepwiseExtractAll(bool doubleTag, const QString& input, const QString& tagName,
                          const QString& attribute, QStringList& values, QString& remain,
                          qint32 maxValues)
{
    QString text = trimCrLf(input);
    qint32 count = 0;
    for (;;) {
        const QString element = doubleTag ? ExtractDoubleTag(text, tagName, remain, false, true)
                                          : ExtractSingleTag(text, tagName, remain, false, true);
        if (element.isEmpty()) {
            break;
        }
        // The remainder has to be saved here because the ExtractTag call below writes to remain as
        // well.
        text = remain;
        const QString startTag = ExtractTag(element, remain);
        if (startTag.isEmpty()) {
            continue;
        }
        const QString value = ExtractTagValue(startTag, attribute);
        // Slot 0 is unused and found values fill slots 1 to count, so the duplicate check looks at
        // those alone. The list must have at least maxValues + 1 elements.
        if (value.isEmpty() || values.mid(1, count).contains(value)) {
            continue;
        }
        // Tested after the duplicate check, so repeats do not end a full search but the next new
        // value does. remain then holds what ExtractTag left, not the rest of the text, and the
        // test compares that too. With a limit of 0 the first value found ends the loop.
        if (count == maxValues) {
            break;
        }
        ++count;
        values[count] = value;
    }
    return count;
}

} // namespace

TEST(HTMLReference, TextFromHTMLMatchesTheStepwiseForm)
{
    std::mt19937 random(1);
    // Lone quotes and angle brackets make unclosed tags and quotes that run across several tags.
    const QStringList pieces = {"a",    " ",   "  ",  "<BR>", "<br >", "<P>",      "<p x>",
                                "<TD>", "<LI>", "</UL>", "<B>", "\r\n", "&nbsp;", "\t",
                                "\"",   ">",   "<"};
    for (int i = 0; i < Texts; ++i) {
        const QString text = randomText(random, pieces, 14);
        SCOPED_TRACE(text.toStdString());
        ASSERT_EQ(TextFromHTML(text), stepwiseTextFromHTML(text));
    }
}

TEST(HTMLReference, RemovalsMatchCuttingInPlace)
{
    std::mt19937 random(2);
    // Broken pieces such as "</FO" and "NT>" can join into a tag, also after a removal brings them
    // together.
    const QStringList pieces = {"x",    " ",   "  ",     "<FONT",  "<font face=\"a\">",
                                "<FONT FACE", "=\"b\"", ">",      "</FONT>", "</font>",
                                "<FONT>", "</FO", "NT>",    "\""};
    for (int i = 0; i < Texts; ++i) {
        const QString text = randomText(random, pieces, 12);
        SCOPED_TRACE(text.toStdString());
        ASSERT_EQ(RemoveDoubleTag(text, "FONT", "face"),
                  cutInPlaceRemoveDoubleTag(text, "FONT", "face"));
        ASSERT_EQ(RemoveBetweenTags(text, "font"), cutInPlaceRemoveBetweenTags(text, "font"));
    }
}

TEST(HTMLReference, ExtractAllTagValuesMatchesTheStepwiseForm)
{
    std::mt19937 random(3);
    const QStringList pieces = {"<A HREF=\"1\">", "<a href=\"2\">", "<A HREF=\"3\" X=\"y\">",
                                "<A>",            "</A>",          "<A NAME=\"n\">",
                                "x",              "\"",            ">",
                                " ",              "\r\n",          "<A HREF=unquoted>"};
    // The limit goes up to 4 while the lists have 6 slots, so slots 0 and 5 stay untouched.
    // Comparing whole lists therefore also catches a write outside 1 to maxValues.
    std::uniform_int_distribution<qint32> limit(0, 4);
    for (int i = 0; i < Texts; ++i) {
        const QString text = randomText(random, pieces, 10);
        const qint32 maxValues = limit(random);
        SCOPED_TRACE(text.toStdString());
        // Both kinds of extraction run on the same text and limit, with fresh outputs for each.
        for (const bool doubleTag : {true, false}) {
            QStringList values(6);
            QStringList expectedValues(6);
            QString remain;
            QString expectedRemain;
            const qint32 count =
                doubleTag ? ExtractAllDoubleTagValues(text, "a", "HREF", values, remain, maxValues)
                          : ExtractAllSingleTagValues(text, "a", "HREF", values, remain, maxValues);
            ASSERT_EQ(count, stepwiseExtractAll(doubleTag, text, "a", "HREF", expectedValues,
                                                expectedRemain, maxValues));
            ASSERT_EQ(values, expectedValues);
            ASSERT_EQ(remain, expectedRemain);
        }
    }
}
