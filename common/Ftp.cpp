/*
 * Opens FTP sessions, moves single files over connections of their own and turns failures into
 * message texts. Both one-shot transfers run through oneShot. For the register control it trims
 * the names, connects passively through FtpSessionOpenCore and keeps the last error in the
 * FTPSessionState; for the web-help copy it connects actively by itself and writes only the
 * caller's ErrorMessage. The session handle is opened before the connection and closed after it.
 * Functions that return bool answer false with a text in ErrorMessage.
 */
#include "common/Ftp.h"

#include "common/SystemUtilities.h"
#include "platform/internet/Internet.h"
#include "platform/runtime/Runtime.h"

namespace common {

namespace Internet = platform::Internet;

namespace {

constexpr char kRegisterAgent[] = "Quarn 2011 Register";
// Used by the register control in FtpTestLogin, whatever its text says; the web-help copy uses
// kWebHelpAgent there.
constexpr char kTestAgent[] = "Quarn 2002 Web Help";
constexpr char kWebHelpAgent[] = "Quarn 2005 Web Help";

QString notConnectedText() {
    return QStringLiteral("Not connected to the Internet.");
}

QString notOpenedText() {
    return QStringLiteral("Session can't be opened.");
}

QString notConnectedSessionText() {
    return QStringLiteral("Session can't be connected.");
}

// IsConnected answers with a text, and an empty one means there is no connection. The flags are
// not needed here.
bool online() {
    qint32 flags = 0;
    return !IsConnected(flags).isEmpty();
}

// A line break inside an FTP command ends it and begins another, so the three texts are tested
// before Internet::connect gets them.
bool loginSafe(const QString& Host, const QString& UserID, const QString& Password) {
    return Internet::isCommandSafe(Host) && Internet::isCommandSafe(UserID) &&
           Internet::isCommandSafe(Password);
}

// The register control reports a handle that does not close; the web-help
// copy does not look.
void closeHandleOf(qint32& Handle, const FtpEvents& Events, Variant variant) {
    // Here the handle becomes 0 whatever the close returns, while FTPCloseHandle keeps its value
    // when closing fails and raises a message.
    if (variant == Variant::WebHelp) {
        Internet::closeHandle(Handle);
        Handle = 0;
        return;
    }
    FTPCloseHandle(Handle, Events);
}

// The register control's texts go through FtpFormatError; the web-help
// copy's are its title and the detail.
QString composeError(FTPSessionState& State, const QString& Title, const QString& Detail,
                     Variant variant) {
    // This branch leaves State alone and adds no closing full stop; FtpFormatError does both the
    // storing and the stop.
    if (variant == Variant::WebHelp) {
        return Title + QStringLiteral(" - ") + Detail;
    }
    return FtpFormatError(State, Title, Detail);
}

enum class Direction { Get, Put };

// The texts in which a download and an upload differ.
struct OneShotTexts {
    // Fills the gap in "Can't %1 File".
    const char* verb;
    const char* fromName; // the file the transfer starts from
    const char* toName;
    const char* errorName;    // register: "FTP Get Error - " & X
    const char* bareError;    // register, without X
    const char* webHelpError; // web help: "Get Error - " & X
    const char* webHelpBare;  // web help, without X
};

// The full stop in which the two register bare errors differ shows only in the short error text,
// since FtpFormatError completes the long one anyway.
constexpr OneShotTexts kGetTexts{"Get",           "Remote File", "Local File", "FTP Get Error",
                                 "FTP Get Error", "Get Error",   "Get Error."};
constexpr OneShotTexts kPutTexts{"Put",           "Local File",     "Remote File",
                                 "FTP Put Error", "FTP Put Error.", "Put Error",
                                 "Put Error."};

// A connection of its own for one transfer. `from` is the file the transfer
// starts from, which the messages name: the remote file of a download, the
// local file of an upload.
bool oneShot(Direction direction, FTPSessionState& State, const FtpEvents& Events,
             const QString& Host, const QString& UserID, const QString& Password,
             const QString& From, const QString& To, qint32 TransferType, QString& ErrorMessage,
             Variant variant) {
    const bool webHelp = variant == Variant::WebHelp;
    const OneShotTexts& texts = direction == Direction::Get ? kGetTexts : kPutTexts;
    const QString from = webHelp ? From : platform::trimBlanks(From);
    const QString to = webHelp ? To : platform::trimBlanks(To);
    // Only the remote name travels to the server, so it is the one that isCommandSafe tests,
    // whichever side the transfer starts from.
    const QString remote = direction == Direction::Get ? from : to;
    const QString title = QStringLiteral("Can't %1 File").arg(QLatin1String(texts.verb));
    // A download of a.txt gives "Can't Get File [a.txt]".
    const QString named = FtpBracketedTitle(title, from);
    // Only composes the message; each caller has to return or fall through to the closes itself.
    const auto fail = [&](const QString& Title, const QString& Detail) {
        ErrorMessage = composeError(State, Title, Detail, variant);
    };

    qint32 session = 0;
    qint32 connection = 0;
    if (webHelp) {
        if (!online()) {
            fail(named, notConnectedText());
            return false;
        }
        // Tested before anything is opened, so there is no handle to close on this way out.
        if (!loginSafe(Host, UserID, Password) || !Internet::isCommandSafe(remote)) {
            fail(named, FtpNameNotSafeText());
            return false;
        }
        if (!Internet::open(QString::fromLatin1(kWebHelpAgent), session).ok()) {
            fail(named, notOpenedText());
            return false;
        }
        if (!Internet::connect(session, Host, 0, UserID, Password, Internet::Flag::Active,
                               connection)
                 .ok()) {
            fail(named, notConnectedSessionText());
            // The session is already open here, and this return bypasses the closes at the end.
            closeHandleOf(session, Events, variant);
            return false;
        }
    } else {
        State.clearErrors();
        // On failure the message is already written and a session that could not connect has been
        // closed, so nothing is left to release.
        if (!FtpSessionOpenCore(State, Events, Host, UserID, Password, session, connection,
                                ErrorMessage)) {
            return false;
        }
    }

    bool done = false;
    // The connection is open by now, so these failures fall through to the closes below instead of
    // returning. A missing start file uses the title without brackets, having no name to show. The
    // web-help copy passes empty names on to the transfer.
    if (!webHelp && from.isEmpty()) {
        fail(title, QLatin1String(texts.fromName) + QStringLiteral(" has not been defined."));
    } else if (!webHelp && to.isEmpty()) {
        fail(named, QLatin1String(texts.toName) + QStringLiteral(" has not been defined."));
    } else if (!Internet::isCommandSafe(remote)) {
        fail(named, FtpNameNotSafeText());
    } else {
        // TransferType is taken as flag bits, so Reload can be added to it. Reload asks for the
        // file from the server instead of a cached copy.
        quint32 flags = quint32(TransferType);
        if (direction == Direction::Get && !webHelp) {
            flags |= Internet::Flag::Reload;
        }
        const platform::Status status = direction == Direction::Get
                                            ? Internet::ftpGetFile(connection, from, to, flags)
                                            : Internet::ftpPutFile(connection, from, to, flags);
        if (status.ok()) {
            done = true;
        } else if (webHelp) {
            // An empty description falls back to the bare text, so the message does not end in a
            // loose dash.
            const QString text = FormatErrorMessage(status.number);
            fail(named, text.isEmpty()
                            ? QLatin1String(texts.webHelpBare)
                            : QLatin1String(texts.webHelpError) + QStringLiteral(" - ") + text);
        } else {
            // Gives the server's own reply for an extended error and otherwise the number: error 5
            // on a.txt reads "Can't Get File [a.txt] - FTP Get Error - 5."
            const QString text = FTPExtendedError(status.number);
            fail(named, text.isEmpty()
                            ? QLatin1String(texts.bareError)
                            : QLatin1String(texts.errorName) + QStringLiteral(" - ") + text);
        }
    }
    // The connection belongs to the session and is closed before it. A close that fails does not
    // change the result of the transfer.
    closeHandleOf(connection, Events, variant);
    closeHandleOf(session, Events, variant);
    return done;
}

} // namespace

// Run at the start of an operation, so that a success leaves no older error behind.
void FTPSessionState::clearErrors() {
    lastErrorText.clear();
    lastShortErrorText.clear();
}

// Only forgets the handles and the login. Nothing is closed here, so open handles have to be
// closed beforehand.
void FTPSessionState::clearHandlesAndLogin() {
    sessionHandle = 0;
    connectHandle = 0;
    openFileHandle = 0;
    findHandle = 0;
    keptHost.clear();
    keptUser.clear();
    keptPassword.clear();
}

// Like the other raise methods, it tests its callback first, so a host needs to set only those it
// wants.
void FtpEvents::raiseSystemMessage(const QString& Message) const {
    if (SystemMessage) {
        SystemMessage(Message);
    }
}

void FtpEvents::raiseFTPSessionFileDeleted(const QString& FilePath, bool Success) const {
    if (FTPSessionFileDeleted) {
        FTPSessionFileDeleted(FilePath, Success);
    }
}

// Cancel is passed by reference for the handler to answer in; without a handler it keeps the
// caller's value.
void FtpEvents::raiseFTPSessionFileFound(bool Directory, const QString& Name, qint64 Size,
                                         const QString& WriteDate, const QString& WriteTime,
                                         bool& Cancel) const {
    if (FTPSessionFileFound) {
        FTPSessionFileFound(Directory, Name, Size, WriteDate, WriteTime, Cancel);
    }
}

void FtpEvents::raiseFTPSessionFileDownloaded(const QString& FilePath, bool Success) const {
    if (FTPSessionFileDownloaded) {
        FTPSessionFileDownloaded(FilePath, Success);
    }
}

void FtpEvents::raiseFTPSessionGetProgress(const QString& FileName, qint64 BytesRead,
                                           qint64 TotalBytes) const {
    if (FTPSessionGetProgress) {
        FTPSessionGetProgress(FileName, BytesRead, TotalBytes);
    }
}

void FtpEvents::raiseFTPSessionPutProgress(const QString& FileName, qint64 BytesWritten,
                                           qint64 TotalBytes) const {
    if (FTPSessionPutProgress) {
        FTPSessionPutProgress(FileName, BytesWritten, TotalBytes);
    }
}

QString FtpNameNotSafeText() {
    return QStringLiteral("Name holds a line break or NUL.");
}

QString FtpBracketedTitle(const QString& Title, const QString& Name) {
    return Title + QStringLiteral(" [") + Name + QLatin1Char(']');
}

// Stores a long and a short text and returns the long one. Title "A" with detail "B" gives "A -
// B." and "B"; without a detail they are "A." and "A".
QString FtpFormatError(FTPSessionState& State, const QString& Title, const QString& Detail) {
    State.lastErrorText = Title;
    State.lastShortErrorText = Detail;
    if (!Detail.isEmpty()) {
        State.lastErrorText = Title + QStringLiteral(" - ") + Detail;
    } else {
        State.lastShortErrorText = Title;
    }
    // A reference into State, so the added full stop is stored as well as returned.
    QString& text = State.lastErrorText;
    if (!text.isEmpty() && !text.endsWith(QLatin1Char('.')) && !text.endsWith(QLatin1Char('!')) &&
        !text.endsWith(QLatin1Char('?'))) {
        text += QLatin1Char('.');
    }
    return text;
}

// The handle turns 0 only when the close worked. After a failure it keeps its value, which the
// message names.
void FTPCloseHandle(qint32& Handle, const FtpEvents& Events) {
    if (Internet::closeHandle(Handle).ok()) {
        Handle = 0;
        return;
    }
    Events.raiseSystemMessage(QStringLiteral("Error Closing Handle=") + QString::number(Handle));
}

// Error 0 gives an empty text, which oneShot takes as having no detail to show.
QString FTPExtendedError(qint32 ErrorNumber) {
    if (ErrorNumber == platform::SystemError::InternetExtendedError) {
        return TrimCrLf(Internet::lastResponseInfo());
    }
    return ErrorNumber == 0 ? QString() : QString::number(ErrorNumber);
}

// Tag "Get" with error 5 gives "Get/5"; with error 0 the slash still stands, as "Get/".
QString FTPSessionError(const QString& Tag, qint32 ErrorNumber) {
    const QString text = FTPExtendedError(ErrorNumber);
    return Tag.isEmpty() ? text : Tag + QLatin1Char('/') + text;
}

// Requires a connection that is open and idle: session and connection handles set, file and find
// handles zero. The tests follow the order of opening, so the first missing step is the one
// reported. ErrorMessage is left untouched on success.
bool FTPSessionTest(FTPSessionState& State, QString& ErrorMessage) {
    State.clearErrors();
    QString message;
    if (!online()) {
        message = notConnectedText();
    } else if (State.sessionHandle == 0) {
        message = QStringLiteral("Session is not opened.");
    } else if (State.connectHandle == 0) {
        message = QStringLiteral("Session is not connected.");
    } else if (State.openFileHandle != 0) {
        message = QStringLiteral("Handle is non-zero.");
    } else if (State.findHandle != 0) {
        message = QStringLiteral("Find Handle is non-zero.");
    } else {
        return true;
    }
    // The message goes in as the title with no detail, so the long and the short text both hold
    // it.
    ErrorMessage = FtpFormatError(State, message, QString());
    return false;
}

QString IsConnected(qint32& ConnectFlags) {
    qint32 flags = 0;
    const bool connected = Internet::getConnectedState(flags);
    // Written in both cases, so the caller gets the flags even when the answer is empty.
    ConnectFlags = flags;
    return connected ? QStringLiteral("Connected") : QString();
}

// On true both handles are open and belong to the caller, who has to close the connection and then
// the session. All checks on the login come before the first open, so their failures leave both
// handles as they were.
bool FtpSessionOpenCore(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                        const QString& UserID, const QString& Password, qint32& SessionHandle,
                        qint32& ConnectHandle, QString& ErrorMessage) {
    State.clearErrors();
    const QString host = platform::trimBlanks(Host);
    const QString user = platform::trimBlanks(UserID);
    const QString password = platform::trimBlanks(Password);
    const QString title = QStringLiteral("Can't Open Session [") + host + QLatin1Char(']');
    // Tested first, because the bracketed title would have no host to name.
    if (host.isEmpty()) {
        ErrorMessage = FtpFormatError(State, QStringLiteral("Can't Open Session"),
                                      QStringLiteral("Host has not been defined."));
        return false;
    }
    if (!online()) {
        ErrorMessage = FtpFormatError(State, title, notConnectedText());
        return false;
    }
    // Host and user are required, but an empty password is let through.
    if (user.isEmpty()) {
        ErrorMessage =
            FtpFormatError(State, title, QStringLiteral("User ID has not been defined."));
        return false;
    }
    if (!loginSafe(host, user, password)) {
        ErrorMessage = FtpFormatError(State, title, FtpNameNotSafeText());
        return false;
    }
    if (!Internet::open(QString::fromLatin1(kRegisterAgent), SessionHandle).ok()) {
        ErrorMessage = FtpFormatError(State, title, notOpenedText());
        return false;
    }
    if (!Internet::connect(SessionHandle, host, 0, user, password, Internet::Flag::Passive,
                           ConnectHandle)
             .ok()) {
        ErrorMessage = FtpFormatError(State, title, notConnectedSessionText());
        // Sets SessionHandle back to 0 if the close works, so the caller is not left with a dead
        // handle.
        FTPCloseHandle(SessionHandle, Events);
        return false;
    }
    return true;
}

bool FtpGetFileOneShot(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                       const QString& UserID, const QString& Password, const QString& RemoteFile,
                       const QString& LocalFile, qint32 TransferType, QString& ErrorMessage,
                       Variant variant) {
    return oneShot(Direction::Get, State, Events, Host, UserID, Password, RemoteFile, LocalFile,
                   TransferType, ErrorMessage, variant);
}

// Takes the local file first, since oneShot expects the file the transfer starts from ahead of its
// target; a download passes the remote one there.
bool FtpPutFileOneShot(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                       const QString& UserID, const QString& Password, const QString& LocalFile,
                       const QString& RemoteFile, qint32 TransferType, QString& ErrorMessage,
                       Variant variant) {
    return oneShot(Direction::Put, State, Events, Host, UserID, Password, LocalFile, RemoteFile,
                   TransferType, ErrorMessage, variant);
}

// Uses host, user and password as given, without trimming. On success both handles stay open for
// the caller, as FTPTest shows by closing them.
bool FtpTestLogin(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
                  const QString& UserID, const QString& Password, qint32& SessionHandle,
                  qint32& ConnectHandle, QString& ErrorMessage, Variant variant) {
    const bool webHelp = variant == Variant::WebHelp;
    const QString title = QStringLiteral("FTP Test Failure [") + Host + QLatin1Char(']');
    // Returns false so that a check can report and leave in one statement.
    const auto fail = [&](const QString& Detail) {
        ErrorMessage = composeError(State, title, Detail, variant);
        return false;
    };
    if (!webHelp) {
        State.clearErrors();
    }
    if (!online()) {
        return fail(notConnectedText());
    }
    if (!loginSafe(Host, UserID, Password)) {
        return fail(FtpNameNotSafeText());
    }
    const char* agent = webHelp ? kWebHelpAgent : kTestAgent;
    if (!Internet::open(QString::fromLatin1(agent), SessionHandle).ok()) {
        return fail(notOpenedText());
    }
    const quint32 flags = webHelp ? Internet::Flag::Active : Internet::Flag::Passive;
    if (!Internet::connect(SessionHandle, Host, 0, UserID, Password, flags, ConnectHandle).ok()) {
        // The result is not returned at once, because the open session still has to be closed.
        fail(notConnectedSessionText());
        closeHandleOf(SessionHandle, Events, variant);
        return false;
    }
    return true;
}

// Logs in and straight out again, so the result tells only whether the login worked. After a
// failed login there is nothing to close here, since FtpTestLogin has already dealt with its
// session.
bool FTPTest(FTPSessionState& State, const FtpEvents& Events, const QString& Host,
             const QString& UserID, const QString& Password, QString& ErrorMessage,
             Variant variant) {
    qint32 session = 0;
    qint32 connection = 0;
    if (!FtpTestLogin(State, Events, Host, UserID, Password, session, connection, ErrorMessage,
                      variant)) {
        return false;
    }
    closeHandleOf(connection, Events, variant);
    closeHandleOf(session, Events, variant);
    return true;
}

} // namespace common
