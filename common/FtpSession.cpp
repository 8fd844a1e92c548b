/*
 * Opens, closes and reopens the FTP session whose handles, login and error texts live in
 * FTPSessionState, and runs single commands on it for directories, deletion, download and upload.
 * A command typically checks its name, calls the matching Internet function and, when that fails,
 * turns the status number into a text under its own tag. FTPSessionOpen comes before commands on
 * the state's own connection, since it fills the handles they use and keeps the login for
 * FTPSessionReconnect. The directory helpers take the connection as a parameter, so they also
 * serve one that the state does not hold.
 */
#include "common/FtpSession.h"

#include "common/Paths.h"
#include "common/TextFiles.h"
#include "platform/internet/Internet.h"
#include "platform/runtime/Runtime.h"

namespace common {

namespace Internet = platform::Internet;

namespace {

// A fixed mask: its length tells nothing about the password.
constexpr char kPasswordMask[] = "********";

// The failure of a member without an ErrorMessage: its tag and the code.
bool failWithCode(FTPSessionState& State, const char* Tag, qint32 ErrorNumber) {
    // The string returned by FtpFormatError is dropped, as these members have no ErrorMessage to
    // put it in. The constant false lets a caller end with status.ok() || failWithCode(...).
    FtpFormatError(State, FTPSessionError(QLatin1String(Tag), ErrorNumber), QString());
    return false;
}

// For a name that isCommandSafe refused. No command was sent, so there is no status number to
// translate and a fixed text follows the tag instead.
bool failUnsafeName(FTPSessionState& State, const char* Tag) {
    FtpFormatError(State, QLatin1String(Tag), FtpNameNotSafeText());
    return false;
}

// The directory members work through a given connection, so that
// FTPTestDirectory can ask its own.
QString directoryCurrentOn(FTPSessionState& State, qint32 Connection) {
    State.clearErrors();
    // Without a connection the result is empty and so are the error texts; a command that fails
    // gives an empty result too, but leaves its code in a text.
    if (Connection == 0) {
        return QString();
    }
    QString directory;
    const platform::Status status = Internet::ftpGetCurrentDirectory(Connection, directory);
    if (!status.ok()) {
        failWithCode(State, "FTPSessionDirectoryCurrent", status.number);
        return QString();
    }
    return directory;
}

bool directoryCurrentSetOn(FTPSessionState& State, qint32 Connection, const QString& Directory) {
    constexpr char tag[] = "FTPSessionDirectoryCurrentSet";
    State.clearErrors();
    if (Connection == 0) {
        return false;
    }
    // Blanks are trimmed before the slash is added, since otherwise a trailing blank would end up
    // in front of it. The check then sees the very string that is sent.
    const QString directory = AddMissingSlash(platform::trimBlanks(Directory));
    if (!Internet::isCommandSafe(directory)) {
        return failUnsafeName(State, tag);
    }
    const platform::Status status = Internet::ftpSetCurrentDirectory(Connection, directory);
    return status.ok() || failWithCode(State, tag, status.number);
}

// Tests a directory by changing into it and back again, so for a short time the connection stands
// in another directory. A blank target, or the directory the connection is already in, counts as
// existing without any change.
bool directoryExistsOn(FTPSessionState& State, qint32 Connection, const QString& Directory) {
    const QString target = platform::trimBlanks(RemoveLastSlash(Directory));
    if (Connection == 0) {
        return false;
    }
    const QString current = directoryCurrentOn(State, Connection);
    // Trimming can uncover a slash that stood before a trailing blank, so the last slash is
    // removed once more for the comparison.
    if (target.isEmpty() || RemoveLastSlash(target) == current) {
        return true;
    }
    const bool exists = directoryCurrentSetOn(State, Connection, target);
    // Each change empties the error texts first, so after a successful way back the failure of the
    // first change is no longer in them. If the way back fails, the answer is false even for a
    // directory that exists, because the connection is not where the caller left it.
    if (!directoryCurrentSetOn(State, Connection, current)) {
        return false;
    }
    return exists;
}

} // namespace

bool FtpSessionReadyFor(FTPSessionState& State, const QString& Title, const QString& Name,
                        QString& ErrorMessage) {
    QString message;
    // The session is tested before the name, so with both at fault the session is reported.
    // ErrorMessage is written only on failure, with Title in front of the reason.
    if (!FTPSessionTest(State, message)) {
        ErrorMessage = FtpFormatError(State, Title, message);
        return false;
    }
    if (!Internet::isCommandSafe(Name)) {
        ErrorMessage = FtpFormatError(State, Title, FtpNameNotSafeText());
        return false;
    }
    return true;
}

bool FTPSessionOpen(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                    const QString& UserID, const QString& Password, QString& ErrorMessage) {
    if (!FtpSessionOpenCore(State, Events, Host, UserID, Password, State.sessionHandle,
                            State.connectHandle, ErrorMessage)) {
        // A failed open also forgets an older login, so that a later reconnect does not go back to
        // a host the caller has moved away from.
        State.keptHost.clear();
        State.keptUser.clear();
        State.keptPassword.clear();
        return false;
    }
    // Kept only after success, and trimmed, for FTPSessionReconnect to use.
    State.keptHost = platform::trimBlanks(Host);
    State.keptUser = platform::trimBlanks(UserID);
    State.keptPassword = platform::trimBlanks(Password);
    return true;
}

void FTPSessionClose(FTPSessionState& State, const FtpEvents& Events) {
    // The connection is closed before the session it belongs to; FTPTestDirectory closes its own
    // pair in the same order. The kept login is not touched, which is what makes a reconnect after
    // a close possible.
    FTPCloseHandle(State.connectHandle, Events);
    FTPCloseHandle(State.sessionHandle, Events);
    State.clearErrors();
}

bool FTPSessionReconnect(FTPSessionState& State, const FtpEvents& Events, QString& ErrorMessage) {
    // Must be read before the close, while there is still a connection to ask. If it cannot be
    // read it is empty, and the step that restores it below is skipped.
    const QString directory = FTPSessionDirectoryCurrent(State);
    Events.raiseSystemMessage(QStringLiteral("CurrentDirectory=") + directory);
    FTPSessionClose(State, Events);
    Events.raiseSystemMessage(QStringLiteral("FTPSessionReconnect"));
    Events.raiseSystemMessage(QStringLiteral("Host=") + State.keptHost);
    Events.raiseSystemMessage(QStringLiteral("UserID=") + State.keptUser);
    Events.raiseSystemMessage(QStringLiteral("Password=") + QLatin1String(kPasswordMask));
    // The kept login stays whatever the outcome; copies, since the opener
    // writes into the same state.
    const QString host = State.keptHost;
    const QString user = State.keptUser;
    const QString password = State.keptPassword;
    // Calls the core directly and not FTPSessionOpen, which would clear the kept login on failure
    // and so prevent another try.
    const bool opened = FtpSessionOpenCore(State, Events, host, user, password, State.sessionHandle,
                                           State.connectHandle, ErrorMessage);
    // Raised before the outcome is tested, so the handle numbers are reported for a failed attempt
    // as well.
    Events.raiseSystemMessage(QStringLiteral("Session=") + QString::number(State.sessionHandle));
    Events.raiseSystemMessage(QStringLiteral("Connect=") + QString::number(State.connectHandle));
    if (!opened) {
        return false;
    }
    // A new connection that cannot return to the old directory is given up as a whole, since
    // relative names sent later would otherwise refer to a different place.
    if (!directory.isEmpty() && !FTPSessionDirectoryCurrentSet(State, directory)) {
        ErrorMessage = FtpFormatError(
            State, FtpBracketedTitle(QStringLiteral("Can't Reset Current Directory"), directory),
            QString());
        // The close empties the state's error texts, so from here on the reason is found only in
        // ErrorMessage.
        FTPSessionClose(State, Events);
        return false;
    }
    // The server is asked again, so the message shows where the connection really stands and not
    // merely what was requested.
    Events.raiseSystemMessage(QStringLiteral("CurrentDirectory=") +
                              FTPSessionDirectoryCurrent(State));
    return true;
}

QString FTPSessionDirectoryCurrent(FTPSessionState& State) {
    return directoryCurrentOn(State, State.connectHandle);
}

bool FTPSessionDirectoryCurrentSet(FTPSessionState& State, const QString& Directory) {
    return directoryCurrentSetOn(State, State.connectHandle, Directory);
}

bool FTPSessionDirectoryDelete(FTPSessionState& State, const QString& Directory) {
    constexpr char tag[] = "FTPSessionDirectoryDelete";
    State.clearErrors();
    // A missing connection gives false without an error text; only a refused name or a failed
    // command leaves one.
    if (State.connectHandle == 0) {
        return false;
    }
    const QString directory = platform::trimBlanks(RemoveLastSlash(Directory));
    if (!Internet::isCommandSafe(directory)) {
        return failUnsafeName(State, tag);
    }
    const platform::Status status = Internet::ftpRemoveDirectory(State.connectHandle, directory);
    return status.ok() || failWithCode(State, tag, status.number);
}

bool FTPSessionDirectoryExists(FTPSessionState& State, const QString& Directory) {
    return directoryExistsOn(State, State.connectHandle, Directory);
}

bool FTPTestDirectory(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                      const QString& UserID, const QString& Password, const QString& Directory,
                      QString& ErrorMessage) {
    // The login fills these locals and not the state's handles, so a session that is already open
    // keeps its own connection. The error texts are still shared: the directory test below empties
    // and sets those of State.
    qint32 session = 0;
    qint32 connection = 0;
    if (!FtpTestLogin(State, Events, Host, UserID, Password, session, connection, ErrorMessage,
                      Variant::Register)) {
        return false;
    }
    const bool exists = directoryExistsOn(State, connection, Directory);
    // Any false from the test is reported as a missing directory, including a failure to change
    // back afterwards.
    if (!exists) {
        ErrorMessage = ErrorMessageDoesNotExist(QStringLiteral("Internet Directory"), Directory);
    }
    // Reached for both answers, so the temporary pair is closed whether or not the directory
    // exists.
    FTPCloseHandle(connection, Events);
    FTPCloseHandle(session, Events);
    return exists;
}

bool FTPSessionDirectoryCreate(FTPSessionState& State, const QString& Directory,
                               QString& ErrorMessage) {
    State.clearErrors();
    const QString directory = platform::trimBlanks(Directory);
    const QString title = FtpBracketedTitle(QStringLiteral("Can't Create Directory"), directory);
    // Tested ahead of the session, so a blank name is reported as such even when nothing is open.
    if (directory.isEmpty()) {
        ErrorMessage =
            FtpFormatError(State, ErrorMessageNotDefined(QStringLiteral("Directory")), QString());
        return false;
    }
    if (!FtpSessionReadyFor(State, title, directory, ErrorMessage)) {
        return false;
    }
    const platform::Status status = Internet::ftpCreateDirectory(State.connectHandle, directory);
    if (status.ok()) {
        return true;
    }
    const QString text =
        FTPSessionError(QStringLiteral("FTPSessionDirectoryCreate"), status.number);
    // FTPSessionError may give no text for a code; the title, closed with a full stop, then has to
    // serve as the whole message.
    ErrorMessage = text.isEmpty() ? FtpFormatError(State, title + QLatin1Char('.'), QString())
                                  : FtpFormatError(State, title, QStringLiteral("Error - ") + text);
    return false;
}

bool FTPSessionFileDelete(FTPSessionState& State, const FtpEvents& Events,
                          const QString& FilePath) {
    constexpr char tag[] = "FTPSessionFileDelete";
    State.clearErrors();
    // The path is used exactly as given, without trimming. Each way out of this member raises the
    // deleted event once, so a handler hears of refused names and failed commands too.
    if (!Internet::isCommandSafe(FilePath)) {
        failUnsafeName(State, tag);
        Events.raiseFTPSessionFileDeleted(FilePath, false);
        return false;
    }
    const platform::Status status = Internet::ftpDeleteFile(State.connectHandle, FilePath);
    if (status.ok()) {
        Events.raiseFTPSessionFileDeleted(FilePath, true);
        return true;
    }
    // Kept as it is: no full stop, no short text.
    State.lastErrorText = FTPSessionError(QLatin1String(tag), status.number);
    Events.raiseFTPSessionFileDeleted(FilePath, false);
    return false;
}

bool FtpSessionGetCore(FTPSessionState& State, const QString& RemoteFile, const QString& LocalFile,
                       qint32 TransferType, QString& ErrorMessage) {
    const QString remote = platform::trimBlanks(RemoteFile);
    const QString local = platform::trimBlanks(LocalFile);
    const QString title = FtpBracketedTitle(QStringLiteral("Can't Get File"), remote);
    // With no remote name there is nothing to put in brackets, so the plain title is used here.
    // Both names are checked before the session is.
    if (remote.isEmpty()) {
        ErrorMessage = FtpFormatError(State, QStringLiteral("Can't Get File"),
                                      QStringLiteral("Remote File has not been defined."));
        return false;
    }
    if (local.isEmpty()) {
        ErrorMessage =
            FtpFormatError(State, title, QStringLiteral("Local File has not been defined"));
        return false;
    }
    if (!FtpSessionReadyFor(State, title, remote, ErrorMessage)) {
        return false;
    }
    // The transfer mode and the Reload flag travel in one argument, so TransferType must be a
    // value that can be combined by bits.
    const platform::Status status = Internet::ftpGetFile(
        State.connectHandle, remote, local, quint32(TransferType) | Internet::Flag::Reload);
    if (status.ok()) {
        return true;
    }
    const QString text = FTPSessionError(QStringLiteral("FTPSessionGet"), status.number);
    ErrorMessage = text.isEmpty()
                       ? FtpFormatError(State, title, QStringLiteral("Get Error"))
                       : FtpFormatError(State, title + QStringLiteral(" - Get Error"), text);
    return false;
}

bool FTPSessionGet(FTPSessionState& State, const QString& RemoteFile, const QString& LocalFile,
                   bool AsciiFile, QString& ErrorMessage) {
    return FtpSessionGetCore(State, RemoteFile, LocalFile,
                             AsciiFile ? FtpTransferType::Ascii : FtpTransferType::Binary,
                             ErrorMessage);
}

bool FTPSessionPut(FTPSessionState& State, const QString& LocalFile, const QString& RemoteFile,
                   bool AsciiFile, QString& ErrorMessage) {
    const QString local = platform::trimBlanks(LocalFile);
    const QString remote = platform::trimBlanks(RemoteFile);
    // The title shows the local file, while the readiness check below examines the remote name,
    // because that is the one sent to the server.
    const QString title = FtpBracketedTitle(QStringLiteral("Can't Put File"), local);
    if (local.isEmpty()) {
        ErrorMessage = FtpFormatError(State, QStringLiteral("Can't Put File"),
                                      QStringLiteral("Local File has not been defined."));
        return false;
    }
    if (!FtpSessionReadyFor(State, title, remote, ErrorMessage)) {
        return false;
    }
    const platform::Status status =
        Internet::ftpPutFile(State.connectHandle, local, remote,
                             AsciiFile ? FtpTransferType::Ascii : FtpTransferType::Binary);
    if (status.ok()) {
        return true;
    }
    const QString text = FTPSessionError(QStringLiteral("FTPSessionPut"), status.number);
    ErrorMessage = text.isEmpty()
                       ? FtpFormatError(State, title, QStringLiteral("FTP Put Error."))
                       : FtpFormatError(State, title + QStringLiteral(" - FTP Put Error"), text);
    return false;
}

// Decides between binary and ASCII by looking at the content. The file is first fetched as binary;
// if FileTestAscii takes it for text, that copy is removed and the file is fetched again in ASCII
// mode. A text file therefore costs two transfers, any other file one.
bool FTPSessionGetAuto(FTPSessionState& State, const QString& RemoteFile, const QString& LocalFile,
                       QString& ErrorMessage) {
    if (!FTPSessionGet(State, RemoteFile, LocalFile, false, ErrorMessage)) {
        return false;
    }
    // The file the download wrote: its name trimmed, as the download trims it.
    const QString local = platform::trimBlanks(LocalFile);
    const bool ascii = FileTestAscii(local);
    if (ascii) {
        QString message;
        // The outcome of the removal is not examined; its message is dropped and the second
        // download alone decides the result.
        KillFile(local, message);
        if (!FTPSessionGet(State, RemoteFile, LocalFile, true, ErrorMessage)) {
            return false;
        }
    }
    // Reached only when the last needed transfer succeeded, so after a failure the value still
    // describes an earlier download.
    State.lastAutoGetAscii = ascii;
    return true;
}

QString FTPSessionGetAutoAscii(const FTPSessionState& State) {
    // Gives the words "True" or "False" and not a bool. FTPSessionGetMask downloads through
    // FTPSessionGetAuto as well, so after it this describes the last file that was fetched
    // successfully.
    return State.lastAutoGetAscii ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace common
