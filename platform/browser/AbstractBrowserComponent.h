#pragma once

#include <QString>
#include <QUrl>
#include <QWidget>
#include <QtGlobal>

#include <functional>

namespace platform {

// The embedded web browser component as the controls and the program see it:
// its commands, properties and events under their own names. The real one
// (BrowserComponent) wraps the browser engine; tests of the layers above use a
// fake with the same interface. Everything runs on the user-interface thread
// and the signals are connected directly, so a handler's changes to a
// reference argument reach the component.
class AbstractBrowserComponent : public QWidget {
    Q_OBJECT

public:
    // Commands of CommandStateChange.
    enum : qint32 { CSC_NAVIGATEFORWARD = 1, CSC_NAVIGATEBACK = 2 };
    // Refresh2 levels.
    enum : qint32 { REFRESH_NORMAL = 0, REFRESH_IFEXPIRED = 1, REFRESH_COMPLETELY = 3 };
    // ExecWB commands and options; printing is the only command there is.
    enum : qint32 { OLECMDID_PRINT = 6 };
    enum : qint32 {
        OLECMDEXECOPT_DODEFAULT = 0,
        OLECMDEXECOPT_PROMPTUSER = 1,
        OLECMDEXECOPT_DONTPROMPTUSER = 2,
    };
    // ReadyState values; the component reports 0 before its first load, 1
    // while a document loads and 4 once it is complete.
    enum : qint32 {
        READYSTATE_UNINITIALIZED = 0,
        READYSTATE_LOADING = 1,
        READYSTATE_COMPLETE = 4,
    };
    // How long DocumentBodyText waits for the document by default.
    static constexpr int BodyTextTimeoutMs = 5000;

    explicit AbstractBrowserComponent(QWidget* parent = nullptr) : QWidget(parent) {}

    // An address, a local path (made a file URL) or "about:..." text; a text
    // that navigationUrl cannot make into an address is ignored.
    virtual void Navigate(const QString& url) = 0;
    // Into the frame or window named `targetFrameName`; a name that no frame
    // has opens a new window. An empty name is the plain Navigate.
    virtual void Navigate(const QString& url, const QString& targetFrameName) = 0;
    // Each is true when the component could start the navigation.
    virtual bool GoBack() = 0;
    virtual bool GoForward() = 0;
    virtual bool GoHome() = 0;
    virtual bool GoSearch() = 0;
    virtual void Stop() = 0;
    virtual void Refresh() = 0;
    virtual void Refresh2(qint32 level) = 0;
    // OLECMDID_PRINT prints the page on the system's printer without a dialog
    // (platform/browser/PrintTarget.h says where prints go); the end of the
    // print is PrintFinished, also when the print system does not answer.
    // False for any other command, or while a print runs.
    virtual bool ExecWB(qint32 command, qint32 option) = 0;

    virtual QString LocationURL() const = 0;
    virtual QString LocationName() const = 0;
    // True while a document loads or a print is being made.
    virtual bool Busy() const = 0;
    virtual qint32 ReadyState() const = 0;
    // Kept and reported; loading does not depend on it.
    virtual bool Offline() const = 0;
    virtual void setOffline(bool offline) = 0;
    // The program's folder (ending in "/") and its file.
    virtual QString Path() const = 0;
    virtual QString FullName() const = 0;
    // The text of the document's body as the user sees it. Waits with the
    // event loop running until the document answers; false when it does not
    // within the time, or while another such wait of this component runs.
    virtual bool DocumentBodyText(QString& text, int timeoutMs = BodyTextTimeoutMs) = 0;

signals:
    // A top-level navigation is about to start; Cancel = true refuses it.
    // Changes to URL and TargetFrameName have no effect.
    void BeforeNavigate2(QString& URL, QString& TargetFrameName, bool& Cancel);
    void NavigateComplete2(const QString& URL);
    void DocumentComplete(const QString& URL);
    void DownloadBegin();
    void DownloadComplete();
    // Progress of the load out of ProgressMax; -1 once the load has ended.
    void ProgressChange(qint32 Progress, qint32 ProgressMax);
    // The link under the pointer, "" when it leaves, "Done" when a load ends.
    void StatusTextChange(const QString& Text);
    void TitleChange(const QString& Text);
    // Back (2) or forward (1) became possible or impossible.
    void CommandStateChange(qint32 Command, bool Enable);
    // A page asks for a new window. Unless a handler sets Cancel, the address
    // opens in the desktop's default browser.
    void NewWindow2(QString& URL, bool& Cancel);
    // The end of a print that ExecWB started; ErrorText says why it failed.
    void PrintFinished(bool Success, const QString& ErrorText);
};

// The address that Navigate goes to for a text: an address with its scheme,
// an absolute local path as a file URL, or what a user types into an address
// box ("www.example.com" is an http address). Invalid when the text is none
// of these ("hello world <b>", "http://a b").
QUrl navigationUrl(const QString& text);

// The component that the controls create: the real one, unless a test has
// put a factory of its own in place (an empty function restores the real one).
using BrowserComponentFactory = std::function<AbstractBrowserComponent*(QWidget* parent)>;
AbstractBrowserComponent* createBrowserComponent(QWidget* parent);
void setBrowserComponentFactory(BrowserComponentFactory factory);

} // namespace platform
