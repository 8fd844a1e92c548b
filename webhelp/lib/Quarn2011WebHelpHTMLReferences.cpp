// Character references of HTML text read as a browser reads them.
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "platform/files/Windows1252.h"
#include "webhelp/lib/Quarn2011WebHelpHTMLNamedReferences.h"

#include <algorithm>
#include <iterator>
#include <string>

namespace Quarn2011WebHelpHTML {

namespace {

// The longest name of the table.
constexpr qsizetype kLongestName = 32;

static_assert(std::is_sorted(std::begin(NamedReferences::Rows), std::end(NamedReferences::Rows),
                             [](const NamedReferences::Row& a, const NamedReferences::Row& b) {
                                 return a.name < b.name;
                             }));

const NamedReferences::Row* namedRow(std::string_view name)
{
    const auto* const end = std::end(NamedReferences::Rows);
    const auto* const row = std::lower_bound(
        std::begin(NamedReferences::Rows), end, name,
        [](const NamedReferences::Row& r, std::string_view n) { return r.name < n; });
    return row != end && row->name == name ? row : nullptr;
}

bool endsName(QChar c)
{
    return c == u'\t' || c == u'\n' || c == u'\f' || c == u' ' || c == u'<' || c == u'&' ||
           c == u'#' || c == u';';
}

int digitValue(QChar c, bool hex)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9') {
        return u - u'0';
    }
    if (hex && u >= u'a' && u <= u'f') {
        return u - u'a' + 10;
    }
    if (hex && u >= u'A' && u <= u'F') {
        return u - u'A' + 10;
    }
    return -1;
}

// A numeric reference at `text` ("&#..."): its length and character, or 0
// when it names none.
qsizetype numericReference(QStringView text, QString& character)
{
    const bool hex = text.size() > 2 && (text[2] == u'x' || text[2] == u'X');
    qsizetype at = hex ? 3 : 2;
    const qsizetype first = at;
    // Beyond the last code point the value only needs to stay beyond it.
    char32_t value = 0;
    for (; at < text.size() && digitValue(text[at], hex) >= 0; ++at) {
        value = std::min<char32_t>(value * (hex ? 16 : 10) + char32_t(digitValue(text[at], hex)),
                                   0x110000);
    }
    if (at == first || value == 0 || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return 0;
    }
    if (at < text.size() && text[at] == u';') {
        ++at;
    }
    // The C1 range means the Windows-1252 characters, as browsers take it.
    if (value >= 0x80 && value <= 0x9F) {
        character = QString(platform::Windows1252::charFromByte(uchar(value)));
    } else {
        const char32_t code = value;
        character = QString::fromUcs4(&code, 1);
    }
    return at;
}

// A named reference at `text` ("&name;"): its length and text, or 0. A name
// that is not in the table may begin with one of the older names without
// ";", the longest that fits ("&notit;" is "¬" and "it;").
qsizetype namedReference(QStringView text, QString& replacement)
{
    qsizetype end = 1;
    while (end < text.size() && end <= kLongestName && !endsName(text[end])) {
        ++end;
    }
    if (end == 1) {
        return 0;
    }
    const bool semicolon = end < text.size() && text[end] == u';';
    // Names are ASCII; anything else is no name.
    std::string name;
    for (const QChar c : text.mid(1, end - 1)) {
        if (c.unicode() >= 0x80) {
            break;
        }
        name += char(c.unicode());
    }
    if (semicolon && qsizetype(name.size()) == end - 1) {
        if (const NamedReferences::Row* row = namedRow(name + ';')) {
            replacement = QString::fromUtf16(row->text.data(), qsizetype(row->text.size()));
            return end + 1;
        }
    }
    for (qsizetype length = qsizetype(name.size()); length >= 2; --length) {
        if (const NamedReferences::Row* row = namedRow(std::string_view(name).substr(0, length))) {
            replacement = QString::fromUtf16(row->text.data(), qsizetype(row->text.size()));
            return length + 1;
        }
    }
    return 0;
}

} // namespace

QString DecodeCharacterReferences(QStringView Text)
{
    QString out;
    out.reserve(Text.size());
    qsizetype pos = 0;
    for (;;) {
        const qsizetype amp = Text.indexOf(u'&', pos);
        if (amp < 0) {
            out += Text.mid(pos);
            return out;
        }
        out += Text.mid(pos, amp - pos);
        const QStringView here = Text.mid(amp);
        QString replacement;
        const qsizetype length = here.size() > 1 && here[1] == u'#'
                                     ? numericReference(here, replacement)
                                     : namedReference(here, replacement);
        if (length > 0) {
            out += replacement;
            pos = amp + length;
        } else {
            out += u'&';
            pos = amp + 1;
        }
    }
}

} // namespace Quarn2011WebHelpHTML
