/*
 * Offers one-shot FTP transfers, connection tests and error texts as members of the register
 * control. The work is done by functions in common, which receive the control's single
 * m_FTPSessionState where they need the session, and a set of callbacks where they have something
 * to report. The callbacks turn each report into a signal of the control. Handles and last error
 * texts are read straight from the shared state, so they reflect whichever operation touched it
 * last.
 */
#include "register/Quarn2011Register.h"

#include "common/Ftp.h"

// Builds a fresh set of callbacks on each call. The lambdas capture this as a plain pointer, so
// the returned object must not be used after the control has been destroyed.
common::FtpEvents Quarn2011Register::ftpEvents() {
    common::FtpEvents events;
    events.SystemMessage = [this](const QString& Message) { emit SystemMessage(Message); };
    events.FTPSessionFileDeleted = [this](const QString& FilePath, bool Success) {
        emit FTPSessionFileDeleted(FilePath, Success);
    };
    // Cancel stays a reference from the callback through to the signal. A directly connected slot
    // can therefore set it, and the code that invoked the callback sees the new value as soon as
    // emit returns.
    events.FTPSessionFileFound = [this](bool Directory, const QString& Name, qint64 Size,
                                        const QString& WriteDate, const QString& WriteTime,
                                        bool& Cancel) {
        emit FTPSessionFileFound(Directory, Name, Size, WriteDate, WriteTime, Cancel);
    };
    events.FTPSessionFileDownloaded = [this](const QString& FilePath, bool Success) {
        emit FTPSessionFileDownloaded(FilePath, Success);
    };
    events.FTPSessionGetProgress = [this](const QString& FileName, qint64 BytesRead,
                                          qint64 TotalBytes) {
        emit FTPSessionGetProgress(FileName, BytesRead, TotalBytes);
    };
    events.FTPSessionPutProgress = [this](const QString& FileName, qint64 BytesWritten,
                                          qint64 TotalBytes) {
        emit FTPSessionPutProgress(FileName, BytesWritten, TotalBytes);
    };
    return events;
}

// Handle is a reference, so the shared function can change the caller's variable. It gets no
// session state: closing a number obtained from FTPConnect or FTPSession does not update the field
// it was copied from.
void Quarn2011Register::FTPCloseHandle(qint32& Handle) {
    common::FTPCloseHandle(Handle, ftpEvents());
}

// More than a getter: it calls clearErrors() on the session before handing out the handle. Fetch
// FTPLastError or FTPShortError first if those texts are still wanted. FTPSession does the same.
qint32 Quarn2011Register::FTPConnect() {
    m_FTPSessionState.clearErrors();
    return m_FTPSessionState.connectHandle;
}

qint32 Quarn2011Register::FTPSession() {
    m_FTPSessionState.clearErrors();
    return m_FTPSessionState.sessionHandle;
}

QString Quarn2011Register::FTPExtendedError(qint32 ErrorNumber) {
    return common::FTPExtendedError(ErrorNumber);
}

QString Quarn2011Register::FTPSessionError(const QString& Tag, qint32 ErrorNumber) {
    return common::FTPSessionError(Tag, ErrorNumber);
}

// Reads the stored text without calling clearErrors(), so asking twice in a row gives the same
// answer.
QString Quarn2011Register::FTPLastError() {
    return m_FTPSessionState.lastErrorText;
}

QString Quarn2011Register::FTPShortError() {
    return m_FTPSessionState.lastShortErrorText;
}

bool Quarn2011Register::FTPSessionTest(QString& ErrorMessage) {
    return common::FTPSessionTest(m_FTPSessionState, ErrorMessage);
}

QString Quarn2011Register::IsConnected(qint32& ConnectFlags) {
    return common::IsConnected(ConnectFlags);
}

// Needs no FTPSessionOpen by the caller, since host and credentials come with the call, yet it
// works on the same m_FTPSessionState as the session members. The download members take the remote
// path first, the upload members the local one; both are strings, so a swap still compiles.
bool Quarn2011Register::FTPGetAsciiFile(const QString& Host, const QString& UserID,
                                        const QString& Password, const QString& RemoteFile,
                                        const QString& LocalFile, QString& ErrorMessage) {
    return common::FtpGetFileOneShot(m_FTPSessionState, ftpEvents(), Host, UserID, Password,
                                     RemoteFile, LocalFile, common::FtpTransferType::Ascii,
                                     ErrorMessage);
}

bool Quarn2011Register::FTPGetBinaryFile(const QString& Host, const QString& UserID,
                                         const QString& Password, const QString& RemoteFile,
                                         const QString& LocalFile, QString& ErrorMessage) {
    return common::FtpGetFileOneShot(m_FTPSessionState, ftpEvents(), Host, UserID, Password,
                                     RemoteFile, LocalFile, common::FtpTransferType::Binary,
                                     ErrorMessage);
}

bool Quarn2011Register::FTPPutAsciiFile(const QString& Host, const QString& UserID,
                                        const QString& Password, const QString& LocalFile,
                                        const QString& RemoteFile, QString& ErrorMessage) {
    return common::FtpPutFileOneShot(m_FTPSessionState, ftpEvents(), Host, UserID, Password,
                                     LocalFile, RemoteFile, common::FtpTransferType::Ascii,
                                     ErrorMessage);
}

bool Quarn2011Register::FTPPutBinaryFile(const QString& Host, const QString& UserID,
                                         const QString& Password, const QString& LocalFile,
                                         const QString& RemoteFile, QString& ErrorMessage) {
    return common::FtpPutFileOneShot(m_FTPSessionState, ftpEvents(), Host, UserID, Password,
                                     LocalFile, RemoteFile, common::FtpTransferType::Binary,
                                     ErrorMessage);
}

bool Quarn2011Register::FTPTest(const QString& Host, const QString& UserID, const QString& Password,
                                QString& ErrorMessage) {
    return common::FTPTest(m_FTPSessionState, ftpEvents(), Host, UserID, Password, ErrorMessage);
}
