#include "platform/runtime/TerminationSignals.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <csignal>

using platform::TerminationSignals;

namespace {

// The handler of a signal as it stands now.
void (*actionOf(int signalNumber))(int)
{
    struct sigaction current = {};
    ::sigaction(signalNumber, nullptr, &current);
    return current.sa_handler;
}

constexpr int kEndSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The three with their default action for one test (a shell may have started
// the tests with some of them ignored), and back afterwards.
class DefaultEndActions {
public:
    DefaultEndActions()
    {
        for (int i = 0; i < 3; ++i) {
            m_saved[i] = ::signal(kEndSignals[i], SIG_DFL);
        }
    }
    ~DefaultEndActions()
    {
        for (int i = 0; i < 3; ++i) {
            ::signal(kEndSignals[i], m_saved[i]);
        }
    }
    DefaultEndActions(const DefaultEndActions&) = delete;
    DefaultEndActions& operator=(const DefaultEndActions&) = delete;

private:
    void (*m_saved[3])(int) = {};
};

} // namespace

// A real signal raised in this process: the first becomes the request, and
// from then on each of the three has its default action again, so that a
// second one would end the program at once. The object's end puts back what
// it found.
TEST(TerminationSignals, TheFirstSignalIsARequestAndTheNextOneWouldEndTheProgram)
{
    struct Row {
        const char* name;
        int signalNumber;
    };
    const Row rows[] = {{"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}, {"SIGINT", SIGINT}};
    const DefaultEndActions defaults;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        {
            TerminationSignals termination;
            int requested = 0;
            QObject::connect(&termination, &TerminationSignals::terminationRequested,
                             [&requested](int signalNumber) { requested = signalNumber; });
            for (const int other : kEndSignals) {
                ASSERT_NE(actionOf(other), SIG_DFL);
            }
            ASSERT_EQ(::raise(row.signalNumber), 0);
            for (const int other : kEndSignals) {
                EXPECT_EQ(actionOf(other), SIG_DFL);
            }
            ASSERT_TRUE(quarntest::waitUntil([&requested] { return requested != 0; }));
            EXPECT_EQ(requested, row.signalNumber);
        }
        for (const int other : kEndSignals) {
            EXPECT_EQ(actionOf(other), SIG_DFL);
        }
    }
}

TEST(TerminationSignals, ASignalIgnoredBeforeStaysIgnored)
{
    const DefaultEndActions defaults;
    ::signal(SIGHUP, SIG_IGN);
    {
        TerminationSignals termination;
        EXPECT_EQ(actionOf(SIGHUP), SIG_IGN);
        EXPECT_NE(actionOf(SIGTERM), SIG_DFL);
        // Ignored, so this reaches no one and ends nothing.
        ASSERT_EQ(::raise(SIGHUP), 0);
        EXPECT_NE(actionOf(SIGTERM), SIG_DFL);
    }
    EXPECT_EQ(actionOf(SIGHUP), SIG_IGN);
    EXPECT_EQ(actionOf(SIGTERM), SIG_DFL);
}
