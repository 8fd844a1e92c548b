// The index sorts: the pointers reordered by value and pointer, the progress
// events per pass, the stop flag inside and outside a table run, and the
// folded keys of the text sort.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/runtime/Runtime.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "webhelp/generators/Quarn2011WebHelpSort.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

// Sorts lists of row pointers through the control and checks the resulting order, the progress
// events and the effect of a stop. A test builds one value list in three forms and hands it to the
// fixture's sort(), which picks the control's public sort or the table run's entry; the pointers
// are reordered in place. Positions and pointers count from 1, and slot 0 is filler that stays in
// front. Events gather in the fixture until a test clears them, and a hook run inside each event
// lets a test cancel or start a second sort meanwhile. The last test compares folded text keys
// without a control.
enum class Kind { Numeric, Date, Text };

// One value list in the three kinds: numbers, the dates that many days
// after a fixed day, and the texts as given (numbers as text otherwise).
struct Values {
    // Slot 0 of each filled list is a placeholder, so a pointer indexes its value directly without
    // subtracting one.
    QList<double> numbers;
    QList<QDateTime> dates;
    QStringList texts;
};

// The cast drops any fraction, so day(3) and day(3.5) are both 4 January 2011. UTC keeps the
// results free of daylight saving shifts.
QDateTime day(double n)
{
    return QDateTime(QDate(2011, 1, 1), QTime(0, 0), Qt::UTC).addDays(qint64(n));
}

// Each list comes out one longer than the input: {30, 10, 20} gives the numbers {0, 30, 10, 20},
// so pointer 1 names 30. The fillers for dates and texts are an invalid date and a null string.
Values fromNumbers(const QList<double>& numbers)
{
    Values values{{0.0}, {QDateTime()}, {QString()}};
    for (const double n : numbers) {
        values.numbers << n;
        values.dates << day(n);
        // As texts, numbers order like the numbers themselves only while they have equally many
        // digits: "10" would come before "9". The tests that check an order on all three kinds
        // therefore use single digits.
        values.texts << QString::number(n);
    }
    return values;
}

class Quarn2011WebHelpSortsTest : public Quarn2011WebHelpPlacedTest {
protected:
    void SetUp() override
    {
        // The base class has to set up first, since control is used in the next statement and is
        // not created here.
        Quarn2011WebHelpPlacedTest::SetUp();
        // Passing control as the context object too ends the connection with the control, so the
        // lambda and its captured fixture are not called after that.
        QObject::connect(control.get(), &W::SortProgress, control.get(),
                         [this](const QString& message, qint32 passes) {
                             // The event is recorded before the hook runs, so whatever a nested
                             // sort or a cancel brings about is listed after the event that caused
                             // it.
                             events << u"%1 %2"_s.arg(message).arg(passes);
                             // Most tests set no hook, and calling an empty std::function throws.
                             if (onProgress) {
                                 onProgress(message, passes);
                             }
                         });
    }

    // The host's sort, or with inRun the table run's own, which comes to
    // its order at once and then makes the same passes.
    void sort(Kind kind, const Values& values, QList<qint32>& pointers, qint32 count, bool up,
              bool inRun = false)
    {
        // Both entries take the same arguments, so a test can switch between them with inRun alone
        // and expect the same order and the same events.
        switch (kind) {
        case Kind::Numeric:
            inRun ? Access::sortNumericInRun(*control, values.numbers, pointers, count, up)
                  : control->SortNumeric(values.numbers, pointers, count, up);
            break;
        case Kind::Date:
            inRun ? Access::sortDateInRun(*control, values.dates, pointers, count, up)
                  : control->SortDate(values.dates, pointers, count, up);
            break;
        case Kind::Text:
            inRun ? Access::sortTextInRun(*control, values.texts, pointers, count, up)
                  : control->SortText(values.texts, pointers, count, up);
            break;
        }
    }

    QStringList events;
    // Set by a test to act from inside a sort. It stays in force for later sorts of the same test
    // until it is emptied.
    std::function<void(const QString&, qint32)> onProgress;
};

const char* nameOf(Kind kind)
{
    return kind == Kind::Numeric ? "numeric" : kind == Kind::Date ? "date" : "text";
}

} // namespace

TEST_F(Quarn2011WebHelpSortsTest, PointersFollowTheValuesThenThemselves)
{
    // Pointers 2 ("A") and 3 ("a") are equal without regard to case, so the pointer decides: 2, 3,
    // 1 upwards, and 1, 3, 2 downwards.
    Values letters{{}, {}, {{}, u"b"_s, u"A"_s, u"a"_s}};
    // Pointer 2 names the invalid date, 3 the earlier day and 1 the later one, which gives 2, 3, 1
    // upwards.
    Values undated{{}, {QDateTime(), day(3), QDateTime(), day(1)}, {}};
    struct Row {
        const char* name;
        QList<Kind> kinds;
        Values values;
        QList<qint32> pointers;
        QList<qint32> up;
        // Downwards is the exact reverse of upwards within the sorted part, ties included: three
        // equal values give 3, 2, 1 and not 1, 2, 3.
        QList<qint32> down;
        // 0: all of them.
        qint32 count = 0;
    };
    // In the first row the values are 30, 10 and 20, so upwards come pointer 2 (10), 3 (20) and 1
    // (30). With a count of 2, only positions 1 and 2 trade places and pointer 3 stays last,
    // although it names the smallest value.
    const Row rows[] = {
        {"three values",
         {Kind::Numeric, Kind::Date},
         fromNumbers({30, 10, 20}),
         {0, 1, 2, 3},
         {0, 2, 3, 1},
         {0, 1, 3, 2}},
        {"equal values",
         {Kind::Numeric, Kind::Date, Kind::Text},
         fromNumbers({5, 5, 5}),
         {0, 3, 1, 2},
         {0, 1, 2, 3},
         {0, 3, 2, 1}},
        {"texts without regard to case",
         {Kind::Text},
         letters,
         {0, 1, 2, 3},
         {0, 2, 3, 1},
         {0, 1, 3, 2}},
        {"an invalid date first", {Kind::Date}, undated, {0, 1, 2, 3}, {0, 2, 3, 1}, {0, 1, 3, 2}},
        {"only the first NumberSort pointers",
         {Kind::Numeric},
         fromNumbers({3, 2, 1}),
         {0, 1, 2, 3},
         {0, 2, 1, 3},
         {0, 1, 2, 3},
         2},
        // A pointer that names no value reads as the lowest value.
        {"a pointer beyond the values",
         {Kind::Numeric, Kind::Date, Kind::Text},
         fromNumbers({7, 8}),
         {0, 2, 99, 1},
         {0, 99, 1, 2},
         {0, 2, 1, 99}},
    };
    for (const Row& row : rows) {
        for (const Kind kind : row.kinds) {
            for (const bool up : {true, false}) {
                SCOPED_TRACE(u"%1, %2, %3"_s.arg(QLatin1String(row.name))
                                 .arg(QLatin1String(nameOf(kind)))
                                 .arg(up ? u"up"_s : u"down"_s)
                                 .toStdString());
                // Sorting works in place, so each direction and kind needs its own copy of the
                // starting order.
                QList<qint32> pointers = row.pointers;
                // Slot 0 is not counted: four entries make a count of 3.
                const qint32 count = row.count > 0 ? row.count : qint32(pointers.size() - 1);
                sort(kind, row.values, pointers, count, up);
                EXPECT_EQ(pointers, up ? row.up : row.down);
            }
        }
    }
}

// The gap starts at half the count and is halved down to 1, with one "...Sorting" event per pass.
// Ten pointers give the gaps 5, 2 and 1, hence three events; two give the single gap 1; fewer than
// two leave nothing to do but the start and finish events.
TEST_F(Quarn2011WebHelpSortsTest, OnePassPerHalvingOfTheGap)
{
    const struct {
        const char* name;
        qint32 count;
        QStringList events;
    } rows[] = {
        {"none", 0, {u"Sort Started 0"_s, u"Sort Finished 0"_s}},
        {"below none", -3, {u"Sort Started 0"_s, u"Sort Finished 0"_s}},
        {"one", 1, {u"Sort Started 0"_s, u"Sort Finished 0"_s}},
        {"two", 2, {u"Sort Started 0"_s, u"...Sorting 1"_s, u"Sort Finished 0"_s}},
        {"ten",
         10,
         {u"Sort Started 0"_s, u"...Sorting 1"_s, u"...Sorting 2"_s, u"...Sorting 3"_s,
          u"Sort Finished 0"_s}},
    };
    // Falling values make any sorting visible: had a count below two moved something, the
    // comparison with the earlier order would show it.
    const Values values = fromNumbers({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    for (const auto& row : rows) {
        for (const Kind kind : {Kind::Numeric, Kind::Date, Kind::Text}) {
            for (const bool inRun : {false, true}) {
                SCOPED_TRACE(u"%1, %2%3"_s
                                 .arg(QLatin1String(row.name), QLatin1String(nameOf(kind)),
                                      inRun ? u", in a run"_s : QString())
                                 .toStdString());
                // Ten values need eleven slots, and iota puts pointer i at position i.
                QList<qint32> pointers(11);
                std::iota(pointers.begin(), pointers.end(), 0);
                const QList<qint32> before = pointers;
                // The control and its event list serve all combinations, so the events of the
                // previous sort have to go first.
                events.clear();
                sort(kind, values, pointers, row.count, true, inRun);
                EXPECT_EQ(events, row.events);
                if (row.count < 2) {
                    EXPECT_EQ(pointers, before);
                }
            }
        }
    }
}

// A stop set during a pass ends the sort after it; outside a table run each
// sort forgets a stop requested before it, inside one the stop stays.
TEST_F(Quarn2011WebHelpSortsTest, TheStopFlagEndsASortAfterItsPass)
{
    const Values values = fromNumbers({9, 8, 7, 6, 5, 4, 3, 2, 1, 0});
    QList<qint32> pointers(11);
    std::iota(pointers.begin(), pointers.end(), 0);
    // The stop is set in the event for pass 1. The sort then reports "Sort Interrupted 2" with no
    // "...Sorting 2" before it: the next pass still runs to its end, and the stop is noticed after
    // it.
    onProgress = [this](const QString& message, qint32 passes) {
        if (message == u"...Sorting"_s && passes == 1) {
            control->Cancel();
        }
    };
    control->SortNumeric(values.numbers, pointers, 10);
    EXPECT_EQ(events,
              (QStringList{u"Sort Started 0"_s, u"...Sorting 1"_s, u"Sort Interrupted 2"_s}));
    // The pointers are as two passes left them: still all there.
    QList<qint32> sorted = pointers;
    // Sorting a copy leaves only the question of which pointers are there; one lost or doubled by
    // the early end would differ from 0 to 10.
    std::sort(sorted.begin(), sorted.end());
    QList<qint32> all(11);
    std::iota(all.begin(), all.end(), 0);
    EXPECT_EQ(sorted, all);
    // Left in place, the hook would cancel the sorts below at their first pass, and the first row
    // expects all three passes.
    onProgress = {};

    const struct {
        const char* name;
        // The control's mark that a table run is going on, set directly without starting one.
        bool tableRun;
        // True calls the table run's entry instead of the public sort. The last row does so with
        // the mark off, showing that this entry keeps the stop by itself.
        bool inRunEntry;
        QStringList events;
        // The stop flag expected after the sort: cleared where the sort forgets it, still set
        // where it belongs to the run.
        bool stopAfter;
    } rows[] = {
        {"outside a run: forgotten",
         false,
         false,
         {u"Sort Started 0"_s, u"...Sorting 1"_s, u"...Sorting 2"_s, u"...Sorting 3"_s,
          u"Sort Finished 0"_s},
         false},
        {"inside a run: kept", true, false, {u"Sort Started 0"_s, u"Sort Interrupted 1"_s}, true},
        {"the run's own entry, unmarked",
         false,
         true,
         {u"Sort Started 0"_s, u"Sort Interrupted 1"_s},
         true},
    };
    // The pointers carry over from one sort to the next in whatever order they were left. That
    // does no harm here, because the number of passes depends on the count and not on the order.
    for (const auto& row : rows) {
        for (const Kind kind : {Kind::Numeric, Kind::Date, Kind::Text}) {
            SCOPED_TRACE(u"%1, %2"_s.arg(QLatin1String(row.name), QLatin1String(nameOf(kind)))
                             .toStdString());
            Access::setPageTableRunning(*control, row.tableRun);
            // Has to be set for each sort anew, since a sort outside a run leaves it cleared.
            Access::setStopFlag(*control, true);
            events.clear();
            if (row.inRunEntry) {
                switch (kind) {
                case Kind::Numeric:
                    Access::sortNumericInRun(*control, values.numbers, pointers, 10, true);
                    break;
                case Kind::Date:
                    Access::sortDateInRun(*control, values.dates, pointers, 10, true);
                    break;
                case Kind::Text:
                    Access::sortTextInRun(*control, values.texts, pointers, 10, true);
                    break;
                }
            } else {
                sort(kind, values, pointers, 10, true);
            }
            // A stop that was there from the start shows as "Sort Interrupted 1": the first pass
            // is made before the flag ends the sort.
            EXPECT_EQ(events, row.events);
            EXPECT_EQ(Access::stopFlag(*control), row.stopAfter);
        }
    }
    Access::setPageTableRunning(*control, false);
}

// A sort started from a running sort's events would sort under its feet:
// it does nothing.
TEST_F(Quarn2011WebHelpSortsTest, ASortInsideASortsEventsIsRefused)
{
    const Values values = fromNumbers({3, 2, 1});
    QList<qint32> outer{0, 1, 2, 3};
    // In rising order over falling values, so a nested sort that did run would turn it into 0, 3,
    // 2, 1.
    QList<qint32> inner{0, 1, 2, 3};
    bool nested = false;
    onProgress = [&](const QString& message, qint32) {
        // The nested flag limits the attempt to one, so a nested sort that sent events of its own
        // could not call itself again without end.
        if (message == u"...Sorting"_s && !nested) {
            nested = true;
            control->SortNumeric(values.numbers, inner, 3);
        }
    };
    control->SortNumeric(values.numbers, outer, 3);
    EXPECT_EQ(outer, (QList<qint32>{0, 3, 2, 1}));
    EXPECT_EQ(inner, (QList<qint32>{0, 1, 2, 3}));
    // The refused sort leaves no trace here, not even a start event: these three belong to the
    // outer sort, whose three pointers need a single pass.
    EXPECT_EQ(events, (QStringList{u"Sort Started 0"_s, u"...Sorting 1"_s, u"Sort Finished 0"_s}));
}

// Against a stable sort of (value, pointer): random values with many ties,
// random pointer orders, every kind, both directions.
TEST_F(Quarn2011WebHelpSortsTest, TheResultIsThatOfAStableSortByValueThenPointer)
{
    // A fixed seed gives the same random sequence on each run, so a failure can be repeated.
    std::mt19937 random(45);
    // Upper and lower case pairs, the three sigmas, the sharp s and a pair of letters that take
    // two UTF-16 units each, so that case folding is tried beyond ASCII.
    const QStringList pieces{u"a"_s, u"A"_s, u"b"_s, u"é"_s, u"É"_s, u"ß"_s, u"Σ"_s,
                             u"σ"_s, u"ς"_s, u"𐐀"_s, u"𐐨"_s, u" "_s, u"z"_s};
    for (const qint32 count : {2, 3, 7, 64, 1000, 10000}) {
        // About four values share each step of the range: 1000 values are drawn from 0 to 250. For
        // small counts the division gives 0 or 1, and the floor of 2 keeps some variety.
        const qint32 range = std::max(2, count / 4);
        Values values{{0.0}, {QDateTime()}, {QString()}};
        std::uniform_int_distribution<int> value(0, range);
        std::uniform_int_distribution<int> piece(0, int(pieces.size()) - 1);
        // Length 0 is included, so empty texts take part.
        std::uniform_int_distribution<int> length(0, 3);
        for (qint32 i = 1; i <= count; ++i) {
            const int v = value(random);
            // Gives negative numbers and halves, and ties between different draws as well: with a
            // range of 250, v = 2 gives 2 - 125 + 1 = -122 and v = 3 gives 3 - 125 + 0 = -122.
            values.numbers << v - range / 2 + 0.5 * (v % 3);
            // The added milliseconds depend on v alone, so equal draws remain equal dates; a draw
            // of 0 stands for an invalid date.
            values.dates << (v == 0 ? QDateTime() : day(v).addMSecs(v % 7));
            QString text;
            for (int n = length(random); n > 0; --n) {
                text += pieces.at(piece(random));
            }
            values.texts << text;
        }
        QList<qint32> start(count + 1);
        std::iota(start.begin(), start.end(), 0);
        // Starts behind slot 0, which has to stay in front.
        std::shuffle(start.begin() + 1, start.end(), random);
        for (const Kind kind : {Kind::Numeric, Kind::Date, Kind::Text}) {
            // -1, 0 or 1 as the values at two pointers compare.
            const auto order = [&](qint32 a, qint32 b) {
                switch (kind) {
                case Kind::Numeric:
                    return (values.numbers[a] > values.numbers[b]) -
                           (values.numbers[a] < values.numbers[b]);
                case Kind::Date:
                    return (values.dates[a] > values.dates[b]) -
                           (values.dates[a] < values.dates[b]);
                case Kind::Text: {
                    // The reference compares the texts themselves and not folded keys, so an error
                    // in the keys cannot appear on both sides.
                    const int c = platform::compareNoCase(values.texts[a], values.texts[b]);
                    return (c > 0) - (c < 0);
                }
                }
                return 0;
            };
            for (const bool up : {true, false}) {
                QList<qint32> expected = start;
                std::stable_sort(expected.begin() + 1, expected.end(), [&](qint32 a, qint32 b) {
                    const int c = order(a, b);
                    // The pointers are all different, so with them as tie-break there is exactly
                    // one right order. Equal values at pointers 4 and 9 come as 4, 9 upwards and
                    // 9, 4 downwards.
                    return up ? c < 0 || (c == 0 && a < b) : c > 0 || (c == 0 && a > b);
                });
                for (const bool inRun : {false, true}) {
                    SCOPED_TRACE(u"%1 values, %2, %3%4"_s.arg(count)
                                     .arg(QLatin1String(nameOf(kind)))
                                     .arg(up ? u"up"_s : u"down"_s)
                                     .arg(inRun ? u", in a run"_s : QString())
                                     .toStdString());
                    QList<qint32> pointers = start;
                    sort(kind, values, pointers, count, up, inRun);
                    EXPECT_EQ(pointers, expected);
                }
                if (kind == Kind::Text) {
                    // Keys made once serve the sort the other way too, and
                    // pointers reordered since are sorted from new keys.
                    SCOPED_TRACE(u"%1 values, keys kept, %2"_s.arg(count)
                                     .arg(up ? u"up"_s : u"down"_s)
                                     .toStdString());
                    // One key object serves the three sorts below: the first makes the keys in the
                    // opposite direction, the second turns the order round, and the third meets
                    // pointers shuffled in between.
                    Quarn2011WebHelpSort::TextSortKeys keys;
                    QList<qint32> pointers = start;
                    Access::sortTextKeysInRun(*control, keys, values.texts, pointers, count, !up);
                    Access::sortTextKeysInRun(*control, keys, values.texts, pointers, count, up);
                    EXPECT_EQ(pointers, expected);
                    std::shuffle(pointers.begin() + 1, pointers.end(), random);
                    Access::sortTextKeysInRun(*control, keys, values.texts, pointers, count, up);
                    EXPECT_EQ(pointers, expected);
                }
            }
        }
    }
}

// Comparing folded keys in code order is comparing the texts without regard
// to case.
TEST(Quarn2011WebHelpSortKeys, FoldedKeysOrderAsTheCaseInsensitiveComparison)
{
    // Chosen for places where folding can go wrong: texts that are prefixes of others, "[" and
    // "_", whose codes lie between the upper and lower case letters, a lone surrogate beside full
    // pairs that begin with the same unit, and U+FFFF, which is above the surrogates by code unit
    // but below those letters by code point. The last text is an "a" followed by a null character,
    // two units long.
    const QStringList texts{
        {},           u"a"_s,
        u"A"_s,       u"ab"_s,
        u"aB"_s,      u"abc"_s,
        u"ABCDE"_s,   u"abcdf"_s,
        u"["_s,       u"_"_s,
        u"é"_s,       u"É"_s,
        u"e"_s,       u"ß"_s,
        u"ss"_s,      u"ẞ"_s,
        u"Σ"_s,       u"σ"_s,
        u"ς"_s,       u"ǅ"_s,
        u"ǆ"_s,       u"İ"_s,
        u"i"_s,       u"𐐀"_s,
        u"𐐨"_s,       QString(QChar(0xD801)),
        u"\uFFFF"_s,  u"Straße"_s,
        u"STRASSE"_s, u"a\u0000"_s,
    };
    // Each pair is taken in both orders and each text also with itself, so symmetry and equality
    // are tested too.
    for (const QString& a : texts) {
        for (const QString& b : texts) {
            const int expected = platform::compareNoCase(a, b);
            const int folded =
                Quarn2011WebHelpSort::FoldedKey(a).compare(Quarn2011WebHelpSort::FoldedKey(b));
            // Only the signs have to agree; how far from zero each comparison lands is left open.
            EXPECT_EQ((expected > 0) - (expected < 0), (folded > 0) - (folded < 0))
                << a.toStdString() << " / " << b.toStdString();
        }
    }
}
