/*
 * Times the making of a help index as HTML and the writing of a large record table to a
 * comma-delimited file. The input is generated by fixed rules from the entry or record number, so
 * every run works on the same data, and it is ready before the timed loop begins. Lists and tables
 * count from 1, as the calls are given them, so element 0 of each list is only a filler.
 */
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "platform/runtime/StringTable.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// Entries as a help index has them: names over the whole alphabet in order,
// every fourth one indented, links on most, anchors on some.
Quarn2011WebHelpHTML::HelpIndex helpIndex(qint32 count)
{
    Quarn2011WebHelpHTML::HelpIndex index;
    index.Count = count;
    // Fills element 0 of all five lists. They must grow in step, since entry i is found at
    // position i in each of them.
    index.Hyperlink << QString();
    index.Name << QString();
    index.Indent << false;
    index.Extra << QString();
    index.IndexCharacter << QString();
    for (qint32 i = 1; i <= count; ++i) {
        // Spreads the entries evenly over A to Z. With 5000 entries, number 193 gives 192 * 26 /
        // 5000 = 0, an A, number 194 gives 5018 / 5000 = 1, a B, and the last gives 25, a Z.
        // Multiplying before dividing matters: the other way round the integer quotient would be 0
        // for every entry.
        const QChar letter(char16_t(u'A' + (i - 1) * 26 / count));
        index.Hyperlink << (i % 5 == 0 ? QString() : QStringLiteral("page%1.html").arg(i));
        index.Name << QString(letter) + QStringLiteral("Topic number %1").arg(i);
        index.Indent << (i % 4 == 0);
        index.Extra << (i % 3 == 0 ? QStringLiteral("anchor%1").arg(i) : QString());
        index.IndexCharacter << QString();
    }
    return index;
}

void BM_CreateIndex(benchmark::State& state)
{
    const Quarn2011WebHelpHTML::HelpIndex index = helpIndex(qint32(state.range(0)));
    const Quarn2011WebHelpHelperSubs::LocalFileTest test;
    bool stop = false;
    qsizetype size = 0;
    for (auto _ : state) {
        const QString html = Quarn2011WebHelpHTML::CreateIndex(
            index, QStringLiteral("<FONT FACE=\"Arial\" SIZE=\"2\">"), stop, test);
        size = html.size();
        benchmark::DoNotOptimize(html);
    }
    state.counters["characters"] = double(size);
}
BENCHMARK(BM_CreateIndex)->Arg(5000)->Unit(benchmark::kMillisecond);

// Records of ten fields: numbers, words, a value with a comma and one with
// quotation marks now and then, an empty one.
void csvRecords(qint32 records, qint32 fields, platform::StringTable& values, QStringList& names)
{
    values.resize(records, fields);
    // One more than the fields, so that names[fields] exists; names[0] stays empty.
    names = QStringList(fields + 1);
    for (qint32 f = 1; f <= fields; ++f) {
        names[f] = QStringLiteral("Field %1").arg(f);
    }
    for (qint32 r = 1; r <= records; ++r) {
        values.setValue(r, 1, QString::number(r));
        values.setValue(r, 2, QStringLiteral("Name %1").arg(r));
        // The comma is also the delimiter handed to the writer, so this field holds it in every
        // record.
        values.setValue(r, 3, QStringLiteral("Street %1, Town").arg(r % 977));
        values.setValue(r, 4, r % 10 == 0 ? QStringLiteral("say \"hi\"") : QStringLiteral("x"));
        values.setValue(r, 5, QString::number(r * 0.25, 'f', 2));
        // Stops before the last field, which stays empty: with ten fields only 6 to 9 are filled
        // here. The fixed columns above need at least five fields.
        for (qint32 f = 6; f < fields; ++f) {
            values.setValue(r, f, QStringLiteral("value %1.%2").arg(r).arg(f));
        }
    }
}

void BM_WriteFileFromCSVDatabase(benchmark::State& state)
{
    const qint32 records = qint32(state.range(0));
    const qint32 fields = 10;
    platform::StringTable values;
    QStringList names;
    csvRecords(records, fields, values, names);
    // Removes the folder with the file in it at the end of the function, after the size has been
    // read for the counter.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("records.csv"));
    bool stop = false;
    for (auto _ : state) {
        QString error;
        if (!Quarn2011WebHelpHelperSubs::WriteFileFromCSVDatabase(
                QStringLiteral("Bench"), path, names, values, records, fields, error, stop,
                QStringLiteral(","), false)) {
            // SkipWithError only marks the run as failed; the loop has to be left by hand.
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
    }
    state.counters["bytes"] = double(QFile(path).size());
}
BENCHMARK(BM_WriteFileFromCSVDatabase)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace
