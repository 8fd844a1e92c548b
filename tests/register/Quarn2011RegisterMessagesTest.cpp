/*
 * Checks what the register control asks of the platform's message boxes and file dialogs, and what
 * it makes of the answers. ScriptedDialogs records the requests in messageBoxes and fileDialogs
 * and takes its answers from onMessageBox and onFileDialog, so no test waits for a user. The tests
 * drive the control first and then read the recorded caption, style, folder or owner.
 */
#include "register/Quarn2011Register.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "tests/support/ScriptedDialogs.h"

#include <gtest/gtest.h>

namespace {

class RegisterMessagesTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the scale at 15 twips to the pixel, so that expected positions don't depend on the
        // screen. The setting is static and outlives the fixture, hence the reset in TearDown().
        platform::Metrics::setTwipsPerPixel(15, 15);
        control = new Quarn2011Register(host.clientArea());
        control->setProgramName(QStringLiteral("Demo"));
    }
    void TearDown() override { platform::Metrics::setTwipsPerPixel(0, 0); }

    platform::Form host;
    Quarn2011Register* control = nullptr;
    quarntest::ScriptedDialogs dialogs;
};

TEST_F(RegisterMessagesTest, MessageBoxesCarryTheProgramName)
{
    control->MessageError(QStringLiteral("Can't Read File [a.txt]"));
    control->MessageInfo(QStringLiteral("Done"));
    control->MessageWarn(QStringLiteral("Careful"));
    ASSERT_EQ(dialogs.messageBoxes.size(), 3);
    EXPECT_EQ(dialogs.messageBoxes.at(0).caption, QStringLiteral("Demo Error"));
    EXPECT_EQ(dialogs.messageBoxes.at(0).style, 16);
    EXPECT_EQ(dialogs.messageBoxes.at(0).text, QStringLiteral("Can't Read File [a.txt]"));
    EXPECT_EQ(dialogs.messageBoxes.at(1).caption, QStringLiteral("Demo Information"));
    EXPECT_EQ(dialogs.messageBoxes.at(2).caption, QStringLiteral("Demo Warning"));
    // Two different answers show that MessageQuery() passes on what the box returned. The caller's
    // style 260 arrives as 292, as the query adds 32.
    for (const qint32 answer : {6, 7}) {
        dialogs.onMessageBox = [answer](const platform::MessageBoxRequest&) { return answer; };
        EXPECT_EQ(control->MessageQuery(QStringLiteral("Replace it?"), 260), answer);
        EXPECT_EQ(dialogs.messageBoxes.last().caption, QStringLiteral("Demo Query"));
        EXPECT_EQ(dialogs.messageBoxes.last().style, 292);
    }
}

TEST_F(RegisterMessagesTest, AnEmptyFilterOffersTheDefaultList)
{
    control->DialogFileOpen2(QString(), 1500, 3000);
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    const platform::FileDialogRequest& request = dialogs.fileDialogs.constFirst();
    EXPECT_EQ(request.filter, control->RegisterDefaultFileFilter());
    EXPECT_EQ(request.filterIndex, 1);
    const QStringList filters = platform::fileDialogNameFilters(request.filter);
    ASSERT_EQ(filters.size(), 10);
    EXPECT_EQ(filters.at(0), QStringLiteral("All Files (*)"));
    EXPECT_EQ(filters.at(6), QStringLiteral("HTML Files (*.html *.htm *.shtml *.chm)"));
    // The first number passed is the distance from the top: 3000 / 15 = 200 across, 1500 / 15 =
    // 100 down.
    EXPECT_EQ(request.owner.position, QPoint(200, 100));
}

TEST_F(RegisterMessagesTest, FileDialogsStartWhereTheRegisterControlSays)
{
    // The first source that gives a folder wins: the path in FileName, then InitDir, then the run
    // folder. With none of them the directory stays empty. A folder taken from FileName keeps its
    // trailing slash.
    static const struct {
        const char* name;
        const char* fileName;
        const char* initDir;
        const char* directoryRun;
        const char* folder;
    } cases[] = {
        {"folder of FileName", "/home/u/docs/a.txt", "/srv", "/opt/run", "/home/u/docs/"},
        {"bare name: InitDir", "a.txt", "/srv", "/opt/run", "/srv"},
        {"the run folder", "", "", "/opt/run", "/opt/run"},
        {"the platform's choice", "", "", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control->setDirectoryRun(QString::fromUtf8(c.directoryRun));
        // Drops the request of the row before, so that the count of 1 and constFirst() speak of
        // this row.
        dialogs.fileDialogs.clear();
        control->DialogFileSave2(QStringLiteral("Text|*.txt"), 0, 0, QString::fromUtf8(c.fileName),
                                 QString(), QString::fromUtf8(c.initDir));
        ASSERT_EQ(dialogs.fileDialogs.size(), 1);
        EXPECT_EQ(dialogs.fileDialogs.constFirst().directory, QString::fromUtf8(c.folder));
        EXPECT_EQ(dialogs.fileDialogs.constFirst().mode, platform::FileDialogRequest::Save);
    }
}

TEST_F(RegisterMessagesTest, FileDialogsReturnThePathOrNothing)
{
    host.setIcon(QIcon(QPixmap(16, 16)));
    dialogs.onFileDialog = [](const platform::FileDialogRequest& request) {
        return std::optional<QString>(QStringLiteral("/home/u/") + request.fileName);
    };
    EXPECT_EQ(control->DialogFileOpen2(QString(), 0, 0, QStringLiteral("b.txt")),
              QStringLiteral("/home/u/b.txt"));
    EXPECT_FALSE(dialogs.fileDialogs.constFirst().owner.icon.isNull());
    EXPECT_TRUE(dialogs.fileDialogs.constFirst().owner.topmost);
    // With no handler set the dialog yields no path, and the control returns an empty string.
    dialogs.onFileDialog = nullptr;
    EXPECT_EQ(control->DialogFileOpen2(QString(), 0, 0, QStringLiteral("b.txt")), QString());
}

} // namespace
