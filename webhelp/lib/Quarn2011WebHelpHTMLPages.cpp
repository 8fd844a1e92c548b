// Whole pages from the help-page template, and the A-to-Z index of the help
// pages, in the HTML module.
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <bit>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <span>

namespace Quarn2011WebHelpHTML {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
// CreatePageInto puts views of this string into its piece lists, so it has to be an object that
// outlives the call, not a temporary.
const QString BlankLine = QStringLiteral("\r\n\r\n");

// A text holding one of these, in any case, is a page of its own.
constexpr std::array<QLatin1String, 6> WholePageMarkers = {
    QLatin1String("<html"),   QLatin1String("</html>"), QLatin1String("<head"),
    QLatin1String("</head>"), QLatin1String("<body"),   QLatin1String("</body>")};

// Returns a reference to one of its two arguments, never a copy. A caller that passes a temporary
// must copy the result before the statement ends.
const QString& either(const QString& argument, const QString& fallback)
{
    return argument.isEmpty() ? fallback : argument;
}

// The text of Pieces one after the other, from piece Index and offset At,
// at most Count characters: for a marker that runs over a piece's end.
QString piecesAhead(std::span<const QStringView> Pieces, size_t Index, qsizetype At,
                    qsizetype Count)
{
    // At applies to the first piece alone and is 0 for those after it. With pieces "ab<bo" and
    // "dy>x", Index 0, At 2 and Count 7, the first turn takes "<bo" and the second at most 4 more
    // characters, which gives "<body>x". The result is shorter than Count when the pieces run out.
    QString ahead;
    for (; Index < Pieces.size() && ahead.size() < Count; ++Index, At = 0) {
        ahead += Pieces[Index].mid(At, Count - ahead.size());
    }
    return ahead;
}

// Whether c, in either case, is the "h" or "b" that every marker's name
// starts with.
bool opensMarkerName(char16_t c)
{
    // Setting bit 0x20 turns "H" (0x48) into "h" (0x68) and "B" (0x42) into "b" (0x62). No other
    // characters map onto these two, so the test is exact.
    const char16_t lower = char16_t(c | 0x20);
    return lower == u'h' || lower == u'b';
}

// The next "<" of Text from From that may open a marker: one followed by
// "h" or "b", or by "/" and one of them, or too near the end to tell; -1
// when there is none. A table page holds millions of characters and a "<"
// every few, nearly none of them such: eight characters are tested at once.
qsizetype nextOpening(QStringView Text, qsizetype From)
{
    const char16_t* const text = Text.utf16();
    const qsizetype size = Text.size();
    qsizetype at = From;
#if defined(__SSE2__)
    const __m128i opening = _mm_set1_epi16(short(u'<'));
    const __m128i slash = _mm_set1_epi16(short(u'/'));
    const __m128i lowerCase = _mm_set1_epi16(0x20);
    const __m128i h = _mm_set1_epi16(short(u'h'));
    const __m128i b = _mm_set1_epi16(short(u'b'));
    const auto namesStart = [&](__m128i c) {
        const __m128i lower = _mm_or_si128(c, lowerCase);
        return _mm_or_si128(_mm_cmpeq_epi16(lower, h), _mm_cmpeq_epi16(lower, b));
    };
    // The third load reads characters at + 2 to at + 9, so ten characters must be left although
    // eight are tested. With a size of 10 one block covers 0 to 7, and the plain loop below
    // finishes 8 and 9.
    for (; at + 10 <= size; at += 8) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + 1));
        const __m128i after = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + 2));
        const __m128i candidates =
            _mm_and_si128(_mm_cmpeq_epi16(here, opening),
                          _mm_or_si128(namesStart(next), _mm_and_si128(_mm_cmpeq_epi16(next, slash),
                                                                       namesStart(after))));
        const int mask = _mm_movemask_epi8(candidates);
        if (mask != 0) {
            // The mask has two bits for each 16-bit character, so the number of trailing zeros is
            // halved. A first match at character 3 sets bits 6 and 7, and 6 / 2 gives 3.
            return at + std::countr_zero(unsigned(mask)) / 2;
        }
    }
#endif
    for (; at < size; ++at) {
        if (text[at] != u'<') {
            continue;
        }
        // A "<" among the last two characters is returned untested, because what follows may lie
        // in the next piece; the caller decides. Testing this first also keeps the reads of at + 1
        // and at + 2 inside the text.
        if (at + 2 >= size || opensMarkerName(text[at + 1]) ||
            (text[at + 1] == u'/' && opensMarkerName(text[at + 2]))) {
            return at;
        }
    }
    return -1;
}

// Works on the pieces without joining them. Text is copied only where a possible marker lies too
// near the end of its piece, and then no more than the length of the longest marker.
bool isWholePage(std::span<const QStringView> Pieces)
{
    // This is 7, the length of "</html>", "</head>" and "</body>". It follows the marker table, so
    // a longer marker added there also widens the look-ahead over piece ends.
    constexpr qsizetype longest = std::ranges::max(
        WholePageMarkers, {}, [](QLatin1String marker) { return marker.size(); }).size();
    // Every marker opens with "<": one walk from "<" to "<" rather than six
    // case-blind searches of a page that may hold megabytes of table.
    for (size_t index = 0; index < Pieces.size(); ++index) {
        const QStringView text = Pieces[index];
        for (qsizetype at = nextOpening(text, 0); at >= 0; at = nextOpening(text, at + 1)) {
            // Each marker's name starts with "h" or "b", after an optional "/".
            qsizetype name = at + 1;
            // When the piece ends right after "<" or "</", name equals the size. Both checks then
            // let the candidate through, and the joined text below settles it.
            if (name < text.size() && text[name] == u'/') {
                ++name;
            }
            if (name < text.size() && !opensMarkerName(text[name].unicode())) {
                continue;
            }
            // A null string means that the candidate has room for the longest marker inside its
            // own piece and needs no copy. A joined text is never null, as it holds at least the
            // "<" itself.
            const QString crossing =
                at + longest > text.size() ? piecesAhead(Pieces, index, at, longest) : QString();
            const QStringView rest = crossing.isNull() ? text.sliced(at) : QStringView(crossing);
            // The start tag markers carry no ">", so a tag with attributes such as "<BODY
            // BGCOLOR=..." matches as well.
            for (const QLatin1String marker : WholePageMarkers) {
                if (rest.startsWith(marker, Qt::CaseInsensitive)) {
                    return true;
                }
            }
        }
    }
    return false;
}

bool trimmedAway(QChar c)
{
    return c == u' ' || c == u'\r' || c == u'\n';
}

// TrimCrLf of the text that Pieces make, done on the pieces themselves.
void trimPieces(QVarLengthArray<QStringView, 12>& Pieces)
{
    // Only the views are narrowed; the texts behind them stay untouched. Pieces " \r\n", "  x "
    // and "\r\n" give first 1 and last 2, and one piece "x" remains. If nothing but blanks and
    // line ends is there, first reaches the size, the second loop does not run and the list ends
    // up empty.
    qsizetype first = 0;
    while (first < Pieces.size()) {
        QStringView& piece = Pieces[first];
        qsizetype from = 0;
        while (from < piece.size() && trimmedAway(piece[from])) {
            ++from;
        }
        piece = piece.sliced(from);
        if (!piece.isEmpty()) {
            break;
        }
        ++first;
    }
    qsizetype last = Pieces.size();
    while (last > first) {
        QStringView& piece = Pieces[last - 1];
        qsizetype to = piece.size();
        while (to > 0 && trimmedAway(piece[to - 1])) {
            --to;
        }
        piece = piece.first(to);
        if (!piece.isEmpty()) {
            break;
        }
        --last;
    }
    // The tail goes first, because removing the front would shift the position that last stands
    // for.
    Pieces.remove(last, Pieces.size() - last);
    Pieces.remove(0, first);
}

qsizetype lengthOf(std::span<const QStringView> Pieces)
{
    qsizetype length = 0;
    for (const QStringView piece : Pieces) {
        length += piece.size();
    }
    return length;
}

// Out holds the pieces one after the other, in memory it had already when
// that is enough.
void writePieces(QString& Out, std::span<const QStringView> Pieces)
{
    // Resizing to 0 keeps the string's memory, where clear() would give it up. The old content is
    // overwritten by the appends, so none of the pieces may be a view of Out.
    Out.resize(0);
    Out.reserve(lengthOf(Pieces));
    for (const QStringView piece : Pieces) {
        Out += piece;
    }
}

// The BODY start tag and what follows it before the body, and what follows
// the body to the end of the element.
QString bodyOpening(const HelpPageTemplate& Template, const QString& BackGround,
                    const QString& BackGroundColour, const QString& LinkColour,
                    const QString& LinkVisibleColour, const QString& LinkActiveColour)
{
    // The tag stays open until the attributes are in, since AddHTMLTag appends to the end of the
    // text. Attributes whose argument and template value are both empty are left out.
    QString tag = QStringLiteral("<BODY");
    const std::pair<QLatin1String, const QString&> attributes[] = {
        {QLatin1String("BACKGROUND"), either(BackGround, Template.HelpBackground)},
        {QLatin1String("BGCOLOR"), either(BackGroundColour, Template.HelpBackgroundColour)},
        {QLatin1String("LINK"), either(LinkColour, Template.HelpLinkColour)},
        {QLatin1String("VLINK"), either(LinkVisibleColour, Template.HelpLinkVisibleColour)},
        {QLatin1String("ALINK"), either(LinkActiveColour, Template.HelpLinkActiveColour)},
    };
    for (const auto& [name, value] : attributes) {
        if (!value.isEmpty()) {
            AddHTMLTag(tag, name, value);
        }
    }
    QString opening = tag + QLatin1Char('>') + BlankLine;
    if (!Template.HelpFont.isEmpty()) {
        opening += Quarn2011WebHelpHelperSubs::TrimCrLf(Template.HelpFont) + BlankLine;
    }
    return opening;
}

QString bodyClosing(const HelpPageTemplate& Template)
{
    // The font test has to match the one in bodyOpening, so that the FONT element is closed
    // exactly when it was opened.
    QString closing = BlankLine;
    if (!Template.HelpFont.isEmpty()) {
        closing += QStringLiteral("</FONT>") + BlankLine;
    }
    return closing + QStringLiteral("</BODY>");
}

// The letter an index entry is filed under: "A" to "Z", or "" for any
// other first character.
QString indexLetter(const QString& text)
{
    // The text must not be empty, as front() reads its first character; both calls in CreateIndex
    // check that. "apple" gives "A", while "3D" and "Über" give "".
    const QChar first = text.front().toUpper();
    return first >= u'A' && first <= u'Z' ? QString(first) : QString();
}

} // namespace

QString CreateHeader(const HelpPageTemplate& Template, const QString& Title, const QString& Author,
                     const QString& Keywords, const QString& Description, const QString& MetaTags)
{
    QString head = QStringLiteral("<HEAD>") + BlankLine;
    const QString& title = either(Title, Template.HelpTitle);
    if (!title.isEmpty()) {
        head += QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>") + BlankLine;
    }
    head += QStringLiteral(
                "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1252\">") +
            LineEnd;
    // Tags given by the caller replace the template's HelpMeta; the two are not joined.
    const QString& meta = either(MetaTags, Template.HelpMeta);
    if (!meta.isEmpty()) {
        head += meta + LineEnd;
    }
    // The refresh META shares the Generator META's line.
    if (Template.HelpRefresh > 0) {
        head += CreateMetaClientPull(Template.HelpRefresh, Template.RefreshURL);
    }
    // Written even when ProgramName is empty, unlike the tags in the table below, which are
    // skipped without a value.
    head += CreateMeta(QStringLiteral("Generator"), Template.ProgramName) + LineEnd;
    const std::pair<QLatin1String, const QString&> named[] = {
        {QLatin1String("Author"), either(Author, Template.HelpAuthor)},
        {QLatin1String("Company"), Template.HelpCompany},
        {QLatin1String("Keywords"), either(Keywords, Template.HelpKeywords)},
        {QLatin1String("Description"), either(Description, Template.HelpDescription)},
        {QLatin1String("Robots"), Template.HelpRobots},
    };
    for (const auto& [name, value] : named) {
        if (!value.isEmpty()) {
            head += CreateMeta(name, value) + LineEnd;
        }
    }
    // The text so far ends in a line end already, so one more makes the blank line before the end
    // tag.
    return head + LineEnd + QStringLiteral("</HEAD>");
}

// Shares its opening and closing with CreatePageInto, but leaves out PageBodyPrefix and
// PageBodySuffix, which belong to built pages.
QString CreateBody(const HelpPageTemplate& Template, const QString& Body, const QString& BackGround,
                   const QString& BackGroundColour, const QString& LinkColour,
                   const QString& LinkVisibleColour, const QString& LinkActiveColour)
{
    return bodyOpening(Template, BackGround, BackGroundColour, LinkColour, LinkVisibleColour,
                       LinkActiveColour) +
           Quarn2011WebHelpHelperSubs::TrimCrLf(Body) + bodyClosing(Template);
}

QString CreatePage(bool& Pre, const QString& Page, const HelpPageTemplate& Template,
                   QString& BodyElement)
{
    // Building into a local string lets a caller assign the result to the string it passed as
    // Page. BodyElement must be a different string, because it is cleared before Page is read.
    QString page;
    const QStringView pieces[] = {Page};
    CreatePageInto(page, Pre, pieces, Template, &BodyElement);
    return page;
}

// Pieces are views, so the texts behind them must stay unchanged during the call and must lie
// neither in Out nor in BodyElement.
void CreatePageInto(QString& Out, bool& Pre, std::span<const QStringView> Pieces,
                    const HelpPageTemplate& Template, QString* BodyElement)
{
    // Wrapping starts outside any PRE element, whatever the last page left here. On the path
    // without wrapping it stays false.
    Pre = false;
    if (BodyElement) {
        BodyElement->clear();
    }
    // A page small enough to be wrapped is made whole first; a larger one
    // goes into Out in one pass.
    const auto finish = [&](std::span<const QStringView> page) {
        // CreatePageWrap takes one string, hence the joined copy. Its result replaces Out, so
        // Out's own memory is reused only in the other branch.
        if (CreatePageWraps(lengthOf(page), Template.HelpPageWidth)) {
            QString whole;
            writePieces(whole, page);
            Out = CreatePageWrap(Pre, whole, Template.HelpPageWidth, QStringLiteral("\r"));
        } else {
            writePieces(Out, page);
        }
    };
    if (isWholePage(Pieces)) {
        // A finished page gets neither head, body tag, prefix nor suffix from the template, and
        // BodyElement stays empty.
        finish(Pieces);
        return;
    }
    QVarLengthArray<QStringView, 12> body;
    if (!Template.PageBodyPrefix.isEmpty()) {
        body << Template.PageBodyPrefix << BlankLine;
    }
    for (const QStringView piece : Pieces) {
        body << piece;
    }
    if (!Template.PageBodySuffix.isEmpty()) {
        body << Template.PageBodySuffix << BlankLine;
    }
    // Trimming waits until prefix and suffix are in, so it works on the outer ends of the whole
    // body. The opening ends and the closing begins with a blank line, which leaves exactly one on
    // either side.
    trimPieces(body);
    // The empty arguments make bodyOpening take the template's values. This string and the three
    // after it are named locals because the page holds views of them until finish has run.
    const QString opening = bodyOpening(Template, {}, {}, {}, {}, {});
    const QString closing = bodyClosing(Template);
    const QString head = QStringLiteral("<HTML>") + BlankLine + CreateHeader(Template) + BlankLine;
    const QString end = BlankLine + QStringLiteral("</HTML>");
    // The element is written before any wrapping, so its line breaks can differ from those of the
    // page in Out.
    if (BodyElement) {
        QVarLengthArray<QStringView, 16> element;
        element << opening;
        element.append(body.constData(), body.size());
        element << closing;
        writePieces(*BodyElement, element);
    }
    QVarLengthArray<QStringView, 16> page;
    page << head << opening;
    page.append(body.constData(), body.size());
    page << closing << end;
    finish(page);
}

QString CreateIndex(const HelpIndex& Index, const QString& HelpFont, bool& StopFlag,
                    const Quarn2011WebHelpHelperSubs::LocalFileTest& Test, const QString& Font,
                    bool SpaceSections, const QString& SpaceSectionHTML,
                    const QString& SpaceColumnHTML, const QString& SpaceIdentHTML, bool TopIndex,
                    bool BottomIndex, const QString& IndexFont, const QString& PadFont)
{
    namespace HelperSubs = Quarn2011WebHelpHelperSubs;
    if (Index.Count < 1) {
        return QString();
    }
    // Setting the flag before the call has no effect. It has to be set by code that runs during
    // the yield in the loop.
    StopFlag = false;
    const QString& entryFont = either(Font, HelpFont);
    const QString& letterFont = either(IndexFont, entryFont);
    // Copied, not bound by reference as the two fonts above, because the fallback is a temporary.
    // The same holds for the three spacers below.
    const QString padFont =
        either(PadFont, Quarn2011WebHelpSubs::CreateFontStart(QString(), QStringLiteral("1")));
    const QString columnSpace = either(SpaceColumnHTML, QStringLiteral(" &nbsp;"));
    const QString sectionSpace = either(SpaceSectionHTML, QStringLiteral("&nbsp;"));
    const QString indent = either(SpaceIdentHTML, QStringLiteral(" &nbsp; &nbsp;"));
    const QString rowStart = CreateTableRowStart(QStringLiteral("VALIGN=\"TOP\""));
    const QString rowEnd = QStringLiteral("</TR>") + BlankLine;
    // Slot 0 stands for "A" and slot 25 for "Z". indexLetter returns nothing outside that range,
    // which keeps the index in bounds.
    std::array<bool, 26> letterUsed{};

    // Appended to, never rebuilt, so the time grows with the entries alone.
    QString table =
        QStringLiteral("<TABLE CELLSPACING=\"0\" BORDER=\"0\" CELLPADDING=\"0\">") + BlankLine;
    QString previous;
    platform::PacedYield yield;
    for (qint32 i = 1; i <= Index.Count; ++i) {
        // Entries are numbered from 1, and value() gives an empty string or false past the end, so
        // a list shorter than Count does no harm.
        const QString name = Index.Name.value(i);
        const QString character = Index.IndexCharacter.value(i);
        const bool indented = Index.Indent.value(i);
        // After "Apple" an indented "Pears" without an IndexCharacter stays under "A", the same
        // entry not indented goes under "P", and an IndexCharacter "z" files it under "Z" either
        // way.
        QString letter = previous;
        if (!character.isEmpty()) {
            letter = indexLetter(character);
        } else if (!indented) {
            letter = name.isEmpty() ? QString() : indexLetter(name);
        }

        // Entries are not sorted here: a section opens whenever the letter differs from that of
        // the entry before. They must come grouped by letter to give one section for each.
        const bool opensSection = letter != previous;
        QString letterAnchor;
        if (opensSection) {
            // This name is the target of the "#A" style links in the letter paragraph.
            letterAnchor = QStringLiteral("<A NAME=\"") + letter + QStringLiteral("\">") + letter;
            previous = letter;
            if (!letter.isEmpty()) {
                letterUsed[letter.front().unicode() - u'A'] = true;
            }
            if (SpaceSections && i > 1) {
                table += rowStart +
                         CreateTableCell(QStringLiteral("COLSPAN=\"3\""), padFont, sectionSpace) +
                         rowEnd;
            }
        }
        const QString extra = Index.Extra.value(i);
        const QString entryAnchor =
            extra.isEmpty() ? QString()
                            : QStringLiteral("<A NAME=\"") + extra + QStringLiteral("\">");

        table += rowStart;
        // The table has three columns: letter, space and entry. A row that opens no section spans
        // the first two with one cell, which keeps the entries aligned.
        if (opensSection) {
            table += CreateTableCell(QString(), letterFont,
                                     entryAnchor + QStringLiteral("<B>") + letterAnchor +
                                         QStringLiteral("</B>")) +
                     LineEnd;
            table += CreateTableCell(QString(), padFont, columnSpace) + LineEnd;
        } else {
            table += CreateTableCell(QStringLiteral("COLSPAN=\"2\""), padFont,
                                     entryAnchor + QStringLiteral("&nbsp;")) +
                     LineEnd;
        }
        const QString hyperlink = Index.Hyperlink.value(i);
        QString text = hyperlink.isEmpty()
                           ? name
                           : HelperSubs::CreateLink(hyperlink, name, false, false, false, Test);
        if (indented) {
            // Put before the finished link, so the indent is not part of the clickable text.
            text = indent + text;
        }
        table += CreateTableCell(QString(), entryFont, text) + rowEnd;

        yield();
        // Tested after the row is complete, so the table can be closed properly. Letters not
        // reached stay unused and get no link.
        if (StopFlag) {
            break;
        }
    }
    table += QStringLiteral("</TABLE>");

    QString letters;
    for (qsizetype n = 0; n < qsizetype(letterUsed.size()); ++n) {
        const QString letter(QChar(char16_t(u'A' + n)));
        // With entries under "A" and "C" alone, those two become links and the other 24 letters
        // are plain bold text.
        letters += letterUsed[n] ? HelperSubs::CreateLink(QLatin1Char('#') + letter, letter, true)
                                 : CreateStringBold(letter);
        letters += QLatin1Char(' ');
    }
    const QString paragraph = QStringLiteral("<P>") + letterFont + platform::trimBlanks(letters) +
                              QStringLiteral("</FONT></P>");

    if (TopIndex && BottomIndex) {
        return paragraph + BlankLine + table + BlankLine + paragraph;
    }
    if (TopIndex) {
        return paragraph + BlankLine + table;
    }
    if (BottomIndex) {
        return table + BlankLine + paragraph;
    }
    return table;
}

} // namespace Quarn2011WebHelpHTML
