/*
 * Counts renames onto one file name by watching its folder with inotify; events queue in the
 * kernel until count() reads them.
 */
#include "tests/support/FileReplacements.h"

#include <QFile>
#include <QFileInfo>

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace quarntest {

FileReplacements::FileReplacements(const QString& path) : m_name(QFileInfo(path).fileName())
{
    // Non-blocking, so that count() stops when the queue is empty instead of waiting.
    m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (m_fd >= 0 &&
        ::inotify_add_watch(m_fd, QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                            IN_MOVED_FROM | IN_MOVED_TO) < 0) {
        ::close(m_fd);
        // Marks the watch as failed, which count() reports as -1.
        m_fd = -1;
    }
}

FileReplacements::~FileReplacements()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

int FileReplacements::count()
{
    if (m_fd < 0) {
        return -1;
    }
    // The temporaries' moves are watched too: each has another name, so the
    // kernel never merges two replacements of the file into one event.
    alignas(inotify_event) char buffer[4096];
    // Reads until nothing is left; the total is kept in m_count, so repeated calls add only new
    // events.
    for (;;) {
        const ssize_t size = ::read(m_fd, buffer, sizeof buffer);
        if (size <= 0) {
            break;
        }
        for (ssize_t at = 0; at < size;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if ((event->mask & IN_MOVED_TO) && event->len > 0 &&
                QFile::decodeName(event->name) == m_name) {
                ++m_count;
            }
            // Events vary in size: len covers the name with its padding.
            at += ssize_t(sizeof(inotify_event) + event->len);
        }
    }
    return m_count;
}

} // namespace quarntest
