// Help pages: the delayed loading through the help timer, pages built from
// the template and shown through the work files or saved into the help
// folder, and the help index.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/files/FileSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QEventLoop>
#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace Subs = Quarn2011WebHelpHelperSubs;

namespace {

// The help index makes room in steps of this many entries.
constexpr qint32 kIndexStep = 500;

constexpr char kNoHelpPage[] = "No Help Page defined.";
constexpr QStringView kPartEnd = u"\r\n\r\n";
constexpr char kRobotsInternal[] = "NoIndex";

// How long page printing waits for a page to load, and for its print.
constexpr qint32 kPageLoadTimeoutMs = 30000;
constexpr qint32 kPagePrintTimeoutMs = 120000;
// How often a printing wait looks whether the host set StopPressed.
constexpr qint32 kPrintPollMs = 100;

bool allEmpty(const QString& Part1, const QString& Part2, const QString& Part3)
{
    return Part1.isEmpty() && Part2.isEmpty() && Part3.isEmpty();
}

// The browser reports a local page as a "file:" address; a path built from
// the help folder is compared with the path that address names.
QString localPathOf(const QString& address)
{
    return address.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)
               ? Subs::FilePathFromURL(address)
               : address;
}

} // namespace

bool Quarn2011WebHelp::DirectoryHelpChecked(QString& Folder, QString& ErrorMessage)
{
    const QString property = QStringLiteral("Property [DirectoryHelp]");
    if (m_DirectoryHelp.isEmpty()) {
        ErrorMessage = Subs::ErrorMessageNotDefined(property);
        return false;
    }
    if (!Subs::DirectoryExists(m_DirectoryHelp)) {
        ErrorMessage = Subs::ErrorMessageDoesNotExist(property, m_DirectoryHelp);
        return false;
    }
    Folder = Subs::AddMissingBackslash(m_DirectoryHelp);
    return true;
}

bool Quarn2011WebHelp::HelpPageLoad(const QString& HelpPage, QString& ErrorMessage)
{
    ErrorMessage.clear();
    if (HelpPage.isEmpty()) {
        ErrorMessage = QLatin1String(kNoHelpPage);
        return false;
    }
    if (HelpPage.contains(QLatin1Char('/')) || HelpPage.contains(QLatin1Char('\\'))) {
        ErrorMessage = QStringLiteral("Help Page must not be a full path.");
        return false;
    }
    QString path;
    if (!m_HelpRemote) {
        QString folder;
        if (!DirectoryHelpChecked(folder, ErrorMessage)) {
            return false;
        }
        path = folder + HelpPage;
    } else {
        if (m_DirectoryHelpRemote.isEmpty()) {
            ErrorMessage =
                Subs::ErrorMessageNotDefined(QStringLiteral("Property [DirectoryHelpRemote]"));
            return false;
        }
        // An address and a folder alike take "/".
        path = Subs::AddMissingSlash(m_DirectoryHelpRemote) + HelpPage;
    }
    if (path == localPathOf(m_HelpPageCurrent)) {
        return true;
    }
    if (tmrHelp->isActive() && path == m_HelpPageNext) {
        return true;
    }
    helpTimerArm(path);
    return true;
}

bool Quarn2011WebHelp::HelpPageLoadInternal(QString& ErrorMessage)
{
    ErrorMessage.clear();
    if (allEmpty(m_HelpPart1, m_HelpPart2, m_HelpPart3)) {
        ErrorMessage = QLatin1String(kNoHelpPage);
        return false;
    }
    QString folder;
    if (!DirectoryHelpChecked(folder, ErrorMessage)) {
        return false;
    }
    HelpPageShowInWorkFile(m_HelpPart1, m_HelpPart2, m_HelpPart3,
                           QStringLiteral("Help Page can't be loaded - "), ErrorMessage);
    return true;
}

void Quarn2011WebHelp::HelpPageShowInWorkFile(const QString& Part1, const QString& Part2,
                                              const QString& Part3, const QString& ErrorPrefix,
                                              QString& ErrorMessage)
{
    {
        const QString robots = m_HelpRobots;
        const auto restore = qScopeGuard([this, &robots] { m_HelpRobots = robots; });
        m_HelpRobots = QLatin1String(kRobotsInternal);
        m_HelpPageInternal = HelpPageInternalBuild(Part1, Part2, Part3);
    }
    const QString path = WorkFilePath(m_WorkFileNext);
    WorkFileNextIncrement();
    QString error;
    if (!Subs::WriteFileWithBackup(m_ProgramName, path, m_HelpPageInternal, error, false, false,
                                   true)) {
        ErrorMessage = ErrorPrefix + error;
        return;
    }
    helpTimerArm(path);
}

void Quarn2011WebHelp::HelpPageLoadNow()
{
    if (tmrHelp->isActive()) {
        tmrHelp_Timer();
    }
}

bool Quarn2011WebHelp::HelpPageSaveInternal(const QString& FilePath, QString& ErrorMessage)
{
    HelpPageSaveResult& result = m_HelpPageSaveResult;
    result.NewFile = false;
    result.ErrorFound = false;
    ErrorMessage.clear();
    const auto refuse = [&](const QString& message) {
        ErrorMessage = message;
        result.ErrorFound = true;
        return false;
    };
    if (FilePath.isEmpty()) {
        return refuse(Subs::ErrorMessageNotDefined(QStringLiteral("File Path")));
    }
    if (allEmpty(m_HelpPart1, m_HelpPart2, m_HelpPart3)) {
        return refuse(QLatin1String(kNoHelpPage));
    }
    QString path = FilePath;
    if (!FilePath.contains(QLatin1Char('/'))) {
        QString folder;
        QString error;
        if (!DirectoryHelpChecked(folder, error)) {
            return refuse(error);
        }
        path = folder + FilePath;
    }

    // A page that refreshes itself points at its own name for this save
    // only, so that no later page refreshes to this file.
    const auto target = qScopeGuard([this] { m_HelpRefreshTarget = m_HelpRefreshURL; });
    if (m_HelpRefreshURL.isEmpty() && m_HelpRefresh >= 1) {
        m_HelpRefreshTarget = Subs::FileName(path);
    }
    // A table run builds each page in the memory of the one before.
    QString page = m_TableWork ? std::exchange(m_TableWork->PageBuffer, QString()) : QString();
    const auto keep = qScopeGuard([this, &page] {
        if (m_TableWork) {
            m_TableWork->PageBuffer = std::move(page);
        }
    });
    HelpPageBuildInto(page, m_HelpPart1, m_HelpPart2, m_HelpPart3);
    // The file is compared where it lies; the read's outcome is the last
    // file error, as a read of it would leave.
    const bool unchanged =
        Subs::FileExists(path) && Subs::FileHoldsText(path, page, m_LastFileError);
    result.BytesWritten = page.size();
    if (unchanged) {
        return true;
    }
    QString error;
    if (Subs::WriteFileWithBackup(m_ProgramName, path, page, error, false, false, true)) {
        result.NewFile = true;
    } else {
        ErrorMessage = QStringLiteral("Help Page can't be saved - ") + error;
        result.ErrorFound = true;
    }
    return true;
}

bool Quarn2011WebHelp::HelpPageExists(const QString& HelpPage)
{
    return Subs::FileExists(Subs::AddMissingBackslash(m_DirectoryHelp) + HelpPage);
}

QString Quarn2011WebHelp::HelpPageInternalBuild(const QString& Part1, const QString& Part2,
                                                const QString& Part3)
{
    QString page;
    HelpPageBuildInto(page, Part1, Part2, Part3);
    return page;
}

void Quarn2011WebHelp::HelpPageBuildInto(QString& Page, const QString& Part1, const QString& Part2,
                                         const QString& Part3)
{
    emit PageCreateProgress(QStringLiteral("InternalBuild - Start"), 0);
    // The parts as they stand now, held while the page is made of them: a
    // handler of the events below may set others.
    const QString parts[] = {Part1, Part2, Part3};
    QStringView pieces[6];
    size_t count = 0;
    for (const QString& part : parts) {
        const QStringView trimmed = Subs::TrimCrLfView(part);
        if (!trimmed.isEmpty()) {
            pieces[count++] = trimmed;
            pieces[count++] = kPartEnd;
        }
    }
    emit PageCreateProgress(QStringLiteral("InternalBuild - CreatePage"), 0);
    CreatePageInto(Page, std::span<const QStringView>(pieces, count));
    emit PageCreateProgress(QStringLiteral("InternalBuild - Finish"), 0);
}

void Quarn2011WebHelp::helpTimerArm(const QString& Path)
{
    // A negative interval would keep the timer from starting at all.
    tmrHelp->setInterval(std::max<qint32>(m_HelpDelay, 0));
    tmrHelp->stop();
    tmrHelp->start();
    m_HelpPageNext = Path;
}

void Quarn2011WebHelp::tmrHelp_Timer()
{
    tmrHelp->stop();
    if (m_PrintSelectedRunning) {
        // The printing run owns the browser; the last page asked for loads
        // once it is over.
        m_HelpPageHeld = true;
        return;
    }
    ClockStart();
    m_HelpPageLoading = true;
    QString url = m_HelpPageNext;
    emit HelpPageBegin(url);
    if (brwBrowser) {
        brwBrowser->Navigate(url);
    }
    m_HelpPageNext.clear();
}

void Quarn2011WebHelp::storeHelpRefreshURL(const QString& value)
{
    m_HelpRefreshURL = value;
    m_HelpRefreshTarget = value;
}

void Quarn2011WebHelp::HelpPageInitialise()
{
    giveNewInstanceValues(NewInstanceBy::HelpPageInitialise);
}

void Quarn2011WebHelp::IndexAdd(const QString& Hyperlink, const QString& Name, bool Indent,
                                const QString& Extra, const QString& IndexCharacter)
{
    if (m_IndexCount >= m_IndexCapacity) {
        m_IndexCapacity += kIndexStep;
        const qsizetype size = qsizetype(m_IndexCapacity) + 1;
        m_IndexHyperlink.resize(size);
        m_IndexName.resize(size);
        m_IndexIndent.resize(size);
        m_IndexExtra.resize(size);
        m_IndexCharacter.resize(size);
    }
    ++m_IndexCount;
    m_IndexHyperlink[m_IndexCount] = Hyperlink;
    m_IndexName[m_IndexCount] = Name;
    m_IndexIndent[m_IndexCount] = Indent;
    m_IndexExtra[m_IndexCount] = Extra;
    m_IndexCharacter[m_IndexCount] = IndexCharacter;
}

void Quarn2011WebHelp::IndexClear()
{
    m_IndexCount = 0;
    m_IndexCapacity = kIndexStep;
    const qsizetype size = qsizetype(m_IndexCapacity) + 1;
    m_IndexHyperlink = QStringList(size);
    m_IndexName = QStringList(size);
    m_IndexIndent = QList<bool>(size, false);
    m_IndexExtra = QStringList(size);
    m_IndexCharacter = QStringList(size);
}

bool Quarn2011WebHelp::PrintSelectedPagesSort(QStringList& Pages)
{
    const QPointer<Quarn2011WebHelp> self(this);
    const qsizetype count = Pages.size();
    // Forward, then backward, each pass moving one page to its place, until
    // a pass moves none; code order, so that upper case sorts first.
    const auto pass = [&Pages](qsizetype from, qsizetype to, qsizetype step) {
        bool swapped = false;
        for (qsizetype i = from; i != to; i += step) {
            if (Pages.at(i) < Pages.at(i - 1)) {
                Pages.swapItemsAt(i, i - 1);
                swapped = true;
            }
        }
        return swapped;
    };
    while (count >= 2) {
        if (!pass(1, count, 1) || !pass(count - 1, 0, -1)) {
            return true;
        }
        platform::yieldToEventLoop();
        if (!self || m_StopPressed) {
            return false;
        }
    }
    return true;
}

bool Quarn2011WebHelp::PrintSelectedPagesWait(const std::function<bool()>& done, qint32 timeoutMs,
                                              bool stopEnds)
{
    if (done()) {
        return true;
    }
    const QPointer<Quarn2011WebHelp> self(this);
    QEventLoop loop;
    m_PrintSelectedLoop = &loop;
    const auto check = [&] {
        // A control that went inside the wait has nothing left to ask.
        if (!self || done() || (stopEnds && m_StopPressed)) {
            loop.quit();
        }
    };
    // The browser's reports and the Stop button end the wait at once; the
    // poll sees a StopPressed that the host set.
    QTimer poll;
    poll.setInterval(kPrintPollMs);
    connect(&poll, &QTimer::timeout, &loop, check);
    if (brwBrowser) {
        connect(brwBrowser, &platform::AbstractBrowserComponent::DocumentComplete, &loop, check);
        connect(brwBrowser, &platform::AbstractBrowserComponent::PrintFinished, &loop, check);
    }
    connect(cmdStop, &QPushButton::clicked, &loop, check);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    poll.start();
    loop.exec();
    if (!self) {
        return false;
    }
    m_PrintSelectedLoop = nullptr;
    return done();
}

bool Quarn2011WebHelp::PrintSelectedPages(const QString& SelectMask, const QString& IgnoreMask,
                                          QString& ErrorMessage)
{
    ErrorMessage.clear();
    if (m_PrintSelectedRunning) {
        ErrorMessage = QStringLiteral("Printing of Help Pages is already running.");
        return false;
    }
    if (SelectMask.isEmpty()) {
        ErrorMessage = QStringLiteral("No Select Mask has been entered.");
        return false;
    }
    const QPointer<Quarn2011WebHelp> self(this);
    m_PrintSelectedRunning = true;
    const auto running = qScopeGuard([this, self] {
        if (!self) {
            return;
        }
        m_PrintSelectedRunning = false;
        // The last help page asked for meanwhile loads now, after its delay.
        if (std::exchange(m_HelpPageHeld, false) && !m_HelpPageNext.isEmpty()) {
            helpTimerArm(m_HelpPageNext);
        }
    });
    const auto refuse = [&](const QString& message) {
        ErrorMessage = message;
        StopHide();
        return false;
    };
    StopShow(QStringLiteral("Locating Help Pages"));

    // The ordinary files that a mask lists: its folder and names, in the
    // listing's order. A mask without "/" lies in the help folder.
    const auto listing = [](const QString& folder, const QString& mask) {
        QStringList paths;
        const qsizetype slash = mask.lastIndexOf(QLatin1Char('/'));
        const QString pattern = slash < 0 ? folder + mask : mask;
        const QString directory = slash < 0 ? folder : mask.left(slash + 1);
        for (const platform::FoundFile& file : platform::findFiles(pattern)) {
            if (!(file.attributes & platform::FileAttribute::Hidden)) {
                paths << directory + file.name;
            }
        }
        return paths;
    };
    QStringList ignored;
    if (!IgnoreMask.isEmpty()) {
        QString folder;
        if (!IgnoreMask.contains(QLatin1Char('/')) && !DirectoryHelpChecked(folder, ErrorMessage)) {
            return refuse(ErrorMessage);
        }
        ignored = listing(folder, IgnoreMask);
    }
    const QStringList selected = listing(Subs::AddMissingBackslash(m_DirectoryHelp), SelectMask);
    const QString noneSelected = QStringLiteral("Select Mask did not select any files.");
    if (selected.isEmpty()) {
        return refuse(noneSelected);
    }
    QStringList pages;
    for (const QString& path : selected) {
        const bool drop = std::any_of(ignored.cbegin(), ignored.cend(), [&path](const QString& i) {
            return platform::equalsNoCase(path, i);
        });
        if (!drop) {
            pages << path;
        }
        platform::yieldToEventLoop();
        if (!self) {
            return false;
        }
        if (m_StopPressed) {
            StopHide();
            return true;
        }
    }
    if (pages.isEmpty()) {
        return refuse(noneSelected);
    }
    if (!PrintSelectedPagesSort(pages)) {
        if (self) {
            StopHide();
        }
        return bool(self);
    }

    StopShow(QStringLiteral("Printing Help Pages"));
    const QString shown = LocationURL();
    for (const QString& path : pages) {
        if (path.contains(QLatin1Char('/'))) {
            fraStop->setTitle(Subs::FileName(path));
            fraStop->repaint();
        }
        // An ordinary navigation of the pane: its document completes as
        // DocumentComplete, and the download clock is not started.
        m_HelpPageLoading = false;
        m_PageWaiting = true;
        if (brwBrowser) {
            brwBrowser->Navigate(path);
        }
        const bool loaded =
            PrintSelectedPagesWait([this] { return !m_PageWaiting; }, kPageLoadTimeoutMs, true);
        if (!self) {
            return false;
        }
        // A stop while the page loads ends the run before it is printed.
        if (!loaded && m_StopPressed) {
            break;
        }
        bool printed = false;
        const QMetaObject::Connection finished =
            brwBrowser ? connect(brwBrowser, &platform::AbstractBrowserComponent::PrintFinished,
                                 this, [&printed] { printed = true; })
                       : QMetaObject::Connection();
        if (brwBrowser &&
            brwBrowser->ExecWB(platform::AbstractBrowserComponent::OLECMDID_PRINT,
                               platform::AbstractBrowserComponent::OLECMDEXECOPT_DONTPROMPTUSER)) {
            PrintSelectedPagesWait([&printed] { return printed; }, kPagePrintTimeoutMs, false);
        }
        if (!self) {
            return false;
        }
        disconnect(finished);
        if (m_StopPressed) {
            break;
        }
    }
    if (brwBrowser && !shown.isEmpty()) {
        brwBrowser->Navigate(shown);
    }
    StopHide();
    return true;
}
