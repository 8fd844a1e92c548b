#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/runtime/Beep.h"
#include "platform/forms/EditBox.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>

#include <benchmark/benchmark.h>

namespace {

// About 1 MB of HTML with about 20,000 tags; every fifth line has a tag
// inside a tag, so that red runs come up too, and the nesting recovers.
QString largePage()
{
    QString page;
    page.reserve(1 << 20);
    for (int n = 0; page.size() < 1000000; ++n) {
        page += QStringLiteral("<P>Paragraph %1 with <B>bold words</B> and more plain text so that "
                               "the line runs on well beyond the width of the box, as the source "
                               "of a generated page does%2.</P>\r\n")
                    .arg(n)
                    .arg(n % 5 == 0 ? QStringLiteral(" <A TITLE=\"a<b>\">") : QString());
    }
    return page;
}

// The check against putting the same text into the box, each followed by
// the drawing it leaves for the event loop. Goal: at most three times the
// time of setText and under a second.
void BM_CheckHTML(benchmark::State& state)
{
    platform::setBeepHook([] {});
    frmQuarn2011WebHelpHTMLFragment window;
    window.setWidth(12000);
    window.setHeight(9000);
    window.show();
    QAction* check = window.mnuPopup->findChild<QAction*>(QStringLiteral("mnuPopupCheckHTML"));
    const QString page = largePage();
    double setTextSeconds = 0;
    double checkSeconds = 0;
    QElapsedTimer clock;
    for (auto _ : state) {
        clock.start();
        window.rtfFragment->setText(page);
        QApplication::processEvents();
        const qint64 setTextNs = clock.nsecsElapsed();
        clock.start();
        check->trigger();
        QApplication::processEvents();
        const qint64 checkNs = clock.nsecsElapsed();
        setTextSeconds += double(setTextNs) / 1e9;
        checkSeconds += double(checkNs) / 1e9;
        state.SetIterationTime(double(checkNs) / 1e9);
    }
    platform::setBeepHook({});
    const auto runs = frmQuarn2011WebHelpHTMLFragment::CheckHTMLColours(page).size();
    state.counters["characters"] = double(page.size());
    state.counters["runs"] = double(runs);
    state.counters["setText_ms"] =
        benchmark::Counter(setTextSeconds * 1000, benchmark::Counter::kAvgIterations);
    state.counters["check_per_setText"] = setTextSeconds > 0 ? checkSeconds / setTextSeconds : 0;
}
BENCHMARK(BM_CheckHTML)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
