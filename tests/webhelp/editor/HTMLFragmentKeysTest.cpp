/*
 * Drives the editor window's HTML box with simulated keys and right-clicks and checks what the
 * shortcuts and the context menu do to the text, the selection, the clipboard and the find dialog.
 * Box contents are written and read as marked strings, | for the caret and [ ] for the selection.
 * The key tests send a list of keys and compare the end state. The menu tests build on the same
 * fixture: a right-click opens the real pop-up menu, a callback looks at it or chooses from it
 * while it is open, and the click returns once it has closed.
 */
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/forms/EditBox.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "tests/webhelp/editor/EditorWindowSupport.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFind.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
#include <QPlainTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace quarntest {
namespace {

using F = frmQuarn2011WebHelpHTMLFragment;

constexpr qint32 kDarkYellow = 0x008080;

struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = {};
};
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;

class BoxKeysTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        window.setTop(600);
        window.setLeft(3000);
    }
    void type(const std::vector<Key>& keys)
    {
        for (const Key& key : keys) {
            typeKey(*window.rtfFragment, key.key, key.modifiers);
        }
    }
    // Counts a find dialog that comes up and cancels it; the count is read
    // once the keys are typed.
    void expectFindDialog()
    {
        // Has to be set up before the keys are sent, because this callback closes the dialog while
        // the key is still being handled.
        whenDialogShows<frmQuarn2011WebHelpFind>([this](frmQuarn2011WebHelpFind& dialog) {
            ++dialogsSeen;
            dialog.close();
        });
    }

    EditorWindow window;
    BeepCounter beeper;
    int dialogsSeen = 0;
};

TEST_F(BoxKeysTest, TheShortcutsWrapInsertOrLeaveTheKeyToTheBox)
{
    struct Row {
        const char* name;
        bool fullEdit;
        QString before;
        std::vector<Key> keys;
        QString after;
    };
    const Row rows[] = {
        {"Ctrl+B wraps the selection", false, "x[ab]y", {{Qt::Key_B, kCtrl}}, "x<B>[ab]</B>y"},
        {"Ctrl+B at the caret", false, "a|b", {{Qt::Key_B, kCtrl}}, "a<B>|</B>b"},
        {"Ctrl+I types no tab", false, "[a]", {{Qt::Key_I, kCtrl}}, "<I>[a]</I>"},
        {"Ctrl+U", false, "[a]", {{Qt::Key_U, kCtrl}}, "<U>[a]</U>"},
        {"Ctrl+Enter gives one line break", false, "a|b", {{Qt::Key_Return, kCtrl}}, "a<BR>\r\n|b"},
        {"Ctrl+Enter over a selection", false, "a[x]b", {{Qt::Key_Enter, kCtrl}}, "a<BR>\r\n|b"},
        {"Ctrl+Shift+B does nothing",
         false,
         "a[b]c",
         {{Qt::Key_B, kCtrl | Qt::ShiftModifier}},
         "a[b]c"},
        {"Ctrl+F3 in full mode types insert 3", true, "a|b", {{Qt::Key_F3, kCtrl}}, "aThree|b"},
        {"Ctrl+F5 in full mode with insert 5 empty", true, "a|b", {{Qt::Key_F5, kCtrl}}, "a|b"},
        {"Ctrl+F10 types insert 10", true, "|", {{Qt::Key_F10, kCtrl}}, "Ten|"},
        {"Ctrl+F3 outside full mode", false, "a|b", {{Qt::Key_F3, kCtrl}}, "a|b"},
        // A handled key that types nothing must not drop the next one.
        {"typing goes on after a shortcut",
         true,
         "|",
         {{Qt::Key_F5, kCtrl}, {Qt::Key_B, kCtrl}, {Qt::Key_X}},
         "<B>x|</B>"},
        {"typing goes on after Ctrl+Enter",
         false,
         "|",
         {{Qt::Key_Return, kCtrl}, {Qt::Key_Y}},
         "<BR>\r\ny|"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a window of its own, so the inserts and the full mode of one row cannot
        // reach the next.
        EditorWindow fresh;
        fresh.Load();
        fresh.FullEdit = row.fullEdit;
        // Number, name and text, each set up for one situation: 3 has both, 5 has a name but no
        // text, so its key types nothing, and 10 has a text but no name, which its key does not
        // need.
        fresh.AddInsert(3, QStringLiteral("Three"), QStringLiteral("Three"));
        fresh.AddInsert(5, QStringLiteral("Five"), QString());
        fresh.AddInsert(10, QString(), QStringLiteral("Ten"));
        setMarked(*fresh.rtfFragment, row.before);
        for (const Key& key : row.keys) {
            typeKey(*fresh.rtfFragment, key.key, key.modifiers);
        }
        expectMarked(*fresh.rtfFragment, row.after);
    }
}

// Mode F repeats the find and R the replace; with A or no mode, F3 brings up the dialog, as Ctrl+F
// and Ctrl+R do even with a mode set.
TEST_F(BoxKeysTest, F3RepeatsTheLastFindOrReplaceAndOtherwiseOpensTheDialog)
{
    struct Row {
        const char* name;
        const char* mode;
        std::vector<Key> keys;
        QString before;
        QString after;
        QString colours; // "y" dark yellow
        int beeps;
        int dialogs;
    };
    // The rows search for a and replace with bb. Replacing twice from |a a gives [bb] a, then the
    // search goes on behind it and gives bb [bb]; the blank between has no colour, hence yy.yy.
    // From a caret after the last a nothing is found, since F3 does not start again at the top.
    const Row rows[] = {
        {"no mode yet: the dialog", "", {{Qt::Key_F3}}, "|a a", "|a a", "...", 0, 1},
        {"after Replace All: the dialog", "A", {{Qt::Key_F3}}, "|a a", "|a a", "...", 0, 1},
        {"Ctrl+F: the dialog", "F", {{Qt::Key_F, kCtrl}}, "|a a", "|a a", "...", 0, 1},
        {"Ctrl+R: the dialog", "R", {{Qt::Key_R, kCtrl}}, "|a a", "|a a", "...", 0, 1},
        {"find", "F", {{Qt::Key_F3}}, "[a] a", "a [a]", "...", 0, 0},
        {"find without a match beeps", "F", {{Qt::Key_F3}}, "a [a]", "a [a]", "...", 1, 0},
        {"replace shows the replacement dark yellow",
         "R",
         {{Qt::Key_F3}},
         "|a a",
         "[bb] a",
         "yy..",
         0,
         0},
        {"replace twice", "R", {{Qt::Key_F3}, {Qt::Key_F3}}, "|a a", "bb [bb]", "yy.yy", 0, 0},
        {"replace without a match beeps", "R", {{Qt::Key_F3}}, "a a|", "a a|", "...", 1, 0},
        {"Shift+F3 does nothing",
         "F",
         {{Qt::Key_F3, Qt::ShiftModifier}},
         "|a a",
         "|a a",
         "...",
         0,
         0},
        {"Alt+F3 does nothing", "F", {{Qt::Key_F3, Qt::AltModifier}}, "|a a", "|a a", "...", 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const int beepsBefore = beeper.count();
        dialogsSeen = 0;
        setMarked(*window.rtfFragment, row.before);
        // Keeps the colours of an earlier row's replacement out of this row's comparison.
        window.rtfFragment->clearColours();
        window.ReturnFind = QStringLiteral("a");
        window.ReturnReplace = QStringLiteral("bb");
        window.ReturnFindMode = QString::fromLatin1(row.mode);
        if (row.dialogs > 0) {
            expectFindDialog();
        }
        type(row.keys);
        expectMarked(*window.rtfFragment, row.after);
        QString shown;
        for (qint32 i = 0; i < window.rtfFragment->TextLength(); ++i) {
            shown += window.rtfFragment->colourAt(i) == kDarkYellow ? u'y' : u'.';
        }
        EXPECT_EQ(shown, row.colours);
        EXPECT_EQ(beeper.count() - beepsBefore, row.beeps);
        EXPECT_EQ(dialogsSeen, row.dialogs);
    }
}

// --- the context menu ---

class EditorMenuTest : public BoxKeysTest {
protected:
    // The offscreen display says so for every pop-up menu.
    AllowWarning noRaise{QStringLiteral("This plugin does not support raise()")};
    AllowWarning noGrab{QStringLiteral("This plugin does not support grabbing the keyboard")};

    // Looks the action up by its object name among the children of the pop-up menu; an unknown
    // name gives a null pointer, so the names used here must match those set in the window.
    QAction* item(const char* name)
    {
        return window.mnuPopup->findChild<QAction*>(QString::fromLatin1(name));
    }
    QMenu* insertMenu() { return item("mnuPopupInsert")->menu(); }

    // A right-click at (x, y) pixels of the box's text area; `user` runs
    // on the menu that opens, which is closed after it unless it closed it.
    void rightClick(QPoint at, std::function<void(QMenu&)> user)
    {
        bool opened = false;
        // The menu runs its own event loop inside the click, so sendEvent does not return until
        // the menu is closed. The zero timer is therefore started before the click and fires in
        // that loop, with the menu open. The locals captured by reference are still alive then.
        QTimer::singleShot(0, &window, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            opened = true;
            user(*menu);
            if (menu->isVisible()) {
                menu->close();
            }
        });
        // A plain text edit gets its mouse events through its viewport, not the widget itself, and
        // the positions are relative to that viewport.
        QWidget* viewport = window.rtfFragment->findChild<QPlainTextEdit*>()->viewport();
        // On the release, the right button is the cause of the event but no longer held, so the
        // set of held buttons is empty, as in a real click.
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent event(
                type, QPointF(at), viewport->mapToGlobal(QPointF(at)), Qt::RightButton,
                type == QEvent::MouseButtonPress ? Qt::RightButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(viewport, &event);
        }
        EXPECT_TRUE(opened);
    }
    // The captions of the Insert submenu's shown items, in order.
    QStringList shownInserts()
    {
        QStringList captions;
        for (QAction* action : insertMenu()->actions()) {
            if (action->isVisible()) {
                captions << action->text();
            }
        }
        return captions;
    }
};

TEST_F(EditorMenuTest, TheItemsAreEnabledByTheSelectionTheTextAndTheClipboard)
{
    struct Row {
        const char* name;
        QString before;
        QString clipboard;
        bool selection; // Cut, Copy, Delete
        bool paste;
        bool text; // Check HTML, Select All
    };
    // Three independent conditions: the selection rules Cut, Copy and Delete, the clipboard's text
    // rules Paste, and text in the box rules Check HTML and Select All. The empty box with x on
    // the clipboard thus offers Paste alone of these six.
    const Row rows[] = {
        {"a selection and text on the clipboard", "a[b]c", "x", true, true, true},
        {"no selection", "ab|c", "x", false, true, true},
        {"an empty box", "|", "x", false, true, false},
        {"nothing on the clipboard", "a[b]c", "", true, false, true},
    };
    window.show();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setMarked(*window.rtfFragment, row.before);
        QApplication::clipboard()->setText(row.clipboard);
        rightClick({20, 10}, [&](QMenu&) {
            EXPECT_EQ(item("mnuPopupCut")->isEnabled(), row.selection);
            EXPECT_EQ(item("mnuPopupCopy")->isEnabled(), row.selection);
            EXPECT_EQ(item("mnuPopupDelete")->isEnabled(), row.selection);
            EXPECT_EQ(item("mnuPopupPaste")->isEnabled(), row.paste);
            EXPECT_EQ(item("mnuPopupCheckHTML")->isEnabled(), row.text);
            EXPECT_EQ(item("mnuPopupSelectAll")->isEnabled(), row.text);
        });
    }
}

TEST_F(EditorMenuTest, TheMenuOpensAtTheMouse)
{
    window.show();
    setMarked(*window.rtfFragment, QStringLiteral("abc|"));
    QWidget* viewport = window.rtfFragment->findChild<QPlainTextEdit*>()->viewport();
    const QPoint at(30, 12);
    rightClick(at, [&](QMenu& menu) { EXPECT_EQ(menu.pos(), viewport->mapToGlobal(at)); });
    // The left button opens nothing.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), viewport->mapToGlobal(QPointF(at)),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &release);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(EditorMenuTest, TheInsertSubmenuListsTheInsertsWithTextByNameOrNumber)
{
    struct Row {
        const char* name;
        bool fullEdit;
        QStringList shown; // empty: the submenu and its separator hidden
    };
    // Insert 3 is listed by its name, Footer; insert 7 has no name and is listed by its number.
    const Row rows[] = {
        {"full mode", true, {"Footer", "7"}},
        {"outside full mode", false, {}},
    };
    window.show();
    setMarked(*window.rtfFragment, QStringLiteral("a|b"));
    window.AddInsert(3, QStringLiteral("Footer"), QStringLiteral("<P>Footer</P>"));
    window.AddInsert(7, QString(), QStringLiteral("seven"));
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        window.FullEdit = row.fullEdit;
        // Twice: the items are made once, and set anew at each opening.
        for (int opening = 0; opening < 2; ++opening) {
            rightClick({20, 10}, [&](QMenu&) {
                const bool inserts = !row.shown.isEmpty();
                EXPECT_EQ(item("mnuPopupInsert")->isVisible(), inserts);
                EXPECT_EQ(item("mnuPopupInsertDel")->isVisible(), inserts);
                if (inserts) {
                    // Ten actions exist after the second opening as well: those without a text are
                    // hidden, not removed, and an opening must not append another ten.
                    EXPECT_EQ(insertMenu()->actions().size(), 10);
                    EXPECT_EQ(shownInserts(), row.shown);
                }
            });
        }
    }
    // With no insert holding text, none is offered, whatever the names.
    window.FullEdit = true;
    // Adding under a number already used takes the place of the earlier insert, so both lose their
    // text here.
    window.AddInsert(3, QStringLiteral("Footer"), QString());
    window.AddInsert(7, QString(), QString());
    rightClick({20, 10}, [&](QMenu&) { EXPECT_FALSE(item("mnuPopupInsert")->isVisible()); });
}

// With QUARN_SCREENSHOT_DIR set, the screen with the Insert submenu open is
// saved there.
TEST_F(EditorMenuTest, ChoosingAnInsertTypesItsText)
{
    window.show();
    window.FullEdit = true;
    window.AddInsert(3, QStringLiteral("Footer"), QStringLiteral("<P>Footer</P>"));
    window.AddInsert(7, QString(), QStringLiteral("seven"));
    setMarked(*window.rtfFragment, QStringLiteral("a[x]b"));
    rightClick({20, 10}, [&](QMenu& menu) {
        if (const QString dir = qEnvironmentVariable("QUARN_SCREENSHOT_DIR"); !dir.isEmpty()) {
            QAction* insert = item("mnuPopupInsert");
            menu.setActiveAction(insert);
            insertMenu()->popup(menu.mapToGlobal(menu.actionGeometry(insert).topRight()));
            // Waits with events running, so that the submenu is painted before the screen is
            // grabbed.
            QTest::qWait(300);
            QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/editor-insert-menu.png");
        }
        for (QAction* action : insertMenu()->actions()) {
            if (action->isVisible() && action->text() == "Footer") {
                // The menu is closed first and the action then triggered directly instead of being
                // clicked. rightClick sees that the menu is no longer visible and leaves it alone.
                menu.close();
                action->trigger();
            }
        }
    });
    expectMarked(*window.rtfFragment, QStringLiteral("a<P>Footer</P>|b"));
}

TEST_F(EditorMenuTest, TheEditCommandsUseTheClipboardsText)
{
    struct Row {
        const char* name;
        const char* command;
        QString before;
        QString clipboardBefore;
        QString after;
        QString clipboardAfter;
    };
    // With nothing selected, Cut and Copy still write to the clipboard and leave it empty, whereas
    // Delete does not touch it. Pasting nothing must keep the selection: a[bc]d stays as it is
    // instead of losing bc.
    const Row rows[] = {
        {"Cut", "mnuPopupCut", "a[bc]d", "x", "a|d", "bc"},
        {"Cut with nothing selected empties the clipboard", "mnuPopupCut", "a|b", "x", "a|b", ""},
        {"Copy", "mnuPopupCopy", "a[b\r\nc]d", "x", "a[b\r\nc]d", "b\r\nc"},
        {"Copy with nothing selected empties the clipboard", "mnuPopupCopy", "a|b", "x", "a|b", ""},
        {"Paste replaces the selection", "mnuPopupPaste", "a[bc]d", "XY", "aXY|d", "XY"},
        {"Paste of nothing", "mnuPopupPaste", "a[bc]d", "", "a[bc]d", ""},
        {"Delete", "mnuPopupDelete", "a[bc]d", "x", "a|d", "x"},
        {"Delete with nothing selected", "mnuPopupDelete", "a|bc", "x", "a|bc", "x"},
        {"Select All", "mnuPopupSelectAll", "a|b\r\nc", "x", "[ab\r\nc]", "x"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        setMarked(*window.rtfFragment, row.before);
        QApplication::clipboard()->setText(row.clipboardBefore);
        // The command is triggered without opening the menu, so none of the enabling done at a
        // right-click comes into play.
        item(row.command)->trigger();
        expectMarked(*window.rtfFragment, row.after);
        EXPECT_EQ(QApplication::clipboard()->text(), row.clipboardAfter);
    }
}

TEST_F(EditorMenuTest, APictureOnTheClipboardPastesNothing)
{
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QApplication::clipboard()->setImage(picture);
    // Makes sure the picture offers no text; otherwise Paste would rightly be enabled and the rest
    // would prove nothing.
    ASSERT_TRUE(QApplication::clipboard()->text().isEmpty());
    window.show();
    setMarked(*window.rtfFragment, QStringLiteral("a[b]c"));
    rightClick({20, 10}, [&](QMenu&) { EXPECT_FALSE(item("mnuPopupPaste")->isEnabled()); });
    // Triggered as well as looked at: even then the selected b must stay.
    item("mnuPopupPaste")->trigger();
    expectMarked(*window.rtfFragment, QStringLiteral("a[b]c"));
}

} // namespace
} // namespace quarntest
