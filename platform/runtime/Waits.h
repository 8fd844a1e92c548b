#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

// Waits that keep the program alive: the event loop runs while they wait, so
// timers, events and input are handled (and may re-enter the caller). The
// time is measured on a monotonic clock; nothing spins.
namespace platform {

// Waits `milliseconds` (0 and below: handles what is pending and returns).
void waitMilliseconds(qint64 milliseconds);

// Milliseconds since an arbitrary fixed point, from the monotonic clock.
qint64 monotonicMilliseconds();

// Yielding to the event loop in the middle of work: what is pending (input,
// timers, posted events, a Stop) is handled, then the caller goes on. Every
// member that yields calls one of the two below, never processEvents itself.

// Runs the event loop once, whatever the time since it last ran: the yield
// where a host counts the yields one by one (an FTP find's entries, a mask
// operation's files, a transfer's chunks).
void yieldToEventLoop();

// The yield of a run that yields per line, row, record or entry (readers,
// writers, page and table builders). The first yield of a run always runs
// the event loop; a later one runs it only once a millisecond has passed
// since it last ran. So a long run pays for the loop at most a thousand times
// a second, while a click, a timer or a Stop is still handled within a
// millisecond. (The clock is read on every yield while yields come slowly;
// while they come fast, on every few, at most 16 apart and never more than
// about an eighth of a millisecond apart.) The caller tests its stop flag after every yield,
// whether the loop ran or not, so it stops at the same points as with an unpaced yield. One object
// per run:
//
//     platform::PacedYield yield;
//     for (qint32 row = 1; row <= Rows; ++row) {
//         ...
//         yield();
//         if (StopFlag) {
//             break;
//         }
//     }
class PacedYield {
public:
    // True when the event loop ran.
    bool operator()();
    // True when the next yield will run the loop: what a run would paint
    // before it is then worth updating.
    bool due() const;

    static constexpr qint64 kLoopIntervalNs = 1000 * 1000;

private:
    static constexpr qint64 kLookIntervalNs = kLoopIntervalNs / 8;
    static constexpr qint64 kMostCallsUnseen = 16;

    QElapsedTimer m_sinceLoop; // invalid until the first yield
    qint32 m_calls = 0;        // yields since the loop ran
    qint32 m_nextLook = 1;     // the yield at which the clock is read next
};

} // namespace platform
