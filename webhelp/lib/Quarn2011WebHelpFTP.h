#pragma once

#include <QString>
#include <QtGlobal>

// The web-help control's one-shot FTP: each call opens a connection of its
// own, does its one thing and closes it again, keeping nothing between calls.
// The data connection is made in active mode, the agent is "Quarn 2005 Web
// Help", and the arguments go to the server and into the messages exactly as
// given. Messages name the file the transfer starts from (the remote file of
// a download, the local one of an upload) in square brackets; ErrorMessage is
// set only on failure and keeps what the caller put in on success.
namespace Quarn2011WebHelpFTP {

// "Connected" while the machine is online, else ""; ConnectFlags gets the
// connection's kind.
QString IsConnected(qint32& ConnectFlags);

// TransferType 1 is ASCII, 2 binary. An existing local file is replaced.
bool FtpGetFileOneShot(const QString& Host, const QString& UserID, const QString& Password,
                       const QString& RemoteFile, const QString& LocalFile, qint32 TransferType,
                       QString& ErrorMessage);
bool FtpPutFileOneShot(const QString& Host, const QString& UserID, const QString& Password,
                       const QString& LocalFile, const QString& RemoteFile, qint32 TransferType,
                       QString& ErrorMessage);

// A login test: true when the server accepts the login.
bool FTPTest(const QString& Host, const QString& UserID, const QString& Password,
             QString& ErrorMessage);

} // namespace Quarn2011WebHelpFTP
