/*
 * Times how Quarn2011Register reads large files: a delimited file of 100,000 records into a table,
 * a 50 MB text into a table, and the same text only measured for its size. The input files are
 * written on first use and then shared by all later calls in the process. The two table benchmarks
 * run with progress events off and on, to show what the events cost, and compare the returned
 * counts with the expected ones so that a fast but incomplete read does not pass.
 */
#include "register/Quarn2011Register.h"

#include <QFile>
#include <QFileInfo>

#include <benchmark/benchmark.h>

namespace {

constexpr int kRecords = 100000;
constexpr int kFields = 10;
constexpr qint64 kTextBytes = 50 * 1000 * 1000;

QString benchFile(const char* name) {
    return qEnvironmentVariable("QUARN_BENCH_ROOT") + QLatin1Char('/') + QLatin1String(name);
}

// The file is closed, and so flushed, when the function returns, before any benchmark opens it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(bytes);
    }
}

// A record file as the CSV writer lays it out: a names line, then records of
// ten values, every seventh value quoted because it holds the delimiter, every
// thirteenth because it holds quotation marks; CR LF after every line.
const QString& recordFile() {
    // A function-local static runs its initialiser once, so the file is not built again for the
    // second argument.
    static const QString path = [] {
        const QString file = benchFile("records.csv");
        QByteArray bytes;
        for (int f = 1; f <= kFields; ++f) {
            // The QByteArray in the middle makes this a string concatenation; two bare literals
            // can't be added.
            bytes += (f > 1 ? "," : "") + QByteArray("Field") + QByteArray::number(f);
        }
        bytes += "\r\n";
        // Runs on across the records from 0 to 999,999. Since 10 is no multiple of 7 or 13, the
        // quoted values shift to other columns from record to record.
        int n = 0;
        for (int r = 1; r <= kRecords; ++r) {
            for (int f = 1; f <= kFields; ++f, ++n) {
                if (f > 1) {
                    bytes += ',';
                }
                // Tested first, so 0 and common multiples such as 91 get the comma form and never
                // the one with quotation marks.
                if (n % 7 == 0) {
                    bytes += "\"value " + QByteArray::number(n) + ", with a comma\"";
                } else if (n % 13 == 0) {
                    // Quotation marks inside a quoted value are doubled: number 13 is written as
                    // "said ""13""" and stands for said "13".
                    bytes += "\"said \"\"" + QByteArray::number(n) + "\"\"\"";
                } else {
                    bytes += "value " + QByteArray::number(n);
                }
            }
            bytes += "\r\n";
        }
        writeFile(file, bytes);
        return file;
    }();
    return path;
}

// Plain text with LF line ends only, 50 MB.
const QString& textFile() {
    static const QString path = [] {
        const QString file = benchFile("text.txt");
        QByteArray bytes;
        // The last line may pass the limit. A line here has at most 64 bytes, so 100 spare bytes
        // avoid a late reallocation of the whole buffer.
        bytes.reserve(kTextBytes + 100);
        for (qint64 line = 1; bytes.size() < kTextBytes; ++line) {
            bytes += "Line " + QByteArray::number(line) +
                     " of the benchmark text, with a few more words in it.\n";
        }
        writeFile(file, bytes);
        return file;
    }();
    return path;
}

qint64 fileSize(const QString& path) {
    return QFileInfo(path).size();
}

// A host that listens to the progress events, at the increment in range(0).
struct Host {
    explicit Host(qint32 increment) {
        control.setReadWriteIncrement(increment);
        // The lambda keeps a pointer to this Host, so the object must stay where it was built. The
        // control is also the context object, which ends the connection with it.
        QObject::connect(&control, &Quarn2011Register::ReadWriteProgress, &control,
                         [this](const QString&, qint32) { ++events; });
    }
    Quarn2011Register control;
    qint64 events = 0;
};

void BM_ReadFileToCSVDatabase(benchmark::State& state) {
    const QString& path = recordFile();
    Host host(qint32(state.range(0)));
    for (auto _ : state) {
        // The caller sizes the arrays, with one extra name for the unused element 0. Making them
        // inside the loop gives each read empty ones, and their allocation is part of the time.
        QStringList names(kFields + 1);
        platform::StringTable values(kRecords, kFields);
        qint32 numberRecords = 0;
        qint32 numberFields = 0;
        QString error;
        host.control.ReadFileToCSVDatabase(path, names, values, 1, kRecords, 1, kFields,
                                           numberRecords, numberFields, error);
        if (numberRecords != kRecords || numberFields != kFields) {
            state.SkipWithError("records lost");
        }
        benchmark::DoNotOptimize(values);
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
    // The count runs over all iterations, so it is divided to give the events of one read.
    state.counters["events"] = double(host.events) / double(state.iterations());
}
BENCHMARK(BM_ReadFileToCSVDatabase)
    ->Arg(0)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);

void BM_ReadFileToArrayText(benchmark::State& state) {
    const QString& path = textFile();
    Host host(qint32(state.range(0)));
    qint32 rows = 0;
    qint32 columns = 0;
    QString error;
    // An untimed first pass finds the size of the table, which must be known before the table can
    // be made.
    host.control.ReadFileToArrayGetSize(path, rows, columns, error);
    for (auto _ : state) {
        platform::StringTable table(rows, columns);
        qint32 returnedRows = 0;
        qint32 returnedColumns = 0;
        qint32 actualRows = 0;
        qint32 actualColumns = 0;
        host.control.ReadFileToArray(path, table, rows, columns, returnedRows, returnedColumns,
                                     actualRows, actualColumns, error);
        // The first pass supplies the expected number of rows, so this checks that both ways of
        // reading agree on it.
        if (actualRows != rows) {
            state.SkipWithError("rows lost");
        }
        benchmark::DoNotOptimize(table);
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
    state.counters["lines"] = rows;
}
BENCHMARK(BM_ReadFileToArrayText)
    ->Arg(0)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

// Reading and parsing without storing: the line reader and field parser alone.
void BM_ReadFileToArrayGetSizeText(benchmark::State& state) {
    const QString& path = textFile();
    // No table is filled here, so the difference from BM_ReadFileToArrayText with argument 0 is
    // roughly the cost of storing the cells.
    Host host(0);
    for (auto _ : state) {
        qint32 rows = 0;
        qint32 columns = 0;
        QString error;
        host.control.ReadFileToArrayGetSize(path, rows, columns, error);
        benchmark::DoNotOptimize(rows);
    }
    state.SetBytesProcessed(state.iterations() * fileSize(path));
}
// Wall-clock time includes waiting for the disk, which CPU time would leave out.
BENCHMARK(BM_ReadFileToArrayGetSizeText)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);

} // namespace
