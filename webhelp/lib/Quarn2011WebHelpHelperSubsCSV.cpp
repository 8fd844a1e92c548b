// The delimited record file writer of the helper module.
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "platform/StringTable.h"
#include "platform/Waits.h"

namespace Quarn2011WebHelpHelperSubs {

namespace {

const QString LineEnd = QStringLiteral("\r\n");
// Records are gathered this many at a time: the growing file text is copied
// once per chunk rather than once per record, and the writer yields as often.
constexpr qint32 RecordsPerChunk = 200;

} // namespace

QString WriteFileCSVValue(const QString& Value, const QString& Delimiter)
{
    if (Value.isEmpty()) {
        return QString();
    }
    QString value = Value;
    value.replace(QLatin1Char('"'), QLatin1String("\"\""));
    if (value.contains(Delimiter, Qt::CaseInsensitive) || value.contains(QLatin1Char('"')) ||
        value.contains(QLatin1Char('\r')) || value.contains(QLatin1Char('\n'))) {
        return QLatin1Char('"') + value + QLatin1Char('"');
    }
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

    const auto appendLine = [&](QString& out, const auto& valueOf) {
        const qsizetype start = out.size();
        out += WriteFileCSVValue(valueOf(1), Delimiter);
        for (qint32 f = 2; f <= NumberFields; ++f) {
            out += Delimiter;
            out += WriteFileCSVValue(valueOf(f), Delimiter);
        }
        // A reader skips empty lines, so a line of one empty value would
        // lose its record (or make the first record the names): it is
        // written as an empty quoted value, which reads back as "".
        if (out.size() == start) {
            out += QLatin1String("\"\"");
        }
        out += LineEnd;
    };
    QString text;
    appendLine(text, [&](qint32 f) { return FieldNames.value(f); });
    QString chunk;
    platform::PacedYield yield;
    for (qint32 r = 1; r <= NumberRecords; ++r) {
        appendLine(chunk, [&](qint32 f) { return FieldValues.value(r, f); });
        if (r % RecordsPerChunk == 0) {
            text += chunk;
            chunk.truncate(0);
            yield();
            if (StopFlag) {
                ErrorMessage = QStringLiteral("Write Interrupted.");
                return false;
            }
        }
    }
    text += chunk;
    return WriteFileWithBackup(Title, FilePath, text, ErrorMessage, CreateBackup, false, true);
}

} // namespace Quarn2011WebHelpHelperSubs
