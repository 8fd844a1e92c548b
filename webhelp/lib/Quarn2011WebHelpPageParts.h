#pragma once

#include <QString>
#include <QStringList>

// The markup of the simple, boxed and list pages that depends on nothing but
// its arguments: a page part's font, the list text and the box.
namespace Quarn2011WebHelpPageParts {

// The refusal of a generator started while a table run is under way.
inline constexpr char kGeneratorRunning[] = "A page generator is already running.";

// One slot of the page font table.
struct PageFont {
    bool Bold = false;
    QString Colour;
    QString Face;
    bool Italic = false;
    QString Size;

    bool hasFont() const { return !Colour.isEmpty() || !Face.isEmpty() || !Size.isEmpty(); }
};

// The page-level colour, face and size that fill a part's empty ones.
struct PageFontDefaults {
    QString Colour;
    QString Face;
    QString Size;
};

// The opening markup of a part whose colour, face and size come from `font`
// and whose bold and italic come from `style`: a FONT tag only when `font`
// sets one of the three (its empty ones then taken from `defaults`), then
// <B> and <I>.
QString FontStart(const PageFont& font, const PageFont& style, const PageFontDefaults& defaults);
// What closes FontStart's markup: </I>, </B>, </FONT>.
QString FontEnd(const PageFont& font, const PageFont& style);

// The list of a list page: "" below one item; else ListHeader, <OL> or
// <UL> and a line end, the items 1 to NumberList of List (one that List
// does not hold reads as "", and an empty one writes nothing), </OL> or
// </UL> and ListFooter.
QString ListText(qint32 NumberList, const QString& ListHeader, const QString& ListFooter,
                 const QStringList& List, bool OrderedList, bool Space);

// The one-cell table of a boxed page, with the body font's markup around
// its content and the title font's around Title (none without a title).
struct Box {
    QString Title;
    QString Body;
    QString PageWidth;
    bool PageCentre = false;
    QString PageColour;
    qint32 BoxWidth = 0;
    QString BoxColour;
};
QString BoxedPage(const Box& box, const QString& bodyFontStart, const QString& bodyFontEnd,
                  const QString& titleFontStart, const QString& titleFontEnd);

} // namespace Quarn2011WebHelpPageParts
