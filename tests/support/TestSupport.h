#pragma once

#include "platform/runtime/StringTable.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

namespace quarntest {

// The folder under which the test main put XDG_CONFIG_HOME and TMPDIR.
QString testRoot();

// A fresh folder for one test, removed when the object goes.
class TempDir {
public:
    TempDir();
    QString path() const { return m_dir.path(); }
    // path() + "/" + name
    QString file(const QString& name) const;

private:
    QTemporaryDir m_dir;
};

// Test fixture files: tests/fixtures/<name>.
QString fixture(const QString& name);

// Bytes of a file ("" when it cannot be read) and writing raw bytes.
QByteArray readAll(const QString& path);
void writeAll(const QString& path, const QByteArray& bytes);

// The text of a PDF file as pdftotext gives it, all pages or pages first to
// last (from 1); "" when it cannot be read.
QString pdfText(const QString& path, int firstPage = 0, int lastPage = 0);

// A table of the rows given, from (1, 1), as wide as the widest row.
platform::StringTable stringTable(const QList<QStringList>& rows);

// Runs the event loop until `done` is true or the time is up; true when done.
bool waitUntil(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(10));

// While alive, measures how long the event loop went without running: a
// timer ticks every few milliseconds, and the longest gap between two ticks
// (or since the last one) is the time the user-interface thread was held.
class EventLoopHeartbeat {
public:
    EventLoopHeartbeat();
    ~EventLoopHeartbeat();
    EventLoopHeartbeat(const EventLoopHeartbeat&) = delete;
    EventLoopHeartbeat& operator=(const EventLoopHeartbeat&) = delete;

    std::chrono::milliseconds longestGap() const;

private:
    struct Beats;
    std::unique_ptr<Beats> m_beats;
};

// While alive, warnings whose text contains `pattern` do not fail the test.
class AllowWarning {
public:
    explicit AllowWarning(const QString& pattern);
    ~AllowWarning();
    AllowWarning(const AllowWarning&) = delete;
    AllowWarning& operator=(const AllowWarning&) = delete;

private:
    QString m_pattern;
};

// Warnings seen since the last call (also those allowed), and forgets them.
QStringList takeWarnings();

// While alive, files may grow to `bytes` and no further (a limit that holds
// for root too), so that a write runs out of room.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    qint64 m_saved = 0;
    void (*m_signal)(int) = nullptr;
};

// While alive, platform::Beep() is counted instead of sounded.
class BeepCounter {
public:
    BeepCounter();
    ~BeepCounter();
    BeepCounter(const BeepCounter&) = delete;
    BeepCounter& operator=(const BeepCounter&) = delete;

    int count() const { return m_count; }

private:
    int m_count = 0;
};

} // namespace quarntest
