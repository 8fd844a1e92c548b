/*
 * Wraps one file descriptor for reading or writing in chunks and turns errno values into runtime
 * errors. open() must succeed first; without it read(), write() and truncate() fail with EBADF.
 * m_created and m_path outlive close(), so discardCreated() can still remove a new file after a
 * failed transfer.
 */
#include "platform/files/FileStream.h"

#include "platform/files/AtomicFile.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

Status fromErrno(int error) {
    return statusFromErrno(ErrorKind::Runtime, error);
}

} // namespace

FileStream::~FileStream() {
    close();
}

Status FileStream::open(const QString& path, Mode mode) {
    close();
    m_path = path;
    m_created = false;
    const QByteArray native = QFile::encodeName(path);
    if (native.isEmpty()) {
        return fromErrno(ENOENT);
    }
    if (mode == Mode::Read) {
        // Not blocking: a named pipe must not hang the caller.
        m_fd = ::open(native.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        // The flag was wanted for the opening alone; read() expects a descriptor that waits for
        // its data.
        if (m_fd >= 0) {
            ::fcntl(m_fd, F_SETFL, ::fcntl(m_fd, F_GETFL) & ~O_NONBLOCK);
        }
    } else {
        // Tries an existing file first and creates one only when it is missing. O_EXCL makes
        // m_created certain: it is set only if this very call made the file, so discardCreated()
        // cannot delete someone else's.
        m_fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC);
        if (m_fd < 0 && errno == ENOENT) {
            m_fd = ::open(native.constData(), O_WRONLY | O_CLOEXEC | O_CREAT | O_EXCL, 0666);
            m_created = m_fd >= 0;
        }
    }
    if (m_fd < 0) {
        return pathStatusFromErrno(ErrorKind::Runtime, errno, native);
    }
    // Opening a folder for reading succeeds, so it has to be refused here.
    struct stat st;
    if (::fstat(m_fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        close();
        return fromErrno(EISDIR);
    }
    return Status::success();
}

qint64 FileStream::size() const {
    struct stat st;
    return m_fd >= 0 && ::fstat(m_fd, &st) == 0 ? qint64(st.st_size) : 0;
}

Status FileStream::truncate() {
    if (m_fd < 0) {
        return fromErrno(EBADF);
    }
    // ftruncate() leaves the position where it was; without the seek the next write would start
    // there and leave a gap of zero bytes before it.
    if (::ftruncate(m_fd, 0) != 0 || ::lseek(m_fd, 0, SEEK_SET) < 0) {
        return fromErrno(errno);
    }
    return Status::success();
}

Status FileStream::read(QByteArray& buffer, qint64 size) {
    buffer.clear();
    if (m_fd < 0) {
        return fromErrno(EBADF);
    }
    // A negative size counts as 0, which succeeds with an empty buffer.
    buffer.resize(qsizetype(qMax<qint64>(0, size)));
    qsizetype got = 0;
    while (got < buffer.size()) {
        const ssize_t n = ::read(m_fd, buffer.data() + got, size_t(buffer.size() - got));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            const int error = errno;
            buffer.clear();
            return fromErrno(error);
        }
        if (n == 0) {
            // With 100 bytes asked and 30 left, the buffer keeps those 30 and the status tells of
            // the end.
            buffer.truncate(got);
            return Status::runtime(RuntimeError::InputPastEnd);
        }
        got += n;
    }
    return Status::success();
}

Status FileStream::write(QByteArrayView bytes) {
    if (m_fd < 0) {
        return fromErrno(EBADF);
    }
    if (!writeAllToDescriptor(m_fd, bytes.data(), bytes.size())) {
        return fromErrno(errno);
    }
    return Status::success();
}

Status FileStream::close() {
    if (m_fd < 0) {
        return Status::success();
    }
    const int fd = m_fd;
    // Cleared whatever close() returns, so the descriptor is not closed twice.
    m_fd = -1;
    // A written file's last error (a full disk on a network folder) may come
    // only now.
    return ::close(fd) == 0 ? Status::success() : fromErrno(errno);
}

void FileStream::discardCreated() {
    close();
    if (m_created) {
        ::unlink(QFile::encodeName(m_path).constData());
        m_created = false;
    }
}

} // namespace platform
