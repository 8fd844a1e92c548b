/*
 * Turns error numbers into texts, and POSIX errno values into numbers of either numbering. A
 * failure enters through statusFromErrno, which picks the errno mapping for the wanted kind and
 * passes the number to Status::runtime or Status::system. Those fetch the text through
 * errorDescription, which searches the table of that kind and falls back to a generic text. The
 * tables are constant and nothing else is shared, so the functions can be called in any order.
 */
#include "platform/runtime/ErrorTable.h"

#include <cerrno>

namespace platform {

namespace {

// One number with its text. The text is read as Latin-1 by lookup, so a character outside that set
// would come out wrong.
struct ErrorRow {
    qint32 number;
    const char* text;
};

// Kept apart from kSystemErrors because the numberings overlap: 5 is InvalidCall here and
// AccessDenied there. A number has a meaning only together with its ErrorKind.
constexpr ErrorRow kRuntimeErrors[] = {
    {RuntimeError::InvalidCall, "Invalid procedure call or argument"},
    {RuntimeError::Overflow, "Overflow"},
    {RuntimeError::OutOfMemory, "Out of memory"},
    {RuntimeError::SubscriptOutOfRange, "Subscript out of range"},
    {RuntimeError::TypeMismatch, "Type mismatch"},
    {RuntimeError::BadFileName, "Bad file name or number"},
    {RuntimeError::FileNotFound, "File not found"},
    {RuntimeError::BadFileMode, "Bad file mode"},
    {RuntimeError::FileAlreadyOpen, "File already open"},
    {RuntimeError::DeviceIOError, "Device I/O error"},
    {RuntimeError::FileAlreadyExists, "File already exists"},
    {RuntimeError::DiskFull, "Disk full"},
    {RuntimeError::InputPastEnd, "Input past end of file"},
    {RuntimeError::TooManyFiles, "Too many files"},
    {RuntimeError::DeviceUnavailable, "Device unavailable"},
    {RuntimeError::PermissionDenied, "Permission denied"},
    {RuntimeError::DiskNotReady, "Disk not ready"},
    {RuntimeError::RenameAcrossDrives, "Can't rename with different drive"},
    {RuntimeError::PathFileAccessError, "Path/File access error"},
    {RuntimeError::PathNotFound, "Path not found"},
};

// The search is linear and stops at the first match, so the order of rows is free but a second row
// with the same number would never be reached. A constant without a row still gets a description,
// the generic one from errorDescription.
constexpr ErrorRow kSystemErrors[] = {
    {SystemError::InvalidFunction, "Incorrect function."},
    {SystemError::FileNotFound, "The system cannot find the file specified."},
    {SystemError::PathNotFound, "The system cannot find the path specified."},
    {SystemError::TooManyOpenFiles, "The system cannot open the file."},
    {SystemError::AccessDenied, "Access is denied."},
    {SystemError::InvalidHandle, "The handle is invalid."},
    {SystemError::NotEnoughMemory, "Not enough memory is available to process this command."},
    {SystemError::InvalidDrive, "The system cannot find the drive specified."},
    {SystemError::CurrentDirectory, "The directory cannot be removed."},
    {SystemError::NotSameDevice, "The system cannot move the file to a different disk drive."},
    {SystemError::NoMoreFiles, "There are no more files."},
    {SystemError::WriteProtect, "The media is write protected."},
    {SystemError::SharingViolation,
     "The process cannot access the file because it is being used by another process."},
    {SystemError::HandleEOF, "Reached the end of the file."},
    {SystemError::HandleDiskFull, "The disk is full."},
    {SystemError::FileExists, "The file exists."},
    {SystemError::InvalidParameter, "The parameter is incorrect."},
    {SystemError::DiskFull, "There is not enough space on the disk."},
    {SystemError::InvalidName, "The filename, directory name, or volume label syntax is incorrect."},
    {SystemError::DirectoryNotEmpty, "The directory is not empty."},
    {SystemError::AlreadyExists, "Cannot create a file when that file already exists."},
    {SystemError::FilenameTooLong, "The filename or extension is too long."},
    {SystemError::NoMoreItems, "No more data is available."},
    {SystemError::DirectoryInvalid, "The directory name is invalid."},
    {SystemError::InternetOutOfHandles, "No more Internet handles can be allocated."},
    {SystemError::InternetTimeout, "The operation timed out."},
    {SystemError::InternetExtendedError, "The server returned extended information."},
    {SystemError::InternetInternalError, "An internal error occurred in the Internet functions."},
    {SystemError::InternetInvalidUrl, "The URL is invalid."},
    {SystemError::InternetUnrecognizedScheme, "The URL scheme could not be recognized or is not supported."},
    {SystemError::InternetNameNotResolved, "The server name or address could not be resolved."},
    {SystemError::InternetProtocolNotFound, "A protocol with the required capabilities was not found."},
    {SystemError::InternetInvalidOption, "The option is invalid."},
    {SystemError::InternetBadOptionLength, "The length of the option is incorrect."},
    {SystemError::InternetOptionNotSettable, "The option cannot be set."},
    {SystemError::InternetShutdown, "The Internet functions have been shut down."},
    {SystemError::InternetIncorrectUserName, "The user name was not allowed."},
    {SystemError::InternetIncorrectPassword, "The password was not allowed."},
    {SystemError::InternetLoginFailure, "The login request was denied."},
    {SystemError::InternetInvalidOperation, "The requested operation is invalid."},
    {SystemError::InternetOperationCancelled, "The operation was cancelled."},
    {SystemError::InternetIncorrectHandleType, "The type of the handle is incorrect for this operation."},
    {SystemError::InternetIncorrectHandleState, "The handle is in the wrong state for this operation."},
    {SystemError::InternetNotProxyRequest, "The request cannot be made through a proxy."},
    {SystemError::InternetItemNotFound, "The requested item could not be found."},
    {SystemError::InternetCannotConnect, "The attempt to connect to the server failed."},
    {SystemError::InternetConnectionAborted, "The connection with the server has been terminated."},
    {SystemError::InternetConnectionReset, "The connection with the server has been reset."},
    {SystemError::InternetDisconnected, "The Internet connection has been lost."},
    {SystemError::FtpTransferInProgress, "There is already an FTP request in progress on this session."},
    {SystemError::FtpDropped, "The FTP session was terminated."},
    {SystemError::FtpNoPassiveMode, "Passive mode is not available on the server."},
};

// Taking the array by reference keeps its length N in the type, so one function can walk both
// tables without a size argument or an end marker.
template <size_t N>
QString lookup(const ErrorRow (&table)[N], qint32 number)
{
    for (const ErrorRow& row : table) {
        if (row.number == number) {
            return QString::fromLatin1(row.text);
        }
    }
    // The empty string is the sign for "no such row" that errorDescription tests, so no row may
    // have an empty text.
    return {};
}

} // namespace

// Number 0 gives a status that is ok() and has an empty description, so a mapped errno of 0 can
// pass through here without a special case.
Status Status::runtime(qint32 number)
{
    return {ErrorKind::Runtime, number, errorDescription(ErrorKind::Runtime, number)};
}

Status Status::system(qint32 number)
{
    return {ErrorKind::System, number, errorDescription(ErrorKind::System, number)};
}

// The description is taken as given, even when it is empty; neither the table nor the generic text
// is consulted.
Status Status::system(qint32 number, const QString& description)
{
    return {ErrorKind::System, number, description};
}

QString runtimeErrorText(qint32 number)
{
    return lookup(kRuntimeErrors, number);
}

QString systemErrorText(qint32 number)
{
    return lookup(kSystemErrors, number);
}

QString errorDescription(ErrorKind kind, qint32 number)
{
    // Success must be caught before the lookup: neither table has a row for 0, so it would
    // otherwise be described as "Error Number = 0".
    if (number == 0) {
        return {};
    }
    const QString text =
        kind == ErrorKind::Runtime ? runtimeErrorText(number) : systemErrorText(number);
    if (!text.isEmpty()) {
        return text;
    }
    // Runtime number 53 has a row and gives "File not found"; runtime number 2 has none and gives
    // "Error Number = 2", although 2 does have a text in the system numbering.
    return QStringLiteral("Error Number = ") + QString::number(number);
}

// Many errno values fold into one number, so the original errno cannot be recovered from the
// result. Each number returned here, apart from 0, has a row in kRuntimeErrors.
qint32 runtimeErrorFromErrno(int error, bool pathMissing)
{
    switch (error) {
    case 0:
        return 0;
    case ENOENT:
        return pathMissing ? RuntimeError::PathNotFound : RuntimeError::FileNotFound;
    // Some part of the path that should be a folder is something else, so this is a path error
    // whatever pathMissing says.
    case ENOTDIR:
        return RuntimeError::PathNotFound;
    case EACCES:
    case EPERM:
    // A read-only file system counts as a refused permission here, while systemErrorFromErrno has
    // the separate number WriteProtect for it.
    case EROFS:
        return RuntimeError::PermissionDenied;
    // In this group the path exists but its present state forbids the operation: it is a folder, a
    // folder with entries, or in use.
    case EISDIR:
    case ENOTEMPTY:
    case EBUSY:
    case ETXTBSY:
        return RuntimeError::PathFileAccessError;
    case EEXIST:
        return RuntimeError::FileAlreadyExists;
    case ENOSPC:
    // An exhausted quota and a file grown past its size limit are reported like a full disk, since
    // in each case the data could not be stored.
    case EDQUOT:
    case EFBIG:
        return RuntimeError::DiskFull;
    case EMFILE:
    case ENFILE:
        return RuntimeError::TooManyFiles;
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return RuntimeError::BadFileName;
    case EXDEV:
        return RuntimeError::RenameAcrossDrives;
    case ENXIO:
    case ENODEV:
        return RuntimeError::DeviceUnavailable;
    case ENOMEM:
        return RuntimeError::OutOfMemory;
    // An errno without a case, EIO among them, must still give a nonzero number, or the failure
    // would read as success.
    default:
        return RuntimeError::DeviceIOError;
    }
}

// This follows the same scheme as runtimeErrorFromErrno but with different groups, so a case
// changed in one switch needs a look at the other. For instance EISDIR joins the access errors
// here, and EINVAL is split from ENAMETOOLONG.
qint32 systemErrorFromErrno(int error, bool pathMissing)
{
    switch (error) {
    case 0:
        return 0;
    case ENOENT:
        return pathMissing ? SystemError::PathNotFound : SystemError::FileNotFound;
    // Unlike the runtime numbering, this one has a number of its own for a path part that is not a
    // folder, so it does not become PathNotFound.
    case ENOTDIR:
        return SystemError::DirectoryInvalid;
    case EACCES:
    case EPERM:
        return SystemError::AccessDenied;
    case EROFS:
        return SystemError::WriteProtect;
    case EISDIR:
        return SystemError::AccessDenied;
    case ENOTEMPTY:
        return SystemError::DirectoryNotEmpty;
    // Both mean that something is using the file or folder; ETXTBSY is the case of a program file
    // that is being executed.
    case EBUSY:
    case ETXTBSY:
        return SystemError::SharingViolation;
    case EEXIST:
        return SystemError::AlreadyExists;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return SystemError::DiskFull;
    case EMFILE:
    case ENFILE:
        return SystemError::TooManyOpenFiles;
    case ENAMETOOLONG:
        return SystemError::FilenameTooLong;
    case EINVAL:
    case ELOOP:
        return SystemError::InvalidName;
    case EXDEV:
        return SystemError::NotSameDevice;
    case ENOMEM:
        return SystemError::NotEnoughMemory;
    // ENXIO and ENODEV end here as well, though the runtime numbering gives them
    // DeviceUnavailable.
    default:
        return SystemError::InvalidFunction;
    }
}

// The errno value comes in as an argument and the global errno is not read, so the caller can save
// it before other calls change it. ENOENT with pathMissing set becomes 76, "Path not found", for
// the runtime kind and 3, "The system cannot find the path specified.", for the system kind.
Status statusFromErrno(ErrorKind kind, int error, bool pathMissing)
{
    if (kind == ErrorKind::Runtime) {
        return Status::runtime(runtimeErrorFromErrno(error, pathMissing));
    }
    return Status::system(systemErrorFromErrno(error, pathMissing));
}

} // namespace platform
