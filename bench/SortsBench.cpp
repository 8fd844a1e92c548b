// The control's index sorts on 100 000 values against Python's sorted over
// the same keys (bench/peers/sorts.py, run in the same go), and their growth
// from 10 000 values. Counters: ms (ours, best run), peer_ms, ratio (ours
// over the peer's; the goal is at most 0.8) and growth (100 000 over 10 000
// values; n log n gives 12.5, the goal is at most 15).
#include "platform/browser/AbstractBrowserComponent.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <random>

namespace {

// Ten times apart, so that the growth counter compares two sizes of the same kind of data.
constexpr qint32 kSmall = 10000;
constexpr qint32 kLarge = 100000;
constexpr int kPeerRepeats = 5;

// Selects the values made, the sort called and the word passed to the peer; a new kind needs a
// case in each of the three switches.
enum class Kind { Numeric, Date, Text };

// Values 1 to count (element 0 unused) drawn from one seed, and the file the
// peer reads: one value a line.
struct Values {
    // All three lists get the full length, but only the one for the chosen kind receives values;
    // the others keep default elements.
    QList<double> numbers;
    QList<QDateTime> dates;
    QStringList texts;
    QByteArray lines;
};

Values makeValues(Kind kind, qint32 count)
{
    // The fixed seed repeats the same values in every call, so the small set equals the first
    // 10,000 values of the large one.
    std::mt19937 random(20110101);
    Values values;
    values.numbers.resize(count + 1);
    values.dates.resize(count + 1);
    values.texts.resize(count + 1);
    const qint64 from = QDateTime(QDate(1990, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    const qint64 to = QDateTime(QDate(2030, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    std::uniform_real_distribution<double> number(-1e6, 1e6);
    std::uniform_int_distribution<qint64> instant(from, to);
    std::uniform_int_distribution<int> length(3, 12);
    std::uniform_int_distribution<int> letter(0, 51);
    for (qint32 i = 1; i <= count; ++i) {
        switch (kind) {
        case Kind::Numeric:
            values.numbers[i] = number(random);
            // 17 significant digits bring a double back exactly, so the peer sorts the very same
            // numbers.
            values.lines += QByteArray::number(values.numbers[i], 'g', 17);
            break;
        case Kind::Date: {
            const qint64 ms = instant(random);
            values.dates[i] = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
            // Milliseconds since the epoch sort in the same order as the dates and spare the peer
            // any date parsing.
            values.lines += QByteArray::number(ms);
            break;
        }
        case Kind::Text: {
            QString text;
            for (int n = length(random); n > 0; --n) {
                const int l = letter(random);
                // 0 to 25 give a to z and 26 to 51 give A to Z; 30, for example, gives A + 4, an
                // E. The mixed case makes the order depend on how case is compared.
                text += QChar(l < 26 ? u'a' + l : u'A' + l - 26);
            }
            values.texts[i] = text;
            values.lines += text.toUtf8();
            break;
        }
        }
        values.lines += '\n';
    }
    return values;
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::Numeric:
        return "numeric";
    case Kind::Date:
        return "date";
    case Kind::Text:
        return "text";
    }
    return "";
}

// The best time in milliseconds of `runs` sorts of fresh pointers 1 to count.
double bestSortMs(Quarn2011WebHelp& control, Kind kind, const Values& values, qint32 count,
                  int runs)
{
    // Starts at the largest double so that the first run replaces it; runs must be at least 1 for
    // a meaningful result.
    double best = std::numeric_limits<double>::max();
    QList<qint32> pointers(count + 1);
    for (int run = 0; run < runs; ++run) {
        // Refilled before each run and outside the clock, because a sort starting from the order
        // of the last run would meet data already sorted.
        for (qint32 i = 0; i <= count; ++i) {
            pointers[i] = i;
        }
        QElapsedTimer clock;
        clock.start();
        switch (kind) {
        case Kind::Numeric:
            control.SortNumeric(values.numbers, pointers, count);
            break;
        case Kind::Date:
            control.SortDate(values.dates, pointers, count);
            break;
        case Kind::Text:
            control.SortText(values.texts, pointers, count);
            break;
        }
        best = std::min(best, double(clock.nsecsElapsed()) / 1e6);
        benchmark::DoNotOptimize(pointers.data());
    }
    return best;
}

// The peer's best time in milliseconds; 0 when it could not run.
double peerMs(Kind kind, const Values& values)
{
    // Must outlive the peer process, as its destructor deletes the file the peer reads.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("values.txt"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(values.lines) != values.lines.size()) {
        return 0;
    }
    // Flushes what QFile still buffers; otherwise the peer could find the end of the values
    // missing.
    file.close();
    QProcess peer;
    peer.start(QStringLiteral("python3"),
               {QStringLiteral(QUARN_BENCH_DIR "/peers/sorts.py"), QLatin1String(kindName(kind)),
                path, QString::number(kPeerRepeats)});
    // Also false when python3 can't be started, so a machine without it gets 0 here rather than a
    // failed benchmark.
    if (!peer.waitForFinished(300000) || peer.exitCode() != 0) {
        return 0;
    }
    // The peer prints seconds. Output that is not a number converts to 0, which the caller treats
    // like a peer that did not run.
    return peer.readAllStandardOutput().trimmed().toDouble() * 1000;
}

void BM_Sort(benchmark::State& state, Kind kind)
{
    // Set before the control is created, so that it gets the fake component instead of a real
    // browser.
    platform::setBrowserComponentFactory(
        [](QWidget* parent) { return new quarntest::FakeBrowserComponent(parent); });
    auto control = std::make_unique<Quarn2011WebHelp>();
    const Values small = makeValues(kind, kSmall);
    const Values large = makeValues(kind, kLarge);
    double ours = 0;
    for (auto _ : state) {
        ours = bestSortMs(*control, kind, large, kLarge, 1);
        // The library expects seconds. Only the sort itself is reported, without the refilling of
        // the pointers.
        state.SetIterationTime(ours / 1000);
    }
    // At this point ours holds the time of the last iteration, which competes with five more runs.
    ours = std::min(ours, bestSortMs(*control, kind, large, kLarge, 5));
    const double peer = peerMs(kind, large);
    state.counters["ms"] = ours;
    state.counters["peer_ms"] = peer;
    // A ratio of 0 means there was no peer time, not an infinitely fast sort.
    state.counters["ratio"] = peer > 0 ? ours / peer : 0;
    // The small sort is short and easily disturbed, so it gets ten runs to find its best time.
    state.counters["growth"] = ours / bestSortMs(*control, kind, small, kSmall, 10);
    // The control goes before the factory is cleared, so it never exists without one.
    control.reset();
    platform::setBrowserComponentFactory({});
}

// A fixed iteration count keeps the library from calling the function again to find one, which
// would repeat the value making and the peer run.
BENCHMARK_CAPTURE(BM_Sort, SortNumeric, Kind::Numeric)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, SortDate, Kind::Date)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Sort, SortText, Kind::Text)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

} // namespace
