// Taking HTML apart: tags, elements, attribute values, META tags.
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include <gtest/gtest.h>

using namespace Quarn2011WebHelpHTML;

TEST(HTMLExtract, ExtractTag)
{
    // A > inside quotes is part of the value, so the first row's tag runs on to the > after
    // b.htm". In the last row the quote never closes, so its > does not count and there is no tag.
    // Text ahead of the tag is dropped, and without a tag the remainder is emptied too.
    const struct {
        const char* name;
        const char* input;
        const char* result;
        const char* remain;
    } rows[] = {
        {"quoted > does not end the tag", "see <A HREF=\"a>b.htm\">link</A>",
         "<A HREF=\"a>b.htm\">", "link</A>"},
        {"first tag", "<P>x<B>", "<P>", "x<B>"},
        {"no closing >", "a <b", "", ""},
        {"no tag", "plain", "", ""},
        {"unbalanced quote runs on", "<A TITLE=\"x>y", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Filled beforehand, so a row without a match proves that the remainder is cleared and not
        // just left alone.
        QString remain = "stale";
        EXPECT_EQ(ExtractTag(QString::fromUtf8(row.input), remain), QString::fromUtf8(row.result));
        EXPECT_EQ(remain, QString::fromUtf8(row.remain));
    }
}

TEST(HTMLExtract, ExtractSingleTag)
{
    // The bare form, as in <HR>, is looked for through the whole input before the form with
    // attributes, so in <HR SIZE="2">a<HR>b the later tag is taken and only "b" remains. The blank
    // after the name belongs to the tag: of the two blanks in <IMG  SRC, one is left when nothing
    // is trimmed. <IMGX> fits neither form, as its name goes on.
    const struct {
        const char* name;
        const char* input;
        const char* tag;
        bool trim, include;
        const char* result;
        const char* remain;
    } rows[] = {
        {"attribute text", "<IMG SRC=\"a.gif\">rest", "IMG", true, false, "SRC=\"a.gif\"", "rest"},
        {"whole tag", "<IMG SRC=\"a.gif\">rest", "IMG", true, true, "<IMG SRC=\"a.gif\">", "rest"},
        {"any case", "x<img src=\"a.gif\">", "IMG", true, false, "src=\"a.gif\"", ""},
        {"trimmed", "<IMG  SRC=\"a\"\r\n >x", "IMG", true, false, "SRC=\"a\"", "x"},
        {"untrimmed", "<IMG  SRC=\"a\"\r\n >x", "IMG", false, false, " SRC=\"a\"\r\n ", "x"},
        {"quoted >", "<IMG ALT=\"a>b\">c", "IMG", true, false, "ALT=\"a>b\"", "c"},
        {"full form has no attributes", "<HR>x", "HR", true, false, "", ""},
        {"full form whole", "<hr>x", "HR", true, true, "<hr>", "x"},
        {"full form wins over an earlier attribute form", "<HR SIZE=\"2\">a<HR>b", "HR", true,
         true, "<HR>", "b"},
        {"longer name is not the tag", "<IMGX>", "IMG", true, true, "", ""},
        {"no closing >", "<IMG SRC=\"a", "IMG", true, false, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QString remain = "stale";
        EXPECT_EQ(ExtractSingleTag(QString::fromUtf8(row.input), row.tag, remain, row.trim,
                                   row.include),
                  QString::fromUtf8(row.result));
        EXPECT_EQ(remain, QString::fromUtf8(row.remain));
    }
}

TEST(HTMLExtract, ExtractDoubleTag)
{
    // Content ends at the first end tag, without counting nested elements, so the outer DIV gives
    // a<DIV>b. The bare start tag is again preferred, even when it comes later: for <TD
    // ALIGN="r">2</TD><TD>3</TD> it lies behind the first </TD>, and the result is empty. When the
    // end tag comes first, asking for the whole element still leaves the text behind that end tag
    // as the remainder; asking for the content clears it.
    const struct {
        const char* name;
        const char* input;
        const char* tag;
        bool trim, include;
        const char* result;
        const char* remain;
    } rows[] = {
        {"trimmed", "<TITLE> My Page </TITLE>rest", "TITLE", true, false, "My Page", "rest"},
        {"untrimmed", "<TITLE> My Page </TITLE>rest", "TITLE", false, false, " My Page ", "rest"},
        {"whole element", "a<TITLE> My Page </TITLE>rest", "TITLE", true, true,
         "<TITLE> My Page </TITLE>", "rest"},
        {"any case", "<b>x</b>", "B", true, false, "x", ""},
        {"nothing between", "<B></B>after", "B", true, false, "", ""},
        {"next cell stays", "<TD>a</TD><TD CLASS=\"c\">b</TD>", "TD", true, false, "a",
         "<TD CLASS=\"c\">b</TD>"},
        {"a later full form wins over an attribute form", "<TD ALIGN=\"r\">2</TD><TD>3</TD>",
         "TD", true, false, "", ""},
        {"attribute form", "<A HREF=\"x\">link</A>tail", "A", true, false, "link", "tail"},
        {"attribute form, empty content", "<A NAME=\"x\"></A>tail", "A", true, false, "",
         "tail"},
        {"quoted > in the start tag", "<A TITLE=\"1>2\">t</A>", "A", true, false, "t", ""},
        {"nested ends at the inner end tag", "<DIV>a<DIV>b</DIV>c</DIV>", "DIV", true, false,
         "a<DIV>b", "c</DIV>"},
        {"end tag first, whole element", "</B>x<B>y</B>", "B", true, true, "", "x<B>y</B>"},
        {"end tag first", "</B>x<B>y</B>", "B", true, false, "", ""},
        {"end tag first, attribute form", "</A>x<A HREF=\"y\">z</A>", "A", true, false, "", ""},
        {"no end tag", "<B>x", "B", true, false, "", ""},
        {"no start tag", "x</B>", "B", true, true, "", ""},
        {"start tag unclosed before the end tag", "<A HREF=\"x</A>", "A", true, false, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QString remain = "stale";
        EXPECT_EQ(ExtractDoubleTag(QString::fromUtf8(row.input), row.tag, remain, row.trim,
                                   row.include),
                  QString::fromUtf8(row.result));
        EXPECT_EQ(remain, QString::fromUtf8(row.remain));
    }
}

TEST(HTMLExtract, WalksAPageThroughTheRemainder)
{
    // The remainder passed back in as the input, the same string for both.
    QString page = "<TR><TD>1</TD><td>2</td><TD>3</TD></TR>";
    QStringList cells;
    // The function must have finished with its input before it writes the remainder, since both
    // are the same string here. After the third cell the page is down to </TR>; the fourth call
    // finds no cell, empties the page and ends the loop. An empty cell would end it as well,
    // because the result looks the same.
    for (QString cell; !(cell = ExtractDoubleTag(page, "td", page)).isEmpty();) {
        cells << cell;
    }
    EXPECT_EQ(cells, QStringList({"1", "2", "3"}));
    EXPECT_EQ(page, "");

    QString remain = "left over";
    ExtractReset(remain);
    EXPECT_EQ(remain, "");
}

TEST(HTMLExtract, ExtractTagValues)
{
    // Names come back in upper case, values as written. A pair needs its quote directly after the
    // equals sign; at the first one without it, reading stops, so A="1" B=2 C="3" yields one pair.
    // A word without a value becomes part of the next name. The limit is checked only after a pair
    // has been read, so a maximum of 0 still gives one.
    const struct {
        const char* name;
        const char* input;
        qint32 max;
        qint32 count;
        QStringList names;
        QStringList values;
    } rows[] = {
        {"two pairs", "<A HREF=\"a.htm\" TARGET=\"_top\">", 10, 2, {"HREF", "TARGET"},
         {"a.htm", "_top"}},
        {"attribute text", "href=\"a\"  alt=\"b c\"", 10, 2, {"HREF", "ALT"}, {"a", "b c"}},
        {"unquoted", "<A HREF=a.htm>", 10, 0, {}, {}},
        {"blank after =", "<A HREF= \"a.htm\">", 10, 0, {}, {}},
        {"bare attribute joins the name", "<OPTION SELECTED NAME=\"x\">", 10, 1,
         {"SELECTED NAME"}, {"x"}},
        {"limit", "A=\"1\" B=\"2\" C=\"3\"", 2, 2, {"A", "B"}, {"1", "2"}},
        {"first pair always read", "A=\"1\" B=\"2\"", 0, 1, {"A"}, {"1"}},
        {"tag without a blank", "<BR>", 10, 0, {}, {}},
        {"unclosed value", "<A HREF=\"a.htm>", 10, 0, {}, {}},
        {"stops at an unquoted value", "A=\"1\" B=2 C=\"3\"", 10, 1, {"A"}, {"1"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Pairs are stored from entry 1 and entry 0 stays unused, so eleven entries hold ten
        // pairs.
        QStringList names(11);
        QStringList values(11);
        ASSERT_EQ(ExtractTagValues(QString::fromUtf8(row.input), names, values, row.max),
                  row.count);
        EXPECT_EQ(names.mid(1, row.count), row.names);
        EXPECT_EQ(values.mid(1, row.count), row.values);
        // The entry after the last pair must still be empty, so nothing was written past the count
        // that was returned.
        EXPECT_EQ(names[row.count + 1], "");
    }

    // Entries beyond the caller's arrays are counted, not written.
    QStringList names(3);
    QStringList values(3);
    // Three entries leave room for pairs 1 and 2, yet the result is 3. A caller must therefore
    // stop at the size of its own array and not at the count alone.
    EXPECT_EQ(ExtractTagValues("A=\"1\" B=\"2\" C=\"3\"", names, values), 3);
    EXPECT_EQ(names, QStringList({"", "A", "B"}));
    EXPECT_EQ(values, QStringList({"", "1", "2"}));
}

TEST(HTMLExtract, ExtractTagValueReadsTenPairs)
{
    // Builds twelve pairs, A1="v1" to A12="v12"; arg puts the number in both places of the
    // pattern.
    QString tag = "<X";
    for (int i = 1; i <= 12; ++i) {
        tag += QStringLiteral(" A%1=\"v%1\"").arg(i);
    }
    tag += ">";
    // Only the first ten pairs are read: A10 is found and A11 is treated as absent. The case of
    // the name asked for does not matter.
    EXPECT_EQ(ExtractTagValue(tag, "a10"), "v10");
    EXPECT_EQ(ExtractTagValue(tag, "A11"), "");
    EXPECT_EQ(ExtractTagValue(tag, "A12"), "");
    EXPECT_EQ(ExtractTagValue("<A href=\"x\">", "HREF"), "x");
    // The search goes by attribute names only, so a value that reads href is no match.
    EXPECT_EQ(ExtractTagValue("<A TITLE=\"href\">", "HREF"), "");
    EXPECT_EQ(ExtractTagValue("<A HREF=\"x\">", "ALT"), "");
}

TEST(HTMLExtract, ExtractMetaTagValues)
{
    // Succeeds only if both name and content have text, in either order. Otherwise both results
    // are emptied, even when one was found: the refresh row has the content 5 but no name, and
    // returns neither.
    const struct {
        const char* name;
        const char* tag;
        bool found;
        const char* metaName;
        const char* content;
    } rows[] = {
        {"both", "<META NAME=\"keywords\" CONTENT=\"a, b\">", true, "keywords", "a, b"},
        {"lower case", " <meta content=\"y\" name=\"x\"> ", true, "x", "y"},
        {"empty content", "<META NAME=\"keywords\" CONTENT=\"\">", false, "", ""},
        {"no name", "<META HTTP-EQUIV=\"refresh\" CONTENT=\"5\">", false, "", ""},
        {"blank", "   ", false, "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QString name = "stale";
        QString content = "stale";
        EXPECT_EQ(ExtractMetaTagValues(QString::fromUtf8(row.tag), name, content), row.found);
        EXPECT_EQ(name, QString::fromUtf8(row.metaName));
        EXPECT_EQ(content, QString::fromUtf8(row.content));
    }
}

TEST(HTMLExtract, ExtractMetaTag)
{
    const QString head = "<HEAD><META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html\">"
                         "<META NAME=\"author\" CONTENT=\"me\">\r\n"
                         "<meta name=\"keywords\" content=\"k1, k2\"></HEAD>rest";
    // METAs with another name are skipped, and the remainder begins right after the one that
    // matched. The remainder also tells two empty results apart: a match with empty content leaves
    // "x", while a name that is missing leaves nothing.
    const struct {
        const char* name;
        QString input;
        const char* tag;
        const char* result;
        QString remain;
    } rows[] = {
        {"any case", head, "Keywords", "k1, k2", "</HEAD>rest"},
        {"earlier tag", head, "AUTHOR", "me",
         "\r\n<meta name=\"keywords\" content=\"k1, k2\"></HEAD>rest"},
        {"missing", head, "robots", "", ""},
        {"empty content", "<META NAME=\"a\" CONTENT=\"\">x", "a", "", "x"},
        {"a META without attributes ends the search", "<META><META NAME=\"a\" CONTENT=\"b\">",
         "a", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QString remain = "stale";
        EXPECT_EQ(ExtractMetaTag(row.input, row.tag, remain), QString::fromUtf8(row.result));
        EXPECT_EQ(remain, row.remain);
    }
}

TEST(HTMLExtract, ExtractAllTagValuesGathersDistinctValues)
{
    const QString page = "<P><A HREF=\"a.htm\">A</A> <A NAME=\"top\">T</A> <A HREF=\"b.htm\">B</A> "
                         "<a href=\"a.htm\">again</a> <A HREF=\"A.htm\">case</A></P>";
    // Entry 0 is unused, so four entries hold three values. The anchor with only a NAME adds
    // nothing and the second a.htm is a repeat, but A.htm counts separately because values are
    // compared with case.
    QStringList values(4);
    QString remain = "stale";
    EXPECT_EQ(ExtractAllDoubleTagValues(page, "A", "HREF", values, remain), 3);
    EXPECT_EQ(values, QStringList({"", "a.htm", "b.htm", "A.htm"}));
    EXPECT_EQ(remain, "");

    // Stopped by the limit, the remainder is what followed the last start tag.
    values = QStringList(4);
    // The limit takes effect when a second distinct value turns up: b.htm is reached but not
    // stored. The remainder is therefore the end of that one element and not the rest of the page,
    // so it cannot be used to carry on from there.
    EXPECT_EQ(ExtractAllDoubleTagValues(page, "a", "href", values, remain, 1), 1);
    EXPECT_EQ(values, QStringList({"", "a.htm", "", ""}));
    EXPECT_EQ(remain, "B</A>");

    // More values than the array holds: counted, not written.
    values = QStringList(2);
    // Two entries have room for a single value, but the count is still 3.
    EXPECT_EQ(ExtractAllDoubleTagValues(page, "A", "HREF", values, remain), 3);
    EXPECT_EQ(values, QStringList({"", "a.htm"}));

    const QString images =
        "<IMG SRC=\"1.gif\"><IMG SRC=\"2.gif\" ALT=\"x\"><IMG><IMG SRC=\"1.gif\">";
    values = QStringList(5);
    // The bare <IMG> is preferred over the two tags ahead of it, which are passed over with their
    // values. Only the last tag follows it, giving the single value 1.gif.
    EXPECT_EQ(ExtractAllSingleTagValues("\r\n" + images, "IMG", "SRC", values, remain), 1);
    EXPECT_EQ(values[1], "1.gif"); // "<IMG>" is taken first, then only what follows it
    // Cut off before the bare <IMG>, the same text holds only tags with attributes, and both
    // values are gathered in page order.
    EXPECT_EQ(ExtractAllSingleTagValues(images.left(images.indexOf("<IMG>")), "IMG", "SRC",
                                        values, remain),
              2);
    EXPECT_EQ(values.mid(1, 2), QStringList({"1.gif", "2.gif"}));
}
