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
    QString value = table.value(row, column);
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

qint32 splitPlain(QStringView line, QStringView delimiter, const FieldStore& store) {
    const bool anyCase = caseMatters(delimiter);
    qint32 column = 0;
    qsizetype start = 0;
    while (true) {
        const qsizetype at = delimiter.isEmpty()
                                 ? -1
                                 : (anyCase ? platform::indexOfNoCase(line, delimiter, start)
                                            : line.indexOf(delimiter, start));
        if (at < 0) {
            store(++column, line.sliced(start));
            return column;
        }
        store(++column, line.sliced(start, at - start));
        start = at + 1;
    }
}

} // namespace

qint32 ParseFields(LineReader& Lines, QStringView Line, QStringView Delimiter,
                   const FieldStore& Store) {
    if (!Line.contains(QChar(kQuote))) {
        return splitPlain(Line, Delimiter, Store);
    }
    qint32 column = 0;
    QStringView rest = Line;
    while (!rest.isEmpty()) {
        if (rest.front() != QChar(kQuote)) {
            const qsizetype at = Delimiter.isEmpty() ? -1 : rest.indexOf(Delimiter);
            if (at < 0) {
                Store(++column, rest);
                break;
            }
            Store(++column, rest.first(at));
            rest = rest.sliced(at + 1);
            continue;
        }
        QString value;
        QStringView physical = rest;
        qsizetype i = 1;
        while (true) {
            if (i >= physical.size()) {
                QStringView next;
                do {
                    next = Lines.ReadNextLine();
                    value += QLatin1String("\r\n");
                    if (next.isEmpty() && Lines.atEnd()) {
                        Store(++column, value);
                        return column;
                    }
                } while (next.isEmpty());
                physical = next;
                i = 0;
                continue;
            }
            const qsizetype quote = physical.indexOf(QChar(kQuote), i);
            if (quote < 0) {
                value += physical.sliced(i);
                i = physical.size();
                continue;
            }
            value += physical.sliced(i, quote - i);
            if (quote + 1 < physical.size() && physical[quote + 1] == QChar(kQuote)) {
                value += QChar(kQuote);
                i = quote + 2;
                continue;
            }
            Store(++column, value);
            rest = physical.sliced(std::min(quote + 2, physical.size()));
            break;
        }
    }
    return column;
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
        raise(QLatin1String(m_texts.opening) + FileName(FilePath), 0);
        QString text = m_reader.ReadFileFull(m_context.RunDirectory, FilePath, m_error);
        if (!m_error.isEmpty()) {
            return false;
        }
        m_reader.m_lines.start(std::move(text));
        raise(QLatin1String(m_texts.starting), 0);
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

    void complete(qint32 count) { raise(QLatin1String(m_texts.complete), count); }

private:
    void raise(const QString& message, qint32 count) {
        if (m_context.progress) {
            m_context.progress(message, count);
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
    const FieldStore store = [&](qint32 column, QStringView value) {
        if (row <= MaxRows && column <= MaxColumns) {
            ActualColumns = std::max(ActualColumns, column);
            InputArray.setValue(row, column, value.toString());
        }
    };
    while (true) {
        const QStringView line = m_lines.ReadNextLine();
        if (!line.isEmpty()) {
            row = ++ActualRows;
            ParseFields(m_lines, line, Delimiter, store);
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
    const FieldStore count = [](qint32, QStringView) {};
    while (true) {
        const QStringView line = m_lines.ReadNextLine();
        if (!line.isEmpty()) {
            ++ActualRows;
            if (TestRows <= 0 || ActualRows > TestRows) {
                ActualColumns =
                    std::max(ActualColumns, ParseFields(m_lines, line, Delimiter, count));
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
    const FieldStore store = [&](qint32 column, QStringView value) {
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
            ParseFields(m_lines, line, Delimiter, store);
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
