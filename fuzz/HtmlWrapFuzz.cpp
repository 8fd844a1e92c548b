// Cell formatting and page-source wrapping of any text, at widths that wrap.
#include "fuzz/FuzzSupport.h"

#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

using namespace Quarn2011WebHelpHTML;

// Feeds one text to four formatters, with widths and flags derived from the input's size so that a
// given input repeats exactly.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Quarn2011WebHelpSubs::InitEntityTable();
    const QString text = quarnfuzz::text(data, size);
    const qint32 cellWidth = 11 + qint32(size % 30);
    FormatCell(text, cellWidth, QStringLiteral("-"), QStringLiteral("&nbsp;"));
    // Widths run from 0 to 12, so zero is tried too.
    FormatCellLine(text, qint32(size % 13), QStringLiteral("|"));

    bool pre = false;
    // Gives 40 to 79: size 95 wraps at 55.
    const qint32 pageWidth = 40 + qint32(size % 40);
    const QString page = CreatePageWrap(pre, text, pageWidth, QStringLiteral("\r"));
    if (text.size() <= 50000) {
        QUARN_FUZZ_CHECK(page.endsWith(QStringLiteral("\r\n")));
    }
    // Even sizes start with pre true, odd ones with false.
    pre = size % 2 == 0;
    HTMLLineWrap(pre, text, pageWidth);
    return 0;
}
