/*
 * Drives the dialog that keeps HTML inserts as files of a folder, and checks both what it shows
 * and what ends up on disk. The fixture gives each test a temporary folder with known files, and
 * the test plays the user in a script that runs while the dialog is up. What is checked is how
 * list row, content box and file belong together: choosing a row loads its file, and Save Changes
 * writes the box back and becomes the new base for comparison. A name dialog opened from a script
 * is modal, so its answer has to be set up before the click that opens it. Message boxes are
 * recorded by the host, and the tests compare that record with what they expect.
 */
#include "platform/forms/EditBox.h"
#include "tests/webhelp/dialogs/DialogTestHost.h"
#include "tests/webhelp/dialogs/InsertTyping.h"
#include "tests/webhelp/dialogs/ListClicks.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsert.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsertFile.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsertNew.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::Control;
using quarntest::DialogTestHost;
using quarntest::listRows;
using quarntest::typeContent;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;

// Plain ASCII, so the same constant can be compared both with the box's text and with the bytes of
// the saved file.
constexpr char kPlaceholder[] = "<!-- Put a Suitable Comment Here -->";

// Answers the name dialog that the next step opens: types `name` and
// presses OK; when the dialog stays open (a refused name), presses Cancel.
// `seen` looks at the dialog first.
void answerName(const QString& name,
                const std::function<void(frmQuarn2011WebHelpInsertNew&)>& seen = {})
{
    // This only registers the answer and returns; the answer runs later, inside the click that
    // opens the dialog. That is why name and seen are captured by value: the caller's arguments
    // may be gone by then.
    quarntest::whenModalShows([name, seen](QWidget* modal) {
        auto* dialog = qobject_cast<frmQuarn2011WebHelpInsertNew*>(modal);
        ASSERT_NE(dialog, nullptr);
        if (seen) {
            seen(*dialog);
        }
        dialog->txtName->setText(name);
        dialog->cmdOK->click();
        // An accepted name has closed the dialog by now. A refused one leaves it open, and without
        // the Cancel its modal loop would never hand control back to the click that opened it.
        if (dialog->isVisible()) {
            dialog->cmdCancel->click();
        }
    });
}

// googletest builds a new fixture object for each test, so folder, files and recorded message
// boxes start afresh. Within one test they are shared, so a test that loops over cases has to
// clear the recorded boxes itself and cope with files changed by an earlier case.
class InsertFileDialogTest : public quarntest::DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // A fatal failure directly in SetUp keeps the test body from running, so no test goes on
        // without its folder.
        ASSERT_TRUE(folder.isValid());
        // The two inserts are written in another order than the list shows them and differ in
        // case, and c.txt has an extension the list must leave out. Expected rows are therefore
        // "A", "b".
        writeFile(QStringLiteral("b.html"), "<I>b</I>\r\n");
        writeFile(QStringLiteral("A.html"), "<B>A</B>\r\n");
        writeFile(QStringLiteral("c.txt"), "not an insert");
    }

    QString path(const QString& fileName) const { return folder.filePath(fileName); }
    void writeFile(const QString& fileName, const QByteArray& bytes) const
    {
        // WriteOnly empties a file that is already there. Without the Text flag, "\r\n" reaches
        // the disk as given on every platform, and the destructor closes the file, so its bytes
        // can be read as soon as this returns.
        QFile file(path(fileName));
        // ASSERT returns from this helper alone; the calling test is marked as failed but goes on.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray readFile(const QString& fileName) const
    {
        QFile file(path(fileName));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // QDir::Name without IgnoreCase sorts by case, capitals first: "Quote.html" comes before
    // "b.html". The dialog's list disregards case and shows "b" before "Quote", so expected files
    // and expected rows can differ in order.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files, QDir::Name); }

    // Shows the dialog on the folder; `script` plays the user and the dialog
    // is cancelled after it unless the script closed it.
    void show(frmQuarn2011WebHelpInsertFile& form,
              const std::function<void(frmQuarn2011WebHelpInsertFile&)>& script,
              const QString& selected = QStringLiteral("<U>chosen</U>"))
    {
        // The first callback gives the dialog its folder and selection, the second plays the user.
        // The script may leave the dialog open or close it with OK; an ASSERT that fails in it
        // leaves only the script, so the Cancel below still ends the dialog.
        host.show(
            form,
            [&](frmQuarn2011WebHelpInsertFile& f) {
                f.EditHTMLInsertDirectory = folder.path();
                f.SelectedText = selected;
            },
            [&](frmQuarn2011WebHelpInsertFile& f) {
                script(f);
                if (f.isVisible()) {
                    f.cmdCancel->click();
                }
            });
    }
    QStringList messages() const
    {
        QStringList texts;
        // Texts come in the order the boxes were shown, so comparing with an empty list proves
        // that the dialog asked and reported nothing.
        for (const auto& box : host.dialogs.messageBoxes) {
            texts.append(box.text);
        }
        return texts;
    }

    // Members are destroyed in reverse order, so the host goes before the folder is removed.
    QTemporaryDir folder;
    DialogTestHost host;
};

TEST_F(InsertFileDialogTest, TheListShowsTheHtmlFilesSortedAndTheFirstLockedAndSaved)
{
    frmQuarn2011WebHelpInsertFile form;
    show(form, [](frmQuarn2011WebHelpInsertFile& f) {
        EXPECT_EQ(listRows(f.lisInsert), (QStringList{"A", "b"}));
        EXPECT_EQ(DialogSubs::ListText(f.lisInsert), QStringLiteral("A"));
        // Nobody has chosen a row yet: the dialog itself selects the first one and loads its file.
        // Save Changes is off because box and file are equal, while Rename and Delete need just a
        // current row.
        EXPECT_EQ(f.txtContent->Text(), QStringLiteral("<B>A</B>\r\n"));
        EXPECT_TRUE(f.ContentLocked());
        EXPECT_FALSE(f.cmdSave->isEnabled());
        EXPECT_TRUE(f.cmdRename->isEnabled());
        EXPECT_TRUE(f.cmdDelete->isEnabled());
        // Changing the row in code goes the same way as a user's choice: it loads b.html, which OK
        // then returns as the insert.
        f.lisInsert->setCurrentRow(1);
        EXPECT_EQ(f.txtContent->Text(), QStringLiteral("<I>b</I>\r\n"));
        EXPECT_EQ(f.wrkLastInsert, QStringLiteral("b"));
        f.cmdOK->click();
    });
    EXPECT_TRUE(form.ReturnValue);
    EXPECT_EQ(form.ReturnInsert, QStringLiteral("<I>b</I>\r\n"));
    EXPECT_EQ(messages(), QStringList());
}

// The user's way: a click on a row loads its file, an edit and Save Changes
// write that file; an arrow key loads the next row's file.
TEST_F(InsertFileDialogTest, AClickedRowShowsItsFileAndSaveChangesWritesThere)
{
    writeFile(QStringLiteral("One.html"), "<P>one</P>\r\n");
    // The capital extension checks that listing and saving don't depend on its case: the row reads
    // "Two", yet the bytes must go to Two.HTML.
    writeFile(QStringLiteral("Two.HTML"), "<P>two</P>\r\n");
    frmQuarn2011WebHelpInsertFile form;
    // The script stores what it sees here and the checks follow once the dialog is closed.
    // saveAfterUp starts as true, the opposite of what is expected, so a script that stops early
    // can't pass.
    QString clicked;
    QString afterUp;
    bool saveAfterUp = true;
    show(form, [&](frmQuarn2011WebHelpInsertFile& f) {
        ASSERT_EQ(listRows(f.lisInsert), (QStringList{"A", "b", "One", "Two"}));
        quarntest::clickRow(f.lisInsert, 3);
        clicked = f.txtContent->Text();
        // The box is locked after each load, so typing needs this click first.
        f.cmdAllow->click();
        typeContent(f, QStringLiteral("!"));
        f.cmdSave->click();
        // The key goes to the widget with the focus, which must be the list: from row 3, Up then
        // leads to row 2, "One".
        f.lisInsert->setFocus();
        quarntest::typeKey(&f, Qt::Key_Up);
        afterUp = f.txtContent->Text();
        saveAfterUp = f.cmdSave->isEnabled();
        f.cmdOK->click();
    });
    EXPECT_EQ(clicked, QStringLiteral("<P>two</P>\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("Two.HTML")), QByteArray("<P>two</P>\r\n!"));
    // The neighbour's file has to keep its bytes: the edit belongs to Two.HTML and must not follow
    // the selection to the row chosen afterwards.
    EXPECT_EQ(readFile(QStringLiteral("One.html")), QByteArray("<P>one</P>\r\n"));
    EXPECT_EQ(afterUp, QStringLiteral("<P>one</P>\r\n"));
    EXPECT_FALSE(saveAfterUp);
    EXPECT_EQ(form.ReturnInsert, QStringLiteral("<P>one</P>\r\n"));
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(InsertFileDialogTest, SaveChangesFollowsWhetherTheBoxDiffersFromTheFile)
{
    frmQuarn2011WebHelpInsertFile form;
    show(form, [&](frmQuarn2011WebHelpInsertFile& f) {
        // The box is still locked, so these keys must change nothing. Had they got in, the save
        // below would write "locked" to the file as well.
        typeContent(f, QStringLiteral("locked"));
        EXPECT_FALSE(f.cmdSave->isEnabled());
        f.cmdAllow->click();
        typeContent(f, QStringLiteral("!"));
        EXPECT_TRUE(f.cmdSave->isEnabled());
        f.cmdSave->click();
        // The save makes "<B>A</B>\r\n!" the text to compare with, so the button goes off although
        // the box still differs from what was loaded at first.
        EXPECT_FALSE(f.cmdSave->isEnabled());
        EXPECT_EQ(readFile(QStringLiteral("A.html")), QByteArray("<B>A</B>\r\n!"));
        // Back to the text the file had before the save: that differs from
        // the file now, so it can be saved.
        auto* view = f.txtContent->findChild<QPlainTextEdit*>();
        view->moveCursor(QTextCursor::End);
        QKeyEvent backspace(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QApplication::sendEvent(view, &backspace);
        EXPECT_EQ(f.txtContent->Text(), QStringLiteral("<B>A</B>\r\n"));
        EXPECT_TRUE(f.cmdSave->isEnabled());
        // Another selection drops the edit without asking.
        f.lisInsert->setCurrentRow(1);
        // The button is off because row 1 was just loaded from its file. The text left behind in
        // row 0 isn't written, which the check of A.html after the dialog confirms.
        EXPECT_FALSE(f.cmdSave->isEnabled());
    });
    EXPECT_EQ(readFile(QStringLiteral("A.html")), QByteArray("<B>A</B>\r\n!"));
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(InsertFileDialogTest, ANewInsertIsListedWithThePlaceholderAndWrittenOnlyBySave)
{
    frmQuarn2011WebHelpInsertFile form;
    show(form, [&](frmQuarn2011WebHelpInsertFile& f) {
        // The blanks around the name are dropped: " new " becomes the row "new" and the file
        // new.html.
        answerName(QStringLiteral(" new "), [&](frmQuarn2011WebHelpInsertNew& dialog) {
            EXPECT_EQ(dialog.Caption(), QStringLiteral("New Insert"));
            EXPECT_EQ(dialog.txtName->text(), QString());
            EXPECT_EQ(dialog.ParentForm, &f);
            EXPECT_EQ(dialog.parentWidget(), &f);
            // Under New..., from the button's own place in its frame.
            qint32 top = 0;
            qint32 left = 0;
            // top and left are filled by the call. Here they must come to f.Top() + 1020 and
            // f.Left() + 4200, and the dialog has to stand exactly there.
            DialogSubs::PopupPosition(f, f.cmdNew, false, top, left);
            EXPECT_EQ(top, f.Top() + 360 + 240 + 300 + 120);
            EXPECT_EQ(left, f.Left() + 5400 - 1200);
            EXPECT_EQ(dialog.Top(), top);
            EXPECT_EQ(dialog.Left(), left);
        });
        f.cmdNew->click();
        EXPECT_EQ(listRows(f.lisInsert), (QStringList{"A", "b", "new"}));
        EXPECT_EQ(DialogSubs::ListText(f.lisInsert), QStringLiteral("new"));
        EXPECT_EQ(f.txtContent->Text(), QString::fromLatin1(kPlaceholder));
        // Nothing was typed, yet the insert can be saved, because it has no file so far.
        EXPECT_TRUE(f.cmdSave->isEnabled());
        EXPECT_FALSE(QFile::exists(path(QStringLiteral("new.html"))));
        f.cmdSave->click();
    });
    EXPECT_EQ(readFile(QStringLiteral("new.html")), QByteArray(kPlaceholder));
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(InsertFileDialogTest, TheNameDialogRefusesEmptyUsedAndUnsafeNamesAndStaysOpen)
{
    // Shared by the six cases below that give no message of their own.
    const QString unsafe = QStringLiteral(
        "Name must not hold \"/\", \"\\\" or control characters, nor begin with \".\".");
    // A null message stands for the text above. Rename cases start from row "A", which the dialog
    // selects on loading. "B" is refused because the listed "b" differs from it in case alone, and
    // "A" because a rename to the present name counts as used too.
    static const struct {
        const char* name;
        bool rename;
        const char* typed;
        const char* message;
    } cases[] = {
        {"empty", false, "  ", "Must Enter a Name."},
        {"listed in other letters", false, "B", "Name has already been used."},
        {"the same name for a rename", true, "A", "Name has already been used."},
        {"up a folder", false, "../x", nullptr},
        {"into a folder", true, "sub/x", nullptr},
        {"a backslash", false, "a\\b", nullptr},
        {"a hidden file", false, ".x", nullptr},
        {"a line end", true, "a\nb", nullptr},
        {"a tab", false, "a\tb", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The host outlives the cases, so without this the boxes of earlier cases would be
        // compared again.
        host.dialogs.messageBoxes.clear();
        frmQuarn2011WebHelpInsertFile form;
        bool stayedOpen = false;
        show(form, [&](frmQuarn2011WebHelpInsertFile& f) {
            quarntest::whenModalShows([&](QWidget* modal) {
                auto* dialog = qobject_cast<frmQuarn2011WebHelpInsertNew*>(modal);
                ASSERT_NE(dialog, nullptr);
                dialog->txtName->setText(QString::fromLatin1(c.typed));
                dialog->cmdOK->click();
                // This is read before Cancel closes the dialog. It starts as false, so a name
                // dialog that never opened fails the test.
                stayedOpen = dialog->isVisible();
                EXPECT_FALSE(dialog->ReturnValue);
                dialog->cmdCancel->click();
            });
            (c.rename ? f.cmdRename : f.cmdNew)->click();
        });
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(messages(),
                  QStringList{c.message != nullptr ? QString::fromLatin1(c.message) : unsafe});
        // A refused name must leave no trace on disk, neither a new file nor a moved one.
        EXPECT_EQ(files(), (QStringList{"A.html", "b.html", "c.txt"}));
    }
}

TEST_F(InsertFileDialogTest, RenameMovesTheFileAndNeverReplacesOne)
{
    frmQuarn2011WebHelpInsertFile form;
    show(form, [&](frmQuarn2011WebHelpInsertFile& f) {
        answerName(QStringLiteral("Quote"), [](frmQuarn2011WebHelpInsertNew& dialog) {
            EXPECT_EQ(dialog.Caption(), QStringLiteral("Rename Insert"));
            EXPECT_EQ(dialog.fraName->title(), QStringLiteral("Rename Insert"));
            EXPECT_EQ(dialog.lblName->text(), QStringLiteral("Enter the New Name for the Insert."));
            EXPECT_EQ(dialog.txtName->text(), QStringLiteral("A"));
            // The longer label still fits its frame, and the frame the form.
            EXPECT_LE(dialog.lblName->geometry().right(), dialog.fraName->width() - 1);
            // right() is the last column inside the frame, left plus width minus one, so at most
            // the frame may reach the button's first column.
            EXPECT_LE(dialog.fraName->geometry().right(), dialog.cmdOK->x());
        });
        f.cmdRename->click();
        // The new name takes its sorted place and stays selected: "Quote" moves from the first row
        // to the second.
        EXPECT_EQ(listRows(f.lisInsert), (QStringList{"b", "Quote"}));
        EXPECT_EQ(DialogSubs::ListText(f.lisInsert), QStringLiteral("Quote"));
        EXPECT_EQ(f.txtContent->Text(), QStringLiteral("<B>A</B>\r\n"));

        // A file of the new name came after the listing: both stay.
        writeFile(QStringLiteral("z.html"), "<S>z</S>");
        answerName(QStringLiteral("z"));
        // The name dialog lets "z" pass, since the list doesn't hold it yet; it is the rename
        // itself that fails on the existing file. The one box recorded contains "exists" and isn't
        // the name dialog's "Name has already been used."
        f.cmdRename->click();
        // After the failure the list is read anew, so z.html, written behind the dialog's back,
        // shows up.
        EXPECT_EQ(listRows(f.lisInsert), (QStringList{"b", "Quote", "z"}));
    });
    EXPECT_EQ(files(), (QStringList{"Quote.html", "b.html", "c.txt", "z.html"}));
    EXPECT_EQ(readFile(QStringLiteral("Quote.html")), QByteArray("<B>A</B>\r\n"));
    EXPECT_EQ(readFile(QStringLiteral("z.html")), QByteArray("<S>z</S>"));
    ASSERT_EQ(host.dialogs.messageBoxes.size(), 1);
    EXPECT_TRUE(host.dialogs.messageBoxes.at(0).text.contains(QStringLiteral("exists")));
    EXPECT_EQ(host.dialogs.messageBoxes.at(0).caption, QStringLiteral("Dialog Test Error"));
}

TEST_F(InsertFileDialogTest, DeleteAsksAndOnlyYesDeletes)
{
    // The order of the cases matters, because both work on the same folder: "No" has to come
    // first, while A.html is still there.
    static const struct {
        const char* name;
        qint32 answer;
        QStringList files;
        QStringList rows;
    } cases[] = {
        {"No", 7, {"A.html", "b.html", "c.txt"}, {"A", "b"}},
        {"Yes", 6, {"b.html", "c.txt"}, {"b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.dialogs.messageBoxes.clear();
        // The handler must be in place before the click, which waits for its answer. It refers to
        // the loop's current case and is replaced in the next round.
        host.dialogs.onMessageBox = [&](const platform::MessageBoxRequest&) { return c.answer; };
        frmQuarn2011WebHelpInsertFile form;
        QStringList rows;
        show(form, [&](frmQuarn2011WebHelpInsertFile& f) {
            f.cmdDelete->click();
            rows = listRows(f.lisInsert);
        });
        EXPECT_EQ(files(), c.files);
        EXPECT_EQ(rows, c.rows);
        ASSERT_EQ(host.dialogs.messageBoxes.size(), 1);
        const platform::MessageBoxRequest& box = host.dialogs.messageBoxes.at(0);
        EXPECT_EQ(box.text, QStringLiteral("Are You Sure You Want to Delete the Current Insert?"));
        // The style is checked in two masked groups of bits, 4 in the lowest four and 256 in bits
        // 8 to 11, so flags outside them don't matter.
        EXPECT_EQ(box.style & 0xF, 4);
        EXPECT_EQ(box.style & 0xF00, 256);
    }
}

TEST_F(InsertFileDialogTest, WithoutARowNothingCanBeSavedRenamedOrDeleted)
{
    // Only c.txt is left, which isn't an insert, so the dialog opens with an empty list.
    for (const char* fileName : {"A.html", "b.html"}) {
        QFile::remove(path(QString::fromLatin1(fileName)));
    }
    frmQuarn2011WebHelpInsertFile form;
    show(form, [&](frmQuarn2011WebHelpInsertFile& f) {
        EXPECT_EQ(f.lisInsert->count(), 0);
        EXPECT_FALSE(f.cmdSave->isEnabled());
        EXPECT_FALSE(f.cmdRename->isEnabled());
        EXPECT_FALSE(f.cmdDelete->isEnabled());
        // The fixture's default selection is passed in, so it is the missing row, not a missing
        // selection, that makes this click do nothing. No question may appear either.
        f.cmdPaste->click();
        EXPECT_FALSE(f.cmdSave->isEnabled());
        answerName(QStringLiteral("first"));
        f.cmdNew->click();
        EXPECT_TRUE(f.cmdSave->isEnabled());
        EXPECT_TRUE(f.cmdRename->isEnabled());
        EXPECT_TRUE(f.cmdDelete->isEnabled());
    });
    // "first" was never saved, so cancelling the dialog leaves no file of it.
    EXPECT_EQ(files(), QStringList{"c.txt"});
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(InsertFileDialogTest, AFailedSaveShowsItsErrorAndCanBeSavedAgain)
{
    frmQuarn2011WebHelpInsertFile form;
    show(form, [&](frmQuarn2011WebHelpInsertFile& f) {
        f.cmdAllow->click();
        typeContent(f, QStringLiteral("!"));
        // Removing the folder while the dialog is open leaves the save no place to write to.
        ASSERT_TRUE(folder.remove());
        f.cmdSave->click();
        // A failed write must not count as saved: the base for comparison stays the text that was
        // loaded, so the box still differs from it and the user can try again.
        EXPECT_TRUE(f.cmdSave->isEnabled());
        EXPECT_EQ(f.wrkLastContents, QStringLiteral("<B>A</B>\r\n"));
    });
    ASSERT_EQ(host.dialogs.messageBoxes.size(), 1);
    EXPECT_FALSE(host.dialogs.messageBoxes.at(0).text.isEmpty());
    EXPECT_EQ(host.dialogs.messageBoxes.at(0).caption, QStringLiteral("Dialog Test Error"));
}

TEST_F(InsertFileDialogTest, AListedNameReadsAndWritesItsOwnFile)
{
    // Where file names are case-sensitive, X.html and X.HTML are two files. A path built from the
    // row's name and ".html" would read nothing and save to a second file.
    ASSERT_TRUE(QFile::rename(path(QStringLiteral("A.html")), path(QStringLiteral("X.HTML"))));
    // Mixed line ends and a no-break space (bytes C2 A0) are things a text widget doesn't hand
    // back unchanged, so the insert has to be returned from the text as it was read.
    writeFile(QStringLiteral("mixed.html"), "a\nb\r\nc\xC2\xA0");
    frmQuarn2011WebHelpInsertFile form;
    show(form, [&](frmQuarn2011WebHelpInsertFile& f) {
        EXPECT_EQ(listRows(f.lisInsert), (QStringList{"b", "mixed", "X"}));
        EXPECT_EQ(f.InsertFilePath(QStringLiteral("X")), path(QStringLiteral("X.HTML")));
        // A name that isn't listed gets the plain ".html" ending.
        EXPECT_EQ(f.InsertFilePath(QStringLiteral("y")), path(QStringLiteral("y.html")));
        DialogSubs::ListSelectText(f.lisInsert, QStringLiteral("X"));
        EXPECT_EQ(f.txtContent->Text(), QStringLiteral("<B>A</B>\r\n"));
        f.cmdAllow->click();
        typeContent(f, QStringLiteral("!"));
        f.cmdSave->click();
        // A text that is only looked at comes back as read.
        DialogSubs::ListSelectText(f.lisInsert, QStringLiteral("mixed"));
        f.cmdOK->click();
    });
    EXPECT_EQ(form.ReturnInsert, QString::fromUtf8("a\nb\r\nc\xC2\xA0"));
    EXPECT_EQ(files(), (QStringList{"X.HTML", "b.html", "c.txt", "mixed.html"}));
    EXPECT_EQ(readFile(QStringLiteral("X.HTML")), QByteArray("<B>A</B>\r\n!"));
    EXPECT_EQ(messages(), QStringList());
}

TEST_F(InsertFileDialogTest, CopyFromEditorPutsTheCommentBeforeTheSelection)
{
    // Answer 6 replaces the content with the comment, an empty line and the selection; answer 7
    // keeps what was loaded. The question comes even though the loaded insert has no edits.
    static const struct {
        const char* name;
        qint32 answer;
        const char* content;
    } cases[] = {
        {"Yes", 6, "<!-- Put a Suitable Comment Here -->\r\n\r\n<U>chosen</U>"},
        {"No", 7, "<B>A</B>\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        host.dialogs.messageBoxes.clear();
        host.dialogs.onMessageBox = [&](const platform::MessageBoxRequest&) { return c.answer; };
        frmQuarn2011WebHelpInsertFile form;
        QString content;
        show(form, [&](frmQuarn2011WebHelpInsertFile& f) {
            f.cmdPaste->click();
            content = f.txtContent->Text();
        });
        EXPECT_EQ(content, QString::fromLatin1(c.content));
        EXPECT_EQ(messages(),
                  QStringList{"Are You Sure You Want to Overwrite the Current Insert?"});
        // Only Save Changes writes.
        EXPECT_EQ(readFile(QStringLiteral("A.html")), QByteArray("<B>A</B>\r\n"));
    }
}

TEST_F(InsertFileDialogTest, CopyFromEditorIsOffWithoutASelectionInBothListDialogs)
{
    for (const QString& selected : {QString(), QStringLiteral("x")}) {
        SCOPED_TRACE(selected.toStdString());
        frmQuarn2011WebHelpInsertFile files;
        // Starts as the opposite of the expected value, so the check fails if the script never
        // runs.
        bool filesPaste = selected.isEmpty();
        show(
            files, [&](frmQuarn2011WebHelpInsertFile& f) { filesPaste = f.cmdPaste->isEnabled(); },
            selected);
        EXPECT_EQ(filesPaste, !selected.isEmpty());

        frmQuarn2011WebHelpInsert ten;
        bool tenPaste = selected.isEmpty();
        // The fixture's show() takes the file dialog only, so this one goes to the host directly
        // and has to press Cancel itself.
        host.show(
            ten, [&](frmQuarn2011WebHelpInsert& f) { f.SelectedText = selected; },
            [&](frmQuarn2011WebHelpInsert& f) {
                tenPaste = f.cmdPaste->isEnabled();
                f.cmdCancel->click();
            });
        EXPECT_EQ(tenPaste, !selected.isEmpty());
    }
}

} // namespace
