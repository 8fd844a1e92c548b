#pragma once

#include "app/Quarn2011TLGlobals.h"
#include "app/frmQuarn2011TLMain.h"
#include "platform/Internet.h"
#include "platform/Metrics.h"
#include "platform/Screen.h"
#include "platform/browser/AbstractBrowserComponent.h"
#include "register/Quarn2011Register.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/TestSupport.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

// The window's private state, as the tests read it.
struct frmQuarn2011TLMainTestAccess {
    using W = frmQuarn2011TLMain;
    static bool firstActivation(const W& w) { return w.FirstActivation; }
    static bool noSaveOnUnload(const W& w) { return w.NoSaveOnUnload; }
    static qint32 browserMargin(const W& w) { return w.BrowserMargin; }
    static qint32 buttonGap(const W& w) { return w.ButtonGap; }
    static qint16 browserTabIndex(const W& w) { return w.m_QZWebTabIndex; }
    static Quarn2011WebHelp& browser(const W& w) { return *w.QZWeb.at(1); }
    static Quarn2011WebHelp& help(const W& w) { return *w.QZHelp; }
    static Quarn2011Register& registerControl(const W& w) { return *w.m_QZRegister; }
    static QLineEdit* statusBox(const W& w, const char* name)
    {
        return w.controlWidget<QLineEdit>(QString::fromLatin1(name));
    }
    static bool connectionPolled(const W& w) { return w.tmrConnected->isActive(); }
    static void initBrowserInstance(W& w, qint32 Index) { w.InitBrowserInstance(Index); }
    static bool helpRequestPending(const W& w) { return w.tmrHelp->isActive(); }
    static void buildHelpIndex(W& w, std::span<const Quarn2011TLHelpPageList::HelpPageRow> List)
    {
        w.BuildHelpIndex(List);
    }
    static void editCopy(W& w) { w.mnuEditCopy_Click(); }
    static void copyWindowFirstPlace(W& w) { w.CopyWindowFirstPlace(); }
    static void propertiesDialog(W& w) { w.mnuPropertiesDialog_Click(); }
    static void applyBrowserSize(W& w) { w.ApplyBrowserSize(); }
};

namespace quarntest {

// The main window with its program folder in a test folder, and an end of the
// program that the test sees instead of the process ending.
class TestMainWindow : public frmQuarn2011TLMain {
public:
    explicit TestMainWindow(const QString& folder) : m_folder(folder) {}
    int ended = 0;

protected:
    QString ProgramFolder() const override { return m_folder; }
    void EndProgram() override { ++ended; }

private:
    QString m_folder;
};

// Each test starts with an empty settings store, a program folder of its own
// (with a help folder and no backup file), a fixed screen of 1200 x 900
// pixels, no Internet connection and a runtime folder for the copy lock.
class MainWindowFixture : public ::testing::Test {
protected:
    using Access = frmQuarn2011TLMainTestAccess;

    void SetUp() override
    {
        platform::setBrowserComponentFactory(
            [](QWidget* parent) { return new FakeBrowserComponent(parent); });
        platform::Screen::setTestScreen(QRect(0, 0, 1200, 900));
        platform::Internet::setConnectedStateProvider([](qint32& flags) {
            flags = 0;
            return false;
        });
        m_previousRuntime = qgetenv("XDG_RUNTIME_DIR");
        QDir().mkpath(runtime.path());
        QFile::setPermissions(runtime.path(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        QDir(program.path()).mkpath(QStringLiteral("QuarnHelp"));
    }

    void TearDown() override
    {
        window.reset();
        platform::setBrowserComponentFactory({});
        platform::Screen::setTestScreen(QRect());
        platform::Internet::setConnectedStateProvider({});
        platform::Metrics::setTwipsPerPixel(0, 0);
        qputenv("XDG_RUNTIME_DIR", m_previousRuntime);
    }

    // Loads and shows the window and waits for its first activation.
    TestMainWindow& start()
    {
        window = std::make_unique<TestMainWindow>(program.path());
        window->show();
        EXPECT_TRUE(waitUntil([this] { return !Access::firstActivation(*window); }));
        return *window;
    }

    // Closes the window as the user does, then lets it go.
    void finish()
    {
        window->close();
        window.reset();
    }

    QString backupFile() const { return program.file(QStringLiteral("QuarnVLSettings.ini")); }

    // A value of the program's settings store, "<missing>" for none.
    static QString stored(const QString& section, const QString& key)
    {
        Quarn2011Register reader;
        reader.setRegistryApp(QStringLiteral("QuarnVL11"));
        return reader.RegistryGetSetting(section, key, QStringLiteral("<missing>"));
    }

    static void store(const QString& section, const QString& key, const QString& value)
    {
        Quarn2011Register writer;
        writer.setRegistryApp(QStringLiteral("QuarnVL11"));
        writer.RegistrySaveSetting(section, key, value);
    }

    ScopedConfigHome config;
    TempDir program;
    TempDir runtime;
    std::unique_ptr<TestMainWindow> window;

private:
    QByteArray m_previousRuntime;
};

} // namespace quarntest
