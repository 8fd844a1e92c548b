#pragma once

#include "common/Ftp.h"

#include <QString>

// The persistent FTP session of the register control: opened once with a
// login, worked in (current directory, directories, deleting, whole-file
// transfers), closed, and reconnected with the login it kept. Every member
// works on the control's FTPSessionState.
namespace common {

// The session test of a member that sends Name to the server, and the
// refusal of a name that would break the command apart, both under Title.
bool FtpSessionReadyFor(FTPSessionState& State, const QString& Title, const QString& Name,
                        QString& ErrorMessage);

bool FTPSessionOpen(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                    const QString& UserID, const QString& Password, QString& ErrorMessage);
// Closes the connection and the session; the kept login stays for a reconnect.
void FTPSessionClose(FTPSessionState& State, const FtpEvents& Events);
// Opens the session again with the kept login and returns to the directory it
// was in, reporting each step through SystemMessage (the password only as a
// mask of asterisks).
bool FTPSessionReconnect(FTPSessionState& State, const FtpEvents& Events, QString& ErrorMessage);

bool FTPSessionDirectoryCreate(FTPSessionState& State, const QString& Directory,
                               QString& ErrorMessage);
// The three members without an ErrorMessage leave their failure in the
// session's error texts.
QString FTPSessionDirectoryCurrent(FTPSessionState& State);
bool FTPSessionDirectoryCurrentSet(FTPSessionState& State, const QString& Directory);
bool FTPSessionDirectoryDelete(FTPSessionState& State, const QString& Directory);
// Changes into the directory and back to find out.
bool FTPSessionDirectoryExists(FTPSessionState& State, const QString& Directory);

// A login test that also tests a directory, on the connection it logs in with.
bool FTPTestDirectory(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                      const QString& UserID, const QString& Password, const QString& Directory,
                      QString& ErrorMessage);

// FilePath as given; FTPSessionFileDeleted reports the outcome.
bool FTPSessionFileDelete(FTPSessionState& State, const FtpEvents& Events, const QString& FilePath);

// The session's whole-file download; TransferType is FtpTransferType.
bool FtpSessionGetCore(FTPSessionState& State, const QString& RemoteFile, const QString& LocalFile,
                       qint32 TransferType, QString& ErrorMessage);
bool FTPSessionGet(FTPSessionState& State, const QString& RemoteFile, const QString& LocalFile,
                   bool AsciiFile, QString& ErrorMessage);
bool FTPSessionPut(FTPSessionState& State, const QString& LocalFile, const QString& RemoteFile,
                   bool AsciiFile, QString& ErrorMessage);
// A binary download that is fetched again in ASCII mode when the local copy
// looks like text; FTPSessionGetAutoAscii tells which it was ("True", "False").
bool FTPSessionGetAuto(FTPSessionState& State, const QString& RemoteFile, const QString& LocalFile,
                       QString& ErrorMessage);
QString FTPSessionGetAutoAscii(const FTPSessionState& State);

} // namespace common
