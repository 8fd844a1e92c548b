/*
 * Holds an exclusive flock() on a lock file, polling until it is free or the time is up. The open
 * descriptor is the lock: m_fd is set only once flock() has succeeded, and release(), which the
 * destructor also runs, gives both up.
 */
#include "platform/files/FileLock.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace platform {

FileLock::FileLock(const QString& lockPath) : m_path(lockPath) {}

FileLock::~FileLock()
{
    release();
}

Status FileLock::acquire(std::chrono::milliseconds timeout)
{
    // Locks are not counted: acquiring again succeeds at once, and a single release() ends the
    // hold.
    if (m_fd >= 0) {
        return Status::success();
    }
    const QByteArray native = QFile::encodeName(m_path);
    // O_CLOEXEC matters because a descriptor inherited by a started program would keep the lock
    // alive.
    const int fd = ::open(native.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        return statusFromErrno(ErrorKind::System, errno);
    }
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // A holder keeps the lock only for one read-modify-write of a small
    // file, so short sleeps between tries cost little and never block forever.
    auto pause = std::chrono::microseconds(200);
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        if (error == EINTR) {
            continue;
        }
        // A timeout of 0 still makes one try.
        if (error != EWOULDBLOCK || std::chrono::steady_clock::now() >= deadline) {
            ::close(fd);
            return error == EWOULDBLOCK ? Status::system(SystemError::SharingViolation)
                                        : statusFromErrno(ErrorKind::System, error);
        }
        std::this_thread::sleep_for(pause);
        // The pauses run 200, 400, 800, 1600, 3200 and then 5000 microseconds.
        pause = std::min(pause * 2, std::chrono::microseconds(5000));
    }
    m_fd = fd;
    return Status::success();
}

void FileLock::release()
{
    if (m_fd >= 0) {
        ::flock(m_fd, LOCK_UN);
        ::close(m_fd);
        m_fd = -1;
    }
}

} // namespace platform
