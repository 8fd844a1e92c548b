#include "platform/runtime/Waits.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <thread>

namespace platform {

void waitMilliseconds(qint64 milliseconds) {
    if (QCoreApplication::instance() == nullptr) {
        // Nothing to keep alive before the application exists.
        std::this_thread::sleep_for(std::chrono::milliseconds(qMax<qint64>(0, milliseconds)));
        return;
    }
    if (milliseconds <= 0) {
        yieldToEventLoop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // A timer may fire a little early, and a nested wait started from inside
    // this one may end it late: go on until the clock says the time is up.
    for (qint64 left = milliseconds; left > 0; left = milliseconds - clock.elapsed()) {
        timer.start(std::chrono::milliseconds(left));
        loop.exec();
    }
}

void yieldToEventLoop()
{
    QCoreApplication::processEvents();
}

bool PacedYield::operator()()
{
    if (m_sinceLoop.isValid()) {
        if (++m_calls < m_nextLook) {
            return false;
        }
        const qint64 elapsed = m_sinceLoop.nsecsElapsed();
        if (elapsed < kLoopIntervalNs) {
            // Reading the clock costs more than a short step of work: look
            // again after about an eighth of the interval, at the rate the
            // yields have come so far.
            const qint64 perCall = std::max<qint64>(1, elapsed / m_calls);
            m_nextLook = m_calls +
                         qint32(std::clamp<qint64>(kLookIntervalNs / perCall, 1, kMostCallsUnseen));
            return false;
        }
    }
    yieldToEventLoop();
    // From the loop's end: a loop that took long does not make the next
    // yield run it again at once.
    m_sinceLoop.start();
    m_calls = 0;
    m_nextLook = 1;
    return true;
}

bool PacedYield::due() const
{
    return !m_sinceLoop.isValid() ||
           (m_calls + 1 >= m_nextLook && m_sinceLoop.nsecsElapsed() >= kLoopIntervalNs);
}

qint64 monotonicMilliseconds() {
    static QElapsedTimer clock = [] {
        QElapsedTimer started;
        started.start();
        return started;
    }();
    return clock.elapsed();
}

} // namespace platform
