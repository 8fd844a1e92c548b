#pragma once

#include "common/Variant.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// The FTP client that both control libraries carry: the session state of a
// control, the error texts every FTP member composes, the handle closer, the
// connection check, the session opener and the one-shot members, which open a
// connection of their own, do one thing and close it again. The web-help
// copies of the one-shot members (Variant::WebHelp) work in active mode,
// announce themselves with their own agent name, take their arguments as
// given and compose their messages without the session's error texts.
namespace common {

namespace FtpTransferType {
enum : qint32 { Ascii = 1, Binary = 2 };
}

// One per control instance; a new control has every handle 0, every text
// empty and every flag false.
struct FTPSessionState {
    qint32 sessionHandle = 0;
    qint32 connectHandle = 0;
    QString lastErrorText;      // FTPLastError
    QString lastShortErrorText; // FTPShortError
    bool stopRequested = false;
    bool stopped = false;
    qint32 openFileHandle = 0;
    qint32 findHandle = 0;
    // The login of the last successful FTPSessionOpen, for FTPSessionReconnect.
    QString keptHost;
    QString keptUser;
    QString keptPassword;
    bool lastAutoGetAscii = false;

    void clearErrors();
    // What a control placed anew starts with: no handles, no kept login.
    void clearHandlesAndLogin();
};

// The control's events that the FTP members raise; an empty one is not raised.
struct FtpEvents {
    std::function<void(const QString& Message)> SystemMessage;
    std::function<void(const QString& FilePath, bool Success)> FTPSessionFileDeleted;
    std::function<void(bool Directory, const QString& Name, qint64 Size, const QString& WriteDate,
                       const QString& WriteTime, bool& Cancel)>
        FTPSessionFileFound;
    std::function<void(const QString& FilePath, bool Success)> FTPSessionFileDownloaded;
    std::function<void(const QString& FileName, qint64 BytesRead, qint64 TotalBytes)>
        FTPSessionGetProgress;
    std::function<void(const QString& FileName, qint64 BytesWritten, qint64 TotalBytes)>
        FTPSessionPutProgress;

    void raiseSystemMessage(const QString& Message) const;
    void raiseFTPSessionFileDeleted(const QString& FilePath, bool Success) const;
    void raiseFTPSessionFileFound(bool Directory, const QString& Name, qint64 Size,
                                  const QString& WriteDate, const QString& WriteTime,
                                  bool& Cancel) const;
    void raiseFTPSessionFileDownloaded(const QString& FilePath, bool Success) const;
    void raiseFTPSessionGetProgress(const QString& FileName, qint64 BytesRead,
                                    qint64 TotalBytes) const;
    void raiseFTPSessionPutProgress(const QString& FileName, qint64 BytesWritten,
                                    qint64 TotalBytes) const;
};

// The detail of a member that refuses a name or login that would break an
// FTP command apart.
QString FtpNameNotSafeText();

// The title of an FTP error text that names a file, folder or pattern:
// Title & " [" & Name & "]".
QString FtpBracketedTitle(const QString& Title, const QString& Name);

// Title & " - " & Detail (the Title alone without one), with a full stop
// added unless it ends in ".", "!" or "?"; kept as the last error text, the
// Detail (or the Title) as the short one.
QString FtpFormatError(FTPSessionState& State, const QString& Title, const QString& Detail);

// Closes a handle, 0 included; a handle that does not close keeps its value
// and is reported through SystemMessage.
void FTPCloseHandle(qint32& Handle, const FtpEvents& Events);

// 12003: the server's last reply, trimmed; 0: ""; any other number in decimal.
QString FTPExtendedError(qint32 ErrorNumber);
// Tag & "/" & FTPExtendedError(ErrorNumber), or that text alone without a Tag.
QString FTPSessionError(const QString& Tag, qint32 ErrorNumber);

// Whether the session may run an operation: online, opened, connected, and
// no open file or find. The error texts are cleared first.
bool FTPSessionTest(FTPSessionState& State, QString& ErrorMessage);

// "Connected" while the machine is online, else "".
QString IsConnected(qint32& ConnectFlags);

// Opens a session and logs in (passive mode) with the trimmed login into the
// two handle variables.
bool FtpSessionOpenCore(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                        const QString& UserID, const QString& Password, qint32& SessionHandle,
                        qint32& ConnectHandle, QString& ErrorMessage);

// The one-shot transfers; TransferType is FtpTransferType. On success
// ErrorMessage is left as it was.
bool FtpGetFileOneShot(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                       const QString& UserID, const QString& Password, const QString& RemoteFile,
                       const QString& LocalFile, qint32 TransferType, QString& ErrorMessage,
                       Variant variant = Variant::Register);
bool FtpPutFileOneShot(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                       const QString& UserID, const QString& Password, const QString& LocalFile,
                       const QString& RemoteFile, qint32 TransferType, QString& ErrorMessage,
                       Variant variant = Variant::Register);

// A login test on a connection of its own, closed again.
bool FTPTest(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
             const QString& UserID, const QString& Password, QString& ErrorMessage,
             Variant variant = Variant::Register);
// FTPTest's login, which leaves both handles open when it succeeds.
bool FtpTestLogin(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                  const QString& UserID, const QString& Password, qint32& SessionHandle,
                  qint32& ConnectHandle, QString& ErrorMessage, Variant variant);

} // namespace common
