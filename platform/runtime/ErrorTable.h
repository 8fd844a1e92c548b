#pragma once

#include <QString>
#include <QtGlobal>

// The one table of error numbers and texts. Two numberings of the original
// live side by side: the language runtime's error numbers (53 file not found,
// 76 path not found, ...), whose texts the members print as an error's
// description, and the system's error codes (2, 3, 5, ... and the internet
// codes 12001 onwards), whose texts FormatErrorMessage gives.
namespace platform {

enum class ErrorKind { Runtime, System };

// A failure reported as a value: the error's number in its numbering and its
// description. Number 0 means success.
struct Status {
    ErrorKind kind = ErrorKind::Runtime;
    qint32 number = 0;
    QString description;

    bool ok() const { return number == 0; }
    explicit operator bool() const { return ok(); }

    static Status success() { return {}; }
    static Status runtime(qint32 number);
    static Status system(qint32 number);
    // A system code with a text of its own (an FTP server's reply, say).
    static Status system(qint32 number, const QString& description);
};

namespace RuntimeError {
enum : qint32 {
    InvalidCall = 5,
    Overflow = 6,
    OutOfMemory = 7,
    SubscriptOutOfRange = 9,
    TypeMismatch = 13,
    BadFileName = 52,
    FileNotFound = 53,
    BadFileMode = 54,
    FileAlreadyOpen = 55,
    DeviceIOError = 57,
    FileAlreadyExists = 58,
    DiskFull = 61,
    InputPastEnd = 62,
    TooManyFiles = 67,
    DeviceUnavailable = 68,
    PermissionDenied = 70,
    DiskNotReady = 71,
    RenameAcrossDrives = 74,
    PathFileAccessError = 75,
    PathNotFound = 76,
};
}

namespace SystemError {
enum : qint32 {
    InvalidFunction = 1,
    FileNotFound = 2,
    PathNotFound = 3,
    TooManyOpenFiles = 4,
    AccessDenied = 5,
    InvalidHandle = 6,
    NotEnoughMemory = 8,
    InvalidDrive = 15,
    CurrentDirectory = 16,
    NotSameDevice = 17,
    NoMoreFiles = 18,
    WriteProtect = 19,
    SharingViolation = 32,
    HandleEOF = 38,
    HandleDiskFull = 39,
    FileExists = 80,
    InvalidParameter = 87,
    DiskFull = 112,
    InvalidName = 123,
    DirectoryNotEmpty = 145,
    AlreadyExists = 183,
    FilenameTooLong = 206,
    NoMoreItems = 259,
    DirectoryInvalid = 267,
    // Internet functions.
    InternetOutOfHandles = 12001,
    InternetTimeout = 12002,
    InternetExtendedError = 12003,
    InternetInternalError = 12004,
    InternetInvalidUrl = 12005,
    InternetUnrecognizedScheme = 12006,
    InternetNameNotResolved = 12007,
    InternetProtocolNotFound = 12008,
    InternetInvalidOption = 12009,
    InternetBadOptionLength = 12010,
    InternetOptionNotSettable = 12011,
    InternetShutdown = 12012,
    InternetIncorrectUserName = 12013,
    InternetIncorrectPassword = 12014,
    InternetLoginFailure = 12015,
    InternetInvalidOperation = 12016,
    InternetOperationCancelled = 12017,
    InternetIncorrectHandleType = 12018,
    InternetIncorrectHandleState = 12019,
    InternetNotProxyRequest = 12020,
    InternetItemNotFound = 12028,
    InternetCannotConnect = 12029,
    InternetConnectionAborted = 12030,
    InternetConnectionReset = 12031,
    InternetDisconnected = 12163,
    FtpTransferInProgress = 12110,
    FtpDropped = 12111,
    FtpNoPassiveMode = 12112,
};
}

// The text of a number, "" when the table has none.
QString runtimeErrorText(qint32 number);
QString systemErrorText(qint32 number);

// The text of a number, or "Error Number = " and the number when the table has
// none; "" for 0.
QString errorDescription(ErrorKind kind, qint32 number);

// The numbers of a POSIX errno value. `pathMissing` tells a missing file from a
// missing folder for ENOENT (the caller knows whether the parent exists).
qint32 runtimeErrorFromErrno(int error, bool pathMissing = false);
qint32 systemErrorFromErrno(int error, bool pathMissing = false);
Status statusFromErrno(ErrorKind kind, int error, bool pathMissing = false);

} // namespace platform
