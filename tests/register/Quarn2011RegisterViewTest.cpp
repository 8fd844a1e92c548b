/*
 * Exercises two members of the register control: one sets a list's tab stops from measured text,
 * the other shows a byte buffer in a modal viewer. The first test reads back the widths, stops and
 * extent left by the call. The second copies the viewer's state out through a callback and checks
 * it once the modal call has returned.
 */
#include "register/Quarn2011Register.h"
#include "register/frmQuarn2011RegisterView.h"
#include "platform/forms/ListBoxTabs.h"
#include "platform/forms/Metrics.h"
#include "tests/support/ScriptedDialogs.h"

#include <QFontMetricsF>
#include <QListWidget>
#include <QPlainTextEdit>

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
        // Columns count from 1 here, so two columns need three elements and widths[1] is the first
        // column.
        QList<qint32> widths(3, 0);
        control.ListBoxTabPositionsSet(&list, 2, widths);
        // Widths come back in twips, 1440 to the inch, while Qt measures in pixels: at 96 dpi one
        // pixel is 15 twips.
        const double twipsPerPixel = 1440.0 / list.logicalDpiX();
        EXPECT_NEAR(widths[1], QFontMetricsF(font).horizontalAdvance(QStringLiteral("Strike through")) *
                                   twipsPerPixel, 1);
        const QList<qint32> stops = platform::listTabStops(&list);
        ASSERT_EQ(stops.size(), 2);
        EXPECT_EQ(stops[0], 0);
        // Column 2 starts after the widest first column and its gap of two characters.
        const double average = platform::averageCharWidth(font);
        // Stops are in quarters of the average character width: with an average of 8 pixels, a
        // stop of 50 lies at 100 pixels.
        EXPECT_GE(stops[1] * average / 4, widths[1] / twipsPerPixel);
        firstColumn.append(widths[1]);
        EXPECT_GT(platform::listHorizontalExtent(&list), 0);
    }
    EXPECT_GT(firstColumn[1], firstColumn[0]);
}

TEST(Quarn2011RegisterViewBinary, ShowsTheBufferInAModalViewer)
{
    platform::Metrics::setTwipsPerPixel(15, 15);
    Quarn2011Register control;
    control.setIcon(QPixmap(16, 16));
    QString caption;
    QString text;
    qint32 left = 0;
    qint32 top = 0;
    bool hasIcon = false;
    // ViewBinary returns only after the viewer closes, so the callback has to be registered first
    // and close() has to follow the last read.
    quarntest::whenModalShows([&](QWidget* modal) {
        auto* view = qobject_cast<frmQuarn2011RegisterView*>(modal);
        ASSERT_NE(view, nullptr);
        caption = view->Caption();
        text = view->txtData->toPlainText();
        left = view->Left();
        top = view->Top();
        hasIcon = !view->Icon().isNull();
        view->close();
    });
    control.ViewBinary(450, 900, QStringLiteral("Received"), QStringLiteral("Hi!"), 3);
    EXPECT_EQ(caption, QStringLiteral("Received"));
    EXPECT_TRUE(text.startsWith(QStringLiteral(" 72 105  33 ")));
    EXPECT_TRUE(text.endsWith(QStringLiteral("Hi!\n")));
    EXPECT_EQ(left, 900);
    EXPECT_EQ(top, 450);
    EXPECT_TRUE(hasIcon);
    platform::Metrics::setTwipsPerPixel(0, 0);
}

} // namespace
