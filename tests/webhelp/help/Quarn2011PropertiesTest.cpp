/*
 * Checks a property list by filling a Quarn2011Properties, opening its modal form and inspecting
 * the live widgets while the form is up. Tests that open the form go through showing(), which arms
 * a hook, calls the show lambda and runs the test's script from inside the modal loop. The tests
 * of storage growth and of persistence need no form: they read the list's fields through the
 * access struct, or pass a property bag from one list to another. Form sizes and positions are in
 * twips, 15 to a pixel, while the grid reports rows and columns in pixels.
 */
#include "webhelp/help/Quarn2011Properties.h"

#include "platform/forms/Controls.h"
#include "platform/registry/PropertyBag.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "webhelp/help/frmQuarn2011Properties.h"

#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

struct Quarn2011PropertiesTestAccess {
    static qint32 count(const Quarn2011Properties& list) { return list.PropertyCount; }
    static qint32 capacity(const Quarn2011Properties& list) { return list.PropertyCapacity; }
    static QString pair(const Quarn2011Properties& list, qint32 i)
    {
        // value() gives an empty string for an index that is not there, so a missing pair reads as
        // "=" and fails a comparison instead of stopping the run. Pairs count from 1.
        return list.PropertyNames.value(i) + u"="_s + list.PropertyValues.value(i);
    }
};

namespace {

using Access = Quarn2011PropertiesTestAccess;
using platform::Control;

// A value that takes several lines in the value column at the design size.
const QString kLongValue =
    u"a value long enough to wrap within the value column of the property list, "
    "word after word after word, so that its row grows to hold all of its lines"_s;

class Quarn2011PropertiesTest : public quarntest::DialogTest {
protected:
    // Runs `script` on the list once it is up; the list closes afterwards
    // (also when the script fails), so that no test hangs.
    void showing(const std::function<void(frmQuarn2011Properties&)>& script,
                 const std::function<void()>& show)
    {
        // Stays false when no modal appears or when the modal is of another class, so a script
        // that never ran fails the test instead of passing unnoticed.
        bool ran = false;
        // The hook has to be armed before show(), which returns only once the modal has closed.
        // Capturing locals by reference works for the same reason: they outlive the modal loop.
        quarntest::whenModalShows([&](QWidget* modal) {
            auto* form = qobject_cast<frmQuarn2011Properties*>(modal);
            ran = form != nullptr;
            if (form != nullptr) {
                script(*form);
            }
            // A failed ASSERT in the script returns from the script's lambda only, so control
            // still gets here.
            modal->close();
        });
        show();
        EXPECT_TRUE(ran);
    }

    static qint32 rowTwips(const frmQuarn2011Properties& form, int row)
    {
        // At 96 pixels and 1440 twips to the inch a pixel is 15 twips: a row of 20 pixels gives
        // 300.
        return form.grdData->rowHeight(row) * 15;
    }

    // Google Test builds a new fixture for each test, so the list starts empty there; loops inside
    // one test share it.
    Quarn2011Properties list;
};

TEST_F(Quarn2011PropertiesTest, NamesGetAColonAndShowInBoldUnderTheBoldHeader)
{
    // The four pairs cover a name without a colon, one that has it already and must not get a
    // second, an empty name that stays empty, and a plain one. The two equal "Size:" names must
    // stay separate rows.
    list.AddProperty(u"Size"_s, u"1024"_s);
    list.AddProperty(u"Size:"_s, u"2048"_s);
    list.AddProperty(QString(), QString());
    list.AddProperty(u"Local:"_s, u"True"_s);
    list.setIcon(QPixmap(16, 16));
    showing(
        [](frmQuarn2011Properties& f) {
            EXPECT_EQ(f.Caption(), u"Page Properties"_s);
            EXPECT_FALSE(f.windowIcon().isNull());
            const QTableWidget* grid = f.grdData;
            // ASSERT rather than EXPECT: the lines below dereference items by row and column,
            // which would be null in a smaller grid.
            ASSERT_EQ(grid->rowCount(), 4);
            ASSERT_EQ(grid->columnCount(), 2);
            for (int column = 0; column < 2; ++column) {
                SCOPED_TRACE(column);
                const QTableWidgetItem* header = grid->horizontalHeaderItem(column);
                EXPECT_EQ(header->text(), column == 0 ? u"Property"_s : u"Value"_s);
                EXPECT_TRUE(header->font().bold());
            }
            static const char* const names[] = {"Size:", "Size:", "", "Local:"};
            static const char* const values[] = {"1024", "2048", "", "True"};
            for (int row = 0; row < 4; ++row) {
                SCOPED_TRACE(row);
                EXPECT_EQ(grid->item(row, 0)->text(), QString::fromLatin1(names[row]));
                EXPECT_TRUE(grid->item(row, 0)->font().bold());
                EXPECT_EQ(grid->item(row, 1)->text(), QString::fromLatin1(values[row]));
                EXPECT_FALSE(grid->item(row, 1)->font().bold());
            }
            // The widest name shows whole beside its value.
            const QFontMetrics bold(grid->item(0, 0)->font());
            EXPECT_GT(grid->columnWidth(0), bold.horizontalAdvance(u"Local:"_s));
        },
        [&] { list.Show(1440, 1440, u"Page Properties"_s); });
}

TEST_F(Quarn2011PropertiesTest, MissingEntriesShowEmptyRows)
{
    // Entry 0 is a placeholder, as row r shows entry r + 1. With a count of 3 but only entry 1
    // filled, row 0 shows "Name:" and rows 1 and 2 have no entry behind them. Those cells must
    // still hold items, and the missing name gets no colon.
    const QStringList names{QString(), u"Name"_s};
    const QStringList values{QString(), u"Page"_s};
    showing(
        [](frmQuarn2011Properties& f) {
            ASSERT_EQ(f.grdData->rowCount(), 3);
            EXPECT_EQ(f.grdData->item(0, 0)->text(), u"Name:"_s);
            EXPECT_EQ(f.grdData->item(2, 0)->text(), QString());
            EXPECT_EQ(f.grdData->item(2, 1)->text(), QString());
        },
        [&] { list.ShowProperties(1440, 1440, u"List"_s, 3, names, values); });
}

TEST_F(Quarn2011PropertiesTest, PairsAreKeptInStepsOfAThousand)
{
    // One pair more than the first step of 1000 holds, so the last call has to grow the storage to
    // 2000.
    for (qint32 i = 1; i <= 1001; ++i) {
        list.AddProperty(u"n%1"_s.arg(i), u"v%1"_s.arg(i));
    }
    EXPECT_EQ(Access::count(list), 1001);
    EXPECT_EQ(Access::capacity(list), 2000);
    EXPECT_EQ(Access::pair(list, 1), u"n1=v1"_s);
    // Pairs 1 and 1000 were stored before the growth and 1001 after it, so together they show that
    // growing keeps the old pairs.
    EXPECT_EQ(Access::pair(list, 1000), u"n1000=v1000"_s);
    EXPECT_EQ(Access::pair(list, 1001), u"n1001=v1001"_s);

    // Clearing gives up the storage as well as the count, so the next pair starts again at index 1
    // with a single step of 1000.
    list.ClearProperties();
    EXPECT_EQ(Access::count(list), 0);
    EXPECT_EQ(Access::capacity(list), 0);
    list.AddProperty(u"again"_s, u"1"_s);
    EXPECT_EQ(Access::count(list), 1);
    EXPECT_EQ(Access::capacity(list), 1000);
    EXPECT_EQ(Access::pair(list, 1), u"again=1"_s);
}

// The design size: a client area of 5850 by 3945 twips in a sizable frame
// (60 twips each side, caption 300).
TEST_F(Quarn2011PropertiesTest, TheListOpensAtLeastAsLargeAsAsked)
{
    // The shown sizes include the frame: 5850 + 2 * 60 = 5970 wide and 3945 + 2 * 60 + 300 = 4365
    // high. The last case runs after the larger one on the same list, so it also shows that an
    // earlier minimum does not linger.
    static const struct {
        const char* name;
        qint32 height, width;
        qint32 shownHeight, shownWidth;
    } cases[] = {
        {"no minimum", 0, 0, 4365, 5970},
        {"a larger minimum", 6000, 8000, 6000, 8000},
        {"a minimum below the design size", 1000, 2000, 4365, 5970},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        list.SetHeightWidth(c.height, c.width);
        showing(
            [&](frmQuarn2011Properties& f) {
                EXPECT_EQ(f.Height(), c.shownHeight);
                EXPECT_EQ(f.Width(), c.shownWidth);
            },
            [&] { list.Show(1440, 1440, u"Sizes"_s); });
    }
}

TEST_F(Quarn2011PropertiesTest, ASmallerListSpringsBackAndTheGridFollowsTheSize)
{
    showing(
        [](frmQuarn2011Properties& f) {
            EXPECT_EQ(f.DesignWidth, 5970);
            EXPECT_EQ(f.DesignHeight, 4365);
            // resize() takes pixels: 200 by 150 is 3000 by 2250 twips, well under the design size.
            // The size is read back at once, so the form must correct itself during the resize.
            f.resize(200, 150);
            EXPECT_EQ(f.Width(), 5970);
            EXPECT_EQ(f.Height(), 4365);

            f.setWidth(9000);
            f.setHeight(6000);
            const Control grid(f.grdData);
            const Control close(f.cmdClose);
            // Inside the frame and the margins, with cmdClose under its right edge.
            EXPECT_EQ(grid.Width(), 9000.0f - 120 - 120 - 2 * 60);
            // The deductions add up to 1122, which leaves the grid 4878 twips of the 6000; across,
            // 8640 of the 9000 remain.
            EXPECT_EQ(grid.Height(), 6000.0f - 120 - 90 - 2 * 60 - 300 - 120 - 372);
            EXPECT_EQ(close.Left().value() + close.Width().value(),
                      grid.Left().value() + grid.Width().value());
            EXPECT_EQ(close.Top(), grid.Top().value() + grid.Height().value() + 120);
        },
        [&] { list.Show(1440, 1440, u"Sizes"_s); });
}

TEST_F(Quarn2011PropertiesTest, ALongValueWrapsAndItsRowLowersWhenTheListWidens)
{
    list.AddProperty(u"Short"_s, u"one line"_s);
    list.AddProperty(u"Long"_s, kLongValue);
    list.AddProperty(u"Empty"_s, QString());
    showing(
        [](frmQuarn2011Properties& f) {
            // Both heights are taken before the form widens, since the checks after setWidth()
            // compare against them.
            const qint32 oneLine = rowTwips(f, 0);
            const qint32 narrow = rowTwips(f, 1);
            // Two lines need a little less than two whole rows, so 60 twips (4 pixels) of slack
            // are allowed: with a one-line row of 300 the wrapped row must exceed 540.
            EXPECT_GT(narrow, 2 * oneLine - 60);
            // An empty value still leaves its name a whole line.
            EXPECT_EQ(rowTwips(f, 2), oneLine);
            // Wide enough for the whole value on one line or two.
            f.setWidth(18000);
            EXPECT_LT(rowTwips(f, 1), narrow);
            EXPECT_EQ(rowTwips(f, 0), oneLine);
            // Every line of the value fits its row.
            const QFontMetrics metrics(f.grdData->item(1, 1)->font());
            // The rectangle's width makes the text wrap, while its height of 10000 is just ample
            // room; the result's height is what the wrapped lines take up. Everything here is in
            // pixels, as rowHeight() is.
            const QRect needed = metrics.boundingRect(
                QRect(0, 0, f.grdData->columnWidth(1) - 7, 10000), Qt::TextWordWrap, kLongValue);
            EXPECT_GE(f.grdData->rowHeight(1), needed.height());
        },
        [&] { list.Show(0, 0, u"Wrap"_s); });
}

TEST_F(Quarn2011PropertiesTest, AListPlacedBeyondTheScreenOpensOnTheWorkArea)
{
    // The fields follow the order of Show(), top before left. 30000 and 40000 lie past the
    // screen's 15360 and 19200 twips.
    static const struct {
        const char* name;
        qint32 top, left;
    } cases[] = {{"beyond the bottom right", 30000, 40000}, {"above the top left", -5000, -5000}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        showing(
            [](frmQuarn2011Properties& f) {
                EXPECT_GE(f.Left(), 0);
                EXPECT_GE(f.Top(), 0);
                // The whole form must fit, not just its corner: 1280 by 1024 pixels are 19200 by
                // 15360 twips.
                EXPECT_LE(f.Left() + f.Width(), 1280 * 15);
                EXPECT_LE(f.Top() + f.Height(), 1024 * 15);
            },
            [&] { list.Show(c.top, c.left, u"Far"_s); });
    }
}

TEST_F(Quarn2011PropertiesTest, CloseAndEscCloseTheList)
{
    const std::function<void(frmQuarn2011Properties&)> ways[] = {
        [](frmQuarn2011Properties& f) { f.cmdClose->click(); },
        [](frmQuarn2011Properties& f) { quarntest::DialogTestHost::pressKey(&f, Qt::Key_Escape); },
    };
    for (const auto& way : ways) {
        // Reset for each way, so that the second cannot pass on the result of the first.
        bool closed = false;
        showing(
            [&](frmQuarn2011Properties& f) {
                way(f);
                // Read inside the script, because showing() closes the form itself afterwards and
                // a later look would find it closed whatever the click or key did.
                closed = !f.isVisible();
            },
            [&] { list.Show(1440, 1440, u"Close"_s); });
        EXPECT_TRUE(closed);
    }
}

TEST_F(Quarn2011PropertiesTest, TheIconIsItsOnlyPersistedValue)
{
    platform::PropertyBag bag;
    // Without an icon nothing is written at all, not even an empty entry.
    list.UserControl_WriteProperties(bag);
    EXPECT_TRUE(bag.isEmpty());

    QPixmap icon(16, 16);
    // A new QPixmap has undefined pixels, so it is filled to make the comparison at the end
    // meaningful.
    icon.fill(Qt::red);
    list.setIcon(icon);
    list.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.names(), QStringList{u"Icon"_s});

    // A second list without an icon of its own, so the picture it ends up with can only come from
    // the bag.
    Quarn2011Properties loaded;
    loaded.UserControl_ReadProperties(bag);
    // Compared as images because QPixmap has no comparison by content, while QImage compares the
    // pixels.
    EXPECT_EQ(loaded.Icon().toImage(), icon.toImage());
}

} // namespace
