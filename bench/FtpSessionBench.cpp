// Whole-file transfers of a 50 MB file through an FTP session on loopback,
// against the same pyftpdlib server as the tests.
#include "register/Quarn2011Register.h"

#include "tests/support/network/FtpServer.h"

#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

constexpr qint64 kFileSize = 50 * 1000 * 1000;

// main sets the variable to its temporary folder before the benchmarks run, so these files stay
// inside it.
QString benchFile(const char* name) {
    return qEnvironmentVariable("QUARN_BENCH_ROOT") + QLatin1Char('/') + QLatin1String(name);
}

void writeRandomFile(const QString& path) {
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate);
    QByteArray block(1 << 20, Qt::Uninitialized);
    // Written in blocks of 1,048,576 bytes, with the last one cut to fit: 47 full blocks make
    // 49,283,072 bytes, and the 48th write adds the remaining 716,928.
    for (qint64 written = 0; written < kFileSize; written += block.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(block.data()),
                                              block.size() / 4);
        file.write(block.constData(), qMin<qint64>(block.size(), kFileSize - written));
    }
}

// The destructor closes the session before the members are destroyed, and control, declared last,
// goes before server. The server therefore outlives the connection to it.
struct Session {
    quarntest::ConnectedState online;
    quarntest::FtpServer server;
    Quarn2011Register control;

    bool open(benchmark::State& state) {
        QString error;
        // The session is tried only if the server runs. On failure the benchmark is marked as
        // skipped and the caller must return without entering its timing loop.
        if (!server.running() ||
            !control.FTPSessionOpen(server.host(), server.user(), server.password(), error)) {
            state.SkipWithError("the FTP server did not start");
            return false;
        }
        return true;
    }
    ~Session() { control.FTPSessionClose(); }
};

void BM_FtpSessionGet50MB(benchmark::State& state) {
    Session session;
    if (!session.open(state)) {
        return;
    }
    // The file is put in the server's folder before the loop, so creating it is not timed.
    writeRandomFile(session.server.file("big.bin"));
    QString error;
    for (auto _ : state) {
        if (!session.control.FTPSessionGet("big.bin", benchFile("big-get.bin"), false, error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
    QFile::remove(benchFile("big-get.bin"));
}
// Measured in real time, because a transfer spends time waiting for the server that this thread's
// CPU time would not show.
BENCHMARK(BM_FtpSessionGet50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_FtpSessionPut50MB(benchmark::State& state) {
    Session session;
    if (!session.open(state)) {
        return;
    }
    // Here the random file is the local source, and each iteration sends it under the same remote
    // name.
    writeRandomFile(benchFile("big-put.bin"));
    QString error;
    for (auto _ : state) {
        if (!session.control.FTPSessionPut(benchFile("big-put.bin"), "put.bin", false, error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * kFileSize);
    QFile::remove(benchFile("big-put.bin"));
}
BENCHMARK(BM_FtpSessionPut50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
