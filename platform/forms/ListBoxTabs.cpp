/*
 * Lets a list widget show TAB-separated columns and scroll to a set width. The setters install a
 * TabStopDelegate and keep their values as dynamic properties on the widget itself, so the
 * delegate reads the current ones whenever it paints or measures an item. Painting turns the stops
 * from dialog units into pixels with the item's font, has tabbedFieldStarts place the fields and
 * draws them one by one.
 */
#include "platform/forms/ListBoxTabs.h"

#include "platform/runtime/Runtime.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QListWidget>
#include <QPainter>

namespace platform {

namespace {

constexpr char kStopsProperty[] = "quarnTabStops";
constexpr char kExtentProperty[] = "quarnHorizontalExtent";

// Keeps a TabStopDelegate that is already in place, so repeated setter calls do not pile up
// objects. The list is the new delegate's parent and frees it, as setItemDelegate takes no
// ownership.
void ensureDelegate(QListWidget* list)
{
    if (qobject_cast<TabStopDelegate*>(list->itemDelegate()) == nullptr) {
        list->setItemDelegate(new TabStopDelegate(list));
    }
}

} // namespace

void setListTabStops(QListWidget* list, const QList<qint32>& stops)
{
    if (list == nullptr) {
        return;
    }
    ensureDelegate(list);
    list->setProperty(kStopsProperty, QVariant::fromValue(stops));
    list->doItemsLayout();
    list->viewport()->update();
}

QList<qint32> listTabStops(const QListWidget* list)
{
    return list ? list->property(kStopsProperty).value<QList<qint32>>() : QList<qint32>();
}

void setListHorizontalExtent(QListWidget* list, int pixels)
{
    if (list == nullptr) {
        return;
    }
    ensureDelegate(list);
    // Zero means no extent: sizeHint then keeps the width it inherits.
    list->setProperty(kExtentProperty, qMax(0, pixels));
    list->doItemsLayout();
}

int listHorizontalExtent(const QListWidget* list)
{
    return list ? list->property(kExtentProperty).toInt() : 0;
}

double averageCharWidth(const QFont& font)
{
    static const QString letters =
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ");
    return QFontMetricsF(font).horizontalAdvance(letters) / 52.0;
}

// Stops must ascend, since the first one greater than x is taken; text ending exactly on a stop
// moves on to the next. Widths 30, 10, 50 and 20 with stops 40 and 60 and a gap of 5 start at 0,
// 40, 60 and 115.
QList<int> tabbedFieldStarts(const QList<int>& fieldWidths, const QList<int>& stops, int gap)
{
    QList<int> starts;
    int x = 0;
    for (qsizetype i = 0; i < fieldWidths.size(); ++i) {
        if (i > 0) {
            int next = -1;
            for (int stop : stops) {
                if (stop > x) {
                    next = stop;
                    break;
                }
            }
            x = next >= 0 ? next : x + gap;
        }
        starts.append(x);
        x += fieldWidths.at(i);
    }
    return starts;
}

TabStopDelegate::TabStopDelegate(QListWidget* list) : QStyledItemDelegate(list), m_list(list) {}

void TabStopDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QStringList fields = opt.text.split(QLatin1Char('\t'));
    // With the text emptied, the style draws only the rest of the item, such as its background and
    // selection; the fields go on top.
    opt.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);

    const QFontMetrics metrics(opt.font);
    // At an average width of 8 pixels a unit is 2 pixels, so a stop of 20 lands at pixel 40.
    const double unit = averageCharWidth(opt.font) / 4.0;
    QList<int> stops;
    for (qint32 stop : listTabStops(m_list)) {
        stops.append(roundToLong(stop * unit));
    }
    QList<int> widths;
    for (const QString& field : fields) {
        widths.append(metrics.horizontalAdvance(field));
    }
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget);
    const QList<int> starts = tabbedFieldStarts(widths, stops, metrics.horizontalAdvance(QLatin1Char(' ')));
    painter->save();
    painter->setFont(opt.font);
    const bool selected = opt.state & QStyle::State_Selected;
    painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    for (qsizetype i = 0; i < fields.size(); ++i) {
        const QRect cell(text.left() + starts.at(i), text.top(), widths.at(i), text.height());
        painter->drawText(cell, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, fields.at(i));
    }
    painter->restore();
}

QSize TabStopDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    // The extent, not the raw text with its tabs, sets how far the list scrolls.
    if (const int extent = listHorizontalExtent(m_list); extent > 0) {
        // The height stays as the base class measured it.
        size.setWidth(extent);
    }
    return size;
}

} // namespace platform
