#pragma once

#include "common/Ftp.h"
#include "platform/internet/Internet.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

// Looking at the remote side of the open FTP session by listing it: existence
// tests, finds that raise FTPSessionFileFound, count or fill the host's
// arrays, and the mask operations that delete or download every file a mask
// matches. A name or mask may lead with a folder ("pub/*.txt"); the folder is
// listed and its entries are matched against the last level, a mask without
// regard to case. The finds keep their find open in the session state, so
// that no other session operation starts meanwhile, and yield to the event
// loop between entries, so that a handler can call FTPSessionStop.
namespace common {

// What the find members report of one entry.
struct FtpFindValues {
    bool directory = false;
    QString name;
    qint64 size = 0;
    QString writeDate; // "yyyy-MM-dd", "" when unknown
    QString writeTime; // "HH:mm", "" when unknown and at midnight
};

// The entry's values. Its write time is taken as the server gives it (no
// change of time zone); a write date later than Today moves back a year at a
// time until it is not, a day beyond its month's end carrying into the next
// month (29 February of a common year is 1 March).
FtpFindValues FtpFindRecordValues(const platform::Internet::FindRecord& Record, const QDate& Today);

// Raises FTPSessionFileFound for the entry; the Cancel its handler left.
bool FtpRaiseFileFound(const FtpEvents& Events, const FtpFindValues& Values);

// True when a name or mask matches an entry, a directory too. Full gives its
// size, write date and time; they keep their values when nothing is found.
bool FTPSessionFileExists(FTPSessionState& State, const FtpEvents& Events, const QString& FileName,
                          QString& ErrorMessage);
bool FTPSessionFileExistsFull(FTPSessionState& State, const FtpEvents& Events,
                              const QString& FileName, qint64& Size, QString& WriteDate,
                              QString& WriteTime, QString& ErrorMessage);
// The number of FTPSessionFileFound events raised; a handler's Cancel or
// FTPSessionStop ends the find.
qint32 FTPSessionFileFind(FTPSessionState& State, const FtpEvents& Events, const QString& FileMask,
                          QString& ErrorMessage);
// False on a failure of the find, with the counts so far.
bool FTPSessionFileFindCount(FTPSessionState& State, const FtpEvents& Events,
                             const QString& FileMask, qint32& NumberFiles,
                             qint32& NumberDirectories, QString& ErrorMessage);
// The list finds count every match and store the n-th (from 1) at index n of
// the caller's arrays while n is at most the maximum and the array reaches
// that far.
qint32 FTPSessionFileFindDirectories(FTPSessionState& State, const FtpEvents& Events,
                                     const QString& FileMask, QStringList& Directories,
                                     qint32 MaxDirectories, QString& ErrorMessage);
qint32 FTPSessionFileFindFiles(FTPSessionState& State, const FtpEvents& Events,
                               const QString& FileMask, QStringList& Files, qint32 MaxFiles,
                               QString& ErrorMessage);
qint32 FTPSessionFileFindFilesFull(FTPSessionState& State, const FtpEvents& Events,
                                   const QString& FileMask, QStringList& Files,
                                   QList<qint64>& Sizes, QStringList& Dates, QStringList& Times,
                                   qint32 MaxFiles, QString& ErrorMessage);

// Delete or download every file (not directory) the mask matches, reporting
// each through FTPSessionFileDeleted or FTPSessionFileDownloaded with its
// remote path (the mask's folder and the name). Failures of single files are
// reported only there. Stopped before the listing they end True; stopped
// later, False with "... - Interrupted.".
bool FTPSessionFileDeleteMask(FTPSessionState& State, const FtpEvents& Events,
                              const QString& FileMask, QString& ErrorMessage);
// Each file goes to LocalDirectory (as given; "" is the current folder) under
// its remote name, in ASCII mode when it looks like text. A name that could
// leave that folder is not downloaded.
bool FTPSessionGetMask(FTPSessionState& State, const FtpEvents& Events, const QString& FileMask,
                       const QString& LocalDirectory, QString& ErrorMessage);

// False for a name from a server that cannot be used as a local file name in
// a folder: "", ".", "..", and names holding "/", "\", ":" or control
// characters (NUL included).
bool FtpLocalNameSafe(const QString& Name);

} // namespace common
