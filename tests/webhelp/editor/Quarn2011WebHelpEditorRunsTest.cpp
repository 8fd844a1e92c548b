/*
 * Drives the help control's editor runs from call to outcome and checks what each leaves behind:
 * outcome code, files on disk, dialog events, message boxes and window rectangle. A test hands
 * run() a call that blocks while the editor window is modal, and a callback that plays the user in
 * it. A timer inside run() finds the window and starts the callback, which must end by closing the
 * window. Host events land in one shared log, message boxes and file dialogs in the scripted
 * dialogs, so tables of rows clear these between runs where they compare them.
 */
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/forms/Controls.h"
#include "platform/forms/EditBox.h"
#include "platform/forms/Screen.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/webhelp/core/Quarn2011WebHelpTestSupport.h"
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

using Access = Quarn2011WebHelpTestAccess;
using W = Quarn2011WebHelp;
using F = frmQuarn2011WebHelpHTMLFragment;
using quarntest::readAll;
using quarntest::writeAll;

// The value a run passes in through Top when it asks the host for a position. The tests expect it
// in the log and hand it to dialogPosition themselves.
constexpr qint32 kMarker = W::GetControlPositionMarker::Editor;

// What the user does in the editor window once it is up.
using User = std::function<void(F&)>;

// Presses OK with the text as it was loaded, which is how the rows for an unchanged text get
// outcome code 1.
void ok(F& window)
{
    window.cmdOK->click();
}
// Closes the window without OK. In a file or fragment run this counts as a cancel, outcome code 2.
void cancel(F& window)
{
    window.close();
}
// Builds a user who replaces the whole text and presses OK. The text is captured by value because
// the callback runs later, inside run(), when a temporary argument would be gone.
User okWith(const QString& text)
{
    return [text](F& window) {
        window.rtfFragment->setText(text);
        window.cmdOK->click();
    };
}

// The window's outer rectangle as "left top width height".
QString rectangle(const F& window)
{
    // Left comes before top and width before height, while DialogHTMLFragmentFull takes Top, Left,
    // Height, Width. Top 1200, Left 1500, Height 8000 and Width 9000 therefore read "1500 1200
    // 9000 8000".
    return u"%1 %2 %3 %4"_s.arg(window.Left())
        .arg(window.Top())
        .arg(window.Width())
        .arg(window.Height());
}

// A file's modification time an hour back, so that a rewrite shows.
QDateTime ageFile(const QString& path)
{
    const QDateTime old = QDateTime::currentDateTime().addSecs(-3600);
    QFile file(path);
    // The file must exist already, since read-only opening does not create it, and setFileTime
    // needs an open file.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.setFileTime(old, QFileDevice::FileModificationTime));
    // Reads the time back instead of returning `old`, because a file system may store it more
    // coarsely than the clock gives it. Later comparisons are then exact.
    return QFileInfo(path).lastModified();
}

// A control on a host form over the fake browser; the host hears the dialog
// events (DialogClose with the outcome code its handler reads) and answers
// every message box and file dialog through `dialogs`.
class EditorRunsTest : public Quarn2011WebHelpTest {
protected:
    // The fixed test screen is set before the control is placed, so positions do not depend on the
    // real display. The log is cleared last, which drops whatever placing the control wrote to it.
    void SetUp() override
    {
        Quarn2011WebHelpTest::SetUp();
        platform::Screen::setTestScreen({0, 0, 1280, 1024});
        control = &placeOnForm(log, 900);
        QObject::connect(control, &W::DialogOpen, control,
                         [this](const QString& name) { log.entries << u"DialogOpen "_s + name; });
        // The code is read inside the handler, at the moment a host would read it. It can differ
        // from the code after the call: a file run closed with OK on unchanged text logs 0 here
        // and ends with 1.
        QObject::connect(control, &W::DialogClose, control, [this](const QString& name) {
            log.entries << u"DialogClose %1 %2"_s.arg(name).arg(control->EditFileReturn());
        });
        QObject::connect(control, &W::GetControlPosition, control,
                         [this](qint32& Top, qint32& Left) {
                             // Top still holds the marker on entry, so it is logged before the
                             // host's answer overwrites it. Both parameters are references, and
                             // writing to them is the answer; leaving them alone plays a silent
                             // host.
                             log.entries << u"GetControlPosition %1"_s.arg(Top);
                             if (hostPosition) {
                                 Top = hostPosition->first;
                                 Left = hostPosition->second;
                             }
                         });
        log.entries.clear();
    }
    // The test screen stays in force until the base class has finished its own teardown, then it
    // is reset for the next test.
    void TearDown() override
    {
        Quarn2011WebHelpTest::TearDown();
        platform::Screen::setTestScreen({});
    }

    // Runs `call`; `user` plays each editor window that comes up. With no
    // user no window may come up; a window still open after 5 seconds fails
    // the test. With QUARN_SCREENSHOT_DIR set each window is saved there.
    void run(const std::function<void()>& call, const User& user = {})
    {
        // Each run counts its windows from zero, so a test can call run() several times and the
        // check at the end concerns the latest call alone.
        windows = 0;
        // A QPointer turns null when its window is destroyed. A later window that happens to get
        // the same address is still recognised as new, which a plain pointer would miss.
        QPointer<F> seen;
        QElapsedTimer clock;
        clock.start();
        QTimer watch;
        watch.setInterval(20);
        // The call below blocks in the modal window's event loop, and this timer fires within that
        // loop. The captures by reference hold because the timer is a local that is stopped before
        // they go out of scope.
        QObject::connect(&watch, &QTimer::timeout, control, [&] {
            auto* window = qobject_cast<F*>(QApplication::activeModalWidget());
            // Other modal widgets and an editor that is not yet shown are skipped; the next tick,
            // 20 ms later, looks again.
            if (window == nullptr || !window->isVisible()) {
                return;
            }
            if (window != seen) {
                // The window is marked as seen before the user acts, so later ticks for it fall
                // through to the time check and do not play the user a second time.
                seen = window;
                ++windows;
                clock.restart();
                saveScreenshot(*window);
                if (!user) {
                    ADD_FAILURE() << "an editor window came up";
                    // Closing the unexpected window lets the blocked call return, so the test
                    // fails instead of hanging.
                    window->close();
                    return;
                }
                user(*window);
            } else if (clock.elapsed() > 5000) {
                // The clock was restarted when this window was first seen, so the 5000 ms cover
                // the time it has been up and not the work before it opened.
                ADD_FAILURE() << "the editor window was left open";
                window->close();
            }
        });
        watch.start();
        call();
        watch.stop();
        // A given user demands exactly one window: a call that opens none fails here even though
        // the callback, and the checks within it, never ran. The control must also have dropped
        // its own note of an open editor.
        EXPECT_EQ(windows, user ? 1 : 0);
        EXPECT_FALSE(Access::editorOpen(*control));
    }

    // The dialog events and GetControlPosition, in order.
    QStringList dialogEvents() const
    {
        QStringList found;
        for (const QString& entry : log.entries) {
            // The prefix "Dialog" takes in both DialogOpen and DialogClose. Other entries of the
            // shared log are left out, so they cannot upset a comparison of the order.
            if (entry.startsWith(u"Dialog"_s) || entry.startsWith(u"GetControlPosition"_s)) {
                found << entry;
            }
        }
        return found;
    }
    // `text` with %1 and %2 replaced, as far as it holds them.
    static QString filled(const QString& text, const QString& one, const QString& two = {})
    {
        // Unlike QString::arg, replace accepts a text without the placeholder, so the same helper
        // serves messages with none, one or both. The second replacement also runs over the text
        // put in by the first.
        return QString(text).replace(u"%1"_s, one).replace(u"%2"_s, two);
    }
    // Texts in the order the boxes were shown. run() does not clear them, so a test that compares
    // them row by row has to empty dialogs.messageBoxes first.
    QStringList messages() const
    {
        QStringList texts;
        for (const platform::MessageBoxRequest& box : dialogs.messageBoxes) {
            texts << box.text;
        }
        return texts;
    }
    // Uses the control's own shortening for the expected messages, so they hold whatever the
    // length of the temporary folder's path.
    QString shortened(const QString& path) { return control->FilePathShorten(path); }

    EventLog log;
    W* control = nullptr;
    quarntest::ScriptedDialogs dialogs;
    // One folder for the whole test. Tests whose rows depend on a file not being there create a
    // folder of their own per row.
    quarntest::TempDir dir;
    // The host's answer to GetControlPosition, Top and Left; none: silent.
    std::optional<std::pair<qint32, qint32>> hostPosition;
    // Editor windows seen in the current run(), counted by the timer.
    int windows = 0;

private:
    void saveScreenshot(F& window)
    {
        const QString folder = qEnvironmentVariable("QUARN_SCREENSHOT_DIR");
        // Without the variable nothing is created or grabbed, so ordinary runs leave no pictures
        // behind.
        if (folder.isEmpty()) {
            return;
        }
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        QDir().mkpath(folder);
        // The running number keeps several windows of one test apart, for instance one per table
        // row. It starts again with each test, whose name is part of the file name.
        window.grab().save(folder + u"/EditorRun-"_s + QString::fromLatin1(test->name()) + u"-"_s +
                           QString::number(++m_shots) + u".png"_s);
    }
    int m_shots = 0;
};

// Pins the four outcome codes of a file run: 0 the text was written, 1 OK without a change, 2
// cancelled or confirmed with an empty text, 8 the file could not be edited. Each row also states
// the bytes left on disk, the messages and the code seen at DialogClose.
TEST_F(EditorRunsTest, FileRunOutcomes)
{
    const User cancelEdited = [](F& window) {
        window.rtfFragment->setText(u"<P>two</P>"_s);
        window.close();
    };
    const User okNew = okWith(u"<P>new</P>"_s);
    constexpr char crlf[] = "<P>1</P>\r\n<P>2</P>\r\n";
    constexpr char lf[] = "<P>1</P>\n<P>2</P>\n";
    // The byte 0xE9 on its own is not valid UTF-8, so this row fails if an unchanged text is
    // decoded as UTF-8 with a loss or written back in another encoding.
    constexpr char cp1252[] = "caf\xe9\r\n";
    constexpr char one[] = "<P>one</P>";
    // %1 the shortened path, %2 LastFileError.
    const QStringList onInternet{u"File [FTP://x] is on the Internet and can't be edited."_s};
    const QStringList cantEdit{u"File [%1] can't be edited."_s};
    const QStringList readFailed{u"File [%1] can't be edited - %2"_s};
    const struct {
        const char* name;
        const char* path;  // nullptr: a.html in the test folder
        const char* start; // the file's bytes; nullptr: no file
        bool createNew;
        User user; // empty: no window comes up
        qint32 code;
        const char* after; // nullptr: no file
        QStringList messages;
        // The code a DialogClose handler reads; -1: no dialog events.
        qint32 closeCode;
    } rows[] = {
        {"unchanged OK", nullptr, crlf, true, ok, 1, crlf, {}, 0},
        {"unchanged OK, LF line ends", nullptr, lf, true, ok, 1, lf, {}, 0},
        {"unchanged OK, Windows-1252", nullptr, cp1252, true, ok, 1, cp1252, {}, 0},
        {"changed", nullptr, one, true, okWith(u"<P>two</P>"_s), 0, "<P>two</P>", {}, 0},
        {"cancel", nullptr, one, true, cancelEdited, 2, one, {}, 0},
        {"OK with empty text", nullptr, one, true, okWith({}), 2, one, {}, 0},
        {"Internet path", "FTP://x", nullptr, true, {}, 8, nullptr, onInternet, -1},
        {"missing, CreateNew False", nullptr, nullptr, false, {}, 8, nullptr, cantEdit, 8},
        {"missing, CreateNew True, OK text", nullptr, nullptr, true, okNew, 0, "<P>new</P>", {}, 0},
        {"missing, CreateNew True, OK empty", nullptr, nullptr, true, ok, 2, nullptr, {}, 0},
        // The file opens but cannot be read.
        {"read error", "/proc/self/mem", nullptr, true, {}, 8, nullptr, readFailed, 8},
    };
    // With a place of its own a file run asks the host nothing.
    control->setEditTop(1200);
    control->setEditLeft(1500);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // A new folder for every row; otherwise the rows that start without a file would find the
        // a.html of the row before.
        quarntest::TempDir folder;
        const QString path = row.path ? QString::fromLatin1(row.path) : folder.file(u"a.html"_s);
        std::optional<QDateTime> before;
        if (row.start != nullptr) {
            writeAll(path, row.start);
            before = ageFile(path);
        }
        log.entries.clear();
        dialogs.messageBoxes.clear();

        run([&] { control->EditHTMLFile(path, row.createNew); }, row.user);

        EXPECT_EQ(control->EditFileReturn(), row.code);
        EXPECT_EQ(control->EditHTMLFileReturn(), row.code);
        QStringList expected;
        for (const QString& message : row.messages) {
            // LastFileError is read after the run, so the expected message carries the system's
            // own wording of the error instead of a fixed text.
            expected << filled(message, shortened(path), control->LastFileError());
        }
        EXPECT_EQ(messages(), expected);
        // The Internet path is refused before any dialog event. A file that does not exist, with
        // CreateNew False, still gives DialogOpen and then DialogClose with 8, though no window
        // comes up. Where a window was shown the handler reads 0, whatever the final code.
        const QStringList events =
            row.closeCode < 0 ? QStringList()
                              : QStringList{u"DialogOpen EditHTMLFile"_s,
                                            u"DialogClose EditHTMLFile %1"_s.arg(row.closeCode)};
        EXPECT_EQ(dialogEvents(), events);
        // Rows with a path of their own have no file in the test folder, so there is nothing more
        // to compare.
        if (row.path != nullptr) {
            continue;
        }
        if (row.after == nullptr) {
            EXPECT_FALSE(QFileInfo::exists(path));
        } else {
            EXPECT_EQ(readAll(path), QByteArray(row.after));
        }
        // Equal bytes do not prove that the file was left alone. The time does: it was set an hour
        // back, so writing the same text again would move it. Code 0 is exempt because there a
        // write is expected.
        if (before && row.code != 0) {
            EXPECT_EQ(QFileInfo(path).lastModified(), *before);
        }
    }
}

// The three members share one run and differ in the EditType letter given to the window and in the
// name reported to the host. The caption comes from the file name without its folder.
TEST_F(EditorRunsTest, TheThreeFileMembersOpenTheirModeAndCaption)
{
    static const struct {
        const char* event;
        void (W::*member)(const QString&, bool);
        const char* editType;
        const char* file;
    } rows[] = {
        {"EditHTMLFile", &W::EditHTMLFile, "H", "a.html"},
        {"EditCSSFile", &W::EditCSSFile, "C", "b.css"},
        {"EditASCIIFile", &W::EditASCIIFile, "A", "c.txt"},
    };
    control->setEditTop(1200);
    control->setEditLeft(1500);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.event);
        const QString path = dir.file(QString::fromLatin1(row.file));
        writeAll(path, "body");
        log.entries.clear();
        QString editType;
        QString caption;
        QStringList saveButtons;
        bool fullEdit = false;
        // By value: gcc 12 with UBSan reads the object of this call through
        // a pointer to member only on the branch of a virtual member and
        // calls the others on a stale register.
        run([target = control, member = row.member, path] { (target->*member)(path, true); },
            [&](F& window) {
                editType = window.EditType;
                caption = window.Caption();
                fullEdit = window.FullEdit;
                // Starts at the second button; the first is left out of this check. isHidden asks
                // whether the button itself was hidden, so the answer does not depend on its
                // parents being shown.
                for (QPushButton* button : window.cmdSave.mid(1)) {
                    if (!button->isHidden()) {
                        saveButtons << button->text();
                    }
                }
                window.cmdOK->click();
            });
        EXPECT_EQ(editType, QString::fromLatin1(row.editType));
        EXPECT_EQ(caption, u"Edit - "_s + QString::fromLatin1(row.file));
        EXPECT_TRUE(fullEdit);
        EXPECT_EQ(saveButtons, (QStringList{u"Save"_s, u"As..."_s}));
        const QString event = QString::fromLatin1(row.event);
        // The event carries 0 while the code after the call is 1, since the text was confirmed
        // unchanged. A host reading the code in its DialogClose handler does not see the final
        // outcome of a file run.
        EXPECT_EQ(dialogEvents(),
                  (QStringList{u"DialogOpen "_s + event, u"DialogClose "_s + event + u" 0"_s}));
        EXPECT_EQ(control->EditFileReturn(), 1);
    }
}

TEST_F(EditorRunsTest, FileAddressesAreDecodedAndPlainPathsUsedAsGiven)
{
    static const struct {
        const char* name;
        const char* address; // %1 the test folder
        const char* edited;
        const char* untouched;
    } rows[] = {
        {"file address", "file://%1/a%20b.html", "a b.html", "a%20b.html"},
        {"file address in capitals", "FILE://%1/a%20b.html", "a b.html", "a%20b.html"},
        {"plain path", "%1/a%20b.html", "a%20b.html", "a b.html"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QString edited = dir.file(QString::fromLatin1(row.edited));
        const QString untouched = dir.file(QString::fromLatin1(row.untouched));
        writeAll(edited, "old");
        writeAll(untouched, "old");
        QString caption;
        run([&] { control->EditHTMLFile(QString::fromLatin1(row.address).arg(dir.path())); },
            [&](F& window) {
                caption = window.Caption();
                okWith(u"new"_s)(window);
            });
        EXPECT_EQ(control->EditFileReturn(), 0);
        EXPECT_EQ(caption, u"Edit - "_s + QString::fromLatin1(row.edited));
        EXPECT_EQ(readAll(edited), "new");
        EXPECT_EQ(readAll(untouched), "old");
        // The control keeps the decoded path after the run, not the address it was called with.
        EXPECT_EQ(Access::editFilePath(*control), edited);
    }
}

// Once SavePath has changed, OK compares the text with the new file and writes there. In the first
// row b.html already holds the text, giving 1; in the second the text moves on to "two", giving 0.
// The file first opened must keep its bytes and its time in every row.
TEST_F(EditorRunsTest, SaveAsInARunMovesTheWriteBackToTheNewFile)
{
    static const struct {
        const char* name;
        const char* start;
        const char* savedAs; // what the Save As wrote; nullptr: it wrote nothing
        const char* edit;    // the text after the Save As; nullptr: none
        qint32 code;
        const char* newFile; // nullptr: none
    } rows[] = {
        {"unchanged after the Save As", "<P>one</P>", "<P>one</P>", nullptr, 1, "<P>one</P>"},
        {"changed after the Save As", "<P>one</P>", "<P>one</P>", "<P>two</P>", 0, "<P>two</P>"},
        // A target that cannot be read back counts as different, whatever
        // the text is.
        {"target not readable", "!1xcde", nullptr, nullptr, 0, "!1xcde"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        quarntest::TempDir folder;
        const QString first = folder.file(u"a.html"_s);
        const QString second = folder.file(u"b.html"_s);
        writeAll(first, row.start);
        // Ages the first file, so that even a write of identical bytes to it would be noticed
        // below.
        const QDateTime before = ageFile(first);
        run([&] { control->EditHTMLFile(first); },
            [&](F& window) {
                // As the window's Save As leaves it.
                if (row.savedAs != nullptr) {
                    writeAll(second, row.savedAs);
                }
                // Set directly, without clicking the window's own button, so no file dialog has to
                // be scripted. In the last row b.html does not exist at this point.
                window.SavePath = second;
                if (row.edit != nullptr) {
                    window.rtfFragment->setText(QString::fromLatin1(row.edit));
                }
                window.cmdOK->click();
            });
        EXPECT_EQ(control->EditFileReturn(), row.code);
        EXPECT_EQ(Access::editFilePath(*control), second);
        EXPECT_EQ(readAll(first), QByteArray(row.start));
        EXPECT_EQ(QFileInfo(first).lastModified(), before);
        EXPECT_EQ(readAll(second), QByteArray(row.newFile));
    }
}

// Fails the write-back through a file size limit and follows the rescue: one message, then a save
// dialog, then the text in the chosen file. The run still ends with 8, because the file it was
// asked to edit was not written.
TEST_F(EditorRunsTest, AFailedWriteBackOffersTheSaveDialogForTheText)
{
    const QString path = dir.file(u"a.html"_s);
    const QString elsewhere = dir.file(u"rescued.html"_s);
    writeAll(path, "old");
    // One byte per character in Latin-1, so 4096 bytes against a limit of 1024: the write-back
    // cannot fit.
    const QString text(4096, u'x');
    std::optional<quarntest::FileSizeLimit> limit;
    dialogs.onFileDialog = [&](const platform::FileDialogRequest&) {
        // The limit is lifted when the save dialog is asked for, after the write-back has failed.
        // If it stayed, the rescue file would run into it as well.
        limit.reset();
        return std::optional<QString>(elsewhere);
    };
    run([&] { control->EditHTMLFile(path); },
        [&](F& window) {
            // No room for the write-back only.
            limit.emplace(1024);
            // The limit is set just before OK, once the file has been loaded and the window is up,
            // so nothing earlier is affected by it.
            okWith(text)(window);
        });
    // Needed when the save dialog was not reached; the limit would otherwise still apply to the
    // rest of the test.
    limit.reset();

    EXPECT_EQ(control->EditFileReturn(), 8);
    EXPECT_EQ(messages(), QStringList{u"Can't write Help File [%1]."_s.arg(shortened(path))});
    ASSERT_EQ(dialogs.fileDialogs.size(), 1);
    const platform::FileDialogRequest& asked = dialogs.fileDialogs.first();
    EXPECT_EQ(asked.mode, platform::FileDialogRequest::Save);
    EXPECT_EQ(asked.title, u"Choose the Save File"_s);
    EXPECT_EQ(asked.filter, u"HTML Files|*.html; *.htm|Text Files|*.txt|AllFiles|*.*"_s);
    EXPECT_EQ(asked.defaultExt, u"html"_s);
    EXPECT_EQ(readAll(elsewhere), text.toLatin1());
    // The failed write must leave the old content whole, neither emptied nor cut off at the limit.
    EXPECT_EQ(readAll(path), "old");
}

// Calls the rescue directly, without an editor window, and checks its result for each way the save
// dialog can end. True means that the text reached the chosen file.
TEST_F(EditorRunsTest, TheWriteRescueAsksOnceAndNeverOverwritesUnasked)
{
    constexpr qint32 yes = platform::ResultYes;
    constexpr qint32 no = platform::ResultNo;
    // After the first message; %1 the chosen path, %2 the test folder.
    const QStringList overwrite{u"File [%1] exists. Overwrite?"_s};
    // The directory is named with its trailing slash: for none/new.html in folder /tmp/x the
    // message holds [/tmp/x/none/].
    const QStringList noFolder{
        u"Fragment can't be saved to File [%1] - Directory [%2/none/] does not exist."_s};
    const struct {
        const char* name;
        const char* chosen; // nullptr: cancelled
        const char* existing;
        qint32 answer; // to the overwrite question
        bool saved;
        const char* afterChosen;
        QStringList messages;
    } rows[] = {
        {"cancelled", nullptr, nullptr, 0, false, nullptr, {}},
        {"a new file", "new.html", nullptr, 0, true, "text", {}},
        {"an existing file, Yes", "old.html", "old", yes, true, "text", overwrite},
        {"an existing file, No", "old.html", "old", no, false, "old", overwrite},
        {"a folder that does not exist", "none/new.html", nullptr, 0, false, nullptr, noFolder},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        quarntest::TempDir folder;
        const QString chosen =
            row.chosen ? folder.file(QString::fromLatin1(row.chosen)) : QString();
        if (row.existing != nullptr) {
            writeAll(chosen, row.existing);
        }
        dialogs.messageBoxes.clear();
        dialogs.fileDialogs.clear();
        dialogs.onFileDialog = [&](const platform::FileDialogRequest&) {
            // No value stands for a cancelled dialog, which is different from a chosen path that
            // turns out to be unusable.
            return row.chosen ? std::optional<QString>(chosen) : std::nullopt;
        };
        dialogs.onMessageBox = [&](const platform::MessageBoxRequest&) {
            // The same answer goes to every box of the row, so in the overwrite rows the opening
            // "Can't write" message gets Yes or No too. Just the second box, the overwrite
            // question, is meant to react to it.
            return row.answer != 0 ? row.answer : qint32(platform::ResultOK);
        };
        const QString failed = u"/nowhere/a.html"_s;
        EXPECT_EQ(Access::editWriteRescue(*control, failed, u"text"_s), row.saved);
        QStringList expected{u"Can't write Help File [%1]."_s.arg(shortened(failed))};
        for (const QString& message : row.messages) {
            expected << filled(message, chosen, folder.path());
        }
        EXPECT_EQ(messages(), expected);
        // After No, or after a folder that does not exist, the save dialog is not offered again;
        // the rescue ends with false.
        EXPECT_EQ(dialogs.fileDialogs.size(), 1);
        if (row.chosen != nullptr) {
            if (row.afterChosen == nullptr) {
                EXPECT_FALSE(QFileInfo::exists(chosen));
            } else {
                EXPECT_EQ(readAll(chosen), QByteArray(row.afterChosen));
            }
        }
    }
}

// Checks where a file run opens while EditTop is -1, and that the rectangle at closing becomes the
// place of the next run. The start is the host's answer, or the control's own place, plus the
// offsets of the browser, the toolbar and the edit button.
TEST_F(EditorRunsTest, FileRunsOpenUnderTheToolbarUntilTheyHaveAPlace)
{
    // The control stands off its form's corner, so that the silent host's
    // place is not the corner.
    control->move(200, 60);
    // Top and left of a named child through the platform's Control wrapper, each taken as 0 where
    // the wrapper has no value.
    const auto twips = [this](const char* name) {
        const platform::Control place(child<QWidget>(*control, name));
        return std::pair(place.Top().value_or(0), place.Left().value_or(0));
    };
    const auto [browserTop, browserLeft] = twips("picBrowser");
    const auto [toolbarTop, toolbarLeft] = twips("picToolbar");
    const float toolbarHeight =
        platform::Control(child<QWidget>(*control, "picToolbar")).Height().value_or(0);
    const float editLeft = twips("cmdEdit").second;
    // Where the control itself stands for a silent host.
    qint32 ownTop = 0;
    qint32 ownLeft = 0;
    // hostPosition is still empty here, so the handler leaves both values alone and the call
    // yields the place used for a silent host. It must come before the loop, which fills in an
    // answer.
    Access::dialogPosition(*control, ownTop, ownLeft, kMarker);

    static const struct {
        const char* name;
        std::optional<std::pair<qint32, qint32>> host;
    } rows[] = {
        {"host answers", std::pair(2400, 3600)},
        {"host silent", std::nullopt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        hostPosition = row.host;
        const qint32 top = row.host ? row.host->first : ownTop;
        const qint32 left = row.host ? row.host->second : ownLeft;
        // The window opens 120 below the toolbar's lower edge and 1200 left of the edit button.
        // With a host answer of 2400 and 3600, the top is 2400 plus both tops, the toolbar's
        // height and 120. The sum is rounded once, at the end.
        const qint32 expectedTop = qRound(top + browserTop + toolbarTop + toolbarHeight + 120);
        const qint32 expectedLeft = qRound(left + browserLeft + toolbarLeft + editLeft - 1200);
        const QString path = dir.file(u"a.html"_s);
        writeAll(path, "text");
        // Top -1 marks the run as having no place, and the 500 for Left must then be ignored: the
        // expected left does not contain it. Both are set again per row because the previous row's
        // runs left a place behind.
        control->setEditTop(-1);
        control->setEditLeft(500);
        log.entries.clear();

        QString opened;
        QString closed;
        run([&] { control->EditHTMLFile(path); },
            [&](F& window) {
                // Top first here, unlike rectangle(); the expected string below uses the same
                // order.
                opened = u"%1 %2"_s.arg(window.Top()).arg(window.Left());
                window.setTop(3000);
                window.setLeft(1500);
                window.setWidth(window.Width() + 900);
                window.setHeight(window.Height() + 600);
                // Read back from the window after all four values were changed, so the comparison
                // holds even if the window adjusts a number it is given.
                closed = rectangle(window);
                window.close();
            });
        EXPECT_EQ(opened, u"%1 %2"_s.arg(expectedTop).arg(expectedLeft));
        EXPECT_EQ(log.starting(u"GetControlPosition"_s),
                  QStringList{u"GetControlPosition %1"_s.arg(kMarker)});
        // The window was closed without OK, yet its rectangle is kept: place and size do not
        // depend on the outcome.
        EXPECT_EQ(u"%1 %2 %3 %4"_s.arg(control->EditLeft())
                      .arg(control->EditTop())
                      .arg(control->EditWidth())
                      .arg(control->EditHeight()),
                  closed);

        // The next run opens where this one closed, without asking the host.
        log.entries.clear();
        QString reopened;
        run([&] { control->EditHTMLFile(path); },
            [&](F& window) {
                reopened = rectangle(window);
                window.close();
            });
        EXPECT_EQ(reopened, closed);
        EXPECT_TRUE(log.starting(u"GetControlPosition"_s).isEmpty());
    }
}

// The text, the font, the directory and the action flag come back to the caller on OK alone, while
// the font option follows the window even on cancel. OK gives code 1 whether or not the text
// changed, unlike a file run, and DialogClose already reads the final code.
TEST_F(EditorRunsTest, FragmentRunsTakeTheirResultsOnlyOnOK)
{
    static const struct {
        const char* name;
        User user;
        const char* result;
        const char* fontFace;
        const char* directory;
        bool action;
        qint32 code;
        // The option takes the window's last value back, OK or not.
        const char* optionFace;
    } rows[] = {
        {"cancel",
         [](F& window) {
             // Pressing the action button is recorded by the control when the run ends with OK;
             // this row presses it, cancels, and must still read false.
             window.cmdAction->click();
             window.rtfFragment->setText(u"<B>changed</B>"_s);
             window.ReturnFontFace = u"Courier"_s;
             window.close();
         },
         "<B>in</B>", "Verdana", "/frag/", false, 2, "Courier"},
        {"OK",
         [](F& window) {
             window.cmdAction->click();
             window.ReturnFontFace = u"Courier"_s;
             window.ReturnDirectoryFragment = u"/other/"_s;
             okWith(u"<B>changed</B>"_s)(window);
         },
         "<B>changed</B>", "Courier", "/other/", true, 1, "Courier"},
        {"OK unchanged", ok, "<B>in</B>", "Verdana", "/frag/", false, 1, "Verdana"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Set again for each row, since a run writes the window's last face into the option. In
        // the cancel row it goes from Arial to Courier, while the caller's own FontFace stays
        // Verdana.
        control->setEditHTMLFontFace(u"Arial"_s);
        QString FontFace = u"Verdana"_s;
        QString FontSize = u"+1"_s;
        QString FontColour = u"red"_s;
        QString Directory = u"/frag/"_s;
        QString caption;
        QString startFace;
        QString result;
        log.entries.clear();
        run(
            [&] {
                // The last four arguments go in as start values and are passed by reference, so
                // they are also where the results arrive.
                result = control->DialogHTMLFragment(u"<B>in</B>"_s, 1500, 1800, FontFace, FontSize,
                                                     FontColour, Directory);
            },
            [&](F& window) {
                caption = window.Caption();
                // Taken before the row's user runs, because that user may change the face.
                startFace = window.ReturnFontFace;
                row.user(window);
            });
        EXPECT_EQ(result, QString::fromLatin1(row.result));
        EXPECT_EQ(FontFace, QString::fromLatin1(row.fontFace));
        EXPECT_EQ(FontSize, u"+1"_s);
        EXPECT_EQ(FontColour, u"red"_s);
        EXPECT_EQ(Directory, QString::fromLatin1(row.directory));
        EXPECT_EQ(control->EditActionPressed(), row.action);
        EXPECT_EQ(control->EditHTMLActionPressed(), row.action);
        EXPECT_EQ(control->EditFileReturn(), row.code);
        EXPECT_EQ(caption, u"Create HTML Fragment"_s);
        // The caller's font beats the option.
        EXPECT_EQ(startFace, u"Verdana"_s);
        EXPECT_EQ(control->EditHTMLFontFace(), QString::fromLatin1(row.optionFace));
        EXPECT_EQ(dialogEvents(), (QStringList{u"DialogOpen Fragment"_s,
                                               u"DialogClose Fragment %1"_s.arg(row.code)}));
    }
}

// Top, Left, Height and Width are both input and output, and come back on cancel as well; the text
// follows OK. On cancel the result is the text passed in. An empty title is used as it is and not
// replaced by a default caption.
TEST_F(EditorRunsTest, TheFullFragmentRunHandsBackItsRectangleAlsoOnCancel)
{
    static const struct {
        const char* name;
        const char* title;
        User user;
        const char* result;
    } rows[] = {
        {"cancel, empty title", "", cancel, "in"},
        {"OK, a title", "Page Text", okWith(u"out"_s), "out"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        qint32 Top = 1200;
        qint32 Left = 1500;
        qint32 Height = 8000;
        qint32 Width = 9000;
        QString opened;
        QString caption;
        QString closed;
        QString result;
        run(
            [&] {
                result = control->DialogHTMLFragmentFull(u"in"_s, Top, Left, Height, Width, true,
                                                         QString::fromLatin1(row.title));
            },
            [&](F& window) {
                opened = rectangle(window);
                caption = window.Caption();
                window.setTop(2000);
                window.setLeft(2500);
                window.setWidth(9900);
                // Top, left and width have been changed by now, the height has not, so the last
                // number shows that an untouched value comes back too.
                closed = rectangle(window);
                row.user(window);
            });
        EXPECT_EQ(opened, u"1500 1200 9000 8000"_s);
        EXPECT_EQ(caption, QString::fromLatin1(row.title));
        EXPECT_EQ(result, QString::fromLatin1(row.result));
        EXPECT_EQ(u"%1 %2 %3 %4"_s.arg(Left).arg(Top).arg(Width).arg(Height), closed);
    }
}

// The first run takes its size from the EditWidth and EditHeight options, the second from the
// first window at closing. The place is taken from the arguments both times, top before left.
TEST_F(EditorRunsTest, TheHelpPageEditorReusesTheLastSizeButNotThePlace)
{
    control->setEditWidth(12000);
    control->setEditHeight(9000);
    QString first;
    QString closed;
    run([&] { Access::helpPageEdit(*control, u"page"_s, 900, 1000, u"Edit - home.html"_s); },
        [&](F& window) {
            first = rectangle(window);
            EXPECT_EQ(window.Caption(), u"Edit - home.html"_s);
            window.setWidth(9500);
            window.setHeight(8500);
            closed = rectangle(window);
            window.close();
        });
    // Arguments 900 and 1000 are top and left, so the rectangle starts "1000 900"; 12000 and 9000
    // are the options.
    EXPECT_EQ(first, u"1000 900 12000 9000"_s);
    const QStringList closedParts = closed.split(u' ');
    // The remembered rectangle has the same order as rectangle(): left, top, width, height.
    EXPECT_EQ(Access::helpEditorRectangle(*control),
              (QList<qint32>{closedParts[0].toInt(), closedParts[1].toInt(), closedParts[2].toInt(),
                             closedParts[3].toInt()}));

    // Smaller than the options: the last size is set as it was.
    QString second;
    QString caption;
    // A null caption makes the window fall back to "Create HTML Fragment", the caption of an
    // ordinary fragment run.
    run([&] { Access::helpPageEdit(*control, u"page"_s, 1300, 1400, QString()); },
        [&](F& window) {
            second = rectangle(window);
            caption = window.Caption();
            window.close();
        });
    EXPECT_EQ(second, u"1400 1300 "_s + closedParts[2] + u' ' + closedParts[3]);
    EXPECT_EQ(caption, u"Create HTML Fragment"_s);
}

// Starts a fragment run and a file run from within the user callback, while the outer window is
// still up. Both must return at once: the fragment run with its input text, the file run with code
// 8 and its file untouched.
TEST_F(EditorRunsTest, ARunIsRefusedWhileTheEditorWindowIsOpen)
{
    const QString path = dir.file(u"a.html"_s);
    writeAll(path, "old");
    static const struct {
        const char* name;
        bool fileRun;
    } outer[] = {{"inside a fragment run", false}, {"inside a file run", true}};
    for (const auto& row : outer) {
        SCOPED_TRACE(row.name);
        QString fragment;
        qint32 fileCode = -1;
        int editors = 0;
        log.entries.clear();
        run(
            [&] {
                if (row.fileRun) {
                    // outer.txt does not exist, yet run() demands a window, so the test relies on
                    // the omitted second argument letting a new file through.
                    control->EditASCIIFile(dir.file(u"outer.txt"_s));
                } else {
                    control->DialogHTMLFragment(u"outer"_s, 1000, 1000);
                }
            },
            [&](F& window) {
                fragment = control->DialogHTMLFragment(u"inner"_s, 1000, 1000);
                control->EditHTMLFile(path);
                // Read while the outer window is open, because the outer run sets the code again
                // when it ends.
                fileCode = control->EditFileReturn();
                for (QWidget* widget : QApplication::topLevelWidgets()) {
                    // Counts every editor among the top-level widgets, hidden ones included, so a
                    // second window that was created but not shown would also be found.
                    editors += qobject_cast<F*>(widget) != nullptr ? 1 : 0;
                }
                window.close();
            });
        EXPECT_EQ(fragment, u"inner"_s);
        EXPECT_EQ(fileCode, 8);
        EXPECT_EQ(editors, 1);
        EXPECT_EQ(readAll(path), "old");
        // The single entry belongs to the outer run; a refused run raises no DialogOpen and, as
        // the next check shows, no message box.
        EXPECT_EQ(log.starting(u"DialogOpen"_s).size(), 1);
        EXPECT_TRUE(messages().isEmpty());
    }
}

} // namespace
