#include "platform/runtime/TerminationSignals.h"

#include <QSocketNotifier>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr std::array kSignals{SIGTERM, SIGHUP, SIGINT};

// What the handler touches: only lock-free atomics, written before the
// handlers go in and after they are out.
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<int> g_wakeFd{-1};
std::array<std::atomic<bool>, kSignals.size()> g_handled{};
std::array<struct sigaction, kSignals.size()> g_previous{};

void setDefaultAction(int signalNumber)
{
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    ::sigaction(signalNumber, &action, nullptr);
}

// Runs in whatever thread the signal lands on, so it only makes async-signal-
// safe calls: the default actions go back (a second signal then ends the
// program at once) and one byte tells the user-interface thread.
extern "C" void onTerminationSignal(int signalNumber)
{
    const int savedErrno = errno;
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (g_handled[i].load()) {
            setDefaultAction(kSignals[i]);
        }
    }
    const int fd = g_wakeFd.load();
    if (fd >= 0) {
        const auto byte = static_cast<unsigned char>(signalNumber);
        // The pipe does not block; a full one already holds a request.
        [[maybe_unused]] const ssize_t written = ::write(fd, &byte, 1);
    }
    errno = savedErrno;
}

} // namespace

TerminationSignals::TerminationSignals(QObject* parent) : QObject(parent)
{
    if (g_wakeFd.load() >= 0) {
        qWarning("%s:%d: a second TerminationSignals; the first keeps the signals", __FILE__,
                 __LINE__);
        return;
    }
    int fds[2] = {-1, -1};
    if (::pipe2(fds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    m_readFd = fds[0];
    g_wakeFd.store(fds[1]);
    m_notifier = new QSocketNotifier(qintptr(m_readFd), QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &TerminationSignals::readRequests);

    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        struct sigaction previous = {};
        if (::sigaction(kSignals[i], nullptr, &previous) != 0 ||
            (!(previous.sa_flags & SA_SIGINFO) && previous.sa_handler == SIG_IGN)) {
            continue;
        }
        g_previous[i] = previous;
        g_handled[i].store(true);
        struct sigaction action = {};
        action.sa_handler = onTerminationSignal;
        sigemptyset(&action.sa_mask);
        // The handler puts the default actions back for all three, so none of
        // them may interrupt it half-way.
        for (const int other : kSignals) {
            sigaddset(&action.sa_mask, other);
        }
        action.sa_flags = SA_RESTART;
        if (::sigaction(kSignals[i], &action, nullptr) != 0) {
            g_handled[i].store(false);
        }
    }
}

TerminationSignals::~TerminationSignals()
{
    if (!m_notifier) {
        return;
    }
    // The old actions go back before the pipe closes, so that no handler
    // writes into a descriptor that may be reused.
    for (std::size_t i = 0; i < kSignals.size(); ++i) {
        if (g_handled[i].exchange(false)) {
            ::sigaction(kSignals[i], &g_previous[i], nullptr);
        }
    }
    const int writeFd = g_wakeFd.exchange(-1);
    delete m_notifier;
    m_notifier = nullptr;
    ::close(writeFd);
    ::close(m_readFd);
}

void TerminationSignals::readRequests()
{
    unsigned char bytes[16];
    ssize_t count = 0;
    int first = 0;
    while ((count = ::read(m_readFd, bytes, sizeof bytes)) > 0 || (count < 0 && errno == EINTR)) {
        if (count > 0 && first == 0) {
            first = bytes[0];
        }
    }
    if (first != 0) {
        emit terminationRequested(first);
    }
}

} // namespace platform
