/*
 * Checks two parts of tabbed list rows: the arithmetic that places the fields, and the path by
 * which tab stops and a horizontal extent reach a list's item delegate and scroll bar.
 */
#include "platform/forms/ListBoxTabs.h"

#include <QListWidget>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

TEST(ListBoxTabs, FieldsStartAtTheNextStopRightOfTheTextBefore)
{
    static const struct {
        const char* name;
        QList<int> widths;
        QList<int> stops;
        QList<int> starts;
    } cases[] = {
        {"two columns", {30, 20}, {0, 72}, {0, 72}},
        {"first field past a stop", {80, 20}, {0, 72, 120}, {0, 120}},
        {"empty first field", {0, 20}, {0, 72}, {0, 72}},
        {"beyond the last stop", {30, 20, 10}, {0, 72}, {0, 72, 96}},
        {"no stops", {30, 20}, {}, {0, 34}},
    };
    // The last argument is the gap used where no stop is left: without stops the second field
    // starts at 30 + 4 = 34, and past the stop at 72 the third starts at 72 + 20 + 4 = 96.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::tabbedFieldStarts(c.widths, c.stops, 4), c.starts);
    }
}

TEST(ListBoxTabs, TheExtentSetsHowFarTheListScrolls)
{
    QListWidget list;
    list.resize(100, 80);
    list.addItem(QStringLiteral("a\tb"));
    platform::setListTabStops(&list, {0, 72});
    platform::setListHorizontalExtent(&list, 400);
    EXPECT_NE(qobject_cast<platform::TabStopDelegate*>(list.itemDelegate()), nullptr);
    const QSize hint = list.itemDelegate()->sizeHint(QStyleOptionViewItem(), list.model()->index(0, 0));
    EXPECT_EQ(hint.width(), 400);
    list.show();
    // The scroll range comes from the layout, which is forced here because no event loop runs in
    // the test.
    list.doItemsLayout();
    EXPECT_GT(list.horizontalScrollBar()->maximum(), 0);
}

} // namespace
