/*
 * Times the settings store of Quarn2011Register: saving settings and reading them back, and
 * reading settings that have to come from the backup file. Both benchmarks spread the same 200
 * keys over ten sections and share one backup file name, which each removes at the end so that the
 * next starts without it. They use different application names to keep their registry entries
 * apart.
 */
#include "register/Quarn2011Register.h"

#include <QFile>

#include <benchmark/benchmark.h>

namespace {

constexpr int kSettings = 200;

// QUARN_BENCH_ROOT must name an existing folder; without it the path would start at the root of
// the file system.
QString benchFile(const char* name)
{
    return qEnvironmentVariable("QUARN_BENCH_ROOT") + QLatin1Char('/') + QLatin1String(name);
}

QString keyName(int i)
{
    return QStringLiteral("Key%1").arg(i);
}

void prepare(Quarn2011Register& control, const char* app)
{
    // The properties are initialised first, so that the values set below are not replaced by
    // defaults.
    control.UserControl_InitProperties();
    control.setRegistryApp(QString::fromLatin1(app));
    control.setRegistryBackupFile(benchFile("settings-backup.ini"));
}

// Saves 200 settings (registry and backup file) and reads them back; every
// round saves new values, so that no write is skipped as unchanged.
void BM_SettingsSaveAndReadBack(benchmark::State& state)
{
    Quarn2011Register control;
    prepare(control, "Bench Save");
    qint64 round = 0;
    for (auto _ : state) {
        ++round;
        // Setting i goes to section i % 10: Key0, Key10 and so on to Key190 share Section0, which
        // gives 20 keys a section.
        for (int i = 0; i < kSettings; ++i) {
            control.RegistrySaveSetting(QStringLiteral("Section%1").arg(i % 10), keyName(i),
                                        QStringLiteral("value %1 of round %2").arg(i).arg(round));
        }
        for (int i = 0; i < kSettings; ++i) {
            benchmark::DoNotOptimize(
                control.RegistryGetSetting(QStringLiteral("Section%1").arg(i % 10), keyName(i)));
        }
    }
    // A save and its read count together as one item.
    state.SetItemsProcessed(state.iterations() * kSettings);
    QFile::remove(benchFile("settings-backup.ini"));
}
BENCHMARK(BM_SettingsSaveAndReadBack)->Unit(benchmark::kMillisecond);

// Rebuilds a lost registry copy of 200 settings from the backup file.
void BM_SettingsBackupLoad(benchmark::State& state)
{
    Quarn2011Register control;
    prepare(control, "Bench Load");
    for (int i = 0; i < kSettings; ++i) {
        control.RegistrySaveSettingLong(QStringLiteral("Section%1").arg(i % 10), keyName(i), i);
    }
    for (auto _ : state) {
        state.PauseTiming();
        // Loading is off only while the sections are deleted and on again before the clock
        // resumes, so bringing the settings back falls into the timed reads.
        control.setRegistryBackupLoad(false);
        for (int s = 0; s < 10; ++s) {
            control.RegistryDeleteSection(QStringLiteral("Section%1").arg(s));
        }
        control.setRegistryBackupLoad(true);
        state.ResumeTiming();
        for (int i = 0; i < kSettings; ++i) {
            // The default -1 lies outside the saved values 0 to 199, so it can't be taken for one
            // of them.
            benchmark::DoNotOptimize(control.RegistryGetSettingLong(
                QStringLiteral("Section%1").arg(i % 10), keyName(i), -1));
        }
    }
    state.SetItemsProcessed(state.iterations() * kSettings);
    QFile::remove(benchFile("settings-backup.ini"));
}
BENCHMARK(BM_SettingsBackupLoad)->Unit(benchmark::kMillisecond);

} // namespace
