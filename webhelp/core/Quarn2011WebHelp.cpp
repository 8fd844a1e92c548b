/*
 * Builds the web help control, resets its state and takes it down again. The constructor makes the
 * child widgets, browser and timers and wires their handlers, then lets the host connect, and only
 * then runs UserControl_Initialize. The destructor goes the other way: it ends running work,
 * removes the work files, raises a last status text and then blocks signals. In between, Qt mouse
 * events are turned into platform arguments and raised again as the control's own signals.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/SystemInformation.h"
#include "webhelp/core/Qorn2011WebHelpResources.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QDialog>
#include <QEventLoop>
#include <QGroupBox>
#include <QHash>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

namespace {

using platform::ControlKind;
using platform::ControlRow;

// The constituent controls as designed, containers before what they hold.
// The layout places the toolbar, its rows and the browser; the stop frame
// shows over the page.
constexpr ControlRow kControls[] = {
    {ControlKind::PictureBox, "picTest", "", 0, 0, 0, 0, -1, "", "",
     platform::AutoSize | platform::Border | platform::Hidden},
    {ControlKind::PictureBox, "picBrowser"},
    {ControlKind::Frame, "fraStop", "Frame1", 0, 0, 2892, 1092, -1, "", "picBrowser",
     platform::Hidden},
    {ControlKind::PictureBox, "picGauge", "", 120, 840, 2652, 132, -1, "", "fraStop",
     platform::Border},
    {ControlKind::PictureBox, "picGauge2", "", 0, 0, 0, 132, -1, "", "picGauge", platform::Hidden},
    {ControlKind::CommandButton, "cmdStop", "Stop", 840, 360, 1212, 372, -1, "", "fraStop"},
    {ControlKind::PictureBox, "picToolbar", "", 0, 0, 0, 0, -1, "", "picBrowser"},
    {ControlKind::Label, "lblURL", "Address:", 0, 0, 0, 0, -1, "", "picToolbar",
     platform::AutoSize},
    {ControlKind::TextBox, "txtURL", "", 0, 0, 0, 288, -1, "", "picToolbar"},
    {ControlKind::CommandButton, "cmdURL", "Go", 0, 360, 492, 288, -1,
     "Go to the displayed address.", "picToolbar"},
};

// The clock timer repeats at this interval, so ten ticks make about a second.
constexpr int kClockTickMs = 100;
// The help timer's design interval; every arming sets HelpDelay.
constexpr int kHelpDelayMs = 200;

} // namespace

// The host connects before UserControl_Initialize because that raises StatusTextChange; a host
// that connects after construction misses this first text. The child controls already exist when
// connectHost runs, but the state fields have not been reset yet.
Quarn2011WebHelp::Quarn2011WebHelp(QWidget* parent, const HostConnect& connectHost)
    : QWidget(parent)
{
    createConstituentControls();
    if (connectHost) {
        connectHost(*this);
    }
    UserControl_Initialize();
}

Quarn2011WebHelp::~Quarn2011WebHelp()
{
    // Runs while the child controls still exist and signals still pass, since it stops the timers
    // and the browser and raises the closing StatusTextChange.
    UserControl_Terminate();
    // Nothing is raised after Terminate, also not while the children go.
    blockSignals(true);
}

void Quarn2011WebHelp::createConstituentControls()
{
    // The platform reads the control's place on its form like any control's.
    platform::detail::setControlKind(this, ControlKind::UserControl);
    // Finds a container by its name among the controls made so far. picGauge2 sits in picGauge,
    // that in fraStop, and that in picBrowser, so the rows must keep this order: a name not made
    // yet falls back to the control itself, and the child would land on the wrong surface without
    // any error.
    QHash<QString, QWidget*> made;
    const auto create = [&](const ControlRow& row) {
        QWidget* container = *row.container != '\0'
                                 ? made.value(QString::fromLatin1(row.container), this)
                                 : this;
        QWidget* widget = platform::createControlWidget(row, container);
        made.insert(QString::fromLatin1(row.name), widget);
        return widget;
    };
    for (const ControlRow& row : kControls) {
        create(row);
    }
    // Gives null when no row has the name or its widget is of another class. The lines below use
    // the pointers unchecked, so a renamed row or a changed kind must be matched here and in the
    // member's type.
    const auto take = [&]<class T>(const char* name, T*& control) {
        control = qobject_cast<T*>(made.value(QString::fromLatin1(name)));
    };
    take("picTest", picTest);
    take("picBrowser", picBrowser);
    take("fraStop", fraStop);
    take("picGauge", picGauge);
    take("picGauge2", picGauge2);
    take("cmdStop", cmdStop);
    take("picToolbar", picToolbar);
    take("lblURL", lblURL);
    take("txtURL", txtURL);
    take("cmdURL", cmdURL);
    createToolbarButtons();

    picTest->setPicture(QPixmap(Qorn2011WebHelpResources::ControlPicture("picTest")));
    QPalette gauge = picGauge2->palette();
    gauge.setColor(QPalette::Window, QColor(0, 0, 255));
    picGauge2->setPalette(gauge);
    picGauge2->setAutoFillBackground(true);
    // Clicks on the pane are the pane's: the control's own mouse events come
    // only from its surface.
    picBrowser->setAttribute(Qt::WA_NoMousePropagation);

    // May be null, so each use of the browser in this file tests it first.
    brwBrowser = platform::createBrowserComponent(picBrowser);
    if (brwBrowser) {
        brwBrowser->setObjectName(QStringLiteral("brwBrowser"));
    }
    // The frame was made before the browser in the same pane, and later siblings stack on top;
    // without this the page would cover the Stop button.
    fraStop->raise();

    SysInfo2 = new platform::SystemInformation(this);
    SysInfo2->setObjectName(QStringLiteral("SysInfo2"));
    PropertyListCreate();
    tmrHelp = new QTimer(this);
    tmrHelp->setObjectName(QStringLiteral("tmrHelp"));
    // One timeout for each start, while tmrClock below repeats until it is stopped.
    tmrHelp->setSingleShot(true);
    tmrHelp->setInterval(kHelpDelayMs);
    tmrClock = new QTimer(this);
    tmrClock->setObjectName(QStringLiteral("tmrClock"));
    tmrClock->setInterval(kClockTickMs);

    // Without tracking, Qt reports moves only while a button is held, and the host would get no
    // MouseMove for plain hovering.
    setMouseTracking(true);

    // Handlers
    connect(cmdStop, &QPushButton::clicked, this, &Quarn2011WebHelp::cmdStop_Click);
    connect(tmrClock, &QTimer::timeout, this, &Quarn2011WebHelp::tmrClock_Timer);
    connect(tmrHelp, &QTimer::timeout, this, &Quarn2011WebHelp::tmrHelp_Timer);
    connectBrowserPane();
    connectPull();
}

// Puts the fields and timers into their starting state. It relies on createConstituentControls
// having run, as it uses the stop frame, both timers and SysInfo2.
void Quarn2011WebHelp::UserControl_Initialize()
{
    fraStop->hide();
    QPalette pane = picBrowser->palette();
    pane.setColor(QPalette::Window, fraStop->palette().color(QPalette::Window));
    picBrowser->setPalette(pane);
    picBrowser->setAutoFillBackground(true);

    m_HelpEditLeft = -1;
    m_HelpEditTop = -1;
    m_HelpEditWidth = 0;
    m_HelpEditHeight = 0;
    m_FindText.clear();
    m_FindToText.clear();
    m_ReplaceText.clear();
    m_FindMatchCase = false;
    m_FindWholeWords = false;
    m_CreateTableText.clear();

    m_HelpPageLoading = false;
    m_HelpPageNext.clear();
    m_HelpPageCurrent.clear();
    m_HelpPageInternal.clear();
    m_BrowserOffset = 0;

    // The timer and m_ClockRunning are changed together, here and in endRunningWork, so that the
    // flag tells the truth about the clock.
    tmrClock->stop();
    tmrHelp->stop();
    m_ClockRunning = false;

    m_LastStatusText.clear();
    m_LastProgress = -2;
    m_LastProgressMax = -1;

    Quarn2011WebHelpHTML::ExtractReset(m_ExtractRemain);

    // Starts on an empty document. The browser's handlers are already connected and
    // m_HelpPageLoading is false by now, so the completion of this page is not taken for a help
    // page's.
    if (brwBrowser) {
        brwBrowser->Navigate(QStringLiteral("about:blank"));
    }

    m_LineSeparator = QStringLiteral("\r\n");
    m_PartSeparator = QStringLiteral("\r\n\r\n");
    m_RefreshPending = false;
    m_SeparatePageFields = 0;

    Quarn2011WebHelpSubs::InitEntityTable();
    Quarn2011WebHelpHelperSubs::setSysInfo(SysInfo2);

    m_DialogDirectoryBusy = false;
    txtURL->clear();

    emit StatusTextChange(QStringLiteral("Web Help - Initialise"));
}

void Quarn2011WebHelp::UserControl_MouseDown(qint16 Button, qint16 Shift, float X, float Y)
{
    emit MouseDown(Button, Shift, X, Y);
}

void Quarn2011WebHelp::UserControl_MouseMove(qint16 Button, qint16 Shift, float X, float Y)
{
    emit MouseMove(Button, Shift, X, Y);
}

void Quarn2011WebHelp::UserControl_MouseUp(qint16 Button, qint16 Shift, float X, float Y)
{
    emit MouseUp(Button, Shift, X, Y);
}

// Work is ended before its files are removed, so that nothing still running uses them.
void Quarn2011WebHelp::UserControl_Terminate()
{
    endRunningWork();
    WorkFilesKill();
    emit StatusTextChange(QStringLiteral("Web Help - Terminate"));
}

// Stops whatever could call back into the control: timers first, then the pull, the waiting print
// loop, the browser and the open dialogs.
void Quarn2011WebHelp::endRunningWork()
{
    tmrHelp->stop();
    tmrClock->stop();
    m_ClockRunning = false;
    endRunningPull();
    // Quitting the nested loop lets the code that waits in it return.
    if (m_PrintSelectedLoop) {
        m_PrintSelectedLoop->quit();
    }
    if (brwBrowser) {
        // The browser's last reports must not reach a control that is going.
        brwBrowser->disconnect(this);
        brwBrowser->Stop();
    }
    // Rejecting ends a dialog's exec(), and the code that opened it resumes. That is why actions
    // such as ToolbarEditAction test a QPointer to the control before they go on. Hidden dialogs
    // are left alone.
    for (QDialog* dialog : findChildren<QDialog*>()) {
        if (dialog->isVisible()) {
            dialog->reject();
        }
    }
    endLauncherDialogs();
}

// The base handler is not called, as it would ignore the event and pass it on to the parent
// widget. Accepted here, the press also brings the following moves and the release to this
// control.
void Quarn2011WebHelp::mousePressEvent(QMouseEvent* event)
{
    const platform::MouseArguments mouse = platform::mouseArguments(*event);
    UserControl_MouseDown(mouse.Button, mouse.Shift, float(mouse.X), float(mouse.Y));
}

void Quarn2011WebHelp::mouseMoveEvent(QMouseEvent* event)
{
    const platform::MouseArguments mouse = platform::mouseArguments(*event);
    UserControl_MouseMove(mouse.Button, mouse.Shift, float(mouse.X), float(mouse.Y));
}

void Quarn2011WebHelp::mouseReleaseEvent(QMouseEvent* event)
{
    const platform::MouseArguments mouse = platform::mouseArguments(*event);
    UserControl_MouseUp(mouse.Button, mouse.Shift, float(mouse.X), float(mouse.Y));
}

void Quarn2011WebHelp::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

// Carries only the property's name; a listener has to read the new value itself.
void Quarn2011WebHelp::announce(const char* name)
{
    emit propertyChanged(QString::fromLatin1(name));
}
