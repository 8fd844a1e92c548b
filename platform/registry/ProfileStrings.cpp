/*
 * Reads, sets and removes single values in INI files by treating the file as a list of lines. Each
 * public call loads the file anew through readLines and asks locate where the section and key
 * stand, so nothing is remembered between calls. An edit changes, inserts or removes lines in that
 * list, joins it again and hands the whole text to TextFile::writeText. The line parsers return
 * views into the lines, so those views must be used before the lines change.
 */
#include "platform/registry/ProfileStrings.h"

#include "platform/runtime/Runtime.h"
#include "platform/files/TextFile.h"

#include <QList>

namespace platform {

namespace {

const QLatin1String kCrLf("\r\n");

// A line of the file with the line end it had ("" for a last line without one).
struct Line {
    QString text;
    QString end;
};

// Joining the result gives back the same text, so an edit leaves the other lines as they were.
// "a\r\nb" becomes {"a", CR LF} and {"b", ""}; a text that finishes with a line end gets no extra
// empty line.
QList<Line> splitLines(const QString& text)
{
    QList<Line> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) {
            continue;
        }
        const qsizetype endLength =
            c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n') ? 2
                                                                                              : 1;
        lines.append({text.mid(start, i - start), text.mid(i, endLength)});
        // Steps over the LF of a CR LF pair, which would otherwise count as a second, empty line.
        i += endLength - 1;
        start = i + 1;
    }
    if (start < text.size()) {
        lines.append({text.mid(start), QString()});
    }
    return lines;
}

QString joinLines(const QList<Line>& lines)
{
    QString text;
    for (const Line& line : lines) {
        text += line.text;
        text += line.end;
    }
    return text;
}

bool isBlankOrTab(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

// Gives a view into the caller's characters, not a copy. Only blanks and tabs go; other white
// space stays part of the name or value.
QStringView trimmed(QStringView text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    while (first < last && isBlankOrTab(text[first])) {
        ++first;
    }
    while (last > first && isBlankOrTab(text[last - 1])) {
        --last;
    }
    return text.mid(first, last - first);
}

// The section name of a "[Section]" line; false for any other line. A line
// without its "]" still opens a section, named by the rest of the line.
bool sectionName(QStringView line, QStringView& name)
{
    const QStringView text = trimmed(line);
    if (!text.startsWith(QLatin1Char('['))) {
        return false;
    }
    const qsizetype close = text.indexOf(QLatin1Char(']'));
    // For "[ab]" the bracket stands at 3, so two characters are taken from 1. Anything after the
    // first "]" is ignored.
    name = trimmed(close < 0 ? text.mid(1) : text.mid(1, close - 1));
    return true;
}

// The key and value of a "key=value" line; false for comments and lines
// without "=".
bool keyValue(QStringView line, QStringView& key, QStringView& value)
{
    const QStringView text = trimmed(line);
    if (text.startsWith(QLatin1Char(';'))) {
        return false;
    }
    // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c".
    const qsizetype equals = text.indexOf(QLatin1Char('='));
    if (equals < 0) {
        return false;
    }
    key = trimmed(text.left(equals));
    value = trimmed(text.mid(equals + 1));
    return true;
}

// Where a section and a key stand in the lines: -1 when missing. `lastLine`
// is the section's last line that is not blank (its header at least).
struct Place {
    qsizetype section = -1;
    qsizetype lastLine = -1;
    qsizetype key = -1;
};

Place locate(const QList<Line>& lines, QStringView section, QStringView key)
{
    Place place;
    const QStringView wantedSection = trimmed(section);
    const QStringView wantedKey = trimmed(key);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QStringView name;
        if (sectionName(lines[i].text, name)) {
            if (place.section >= 0) {
                break; // the first matching section ends here
            }
            if (equalsNoCase(name, wantedSection)) {
                place.section = i;
                place.lastLine = i;
            }
            continue;
        }
        if (place.section < 0) {
            continue;
        }
        // Comments and lines without "=" count here too, so a new key goes below them but above
        // the blank lines that part the section from the next.
        if (!trimmed(lines[i].text).isEmpty()) {
            place.lastLine = i;
        }
        QStringView lineKey;
        QStringView lineValue;
        // The first of several equal keys is kept, yet the scan runs on because lastLine must
        // still reach the section's end.
        if (place.key < 0 && keyValue(lines[i].text, lineKey, lineValue) &&
            equalsNoCase(lineKey, wantedKey)) {
            place.key = i;
        }
    }
    return place;
}

bool holdsLineBreak(QStringView text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

// Mirrors what the parsers above would misread. The key's first character is tested after
// trimming, since the parsers trim as well: " ;x" would come back as a comment. A value may hold
// "=", because only the first one divides the line.
bool writable(QStringView section, QStringView key, QStringView value)
{
    const QStringView keyText = trimmed(key);
    return !holdsLineBreak(section) && !section.contains(QLatin1Char(']')) &&
           !holdsLineBreak(key) && !key.contains(QLatin1Char('=')) &&
           !keyText.startsWith(QLatin1Char('[')) && !keyText.startsWith(QLatin1Char(';')) &&
           !holdsLineBreak(value);
}

// The file's lines; a missing file has none. `exists` tells the two apart.
Status readLines(const QString& filePath, QList<Line>& lines, bool& exists)
{
    lines.clear();
    exists = false;
    QString text;
    const Status status = TextFile::readText(filePath, text, ErrorKind::System);
    // A missing file or folder counts as an empty list; any other failure goes back to the caller,
    // so that an edit does not replace a file it could not read.
    if (status.number == SystemError::FileNotFound || status.number == SystemError::PathNotFound) {
        return Status::success();
    }
    if (!status) {
        return status;
    }
    exists = true;
    lines = splitLines(text);
    return Status::success();
}

// Gives an unended line its CR LF before another follows it; without this "a=1" and "b=2" would
// join into "a=1b=2". A line that has an end keeps it, and an index outside the list is ignored.
void endLastLine(QList<Line>& lines, qsizetype index)
{
    if (index >= 0 && index < lines.size() && lines[index].end.isEmpty()) {
        lines[index].end = kCrLf;
    }
}

} // namespace

qint32 readProfileString(const QString& filePath, const QString& section, const QString& key,
                         const QString& defaultValue, QString& result, qint32 bufferSize)
{
    result.clear();
    if (bufferSize <= 0) {
        return 0;
    }
    result = defaultValue;
    QList<Line> lines;
    bool exists = false;
    // An unreadable file is treated like a missing one: the caller gets the default and no error.
    if (!filePath.isEmpty() && readLines(filePath, lines, exists).ok() && exists) {
        const Place place = locate(lines, section, key);
        if (place.key >= 0) {
            QStringView lineKey;
            QStringView lineValue;
            keyValue(lines[place.key].text, lineKey, lineValue);
            result = lineValue.toString();
        }
    }
    // One place of the buffer size is set aside, as for a closing null: size 4 cuts "abcdef" to
    // "abc", and size 1 leaves an empty text.
    result.truncate(bufferSize - 1);
    return qint32(result.size());
}

Status writeProfileString(const QString& filePath, const QString& section, const QString& key,
                          const QString& value)
{
    if (filePath.isEmpty()) {
        return Status::system(SystemError::FileNotFound);
    }
    if (!writable(section, key, value)) {
        return Status::system(SystemError::InvalidParameter);
    }
    QList<Line> lines;
    bool exists = false;
    const Status status = readLines(filePath, lines, exists);
    if (!status) {
        return status;
    }
    const Place place = locate(lines, section, key);
    if (place.key >= 0) {
        QStringView lineKey;
        QStringView lineValue;
        keyValue(lines[place.key].text, lineKey, lineValue);
        // Keeps the file's spelling of the key but drops the blanks around it: " Key = 1" set to 2
        // becomes "Key=2".
        const QString text = lineKey.toString() + QLatin1Char('=') + value;
        // An identical line needs no write, so the file is left untouched.
        if (text == lines[place.key].text) {
            return Status::success();
        }
        lines[place.key].text = text;
    } else if (place.section >= 0) {
        // With the header at 0, "x=1" at 1 and a blank line at 2, lastLine is 1 and the new key
        // goes in at 2, before the blank line.
        endLastLine(lines, place.lastLine);
        lines.insert(place.lastLine + 1,
                     {trimmed(key).toString() + QLatin1Char('=') + value, kCrLf});
    } else {
        // For an empty or missing file the index is -1, which endLastLine ignores.
        endLastLine(lines, lines.size() - 1);
        lines.append({QLatin1Char('[') + trimmed(section).toString() + QLatin1Char(']'), kCrLf});
        lines.append({trimmed(key).toString() + QLatin1Char('=') + value, kCrLf});
    }
    return TextFile::writeText(filePath, joinLines(lines), ErrorKind::System);
}

Status deleteProfileKey(const QString& filePath, const QString& section, const QString& key)
{
    if (filePath.isEmpty()) {
        return Status::system(SystemError::FileNotFound);
    }
    QList<Line> lines;
    bool exists = false;
    const Status status = readLines(filePath, lines, exists);
    // For a missing file the status is already success, so returning it reports that there was
    // nothing to remove.
    if (!status || !exists) {
        return status;
    }
    const Place place = locate(lines, section, key);
    if (place.key < 0) {
        return Status::success();
    }
    // The line goes together with its end. If the section holds the key a second time, that later
    // line is the one found from now on.
    lines.removeAt(place.key);
    return TextFile::writeText(filePath, joinLines(lines), ErrorKind::System);
}

} // namespace platform
