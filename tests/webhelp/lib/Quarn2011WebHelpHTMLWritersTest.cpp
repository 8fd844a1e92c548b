/*
 * Compares the HTML text that the writer functions return with exact literals, so a changed quote,
 * blank or letter case fails. Tables of rows feed the functions, and a trace adds the row's name
 * or input to a failure's output. The fixture fills the entity table before each test. The last
 * test works on a temporary folder instead: the writers get a LocalFileTest whose callback
 * collects the paths of targets that are not there, and the list is cleared between the steps.
 */
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "tests/support/TestSupport.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <gtest/gtest.h>

using namespace Quarn2011WebHelpHTML;
namespace HelperSubs = Quarn2011WebHelpHelperSubs;

namespace {

// SetUp runs before each test of the fixture, so a test also works when it is run alone or in
// another order.
class HTMLWriters : public ::testing::Test {
protected:
    void SetUp() override { Quarn2011WebHelpSubs::InitEntityTable(); }
};

// Decodes as UTF-8, so the two bytes \xc3\xa9 in a table become the one character é; read as
// Latin-1 they would become two.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

TEST_F(HTMLWriters, WritersGiveTheirTags)
{
    // The actual column is computed while the table is built, before the loop sets a trace, so a
    // writer that crashes leaves no row name in the output.
    const struct {
        const char* name;
        // An empty optional argument drops its attribute: an empty face with size 2 gives a FONT
        // tag holding SIZE alone. CreateImage still writes SRC when it is empty, and BORDER is 0
        // unless a border is passed. Values and texts go in as they are, so a caller has to escape
        // them first.
        QString actual;
        const char* expected;
    } rows[] = {
        {"anchor", CreateAnchor("top"), "<A NAME=\"top\">"},
        {"break", CreateBreak(), "<BR>"},
        {"font face", Quarn2011WebHelpSubs::CreateFontStart("Arial"), "<FONT FACE=\"Arial\">"},
        {"font size", Quarn2011WebHelpSubs::CreateFontStart("", "2"), "<FONT SIZE=\"2\">"},
        {"font all", Quarn2011WebHelpSubs::CreateFontStart("Arial", "2", "#ff0000"),
         "<FONT FACE=\"Arial\" SIZE=\"2\" COLOR=\"#ff0000\">"},
        {"font none", Quarn2011WebHelpSubs::CreateFontStart(""), "<FONT>"},
        {"font end", CreateFontEnd(), "</FONT>"},
        {"colour", CreateStringColour("Hi", "red"), "<FONT COLOR=\"red\">Hi</FONT>"},
        {"colour, all styles", CreateStringColour("a<b", "", true, true, true),
         "<FONT><B><I><U>a<b</U></I></B></FONT>"},
        {"colour, empty text", CreateStringColour("", "red", true), ""},
        {"image", HelperSubs::CreateImage("a.gif"), "<IMG SRC=\"a.gif\" BORDER=\"0\">"},
        {"image, border and align", HelperSubs::CreateImage("a.gif", "", "2", "", "", "left"),
         "<IMG SRC=\"a.gif\" BORDER=\"2\" ALIGN=\"left\">"},
        {"image, all", HelperSubs::CreateImage("a.gif", "A picture", "1", "10", "20", "right"),
         "<IMG SRC=\"a.gif\" ALT=\"A picture\" BORDER=\"1\" WIDTH=\"10\" HEIGHT=\"20\" "
         "ALIGN=\"right\">"},
        {"image, empty", HelperSubs::CreateImage(""), "<IMG SRC=\"\" BORDER=\"0\">"},
        {"line", CreateLine(), "<HR HEIGHT=\"4\" WIDTH=\"100%\">"},
        {"line, colour only", CreateLine("", "", "red"), "<HR COLOR=\"red\">"},
        {"line, nothing", CreateLine("", ""), "<HR>"},
        {"link", HelperSubs::CreateLink("x.html", "Go"), "<A HREF=\"x.html\"><B>Go</B></A>"},
        {"link, italic in a new window", HelperSubs::CreateLink("x.html", "Go", false, true, true),
         "<A HREF=\"x.html\" TARGET=\"_blank\"><I>Go</I></A>"},
        {"link title", HelperSubs::CreateLinkTitle("x.html", "Go", "T", true, false, true),
         "<A HREF=\"x.html\" TITLE=\"T\" TARGET=\"_blank\"><B>Go</B></A>"},
        {"link, values unescaped", HelperSubs::CreateLinkTitle("a?b=\"c\"", "<i>", "x&y", false),
         "<A HREF=\"a?b=\"c\"\" TITLE=\"x&y\"><i></A>"},
        {"ordered list", CreateListStart(true) + CreateListEnd(true), "<OL></OL>"},
        {"unordered list", CreateListStart(false) + CreateListEnd(false), "<UL></UL>"},
        {"list item", CreateListItem("one"), "<LI>one</P>"},
        {"list item, no space", CreateListItem("one", false), "<LI>one"},
        {"list item, empty", CreateListItem(""), ""},
        {"meta", CreateMeta("keywords", "a, b"), "<META NAME=\"keywords\" CONTENT=\"a, b\">"},
        {"client pull", CreateMetaClientPull(5, "next.html"),
         "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"5;URL='next.html'\">"},
        {"client pull, negative", CreateMetaClientPull(-1, ""),
         "<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"-1;URL=''\">"},
        {"paragraph", CreateParagraph("\r\n  Text \r\n"), "<P>Text</P>"},
        {"paragraph, centred", CreateParagraph("Text", true), "<CENTER><P>Text</P></CENTER>"},
        {"paragraph tags", CreateParagraphStart() + CreateParagraphEnd(), "<P></P>"},
        {"fixed", CreateParagraphFixed("<FONT FACE=\"Courier\">", " a\r\n b "),
         "<FONT FACE=\"Courier\"><PRE> a\r\n b </PRE></FONT>"},
        {"fixed, no font", CreateParagraphFixed("", "a"), "<PRE>a</PRE>"},
        {"spaces", CreateSpaces(3), "&nbsp;&nbsp;&nbsp;"},
        {"no spaces", CreateSpaces(0), ""},
        {"negative spaces", CreateSpaces(-3), ""},
        {"non-breaking spaces", NonBreakingSpaces(2), "&nbsp;&nbsp;"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, text(row.expected));
    }
}

// AddHTMLTag edits its first argument in place. An attribute counts as present when its name
// stands as a whole word with an equals sign, in any letter case; then the text stays as it was
// and the new value is dropped. MAXWIDTH therefore does not hide a missing WIDTH.
TEST_F(HTMLWriters, AddHTMLTagAddsAnAttributeOnce)
{
    const struct {
        const char* name;
        const char* tag;
        const char* attribute;
        // An empty value adds the bare name without an equals sign, which is why NOWRAP is not
        // recognised the second time and gets doubled.
        const char* value;
        // In the row about trimming only the leading blanks go. The two blanks at the end stay and
        // the separator is added after them, which makes three before BORDER.
        const char* expected;
    } rows[] = {
        {"present, other case", "<TD WIDTH=\"5\"", "width", "9", "<TD WIDTH=\"5\""},
        {"present at the start", "width=\"5\" ALIGN=\"left\"", "WIDTH", "9",
         "width=\"5\" ALIGN=\"left\""},
        {"name inside another name", "<TD MAXWIDTH=\"5\"", "WIDTH", "9",
         "<TD MAXWIDTH=\"5\" WIDTH=\"9\""},
        {"empty text, no value", "", "NOWRAP", "", "NOWRAP"},
        {"empty text, value", "", "ALIGN", "right", "ALIGN=\"right\""},
        {"a bare attribute is never found", "NOWRAP", "NOWRAP", "", "NOWRAP NOWRAP"},
        {"blanks trimmed", "  <IMG SRC=\"a\"  ", "BORDER", "0", "<IMG SRC=\"a\"   BORDER=\"0\""},
        {"value unescaped", "<A", "TITLE", "a\"b", "<A TITLE=\"a\"b\""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row needs its own modifiable copy, because the call changes the text it is given.
        QString tag = text(row.tag);
        AddHTMLTag(tag, text(row.attribute), text(row.value));
        EXPECT_EQ(tag, text(row.expected));
    }
}

// A description with line breaks becomes one link per line. The breaks, and the blanks or
// non-breaking spaces around a line's text, stay outside the links, and everything from the first
// paragraph end onward is left unlinked.
TEST_F(HTMLWriters, LinkTitleSplitKeepsBreaksOutsideTheLinks)
{
    // The expected links come from CreateLinkTitle itself, so this test checks only where the text
    // is cut. The form of the tag is fixed by the literal rows of the first test. Bold is off here
    // and must be off in the call below as well.
    const auto link = [](const char* description) {
        return HelperSubs::CreateLinkTitle("x.html", text(description), "T", false);
    };
    const struct {
        const char* description;
        // Breaks and non-breaking spaces come back in one spelling whatever the input's case, but
        // text after the paragraph end keeps its own. A line holding only blanks gets no link,
        // while a wholly empty description still gives one link with empty text.
        QString expected;
    } rows[] = {
        {"One</P>More", link("One") + "</P>More"},
        {"One", link("One")},
        {"One<BR> Two&nbsp;", link("One") + "<BR>" + " " + link("Two") + "&nbsp;"},
        {"<BR>Two", "<BR>" + link("Two")},
        {"One<br>Two</p><BR>After", link("One") + "<BR>" + link("Two") + "</p><BR>After"},
        {"&NBSP; One &nbsp;<BR><BR>", "&nbsp; " + link("One") + " &nbsp;<BR>" + "<BR>"},
        {"A<BR> &nbsp; <BR>B", link("A") + "<BR>" + " &nbsp; <BR>" + link("B")},
        {"", link("")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.description);
        EXPECT_EQ(HelperSubs::CreateLinkTitleSplit("x.html", text(row.description), "T", false),
                  row.expected);
    }
}

// Unlike the tag writers, this function escapes its text: an ampersand becomes an entity, and so
// do a less-than sign and ©.
TEST_F(HTMLWriters, ParagraphsFromText)
{
    const struct {
        const char* name;
        const char* input;
        // With breaks on, line ends become BR tags inside one paragraph; off, each starts a new
        // paragraph. With multiple off, a run of line ends counts once, so a, two returns and b
        // give two paragraphs, and with it on three, the middle one empty. The last two flags drop
        // returns or line feeds beforehand; a line end of both characters would otherwise count as
        // two.
        bool breaks, multiple, ignoreReturn, ignoreLineFeed;
        const char* expected;
    } rows[] = {
        {"defaults", "A & B\r\n\r\nC", false, false, false, true,
         "<P>A &amp; B</P>\r\n\r\n<P>C</P>"},
        {"entities", "x<y \xc2\xa9", false, false, false, true, "<P>x&lt;y &copy;</P>"},
        {"breaks", "a\rb\r\rc", true, false, false, true, "<P>a<BR>\r\nb<BR>\r\nc</P>"},
        {"breaks, multiple", "a\r\rb", true, true, false, true, "<P>a<BR>\r\n<BR>\r\nb</P>"},
        {"multiple paragraphs", "a\r\rb", false, true, false, true,
         "<P>a</P>\r\n\r\n<P></P>\r\n\r\n<P>b</P>"},
        {"a blank between line ends", "a\r \rb", true, false, false, true,
         "<P>a<BR>\r\n <BR>\r\nb</P>"},
        {"line feeds, returns ignored", "a\r\nb\n\nc", true, false, true, false,
         "<P>a<BR>\r\nb<BR>\r\nc</P>"},
        {"both ignored", "a\r\nb", false, false, true, true, "<P>ab</P>"},
        {"empty", "", false, false, false, true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A blank between two returns ends the run, so both returns count even with multiple off,
        // and the blank survives as a line of its own.
        EXPECT_EQ(CreateParagraphsFromText(text(row.input), row.breaks, row.multiple,
                                           row.ignoreReturn, row.ignoreLineFeed),
                  text(row.expected));
    }
}

TEST_F(HTMLWriters, AnchorNamesAndZeroBlanks)
{
    // Tags are removed, letters become capitals, and blanks and signs turn into hyphens, a run of
    // them into one. A name that does not begin with a letter gets X- in front. That prefix is not
    // merged with a hyphen of the name: -abc gives X--ABC, although a--b gives A-B.
    const struct {
        const char* heading;
        const char* expected;
    } anchors[] = {
        {"1. Getting started & more", "X-1.-GETTING-STARTED-MORE"},
        {"<B>Intro</B>", "INTRO"},
        {"  ", ""},
        {"-abc", "X--ABC"},
        {"Caf\xc3\xa9 au lait", "CAF-AU-LAIT"},
        {"a--b", "A-B"},
        {"Version 2.0", "VERSION-2.0"},
    };
    for (const auto& row : anchors) {
        SCOPED_TRACE(row.heading);
        EXPECT_EQ(HelperSubs::CreateAnchorName(text(row.heading)), text(row.expected));
    }

    // A value is blanked when, apart from outer blanks, it holds nothing but zeros and at most one
    // delimiter; otherwise it comes back untouched, outer blanks included. With the delimiter 00,
    // the text 000 holds it at positions 0 and 1, so the count is two and the text stays.
    const struct {
        const char* value;
        const char* delimiter;
        const char* expected;
    } zeros[] = {
        {"0", ".", ""},        {" 0.00 ", ".", ""},     {"000", ".", ""},      {".", ".", ""},
        {"   ", ".", ""},      {"0.0.0", ".", "0.0.0"}, {"-0", ".", "-0"},     {"0.5", ".", "0.5"},
        {" 12 ", ".", " 12 "}, {"0,00", ",", ""},       {"0.00", ",", "0.00"}, {"0", "", ""},
        // A delimiter of two characters, its occurrences counted as they overlap.
        {"0..0", "..", ""},    {"...", "..", "..."},    {"000", "00", "000"},
    };
    for (const auto& row : zeros) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(HelperSubs::CreateZeroBlank(text(row.value), text(row.delimiter)),
                  text(row.expected));
    }
}

TEST_F(HTMLWriters, MissingLocalFilesAreReported)
{
    quarntest::TempDir help;
    quarntest::writeAll(help.file("there.html"), "x");
    quarntest::writeAll(help.file("there.gif"), "x");
    QStringList missing;
    // Directory is the base for relative targets, and Missing receives the full path built from
    // it.
    HelperSubs::LocalFileTest test;
    test.Directory = help.path();
    test.Missing = [&missing](const QString& path) { missing.append(path); };

    // Only local targets that are not there.
    for (const char* target :
         {"#top", "MAILTO:someone", "mailto:a@b.c", "http://host/none.html", "there.html", ""}) {
        SCOPED_TRACE(target);
        HelperSubs::CreateLinkTitle(text(target), "Go", QString(), true, false, false, test);
        // The list is not cleared inside the loop, so a wrong report fails this row and the rows
        // after it.
        EXPECT_TRUE(missing.isEmpty());
    }
    const QString link = HelperSubs::CreateLink("none.html#part", "Go", true, false, false, test);
    EXPECT_EQ(link, "<A HREF=\"none.html#part\"><B>Go</B></A>");
    // The tag is written although its target is missing, and the path is reported with the anchor
    // still on it.
    EXPECT_EQ(missing, QStringList{help.file("none.html#part")});
    missing.clear();

    HelperSubs::CreateImage("there.gif", "", "", "", "", "", test);
    HelperSubs::CreateImage("http://host/none.gif", "", "", "", "", "", test);
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_EQ(HelperSubs::CreateImage("none.gif", "", "", "", "", "", test),
              "<IMG SRC=\"none.gif\" BORDER=\"0\">");
    EXPECT_EQ(missing, QStringList{help.file("none.gif")});
    missing.clear();

    // Remote help has no local files for bare names; absolute paths are still local.
    test.Remote = true;
    HelperSubs::CreateImage("none.gif", "", "", "", "", "", test);
    EXPECT_TRUE(missing.isEmpty());
    HelperSubs::CreateImage(help.file("none.gif"), "", "", "", "", "", test);
    EXPECT_EQ(missing, QStringList{help.file("none.gif")});
    missing.clear();
    // Left on, Remote would keep the next step from reporting its bare name.
    test.Remote = false;

    // Each line of a split link is tested on its own.
    HelperSubs::CreateLinkTitleSplit("none.html", "One<BR>Two", "", true, false, false, test);
    // Two lines give two links to the same target, and repeated paths are not merged, so the path
    // appears twice.
    EXPECT_EQ(missing, QStringList({help.file("none.html"), help.file("none.html")}));
    missing.clear();

    // Without the callback (the tests switched off) nothing is tested.
    test.Missing = nullptr;
    // Directory is still set and Remote is off, so the absent callback alone keeps these two calls
    // silent.
    HelperSubs::CreateLink("none.html", "Go", true, false, false, test);
    HelperSubs::CreateImage("none.gif", "", "", "", "", "", test);
    EXPECT_TRUE(missing.isEmpty());
}

} // namespace
