#include "common/TextFiles.h"

#include "common/Paths.h"
#include "platform/FileSystem.h"
#include "platform/Runtime.h"
#include "platform/TextFile.h"
#include "platform/Waits.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <array>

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
void trimValue(QString& value) {
    if (value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '))) {
        value = platform::trimBlanks(value);
    }
}

void trimCell(platform::StringTable& table, qint32 row, qint32 column) {
    const QString& value = table.at(row, column);
    if (value.startsWith(QLatin1Char(' ')) || value.endsWith(QLatin1Char(' '))) {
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

QString ReadFileFull(const QString& RunDirectory, const QString& FilePath, QString& ErrorMessage,
                     QString& ReadErrorText) {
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
    QString text = ReadFile(path, ReadErrorText);
    if (!ReadErrorText.isEmpty()) {
        ErrorMessage = QStringLiteral("File Read Error - ") + ReadErrorText;
    }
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

void LineReader::start(QString text) {
    m_text = std::move(text);
    m_position = 0;
    m_end = false;
    m_nextCr = m_text.indexOf(QChar(kCr));
    m_nextLf = m_text.indexOf(QChar(kLf));
}

qsizetype LineReader::nextOf(char16_t character, qsizetype& found) const {
    if (found >= 0 && found < m_position) {
        found = m_text.indexOf(QChar(character), m_position);
    }
    return found;
}

QStringView LineReader::ReadNextLine() {
    const qsizetype length = m_text.size();
    if (m_position >= length) {
        m_end = true;
        return {};
    }
    const QStringView text(m_text);
    const qsizetype cr = nextOf(kCr, m_nextCr);
    const qsizetype lf = nextOf(kLf, m_nextLf);
    if (cr < 0 && lf < 0) {
        // The position goes past the end, so that a quoted value still open at
        // the end of the text does not read this last line a second time.
        const QStringView line = text.sliced(m_position);
        m_position = length;
        m_end = true;
        return line;
    }
    const qsizetype lineEnd = cr < 0 ? lf : (lf < 0 ? cr : std::min(cr, lf));
    const QStringView line = text.sliced(m_position, lineEnd - m_position);
    const QChar ending = text[lineEnd];
    qsizetype next = lineEnd + 1;
    while (true) {
        if (next >= length) {
            m_position = length;
            m_end = true;
            break;
        }
        const QChar c = text[next];
        if ((c != QChar(kCr) && c != QChar(kLf)) || c == ending) {
            m_position = next;
            break;
        }
        ++next;
    }
    return line;
}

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
QStringView quotedValue(LineReader& Lines, QStringView& Physical, QString& Scratch,
                        qsizetype& Close)
{
    qsizetype from = 1;
    bool built = false;
    Scratch.truncate(0);
    while (true) {
        const qsizetype quote = Physical.indexOf(QChar(kQuote), from);
        if (quote < 0) {
            // The value goes on in the next lines.
            Scratch += Physical.sliced(from);
            built = true;
            QStringView next;
            do {
                next = Lines.ReadNextLine();
                Scratch += QLatin1String("\r\n");
                if (next.isEmpty() && Lines.atEnd()) {
                    Close = -1;
                    return Scratch;
                }
            } while (next.isEmpty());
            Physical = next;
            from = 0;
            continue;
        }
        if (quote + 1 < Physical.size() && Physical[quote + 1] == QChar(kQuote)) {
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
template <typename Store>
qint32 parseSingleCharacter(LineReader& Lines, QStringView Line, char16_t Delimiter,
                            QString& Scratch, Store&& store)
{
    qint32 column = 0;
    bool quoteSeen = false;
    QStringView line = Line;
    qsizetype i = 0;
    while (true) {
        const char16_t* const text = line.utf16();
        const qsizetype size = line.size();
        if (i < size && text[i] == kQuote) {
            quoteSeen = true;
            QStringView physical = line.sliced(i);
            qsizetype close = 0;
            const QStringView value = quotedValue(Lines, physical, Scratch, close);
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
// for a quoted value with doubled quotation marks or line breaks.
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
            m_reader.m_lines.start(QString());
            m_reader.m_field.clear();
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
        QString text = m_reader.ReadFileFull(m_context.RunDirectory, FilePath, m_error);
        if (!m_error.isEmpty()) {
            return false;
        }
        m_reader.m_lines.start(std::move(text));
        raise(m_texts.starting, 0);
        return true;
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
};

QString TextFileReader::ReadFile(const QString& FilePath) {
    return common::ReadFile(FilePath, m_readErrorText);
}

QString TextFileReader::ReadFileFull(const QString& RunDirectory, const QString& FilePath,
                                     QString& ErrorMessage) {
    return common::ReadFileFull(RunDirectory, FilePath, ErrorMessage, m_readErrorText);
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
    const auto store = [&](qint32 column, QStringView value) {
        if (row <= MaxRows && column <= MaxColumns) {
            ActualColumns = std::max(ActualColumns, column);
            InputArray.setValue(row, column, value.toString());
        }
    };
    while (true) {
        const QStringView line = m_lines.ReadNextLine();
        if (!line.isEmpty()) {
            row = ++ActualRows;
            parseFields(m_lines, line, rule, m_field, store);
            if (!session.valuesPoint(ActualRows)) {
                return false;
            }
        }
        if (m_lines.atEnd()) {
            break;
        }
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
    const auto count = [](qint32, QStringView) {};
    while (true) {
        const QStringView line = m_lines.ReadNextLine();
        if (!line.isEmpty()) {
            ++ActualRows;
            if (TestRows <= 0 || ActualRows > TestRows) {
                ActualColumns =
                    std::max(ActualColumns, parseFields(m_lines, line, rule, m_field, count));
            }
            if (!session.valuesPoint(ActualRows)) {
                return false;
            }
        }
        if (m_lines.atEnd()) {
            break;
        }
    }
    session.complete(ActualRows);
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
    const auto store = [&](qint32 column, QStringView value) {
        if (column < firstField || column > LastField) {
            return;
        }
        width = column - firstField + 1;
        if (index == 0) {
            if (width < FieldNames.size()) {
                FieldNames[width] = value.toString();
            }
        } else if (row > 0) {
            FieldValues.setValue(row, width, value.toString());
        }
    };
    qint32 lineCount = 0;
    while (true) {
        const QStringView line = m_lines.ReadNextLine();
        if (!line.isEmpty()) {
            index = lineCount++;
            const bool stored = index == 0 || (index >= firstRecord && index <= LastRecord);
            row = index > 0 && stored ? index - firstRecord + 1 : 0;
            width = 0;
            parseFields(m_lines, line, rule, m_field, store);
            if (stored) {
                NumberFields = std::max(NumberFields, width);
                NumberRecords = row;
            }
            if (!session.valuesPoint(index)) {
                return false;
            }
        }
        if (m_lines.atEnd()) {
            break;
        }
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
