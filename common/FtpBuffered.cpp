/*
 * Moves files between the open FTP session and the local disk chunk by chunk, and reads the start
 * of a remote file into a text. A transfer checks its names, learns the size, hands small files to
 * the whole-file members, and otherwise opens both ends and loops. The remote file's handle lives
 * in the session state from a successful open until the transfer closes it, on failure as well as
 * success. The host gets control in the progress events and while the loop yields; a stop asked
 * for there is noticed at the next look at the state's stop flag. Both transfers clear that flag
 * first, so an earlier stop does not carry over.
 */
#include "common/FtpBuffered.h"

#include "common/FtpFind.h"
#include "common/FtpSession.h"
#include "common/Paths.h"
#include "platform/files/FileStream.h"
#include "platform/internet/Internet.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"
#include "platform/files/Windows1252.h"

#include <QFileInfo>

namespace common {

namespace Internet = platform::Internet;
using platform::Status;

namespace {

// A failed remote call: Title & " - " & What with the tagged code as the
// detail, or Title with Bare when there is no text.
QString transferError(FTPSessionState& State, const QString& Title, const char* What,
                      const char* Bare, const char* Tag, qint32 Number) {
    // With Title "Can't Get File [a.txt]", What "FTP Read Error", Tag "FTPSessionGetBuffer" and
    // Number 5, the result reads "Can't Get File [a.txt] - FTP Read Error -
    // FTPSessionGetBuffer/5."
    const QString text = FTPSessionError(QLatin1String(Tag), Number);
    if (text.isEmpty()) {
        return FtpFormatError(State, Title, QLatin1String(Bare));
    }
    return FtpFormatError(State, Title + QStringLiteral(" - ") + QLatin1String(What), text);
}

// The remote file's size from a find; its absence and an empty file are
// failures under Title, whatever the find said.
bool remoteSize(FTPSessionState& State, const FtpEvents& Events, const QString& Remote,
                const QString& Title, qint64& Size, QString& ErrorMessage) {
    // The find fills these three, but they are dropped here; only Size goes back to the caller. A
    // true result guarantees a Size of at least 1.
    QString date;
    QString time;
    QString message;
    if (!FTPSessionFileExistsFull(State, Events, Remote, Size, date, time, message)) {
        ErrorMessage = FtpFormatError(State, Title, QStringLiteral("File does not exist."));
        return false;
    }
    if (Size < 1) {
        ErrorMessage = FtpFormatError(State, Title, QStringLiteral("File is empty."));
        return false;
    }
    return true;
}

// 20000 stays 20000, while 250000 becomes 100000. Callers have already sent sizes below 1 another
// way, so the chunk is at least 1 and the loops make progress.
qint32 chunkOf(qint32 BufferSize) {
    return qMin(BufferSize, kFtpMaxBufferSize);
}

} // namespace

// On success the open handle is the caller's to close through FTPCloseHandle, and ErrorMessage is
// not touched. The transfer type and the Reload flag travel in one argument; Reload asks for the
// server's copy and not a cached one.
bool FtpOpenRemoteForRead(FTPSessionState& State, const QString& Tag, const QString& RemoteFile,
                          qint32 TransferType, QString& ErrorMessage) {
    const Status status =
        Internet::ftpOpenFile(State.connectHandle, RemoteFile, Internet::Access::Read,
                              quint32(TransferType) | Internet::Flag::Reload, State.openFileHandle);
    if (status.ok()) {
        return true;
    }
    const QString title = FtpBracketedTitle(QStringLiteral("Can't Open File"), RemoteFile);
    const QString text = FTPSessionError(Tag, status.number);
    ErrorMessage = text.isEmpty()
                       ? FtpFormatError(State, title, QStringLiteral("FTP Open Error"))
                       : FtpFormatError(State, title + QStringLiteral(" - FTP Open Error"), text);
    return false;
}

// Makes one read, always in binary so that each byte received becomes one character. Buffer
// changes only on success. BytesWritten is set once the remote file has been opened, even if the
// read then fails; earlier refusals leave it as it was.
bool FTPSessionGetBuffer(FTPSessionState& State, const FtpEvents& Events, const QString& RemoteFile,
                         qint32 BytesRequired, QString& Buffer, qint32& BytesWritten,
                         QString& ErrorMessage) {
    constexpr char tag[] = "FTPSessionGetBuffer";
    const QString remote = platform::trimBlanks(RemoteFile);
    const QString title = FtpBracketedTitle(QStringLiteral("Can't Get File"), remote);
    // Without a name the title goes without its brackets, which would otherwise stand empty.
    if (remote.isEmpty()) {
        ErrorMessage = FtpFormatError(State, QStringLiteral("Can't Get File"),
                                      QStringLiteral("Remote File has not been defined."));
        return false;
    }
    qint64 size = 0;
    // The steps stop at the first failure, and each has then composed its own ErrorMessage. Only
    // the last one opens a handle, so returning here leaves nothing to close.
    if (!FtpSessionReadyFor(State, title, remote, ErrorMessage) ||
        !remoteSize(State, Events, remote, title, size, ErrorMessage) ||
        !FtpOpenRemoteForRead(State, QLatin1String(tag), remote, FtpTransferType::Binary,
                              ErrorMessage)) {
        return false;
    }
    // No buffer can be made for less than one byte: a read that fails.
    QByteArray bytes;
    // The smaller value is picked in 64 bits and narrowed afterwards: a size of 3000000000 with
    // 1000 bytes required asks for 1000, where narrowing the size first would not keep its value.
    // A size of 500 with 2000 required asks for 500.
    const Status status = BytesRequired < 1
                              ? Status::system(platform::SystemError::InvalidParameter)
                              : Internet::readFile(State.openFileHandle, bytes,
                                                   qint32(qMin<qint64>(size, BytesRequired)));
    BytesWritten = qint32(bytes.size());
    const bool done = status.ok();
    if (done) {
        Buffer = platform::Windows1252::decode(bytes);
    } else {
        // Composed before the handle is closed, because for error 12003 the text is the server's
        // last reply, and closing may bring a newer one.
        ErrorMessage =
            transferError(State, title, "FTP Read Error", "FTP Read Error", tag, status.number);
    }
    FTPCloseHandle(State.openFileHandle, Events);
    return done;
}

// A file of 25000 bytes with a BufferSize of 10000 is read as 10000, 10000 and 5000, with progress
// at 0, 10000, 20000 and 25000. At exactly 20000 bytes a third, empty read ends the loop, and
// 20000 is reported twice.
bool FtpSessionGetBufferedCore(FTPSessionState& State, const FtpEvents& Events,
                               const QString& RemoteFile, const QString& LocalFile,
                               qint32 TransferType, QString& ErrorMessage, qint32 BufferSize) {
    constexpr char tag[] = "FTPSessionGetBuffered";
    State.stopRequested = false;
    State.stopped = false;
    const QString local = platform::trimBlanks(LocalFile);
    const QString remote = platform::trimBlanks(RemoteFile);
    const QString title = FtpBracketedTitle(QStringLiteral("Can't Get File"), remote);
    if (remote.isEmpty()) {
        ErrorMessage = FtpFormatError(State, QStringLiteral("Can't Get File"),
                                      QStringLiteral("Remote File has not been defined."));
        return false;
    }
    if (local.isEmpty()) {
        ErrorMessage =
            FtpFormatError(State, title, QStringLiteral("Local File has not been defined."));
        return false;
    }
    qint64 size = 0;
    if (!remoteSize(State, Events, remote, title, size, ErrorMessage)) {
        return false;
    }
    // A size equal to BufferSize also goes whole.
    if (BufferSize < 1 || size <= BufferSize) {
        return FtpSessionGetCore(State, RemoteFile, LocalFile, TransferType, ErrorMessage);
    }
    if (!FtpSessionReadyFor(State, title, remote, ErrorMessage)) {
        return false;
    }
    // The local file is opened before the remote one, so a path that cannot be written is refused
    // without opening anything on the server. It is emptied only after the remote file has opened,
    // so a refused remote file does not cost the old local contents.
    platform::FileStream file;
    Status status = file.open(local, platform::FileStream::Mode::Write);
    if (!status.ok()) {
        ErrorMessage = FtpFormatError(State, title, status.description);
        return false;
    }
    const qint32 chunk = chunkOf(BufferSize);
    if (!FtpOpenRemoteForRead(State, QLatin1String(tag), remote, TransferType, ErrorMessage)) {
        // The local file stays as it was; one made just now goes again.
        file.discardCreated();
        return false;
    }
    // The text passed in is composed before this runs, and so before the close can change the
    // server's last reply. It returns false so that callers can leave with it in one statement.
    const auto fail = [&](const QString& text) {
        ErrorMessage = text;
        file.close();
        FTPCloseHandle(State.openFileHandle, Events);
        return false;
    };
    // The file holds this transfer's bytes only, from its beginning.
    if (status = file.truncate(); !status.ok()) {
        return fail(FtpFormatError(State, title, status.description));
    }

    qint64 total = 0;
    bool stopped = false;
    Events.raiseFTPSessionGetProgress(remote, 0, size);
    QByteArray buffer;
    for (;;) {
        // A read shorter than the chunk is taken as the end of the file, so the loop relies on
        // full reads until then.
        status = Internet::readFile(State.openFileHandle, buffer, chunk);
        if (!status.ok()) {
            return fail(transferError(State,
                                      FtpBracketedTitle(QStringLiteral("Can't Get File"), local),
                                      "FTP Read Error", "FTP Read Error", tag, status.number));
        }
        // The host's own events run here, which is its chance to ask for a stop while a long
        // download is under way.
        platform::yieldToEventLoop();
        if (State.stopRequested) {
            // The bytes of this read are neither counted nor written.
            stopped = true;
            buffer.clear();
            break;
        }
        total += buffer.size();
        // The last, short piece is already counted in total but is written after the loop.
        if (buffer.size() < chunk) {
            break;
        }
        // A local file that takes no more (a full disk) fails the transfer.
        if (status = file.write(buffer); !status.ok()) {
            return fail(FtpFormatError(State, title, status.description));
        }
        Events.raiseFTPSessionGetProgress(remote, total, size);
    }
    // Empty after a stop, and when the file's length is a multiple of the chunk; there is then
    // nothing left to write.
    if (!buffer.isEmpty()) {
        if (status = file.write(buffer); !status.ok()) {
            return fail(FtpFormatError(State, title, status.description));
        }
    }
    State.stopped = stopped;
    // Reports the bytes received as the whole, since an ASCII transfer can deliver a count other
    // than the size found. A stopped download ends with such an event too, so only State.stopped
    // tells the two apart.
    Events.raiseFTPSessionGetProgress(remote, total, total);
    // The close can still report a failed write, so its status counts, but the remote handle is
    // closed before that status is acted on.
    status = file.close();
    FTPCloseHandle(State.openFileHandle, Events);
    if (!status.ok()) {
        ErrorMessage = FtpFormatError(State, title, status.description);
        return false;
    }
    return true;
}

bool FTPSessionGetBuffered(FTPSessionState& State, const FtpEvents& Events,
                           const QString& RemoteFile, const QString& LocalFile, bool AsciiFile,
                           QString& ErrorMessage, qint32 BufferSize) {
    return FtpSessionGetBufferedCore(State, Events, RemoteFile, LocalFile,
                                     AsciiFile ? FtpTransferType::Ascii : FtpTransferType::Binary,
                                     ErrorMessage, BufferSize);
}

// A local file of 25000 bytes with a BufferSize of 10000 goes out as 10000, 10000 and 5000, with
// progress at 0, 10000, 20000 and 25000. Once the loop has begun, a failure or a stop leaves a
// partial file on the server.
bool FTPSessionPutBuffered(FTPSessionState& State, const FtpEvents& Events,
                           const QString& LocalFile, const QString& RemoteFile, bool AsciiFile,
                           QString& ErrorMessage, qint32 BufferSize) {
    constexpr char tag[] = "FTPSessionPutBuffered";
    State.stopRequested = false;
    State.stopped = false;
    const QString local = platform::trimBlanks(LocalFile);
    const QString remote = platform::trimBlanks(RemoteFile);
    const QString title = FtpBracketedTitle(QStringLiteral("Can't Put File"), local);
    if (local.isEmpty()) {
        ErrorMessage = FtpFormatError(State, QStringLiteral("Can't Put File"),
                                      QStringLiteral("Local File has not been defined."));
        return false;
    }
    if (!FileExists(local)) {
        ErrorMessage = FtpFormatError(State, title, QStringLiteral("File does not exist."));
        return false;
    }
    const qint64 length = QFileInfo(local).size();
    if (length < 1) {
        ErrorMessage = FtpFormatError(State, title, QStringLiteral("File is empty."));
        return false;
    }
    if (BufferSize < 1 || length <= BufferSize) {
        return FTPSessionPut(State, LocalFile, RemoteFile, AsciiFile, ErrorMessage);
    }
    if (!FtpSessionReadyFor(State, title, remote, ErrorMessage)) {
        return false;
    }
    // The local file is opened first: opening the remote file for writing
    // empties the server's copy, which a local file that cannot be read must
    // not cost.
    platform::FileStream file;
    Status status = file.open(local, platform::FileStream::Mode::Read);
    if (!status.ok()) {
        ErrorMessage = FtpFormatError(State, title, status.description);
        return false;
    }
    status = Internet::ftpOpenFile(State.connectHandle, remote, Internet::Access::Write,
                                   AsciiFile ? FtpTransferType::Ascii : FtpTransferType::Binary,
                                   State.openFileHandle);
    if (!status.ok()) {
        ErrorMessage =
            transferError(State, title, "FTP Open Error", "FTP Open Error.", tag, status.number);
        return false;
    }
    const auto fail = [&](const QString& text) {
        ErrorMessage = text;
        file.close();
        FTPCloseHandle(State.openFileHandle, Events);
        return false;
    };
    const qint32 chunk = chunkOf(BufferSize);
    // Taken from the opened file, and from here on this value, not the earlier length, bounds the
    // loop.
    const qint64 total = file.size();
    qint64 sent = 0;
    bool interrupted = false;
    Events.raiseFTPSessionPutProgress(local, 0, total);
    QByteArray bytes;
    for (;;) {
        // The last piece is what remains: with 20000 of 25000 sent, 5000. The check below matters
        // only for a file found empty once opened, as a normal upload leaves the loop after its
        // last progress event.
        const qint64 n = qMin<qint64>(total - sent, chunk);
        if (n < 1) {
            break;
        }
        if (status = file.read(bytes, n); !status.ok()) {
            return fail(FtpFormatError(State, title + QStringLiteral(" - FTP Put Error"),
                                       status.description));
        }
        qint32 written = 0;
        status = Internet::writeFile(State.openFileHandle, bytes, written);
        if (!status.ok()) {
            return fail(
                transferError(State, title, "FTP Put Error", "FTP Put Error", tag, status.number));
        }
        // What was not taken is not sent again, so a short write fails the upload. A local read
        // that gave fewer than n bytes is caught here as well.
        if (written != n) {
            return fail(FtpFormatError(State, title, QStringLiteral("FTP Put Error")));
        }
        sent += written;
        Events.raiseFTPSessionPutProgress(local, sent, total);
        // Tested before the stop flag: a stop asked for during the last progress event comes too
        // late, and the upload still counts as complete.
        if (sent >= total) {
            break;
        }
        platform::yieldToEventLoop();
        if (State.stopRequested) {
            State.stopped = true;
            interrupted = true;
            break;
        }
    }
    file.close();
    // The server keeps what was sent. A complete upload is a success only
    // once the server has confirmed it (a full disk refuses it at the end).
    if (!interrupted) {
        status = Internet::finishFile(State.openFileHandle);
        if (!status.ok()) {
            return fail(
                transferError(State, title, "FTP Put Error", "FTP Put Error", tag, status.number));
        }
    }
    // Reached by complete and interrupted uploads alike; the failures above have closed the handle
    // in fail.
    FTPCloseHandle(State.openFileHandle, Events);
    if (interrupted) {
        ErrorMessage = FtpFormatError(State, title, QStringLiteral("Interrupted."));
        return false;
    }
    return true;
}

} // namespace common
