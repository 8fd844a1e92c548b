#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringView>

// The Windows-1252 code page, the "ANSI" text of the original platform. All
// 256 byte values map to a character and back: the five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 controls of
// the same value, so any byte sequence survives a round trip.
namespace platform::Windows1252 {

// The character of one byte.
QChar charFromByte(unsigned char byte);
// The byte of one character; false when the character is not in the code page.
bool byteFromChar(QChar c, unsigned char& byte);
bool contains(QChar c);

QString decode(const QByteArray& bytes);
// Characters outside the code page become '?'; use fits() first where that matters.
QByteArray encode(QStringView text);
// Characters outside the code page become numeric character references
// ("&#937;" for an omega), so that an HTML page loses nothing.
QByteArray encodeWithReferences(QStringView text);
// True when every character of the text is in the code page.
bool fits(QStringView text);

} // namespace platform::Windows1252
