/*
 * Gives the control its FTP calls by handing each one straight to the helper namespace, with the
 * transfer type fixed by the method that was called, and with the helper's success flag and
 * ErrorMessage passed back unchanged.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "common/Ftp.h"
#include "webhelp/lib/Quarn2011WebHelpFTP.h"

namespace FTP = Quarn2011WebHelpFTP;
namespace Type = common::FtpTransferType;

// The source comes first: here the remote file stands before the local one, while the put methods
// take the same two in the opposite order. Both are QString, so swapped arguments still compile.
bool Quarn2011WebHelp::FTPGetAsciiFile(const QString& Host, const QString& UserID,
                                       const QString& Password, const QString& RemoteFile,
                                       const QString& LocalFile, QString& ErrorMessage)
{
    return FTP::FtpGetFileOneShot(Host, UserID, Password, RemoteFile, LocalFile, Type::Ascii,
                                  ErrorMessage);
}

bool Quarn2011WebHelp::FTPGetBinaryFile(const QString& Host, const QString& UserID,
                                        const QString& Password, const QString& RemoteFile,
                                        const QString& LocalFile, QString& ErrorMessage)
{
    return FTP::FtpGetFileOneShot(Host, UserID, Password, RemoteFile, LocalFile, Type::Binary,
                                  ErrorMessage);
}

bool Quarn2011WebHelp::FTPPutAsciiFile(const QString& Host, const QString& UserID,
                                       const QString& Password, const QString& LocalFile,
                                       const QString& RemoteFile, QString& ErrorMessage)
{
    return FTP::FtpPutFileOneShot(Host, UserID, Password, LocalFile, RemoteFile, Type::Ascii,
                                  ErrorMessage);
}

bool Quarn2011WebHelp::FTPPutBinaryFile(const QString& Host, const QString& UserID,
                                        const QString& Password, const QString& LocalFile,
                                        const QString& RemoteFile, QString& ErrorMessage)
{
    return FTP::FtpPutFileOneShot(Host, UserID, Password, LocalFile, RemoteFile, Type::Binary,
                                  ErrorMessage);
}

bool Quarn2011WebHelp::FTPTest(const QString& Host, const QString& UserID, const QString& Password,
                               QString& ErrorMessage)
{
    // The namespace qualifier is needed: a bare FTPTest in this body would name the method itself,
    // which takes the same arguments, and would call itself without end.
    return FTP::FTPTest(Host, UserID, Password, ErrorMessage);
}
