/*
 * Tests the dialogs on three levels. The first tests check how filter lists and style numbers
 * translate into Qt's terms, without user input. Others open real modal Qt dialogs through
 * dialogBackend; since such a call returns only when its dialog closes, whenModalShows must be
 * given beforehand what to inspect and how to close it. The last test replaces the backend with
 * scripted dialogs, to see what CommonDialog asks for and what it keeps of the answer.
 */
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

namespace {

using quarntest::whenModalShows;

TEST(DialogsTest, FilterListsBecomeNameFilters)
{
    static const struct {
        const char* name;
        const char* filter;
        // A filter list alternates descriptions and patterns, divided by "|". "*.*" becomes "*"
        // because as a plain wildcard it would demand a dot in the name. Patterns divided by
        // semicolons become a list divided by spaces, as Qt expects. A description that has
        // brackets already still gets a second pair, since Qt takes the patterns from the last
        // one.
        QStringList expected;
    } cases[] = {
        {"every file", "All Files|*.*", {"All Files (*)"}},
        {"several patterns",
         "All Files|*.*|HTML Files|*.html; *.htm; *.shtml; *.chm",
         {"All Files (*)", "HTML Files (*.html *.htm *.shtml *.chm)"}},
        {"description with brackets", "Access Files (*.mdb)|*.mdb",
         {"Access Files (*.mdb) (*.mdb)"}},
        {"unpaired last part dropped", "Text|*.txt|Orphan", {"Text (*.txt)"}},
        {"empty pattern is every file", "Any|", {"Any (*)"}},
        {"empty list", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::fileDialogNameFilters(QString::fromUtf8(c.filter)), c.expected);
    }
}

TEST(DialogsTest, MessageBoxStylesGiveButtonsDefaultAndIcon)
{
    using B = QMessageBox::StandardButton;
    static const struct {
        const char* name;
        // The style is a sum of three choices: the set of buttons in the lowest digits, the icon
        // in steps of 16, the default button in steps of 256. 260 + 32 is 4 + 256 + 32, so Yes and
        // No, the second one as default, and the question icon. In 4 + 512 the third button is
        // asked for where there are two, and the first becomes the default.
        qint32 style;
        QMessageBox::StandardButtons buttons;
        B defaultButton;
        QMessageBox::Icon icon;
    } cases[] = {
        {"error", 16, B::Ok, B::Ok, QMessageBox::Critical},
        {"information", 64, B::Ok, B::Ok, QMessageBox::Information},
        {"warning", 48, B::Ok, B::Ok, QMessageBox::Warning},
        {"yes no, no default", 260 + 32, B::Yes | B::No, B::No, QMessageBox::Question},
        {"ok cancel", 1 + 32, B::Ok | B::Cancel, B::Ok, QMessageBox::Question},
        {"abort retry ignore, third", 2 + 512, B::Abort | B::Retry | B::Ignore, B::Ignore,
         QMessageBox::NoIcon},
        {"yes no cancel, second", 3 + 256, B::Yes | B::No | B::Cancel, B::No, QMessageBox::NoIcon},
        {"retry cancel", 5, B::Retry | B::Cancel, B::Retry, QMessageBox::NoIcon},
        {"default beyond the set", 4 + 512, B::Yes | B::No, B::Yes, QMessageBox::NoIcon},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto box = platform::createMessageBox({QStringLiteral("Text"), QStringLiteral("Demo Query"), c.style});
        EXPECT_EQ(box->standardButtons(), c.buttons);
        // defaultButton gives a pointer to the button; standardButton turns it back into the value
        // the table uses.
        EXPECT_EQ(box->standardButton(box->defaultButton()), c.defaultButton);
        EXPECT_EQ(box->icon(), c.icon);
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Demo Query"));
    }
}

TEST(DialogsTest, AMessageBoxIsWideEnoughForItsCaptionBesideTheFramesButtons)
{
    static const struct {
        const char* name;
        const char* caption;
        const char* text;
        // Tells whether the caption, and not the text, decides the width of the box.
        bool widened; // than Qt would make it
    } cases[] = {
        {"the program's error caption over a short text", "Quarn 2011 Varnel Browser Error",
         "No printer is available.", true},
        {"a longer caption still", "Quarn 2011 Varnel Browser Error with a long name after it", "x",
         true},
        {"a short caption", "Demo Error", "The text of the box is the wider of the two here.",
         false},
    };
    // The caption is drawn by the window manager, so its width is estimated with the font Qt uses
    // for the title bars of its inner windows, in bold.
    QFont bold = QApplication::font("QMdiSubWindowTitleBar");
    bold.setBold(true);
    // The window manager's icon and three buttons, a caption high each.
    const int buttons = 4 * platform::Metrics::systemMetric(platform::Metrics::SM_CYCAPTION);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString caption = QString::fromUtf8(c.caption);
        const QString text = QString::fromUtf8(c.text);
        // A box made by Qt alone with the same content gives the width to compare with.
        QMessageBox plain;
        plain.setWindowTitle(caption);
        plain.setText(text);
        plain.setIcon(QMessageBox::Critical);
        plain.show();
        auto box = platform::createMessageBox({text, caption, 16});
        box->show();
        // The condition never becomes true, so this only lets events run for 50 milliseconds,
        // until both boxes are shown and laid out.
        quarntest::waitUntil([] { return false; }, std::chrono::milliseconds(50));
        const int needed = QFontMetrics(bold).horizontalAdvance(caption) + buttons;
        // Checks the row itself: where widening is expected, Qt's own box must really be too
        // narrow, or the next check would pass without any widening.
        EXPECT_EQ(plain.width() < needed, c.widened) << plain.width() << " " << needed;
        EXPECT_GE(box->width(), std::max(needed, plain.width()));
        if (!c.widened) {
            // The extra width may come only from the caption. Under a short one the box must be
            // exactly as wide as Qt makes it.
            EXPECT_EQ(box->width(), plain.width()) << "no wider than its text wants";
        }
        // Laid out again (a font change), it keeps the width.
        box->setFont(box->font());
        // adjustSize fits the box to its size hint again, which would undo a width that had merely
        // been set once.
        box->adjustSize();
        quarntest::waitUntil([] { return false; }, std::chrono::milliseconds(50));
        EXPECT_GE(box->width(), needed);
        box->close();
        plain.close();
    }
}

TEST(DialogsTest, QtMessageBoxAnswersWithTheButtonPressed)
{
    static const struct {
        QMessageBox::StandardButton press;
        // The answers are the numbers a Windows message box gives: 6 for Yes and 7 for No, not
        // Qt's own button values.
        qint32 expected;
    } cases[] = {{QMessageBox::Yes, 6}, {QMessageBox::No, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.expected);
        // Has to be set up before messageBox is called, because that call does not return until a
        // button is pressed.
        whenModalShows([&c](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            box->button(c.press)->click();
        });
        EXPECT_EQ(platform::dialogBackend().messageBox(
                      {QStringLiteral("Delete?"), QStringLiteral("Demo Query"), 260 + 32}),
                  c.expected);
    }
    // Esc on an OK-only box gives OK, on a box with Cancel gives Cancel.
    whenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(platform::dialogBackend().messageBox({QStringLiteral("x"), QString(), 16}), 1);
    whenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(platform::dialogBackend().messageBox({QStringLiteral("x"), QString(), 1}), 2);
}

TEST(DialogsTest, QtFileDialogsAppendTheDefaultExtensionAndNeverAsk)
{
    quarntest::TempDir dir;
    // Makes the name of the third row an existing file, so that a question about replacing it
    // would have a reason to appear.
    quarntest::writeAll(dir.file(QStringLiteral("old.txt")), "x");
    static const struct {
        const char* name;
        platform::FileDialogRequest::Mode mode;
        const char* typed;
        const char* defaultExt;
        const char* expected;
    } cases[] = {
        {"save adds the extension", platform::FileDialogRequest::Save, "notes", "txt", "notes.txt"},
        {"save keeps a given one", platform::FileDialogRequest::Save, "notes.csv", "txt", "notes.csv"},
        {"save replaces without asking", platform::FileDialogRequest::Save, "old.txt", "", "old.txt"},
        {"open takes a missing file", platform::FileDialogRequest::Open, "missing.dat", "", "missing.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::FileDialogRequest request;
        request.mode = c.mode;
        request.filter = QStringLiteral("All Files|*.*|Text Files (*.txt)|*.txt");
        // Counts the filters from 1, so 2 selects the text files, as the check of the filter shown
        // confirms.
        request.filterIndex = 2;
        request.directory = dir.path();
        request.fileName = QString::fromUtf8(c.typed);
        request.defaultExt = QString::fromUtf8(c.defaultExt);
        request.owner.position = QPoint(40, 30);
        QString filterShown;
        QPoint placed;
        whenModalShows([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // Filter and position are copied out while the dialog is open, as they are compared
            // only after it has closed.
            filterShown = dialog->selectedNameFilter();
            placed = dialog->pos();
            // accept is protected in QFileDialog but public in QDialog. The call through the base
            // class still reaches the overriding one, as it is virtual.
            static_cast<QDialog*>(dialog)->accept();
        });
        const std::optional<QString> chosen = platform::dialogBackend().fileDialog(request);
        ASSERT_TRUE(chosen.has_value());
        // "notes" has no extension and gets ".txt" added; "notes.csv" has one and keeps it
        // although the default is "txt".
        EXPECT_EQ(*chosen, dir.file(QString::fromUtf8(c.expected)));
        // The user sees the description as written, without the patterns added for Qt.
        EXPECT_EQ(filterShown, QStringLiteral("Text Files (*.txt)"));
        EXPECT_EQ(placed, QPoint(40, 30));
    }
    platform::FileDialogRequest cancelled;
    whenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // A cancelled dialog gives no value, which differs from an empty file name.
    EXPECT_FALSE(platform::dialogBackend().fileDialog(cancelled).has_value());
}

TEST(DialogsTest, QtSaveDialogAsksBeforeReplacingOnlyWhenTold)
{
    static const struct {
        platform::FileDialogRequest::Mode mode;
        bool confirm;
        bool asks;
    } cases[] = {
        {platform::FileDialogRequest::Save, true, true},
        {platform::FileDialogRequest::Save, false, false},
        {platform::FileDialogRequest::Open, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << c.confirm);
        platform::FileDialogRequest request;
        request.mode = c.mode;
        request.confirmOverwrite = c.confirm;
        // The dialog is only created and not shown, so its options can be read without a callback
        // to close it.
        const auto dialog = platform::createFileDialog(request);
        // Qt's option says not to ask, so it is turned round here. Opening replaces nothing, and
        // the wish to confirm has no effect there.
        EXPECT_EQ(!dialog->testOption(QFileDialog::DontConfirmOverwrite), c.asks);
    }
}

TEST(DialogsTest, QtColourDialogGivesRedInTheLowestByte)
{
    whenModalShows([](QWidget* modal) {
        auto* dialog = qobject_cast<QColorDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // The number 0x302010 is read from its lowest byte upwards: red 0x10, green 0x20, blue
        // 0x30. The way back follows the same order, so the colour set below must come out as
        // 0x332211.
        EXPECT_EQ(dialog->currentColor(), QColor(0x10, 0x20, 0x30));
        dialog->setCurrentColor(QColor(0x11, 0x22, 0x33));
        dialog->accept();
    });
    EXPECT_EQ(platform::dialogBackend().colourDialog({0x302010, {}}), 0x332211);
    whenModalShows([](QWidget* modal) { qobject_cast<QDialog*>(modal)->reject(); });
    // Cancelling gives no value. A 0 would be black, a colour the user may well choose.
    EXPECT_FALSE(platform::dialogBackend().colourDialog({}).has_value());
}

TEST(DialogsTest, QtFolderDialogStartsInItsFolder)
{
    quarntest::TempDir dir;
    QString shown;
    whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        shown = dialog->directory().absolutePath();
        // Accepted without selecting anything, so the answer is the folder the dialog started in.
        static_cast<QDialog*>(dialog)->accept();
    });
    const auto chosen = platform::dialogBackend().folderDialog({QStringLiteral("Folder"), dir.path(), {}});
    EXPECT_EQ(shown, dir.path());
    EXPECT_EQ(chosen, dir.path());
}

TEST(DialogsTest, CommonDialogOpensAtItsHostAndKeepsTheChoice)
{
    quarntest::ScriptedDialogs dialogs;
    // Takes the place of the user: the request is recorded in fileDialogs and this path is the
    // answer.
    dialogs.onFileDialog = [](const platform::FileDialogRequest&) {
        return std::optional<QString>(QStringLiteral("/tmp/chosen.txt"));
    };
    platform::Form host;
    host.setLeft(1500);
    host.setTop(750);
    host.setTopmost(true);
    platform::CommonDialog dialog(host);
    dialog.setFileName(QStringLiteral("/home/u/a.txt"));
    dialog.setInitDir(QStringLiteral("/srv"));
    ASSERT_TRUE(dialog.ShowSave());
    EXPECT_EQ(dialog.FileName(), QStringLiteral("/tmp/chosen.txt"));
    // Must hold before constFirst below, which needs a list that is not empty.
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    const platform::FileDialogRequest& request = dialogs.fileDialogs.constFirst();
    EXPECT_EQ(request.mode, platform::FileDialogRequest::Save);
    // The full path set before is cut down to its last part. The folder comes from InitDir,
    // "/srv", and not from the "/home/u" of the file name.
    EXPECT_EQ(request.fileName, QStringLiteral("a.txt"));
    EXPECT_EQ(request.directory, QStringLiteral("/srv"));
    EXPECT_EQ(request.owner.position, host.pos());
    EXPECT_TRUE(request.owner.topmost);

    // Without a callback the scripted dialog acts as cancelled. ShowOpen then reports false, and
    // the file name chosen before must stay.
    dialogs.onFileDialog = nullptr;
    EXPECT_FALSE(dialog.ShowOpen());
    EXPECT_EQ(dialog.FileName(), QStringLiteral("/tmp/chosen.txt"));
}

} // namespace
