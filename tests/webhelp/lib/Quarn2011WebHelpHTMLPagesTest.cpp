/*
 * Pins the exact text that the header, body, page and index builders produce, down to each CRLF,
 * so a change in spacing or attribute order fails here. The tests climb from CreateHeader and
 * CreateBody to CreatePage, which puts both together, and then hold CreatePageInto against
 * CreatePage over generated texts. CreateIndex comes last, fed by small indexes whose expected
 * letter rows are built by a helper. Tests share constants and builder functions but no mutable
 * state. Output arguments are often seeded with wrong values first, so that a builder that forgets
 * to set them is caught.
 */
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QTimer>

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace Quarn2011WebHelpHTML;
using Quarn2011WebHelpHelperSubs::LocalFileTest;

namespace {

// Expected right after the title part of each header. At width 40 it is also the one line allowed
// to be longer, because a single tag is not cut.
const QString ContentType = QStringLiteral(
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">");

// The program name ends up in the Generator META. The other fields keep their defaults, so a test
// sets just what it wants to see in the output.
HelpPageTemplate programOnly()
{
    HelpPageTemplate page;
    page.ProgramName = QStringLiteral("Demo");
    return page;
}

// Covers which META lines appear and in what order, and that a non-empty argument wins over the
// template field. In the row with arguments before the template, "Bo" replaces "Ann", while Firm
// and noindex, which have no argument there, still come from the template.
TEST(HTMLPages, HeaderFromTheTemplateAndTheArguments)
{
    HelpPageTemplate full = programOnly();
    full.HelpTitle = "Help";
    full.HelpMeta = "<META NAME=\"X\" CONTENT=\"1\">";
    full.HelpAuthor = "Ann";
    full.HelpCompany = "Firm";
    full.HelpKeywords = "k";
    full.HelpDescription = "d";
    full.HelpRobots = "noindex";
    // The two refresh fields are joined into one attribute: 5 and next.html give
    // CONTENT="5;URL='next.html'".
    HelpPageTemplate refresh = programOnly();
    refresh.HelpRefresh = 5;
    refresh.RefreshURL = "next.html";

    // The builders run while this table is initialised, before the loop sets a trace, so the loop
    // merely compares finished strings. In the last row the default template has no program name:
    // the Generator META is still written with empty CONTENT, whereas the null author leaves its
    // line out.
    const struct {
        const char* name;
        QString actual;
        QString expected;
    } rows[] = {
        {"empty template", CreateHeader(programOnly()),
         "<HEAD>\r\n\r\n" + ContentType +
             "\r\n<META NAME=\"Generator\" CONTENT=\"Demo\">\r\n\r\n</HEAD>"},
        // No line end after the refresh META: it shares the Generator's line.
        {"refresh", CreateHeader(refresh),
         "<HEAD>\r\n\r\n" + ContentType +
             "\r\n<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"5;URL='next.html'\">"
             "<META NAME=\"Generator\" CONTENT=\"Demo\">\r\n\r\n</HEAD>"},
        {"whole template", CreateHeader(full),
         "<HEAD>\r\n\r\n<TITLE>Help</TITLE>\r\n\r\n" + ContentType +
             "\r\n<META NAME=\"X\" CONTENT=\"1\">\r\n"
             "<META NAME=\"Generator\" CONTENT=\"Demo\">\r\n"
             "<META NAME=\"Author\" CONTENT=\"Ann\">\r\n"
             "<META NAME=\"Company\" CONTENT=\"Firm\">\r\n"
             "<META NAME=\"Keywords\" CONTENT=\"k\">\r\n"
             "<META NAME=\"Description\" CONTENT=\"d\">\r\n"
             "<META NAME=\"Robots\" CONTENT=\"noindex\">\r\n\r\n</HEAD>"},
        {"arguments before the template",
         CreateHeader(full, "T", "Bo", "kw", "ds", "<META NAME=\"Y\" CONTENT=\"2\">"),
         "<HEAD>\r\n\r\n<TITLE>T</TITLE>\r\n\r\n" + ContentType +
             "\r\n<META NAME=\"Y\" CONTENT=\"2\">\r\n"
             "<META NAME=\"Generator\" CONTENT=\"Demo\">\r\n"
             "<META NAME=\"Author\" CONTENT=\"Bo\">\r\n"
             "<META NAME=\"Company\" CONTENT=\"Firm\">\r\n"
             "<META NAME=\"Keywords\" CONTENT=\"kw\">\r\n"
             "<META NAME=\"Description\" CONTENT=\"ds\">\r\n"
             "<META NAME=\"Robots\" CONTENT=\"noindex\">\r\n\r\n</HEAD>"},
        {"arguments alone", CreateHeader(HelpPageTemplate(), "T", QString(), "kw"),
         "<HEAD>\r\n\r\n<TITLE>T</TITLE>\r\n\r\n" + ContentType +
             "\r\n<META NAME=\"Generator\" CONTENT=\"\">\r\n"
             "<META NAME=\"Keywords\" CONTENT=\"kw\">\r\n\r\n</HEAD>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, row.expected);
    }
}

// Fallback works per attribute, not for the whole set. With null link and visited colours and
// "green" as the last argument, the tag keeps blue and purple from the template and changes just
// ALINK from red to green. An attribute set in neither place is omitted, so an empty template
// gives a bare BODY tag.
TEST(HTMLPages, BodyFromTheTemplateAndTheArguments)
{
    HelpPageTemplate colours;
    colours.HelpBackground = "paper.gif";
    colours.HelpBackgroundColour = "#ffffff";
    colours.HelpLinkColour = "blue";
    colours.HelpLinkVisibleColour = "purple";
    colours.HelpLinkActiveColour = "red";
    // The blanks and line ends around this font tag are there to be trimmed. CreateBody supplies
    // the closing FONT tag itself, so the template holds the opening tag alone.
    HelpPageTemplate font;
    font.HelpFont = " \r\n<FONT FACE=\"Arial\">\r\n";
    font.HelpLinkColour = "blue";

    const struct {
        const char* name;
        QString actual;
        const char* expected;
    } rows[] = {
        {"empty template", CreateBody(HelpPageTemplate(), "Hi"), "<BODY>\r\n\r\nHi\r\n\r\n</BODY>"},
        {"template colours", CreateBody(colours, "Hi"),
         "<BODY BACKGROUND=\"paper.gif\" BGCOLOR=\"#ffffff\" LINK=\"blue\" VLINK=\"purple\" "
         "ALINK=\"red\">\r\n\r\nHi\r\n\r\n</BODY>"},
        {"arguments before the template",
         CreateBody(colours, "Hi", "b.gif", "#000000", QString(), QString(), "green"),
         "<BODY BACKGROUND=\"b.gif\" BGCOLOR=\"#000000\" LINK=\"blue\" VLINK=\"purple\" "
         "ALINK=\"green\">\r\n\r\nHi\r\n\r\n</BODY>"},
        {"only what is set", CreateBody(HelpPageTemplate(), "Hi", QString(), QString(), "navy"),
         "<BODY LINK=\"navy\">\r\n\r\nHi\r\n\r\n</BODY>"},
        // Blanks, CR and LF go from both ends of the font and the body; tabs stay.
        {"help font", CreateBody(font, "\r\n  <P>x</P>\t\r\n"),
         "<BODY LINK=\"blue\">\r\n\r\n<FONT FACE=\"Arial\">\r\n\r\n<P>x</P>\t\r\n\r\n"
         "</FONT>\r\n\r\n</BODY>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.actual, QString::fromUtf8(row.expected));
    }
}

// One html, head or body marker, opening or closing, in either case and anywhere in the text,
// makes CreatePage take the text as a finished page. No header is added then, although the
// template has a program name to put in one. The template here sets no page width, so the text
// comes back unchanged.
TEST(HTMLPages, AWholePageIsOnlyWrapped)
{
    const char* pages[] = {
        "<html><p>x</p></html>",
        "text</HTML>",
        "<HEAD><TITLE>t</TITLE></HEAD>",
        "before <head>",
        "x</head>",
        "<Body>only</Body>",
        "<body bgcolor=\"red\">",
        "a </BODY> b",
        // "<head" also begins longer names.
        "<header>x</header>",
    };
    for (const char* text : pages) {
        SCOPED_TRACE(text);
        // Both outputs start with values they must not keep: for a finished page, pre has to
        // become false and the body element empty.
        bool pre = true;
        QString body = QStringLiteral("stale");
        EXPECT_EQ(CreatePage(pre, QString::fromUtf8(text), programOnly(), body),
                  QString::fromUtf8(text));
        EXPECT_EQ(body, "");
        EXPECT_FALSE(pre);
    }
}

// The near misses matter because a search for markers looks ahead from each "<". A blank inside
// the name, a missing last letter or the end of the text must count as no marker, and must not
// lead to reading past the end.
TEST(HTMLPages, TextWithoutAMarkerIsWrapped)
{
    // Tags that begin like a marker, and a "<" or "</" at the very end.
    const char* texts[] = {
        "<B>bold</B><BR><bo>", "< body>", "</htm", "<hea", "x <", "x </", "<htm l>",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        bool pre = false;
        QString body;
        // Just the wrapping and the survival of the text are checked here. The samples neither
        // begin nor end with a blank or line end, so trimming cannot disturb the contains check.
        const QString page = CreatePage(pre, QString::fromUtf8(text), programOnly(), body);
        EXPECT_TRUE(page.startsWith(QStringLiteral("<HTML>")));
        EXPECT_TRUE(body.contains(QString::fromUtf8(text)));
    }
}

TEST(HTMLPages, PageBuiltAroundTheBody)
{
    // Taking the header from CreateHeader keeps its format pinned in one test, and shows that
    // CreatePage uses the same header for the same template.
    const QString head = CreateHeader(programOnly());
    bool pre = false;
    QString body;
    EXPECT_EQ(CreatePage(pre, "<P>x</P>", programOnly(), body),
              "<HTML>\r\n\r\n" + head +
                  "\r\n\r\n<BODY>\r\n\r\n<P>x</P>\r\n\r\n</BODY>\r\n\r\n</HTML>");
    EXPECT_EQ(body, "<BODY>\r\n\r\n<P>x</P>\r\n\r\n</BODY>");

    // The suffix is joined straight to the text, giving "xS", while a prefix is followed by an
    // empty line. The help font encloses prefix, text and suffix together, so its closing tag
    // comes after the "S".
    HelpPageTemplate around = programOnly();
    around.PageBodySuffix = "S";
    CreatePage(pre, "x", around, body);
    EXPECT_EQ(body, "<BODY>\r\n\r\nxS\r\n\r\n</BODY>");
    around.PageBodyPrefix = "<H1>P</H1>";
    around.HelpFont = "<FONT SIZE=\"2\">";
    const QString page = CreatePage(pre, "x", around, body);
    EXPECT_EQ(body, "<BODY>\r\n\r\n<FONT SIZE=\"2\">\r\n\r\n<H1>P</H1>\r\n\r\nxS\r\n\r\n"
                    "</FONT>\r\n\r\n</BODY>");
    EXPECT_TRUE(page.endsWith(body + "\r\n\r\n</HTML>"));
}

// The words are chosen to sit on the limit. "one two three four five six seven eight " is 40
// characters with its last blank, and "nine ten eleven twelve thirteen fourteen" is 40 as well, so
// a limit that is off by one changes the line breaks.
TEST(HTMLPages, PageWrappedAtTheTemplateWidth)
{
    HelpPageTemplate narrow = programOnly();
    narrow.HelpPageWidth = 40;
    const QString words = QStringLiteral("one two three four five six seven eight nine ten "
                                         "eleven twelve thirteen fourteen");
    bool pre = false;
    QString body;
    const QString page = CreatePage(pre, words, narrow, body);
    const QStringList lines = page.split(QStringLiteral("\r\n"));
    // Wrapping leaves a line end after the closing HTML tag, which an unwrapped page does not
    // have. The split below therefore yields an empty last line, which passes the length check.
    EXPECT_TRUE(page.endsWith("</HTML>\r\n"));
    for (const QString& line : lines) {
        // Only the Content-Type META is longer, and it is one tag.
        EXPECT_TRUE(line.size() <= 40 || line == ContentType) << line.toStdString();
    }
    // Cut after a blank, which stays at the end of the line.
    EXPECT_TRUE(page.contains("<BODY>\r\n\r\none two three four five six seven eight \r\n"
                              "nine ten eleven twelve thirteen fourteen\r\n\r\n</BODY>"));
    // The body element is the unwrapped one.
    EXPECT_TRUE(body.contains(words));

    // The markers make this a finished page: it gets no header and reports no body element, but it
    // still goes through the wrapping.
    const QString whole = "<BODY>" + words + "</BODY>";
    EXPECT_NE(CreatePage(pre, whole, narrow, body), whole);
    EXPECT_TRUE(body.isEmpty());
}

// A page made of pieces is the page of their text joined: however the text
// is cut, markers, blanks and line ends across the cuts included, with
// and without prefix, suffix, help font and wrapping, small pages and large.
TEST(HTMLPages, PiecesMakeThePageOfTheirJoinedText)
{
    // The four layouts differ in what surrounds the text. The framed prefix starts, and its suffix
    // ends, with characters that trimming removes, and the last prefix is a lone blank, so
    // trimming has to work across the seams between prefix, pieces and suffix.
    HelpPageTemplate plain = programOnly();
    HelpPageTemplate framed = programOnly();
    framed.PageBodyPrefix = " \r\n<H1>P</H1>";
    framed.PageBodySuffix = "<P>S</P> ";
    framed.HelpFont = "<FONT SIZE=\"2\">";
    HelpPageTemplate narrow = framed;
    narrow.HelpPageWidth = 40;
    HelpPageTemplate blank = programOnly();
    blank.PageBodyPrefix = " ";
    const HelpPageTemplate* templates[] = {&plain, &framed, &narrow, &blank};
    // Several markers are split in two, so "<bo" followed by "dy>" makes a body tag that neither
    // piece shows alone. The lone "<", "\r" and "\n" split tags and line ends in the same way, and
    // the empty string stands for a piece without content.
    const QStringList words = {
        "a ",   "  ",    "\r\n", "<B>x</B>", "<bo",    "dy>",
        "</",   "html>", "<h",   "ead>",     "word ",  "<",
        "<TD>", "\r",    "\n",   "&nbsp;",   "<BODY>", "longer words go here ",
        ""};
    // The fixed seed repeats the same texts on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(7);
    std::uniform_int_distribution<qsizetype> pick(0, words.size() - 1);
    // The 600 rounds give each of the four layouts 150 texts.
    for (int n = 0; n < 600; ++n) {
        const HelpPageTemplate& layout = *templates[n % 4];
        // Every tenth text is long enough to stay unwrapped.
        const int count = n % 10 == 9 ? 4000 : int(pick(random)) % 9;
        QStringList texts;
        for (int i = 0; i < count; ++i) {
            texts << words[pick(random)];
        }
        const QString joined = texts.join(QString());
        SCOPED_TRACE(joined.left(200).toStdString());
        // The views own nothing and point into the strings of texts, so that list must stay alive
        // and unchanged until the last CreatePageInto call of the round.
        std::vector<QStringView> pieces(texts.cbegin(), texts.cend());
        bool pre = true;
        QString body;
        const QString page = CreatePage(pre, joined, layout, body);
        // Stale contents prove that CreatePageInto replaces its outputs instead of appending to
        // them.
        QString out = QStringLiteral("stale");
        bool outPre = true;
        QString outBody = QStringLiteral("stale");
        CreatePageInto(out, outPre, pieces, layout, &outBody);
        ASSERT_EQ(out, page);
        ASSERT_EQ(outBody, body);
        ASSERT_EQ(outPre, pre);
        // Without the body element asked for, the page is the same.
        CreatePageInto(out, outPre, pieces, layout, nullptr);
        // The second call was given the finished page in out, so equality also shows that a reused
        // buffer is overwritten.
        ASSERT_EQ(out, page);
    }
}

// Builds an index from tuples of hyperlink, name, indent, extra anchor and index character.
// Entries are numbered from 1: slot 0 of each list is a filler, so a list holds Count + 1
// elements. The five lists run in parallel, and a new field has to be appended both before and
// inside the loop or the numbering drifts apart.
HelpIndex
indexOf(std::initializer_list<std::tuple<const char*, const char*, bool, const char*, const char*>>
            entries)
{
    HelpIndex index;
    index.Hyperlink << QString();
    index.Name << QString();
    index.Indent << false;
    index.Extra << QString();
    index.IndexCharacter << QString();
    for (const auto& [hyperlink, name, indent, extra, character] : entries) {
        ++index.Count;
        index.Hyperlink << QString::fromUtf8(hyperlink);
        index.Name << QString::fromUtf8(name);
        index.Indent << indent;
        index.Extra << QString::fromUtf8(extra);
        index.IndexCharacter << QString::fromUtf8(character);
    }
    return index;
}

// The smallest index that shows a section's first entry, a further entry in the same section and a
// change of section.
HelpIndex fruit()
{
    return indexOf({{"", "Apple", false, "", ""},
                    {"", "Avocado", false, "", ""},
                    {"", "Banana", false, "", ""}});
}

// Builds the expected row of letters from A to Z. A letter found in linked becomes a link to its
// section anchor, the others are merely bold. For "AB" that makes two links and 24 plain letters.
QString letterLine(const QString& font, const QString& linked)
{
    QString line = "<P>" + font;
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        const QString letter(c);
        line += linked.contains(letter) ? "<A HREF=\"#" + letter + "\"><B>" + letter + "</B></A>"
                                        : "<B>" + letter + "</B>";
        // Blanks stand between letters, so Z gets none.
        line += c == u'Z' ? "" : " ";
    }
    return line + "</FONT></P>";
}

const QString IndexTable =
    QStringLiteral("<TABLE CELLSPACING=\"0\" BORDER=\"0\" CELLPADDING=\"0\">\r\n\r\n");

// A section's first entry has three cells: the letter with its anchor, a padding cell and the
// name. Later entries replace the first two with one cell of COLSPAN 2. A spacing row of COLSPAN 3
// stands before a new section but not before the first.
TEST(HTMLPages, IndexOfThreeFruit)
{
    bool stop = true; // cleared at the start
    const QString table =
        IndexTable +
        "<TR VALIGN=\"TOP\"><TD><B><A NAME=\"A\">A</B></TD>\r\n"
        "<TD><FONT SIZE=\"1\"> &nbsp;</FONT></TD>\r\n"
        "<TD>Apple</TD></TR>\r\n\r\n"
        "<TR VALIGN=\"TOP\"><TD COLSPAN=\"2\"><FONT SIZE=\"1\">&nbsp;</FONT></TD>\r\n"
        "<TD>Avocado</TD></TR>\r\n\r\n"
        "<TR VALIGN=\"TOP\"><TD COLSPAN=\"3\"><FONT SIZE=\"1\">&nbsp;</FONT></TD></TR>\r\n\r\n"
        "<TR VALIGN=\"TOP\"><TD><B><A NAME=\"B\">B</B></TD>\r\n"
        "<TD><FONT SIZE=\"1\"> &nbsp;</FONT></TD>\r\n"
        "<TD>Banana</TD></TR>\r\n\r\n"
        "</TABLE>";
    const QString letters = letterLine(QString(), "AB");
    // With the trailing arguments left out, the letter row stands above the table and not below
    // it.
    EXPECT_EQ(CreateIndex(fruit(), QString(), stop, LocalFileTest()), letters + "\r\n\r\n" + table);
    EXPECT_FALSE(stop);

    // The last two arguments in the call below place the letter row above and below the table. The
    // null strings before them give the same &nbsp; cells as leaving those arguments out.
    const struct {
        const char* name;
        bool top;
        bool bottom;
        QString expected;
    } placements[] = {
        {"both", true, true, letters + "\r\n\r\n" + table + "\r\n\r\n" + letters},
        {"bottom", false, true, table + "\r\n\r\n" + letters},
        {"neither", false, false, table},
    };
    for (const auto& row : placements) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CreateIndex(fruit(), QString(), stop, LocalFileTest(), QString(), true, QString(),
                              QString(), QString(), row.top, row.bottom),
                  row.expected);
    }

    // Without section spacing the spacing row goes.
    const QString spaced =
        "<TR VALIGN=\"TOP\"><TD COLSPAN=\"3\"><FONT SIZE=\"1\">&nbsp;</FONT></TD></TR>\r\n\r\n";
    // The remove works on a copy, so table stays intact. It holds one spacing row, between the A
    // and B sections.
    EXPECT_EQ(CreateIndex(fruit(), QString(), stop, LocalFileTest(), QString(), false, QString(),
                          QString(), QString(), false),
              QString(table).remove(spaced));
    // An empty index gives an empty string, without even the letter row or an empty table.
    EXPECT_EQ(CreateIndex(HelpIndex(), QString(), stop, LocalFileTest()), "");
}

// Section choice, by example: "apple" opens A although it is lower case, "The Banana" goes under B
// because its index character is "b", and "1st" opens a section whose letter and anchor name are
// empty.
TEST(HTMLPages, IndexSectionsLinksAnchorsAndFonts)
{
    const HelpIndex index = indexOf({
        {"apple.html", "apple", false, "ap", ""},
        // Indented without a character: stays under A although it begins with Z.
        {"", "Zest", true, "", ""},
        // The character wins over the name.
        {"", "The Banana", false, "", "b"},
        {"", "1st", false, "", ""},
        {"", "Cherry", false, "", ""},
    });
    bool stop = false;
    // Three different sizes show where each font lands: 3 around the names, 4 around the section
    // letters and the letter row, 0 around the padding. As these are all given, the help font
    // passed to the call does not show up in the result.
    const QString entryFont = "<FONT SIZE=\"3\">";
    const QString letterFont = "<FONT SIZE=\"4\">";
    const QString padFont = "<FONT SIZE=\"0\">";
    // The marker texts trace the three spacing arguments: "-S-" fills the row between sections,
    // "-C-" the cell beside a section letter, and "-I-" goes before the name of an indented entry.
    const QString result =
        CreateIndex(index, "<FONT FACE=\"Help\">", stop, LocalFileTest(), entryFont, true, "-S-",
                    "-C-", "-I-", false, true, letterFont, padFont);
    const QString pad = "<TD><FONT SIZE=\"0\">-C-</FONT></TD>\r\n";
    const QString spacer =
        "<TR VALIGN=\"TOP\"><TD COLSPAN=\"3\"><FONT SIZE=\"0\">-S-</FONT></TD></TR>\r\n\r\n";
    // The extra text "ap" becomes an anchor of its own ahead of the letter's anchor. The letter
    // row at the end links A, B and C; the section without a letter adds nothing to it.
    const QString expected =
        IndexTable +
        "<TR VALIGN=\"TOP\"><TD><FONT SIZE=\"4\"><A NAME=\"ap\"><B><A NAME=\"A\">A</B></FONT>"
        "</TD>\r\n" +
        pad +
        "<TD><FONT SIZE=\"3\"><A HREF=\"apple.html\">apple</A></FONT></TD></TR>\r\n\r\n"
        "<TR VALIGN=\"TOP\"><TD COLSPAN=\"2\"><FONT SIZE=\"0\">&nbsp;</FONT></TD>\r\n"
        "<TD><FONT SIZE=\"3\">-I-Zest</FONT></TD></TR>\r\n\r\n" +
        spacer + "<TR VALIGN=\"TOP\"><TD><FONT SIZE=\"4\"><B><A NAME=\"B\">B</B></FONT></TD>\r\n" +
        pad + "<TD><FONT SIZE=\"3\">The Banana</FONT></TD></TR>\r\n\r\n" +
        // A name that begins with no letter opens a section of no letter.
        spacer + "<TR VALIGN=\"TOP\"><TD><FONT SIZE=\"4\"><B><A NAME=\"\"></B></FONT></TD>\r\n" +
        pad + "<TD><FONT SIZE=\"3\">1st</FONT></TD></TR>\r\n\r\n" + spacer +
        "<TR VALIGN=\"TOP\"><TD><FONT SIZE=\"4\"><B><A NAME=\"C\">C</B></FONT></TD>\r\n" + pad +
        "<TD><FONT SIZE=\"3\">Cherry</FONT></TD></TR>\r\n\r\n</TABLE>\r\n\r\n" +
        letterLine(letterFont, "ABC");
    EXPECT_EQ(result, expected);

    // The entry and letter fonts default to the help font.
    const QString help = CreateIndex(fruit(), "<FONT FACE=\"Help\">", stop, LocalFileTest());
    EXPECT_TRUE(help.startsWith(letterLine("<FONT FACE=\"Help\">", "AB")));
    EXPECT_TRUE(help.contains("<TD><FONT FACE=\"Help\">Apple</FONT></TD>"));
    EXPECT_TRUE(help.contains("<TD><FONT FACE=\"Help\"><B><A NAME=\"B\">B</B></FONT></TD>"));
}

TEST(HTMLPages, IndexLinksAreTested)
{
    // The callback holds a reference to this list, so the list is declared first and outlives the
    // test object that stores the callback.
    QStringList missing;
    LocalFileTest test{false, QStringLiteral("/nowhere/"),
                       [&](const QString& path) { missing << path; }};
    bool stop = false;
    // The reported path is the folder from the test object followed by the hyperlink. "Plain" has
    // no hyperlink, so nothing is looked up for it.
    CreateIndex(indexOf({{"gone.html", "Gone", false, "", ""}, {"", "Plain", false, "", ""}}),
                QString(), stop, test);
    // Once for the entry's link; never for the letter links.
    EXPECT_EQ(missing, QStringList({"/nowhere/gone.html"}));
}

// A stop set while the index yields ends it after the entry just written.
TEST(HTMLPages, IndexStopsAfterTheCurrentEntry)
{
    bool stop = false;
    // A zero timer does not fire at once: it waits until events are processed on this thread. The
    // flag can thus change only if CreateIndex processes events while it runs, which is what this
    // test relies on.
    QTimer::singleShot(0, [&] { stop = true; });
    const QString result = CreateIndex(indexOf({{"", "Apple", false, "", ""},
                                                {"", "Banana", false, "", ""},
                                                {"", "Cherry", false, "", ""}}),
                                       QString(), stop, LocalFileTest());
    EXPECT_TRUE(stop);
    EXPECT_FALSE(result.contains("Banana"));
    // The letter row stands first but links just A, so it reflects the sections actually written.
    // The table is still closed properly after the early end.
    EXPECT_TRUE(result.startsWith(letterLine(QString(), "A") + "\r\n\r\n"));
    EXPECT_TRUE(result.endsWith("<TD>Apple</TD></TR>\r\n\r\n</TABLE>"));
}

} // namespace
