// A table run over records read from a delimited file, from the read to the
// last page: the register control reads the file, every cell goes through
// CreateString, and PageCreateTable writes the main page and the ascending
// and descending page of each of the 8 columns into an empty folder. The
// records come from bench/peers/table_records.py, whose peer
// bench/peers/table_pages.py writes the same 17 pages with Python's standard
// library (bench/compare runs both). Arguments: records, and 1 for a rerun
// over the pages of an earlier run with PageTableCreateAll off (every sorted
// page kept, "Quick").
#include "platform/browser/AbstractBrowserComponent.h"
#include "register/Quarn2011Register.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// The sort letter of each column: numbers, the ISO date, texts.
constexpr const char* kOrders[] = {"N", "S", "S", "S", "N", "N", "D", "S"};
constexpr qint32 kColumns = 8;

bool makeRecords(qint32 records, const QString& path)
{
    QProcess generator;
    generator.start(QStringLiteral("python3"),
                    {QStringLiteral(QUARN_BENCH_DIR "/peers/table_records.py"),
                     QString::number(records), path});
    return generator.waitForFinished(300000) && generator.exitStatus() == QProcess::NormalExit &&
           generator.exitCode() == 0;
}

void setUpTable(Quarn2011WebHelp& control, bool createAll)
{
    control.setPageTableCreateAll(createAll);
    control.setPageTableRecordNumberSort(false);
    control.setPageTableAddSeparate(false);
    control.setPageTableAddExcel(false);
    for (qint16 column = 1; column <= kColumns; ++column) {
        control.setPageTableColumnSort(column, true);
        control.setPageTableColumnOrder(column, QLatin1String(kOrders[column - 1]));
    }
}

// One run from the read to the last page; false with the error text.
bool readAndRun(Quarn2011Register& reader, Quarn2011WebHelp& control, const QString& records,
                qint32 count, const QString& page, QString& error)
{
    // The reader fills the arrays the caller sized, as a host sizes them.
    QStringList names(kColumns + 1);
    platform::StringTable values(count, kColumns);
    qint32 numberRecords = 0;
    qint32 numberFields = 0;
    if (!reader.ReadFileToCSVDatabase(records, names, values, 1, count, 1, kColumns, numberRecords,
                                      numberFields, error)) {
        return false;
    }
    for (qint32 row = 1; row <= numberRecords; ++row) {
        for (qint32 column = 1; column <= numberFields; ++column) {
            values.setValue(row, column, control.CreateString(values.at(row, column)));
        }
    }
    const QList<bool> right(numberFields + 1, false);
    return control.PageCreateTableNoTags(page, QStringLiteral("Orders"), numberRecords,
                                         numberFields, names, right, values, error);
}

void BM_PageCreateTable(benchmark::State& state)
{
    const auto records = qint32(state.range(0));
    const bool rerun = state.range(1) != 0;
    platform::setBrowserComponentFactory(
        [](QWidget* parent) { return new quarntest::FakeBrowserComponent(parent); });
    auto control = std::make_unique<Quarn2011WebHelp>();
    Quarn2011Register reader;
    QTemporaryDir dir;
    const QString recordFile = dir.filePath(QStringLiteral("records.csv"));
    const QString folder = dir.filePath(QStringLiteral("pages"));
    const QString page = folder + QStringLiteral("/t.htm");
    QString error;
    if (!makeRecords(records, recordFile)) {
        state.SkipWithError("the records could not be made (python3)");
        return;
    }
    setUpTable(*control, !rerun);
    // One run first, untimed, as the peer warms up too; a rerun starts from
    // its pages.
    QDir().mkpath(folder);
    if (!readAndRun(reader, *control, recordFile, records, page, error)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        if (!rerun) {
            QDir(folder).removeRecursively();
            QDir().mkpath(folder);
        }
        QElapsedTimer clock;
        clock.start();
        const bool made = readAndRun(reader, *control, recordFile, records, page, error);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        if (!made) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
    state.counters["pages"] = double(QDir(folder).entryList(QDir::Files).size());
    control.reset();
    platform::setBrowserComponentFactory({});
}

BENCHMARK(BM_PageCreateTable)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 1})
    ->Args({100000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
