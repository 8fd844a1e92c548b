#pragma once

#include "tests/support/TestSupport.h"

#include <QByteArray>
#include <QString>

namespace quarntest {

// Points XDG_CONFIG_HOME (and so the per-user registry file) at a fresh
// folder for one test and back when it goes.
class ScopedConfigHome {
public:
    ScopedConfigHome() : m_previous(qgetenv("XDG_CONFIG_HOME"))
    {
        qputenv("XDG_CONFIG_HOME", m_dir.path().toLocal8Bit());
    }
    ~ScopedConfigHome() { qputenv("XDG_CONFIG_HOME", m_previous); }
    ScopedConfigHome(const ScopedConfigHome&) = delete;
    ScopedConfigHome& operator=(const ScopedConfigHome&) = delete;

    QString path() const { return m_dir.path(); }

private:
    QByteArray m_previous;
    TempDir m_dir;
};

} // namespace quarntest
