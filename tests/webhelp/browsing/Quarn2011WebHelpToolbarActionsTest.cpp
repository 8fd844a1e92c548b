/*
 * Drives the toolbar actions Home, Index, Open, Edit, Properties and Search through ButtonClick,
 * over a fake browser and scripted dialogs. The page actions are judged by the addresses the
 * browser was sent to and the completion events that followed. For the actions with dialogs, run
 * plays the user in the modal window, and the tests then compare files, message boxes, focus and
 * the order of logged events. Logs and navigation lists gather across steps, so they are cleared
 * before the action under test.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/forms/Controls.h"
#include "platform/forms/EditBox.h"
#include "platform/forms/Screen.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "webhelp/help/frmQuarn2011Properties.h"
#include "webhelp/browsing/frmQuarn2011WebHelpOpenURL.h"
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;
using F = frmQuarn2011WebHelpHTMLFragment;
using Marker = W::GetControlPositionMarker;
using quarntest::readAll;
using quarntest::writeAll;

QString fileUrl(const QString& path)
{
    // Fully encoded, so a space in a file name becomes %20, as in Help%20Page.html. The address
    // then holds no space, which completions relies on when it splits log entries at spaces.
    return QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded);
}

// A file's modification time an hour back, so that a rewrite shows.
QDateTime ageFile(const QString& path)
{
    QFile file(path);
    // setFileTime needs an open file; reading access is enough for its owner.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                 QFileDevice::FileModificationTime));
    // Read back from the file system and not computed, because the stored time may be coarser than
    // the one asked for, and callers compare it for equality.
    return QFileInfo(path).lastModified();
}

// --- Home and Index ---

class ToolbarPageActionsTest : public Quarn2011WebHelpPlacedTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpPlacedTest::SetUp();
        control->setDirectoryHelp(dir.path());
        // Kept short so that the fixed wait of 100 milliseconds in the test below outlasts it.
        control->setHelpDelay(10);
        browser->startPage = u"about:start"_s;
    }
    // The browser shows `path` as the help page it last loaded.
    void showHelpPage(const QString& path)
    {
        // This flag decides how the next completion is taken: while it is set, the page counts as
        // a help page and becomes HelpPageCurrent. The signal is emitted by hand, so no navigation
        // is recorded.
        Access::helpPageLoading(*control) = true;
        emit browser->DocumentComplete(fileUrl(path));
        ASSERT_EQ(control->HelpPageCurrent(), fileUrl(path));
    }
    // The completions reported since the log was cleared, without titles.
    QStringList completions() const
    {
        QStringList found;
        for (const QString& entry : log.entries) {
            if (entry.startsWith(u"DocumentComplete "_s) ||
                entry.startsWith(u"HelpPageComplete "_s)) {
                // Keeps the event name and the address, the first two words, and drops a title
                // after them.
                found << entry.section(u' ', 0, 1);
            }
        }
        return found;
    }

    quarntest::TempDir dir;
    quarntest::ScriptedDialogs dialogs;
};

TEST_F(ToolbarPageActionsTest, HomeAndIndexGoToTheirPageByItsKind)
{
    enum class Shown { Nothing, ThePage };
    // %1 stands for the help folder.
    static const struct {
        const char* name;
        const char* button;
        const char* page;
        Shown shown;
        // False empties the help folder, so that a bare page name has nothing to be resolved
        // against.
        bool helpFolderSet;
        const char* navigated; // "" when nothing is
        const char* completion;
        // Whether the action itself starts the clock. In these rows it does for a path or an
        // address that can be loaded, but not for the start page, a bare name or a refused
        // address.
        bool clockStarted;
    } rows[] = {
        {"home, none set: the browser's own start page", "home", "", Shown::Nothing, true,
         "about:start", "DocumentComplete about:start", false},
        {"home, a path", "home", "%1/other.html", Shown::Nothing, true, "%1/other.html",
         "DocumentComplete %1/other.html", true},
        {"home, an address", "home", "http://example.com/start.html", Shown::Nothing, true,
         "http://example.com/start.html", "DocumentComplete http://example.com/start.html", true},
        {"home, a bare name on show: loaded again", "home", "A.html", Shown::ThePage, true,
         "%1/A.html", "HelpPageComplete %1/A.html", false},
        {"home, a bare name without a help folder: nothing", "home", "A.html", Shown::Nothing,
         false, "", "", false},
        {"home, an address the browser cannot go to: nothing", "home", "http://a b/c",
         Shown::Nothing, true, "", "", false},
        {"index, none set: nothing", "index", "", Shown::Nothing, true, "", "", false},
        {"index, a path", "index", "%1/sub/index.html", Shown::Nothing, true, "%1/sub/index.html",
         "DocumentComplete %1/sub/index.html", true},
        {"index, a bare name on show: loaded again", "index", "Index.html", Shown::ThePage, true,
         "%1/Index.html", "HelpPageComplete %1/Index.html", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const auto inFolder = [this](const char* text) {
            return QString::fromLatin1(text).replace(u"%1"_s, dir.path());
        };
        const QString page = inFolder(row.page);
        const bool home = QLatin1String(row.button) == "home";
        home ? control->setHomePage(page) : control->setIndexPage(page);
        // Set anew for each row, because one row clears the folder and the rows after it need it
        // back.
        control->setDirectoryHelp(row.helpFolderSet ? dir.path() : QString());
        if (row.shown == Shown::ThePage) {
            // The bare name is put in the help folder here, so that the page already on show is
            // the very one the action will ask for. The action must load it again and not skip it
            // as current.
            showHelpPage(dir.file(page));
        } else if (page.contains(u'/')) {
            // A help page is on its way, so that only the action can make
            // this completion a document's.
            Access::helpPageLoading(*control) = true;
        }
        log.entries.clear();
        browser->navigations.clear();
        // Stopped by hand, so that a running clock after the click can only come from this action
        // and not from an earlier row.
        Access::setClockRunning(*control, false);

        control->ButtonClick(QString::fromLatin1(row.button));
        // Read straight after the click, before the wait below gives the completion a chance to
        // arrive.
        EXPECT_EQ(Access::clockRunning(*control), row.clockStarted);
        const QString navigated = inFolder(row.navigated);
        if (!navigated.isEmpty()) {
            // The completion comes after ButtonClick has returned, so it has to be waited for.
            // Without one the test stops here instead of comparing empty lists.
            ASSERT_TRUE(quarntest::waitUntil([&] { return !completions().isEmpty(); }));
        } else {
            // Longer than the help delay: a help page would have come.
            quarntest::waitUntil([] { return false; }, std::chrono::milliseconds(100));
        }
        QStringList navigations = browser->navigations;
        for (QString& address : navigations) {
            // The rows hold plain paths while the browser is given file addresses, so local ones
            // are turned back into paths. Other addresses, about:start among them, are compared as
            // they are.
            address = QUrl(address).isLocalFile() ? QUrl(address).toLocalFile() : address;
        }
        EXPECT_EQ(navigations, navigated.isEmpty() ? QStringList() : QStringList{navigated});
        QStringList reported = completions();
        for (QString& entry : reported) {
            const QString url = entry.section(u' ', 1);
            if (QUrl(url).isLocalFile()) {
                entry = entry.section(u' ', 0, 0) + u' ' + QUrl(url).toLocalFile();
            }
        }
        const QString completion = inFolder(row.completion);
        EXPECT_EQ(reported, completion.isEmpty() ? QStringList() : QStringList{completion});
        // Home and Index never report a page that cannot be loaded.
        EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
        // Home and Index pages are separate settings and each row sets only one, so both are
        // emptied for the next row.
        control->setHomePage(QString());
        control->setIndexPage(QString());
    }
}

// --- the actions with dialogs ---

// A control on a host form, toolbar shown, over the fake browser; the host
// hears the dialog events and GetControlPosition and answers it when
// `hostPosition` is set; message boxes and file dialogs are scripted.
class ToolbarDialogActionsTest : public Quarn2011WebHelpTest {
protected:
    void SetUp() override
    {
        Quarn2011WebHelpTest::SetUp();
        // A fixed screen keeps the expected window positions independent of the machine the test
        // runs on.
        platform::Screen::setTestScreen({0, 0, 1280, 1024});
        control = &placeOnForm(log, 900);
        control->setSearchLocation(qwhSearchNone);
        control->setToolbarVisible(true);
        control->setProgramName(u"Quarn Test"_s);
        QPixmap icon(16, 16);
        icon.fill(Qt::green);
        control->setIcon(icon);
        browser = browserOf(*control);
        QObject::connect(control, &W::DialogOpen, control,
                         [this](const QString& name) { log.entries << u"DialogOpen "_s + name; });
        QObject::connect(control, &W::DialogClose, control,
                         [this](const QString& name) { log.entries << u"DialogClose "_s + name; });
        QObject::connect(control, &W::GetControlPosition, control,
                         [this](qint32& Top, qint32& Left) {
                             // Both arguments go in and out: Top arrives holding the marker of the
                             // window to be placed and leaves holding a position. The marker
                             // therefore has to be logged before the answer overwrites it.
                             log.entries << u"GetControlPosition %1"_s.arg(Top);
                             if (hostPosition) {
                                 Top = hostPosition->first;
                                 Left = hostPosition->second;
                             }
                         });
        log.entries.clear();
    }
    void TearDown() override
    {
        Quarn2011WebHelpTest::TearDown();
        // The test screen is set through a static call and would outlive this fixture, so it is
        // taken back for later tests.
        platform::Screen::setTestScreen({});
    }

    // The browser shows `url` and has finished loading it.
    void showPage(const QString& url)
    {
        QString error;
        ASSERT_TRUE(control->LoadURL(url, error)) << error.toStdString();
        // Waits until the load is over, so that no late event of it falls into the cleared log or
        // counts as the work of the action under test.
        ASSERT_TRUE(quarntest::waitUntil([this] { return !browser->Busy(); }));
        browser->navigations.clear();
        log.entries.clear();
    }

    // Runs `action`; `user` plays the one modal window of type T that comes
    // up, which is closed afterwards in any case. Without a user no window
    // may come up.
    template <class T>
    void run(const std::function<void()>& action, const std::function<void(T&)>& user = {})
    {
        int shown = 0;
        bool rightKind = true;
        if (user) {
            // Set up before the action runs, because the action does not return until its modal
            // window has closed. The lambda refers to local variables, which stay valid since the
            // window is handled within this call.
            quarntest::whenModalShows([&](QWidget* modal) {
                ++shown;
                auto* window = qobject_cast<T*>(modal);
                // A window of another type is only noted here and reported after the action, so
                // that it still gets closed below and the test does not hang.
                rightKind = window != nullptr;
                if (window != nullptr) {
                    saveScreenshot(*window);
                    user(*window);
                }
                // The user's part may already have closed the window with OK or Cancel; otherwise
                // it is closed here, to let the action go on.
                if (modal->isVisible()) {
                    modal->close();
                }
            });
        }
        action();
        EXPECT_EQ(shown, user ? 1 : 0);
        EXPECT_TRUE(rightKind);
    }

    QStringList messages() const
    {
        QStringList texts;
        for (const platform::MessageBoxRequest& box : dialogs.messageBoxes) {
            texts << box.text;
        }
        return texts;
    }
    QStringList dialogEvents() const
    {
        QStringList found;
        for (const QString& entry : log.entries) {
            if (entry.startsWith(u"Dialog"_s) || entry.startsWith(u"GetControlPosition"_s)) {
                // The prefix "Dialog" also lets through a line that a test logs itself, such as
                // "Dialog list shown", which places a moment between the open and close events.
                found << entry;
            }
        }
        return found;
    }
    // Asks the form for its own focus widget, which does not depend on the window being the active
    // one on the desktop.
    bool browserHasFocus() const { return hostForm->focusWidget() == browser; }

    EventLog log;
    W* control = nullptr;
    quarntest::FakeBrowserComponent* browser = nullptr;
    quarntest::ScriptedDialogs dialogs;
    quarntest::TempDir dir;
    // Top first, then Left. While empty, the host hears the question but leaves both arguments
    // unchanged.
    std::optional<std::pair<qint32, qint32>> hostPosition;

private:
    // With QUARN_SCREENSHOT_DIR set, each window is saved there.
    void saveScreenshot(QWidget& window)
    {
        const QString folder = qEnvironmentVariable("QUARN_SCREENSHOT_DIR");
        if (folder.isEmpty()) {
            return;
        }
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        QDir().mkpath(folder);
        // The count tells apart several windows of one test. It starts again with each test, whose
        // name keeps the files distinct.
        window.grab().save(folder + u"/ToolbarAction-"_s + QString::fromLatin1(test->name()) +
                           u"-"_s + QString::number(++m_shots) + u".png"_s);
    }
    int m_shots = 0;
};

// --- Open ---

TEST_F(ToolbarDialogActionsTest, OpenShowsItsDialogUnderTheButtonUnannounced)
{
    control->setToolbarAddressVisible(false);
    control->setToolbarHeight(405);
    control->setToolbarFormat(u"Open"_s);
    control->setDialogOnTop(true);
    // Placed by hand, so that the expected left edge does not depend on how the toolbar lays out
    // its buttons.
    platform::Control(child<QPushButton>(*control, "cmdOpen")).setLeft(3000);
    hostPosition = {1000, 2000};
    run<frmQuarn2011WebHelpOpenURL>([this] { control->ButtonClick(u"open"_s); },
                                    [](frmQuarn2011WebHelpOpenURL& form) {
                                        // The top is the host's answer plus the toolbar height
                                        // plus a gap of 120: 1000 + 405 + 120 = 1525. The left is
                                        // the host's 2000 plus the button's 3000, less 1200.
                                        EXPECT_EQ(form.Top(), 1525);
                                        EXPECT_EQ(form.Left(), 3800);
                                        EXPECT_EQ(form.txtURL->text(), QString());
                                        EXPECT_FALSE(form.windowIcon().isNull());
                                        EXPECT_TRUE(form.DialogOnTop);
                                        EXPECT_EQ(form.DirectoryRun, QString());
                                    });
    // Only the question for a position is logged: this dialog sends neither DialogOpen nor
    // DialogClose, unlike the editor and the properties.
    EXPECT_EQ(dialogEvents(), QStringList{u"GetControlPosition %1"_s.arg(Marker::OpenURL)});
    EXPECT_TRUE(browserHasFocus());
}

TEST_F(ToolbarDialogActionsTest, OpenLoadsWhatTheUserConfirms)
{
    static const struct {
        const char* name;
        const char* typed;
        bool ok;
        const char* navigated;
        const char* message;
    } rows[] = {
        {"an address, OK", "http://example.com/a.html", true, "http://example.com/a.html", ""},
        {"an address, Cancel", "http://example.com/a.html", false, "", ""},
        {"an empty address, OK: nothing, quietly", "", true, "", ""},
        {"an address LoadURL refuses: its text", "http://a b/", true, "",
         "Can't Load URL [http://a b/]"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Both lists keep growing from row to row, so they are emptied for the exact comparisons
        // below.
        dialogs.messageBoxes.clear();
        browser->navigations.clear();
        run<frmQuarn2011WebHelpOpenURL>([this] { control->ButtonClick(u"open"_s); },
                                        [&](frmQuarn2011WebHelpOpenURL& form) {
                                            form.txtURL->setText(QString::fromLatin1(row.typed));
                                            (row.ok ? form.cmdOK : form.cmdCancel)->click();
                                        });
        // An empty string in the row means that nothing is expected, so its first character
        // decides between an empty list and a list of one.
        EXPECT_EQ(browser->navigations,
                  *row.navigated ? QStringList{QString::fromLatin1(row.navigated)} : QStringList());
        EXPECT_EQ(messages(),
                  *row.message ? QStringList{QString::fromLatin1(row.message)} : QStringList());
        if (*row.message) {
            // The caption is the ProgramName given in SetUp followed by "Error".
            EXPECT_EQ(dialogs.messageBoxes.first().caption, u"Quarn Test Error"_s);
        }
    }
}

// --- Edit ---

TEST_F(ToolbarDialogActionsTest, EditRefusesWhatItCannotReadWithoutOpeningTheEditor)
{
    // /proc/self/mem opens but its first byte cannot be read.
    const QString unreadable = u"/proc/self/mem"_s;
    static const struct {
        const char* name;
        const char* shown;
        const char* message; // %1 the path, %2 its short form, %3 the read error
    } rows[] = {
        {"an Internet page: its converted address", "http://example.com/a%20b/c.html",
         "File [http://example.com/a b/c.html] can't be edited."},
        {"a local file that is gone", "file://%1/gone.html",
         "File [%1/gone.html] can't be edited."},
        {"a file that cannot be read", "file:///proc/self/mem", "Can't read Help File [%2] - %3"},
    };
    // Reads the file once directly to learn the error text, which comes from the system and so is
    // not written into the table.
    control->ReadFile(unreadable);
    const QString readError = control->LastFileError();
    ASSERT_FALSE(readError.isEmpty());
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Only %1 is replaced here. The %20 in the first address begins like the %2 of the
        // messages and has to stay as it is.
        showPage(QString::fromLatin1(row.shown).replace(u"%1"_s, dir.path()));
        dialogs.messageBoxes.clear();
        run<F>([this] { control->ButtonClick(u"edit"_s); });
        const QString expected = QString::fromLatin1(row.message)
                                     .replace(u"%1"_s, dir.path())
                                     .replace(u"%2"_s, control->FilePathShorten(unreadable))
                                     .replace(u"%3"_s, readError);
        EXPECT_EQ(messages(), QStringList{expected});
        // Not even a position is asked for: the refusal comes before any step towards opening the
        // window.
        EXPECT_EQ(dialogEvents(), QStringList());
        EXPECT_TRUE(browserHasFocus());
    }
}

TEST_F(ToolbarDialogActionsTest, EditWritesTheShownFileOnlyWhenTheTextChanged)
{
    const QString path = dir.file(u"Help Page.html"_s);
    const QString old = u"<P>old</P>"_s;
    static const struct {
        const char* name;
        // An empty string and nullptr are different cases: the first empties the text, the second
        // does not touch it.
        const char* typed; // nullptr: left as read
        bool ok;
        const char* after;
    } rows[] = {
        {"changed, OK: written", "<P>new</P>", true, "<P>new</P>"},
        {"changed, Cancel: not written", "<P>new</P>", false, "<P>old</P>"},
        {"emptied, OK: not written", "", true, "<P>old</P>"},
        {"unchanged, OK: not written", nullptr, true, "<P>old</P>"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from the old text and an old time, since an earlier row may have
        // rewritten the file.
        writeAll(path, old.toLatin1());
        const QDateTime aged = ageFile(path);
        showPage(fileUrl(path));
        run<F>([this] { control->ButtonClick(u"edit"_s); },
               [&](F& window) {
                   EXPECT_EQ(window.rtfFragment->Text(), old);
                   EXPECT_EQ(window.Caption(), u"Edit - Help Page.html"_s);
                   if (row.typed != nullptr) {
                       window.rtfFragment->setText(QString::fromLatin1(row.typed));
                   }
                   if (row.ok) {
                       window.cmdOK->click();
                   } else {
                       // Closing the window without OK stands for Cancel.
                       window.close();
                   }
               });
        EXPECT_EQ(readAll(path), QByteArray(row.after));
        const bool rewritten = QLatin1String(row.after) != old;
        // The time shows what the content cannot: writing the same text again would leave equal
        // bytes but a new time.
        EXPECT_EQ(QFileInfo(path).lastModified() != aged, rewritten);
        EXPECT_EQ(messages(), QStringList());
        // The editor asks for its position before it is announced; the properties dialog does so
        // the other way round.
        EXPECT_EQ(dialogEvents(),
                  (QStringList{u"GetControlPosition %1"_s.arg(Marker::Editor),
                               u"DialogOpen Fragment"_s, u"DialogClose Fragment"_s}));
        // The page on show is left as it was.
        EXPECT_EQ(browser->navigations, QStringList());
        EXPECT_EQ(browser->refreshLevels, QList<qint32>());
        EXPECT_TRUE(browserHasFocus());
    }
}

TEST_F(ToolbarDialogActionsTest, EditOpensUnderItsButton)
{
    const QString path = dir.file(u"a.html"_s);
    writeAll(path, "<P>a</P>");
    showPage(fileUrl(path));
    control->setToolbarFormat(u"Edit"_s);
    platform::Control(child<QPushButton>(*control, "cmdEdit")).setLeft(3000);
    hostPosition = {1000, 2000};
    // The height is read from the control, since this test sets none. With a toolbar of 345 the
    // expected top would be 1000 + 345 + 120 = 1465.
    const float toolbarHeight =
        platform::Control(child<QWidget>(*control, "picToolbar")).Height().value_or(0);
    run<F>([this] { control->ButtonClick(u"edit"_s); },
           [&](F& window) {
               EXPECT_EQ(window.Top(), qint32(1000 + toolbarHeight + 120));
               // 2000 from the host plus 3000 from the button, less 1200, as for Open.
               EXPECT_EQ(window.Left(), 3800);
               window.close();
           });
}

TEST_F(ToolbarDialogActionsTest, AFailedWriteOffersTheSaveDialogForTheEditedText)
{
    const QString path = dir.file(u"a.html"_s);
    const QString elsewhere = dir.file(u"rescued.html"_s);
    writeAll(path, "old");
    showPage(fileUrl(path));
    const QString text(4096, u'x');
    // Declared outside run, because one callback sets the limit and another lifts it.
    std::optional<quarntest::FileSizeLimit> limit;
    dialogs.onFileDialog = [&](const platform::FileDialogRequest&) {
        // The limit has to go before the dialog answers: the 4096 bytes of the edited text would
        // not fit in the chosen file either.
        limit.reset();
        return std::optional<QString>(elsewhere);
    };
    run<F>([this] { control->ButtonClick(u"edit"_s); },
           [&](F& window) {
               window.rtfFragment->setText(text);
               // Room for the old file, none for the edited text.
               limit.emplace(1024);
               // The limit is set just before OK, so that loading the page and opening the editor
               // run without it. 4096 characters exceed 1024 bytes, so the write fails.
               window.cmdOK->click();
           });
    // Lifts the limit even if the file dialog never came up, so that the rest of the test can
    // write.
    limit.reset();
    EXPECT_EQ(messages(),
              QStringList{u"Can't write Help File [%1]."_s.arg(control->FilePathShorten(path))});
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    EXPECT_EQ(dialogs.fileDialogs.first().mode, platform::FileDialogRequest::Save);
    EXPECT_EQ(readAll(elsewhere), text.toLatin1());
    // The failed write must leave the old content whole, neither cut short nor partly replaced.
    EXPECT_EQ(readAll(path), "old");

    {
        SCOPED_TRACE("the save dialog cancelled: the action ends, the file intact");
        dialogs.messageBoxes.clear();
        dialogs.onFileDialog = [&](const platform::FileDialogRequest&) {
            limit.reset();
            // An empty optional is the dialog's answer for a cancelled choice.
            return std::optional<QString>();
        };
        run<F>([this] { control->ButtonClick(u"edit"_s); },
               [&](F& window) {
                   window.rtfFragment->setText(text);
                   limit.emplace(1024);
                   window.cmdOK->click();
               });
        limit.reset();
        // Counts the dialog of the first part too, since only the message boxes were cleared in
        // between.
        EXPECT_EQ(dialogs.fileDialogs.size(), 2);
        EXPECT_EQ(messages().size(), 1);
        EXPECT_EQ(readAll(path), "old");
    }
}

// --- Properties ---

// The list's rows as "name value", its caption and place.
struct ShownList {
    // Holds copies of what the window showed, so that a test can compare them after the window has
    // closed.
    QStringList rows;
    QString caption;
    bool icon = false;
    qint32 top = 0;
    qint32 left = 0;
};

ShownList readList(const frmQuarn2011Properties& form)
{
    ShownList shown{{}, form.Caption(), !form.windowIcon().isNull(), form.Top(), form.Left()};
    for (int r = 0; r < form.grdData->rowCount(); ++r) {
        // The name cell brings its own colon, so "Size:" and "5" give "Size: 5". The blank row
        // between page and settings comes out as a single space.
        shown.rows << form.grdData->item(r, 0)->text() + u" "_s + form.grdData->item(r, 1)->text();
    }
    return shown;
}

TEST_F(ToolbarDialogActionsTest, PropertiesListThePageAndTheControlsSettings)
{
    const QString path = dir.file(u"help page.html"_s);
    writeAll(path, "12345");
    // A date whose month differs between English and German.
    const QDateTime changed(QDate(2026, 3, 5), QTime(9, 7, 3));
    {
        // The inner block closes the file again before the control looks at it.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(file.setFileTime(changed, QFileDevice::FileModificationTime));
    }
    control->setDirectoryRun(u"/run/"_s);
    control->setDirectoryHelp(dir.path());
    control->setHomePage(u"Home.html"_s);
    control->setIndexPage(u"Index.html"_s);
    control->setSearchMask(u"*.html"_s);
    control->setDialogOnTop(true);
    qint32 flags = 0;
    // Whether the machine is connected is not known beforehand, so the control is asked. An empty
    // answer counts as not connected.
    const QString connected = control->IsConnected(flags).isEmpty() ? u"False"_s : u"True"_s;
    // These eight rows end both lists. A local page puts five rows and a blank one before them, 14
    // in all; an Internet page has no size or date, which makes 12.
    const QStringList settings{u"Connected: "_s + connected, u"DialogOnTop: True"_s,
                               u"DirectoryRun: /run/"_s,     u"DirectoryHelp: "_s + dir.path(),
                               u"HomePage: Home.html"_s,     u"IndexPage: Index.html"_s,
                               u"ProgramName: Quarn Test"_s, u"SearchMask: *.html"_s};

    static const struct {
        const char* name;
        bool local;
    } rows[] = {{"a local help page: 14 rows", true}, {"an Internet page: 12 rows", false}};
    // A default QLocale takes over the current default, which is put back at the end for later
    // tests.
    const QLocale saved;
    // In German the month would not read "Mar", so the expected date shows that the list keeps
    // English names whatever the locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString url = row.local ? fileUrl(path) : u"http://example.com/a%20b.html"_s;
        // The title has to be known to the fake browser before the page is loaded.
        browser->setTitle(url, u"The Page"_s);
        showPage(url);
        ShownList shown;
        run<frmQuarn2011Properties>([this] { control->ButtonClick(u"properties"_s); },
                                    [&](frmQuarn2011Properties& form) {
                                        shown = readList(form);
                                        // Logged while the window is up, to show that the
                                        // announcement and the position come before it and the
                                        // closing event after it.
                                        log.entries << u"Dialog list shown"_s;
                                    });
        QStringList expected{u"Name: The Page"_s};
        if (row.local) {
            // The location is shown decoded, so help%20page.html reads "help page.html". The size
            // is that of the five bytes written above.
            expected << u"Location: "_s + QUrl::fromPercentEncoding(url.toUtf8())
                     << u"Local: True"_s << u"Size: 5"_s << u"Date: 5 Mar 2026 09:07:03"_s;
        } else {
            expected << u"Location: http://example.com/a b.html"_s << u"Local: False"_s;
        }
        expected << u" "_s << settings;
        EXPECT_EQ(shown.rows, expected);
        EXPECT_EQ(shown.caption, u"Page Properties"_s);
        EXPECT_TRUE(shown.icon);
        EXPECT_EQ(dialogEvents(),
                  (QStringList{u"DialogOpen Properties"_s,
                               u"GetControlPosition %1"_s.arg(Marker::PageProperties),
                               u"Dialog list shown"_s, u"DialogClose Properties"_s}));
        EXPECT_TRUE(browserHasFocus());
    }
    QLocale::setDefault(saved);
}

TEST_F(ToolbarDialogActionsTest, PropertiesOpenUnderTheirButton)
{
    control->setToolbarFormat(u"Properties"_s);
    platform::Control(child<QPushButton>(*control, "cmdProperties")).setLeft(4000);
    hostPosition = {1000, 2000};
    const float toolbarHeight =
        platform::Control(child<QWidget>(*control, "picToolbar")).Height().value_or(0);
    ShownList shown;
    run<frmQuarn2011Properties>([this] { control->ButtonClick(u"properties"_s); },
                                [&](frmQuarn2011Properties& form) { shown = readList(form); });
    EXPECT_EQ(shown.top, qint32(1000 + toolbarHeight + 120));
    // 2000 from the host plus 4000 from the button, less 1200: the window moves with its button.
    EXPECT_EQ(shown.left, 4800);
}

// --- Search ---

TEST_F(ToolbarDialogActionsTest, ASearchThatFailsShowsItsText)
{
    // The help search without a help folder fails after its dialog.
    control->setSearchLocation(qwhSearchLocal);
    control->setDirectoryHelp(QString());
    // The window is taken as a plain QWidget and its fields are found by object name, so the test
    // does not need the form's own type.
    run<QWidget>([this] { control->ButtonClick(u"search"_s); },
                 [](QWidget& form) {
                     auto* phrase = form.findChild<QLineEdit*>(u"txtSearch"_s);
                     // Leaves only this lambda when it fails; run then closes the window and the
                     // action can end.
                     ASSERT_NE(phrase, nullptr);
                     phrase->setText(u"word"_s);
                     form.findChild<QPushButton*>(u"cmdOK"_s)->click();
                 });
    // Has to stop the test when there is no message, because first() must not be called on an
    // empty list.
    ASSERT_EQ(messages().size(), 1);
    EXPECT_TRUE(messages().first().startsWith(u"Property [DirectoryHelp]"_s))
        << messages().first().toStdString();
}

} // namespace
