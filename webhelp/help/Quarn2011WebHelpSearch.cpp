// Search over the help pages: the search command with its dialog and the
// Internet query, the cache of help pages, the counting, the scoring and
// the results page.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/files/FileSystem.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Waits.h"
#include "webhelp/help/frmQuarn2011WebHelpSearch.h"
#include "webhelp/lib/Quarn2011WebHelpHTML.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QUrl>

#include <algorithm>
#include <functional>
#include <thread>
#include <vector>

namespace HTML = Quarn2011WebHelpHTML;
namespace Subs = Quarn2011WebHelpHelperSubs;

namespace {

constexpr char kAlreadyRunning[] = "A search is already running.";
constexpr char kInterrupted[] = "Loading of Help Pages Interrupted.";
constexpr char kDoubleBreak[] = "\r\n\r\n";
// The texts of the pages ahead are prepared in batches of this many pages,
// shared out among at most this many threads; between the batches the
// scoring yields as usual.
constexpr qint32 kPrepareBatch = 256;
constexpr qint32 kPrepareWorkers = 4;

// The text as the counting compares it: normalised, as written or
// case-folded (case-folding keeps every character's place).
QString comparable(const QString& text, bool MatchCase)
{
    QString normal = Subs::SearchTextNormalise(text);
    if (MatchCase) {
        return normal;
    }
    // Help pages are mostly ASCII, which folds by a subtraction; anything
    // else takes the full folding.
    for (QChar& c : normal) {
        const char16_t u = c.unicode();
        if (u >= 0x80) {
            return normal.toCaseFolded();
        }
        if (u >= u'A' && u <= u'Z') {
            c = QChar(char16_t(u + (u'a' - u'A')));
        }
    }
    return normal;
}

QString padded(const QString& text)
{
    return QLatin1Char(' ') + text + QLatin1Char(' ');
}

// Occurrences of Phrase in Text, overlapping ones too: each find's next
// search starts one character after the find's start.
qint32 countIn(QStringView Text, QStringView Phrase)
{
    if (Phrase.isEmpty()) {
        return 0;
    }
    qint32 count = 0;
    for (qsizetype at = Text.indexOf(Phrase); at >= 0; at = Text.indexOf(Phrase, at + 1)) {
        ++count;
    }
    return count;
}

// A prepared text (padded) as the search reads it: whole, or without the
// padding blanks.
QStringView searched(const QString& prepared, bool WholeWords)
{
    return WholeWords ? QStringView(prepared) : QStringView(prepared).mid(1, prepared.size() - 2);
}

// A mask that names an address rather than files: "://" anywhere, or a
// scheme ("http:", "file:") at its start.
bool maskIsAddress(const QString& mask)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return mask.contains(QLatin1String("://")) || scheme.match(mask).hasMatch();
}

// The phrase of the Internet query: CreateStringURL's escapes, and also "+"
// (which the engine would read as a blank) and every character beyond ASCII
// as the percent escapes of its UTF-8 bytes.
QString remoteQueryText(const QString& phrase)
{
    const QString escaped = HTML::CreateStringURL(phrase);
    QString result;
    result.reserve(escaped.size());
    for (const char byte : escaped.toUtf8()) {
        const auto code = quint8(byte);
        if (code == '+' || code >= 0x80) {
            result += QStringLiteral("%%1").arg(code, 2, 16, QLatin1Char('0')).toUpper();
        } else {
            result += QLatin1Char(byte);
        }
    }
    return result;
}

// Plain text in a generated page: once, whatever it holds.
QString escapedText(const QString& text)
{
    return text.toHtmlEscaped();
}

// A page title for the list: its character references read as the page
// means them, escaped once; a NUL is no text of a page and is left out.
QString listedTitle(const QString& title)
{
    QString text = HTML::DecodeCharacterReferences(title);
    text.remove(QChar(u'\0'));
    return escapedText(text);
}

// A page's file name as the link's address: a path of its own, whatever it
// holds ("#", "%", quotes, markup). What percent-encoding leaves (letters,
// digits, "-._~" and "%") needs no escaping in the attribute.
QString linkTarget(const QString& fileName)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(fileName));
}

} // namespace

qint32 Quarn2011WebHelp::SearchCount(const QString& InputString, const QString& SearchString,
                                     bool MatchCase, bool WholeWords)
{
    const QString phrase = comparable(SearchString, MatchCase);
    if (phrase.isEmpty()) {
        return 0;
    }
    const QString text = comparable(InputString, MatchCase);
    return WholeWords ? countIn(padded(text), padded(phrase)) : countIn(text, phrase);
}

const QString& Quarn2011WebHelp::searchPrepared(SearchPageRecord& page, SearchPageRecord::Part part,
                                                bool MatchCase)
{
    const qsizetype slot = qsizetype(part) * 2 + (MatchCase ? 0 : 1);
    if (!page.PreparedReady[slot]) {
        QString source;
        switch (part) {
        case SearchPageRecord::TitlePart:
            source = page.Title;
            break;
        case SearchPageRecord::HeadPart:
            source = page.Head;
            break;
        case SearchPageRecord::BodyPart:
            source = page.Body;
            break;
        default:
            source = HTML::TextFromHTML(page.Body);
            break;
        }
        page.Prepared[slot] = padded(comparable(source, MatchCase));
        page.PreparedReady[slot] = true;
    }
    return page.Prepared[slot];
}

namespace {

// Runs work(from, to) over First..Last, shared out among worker threads.
void inWorkers(qint32 First, qint32 Last, const std::function<void(qint32, qint32)>& work)
{
    const qint32 count = Last - First + 1;
    const qint32 workers =
        std::clamp<qint32>(qint32(std::thread::hardware_concurrency()), 1, kPrepareWorkers);
    const qint32 share = (count + workers - 1) / workers;
    std::vector<std::thread> threads;
    for (qint32 from = First + share; from <= Last; from += share) {
        threads.emplace_back(work, from, std::min(Last, from + share - 1));
    }
    work(First, std::min(Last, First + share - 1));
    for (std::thread& thread : threads) {
        thread.join();
    }
}

} // namespace

qint32 Quarn2011WebHelp::searchReadAhead(qint32 First)
{
    const qint32 last = std::min(m_SearchCache.PageCount, First + kPrepareBatch - 1);
    QStringList errors(qsizetype(last - First) + 1);
    const bool noRobots = m_SearchNoRobots;
    // One page's texts from its file, unless its robots value keeps it out
    // of the search; Error gets the read's error text ("" when it was read).
    const auto read = [noRobots](SearchPageRecord& page, QString& Error) {
        const QString text = Subs::ReadFile(page.FilePath, 0, Error);
        if (text.isEmpty()) {
            return;
        }
        QString remain;
        const QString head = HTML::ExtractDoubleTag(text, QStringLiteral("HEAD"), remain);
        const QString robots = HTML::ExtractMetaTag(head, QStringLiteral("Robots"), remain);
        if (!noRobots && !robots.isEmpty() &&
            robots.contains(QLatin1String("NoIndex"), Qt::CaseInsensitive)) {
            return;
        }
        page.Title = HTML::ExtractDoubleTag(head, QStringLiteral("TITLE"), remain);
        page.Body = HTML::ExtractDoubleTag(text, QStringLiteral("BODY"), remain);
        page.Head = head;
        page.Author = HTML::ExtractMetaTag(head, QStringLiteral("Author"), remain);
        page.Keywords = HTML::ExtractMetaTag(head, QStringLiteral("Keywords"), remain);
        page.Description = HTML::ExtractMetaTag(head, QStringLiteral("Description"), remain);
    };
    // The workers write through plain pointers: the lists are not touched
    // (nor detached) while they run.
    SearchPageRecord* const pages = m_SearchCache.Pages.data();
    QString* const readErrors = errors.data();
    inWorkers(First, last, [pages, readErrors, &read, First](qint32 from, qint32 to) {
        for (qint32 i = from; i <= to; ++i) {
            read(pages[i], readErrors[i - First]);
        }
    });
    // As if read one by one: the last read's outcome stays.
    m_LastFileError = errors.last();
    return last;
}

qint32 Quarn2011WebHelp::searchPrepareAhead(qint32 First,
                                            const QList<SearchPageRecord::Part>& Parts,
                                            bool MatchCase)
{
    const qint32 last = std::min(m_SearchCache.PageCount, First + kPrepareBatch - 1);
    // Each worker prepares pages of its own; the texts depend on nothing else.
    SearchPageRecord* const pages = m_SearchCache.Pages.data();
    const auto prepare = [pages, &Parts, MatchCase](qint32 from, qint32 to) {
        for (qint32 i = from; i <= to; ++i) {
            for (const SearchPageRecord::Part part : Parts) {
                searchPrepared(pages[i], part, MatchCase);
            }
        }
    };
    const bool ready = std::all_of(
        m_SearchCache.Pages.cbegin() + First, m_SearchCache.Pages.cbegin() + last + 1,
        [&Parts, MatchCase](const SearchPageRecord& page) {
            return std::all_of(Parts.cbegin(), Parts.cend(), [&page, MatchCase](auto part) {
                return page.PreparedReady[qsizetype(part) * 2 + (MatchCase ? 0 : 1)];
            });
        });
    if (ready) {
        return last;
    }
    inWorkers(First, last, prepare);
    return last;
}

void Quarn2011WebHelp::SearchClear()
{
    if (m_SearchRunning) {
        // The running search works on the cache; it is emptied when that ends.
        m_SearchClearPending = true;
        return;
    }
    m_SearchCache.PageCount = 0;
    m_SearchCache.Loaded = false;
    m_SearchCache.Pages.clear();
}

QScopeGuard<std::function<void()>> Quarn2011WebHelp::searchRunStart()
{
    const QPointer<Quarn2011WebHelp> self(this);
    m_SearchRunning = true;
    return qScopeGuard(std::function<void()>([this, self] {
        if (self) {
            searchRunEnded();
        }
    }));
}

void Quarn2011WebHelp::searchRunEnded()
{
    m_SearchRunning = false;
    if (std::exchange(m_SearchClearPending, false)) {
        SearchClear();
    }
}

bool Quarn2011WebHelp::SearchLoad(const QString& Mask, QString& ErrorMessage)
{
    if (m_SearchRunning) {
        ErrorMessage = QLatin1String(kAlreadyRunning);
        return false;
    }
    const auto ended = searchRunStart();
    return searchLoadRun(Mask, ErrorMessage);
}

bool Quarn2011WebHelp::searchLoadRun(const QString& Mask, QString& ErrorMessage)
{
    const QString mask = Mask.isEmpty() ? m_SearchMask : Mask;
    if (mask.isEmpty()) {
        ErrorMessage = QStringLiteral("No Mask has been specified.");
        return false;
    }
    if (maskIsAddress(mask)) {
        ErrorMessage = QStringLiteral("Help Page must not be a URL on the Internet.");
        return false;
    }
    QString path = mask;
    if (!mask.contains(QLatin1Char('/'))) {
        QString folder;
        if (!DirectoryHelpChecked(folder, ErrorMessage)) {
            return false;
        }
        path = folder + mask;
    }

    const QPointer<Quarn2011WebHelp> self(this);
    SearchCacheData& cache = m_SearchCache;
    StopShow(QStringLiteral("Loading Help Pages"));
    cache.PageCount = 0;
    const QString folder = path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
    platform::PacedYield yield;
    // After each yield: false when the control went or Stop was pressed;
    // a stop empties the cache.
    const auto goOn = [&] {
        yield();
        if (!self) {
            return false;
        }
        if (!m_StopFlag) {
            return true;
        }
        cache = SearchCacheData();
        ErrorMessage = QLatin1String(kInterrupted);
        StopHide();
        return false;
    };
    const auto listing = [&path] {
        std::vector<platform::FoundFile> files = platform::findFiles(path);
        std::erase_if(files, [](const platform::FoundFile& file) {
            return (file.attributes & platform::FileAttribute::Hidden) != 0;
        });
        return files;
    };

    for (qsizetype n = 0, count = qsizetype(listing().size()); n < count; ++n) {
        ++cache.PageCount;
        if (!goOn()) {
            return false;
        }
    }
    cache.Pages = QList<SearchPageRecord>(qsizetype(cache.PageCount) + 1);
    qint32 listed = 0;
    for (const platform::FoundFile& file : listing()) {
        if (listed < cache.PageCount) {
            ++listed;
            cache.Pages[listed].FileName = file.name;
            cache.Pages[listed].FilePath = folder + file.name;
        }
        if (!goOn()) {
            return false;
        }
    }
    // Files gone between the two listings leave no empty records behind.
    cache.PageCount = listed;
    cache.Pages.resize(qsizetype(listed) + 1);

    StopGaugeReset();
    qint32 readTo = 0;
    for (qint32 i = 1; i <= cache.PageCount; ++i) {
        SearchPageRecord& page = cache.Pages[i];
        // The heading and the gauge change only where the loop then paints
        // them: thousands of pages would otherwise spend their time there.
        if (yield.due()) {
            fraStop->setTitle(page.FileName);
        }
        yield();
        if (!self) {
            return false;
        }
        if (i > readTo) {
            readTo = searchReadAhead(i);
        }
        if (yield.due() || i == cache.PageCount) {
            StopGaugeShow(float(i) / float(cache.PageCount));
        }
        if (!goOn()) {
            return false;
        }
    }
    StopHide();
    cache.Loaded = true;
    return true;
}

bool Quarn2011WebHelp::SearchResultsCreate(const QString& SearchString, bool MatchCase,
                                           bool WholeWords, QString& ErrorMessage)
{
    if (m_SearchRunning) {
        ErrorMessage = QLatin1String(kAlreadyRunning);
        return false;
    }
    const auto ended = searchRunStart();
    return searchResultsRun(SearchString, MatchCase, WholeWords, ErrorMessage);
}

bool Quarn2011WebHelp::searchResultsRun(const QString& SearchString, bool MatchCase,
                                        bool WholeWords, QString& ErrorMessage)
{
    SearchCacheData& cache = m_SearchCache;
    if (cache.PageCount == 0) {
        ErrorMessage = QStringLiteral("No Help Pages have been loaded to search.");
        return false;
    }
    if (SearchString.isEmpty()) {
        ErrorMessage = QStringLiteral("No Search String has been entered.");
        return false;
    }
    const QPointer<Quarn2011WebHelp> self(this);
    StopShow(QStringLiteral("Searching Help Pages"));
    qint32 largestTitle = 0;
    qint64 largestContent = 0;
    StopGaugeReset();

    const QString phrase = comparable(SearchString, MatchCase);
    const QString phraseSearched = WholeWords ? padded(phrase) : phrase;
    QList<SearchPageRecord::Part> parts{SearchPageRecord::TitlePart};
    if (m_SearchHeader) {
        parts << SearchPageRecord::HeadPart;
    }
    if (m_SearchBody) {
        parts << (m_SearchRemoveHTML ? SearchPageRecord::BodyTextPart : SearchPageRecord::BodyPart);
    }
    qint32 preparedTo = 0;
    platform::PacedYield yield;
    for (qint32 i = 1; i <= cache.PageCount; ++i) {
        if (i > preparedTo) {
            preparedTo = searchPrepareAhead(i, parts, MatchCase);
        }
        SearchPageRecord& page = cache.Pages[i];
        const QString& title = searchPrepared(page, SearchPageRecord::TitlePart, MatchCase);
        page.ExactTitle = searched(title, false) == phrase;
        page.TitleHits = m_SearchTitle ? countIn(searched(title, WholeWords), phraseSearched) : 0;
        page.Score = 0;
        if (m_SearchHeader) {
            page.Score += countIn(
                searched(searchPrepared(page, SearchPageRecord::HeadPart, MatchCase), WholeWords),
                phraseSearched);
        }
        if (m_SearchBody) {
            const auto part =
                m_SearchRemoveHTML ? SearchPageRecord::BodyTextPart : SearchPageRecord::BodyPart;
            page.Score += countIn(searched(searchPrepared(page, part, MatchCase), WholeWords),
                                  phraseSearched);
        }
        largestTitle = std::max(largestTitle, page.TitleHits);
        largestContent = std::max(largestContent, page.Score);

        if (yield.due() || i == cache.PageCount) {
            StopGaugeShow(float(i) / float(cache.PageCount));
        }
        yield();
        if (!self) {
            return false;
        }
        if (m_StopFlag) {
            ErrorMessage = QLatin1String(kInterrupted);
            StopHide();
            return false;
        }
    }

    const QString heading = HTML::CreateParagraphStart() +
                            QStringLiteral("Searching for &quot;<B>") + escapedText(SearchString) +
                            QStringLiteral("</B>&quot;") + HTML::CreateParagraphEnd() +
                            QLatin1String(kDoubleBreak);
    if (largestTitle == 0 && largestContent == 0) {
        m_SearchResults = heading + HTML::CreateParagraphStart() +
                          QStringLiteral("No Matches found in <B>Help Pages</B>.") +
                          HTML::CreateParagraphEnd();
        StopHide();
        return true;
    }

    // A title hit outweighs every content count, an exact title every other
    // page's hits.
    const qint64 weight = largestContent + 1;
    const qint64 bonus = weight * (qint64(largestTitle) + 1);
    qint64 largestScore = bonus;
    QList<qint32> order;
    for (qint32 i = 1; i <= cache.PageCount; ++i) {
        SearchPageRecord& page = cache.Pages[i];
        page.Score += weight * page.TitleHits + (page.ExactTitle ? bonus : 0);
        largestScore = std::max(largestScore, page.Score);
        if (page.Score > 0) {
            order.append(i);
        }
    }
    // Highest score first, equal scores by title without regard to case,
    // equal titles too in the reverse of their cache order: the order that
    // the two-way exchange sort of the list, read from its end, gives. Pages
    // without a score come after every match and are never listed.
    std::stable_sort(order.begin(), order.end(), [&cache](qint32 a, qint32 b) {
        const SearchPageRecord& x = cache.Pages[a];
        const SearchPageRecord& y = cache.Pages[b];
        if (x.Score != y.Score) {
            return x.Score < y.Score;
        }
        return platform::compareNoCase(x.Title, y.Title) > 0;
    });
    std::reverse(order.begin(), order.end());

    const qint32 lines = SearchResultsLines();
    const qsizetype listed = lines > 0 ? std::min<qsizetype>(order.size(), lines) : order.size();
    const QChar point = platform::systemDecimalSeparator();
    QString results = heading + HTML::CreateParagraphStart() + HTML::CreateListStart(false) +
                      QLatin1String(kDoubleBreak);
    for (qsizetype n = 0; n < listed; ++n) {
        const SearchPageRecord& page = cache.Pages[order.at(n)];
        const QString percent =
            platform::formatFixed(double(page.Score) * 100.0 / double(largestScore), 1, point);
        const QString link = Subs::CreateLink(linkTarget(page.FileName), listedTitle(page.Title),
                                              true, false, false);
        results += HTML::CreateListItem(link, false) + QStringLiteral(" - ") + percent +
                   QStringLiteral("&nbsp;%") + QLatin1String(kDoubleBreak);
    }
    results += HTML::CreateListEnd(false) + HTML::CreateParagraphEnd();
    if (const qsizetype unlisted = order.size() - listed; unlisted > 0) {
        results += QLatin1String(kDoubleBreak) + HTML::CreateParagraphStart() +
                   QStringLiteral("<B>") + QString::number(unlisted) +
                   QStringLiteral("</B> other matches were also found.") +
                   HTML::CreateParagraphEnd();
    }
    m_SearchResults = results;
    StopHide();
    return true;
}

bool Quarn2011WebHelp::SearchDisplay(QString& ErrorMessage)
{
    ErrorMessage.clear();
    if (m_SearchResults.isEmpty()) {
        ErrorMessage = Subs::ErrorMessageNotDefined(QStringLiteral("Property [SearchResults]"));
        return false;
    }
    QString folder;
    if (!DirectoryHelpChecked(folder, ErrorMessage)) {
        return false;
    }
    HelpPageShowInWorkFile(m_SearchPart1, m_SearchResults, m_SearchPart3,
                           QStringLiteral("Help Page can't be saved - "), ErrorMessage);
    return true;
}

bool Quarn2011WebHelp::Search(const QString& Mask, QString& ErrorMessage)
{
    if (m_SearchRunning) {
        ErrorMessage = QLatin1String(kAlreadyRunning);
        return false;
    }
    if (m_SearchLocation == qwhSearchNone) {
        const bool shown = GoSearch();
        if (!shown) {
            ErrorMessage = QStringLiteral("Search failure.");
        }
        return shown;
    }

    const QPointer<Quarn2011WebHelp> self(this);
    const auto ended = searchRunStart();
    bool result = true;
    emit DialogOpen(QStringLiteral("Search"));
    if (!self) {
        return false;
    }
    QPointer<frmQuarn2011WebHelpSearch> form = new frmQuarn2011WebHelpSearch(window());
    SearchDialogPreset(*form);
    qint32 top = 0;
    qint32 left = 0;
    DialogPositionUnderButton(cmdSearch, GetControlPositionMarker::Search, top, left);
    form->setTop(float(top));
    form->setLeft(float(left));
    form->DialogOnTop = m_DialogOnTop;
    form->ProgramName = m_ProgramName;
    Subs::AdjustFormPosition(*form);
    form->exec();
    if (!self) {
        delete form.data();
        return false;
    }

    if (form && form->ReturnValue && !form->ReturnSearch.isEmpty()) {
        const QString phrase = form->ReturnSearch;
        if (form->ReturnRemote) {
            const QString query = m_SearchRemotePrefix +
                                  remoteQueryText(QLatin1Char('"') + phrase + QLatin1Char('"')) +
                                  m_SearchRemoteSuffix;
            result = LoadURL(query, ErrorMessage);
            if (result) {
                m_SearchLast = phrase;
                m_SearchRemote = true;
            }
        } else {
            const bool matchCase = form->ReturnMatch;
            const bool wholeWords = form->ReturnWholeWords;
            const bool removeHTML = form->ReturnRemoveHTML;
            const bool title = form->ReturnSearchTitle;
            const bool header = form->ReturnSearchHeader;
            const bool body = form->ReturnSearchBody;
            const qint32 lines = form->ReturnLines;
            if (!m_SearchCache.Loaded) {
                result = searchLoadRun(Mask, ErrorMessage);
            }
            if (self && result) {
                m_SearchLast = phrase;
                m_SearchMatchCase = matchCase;
                m_SearchWholeWords = wholeWords;
                m_SearchRemoveHTML = removeHTML;
                m_SearchResultsLines = platform::longText(lines);
                m_SearchRemote = false;
                m_SearchTitle = title;
                m_SearchHeader = header;
                m_SearchBody = body;
                result = searchResultsRun(phrase, matchCase, wholeWords, ErrorMessage);
                if (self && result) {
                    result = SearchDisplay(ErrorMessage);
                }
            }
        }
    }
    delete form.data();
    if (!self) {
        return false;
    }
    focusBrowser();
    emit DialogClose(QStringLiteral("Search"));
    return result;
}
