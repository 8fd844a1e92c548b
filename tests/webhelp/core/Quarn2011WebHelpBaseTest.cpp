/*
 * Exercises the basic helpers of the web-help control: error texts, trimming, directory and file
 * access, connection state, message boxes and the about box. The fixture hosts a fresh control on
 * a form for each test, with a fake browser component behind it. Process-wide hooks (metrics,
 * browser factory, connection provider, scripted dialogs) stand in for the platform, so a test
 * installs its hook before calling the control. Failures are read back through a result plus a
 * message argument or LastFileError.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/internet/Internet.h"
#include "platform/forms/Metrics.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class Quarn2011WebHelpBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Metrics and the browser factory are global and have to be in place before the control is
        // constructed below.
        platform::Metrics::setTwipsPerPixel(15, 15);
        platform::setBrowserComponentFactory(
            [](QWidget* parent) { return new quarntest::FakeBrowserComponent(parent); });
        control = new Quarn2011WebHelp(host.clientArea());
    }
    void TearDown() override
    {
        // The control goes first, while its host form and the fake factory still exist; the global
        // settings are then put back so that the next test does not inherit them.
        delete control;
        platform::setBrowserComponentFactory({});
        platform::Metrics::setTwipsPerPixel(0, 0);
    }

    platform::Form host;
    Quarn2011WebHelp* control = nullptr;
    quarntest::TempDir dir;
};

// The error texts name the whole path and trim their message; the
// register control's shorten the path and keep the message as given.
TEST_F(Quarn2011WebHelpBaseTest, ErrorTextsNameWholePathsWithTrimmedMessages)
{
    const QString longPath = u"/home/user/projects/website/pages/archive/2011/index.html"_s;
    EXPECT_EQ(control->ErrorMessageDoesNotExist(u"  File "_s, longPath),
              u"File ["_s + longPath + u"] does not exist."_s);
    // With an empty path the brackets are left out too, giving "Directory does not exist." rather
    // than "Directory [] does not exist."
    EXPECT_EQ(control->ErrorMessageDoesNotExist(u" Directory"_s, QString()),
              u"Directory does not exist."_s);
    EXPECT_EQ(control->ErrorMessageNotDefined(u" File Path  "_s), u"File Path has not been defined."_s);

    const QString missing = dir.file(u"a-rather-long-file-name-that-is-missing.txt"_s);
    QString message;
    EXPECT_FALSE(control->KillFile(missing, message));
    EXPECT_EQ(message, u"File ["_s + missing + u"] does not exist."_s);
    // An empty path is reported as not defined, a different text from that of a path which names
    // no file.
    EXPECT_FALSE(control->KillFile(QString(), message));
    EXPECT_EQ(message, u"File Path has not been defined."_s);
}

// A tab is not trimmed and also stops the trimming: "text\t\n" loses its line feed but keeps the
// tab, and "\r\n\t\r\n" shrinks to the tab alone. Blanks inside the text stay.
TEST_F(Quarn2011WebHelpBaseTest, TrimCrLfRemovesOnlyBlanksAndLineEnds)
{
    static const struct {
        const char* input;
        const char* expected;
    } cases[] = {
        {"text\t\n", "text\t"},
        {" \r\n x y \r\n ", "x y"},
        {"\r\n\t\r\n", "\t"},
        {" \r\n\n ", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.input);
        EXPECT_EQ(control->TrimCrLf(QString::fromLatin1(c.input)), QString::fromLatin1(c.expected));
    }
}

TEST_F(Quarn2011WebHelpBaseTest, DirectoryMakeTakesBackslashesAsSeparators)
{
    QString message;
    // One call creates all three missing levels, and the trailing backslash adds no further one.
    // The expected directory is looked up with forward slashes.
    EXPECT_TRUE(control->DirectoryMake(dir.path() + u"\\web\\help\\pages\\"_s, message));
    EXPECT_EQ(message, QString());
    EXPECT_TRUE(QDir(dir.file(u"web/help/pages"_s)).exists());
}

TEST_F(Quarn2011WebHelpBaseTest, ReadFileKeepsItsErrorInLastFileError)
{
    EXPECT_EQ(control->LastFileError(), QString());
    // A failed read returns an empty string, so only LastFileError tells it from an empty file.
    EXPECT_EQ(control->ReadFile(dir.file(u"missing.html"_s)), QString());
    const QString failed = control->LastFileError();
    EXPECT_FALSE(failed.isEmpty());

    const QString path = dir.file(u"page.html"_s);
    const QString page = u"<HTML>\r\n<BODY>caf\u00E9</BODY>\r\n</HTML>"_s;
    // Starts non-empty to prove that a successful write clears the message.
    QString message = u"stale"_s;
    EXPECT_TRUE(control->WriteFile(path, page, message));
    EXPECT_EQ(message, QString());
    EXPECT_EQ(control->ReadFile(path), page);
    // The successful read has cleared the error left by the missing file.
    EXPECT_EQ(control->LastFileError(), QString());
}

TEST_F(Quarn2011WebHelpBaseTest, IsConnectedReportsTheConnectionState)
{
    for (const bool online : {true, false}) {
        SCOPED_TRACE(online);
        platform::Internet::setConnectedStateProvider([online](qint32& flags) {
            flags = online ? 0x12 : 0;
            return online;
        });
        // Neither case yields -1, so the checks below prove that the control writes the flags even
        // when offline, where they become 0.
        qint32 flags = -1;
        EXPECT_EQ(control->IsConnected(flags), online ? u"Connected"_s : QString());
        EXPECT_EQ(flags, online ? 0x12 : 0);
    }
    // The provider is global and outlives the test unless it is removed here.
    platform::Internet::setConnectedStateProvider({});
}

TEST_F(Quarn2011WebHelpBaseTest, MessageBoxesCarryTheControlsProgramName)
{
    quarntest::ScriptedDialogs dialogs;
    control->setProgramName(u"Help Demo"_s);
    control->MessageError(u"Can't Read File."_s);
    control->MessageInfo(u"Done."_s);
    control->MessageWarn(u"Careful."_s);
    // Set only before the query, the one call here whose answer is checked: the scripted 7 must
    // come back unchanged.
    dialogs.onMessageBox = [](const platform::MessageBoxRequest&) { return 7; };
    EXPECT_EQ(control->MessageQuery(u"Overwrite?"_s, 260), 7);
    // Has to be an assertion that ends the test, since the loop below indexes four recorded boxes.
    ASSERT_EQ(dialogs.messageBoxes.size(), 4);
    // The caption is the program name plus a word for the kind of box. The query adds 32 to the
    // style it is given, so 260 arrives as 292.
    static const struct {
        const char* caption;
        qint32 style;
    } expected[] = {{"Help Demo Error", 16},
                    {"Help Demo Information", 64},
                    {"Help Demo Warning", 48},
                    {"Help Demo Query", 292}};
    for (qsizetype i = 0; i < 4; ++i) {
        SCOPED_TRACE(expected[i].caption);
        EXPECT_EQ(dialogs.messageBoxes.at(i).caption, QString::fromLatin1(expected[i].caption));
        EXPECT_EQ(dialogs.messageBoxes.at(i).style, expected[i].style);
    }
}

TEST_F(Quarn2011WebHelpBaseTest, ShowAboutBoxShowsTheLibrarysBox)
{
    host.setIcon(QIcon(QPixmap(16, 16)));
    QString name;
    QString caption;
    QString version;
    bool hasIcon = false;
    // Stays empty if the callback never runs, so the final comparison with false fails instead of
    // passing on a default value.
    std::optional<bool> okTabStop;
    // Registered before ShowAboutBox, because the box is modal and can only be inspected while it
    // is up. The values are copied out for checking afterwards, and the click on OK ends the box.
    // A failed ASSERT_NE leaves only this lambda, not the test.
    quarntest::whenModalShows([&](QWidget* modal) {
        auto* form = qobject_cast<platform::Form*>(modal);
        ASSERT_NE(form, nullptr);
        name = form->Name();
        caption = form->Caption();
        version = form->findChild<QLabel*>(u"lblVersion"_s)->text();
        hasIcon = !form->Icon().isNull();
        auto* ok = form->findChild<QPushButton*>(u"cmdOK"_s);
        okTabStop = platform::Control(ok).TabStop();
        ok->click();
    });
    control->ShowAboutBox();
    EXPECT_EQ(name, u"frmQuarn2011BaseAbout"_s);
    EXPECT_EQ(caption, u"About Quarn 2005 WebHelp"_s);
    EXPECT_TRUE(version.startsWith(u"Version "_s));
    EXPECT_TRUE(version.endsWith(u" - 1st May 2002"_s));
    EXPECT_TRUE(hasIcon);
    // The web-help box takes its controls out of the tab order.
    EXPECT_EQ(okTabStop, false);
}

} // namespace
