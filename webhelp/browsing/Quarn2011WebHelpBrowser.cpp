// The browser pane: navigation, the browser's events as the control's, the
// browser's registry settings and the address box.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/browser/BrowserSettings.h"
#include "platform/runtime/Beep.h"
#include "platform/forms/Metrics.h"
#include "platform/registry/Registry.h"
#include "platform/runtime/Runtime.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <utility>

namespace {

using Browser = platform::AbstractBrowserComponent;

constexpr char kPageSetup[] = "PageSetup";
constexpr char kFooter[] = "footer";
constexpr char kHeader[] = "header";
// The carriage return code; txtURL_KeyPress compares against it, and the filter below sends it for
// both Enter keys.
constexpr qint16 kEnter = 13;
constexpr qint32 kStringValue = 1;

// Joins the two parts with nothing between them, so any separator has to be part of the platform's
// key or of keyName.
QString settingsKey(const QString& keyName)
{
    return QLatin1String(platform::BrowserSettingsKey) + keyName;
}

// The browser's address as the user reads it, with non-ASCII characters and
// spaces unescaped; the escapes that would change the address stay.
QString readableAddress(const QString& URL)
{
    // Strict parsing makes a malformed address invalid, and it is then returned unchanged instead
    // of being repaired. cmdURL_Click compares the box with this same form, so both places must go
    // on using this function.
    const QUrl url(URL, QUrl::StrictMode);
    return url.isValid() ? url.toString(QUrl::PrettyDecoded) : URL;
}

// Hands every key typed into a text box to its KeyPress handler as the typed
// character's code, Enter as 13, and lets the key go on to the box.
class KeyPressFilter : public QObject {
public:
    // The parent owns the filter, so it lives as long as the text box passed in and needs no other
    // cleanup.
    KeyPressFilter(QObject* parent, std::function<void(qint16&)> keyPress)
        : QObject(parent), m_keyPress(std::move(keyPress))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // Stays 0 for keys that produce no text, such as the arrows, and the handler is then
            // not called.
            qint16 ascii = 0;
            if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
                ascii = kEnter;
            } else if (!key->text().isEmpty()) {
                // Takes the first UTF-16 unit only. Units above 32767 turn negative in qint16, but
                // they still differ from 0 and reach the handler.
                ascii = qint16(key->text().front().unicode());
            }
            if (ascii != 0) {
                m_keyPress(ascii);
            }
        }
        // The base class returns false, which is what lets the box process the key as well.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(qint16&)> m_keyPress;
};

} // namespace

// Wires the pane once its widgets exist. The address box and its button are connected even without
// a browser; the browser's events need one, so the method returns before them.
void Quarn2011WebHelp::connectBrowserPane()
{
    txtURL->installEventFilter(
        new KeyPressFilter(txtURL, [this](qint16& KeyAscii) { txtURL_KeyPress(KeyAscii); }));
    connect(cmdURL, &QPushButton::clicked, this, &Quarn2011WebHelp::cmdURL_Click);
    // A new browser has no pages to go back or forward to.
    cmdBack->setEnabled(false);
    cmdNext->setEnabled(false);
    if (!brwBrowser) {
        return;
    }
    // Before the control's own signal, so that the toolbar's message comes
    // before the host hears of the end.
    connect(brwBrowser, &Browser::PrintFinished, this, &Quarn2011WebHelp::toolbarPrintFinished);
    // The handler answers through reference parameters. That works only with a direct connection,
    // so browser and control must live on the same thread.
    connect(brwBrowser, &Browser::BeforeNavigate2, this,
            &Quarn2011WebHelp::brwBrowser_BeforeNavigate2);
    connect(brwBrowser, &Browser::NavigateComplete2, this,
            &Quarn2011WebHelp::brwBrowser_NavigateComplete2);
    connect(brwBrowser, &Browser::DocumentComplete, this,
            &Quarn2011WebHelp::brwBrowser_DocumentComplete);
    connect(brwBrowser, &Browser::DownloadBegin, this, &Quarn2011WebHelp::brwBrowser_DownloadBegin);
    connect(brwBrowser, &Browser::DownloadComplete, this,
            &Quarn2011WebHelp::brwBrowser_DownloadComplete);
    connect(brwBrowser, &Browser::ProgressChange, this,
            &Quarn2011WebHelp::brwBrowser_ProgressChange);
    connect(brwBrowser, &Browser::StatusTextChange, this,
            &Quarn2011WebHelp::brwBrowser_StatusTextChange);
    connect(brwBrowser, &Browser::TitleChange, this, &Quarn2011WebHelp::brwBrowser_TitleChange);
    connect(brwBrowser, &Browser::CommandStateChange, this,
            &Quarn2011WebHelp::brwBrowser_CommandStateChange);
    connect(brwBrowser, &Browser::NewWindow2, this, &Quarn2011WebHelp::brwBrowser_NewWindow2);
    // Passes the browser's signal on as the control's own. Qt calls receivers in the order they
    // were connected, so this line must stay below the toolbarPrintFinished connection.
    connect(brwBrowser, &Browser::PrintFinished, this, &Quarn2011WebHelp::printFinished);
}

void Quarn2011WebHelp::focusBrowser()
{
    if (brwBrowser) {
        brwBrowser->setFocus();
    }
}

// Returns false with a message for an empty or unusable address. True means the request was
// accepted, not that a page has loaded: an address already shown is not navigated to again, and
// without a browser nothing loads.
bool Quarn2011WebHelp::LoadURL(const QString& URL, QString& ErrorMessage)
{
    ErrorMessage.clear();
    if (URL.isEmpty()) {
        ErrorMessage = QStringLiteral("No URL defined.");
        return false;
    }
    // An address the browser cannot go to changes nothing, not even the clock,
    // which no completed document would stop.
    if (brwBrowser && !platform::navigationUrl(URL).isValid()) {
        ErrorMessage = QStringLiteral("Can't Load URL [") + URL + QLatin1Char(']');
        return false;
    }
    ClockStart();
    // Set before Navigate, so that brwBrowser_DocumentComplete reports the coming page as
    // DocumentComplete and not as HelpPageComplete.
    m_HelpPageLoading = false;
    // The comparison is exact, so the same address with other escapes counts as a new one and
    // loads again.
    if (brwBrowser && brwBrowser->LocationURL() != URL) {
        brwBrowser->Navigate(URL);
    }
    return true;
}

// Unlike LoadURL, this checks only that both texts are filled. It does not start the clock or
// compare with the shown address, and it leaves m_HelpPageLoading as it was.
bool Quarn2011WebHelp::LoadURLToTarget(const QString& URL, const QString& Target,
                                       QString& ErrorMessage)
{
    ErrorMessage.clear();
    if (URL.isEmpty()) {
        ErrorMessage = QStringLiteral("No URL defined.");
        return false;
    }
    if (Target.isEmpty()) {
        ErrorMessage = QStringLiteral("No Target defined.");
        return false;
    }
    if (brwBrowser) {
        brwBrowser->Navigate(URL, Target);
    }
    return true;
}

// False without a browser, otherwise the browser's own answer; the three methods below follow the
// same pattern.
bool Quarn2011WebHelp::GoBack()
{
    return brwBrowser && brwBrowser->GoBack();
}

bool Quarn2011WebHelp::GoForward()
{
    return brwBrowser && brwBrowser->GoForward();
}

bool Quarn2011WebHelp::GoHome()
{
    return brwBrowser && brwBrowser->GoHome();
}

bool Quarn2011WebHelp::GoSearch()
{
    return brwBrowser && brwBrowser->GoSearch();
}

void Quarn2011WebHelp::Cancel()
{
    // Goes straight to the host without touching m_LastStatusText, so it does not affect the
    // duplicate check in brwBrowser_StatusTextChange.
    emit StatusTextChange(QStringLiteral("Cancel..."));
    if (brwBrowser) {
        brwBrowser->Stop();
    }
    m_StopFlag = true;
}

void Quarn2011WebHelp::Refresh()
{
    refreshBrowser(Browser::REFRESH_NORMAL);
}

void Quarn2011WebHelp::RefreshIfExpired()
{
    refreshBrowser(Browser::REFRESH_IFEXPIRED);
}

void Quarn2011WebHelp::RefreshCompletely()
{
    refreshBrowser(Browser::REFRESH_COMPLETELY);
}

void Quarn2011WebHelp::refreshBrowser(qint32 level)
{
    if (brwBrowser) {
        brwBrowser->Refresh2(level);
    }
    cmdStop2->setEnabled(true);
    cmdRefresh->setEnabled(false);
    // Lets a following "done" status text end the refresh and send RefreshComplete. It is set
    // after Refresh2 because a BeforeNavigate2 raised inside that call would clear it again.
    m_RefreshPending = true;
}

void Quarn2011WebHelp::PrintPage()
{
    // A host that waits for the end must not wait for a print that never began.
    if (const QString refusal = PrintPageStart(); !refusal.isEmpty()) {
        emit printFinished(false, refusal);
    }
}

QString Quarn2011WebHelp::PrintPageStart()
{
    if (!brwBrowser) {
        return QStringLiteral("No browser to print from.");
    }
    // Asks for a print without a dialog; a false result is reported to the caller as another print
    // being under way.
    if (!brwBrowser->ExecWB(Browser::OLECMDID_PRINT, Browser::OLECMDEXECOPT_DONTPROMPTUSER)) {
        return QStringLiteral("The browser is printing another page.");
    }
    return {};
}

bool Quarn2011WebHelp::Busy() const
{
    return brwBrowser && brwBrowser->Busy();
}

qint32 Quarn2011WebHelp::ReadyState() const
{
    return brwBrowser ? brwBrowser->ReadyState() : qint32(Browser::READYSTATE_UNINITIALIZED);
}

QString Quarn2011WebHelp::LocationName() const
{
    return brwBrowser ? brwBrowser->LocationName() : QString();
}

QString Quarn2011WebHelp::LocationURL() const
{
    return brwBrowser ? brwBrowser->LocationURL() : QString();
}

QString Quarn2011WebHelp::Path() const
{
    return brwBrowser ? brwBrowser->Path() : QString();
}

QString Quarn2011WebHelp::PathExplorer() const
{
    return brwBrowser ? brwBrowser->FullName() : QString();
}

qint32 Quarn2011WebHelp::BrowserLeft() const
{
    // Converts the widget's pixel position within its parent to twips. At 15 twips per pixel, an x
    // of 10 gives 150.
    return brwBrowser ? platform::roundToLong(brwBrowser->x() * platform::Metrics::twipsPerPixelX())
                      : 0;
}

qint32 Quarn2011WebHelp::BrowserTop() const
{
    return brwBrowser ? platform::roundToLong(brwBrowser->y() * platform::Metrics::twipsPerPixelY())
                      : 0;
}

QString Quarn2011WebHelp::BrowserGetFooter()
{
    return BrowserGetSetting(QLatin1String(kPageSetup), QLatin1String(kFooter));
}

QString Quarn2011WebHelp::BrowserGetHeader()
{
    return BrowserGetSetting(QLatin1String(kPageSetup), QLatin1String(kHeader));
}

// Uses the same root and key as BrowserSetSetting, so a value written there under the same two
// names is the one read here.
QString Quarn2011WebHelp::BrowserGetSetting(const QString& KeyName, const QString& ValueName)
{
    return QueryValue(platform::RegistryRootKey::CurrentUser, settingsKey(KeyName), ValueName)
        .toString();
}

void Quarn2011WebHelp::BrowserSetFooter(const QString& Footer)
{
    BrowserSetSetting(QLatin1String(kPageSetup), QLatin1String(kFooter), Footer);
}

void Quarn2011WebHelp::BrowserSetHeader(const QString& Header)
{
    BrowserSetSetting(QLatin1String(kPageSetup), QLatin1String(kHeader), Header);
}

void Quarn2011WebHelp::BrowserSetSetting(const QString& KeyName, const QString& ValueName,
                                         const QString& Value)
{
    SetKeyValue(platform::RegistryRootKey::CurrentUser, settingsKey(KeyName), ValueName, Value,
                kStringValue);
}

void Quarn2011WebHelp::brwBrowser_BeforeNavigate2(QString& URL, QString& TargetFrameName,
                                                  bool& Cancel)
{
    // The host always starts from false, and the browser's flag is written only on a veto, so a
    // cancel set there earlier is kept. URL and TargetFrameName are handed on as the browser's own
    // references.
    bool cancel = false;
    emit BeforeNavigate2(URL, TargetFrameName, cancel);
    if (cancel) {
        // Nothing loads: the buttons keep telling what the browser does.
        Cancel = true;
        return;
    }
    cmdStop2->setEnabled(true);
    cmdRefresh->setEnabled(false);
    // A real navigation replaces a pending refresh; without this, a later "done" would be reported
    // as RefreshComplete.
    m_RefreshPending = false;
}

void Quarn2011WebHelp::brwBrowser_NavigateComplete2(const QString& URL)
{
    emit NavigateComplete2(URL);
}

void Quarn2011WebHelp::brwBrowser_DocumentComplete(const QString& URL)
{
    m_PageWaiting = false;
    QString url = URL;
    const QString title = brwBrowser->LocationName();
    // The flag picks one of two signals for the finished page. It is cleared after a help page, so
    // the next document counts as an ordinary one unless the flag is set again.
    if (!m_HelpPageLoading) {
        emit DocumentComplete(url, title);
    } else {
        emit HelpPageComplete(url, title);
        m_HelpPageCurrent = url;
        m_HelpPageLoading = false;
    }
    txtURL->setText(readableAddress(brwBrowser->LocationURL()));
    // Ends the clock that LoadURL started.
    m_ClockRunning = false;
    tmrClock->stop();
    // The browser may still be busy after this document, and Stop must then remain usable.
    cmdStop2->setEnabled(brwBrowser->Busy());
    cmdRefresh->setEnabled(true);
    m_RefreshPending = false;
}

void Quarn2011WebHelp::brwBrowser_DownloadBegin()
{
    emit DownloadBegin();
}

void Quarn2011WebHelp::brwBrowser_DownloadComplete()
{
    // m_RefreshPending is left alone here, so a "done" text that arrives after the download can
    // still complete a refresh.
    emit DownloadComplete();
    // A stopped load ends without a document; the buttons must not stay as
    // if the browser were still loading.
    if (brwBrowser && !brwBrowser->Busy()) {
        cmdStop2->setEnabled(false);
        cmdRefresh->setEnabled(true);
    }
}

void Quarn2011WebHelp::brwBrowser_ProgressChange(qint32 Progress, qint32 ProgressMax)
{
    if (Progress == m_LastProgress && ProgressMax == m_LastProgressMax) {
        return;
    }
    // Silent pairs are remembered too, so a value that returns after a 0 is reported again.
    m_LastProgress = Progress;
    m_LastProgressMax = ProgressMax;
    // The browser reports 0 or -1 at the ends of a load; those pass silently.
    if (ProgressMax >= 1 && Progress >= 1) {
        // Working in float avoids qint32 overflow in the multiplication by 100. Progress 50 of 200
        // gives 25, and 250 of 200 would give 125 but is capped at 100.
        const float percent = qMin(float(Progress) * 100.0f / float(ProgressMax), 100.0f);
        emit ProgressChange(percent);
    }
}

void Quarn2011WebHelp::brwBrowser_StatusTextChange(const QString& Text)
{
    if (Text == m_LastStatusText) {
        return;
    }
    m_LastStatusText = Text;
    // "Done" in any case ends a refresh only while one is pending; otherwise it is plain status
    // text. The flag is cleared before the signal, so a refresh started by a receiver keeps its
    // own pending state.
    if (m_RefreshPending && Text.compare(QLatin1String("done"), Qt::CaseInsensitive) == 0) {
        cmdStop2->setEnabled(false);
        cmdRefresh->setEnabled(true);
        m_RefreshPending = false;
        emit RefreshComplete(brwBrowser->LocationURL(), brwBrowser->LocationName());
    }
    emit StatusTextChange(Text);
}

void Quarn2011WebHelp::brwBrowser_TitleChange(const QString& Text)
{
    // Repeats are dropped even across pages, so two pages in a row with the same title give one
    // signal.
    if (Text == m_LastTitleText) {
        return;
    }
    m_LastTitleText = Text;
    emit TitleChange(Text);
}

void Quarn2011WebHelp::brwBrowser_CommandStateChange(qint32 Command, bool Enable)
{
    bool enable = Enable;
    // Both buttons start disabled in connectBrowserPane and follow these reports. Other commands
    // are ignored.
    if (Command == Browser::CSC_NAVIGATEFORWARD) {
        emit ForwardState(enable);
        cmdNext->setEnabled(enable);
    } else if (Command == Browser::CSC_NAVIGATEBACK) {
        emit BackState(enable);
        cmdBack->setEnabled(enable);
    }
}

// The control never cancels or redirects the request; the browser opens the
// new window itself.
void Quarn2011WebHelp::brwBrowser_NewWindow2(QString& URL, bool& Cancel)
{
    Q_UNUSED(URL);
    Q_UNUSED(Cancel);
    emit NewWindow2();
}

void Quarn2011WebHelp::txtURL_KeyPress(qint16& KeyAscii)
{
    // Enter acts like the button, unless the toolbar's address is locked.
    if (KeyAscii == kEnter && !ToolbarAddressLocked()) {
        cmdURL_Click();
    }
}

void Quarn2011WebHelp::cmdURL_Click()
{
    // With a blank box the method ends here and the focus stays in the box, ready for typing;
    // otherwise it moves on to the browser, even after a failed load.
    txtURL->setFocus();
    const QString url = platform::trimBlanks(txtURL->text());
    if (url.isEmpty()) {
        return;
    }
    // The shown address, still readable in the box, goes as the browser
    // reports it, so that it counts as shown; any other text goes as typed
    // and the browser encodes it.
    const QString shown = brwBrowser ? brwBrowser->LocationURL() : QString();
    // If the browser reports a%20b, the box shows a b. Pressing Enter on the unchanged text sends
    // a%20b again, which LoadURL finds equal to the current address and does not reload.
    const QString address = !shown.isEmpty() && url == readableAddress(shown) ? shown : url;
    QString errorMessage;
    if (!LoadURL(address, errorMessage)) {
        // The beep is the only sign of a refused address; the message text is not shown.
        platform::Beep();
    }
    focusBrowser();
}
