#include "common/TextFiles.h"

#include "common/Paths.h"
#include "platform/files/FileSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/files/TextFile.h"
#include "platform/runtime/Waits.h"

#include <QFile>
#include <QFileInfo>
#include <QTimer>

#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace common {

namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';
constexpr char16_t kQuote = u'"';

// How much of a file FileTestAscii looks at.
constexpr qint64 kAsciiTestBytes = 2048;

bool caseMatters(QStringView text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return u < 0x80 ? (u | 0x20) >= u'a' && (u | 0x20) <= u'z' : c.toLower() != c.toUpper();
    });
}

// Most values have no blanks to lose; they are left alone instead of copied.
// Asked of every value in a trim pass, so it looks at the two ends inline.
bool hasEndBlank(const QString& value) {
    return !value.isEmpty() &&
           (value.front() == QLatin1Char(' ') || value.back() == QLatin1Char(' '));
}

void trimValue(QString& value) {
    if (hasEndBlank(value)) {
        value = platform::trimBlanks(value);
    }
}

void trimCell(platform::StringTable& table, qint32 row, qint32 column) {
    const QString& value = table.at(row, column);
    if (hasEndBlank(value)) {
        table.setValue(row, column, platform::trimBlanks(value));
    }
}

qint64 minuteOf(const QDateTime& time) {
    const qint64 ms = time.toMSecsSinceEpoch();
    return ms >= 0 ? ms / 60000 : -((-ms + 59999) / 60000);
}

} // namespace

QString ReadFile(const QString& FilePath, QString& ErrorText, qint32 MaxCharacters) {
    ErrorText.clear();
    QString text;
    const platform::Status status = platform::TextFile::readText(FilePath, text);
    if (!status) {
        ErrorText = status.description;
        return {};
    }
    if (MaxCharacters > 0 && MaxCharacters < text.size()) {
        text.truncate(MaxCharacters);
    }
    return text;
}

bool FileHoldsText(const QString& FilePath, const QString& Text, QString& ErrorText) {
    ErrorText.clear();
    bool holds = false;
    const platform::Status status = platform::TextFile::holdsText(FilePath, Text, holds);
    if (!status) {
        ErrorText = status.description;
        return false;
    }
    return holds;
}

namespace {

// The tests of ReadFileFull, in its order: the path to read, or "" with
// ErrorMessage set.
QString checkedReadPath(const QString& RunDirectory, const QString& FilePath,
                        QString& ErrorMessage) {
    ErrorMessage.clear();
    if (FilePath.isEmpty()) {
        ErrorMessage = ErrorMessageNotDefined(QStringLiteral("File Path"));
        return {};
    }
    const QString path = BuildPathRun(RunDirectory, FilePath);
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash >= 0) {
        // Hidden folders count: on Linux dot folders hold much of a user's data.
        const QString directory = path.left(slash + 1);
        if (!platform::isDirectory(directory)) {
            ErrorMessage = ErrorMessageDoesNotExist(QStringLiteral("Directory"), directory);
            return {};
        }
    }
    if (!FileExists(path)) {
        ErrorMessage = ErrorMessageDoesNotExist(QStringLiteral("File"), path);
        return {};
    }
    if (QFileInfo(path).size() == 0) {
        ErrorMessage = QStringLiteral("File does not contain any data.");
        return {};
    }
    return path;
}

QString readErrorMessage(const QString& ReadErrorText) {
    return ReadErrorText.isEmpty() ? QString()
                                   : QStringLiteral("File Read Error - ") + ReadErrorText;
}

} // namespace

QString ReadFileFull(const QString& RunDirectory, const QString& FilePath, QString& ErrorMessage,
                     QString& ReadErrorText) {
    const QString path = checkedReadPath(RunDirectory, FilePath, ErrorMessage);
    if (path.isEmpty()) {
        return {};
    }
    QString text = ReadFile(path, ReadErrorText);
    ErrorMessage = readErrorMessage(ReadErrorText);
    return text;
}

bool WriteFile(const QString& FilePath, const QString& Output, QString& ErrorMessage) {
    ErrorMessage.clear();
    const platform::Status status = platform::TextFile::writeText(FilePath, Output);
    if (!status) {
        ErrorMessage = status.description;
        return false;
    }
    return true;
}

bool FileTestAscii(const QString& FilePath) {
    if (!FileExists(FilePath)) {
        static const std::array<QLatin1StringView, 5> textTypes = {
            QLatin1StringView("txt"), QLatin1StringView("csv"), QLatin1StringView("html"),
            QLatin1StringView("htm"), QLatin1StringView("shtml")};
        const QString extension = FileExtension(FilePath).toLower();
        return std::find(textTypes.begin(), textTypes.end(), extension) != textTypes.end();
    }
    QFile file(FilePath);
    if (!file.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray head = file.read(kAsciiTestBytes);
    return !head.contains('\0') && (head.contains('\r') || head.contains('\n'));
}

bool FileTestIdentical(const QString& FilePath1, const QString& FilePath2, bool TestDates,
                       bool TestSizes, bool TestData, qint32 TestDataBytes) {
    const bool exists1 = FileExists(FilePath1);
    const bool exists2 = FileExists(FilePath2);
    if (!exists1 || !exists2) {
        return exists1 == exists2;
    }
    if (TestDates) {
        const auto time1 = platform::modificationTime(FilePath1);
        const auto time2 = platform::modificationTime(FilePath2);
        if (!time1 || !time2 || minuteOf(*time1) != minuteOf(*time2)) {
            return false;
        }
    }
    const qint64 size1 = QFileInfo(FilePath1).size();
    if (TestSizes && size1 != QFileInfo(FilePath2).size()) {
        return false;
    }
    if (TestData && size1 <= TestDataBytes) {
        // Bytes, not decoded texts: two files that decode to the same text in
        // different encodings are not the same file. A file that cannot be
        // read cannot be shown to be the same either.
        QByteArray bytes1;
        QByteArray bytes2;
        if (!platform::TextFile::readBytes(FilePath1, bytes1) ||
            !platform::TextFile::readBytes(FilePath2, bytes2) || bytes1 != bytes2) {
            return false;
        }
    }
    return true;
}

// Line reader

namespace {

// The text units of either kind of text, as the line reader and the field
// parser read them.
char16_t unitAt(QStringView text, qsizetype i) {
    return text[i].unicode();
}

char16_t unitAt(QByteArrayView text, qsizetype i) {
    return uchar(text[i]);
}

const char16_t* unitsOf(QStringView text) {
    return text.utf16();
}

const char* unitsOf(QByteArrayView text) {
    return text.data();
}

qsizetype indexOfUnit(QStringView text, char unit, qsizetype from) {
    return text.indexOf(QChar(char16_t(unit)), from);
}

qsizetype indexOfUnit(QByteArrayView text, char unit, qsizetype from) {
    if (from < 0 || from >= text.size()) {
        return -1;
    }
    const void* const at = std::memchr(text.data() + from, unit, size_t(text.size() - from));
    return at ? static_cast<const char*>(at) - text.data() : -1;
}

qsizetype indexOfUnit(QStringView text, char16_t unit, qsizetype from) {
    return text.indexOf(QChar(unit), from);
}

qsizetype indexOfUnit(QByteArrayView text, char16_t unit, qsizetype from) {
    return unit < 0x80 ? indexOfUnit(text, char(unit), from) : -1;
}

void appendCrLf(QString& text) {
    text += QLatin1String("\r\n");
}

void appendCrLf(QByteArray& text) {
    text += "\r\n";
}

} // namespace

template <typename Text>
void BasicLineReader<Text>::start(Text text) {
    m_text = std::move(text);
    m_position = 0;
    m_end = false;
    m_nextCr = indexOfUnit(View(m_text), '\r', 0);
    m_nextLf = indexOfUnit(View(m_text), '\n', 0);
}

template <typename Text>
Text BasicLineReader<Text>::take() {
    m_position = 0;
    m_end = true;
    m_nextCr = -1;
    m_nextLf = -1;
    return std::exchange(m_text, Text());
}

template <typename Text>
qsizetype BasicLineReader<Text>::nextOf(char character, qsizetype& found) const {
    if (found >= 0 && found < m_position) {
        found = indexOfUnit(View(m_text), character, m_position);
    }
    return found;
}

template <typename Text>
typename BasicLineReader<Text>::View BasicLineReader<Text>::ReadNextLine() {
    const qsizetype length = m_text.size();
    if (m_position >= length) {
        m_end = true;
        return {};
    }
    const View text(m_text);
    const qsizetype cr = nextOf('\r', m_nextCr);
    const qsizetype lf = nextOf('\n', m_nextLf);
    if (cr < 0 && lf < 0) {
        // The position goes past the end, so that a quoted value still open at
        // the end of the text does not read this last line a second time.
        const View line = text.sliced(m_position);
        m_position = length;
        m_end = true;
        return line;
    }
    const qsizetype lineEnd = cr < 0 ? lf : (lf < 0 ? cr : std::min(cr, lf));
    const View line = text.sliced(m_position, lineEnd - m_position);
    const char16_t ending = unitAt(text, lineEnd);
    qsizetype next = lineEnd + 1;
    while (true) {
        if (next >= length) {
            m_position = length;
            m_end = true;
            break;
        }
        const char16_t c = unitAt(text, next);
        if ((c != kCr && c != kLf) || c == ending) {
            m_position = next;
            break;
        }
        ++next;
    }
    return line;
}

template class BasicLineReader<QString>;
template class BasicLineReader<QByteArray>;

// Field parser

namespace {

// How a line is searched for the delimiter, worked out once per read rather
// than once per line.
class DelimiterRule {
public:
    explicit DelimiterRule(QStringView delimiter)
        : m_text(delimiter), m_anyCase(caseMatters(delimiter))
    {
    }

    // In a line without quotation marks: letters without regard to case.
    qsizetype inPlainLine(QStringView line, qsizetype from) const
    {
        if (m_anyCase) {
            return platform::indexOfNoCase(line, m_text, from);
        }
        return exact(line, from);
    }

    // In a line with one: an exact comparison.
    qsizetype inQuotedLine(QStringView rest) const { return exact(rest, 0); }

    // One character that is no letter (a comma, a semicolon, a tab): found
    // the same way in either kind of line, so a line is parsed in one pass.
    bool isSingleCharacter() const { return m_text.size() == 1 && !m_anyCase; }
    char16_t character() const { return m_text.front().unicode(); }

private:
    qsizetype exact(QStringView text, qsizetype from) const
    {
        if (m_text.isEmpty()) {
            return -1;
        }
        return m_text.size() == 1 ? text.indexOf(m_text.front(), from) : text.indexOf(m_text, from);
    }

    QStringView m_text;
    bool m_anyCase;
};

// The quoted value that begins at Physical[0], its closing quotation mark
// found on this line or, after line breaks, on a later one of Lines (Physical
// then moves on to that line). Its text comes as a view: into the line when
// it stands there as it is, else into Scratch, which holds the value rebuilt
// without doubled quotation marks and with CR LF for each line break. Close:
// the position of the closing quotation mark on Physical; -1 when the text
// ended first.
template <typename Reader, typename View, typename Text>
View quotedValue(Reader& Lines, View& Physical, Text& Scratch, qsizetype& Close)
{
    qsizetype from = 1;
    bool built = false;
    Scratch.truncate(0);
    while (true) {
        const qsizetype quote = indexOfUnit(Physical, '"', from);
        if (quote < 0) {
            // The value goes on in the next lines.
            Scratch += Physical.sliced(from);
            built = true;
            View next;
            do {
                next = Lines.ReadNextLine();
                appendCrLf(Scratch);
                if (next.isEmpty() && Lines.atEnd()) {
                    Close = -1;
                    return Scratch;
                }
            } while (next.isEmpty());
            Physical = next;
            from = 0;
            continue;
        }
        if (quote + 1 < Physical.size() && unitAt(Physical, quote + 1) == kQuote) {
            // Two quotation marks stand for one.
            Scratch += Physical.sliced(from, quote + 1 - from);
            built = true;
            from = quote + 2;
            continue;
        }
        Close = quote;
        if (!built) {
            return Physical.sliced(from, quote - from);
        }
        Scratch += Physical.sliced(from, quote - from);
        return Scratch;
    }
}

// A line split at a delimiter of one character that is no letter, in one
// pass: the same fields as the two kinds of line below give, since such a
// delimiter is found alike in both. Whether the line holds a quotation mark
// matters at its end only: a line with one has no last empty field after a
// final delimiter. By then the whole line has been seen.
template <typename Reader, typename View, typename Text, typename Store>
qint32 parseSingleCharacter(Reader& Lines, View Line, char16_t Delimiter, Text& Scratch,
                            Store&& store)
{
    qint32 column = 0;
    // Most lines hold no quotation mark: they split at every delimiter, which
    // the search for one character finds faster than a walk through the line.
    if (indexOfUnit(Line, '"', 0) < 0) {
        qsizetype start = 0;
        while (true) {
            const qsizetype at = indexOfUnit(Line, Delimiter, start);
            if (at < 0) {
                store(++column, Line.sliced(start));
                return column;
            }
            store(++column, Line.sliced(start, at - start));
            start = at + 1;
        }
    }
    bool quoteSeen = false;
    View line = Line;
    qsizetype i = 0;
    while (true) {
        const auto* const text = unitsOf(line);
        const qsizetype size = line.size();
        if (i < size && text[i] == kQuote) {
            quoteSeen = true;
            View physical = line.sliced(i);
            qsizetype close = 0;
            const View value = quotedValue(Lines, physical, Scratch, close);
            store(++column, value);
            if (close < 0) {
                return column;
            }
            // The character after the closing quotation mark is skipped.
            line = physical;
            i = std::min(close + 2, physical.size());
            continue;
        }
        qsizetype end = i;
        while (end < size && text[end] != Delimiter) {
            quoteSeen = quoteSeen || text[end] == kQuote;
            ++end;
        }
        if (end >= size) {
            if (i < size || !quoteSeen) {
                store(++column, line.sliced(i));
            }
            return column;
        }
        store(++column, line.sliced(i, end - i));
        i = end + 1;
    }
}

// The parser itself, with the store step inlined for the readers. A field is
// handed over as a view: into the line wherever it stands there as it is, or
// into Scratch (reused from field to field, so it allocates once per read)
// for a quoted value with doubled quotation marks or line breaks. The bytes of
// an ASCII file are read only with a delimiter of one character that is
// ASCII and no letter, which is found the same way there.
template <typename Store>
qint32 parseFields(BasicLineReader<QByteArray>& Lines, QByteArrayView Line,
                   const DelimiterRule& Delimiter, QByteArray& Scratch, Store&& store)
{
    return parseSingleCharacter(Lines, Line, Delimiter.character(), Scratch, store);
}

template <typename Store>
qint32 parseFields(LineReader& Lines, QStringView Line, const DelimiterRule& Delimiter,
                   QString& Scratch, Store&& store)
{
    if (Delimiter.isSingleCharacter()) {
        return parseSingleCharacter(Lines, Line, Delimiter.character(), Scratch, store);
    }
    qint32 column = 0;
    if (!Line.contains(QChar(kQuote))) {
        qsizetype start = 0;
        while (true) {
            const qsizetype at = Delimiter.inPlainLine(Line, start);
            if (at < 0) {
                store(++column, Line.sliced(start));
                return column;
            }
            store(++column, Line.sliced(start, at - start));
            start = at + 1;
        }
    }
    QStringView rest = Line;
    while (!rest.isEmpty()) {
        if (rest.front() != QChar(kQuote)) {
            const qsizetype at = Delimiter.inQuotedLine(rest);
            if (at < 0) {
                store(++column, rest);
                break;
            }
            store(++column, rest.first(at));
            rest = rest.sliced(at + 1);
            continue;
        }
        QStringView physical = rest;
        qsizetype close = 0;
        store(++column, quotedValue(Lines, physical, Scratch, close));
        if (close < 0) {
            return column;
        }
        rest = physical.sliced(std::min(close + 2, physical.size()));
    }
    return column;
}

} // namespace

qint32 ParseFields(LineReader& Lines, QStringView Line, QStringView Delimiter,
                   const FieldStore& Store)
{
    QString scratch;
    return parseFields(Lines, Line, DelimiterRule(Delimiter), scratch, Store);
}

// Readers

namespace {

// The progress and cancel texts of one reader, as the host sees them.
struct ReaderTexts {
    const char* opening; // followed by the file name
    const char* starting;
    const char* values;
    const char* cancelled;
    const char* complete;
};

constexpr ReaderTexts kReadTexts{"Reading File - ", "Reading File Starting", "Extracting Values",
                                 "Read Interrupted.", "Read Complete"};
constexpr ReaderTexts kTestTexts{"Testing File - ", "Testing File Starting", "Testing Values",
                                 "Test Interrupted.", "Test Complete"};
// Spelt as the hosts have always seen it.
constexpr char kTrimming[] = "Triming Values";

// The values of one read, copied side by side into blocks: each value is a
// QString of its own whose characters (with the NUL after them that every
// QString has) lie in a block shared with its neighbours, so that a file of
// many short values costs one allocation per block instead of one per value.
// A value changed later detaches from its block as any shared QString does; a
// block goes with the last value in it, so a host that keeps a few values
// keeps at most a block for each.
class ValueBlocks {
public:
    QString copy(QStringView value)
    {
        if (value.isEmpty()) {
            return value.toString();
        }
        memcpy(place(value.size()), value.utf16(), size_t(value.size()) * sizeof(char16_t));
        return placed(value.size());
    }

    // The bytes of an ASCII file: each one character.
    QString copy(QByteArrayView value)
    {
        if (value.isEmpty()) {
            return QString::fromLatin1(value);
        }
        char16_t* const to = place(value.size());
        const char* const from = value.data();
        for (qsizetype i = 0; i < value.size(); ++i) {
            to[i] = uchar(from[i]);
        }
        return placed(value.size());
    }

private:
    // Where the characters of the next value go.
    char16_t* place(qsizetype size)
    {
        if (m_free < size + 1) {
            m_block = QString(std::max(size + 1, kBlockCharacters), Qt::Uninitialized);
            m_next = m_block.data_ptr().data();
            m_free = m_block.size();
        }
        return m_next;
    }

    // The value just placed, ended and handed out.
    QString placed(qsizetype size)
    {
        m_next[size] = u'\0';
        // A copy of the block's pointer takes a reference to the block.
        QString::DataPointer shared = m_block.data_ptr();
        shared.setBegin(m_next);
        shared.size = size;
        m_next += size + 1;
        m_free -= size + 1;
        return QString(std::move(shared));
    }

    // 4 KiB: a few hundred values of a record file.
    static constexpr qsizetype kBlockCharacters = 2048;

    QString m_block;
    char16_t* m_next = nullptr;
    qsizetype m_free = 0;
};

QString textOf(QStringView value) {
    return value.toString();
}

QString textOf(QByteArrayView value) {
    return QString::fromLatin1(value);
}

} // namespace

// One run of a reader: the refusals, the file read into the line reader, the
// progress events and points. The line reader lets go of the text at the end.
class TextFileReader::Session {
public:
    Session(TextFileReader& reader, const Context& context, const ReaderTexts& texts,
            QString& ErrorMessage)
        : m_reader(reader), m_context(context), m_texts(texts), m_error(ErrorMessage),
          m_values(QLatin1String(texts.values)) {
        m_error.clear();
    }

    ~Session() {
        if (m_owner) {
            FileText text;
            text.isAscii = m_ascii;
            if (m_ascii) {
                text.ascii = m_reader.m_asciiLines.take();
            } else {
                text.text = m_reader.m_lines.take();
            }
            if (m_keep && m_stamp) {
                m_reader.keep(m_path, *m_stamp, std::move(text));
            }
            m_reader.m_field.clear();
            m_reader.m_asciiField.clear();
            m_reader.m_running = false;
        }
    }

    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False, with ErrorMessage set, when the reader must end at once.
    bool open(const QString& FilePath, QStringView Delimiter) {
        if (m_reader.m_running) {
            m_error = QStringLiteral("Read already running.");
            return false;
        }
        if (Delimiter.isEmpty()) {
            m_error = ErrorMessageNotDefined(QStringLiteral("Delimiter"));
            return false;
        }
        m_owner = true;
        m_reader.m_running = true;
        if (listening()) {
            raise(QLatin1String(m_texts.opening) + FileName(FilePath), 0);
        }
        FileText text =
            m_reader.readForReader(m_context.RunDirectory, FilePath, m_error, m_path, m_stamp);
        if (!m_error.isEmpty()) {
            return false;
        }
        const DelimiterRule rule(Delimiter);
        m_ascii = text.isAscii && rule.isSingleCharacter() && rule.character() < 0x80;
        if (m_ascii) {
            m_reader.m_asciiLines.start(std::move(text.ascii));
        } else {
            m_reader.m_lines.start(text.isAscii ? QString::fromLatin1(text.ascii)
                                                : std::move(text.text));
        }
        raise(m_texts.starting, 0);
        return true;
    }

    // Runs over the lines of the text read, with the scratch text that goes
    // with them: pass(lines, scratch) for either kind of text.
    template <typename Pass>
    bool walk(Pass&& pass)
    {
        return m_ascii ? pass(m_reader.m_asciiLines, m_reader.m_asciiField)
                       : pass(m_reader.m_lines, m_reader.m_field);
    }

    // Clears the cancel flag and announces the pass over the values.
    void beginValues() {
        m_reader.m_cancel = false;
        raise(m_values, 0);
    }
    bool valuesPoint(qint32 count) { return point(m_values, count); }

    void beginTrim() {
        m_trimming = QLatin1String(kTrimming);
        raise(m_trimming, 0);
    }
    bool trimPoint(qint32 count) { return point(m_trimming, count); }

    void complete(qint32 count) { raise(m_texts.complete, count); }

    // The text read stays with the reader for the read that follows.
    void keepText() { m_keep = true; }

private:
    // Whether a handler would read a progress text now: a text that no one
    // reads is not built.
    bool listening() const
    {
        return m_context.progress && (!m_context.listening || m_context.listening());
    }

    // A text built already (the points' texts, built once per pass).
    void raise(const QString& message, qint32 count) {
        if (m_context.progress) {
            m_context.progress(message, count);
        }
    }

    void raise(const char* message, qint32 count)
    {
        if (listening()) {
            m_context.progress(QLatin1String(message), count);
        }
    }

    bool point(const QString& message, qint32 count) {
        const qint32 every = m_context.Increment;
        if (every != 0 && count % every != 0) {
            return true;
        }
        raise(message, count);
        m_yield();
        if (!m_reader.m_cancel) {
            return true;
        }
        m_error = QLatin1String(m_texts.cancelled);
        return false;
    }

    TextFileReader& m_reader;
    const Context& m_context;
    const ReaderTexts& m_texts;
    QString& m_error;
    const QString m_values;
    QString m_trimming;
    platform::PacedYield m_yield;
    bool m_owner = false;
    QString m_path;
    std::optional<platform::FileStamp> m_stamp;
    bool m_keep = false;
    bool m_ascii = false; // the lines are the file's bytes
};

QString TextFileReader::ReadFile(const QString& FilePath) {
    return common::ReadFile(FilePath, m_readErrorText);
}

QString TextFileReader::ReadFileFull(const QString& RunDirectory, const QString& FilePath,
                                     QString& ErrorMessage) {
    return common::ReadFileFull(RunDirectory, FilePath, ErrorMessage, m_readErrorText);
}

TextFileReader::FileText TextFileReader::readForReader(const QString& RunDirectory,
                                                       const QString& FilePath,
                                                       QString& ErrorMessage, QString& Path,
                                                       std::optional<platform::FileStamp>& Stamp) {
    std::optional<Kept> kept = std::exchange(m_kept, std::nullopt);
    Path = checkedReadPath(RunDirectory, FilePath, ErrorMessage);
    if (Path.isEmpty()) {
        return {};
    }
    // Taken before the read: a file changed while it is read gets another
    // stamp, so its text is never taken for the file as it is afterwards.
    Stamp = platform::fileStamp(Path);
    if (kept && Stamp && kept->path == Path && kept->stamp == *Stamp) {
        m_readErrorText.clear();
        return std::move(kept->text);
    }
    kept.reset();
    // ReadFile's read and decoding, the decoding left out for an ASCII file.
    QByteArray bytes;
    const platform::Status status = platform::TextFile::readBytes(Path, bytes);
    if (!status) {
        m_readErrorText = status.description;
        ErrorMessage = readErrorMessage(m_readErrorText);
        return {};
    }
    m_readErrorText.clear();
    FileText text;
    // A file of ASCII bytes is read as it is, each byte one character (the
    // decoding would give the same text).
    if (!platform::TextFile::hasNonAscii(bytes)) {
        text.ascii = std::move(bytes);
        text.isAscii = true;
    } else {
        text.text = platform::TextFile::decodeText(bytes);
    }
    return text;
}

void TextFileReader::keep(QString Path, const platform::FileStamp& Stamp, FileText Text) {
    m_kept = Kept{std::move(Path), Stamp, std::move(Text)};
    const quint32 generation = ++m_keptGeneration;
    QTimer::singleShot(0, &m_keptGuard, [this, generation] {
        if (generation == m_keptGeneration) {
            m_kept.reset();
        }
    });
}

bool TextFileReader::ReadFileToArray(const Context& context, const QString& FilePath,
                                     platform::StringTable& InputArray, qint32 MaxRows,
                                     qint32 MaxColumns, qint32& ReturnedRows,
                                     qint32& ReturnedColumns, qint32& ActualRows,
                                     qint32& ActualColumns, QString& ErrorMessage,
                                     const QString& Delimiter, bool TrimValues) {
    Session session(*this, context, kReadTexts, ErrorMessage);
    if (!session.open(FilePath, Delimiter)) {
        return false;
    }
    ActualRows = 0;
    ActualColumns = 0;
    session.beginValues();
    qint32 row = 0;
    const DelimiterRule rule(Delimiter);
    ValueBlocks values;
    const auto store = [&](qint32 column, auto value) {
        if (row <= MaxRows && column <= MaxColumns) {
            ActualColumns = std::max(ActualColumns, column);
            if (InputArray.contains(row, column)) {
                InputArray.setValue(row, column, values.copy(value));
            }
        }
    };
    const auto extract = [&](auto& lines, auto& scratch) {
        while (true) {
            const auto line = lines.ReadNextLine();
            if (!line.isEmpty()) {
                row = ++ActualRows;
                parseFields(lines, line, rule, scratch, store);
                if (!session.valuesPoint(ActualRows)) {
                    return false;
                }
            }
            if (lines.atEnd()) {
                return true;
            }
        }
    };
    if (!session.walk(extract)) {
        return false;
    }
    if (ActualRows == 0) {
        ReturnedRows = 0;
        session.complete(ActualRows);
        return false;
    }
    ReturnedRows = std::clamp(MaxRows, 0, ActualRows);
    ReturnedColumns = std::clamp(MaxColumns, 0, ActualColumns);
    if (TrimValues) {
        session.beginTrim();
        for (qint32 r = 1; r <= ReturnedRows; ++r) {
            for (qint32 c = 1; c <= ReturnedColumns; ++c) {
                trimCell(InputArray, r, c);
            }
            if (!session.trimPoint(r)) {
                return true;
            }
        }
    }
    session.complete(ActualRows);
    return true;
}

bool TextFileReader::ReadFileToArrayGetSize(const Context& context, const QString& FilePath,
                                            qint32& ActualRows, qint32& ActualColumns,
                                            QString& ErrorMessage, const QString& Delimiter,
                                            qint32 TestRows) {
    Session session(*this, context, kTestTexts, ErrorMessage);
    if (!session.open(FilePath, Delimiter)) {
        return false;
    }
    ActualRows = 0;
    ActualColumns = 0;
    session.beginValues();
    const DelimiterRule rule(Delimiter);
    const auto count = [](qint32, auto) {};
    const auto measure = [&](auto& lines, auto& scratch) {
        while (true) {
            const auto line = lines.ReadNextLine();
            if (!line.isEmpty()) {
                ++ActualRows;
                if (TestRows <= 0 || ActualRows > TestRows) {
                    ActualColumns =
                        std::max(ActualColumns, parseFields(lines, line, rule, scratch, count));
                }
                if (!session.valuesPoint(ActualRows)) {
                    return false;
                }
            }
            if (lines.atEnd()) {
                return true;
            }
        }
    };
    if (!session.walk(measure)) {
        return false;
    }
    session.complete(ActualRows);
    session.keepText();
    return true;
}

bool TextFileReader::ReadFileToCSVDatabase(const Context& context, const QString& FilePath,
                                           QStringList& FieldNames,
                                           platform::StringTable& FieldValues, qint32 FirstRecord,
                                           qint32 LastRecord, qint32 FirstField, qint32 LastField,
                                           qint32& NumberRecords, qint32& NumberFields,
                                           QString& ErrorMessage, const QString& Delimiter,
                                           bool TrimValues) {
    Session session(*this, context, kReadTexts, ErrorMessage);
    if (!session.open(FilePath, Delimiter)) {
        return false;
    }
    // The window of records and fields; the counts say how much of it the
    // file fills, so that every value stored lies inside them.
    const qint32 firstRecord = FirstRecord > 1 ? FirstRecord : 1;
    const qint32 firstField = FirstField > 0 ? FirstField : 1;
    NumberRecords = 0;
    NumberFields = 0;
    session.beginValues();
    qint32 index = 0; // 0 for the names line, then 1 for the first record
    qint32 row = 0;   // the record's row of FieldValues; 0 while not stored
    qint32 width = 0; // the fields of the window that the line holds
    const DelimiterRule rule(Delimiter);
    ValueBlocks values;
    const auto store = [&](qint32 column, auto value) {
        if (column < firstField || column > LastField) {
            return;
        }
        width = column - firstField + 1;
        if (index == 0) {
            if (width < FieldNames.size()) {
                FieldNames[width] = textOf(value);
            }
        } else if (row > 0 && FieldValues.contains(row, width)) {
            FieldValues.setValue(row, width, values.copy(value));
        }
    };
    qint32 lineCount = 0;
    const auto extract = [&](auto& lines, auto& scratch) {
        while (true) {
            const auto line = lines.ReadNextLine();
            if (!line.isEmpty()) {
                index = lineCount++;
                const bool stored = index == 0 || (index >= firstRecord && index <= LastRecord);
                row = index > 0 && stored ? index - firstRecord + 1 : 0;
                width = 0;
                parseFields(lines, line, rule, scratch, store);
                if (stored) {
                    NumberFields = std::max(NumberFields, width);
                    NumberRecords = row;
                }
                if (!session.valuesPoint(index)) {
                    return false;
                }
            }
            if (lines.atEnd()) {
                return true;
            }
        }
    };
    if (!session.walk(extract)) {
        return false;
    }
    if (TrimValues) {
        session.beginTrim();
        for (qint32 f = 1; f <= NumberFields && f < FieldNames.size(); ++f) {
            trimValue(FieldNames[f]);
        }
        for (qint32 r = 1; r <= NumberRecords; ++r) {
            for (qint32 f = 1; f <= NumberFields; ++f) {
                trimCell(FieldValues, r, f);
            }
            if (!session.trimPoint(r)) {
                return true;
            }
        }
    }
    session.complete(NumberRecords);
    return true;
}

} // namespace common
