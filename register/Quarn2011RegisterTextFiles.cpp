/*
 * Reads, writes and compares text files for the control. Reads go through the one
 * m_TextFileReader, and the table and CSV reads also receive a context with the run directory, the
 * progress step and two callbacks. Through these the reader raises ReadWriteProgress and can ask
 * whether anyone listens. Writing and the file tests use free functions in common and bypass the
 * reader.
 */
#include "register/Quarn2011Register.h"

#include <QMetaMethod>

common::TextFileReader::Context Quarn2011Register::textFileContext() {
    // The values are matched by position: run directory, increment, progress callback, listener
    // test. Both callbacks capture this, so a context must not be used after the control is gone.
    return {DirectoryRun(), ReadWriteIncrement(),
            [this](const QString& Message, qint32 Records) {
                emit ReadWriteProgress(Message, Records);
            },
            [this] {
                // Being static, the signal's meta-method is looked up on the first call only and
                // then shared by all instances; the connection test below still runs each time.
                static const QMetaMethod progress =
                    QMetaMethod::fromSignal(&Quarn2011Register::ReadWriteProgress);
                // isSignalConnected is a protected member of QObject, so the reader cannot ask
                // this itself and needs the callback.
                return isSignalConnected(progress);
            }};
}

QString Quarn2011Register::ReadFile(const QString& FilePath) {
    return m_TextFileReader.ReadFile(FilePath);
}

// Gets the run directory but no context, so no progress signal can come from this read. ReadFile
// gets neither directory nor error text.
QString Quarn2011Register::ReadFileFull(const QString& FilePath, QString& ErrorMessage) {
    return m_TextFileReader.ReadFileFull(DirectoryRun(), FilePath, ErrorMessage);
}

bool Quarn2011Register::WriteFile(const QString& FilePath, const QString& Output,
                                  QString& ErrorMessage) {
    return common::WriteFile(FilePath, Output, ErrorMessage);
}

// Three pairs of sizes must be kept apart: Max is the caller's limit, while Returned and Actual
// are filled by the reader. Comparing the last two lets a caller see whether the table holds the
// whole file.
bool Quarn2011Register::ReadFileToArray(const QString& FilePath, platform::StringTable& InputArray,
                                        qint32 MaxRows, qint32 MaxColumns, qint32& ReturnedRows,
                                        qint32& ReturnedColumns, qint32& ActualRows,
                                        qint32& ActualColumns, QString& ErrorMessage,
                                        const QString& Delimiter, bool TrimValues) {
    return m_TextFileReader.ReadFileToArray(textFileContext(), FilePath, InputArray, MaxRows,
                                            MaxColumns, ReturnedRows, ReturnedColumns, ActualRows,
                                            ActualColumns, ErrorMessage, Delimiter, TrimValues);
}

// Takes no table, so it can be used to learn the dimensions before choosing limits for
// ReadFileToArray.
bool Quarn2011Register::ReadFileToArrayGetSize(const QString& FilePath, qint32& ActualRows,
                                               qint32& ActualColumns, QString& ErrorMessage,
                                               const QString& Delimiter, qint32 TestRows) {
    return m_TextFileReader.ReadFileToArrayGetSize(
        textFileContext(), FilePath, ActualRows, ActualColumns, ErrorMessage, Delimiter, TestRows);
}

// The first and last record come before the first and last field, all four as qint32, so keep that
// order in the call.
bool Quarn2011Register::ReadFileToCSVDatabase(const QString& FilePath, QStringList& FieldNames,
                                              platform::StringTable& FieldValues,
                                              qint32 FirstRecord, qint32 LastRecord,
                                              qint32 FirstField, qint32 LastField,
                                              qint32& NumberRecords, qint32& NumberFields,
                                              QString& ErrorMessage, const QString& Delimiter,
                                              bool TrimValues) {
    return m_TextFileReader.ReadFileToCSVDatabase(
        textFileContext(), FilePath, FieldNames, FieldValues, FirstRecord, LastRecord, FirstField,
        LastField, NumberRecords, NumberFields, ErrorMessage, Delimiter, TrimValues);
}

// Acts on the same reader object that does the reading, so a slot on ReadWriteProgress can call it
// during a read. WriteFile does not go through that object.
void Quarn2011Register::ReadWriteCancel() {
    m_TextFileReader.ReadWriteCancel();
}

bool Quarn2011Register::FileTestAscii(const QString& FilePath) {
    return common::FileTestAscii(FilePath);
}

bool Quarn2011Register::FileTestIdentical(const QString& FilePath1, const QString& FilePath2,
                                          bool TestDates, bool TestSizes, bool TestData,
                                          qint32 TestDataBytes) {
    return common::FileTestIdentical(FilePath1, FilePath2, TestDates, TestSizes, TestData,
                                     TestDataBytes);
}
