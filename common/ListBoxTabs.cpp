/*
 * Turns the columns of a TAB-separated list into tab stops and a scroll width. Widths come in as
 * twips, are converted to pixels and then to quarters of an average character, the unit in which
 * the stops are added up. The second overload takes its measuring function from a form and hands
 * over to the first. Index 0 of the width and position lists stays unused, so that columns count
 * from 1.
 */
#include "common/ListBoxTabs.h"

#include "common/DialogHostForm.h"
#include "platform/forms/ListBoxTabs.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"

#include <QListWidget>

namespace common {

namespace {

// The runtime's integer division: both sides rounded first.
qint32 integerDivide(double a, double b)
{
    // b must not round to 0; the layout tests averageChar for this before it divides.
    return platform::roundToLong(a) / platform::roundToLong(b);
}

} // namespace

void ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns, QList<qint32>& ColumnWidths,
                            bool CalculateWidths, qint32 ColumnSpace,
                            const TextWidthInTwips& textWidth)
{
    if (Columns < 1 || ListObject == nullptr) {
        return;
    }
    // ColumnWidths may have fewer than Columns + 1 entries: a column without an entry gets the
    // minimum width, and its measured width is dropped.
    const auto hasIndex = [&ColumnWidths](qint32 i) { return i >= 0 && i < ColumnWidths.size(); };
    if (CalculateWidths) {
        if (ListObject->count() <= 0) {
            return;
        }
        for (qint32 i = 1; i <= Columns; ++i) {
            if (hasIndex(i)) {
                ColumnWidths[i] = 0;
            }
        }
        for (int item = 0; item < ListObject->count(); ++item) {
            QString rest = ListObject->item(item)->text();
            for (qint32 i = 1; i <= Columns; ++i) {
                const qsizetype tab = rest.indexOf(QLatin1Char('\t'));
                const QString part = tab >= 0 ? rest.left(tab) : rest;
                if (!part.isEmpty() && hasIndex(i)) {
                    const qint32 width = platform::roundToLong(textWidth(part));
                    ColumnWidths[i] = qMax(ColumnWidths[i], width);
                }
                if (tab < 0) {
                    break;
                }
                rest = rest.mid(tab + 1);
            }
        }
    }

    const double twipsPerPixel = platform::Metrics::twipsPerPixelX();
    const float averageChar = float(
        textWidth(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")) / 52 /
        twipsPerPixel);
    const float gap = averageChar * ColumnSpace;
    const qint32 minimum = platform::roundToLong(textWidth(QStringLiteral("XX")));

    QList<qint32> widths(Columns + 1, 0);
    QList<qint32> positions(Columns + 2, 0);
    for (qint32 i = 1; i <= Columns; ++i) {
        qint32 width = minimum;
        if (hasIndex(i) && ColumnWidths[i] > width) {
            width = ColumnWidths[i];
        }
        // An average character of no pixels leaves the width in twips.
        if (platform::roundToLong(averageChar) != 0) {
            // With 15 twips per pixel, a width of 1200 twips, an average character of 6 pixels and
            // a ColumnSpace of 2, this is (80 + 12) / 6 = 15 characters, or 60 units.
            width = integerDivide(width / twipsPerPixel + gap, averageChar) * 4;
        }
        widths[i] = width;
        if (i > 1) {
            positions[i] = positions[i - 1] + widths[i - 1];
        }
    }
    positions[Columns + 1] = positions[Columns] + widths[Columns];

    platform::setListTabStops(ListObject, positions.mid(1, Columns));
    // Dividing by 4 brings the units back to characters, and averageChar turns those into pixels:
    // an end at 60 gives 15 characters of 6 pixels, 90 in all.
    platform::setListHorizontalExtent(
        ListObject, platform::roundToLong(averageChar * (positions[Columns + 1] / 4)));
}

void ListBoxTabPositionsSet(QListWidget* ListObject, qint32 Columns, QList<qint32>& ColumnWidths,
                            bool CalculateWidths, qint32 ColumnSpace, DialogHostForm& measure)
{
    if (Columns < 1 || ListObject == nullptr) {
        return;
    }
    // The font must be set before the first measurement, or the widths would belong to another
    // font.
    measure.setFont(ListObject->font());
    ListBoxTabPositionsSet(ListObject, Columns, ColumnWidths, CalculateWidths, ColumnSpace,
                           [&measure](const QString& text) { return measure.TextWidth(text); });
}

} // namespace common
