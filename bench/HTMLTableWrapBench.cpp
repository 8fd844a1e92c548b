/*
 * Times two steps in making help pages: building an HTML table from cell texts and wrapping the
 * source of a page to a width of 80. Each benchmark makes its input once before the timed loop and
 * hands the same input to Quarn2011WebHelpHTML in every iteration, so making it is not measured.
 * The results go to DoNotOptimize, which keeps the compiler from dropping the work, and a counter
 * puts the time in relation to a number of characters.
 */
#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QStringList>

#include <benchmark/benchmark.h>

namespace {

// Rows x columns of cell texts, indexed from 1, with an empty cell now and
// then and a few cells with attributes, as a generated table page has them.
void tableCells(qint32 rows, qint32 columns, platform::StringTable& values,
                platform::StringTable& tags)
{
    values.resize(rows, columns);
    tags.resize(rows, columns);
    for (qint32 r = 1; r <= rows; ++r) {
        for (qint32 c = 1; c <= columns; ++c) {
            // Row 1 leaves column 6 empty (1 + 6 = 7), row 6 leaves columns 1 and 8 empty (7 and
            // 14). With 8 columns every row has one or two empty cells, and their place moves from
            // row to row.
            if ((r + c) % 7 != 0) {
                values.setValue(r, c, QStringLiteral("Cell %1.%2 &amp; text").arg(r).arg(c));
            }
        }
        tags.setValue(r, 1, QStringLiteral("ALIGN=\"right\" BGCOLOR=\"#eeeeee\""));
    }
}

void BM_CreateTable(benchmark::State& state)
{
    const qint32 rows = qint32(state.range(0));
    const qint32 columns = 8;
    platform::StringTable values;
    platform::StringTable tags;
    tableCells(rows, columns, values, tags);
    qsizetype size = 0;
    for (auto _ : state) {
        const QString table = Quarn2011WebHelpHTML::CreateTable(
            rows, columns, values, tags, true, QStringLiteral("<FONT FACE=\"Arial\" SIZE=\"2\">"));
        size = table.size();
        benchmark::DoNotOptimize(table);
    }
    state.counters["characters"] = double(size);
}
BENCHMARK(BM_CreateTable)->Arg(10000)->Unit(benchmark::kMillisecond);

// A generated page of about 40,000 characters: headings, long paragraphs
// with links, a table, a preformatted block and a script.
QString samplePage()
{
    QString page = QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Sample</TITLE>\r\n"
                                  "<SCRIPT LANGUAGE=\"JavaScript\">\r\n"
                                  "document.write('a long line of script that must stay as it is "
                                  "whatever the width of the page source');\r\n"
                                  "</SCRIPT>\r\n</HEAD>\r\n<BODY>\r\n");
    // The size is tested before a whole section is added, so the page ends a little above 39000
    // and no section is cut off.
    for (int n = 0; page.size() < 39000; ++n) {
        // One arg(n) fills all the %1 marks at once, so the heading, the link and its title carry
        // the same number.
        page += QStringLiteral("<H2>Heading %1</H2>\r\n"
                               "<P>Paragraph %1 with a <A HREF=\"page%1.html\" TITLE=\"Page %1\">"
                               "link to another page</A> and some more words so that the line "
                               "runs well beyond the width of the source, as generated pages "
                               "do.</P>\r\n"
                               "<TABLE><TR><TD ALIGN=\"right\">1</TD><TD>two words</TD></TR>"
                               "</TABLE>\r\n"
                               "<PRE>\r\npreformatted text that is longer than the page width and "
                               "stays on one line\r\n</PRE>\r\n")
                    .arg(n);
    }
    return page + QStringLiteral("</BODY>\r\n</HTML>\r\n");
}

void BM_CreatePageWrap(benchmark::State& state)
{
    // Done ahead of the loop, so that setting up the entities is not timed.
    Quarn2011WebHelpSubs::InitEntityTable();
    const QString page = samplePage();
    for (auto _ : state) {
        // Declared inside the loop, so that each wrap starts outside a preformatted block,
        // whatever the one before left in the flag.
        bool pre = false;
        benchmark::DoNotOptimize(
            Quarn2011WebHelpHTML::CreatePageWrap(pre, page, 80, QStringLiteral("\r")));
    }
    // The size of the page before wrapping, whereas BM_CreateTable counts the characters it gets
    // back.
    state.counters["characters"] = double(page.size());
}
BENCHMARK(BM_CreatePageWrap)->Unit(benchmark::kMillisecond);

} // namespace
