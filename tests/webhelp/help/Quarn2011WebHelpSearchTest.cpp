// Search over the help pages: counting, the search command with its dialog
// and the Internet query, the cache, the scoring and the results page.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/files/TextFile.h"
#include "platform/runtime/Waits.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "webhelp/help/frmQuarn2011WebHelpSearch.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <cstring>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;

// Long enough that the help timer never elapses by itself during a test.
constexpr qint32 kLongDelay = 60000;

// What the user does in the search dialog.
struct Choice {
    // A field left out of a designated initialiser keeps its default, so a Choice with nothing but
    // a phrase is a local search of title and body, ignoring case, with no limit on the list. The
    // initialisers name the fields in the order declared here, as C++ demands, so moving a field
    // breaks the tests that set several.
    QString phrase;
    bool internet = false;
    bool cancel = false;
    bool match = false;
    bool wholeWords = false;
    bool title = true;
    bool header = false;
    bool body = true;
    // cboShow's row: All, First 10, First 25, First 100.
    int show = 0;
};

// The extra head text lands after the title and directly before the closing HEAD tag, so it has to
// bring its own line end, as robots() does. The body stands on lines of its own between CR LF
// pairs.
QString page(const QString& title, const QString& body, const QString& head = {})
{
    return u"<HTML>\r\n<HEAD>\r\n<TITLE>"_s + title + u"</TITLE>\r\n"_s + head +
           u"</HEAD>\r\n<BODY>\r\n"_s + body + u"\r\n</BODY>\r\n</HTML>\r\n"_s;
}

// Meant as the last argument of page(): it ends with CR LF so that the closing HEAD tag starts on
// a new line.
QString robots(const QString& content)
{
    return u"<META NAME=\"Robots\" CONTENT=\""_s + content + u"\">\r\n"_s;
}

// The exact text of one entry in the results list. File and title are put in as given, so a caller
// passes them already escaped, and the percentage with its one decimal. The trailing blank line
// belongs to the entry, which lets a test join two calls and so check that the entries are
// neighbours in that order.
QString listed(const QString& file, const QString& title, const QString& percent)
{
    return u"<LI><A HREF=\""_s + file + u"\"><B>"_s + title + u"</B></A> - "_s + percent +
           u"&nbsp;%\r\n\r\n"_s;
}

// The tests come to a search by two ways: search() goes through the dialog and the control's
// Search, results() calls SearchLoad and SearchResultsCreate directly. Both read the pages a test
// wrote to the fixture's own temporary help folder.
class Quarn2011WebHelpSearchTest : public Quarn2011WebHelpPlacedTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpPlacedTest::SetUp();
        // These setters need the control, so they come after the base SetUp. The long delay leaves
        // a shown results page pending: a test can look at HelpPageNext and the armed timer before
        // the browser goes anywhere.
        control->setDirectoryHelp(dir.path());
        control->setHelpDelay(kLongDelay);
        // Both dialog events go to the shared log under a common beginning, so log.starting with
        // "Dialog" gives opening and closing together, in the order they happened.
        QObject::connect(control.get(), &W::DialogOpen, control.get(),
                         [this](const QString& name) { log.entries << u"DialogOpen "_s + name; });
        QObject::connect(control.get(), &W::DialogClose, control.get(),
                         [this](const QString& name) { log.entries << u"DialogClose "_s + name; });
        // Drops what the setup itself logged, so that a test which expects no entries sees its own
        // actions alone.
        log.entries.clear();
    }

    void write(const QString& name, const QString& text)
    {
        // The text is stored as UTF-8 bytes. Tests also call this with a name already in use to
        // change a page between two searches.
        quarntest::writeAll(dir.file(name), text.toUtf8());
    }

    // Search as the user runs it: the dialog answered with `choice`.
    // `afterSearchButton` runs from the event loop's first turn after the
    // dialog closed, that is from the search's first yield.
    bool search(const Choice& choice, QString& error, const QString& mask = {},
                const std::function<void()>& afterSearchButton = {})
    {
        bool answered = false;
        // The answer must be arranged before Search is called, because Search does not return
        // while its dialog is open. The lambda can hold references to the locals and arguments
        // here, since they outlive that call.
        quarntest::whenModalShows([&](QWidget* modal) {
            auto* form = qobject_cast<frmQuarn2011WebHelpSearch*>(modal);
            if (form == nullptr) {
                ADD_FAILURE() << "not the search dialog";
                // An unexpected dialog has to be closed, or the Search call below would go on
                // waiting in it. With answered still false, the check after Search fails as well.
                modal->close();
                return;
            }
            answered = true;
            // The phrase and options are filled in before the button is clicked, since the click
            // ends the dialog with whatever the form holds at that moment.
            form->txtSearch->setText(choice.phrase);
            (choice.internet ? form->optInternet : form->optLocal)->setChecked(true);
            form->chkMatch->setChecked(choice.match);
            form->chkWholeWords->setChecked(choice.wholeWords);
            form->chkSearchTitle->setChecked(choice.title);
            form->chkSearchHeader->setChecked(choice.header);
            form->chkSearchBody->setChecked(choice.body);
            form->cboShow->setCurrentIndex(choice.show);
            if (afterSearchButton) {
                // Queued before the click, with no delay, so it is already due when the search
                // first lets events run. The control is the timer's context object: if the control
                // is gone by then, the call is dropped.
                QTimer::singleShot(0, control.get(), afterSearchButton);
            }
            (choice.cancel ? form->cmdCancel : form->cmdOK)->click();
        });
        const bool result = control->Search(mask, error);
        // Catches a Search that returned without showing its dialog; its result alone would not
        // tell. A test that expects no dialog therefore calls control->Search itself.
        EXPECT_TRUE(answered);
        return result;
    }

    // Loads the folder and scores `phrase`; the results are SearchResults.
    bool results(const QString& phrase, bool match = false, bool wholeWords = false)
    {
        QString error;
        // SearchLoad reads the folder again although a cache is loaded, unlike Search, which keeps
        // using a loaded cache. Tests that rewrite a page and call this helper again without
        // SearchClear depend on that.
        if (!control->SearchLoad(QString(), error)) {
            ADD_FAILURE() << error.toStdString();
            return false;
        }
        const bool made = control->SearchResultsCreate(phrase, match, wholeWords, error);
        EXPECT_TRUE(made) << error.toStdString();
        return made;
    }

    quarntest::TempDir dir;
};

// Matches may share characters: "aa" starts at positions 0, 1 and 2 of "aaaa", which gives 3.
// Whole words are bounded by blanks or the ends of the text, and two neighbours may share one
// blank, so "a a a" gives 3 while "word." gives 0. Line ends and runs of blanks become one blank
// in text and phrase alike, hence 2 for a lone line end sought in "a\nb c".
TEST_F(Quarn2011WebHelpSearchTest, SearchCountCountsOverlappingNormalisedOccurrences)
{
    static const struct {
        const char* name;
        QString text, phrase;
        bool match, whole;
        qint32 count;
    } cases[] = {
        {"overlapping", u"aaaa"_s, u"aa"_s, false, false, 3},
        {"whole words between blanks", u"a a a"_s, u"a"_s, false, true, 3},
        {"a full stop is no word boundary", u"a word."_s, u"word"_s, false, true, 0},
        {"nor is a tab", u"a\tword"_s, u"word"_s, false, true, 0},
        {"parts of words without whole words", u"password words"_s, u"word"_s, false, false, 2},
        {"case ignored", u"help HELP"_s, u"Help"_s, false, false, 2},
        {"case matched", u"help HELP Help"_s, u"Help"_s, true, false, 1},
        {"CR LF matches one blank", u"print\r\npage"_s, u"print page"_s, false, false, 1},
        {"a lone LF is a line end too", u"print\npage"_s, u"print page"_s, false, false, 1},
        {"runs of blanks shrink", u"print    page"_s, u"print  page"_s, false, false, 1},
        {"beyond ASCII without case", u"ÉCOLE école"_s, u"école"_s, false, false, 2},
        {"empty phrase", u"anything"_s, QString(), false, false, 0},
        {"a phrase of one line end is a blank", u"a\nb c"_s, u"\n"_s, false, false, 2},
        {"empty text", QString(), u"a"_s, false, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(control->SearchCount(c.text, c.phrase, c.match, c.whole), c.count);
    }
}

// With no search location set, Search goes straight to the browser's own search page and returns
// True. The error argument is not even cleared on this path, which the value "before" shows.
TEST_F(Quarn2011WebHelpSearchTest, NoSearchLocationShowsTheBrowsersSearchPageWithoutTheDialog)
{
    control->setSearchLocation(qwhSearchNone);
    browser->searchPage = u"about:search"_s;
    log.entries.clear();
    QString error = u"before"_s;
    EXPECT_TRUE(control->Search(QString(), error));
    EXPECT_EQ(browser->navigations, QStringList{u"about:search"_s});
    EXPECT_TRUE(log.starting(u"Dialog"_s).isEmpty());
    EXPECT_EQ(error, u"before"_s);
}

// The phrase goes between prefix and suffix in double quotes, percent-encoded as UTF-8. A blank
// becomes %20 and a plus sign %2B, because a bare plus in a query is commonly read as a blank; an
// ampersand or equals sign left as it is would start another parameter.
TEST_F(Quarn2011WebHelpSearchTest, TheInternetQueryCarriesThePhraseQuotedAndEscaped)
{
    control->setSearchRemotePrefix(u"https://engine.test/search?q="_s);
    control->setSearchRemoteSuffix(u"&btnG=Go"_s);
    static const struct {
        const char* phrase;
        const char* encoded;
    } cases[] = {
        {"help page", "%22help%20page%22"},
        {"C++", "%22C%2B%2B%22"},
        {"a&b=c", "%22a%26b%3Dc%22"},
        {"café", "%22caf%C3%A9%22"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.phrase);
        // One control serves the four rows, so navigations and log are emptied each time. Setting
        // the prefix and suffix above may have logged entries too, and the check for change
        // notices below must not see them.
        browser->navigations.clear();
        log.entries.clear();
        QString error;
        // The row's text holds UTF-8 bytes, so fromUtf8 is needed here: read as Latin-1, the last
        // letter of "café" would turn into two characters and be encoded wrongly.
        EXPECT_TRUE(search({.phrase = QString::fromUtf8(c.phrase), .internet = true}, error));
        EXPECT_EQ(browser->navigations, QStringList{u"https://engine.test/search?q="_s +
                                                    QLatin1String(c.encoded) + u"&btnG=Go"_s});
        EXPECT_EQ(control->SearchLast(), QString::fromUtf8(c.phrase));
        EXPECT_TRUE(control->SearchRemote());
        // Written without the change notice, and the dialog announced.
        EXPECT_TRUE(log.starting(u"propertyChanged"_s).isEmpty())
            << log.entries.join(u'\n').toStdString();
        EXPECT_EQ(log.starting(u"Dialog"_s),
                  (QStringList{u"DialogOpen Search"_s, u"DialogClose Search"_s}));
    }
}

// The host answers 1000, 2000: the dialog opens under the search button as
// every dialog from the toolbar does, with the control's on-top setting
// and program name.
TEST_F(Quarn2011WebHelpSearchTest, TheDialogOpensUnderTheSearchButton)
{
    QList<qint32> asked;
    QObject::connect(control.get(), &W::GetControlPosition, control.get(),
                     [&asked](qint32& Top, qint32& Left) {
                         // Top comes in holding the marker of the part asked about and goes out
                         // holding the position, so it has to be recorded before it is
                         // overwritten.
                         asked << Top;
                         Top = 1000;
                         Left = 2000;
                     });
    control->setDialogOnTop(true);
    control->setProgramName(u"Help Test"_s);
    qint32 top = 0;
    qint32 left = 0;
    // Works out the expected place by the control's own rule instead of fixed numbers. The call
    // asks the host for the position as well, which is why the record is emptied before the real
    // search.
    Access::dialogPositionUnderButton(*control, child<QPushButton>(*control, "cmdSearch"),
                                      W::GetControlPositionMarker::Search, top, left);
    asked.clear();
    float shownTop = 0;
    float shownLeft = 0;
    bool onTop = false;
    QString program;
    quarntest::whenModalShows([&](QWidget* modal) {
        auto* form = qobject_cast<frmQuarn2011WebHelpSearch*>(modal);
        ASSERT_NE(form, nullptr);
        // The form's values are copied while the dialog is open, because the comparison happens
        // after Search has returned and the form may no longer exist then.
        shownTop = form->Top();
        shownLeft = form->Left();
        onTop = form->DialogOnTop;
        program = form->ProgramName;
        form->cmdCancel->click();
    });
    QString error;
    EXPECT_TRUE(control->Search(QString(), error));
    // Exactly one question, and with the search marker: the host is told which button the dialog
    // belongs to.
    EXPECT_EQ(asked, QList<qint32>{W::GetControlPositionMarker::Search});
    // Within the work area the dialog stays where the rule puts it.
    EXPECT_EQ(shownTop, float(top));
    EXPECT_EQ(shownLeft, float(left));
    EXPECT_TRUE(onTop);
    EXPECT_EQ(program, u"Help Test"_s);
}

TEST_F(Quarn2011WebHelpSearchTest, TheDefaultEngineIsAskedOverHttpsWithThePhraseAsQ)
{
    // The phrase is added directly to the prefix and the suffix directly to the phrase. The prefix
    // must therefore end at the parameter's equals sign, and the suffix must begin with an
    // ampersand so that it does not run into the phrase.
    EXPECT_TRUE(control->SearchRemotePrefix().startsWith(u"https://"_s));
    EXPECT_TRUE(control->SearchRemotePrefix().endsWith(u"/search?q="_s));
    EXPECT_TRUE(control->SearchRemoteSuffix().startsWith(u"&btnG="_s));
}

// Both rows return True with an empty error, so the result does not tell a caller that nothing was
// searched. What shows it is the state left behind: no cache loaded, SearchLast still "kept" and
// no page waiting for the help timer. The dialog's closing is announced in both cases.
TEST_F(Quarn2011WebHelpSearchTest, ACancelledDialogOrAnEmptyPhraseSearchesNothing)
{
    write(u"a.html"_s, page(u"A"_s, u"word"_s));
    control->setSearchLast(u"kept"_s);
    static const struct {
        const char* name;
        Choice choice;
    } cases[] = {
        {"cancelled", {.phrase = u"word"_s, .cancel = true}},
        {"empty phrase", {.phrase = QString()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log.entries.clear();
        QString error;
        EXPECT_TRUE(search(c.choice, error));
        EXPECT_TRUE(error.isEmpty());
        EXPECT_FALSE(Access::searchLoaded(*control));
        EXPECT_EQ(control->SearchLast(), u"kept"_s);
        EXPECT_TRUE(control->HelpPageNext().isEmpty());
        EXPECT_EQ(log.starting(u"Dialog"_s),
                  (QStringList{u"DialogOpen Search"_s, u"DialogClose Search"_s}));
    }
}

TEST_F(Quarn2011WebHelpSearchTest, ALocalSearchStoresTheChoicesAndShowsTheResultsPage)
{
    // The searched word stands between two blanks and in the phrase's own case, so it still counts
    // with whole words and match case both switched on.
    write(u"a.html"_s, page(u"Alpha"_s, u"the word here"_s));
    QString error;
    ASSERT_TRUE(search(
        {.phrase = u"word"_s, .match = true, .wholeWords = true, .header = true, .show = 2}, error))
        << error.toStdString();
    EXPECT_EQ(control->SearchLast(), u"word"_s);
    EXPECT_TRUE(control->SearchMatchCase());
    EXPECT_TRUE(control->SearchWholeWords());
    EXPECT_TRUE(control->SearchHeader());
    // Row 2 of cboShow, counted from 0, is "First 25", and it is stored as the number of lines,
    // not as the row.
    EXPECT_EQ(control->SearchResultsLines(), 25);
    EXPECT_FALSE(control->SearchRemote());
    EXPECT_TRUE(log.starting(u"propertyChanged"_s).isEmpty());
    // One hit, W = 2 and B = 2: only an exact title reaches 100 per cent.
    EXPECT_TRUE(control->SearchResults().contains(listed(u"a.html"_s, u"Alpha"_s, u"50.0"_s)));
    // The results page waits for the help timer in a work file of the help folder.
    const QString next = control->HelpPageNext();
    // The number in the name comes from the control's count of work files, which starts at 0. A
    // second display in the same folder would get 1.
    EXPECT_EQ(next, dir.file(u"$$QuarnWH0.html"_s));
    EXPECT_TRUE(QFile::exists(next));
    EXPECT_TRUE(Access::helpTimer(*control).isActive());
}

TEST_F(Quarn2011WebHelpSearchTest, TheCacheLoadsOnceAndAgainAfterSearchClear)
{
    write(u"a.html"_s, page(u"A"_s, u"old"_s));
    QString error;
    ASSERT_TRUE(search({.phrase = u"old"_s}, error)) << error.toStdString();
    EXPECT_TRUE(control->SearchResults().contains(u"a.html"_s));

    // The page on disk no longer holds "old", yet the next search still finds it, which proves
    // that Search took its texts from the cache.
    write(u"a.html"_s, page(u"A"_s, u"new"_s));
    ASSERT_TRUE(search({.phrase = u"old"_s}, error));
    EXPECT_TRUE(control->SearchResults().contains(u"a.html"_s)) << "the cache was read again";

    control->SearchClear();
    EXPECT_FALSE(Access::searchLoaded(*control));
    ASSERT_TRUE(search({.phrase = u"old"_s}, error));
    // The reload also meets the results pages that the earlier searches wrote to this folder, and
    // those contain the phrase "old". They give no match because they carry NoIndex.
    EXPECT_TRUE(control->SearchResults().contains(u"No Matches found"_s));
}

// Loaded with no pages is a state of its own. The flag stays set after the failure, so the second
// run does not see an unloaded cache, and a page added later comes in through SearchClear and a
// new load.
TEST_F(Quarn2011WebHelpSearchTest, AnEmptyHelpFolderStaysLoadedAndEverySearchFailsUntilCleared)
{
    QString error;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        EXPECT_FALSE(search({.phrase = u"word"_s}, error));
        EXPECT_EQ(error, u"No Help Pages have been loaded to search."_s);
        EXPECT_TRUE(Access::searchLoaded(*control));
    }
    write(u"a.html"_s, page(u"A"_s, u"word"_s));
    control->SearchClear();
    EXPECT_TRUE(search({.phrase = u"word"_s}, error)) << error.toStdString();
}

// A page is left out when noindex stands anywhere in the robots value, in upper or lower case; a
// page without the value is read. With SearchNoRobots set, the value is ignored and the four pages
// are listed.
TEST_F(Quarn2011WebHelpSearchTest, RobotsNoIndexLeavesAPageOutUnlessSearchNoRobots)
{
    static const struct {
        const char* name;
        QString head;
        bool readWithout; // read while SearchNoRobots is False
    } pages[] = {
        {"noindex, nofollow", robots(u"noindex, nofollow"_s), false},
        {"NOINDEX", robots(u"NOINDEX"_s), false},
        {"Index, Follow", robots(u"Index, Follow"_s), true},
        {"no robots value", QString(), true},
    };
    for (const bool noRobots : {false, true}) {
        SCOPED_TRACE(noRobots ? "SearchNoRobots" : "robots obeyed");
        // The second round starts from an empty folder. It is made again under the same path, so
        // the DirectoryHelp set in SetUp still points to it.
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        int n = 0;
        for (const auto& p : pages) {
            write(u"p%1.html"_s.arg(++n), page(QString::fromLatin1(p.name), u"word"_s, p.head));
        }
        control->SearchClear();
        control->setSearchNoRobots(noRobots);
        ASSERT_TRUE(results(u"word"_s));
        // The counter starts again so that p1 to p4 meet the same rows as when they were written.
        n = 0;
        for (const auto& p : pages) {
            SCOPED_TRACE(p.name);
            const bool read = noRobots || p.readWithout;
            EXPECT_EQ(control->SearchResults().contains(u"p%1.html"_s.arg(++n)), read);
        }
    }
}

// A mask without a folder is taken relative to DirectoryHelp, which must then be set and exist; a
// mask that names its folder needs no DirectoryHelp. Anything with a scheme is refused, "file:"
// included. The text file and the hidden page hold the word too, so they would show up in the
// results if a mask let them in.
TEST_F(Quarn2011WebHelpSearchTest, MasksInTheHelpFolderInAFolderOfTheirOwnAndAddressesRefused)
{
    write(u"a.htm"_s, page(u"A"_s, u"word"_s));
    write(u"b.html"_s, page(u"B"_s, u"word"_s));
    write(u"c.txt"_s, u"word"_s);
    write(u".hidden.html"_s, page(u"H"_s, u"word"_s));
    quarntest::TempDir other;
    quarntest::writeAll(other.file(u"o.html"_s), page(u"O"_s, u"word"_s).toUtf8());
    // Not static: the rows name this run's folder.
    const struct {
        const char* name;
        QString mask;
        QString directoryHelp; // "-" for the test's help folder
        bool loads;
        QString error;
        QStringList files;
    } cases[] = {
        {"the default mask", QString(), u"-"_s, true, {}, {u"a.htm"_s, u"b.html"_s}},
        {"relative", u"*.htm"_s, u"-"_s, true, {}, {u"a.htm"_s}},
        {"relative, case of the mask ignored", u"*.HTML"_s, u"-"_s, true, {}, {u"b.html"_s}},
        {"with its folder, no help folder needed",
         other.file(u"*.html"_s),
         QString(),
         true,
         {},
         {u"o.html"_s}},
        {"an address",
         u"http://example.org/*.html"_s,
         u"-"_s,
         false,
         u"Help Page must not be a URL on the Internet."_s,
         {}},
        {"a scheme",
         u"file:*.html"_s,
         u"-"_s,
         false,
         u"Help Page must not be a URL on the Internet."_s,
         {}},
        {"relative without a help folder",
         u"*.html"_s,
         QString(),
         false,
         u"Property [DirectoryHelp] has not been defined."_s,
         {}},
        {"relative in a missing folder",
         u"*.html"_s,
         u"/no/such/folder"_s,
         false,
         u"Property [DirectoryHelp] [/no/such/folder] does not exist."_s,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, the cache of the row before would still be loaded, and the check that a
        // refused mask loads nothing would fail.
        control->SearchClear();
        control->setDirectoryHelp(c.directoryHelp == u"-"_s ? dir.path() : c.directoryHelp);
        QString error;
        EXPECT_EQ(control->SearchLoad(c.mask, error), c.loads);
        EXPECT_EQ(error, c.error);
        EXPECT_EQ(Access::searchLoaded(*control), c.loads);
        if (!c.loads) {
            continue;
        }
        // Some rows load with another DirectoryHelp or none. It is put back so that the scoring
        // runs under the same setting for each row that loaded.
        control->setDirectoryHelp(dir.path());
        ASSERT_TRUE(control->SearchResultsCreate(u"word"_s, false, false, error));
        for (const QString& file :
             {u"a.htm"_s, u"b.html"_s, u"c.txt"_s, u".hidden.html"_s, u"o.html"_s}) {
            SCOPED_TRACE(file.toStdString());
            // The quotes make this a comparison with the whole link address: "a.htm" must not be
            // found inside a longer name.
            EXPECT_EQ(control->SearchResults().contains(u"\""_s + file + u"\""_s),
                      c.files.contains(file));
        }
    }
}

TEST_F(Quarn2011WebHelpSearchTest, AMaskFailureLeavesTheCacheAsItWas)
{
    write(u"a.html"_s, page(u"A"_s, u"word"_s));
    QString error;
    ASSERT_TRUE(control->SearchLoad(QString(), error));
    // An empty mask argument falls back on the SearchMask property, as in the load above. With the
    // property empty too, there is no mask left and the load is refused before it touches the
    // cache.
    control->setSearchMask(QString());
    EXPECT_FALSE(control->SearchLoad(QString(), error));
    EXPECT_EQ(error, u"No Mask has been specified."_s);
    EXPECT_TRUE(Access::searchLoaded(*control));
    EXPECT_TRUE(control->SearchResultsCreate(u"word"_s, false, false, error));
    EXPECT_TRUE(control->SearchResults().contains(u"a.html"_s));
}

TEST_F(Quarn2011WebHelpSearchTest, StopWhileLoadingInterruptsTheSearchAndTheNextOneLoadsAgain)
{
    for (int n = 1; n <= 5; ++n) {
        write(u"p%1.html"_s.arg(n), page(u"P"_s, u"word"_s));
    }
    auto* stop = child<QPushButton>(*control, "cmdStop");
    QString error;
    // The click is queued from inside the dialog and so arrives while the pages are being loaded.
    // The half-read cache is given up as a whole, and since the choices are stored after the load,
    // SearchLast stays empty.
    EXPECT_FALSE(search({.phrase = u"word"_s}, error, QString(), [stop] { stop->click(); }));
    EXPECT_EQ(error, u"Loading of Help Pages Interrupted."_s);
    EXPECT_FALSE(Access::searchLoaded(*control));
    EXPECT_TRUE(child<QGroupBox>(*control, "fraStop")->isHidden());
    EXPECT_EQ(control->SearchLast(), QString()) << "the choices are not stored";

    error.clear();
    EXPECT_TRUE(search({.phrase = u"word"_s}, error)) << error.toStdString();
    // The last page is found, so the new load read the folder from the start instead of going on
    // from, or settling for, the part read before the stop.
    EXPECT_TRUE(control->SearchResults().contains(u"p5.html"_s));
}

// Scoring lets events run as well and can be stopped, with the same message as loading. Here the
// cache survives, since it was complete already, and SearchResults is replaced only by a finished
// run.
TEST_F(Quarn2011WebHelpSearchTest, StopWhileScoringLeavesTheResultsAsTheyWere)
{
    write(u"a.html"_s, page(u"A"_s, u"word"_s));
    QString error;
    ASSERT_TRUE(control->SearchLoad(QString(), error));
    control->setSearchResults(u"earlier"_s);
    auto* stop = child<QPushButton>(*control, "cmdStop");
    // Queued before the call, because SearchResultsCreate does not return until it is done or
    // stopped; the click reaches it at a point where it lets events run.
    QTimer::singleShot(0, stop, [stop] { stop->click(); });
    EXPECT_FALSE(control->SearchResultsCreate(u"word"_s, false, false, error));
    EXPECT_EQ(error, u"Loading of Help Pages Interrupted."_s);
    EXPECT_EQ(control->SearchResults(), u"earlier"_s);
    EXPECT_TRUE(child<QGroupBox>(*control, "fraStop")->isHidden());
    EXPECT_TRUE(Access::searchLoaded(*control));
}

// From inside a running load's yields, a second search of any kind is
// refused and touches nothing; a SearchClear waits for the load's end.
TEST_F(Quarn2011WebHelpSearchTest, ASearchStartedFromInsideARunningOneIsRefused)
{
    for (int n = 1; n <= 3; ++n) {
        write(u"p%1.html"_s.arg(n), page(u"P"_s, u"word"_s));
    }
    static const struct {
        const char* name;
        std::function<bool(W&, QString&)> nested;
    } cases[] = {
        {"Search", [](W& w, QString& e) { return w.Search(QString(), e); }},
        {"SearchLoad", [](W& w, QString& e) { return w.SearchLoad(QString(), e); }},
        {"SearchResultsCreate",
         [](W& w, QString& e) { return w.SearchResultsCreate(u"word"_s, false, false, e); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control->SearchClear();
        log.entries.clear();
        bool ran = false;
        // Starts as True so that the check below fails unless the nested call really returned
        // False.
        bool nestedResult = true;
        QString nestedError;
        QTimer::singleShot(0, control.get(), [&] {
            ran = true;
            nestedResult = c.nested(*control, nestedError);
        });
        QString error;
        EXPECT_TRUE(control->SearchLoad(QString(), error)) << error.toStdString();
        // Proves that the timer fired inside SearchLoad. Had the load not let events run, the
        // nested call would not have been made yet and the checks below would mean nothing.
        ASSERT_TRUE(ran);
        EXPECT_FALSE(nestedResult);
        EXPECT_EQ(nestedError, u"A search is already running."_s);
        // The nested Search is refused before it opens its dialog. An open dialog would keep the
        // outer load waiting until somebody closed it.
        EXPECT_TRUE(log.starting(u"Dialog"_s).isEmpty());
        EXPECT_TRUE(control->SearchResultsCreate(u"word"_s, false, false, error));
        EXPECT_TRUE(control->SearchResults().contains(u"p3.html"_s));
    }

    QTimer::singleShot(0, control.get(), [this] { control->SearchClear(); });
    QString error;
    // The load itself succeeds and returns True, although its cache is gone by the time it
    // returns. A caller that allows SearchClear during a load cannot take True to mean that pages
    // are ready.
    EXPECT_TRUE(control->SearchLoad(QString(), error));
    EXPECT_FALSE(Access::searchLoaded(*control)) << "the clear was done at the load's end";
    EXPECT_FALSE(control->SearchResultsCreate(u"word"_s, false, false, error));
    EXPECT_EQ(error, u"No Help Pages have been loaded to search."_s);
}

// Phrase "print": a page titled Printing whose body holds it twice, and one
// whose body holds it five times. W = 6, B = 12: scores 8 and 5 of 12.
TEST_F(Quarn2011WebHelpSearchTest, TitleHitsOutweighContentAndThePercentagesFollowTheBonus)
{
    // W is one more than the largest content count, here 5 + 1 = 6, and a title hit weighs W, so
    // one title hit beats any number of content hits alone. "Printing" counts as a part of a word:
    // 1 x 6 + 2 = 8, and 8 of 12 is 66.7. The other page has 5 of 12, which is 41.7.
    write(u"a.html"_s, page(u"Printing"_s, u"print <B>print</B>"_s));
    write(u"b.html"_s, page(u"Other"_s, u"print print print print print"_s));
    ASSERT_TRUE(results(u"print"_s));
    EXPECT_EQ(control->SearchResults(), u"<P>Searching for &quot;<B>print</B>&quot;</P>\r\n\r\n"
                                        u"<P><UL>\r\n\r\n"_s +
                                            listed(u"a.html"_s, u"Printing"_s, u"66.7"_s) +
                                            listed(u"b.html"_s, u"Other"_s, u"41.7"_s) +
                                            u"</UL></P>"_s);
}

// Without title search: content 3 for a.html and 1 for b.html, so W = 4
// and B = 4; b.html's title equals the phrase once normalised.
TEST_F(Quarn2011WebHelpSearchTest, AnExactTitleLeadsAlsoWithSearchTitleOff)
{
    write(u"a.html"_s, page(u"Other"_s, u"print print print"_s));
    write(u"b.html"_s, page(u"Print  Page"_s, u"print page"_s));
    control->setSearchTitle(false);
    static const struct {
        const char* name;
        QString phrase;
        bool match;
        QString percent;
    } cases[] = {
        // One content hit of W = 2, plus B = 2: 3 of 3.
        {"case ignored", u"print page"_s, false, u"100.0"_s},
        {"blanks normalised", u"PRINT  PAGE"_s, false, u"100.0"_s},
        {"case matched: no bonus", u"print page"_s, true, u"50.0"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(results(c.phrase, c.match));
        const QString list = control->SearchResults();
        // The list opens and closes around this one entry, so a.html is absent: it holds "print"
        // three times but not the phrase "print page".
        EXPECT_TRUE(list.contains(u"<UL>\r\n\r\n"_s +
                                  listed(u"b.html"_s, u"Print  Page"_s, c.percent) + u"</UL>"_s))
            << list.toStdString();
    }
    // Content 3, 1 and 1 give W = B = 4; c.html scores 1 + 4, the largest,
    // and every other page stays below 100.
    write(u"c.html"_s, page(u"print"_s, u"print"_s));
    control->SearchClear();
    ASSERT_TRUE(results(u"print"_s));
    const QString list = control->SearchResults();
    // The exact title lifts the top score to 1 + 4 = 5, which is above B = 4, so the percentages
    // are taken of 5: 5 of 5, 3 of 5 and 1 of 5.
    EXPECT_TRUE(list.contains(u"<UL>\r\n\r\n"_s + listed(u"c.html"_s, u"print"_s, u"100.0"_s) +
                              listed(u"a.html"_s, u"Other"_s, u"60.0"_s) +
                              listed(u"b.html"_s, u"Print  Page"_s, u"20.0"_s)))
        << list.toStdString();
}

// The bonus for an exact title goes to pages that have a hit. With title search off this page has
// none, so it is not listed although its title is the phrase.
TEST_F(Quarn2011WebHelpSearchTest, NoHitGivesTheNoMatchListEvenWithAnExactTitle)
{
    write(u"a.html"_s, page(u"print"_s, u"nothing here"_s));
    control->setSearchTitle(false);
    ASSERT_TRUE(results(u"print"_s));
    EXPECT_EQ(control->SearchResults(), u"<P>Searching for &quot;<B>print</B>&quot;</P>\r\n\r\n"
                                        u"<P>No Matches found in <B>Help Pages</B>.</P>"_s);
    QString error;
    // The message that nothing was found is itself a result: SearchResults is not empty, so
    // SearchDisplay accepts it and shows a page.
    EXPECT_TRUE(control->SearchDisplay(error));
}

TEST_F(Quarn2011WebHelpSearchTest, SearchResultsLinesListsTheFirstMatchesAndCountsTheRest)
{
    // Page n holds the word n times, so the 14 scores all differ and the order of the list is
    // fixed. The number is padded to two digits in the file name and in the title.
    for (int n = 1; n <= 14; ++n) {
        write(u"p%1.html"_s.arg(n, 2, 10, QChar(u'0')),
              page(u"Page %1"_s.arg(n, 2, 10, QChar(u'0')), QString(u"word "_s).repeated(n)));
    }
    write(u"none.html"_s, page(u"None"_s, u"nothing"_s));
    // With a limit of 10, the 4 remaining matches are counted in a closing line; none.html is no
    // match and must not make it 5. A limit of 0 means no limit, and a limit equal to or above the
    // number of matches adds no closing line.
    static const struct {
        qint32 lines;
        qsizetype items;
        QString tail;
    } cases[] = {
        {10, 10, u"</UL></P>\r\n\r\n<P><B>4</B> other matches were also found.</P>"_s},
        {0, 14, u"</UL></P>"_s},
        {14, 14, u"</UL></P>"_s},
        {100, 14, u"</UL></P>"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines);
        control->setSearchResultsLines(c.lines);
        ASSERT_TRUE(results(u"word"_s));
        const QString list = control->SearchResults();
        EXPECT_EQ(list.count(u"<LI>"_s), c.items);
        EXPECT_TRUE(list.endsWith(c.tail)) << list.toStdString();
        // Highest score first: 14 words of W = B = 15, then 13, ...
        EXPECT_TRUE(list.contains(u"<UL>\r\n\r\n"_s +
                                  listed(u"p14.html"_s, u"Page 14"_s, u"93.3"_s) +
                                  listed(u"p13.html"_s, u"Page 13"_s, u"86.7"_s)))
            << list.toStdString();
        EXPECT_FALSE(list.contains(u"none.html"_s));
    }
}

// More pages than one batch of reading and preparing: every page is read,
// robots and all, and scored on its own texts.
TEST_F(Quarn2011WebHelpSearchTest, EveryPageOfALargeFolderIsReadAndScored)
{
    constexpr int kPages = 700;
    for (int n = 1; n <= kPages; ++n) {
        // The file number is padded to four digits but the title number is not, so the order by
        // title differs from the order by file name, which the last check relies on. The body
        // holds the word 0 to 4 times.
        write(u"p%1.html"_s.arg(n, 4, 10, QChar(u'0')),
              page(u"Page %1"_s.arg(n), QString(u"Word "_s).repeated(n % 5),
                   n % 100 == 0 ? robots(u"noindex"_s) : QString()));
    }
    ASSERT_TRUE(results(u"word"_s));
    const QString list = control->SearchResults();
    // n % 5 of 0 gives no hit, and every hundredth page is left out.
    int expected = 0;
    for (int n = 1; n <= kPages; ++n) {
        const bool listedPage = n % 5 != 0 && n % 100 != 0;
        expected += listedPage ? 1 : 0;
        EXPECT_EQ(list.contains(u"\"p%1.html\""_s.arg(n, 4, 10, QChar(u'0'))), listedPage) << n;
    }
    // For 700 pages this comes to 560. Comparing the total as well shows that no page is listed
    // twice, which the search for single names above would miss.
    EXPECT_EQ(list.count(u"<LI>"_s), expected);
    // Four hits of W = B = 5: 80 per cent; the first of them by title, as
    // text ("Page 104" before "Page 14").
    EXPECT_TRUE(
        list.contains(u"<UL>\r\n\r\n"_s + listed(u"p0104.html"_s, u"Page 104"_s, u"80.0"_s)))
        << list.left(400).toStdString();
}

TEST_F(Quarn2011WebHelpSearchTest, EqualScoresAreListedByTitleWhateverTheFolderOrder)
{
    // The titles are in a different order from the file names, so a list that kept the folder's
    // order would fail. The page d.html has two hits against one and leads by its score, not its
    // title; the other three are tied.
    write(u"a.html"_s, page(u"zebra"_s, u"word"_s));
    write(u"b.html"_s, page(u"Apple"_s, u"word"_s));
    write(u"c.html"_s, page(u"mango"_s, u"word"_s));
    write(u"d.html"_s, page(u"apple"_s, u"word word"_s));
    ASSERT_TRUE(results(u"word"_s));
    const QString list = control->SearchResults();
    const qsizetype d = list.indexOf(u"d.html"_s);
    const qsizetype b = list.indexOf(u"b.html"_s);
    const qsizetype c = list.indexOf(u"c.html"_s);
    const qsizetype a = list.indexOf(u"a.html"_s);
    EXPECT_TRUE(d < b && b < c && c < a) << list.toStdString();
}

TEST_F(Quarn2011WebHelpSearchTest, WhatIsSearchedFollowsTheOptions)
{
    // "red" stands twice in the head and once in the body, there as an attribute inside a tag,
    // while the visible text is "plain". Each option thus changes the count: head alone gives 2 of
    // W = 3, or 66.7, and the body with its markup 1 of 2, or 50.0.
    write(u"a.html"_s, page(u"Title"_s, u"<FONT COLOR=\"red\">plain</FONT>"_s,
                            u"<META NAME=\"Keywords\" CONTENT=\"red red\">\r\n"_s));
    static const struct {
        const char* name;
        bool header, body, removeHTML;
        QString phrase;
        QString percent; // "" for no match
    } cases[] = {
        // Head and body hits are added: 2 + 1 = 3 of W = 4, B = 4.
        {"head and body added", true, true, false, u"red"_s, u"75.0"_s},
        {"head only", true, false, false, u"red"_s, u"66.7"_s},
        {"markup of the body counts without HTML removal", false, true, false, u"red"_s, u"50.0"_s},
        {"markup removed", false, true, true, u"red"_s, QString()},
        {"text of the body", false, true, true, u"plain"_s, u"50.0"_s},
        {"nothing searched but the title", false, false, true, u"plain"_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control->setSearchHeader(c.header);
        control->setSearchBody(c.body);
        control->setSearchRemoveHTML(c.removeHTML);
        ASSERT_TRUE(results(c.phrase));
        const QString list = control->SearchResults();
        if (c.percent.isEmpty()) {
            EXPECT_TRUE(list.contains(u"No Matches found"_s)) << list.toStdString();
        } else {
            EXPECT_TRUE(list.contains(listed(u"a.html"_s, u"Title"_s, c.percent)))
                << list.toStdString();
        }
    }
}

TEST_F(Quarn2011WebHelpSearchTest, ThePhraseAndTheTitlesAreEscapedOnceInTheList)
{
    // The title mixes a written reference with raw markup. Its references are first read into
    // characters and the whole is then escaped once, so both come out in the same form; escaping
    // the title as it stands in the file would double the ampersand reference.
    write(u"a.html"_s, page(u"Bold &amp; <i>"_s, u"use &lt;b&gt; or <b>b</b>"_s));
    control->setSearchRemoveHTML(false);
    ASSERT_TRUE(results(u"<b>"_s));
    const QString list = control->SearchResults();
    EXPECT_TRUE(list.startsWith(u"<P>Searching for &quot;<B>&lt;b&gt;</B>&quot;</P>"_s))
        << list.toStdString();
    EXPECT_TRUE(list.contains(u"<B>Bold &amp; &lt;i&gt;</B>"_s)) << list.toStdString();
    EXPECT_FALSE(list.contains(u"&amp;amp;"_s));
    EXPECT_FALSE(list.contains(u"<i>"_s));
}

TEST_F(Quarn2011WebHelpSearchTest, TitlesAreListedAsThePageWritesThem)
{
    // References are read in one pass. In the third row the first reference yields an ampersand,
    // and what then looks like the reference for a dash must stay text. A reference that names no
    // character, number 0 included, is kept as written and its ampersand escaped. A NUL is dropped
    // from the title.
    static const struct {
        const char* name;
        QString title;
        QString listed;
    } cases[] = {
        {"numeric and named references", u"A &#8212; B &mdash; C &rsquo; D &amp; E &#x2014; F"_s,
         u"A — B — C ’ D &amp; E — F"_s},
        {"markup characters escaped once", u"&lt;b&gt; &quot;x&quot; <i>"_s,
         u"&lt;b&gt; &quot;x&quot; &lt;i&gt;"_s},
        {"read once", u"&amp;#8212; &amp;amp;"_s, u"&amp;#8212; &amp;amp;"_s},
        {"references that name no character", u"&nosuch; AT&T &#0;"_s,
         u"&amp;nosuch; AT&amp;T &amp;#0;"_s},
        {"a NUL", u"Ti"_s + QChar(0) + u"tle"_s, u"Title"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file is rewritten for each row. No SearchClear is needed, because results()
        // calls SearchLoad, which reads the folder again.
        write(u"a.html"_s, page(c.title, u"needle"_s));
        ASSERT_TRUE(results(u"needle"_s));
        const QString list = control->SearchResults();
        EXPECT_TRUE(list.contains(listed(u"a.html"_s, c.listed, u"50.0"_s))) << list.toStdString();
        EXPECT_FALSE(list.contains(QChar(0)));
    }
}

// A page of the program's own help whose title holds characters beyond
// Windows-1252: written as the system writes its pages, they are numeric
// references in the file.
TEST_F(Quarn2011WebHelpSearchTest, AShippedHelpPageWithReferencesInItsTitleIsListedAsItReads)
{
    const QString shipped = QStringLiteral(QUARN_SHIPPED_HELP_DIR "/VL2003Print.html");
    QString text = QString::fromLatin1(quarntest::readAll(shipped));
    // The replacement below does nothing if the title is not found, so a change to the shipped
    // page has to stop the test here. The shipped file itself is only read; the changed text goes
    // to the test folder.
    ASSERT_TRUE(text.contains(u"<TITLE>VL - Print</TITLE>"_s));
    text.replace(u"<TITLE>VL - Print</TITLE>"_s, u"<TITLE>VL → Print ≠ Copy</TITLE>"_s);
    ASSERT_TRUE(platform::TextFile::writeText(dir.file(u"VL2003Print.html"_s), text).ok());
    // Checks the premise of the test: the arrow and the unequal sign are in the file as the
    // references 8594 and 8800, not as characters. The list must then show the characters
    // themselves.
    ASSERT_TRUE(quarntest::readAll(dir.file(u"VL2003Print.html"_s))
                    .contains("<TITLE>VL &#8594; Print &#8800; Copy</TITLE>"));

    ASSERT_TRUE(results(u"print"_s));
    EXPECT_TRUE(control->SearchResults().contains(
        u"<A HREF=\"VL2003Print.html\"><B>VL → Print ≠ Copy</B></A>"_s))
        << control->SearchResults().toStdString();
}

// The same page with CR LF and with LF line ends: a phrase that a line end
// splits is found in both, once each.
TEST_F(Quarn2011WebHelpSearchTest, PhrasesAcrossALineEndAreFoundWhateverTheLineEnds)
{
    const QByteArray shipped =
        quarntest::readAll(QStringLiteral(QUARN_SHIPPED_HELP_DIR "/VL2003Print.html"));
    // The phrase "opens the dialog" is split by a line end in the shipped page. If the page is
    // ever wrapped differently, the rows below no longer test what they are for, and this line
    // says so.
    ASSERT_TRUE(shipped.contains("browser opens\r\nthe dialog"));
    quarntest::writeAll(dir.file(u"crlf.html"_s), shipped);
    // Both files are written as raw bytes, so nothing else can change the line ends. The
    // replacement works in place and therefore needs a copy of the constant original.
    quarntest::writeAll(dir.file(u"lf.html"_s), QByteArray(shipped).replace("\r\n", "\n"));
    // Both files have the same count, so one percentage serves for both: one hit is 1 of W = 2, or
    // 50.0, and the three hits of the last row are 3 of W = 4, or 75.0. A phrase found twice, or
    // missed in one of the files, would change the figure or the list.
    static const struct {
        const char* phrase;
        bool removeHTML;
        const char* percent;
    } cases[] = {
        {"opens the dialog", true, "50.0"},
        {"opens the dialog", false, "50.0"},
        {"of the page exactly", true, "50.0"},
        {"the next print and the next start", true, "50.0"},
        {"Print Headers and Footers", false, "50.0"},
        {"the page", true, "75.0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.phrase) + (c.removeHTML ? ", markup removed" : ", markup kept"));
        control->setSearchRemoveHTML(c.removeHTML);
        ASSERT_TRUE(results(QString::fromLatin1(c.phrase)));
        const QString list = control->SearchResults();
        for (const QString& file : {u"crlf.html"_s, u"lf.html"_s}) {
            EXPECT_TRUE(list.contains(listed(file, u"VL - Print"_s, QLatin1String(c.percent))))
                << file.toStdString() << "\n" << list.toStdString();
        }
    }
}

// Names that are legal here and would be markup, an anchor or an escape
// in an address: each link carries the name as a path of its own.
TEST_F(Quarn2011WebHelpSearchTest, FileNamesInTheListAreLinksNeverMarkup)
{
    static const struct {
        QString name;
        QString href;
    } files[] = {
        {u"q\"><img src=x onerror=alert(1)>.htm"_s,
         u"q%22%3E%3Cimg%20src%3Dx%20onerror%3Dalert%281%29%3E.htm"_s},
        {u"a#b.htm"_s, u"a%23b.htm"_s},
        {u"100%.htm"_s, u"100%25.htm"_s},
        {u"caf\u00e9 & co.htm"_s, u"caf%C3%A9%20%26%20co.htm"_s},
    };
    for (const auto& f : files) {
        write(f.name, page(u"Page"_s, u"needle"_s));
    }
    ASSERT_TRUE(results(u"needle"_s));
    QString error;
    // The display is needed for its side effect: it sets HelpPageNext to the results page, the
    // address against which the links are resolved below.
    ASSERT_TRUE(control->SearchDisplay(error)) << error.toStdString();
    const QString list = control->SearchResults();
    EXPECT_FALSE(list.contains(u"<img"_s, Qt::CaseInsensitive)) << list.toStdString();
    // Each address, read against the results page, names its file.
    const QUrl resultsPage = QUrl::fromLocalFile(control->HelpPageNext());
    for (const auto& f : files) {
        SCOPED_TRACE(f.name.toStdString());
        EXPECT_TRUE(list.contains(listed(f.href, u"Page"_s, u"50.0"_s))) << list.toStdString();
        // Strict parsing rejects an address with characters that should have been escaped, where
        // the tolerant mode would repair them and hide the mistake. An unescaped number sign would
        // cut "a#b.htm" down to "a", the rest being taken as a fragment.
        EXPECT_EQ(resultsPage.resolved(QUrl(f.href, QUrl::StrictMode)).toLocalFile(),
                  dir.file(f.name));
    }
}

TEST_F(Quarn2011WebHelpSearchTest, SearchDisplayRefusesWhatItCannotShow)
{
    static const struct {
        const char* name;
        QString results;
        QString directoryHelp; // "-" for the test's help folder
        QString error;
    } cases[] = {
        {"no results", QString(), u"-"_s, u"Property [SearchResults] has not been defined."_s},
        {"no help folder", u"<P>x</P>"_s, QString(),
         u"Property [DirectoryHelp] has not been defined."_s},
        {"a missing help folder", u"<P>x</P>"_s, u"/no/such/folder"_s,
         u"Property [DirectoryHelp] [/no/such/folder] does not exist."_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        control->setSearchResults(c.results);
        control->setDirectoryHelp(c.directoryHelp == u"-"_s ? dir.path() : c.directoryHelp);
        QString error = u"before"_s;
        EXPECT_FALSE(control->SearchDisplay(error));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(Access::helpTimer(*control).isActive());
        // A refusal uses up no work file number, unlike a write that was tried and failed.
        EXPECT_EQ(control->WorkFileNext(), 0);
    }
}

TEST_F(Quarn2011WebHelpSearchTest, AFailedWriteReportsButArmsNothing)
{
    // A folder where the work file would go: the write fails.
    ASSERT_TRUE(QDir(dir.path()).mkdir(u"$$QuarnWH0.html"_s));
    control->setSearchResults(u"<P>x</P>"_s);
    QString error;
    // SearchDisplay returns True although nothing was saved, so a caller has to look at the error
    // text as well to know whether a page will appear.
    EXPECT_TRUE(control->SearchDisplay(error));
    EXPECT_TRUE(error.startsWith(u"Help Page can't be saved - "_s)) << error.toStdString();
    // Something must follow the fixed beginning, namely the reason for the failure.
    EXPECT_GT(error.size(), qsizetype(std::strlen("Help Page can't be saved - ")));
    EXPECT_FALSE(Access::helpTimer(*control).isActive());
    // The number is spent even though the write failed, so the next display tries another name
    // instead of meeting the same obstacle again.
    EXPECT_EQ(control->WorkFileNext(), 1);
}

TEST_F(Quarn2011WebHelpSearchTest, TheResultsPageCarriesNoIndexAndItsParts)
{
    // The property asks for indexing, yet the results page is written with NoIndex. The last check
    // of this part shows that the host's own value is still in place afterwards.
    control->setHelpRobots(u"Index"_s);
    control->setSearchPart1(u"<H1>Results</H1>"_s);
    control->setSearchResults(u"<P>list</P>"_s);
    control->setSearchPart3(u"<P>end</P>"_s);
    QString error;
    ASSERT_TRUE(control->SearchDisplay(error));
    const QString written = QString::fromUtf8(quarntest::readAll(control->HelpPageNext()));
    EXPECT_TRUE(written.contains(u"NoIndex"_s));
    const qsizetype one = written.indexOf(u"<H1>Results</H1>"_s);
    const qsizetype two = written.indexOf(u"<P>list</P>"_s);
    const qsizetype three = written.indexOf(u"<P>end</P>"_s);
    // The order is first part, results, closing part. The test for one being 0 or more is needed
    // because indexOf gives -1 for a missing text, which would otherwise pass as coming first.
    EXPECT_TRUE(one >= 0 && one < two && two < three) << written.toStdString();
    EXPECT_EQ(control->HelpRobots(), u"Index"_s);

    // A later load leaves the results page out of the search.
    control->SearchClear();
    ASSERT_TRUE(control->SearchLoad(QString(), error));
    // The results page is the single file in the folder and contains "list". Leaving it out still
    // gives a finished search without matches, not the error that an empty folder causes.
    ASSERT_TRUE(control->SearchResultsCreate(u"list"_s, false, false, error));
    EXPECT_TRUE(control->SearchResults().contains(u"No Matches found"_s));
}

TEST_F(Quarn2011WebHelpSearchTest, TwoDisplaysWithinTheHelpDelayShowOnlyTheSecondPage)
{
    // Short enough to elapse in the test, yet long enough for both displays to be made before it
    // does.
    control->setHelpDelay(50);
    QString error;
    control->setSearchResults(u"<P>first</P>"_s);
    ASSERT_TRUE(control->SearchDisplay(error));
    control->setSearchResults(u"<P>second</P>"_s);
    ASSERT_TRUE(control->SearchDisplay(error));
    const QString second = dir.file(u"$$QuarnWH1.html"_s);
    // Each display writes a work file of its own, but there is one pending page, and the second
    // display replaces the first in it.
    EXPECT_EQ(control->HelpPageNext(), second);
    ASSERT_TRUE(quarntest::waitUntil([this] { return !browser->navigations.isEmpty(); }));
    // The wait above ends at the first navigation. A further 150 ms, three times the help delay,
    // gives a wrongly kept timer for the other page time to show itself before the list is
    // compared.
    platform::waitMilliseconds(150);
    EXPECT_EQ(browser->navigations, QStringList{second});
}

} // namespace
