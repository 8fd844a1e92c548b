/*
 * Opens, closes and uses a lasting FTP session for directory work, deletes and plain transfers.
 * FTPSessionOpen comes first and fills the work of the later calls through m_FTPSessionState,
 * which is why those need no host or credentials. Operations that are given ftpEvents() can raise
 * signals on the control; the others report only through their return value and, where there is
 * one, ErrorMessage.
 */
#include "register/Quarn2011Register.h"

#include "common/FtpSession.h"

bool Quarn2011Register::FTPSessionOpen(const QString& Host, const QString& UserID,
                                       const QString& Password, QString& ErrorMessage) {
    return common::FTPSessionOpen(m_FTPSessionState, ftpEvents(), Host, UserID, Password,
                                  ErrorMessage);
}

void Quarn2011Register::FTPSessionClose() {
    common::FTPSessionClose(m_FTPSessionState, ftpEvents());
}

// Has no host or login parameters, so what it needs for connecting again can only come from
// m_FTPSessionState.
bool Quarn2011Register::FTPSessionReconnect(QString& ErrorMessage) {
    return common::FTPSessionReconnect(m_FTPSessionState, ftpEvents(), ErrorMessage);
}

bool Quarn2011Register::FTPSessionDirectoryCreate(const QString& Directory, QString& ErrorMessage) {
    return common::FTPSessionDirectoryCreate(m_FTPSessionState, Directory, ErrorMessage);
}

QString Quarn2011Register::FTPSessionDirectoryCurrent() {
    return common::FTPSessionDirectoryCurrent(m_FTPSessionState);
}

// Failure shows only as false here, as in the delete and exists members for directories; only
// FTPSessionDirectoryCreate also has an ErrorMessage.
bool Quarn2011Register::FTPSessionDirectoryCurrentSet(const QString& Directory) {
    return common::FTPSessionDirectoryCurrentSet(m_FTPSessionState, Directory);
}

bool Quarn2011Register::FTPSessionDirectoryDelete(const QString& Directory) {
    return common::FTPSessionDirectoryDelete(m_FTPSessionState, Directory);
}

bool Quarn2011Register::FTPSessionDirectoryExists(const QString& Directory) {
    return common::FTPSessionDirectoryExists(m_FTPSessionState, Directory);
}

bool Quarn2011Register::FTPTestDirectory(const QString& Host, const QString& UserID,
                                         const QString& Password, const QString& Directory,
                                         QString& ErrorMessage) {
    return common::FTPTestDirectory(m_FTPSessionState, ftpEvents(), Host, UserID, Password,
                                    Directory, ErrorMessage);
}

// Unlike the directory members, this one passes the callbacks, so a delete can be announced
// through FTPSessionFileDeleted.
bool Quarn2011Register::FTPSessionFileDelete(const QString& FilePath) {
    return common::FTPSessionFileDelete(m_FTPSessionState, ftpEvents(), FilePath);
}

// No callbacks are passed, so this transfer cannot raise FTPSessionGetProgress through them. Use
// FTPSessionGetBuffered when progress is needed. The same holds for FTPSessionPut and
// FTPSessionPutBuffered.
bool Quarn2011Register::FTPSessionGet(const QString& RemoteFile, const QString& LocalFile,
                                      bool AsciiFile, QString& ErrorMessage) {
    return common::FTPSessionGet(m_FTPSessionState, RemoteFile, LocalFile, AsciiFile, ErrorMessage);
}

bool Quarn2011Register::FTPSessionPut(const QString& LocalFile, const QString& RemoteFile,
                                      bool AsciiFile, QString& ErrorMessage) {
    return common::FTPSessionPut(m_FTPSessionState, LocalFile, RemoteFile, AsciiFile, ErrorMessage);
}

// There is no AsciiFile parameter: the choice of transfer type is left to the shared function,
// which has the session state and the file names to go by.
bool Quarn2011Register::FTPSessionGetAuto(const QString& RemoteFile, const QString& LocalFile,
                                          QString& ErrorMessage) {
    return common::FTPSessionGetAuto(m_FTPSessionState, RemoteFile, LocalFile, ErrorMessage);
}

QString Quarn2011Register::FTPSessionGetAutoAscii() {
    return common::FTPSessionGetAutoAscii(m_FTPSessionState);
}
