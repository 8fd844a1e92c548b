#pragma once

#include <QObject>
#include <QtGlobal>

class QAction;

namespace platform {

// Back and forward availability as CommandStateChange events: it watches the
// engine's Back and Forward actions and reports each change of their enabled
// state once, as the commands 2 (back) and 1 (forward). Both start disabled.
class BrowserHistoryState : public QObject {
    Q_OBJECT

public:
    BrowserHistoryState(QAction* back, QAction* forward, QObject* parent = nullptr);

    // Watches the actions of another page from now on (and reports what
    // changes with them).
    void watch(QAction* back, QAction* forward);

    bool canGoBack() const { return m_back; }
    bool canGoForward() const { return m_forward; }

signals:
    void CommandStateChange(qint32 command, bool enable);

private:
    void update();

    QAction* m_backAction = nullptr;
    QAction* m_forwardAction = nullptr;
    bool m_back = false;
    bool m_forward = false;
};

} // namespace platform
