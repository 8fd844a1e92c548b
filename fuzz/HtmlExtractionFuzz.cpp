// The HTML extraction and clean-up procedures on any page, each walk through
// a page with the remainder ending.
#include "fuzz/FuzzSupport.h"

#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QStringList>

using namespace Quarn2011WebHelpHTML;

namespace {

// Calls `extract` on the page and then on each remainder, as a caller walks
// a page; every step must leave less to walk.
template <typename Extract> void walk(const QString& page, Extract&& extract)
{
    QString input = page;
    QString remain;
    for (int step = 0; step < 1000; ++step) {
        extract(input, remain);
        if (remain.isEmpty()) {
            return;
        }
        QUARN_FUZZ_CHECK(remain.size() < input.size());
        input = remain;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Quarn2011WebHelpSubs::InitEntityTable();
    const QString page = quarnfuzz::text(data, size);
    // A tag name from the page itself, so that the fuzzer can reach odd ones.
    const QString own = page.left(int(size % 5) + 1).trimmed();
    for (const QString& tag : {QStringLiteral("A"), QStringLiteral("TD"), own}) {
        walk(page, [&](const QString& input, QString& remain) { ExtractTag(input, remain); });
        walk(page, [&](const QString& input, QString& remain) {
            ExtractSingleTag(input, tag, remain, size % 2 == 0, size % 3 == 0);
        });
        walk(page, [&](const QString& input, QString& remain) {
            ExtractDoubleTag(input, tag, remain, size % 2 == 0, size % 3 == 0);
        });
        walk(page,
             [&](const QString& input, QString& remain) { ExtractMetaTag(input, tag, remain); });
        QStringList values;
        QString remain;
        QUARN_FUZZ_CHECK(
            ExtractAllDoubleTagValues(page, tag, QStringLiteral("HREF"), values, remain, 20) <= 20);
        QUARN_FUZZ_CHECK(ExtractAllSingleTagValues(page, tag, own, values, remain, 20) <= 20);
        RemoveBetweenTags(page, tag, size % 2 == 0 ? QString() : own, size % 3 == 0);
        RemoveDoubleTag(page, tag, size % 2 == 0 ? QString() : own, size % 3 == 0);
        ExtractTagValue(page, tag);
    }
    QStringList names(11);
    QStringList values(11);
    QUARN_FUZZ_CHECK(ExtractTagValues(page, names, values, 10) <= 10);
    QString name;
    QString content;
    ExtractMetaTagValues(page, name, content);
    TextFromHTML(page);
    ExtractContent(page, size % 2 == 0, size % 3 == 0);
    SecondsFromText(page);
    RemoveComments(page, size % 2 == 0);
    return 0;
}
