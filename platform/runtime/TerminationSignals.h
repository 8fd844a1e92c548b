#pragma once

#include <QObject>

class QSocketNotifier;

namespace platform {

// The requests to end the program that come as signals: SIGTERM (a logout,
// kill), SIGHUP (the terminal went) and SIGINT (Ctrl+C). While an object of
// this class lives, the first such signal becomes terminationRequested on the
// user-interface thread, so that the program can close its windows the normal
// way; from then on the three have their default action again, so a second
// one ends the program at once, even while that close still runs. A signal
// that was ignored when the program started (nohup) stays ignored.
//
// One object per program, made after the QApplication.
class TerminationSignals : public QObject {
    Q_OBJECT

public:
    explicit TerminationSignals(QObject* parent = nullptr);
    ~TerminationSignals() override;
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

signals:
    void terminationRequested(int signalNumber);

private:
    void readRequests();

    int m_readFd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

} // namespace platform
