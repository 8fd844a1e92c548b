/*
 * Measures how fast Quarn2011WebHelpHTML turns pages into text, extracts their content and gathers
 * link targets. Each benchmark builds its page before the timing loop, so only the calls inside
 * the loop are measured, and DoNotOptimize keeps the compiler from dropping unused results. The
 * pages are generated the same way on each run, which keeps results comparable.
 */
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype PageSize = 1 << 20;

// A help page of about 1 MB: paragraphs with links (50 distinct targets, so a
// gathering walks the whole page), lists, a table, breaks and runs of blanks.
QString samplePage()
{
    QString page = QStringLiteral("<HTML><HEAD><TITLE>Sample</TITLE></HEAD><BODY>\r\n");
    // The size is tested before each paragraph, so the page ends up slightly over PageSize, by
    // less than one paragraph plus the closing tags.
    for (int n = 0; page.size() < PageSize; ++n) {
        page += QStringLiteral("<P>Paragraph %1 with a "
                               "<A HREF=\"page%2.htm\" TARGET=\"_top\">link</A>"
                               " and   some &nbsp; text &amp; more.<BR>  <BR>\r\n"
                               "<UL><LI>one<LI>two</UL>\r\n"
                               "<TABLE><TR><TD>1:02</TD><TD ALIGN=\"right\">cell</TD></TR></TABLE>"
                               "<!-- note --></P>\r\n")
                    .arg(n)
                    .arg(n % 50);
    }
    return page + QStringLiteral("</BODY></HTML>\r\n");
}

void BM_TextFromHTML(benchmark::State& state)
{
    const QString page = samplePage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Quarn2011WebHelpHTML::TextFromHTML(page));
    }
    // size() counts UTF-16 units of two bytes, hence the factor 2: a page of 1,048,576 characters
    // counts as 2,097,152 bytes per iteration.
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
}
BENCHMARK(BM_TextFromHTML)->Unit(benchmark::kMillisecond);

// Breaks and blanks only: the worst case for collapsing them.
void BM_TextFromHTMLBreaksAndBlanks(benchmark::State& state)
{
    QString page;
    while (page.size() < PageSize) {
        page += QStringLiteral("x    <BR> <BR>  <BR><BR>    <P>  ");
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(Quarn2011WebHelpHTML::TextFromHTML(page));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
}
BENCHMARK(BM_TextFromHTMLBreaksAndBlanks)->Unit(benchmark::kMillisecond);

void BM_ExtractContent(benchmark::State& state)
{
    // Filled ahead of the loop, so that setting up the table does not count towards the measured
    // time.
    Quarn2011WebHelpSubs::InitEntityTable();
    const QString page = samplePage();
    for (auto _ : state) {
        benchmark::DoNotOptimize(Quarn2011WebHelpHTML::ExtractContent(page));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
}
BENCHMARK(BM_ExtractContent)->Unit(benchmark::kMillisecond);

void BM_ExtractAllDoubleTagValues(benchmark::State& state)
{
    const QString page = samplePage();
    for (auto _ : state) {
        // Fresh for each iteration, so no call starts from the results of the one before; creating
        // them is part of the measured time. The 101 slots are more than the page's 50 distinct
        // targets.
        QStringList values(101);
        QString remain;
        benchmark::DoNotOptimize(
            Quarn2011WebHelpHTML::ExtractAllDoubleTagValues(page, "A", "HREF", values, remain));
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * page.size() * 2);
}
BENCHMARK(BM_ExtractAllDoubleTagValues)->Unit(benchmark::kMillisecond);

} // namespace
