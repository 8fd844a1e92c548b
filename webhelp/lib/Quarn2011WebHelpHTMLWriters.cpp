// The tag writers of the HTML module.
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "common/SystemUtilities.h"
#include "platform/runtime/Runtime.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

namespace Quarn2011WebHelpHTML {

namespace {

QString quoted(const QString& value)
{
    return QLatin1Char('"') + value + QLatin1Char('"');
}

} // namespace

// Extends an open tag in place, so TagString must not have its closing bracket yet. An HR tag
// given HEIGHT and 2 ends in HEIGHT="2"; a second call with "height" changes nothing, since the
// first value wins and case is ignored.
void AddHTMLTag(QString& TagString, const QString& TagName, const QString& TagValue)
{
    if (!TagString.isEmpty()) {
        const QString assignment = TagName + QLatin1Char('=');
        // The name must stand at the start or behind a blank, so WIDTH= is not found inside a
        // longer name such as MAXWIDTH=. An attribute written without a value has no equals sign
        // and is not noticed here.
        if (TagString.startsWith(assignment, Qt::CaseInsensitive) ||
            TagString.contains(QLatin1Char(' ') + assignment, Qt::CaseInsensitive)) {
            return;
        }
    }
    QString extended = TagString + QLatin1Char(' ') + TagName;
    if (!TagValue.isEmpty()) {
        extended += QLatin1Char('=') + quoted(TagValue);
    }
    TagString = platform::trimBlanks(extended);
}

QString CreateAnchor(const QString& Anchor)
{
    return QStringLiteral("<A NAME=") + quoted(Anchor) + QLatin1Char('>');
}

QString CreateBreak()
{
    return QStringLiteral("<BR>");
}

QString CreateFontEnd()
{
    return QStringLiteral("</FONT>");
}

// InputString goes in unconverted, so markup in it stays markup. The style tags open in the order
// B, I, U and close in reverse, which keeps them nested inside the font element; empty text gives
// no tags at all.
QString CreateStringColour(const QString& InputString, const QString& Colour, bool Bold,
                           bool Italic, bool Underline)
{
    if (InputString.isEmpty()) {
        return QString();
    }
    QString out = Quarn2011WebHelpSubs::CreateFontStart(QString(), QString(), Colour);
    out += Bold ? QStringLiteral("<B>") : QString();
    out += Italic ? QStringLiteral("<I>") : QString();
    out += Underline ? QStringLiteral("<U>") : QString();
    out += InputString;
    out += Underline ? QStringLiteral("</U>") : QString();
    out += Italic ? QStringLiteral("</I>") : QString();
    out += Bold ? QStringLiteral("</B>") : QString();
    return out + CreateFontEnd();
}

QString CreateLine(const QString& LineHeight, const QString& LineWidth, const QString& Colour)
{
    // The bracket stays open until the return because AddHTMLTag appends at the end. Empty
    // arguments are skipped: passed on, they would leave a bare attribute name in the tag.
    QString tag = QStringLiteral("<HR");
    if (!LineHeight.isEmpty()) {
        AddHTMLTag(tag, QStringLiteral("HEIGHT"), LineHeight);
    }
    if (!LineWidth.isEmpty()) {
        AddHTMLTag(tag, QStringLiteral("WIDTH"), LineWidth);
    }
    if (!Colour.isEmpty()) {
        AddHTMLTag(tag, QStringLiteral("COLOR"), Colour);
    }
    return tag + QLatin1Char('>');
}

QString CreateListStart(bool OrderedList)
{
    return OrderedList ? QStringLiteral("<OL>") : QStringLiteral("<UL>");
}

QString CreateListEnd(bool OrderedList)
{
    return OrderedList ? QStringLiteral("</OL>") : QStringLiteral("</UL>");
}

QString CreateListItem(const QString& Element, bool Space)
{
    if (Element.isEmpty()) {
        return QString();
    }
    return QStringLiteral("<LI>") + Element + (Space ? QStringLiteral("</P>") : QString());
}

QString CreateMeta(const QString& Name, const QString& Content)
{
    return QStringLiteral("<META NAME=") + quoted(Name) + QStringLiteral(" CONTENT=") +
           quoted(Content) + QLatin1Char('>');
}

QString CreateMetaClientPull(qint32 Seconds, const QString& URL)
{
    // The whole CONTENT value stands in double quotes, so the URL inside it takes single ones: 5
    // and a.html give 5;URL='a.html'.
    return QStringLiteral("<META HTTP-EQUIV=\"REFRESH\" CONTENT=\"") + QString::number(Seconds) +
           QStringLiteral(";URL='") + URL + QStringLiteral("'\">");
}

QString CreateParagraph(const QString& Paragraph, bool Centre)
{
    const QString paragraph = CreateParagraphStart() +
                              common::TrimCrLf(Paragraph, common::Variant::WebHelp) +
                              CreateParagraphEnd();
    return Centre ? QStringLiteral("<CENTER>") + paragraph + QStringLiteral("</CENTER>")
                  : paragraph;
}

QString CreateParagraphStart()
{
    return QStringLiteral("<P>");
}

QString CreateParagraphEnd()
{
    return QStringLiteral("</P>");
}

// Font is a complete start tag, not a font name. It is put in front as it stands, and the end tag
// follows only when Font is given, so the two stay paired.
QString CreateParagraphFixed(const QString& Font, const QString& Paragraph)
{
    const QString fixed = QStringLiteral("<PRE>") + Paragraph + QStringLiteral("</PRE>");
    return Font.isEmpty() ? fixed : Font + fixed + CreateFontEnd();
}

QString CreateParagraphsFromText(const QString& InputString, bool Breaks, bool Multiple,
                                 bool IgnoreReturn, bool IgnoreLineFeed)
{
    if (InputString.isEmpty()) {
        return QString();
    }
    const QString lineBreak =
        Breaks ? QStringLiteral("<BR>\r\n") : QStringLiteral("</P>\r\n\r\n<P>");
    QString out = CreateParagraphStart();
    // Only a converted line end is compared with the last piece, so a flag is enough.
    bool lastWasBreak = false;
    for (const QChar c : InputString) {
        const bool lineEnd = (c == u'\n' && !IgnoreLineFeed) || (c == u'\r' && !IgnoreReturn);
        if (c == u'\n' || c == u'\r') {
            // Without Multiple, the CR of a CR LF writes the break and the LF is dropped, as are
            // further line ends right behind it. With Multiple, each character that is not ignored
            // writes one, so CR LF gives two unless one of the pair is ignored.
            if (!lineEnd || (lastWasBreak && !Multiple)) {
                continue;
            }
            out += lineBreak;
            lastWasBreak = true;
            continue;
        }
        // A blank bypasses CreateString but still clears the flag: LF, blank, LF gives two breaks
        // even without Multiple.
        out += c == u' ' ? QString(c) : CreateString(QString(c));
        lastWasBreak = false;
    }
    return out + CreateParagraphEnd();
}

QString CreateSpaces(qint32 NumberSpaces)
{
    return NonBreakingSpaces(NumberSpaces);
}

QString NonBreakingSpaces(qint32 Count)
{
    return Count < 1 ? QString() : QStringLiteral("&nbsp;").repeated(Count);
}

} // namespace Quarn2011WebHelpHTML
