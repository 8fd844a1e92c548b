/*
 * Checks what DialogFile hands to the platform's file dialog and what it returns, without opening
 * a real one. ScriptedDialogs records each request in fileDialogs, and its onFileDialog callback
 * supplies the user's choice. The first test compares the order in which the two variants look for
 * a start folder; the second follows the remaining arguments into the request and the chosen path
 * back out.
 */
#include "common/DialogHostForm.h"
#include "common/FileDialogs.h"
#include "platform/forms/Metrics.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

using common::FileDialogKind;
using common::Variant;

class FileDialogsTest : public testing::Test {
protected:
    void SetUp() override { platform::Metrics::setTwipsPerPixel(15, 15); }
    void TearDown() override { platform::Metrics::setTwipsPerPixel(0, 0); }
};

TEST_F(FileDialogsTest, StartFolderPrecedenceOfBothCopies)
{
    // Register takes the folder of FileName first, then InitDir, and the run folder only when
    // FileName is blank. WebHelp puts InitDir first, then the folder of FileName, even an empty
    // one, and the run folder only without a FileName. So "/home/u/docs/a.txt" with InitDir "/srv"
    // opens in "/home/u/docs/" for Register and in "/srv" for WebHelp. Both show the bare name
    // "a.txt".
    static const struct {
        const char* name;
        Variant variant;
        const char* fileName;
        const char* initDir;
        const char* directoryRun;
        const char* folder;
        const char* nameShown;
    } cases[] = {
        {"folder of FileName wins", Variant::Register, "/home/u/docs/a.txt", "/srv", "/opt", "/home/u/docs/", "a.txt"},
        {"bare name opens in InitDir", Variant::Register, "a.txt", "/srv", "/opt", "/srv", "a.txt"},
        {"run folder when both are empty", Variant::Register, "", "", "/opt", "/opt", ""},
        {"blank FileName counts as empty", Variant::Register, "   ", "", "/opt", "/opt", ""},
        {"InitDir over the run folder", Variant::Register, "", " /srv ", "/opt", "/srv", ""},
        {"bare name keeps out the run folder", Variant::Register, "a.txt", "", "/opt", "", "a.txt"},
        {"all empty: the platform chooses", Variant::Register, "", "", "", "", ""},
        {"web help: InitDir wins", Variant::WebHelp, "/home/u/docs/a.txt", "/srv", "/opt", "/srv", "a.txt"},
        {"web help: folder of FileName", Variant::WebHelp, "/home/u/docs/a.txt", "", "/opt", "/home/u/docs/", "a.txt"},
        {"web help: bare name, its empty folder", Variant::WebHelp, "a.txt", "", "/opt", "", "a.txt"},
        {"web help: run folder without FileName", Variant::WebHelp, "", "", "/opt", "/opt", ""},
        {"web help: InitDir over the run folder", Variant::WebHelp, "", "/srv", "/opt", "/srv", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new recorder for each case keeps the count at one and the first request the current
        // one.
        quarntest::ScriptedDialogs dialogs;
        common::DialogHostForm form(QStringLiteral("frmQuarn2011BaseDialog"));
        common::FileDialogArguments arguments;
        arguments.FileName = QString::fromUtf8(c.fileName);
        arguments.InitDir = QString::fromUtf8(c.initDir);
        arguments.DirectoryRun = QString::fromUtf8(c.directoryRun);
        common::DialogFile(c.variant, FileDialogKind::Open, form, arguments);
        // An ASSERT, since constFirst on an empty list is undefined; it ends the whole test, not
        // just this case.
        ASSERT_EQ(dialogs.fileDialogs.size(), 1);
        EXPECT_EQ(dialogs.fileDialogs.constFirst().directory, QString::fromUtf8(c.folder));
        EXPECT_EQ(dialogs.fileDialogs.constFirst().fileName, QString::fromUtf8(c.nameShown));
    }
}

TEST_F(FileDialogsTest, ArgumentsReachTheDialogAndTheChoiceComesBack)
{
    quarntest::ScriptedDialogs dialogs;
    dialogs.onFileDialog = [](const platform::FileDialogRequest&) {
        return std::optional<QString>(QStringLiteral("/home/u/notes.txt"));
    };
    common::DialogHostForm form(QStringLiteral("frmQuarn2011RegisterDialog"));
    common::FileDialogArguments arguments;
    arguments.Top = 1500;
    arguments.Left = 3000;
    arguments.Caption = QStringLiteral("Choose File to Save");
    // The blanks around the extension are there to be trimmed; the request below must hold "txt".
    arguments.DefaultExt = QStringLiteral(" txt ");
    arguments.FilterIndex = 2;
    arguments.DefaultFilter = QStringLiteral("All Files|*.*|Text Files (*.txt)|*.txt");
    EXPECT_EQ(common::DialogFile(Variant::Register, FileDialogKind::Save, form, arguments),
              QStringLiteral("/home/u/notes.txt"));
    // This refers to an element of the recorded list, so use it only before the next DialogFile
    // call, which adds a request and may move the elements.
    const platform::FileDialogRequest& request = dialogs.fileDialogs.constFirst();
    EXPECT_EQ(request.mode, platform::FileDialogRequest::Save);
    EXPECT_EQ(request.title, QStringLiteral("Choose File to Save"));
    EXPECT_EQ(request.filter, arguments.DefaultFilter);
    EXPECT_EQ(request.filterIndex, 2);
    EXPECT_EQ(request.defaultExt, QStringLiteral("txt"));
    // The owner's position is in pixels, x first: Left 3000 / 15 = 200 and Top 1500 / 15 = 100.
    EXPECT_EQ(request.owner.position, QPoint(200, 100));
    EXPECT_TRUE(request.owner.topmost);

    // A filter of the caller's own replaces the default; an index beyond 16 bits is not passed.
    arguments.Filter = QStringLiteral("HTML Files|*.html; *.htm");
    arguments.FilterIndex = 70000;
    // With no callback the dialog yields no choice, and DialogFile returns an empty string.
    dialogs.onFileDialog = nullptr;
    common::DialogHostForm again(QStringLiteral("frmQuarn2011RegisterDialog"));
    EXPECT_EQ(common::DialogFile(Variant::Register, FileDialogKind::Open, again, arguments), QString());
    EXPECT_EQ(dialogs.fileDialogs.at(1).filter, arguments.Filter);
    // 70000 does not fit in 16 bits, so the request holds 1 instead.
    EXPECT_EQ(dialogs.fileDialogs.at(1).filterIndex, 1);
    EXPECT_EQ(dialogs.fileDialogs.at(1).mode, platform::FileDialogRequest::Open);
}

} // namespace
