#include "register/Quarn2011Register.h"
#include "platform/ListBoxTabs.h"

#include <QFontMetricsF>
#include <QListWidget>

#include <gtest/gtest.h>

namespace {

// The member measures in the list's own font: a wider font gives wider columns.
TEST(Quarn2011RegisterListBoxTabs, MeasuresInTheListsFont)
{
    Quarn2011Register control;
    QList<qint32> firstColumn;
    for (const int pointSize : {8, 16}) {
        SCOPED_TRACE(pointSize);
        QListWidget list;
        QFont font = list.font();
        font.setPointSize(pointSize);
        list.setFont(font);
        list.addItems({QStringLiteral("Bold\t<B>"), QStringLiteral("Strike through\t<STRIKE>")});
        QList<qint32> widths(3, 0);
        control.ListBoxTabPositionsSet(&list, 2, widths);
        const double twipsPerPixel = 1440.0 / list.logicalDpiX();
        EXPECT_NEAR(widths[1], QFontMetricsF(font).horizontalAdvance(QStringLiteral("Strike through")) *
                                   twipsPerPixel, 1);
        const QList<qint32> stops = platform::listTabStops(&list);
        ASSERT_EQ(stops.size(), 2);
        EXPECT_EQ(stops[0], 0);
        // Column 2 starts after the widest first column and its gap of two characters.
        const double average = platform::averageCharWidth(font);
        EXPECT_GE(stops[1] * average / 4, widths[1] / twipsPerPixel);
        firstColumn.append(widths[1]);
        EXPECT_GT(platform::listHorizontalExtent(&list), 0);
    }
    EXPECT_GT(firstColumn[1], firstColumn[0]);
}

} // namespace
