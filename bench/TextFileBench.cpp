/*
 * Times writing a text to a file and reading it back through platform::TextFile, once with plain
 * ASCII and once with accented letters and a euro sign. The text is built before the loop, and
 * every iteration overwrites the same file.
 */
#include "platform/files/TextFile.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

QString benchFile(const char* name)
{
    return qEnvironmentVariable("QUARN_BENCH_ROOT") + QLatin1Char('/') + QLatin1String(name);
}

QString sampleText(qsizetype bytes, bool ascii)
{
    const QString line = ascii ? QStringLiteral("The quick brown fox jumps over the lazy dog, 0123456789.\r\n")
                               : QStringLiteral("Caf\u00E9 cr\u00E8me br\u00FBl\u00E9e, na\u00EFve \u20AC 0123456789.\r\n");
    QString text;
    text.reserve(bytes);
    // Counts characters, which equal bytes in Windows-1252. Whole lines are added, so the text may
    // run over by part of a line.
    while (text.size() < bytes) {
        text += line;
    }
    return text;
}

// Write then read back a file of the given size (text fitting Windows-1252).
void BM_TextFileWriteRead(benchmark::State& state)
{
    const QString path = benchFile("bench.txt");
    const QString text = sampleText(state.range(0), state.range(1) != 0);
    for (auto _ : state) {
        platform::TextFile::writeText(path, text);
        QString back;
        platform::TextFile::readText(path, back);
        benchmark::DoNotOptimize(back);
    }
    // Doubled because each iteration moves the text twice: a size of 1 << 20 counts as 2 MiB.
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0) * 2);
    QFile::remove(path);
}
BENCHMARK(BM_TextFileWriteRead)->Args({1 << 20, 1})->Args({1 << 20, 0})->Args({16 << 20, 1});

} // namespace
