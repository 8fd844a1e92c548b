/*
 * Pins down the helpers for trimming, durations, month ends, time texts, character counts, error
 * texts and waiting. The text and date helpers are checked with tables of rows, and SCOPED_TRACE
 * names the row in a failure. The waiting tests measure real time: their lower limits are the
 * promise being tested, while the upper ones leave room for a busy machine.
 */
#include "common/SystemUtilities.h"

#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <ctime>

using common::Variant;

TEST(SystemUtilities, TrimsLineBreaksAndControlCharactersByVariant) {
    struct Row {
        const char* name;
        const char* in;
        const char* registerOut;
        const char* webHelpOut;
    };
    // The default variant strips blanks and control characters from both ends. WebHelp strips only
    // blanks, CR and LF, and stops at anything else: from " \r\n\t\x02 " it leaves the tab and the
    // \x02, where the default leaves nothing.
    const Row rows[] = {
        {"tab and line feed at the end", "reply\t\n", "reply", "reply\t"},
        {"CR LF both ends", "\r\n 226 done \r\n", "226 done", "226 done"},
        {"blanks then controls", "  \x01x\x1f  ", "x", "\x01x\x1f"},
        {"inner breaks stay", "a\r\nb", "a\r\nb", "a\r\nb"},
        {"only controls", " \r\n\t\x02 ", "", "\t\x02"},
        {"empty", "", "", ""},
        {"tab at the start", "\tx", "x", "\tx"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QString in = QString::fromLatin1(row.in);
        EXPECT_EQ(common::TrimCrLf(in), QString::fromLatin1(row.registerOut));
        EXPECT_EQ(common::TrimCrLf(in, Variant::WebHelp), QString::fromLatin1(row.webHelpOut));
    }
}

TEST(SystemUtilities, WritesDurationTexts) {
    struct Row {
        qint32 count;
        const char* minutesSeconds;
        const char* hoursMinutesSeconds;
    };
    // Minutes do not carry over into hours in the first form: 3661 is 61 * 60 + 1, so "61:01",
    // against "1:01:01" in the second. Hours do not carry over into days either, so 90061 gives
    // "25:01:01".
    const Row rows[] = {
        {0, "0:00", "0:00"},
        {5, "0:05", "0:05"},
        {59, "0:59", "0:59"},
        {60, "1:00", "1:00"},
        {75, "1:15", "1:15"},
        {600, "10:00", "10:00"},
        {3599, "59:59", "59:59"},
        {3600, "60:00", "1:00:00"},
        {3605, "60:05", "1:00:05"},
        {3661, "61:01", "1:01:01"},
        {90061, "1501:01", "25:01:01"},
        {-5, "0:00", "0:00"}, // counts below zero show as zero
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.count);
        EXPECT_EQ(common::MinutesSeconds(row.count), QLatin1String(row.minutesSeconds));
        // HoursMinutes splits its count by 60 just as MinutesSeconds does. Only the caller's unit
        // differs, so 125 minutes read "2:05".
        EXPECT_EQ(common::HoursMinutes(row.count), QLatin1String(row.minutesSeconds));
        EXPECT_EQ(common::HoursMinutesSeconds(row.count), QLatin1String(row.hoursMinutesSeconds));
    }
    EXPECT_EQ(common::HoursMinutes(125), QLatin1String("2:05"));
}

TEST(SystemUtilities, FindsTheLastDateOfAMonth) {
    struct Row {
        qint32 month;
        qint32 year;
        QDate expected;
    };
    // Months below 1 count back into the year before: 0 is December and -1 is November. Months
    // above 12 do not count on, so 13 and 20 both end in December of the given year. The two
    // extreme rows give a null date instead of a corrected one.
    const Row rows[] = {
        {2, 2024, QDate(2024, 2, 29)},
        {2, 2023, QDate(2023, 2, 28)},
        {12, 2023, QDate(2023, 12, 31)},
        {4, 2023, QDate(2023, 4, 30)},
        {13, 2023, QDate(2023, 12, 31)}, // past December: January of the next year, less a day
        {20, 2023, QDate(2023, 12, 31)},
        {0, 2023, QDate(2022, 12, 31)},
        {-1, 2023, QDate(2022, 11, 30)},
        {40000, 2023, QDate()},
        {1, 70000, QDate()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.month << "/" << row.year);
        EXPECT_EQ(common::LastDateInMonth(row.month, row.year), row.expected);
    }
}

TEST(SystemUtilities, TellsTimeTexts) {
    struct Row {
        const char* in;
        const char* delimiter;
        bool expected;
    };
    // A time text needs a delimiter of exactly one character and something on both sides of each
    // one. Outer blanks are ignored. The parts need not be digits, so "a:b" passes.
    const Row rows[] = {
        {"1:30", ":", true},    {"12:5", ":", true}, {"10:20:30", ":", true}, {"a:b", ":", true},
        {" 1:30 ", ":", true},  {"130", ":", false}, {":30", ":", false},     {"1:", ":", false},
        {"1::30", ":", false},  {"   ", ":", false}, {"", ":", false},        {"1.30", ".", true},
        {"1::30", "::", false}, {"1:30", "", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << '"' << row.in << "\" / " << row.delimiter);
        EXPECT_EQ(common::IsTime(QLatin1String(row.in), QLatin1String(row.delimiter)),
                  row.expected);
    }
}

TEST(SystemUtilities, CountsCharacters) {
    struct Row {
        const char* in;
        const char* characters;
        bool ignoreCase;
        bool repeatAsOne;
        qint32 expected;
    };
    // The count is a sum over the listed characters, and runs are joined per character. In the
    // last row the slashes form two runs and the backslashes two more, which makes 4.
    const Row rows[] = {
        {"abcabc", "ac", false, false, 4},
        {"a//b/c", "/", false, true, 2},
        {"a//b/c", "/", false, false, 3},
        {"Aa", "a", true, false, 2},
        {"Aa", "a", false, false, 1},
        {"aAa", "a", true, true, 1},
        {"abc", "aa", false, false, 2}, // a character named twice counts twice
        {"", "a", false, false, 0},
        {"abc", "", false, false, 0},
        {"\\\\x\\y/z//", "/\\", false, true, 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.in << " / " << row.characters);
        EXPECT_EQ(common::StringCountCharacters(QLatin1String(row.in),
                                                QLatin1String(row.characters), row.ignoreCase,
                                                row.repeatAsOne),
                  row.expected);
    }
}

TEST(SystemUtilities, FormatsErrorNumbers) {
    // Zero means no error and gives no text. Numbers without a known text fall back to the number
    // itself, with its sign.
    EXPECT_EQ(common::FormatErrorMessage(0), QString());
    EXPECT_EQ(common::FormatErrorMessage(2),
              QLatin1String("The system cannot find the file specified."));
    EXPECT_EQ(common::FormatErrorMessage(12029),
              QLatin1String("The attempt to connect to the server failed."));
    EXPECT_EQ(common::FormatErrorMessage(987654), QLatin1String("Error Number = 987654"));
    EXPECT_EQ(common::FormatErrorMessage(-7), QLatin1String("Error Number = -7"));
}

TEST(SystemUtilities, NamesTheComputerAndTheUser) {
    // The names depend on the machine, so all that can be expected is that they are not empty.
    EXPECT_FALSE(common::ComputerName().isEmpty());
    EXPECT_FALSE(common::UserName().isEmpty());
}

TEST(SystemUtilities, RunsTimersWhileWaiting) {
    QObject context;
    bool fired = false;
    bool nestedDone = false;
    // The context object drops a timer that is still pending when the test ends, so its handler
    // cannot write to locals that are gone.
    QTimer::singleShot(50, &context, [&] { fired = true; });
    // A handler that waits itself, inside the outer wait.
    QTimer::singleShot(80, &context, [&] {
        // This wait runs from about 80 to 180 ms, well inside the outer 300 ms, so both flags must
        // be set once the outer wait returns.
        common::WaitMilliSeconds(100);
        nestedDone = true;
    });
    QElapsedTimer clock;
    clock.start();
    common::WaitMilliSeconds(300);
    // The inner wait must not cut the outer one short.
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(fired);
    EXPECT_TRUE(nestedDone);

    bool pending = false;
    // Even a wait of zero has to run the events that are already due.
    QTimer::singleShot(0, &context, [&] { pending = true; });
    clock.restart();
    common::WaitMilliSeconds(0);
    EXPECT_TRUE(pending);
    common::WaitMilliSeconds(-500); // below zero: no wait
    // The clock has been running since before the zero wait, so both calls together must stay
    // below 100 ms.
    EXPECT_LT(clock.elapsed(), 100);
}

TEST(SystemUtilities, WaitsSecondsWithoutUsingACore) {
    QElapsedTimer clock;
    clock.start();
    // On POSIX systems std::clock counts processor time, not elapsed time. A wait that spins would
    // use about a full second of it and fail the limit of 0.3.
    const std::clock_t cpuBefore = std::clock();
    common::WaitSeconds(1);
    const double cpuSeconds = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_GE(clock.elapsed(), 1000);
    EXPECT_LT(clock.elapsed(), 1800);
    EXPECT_LT(cpuSeconds, 0.3);

    clock.restart();
    // Zero seconds still takes one short step, hence a lower limit here as well. For a negative
    // count only the upper limit is checked.
    common::WaitSeconds(0); // one step
    EXPECT_GE(clock.elapsed(), 200);
    EXPECT_LT(clock.elapsed(), 700);
    clock.restart();
    common::WaitSeconds(-3);
    EXPECT_LT(clock.elapsed(), 700);
}
