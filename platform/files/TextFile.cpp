#include "platform/files/TextFile.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/Windows1252.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::TextFile {

namespace {

const QByteArray kUtf8Bom("\xEF\xBB\xBF", 3);

QByteArray encodeUtf8(QStringView text)
{
    return text.toUtf8();
}

bool holdsInvalidUtf8(const QByteArray& bytes);

} // namespace

bool hasNonAscii(QByteArrayView bytes)
{
    const char* data = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
    for (; i + 8 <= size; i += 8) {
        quint64 word;
        memcpy(&word, data + i, sizeof word);
        if ((word & 0x8080808080808080ULL) != 0) {
            return true;
        }
    }
    for (; i < size; ++i) {
        if (static_cast<unsigned char>(data[i]) >= 0x80) {
            return true;
        }
    }
    return false;
}

bool isValidUtf8(const QByteArray& bytes)
{
    if (!hasNonAscii(bytes)) {
        return true;
    }
    // Windows-1252 text mostly fails at its first letter beyond ASCII,
    // before a decoder would have made a text of the whole.
    if (holdsInvalidUtf8(bytes)) {
        return false;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    Q_UNUSED(text);
    return !decoder.hasError();
}

Decoded decode(const QByteArray& bytes)
{
    Decoded result;
    QByteArray body = bytes;
    if (body.startsWith(kUtf8Bom)) {
        body.remove(0, kUtf8Bom.size());
        result.byteOrderMark = true;
    }
    result.nonAscii = hasNonAscii(body);
    if (!result.nonAscii) {
        result.text = QString::fromLatin1(body);
        result.encoding = result.byteOrderMark ? Encoding::Utf8 : Encoding::Windows1252;
        return result;
    }
    if (!holdsInvalidUtf8(body)) {
        // The mark is gone already; a second one is the text's own character.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless |
                                                         QStringDecoder::Flag::ConvertInitialBom);
        QString text = decoder.decode(body);
        if (!decoder.hasError()) {
            result.text = std::move(text);
            result.encoding = Encoding::Utf8;
            return result;
        }
    }
    // A byte-order mark on a file that is not UTF-8 after all is text too.
    result.text = Windows1252::decode(bytes);
    result.encoding = Encoding::Windows1252;
    result.byteOrderMark = false;
    return result;
}

QString decodeText(const QByteArray& bytes)
{
    return decode(bytes).text;
}

QString decodeBytes(const QByteArray& bytes)
{
    if (!hasNonAscii(bytes)) {
        return QString::fromLatin1(bytes);
    }
    if (!holdsInvalidUtf8(bytes)) {
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        QString text = decoder.decode(bytes);
        if (!decoder.hasError()) {
            return text;
        }
    }
    return Windows1252::decode(bytes);
}

bool isHtmlPath(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String("htm"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("html"), Qt::CaseInsensitive) == 0;
}

QString declaredCharset(QStringView html)
{
    qsizetype from = 0;
    while (true) {
        const qsizetype meta = html.indexOf(QLatin1String("<meta"), from, Qt::CaseInsensitive);
        if (meta < 0) {
            return {};
        }
        qsizetype end = html.indexOf(QLatin1Char('>'), meta);
        if (end < 0) {
            end = html.size();
        }
        const QStringView tag = html.mid(meta, end - meta);
        const qsizetype at = tag.indexOf(QLatin1String("charset"), 0, Qt::CaseInsensitive);
        if (at >= 0) {
            qsizetype i = at + 7;
            while (i < tag.size() && tag[i].isSpace()) {
                ++i;
            }
            if (i < tag.size() && tag[i] == QLatin1Char('=')) {
                ++i;
                while (i < tag.size() && (tag[i].isSpace() || tag[i] == QLatin1Char('"') ||
                                          tag[i] == QLatin1Char('\''))) {
                    ++i;
                }
                const qsizetype start = i;
                while (i < tag.size() &&
                       (tag[i].isLetterOrNumber() || tag[i] == QLatin1Char('-') ||
                        tag[i] == QLatin1Char('_') || tag[i] == QLatin1Char('.') ||
                        tag[i] == QLatin1Char(':'))) {
                    ++i;
                }
                if (i > start) {
                    return tag.mid(start, i - start).toString().toLower();
                }
            }
        }
        from = end;
    }
}

namespace {

enum class CharsetChoice { None, Utf8, Windows1252 };

CharsetChoice declaredChoice(QStringView text)
{
    const QString charset = declaredCharset(text);
    if (charset == QLatin1String("utf-8") || charset == QLatin1String("utf8")) {
        return CharsetChoice::Utf8;
    }
    // Browsers read a Latin-1 declaration as Windows-1252.
    if (charset == QLatin1String("windows-1252") || charset == QLatin1String("cp1252") ||
        charset == QLatin1String("iso-8859-1") || charset == QLatin1String("latin1") ||
        charset == QLatin1String("us-ascii")) {
        return CharsetChoice::Windows1252;
    }
    return CharsetChoice::None;
}

// Every character beyond ASCII as a numeric character reference.
QByteArray asciiWithReferences(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.unicode() < 0x80) {
            bytes.append(char(c.unicode()));
            continue;
        }
        char32_t code = c.unicode();
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            code = QChar::surrogateToUcs4(c, text[i + 1]);
            ++i;
        }
        bytes.append("&#").append(QByteArray::number(quint32(code))).append(';');
    }
    return bytes;
}

// Whether Bytes (holding a byte beyond ASCII) hold a sequence that no UTF-8
// reader accepts: a byte that cannot start a sequence, or a start not
// followed by what it needs (overlong, surrogate and beyond-U+10FFFF forms
// included). It looks only as far as the first such sequence, which in
// Windows-1252 text is mostly its first letter beyond ASCII; text that
// passes may still be refused by the decoder, which has the last word.
bool holdsInvalidUtf8(const QByteArray& bytes)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    const auto continues = [&](qsizetype at, unsigned char low, unsigned char high) {
        return at < size && data[at] >= low && data[at] <= high;
    };
    for (qsizetype i = 0; i < size;) {
        const unsigned char lead = data[i];
        if (lead < 0x80) {
            ++i;
            continue;
        }
        qsizetype length = 0;
        bool wellFormed = false;
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
            wellFormed = continues(i + 1, 0x80, 0xBF);
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80;
            const unsigned char high = lead == 0xED ? 0x9F : 0xBF;
            wellFormed = continues(i + 1, low, high) && continues(i + 2, 0x80, 0xBF);
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            const unsigned char low = lead == 0xF0 ? 0x90 : 0x80;
            const unsigned char high = lead == 0xF4 ? 0x8F : 0xBF;
            wellFormed = continues(i + 1, low, high) && continues(i + 2, 0x80, 0xBF) &&
                         continues(i + 3, 0x80, 0xBF);
        }
        if (!wellFormed) {
            return true;
        }
        i += length;
    }
    return false;
}

// Whether Bytes, read as Windows-1252, are the characters from Text on (as
// many as there are bytes). Sixteen ASCII bytes are compared at once.
bool holdsWindows1252(const QByteArray& bytes, const char16_t* text)
{
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype at = 0;
    const auto one = [&](qsizetype i) {
        return Windows1252::charFromByte(data[i]).unicode() == text[i];
    };
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; at + 16 <= size; at += 16) {
        const __m128i sixteen = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + at));
        if (_mm_movemask_epi8(sixteen) != 0) {
            for (qsizetype i = at; i < at + 16; ++i) {
                if (!one(i)) {
                    return false;
                }
            }
            continue;
        }
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at));
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text + at + 8));
        const __m128i same = _mm_and_si128(_mm_cmpeq_epi16(_mm_unpacklo_epi8(sixteen, zero), low),
                                           _mm_cmpeq_epi16(_mm_unpackhi_epi8(sixteen, zero), high));
        if (_mm_movemask_epi8(same) != 0xFFFF) {
            return false;
        }
    }
#endif
    for (; at < size; ++at) {
        if (!one(at)) {
            return false;
        }
    }
    return true;
}

// Windows-1252 bytes of the text. Where those bytes happen to form valid
// UTF-8 ("\u00C3\u00A9" is C3 A9, the UTF-8 of "\u00E9"), a reader would take
// them for UTF-8 and get another text back; such a text is written as UTF-8
// instead, or in an HTML page with references, so it reads back as itself.
QByteArray windows1252Unambiguous(QStringView text, bool html)
{
    QByteArray bytes = html ? Windows1252::encodeWithReferences(text) : Windows1252::encode(text);
    if (!hasNonAscii(bytes) || !isValidUtf8(bytes)) {
        return bytes;
    }
    return html ? asciiWithReferences(text) : encodeUtf8(text);
}

QByteArray encodeWith(const QString& path, QStringView text, const Decoded* existing)
{
    const bool html = isHtmlPath(path);
    if (html) {
        switch (declaredChoice(text)) {
        case CharsetChoice::Utf8:
            return encodeUtf8(text);
        case CharsetChoice::Windows1252:
            return windows1252Unambiguous(text, true);
        case CharsetChoice::None:
            break;
        }
    }
    if (existing && existing->encoding == Encoding::Utf8 &&
        (existing->nonAscii || existing->byteOrderMark)) {
        QByteArray bytes = existing->byteOrderMark ? kUtf8Bom : QByteArray();
        bytes += encodeUtf8(text);
        return bytes;
    }
    if (Windows1252::fits(text) || html) {
        return windows1252Unambiguous(text, html);
    }
    return encodeUtf8(text);
}

bool existingDecoded(const QString& path, Decoded& decoded)
{
    QByteArray bytes;
    if (!readBytes(path, bytes).ok()) {
        return false;
    }
    decoded = decode(bytes);
    return true;
}

} // namespace

QByteArray encodeForFile(const QString& path, QStringView text)
{
    Decoded existing;
    const bool exists = existingDecoded(path, existing);
    return encodeWith(path, text, exists ? &existing : nullptr);
}

Status readBytes(const QString& path, QByteArray& bytes, ErrorKind kind, FileKinds kinds)
{
    bytes.clear();
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty()) {
        return statusFromErrno(kind, ENOENT);
    }
    const bool regularOnly = kinds == FileKinds::RegularOnly;
    struct stat st;
    // Opening a FIFO waits for a writer, opening a device may act on it: such
    // paths are refused before they are opened, and checked again once open.
    if (regularOnly && ::stat(native.constData(), &st) == 0 && !S_ISREG(st.st_mode)) {
        return statusFromErrno(kind, EACCES);
    }
    const int flags = O_RDONLY | O_CLOEXEC | (regularOnly ? O_NONBLOCK | O_NOCTTY : 0);
    const int fd = ::open(native.constData(), flags);
    if (fd < 0) {
        return pathStatusFromErrno(kind, errno, native);
    }
    if (::fstat(fd, &st) != 0) {
        const int error = errno;
        ::close(fd);
        return statusFromErrno(kind, error);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return statusFromErrno(kind, EISDIR);
    }
    if (regularOnly && !S_ISREG(st.st_mode)) {
        ::close(fd);
        return statusFromErrno(kind, EACCES);
    }
    // Straight into the buffer, sized to the file; a file that grows while
    // it is read is read to its end all the same.
    qsizetype filled = 0;
    bytes.resize(std::max<qsizetype>(qsizetype(st.st_size) + 1, 4096));
    while (true) {
        if (filled == bytes.size()) {
            bytes.resize(bytes.size() * 2);
        }
        const ssize_t n = ::read(fd, bytes.data() + filled, size_t(bytes.size() - filled));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            ::close(fd);
            bytes.clear();
            return statusFromErrno(kind, error);
        }
        if (n == 0) {
            break;
        }
        filled += n;
    }
    bytes.truncate(filled);
    ::close(fd);
    return Status::success();
}

Status readDecoded(const QString& path, Decoded& decoded, ErrorKind kind)
{
    QByteArray bytes;
    const Status status = readBytes(path, bytes, kind);
    decoded = status.ok() ? decode(bytes) : Decoded{};
    return status;
}

Status holdsText(const QString& path, QStringView text, bool& holds, ErrorKind kind)
{
    holds = false;
    QByteArray bytes;
    const Status status = readBytes(path, bytes, kind);
    if (!status.ok()) {
        return status;
    }
    // decode's rules, step by step.
    const bool mark = bytes.startsWith(kUtf8Bom);
    const QByteArray body = mark ? QByteArray::fromRawData(bytes.constData() + kUtf8Bom.size(),
                                                           bytes.size() - kUtf8Bom.size())
                                 : QByteArray::fromRawData(bytes.constData(), bytes.size());
    if (!hasNonAscii(body)) {
        holds = text == QLatin1StringView(body);
        return status;
    }
    if (!holdsInvalidUtf8(body)) {
        holds = decode(bytes).text == text;
        return status;
    }
    // Windows-1252, one character a byte, the mark's bytes too.
    holds = bytes.size() == text.size() && holdsWindows1252(bytes, text.utf16());
    return status;
}

Status readText(const QString& path, QString& text, ErrorKind kind)
{
    Decoded decoded;
    const Status status = readDecoded(path, decoded, kind);
    text = std::move(decoded.text);
    return status;
}

Status writeBytes(const QString& path, const QByteArray& bytes, ErrorKind kind)
{
    AtomicFile file(path, kind);
    if (const Status status = file.open(); !status.ok()) {
        return status;
    }
    if (!file.write(bytes.constData(), bytes.size())) {
        return file.status();
    }
    return file.commit();
}

Status writeText(const QString& path, QStringView text, ErrorKind kind)
{
    return writeBytes(path, encodeForFile(path, text), kind);
}

Status appendText(const QString& path, QStringView text, ErrorKind kind)
{
    Decoded existing;
    if (!existingDecoded(path, existing)) {
        return writeText(path, text, kind);
    }
    const bool keepsUtf8 =
        existing.encoding == Encoding::Utf8 && (existing.nonAscii || existing.byteOrderMark);
    const bool fits = Windows1252::fits(text);
    if (!keepsUtf8 && !fits && !isHtmlPath(path) && existing.nonAscii) {
        // The old Windows-1252 bytes and new UTF-8 bytes would not read back
        // as one text: rewrite the whole file as UTF-8.
        QString whole = existing.text;
        whole += text;
        return writeBytes(path, encodeUtf8(whole), kind);
    }
    QByteArray tail;
    if (keepsUtf8 || (!fits && !isHtmlPath(path))) {
        tail = encodeUtf8(text);
    } else if (!existing.nonAscii) {
        // After ASCII text the tail decides how the whole file reads.
        tail = windows1252Unambiguous(text, isHtmlPath(path));
    } else if (fits) {
        tail = Windows1252::encode(text);
    } else {
        tail = Windows1252::encodeWithReferences(text);
    }
    const QByteArray native = resolvedNativePath(path);
    const int fd = ::open(native.constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0) {
        return pathStatusFromErrno(kind, errno, native);
    }
    if (!writeAllToDescriptor(fd, tail.constData(), tail.size())) {
        const int error = errno;
        ::close(fd);
        return statusFromErrno(kind, error);
    }
    if (::close(fd) != 0) {
        return statusFromErrno(kind, errno);
    }
    return Status::success();
}

QString toCrLf(QStringView text)
{
    QString out;
    out.reserve(text.size() + text.size() / 16);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('\r')) {
            out += QLatin1String("\r\n");
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
                ++i;
            }
        } else if (c == QLatin1Char('\n')) {
            out += QLatin1String("\r\n");
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace platform::TextFile
