#pragma once

#include "platform/files/FileSystem.h"
#include "platform/runtime/StringTable.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtGlobal>

#include <functional>
#include <optional>
#include <type_traits>

// Whole text files, the delimited-file readers with their line reader and
// field parser, and file tests. Files are read and written with the system's
// text rules (platform/files/TextFile.h).
namespace common {

// The whole text of a file; "" for an empty file. ErrorText is the error's
// description when the file cannot be read, else "". A MaxCharacters above 0
// keeps only that many characters (the web-help control's procedure; its
// member passes 0 and keeps ErrorText as its last file error).
QString ReadFile(const QString& FilePath, QString& ErrorText, qint32 MaxCharacters = 0);

// Whether ReadFile would give Text, found without a text of the file's own;
// ErrorText as ReadFile sets it.
bool FileHoldsText(const QString& FilePath, const QString& Text, QString& ErrorText);

// ReadFile with the checks and texts of a reader: an empty path, a missing
// folder or file, an empty file, a read error. A name without "/" is read from
// RunDirectory. ReadErrorText gets ReadFile's error text.
QString ReadFileFull(const QString& RunDirectory, const QString& FilePath, QString& ErrorMessage,
                     QString& ReadErrorText);

// Replaces the file with Output, adding no line end. The encoding follows the
// system's rules, so Output reads back as written, except in an HTML file
// written in Windows-1252: characters outside that code page are written as
// numeric character references ("&#8364;" style) and read back as those.
// Both control libraries write with this one.
bool WriteFile(const QString& FilePath, const QString& Output, QString& ErrorMessage);

// True for an existing file whose first 2048 bytes hold a CR or an LF and no
// NUL byte; for a missing file, true when its extension names a text type.
bool FileTestAscii(const QString& FilePath);

// True when both files are missing, or both exist and pass every test asked
// for: modified within the same clock minute, of the same length, and (when
// the first is at most TestDataBytes long) of the same bytes.
bool FileTestIdentical(const QString& FilePath1, const QString& FilePath2, bool TestDates = true,
                       bool TestSizes = true, bool TestData = false, qint32 TestDataBytes = 100000);

// Walks a whole text by position and cuts one line out of it per call. A CR,
// an LF, CR LF or LF CR ends a line; a doubled line end (CR LF CR LF) gives an
// empty line; other runs of line-end characters count as one. The text is a
// decoded one (QString) or the bytes of a file that is ASCII throughout
// (QByteArray), each byte one character.
template <typename Text>
class BasicLineReader {
public:
    using View = std::conditional_t<std::is_same_v<Text, QByteArray>, QByteArrayView, QStringView>;

    void start(Text text);
    // The next line, without its line end; valid while the text is held.
    // After the last line it gives "" with atEnd() set.
    View ReadNextLine();
    bool atEnd() const { return m_end; }
    // Hands the text back; the reader holds none after it.
    Text take();

private:
    qsizetype nextOf(char character, qsizetype& found) const;

    Text m_text;
    qsizetype m_position = 0;
    bool m_end = true;
    // The first CR and LF at or after a position already passed, -1 when the
    // text holds no more: kept, so that a file that lacks one of the two is not
    // searched to its end for it on every line.
    qsizetype m_nextCr = -1;
    qsizetype m_nextLf = -1;
};

using LineReader = BasicLineReader<QString>;
extern template class BasicLineReader<QString>;
extern template class BasicLineReader<QByteArray>;

// Receives each field of a line with its column number (from 1).
using FieldStore = std::function<void(qint32 Column, QStringView Value)>;

// Splits Line into fields at Delimiter and hands them to Store; the number of
// fields back. A line without a quotation mark is split at every Delimiter
// (letters matched without regard to case). In a line with one, a field that
// begins with a quotation mark is quoted: "" stands for ", and the value may
// run on over the following lines of Lines (each line break becomes CR LF);
// the character after its closing quotation mark is skipped as the delimiter.
// Only the first character of a longer Delimiter is consumed; an empty one
// splits nothing.
qint32 ParseFields(LineReader& Lines, QStringView Line, QStringView Delimiter,
                   const FieldStore& Store);

// The readers of delimited text files with the state they share: one line
// reader, the last read error, the cancel flag. A control owns one. Progress
// goes out at fixed points; at each progress point the reader yields to the
// event loop, so a host's handler or timer can cancel it. A reader started
// while another runs (from such a handler) is refused, and the running one
// goes on undisturbed.
class TextFileReader {
public:
    using Progress = std::function<void(const QString& Message, qint32 Records)>;

    // What the owning control hands to each reader call.
    struct Context {
        QString RunDirectory;
        // Progress points every Increment lines or records; 0: every one.
        qint32 Increment = 0;
        Progress progress;
        // Whether a handler of the progress is there now (none: always).
        std::function<bool()> listening;
    };

    QString ReadFile(const QString& FilePath);
    QString ReadFileFull(const QString& RunDirectory, const QString& FilePath,
                         QString& ErrorMessage);

    // Rows and columns of InputArray from 1. ReturnedRows/ReturnedColumns: the
    // part of InputArray filled; ActualRows: the records of the file;
    // ActualColumns: the widest row stored.
    bool ReadFileToArray(const Context& context, const QString& FilePath,
                         platform::StringTable& InputArray, qint32 MaxRows, qint32 MaxColumns,
                         qint32& ReturnedRows, qint32& ReturnedColumns, qint32& ActualRows,
                         qint32& ActualColumns, QString& ErrorMessage,
                         const QString& Delimiter = QStringLiteral(","), bool TrimValues = true);
    // ActualColumns: the most fields of a line after the first TestRows lines
    // (of every line when TestRows is 0 or less).
    bool ReadFileToArrayGetSize(const Context& context, const QString& FilePath, qint32& ActualRows,
                                qint32& ActualColumns, QString& ErrorMessage,
                                const QString& Delimiter = QStringLiteral(","),
                                qint32 TestRows = 0);
    // The first line holds the field names (FieldNames from index 1); records
    // FirstRecord to LastRecord and fields FirstField to LastField land in
    // FieldValues from (1, 1). NumberRecords and NumberFields count what the
    // file holds of that window: the records and the widest line stored.
    bool ReadFileToCSVDatabase(const Context& context, const QString& FilePath,
                               QStringList& FieldNames, platform::StringTable& FieldValues,
                               qint32 FirstRecord, qint32 LastRecord, qint32 FirstField,
                               qint32 LastField, qint32& NumberRecords, qint32& NumberFields,
                               QString& ErrorMessage,
                               const QString& Delimiter = QStringLiteral(","),
                               bool TrimValues = true);

    // The running reader ends at its next progress point.
    void ReadWriteCancel() { m_cancel = true; }

private:
    class Session;

    // A file's text as the readers walk it: its bytes when they are ASCII
    // throughout, which then need no decoding, else its decoded text.
    struct FileText {
        QString text;
        QByteArray ascii;
        bool isAscii = false;
    };

    // The text that a size pass read, kept for the read of the same file
    // that follows it: the next reader takes it while the file's stamp is the
    // same, any other reader drops it, and so does the event loop when it
    // next runs, so that a size pass alone holds no memory beyond its caller.
    struct Kept {
        QString path;
        platform::FileStamp stamp;
        FileText text;
    };

    // ReadFileFull for a reader: the kept text when it is that of this file
    // as it is now, else the file read. Stamp: the file's before it was read.
    FileText readForReader(const QString& RunDirectory, const QString& FilePath,
                           QString& ErrorMessage, QString& Path,
                           std::optional<platform::FileStamp>& Stamp);
    void keep(QString Path, const platform::FileStamp& Stamp, FileText Text);

    LineReader m_lines;
    BasicLineReader<QByteArray> m_asciiLines;
    // The value of a quoted field that had to be rebuilt, reused field to field.
    QString m_field;
    QByteArray m_asciiField;
    QString m_readErrorText;
    bool m_cancel = false;
    bool m_running = false;
    std::optional<Kept> m_kept;
    quint32 m_keptGeneration = 0;
    // The context of the drop, so that it never reaches a reader that is gone.
    QObject m_keptGuard;
};

} // namespace common
