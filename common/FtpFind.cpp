/*
 * Lists entries of the open FTP session through the find handle kept in State, and hands them on
 * as a yes or no, as events, as counts, in the caller's arrays, or as names to delete or download.
 * A member passes the shared opening checks, starts a SessionFind, whose records
 * FtpFindRecordValues turns into plain values, and closes it when the walk ends. The walks yield
 * to the event loop and then look at State.stopRequested, so a handler can end them early. The
 * mask operations list twice, first to count the files and then to collect names, and act only
 * after the second find is closed.
 */
#include "common/FtpFind.h"

#include "common/FtpSession.h"
#include "common/Paths.h"
#include "platform/internet/Internet.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"

#include <functional>

namespace common {

namespace Internet = platform::Internet;

namespace {

// Lets the host's handlers run (a Stop button, say) between entries; the host
// counts these yields, so every one runs the event loop.
void yieldToHost() {
    platform::yieldToEventLoop();
}

// The opening of every member here: the error texts emptied, the trimmed
// name, which must be given, and the session test under the member's title.
// A member that starts a listing also forgets an earlier stop.
bool opening(FTPSessionState& State, const QString& Name, bool startsListing, const char* what,
             const char* title, QString& Trimmed, QString& ErrorMessage) {
    // The flags are reset before the name and the session are tested, so even a listing refused
    // here no longer shows an earlier stop. The existence tests pass false and leave both flags as
    // they are.
    if (startsListing) {
        State.stopRequested = false;
        State.stopped = false;
    }
    State.clearErrors();
    Trimmed = platform::trimBlanks(Name);
    // ErrorMessage is written here only on failure; after a successful opening, emptying it is
    // left to the caller.
    if (Trimmed.isEmpty()) {
        ErrorMessage =
            FtpFormatError(State, ErrorMessageNotDefined(QLatin1String(what)), QString());
        return false;
    }
    return FtpSessionReadyFor(State, FtpBracketedTitle(QLatin1String(title), Trimmed), Trimmed,
                              ErrorMessage);
}

bool nameOpening(FTPSessionState& State, const QString& Name, QString& Trimmed,
                 QString& ErrorMessage) {
    return opening(State, Name, false, "File Name", "Can't Find File", Trimmed, ErrorMessage);
}

bool maskOpening(FTPSessionState& State, const QString& Mask, const char* title, QString& Trimmed,
                 QString& ErrorMessage) {
    return opening(State, Mask, true, "File Mask", title, Trimmed, ErrorMessage);
}

// A find kept in the session's find handle. A failure other than "no more
// files" is a find error, whose text is kept under the member's tag; without
// a tag (the mask operations' own listing) it passes silently.
class SessionFind {
public:
    // State, Events and ErrorMessage are held by reference and must outlive this object. No
    // destructor closes the handle, so a successful start must be paired with a close; after a
    // failed start the callers simply return.
    SessionFind(FTPSessionState& State, const FtpEvents& Events, const char* Tag,
                QString& ErrorMessage)
        : m_state(State), m_events(Events), m_tag(Tag), m_errorMessage(ErrorMessage) {}

    bool start(const QString& Pattern) {
        Internet::FindRecord record;
        return took(Internet::ftpFindFirstFile(m_state.connectHandle, Pattern, record,
                                               Internet::Flag::Reload, m_state.findHandle),
                    record);
    }

    bool next() {
        Internet::FindRecord record;
        return took(Internet::findNextFile(m_state.findHandle, record), record);
    }

    void close() { FTPCloseHandle(m_state.findHandle, m_events); }

    const FtpFindValues& values() const { return m_values; }
    bool failed() const { return m_failed; }

private:
    // Both the first and the later entries pass through here. True means that m_values holds a
    // fresh entry; on false it still holds the previous one. Running out of entries gives false
    // without an error text.
    bool took(const platform::Status& status, const Internet::FindRecord& record) {
        if (status.ok()) {
            // The current date is read anew for each entry, since it decides whether a write date
            // has to move back a year.
            m_values = FtpFindRecordValues(record, QDate::currentDate());
            return true;
        }
        if (status.number != platform::SystemError::NoMoreFiles && m_tag != nullptr) {
            m_failed = true;
            m_errorMessage =
                FtpFormatError(m_state,
                               QStringLiteral("Error Finding Files - ") +
                                   FTPSessionError(QLatin1String(m_tag), status.number),
                               QString());
        }
        return false;
    }

    FTPSessionState& m_state;
    const FtpEvents& m_events;
    const char* m_tag;
    QString& m_errorMessage;
    FtpFindValues m_values;
    // Set only for a tagged find. After start or next returned false, it separates a listing error
    // from the plain end of the list.
    bool m_failed = false;
};

// Looks at the first match only and closes the find at once. A name without a match gives false
// with ErrorMessage empty, a listing error gives false with the text formed under Tag, and Found
// is written only on success.
bool existsCore(FTPSessionState& State, const FtpEvents& Events, const QString& FileName,
                const char* Tag, FtpFindValues& Found, QString& ErrorMessage) {
    QString name;
    if (!nameOpening(State, FileName, name, ErrorMessage)) {
        return false;
    }
    ErrorMessage.clear();
    SessionFind find(State, Events, Tag, ErrorMessage);
    if (!find.start(name)) {
        return false;
    }
    Found = find.values();
    find.close();
    return true;
}

// The walk of the list finds over the entries that are (or are not)
// directories; `store` takes the n-th while n is at most Max.
qint32 listFind(FTPSessionState& State, const FtpEvents& Events, const QString& FileMask,
                const char* Tag, bool Directories, qint32 Max,
                const std::function<void(qint32, const FtpFindValues&)>& store,
                QString& ErrorMessage) {
    QString mask;
    if (!maskOpening(State, FileMask, "Can't Find Files", mask, ErrorMessage)) {
        return 0;
    }
    ErrorMessage.clear();
    SessionFind find(State, Events, Tag, ErrorMessage);
    if (!find.start(mask)) {
        return 0;
    }
    qint32 n = 0;
    // The first entry came with start, so the body runs before next is asked. The stop is tested
    // ahead of next, so that no further entry is fetched once a handler has asked for it.
    do {
        if (find.values().directory == Directories) {
            // Counting goes on past Max: with Max 3 and five matching files, store runs for n = 1,
            // 2 and 3 and the result is 5, which tells the caller that some were left out.
            ++n;
            if (n <= Max) {
                store(n, find.values());
            }
        }
        yieldToHost();
    } while (!State.stopRequested && find.next());
    State.stopped = State.stopRequested;
    find.close();
    // A listing error midway also ends the loop and returns the count so far; a filled
    // ErrorMessage is then the only sign of it.
    return n;
}

// Element n of a host array, when the array reaches that far.
template <typename List, typename Value> void storeAt(List& list, qint32 n, const Value& value) {
    // The finds number entries from 1, so index 0 is left alone and a list needs n + 1 elements:
    // one of size 4 takes entries 1 to 3 and the fourth is dropped.
    if (n >= 0 && n < list.size()) {
        list[n] = value;
    }
}

QString folderOf(const QString& Mask) {
    return Mask.left(Mask.lastIndexOf(QLatin1Char('/')) + 1);
}

enum class MaskOperation { Delete, Get };

// Counts the files, collects their names with a second find, then deletes or downloads them one by
// one. A mask that matches no file is a success with nothing done; a failed count returns false
// with the text the count left. LocalDirectory is used only for Get.
bool maskOperation(FTPSessionState& State, const FtpEvents& Events, const QString& FileMask,
                   MaskOperation Operation, const QString& LocalDirectory, QString& ErrorMessage) {
    const bool get = Operation == MaskOperation::Get;
    QString mask;
    // The count below makes the same checks, but under "Can't Find Files". Testing here first
    // reports a missing mask or an unusable session under the title of the operation the caller
    // asked for.
    if (!maskOpening(State, FileMask, get ? "Can't Get Files" : "Can't Delete Files", mask,
                     ErrorMessage)) {
        return false;
    }
    qint32 files = 0;
    qint32 directories = 0;
    if (!FTPSessionFileFindCount(State, Events, mask, files, directories, ErrorMessage)) {
        return false;
    }
    if (files == 0) {
        return true;
    }
    yieldToHost();
    // A stop made during the count is caught here too, because a stopped count still returns true.
    // No file has been touched yet, so this ends as a success with State.stopped set.
    if (State.stopRequested) {
        State.stopped = true;
        return true;
    }

    // The names first, so that the find is closed before the first command.
    QStringList names;
    SessionFind find(State, Events, nullptr, ErrorMessage);
    if (!find.start(mask)) {
        return true;
    }
    yieldToHost();
    if (!State.stopRequested) {
        // No test against files is needed for the first entry, since files is at least 1 here.
        if (!find.values().directory) {
            names.append(find.values().name);
        }
        for (;;) {
            yieldToHost();
            if (State.stopRequested || !find.next()) {
                break;
            }
            // The earlier count is the upper limit: if it found 3 files and two more have appeared
            // since, the second listing still keeps only 3 names.
            if (!find.values().directory && names.size() < files) {
                names.append(find.values().name);
            }
            yieldToHost();
        }
    }
    find.close();
    yieldToHost();

    // The names are the folder's entries: a mask that leads with a folder
    // acts on them there, not in the current directory.
    const QString folder = folderOf(mask);
    if (!State.stopRequested) {
        for (const QString& name : std::as_const(names)) {
            const QString remote = folder + name;
            if (get) {
                bool done = false;
                // A name refused here is not requested from the server; done stays false and the
                // event reports the file as not downloaded.
                if (FtpLocalNameSafe(name)) {
                    // The text of a single failed download ends in this local, so that
                    // ErrorMessage stays free for the interruption below.
                    QString message;
                    done = FTPSessionGetAuto(State, remote,
                                             AddMissingBackslash(LocalDirectory) + name, message);
                }
                Events.raiseFTPSessionFileDownloaded(remote, done);
            } else {
                const bool done = Internet::ftpDeleteFile(State.connectHandle, remote).ok();
                Events.raiseFTPSessionFileDeleted(remote, done);
            }
            yieldToHost();
            if (State.stopRequested) {
                break;
            }
        }
    }
    // A stop that arrives in the yield after the last file also counts as an interruption, though
    // all names have been handled by then.
    State.stopped = State.stopRequested;
    if (State.stopped) {
        ErrorMessage = FtpFormatError(
            State,
            FtpBracketedTitle(QLatin1String(get ? "Getting of Files" : "Deletion of Files"), mask),
            QStringLiteral("Interrupted"));
        return false;
    }
    return true;
}

} // namespace

FtpFindValues FtpFindRecordValues(const platform::Internet::FindRecord& Record,
                                  const QDate& Today) {
    // Fields that cannot be filled keep their defaults, so the early returns below leave the date
    // empty, and for an invalid timestamp the time too.
    FtpFindValues values;
    values.directory = (Record.attributes & Internet::FindAttribute::Directory) != 0;
    // A name ends at its first NUL, as the record's fixed field did.
    const qsizetype nul = Record.name.indexOf(QChar(0));
    values.name = nul < 0 ? Record.name : Record.name.left(nul);
    values.size = Record.size;
    const QDateTime& written = Record.lastWriteTime;
    if (!written.isValid()) {
        return values;
    }
    const QTime time = written.time();
    // Seconds are left out: 07:05:40 becomes "07:05", while 00:00:30 counts as midnight and gives
    // no time.
    if (time.hour() != 0 || time.minute() != 0) {
        values.writeTime = QStringLiteral("%1:%2")
                               .arg(time.hour(), 2, 10, QLatin1Char('0'))
                               .arg(time.minute(), 2, 10, QLatin1Char('0'));
    }
    const QDate date = written.date();
    if (date.year() < 1) {
        return values;
    }
    // Every year after Today's gives a later date, so the walk back may start
    // at Today's year.
    const auto formed = [&date](int year) {
        // Counting on from the first of the month avoids an invalid QDate when the year lacks that
        // day: 29 February in 2023 is formed as 1 February plus 28 days, which is 1 March.
        return QDate(year, date.month(), 1).addDays(date.day() - 1);
    };
    int year = qMin(date.year(), Today.year());
    QDate formedDate = formed(year);
    // With Today at 2024-01-10, an entry dated 2024-12-31 is later and becomes 2023-12-31, while
    // 2031-01-05 starts at 2024 and stays at 2024-01-05. The lower bound keeps the walk out of
    // year 0, which QDate does not have.
    while (formedDate > Today && year > 1) {
        formedDate = formed(--year);
    }
    values.writeDate = formedDate.toString(QStringLiteral("yyyy-MM-dd"));
    return values;
}

bool FtpRaiseFileFound(const FtpEvents& Events, const FtpFindValues& Values) {
    // Starts as false, so the find goes on unless a handler sets it.
    bool cancel = false;
    Events.raiseFTPSessionFileFound(Values.directory, Values.name, Values.size, Values.writeDate,
                                    Values.writeTime, cancel);
    return cancel;
}

bool FTPSessionFileExists(FTPSessionState& State, const FtpEvents& Events, const QString& FileName,
                          QString& ErrorMessage) {
    FtpFindValues found;
    return existsCore(State, Events, FileName, "FTPSessionFileExists", found, ErrorMessage);
}

bool FTPSessionFileExistsFull(FTPSessionState& State, const FtpEvents& Events,
                              const QString& FileName, qint64& Size, QString& WriteDate,
                              QString& WriteTime, QString& ErrorMessage) {
    FtpFindValues found;
    if (!existsCore(State, Events, FileName, "FTPSessionFileExistsFull", found, ErrorMessage)) {
        return false;
    }
    Size = found.size;
    WriteDate = found.writeDate;
    WriteTime = found.writeTime;
    return true;
}

qint32 FTPSessionFileFind(FTPSessionState& State, const FtpEvents& Events, const QString& FileMask,
                          QString& ErrorMessage) {
    QString mask;
    if (!maskOpening(State, FileMask, "Can't Find Files", mask, ErrorMessage)) {
        return 0;
    }
    ErrorMessage.clear();
    SessionFind find(State, Events, "FTPSessionFileFind", ErrorMessage);
    if (!find.start(mask)) {
        return 0;
    }
    qint32 n = 0;
    yieldToHost();
    // A stop during the yield before the first event gives 0, even though an entry was found.
    if (!State.stopRequested) {
        n = 1;
        bool cancel = FtpRaiseFileFound(Events, find.values());
        // An entry is counted before its event is raised, so the one whose handler cancels is
        // included. Cancel ends the walk without another yield and does not mark the session as
        // stopped; only stopRequested does that.
        while (!cancel && find.next()) {
            ++n;
            cancel = FtpRaiseFileFound(Events, find.values());
            if (cancel) {
                break;
            }
            yieldToHost();
            if (State.stopRequested) {
                break;
            }
        }
    }
    State.stopped = State.stopRequested;
    find.close();
    return n;
}

bool FTPSessionFileFindCount(FTPSessionState& State, const FtpEvents& Events,
                             const QString& FileMask, qint32& NumberFiles,
                             qint32& NumberDirectories, QString& ErrorMessage) {
    NumberFiles = 0;
    NumberDirectories = 0;
    QString mask;
    if (!maskOpening(State, FileMask, "Can't Find Files", mask, ErrorMessage)) {
        return false;
    }
    ErrorMessage.clear();
    SessionFind find(State, Events, "FTPSessionFileFindCount", ErrorMessage);
    if (!find.start(mask)) {
        // A mask without a match is a success with both counts 0; only a listing error gives
        // false.
        return !find.failed();
    }
    qint32 files = 0;
    qint32 directories = 0;
    // The conditional yields the variable itself and not a copy, so the increment lands in
    // directories or in files.
    const auto count = [&] { ++(find.values().directory ? directories : files); };
    count();
    yieldToHost();
    while (!State.stopRequested && find.next()) {
        count();
        yieldToHost();
    }
    State.stopped = State.stopRequested;
    find.close();
    // The caller's variables stay at 0 while handlers run during the yields and receive the totals
    // once the find is closed.
    NumberFiles = files;
    NumberDirectories = directories;
    return !find.failed();
}

qint32 FTPSessionFileFindDirectories(FTPSessionState& State, const FtpEvents& Events,
                                     const QString& FileMask, QStringList& Directories,
                                     qint32 MaxDirectories, QString& ErrorMessage) {
    // The number n runs over directories alone, so files listed between them use up no index.
    return listFind(
        State, Events, FileMask, "FTPSessionFileFindDirectories", true, MaxDirectories,
        [&](qint32 n, const FtpFindValues& found) { storeAt(Directories, n, found.name); },
        ErrorMessage);
}

qint32 FTPSessionFileFindFiles(FTPSessionState& State, const FtpEvents& Events,
                               const QString& FileMask, QStringList& Files, qint32 MaxFiles,
                               QString& ErrorMessage) {
    return listFind(
        State, Events, FileMask, "FTPSessionFileFindFiles", false, MaxFiles,
        [&](qint32 n, const FtpFindValues& found) { storeAt(Files, n, found.name); }, ErrorMessage);
}

qint32 FTPSessionFileFindFilesFull(FTPSessionState& State, const FtpEvents& Events,
                                   const QString& FileMask, QStringList& Files,
                                   QList<qint64>& Sizes, QStringList& Dates, QStringList& Times,
                                   qint32 MaxFiles, QString& ErrorMessage) {
    return listFind(
        State, Events, FileMask, "FTPSessionFileFindFilesFull", false, MaxFiles,
        [&](qint32 n, const FtpFindValues& found) {
            // Each array is tested on its own: if Sizes is shorter than Files, the sizes beyond
            // its end are dropped and the names are still stored. One index describes the same
            // file in all four arrays.
            storeAt(Files, n, found.name);
            storeAt(Sizes, n, found.size);
            storeAt(Dates, n, found.writeDate);
            storeAt(Times, n, found.writeTime);
        },
        ErrorMessage);
}

bool FTPSessionFileDeleteMask(FTPSessionState& State, const FtpEvents& Events,
                              const QString& FileMask, QString& ErrorMessage) {
    return maskOperation(State, Events, FileMask, MaskOperation::Delete, QString(), ErrorMessage);
}

bool FTPSessionGetMask(FTPSessionState& State, const FtpEvents& Events, const QString& FileMask,
                       const QString& LocalDirectory, QString& ErrorMessage) {
    return maskOperation(State, Events, FileMask, MaskOperation::Get, LocalDirectory, ErrorMessage);
}

bool FtpLocalNameSafe(const QString& Name) {
    // Appended to a directory, as maskOperation does with a name, these would mean the directory
    // itself or its parent and not a file in it.
    if (Name.isEmpty() || Name == QLatin1String(".") || Name == QLatin1String("..")) {
        return false;
    }
    for (const QChar c : Name) {
        // One such character anywhere is enough: "a.b" passes, "a/b" and "c:x" do not.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') ||
            c.category() == QChar::Other_Control) {
            return false;
        }
    }
    return true;
}

} // namespace common
