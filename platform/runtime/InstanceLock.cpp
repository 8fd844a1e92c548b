#include "platform/runtime/InstanceLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace platform {

InstanceLock::InstanceLock(const QString& name)
{
    const QString program = name.isEmpty() ? QCoreApplication::applicationName() : name;
    m_lock = std::make_unique<QLockFile>(lockPath(program));
    // A running holder keeps its lock however old it is; only a lock whose
    // process is gone counts as stale.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(0)) {
        return;
    }
    // Another copy holds it, or the folder cannot take a lock file at all: a
    // program that cannot tell runs as the first copy.
    m_PrevInstance = m_lock->error() == QLockFile::LockFailedError;
}

InstanceLock::~InstanceLock() = default;

bool InstanceLock::isHeld() const
{
    return m_lock && m_lock->isLocked();
}

QString InstanceLock::lockPath(const QString& name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) {
        folder = QDir::tempPath();
    }
    return folder + QLatin1Char('/') + name + QStringLiteral(".lock");
}

} // namespace platform
