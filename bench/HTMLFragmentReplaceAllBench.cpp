#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/runtime/Beep.h"
#include "platform/forms/EditBox.h"

#include <QApplication>
#include <QElapsedTimer>

#include <benchmark/benchmark.h>

namespace {

class Window : public frmQuarn2011WebHelpHTMLFragment {
public:
    using frmQuarn2011WebHelpHTMLFragment::ReplaceAll;
};

// About 1 MB of HTML in 10,000 lines of 100 characters, each holding once
// the word that is replaced.
QString largePage()
{
    QString page;
    page.reserve(1 << 20);
    for (int n = 0; n < 10000; ++n) {
        page += QStringLiteral("<P>Line %1 of the page holds the word needle once, and plain "
                               "text runs on as pages do here.</P>\r\n")
                    .arg(n, 5, 10, QLatin1Char('0'));
    }
    return page;
}

// Replace All of every match against putting the same text into the box,
// each followed by the drawing it leaves for the event loop. Goal: at most
// three times the time of setText.
void BM_ReplaceAll(benchmark::State& state)
{
    platform::setBeepHook([] {});
    Window window;
    window.setWidth(12000);
    window.setHeight(9000);
    window.show();
    const QString page = largePage();
    double setTextSeconds = 0;
    double replaceSeconds = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        window.rtfFragment->setText(page);
        QApplication::processEvents();
        const qint64 setTextNs = clock.nsecsElapsed();
        window.ReturnFind = QStringLiteral("needle");
        window.ReturnReplace = QStringLiteral("pin");
        clock.start();
        window.ReplaceAll();
        QApplication::processEvents();
        const qint64 replaceNs = clock.nsecsElapsed();
        setTextSeconds += double(setTextNs) / 1e9;
        replaceSeconds += double(replaceNs) / 1e9;
        state.SetIterationTime(double(replaceNs) / 1e9);
    }
    platform::setBeepHook({});
    state.counters["replacements"] =
        double(window.rtfFragment->Text().count(QStringLiteral("pin")));
    state.counters["characters"] = double(page.size());
    state.counters["setText_ms"] =
        benchmark::Counter(setTextSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["replace_per_setText"] =
        setTextSeconds > 0 ? replaceSeconds / setTextSeconds : 0;
}
BENCHMARK(BM_ReplaceAll)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
