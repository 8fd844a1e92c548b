#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace platform {

// The previous-instance flag of a running program: the first copy of a program
// holds a lock file in the user's runtime folder for as long as the lock object
// lives, and a later copy finds it held. Taking the lock never waits. A lock
// left by a copy that ended without removing it (a crash, a kill) belongs to
// no running process and is taken over.
class InstanceLock {
public:
    // The lock of the program `name`; an empty name is the application's name.
    explicit InstanceLock(const QString& name = QString());
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    // True when another running copy held the lock when this object was made.
    bool PrevInstance() const { return m_PrevInstance; }
    bool isHeld() const;

    // The lock file of the program `name` in the user's runtime folder.
    static QString lockPath(const QString& name);

private:
    std::unique_ptr<QLockFile> m_lock;
    bool m_PrevInstance = false;
};

} // namespace platform
