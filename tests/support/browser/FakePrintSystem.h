#pragma once

#include "platform/browser/PrintSystem.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace quarntest {

// The print system as a test wants it: a printer or none, a hand-over that
// works or is refused, or a server that never answers (every call waits until
// release()). It keeps what it was handed. The calls come on threads of the
// layer's own.
class FakePrintSystem : public platform::PrintSystemCalls {
public:
    struct Job {
        platform::PrintJob job;
        QByteArray pdf; // the file as it was handed over
    };

    // Set before a print; "" names no printer.
    void setPrinter(const QString& name);
    void setRefusal(const QString& reason);
    void setHanging(bool hanging);
    // Only the hand-over of jobs hangs; the printer is still found.
    void setJobsHanging(bool hanging);
    // Lets every waiting and later call answer.
    void release();

    QList<Job> jobs() const;
    int destinationQueries() const;
    // Jobs handed over so far, taken or still waiting.
    int submissions() const;

    platform::PrintDestination defaultDestination() override;
    QString submit(const platform::PrintJob& job) override;

private:
    void waitWhileHanging(std::unique_lock<std::mutex>& lock);

    mutable std::mutex m_mutex;
    std::condition_variable m_released;
    QString m_printer;
    QString m_refusal;
    bool m_hanging = false;
    bool m_jobsHanging = false;
    int m_submissions = 0;
    QList<Job> m_jobs;
    int m_queries = 0;
};

// While alive, the layer's print-system calls are a FakePrintSystem's; at the
// end its waiting calls are let go and the system's calls come back.
class PrintSystemDouble {
public:
    PrintSystemDouble();
    ~PrintSystemDouble();
    PrintSystemDouble(const PrintSystemDouble&) = delete;
    PrintSystemDouble& operator=(const PrintSystemDouble&) = delete;

    FakePrintSystem* operator->() const { return m_calls.get(); }
    FakePrintSystem& operator*() const { return *m_calls; }

private:
    std::shared_ptr<FakePrintSystem> m_calls;
};

} // namespace quarntest
