#pragma once

#include <QChar>
#include <QString>
#include <QtGlobal>

#include <array>

namespace platform {
class Form;
}

// Colour conversions between colour values, "#rrggbb" texts and the HTML
// colour names, the character-entity table that the HTML writers read, and
// the FONT start tag.
//
// A colour value holds red in its lowest byte, then green, then blue
// (red + 256 * green + 65536 * blue); -1 stands for "no colour". Hex texts made
// from a value have lower-case digits; those from the colour names have upper
// case. Hex texts are read in any case.
namespace Quarn2011WebHelpSubs {

// The characters that HTML text writes as named character entities, searched
// from row 0 upwards, first match wins. One table per thread, shared by every
// control on it; each control's initialisation fills it (InitEntityTable).
struct EntityTableData {
    static constexpr qint32 Rows = 32;
    qint32 Count = 0;
    std::array<QString, Rows> Characters;
    std::array<QString, Rows> Entities;
};

// This thread's table; empty until InitEntityTable has run on the thread.
EntityTableData& EntityTable();

// Writes the 20 rows and the count again.
void InitEntityTable();

// 0 to 15 for "0"-"9", "a"-"f" and "A"-"F"; 0 for any other character.
qint32 HexDigitValue(QChar c);
// Two lower-case hex digits of 0 to 255 (of the low eight bits beyond that).
QString HexByte(qint32 v);

// "#rrggbb" in lower case; "" for a value outside 0 to 16777215 (-1 included).
QString ColourActualToHex(qint32 Colour);
// The colour's name when it is exactly one of the 16 table colours, else "#RRGGBB"
// (and "" for a value outside the colour range).
QString ColourActualToName(qint32 Colour);
// The value of a "#rrggbb" text (blanks around it ignored), or -1.
qint32 ColourHexToActual(const QString& Colour);
// The name of a table colour ("#ff00ff" gives "fuchsia"), else the text
// trimmed of blanks and upper-cased, whatever it holds.
QString ColourHexToName(const QString& Colour);
// "#RRGGBB" of a colour name (also "cyan", "magenta", "grey"), or "".
QString ColourNameToHex(const QString& Colour);
// The value of a colour name or of a "#rrggbb" text, or -1.
qint32 ColourNameToActual(const QString& Colour);

// The buttons of every dialog of the library, tidied when the dialog loads:
// every command button leaves the tab order (so Tab moves between the inputs
// only), one 252 twips high becomes 240 high, and one captioned "..." gets a
// bold 10-point font.
void TidyDialogButtons(platform::Form& form);

// A FONT start tag with the FACE, SIZE and COLOR attributes that are given
// ("<FONT>" without any).
QString CreateFontStart(const QString& Face, const QString& Size = QString(),
                        const QString& Colour = QString());

} // namespace Quarn2011WebHelpSubs
