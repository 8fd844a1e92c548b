// Delimited text from any bytes: the field parser over its lines, and the
// three readers of a file, each within the bounds it is given.
#include "fuzz/FuzzSupport.h"

#include "common/TextFiles.h"
#include "platform/runtime/StringTable.h"
#include "platform/files/TextFile.h"

#include <QStringList>

#include <array>

// Runs one input through the field parser in memory, then writes the same bytes to a file for the
// three file readers. The input's size picks the delimiter, which both halves share. Broken column
// numbering or a row or column count over its limit ends the run; the other reader results go
// unchecked.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::array<QString, 5> delimiters = {QStringLiteral(","), QStringLiteral(";"),
                                                      QStringLiteral("\t"), QStringLiteral("ab"),
                                                      QString()};
    // Seven bytes give index 2, the tab; multiples of five give the comma.
    const QString delimiter = delimiters[size % delimiters.size()];

    common::LineReader lines;
    lines.start(quarnfuzz::text(data, size));
    while (true) {
        const QStringView line = lines.ReadNextLine();
        // Both tests are needed: a blank line midway must not stop the walk, and a last line with
        // text must still be parsed.
        if (lines.atEnd() && line.isEmpty()) {
            break;
        }
        qint32 last = 0;
        const qint32 count =
            common::ParseFields(lines, line, delimiter, [&](qint32 column, QStringView) {
                QUARN_FUZZ_CHECK(column == last + 1);
                last = column;
            });
        // Columns count from 1, so a line that reports no field must return 0.
        QUARN_FUZZ_CHECK(count == last);
    }

    const QString path = quarnfuzz::file(QStringLiteral("fuzz.csv"));
    if (!platform::TextFile::writeBytes(path, quarnfuzz::bytes(data, size))) {
        return 0;
    }
    common::TextFileReader reader;
    const common::TextFileReader::Context context{quarnfuzz::folder(), 0, {}};
    QString error;
    qint32 rows = 0;
    qint32 columns = 0;
    qint32 actualRows = 0;
    qint32 actualColumns = 0;
    platform::StringTable table;
    constexpr qint32 maxRows = 20;
    constexpr qint32 maxColumns = 8;
    reader.ReadFileToArray(context, path, table, maxRows, maxColumns, rows, columns, actualRows,
                           actualColumns, error, delimiter);
    QUARN_FUZZ_CHECK(rows <= maxRows && columns <= maxColumns);
    reader.ReadFileToArrayGetSize(context, path, actualRows, actualColumns, error, delimiter, 5);
    QStringList names;
    reader.ReadFileToCSVDatabase(context, path, names, table, 2, 12, 1, 6, rows, columns, error,
                                 delimiter);
    return 0;
}
