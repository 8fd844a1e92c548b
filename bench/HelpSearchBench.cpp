// The help search over a folder of 2000 generated help pages (about 10 MB):
// the first search, which reads the pages into the cache, a search with the
// cache loaded, and grep over the same pages as the peer. Each reports the
// pages it found. Run them in one go:
//   ./build/bin/quarn_bench --benchmark_filter=HelpSearch
#include "platform/browser/AbstractBrowserComponent.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kPages = 2000;
constexpr qsizetype kPageCharacters = 5200;
constexpr char kPhrase[] = "help page";
// The generated pages, and not the results pages that every search writes
// into the same folder ($$QuarnWH0.html to $$QuarnWH9.html), which the
// default mask would read back from the second search on.
constexpr char kPageMask[] = "topic*.html";

// The folder of generated pages, made once per run: words of a small
// vocabulary in paragraphs, links and bold text, the phrase in every
// seventh page a few times and in some titles.
QString helpFolder()
{
    static const QString folder = [] {
        const QString path = qEnvironmentVariable("QUARN_BENCH_ROOT") + QStringLiteral("/help");
        QDir().mkpath(path);
        const QStringList words =
            QStringLiteral("the toolbar button opens a dialog where settings are kept "
                           "for printing pages with headers and footers browser window "
                           "presentation size margin capture bitmap clipboard index "
                           "search options local internet phrase title body")
                .split(QLatin1Char(' '));
        QRandomGenerator random(2011);
        for (int n = 1; n <= kPages; ++n) {
            const bool withPhrase = n % 7 == 0;
            const QString title = n % 50 == 0 ? QStringLiteral("Help Page %1").arg(n)
                                              : QStringLiteral("Topic %1").arg(n);
            QString body;
            while (body.size() < kPageCharacters) {
                body += QStringLiteral("<P>");
                for (int w = 0; w < 40; ++w) {
                    const QString& word = words.at(random.bounded(int(words.size())));
                    if (w % 13 == 5) {
                        body += QStringLiteral("<A HREF=\"topic%1.html\">%2</A> ")
                                    .arg(random.bounded(kPages) + 1)
                                    .arg(word);
                    } else if (w % 17 == 3) {
                        body += QStringLiteral("<B>") + word + QStringLiteral("</B> ");
                    } else {
                        body += word + QLatin1Char(' ');
                    }
                }
                if (withPhrase) {
                    body += QStringLiteral("see the Help\r\nPage ");
                }
                body += QStringLiteral("</P>\r\n");
            }
            const QString page =
                QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>") + title +
                QStringLiteral("</TITLE>\r\n<META NAME=\"Author\" CONTENT=\"Bench\">\r\n"
                               "<META NAME=\"Keywords\" CONTENT=\"help, pages\">\r\n"
                               "</HEAD>\r\n<BODY>\r\n") +
                body + QStringLiteral("</BODY>\r\n</HTML>\r\n");
            QFile file(path + QStringLiteral("/topic%1.html").arg(n));
            if (file.open(QIODevice::WriteOnly)) {
                file.write(page.toLatin1());
            }
        }
        return path;
    }();
    return folder;
}

// A help pane without a browser: the search writes its results page and
// arms the help timer, which never fires during the run.
std::unique_ptr<Quarn2011WebHelp> helpPane()
{
    platform::setBrowserComponentFactory([](QWidget*) { return nullptr; });
    auto control = std::make_unique<Quarn2011WebHelp>();
    control->UserControl_InitProperties();
    control->setDirectoryHelp(helpFolder());
    control->setSearchMask(QString::fromLatin1(kPageMask));
    control->setHelpDelay(600000);
    return control;
}

bool searchOnce(Quarn2011WebHelp& control, benchmark::State& state)
{
    QString error;
    if (!control.SearchResultsCreate(QString::fromLatin1(kPhrase), false, false, error) ||
        !control.SearchDisplay(error) || !error.isEmpty()) {
        state.SkipWithError(error.toStdString().c_str());
        return false;
    }
    return true;
}

void BM_HelpSearchFirst(benchmark::State& state)
{
    const auto control = helpPane();
    for (auto _ : state) {
        control->SearchClear();
        QString error;
        if (!control->SearchLoad(QString(), error)) {
            state.SkipWithError(error.toStdString().c_str());
            break;
        }
        if (!searchOnce(*control, state)) {
            break;
        }
    }
    state.counters["pages"] = kPages;
    state.counters["matches"] = double(control->SearchResults().count(QStringLiteral("<LI>")));
}
BENCHMARK(BM_HelpSearchFirst)->Unit(benchmark::kMillisecond);

void BM_HelpSearchLoaded(benchmark::State& state)
{
    const auto control = helpPane();
    QString error;
    if (!control->SearchLoad(QString(), error) || !searchOnce(*control, state)) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    for (auto _ : state) {
        if (!searchOnce(*control, state)) {
            break;
        }
    }
    state.counters["matches"] = double(control->SearchResults().count(QStringLiteral("<LI>")));
}
BENCHMARK(BM_HelpSearchLoaded)->Unit(benchmark::kMillisecond);

// The peer: grep's case-insensitive listing of the pages holding the phrase.
// The phrase may run over a line break, as the search finds it: each page is
// one record (-z) and the blank between the words any white space (Perl's
// \s, which grep's basic \s matches ten times slower in a UTF-8 locale).
void BM_HelpSearchGrepPeer(benchmark::State& state)
{
    const QString folder = helpFolder();
    const QString pattern =
        QString::fromLatin1(kPhrase).replace(QLatin1Char(' '), QStringLiteral("\\s*"));
    QByteArray found;
    for (auto _ : state) {
        QProcess grep;
        grep.start(QStringLiteral("grep"),
                   {QStringLiteral("-rilzP"), QStringLiteral("--include=") + kPageMask, pattern,
                    folder});
        if (!grep.waitForFinished(60000)) {
            state.SkipWithError("grep did not finish");
            break;
        }
        found = grep.readAllStandardOutput();
    }
    state.counters["matches"] = double(found.count('\n'));
}
BENCHMARK(BM_HelpSearchGrepPeer)->Unit(benchmark::kMillisecond);

} // namespace
