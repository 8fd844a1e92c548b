// Benchmarks run by hand: ./build/bin/quarn_bench [--benchmark_filter=...]
#include "platform/runtime/Application.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    QTemporaryDir root;
    // Set before prepareApplication and QApplication, so that configuration looked up through this
    // variable lands in the temporary folder, which is removed when main returns.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(root.path() + QStringLiteral("/config")));
    QDir().mkpath(root.path() + QStringLiteral("/config"));
    qputenv("QUARN_BENCH_ROOT", QFile::encodeName(root.path()));
    platform::prepareApplication(platform::ApplicationKind::Tests);
    QApplication app(argc, argv);
    // Removes the benchmark options it knows from argv; whatever is left counts as unrecognised
    // and ends the run.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
