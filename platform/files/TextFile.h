#pragma once

#include "platform/runtime/ErrorTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Whole-file reading and writing with the system's text rules:
// - reading: a file that is valid UTF-8 (with or without a byte-order mark) is
//   UTF-8, any other Windows-1252;
// - writing, in this order: an HTML file whose text declares its charset in a
//   META is written in that charset when it is UTF-8 or Windows-1252; else an
//   existing file that was UTF-8 with non-ASCII text stays UTF-8; else text that
//   fits Windows-1252 is written so; else an HTML file is written in
//   Windows-1252 with numeric character references; else UTF-8;
// - every write replaces the file atomically, so a failed write keeps the old file.
// Failures come back as a Status in the runtime's error numbering unless the
// caller asks for the system's.
namespace platform::TextFile {

enum class Encoding { Utf8, Windows1252 };

// What a decoded file was, for writing it back the same way.
struct Decoded {
    QString text;
    Encoding encoding = Encoding::Windows1252;
    bool byteOrderMark = false;
    bool nonAscii = false;
};

// Whether some byte is 0x80 or above (looked at eight bytes at a time: this
// runs over every file read).
bool hasNonAscii(QByteArrayView bytes);
bool isValidUtf8(const QByteArray& bytes);
Decoded decode(const QByteArray& bytes);
QString decodeText(const QByteArray& bytes);
// Bytes that are no file (a name, a piece of a text): UTF-8 where they are
// valid UTF-8, else Windows-1252; a leading byte-order mark is dropped.
QString decodeBytes(const QByteArray& bytes);

// The charset a page declares in a META ("utf-8", "windows-1252", ...), lower
// case; "" when it declares none.
QString declaredCharset(QStringView html);
bool isHtmlPath(const QString& path);

// The bytes that writeText would write for `text` to `path`.
QByteArray encodeForFile(const QString& path, QStringView text);

// What a read accepts: anything that opens as a file, or only a regular file
// (a FIFO, a device or a folder is refused as access denied without being
// waited on).
enum class FileKinds { Any, RegularOnly };

Status readBytes(const QString& path, QByteArray& bytes, ErrorKind kind = ErrorKind::Runtime,
                 FileKinds kinds = FileKinds::Any);
Status readText(const QString& path, QString& text, ErrorKind kind = ErrorKind::Runtime);
Status readDecoded(const QString& path, Decoded& decoded, ErrorKind kind = ErrorKind::Runtime);
// Whether the file reads as `text`, as readText reads it. A file in ASCII or
// Windows-1252 is compared where it lies in the file's bytes, without a text
// of its own; a UTF-8 one is decoded first. False, with the read's failure,
// when it cannot be read.
Status holdsText(const QString& path, QStringView text, bool& holds,
                 ErrorKind kind = ErrorKind::Runtime);

// Replaces the file atomically (a temporary file in the same folder, then a
// rename); an existing file keeps its permissions and a read-only file is
// refused. A link is followed and its target replaced.
Status writeBytes(const QString& path, const QByteArray& bytes,
                  ErrorKind kind = ErrorKind::Runtime);
Status writeText(const QString& path, QStringView text, ErrorKind kind = ErrorKind::Runtime);
// Adds text at the end, keeping the file's encoding readable as one: a
// Windows-1252 file that must take characters it cannot hold is rewritten as UTF-8.
Status appendText(const QString& path, QStringView text, ErrorKind kind = ErrorKind::Runtime);

// Every line end (CR LF, lone LF, lone CR) as CR LF.
QString toCrLf(QStringView text);

} // namespace platform::TextFile
