/*
 * Converts colours between values, hex texts and names, with the hex text as the middle step:
 * value to name and name to value both go through it. Failed conversions give -1 or an empty text,
 * except that ColourHexToName hands unknown text back. The rest fills the calling thread's entity
 * table, adjusts dialog buttons and writes the FONT start tag.
 */
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/runtime/Runtime.h"

#include <iterator>
#include <span>

namespace Quarn2011WebHelpSubs {

namespace {

// The character is a single UTF-16 unit, so a character that needs a surrogate pair cannot have a
// row.
struct EntityRow {
    char16_t character;
    const char* entity;
};

// The characters come from the Windows-1252 code page; the euro sign is held
// as its Unicode character.
constexpr EntityRow EntityRows[] = {
    {u' ', "&nbsp;"},     {u'&', "&amp;"},     {u'\u00A2', "&cent;"},   {u'\u00A9', "&copy;"},
    {u'\u00B0', "&deg;"}, {u'\u00BC', "&frac14;"}, {u'\u00BD', "&frac12;"}, {u'\u00BE', "&frac34;"},
    {u'>', "&gt;"},       {u'<', "&lt;"},      {u'\u00B5', "&micro;"},  {u'\u00B7', "&middot;"},
    {u'\u00B6', "&para;"}, {u'\u00B1', "&plusmn;"}, {u'\u00A3', "&pound;"}, {u'"', "&quot;"},
    {u'\u00AE', "&reg;"}, {u'\u00A7', "&sect;"}, {u'\u20AC', "&euro;"},   {u'\u00A5', "&yen;"},
};
// InitEntityTable copies the rows without a bounds check, so their number must also stay within
// EntityTableData::Rows, which is 32.
static_assert(std::size(EntityRows) == 20);

struct ColourName {
    const char* name;
    const char* hex;
};

// The table order is the search order of both lookups.
constexpr ColourName ColourNameTable[] = {
    {"aqua", "#00FFFF"},   {"black", "#000000"}, {"blue", "#0000FF"},   {"fuchsia", "#FF00FF"},
    {"gray", "#808080"},   {"green", "#008000"}, {"lime", "#00FF00"},   {"maroon", "#800000"},
    {"navy", "#000080"},   {"olive", "#808000"}, {"purple", "#800080"}, {"red", "#FF0000"},
    {"silver", "#C0C0C0"}, {"teal", "#008080"},  {"white", "#FFFFFF"},  {"yellow", "#FFFF00"},
};

// Accepted from names only: they never come back out of a hex-to-name lookup.
constexpr ColourName ColourAliases[] = {
    {"cyan", "#00FFFF"},
    {"magenta", "#FF00FF"},
    {"grey", "#808080"},
};

// Blue, green and red all at 255, which is white.
constexpr qint32 MaxColour = 0xFFFFFF;

// Knows lower-case letters only, so the text must be lower-cased before it gets here.
bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f');
}

} // namespace

// The reference is to the calling thread's own table, so it needs no lock and is valid only as
// long as that thread runs.
EntityTableData& EntityTable()
{
    thread_local EntityTableData table;
    return table;
}

void InitEntityTable()
{
    EntityTableData& table = EntityTable();
    qint32 row = 0;
    for (const EntityRow& entry : EntityRows) {
        table.Characters[row] = QString(QChar(entry.character));
        table.Entities[row] = QLatin1String(entry.entity);
        ++row;
    }
    table.Count = row;
}

// 55 is the code of "A" less 10, so "C" (67) gives 12. A result of 0 may also mean a bad
// character, which is why ColourHexToActual checks the digits first.
qint32 HexDigitValue(QChar c)
{
    const char16_t u = c.toUpper().unicode();
    if (u >= u'0' && u <= u'9') {
        return u - 48;
    }
    if (u >= u'A' && u <= u'F') {
        return u - 55;
    }
    return 0;
}

// 87 is the code of "a" less 10. For 171 the digits are 10 and 11, giving "ab"; -1 is masked to
// 255 and gives "ff".
QString HexByte(qint32 v)
{
    const auto digit = [](qint32 d) { return QChar(d < 10 ? d + 48 : d + 87); };
    const qint32 byte = v & 0xFF;
    const QChar digits[] = {digit(byte / 16), digit(byte % 16)};
    return QString(digits, 2);
}

QString ColourActualToHex(qint32 Colour)
{
    if (Colour < 0 || Colour > MaxColour) {
        return QString();
    }
    // Takes the bytes apart from the top. For 1122867 blue is 17, green is 4386 - 4352 = 34 and
    // red is 51, so the text is "#332211", with red first.
    const qint32 blue = Colour / 256 / 256;
    const qint32 green = Colour / 256 - blue * 256;
    const qint32 red = Colour - blue * 65536 - green * 256;
    return QLatin1Char('#') + HexByte(red) + HexByte(green) + HexByte(blue);
}

QString ColourActualToName(qint32 Colour)
{
    // The hex text arrives in lower case; the lookup upper-cases it before comparing, so the two
    // forms still meet.
    return ColourHexToName(ColourActualToHex(Colour));
}

qint32 ColourHexToActual(const QString& Colour)
{
    const QString hex = platform::trimBlanks(Colour).toLower();
    // The length is tested first, so an empty text is never indexed.
    if (hex.size() != 7 || hex[0] != u'#') {
        return -1;
    }
    for (qsizetype i = 1; i < 7; ++i) {
        if (!isHexDigit(hex[i])) {
            return -1;
        }
    }
    const auto component = [&hex](qsizetype at) {
        return 16 * HexDigitValue(hex[at]) + HexDigitValue(hex[at + 1]);
    };
    // The text runs red, green, blue, but red is the lowest byte of the value: "#ff8000" gives 0 +
    // 128 * 256 + 255 = 33023.
    return component(5) * 65536 + component(3) * 256 + component(1);
}

QString ColourHexToName(const QString& Colour)
{
    const QString hex = platform::trimBlanks(Colour).toUpper();
    for (const ColourName& row : ColourNameTable) {
        if (hex == QLatin1String(row.hex)) {
            return QLatin1String(row.name);
        }
    }
    // Nothing checks that the text is a colour: "hello" comes back as "HELLO".
    return hex;
}

QString ColourNameToHex(const QString& Colour)
{
    const QString name = platform::trimBlanks(Colour).toLower();
    using Rows = std::span<const ColourName>;
    for (const Rows table : {Rows(ColourNameTable), Rows(ColourAliases)}) {
        for (const ColourName& row : table) {
            if (name == QLatin1String(row.name)) {
                return QLatin1String(row.hex);
            }
        }
    }
    return QString();
}

qint32 ColourNameToActual(const QString& Colour)
{
    const QString hex = ColourNameToHex(Colour);
    // A text that is no known name is tried as a hex text itself. "navy" becomes "#000080" and
    // then 128 * 65536 = 8388608.
    return ColourHexToActual(hex.isEmpty() ? Colour : hex);
}

void TidyDialogButtons(platform::Form& form)
{
    for (platform::Control control : form.controls()) {
        if (control.Kind() != platform::ControlKind::CommandButton) {
            continue;
        }
        // An exact comparison works because 252 has an exact float value; a button of any other
        // height keeps it.
        if (control.Height() == 252.0f) {
            control.setHeight(240);
        }
        control.setTabStop(false);
        if (control.Caption() == QStringLiteral("...")) {
            // The font is held by value, so the changes reach the button only through setFont. A
            // button that reports no font is skipped.
            if (std::optional<QFont> font = control.Font()) {
                font->setPointSizeF(10);
                font->setBold(true);
                control.setFont(*font);
            }
        }
    }
}

QString CreateFontStart(const QString& Face, const QString& Size, const QString& Colour)
{
    QString tag = QStringLiteral("<FONT");
    // Leaves out an attribute whose value is empty, so the tag does not override a setting it was
    // not given.
    const auto add = [&tag](QLatin1String name, const QString& value) {
        if (!value.isEmpty()) {
            tag += QLatin1Char(' ') + name + QStringLiteral("=\"") + value + QLatin1Char('"');
        }
    };
    add(QLatin1String("FACE"), Face);
    add(QLatin1String("SIZE"), Size);
    add(QLatin1String("COLOR"), Colour);
    return tag + QLatin1Char('>');
}

} // namespace Quarn2011WebHelpSubs
