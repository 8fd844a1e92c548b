// Work files and the download clock of the web-help control.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/files/FileSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QTimer>

void Quarn2011WebHelp::ClockStart()
{
    m_ClockRunning = true;
    tmrClock->start();
    m_ClockTenths = 0;
    // ClockTime chooses its source in the same way, so both readings share one scale. Setting or
    // removing m_ClockMilliseconds while the clock runs would make their difference meaningless.
    m_ClockStartReading =
        m_ClockMilliseconds ? m_ClockMilliseconds() : platform::monotonicMilliseconds();
}

QString Quarn2011WebHelp::ClockTime()
{
    if (!m_ClockRunning) {
        return QString();
    }
    const qint64 reading =
        m_ClockMilliseconds ? m_ClockMilliseconds() : platform::monotonicMilliseconds();
    // No time passed, or a source that went backwards, gives an empty text and leaves
    // m_ClockTenths as it was.
    if (reading <= m_ClockStartReading) {
        return QString();
    }
    // Rounded to whole tenths first: 1260 ms gives 12.6, then 13 tenths, shown as 1.3 with the
    // system's decimal separator.
    m_ClockTenths = platform::roundToLong(double(reading - m_ClockStartReading) / 100.0);
    return platform::formatFixed(m_ClockTenths / 10.0, 1, platform::systemDecimalSeparator());
}

QString Quarn2011WebHelp::ClockStop()
{
    // Must be read before the flag is cleared, because ClockTime returns an empty text once the
    // clock is not running.
    const QString elapsed = ClockTime();
    m_ClockRunning = false;
    tmrClock->stop();
    return elapsed;
}

void Quarn2011WebHelp::tmrClock_Timer()
{
    // Stopped while the receivers of DownloadTime run, so a slow one, or one with its own event
    // loop, gets no second tick meanwhile.
    tmrClock->stop();
    if (m_ClockRunning) {
        emit DownloadTime(ClockTime());
        tmrClock->start();
    }
}

void Quarn2011WebHelp::WorkFileNextIncrement()
{
    // Runs through 0 to 9, the numbers WorkFilePath accepts: 8 becomes 9, and 9 becomes 0.
    m_WorkFileNext = m_WorkFileNext + 1 > 9 ? 0 : m_WorkFileNext + 1;
}

QString Quarn2011WebHelp::WorkFilePath(qint32 FileNumber)
{
    if (DirectoryHelp().isEmpty() || WorkFileRoot().isEmpty() || FileNumber < 0 ||
        FileNumber > 9) {
        return QString();
    }
    return Quarn2011WebHelpHelperSubs::AddMissingBackslash(DirectoryHelp()) + WorkFileRoot() +
           QString::number(FileNumber) + QStringLiteral(".html");
}

void Quarn2011WebHelp::WorkFileKill(qint32 n)
{
    // An empty path stands for a number out of range or an unset directory or root; nothing is
    // deleted then.
    const QString path = WorkFilePath(n);
    if (!path.isEmpty()) {
        // The name is taken literally: a root with "*" or "?" matches nothing else.
        platform::deleteFile(path);
    }
}

void Quarn2011WebHelp::WorkFilesKill()
{
    for (qint32 n = 0; n <= 9; ++n) {
        WorkFileKill(n);
    }
}
