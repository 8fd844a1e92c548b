/*
 * Searches the remote side of the current FTP session and runs deletes and downloads on whatever
 * matches a mask. The searching members hand m_FTPSessionState and a fresh ftpEvents() to common,
 * so files found can be reported as signals while results return through reference parameters.
 * Stopping works through two flags in that same state, one to ask and one to answer.
 */
#include "register/Quarn2011Register.h"

#include "common/FtpFind.h"

bool Quarn2011Register::FTPSessionFileExists(const QString& FileName, QString& ErrorMessage) {
    return common::FTPSessionFileExists(m_FTPSessionState, ftpEvents(), FileName, ErrorMessage);
}

// Size, WriteDate and WriteTime are outputs. Look at the bool result before using them, because
// this member gives them no values of its own.
bool Quarn2011Register::FTPSessionFileExistsFull(const QString& FileName, qint64& Size,
                                                 QString& WriteDate, QString& WriteTime,
                                                 QString& ErrorMessage) {
    return common::FTPSessionFileExistsFull(m_FTPSessionState, ftpEvents(), FileName, Size,
                                            WriteDate, WriteTime, ErrorMessage);
}

// Returns a qint32 like the list-filling searches below, whereas FTPSessionFileFindCount returns a
// bool and delivers its two numbers through references.
qint32 Quarn2011Register::FTPSessionFileFind(const QString& FileMask, QString& ErrorMessage) {
    return common::FTPSessionFileFind(m_FTPSessionState, ftpEvents(), FileMask, ErrorMessage);
}

bool Quarn2011Register::FTPSessionFileFindCount(const QString& FileMask, qint32& NumberFiles,
                                                qint32& NumberDirectories, QString& ErrorMessage) {
    return common::FTPSessionFileFindCount(m_FTPSessionState, ftpEvents(), FileMask, NumberFiles,
                                           NumberDirectories, ErrorMessage);
}

qint32 Quarn2011Register::FTPSessionFileFindDirectories(const QString& FileMask,
                                                        QStringList& Directories,
                                                        qint32 MaxDirectories,
                                                        QString& ErrorMessage) {
    return common::FTPSessionFileFindDirectories(m_FTPSessionState, ftpEvents(), FileMask,
                                                 Directories, MaxDirectories, ErrorMessage);
}

qint32 Quarn2011Register::FTPSessionFileFindFiles(const QString& FileMask, QStringList& Files,
                                                  qint32 MaxFiles, QString& ErrorMessage) {
    return common::FTPSessionFileFindFiles(m_FTPSessionState, ftpEvents(), FileMask, Files,
                                           MaxFiles, ErrorMessage);
}

// Files, Sizes, Dates and Times are separate output lists for the same search. Dates and Times
// have the same type, so exchanging them in this call would compile without a warning.
qint32 Quarn2011Register::FTPSessionFileFindFilesFull(const QString& FileMask, QStringList& Files,
                                                      QList<qint64>& Sizes, QStringList& Dates,
                                                      QStringList& Times, qint32 MaxFiles,
                                                      QString& ErrorMessage) {
    return common::FTPSessionFileFindFilesFull(m_FTPSessionState, ftpEvents(), FileMask, Files,
                                               Sizes, Dates, Times, MaxFiles, ErrorMessage);
}

// Takes a mask rather than one path, so a single call can affect several remote files;
// FTPSessionFileDelete is the member for one path.
bool Quarn2011Register::FTPSessionFileDeleteMask(const QString& FileMask, QString& ErrorMessage) {
    return common::FTPSessionFileDeleteMask(m_FTPSessionState, ftpEvents(), FileMask, ErrorMessage);
}

bool Quarn2011Register::FTPSessionGetMask(const QString& FileMask, const QString& LocalDirectory,
                                          QString& ErrorMessage) {
    return common::FTPSessionGetMask(m_FTPSessionState, ftpEvents(), FileMask, LocalDirectory,
                                     ErrorMessage);
}

// Only raises a flag and returns at once; a running operation ends when it looks at stopRequested.
// Because the state is shared, a slot handling one of the FTP signals can call this in the middle
// of a search.
void Quarn2011Register::FTPSessionStop() {
    m_FTPSessionState.stopRequested = true;
}

// Reads stopped, not the stopRequested flag that FTPSessionStop sets, so calling FTPSessionStop
// does not by itself make this return true.
bool Quarn2011Register::FTPSessionStopped() {
    return m_FTPSessionState.stopped;
}
