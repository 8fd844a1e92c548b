/*
 * Checks the helpers for addresses, file paths and plain text, and then those that rename and
 * write files. The first group is pure text in and out, held in tables whose rows run under a
 * trace. The second works in temporary folders and compares return value, message and the files
 * left on disk, since a refused or failed call must keep the old text. Questions to the user go to
 * scripted dialogs, which record each request and return the answer a test has set.
 */
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include "tests/support/ScriptedDialogs.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>


using namespace Quarn2011WebHelpHelperSubs;
using quarntest::readAll;
using quarntest::writeAll;

namespace {

// Decodes as UTF-8, which the rows with é, Ä and € rely on.
QString text(const char* utf8)
{
    return QString::fromUtf8(utf8);
}

// The text with every "%1" as the folder.
QString inFolder(const char* utf8, const QString& folder)
{
    // The folder's path is known only at run time, so the static tables hold a mark in its place.
    return text(utf8).replace(QLatin1String("%1"), folder);
}

// Replaces the whole set of permissions, so no write bit remains for anyone.
void makeReadOnly(const QString& path)
{
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

// A scheme needs a colon and two slashes; without one, http is put in front, and the port in
// localhost:8080 does not pass for a scheme. A slash goes between two parts only when it is not
// there yet, and an empty part adds none, so a domain and folder without a file end without a
// slash.
TEST(Quarn2011WebHelpHelperSubs, BuildURL)
{
    static const struct {
        const char* name;
        const char* domain;
        const char* directory;
        const char* file;
        const char* expected;
    } rows[] = {
        {"no scheme", "example.com", "docs", "a.html", "http://example.com/docs/a.html"},
        {"slash already there", "example.com/", "docs/", "a.html",
         "http://example.com/docs/a.html"},
        {"capital HTTP kept", "HTTP://Example.com", "", "a.html", "HTTP://Example.com/a.html"},
        {"https kept", "https://example.com", "docs", "", "https://example.com/docs"},
        {"ftp kept", "ftp://ftp.example.com", "", "", "ftp://ftp.example.com"},
        {"file kept", "file:///home/u", "", "a.html", "file:///home/u/a.html"},
        {"a port is no scheme", "localhost:8080", "", "a.html", "http://localhost:8080/a.html"},
        {"file name only", "example.com", "", "a.html", "http://example.com/a.html"},
        {"empty", "", "", "", "http://"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(BuildURL(text(row.domain), text(row.directory), text(row.file)),
                  text(row.expected));
    }
}

// Only the text after the last dot of the file name is replaced, so page.tar.gz becomes
// page.tar.bak. A dot in a folder name must not be taken for it, whether the path uses slashes or
// backslashes.
TEST(Quarn2011WebHelpHelperSubs, FileExtensionChange)
{
    static const struct {
        const char* path;
        // A dot is put in front only if the extension has none, and nothing is taken away: ..bak
        // stays as it is and gives page..bak. An empty extension removes the old one together with
        // its dot.
        const char* extension;
        const char* expected;
    } rows[] = {
        {"/a.b/file", "bak", "/a.b/file.bak"}, // the folder's dot is not the name's
        {"/a.b/file", ".bak", "/a.b/file.bak"},
        {"C:\\a.b\\file", "bak", "C:\\a.b\\file.bak"},
        {"/x/page.html", "bak", "/x/page.bak"},
        {"/x/page.html", "", "/x/page"},
        {"/a.b/file", "", "/a.b/file"},
        {"  /x/page.html  ", "txt", "/x/page.txt"},
        {"/x/page.tar.gz", "bak", "/x/page.tar.bak"},
        {"/x/page.", "bak", "/x/page.bak"},
        {"/x/page.html", "..bak", "/x/page..bak"},
        {"page", "htm", "page.htm"},
        {"   ", "bak", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(FileExtensionChange(text(row.path), text(row.extension)), text(row.expected));
    }
}

// True only for http, https, ftp and gopher, in any letter case, at the very start and followed by
// a colon and two slashes. Other schemes such as file and mailto are not counted, nor is an
// address further along in a path.
TEST(Quarn2011WebHelpHelperSubs, FileInternet)
{
    static const struct {
        const char* path;
        bool expected;
    } rows[] = {
        {"http://example.com", true},
        {"HTTPS://example.com", true},
        {"FTP://host/a", true},
        {"gopher://host", true},
        {"C://x", false},
        {"file:///home/u", false},
        {"mailto:a@b.c", false},
        {"news://host", false},
        {"http:/x", false},
        {"xhttp://host", false},
        {"", false},
        {"/home/u/http://x", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.path);
        EXPECT_EQ(FileInternet(text(row.path)), row.expected);
    }
}

// Strips the file scheme and decodes percent escapes. Escapes that are cut short, not hexadecimal
// or zero stay in the text as they stand. The bytes are read as UTF-8 if they are valid; otherwise
// each is read as Windows-1252, so the lone byte E9 gives é just as the pair C3 A9 does.
TEST(Quarn2011WebHelpHelperSubs, FilePathFromURL)
{
    static const struct {
        const char* url;
        const char* expected;
    } rows[] = {
        {"file:///home/u/a.html", "/home/u/a.html"},
        {"FILE:///home/u/My%20Docs/a.html", "/home/u/My Docs/a.html"},
        {"file:///a%0Ab", "/a\nb"},
        {"file:///a%ZZb", "/a%ZZb"},
        {"file:///a%00b", "/a%00b"},
        {"file:///a%4", "/a%4"},
        {"file:///a%", "/a%"},
        {"file:///a%4%41", "/a%4%41"}, // "%4%" is copied whole and the scan goes on after it
        {"file:///caf%C3%A9.html", "/café.html"}, // the browser's UTF-8 escapes
        {"file:///caf%E9.html", "/café.html"},    // a lone Windows-1252 byte
        {"file:///%80%41", "/€A"},                // not UTF-8: each byte in Windows-1252
        {"file:///a%2Fb", "/a/b"},
        {"/home/u/a%20b.html", "/home/u/a b.html"}, // no "file://": decoded all the same
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.url);
        EXPECT_EQ(FilePathFromURL(text(row.url)), text(row.expected));
    }
    EXPECT_EQ(FilePathFromURLCharacters(QStringLiteral("a/b%41c"), false), "a/bAc");
    // The flag makes no difference to this input: a slash in it is kept and the escape is decoded
    // either way.
    EXPECT_EQ(FilePathFromURLCharacters(QStringLiteral("a/b%41c"), true), "a/bAc");
}

// Returns the full path of a local target, or an empty text for one that has no local file. A
// network path begins with a slash too, so it has to be told apart from an absolute path.
TEST(Quarn2011WebHelpHelperSubs, FilePathLocal)
{
    static const struct {
        const char* name;
        const char* target;
        // Remote and the base folder matter only for relative targets. An absolute path comes back
        // unchanged in both cases, and a relative one without a base gives an empty result.
        bool remote;
        const char* base;
        const char* expected;
    } rows[] = {
        {"web address", "http://example.com/a.gif", false, "/help", ""},
        {"mail address", "mailto:a@b.c", false, "/help", ""},
        {"other scheme", "ftp://host/a.gif", false, "/help", ""},
        {"network path", "//host/a.gif", false, "/help", ""},
        {"absolute path", "/pics/a.gif", false, "/help", "/pics/a.gif"},
        {"absolute path, remote", "/pics/a.gif", true, "", "/pics/a.gif"},
        {"bare name", "a.gif", false, "/help", "/help/a.gif"},
        {"base with slash", "a.gif", false, "/help/", "/help/a.gif"},
        {"relative path", "img/a.gif", false, "/help", "/help/img/a.gif"},
        {"anchor stays in the name", "page.html#top", false, "/help", "/help/page.html#top"},
        {"remote", "a.gif", true, "/help", ""},
        {"no base folder", "a.gif", false, "", ""},
        {"empty target", "", false, "/help", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FilePathLocal(text(row.target), row.remote, text(row.base)), text(row.expected));
    }
}

// The three functions share their inputs, which shows where they differ on the same text.
TEST(Quarn2011WebHelpHelperSubs, TextNormalisers)
{
    static const struct {
        const char* input;
        // Each run of blanks and line ends becomes one blank, also at the start and the end, where
        // it is not removed. A tab is not part of such a run and stays.
        const char* search;
        // Only the letters a to z remain, in lower case. Accented letters are dropped, not
        // replaced by their base letter: Ärger gives rger.
        const char* letters;
        // Line ends are removed from both ends until another character is met, and a blank is such
        // a character: a blank before the line end protects it, so that text stays whole.
        const char* trimmed;
    } rows[] = {
        {"\r\nabc \n", " abc ", "abc", "abc "},
        {"a  \r\n  b", "a b", "ab", "a  \r\n  b"},
        {"\r\n\r", " ", "", ""},
        {"\n\n", " ", "", ""},
        {"one\ntwo\r\nthree\rfour\n\nfive", "one two three four five", "onetwothreefourfive",
         "one\ntwo\r\nthree\rfour\n\nfive"},
        {" \r\nx", " x", "x", " \r\nx"},
        {"Hello, World 42!", "Hello, World 42!", "helloworld", "Hello, World 42!"},
        {"Caf\xc3\xa9 \xc3\x84rger", "Caf\xc3\xa9 \xc3\x84rger", "cafrger",
         "Caf\xc3\xa9 \xc3\x84rger"},
        {"a\tb     c", "a\tb c", "abc", "a\tb     c"},
        {"", "", "", ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        EXPECT_EQ(SearchTextNormalise(text(row.input)), text(row.search));
        EXPECT_EQ(LettersOnly(text(row.input)), text(row.letters));
        EXPECT_EQ(TrimCrLfOnly(text(row.input)), text(row.trimmed));
    }
}

// A file counts as HTML when both the start and the end tag of the html element are found, in any
// letter case. Blanks around them do no harm.
TEST(Quarn2011WebHelpHelperSubs, FileHTML)
{
    quarntest::TempDir dir;
    static const struct {
        const char* name;
        const char* content;
        bool expected;
    } rows[] = {
        {"page", "  <html><body>x</body></html>\r\n", true},
        {"capitals", "<HTML></HTML>", true},
        {"no end tag", "<HTML><BODY>", false},
        {"no start tag", "text </html>", false},
        {"blanks only", "   ", false},
        {"empty", "", false},
    };
    // Records every path the reader is asked for. Each row takes its own entry out again, so the
    // list is empty after the loop and can show that the missing files are not read.
    QStringList read;
    const auto readFile = [&read](const QString& path) {
        read.append(path);
        return QString::fromUtf8(readAll(path));
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The row's name doubles as the file name, so each row has a file of its own.
        const QString path = dir.file(QString::fromLatin1(row.name) + QStringLiteral(".html"));
        writeAll(path, row.content);
        EXPECT_EQ(FileHTML(path, readFile), row.expected);
        EXPECT_EQ(read.takeLast(), path);
    }
    // A file that is not there is not read at all.
    EXPECT_FALSE(FileHTML(dir.file("none.html"), readFile));
    EXPECT_FALSE(FileHTML(QString(), readFile));
    EXPECT_TRUE(read.isEmpty());
}

// Walks through the refusals first, each with its own message, and then renames for real. The
// successful part uses the files the loop left behind.
TEST(Quarn2011WebHelpHelperSubs, FileRename)
{
    quarntest::TempDir dir;
    const QString old = dir.file("old.txt");
    QString message;

    static const struct {
        const char* name;
        const char* oldName; // "" for an empty path, "rel:" for a relative one
        const char* newName;
        const char* expected; // %1 is the folder
    } failures[] = {
        {"no old file", "", "new.txt", "File has not been defined."},
        {"relative old file", "rel:", "new.txt", "File [old.txt] must be a full path."},
        {"missing old file", "none.txt", "new.txt", "File [%1/none.txt] does not exist."},
        {"no new name", "old.txt", "", "New File Name has not been defined."},
        {"new file exists", "old.txt", "other.txt", "New File [%1/other.txt] exists."},
        {"new folder missing", "old.txt", "%1/none/new.txt",
         "File [%1/old.txt] was not renamed - Path not found"},
    };
    for (const auto& row : failures) {
        SCOPED_TRACE(row.name);
        // Both files are written again for each row, so a row that wrongly changed one cannot
        // spoil the next.
        writeAll(old, "old");
        writeAll(dir.file("other.txt"), "other");
        const QString oldName = text(row.oldName);
        // Three forms: no path, a relative one, or a name inside the folder. The relative one is
        // refused before the file is looked for.
        const QString oldPath = oldName.isEmpty()                  ? QString()
                                : oldName == QLatin1String("rel:") ? QStringLiteral("old.txt")
                                                                   : dir.file(oldName);
        // Names without the mark stay bare, and FileRename has to place them in the old file's
        // folder; other.txt is found to exist only because of that.
        const QString newName = inFolder(row.newName, dir.path());
        message = QStringLiteral("stale");
        EXPECT_FALSE(FileRename(oldPath, newName, message));
        EXPECT_EQ(message, inFolder(row.expected, dir.path()));
        // Neither file may change on a refusal, least of all the one whose name was already taken.
        EXPECT_EQ(readAll(old), "old");
        EXPECT_EQ(readAll(dir.file("other.txt")), "other");
    }

    // A bare new name stays beside the old file.
    EXPECT_TRUE(FileRename(old, QStringLiteral("renamed.txt"), message));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_FALSE(QFile::exists(old));
    EXPECT_EQ(readAll(dir.file("renamed.txt")), "old");

    // A full new path moves the file into another folder.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("sub")));
    // The target folder has to exist already; the last row of the failures shows that it is not
    // created on the way.
    EXPECT_TRUE(FileRename(dir.file("renamed.txt"), dir.file("sub/moved.txt"), message));
    EXPECT_EQ(readAll(dir.file("sub/moved.txt")), "old");
    EXPECT_FALSE(QFile::exists(dir.file("renamed.txt")));
}

// Returns the path to write to, or an empty text together with a message. The last two arguments
// say whether to ask before overwriting and, when not asking, whether an existing file may be
// overwritten.
TEST(Quarn2011WebHelpHelperSubs, WriteFilePathCheck)
{
    quarntest::TempDir dir;
    const QString page = dir.file("page.html");
    QString message;

    static const struct {
        const char* name;
        const char* path; // %1 is the folder
        const char* expected;
    } failures[] = {
        {"empty", "", "File Path has not been defined."},
        {"bare name", "page.html", "Path [page.html] is not a full one."},
        {"relative path", " sub/page.html", "Path [ sub/page.html] is not a full one."},
        {"missing folder", "%1/none/page.html", "Directory [%1/none/] does not exist."},
        {"mask", "%1/*.html", "Path [%1/*.html] may not hold \"*\" or \"?\"."},
    };
    for (const auto& row : failures) {
        SCOPED_TRACE(row.name);
        // Overwriting is allowed and asking is off, so each refusal here comes from the path
        // itself.
        EXPECT_EQ(WriteFilePathCheck(QStringLiteral("Demo"), inFolder(row.path, dir.path()),
                                     message, false, true),
                  QString());
        // The message quotes the path as it was given, with the leading blank of the second
        // relative one.
        EXPECT_EQ(message, inFolder(row.expected, dir.path()));
    }

    // A new file: the path without the blanks around it, nothing asked.
    quarntest::ScriptedDialogs dialogs;
    // Asking is on and overwriting off, but neither matters while the file does not exist.
    EXPECT_EQ(WriteFilePathCheck(QStringLiteral("Demo"),
                                 QStringLiteral("  ") + page + QStringLiteral(" "), message, true,
                                 false),
              page);
    EXPECT_TRUE(message.isEmpty());

    // A dot folder is written into like any other.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral(".hidden")));
    EXPECT_EQ(WriteFilePathCheck(QStringLiteral("Demo"), dir.file(".hidden/p.html"), message, false,
                                 false),
              dir.file(".hidden/p.html"));

    // An existing file without a question: refused or overwritten as the flag says.
    writeAll(page, "old");
    EXPECT_EQ(WriteFilePathCheck(QStringLiteral("Demo"), page, message, false, false), QString());
    EXPECT_EQ(message, QStringLiteral("File [") + page + QStringLiteral("] exists."));
    EXPECT_EQ(WriteFilePathCheck(QStringLiteral("Demo"), page, message, false, true), page);
    EXPECT_TRUE(message.isEmpty());
    // No dialog was shown since the script was set up, for the new files as well as for the
    // existing one with asking off.
    EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
}

// The three flags are backup on, ask on and overwrite off, the same in each call. The answer of
// the dialog alone decides what happens to the existing file.
TEST(Quarn2011WebHelpHelperSubs, WriteFileWithBackupAsksBeforeOverwriting)
{
    quarntest::TempDir dir;
    const QString page = dir.file("page.html");
    QString message;

    // A new file is written without a question.
    quarntest::ScriptedDialogs dialogs;
    EXPECT_TRUE(WriteFileWithBackup(QStringLiteral("Demo"), page, QStringLiteral("one"), message,
                                    true, true, false));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(readAll(page), "one");
    EXPECT_TRUE(dialogs.messageBoxes.isEmpty());
    // There was no old text to keep, so no backup appears although it was asked for.
    EXPECT_FALSE(QFile::exists(dir.file("page.bak")));

    // No: nothing is written, and that is no failure.
    dialogs.onMessageBox = [](const platform::MessageBoxRequest&) { return 7; };
    message = QStringLiteral("stale");
    // The call returns true although nothing was written, so a caller cannot tell from the result
    // that the user declined. The message is cleared as well.
    EXPECT_TRUE(WriteFileWithBackup(QStringLiteral("Demo"), page, QStringLiteral("two"), message,
                                    true, true, false));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(readAll(page), "one");
    EXPECT_FALSE(QFile::exists(dir.file("page.bak")));
    // One request in all, which also shows that writing the new file before had asked nothing.
    ASSERT_EQ(dialogs.messageBoxes.size(), 1);
    EXPECT_EQ(dialogs.messageBoxes[0].caption, "Demo Query");
    EXPECT_EQ(dialogs.messageBoxes[0].text,
              QStringLiteral("File [") + page +
                  QStringLiteral("] exists.  Do you want to Overwrite?"));
    EXPECT_EQ(dialogs.messageBoxes[0].style, 260 + 32);

    // Yes: written, the old text kept as the backup.
    dialogs.onMessageBox = [](const platform::MessageBoxRequest&) { return 6; };
    // The answer outranks the overwrite flag, which is off here.
    EXPECT_TRUE(WriteFileWithBackup(QStringLiteral("Demo"), page, QStringLiteral("two"), message,
                                    true, true, false));
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(readAll(page), "two");
    EXPECT_EQ(readAll(dir.file("page.bak")), "one");
    EXPECT_EQ(dialogs.messageBoxes.size(), 2);
}

// Each step builds on the files left by the one before: the backup still holding old after the
// second write is what proves that it was not touched.
TEST(Quarn2011WebHelpHelperSubs, WriteFileWithBackupKeepsTheOldText)
{
    quarntest::TempDir dir;
    const QString page = dir.file("page.html");
    const QString backup = dir.file("page.bak");
    QString message;
    // Asks nothing and allows overwriting, so only the path, the text and the backup flag vary.
    const auto write = [&](const QString& path, const char* content, bool withBackup) {
        return WriteFileWithBackup(QStringLiteral("Demo"), path, QString::fromLatin1(content),
                                   message, withBackup, false, true);
    };

    // An older backup makes way for the new one.
    writeAll(page, "old");
    writeAll(backup, "older");
    EXPECT_TRUE(write(page, "new", true));
    EXPECT_EQ(readAll(page), "new");
    EXPECT_EQ(readAll(backup), "old");

    // Without a backup the file is replaced and no backup is made or touched.
    EXPECT_TRUE(write(page, "newer", false));
    EXPECT_EQ(readAll(page), "newer");
    EXPECT_EQ(readAll(backup), "old");

    // A ".bak" file is its own backup name: written, never deleted first.
    EXPECT_TRUE(write(backup, "replaced", true));
    // Changing the extension of page.bak to bak gives the same path. Making way for the backup
    // would delete the very file that is to be replaced.
    EXPECT_TRUE(message.isEmpty());
    EXPECT_EQ(readAll(backup), "replaced");

    // Overwrite off and no question: refused with the path check's text.
    EXPECT_FALSE(WriteFileWithBackup(QStringLiteral("Demo"), page, QStringLiteral("x"), message,
                                     true, false, false));
    EXPECT_EQ(message, QStringLiteral("File [") + page + QStringLiteral("] exists."));
    EXPECT_EQ(readAll(page), "newer");

    // A mask never reaches the other files of the folder.
    EXPECT_FALSE(write(dir.file("*.html"), "x", true));
    EXPECT_EQ(readAll(page), "newer");
    EXPECT_EQ(readAll(backup), "replaced");
}

// Stops the write at each of its stages in turn: deleting the old file, deleting the old backup,
// renaming, and writing the new text. After each failure the old text must still be there in full.
TEST(Quarn2011WebHelpHelperSubs, WriteFileWithBackupFailures)
{
    quarntest::TempDir dir;
    const QString page = dir.file("page.html");
    const QString backup = dir.file("page.bak");
    QString message;
    const auto write = [&](const QString& content, bool withBackup) {
        return WriteFileWithBackup(QStringLiteral("Demo"), page, content, message, withBackup,
                                   false, true);
    };

    // A read-only file without a backup is refused as the deleting would be.
    writeAll(page, "old");
    makeReadOnly(page);
    EXPECT_FALSE(write(QStringLiteral("new"), false));
    EXPECT_EQ(message, QStringLiteral("File [") + page +
                           QStringLiteral("] can't be deleted - Path/File access error"));
    EXPECT_EQ(readAll(page), "old");
    // Clears the read-only file away, so that the next case starts with a writable one.
    QFile::remove(page);

    // An older backup that cannot be deleted ends it before anything is renamed.
    writeAll(page, "old");
    writeAll(backup, "older");
    makeReadOnly(backup);
    EXPECT_FALSE(write(QStringLiteral("new"), true));
    EXPECT_EQ(message, QStringLiteral("File [") + backup +
                           QStringLiteral("] can't be deleted - Path/File access error"));
    // The old backup is dealt with before the page is renamed, so a failure there leaves both
    // files as they were.
    EXPECT_EQ(readAll(page), "old");
    EXPECT_EQ(readAll(backup), "older");
    QFile::remove(backup);

    // The backup name taken by a folder: the rename fails and the old file stays.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("page.bak")));
    EXPECT_FALSE(write(QStringLiteral("new"), true));
    EXPECT_EQ(message, QStringLiteral("File [") + page +
                           QStringLiteral("] was not renamed - File already exists"));
    EXPECT_EQ(readAll(page), "old");
    // The folder has to go, or the last case would fail at the rename and not reach the write.
    ASSERT_TRUE(QDir(dir.path()).rmdir(QStringLiteral("page.bak")));

    // A write that runs out of room keeps the old text: in the file itself
    // without a backup, in the backup with one.
    const QString big(4096, QLatin1Char('x'));
    {
        // The text of 4096 characters cannot fit into 1024. The block ends the limit before the
        // results are checked.
        quarntest::FileSizeLimit limit(1024);
        EXPECT_FALSE(write(big, false));
    }
    EXPECT_EQ(message, "Disk full");
    // Without a backup the old file must not be given up before the new text is complete.
    EXPECT_EQ(readAll(page), "old");
    {
        quarntest::FileSizeLimit limit(1024);
        EXPECT_FALSE(write(big, true));
    }
    EXPECT_EQ(message, "Disk full");
    // With a backup the page was renamed before the write began, so its text is now found under
    // the backup's name.
    EXPECT_EQ(readAll(backup), "old");
    // No half-written temporary file is left behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"page.bak"});
}

} // namespace
