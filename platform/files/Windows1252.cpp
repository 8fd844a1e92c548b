#include "platform/files/Windows1252.h"

#include <array>
#include <cstring>

namespace platform::Windows1252 {

namespace {

// 0x80..0x9F; the undefined bytes keep their own value (C1 controls).
constexpr std::array<char16_t, 32> kHighTable = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98-9F
};

// Reverse lookup of the characters that are not at their own code point.
bool specialByte(char16_t c, unsigned char& byte)
{
    for (int i = 0; i < 32; ++i) {
        if (kHighTable[i] == c) {
            byte = static_cast<unsigned char>(0x80 + i);
            return true;
        }
    }
    return false;
}

// The byte of a character, in the loops over whole texts: most characters
// are at their own code point.
inline bool byteOf(char16_t u, unsigned char& byte)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
        byte = static_cast<unsigned char>(u);
        return true;
    }
    return specialByte(u, byte);
}

// The length of the run of ASCII characters at the start of the text, four
// characters at a time: most texts are mostly ASCII.
qsizetype asciiRun(QStringView text)
{
    const char16_t* const data = text.utf16();
    const qsizetype size = text.size();
    qsizetype i = 0;
    for (; i + 4 <= size; i += 4) {
        quint64 word;
        memcpy(&word, data + i, sizeof word);
        if ((word & 0xFF80FF80FF80FF80ULL) != 0) {
            break;
        }
    }
    while (i < size && data[i] < 0x80) {
        ++i;
    }
    return i;
}

} // namespace

QChar charFromByte(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F) {
        return QChar(kHighTable[byte - 0x80]);
    }
    return QChar(char16_t(byte));
}

bool byteFromChar(QChar c, unsigned char& byte)
{
    return byteOf(c.unicode(), byte);
}

bool contains(QChar c)
{
    unsigned char byte;
    return byteFromChar(c, byte);
}

QString decode(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        out[i] = charFromByte(static_cast<unsigned char>(bytes[i]));
    }
    return text;
}

QByteArray encode(QStringView text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    const char16_t* const in = text.utf16();
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype end = i + asciiRun(text.sliced(i));
        for (; i < end; ++i) {
            out[i] = char(in[i]);
        }
        if (i < text.size()) {
            unsigned char byte;
            out[i] = byteOf(in[i], byte) ? char(byte) : '?';
            ++i;
        }
    }
    return bytes;
}

QByteArray encodeWithReferences(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    const char16_t* const in = text.utf16();
    for (qsizetype i = 0; i < text.size(); ++i) {
        // ASCII runs go in whole: a page is mostly ASCII, and one append a
        // character cost more than the rest of the writing.
        if (const qsizetype run = asciiRun(text.sliced(i)); run > 0) {
            const qsizetype at = bytes.size();
            bytes.resize(at + run);
            char* const out = bytes.data() + at;
            for (qsizetype k = 0; k < run; ++k) {
                out[k] = char(in[i + k]);
            }
            i += run - 1;
            continue;
        }
        unsigned char byte;
        if (byteOf(text[i].unicode(), byte)) {
            bytes.append(char(byte));
            continue;
        }
        char32_t code = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        bytes.append("&#");
        bytes.append(QByteArray::number(quint32(code)));
        bytes.append(';');
    }
    return bytes;
}

bool fits(QStringView text)
{
    unsigned char byte;
    for (qsizetype i = asciiRun(text); i < text.size(); i += 1 + asciiRun(text.sliced(i + 1))) {
        if (!byteOf(text[i].unicode(), byte)) {
            return false;
        }
    }
    return true;
}

} // namespace platform::Windows1252
