/*
 * Gives tests their files, tables, event-loop waiting and scoped changes to process-wide state.
 * The warning lists are shared with the test main's message handler, which fills one and matches
 * against the other. AllowWarning, FileSizeLimit and BeepCounter change something when built and
 * undo it when destroyed, so each must live exactly as long as the code it covers.
 * EventLoopHeartbeat and waitUntil rely on timers and so on an event loop running in the calling
 * thread.
 */
#include "tests/support/TestSupport.h"

#include "platform/runtime/Beep.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <QElapsedTimer>

#include <algorithm>
#include <csignal>
#include <sys/resource.h>

namespace quarntest {

namespace detail {
// Built on first use, so the order of static initialisation across files does not matter. The test
// main declares both functions itself, so a changed signature must be changed there too.
QStringList& allowedPatterns()
{
    static QStringList patterns;
    return patterns;
}
QStringList& seenWarnings()
{
    static QStringList warnings;
    return warnings;
}
} // namespace detail

struct EventLoopHeartbeat::Beats {
    QTimer timer;
    QElapsedTimer sinceLast;
    qint64 longest = 0;
};

EventLoopHeartbeat::EventLoopHeartbeat() : m_beats(std::make_unique<Beats>())
{
    Beats* beats = m_beats.get();
    beats->timer.setInterval(10);
    // restart() returns the time since the last tick and starts anew: ticks at 10 ms and 250 ms
    // record 10, then 240.
    QObject::connect(&beats->timer, &QTimer::timeout, &beats->timer, [beats] {
        beats->longest = std::max(beats->longest, beats->sinceLast.restart());
    });
    beats->sinceLast.start();
    beats->timer.start();
}

EventLoopHeartbeat::~EventLoopHeartbeat() = default;

std::chrono::milliseconds EventLoopHeartbeat::longestGap() const
{
    // The gap still open counts too, so a call straight after a blocking step sees it before the
    // next tick has run.
    return std::chrono::milliseconds(std::max(m_beats->longest, m_beats->sinceLast.elapsed()));
}

QString testRoot()
{
    return qEnvironmentVariable("QUARN_TEST_ROOT");
}

TempDir::TempDir() : m_dir(testRoot() + QStringLiteral("/t-XXXXXX")) {}

QString TempDir::file(const QString& name) const
{
    return m_dir.path() + QLatin1Char('/') + name;
}

QString fixture(const QString& name)
{
    QString root = qEnvironmentVariable("QUARN_FIXTURES");
    if (root.isEmpty()) {
        root = QStringLiteral(QUARN_FIXTURES_DIR);
    }
    return root + QLatin1Char('/') + name;
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(bytes);
    }
}

QString pdfText(const QString& path, int firstPage, int lastPage)
{
    QStringList arguments;
    if (firstPage > 0) {
        arguments << QStringLiteral("-f") << QString::number(firstPage);
    }
    if (lastPage > 0) {
        arguments << QStringLiteral("-l") << QString::number(lastPage);
    }
    // The final dash sends the text to standard output, where it is read below.
    arguments << QStringLiteral("-enc") << QStringLiteral("UTF-8") << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    // This also fails when pdftotext cannot be started, so a missing program gives an empty text
    // like an unreadable file.
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

platform::StringTable stringTable(const QList<QStringList>& rows)
{
    qsizetype columns = 0;
    for (const QStringList& row : rows) {
        columns = std::max(columns, row.size());
    }
    platform::StringTable table(rows.size(), columns);
    for (qsizetype r = 0; r < rows.size(); ++r) {
        for (qsizetype c = 0; c < rows[r].size(); ++c) {
            // Table indices start at 1. Cells past the end of a short row are not set.
            table.setValue(r + 1, c + 1, rows[r][c]);
        }
    }
    return table;
}

bool waitUntil(const std::function<bool()>& done, std::chrono::milliseconds timeout)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that is already true needs no event loop,
    // and one met in the last slice still counts as done.
    while (!done()) {
        if (clock.elapsed() >= timeout.count()) {
            return false;
        }
        // Events run in slices of about 10 ms, after which the condition is tested again.
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return true;
}

AllowWarning::AllowWarning(const QString& pattern) : m_pattern(pattern)
{
    detail::allowedPatterns().append(pattern);
}

AllowWarning::~AllowWarning()
{
    // Only one entry goes, so an outer AllowWarning with the same pattern stays in force.
    detail::allowedPatterns().removeOne(m_pattern);
}

QStringList takeWarnings()
{
    QStringList seen;
    seen.swap(detail::seenWarnings());
    return seen;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    m_saved = qint64(limit.rlim_cur);
    // Past the limit a write fails instead of ending the process.
    m_signal = ::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays, which lets the destructor raise the
    // soft one again.
    limit.rlim_cur = rlim_t(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    struct rlimit limit {};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_saved);
    ::setrlimit(RLIMIT_FSIZE, &limit);
    ::signal(SIGXFSZ, m_signal);
}

BeepCounter::BeepCounter()
{
    // The hook holds this object's address, so the destructor has to clear it.
    platform::setBeepHook([this] { ++m_count; });
}

BeepCounter::~BeepCounter()
{
    platform::setBeepHook({});
}

} // namespace quarntest
