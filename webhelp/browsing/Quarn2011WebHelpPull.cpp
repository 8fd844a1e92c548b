// The URL download: Pull and its state, the reports of the container's
// asynchronous read, and the finishes of the downloaded file.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/files/FileSystem.h"
#include "platform/network/UrlReader.h"
#include "platform/runtime/Waits.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QEventLoop>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <limits>

namespace {

namespace Subs = Quarn2011WebHelpHelperSubs;
using platform::AsyncReadReport;
using platform::UrlReader;

// Result codes; PullError carries them too, and the read's status code 0.
enum : qint32 {
    // The one code that makes Pull return true. A result code of 0, set by forgetLastPull, means
    // that the pull has neither finished nor failed.
    kFinished = -1,
    kCancelled = 101,
    kReadError = 104,
    kNoData = 105,
    kCantDelete = 106,
    kCantRename = 107,
    kCantRead = 108,
    kCantWrite = 109,
    kRenameError = 110,
    kReadFileError = 111,
};

// PullProgress codes of the pull's own steps, beside the read's 0 to 16.
enum : qint32 {
    kProgressCancelled = 1002,
    kProgressRenaming = 1004,
    kProgressStarted = 2000,
    kProgressParameter = 2001,
    kProgressCompleted = 2010,
    kProgressTime = 2011,
};

// Used when neither an inactivity limit nor an overall timeout is set, so that a silent read can't
// keep Pull waiting for good.
constexpr qint32 kDefaultInactivitySeconds = 120;
// PullExtractTitle passes this to ReadFile so that the start of the file is enough to look for a
// title; PullFinishAscii has the whole text at hand and searches that.
constexpr qint32 kTitleCharacters = 4096;
constexpr qint64 kMillisecondsPerSecond = 1000;
constexpr char16_t kReadErrorText[] = u"Error Pulling URL \u2013 Aborting Transfer";
constexpr char kTextPull[] = "A";
constexpr char kTestPull[] = "T";

// The address as a host may show it: without the password of its login.
QString shownAddress(const QString& address)
{
    // An address without a password is returned as it was given, not in the form QUrl would write
    // it. Otherwise a null password takes the password out and leaves the user name.
    QUrl url(address);
    if (url.password().isEmpty()) {
        return address;
    }
    url.setPassword(QString());
    return url.toString();
}

QString trueFalse(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString seconds(const char* lead, qint64 n)
{
    return QLatin1String(lead) + QString::number(n) + QStringLiteral(" Seconds");
}

// The PullProgress text of one of the read's status codes.
QString statusMessage(qint32 code, const QString& status, float percent)
{
    switch (code) {
    case UrlReader::AsyncStatusError:
        return QString::fromUtf16(kReadErrorText);
    case UrlReader::AsyncStatusFindingResource:
        return QStringLiteral("Finding Resource - ") + status;
    case UrlReader::AsyncStatusConnecting:
        return QStringLiteral("Connecting - ") + status;
    case UrlReader::AsyncStatusRedirecting:
        return QStringLiteral("Redirecting - ") + status;
    case UrlReader::AsyncStatusBeginDownloadData:
        return QStringLiteral("Pull Starting");
    case UrlReader::AsyncStatusDownloadingData:
        // The fraction is cut off, not rounded: 66.9 shows as 66%.
        return QStringLiteral("Pull Continuing - ") + QString::number(qint64(percent)) +
               QStringLiteral("% Complete");
    case UrlReader::AsyncStatusEndDownloadData:
        return QStringLiteral("Pull Complete");
    case 10:
        return QStringLiteral("Using Cache - ") + status;
    case UrlReader::AsyncStatusSendingRequest:
        return QStringLiteral("Sending Request");
    case 15:
        return QStringLiteral("Sync Pull Starting");
    case 16:
        return QStringLiteral("Sync Pull Complete");
    default:
        return QStringLiteral("Status Type - ") + QString::number(code);
    }
}

bool raisesProgress(qint32 code)
{
    // These two codes raise no PullProgress, but their reports still count as activity and are
    // still checked against the time and byte limits.
    return code != UrlReader::AsyncStatusMimeTypeAvailable &&
           code != UrlReader::AsyncStatusCacheFileNameAvailable;
}

// The text of the TITLE element, trimmed; "" when there is none.
QString titleOf(const QString& contents)
{
    QString remain;
    return Quarn2011WebHelpHTML::ExtractDoubleTag(contents, QStringLiteral("TITLE"), remain, true,
                                                  false);
}

// Every line ending becomes CR LF.
QString withCrLf(QString text)
{
    // The carriage returns go first, so that an ending that is already CR LF doesn't grow a second
    // CR: "a\r\nb\nc" becomes "a\nb\nc" and then "a\r\nb\r\nc".
    text.remove(QLatin1Char('\r'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace

// Must run before Pull or PullCancel, which use m_UrlReader without a null check. The reader is a
// child of the control, and both its reports come to the handlers below, which pass over reads
// that don't carry PullName.
void Quarn2011WebHelp::connectPull()
{
    m_UrlReader = new platform::UrlReader(this);
    connect(m_UrlReader, &UrlReader::AsyncReadProgress, this,
            &Quarn2011WebHelp::UserControl_AsyncReadProgress);
    connect(m_UrlReader, &UrlReader::AsyncReadComplete, this,
            &Quarn2011WebHelp::UserControl_AsyncReadComplete);
}

qint64 Quarn2011WebHelp::pullClock() const
{
    // A monotonic clock, so that a change of the system time can neither trigger nor delay a
    // timeout. Its values are good for differences, not as a time of day.
    return platform::monotonicMilliseconds();
}

// Clearing the flag is also what wakes Pull. quit only marks the loop to end: the handler that
// called this runs to its end before Pull goes on, so results it stores after this call are still
// seen there. The loop pointer is null while Pull isn't waiting.
void Quarn2011WebHelp::setPullBusy(bool busy)
{
    m_PullState.busy = busy;
    if (!busy && m_PullLoop) {
        m_PullLoop->quit();
    }
}

void Quarn2011WebHelp::endRunningPull()
{
    if (!m_UrlReader) {
        return;
    }
    // The reader goes with the control and takes the files of reads that
    // never ended with it.
    m_UrlReader->disconnect(this);
    setPullBusy(false);
}

// Waits for an asynchronous read in a local event loop, so the caller gets a plain result while
// the host's events go on. The read's reports fill m_PullState and clear busy; Pull then records
// the outcome. Limits given as arguments count when above 0, otherwise the properties do.
bool Quarn2011WebHelp::Pull(QString& ErrorMessage, const QString& URL, qint64 StopAfterBytes,
                            qint32 TimeOut)
{
    ErrorMessage.clear();
    // busy ends with the read, m_PullRunning only when Pull is about to return. The second flag
    // refuses a Pull started from an event handler after the first has dropped. A refused call
    // returns false with an empty ErrorMessage.
    if (m_PullState.busy || m_PullRunning) {
        return false;
    }
    const QString address = URL.isEmpty() ? PullURL() : URL;
    if (address.isEmpty()) {
        ErrorMessage = QStringLiteral("No URL has been specified.");
        return false;
    }
    // PullReset frees the busy flag without cancelling the read, so one may still be under way by
    // this name; its reports would mix with those of the new one.
    m_UrlReader->CancelAsyncRead(PullName());

    PullState& s = m_PullState;
    forgetLastPull();
    s.busy = true;
    s.stopAfterBytes = StopAfterBytes > 0 ? StopAfterBytes : PullStopAfterBytes();
    s.timeout = TimeOut > 0 ? TimeOut : PullTimeout();
    s.timeoutInactive = PullTimeoutInactive();
    // With a TimeOut of 30 and no inactivity limit, 30 seconds serve for both; with neither set,
    // the inactivity limit is 120.
    if (s.timeoutInactive < 1) {
        s.timeoutInactive = s.timeout > 0 ? s.timeout : kDefaultInactivitySeconds;
    }
    m_PullRunning = true;
    QPointer<Quarn2011WebHelp> self(this);

    emit PullProgress(kProgressStarted, QStringLiteral("Pull Started"), 0);
    emit PullProgress(kProgressParameter, QStringLiteral("Pull URL - ") + shownAddress(address), 0);
    if (s.timeout > 0) {
        emit PullProgress(kProgressParameter, seconds("Timeout - ", s.timeout), 0);
    }
    emit PullProgress(kProgressParameter, seconds("Timeout Inactive - ", s.timeoutInactive), 0);
    if (s.stopAfterBytes > 0) {
        emit PullProgress(kProgressParameter,
                          QStringLiteral("Bytes to Pull - ") + QString::number(s.stopAfterBytes),
                          0);
    }
    emit PullProgress(kProgressParameter,
                      QStringLiteral("Options - ") + QString::number(PullOptions()), 0);
    emit PullProgress(kProgressParameter, QStringLiteral("Name - ") + PullName(), 0);

    // A host that cancelled from those events gets no read behind its back.
    if (s.busy) {
        // Nothing that the read reports from inside this call can quit the loop, which doesn't
        // exist yet. Such an end shows in the busy flag, tested again before exec.
        m_UrlReader->AsyncRead(address, PullName(), PullOptions());
        QEventLoop loop;
        m_PullLoop = &loop;
        // The inactivity limit: a timer due when the limit runs out, counted
        // from the last report, moved on while reports come.
        QTimer inactivity;
        inactivity.setSingleShot(true);
        const auto arm = [this, &inactivity] {
            // With the last report at 5000 ms, a limit of 120 seconds and the clock at 50000, the
            // timer is due in 5000 + 120000 - 50000 + 1 = 75001 ms. The extra millisecond gets
            // past the "<=" of the timer's own test. The sum is 64 bits wide and is clamped to
            // what QTimer takes; a timer cut short by that just arms itself again.
            const qint64 due = m_PullState.activityTime +
                               qint64(m_PullState.timeoutInactive) * kMillisecondsPerSecond -
                               pullClock() + 1;
            inactivity.start(int(std::clamp<qint64>(due, 1, std::numeric_limits<int>::max())));
        };
        // Reports don't touch the timer, they only move activityTime. When it fires after newer
        // activity, it is set again for the rest of the limit; otherwise the pull is cancelled.
        connect(&inactivity, &QTimer::timeout, this, [this, &arm] {
            if (pullClock() - m_PullState.activityTime <=
                qint64(m_PullState.timeoutInactive) * kMillisecondsPerSecond) {
                arm();
                return;
            }
            m_PullState.lastTitle.clear();
            PullCancel(seconds("Timeout Inactive Exceeded - ", m_PullState.timeoutInactive));
        });
        arm();
        // A quit before exec has no effect, so entering the loop after the read has already ended
        // would wait for an event that never comes.
        if (s.busy) {
            loop.exec();
        }
        // The control may have been destroyed while the loop ran. s refers into it, so nothing of
        // it may be touched before this test.
        if (!self) {
            return false;
        }
        // The loop is a local about to go out of scope; a later setPullBusy must not reach it.
        m_PullLoop = nullptr;
    }

    // Taken after the wait because the handlers may set PullPath to the downloaded file. This is
    // done for failed and cancelled pulls too, and PullKillLast and PullLastContents work from
    // these copies, not from the current properties.
    s.lastType = PullType();
    s.lastFile = PullPath();
    // Whole seconds, cut off: 2999 ms gives 2.
    s.lastTime = qint32((pullClock() - s.startTime) / kMillisecondsPerSecond);
    emit PullProgress(kProgressTime, seconds("Pull Time - ", s.lastTime), 100);
    emit PullProgress(kProgressCompleted, QStringLiteral("Pull Completed"), 100);
    if (!self) {
        return false;
    }
    // Cleared after the last event, so that a handler of "Pull Completed" can't start a second
    // Pull inside this one. That event comes after failed and cancelled pulls as well.
    m_PullRunning = false;
    if (s.resultCode == kFinished) {
        return true;
    }
    ErrorMessage = s.lastError;
    return false;
}

// Leaves resultCode alone and sets the cancelled flag, which PullReturnStatus looks at first. Pull
// reports the text stored here as its ErrorMessage, unless the result code says finished.
void Quarn2011WebHelp::PullCancel(const QString& CancelMessage)
{
    m_UrlReader->CancelAsyncRead(PullName());
    setPullBusy(false);
    m_PullState.cancelled = true;
    m_PullState.lastError =
        CancelMessage.isEmpty() ? QStringLiteral("Cancelled by User") : CancelMessage;
    emit PullProgress(kProgressCancelled, m_PullState.lastError, 0);
}

// Called while Pull waits, this ends the wait with result code 0 and no error text, so that Pull
// returns false with an empty ErrorMessage.
void Quarn2011WebHelp::PullReset()
{
    setPullBusy(false);
    forgetLastPull();
}

// Leaves busy, the limits and the last contents as they are. Both clocks start from one reading,
// so that the inactivity limit also covers the wait for the first report.
void Quarn2011WebHelp::forgetLastPull()
{
    PullState& s = m_PullState;
    s.redirected = false;
    s.cancelled = false;
    s.lastError.clear();
    s.lastType.clear();
    s.lastFile.clear();
    s.lastTitle.clear();
    s.lastTime = 0;
    s.resultCode = 0;
    s.bytesRead = 0;
    s.startTime = s.activityTime = pullClock();
}

qint32 Quarn2011WebHelp::PullReturnStatus() const
{
    // A cancel outranks the stored code: a failed write that stored 109 and was followed by
    // PullCancel reads as 101.
    return m_PullState.cancelled ? kCancelled : m_PullState.resultCode;
}

// Looks at the disk now, since the file may have been moved or deleted after the pull. An empty
// name means that no pull has left a file since the last reset.
bool Quarn2011WebHelp::lastPullFileFound(QString& ErrorMessage)
{
    ErrorMessage.clear();
    const QString& file = m_PullState.lastFile;
    if (file.isEmpty()) {
        ErrorMessage = ErrorMessageNotDefined(QStringLiteral("Last Pull File"));
        return false;
    }
    if (!FileExists(file)) {
        ErrorMessage = ErrorMessageDoesNotExist(QStringLiteral("File"), file);
        return false;
    }
    return true;
}

bool Quarn2011WebHelp::PullKillLast(QString& ErrorMessage)
{
    const QString file = m_PullState.lastFile;
    if (!lastPullFileFound(ErrorMessage)) {
        return false;
    }
    // A name with "*" or "?" would delete every file it matches.
    if (!file.toLower().endsWith(QLatin1String(".tmp")) || platform::hasWildcards(file)) {
        ErrorMessage = QStringLiteral("File [") + file + QStringLiteral("] is not a temporary file.");
        return false;
    }
    return KillFile(file, ErrorMessage);
}

bool Quarn2011WebHelp::PullLastContents(QString& Output, QString& ErrorMessage)
{
    const QString file = m_PullState.lastFile;
    if (!lastPullFileFound(ErrorMessage)) {
        return false;
    }
    // The type the file was pulled with decides, as the host may have changed PullType since.
    if (m_PullState.lastType != QLatin1String(kTextPull)) {
        ErrorMessage = QStringLiteral("File [") + file + QStringLiteral("] is not Ascii.");
        return false;
    }
    QString readError;
    m_PullState.contents = Subs::ReadFile(file, 0, readError);
    if (!readError.isEmpty()) {
        emit PullError(kReadFileError, QStringLiteral("Read File Error - ") + readError);
        ErrorMessage = QStringLiteral("File [") + file + QStringLiteral("] can't be read.");
        return false;
    }
    // The caller's Output is written on success only; the stored contents are replaced even by a
    // read that failed.
    Output = m_PullState.contents;
    return true;
}

void Quarn2011WebHelp::pullFailed(qint32 code, const QString& message)
{
    // The state is stored before the event, so that a handler asking for PullReturnStatus already
    // finds the new code.
    m_PullState.resultCode = code;
    m_PullState.lastError = message;
    emit PullError(code, message);
}

// A read error here raises PullError but sets no result code: a pull doesn't fail for want of a
// title.
void Quarn2011WebHelp::PullExtractTitle(const QString& FilePath)
{
    if (PullType() != QLatin1String(kTextPull)) {
        return;
    }
    QString readError;
    m_PullState.contents = Subs::ReadFile(FilePath, kTitleCharacters, readError);
    if (!readError.isEmpty()) {
        emit PullError(kReadFileError, QStringLiteral("Read File Error - ") + readError);
        return;
    }
    m_PullState.lastTitle = titleOf(m_PullState.contents);
}

// Nothing is deleted here: the finishes replace PullPath in one step, so a
// finish that fails leaves the old file as it was.
bool Quarn2011WebHelp::PullPathReplaceable()
{
    QString reason;
    // A path with no file on it passes. A file that can't be replaced stops the finish before the
    // download has been touched.
    if (FileExists(PullPath()) && !Subs::KillFileCheck(PullPath(), reason)) {
        pullFailed(kCantDelete,
                   QStringLiteral("Can't Delete File [") + PullPath() + QStringLiteral("] - ") +
                       reason);
        return false;
    }
    return true;
}

bool Quarn2011WebHelp::PullMoveToPath(const QString& FilePath)
{
    if (!PullPathReplaceable()) {
        return false;
    }
    emit PullProgress(kProgressRenaming,
                      QStringLiteral("Renaming File - ") + FilePath + QStringLiteral(" to ") +
                          PullPath(),
                      0);
    bool moved = false;
    if (FileExists(FilePath)) {
        const platform::Status status = platform::moveFileReplacing(FilePath, PullPath());
        moved = status.ok();
        // A refused move raises two errors: 110 with the platform's reason, then 107, which stays
        // as the result code. A download that no longer exists raises 107 alone.
        if (!moved) {
            emit PullError(kRenameError, QStringLiteral("Rename Error - ") + status.description);
        }
    }
    if (!moved) {
        pullFailed(kCantRename, QStringLiteral("Can't Rename File [") + FilePath +
                                    QStringLiteral("]"));
        return false;
    }
    return true;
}

// The text is written to PullPath before the download is deleted, so that a
// failed write loses nothing.
bool Quarn2011WebHelp::PullFinishAscii(const QString& FilePath)
{
    // On success the result code isn't set here; the completion handler does that, while a finish
    // forced by the byte limit is followed by PullCancel.
    if (!PullPathReplaceable()) {
        return false;
    }
    PullState& s = m_PullState;
    emit StatusTextChange(QStringLiteral("Reading"));
    QString readError;
    s.contents = Subs::ReadFile(FilePath, 0, readError);
    if (!readError.isEmpty()) {
        emit PullError(kReadFileError, QStringLiteral("Read File Error - ") + readError);
        pullFailed(kCantRead,
                   QStringLiteral("Can't Read File [") + FilePath + QStringLiteral("]"));
        return false;
    }
    s.contents = withCrLf(s.contents);
    s.lastTitle = titleOf(s.contents);
    QString writeError;
    if (!WriteFile(PullPath(), s.contents, writeError)) {
        pullFailed(kCantWrite, QStringLiteral("Can't Write File [") + PullPath() +
                                   QStringLiteral("] - ") + writeError);
        return false;
    }
    emit StatusTextChange(QStringLiteral("Killing=") + FilePath);
    QString reason;
    // If this fails, the text already stands at PullPath, but the pull still counts as failed with
    // 106.
    if (!KillFile(FilePath, reason)) {
        pullFailed(kCantDelete,
                   QStringLiteral("Can't Delete File [") + FilePath + QStringLiteral("] - ") +
                       reason);
        return false;
    }
    return true;
}

void Quarn2011WebHelp::UserControl_AsyncReadProgress(const AsyncReadReport& AsyncProp)
{
    if (AsyncProp.PropertyName != PullName()) {
        return;
    }
    PullState& s = m_PullState;
    const qint32 code = AsyncProp.StatusCode;
    s.activityTime = pullClock();
    // 512 of 2048 bytes give 25; without a known total the percentage stays 0.
    const float percent = AsyncProp.BytesMax <= 0 || AsyncProp.BytesRead <= 0
                              ? 0.0f
                              : float(AsyncProp.BytesRead) * 100.0f / float(AsyncProp.BytesMax);
    const QString message = statusMessage(code, AsyncProp.Status, percent);
    if (code == UrlReader::AsyncStatusError) {
        m_UrlReader->CancelAsyncRead(PullName());
        setPullBusy(false);
        // PullReturnStatus gives 104 for this, while the PullError event below carries the read's
        // own status code.
        s.resultCode = kReadError;
        s.lastError = message;
        emit PullError(code, message);
    } else if (code == UrlReader::AsyncStatusRedirecting) {
        s.redirected = true;
    }
    if (raisesProgress(code)) {
        emit PullProgress(code, message, percent);
    }
    // The read has ended with its error and left no data to finish.
    if (code == UrlReader::AsyncStatusError) {
        return;
    }

    // The overall limit is tested only when a report comes; a read that has gone silent is ended
    // by the timer in Pull. With a limit of 30, a report at 30000 ms passes and one at 30001
    // cancels. The title is taken from the partial file before the read is cancelled.
    if (s.timeout > 0 &&
        qAbs(pullClock() - s.startTime) > qint64(s.timeout) * kMillisecondsPerSecond) {
        s.lastTitle.clear();
        PullExtractTitle(AsyncProp.Value);
        PullCancel(seconds("Timeout Exceeded - ", s.timeout));
    }

    s.bytesRead = AsyncProp.BytesRead;
    // Reports come in steps, so more than the limit may have arrived: with a limit of 1000 and
    // reports at 800 and 1600, the pull stops at 1600.
    if (s.stopAfterBytes <= 0 || AsyncProp.BytesRead < s.stopAfterBytes) {
        return;
    }
    s.lastTitle.clear();
    const QString file = AsyncProp.Value;
    const QString bytesRead = QString::number(AsyncProp.BytesRead) + QStringLiteral(" Read");
    QString interrupted = file;
    // A test pull wants no file: the download is deleted and the result is finished, so Pull
    // returns true. It avoids PullCancel, which would mark it as cancelled.
    if (PullType() == QLatin1String(kTestPull)) {
        setPullPath(file);
        QString ignored;
        KillFile(PullPath(), ignored);
        m_UrlReader->CancelAsyncRead(PullName());
        s.resultCode = kFinished;
        setPullBusy(false);
        interrupted = PullPath();
    } else if (PullPath().isEmpty()) {
        setPullPath(file);
        PullExtractTitle(file);
        PullCancel(bytesRead);
    } else {
        // The partial file is put in place before the read is cancelled. The result code doesn't
        // become finished here, so Pull returns false with the byte count, such as "1600 Read", as
        // its message.
        if (PullType() == QLatin1String(kTextPull)) {
            PullFinishAscii(file);
        } else {
            PullMoveToPath(file);
        }
        PullCancel(bytesRead);
    }
    emit StatusTextChange(QStringLiteral("PullInterrupt=") + interrupted + QStringLiteral(" - ") +
                          trueFalse(FileExists(interrupted)));
}

void Quarn2011WebHelp::UserControl_AsyncReadComplete(const AsyncReadReport& AsyncProp)
{
    // Raised before the name is tested, so reads by other names show here too.
    emit StatusTextChange(QStringLiteral("AsyncReadComplete=") + AsyncProp.Value);
    if (AsyncProp.PropertyName != PullName()) {
        return;
    }
    PullState& s = m_PullState;
    // Releases Pull's loop, but Pull goes on only after this handler has returned, so the codes
    // set below are in time. In each branch CancelAsyncRead comes last, after the work on the
    // file.
    setPullBusy(false);
    const QString file = AsyncProp.Value;
    QString ignored;
    if (AsyncProp.BytesRead <= 0) {
        s.resultCode = kNoData;
        s.lastError = QStringLiteral("No Data Read from URL.");
        KillFile(file, ignored);
        emit PullError(s.resultCode, s.lastError);
        m_UrlReader->CancelAsyncRead(PullName());
        return;
    }
    s.bytesRead = AsyncProp.BytesRead;
    s.lastTitle.clear();
    if (PullType() == QLatin1String(kTestPull)) {
        setPullPath(file);
        s.resultCode = kFinished;
        KillFile(file, ignored);
        emit StatusTextChange(QStringLiteral("PullFinish=") + file + QStringLiteral(" - ") +
                              trueFalse(FileExists(file)));
        m_UrlReader->CancelAsyncRead(PullName());
        return;
    }
    // Without a target the download stays where the reader put it, and PullPath takes its name.
    // The text is then left as it came, without the CR LF conversion of PullFinishAscii.
    if (PullPath().isEmpty()) {
        setPullPath(file);
        PullExtractTitle(PullPath());
        s.resultCode = kFinished;
        m_UrlReader->CancelAsyncRead(PullName());
        return;
    }
    // A finish that fails has set its own code.
    const bool finished = PullType() == QLatin1String(kTextPull) ? PullFinishAscii(file)
                                                                 : PullMoveToPath(file);
    if (finished) {
        s.resultCode = kFinished;
    }
    m_UrlReader->CancelAsyncRead(PullName());
}
