/*
 * Turns the raw bytes of FTP directory listings and PWD replies into FindRecord values and
 * directory paths. parseListing maps the bytes to text one character per byte, cuts it into lines
 * and hands each to the MLSD parser or to the LIST parser, which tries the Unix form and then the
 * DOS form. A line parser answers nullopt for a line that gives no entry, and that line is
 * dropped. Names are decoded last, each by itself, so the parsers work on undecoded text.
 */
#include "platform/internet/FtpListing.h"

#include "platform/files/TextFile.h"

#include <QRegularExpression>

#include <algorithm>

namespace platform::Internet::FtpListing {

namespace {

// An impossible date, such as 30 February, or a bad time gives a null QDateTime; the entry itself
// is still listed.
QDateTime utcTime(const QDate& date, const QTime& time) {
    if (!date.isValid() || !time.isValid()) {
        return {};
    }
    return QDateTime(date, time, Qt::UTC);
}

// A size fact is digits only; a sign, a blank or a number past qint64 leaves
// the size unknown (0) rather than negative or wrapped.
qint64 sizeFact(QStringView text) {
    // all_of is true for an empty range, so the emptiness test is what turns down a fact like
    // "size=".
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    bool ok = false;
    const qint64 size = digits ? text.toLongLong(&ok) : 0;
    return ok ? size : 0;
}

// "YYYYMMDDHHMMSS" with optional fractions of a second.
QDateTime machineTime(QStringView text) {
    // Text past the fourteenth character is ignored: "20240115170509.123" gives 15 January 2024,
    // 17:05:09 UTC.
    if (text.size() < 14) {
        return {};
    }
    const QDate date = QDate::fromString(text.left(8).toString(), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(text.mid(8, 6).toString(), QStringLiteral("HHmmss"));
    return utcTime(date, time);
}

// Gives 1 to 12, or 0 for a name it does not know; month 0 makes the QDate invalid, so utcTime
// then returns a null time.
int monthOfName(QStringView name) {
    static const char* const months[] = {"jan", "feb", "mar", "apr", "may", "jun",
                                         "jul", "aug", "sep", "oct", "nov", "dec"};
    for (int i = 0; i < 12; ++i) {
        if (name.compare(QLatin1String(months[i]), Qt::CaseInsensitive) == 0) {
            return i + 1;
        }
    }
    return 0;
}

// The bytes of a line as text that the parsers read: ASCII as itself, every
// other byte as a private-use character of its own, so that names keep their
// bytes until each is decoded by itself.
constexpr char16_t kByteBase = 0xF700;

// One character per byte, so byte 0xE9 becomes U+F7E9 while quotes, blanks and digits stay
// themselves. Plain Latin-1 would not do: 0xA0, the second byte of "à" in UTF-8, would become a
// no-break space, which trimmed() takes off.
QString bytesAsText(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto byte = uchar(c);
        *out++ = byte < 0x80 ? QChar(byte) : QChar(char16_t(kByteBase + byte));
    }
    return text;
}

// The inverse of bytesAsText, U+F7E9 going back to 0xE9. It holds only for text made there or cut
// from it; another character beyond ASCII would be squeezed into a wrong byte.
QByteArray textAsBytes(QStringView text) {
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char* out = bytes.data();
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        *out++ = char(u < 0x80 ? u : u - kByteBase);
    }
    return bytes;
}

bool isDotEntry(QStringView name) {
    return name == QLatin1String(".") || name == QLatin1String("..");
}

std::optional<FindRecord> parseUnixLine(QStringView line, const QDate& today) {
    // Type and permissions, links, owner and an optional group, then size,
    // month, day, and a time of day or a year, then the name.
    static const QRegularExpression pattern(QStringLiteral(
        R"(^([-dlbcps])[-rwxsStTl]{9}\S*\s+\d+\s+\S+(?:\s+\S+)?\s+(\d+)\s+([A-Za-z]{3})\s+(\d{1,2})\s+(\d{1,2}:\d{2}|\d{4}) (.+)$)"));
    // Just one blank is taken between the time or year and the name, so further blanks stay part
    // of the name.
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    FindRecord record;
    const bool directory = match.capturedView(1) == QLatin1String("d");
    record.attributes = directory ? FindAttribute::Directory : FindAttribute::Normal;
    record.size = match.capturedView(2).toLongLong();
    QString name = match.captured(6);
    // A link line "cur -> v2" keeps "cur". The test is for an arrow past position 0, so a name is
    // not cut down to nothing. Links are listed as Normal, since only "d" makes a directory.
    if (match.capturedView(1) == QLatin1String("l")) {
        const qsizetype arrow = name.indexOf(QLatin1String(" -> "));
        if (arrow > 0) {
            name.truncate(arrow);
        }
    }
    if (isDotEntry(name)) {
        return std::nullopt;
    }
    record.name = name;
    const int month = monthOfName(match.capturedView(3));
    const int day = match.capturedView(4).toInt();
    const QStringView yearOrTime = match.capturedView(5);
    // The pattern lets through either a time with a colon or four digits, so the colon alone tells
    // them apart; a bare year is given midnight.
    if (yearOrTime.contains(QLatin1Char(':'))) {
        const QTime time = QTime::fromString(yearOrTime.toString(), QStringLiteral("H:mm"));
        // This year's date, or 29 February of the last leap year when this
        // year has none.
        int year = today.year();
        // With today in 2026, "Feb 29 10:00" steps back through 2025 to 2024. Without the loop the
        // date would be invalid and the time lost.
        while (month == 2 && day == 29 && !QDate::isLeapYear(year)) {
            --year;
        }
        record.lastWriteTime = utcTime(QDate(year, month, day), time);
    } else {
        record.lastWriteTime = utcTime(QDate(yearOrTime.toInt(), month, day), QTime(0, 0));
    }
    return record;
}

std::optional<FindRecord> parseDosLine(QStringView line) {
    static const QRegularExpression pattern(QStringLiteral(
        R"(^(\d{2})-(\d{2})-(\d{2}|\d{4})\s+(\d{1,2}):(\d{2})\s*([AaPp][Mm])?\s+(<DIR>|\d+)\s+(.+)$)"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    FindRecord record;
    record.name = match.captured(8);
    if (isDotEntry(record.name)) {
        return std::nullopt;
    }
    const bool directory = match.capturedView(7) == QLatin1String("<DIR>");
    record.attributes = directory ? FindAttribute::Directory : FindAttribute::Normal;
    record.size = directory ? 0 : match.capturedView(7).toLongLong();
    int year = match.capturedView(3).toInt();
    // Two digits turn over at 70: "69" becomes 2069 and "70" becomes 1970. Four digits are taken
    // as they are.
    if (match.capturedView(3).size() == 2) {
        year += year < 70 ? 2000 : 1900;
    }
    int hour = match.capturedView(4).toInt();
    const QStringView half = match.capturedView(6);
    // hour % 12 sends 12 to 0 before the half is added: 12 AM gives 0, 12 PM gives 12 and 05 PM
    // gives 17. Without a suffix the hour is read as a 24-hour one.
    if (!half.isEmpty()) {
        const bool pm = half.compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0;
        hour = hour % 12 + (pm ? 12 : 0);
    }
    record.lastWriteTime =
        utcTime(QDate(year, match.capturedView(1).toInt(), match.capturedView(2).toInt()),
                QTime(hour, match.capturedView(5).toInt()));
    return record;
}

} // namespace

QString directoryOfPwdReply(QStringView reply) {
    const qsizetype open = reply.indexOf(QLatin1Char('"'));
    if (open < 0) {
        // No quotes: the first word after the code.
        const QStringView rest = reply.mid(qMin<qsizetype>(4, reply.size())).trimmed();
        // "257 /pub is current" leaves "/pub is current", which is cut at the blank to "/pub"; a
        // reply of four characters or fewer gives "".
        const qsizetype end = rest.indexOf(QLatin1Char(' '));
        return (end < 0 ? rest : rest.left(end)).toString();
    }
    QString directory;
    for (qsizetype i = open + 1; i < reply.size(); ++i) {
        // In 257 "/a""b" ok, the quote after a is followed by another, so one is added and both
        // are passed; the quote after b stands alone and ends the path /a"b.
        if (reply[i] != QLatin1Char('"')) {
            directory += reply[i];
        } else if (i + 1 < reply.size() && reply[i + 1] == QLatin1Char('"')) {
            directory += QLatin1Char('"');
            ++i;
        } else {
            return directory;
        }
    }
    return directory; // no closing quote: what there is
}

std::optional<FindRecord> parseMlsdLine(QStringView line) {
    // The first blank ends the facts, and later ones belong to the name: "type=dir; my docs" is
    // the folder "my docs". A line with nothing after that blank is no entry.
    const qsizetype space = line.indexOf(QLatin1Char(' '));
    if (space < 0 || space + 1 >= line.size()) {
        return std::nullopt;
    }
    FindRecord record;
    record.name = line.mid(space + 1).toString();
    record.attributes = FindAttribute::Normal;
    for (QStringView fact : line.left(space).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const qsizetype equals = fact.indexOf(QLatin1Char('='));
        if (equals < 0) {
            continue;
        }
        const QString name = fact.left(equals).toString().toLower();
        const QStringView value = fact.mid(equals + 1);
        if (name == QLatin1String("type")) {
            const QString type = value.toString().toLower();
            // These two are dropped by type because the server may give them a full path as name;
            // the dot check at the end catches "." and ".." sent with another type or none.
            if (type == QLatin1String("cdir") || type == QLatin1String("pdir")) {
                return std::nullopt;
            }
            if (type == QLatin1String("dir")) {
                record.attributes = FindAttribute::Directory;
            }
        } else if (name == QLatin1String("size") || name == QLatin1String("sizd")) {
            record.size = sizeFact(value);
        } else if (name == QLatin1String("modify")) {
            record.lastWriteTime = machineTime(value);
        } else if (name == QLatin1String("create")) {
            record.creationTime = machineTime(value);
        }
    }
    if (isDotEntry(record.name)) {
        return std::nullopt;
    }
    return record;
}

// The order cannot change the result: a Unix line starts with a type letter or a dash, a DOS line
// with a digit.
std::optional<FindRecord> parseListLine(QStringView line, const QDate& today) {
    if (std::optional<FindRecord> record = parseUnixLine(line, today)) {
        return record;
    }
    return parseDosLine(line);
}

QByteArray directoryBytesOfPwdReply(const QByteArray& reply) {
    return textAsBytes(directoryOfPwdReply(bytesAsText(reply)));
}

std::vector<FindRecord> parseListing(const QByteArray& bytes, bool machineListing,
                                     const QDate& today) {
    std::vector<FindRecord> records;
    const QString text = bytesAsText(bytes);
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        if (line.isEmpty()) {
            continue;
        }
        std::optional<FindRecord> record =
            machineListing ? parseMlsdLine(line) : parseListLine(line, today);
        if (record) {
            record->wireName = textAsBytes(record->name);
            record->name = TextFile::decodeBytes(record->wireName);
            records.push_back(std::move(*record));
        }
    }
    return records;
}

} // namespace platform::Internet::FtpListing
