// Whole pages from the help-page template, and the A-to-Z index of the help
// pages, in the HTML module.
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "platform/Runtime.h"
#include "platform/Waits.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <array>

namespace Quarn2011WebHelpHTML {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString BlankLine = QStringLiteral("\r\n\r\n");

// A text holding one of these, in any case, is a page of its own.
constexpr std::array<QLatin1String, 6> WholePageMarkers = {
    QLatin1String("<html"),   QLatin1String("</html>"), QLatin1String("<head"),
    QLatin1String("</head>"), QLatin1String("<body"),   QLatin1String("</body>")};

const QString& either(const QString& argument, const QString& fallback)
{
    return argument.isEmpty() ? fallback : argument;
}

bool isWholePage(const QString& Page)
{
    // Every marker opens with "<": one walk from "<" to "<" rather than six
    // case-blind searches of a page that may hold megabytes of table.
    const QStringView text(Page);
    for (qsizetype at = text.indexOf(u'<'); at >= 0; at = text.indexOf(u'<', at + 1)) {
        // Each marker's name starts with "h" or "b", after an optional "/".
        qsizetype name = at + 1;
        if (name < text.size() && text[name] == u'/') {
            ++name;
        }
        const char16_t first = name < text.size() ? char16_t(text[name].unicode() | 0x20) : 0;
        if (first != u'h' && first != u'b') {
            continue;
        }
        const QStringView rest = text.sliced(at);
        for (const QLatin1String marker : WholePageMarkers) {
            if (rest.startsWith(marker, Qt::CaseInsensitive)) {
                return true;
            }
        }
    }
    return false;
}

QString wrapPage(bool& Pre, const QString& text, const HelpPageTemplate& Template)
{
    return CreatePageWrap(Pre, text, Template.HelpPageWidth, QStringLiteral("\r"));
}

// The letter an index entry is filed under: "A" to "Z", or "" for any
// other first character.
QString indexLetter(const QString& text)
{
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
    const QString& meta = either(MetaTags, Template.HelpMeta);
    if (!meta.isEmpty()) {
        head += meta + LineEnd;
    }
    // The refresh META shares the Generator META's line.
    if (Template.HelpRefresh > 0) {
        head += CreateMetaClientPull(Template.HelpRefresh, Template.RefreshURL);
    }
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
    return head + LineEnd + QStringLiteral("</HEAD>");
}

QString CreateBody(const HelpPageTemplate& Template, const QString& Body, const QString& BackGround,
                   const QString& BackGroundColour, const QString& LinkColour,
                   const QString& LinkVisibleColour, const QString& LinkActiveColour)
{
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
    QString body = tag + QLatin1Char('>') + BlankLine;
    const bool font = !Template.HelpFont.isEmpty();
    if (font) {
        body += Quarn2011WebHelpHelperSubs::TrimCrLf(Template.HelpFont) + BlankLine;
    }
    body += Quarn2011WebHelpHelperSubs::TrimCrLf(Body) + BlankLine;
    if (font) {
        body += QStringLiteral("</FONT>") + BlankLine;
    }
    return body + QStringLiteral("</BODY>");
}

QString CreatePage(bool& Pre, const QString& Page, const HelpPageTemplate& Template,
                   QString& BodyElement)
{
    BodyElement.clear();
    if (isWholePage(Page)) {
        return wrapPage(Pre, Page, Template);
    }
    QString body = Page;
    if (!Template.PageBodyPrefix.isEmpty()) {
        body = Template.PageBodyPrefix + BlankLine + body;
    }
    if (!Template.PageBodySuffix.isEmpty()) {
        body += Template.PageBodySuffix + BlankLine;
    }
    BodyElement = CreateBody(Template, body);
    return wrapPage(Pre,
                    QStringLiteral("<HTML>") + BlankLine + CreateHeader(Template) + BlankLine +
                        BodyElement + BlankLine + QStringLiteral("</HTML>"),
                    Template);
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
    StopFlag = false;
    const QString& entryFont = either(Font, HelpFont);
    const QString& letterFont = either(IndexFont, entryFont);
    const QString padFont =
        either(PadFont, Quarn2011WebHelpSubs::CreateFontStart(QString(), QStringLiteral("1")));
    const QString columnSpace = either(SpaceColumnHTML, QStringLiteral(" &nbsp;"));
    const QString sectionSpace = either(SpaceSectionHTML, QStringLiteral("&nbsp;"));
    const QString indent = either(SpaceIdentHTML, QStringLiteral(" &nbsp; &nbsp;"));
    const QString rowStart = CreateTableRowStart(QStringLiteral("VALIGN=\"TOP\""));
    const QString rowEnd = QStringLiteral("</TR>") + BlankLine;
    std::array<bool, 26> letterUsed{};

    // Appended to, never rebuilt, so the time grows with the entries alone.
    QString table =
        QStringLiteral("<TABLE CELLSPACING=\"0\" BORDER=\"0\" CELLPADDING=\"0\">") + BlankLine;
    QString previous;
    platform::PacedYield yield;
    for (qint32 i = 1; i <= Index.Count; ++i) {
        const QString name = Index.Name.value(i);
        const QString character = Index.IndexCharacter.value(i);
        const bool indented = Index.Indent.value(i);
        QString letter = previous;
        if (!character.isEmpty()) {
            letter = indexLetter(character);
        } else if (!indented) {
            letter = name.isEmpty() ? QString() : indexLetter(name);
        }

        const bool opensSection = letter != previous;
        QString letterAnchor;
        if (opensSection) {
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
            text = indent + text;
        }
        table += CreateTableCell(QString(), entryFont, text) + rowEnd;

        yield();
        if (StopFlag) {
            break;
        }
    }
    table += QStringLiteral("</TABLE>");

    QString letters;
    for (qsizetype n = 0; n < qsizetype(letterUsed.size()); ++n) {
        const QString letter(QChar(char16_t(u'A' + n)));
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
