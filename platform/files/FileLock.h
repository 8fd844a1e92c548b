#pragma once

#include "platform/runtime/ErrorTable.h"

#include <QString>

#include <chrono>

namespace platform {

// An exclusive lock between processes, held on a lock file beside the file it
// guards. The operating system drops the lock when its holder ends, so a
// crashed program never leaves the file locked; the lock file itself stays.
class FileLock {
public:
    explicit FileLock(const QString& lockPath);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    // Waits for the lock (sleeping between tries) up to `timeout`; a failure
    // comes back in the system's numbering (32 when another holder kept it).
    Status acquire(std::chrono::milliseconds timeout);
    void release();
    bool isHeld() const { return m_fd >= 0; }

private:
    QString m_path;
    int m_fd = -1;
};

} // namespace platform
