/*
 * Drives the editor window's load and save buttons against real files in a temporary folder, with
 * scripted answers in place of file dialogs and message boxes. A test puts the path to pick into
 * `chosen`, clicks a button, then compares the recorded requests, the message texts, the bytes on
 * disk and the window's own fields. The script reads `chosen` only when a dialog opens, so it must
 * be set before the click. Recorded requests pile up during a test, so a loop that counts them
 * clears them first.
 */
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/EditBox.h"
#include "platform/forms/Metrics.h"
#include "tests/support/ScriptedDialogs.h"
#include "tests/webhelp/editor/EditorWindowSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

namespace quarntest {
namespace {

using platform::FileDialogRequest;
using platform::MessageBoxRequest;

// Compared as a whole string, so even the space after the semicolon counts. Loading expects it for
// "H" only, saving expects it in every mode tested.
constexpr char kHTMLFilter[] = "HTML Files|*.html; *.htm|Text Files|*.txt|AllFiles|*.*";

class EditorFilesTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // usable folder.
        ASSERT_TRUE(folder.isValid());
        window.setTop(600);
        window.setLeft(3000);
        // Comes back as the start of the expected captions, "Files Test Error" and "Files Test
        // Query".
        window.ProgramName = QStringLiteral("Files Test");
        dialogs.onFileDialog = [this](const FileDialogRequest&) { return chosen; };
    }
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    // Replaces whatever the file held, and without the Text flag no line ending is translated, so
    // CRLF input reaches the disk as given. The data is flushed when `out` goes out of scope. A
    // failed open ends only this helper; the calling test carries on.
    void writeBytes(const QString& file, const QByteArray& bytes)
    {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // A file that can't be opened yields "(missing)", which lets a table row expect absence as a
    // plain value and keeps it apart from an empty file.
    QByteArray bytesOf(const QString& file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("(missing)");
    }
    // A file run's window: "Save" writes to SavePath, "As..." asks.
    void fileRun(const QString& savePath)
    {
        window.SaveSaveAs = true;
        window.SavePath = savePath;
        window.activate();
    }
    // Joins caption and text, so one string checks both: caption "Files Test Error" and text "File
    // [x] does not exist." give "Files Test Error: File [x] does not exist."
    QStringList messages() const
    {
        QStringList texts;
        for (const MessageBoxRequest& request : dialogs.messageBoxes) {
            texts << request.caption + QStringLiteral(": ") + request.text;
        }
        return texts;
    }
    // The screen position, in pixels, of a dialog placed under `button`.
    QPoint under(QPushButton* button)
    {
        qint32 top = 0;
        qint32 left = 0;
        // Fills top first, then left, both in twips, while QPoint wants x first; hence the swapped
        // order in the return.
        window.dialogPosition(button, top, left);
        return {platform::Metrics::twipsToPixelsX(left), platform::Metrics::twipsToPixelsY(top)};
    }

    // Members are destroyed in reverse order: the window goes first, while the script and the
    // folder still exist, and the folder is deleted from disk last.
    QTemporaryDir folder;
    ScriptedDialogs dialogs;
    std::optional<QString> chosen; // none: cancelled
    EditorWindow window;
};

TEST_F(EditorFilesTest, LoadAsksForAFileByTheModesFilterAndInsertsItsText)
{
    struct Row {
        const char* editType;
        const char* filter;
    };
    const Row rows[] = {
        {"H", kHTMLFilter},
        {"C", "CSS Files|*.css|Text Files|*.txt|AllFiles|*.*"},
        {"A", "Text Files|*.txt|AllFiles|*.*"},
    };
    writeBytes(path("part.txt"), "XY");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.editType);
        dialogs.fileDialogs.clear();
        window.EditType = QString::fromLatin1(row.editType);
        window.DirectoryFragment = folder.path();
        // A load overwrites this field with the full chosen path, so it is set again for each row;
        // otherwise the second row would be offered part.txt.
        window.FilePathLoadSave = QStringLiteral("last.txt");
        chosen = path("part.txt");
        // The brackets mark the selection. Loading "XY" replaces "bc" and leaves the caret behind
        // the new text, which gives "aXY|d".
        setMarked(*window.rtfFragment, QStringLiteral("a[bc]d"));
        window.cmdLoad->click();

        ASSERT_EQ(dialogs.fileDialogs.size(), 1);
        const FileDialogRequest& asked = dialogs.fileDialogs.first();
        EXPECT_EQ(asked.mode, FileDialogRequest::Open);
        EXPECT_EQ(asked.title, "Choose File to Load");
        EXPECT_EQ(asked.filter, row.filter);
        EXPECT_EQ(asked.filterIndex, 1);
        EXPECT_EQ(asked.fileName, "last.txt");
        EXPECT_EQ(asked.directory, folder.path());
        EXPECT_EQ(asked.owner.position, under(window.cmdLoad));

        expectMarked(*window.rtfFragment, QStringLiteral("aXY|d"));
        EXPECT_EQ(window.FilePathLoadSave, path("part.txt"));
        // The returned folder ends in a slash, although DirectoryFragment was given without one.
        EXPECT_EQ(window.ReturnDirectoryFragment, folder.path() + QLatin1Char('/'));
        EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
    }
}

// A picked file is remembered even when loading it fails: both failing rows expect its path and
// folder in the window's fields. Only cancelling keeps the earlier values.
TEST_F(EditorFilesTest, ALoadThatFindsNoTextSaysSoAndChangesNoText)
{
    writeBytes(path("empty.html"), "");
    struct Row {
        const char* name;
        std::optional<QString> chosen;
        QString message;      // "" for none
        QString loadPath;     // FilePathLoadSave afterwards
        QString returnFolder; // ReturnDirectoryFragment afterwards
    };
    const QString folderPath = folder.path() + QLatin1Char('/');
    const Row rows[] = {
        {"cancelled", std::nullopt, "", "before.html", "kept/"},
        {"a missing file", path("gone.html"),
         "Files Test Error: File [" + path("gone.html") + "] does not exist.", path("gone.html"),
         folderPath},
        {"an empty file", path("empty.html"),
         "Files Test Error: Fragment can't be read from File [" + path("empty.html") + "].",
         path("empty.html"), folderPath},
    };
    window.EditType = QStringLiteral("H");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        dialogs.messageBoxes.clear();
        window.FilePathLoadSave = QStringLiteral("before.html");
        window.ReturnDirectoryFragment = QStringLiteral("kept/");
        chosen = row.chosen;
        setMarked(*window.rtfFragment, QStringLiteral("a[b]c"));
        window.cmdLoad->click();
        // The selection must survive as well as the text. A load that removed the selected "b"
        // before finding the file unusable would leave "ac".
        expectMarked(*window.rtfFragment, QStringLiteral("a[b]c"));
        // An empty message stands for no box at all, hence the empty list and not a list holding
        // one empty string.
        EXPECT_EQ(messages(), row.message.isEmpty() ? QStringList() : QStringList{row.message});
        EXPECT_EQ(window.FilePathLoadSave, row.loadPath);
        EXPECT_EQ(window.ReturnDirectoryFragment, row.returnFolder);
    }
    // A mode without a filter asks nothing.
    dialogs.fileDialogs.clear();
    window.EditType = QStringLiteral("X");
    window.cmdLoad->click();
    EXPECT_TRUE(dialogs.fileDialogs.isEmpty());
}

TEST_F(EditorFilesTest, SaveOfAFileRunWritesWithoutAskingAndSaveAsAlwaysAsks)
{
    const QString target = path("page.html");
    writeBytes(target, "old");
    {
        SCOPED_TRACE("Save of a file run");
        fileRun(target);
        window.rtfFragment->setText(QStringLiteral("new text"));
        window.cmdSave[1]->click();
        EXPECT_EQ(bytesOf(target), "new text");
        EXPECT_TRUE(dialogs.fileDialogs.isEmpty());
        EXPECT_TRUE(dialogs.messageBoxes.isEmpty());

        // The message must name the missing folder, with its trailing slash. SavePath changes
        // after activate(), so the click has to use its current value.
        const QString lost = path("gone/page.html");
        window.SavePath = lost;
        window.cmdSave[1]->click();
        EXPECT_EQ(messages(),
                  QStringList{"Files Test Error: Fragment can't be saved to File [" + lost +
                              "] - Directory [" + path("gone/") + "] does not exist."});
        EXPECT_TRUE(dialogs.fileDialogs.isEmpty()) << "a failed Save offers no other file";
    }
    struct Row {
        const char* name;
        bool saveSaveAs;
        // Index into cmdSave. Element 1 is "Save" in a file run but "Save As..." otherwise, so the
        // first row shows that SavePath alone doesn't stop the question.
        int element;
    };
    const Row rows[] = {
        {"a fragment's Save As... with SavePath set", false, 1},
        {"As... of a file run", true, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorWindow fresh;
        fresh.setTop(600);
        fresh.setLeft(3000);
        fresh.SaveSaveAs = row.saveSaveAs;
        fresh.SavePath = target;
        fresh.DirectoryFragment = folder.path();
        fresh.activate();
        dialogs.fileDialogs.clear();
        // Cancelling ends the run at the request, so nothing is written and SavePath has to stay
        // as it was.
        chosen = std::nullopt;
        fresh.cmdSave[row.element]->click();
        ASSERT_EQ(dialogs.fileDialogs.size(), 1);
        const FileDialogRequest& asked = dialogs.fileDialogs.first();
        EXPECT_EQ(asked.mode, FileDialogRequest::Save);
        EXPECT_EQ(asked.title, "Choose the Save File");
        // The name box shows the current file's name; the dialog starts in
        // DirectoryFragment.
        EXPECT_EQ(asked.fileName, "page.html");
        EXPECT_EQ(asked.directory, folder.path());
        EXPECT_FALSE(asked.confirmOverwrite) << "the editor asks itself";
        // Worked out here because under() measures the fixture's window, not `fresh`.
        qint32 top = 0;
        qint32 left = 0;
        fresh.dialogPosition(fresh.cmdSave[row.element], top, left);
        EXPECT_EQ(asked.owner.position, QPoint(platform::Metrics::twipsToPixelsX(left),
                                               platform::Metrics::twipsToPixelsY(top)));
        EXPECT_EQ(fresh.SavePath, target) << "cancelled";
    }
}

TEST_F(EditorFilesTest, SaveAsOffersHTMLInEveryModeAndTakesTheFileOnlyOnceWritten)
{
    const QString existing = path("there.html");
    writeBytes(existing, "old");
    struct Row {
        const char* name;
        const char* editType;
        QString chosen;
        qint32 answer;    // to the overwrite question
        QByteArray bytes; // of the chosen file afterwards
        QStringList messages;
        bool taken; // SavePath, folder and caption
    };
    const QString missingFolder = path("no/such/new.html");
    // Rows that expect no question still carry an answer; in the failed write it goes to the error
    // box.
    const Row rows[] = {
        {"a new file in style-sheet mode",
         "C",
         path("new.html"),
         platform::ResultYes,
         "text",
         {},
         true},
        {"a new file in text mode", "A", path("new2.html"), platform::ResultYes, "text", {}, true},
        {"overwrite answered No",
         "H",
         existing,
         platform::ResultNo,
         "old",
         {"Files Test Query: File [" + existing + "] exists. Overwrite?"},
         false},
        {"overwrite answered Yes",
         "H",
         existing,
         platform::ResultYes,
         "text",
         {"Files Test Query: File [" + existing + "] exists. Overwrite?"},
         true},
        {"a failed write",
         "H",
         missingFolder,
         platform::ResultYes,
         "(missing)",
         {"Files Test Error: Fragment can't be saved to File [" + missingFolder +
          "] - Directory [" + path("no/such/") + "] does not exist."},
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EditorWindow fresh;
        fresh.setTop(600);
        fresh.setLeft(3000);
        fresh.ProgramName = QStringLiteral("Files Test");
        fresh.EditType = QString::fromLatin1(row.editType);
        fresh.activate();
        // Starting values that no row chooses, so a change to any of the three shows up. After a
        // successful save to there.html the caption must read "Edit - there.html".
        fresh.SavePath = QStringLiteral("/run/target.html");
        fresh.ReturnDirectoryFragment = QStringLiteral("/run/");
        fresh.setCaption(QStringLiteral("Edit - target.html"));
        fresh.rtfFragment->setText(QStringLiteral("text"));
        dialogs.fileDialogs.clear();
        dialogs.messageBoxes.clear();
        chosen = row.chosen;
        dialogs.onMessageBox = [&row](const MessageBoxRequest&) { return row.answer; };
        fresh.cmdSave[1]->click();

        ASSERT_EQ(dialogs.fileDialogs.size(), 1);
        EXPECT_EQ(dialogs.fileDialogs.first().filter, kHTMLFilter);
        EXPECT_EQ(dialogs.fileDialogs.first().defaultExt, "html");
        // After a No the file must still hold "old"; in the failed write "(missing)" shows that no
        // file came into being.
        EXPECT_EQ(bytesOf(row.chosen), row.bytes);
        EXPECT_EQ(messages(), row.messages);
        if (!dialogs.messageBoxes.isEmpty() && row.messages.first().contains("Query")) {
            // With DefaultButton2 the preselected button is No, so pressing Enter by reflex
            // doesn't overwrite the file.
            EXPECT_EQ(dialogs.messageBoxes.first().style,
                      platform::MessageBoxStyle::YesNo + platform::MessageBoxStyle::Question +
                          platform::MessageBoxStyle::DefaultButton2);
        }
        if (row.taken) {
            EXPECT_EQ(fresh.SavePath, row.chosen);
            EXPECT_EQ(fresh.ReturnDirectoryFragment, folder.path() + QLatin1Char('/'));
            EXPECT_EQ(fresh.Caption(), "Edit - " + QFileInfo(row.chosen).fileName());
        } else {
            EXPECT_EQ(fresh.SavePath, "/run/target.html");
            EXPECT_EQ(fresh.ReturnDirectoryFragment, "/run/");
            EXPECT_EQ(fresh.Caption(), "Edit - target.html");
        }
        // Undoes the Yes row's overwrite, so rows don't depend on their order.
        writeBytes(existing, "old");
    }
}

TEST_F(EditorFilesTest, ACRLFFileLoadedAndSavedKeepsItsBytes)
{
    const QByteArray bytes = "<P>one</P>\r\n<P>two</P>\r\n\r\n";
    writeBytes(path("in.html"), bytes);
    window.EditType = QStringLiteral("H");
    window.activate();
    // Empties the box so that the loaded file is all it holds when saved.
    window.rtfFragment->setText(QString());
    chosen = path("in.html");
    window.cmdLoad->click();
    // Loading and saving both ask through the same script, so the answer is switched between the
    // clicks. out.html doesn't exist yet, so no overwrite question is due.
    chosen = path("out.html");
    window.cmdSave[1]->click();
    EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
    EXPECT_EQ(bytesOf(path("out.html")), bytes);
}

// A text file loaded into the box, a letter typed over, and Save: the file
// holds every character as the box does.
TEST_F(EditorFilesTest, SaveWritesEveryCharacterOfTheBox)
{
    window.EditType = QStringLiteral("A");
    // As a file run, Save rewrites out.txt on every pass without asking, though it exists after
    // the first.
    fileRun(path("out.txt"));
    for (const KeptCharacter& c : kKeptCharacters) {
        SCOPED_TRACE(c.name);
        writeBytes(path("in.txt"), withCharacter("xa#b\r\nc", c.character).toUtf8());
        window.rtfFragment->setText(QString());
        chosen = path("in.txt");
        window.cmdLoad->click();
        // Selects the leading "x" so the typed key replaces it with "y". The save then covers an
        // edited text, not just a loaded one.
        window.rtfFragment->setSelStart(0);
        window.rtfFragment->setSelLength(1);
        typeKey(*window.rtfFragment, Qt::Key_Y);
        window.cmdSave[1]->click();
        EXPECT_EQ(bytesOf(path("out.txt")), withCharacter("ya#b\r\nc", c.character).toUtf8());
    }
    // Messages aren't cleared between passes, so this one check covers them all.
    EXPECT_EQ(messages(), QStringList());
}

} // namespace
} // namespace quarntest
