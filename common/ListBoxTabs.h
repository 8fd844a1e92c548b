#pragma once

#include <QList>
#include <QString>

#include <functional>

class QListWidget;

namespace common {

class DialogHostForm;

// The width of a text in twips as the measuring form measures it (the
// hidden dialog host form, given the list's font).
using TextWidthInTwips = std::function<double(const QString& text)>;

// Lays a list whose items are TAB-separated columns out as a table: the
// widest text of each column (or the widths given in ColumnWidths, indexes 1
// to Columns, twips), at least "XX" wide, plus ColumnSpace average
// characters, becomes the column's width in tab-stop units; the list gets
// Columns tab stops (the first at 0) and scrolls sideways over all columns.
// With CalculateWidths the measured widths are written into ColumnWidths;
// an empty list then changes nothing.
void ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns, QList<qint32>& ColumnWidths,
                            bool CalculateWidths, qint32 ColumnSpace,
                            const TextWidthInTwips& textWidth);
// The same, measured on `measure`, a hidden host form of the calling library,
// in the list's own font.
void ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns, QList<qint32>& ColumnWidths,
                            bool CalculateWidths, qint32 ColumnSpace, DialogHostForm& measure);

} // namespace common
