// Text into HTML, URL and script text.
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <gtest/gtest.h>

using namespace Quarn2011WebHelpHTML;
using namespace Qt::StringLiterals;

namespace {

// The conversions depend on the shared entity table, so it is set up before each test and no test
// relies on another having run first.
class HTMLText : public ::testing::Test {
protected:
    void SetUp() override { Quarn2011WebHelpSubs::InitEntityTable(); }
};

// Builds the fixed frame round the argument of document.write. The body goes in as it is, so the
// rows bring their own apostrophes and plus signs.
QString script(const QString& body)
{
    return QStringLiteral("<SCRIPT language=\"JavaScript\"><!-- Begin\r\ndocument.write(") + body +
           QStringLiteral(");\r\n// End --></SCRIPT>");
}

} // namespace

TEST_F(HTMLText, CreateStringWritesEntitiesAndWraps)
{
    // The text is converted first and wrapped afterwards, so the tags themselves are not escaped;
    // bold is outermost and underline innermost. Characters outside the table, such as é or a line
    // end, are copied. The last row lists all 19 characters that the table is expected to convert.
    const struct {
        const char* name;
        const char* input;
        bool bold, italic, underline;
        const char* output;
    } rows[] = {
        {"entities", "Tom & Jerry <1\u00B0>", false, false, false,
         "Tom &amp; Jerry &lt;1&deg;&gt;"},
        {"blank kept", "a b", false, false, false, "a b"},
        {"all three", "x", true, true, true, "<B><I><U>x</U></I></B>"},
        {"bold only", "x", true, false, false, "<B>x</B>"},
        {"entities inside the tags", "<x>", true, false, false, "<B>&lt;x&gt;</B>"},
        {"italic and underline", "x", false, true, true, "<I><U>x</U></I>"},
        {"empty gives no tags", "", true, true, true, ""},
        {"euro and quotes", "\u20AC5 \"q\"", false, false, false, "&euro;5 &quot;q&quot;"},
        {"others copied", "\u00E9, \u00FC!\r\n'", false, false, false, "\u00E9, \u00FC!\r\n'"},
        {"every table character",
         "&\u00A2\u00A9\u00B0\u00BC\u00BD\u00BE><\u00B5\u00B7\u00B6\u00B1\u00A3\"\u00AE\u00A7"
         "\u20AC\u00A5",
         false, false, false,
         "&amp;&cent;&copy;&deg;&frac14;&frac12;&frac34;&gt;&lt;&micro;&middot;&para;&plusmn;"
         "&pound;&quot;&reg;&sect;&euro;&yen;"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CreateString(QString::fromUtf8(row.input), row.bold, row.italic, row.underline),
                  QString::fromUtf8(row.output));
    }
}

TEST_F(HTMLText, WrappersDoNotConvert)
{
    // These take text that is HTML already, so a caller with plain text has to convert it first.
    // Empty text gives no pair of empty tags.
    EXPECT_EQ(CreateStringBold("a&b"), "<B>a&b</B>");
    EXPECT_EQ(CreateStringItalic("a<b"), "<I>a<b</I>");
    EXPECT_EQ(CreateStringUnderline("x"), "<U>x</U>");
    EXPECT_EQ(CreateStringBold(""), "");
    EXPECT_EQ(CreateStringItalic(""), "");
    EXPECT_EQ(CreateStringUnderline(""), "");
}

TEST_F(HTMLText, CreateStringURLEncodesTheTable)
{
    // Encoding is a single pass that does not recognise earlier encoding: the percent sign of
    // "%20" becomes "%25", giving "%2520". Text must therefore be passed in unencoded. Characters
    // outside the table, such as +, é and the tab, go through unchanged.
    const struct {
        const char* input;
        const char* output;
    } rows[] = {
        {"a b,c", "a%20b%2Cc"},
        {"100%", "100%25"},
        {"a+b", "a+b"},
        {"%20", "%2520"},
        {" /?:;&@=#%><{}[]\",`^~\\|",
         "%20%2F%3F%3A%3B%26%40%3D%23%25%3E%3C%7B%7D%5B%5D%22%2C%60%5E%7E%5C%7C"},
        {"-._+!$'()*\u00E9\t", "-._+!$'()*\u00E9\t"},
        {"", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(CreateStringURL(QString::fromUtf8(row.input)), QString::fromUtf8(row.output));
    }
}

TEST_F(HTMLText, CreateStringJavaScriptSplitsAndEscapes)
{
    // The text is cut at . _ : and @, and each of these becomes a string of its own, so a mail
    // address does not appear in one piece in the page source. A separator at the end of longer
    // text adds no empty string, while a lone one is followed by ''.
    const struct {
        const char* name;
        const char* input;
        // Escapes are doubled once for C++: the row "backslash" expects 'a\\' in the script, which
        // the browser reads as a single backslash after the a. The carriage return gives the \n
        // and the line feed is dropped, so "<" and "/" parted by a line feed meet in the output
        // and need the same escape as "</".
        const char* body;
    } rows[] = {
        {"one character", "x", "'x'"},
        {"splits", "x.y_z", "'x' + '.' + 'y' + '_' + 'z'"},
        {"split first", ":x", "':' + 'x'"},
        {"two splits in a row", "a.:b", "'a' + '.' + ':' + 'b'"},
        {"split last", "ab.", "'ab' + '.'"},
        {"only a split", ".", "'.' + ''"},
        {"mail link", "mailto:jo@x.com",
         "'mailto' + ':' + 'jo' + '@' + 'x' + '.' + 'com'"},
        {"CR LF gives one \\n", "a\r\nb", "'a\\nb'"},
        {"quotes", "it's \"q\"", "'it\\'s \\\"q\\\"'"},
        // A trailing backslash must not escape the closing apostrophe.
        {"backslash", "a\\", "'a\\\\'"},
        // The text must not be able to end the script block.
        {"end tag", "</SCRIPT>", "'<\\/SCRIPT>'"},
        {"end tag across a line feed", "<\n/b", "'<\\/b'"},
        {"slash alone", "a/b", "'a/b'"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CreateStringJavaScript(QString::fromUtf8(row.input)),
                  script(QString::fromUtf8(row.body)));
    }
    // No text means no script block at all, not one that writes an empty string.
    EXPECT_EQ(CreateStringJavaScript(""), "");
}

TEST_F(HTMLText, DecodeCharacterReferencesReadsEveryReferenceAsABrowserDoes)
{
    // Older names may end without a semicolon, and the longest one that fits wins: "&notit;" gives
    // ¬ and leaves "it;", while "&notin;" is a name in full. Numbers 128 to 159 are read as
    // Windows-1252, so 150 is an en dash; 0x81 has no character there and stays U+0081. Zero,
    // surrogates and numbers above 0x10FFFF leave the reference as written.
    static const struct {
        const char* name;
        QString text;
        // Decoded text is not scanned again, so "&amp;lt;" ends as "&lt;". Tags get no special
        // treatment either: a decoded quote inside an attribute can end it early, so the result
        // should not be parsed as HTML.
        QString decoded;
    } cases[] = {
        {"decimal, hexadecimal and named", u"A &#8212; B &mdash; C &rsquo; D &amp; E &#x2014; F"_s,
         u"A — B — C ’ D & E — F"_s},
        {"one pass", u"&amp;lt; &amp;#38;"_s, u"&lt; &#38;"_s},
        {"names are case-sensitive", u"&AMP; &Amp; &amp;"_s, u"& &Amp; &"_s},
        {"the older names stand without a semicolon", u"&copy 2024 &ampx &lt3"_s,
         u"© 2024 &x <3"_s},
        {"the longest older name that begins a name", u"&notit; &notin; &frac34x"_s,
         u"¬it; ∉ ¾x"_s},
        {"newer names need their semicolon", u"&mdash &hellip"_s, u"&mdash &hellip"_s},
        {"numbers without a semicolon", u"&#8212 &#x2014x &#X41;"_s, u"— —x A"_s},
        {"the C1 range as Windows-1252", u"&#150;&#x9c;&#128;&#x81;"_s, u"–œ€\u0081"_s},
        {"beyond the first plane, and two characters", u"&#x1D504;&Afr; &NotEqualTilde;"_s,
         u"𝔄𝔄 ≂̸"_s},
        {"references that name no character",
         u"&nosuch; &#; &#x; &#xZ; &#0; &#x0000; &#xD800; &#x110000; &#99999999999;"_s,
         u"&nosuch; &#; &#x; &#xZ; &#0; &#x0000; &#xD800; &#x110000; &#99999999999;"_s},
        {"ampersands that begin nothing", u"a & b && c &; &<b>"_s, u"a & b && c &; &<b>"_s},
        {"markup stays", u"<b title=\"&quot;\">&lt;</b>"_s, u"<b title=\"\"\"><</b>"_s},
        {"a name longer than any", u"&"_s + QString(40, u'a') + u";"_s,
         u"&"_s + QString(40, u'a') + u";"_s},
        {"letters beyond ASCII end a name", u"&copyé &ampé;"_s, u"©é &é;"_s},
        {"at the end of the text", u"x&amp"_s, u"x&"_s},
        {"empty", QString(), QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DecodeCharacterReferences(c.text), c.decoded);
    }
}
