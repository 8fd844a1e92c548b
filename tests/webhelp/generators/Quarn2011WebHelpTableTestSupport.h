#pragma once

#include "platform/runtime/StringTable.h"

#include <QString>
#include <QStringList>

// A work table's rows From to To as text, one line a row: each cell as
// "{attributes}text", cells joined by " | ", the empty cells at a row's end
// left out.
inline QStringList workRows(const platform::StringTable& Texts, const platform::StringTable& Tags,
                            qint32 From, qint32 To)
{
    QStringList rows;
    for (qint32 row = From; row <= To; ++row) {
        QStringList cells;
        const qsizetype last = std::max(Texts.lastColumn(), Tags.lastColumn());
        for (qsizetype cell = 1; cell <= last; ++cell) {
            cells << QLatin1Char('{') + Tags.value(row, cell) + QLatin1Char('}') +
                         Texts.value(row, cell);
        }
        while (!cells.isEmpty() && cells.last() == QLatin1String("{}")) {
            cells.removeLast();
        }
        rows << cells.join(QLatin1String(" | "));
    }
    return rows;
}
