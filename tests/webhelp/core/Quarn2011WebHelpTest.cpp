/*
 * Tests the web-help control as a host sees it: they create it, call its UserControl_ life-cycle
 * methods, operate its child widgets by object name and compare the texts that an EventLog
 * collected. The fixture puts a FakeBrowserComponent in the browser's place and fixes the scale at
 * 15 twips per pixel, on which the coordinates here rest. State that no public member shows is
 * read through Access. A log is declared before its control in each test, because the control
 * still raises a status text into it while it is destroyed.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Metrics.h"
#include "platform/registry/PropertyBag.h"
#include "platform/runtime/SystemInformation.h"
#include "tests/support/browser/FakeBrowserComponent.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "webhelp/core/Qorn2011WebHelpResources.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using quarntest::FakeBrowserComponent;

namespace {

using Access = Quarn2011WebHelpTestAccess;

} // namespace

// Each block has a control and a log of its own, since the lists are compared from the first event
// on. Initialise can head them only because create attaches the log during construction; a
// connection made after the constructor would miss it.
TEST_F(Quarn2011WebHelpTest, LifeCycleRaisesItsStatusTextsInOrder)
{
    {
        SCOPED_TRACE("new instance");
        EventLog log;
        auto control = create(log);
        control->UserControl_InitProperties();
        EXPECT_EQ(log.entries, (QStringList{u"StatusTextChange Web Help - Initialise"_s,
                                            u"StatusTextChange Web Help - Init Properties"_s}));
    }
    {
        SCOPED_TRACE("loaded instance, then saved");
        EventLog log;
        auto control = create(log);
        // Empty at first, so ReadProperties runs with no stored value to find. The expected list
        // has the Resize text before the Read Properties text.
        platform::PropertyBag bag;
        control->UserControl_ReadProperties(bag);
        control->UserControl_WriteProperties(bag);
        EXPECT_EQ(log.entries, (QStringList{u"StatusTextChange Web Help - Initialise"_s,
                                            u"StatusTextChange Web Help - Resize"_s,
                                            u"StatusTextChange Web Help - Read Properties"_s,
                                            u"StatusTextChange Web Help - Write Properties"_s}));
    }
    {
        SCOPED_TRACE("the container sizes the control");
        EventLog log;
        auto control = create(log);
        control->UserControl_InitProperties();
        control->resize(600, 400);
        control->show();
        control->resize(640, 480);
        // mid(2) skips the Initialise and Init Properties texts. Qt holds the resize event of a
        // hidden widget back until it is shown, so 600 by 400 is reported with show() and 640 by
        // 480 at once: two texts for two sizes.
        EXPECT_EQ(log.entries.mid(2), (QStringList{u"StatusTextChange Web Help - Resize"_s,
                                                   u"StatusTextChange Web Help - Resize"_s}));
    }
}

TEST_F(Quarn2011WebHelpTest, NewInstanceStartsBlankWithItsConstituentControlsInPlace)
{
    EventLog log;
    auto control = create(log);
    control->UserControl_InitProperties();

    FakeBrowserComponent* browser = browserOf(*control);
    ASSERT_NE(browser, nullptr);
    // InitProperties itself starts this one navigation, which tests counting navigations have to
    // allow for.
    EXPECT_EQ(browser->navigations, QStringList{u"about:blank"_s});
    EXPECT_EQ(child<QLineEdit>(*control, "txtURL")->text(), QString());
    EXPECT_TRUE(child<QGroupBox>(*control, "fraStop")->isHidden());
    EXPECT_FALSE(child<QTimer>(*control, "tmrHelp")->isActive());
    EXPECT_FALSE(child<QTimer>(*control, "tmrClock")->isActive());
    // The interval is set although the timer is idle, so starting it later needs no argument.
    // QTimer counts in milliseconds, which makes this ten ticks a second.
    EXPECT_EQ(child<QTimer>(*control, "tmrClock")->interval(), 100);
    // So that the browser's first progress report always counts as a change.
    EXPECT_EQ(Access::lastProgress(*control), -2);
    EXPECT_EQ(Access::lastProgressMax(*control), -1);
    EXPECT_FALSE(Access::stopFlag(*control));
    EXPECT_FALSE(control->StopPressed());

    struct Nesting {
        const char* name;
        const char* container;
    };
    // An empty container stands for the control itself. Rows may build on one another: picGauge2
    // lies in picGauge, that in fraStop and that in picBrowser. Child positions are relative to
    // the parent, so moving a widget to another parent would also shift it.
    static const Nesting nesting[] = {
        {"picTest", ""},        {"SysInfo2", ""},       {"QZProperty", ""},
        {"tmrHelp", ""},        {"tmrClock", ""},       {"picBrowser", ""},
        {"fraStop", "picBrowser"}, {"picGauge", "fraStop"}, {"picGauge2", "picGauge"},
        {"cmdStop", "fraStop"}, {"picToolbar", "picBrowser"}, {"lblURL", "picToolbar"},
        {"txtURL", "picToolbar"}, {"cmdURL", "picToolbar"}, {"cmdButton", "picToolbar"},
        {"brwBrowser", "picBrowser"},
    };
    for (const Nesting& row : nesting) {
        SCOPED_TRACE(row.name);
        // Looked up as QObject because the table mixes widgets with timers.
        QObject* object = child<QObject>(*control, row.name);
        ASSERT_NE(object, nullptr);
        const QObject* expected =
            *row.container ? child<QObject>(*control, row.container) : control.get();
        EXPECT_EQ(object->parent(), expected);
    }
    EXPECT_EQ(child<QPushButton>(*control, "cmdStop")->text(), u"Stop"_s);
    EXPECT_EQ(child<QLabel>(*control, "lblURL")->text(), u"Address:"_s);
    auto* go = child<QPushButton>(*control, "cmdURL");
    EXPECT_EQ(go->text(), u"Go"_s);
    EXPECT_EQ(go->toolTip(), u"Go to the displayed address."_s);
    // At 15 twips per pixel 492 is 32.8 pixels, and the 288 below is 19.2. Neither is a whole
    // pixel count, so a value worked back from a pixel width, such as 33 * 15 = 495, would fail
    // here.
    EXPECT_EQ(platform::Control(go).Width(), 492.0f);
    EXPECT_EQ(platform::Control(go).Top(), 360.0f);
    EXPECT_EQ(platform::Control(child<QLineEdit>(*control, "txtURL")).Height(), 288.0f);
    EXPECT_TRUE(child<QPushButton>(*control, "cmdButton")->isHidden());
    // In pixels: 16 inside and 2 of border at top and bottom, 20 together.
    EXPECT_EQ(child<QWidget>(*control, "picTest")->height(), 16 + 2 * 2); // still with its border
    // The fill of the gauge is blue.
    EXPECT_EQ(child<QWidget>(*control, "picGauge2")->palette().color(QPalette::Window),
              QColor(0, 0, 255));
}

TEST_F(Quarn2011WebHelpTest, BuiltInToolbarButtonsShowTheirPictureAndToolTip)
{
    struct Button {
        const char* name;
        const char* toolTip;
    };
    static const Button buttons[] = {
        {"cmdBack", "Move back."},
        {"cmdNext", "Move forward."},
        {"cmdStop2", "Stop download."},
        {"cmdRefresh", "Refresh the page."},
        {"cmdHome", "Go to the home page."},
        {"cmdIndex", "Go to the index page."},
        {"cmdSearch", "Search for words and phrases."},
        {"cmdOpen", "Open a new page."},
        {"cmdPrint", "Print the page."},
        {"cmdProperties", "Display the properties of the page."},
        {"cmdFull", "Open the current page in a new browser."},
        {"cmdEdit", "Edit the page."},
        {"cmdClose", "Close the toolbar."},
    };
    EventLog log;
    auto control = create(log);
    for (const Button& row : buttons) {
        SCOPED_TRACE(row.name);
        auto* button = child<QPushButton>(*control, row.name);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->parent(), child<QObject>(*control, "picToolbar"));
        EXPECT_EQ(button->toolTip(), QString::fromLatin1(row.toolTip));
        EXPECT_EQ(button->text(), QString());
        // Tests the TabFocus bit alone: the Tab key must pass these buttons by, while focus by
        // mouse click is left open.
        EXPECT_EQ(button->focusPolicy() & Qt::TabFocus, 0);
        const QImage picture(Qorn2011WebHelpResources::ControlPicture(row.name));
        EXPECT_EQ(picture.size(), QSize(16, 16));
        EXPECT_EQ(button->iconSize(), QSize(16, 16));
        // The icon may hand its picture back in another pixel format than the resource has.
        // Without the conversion, images that look the same could compare as different.
        EXPECT_EQ(button->icon().pixmap(16, 16).toImage().convertToFormat(picture.format()),
                  picture);
    }
}

TEST_F(Quarn2011WebHelpTest, EveryInstanceSharesTheModuleStateOfItsThread)
{
    EventLog log;
    // The table is shared between controls, so an earlier test may have filled it. Starting from 0
    // makes sure that the 20 comes from creating this control.
    Quarn2011WebHelpSubs::EntityTable().Count = 0;
    auto first = create(log);
    EXPECT_EQ(Quarn2011WebHelpSubs::EntityTable().Count, 20);
    EXPECT_EQ(Quarn2011WebHelpHelperSubs::SysInfo(),
              child<platform::SystemInformation>(*first, "SysInfo2"));
    auto second = create(log);
    // The newest control takes the reference over, although the first one is still alive.
    EXPECT_EQ(Quarn2011WebHelpHelperSubs::SysInfo(),
              child<platform::SystemInformation>(*second, "SysInfo2"));
    // The reference never outlives the control it names.
    second.reset();
    // Going back to null, and not to the object of the first control, is the expected result even
    // though that control still exists.
    EXPECT_EQ(Quarn2011WebHelpHelperSubs::SysInfo(), nullptr);
}

TEST_F(Quarn2011WebHelpTest, TerminateEndsWhatRunsAndRaisesItsStatusTextLast)
{
    EventLog log;
    auto control = create(log);
    control->UserControl_InitProperties();
    FakeBrowserComponent* browser = browserOf(*control);
    // Keeps the fake from finishing the navigation, so that there is a running load for Terminate
    // to stop. The assertion on Busy guards this setup.
    browser->autoComplete = false;
    browser->Navigate(u"page.html"_s);
    ASSERT_TRUE(browser->Busy());
    auto* tmrHelp = child<QTimer>(*control, "tmrHelp");
    auto* tmrClock = child<QTimer>(*control, "tmrClock");
    tmrHelp->start(200);
    tmrClock->start();
    // A child of the control and visible, like a dialog left open when the host removes the
    // control.
    auto* dialog = new QDialog(control.get());
    dialog->show();

    // What is still running when the last event reaches the host.
    int stops = -1;
    // The starting values, -1 for stops and true for the other two, are ones the expectations
    // reject, so the test also fails if the Terminate text never arrives.
    bool timersActive = true;
    bool dialogVisible = true;
    // The state has to be taken inside the handler. Once reset() returns, the control and its
    // children are gone, and only the copies in these locals can still be looked at.
    QObject::connect(control.get(), &Quarn2011WebHelp::StatusTextChange, control.get(),
                     [&](const QString& text) {
                         if (text == u"Web Help - Terminate"_s) {
                             stops = browser->stops;
                             timersActive = tmrHelp->isActive() || tmrClock->isActive();
                             dialogVisible = dialog->isVisible();
                         }
                     });
    // A browser report after Terminate would reach the control's handlers.
    QObject::connect(browser, &FakeBrowserComponent::DownloadComplete, control.get(),
                     [&] { log.entries << u"browser report"_s; });
    control.reset();
    // Gives a report that was queued during destruction its chance to arrive before the log is
    // examined.
    QCoreApplication::processEvents();

    ASSERT_FALSE(log.entries.isEmpty());
    EXPECT_EQ(log.entries.last(), u"StatusTextChange Web Help - Terminate"_s);
    EXPECT_FALSE(log.entries.contains(u"browser report"_s));
    EXPECT_EQ(stops, 1);
    EXPECT_FALSE(timersActive);
    EXPECT_FALSE(dialogVisible);
    // The fixture holds the fakes by QPointer, which turns null when the object is deleted, so
    // this shows that the browser went with its control.
    EXPECT_TRUE(browsers.last().isNull());
}

TEST_F(Quarn2011WebHelpTest, MouseOnTheControlsSurfaceReachesTheHostInTwips)
{
    struct Case {
        const char* name;
        QEvent::Type type;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        Qt::KeyboardModifiers modifiers;
        const char* expected;
    };
    // The point is (10, 20) pixels, so 10 * 15 = 150 and 20 * 15 = 300 end each text. The first
    // number is the button: 1 left, 2 right, 4 middle. For a press or release it is the button
    // that changed, even when none is held any more; for a move it is the sum of those held, 1 + 2
    // = 3. The second number is the modifiers: Shift with Ctrl gives 3, Alt gives 4.
    static const Case cases[] = {
        {"left down", QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier,
         "MouseDown 1 0 150 300"},
        {"right down with Shift and Ctrl", QEvent::MouseButtonPress, Qt::RightButton,
         Qt::RightButton, Qt::ShiftModifier | Qt::ControlModifier, "MouseDown 2 3 150 300"},
        {"middle up with Alt", QEvent::MouseButtonRelease, Qt::MiddleButton, Qt::NoButton,
         Qt::AltModifier, "MouseUp 4 4 150 300"},
        {"move holding left and right", QEvent::MouseMove, Qt::NoButton,
         Qt::LeftButton | Qt::RightButton, Qt::NoModifier, "MouseMove 3 0 150 300"},
        {"move without a button", QEvent::MouseMove, Qt::NoButton, Qt::NoButton, Qt::NoModifier,
         "MouseMove 0 0 150 300"},
    };
    EventLog log;
    auto control = create(log);
    control->UserControl_InitProperties();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        log.entries.clear();
        sendMouse(control.get(), row.type, QPointF(10, 20), row.button, row.buttons,
                  row.modifiers);
        EXPECT_EQ(log.entries, QStringList{QString::fromLatin1(row.expected)});
    }

    // The browser pane covers the surface: its clicks are not the control's.
    log.entries.clear();
    // Qt passes a mouse press that a widget ignores on to its parent. A press on the pane, or on
    // the label deeper inside it, would therefore reach the control if nothing on the way took it.
    sendMouse(child<QWidget>(*control, "picBrowser"), QEvent::MouseButtonPress, QPointF(5, 5),
              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    sendMouse(child<QWidget>(*control, "lblURL"), QEvent::MouseButtonPress, QPointF(5, 5),
              Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    EXPECT_EQ(log.entries, QStringList());
}

TEST_F(Quarn2011WebHelpTest, CancelAndTheStopButtonSetTheStopFlag)
{
    {
        SCOPED_TRACE("Cancel");
        EventLog log;
        auto control = create(log);
        control->UserControl_InitProperties();
        FakeBrowserComponent* browser = browserOf(*control);
        // Lets the first page finish, so that the one stop counted below is Cancel's own and no
        // late text of that load follows the clearing of the log.
        ASSERT_TRUE(quarntest::waitUntil([browser] { return !browser->Busy(); }));
        log.entries.clear();
        control->Cancel();
        EXPECT_TRUE(Access::stopFlag(*control));
        // StopPressed stands for the button alone; Cancel sets the internal flag without it.
        EXPECT_FALSE(control->StopPressed());
        EXPECT_EQ(browser->stops, 1);
        EXPECT_EQ(log.entries, QStringList{u"StatusTextChange Cancel..."_s});
    }
    {
        SCOPED_TRACE("Stop button");
        EventLog log;
        auto control = create(log);
        control->UserControl_InitProperties();
        control->show();
        FakeBrowserComponent* browser = browserOf(*control);
        log.entries.clear();
        // click() works on an enabled button even while the frame around it is hidden, as fraStop
        // is in a new control.
        child<QPushButton>(*control, "cmdStop")->click();
        EXPECT_TRUE(Access::stopFlag(*control));
        EXPECT_TRUE(control->StopPressed());
        // The press hands the focus on to the browser, so that it does not stay on the Stop
        // button.
        EXPECT_EQ(control->focusWidget(), browser);
        // A press raises nothing and leaves the saved properties as they are.
        EXPECT_EQ(log.entries, QStringList());
    }
    {
        SCOPED_TRACE("StopPressed set by the host");
        EventLog log;
        auto control = create(log);
        log.entries.clear();
        // The reverse of Cancel: the property changes and is announced, while the internal flag
        // stays off.
        control->setStopPressed(true);
        EXPECT_TRUE(control->StopPressed());
        EXPECT_FALSE(Access::stopFlag(*control));
        EXPECT_EQ(log.entries, QStringList{u"propertyChanged StopPressed"_s});
    }
}
