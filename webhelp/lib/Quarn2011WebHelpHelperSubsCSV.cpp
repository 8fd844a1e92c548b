// The delimited record file writer of the helper module.
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "platform/runtime/StringTable.h"
#include "platform/runtime/Waits.h"

namespace Quarn2011WebHelpHelperSubs {

namespace {

constexpr QStringView kLineEnd = u"\r\n";
// The writer yields every this many records (and only then).
constexpr qint32 RecordsPerYield = 200;

// How values are tested for the delimiter, worked out once per file: a
// delimiter of one character that is no letter (a comma, a semicolon, a tab)
// is found in the same pass that looks for quotation marks and line breaks.
class ValueEncoder {
public:
    explicit ValueEncoder(const QString& delimiter) : m_delimiter(delimiter)
    {
        const QChar first = delimiter.isEmpty() ? QChar() : delimiter.front();
        m_single = delimiter.size() == 1 && first.toLower() == first.toUpper();
    }

    // The value as WriteFileCSVValue gives it, appended to out.
    void append(QString& out, QStringView value) const
    {
        if (value.isEmpty()) {
            return;
        }
        if (!wrapped(value)) {
            out += value;
            return;
        }
        out += QChar(u'"');
        for (qsizetype from = 0;;) {
            const qsizetype quote = value.indexOf(QChar(u'"'), from);
            if (quote < 0) {
                out += value.sliced(from);
                break;
            }
            // Every quotation mark doubled.
            out += value.sliced(from, quote + 1 - from);
            out += QChar(u'"');
            from = quote + 1;
        }
        out += QChar(u'"');
    }

private:
    // The doubled text holds the delimiter exactly when the value does, or
    // else the value holds a quotation mark, which wraps it anyway.
    bool wrapped(QStringView value) const
    {
        if (m_single) {
            const char16_t delimiter = m_delimiter.front().unicode();
            for (const QChar c : value) {
                const char16_t u = c.unicode();
                if (u == delimiter || u == u'"' || u == u'\r' || u == u'\n') {
                    return true;
                }
            }
            return false;
        }
        return value.contains(m_delimiter, Qt::CaseInsensitive) || value.contains(QChar(u'"')) ||
               value.contains(QChar(u'\r')) || value.contains(QChar(u'\n'));
    }

    const QString& m_delimiter;
    bool m_single = false;
};

} // namespace

QString WriteFileCSVValue(const QString& Value, const QString& Delimiter)
{
    QString value;
    ValueEncoder(Delimiter).append(value, Value);
    return value;
}

bool WriteFileFromCSVDatabase(const QString& Title, const QString& FilePath,
                              const QStringList& FieldNames,
                              const platform::StringTable& FieldValues, qint32 NumberRecords,
                              qint32 NumberFields, QString& ErrorMessage, bool& StopFlag,
                              const QString& Delimiter, bool CreateBackup)
{
    ErrorMessage.clear();
    if (NumberRecords <= 0) {
        ErrorMessage = QStringLiteral("No Records to write.");
        return false;
    }
    if (NumberFields <= 0) {
        ErrorMessage = QStringLiteral("No Fields to write.");
        return false;
    }
    // Without a delimiter the values would run together and could never be
    // read apart again.
    if (Delimiter.isEmpty()) {
        ErrorMessage = ErrorMessageNotDefined(QStringLiteral("Delimiter"));
        return false;
    }
    StopFlag = false;

    const ValueEncoder encoder(Delimiter);
    // Lines are written straight into the file text, which grows
    // geometrically: it is never copied as a whole for a record.
    QString text;
    const auto appendLine = [&](const auto& valueOf) {
        const qsizetype start = text.size();
        encoder.append(text, valueOf(1));
        for (qint32 f = 2; f <= NumberFields; ++f) {
            text += Delimiter;
            encoder.append(text, valueOf(f));
        }
        // A reader skips empty lines, so a line of one empty value would
        // lose its record (or make the first record the names): it is
        // written as an empty quoted value, which reads back as "".
        if (text.size() == start) {
            text += QStringView(u"\"\"");
        }
        text += kLineEnd;
    };
    static const QString noName;
    appendLine([&](qint32 f) -> const QString& {
        return f >= 0 && f < FieldNames.size() ? FieldNames.at(f) : noName;
    });
    platform::PacedYield yield;
    for (qint32 r = 1; r <= NumberRecords; ++r) {
        appendLine([&](qint32 f) -> const QString& { return FieldValues.at(r, f); });
        if (r % RecordsPerYield == 0) {
            yield();
            if (StopFlag) {
                ErrorMessage = QStringLiteral("Write Interrupted.");
                return false;
            }
        }
    }
    return WriteFileWithBackup(Title, FilePath, text, ErrorMessage, CreateBackup, false, true);
}

} // namespace Quarn2011WebHelpHelperSubs
