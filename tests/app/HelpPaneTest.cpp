// The help pane: finding the help folder, the requests of help topics and
// their deferred load, the pane's navigation rules, editing a help page, the
// help index page and the help pages that ship with the program.
#include "tests/app/MainWindowFixture.h"

#include "app/Quarn2003HelpSubs.h"
#include "tests/support/ScriptedDialogs.h"
#include "platform/forms/EditBox.h"
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include <QApplication>
#include <QFileInfo>
#include <QPushButton>
#include <QTest>
#include <QCoreApplication>
#include <QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace quarntest {
namespace {

namespace G = Quarn2011TLGlobals;
namespace H = Quarn2003HelpSubs;
using Quarn2011TLHelpPageList::HelpPageRow;
using Qt::StringLiterals::operator""_s;

// Precondition: the control was built while the fake factory was installed. The engine is looked
// up among its children and dereferenced without a check.
FakeBrowserComponent& fakeOf(Quarn2011WebHelp& control)
{
    return *control.findChild<FakeBrowserComponent*>();
}

// Makes the missing parent folders first, so a page can be put into a help folder that does not
// exist yet. The default body serves tests that care only about the file's name.
void touch(const QString& path, const QByteArray& bytes = "<HTML></HTML>")
{
    QDir().mkpath(QFileInfo(path).path());
    writeAll(path, bytes);
}

// ---- Finding the help folder -------------------------------------------

// A control without a browser engine.
class FindHelpDirectory : public ::testing::Test {
protected:
    // Must run before a test body builds its control, so that the factory is in place when that
    // control asks for its browser.
    void SetUp() override
    {
        platform::setBrowserComponentFactory(
            [](QWidget* parent) { return new FakeBrowserComponent(parent); });
    }
    // The factory is set through a free function and outlives this fixture, so an empty one is put
    // back for the tests that follow.
    void TearDown() override { platform::setBrowserComponentFactory({}); }
};

// The nearest folder wins: in the first row both a/b/c/QuarnHelp and a/QuarnHelp exist, and the
// deeper one is expected. When no level has one, the answer is still a path, the QuarnHelp folder
// under the start, although it does not exist.
TEST_F(FindHelpDirectory, WalksUpFromTheRunFolderToTheRoot)
{
    struct Row {
        const char* name;
        const char* start;          // under the test folder; "/" alone is the root
        QStringList helpFolders;    // made under the test folder
        const char* strangerFolder; // made with a stranger's ownership, writable by all
        const char* expected;       // under the test folder, or absolute when it begins "/"
    };
    const Row rows[] = {
        {"beside the program",
         "a/b/c",
         {"a/b/c/QuarnHelp", "a/QuarnHelp"},
         nullptr,
         "a/b/c/QuarnHelp/"},
        {"two levels up", "a/b/c", {"a/QuarnHelp"}, nullptr, "a/QuarnHelp/"},
        {"a trailing slash", "a/b/c/", {"a/b/QuarnHelp"}, nullptr, "a/b/QuarnHelp/"},
        {"a stranger's open folder is passed over",
         "a/b/c",
         {"a/QuarnHelp"},
         "a/b/QuarnHelp",
         "a/QuarnHelp/"},
        {"none: the folder under the start", "a/b/c", {}, nullptr, "a/b/c/QuarnHelp/"},
        {"the root alone", "/", {}, nullptr, "/QuarnHelp/"},
    };
    // Giving a folder to another user takes root rights, so without them the row with a stranger's
    // folder is skipped instead of failing.
    const bool root = ::geteuid() == 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        if (row.strangerFolder && !root) {
            continue;
        }
        // A new tree for each row, so that the help folders of one row cannot be found by the
        // search of the next.
        TempDir dir;
        for (const QString& folder : row.helpFolders) {
            ASSERT_TRUE(QDir(dir.path()).mkpath(folder));
        }
        // This folder lies nearer to the start than a/QuarnHelp. A search that went by existence
        // alone would stop here; only the owner and the open mode can make it go on to the upper
        // one.
        if (row.strangerFolder) {
            const QString path = dir.file(QString::fromLatin1(row.strangerFolder));
            ASSERT_TRUE(QDir().mkpath(path));
            // The POSIX calls below take the path in the file system's own byte encoding, not as a
            // QString.
            const QByteArray native = QFile::encodeName(path);
            ASSERT_EQ(::chmod(native.constData(), 0777), 0);
            ASSERT_EQ(::chown(native.constData(), 54321, 54321), 0);
        }
        const QString start = QString::fromLatin1(row.start);
        const QString expected = QString::fromLatin1(row.expected);
        Quarn2011WebHelp control;
        // A lone "/" is handed over as it stands, since it means the real root. Every other start
        // is placed inside the test folder, and "a/b/c/" keeps its trailing slash.
        control.setDirectoryRun(start == u"/"_s ? start : dir.file(start));
        EXPECT_EQ(H::FindHelpDirectory(control),
                  expected.startsWith(u'/') ? expected : dir.file(expected));
    }
}

// The run folder is ".", so the result shows whether the search makes it absolute before it walks
// up and builds its answer.
TEST_F(FindHelpDirectory, ARelativeRunFolderIsTakenFromTheCurrentFolder)
{
    TempDir dir;
    QDir(dir.path()).mkpath(u"QuarnHelp"_s);
    // The current folder belongs to the whole process, so it is remembered here and put back
    // before anything is checked.
    const QString before = QDir::currentPath();
    QDir::setCurrent(dir.path());
    Quarn2011WebHelp control;
    control.setDirectoryRun(u"."_s);
    // The call has to come while the test folder is still current, because "." is resolved against
    // the folder that is current at that moment.
    const QString found = H::FindHelpDirectory(control);
    QDir::setCurrent(before);
    // The canonical path is compared because the system reports the current folder with symbolic
    // links resolved, while the temporary path may contain one.
    EXPECT_EQ(found, QDir(dir.path()).canonicalPath() + u"/QuarnHelp/"_s);
}

// ---- Requests and the deferred load ------------------------------------

class HelpPaneTest : public MainWindowFixture {
protected:
    // Ends in a slash, so helpFile and the tests append a name directly. It also matches the form
    // in which the missing-folder message shows the folder.
    QString helpFolder() const { return program.file(u"QuarnHelp/"_s); }
    QString helpFile(const QString& name) const { return helpFolder() + name; }

    // Starts the window and lets its own start-up requests settle.
    TestMainWindow& startSettled()
    {
        // A start-up request that was still waiting would otherwise be served in the middle of a
        // test and mix with the navigations that the test counts.
        TestMainWindow& w = start();
        EXPECT_TRUE(waitUntil([&w] { return !Access::helpRequestPending(w); }));
        return w;
    }

    // The window holds two web controls, the help pane and the main browser, and each has its own
    // fake engine with its own records. Both accessors need a started window.
    FakeBrowserComponent& pane() { return fakeOf(Access::help(*window)); }
    FakeBrowserComponent& browser() { return fakeOf(Access::browser(*window)); }

    // Requests `page` and waits for the request to be served; the addresses
    // that the pane navigated to meanwhile.
    QStringList request(const QString& page)
    {
        // The engine's list grows for the whole life of the window. Taking its length first lets
        // the last line return only what this request added.
        const qsizetype before = pane().navigations.size();
        window->LoadHelpPage(page);
        // When no request was queued, for instance because the page is already on show, the
        // condition holds at once and the result is an empty list.
        EXPECT_TRUE(waitUntil([this] { return !Access::helpRequestPending(*window); }));
        QCoreApplication::processEvents();
        return pane().navigations.mid(before);
    }
};

// A topic such as TL2003Home becomes the file VL2003Home.html of the help folder. The prefix is
// replaced only in capitals: tl2003Home merely gains its extension. Names with an extension,
// absolute paths and web addresses are kept, and a topic without a file loads nothing.
TEST_F(HelpPaneTest, TopicsNamesAndAddressesMapToWhatThePaneLoads)
{
    startSettled();
    // No TL2003Home.html is written, so the first row can pass only through the change of prefix.
    // VL2003Missing.html is left out as well, for the row that must load nothing.
    for (const char* name :
         {"VL2003Home.html", "VL2003Print.html", "tl2003Home.html", "X.html", "Notes.txt"}) {
        touch(helpFile(QString::fromLatin1(name)));
    }
    // This page lies outside the help folder. Its path is known only at run time, so the table
    // holds the word "absolute" and the loop puts the real path in its place.
    TempDir elsewhere;
    const QString absolute = elsewhere.file(u"page.html"_s);
    touch(absolute);
    struct Row {
        const char* request;
        QString loaded; // "" when nothing loads
    } rows[] = {
        {"TL2003Home", helpFile(u"VL2003Home.html"_s)},
        {"TL2003Print", helpFile(u"VL2003Print.html"_s)},
        {"tl2003Home", helpFile(u"tl2003Home.html"_s)},
        {"X.html", helpFile(u"X.html"_s)},
        {"Notes.txt", helpFile(u"Notes.txt"_s)},
        {"TL2003Missing", QString()},
        {"", QString()},
        {"absolute", absolute},
        {"http://example.com/help.html", u"http://example.com/help.html"_s},
    };
    // The rows share one window. No row asks for the page that the row before it loaded, so the
    // rule that a shown page is not loaded again never hides a result.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.request);
        const QString asked = QString::fromLatin1(row.request) == u"absolute"_s
                                  ? absolute
                                  : QString::fromLatin1(row.request);
        const QStringList loaded = request(asked);
        // Whole lists are compared, so a page that was loaded twice fails just as a wrong page
        // does.
        EXPECT_EQ(loaded, row.loaded.isEmpty() ? QStringList{} : QStringList{row.loaded});
    }
}

// The test goes through the deferred load in stages: a burst of requests, a request for the page
// already shown, a pane hidden when the request is made, and a pane hidden while the request
// waits.
TEST_F(HelpPaneTest, OnlyTheLastRequestOfABurstLoadsAndOnlyWhileThePaneIsShown)
{
    startSettled();
    touch(helpFile(u"VL2003Print.html"_s));
    touch(helpFile(u"VL2003Capture.html"_s));

    // Called without waiting, so the second request arrives while this one is still pending. Only
    // the second page may then appear in the list.
    window->LoadHelpPage(u"TL2003Print"_s);
    const QStringList burst = request(u"TL2003Capture"_s);
    EXPECT_EQ(burst, QStringList{helpFile(u"VL2003Capture.html"_s)});

    // The page on show is not loaded again, also when the browser reports it
    // as a file address.
    EXPECT_TRUE(request(u"TL2003Capture"_s).isEmpty());
    pane().Navigate(u"file://"_s + helpFile(u"VL2003Print.html"_s));
    ASSERT_TRUE(waitUntil(
        [this] { return pane().ReadyState() == FakeBrowserComponent::READYSTATE_COMPLETE; }));
    EXPECT_TRUE(request(u"TL2003Print"_s).isEmpty());
    EXPECT_TRUE(request(u"vl2003print.HTML"_s).isEmpty()) << "compared without regard to case";

    // Hidden at request time: no request waits.
    G::Settings.ShowHelp = u"N"_s;
    // Capture is not the page on show here, so the missing request is due to the hidden pane and
    // not to the rule about the same page.
    window->LoadHelpPage(u"TL2003Capture"_s);
    EXPECT_FALSE(Access::helpRequestPending(*window));

    // Hidden at timer time: the waiting request is dropped.
    G::Settings.ShowHelp = u"Y"_s;
    const qsizetype before = pane().navigations.size();
    // The setting changes right after the request, with no event handled in between. The request
    // is therefore queued while the pane is shown and comes due when it is hidden.
    window->LoadHelpPage(u"TL2003Capture"_s);
    G::Settings.ShowHelp = u"N"_s;
    // The pending mark must clear even though nothing loads; a request that stayed waiting would
    // time out here.
    ASSERT_TRUE(waitUntil([this] { return !Access::helpRequestPending(*window); }));
    EXPECT_EQ(pane().navigations.size(), before);
    // Settings is a global object, so the value is put back before the test ends.
    G::Settings.ShowHelp = u"Y"_s;
}

// ---- The pane's navigation rules ---------------------------------------

class HelpPaneNavigationTest : public HelpPaneTest {
protected:
    // Navigates the pane as a link does; true when the navigation went on.
    bool follow(const QString& address)
    {
        // Compares the engine's history and not its list of requested navigations, because the
        // question is whether the page changed, not whether it was asked for.
        const QStringList before = pane().history();
        pane().Navigate(address);
        QCoreApplication::processEvents();
        return pane().history() != before;
    }

    // As a member it exists before a test body starts the window, so message boxes are already
    // scripted during the start.
    ScriptedDialogs dialogs;
};

// The scheme word counts without regard to case, so "Browser:" and "BROWSER:" act alike. What
// follows it is passed to the main browser unchanged, and the pane itself stays where it was. An
// ordinary web address goes on in the pane.
TEST_F(HelpPaneNavigationTest, AboutRefusedBrowserLinksOpenInTheBrowser)
{
    startSettled();
    const struct {
        const char* address;
        bool goesOn;
        const char* inBrowser; // nullptr: the browser is not asked
    } rows[] = {
        {"ABOUT:BLANK", false, nullptr},
        {"about:blank", false, nullptr},
        {"Browser:http://example.com/page.html", false, "http://example.com/page.html"},
        {"BROWSER:https://example.org/", false, "https://example.org/"},
        {"http://example.com/other.html", true, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.address);
        const QStringList paneHistory = pane().history();
        // Both records are taken anew for each row because the window, and with it the engines'
        // lists, is shared by the whole table.
        const qsizetype browserBefore = browser().navigations.size();
        EXPECT_EQ(follow(QString::fromLatin1(row.address)), row.goesOn);
        if (!row.goesOn) {
            EXPECT_EQ(pane().history(), paneHistory) << "the pane keeps its page";
        }
        const QStringList asked = browser().navigations.mid(browserBefore);
        EXPECT_EQ(asked,
                  row.inBrowser ? QStringList{QString::fromLatin1(row.inBrowser)} : QStringList{});
    }
    // None of these addresses names a page of the help folder, so the question about creating a
    // page may not come up.
    EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
}

// A missing VL2003 page is first looked for under its TL2003 name and copied without a question,
// as VL2003Foo.html is from TL2003Foo.html. Without such a page the user is asked, and only Yes
// writes one from the template. Files outside the folder, or names that would lead out of it, are
// left alone.
TEST_F(HelpPaneNavigationTest, AMissingPageOfTheHelpFolderIsCopiedOrCreatedOnRequest)
{
    startSettled();
    const QByteArray topicPage = "<HTML><BODY>the topic's own page</BODY></HTML>";
    // Its body differs from what the template would write, so the comparison further down can tell
    // a copied page from a created one.
    touch(helpFile(u"TL2003Foo.html"_s), topicPage);
    touch(helpFile(u"VL2003There.html"_s), "there");

    enum class Answer { None, Yes, No };
    const struct {
        const char* name;
        QString address;
        Answer answer;    // None: no question may come
        const char* file; // the file of the help folder that must exist afterwards
        bool created;     // written from the template
    } rows[] = {
        {"copied from the TL page", u"file://"_s + helpFile(u"VL2003Foo.html"_s), Answer::None,
         "VL2003Foo.html", false},
        {"a plain path", helpFile(u"VL2003Foo2.html"_s), Answer::No, nullptr, false},
        {"created on Yes", u"file://"_s + helpFile(u"VL2003Print.html"_s), Answer::Yes,
         "VL2003Print.html", true},
        {"an anchor of a page that exists", u"file://"_s + helpFile(u"VL2003There.html#part"_s),
         Answer::None, "VL2003There.html", false},
        {"escapes decoded", u"file://"_s + helpFolder() + u"VL2003Two%20Words.html"_s, Answer::Yes,
         "VL2003Two Words.html", true},
        {"another folder", u"file://"_s + program.file(u"VL2003Foo.html"_s), Answer::None, nullptr,
         false},
        {"a name that leaves the folder", u"file://"_s + helpFolder() + u"%2E%2E"_s, Answer::None,
         nullptr, false},
        {"a backslash in the name", u"file://"_s + helpFolder() + u"a%5Cb.html"_s, Answer::None,
         nullptr, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.messageBoxes.clear();
        // Set for each row, as the answer depends on the row. A row that expects no question would
        // still get No, so an unexpected one creates nothing and is then reported by the count of
        // boxes.
        dialogs.onMessageBox = [&row](const platform::MessageBoxRequest&) {
            return row.answer == Answer::Yes ? platform::ResultYes : platform::ResultNo;
        };
        // Holds for every row, also after No: the rule only prepares the file and never stops the
        // navigation.
        EXPECT_TRUE(follow(row.address)) << "the navigation goes on";
        if (row.answer == Answer::None) {
            EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
        } else {
            // An assertion, because the lines below read the first box.
            ASSERT_EQ(dialogs.messageBoxes.size(), 1);
            // The expected path goes through the control's own conversion, so the row with %20
            // must show a blank in the question.
            const QString path = Access::help(*window).FilePathFromURL(row.address);
            EXPECT_EQ(dialogs.messageBoxes.at(0).text,
                      u"Help File ["_s + Access::registerControl(*window).FilePathShorten(path) +
                          u"] does not exist.\r\n\r\nDo you want to Create it?"_s);
            // Yes and No, the second one the default.
            EXPECT_EQ(dialogs.messageBoxes.at(0).style & 0x30F, 260);
        }
        if (row.file) {
            const QString file = helpFile(QString::fromLatin1(row.file));
            ASSERT_TRUE(QFile::exists(file));
            // Picks the one row whose page must come from the TL2003 file and checks that the
            // bytes were carried over unchanged.
            if (!row.created && QString::fromLatin1(row.file) == u"VL2003Foo.html"_s) {
                EXPECT_EQ(readAll(file), topicPage);
            }
        }
    }
    EXPECT_FALSE(QFile::exists(helpFile(u"VL2003Foo2.html"_s))) << "No creates nothing";
    // The anchor belongs to the address, not to the file name; were it kept, VL2003There.html
    // would look missing.
    EXPECT_FALSE(QFile::exists(helpFile(u"VL2003There.html#part"_s)));
    EXPECT_FALSE(QFile::exists(program.file(u"VL2003Foo.html"_s)));
    EXPECT_FALSE(QFile::exists(helpFolder() + u"a\\b.html"_s));
    // Six files: the two written above, the copied VL2003Foo.html, the two pages created on Yes,
    // and the index page that the program writes at its start. Any stray file changes the count.
    EXPECT_EQ(QDir(helpFolder()).entryList(QDir::Files).size(), 6)
        << QDir(helpFolder()).entryList(QDir::Files).join(u' ').toStdString();

    // The page is wrapped at 80 characters, after a blank.
    const QString created =
        QString::fromLatin1(readAll(helpFile(u"VL2003Print.html"_s))).remove(u"\r\n"_s);
    // The line breaks were removed beforehand, since the wrapping may fall inside the text looked
    // for. The word Print comes from the file name, VL2003Print.html without its prefix and
    // extension.
    EXPECT_TRUE(created.contains(u"<TITLE>VL - Print</TITLE>"_s));
    EXPECT_TRUE(created.contains(
        u"<P><FONT FACE=\"Arial, Helvetica\" COLOR=\"#0000FF\" SIZE=\"-1\"><B>Print</B></FONT>"_s));
    EXPECT_TRUE(created.contains(u"<P>xxxx</P>"_s));
    EXPECT_TRUE(created.contains(u"<A HREF=\"VL2003Home.html\"><B>Quarn Varnel Browser</B></A>"_s));
    EXPECT_TRUE(created.contains(u"<A HREF=\"VL2003Index.html\"><B>Index</B></A>"_s));
    // The template's links must name VL2003 pages only.
    EXPECT_FALSE(created.contains(u"TL2003"_s));
}

// ---- The toolbar and editing help pages ---------------------------------

TEST_F(HelpPaneTest, WhileAPrintRunsNoButtonOfThePaneActs)
{
    TestMainWindow& w = startSettled();
    // Busy is the program's global mark for a running print; the pane's click handler has to read
    // it at each click.
    G::Busy = true;
    for (const char* button : {"Back", "Home", "Index", "Print", "Search", "Edit2"}) {
        SCOPED_TRACE(button);
        // Starts as false in every round, so a true afterwards can only have been set by the
        // handler during the emit.
        bool kill = false;
        emit Access::help(w).ToolbarClick(QString::fromLatin1(button), kill);
        EXPECT_TRUE(kill);
    }
    G::Busy = false;
    bool kill = false;
    // The same button with Busy cleared is the counter-check: the kill above came from the running
    // print and not from the button.
    emit Access::help(w).ToolbarClick(u"Home"_s, kill);
    EXPECT_FALSE(kill) << "the control acts itself";
}

// Edits the same page twice. The first round shows which options the editor starts with, the
// second that a colour chosen in the editor is kept for the run.
TEST_F(HelpPaneTest, EditEditsTheShownFileWithTheProgramsOptionsAndRefreshesThePane)
{
    TestMainWindow& w = startSettled();
    Quarn2011WebHelp& help = Access::help(w);
    // "EditHelp" holds other values for two of the program's options.
    help.setRegistryApp(u"QuarnVL11"_s);
    help.setEditHTMLFontColour(u"GREEN"_s);
    help.setEditHTMLTableRows(9);
    // Stores GREEN and 9 under "EditHelp". If the edit read that section, these values would turn
    // up below in place of BLUE and 2.
    help.RegistrySaveSettingsEdit(u"EditHelp"_s);

    const QString page = helpFile(u"VL2003Edit.html"_s);
    touch(page, "<P>old</P>");
    // The anchor is there on purpose: the file to be edited must be found without it.
    pane().Navigate(u"file://"_s + page + u"#section"_s);
    ASSERT_TRUE(waitUntil(
        [this] { return pane().ReadyState() == FakeBrowserComponent::READYSTATE_COMPLETE; }));

    // Filled while the editor is open, so it holds the options that the program gave to this edit.
    struct Seen {
        QString caption;
        QString fontColour;
        qint32 tableRows = 0;
        qint32 height = 0;
        qint32 width = 0;
    };
    // `fontColour`, when given, is what the editor's font dialog left.
    const auto edit = [&](const QString& text, const QString& fontColour) {
        Seen seen;
        // Has to be arranged before the click is emitted, because the emit does not return until
        // the modal editor is closed.
        whenModalShows([&](QWidget* modal) {
            auto* editor = qobject_cast<frmQuarn2011WebHelpHTMLFragment*>(modal);
            ASSERT_NE(editor, nullptr);
            seen = {editor->Caption(), help.EditHTMLFontColour(), help.EditHTMLTableRows(),
                    help.EditHTMLHeight(), help.EditHTMLWidth()};
            // An empty colour means that the font dialog was not used, and the editor keeps the
            // value it was opened with.
            if (!fontColour.isEmpty()) {
                editor->ReturnFontColour = fontColour;
            }
            // The text goes in before OK is pressed, since OK ends the edit and its text is what
            // the file must hold afterwards.
            editor->rtfFragment->setText(text);
            editor->cmdOK->click();
        });
        // Exactly one more refresh is expected per edit; without it the pane would go on showing
        // the old text.
        const qsizetype refreshes = pane().refreshLevels.size();
        bool kill = false;
        emit help.ToolbarClick(u"Edit2"_s, kill);
        EXPECT_TRUE(kill);
        EXPECT_EQ(pane().refreshLevels.size(), refreshes + 1) << "the pane shows the edits";
        return seen;
    };

    const Seen first = edit(u"<P>new</P>"_s, u"RED"_s);
    EXPECT_EQ(first.caption, u"Edit - VL2003Edit.html"_s) << "the anchor is dropped";
    EXPECT_EQ(readAll(page), "<P>new</P>");
    EXPECT_EQ(first.fontColour, u"BLUE"_s) << "the program's defaults, not EditHelp's";
    EXPECT_EQ(first.tableRows, 2);
    // 0.7 of the work area of 1200 x 900 pixels at 15 twips per pixel.
    EXPECT_EQ(first.height, 9450);
    // 1200 pixels are 18000 twips, and 0.7 of that is 12600. The height follows in the same way:
    // 900 pixels are 13500 twips, giving 9450.
    EXPECT_EQ(first.width, 12600);

    // What the editor left carries over to the next edit of this run.
    const Seen second = edit(u"<P>newer</P>"_s, QString());
    EXPECT_EQ(second.fontColour, u"RED"_s);
    // The carried value lives in a namespace-level object, not in the control, which is why it
    // outlasts the single edit.
    EXPECT_EQ(H::HelpEditorSettings.EditHTMLFontColour, u"RED"_s);
    EXPECT_EQ(readAll(page), "<P>newer</P>");
}

// ---- A missing help folder, and Edit with no help page -----------------

// While alive, closes every modal window that comes up (a message box of
// ScriptedDialogs is none) and counts them.
class ModalCounter {
public:
    // A modal window blocks the code that opened it, but its own event loop still runs timers. The
    // poll every 20 milliseconds can therefore close it from the same thread and let the test go
    // on.
    ModalCounter()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
            if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible()) {
                ++opened;
                modal->close();
            }
        });
        m_timer.start();
    }
    // Zero at the end of a check means that no modal window was found open at any tick.
    int opened = 0;

private:
    QTimer m_timer;
};

class HelpPaneButtonsTest : public HelpPaneTest {
protected:
    // Returns null when nothing matches; messagesOfAClick checks for that before it clicks.
    QPushButton* paneButton(const char* name) const
    {
        // The custom Edit2 button is one of the pane's cmdButton row.
        for (QPushButton* button : Access::help(*window).findChildren<QPushButton*>()) {
            if (button->objectName() == QLatin1String(name) ||
                (qstrcmp(name, "Edit2") == 0 &&
                 button->toolTip() == QLatin1String("Edit the current help page."))) {
                return button;
            }
        }
        return nullptr;
    }

    // The texts of the message boxes shown while the button was pressed and
    // released with the mouse.
    QStringList messagesOfAClick(ScriptedDialogs& dialogs, const char* name)
    {
        QPushButton* button = paneButton(name);
        EXPECT_NE(button, nullptr);
        EXPECT_TRUE(button != nullptr && button->isVisible());
        // Drops the boxes of earlier steps, so the result belongs to this click alone.
        dialogs.messageBoxes.clear();
        if (button != nullptr) {
            // A simulated mouse click takes the way of a real one, so a disabled button would not
            // react and the expected message would be missing.
            QTest::mouseClick(button, Qt::LeftButton);
        }
        QCoreApplication::processEvents();
        QStringList texts;
        for (const platform::MessageBoxRequest& box : dialogs.messageBoxes) {
            texts << box.text;
        }
        return texts;
    }
};

TEST_F(HelpPaneButtonsTest, AMissingHelpFolderIsNamedOnceAtStartAndAtEveryButtonThatNeedsIt)
{
    ScriptedDialogs dialogs;
    ModalCounter modals;
    // Removed before the window starts, because the first message has to come from the start
    // itself.
    QDir(helpFolder()).removeRecursively();
    startSettled();
    const QString named = u"Help Folder ["_s + helpFolder() + u"] does not exist"_s;
    ASSERT_TRUE(waitUntil([&] { return !dialogs.messageBoxes.isEmpty(); }));
    // The wait above ends with the first box. This further pause gives a second one time to
    // appear, so that "once" is really tested.
    QTest::qWait(300);
    ASSERT_EQ(dialogs.messageBoxes.size(), 1) << "the start says it once";
    EXPECT_TRUE(dialogs.messageBoxes.first().text.startsWith(named))
        << dialogs.messageBoxes.first().text.toStdString();
    EXPECT_EQ(dialogs.messageBoxes.first().caption, u"Quarn 2011 Varnel Browser Error"_s);

    // Taken once before the loop: all four buttons together must leave the count unchanged.
    const qsizetype navigations = pane().navigations.size();
    for (const char* button : {"cmdHome", "cmdIndex", "cmdSearch", "Edit2"}) {
        SCOPED_TRACE(button);
        const QStringList texts = messagesOfAClick(dialogs, button);
        ASSERT_EQ(texts.size(), 1) << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.first().startsWith(named)) << texts.first().toStdString();
        EXPECT_EQ(pane().navigations.size(), navigations) << "the pane goes nowhere";
        EXPECT_EQ(modals.opened, 0) << "no search dialog, no editor";
    }
    // Neither the start nor a button may create the missing folder.
    EXPECT_FALSE(QFileInfo::exists(helpFolder()));
}

TEST_F(HelpPaneButtonsTest, AHiddenPaneSaysNothingAtStart)
{
    ScriptedDialogs dialogs;
    QDir(helpFolder()).removeRecursively();
    // Stored before the start, so the window comes up with the pane hidden. The folder is missing
    // as in the test before, and the setting alone makes the difference.
    store(u"Startup"_s, u"ShowHelp"_s, u"N"_s);
    startSettled();
    // Silence cannot be waited for by a condition, so the test allows the same time as the one
    // that looks for a second message.
    QTest::qWait(300);
    EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
}

TEST_F(HelpPaneButtonsTest, EditWithNoHelpPageShownIsRefusedWithAText)
{
    // The pane stands on the engine's blank start page until a help page
    // comes; the fixture's help folder holds no home page.
    TestMainWindow& w = startSettled();
    // Makes sure of the starting point: had a page been loaded at the start, Edit would have a
    // file to open.
    ASSERT_EQ(Access::help(w).LocationURL(), u"about:blank"_s);
    ScriptedDialogs dialogs;
    ModalCounter modals;
    // A refused edit changes nothing, so the pane must not be refreshed either.
    const qsizetype refreshes = pane().refreshLevels.size();
    EXPECT_EQ(messagesOfAClick(dialogs, "Edit2"), QStringList{u"No help page is shown to edit."_s});
    EXPECT_EQ(modals.opened, 0) << "no editor";
    EXPECT_EQ(pane().refreshLevels.size(), refreshes);
}

// ---- The help index page -----------------------------------------------

TEST_F(HelpPaneTest, TheIndexPageIsWrittenAsTheFixtureShowsAndOnlyWhenItChanges)
{
    TestMainWindow& w = startSettled();
    // Each row gives the file, the shown title and whether the entry is indented. One page appears
    // twice, once indented as "Back" and once at the top level as "Back Button"; both entries must
    // be written.
    const HelpPageRow list[] = {
        {"VL2003Button.html", "Button", false},
        {"VL2003BackButton.html", "Back", true},
        {"VL2003BackButton.html", "Back Button", false},
        {"VL2003Print.html", "Print", false},
    };
    const QString index = helpFile(u"VL2003Index.html"_s);
    Access::buildHelpIndex(w, list);
    const QByteArray written = readAll(index);
    // Compared byte for byte, so line ends and the places where lines wrap count too.
    EXPECT_EQ(written, readAll(fixture(u"help/VL2003Index.html"_s)));
    EXPECT_EQ(Access::help(w).HelpPageWidth(), 80);
    EXPECT_EQ(Access::help(w).HelpTitle(), u"VL"_s);

    // A second start with the same list leaves the file alone.
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    {
        QFile file(index);
        // Qt sets a file's time only through an open file. Nothing is written to it, so its
        // content stays as it was.
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    }
    Access::buildHelpIndex(w, list);
    EXPECT_EQ(QFileInfo(index).lastModified(), old);
    EXPECT_EQ(readAll(index), written);
}

TEST_F(HelpPaneTest, AMissingHelpFolderGetsNoIndexPageAndNoMessage)
{
    ScriptedDialogs dialogs;
    QDir(helpFolder()).removeRecursively();
    TestMainWindow& w = startSettled();
    // The start's own word on the missing folder is not the index's.
    ASSERT_TRUE(waitUntil([&] { return !dialogs.messageBoxes.isEmpty(); }));
    // Clears the start's message, so the check at the end sees only what the index building itself
    // says.
    dialogs.messageBoxes.clear();
    const HelpPageRow list[] = {{"VL2003Button.html", "Button", false}};
    Access::buildHelpIndex(w, list);
    EXPECT_FALSE(QFileInfo::exists(helpFolder()));
    EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
}

// ---- The help pages that ship with the program --------------------------

class ShippedHelpTest : public HelpPaneTest {
protected:
    void SetUp() override
    {
        // The base comes first because it prepares the program folder that helpFile points into.
        // The pages are then copied there, so what a test writes, such as the index page, does not
        // touch the shipped files.
        HelpPaneTest::SetUp();
        const QDir shipped(QStringLiteral(QUARN_SHIPPED_HELP_DIR));
        for (const QString& name : shipped.entryList(QDir::Files)) {
            // QFile::copy does not overwrite, so a file that is already in the help folder keeps
            // its content.
            QFile::copy(shipped.filePath(name), helpFile(name));
        }
    }
};

TEST_F(ShippedHelpTest, EveryListedPageShipsAndTheListHasItsShape)
{
    const auto list = Quarn2011TLHelpPageList::HelpPageList();
    qsizetype indented = 0;
    QString previousTitle;
    for (const HelpPageRow& row : list) {
        SCOPED_TRACE(row.Name);
        EXPECT_TRUE(QFile::exists(helpFile(QString::fromLatin1(row.Hyperlink))));
        // Indented entries stay out of the alphabetical check and leave previousTitle alone, so
        // the next top-level title is compared with the last top-level one.
        if (row.Indent) {
            ++indented;
            EXPECT_FALSE(previousTitle.isEmpty()) << "an indented entry follows a top-level one";
            continue;
        }
        const QString title = QString::fromLatin1(row.Name);
        // Strictly smaller, so the same title twice at the top level fails as well. The empty
        // start value sorts before the first title.
        EXPECT_LT(previousTitle.compare(title, Qt::CaseInsensitive), 0) << "alphabetical order";
        previousTitle = title;
    }
    // 58 top-level and 42 indented entries make 100 in all; adding or removing a page means
    // changing these counts.
    EXPECT_EQ(list.size() - indented, 58);
    EXPECT_EQ(indented, 42);
    // The topics that the program's windows request.
    for (const char* topic : {"Home", "Print", "Print2", "Capture", "Margins", "Dialog"}) {
        SCOPED_TRACE(topic);
        EXPECT_TRUE(QFile::exists(helpFile(u"VL2003"_s + QString::fromLatin1(topic) + u".html"_s)));
    }
}

TEST_F(ShippedHelpTest, EveryLinkOfEveryPageResolves)
{
    // The index page is the program's own, written at the start.
    startSettled();
    const QRegularExpression href(u"HREF=\"([^\"]*)\""_s,
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpression anchors(u"NAME=\"([^\"]*)\""_s,
                                     QRegularExpression::CaseInsensitiveOption);
    // Counted so that the test cannot pass by finding no links, for instance after a change in how
    // the pages write HREF.
    qsizetype links = 0;
    for (const QString& name : QDir(helpFolder()).entryList({u"*.html"_s}, QDir::Files)) {
        SCOPED_TRACE(name.toStdString());
        const QString text = QString::fromLatin1(readAll(helpFile(name)));
        QStringList names;
        for (const auto& m : anchors.globalMatch(text)) {
            names << m.captured(1);
        }
        // A link may break its line between its words.
        for (const auto& m : href.globalMatch(QString(text).replace(u"\r\n"_s, u" "_s))) {
            const QString target = m.captured(1);
            SCOPED_TRACE(target.toStdString());
            ++links;
            // A colon would mark a scheme such as http:, and the shipped pages are to link only
            // among themselves.
            EXPECT_FALSE(target.contains(u':')) << "no address outside the help folder";
            // For "VL2003Print.html#top" the hash is at 16 and the file is the 16 characters
            // before it. For "#top" it is at 0, which leaves an empty file and means the page
            // itself.
            const qsizetype hash = target.indexOf(u'#');
            const QString file = hash < 0 ? target : target.left(hash);
            EXPECT_TRUE(file.isEmpty() || QFile::exists(helpFile(file)));
            if (hash >= 0) {
                const QString anchorText =
                    file.isEmpty() ? text : QString::fromLatin1(readAll(helpFile(file)));
                // The closing quote is part of the search, so a link to "part" is not satisfied by
                // an anchor named "part2".
                EXPECT_TRUE(anchorText.contains(u"NAME=\""_s + target.mid(hash + 1) + u'"',
                                                Qt::CaseInsensitive));
            }
        }
    }
    EXPECT_GT(links, 100);
}

TEST_F(ShippedHelpTest, ASearchForAWordOfOnePageFindsIt)
{
    TestMainWindow& w = startSettled();
    Quarn2011WebHelp& help = Access::help(w);
    QString error;
    // The pages are loaded before the search runs on them; both steps report failure through the
    // same error text.
    ASSERT_TRUE(help.SearchLoad(QString(), error)) << error.toStdString();
    ASSERT_TRUE(help.SearchResultsCreate(u"ampersand"_s, false, false, error))
        << error.toStdString();
    EXPECT_TRUE(help.SearchResults().contains(u"VL2003HeaderFooter.html"_s));
    // The counter-check: a search that simply listed all pages would pass the line above but fail
    // here.
    EXPECT_FALSE(help.SearchResults().contains(u"VL2003Capture.html"_s));
}

} // namespace
} // namespace quarntest
