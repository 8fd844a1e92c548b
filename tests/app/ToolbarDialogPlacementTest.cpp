// Where the dialogs of the toolbars open: under the button that was pressed,
// wherever the main window stands on the screen.
#include "tests/app/MainWindowFixture.h"

#include "tests/support/ScriptedDialogs.h"

#include <QPushButton>
#include <QTest>

namespace quarntest {
namespace {

using Qt::StringLiterals::operator""_s;

class ToolbarDialogPlacementTest : public MainWindowLayoutFixture {
protected:
    // The window 600 by 450 pixels with its outer corner at `corner`, on the
    // fixture's screen of 1200 by 900 pixels.
    void placeWindow(const QPoint& corner)
    {
        window->setWidth(600 * 15);
        window->setHeight(450 * 15);
        window->setLeft(corner.x() * 15);
        window->setTop(corner.y() * 15);
        Access::resize(*window);
        QApplication::processEvents();
    }

    // Presses and releases the mouse on the button; the modal window that
    // comes up is read where it stands and closed. Its outer rectangle, or
    // an empty one when none came up.
    static QRect dialogOpenedBy(QPushButton* button, QString& caption)
    {
        QRect opened;
        bool seen = false;
        whenModalShows([&](QWidget* modal) {
            seen = true;
            opened = modal->frameGeometry();
            caption = modal->windowTitle();
            modal->close();
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(waitUntil([&] { return seen; }));
        return opened;
    }

    static QRect onScreen(const QWidget* widget)
    {
        return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
    }
};

TEST_F(ToolbarDialogPlacementTest, ADialogOpensUnderItsButtonWhereverTheWindowStands)
{
    struct Case {
        const char* name;
        bool helpPane;
        const char* button;
        const char* caption;
    };
    const Case cases[] = {
        {"the browser's Open", false, "cmdOpen", "Open URL"},
        {"the browser's Search", false, "cmdSearch", "Search the Internet"},
        {"the help pane's Search", true, "cmdSearch", "Search the Local Help"},
    };
    const QPoint places[] = {{162, 168}, {251, 290}};
    start();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Quarn2011WebHelp& control = row.helpPane ? help() : browser();
        QList<QRect> dialogs;
        for (const QPoint& place : places) {
            SCOPED_TRACE(u"window at %1, %2"_s.arg(place.x()).arg(place.y()).toStdString());
            placeWindow(place);
            auto* button = control.findChild<QPushButton*>(QString::fromLatin1(row.button));
            ASSERT_NE(button, nullptr);
            ASSERT_TRUE(button->isVisible());
            QString caption;
            const QRect dialog = dialogOpenedBy(button, caption);
            EXPECT_EQ(caption, QLatin1String(row.caption));
            const QRect pressed = onScreen(button);
            const QRect toolbar = onScreen(button->parentWidget());
            // Below the toolbar (which also holds the address row), not
            // far, and across the button's middle.
            EXPECT_GT(dialog.top(), toolbar.bottom()) << toolbar.bottom();
            EXPECT_LT(dialog.top(), toolbar.bottom() + 60) << toolbar.bottom();
            EXPECT_LE(dialog.left(), pressed.center().x()) << pressed.center().x();
            EXPECT_GE(dialog.right(), pressed.center().x()) << dialog.right();
            dialogs.append(dialog);
        }
        ASSERT_EQ(dialogs.size(), 2);
        EXPECT_EQ(dialogs[1].topLeft() - dialogs[0].topLeft(), places[1] - places[0]);

        // At the screen's right edge the dialog is moved back onto it.
        placeWindow({600, 440});
        QString caption;
        const QRect atTheEdge = dialogOpenedBy(
            control.findChild<QPushButton*>(QString::fromLatin1(row.button)), caption);
        EXPECT_TRUE(QRect(0, 0, 1200, 900).contains(atTheEdge)) << atTheEdge.right();
    }
}

} // namespace
} // namespace quarntest
