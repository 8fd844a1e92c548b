#pragma once

#include <QListWidget>
#include <QTest>

namespace quarntest {

// A click on a row of a shown list, with the mouse: the row scrolled into
// view, then the button pressed and released on it.
inline void clickRow(QListWidget* list, int row)
{
    QListWidgetItem* item = list->item(row);
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                      list->visualItemRect(item).center());
}

// Keys as the user types them, to the widget that has the focus in `form`.
inline void typeKey(QWidget* form, Qt::Key key)
{
    QWidget* target = form->focusWidget() != nullptr ? form->focusWidget() : form;
    QTest::keyClick(target, key);
}

} // namespace quarntest
