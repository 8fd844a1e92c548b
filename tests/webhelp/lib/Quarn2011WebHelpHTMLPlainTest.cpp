// Plain text from HTML, durations, and the removal of comments and tags.
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <gtest/gtest.h>

using namespace Quarn2011WebHelpHTML;

namespace {

// Calls InitEntityTable before each test, so no test relies on another having run first. It
// therefore has to bear repeated calls in one process.
class HTMLPlain : public ::testing::Test {
protected:
    void SetUp() override { Quarn2011WebHelpSubs::InitEntityTable(); }
};

// Input and output are UTF-8 literals that are converted where they are used.
struct Case {
    const char* name;
    const char* input;
    const char* output;
};

} // namespace

// Breaks are gathered from the tags and then reduced. In the list row, UL and the first LI ask for
// three breaks before "a", but breaks at either end of the text are trimmed, so just the one
// between the items is left. Entities other than &nbsp; stay encoded.
TEST_F(HTMLPlain, TextFromHTML)
{
    const Case rows[] = {
        {"paragraph and break", "<P>One<BR>Two</P>", "One\r\nTwo"},
        {"list", "<UL><LI>a<LI>b</UL>", "a\r\nb"},
        {"at most two breaks", "a<BR><BR><BR><BR>b", "a\r\n\r\nb"},
        {"blanks around breaks", "a  <BR>  <br> b", "a\r\n\r\nb"},
        {"non-breaking blanks", "&nbsp;a&nbsp;&nbsp;b ", "a b"},
        {"only this case of nbsp", "a&NBSP;b", "a&NBSP;b"},
        {"cells and rows", "<TABLE><TR><TD>1<TD ALIGN=\"right\">2<TR><TD>3</TABLE>",
         "1 2\r\n3"},
        {"other entities stay", "&amp;lt; &copy;", "&amp;lt; &copy;"},
        {"P with attributes adds nothing", "a<P CLASS=\"x\">b", "ab"},
        {"comment", "a<!-- c -->b", "ab"},
        {"quoted >", "<A TITLE=\"x>y\">link</A>", "link"},
        {"unclosed tag drops the rest", "a < b", "a"},
        {"source line breaks stay", "line1\r\nline2", "line1\r\nline2"},
        {"tab stays", "a\t<BR>b", "a\t\r\nb"},
        {"nothing left", "  <P>  <BR> ", ""},
        {"empty", "", ""},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TextFromHTML(QString::fromUtf8(row.input)), QString::fromUtf8(row.output));
    }
}

// The first flag turns source line breaks into blanks and merges double blanks; the second decodes
// entities and indents list items by two blanks. The first item's indent disappears with the
// trimming. Decoding comes after the tags are gone and makes a single pass, so "&amp;lt;" becomes
// "&lt;" and not "<".
TEST_F(HTMLPlain, ExtractContent)
{
    const struct {
        const char* name;
        const char* input;
        bool removeDouble, removeSpecials;
        const char* output;
    } rows[] = {
        {"list items indented", "<UL><LI>a<LI>b</UL>", true, true, "a\r\n  b"},
        {"list without specials", "<UL><LI>a<LI>b</UL>", true, false, "a\r\nb"},
        {"one pass over entities", "&amp;lt; &amp;amp;", true, true, "&lt; &amp;"},
        {"entities", "Tom &amp; Jerry &copy; &euro;&lt;", true, true,
         "Tom & Jerry \u00A9 \u20AC<"},
        {"entities kept", "Tom &amp; Jerry", true, false, "Tom &amp; Jerry"},
        {"unknown entity", "&bogus; &amp", true, true, "&bogus; &amp"},
        {"source breaks as blanks", "a\r\nb  c", true, true, "a b c"},
        {"source breaks kept", "a\r\nb  c", false, true, "a\r\nb  c"},
        {"double blanks kept without RemoveDouble", "a  <BR>  b  c", false, true, "a\r\nb  c"},
        {"leading nbsp trimmed", "&nbsp;x", true, true, "x"},
        {"decoded text is not a tag", "<P>x</P>&lt;P&gt;", true, true, "x<P>"},
        {"empty", "<P></P>", true, true, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ExtractContent(QString::fromUtf8(row.input), row.removeDouble,
                                 row.removeSpecials),
                  QString::fromUtf8(row.output));
    }
}

// Fields count from the right as seconds, minutes and hours: "1:02:03" is 3600 + 120 + 3 = 3723,
// and a field may exceed 59, so "1:75" is 60 + 75 = 135. The limit is the largest qint32: 596523
// hours and 14 minutes are 2147483640 seconds, so 7 more just fit and 8 give 0. Malformed input
// gives 0 too, so a caller cannot tell it from a true zero.
TEST_F(HTMLPlain, SecondsFromText)
{
    const struct {
        const char* input;
        qint32 seconds;
    } rows[] = {
        {"1:02:03", 3723},     {":30", 30},          {"5:", 300},
        {"1 h", 0},            {"<B>90</B>", 90},    {"1:75", 135},
        {" 45 ", 45},          {"1::", 3600},        {"::5", 5},
        {"", 0},               {"::", 0},            {"1:2:3:4", 0},
        {"-5", 0},             {"1.5", 0},           {"2147483647", 2147483647},
        {"2147483648", 0},     {"596523:14:07", 2147483647},
        {"596523:14:08", 0},   {"99999999999999999999999", 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(SecondsFromText(QString::fromUtf8(row.input)), row.seconds);
    }
}

// A comment with no blanks next to its markers is left in the text, and one without an end takes
// the remainder with it.
TEST_F(HTMLPlain, RemoveComments)
{
    const Case rows[] = {
        {"comment", "a<!-- x -->b", "ab"},
        {"unclosed drops the rest", "a<!-- x", "a"},
        {"without blanks stays", "a<!--x-->b", "a<!--x-->b"},
        {"empty comment", "<!-- -->x", "x"},
        {"two comments", "1<!-- a -->2<!-- b -->3", "123"},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RemoveComments(QString::fromUtf8(row.input)), QString::fromUtf8(row.output));
    }
    // The flag trims the ends of the result; the blank after the comment is inside the text and
    // stays. By default the ends are left as they are.
    EXPECT_EQ(RemoveComments("  a<!-- x --> b ", true), "a b");
    EXPECT_EQ(RemoveComments("  a  "), "  a  ");
}

// The block goes together with its tags, whatever their case, but the start tag must have no
// attributes. An empty tagEnd means the closing form of the same tag, while a given one is matched
// as an opening tag: "TR" ends the block at "<TR>". A start without a later end stays.
TEST_F(HTMLPlain, RemoveBetweenTags)
{
    const struct {
        const char* name;
        const char* input;
        const char* tag;
        const char* tagEnd;
        const char* output;
    } rows[] = {
        {"script", "a<SCRIPT>x</SCRIPT>b", "script", "", "ab"},
        {"start tag with attributes stays", "a<SCRIPT LANGUAGE=\"j\">x</SCRIPT>b", "SCRIPT", "",
         "a<SCRIPT LANGUAGE=\"j\">x</SCRIPT>b"},
        {"every block", "a<X>1</X>b<x>2</x>c", "X", "", "abc"},
        {"own end tag", "a<TD>x<TR>b", "TD", "TR", "ab"},
        {"no end tag", "a<X>1", "X", "", "a<X>1"},
        {"end tag before start", "</X>a<X>b", "X", "", "</X>a<X>b"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RemoveBetweenTags(QString::fromUtf8(row.input), row.tag, row.tagEnd),
                  QString::fromUtf8(row.output));
    }
    EXPECT_EQ(RemoveBetweenTags(" a<X>1</X> ", "X", "", true), "a");
}

// Here the tags go and the text between them stays. With a subTag, case is ignored and the start
// tag must carry that attribute; a missing end tag does not save the start tag. With an empty
// subTag the case must match and attributes protect the start tag, though not the end tag.
TEST_F(HTMLPlain, RemoveDoubleTag)
{
    const struct {
        const char* name;
        const char* input;
        const char* tag;
        const char* subTag;
        const char* output;
    } rows[] = {
        {"font with face", "a<FONT FACE=\"Arial\">text</FONT>b", "FONT", "face", "atextb"},
        {"double blank", "<FONT  FACE=\"x\">a</FONT>", "FONT", "FACE", "a"},
        {"other attribute stays", "<FONT SIZE=\"2\">a</FONT>", "FONT", "FACE",
         "<FONT SIZE=\"2\">a</FONT>"},
        {"nested", "<FONT FACE=\"a\"><FONT FACE=\"b\">x</FONT></FONT>y", "FONT", "FACE", "xy"},
        {"several", "<FONT FACE=\"a\">x</FONT> <font face=\"b\">y</font>", "FONT", "FACE",
         "x y"},
        {"no > after the start tag", "a<FONT FACE=\"x", "FONT", "FACE", "a<FONT FACE=\"x"},
        {"no end tag", "<FONT FACE=\"x\">a", "FONT", "FACE", "a"},
        {"exact case without SubTag", "<FONT>a</FONT><font>b</font>", "FONT", "",
         "a<font>b</font>"},
        {"attributes stay without SubTag", "<FONT FACE=\"x\">a</FONT>", "FONT", "",
         "<FONT FACE=\"x\">a"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RemoveDoubleTag(QString::fromUtf8(row.input), row.tag, row.subTag),
                  QString::fromUtf8(row.output));
    }
    EXPECT_EQ(RemoveDoubleTag(" <B>x</B> ", "B", "", true), "x");
}
