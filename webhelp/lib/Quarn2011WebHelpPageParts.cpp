/*
 * Builds pieces of page markup as strings and keeps no state between calls. FontStart and FontEnd
 * are a pair: they must get the same font and style, or their tags will not match. BoxedPage takes
 * font markup ready made and sets it around the title and body, while ListText frames numbered
 * items with a header and footer.
 */
#include "webhelp/lib/Quarn2011WebHelpPageParts.h"

#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

namespace Quarn2011WebHelpPageParts {

namespace HTML = Quarn2011WebHelpHTML;

namespace {

const QString LineEnd = QStringLiteral("\r\n");
const QString BlankLine = QStringLiteral("\r\n\r\n");

QString attribute(const char* name, const QString& value)
{
    return Quarn2011WebHelpHTML::AttributeText(QLatin1String(name), value);
}

// Returns a reference to one of its arguments, so both must outlive the use of the result.
const QString& orDefault(const QString& value, const QString& fallback)
{
    return value.isEmpty() ? fallback : value;
}

} // namespace

QString FontStart(const PageFont& font, const PageFont& style, const PageFontDefaults& defaults)
{
    QString markup;
    // With only Size "2" set and a default Face of "Arial", the tag gets both; with all three
    // empty the defaults are not used at all.
    if (font.hasFont()) {
        markup = Quarn2011WebHelpSubs::CreateFontStart(orDefault(font.Face, defaults.Face),
                                                       orDefault(font.Size, defaults.Size),
                                                       orDefault(font.Colour, defaults.Colour));
    }
    if (style.Bold) {
        markup += QLatin1String("<B>");
    }
    if (style.Italic) {
        markup += QLatin1String("<I>");
    }
    return markup;
}

// Closes in the reverse order of FontStart so that the tags nest, and asks the same hasFont
// question, so a FONT end is written only where a start was.
QString FontEnd(const PageFont& font, const PageFont& style)
{
    QString markup;
    if (style.Italic) {
        markup += QLatin1String("</I>");
    }
    if (style.Bold) {
        markup += QLatin1String("</B>");
    }
    if (font.hasFont()) {
        markup += HTML::CreateFontEnd();
    }
    return markup;
}

QString ListText(qint32 NumberList, const QString& ListHeader, const QString& ListFooter,
                 const QStringList& List, bool OrderedList, bool Space)
{
    if (NumberList < 1) {
        return QString();
    }
    QString text = ListHeader + HTML::CreateListStart(OrderedList) + LineEnd;
    // Items count from 1, so element 0 of List is not read.
    for (qint32 i = 1; i <= NumberList; ++i) {
        text += HTML::CreateListItem(List.value(i), Space);
    }
    return text + HTML::CreateListEnd(OrderedList) + ListFooter;
}

QString BoxedPage(const Box& box, const QString& bodyFontStart, const QString& bodyFontEnd,
                  const QString& titleFontStart, const QString& titleFontEnd)
{
    QString page;
    if (box.PageCentre) {
        page += QLatin1String("<CENTER>") + BlankLine;
    }
    page += QLatin1String("<TABLE");
    if (!box.PageWidth.isEmpty()) {
        page += attribute("WIDTH", box.PageWidth);
    }
    // A BoxWidth below 1 means no border and no padding, and BoxColour is then ignored. A width of
    // 2 gives a border of 2 with a padding of 5.
    if (box.BoxWidth < 1) {
        page += attribute("CELLPADDING", QStringLiteral("0")) +
                attribute("CELLSPACING", QStringLiteral("0"));
    } else {
        page += attribute("BORDER", QString::number(box.BoxWidth)) +
                attribute("CELLPADDING", QStringLiteral("5")) +
                attribute("CELLSPACING", QStringLiteral("0"));
        if (!box.BoxColour.isEmpty()) {
            page += attribute("BORDERCOLOR", box.BoxColour);
        }
    }
    if (!box.PageColour.isEmpty()) {
        page += attribute("BGCOLOR", box.PageColour);
    }
    // The body font opens before the title and closes after the body, so it also covers whatever
    // the title font leaves unset.
    page += QLatin1Char('>') + BlankLine + QLatin1String("<TR><TD") +
            attribute("VALIGN", QStringLiteral("TOP")) + QLatin1Char('>') + bodyFontStart;
    // Title and Body are the host's markup: written as they are.
    if (!box.Title.isEmpty()) {
        page += titleFontStart + box.Title + titleFontEnd + QLatin1String("</P>") + BlankLine +
                QLatin1String("<P>") + box.Body;
    } else {
        page += box.Body;
    }
    page += bodyFontEnd + QLatin1String("</TD></TR>") + BlankLine + QLatin1String("</TABLE>");
    if (box.PageCentre) {
        page += BlankLine + QLatin1String("</CENTER>");
    }
    return page;
}

} // namespace Quarn2011WebHelpPageParts
