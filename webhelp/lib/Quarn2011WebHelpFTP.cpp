/*
 * Forwards the web help's FTP calls to the shared functions in common, marking the transfers and
 * the test with Variant::WebHelp. Results and error messages come back unchanged through the
 * return value and the reference parameters.
 */
#include "webhelp/lib/Quarn2011WebHelpFTP.h"

#include "common/Ftp.h"

namespace Quarn2011WebHelpFTP {

namespace {

using common::Variant;

// The web-help copies keep no session and raise no events: each call gets a
// state and an event set of its own that end with it.
struct OneShot {
    common::FTPSessionState state;
    common::FtpEvents events;
};

} // namespace

// Needs no OneShot, as the shared check takes neither a state nor events.
QString IsConnected(qint32& ConnectFlags)
{
    return common::IsConnected(ConnectFlags);
}

bool FtpGetFileOneShot(const QString& Host, const QString& UserID, const QString& Password,
                       const QString& RemoteFile, const QString& LocalFile, qint32 TransferType,
                       QString& ErrorMessage)
{
    // The local object outlives the shared call, which works on its state and events.
    OneShot call;
    return common::FtpGetFileOneShot(call.state, call.events, Host, UserID, Password, RemoteFile,
                                     LocalFile, TransferType, ErrorMessage, Variant::WebHelp);
}

// Takes the local file before the remote one, the reverse of FtpGetFileOneShot. Both are QString,
// so the compiler does not catch a swap.
bool FtpPutFileOneShot(const QString& Host, const QString& UserID, const QString& Password,
                       const QString& LocalFile, const QString& RemoteFile, qint32 TransferType,
                       QString& ErrorMessage)
{
    OneShot call;
    return common::FtpPutFileOneShot(call.state, call.events, Host, UserID, Password, LocalFile,
                                     RemoteFile, TransferType, ErrorMessage, Variant::WebHelp);
}

bool FTPTest(const QString& Host, const QString& UserID, const QString& Password,
             QString& ErrorMessage)
{
    OneShot call;
    return common::FTPTest(call.state, call.events, Host, UserID, Password, ErrorMessage,
                           Variant::WebHelp);
}

} // namespace Quarn2011WebHelpFTP
