/*
 * Answers print calls with what a test has set and records them. One mutex guards the state,
 * because tests read and change it while calls wait on other threads. A call counts itself, waits
 * on m_released while it is meant to hang, and then answers with the settings of that moment.
 */
#include "tests/support/browser/FakePrintSystem.h"

#include <QFile>
#include <QPageLayout>
#include <QPageSize>

namespace quarntest {

void FakePrintSystem::setPrinter(const QString& name)
{
    std::lock_guard lock(m_mutex);
    m_printer = name;
}

void FakePrintSystem::setRefusal(const QString& reason)
{
    std::lock_guard lock(m_mutex);
    m_refusal = reason;
}

void FakePrintSystem::setHanging(bool hanging)
{
    std::lock_guard lock(m_mutex);
    // Wakes nobody; calls already waiting are let go by release().
    m_hanging = hanging;
}

void FakePrintSystem::setJobsHanging(bool hanging)
{
    std::lock_guard lock(m_mutex);
    m_jobsHanging = hanging;
}

void FakePrintSystem::release()
{
    {
        std::lock_guard lock(m_mutex);
        m_hanging = false;
        m_jobsHanging = false;
    }
    // Notified after the lock is dropped, so woken calls can take the mutex at once.
    m_released.notify_all();
}

QList<FakePrintSystem::Job> FakePrintSystem::jobs() const
{
    std::lock_guard lock(m_mutex);
    return m_jobs;
}

int FakePrintSystem::destinationQueries() const
{
    std::lock_guard lock(m_mutex);
    return m_queries;
}

int FakePrintSystem::submissions() const
{
    std::lock_guard lock(m_mutex);
    return m_submissions;
}

void FakePrintSystem::waitWhileHanging(std::unique_lock<std::mutex>& lock)
{
    // The wait gives up the mutex, so setters and release() can get in meanwhile.
    m_released.wait(lock, [this] { return !m_hanging; });
}

platform::PrintDestination FakePrintSystem::defaultDestination()
{
    std::unique_lock lock(m_mutex);
    // Counted before the wait, so a test can see that a hanging query has arrived.
    ++m_queries;
    waitWhileHanging(lock);
    if (m_printer.isEmpty()) {
        return {};
    }
    // A Letter printer, so that its paper shows in what it prints.
    return {m_printer,
            QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                        QMarginsF(18, 18, 18, 18), QPageLayout::Point),
            600};
}

QString FakePrintSystem::submit(const platform::PrintJob& job)
{
    // Read before any waiting, so the bytes are those at hand-over even if the file goes later.
    QFile file(job.pdfFile);
    const QByteArray pdf = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    std::unique_lock lock(m_mutex);
    ++m_submissions;
    m_released.wait(lock, [this] { return !m_hanging && !m_jobsHanging; });
    // A refused job is recorded as well.
    m_jobs.append({job, pdf});
    return m_refusal;
}

PrintSystemDouble::PrintSystemDouble() : m_calls(std::make_shared<FakePrintSystem>())
{
    platform::setPrintSystemCalls(m_calls);
}

PrintSystemDouble::~PrintSystemDouble()
{
    platform::setPrintSystemCalls(nullptr);
    m_calls->release();
}

} // namespace quarntest
