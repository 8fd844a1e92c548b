#pragma once

#include <QList>
#include <QStyledItemDelegate>

class QFont;
class QListWidget;

// Tab stops and a horizontal extent for list boxes whose items are columns
// separated by TAB, as the original platform's list boxes had them. Stops are
// in dialog units, four to the average character width of the list's font;
// a TAB moves the text after it to the first stop right of the text before.
namespace platform {

void setListTabStops(QListWidget* list, const QList<qint32>& stops);
QList<qint32> listTabStops(const QListWidget* list);
// How far the list scrolls sideways, in pixels.
void setListHorizontalExtent(QListWidget* list, int pixels);
int listHorizontalExtent(const QListWidget* list);

// The average character width of a font in pixels: the width of the 52
// letters a-z and A-Z divided by 52.
double averageCharWidth(const QFont& font);

// Where each TAB-separated field of an item starts, in pixels from the
// item's left edge, given the fields' widths and the stops in pixels; a field
// beyond the last stop starts one `gap` after the field before it.
QList<int> tabbedFieldStarts(const QList<int>& fieldWidths, const QList<int>& stops, int gap);

// Draws the items of a list with tab stops; installed by setListTabStops.
class TabStopDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    explicit TabStopDelegate(QListWidget* list);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QListWidget* m_list;
};

} // namespace platform
