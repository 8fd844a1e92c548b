#pragma once

#include <QObject>
#include <QString>

namespace platform {

// The browser component's status-text stream, which the engine does not have:
// "Opening page " and the address when a load begins, the address of the link
// under the pointer, "" once the pointer leaves the link, "Done" at the end of
// every load, and a text of its own when the page could not be shown. So each
// load shows a text of its own before its "Done", and a host that drops
// repeated texts still sees every load end.
class BrowserStatusText : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The engine's hovered link; it reports "" also when no link was shown
    // (at each new document), which is no change of the stream.
    void linkHovered(const QString& url);
    void loadBegan(const QString& url);
    void loadEnded();
    // The page was lost with its renderer.
    void pageNotShown();

signals:
    void StatusTextChange(const QString& text);

private:
    bool m_showingLink = false;
};

} // namespace platform
