#pragma once

#include <QWebEnginePage>

#include <functional>

namespace platform {

// The engine page of a browser component: every navigation request passes
// its check (the component's one choke point), and it opens no windows of
// its own (a new window goes to the desktop's browser through the component).
class BrowserPage : public QWebEnginePage {
    Q_OBJECT

public:
    using NavigationCheck =
        std::function<bool(const QUrl& url, NavigationType type, bool isMainFrame)>;

    BrowserPage(QWebEngineProfile* profile, QObject* parent, NavigationCheck check);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;

private:
    NavigationCheck m_check;
};

} // namespace platform
