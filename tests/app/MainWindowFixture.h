#pragma once

#include "app/Quarn2011TLGlobals.h"
#include "app/frmQuarn2011TLMain.h"
#include "platform/forms/Controls.h"
#include "platform/internet/Internet.h"
#include "platform/forms/Metrics.h"
#include "platform/forms/Screen.h"
#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/browser/BrowserSettings.h"
#include "register/Quarn2011Register.h"
#include "tests/support/ConfigHome.h"
#include "tests/support/TestSupport.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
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

    // Layout
    static void resize(W& w) { w.Form_Resize(); }
    static void setResizeRunning(W& w, bool on) { w.ResizeRunning = on; }
    static bool resizeRunning(const W& w) { return w.ResizeRunning; }
    static qint32 statusGap(const W& w) { return w.StatusGap; }
    static platform::Label& measuringLabel(const W& w) { return *w.lblTest; }
    static void fitButtonToCaption(W& w, QPushButton& Button, qint32 MinimumWidth)
    {
        w.FitButtonToCaption(Button, MinimumWidth);
    }
    static qint32 helpPaneShare(qint32 OuterWidth, double TwipsPerPixelX)
    {
        return W::HelpPaneShare(OuterWidth, TwipsPerPixelX);
    }
    static qint32 popupLeft(W& w, qint16 Index, const QString& Button)
    {
        return w.PopupLeft(Index, Button);
    }
    static qint32 popupTop(W& w, qint16 Index) { return w.PopupTop(Index); }

    // Caption and the browser's events, raised as the browser raises them
    static void refreshCaption(W& w, qint32 Index) { w.RefreshCaption(Index); }
    static void documentComplete(const W& w, const QString& URL, const QString& Title)
    {
        emit w.QZWeb.at(1)->DocumentComplete(URL, Title);
    }
    static void statusTextChange(const W& w, const QString& Text)
    {
        emit w.QZWeb.at(1)->StatusTextChange(Text);
    }
    // Kill as the control reads it back after the event.
    static bool toolbarClick(const W& w, const QString& Button)
    {
        bool Kill = false;
        emit w.QZWeb.at(1)->ToolbarClick(Button, Kill);
        return Kill;
    }
    static QString toolbarFormatHelpOn(const W& w) { return w.ToolbarFormatHelpOn; }
    static QString toolbarFormatHelpOff(const W& w) { return w.ToolbarFormatHelpOff; }

    // Menus
    static void propertiesMenuPosition(W& w, qint32& X, qint32& Y)
    {
        w.PropertiesMenuPosition(X, Y);
    }
    // Printing
    static void setPrintCopyGap(W& w, qint32 Milliseconds) { w.PrintCopyGapMs = Milliseconds; }
    static void printCurrentPage(W& w, qint16 Index) { w.PrintCurrentPage(Index); }
};

namespace quarntest {

// A control's position or size in whole twips; -1 for one it lacks.
inline qint32 twips(QWidget* widget, std::optional<float> (platform::Control::*property)() const)
{
    return qint32(std::lround((platform::Control(widget).*property)().value_or(-1)));
}

// The browser's page setup as stored: "header|footer|background", "*" for a
// value never stored.
inline QString pageSetup()
{
    const auto value = [](const char* key, const char* name) {
        bool stored = false;
        const QString text =
            platform::browserSetting(QLatin1String(key), QLatin1String(name), &stored);
        return stored ? text : QStringLiteral("*");
    };
    return value("PageSetup", "header") + QLatin1Char('|') + value("PageSetup", "footer") +
           QLatin1Char('|') + value("Main", "Print_Background");
}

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

    // Loads and shows the window and waits for its first activation;
    // beforeShow sees the window made but not yet loaded.
    TestMainWindow& start(const std::function<void(TestMainWindow&)>& beforeShow = {})
    {
        window = std::make_unique<TestMainWindow>(program.path());
        if (beforeShow) {
            beforeShow(*window);
        }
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

// The window at 15 twips per pixel, started 1000 by 600 pixels large and
// laid out for that size.
class MainWindowLayoutFixture : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        platform::Metrics::setTwipsPerPixel(15, 15);
    }

    TestMainWindow& startWide()
    {
        TestMainWindow& w = start();
        w.setWidth(15000);
        w.setHeight(9000);
        Access::resize(w);
        return w;
    }

    Quarn2011WebHelp& browser() const { return Access::browser(*window); }
    Quarn2011WebHelp& help() const { return Access::help(*window); }
};

} // namespace quarntest
