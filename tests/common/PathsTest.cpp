/*
 * Checks the path helpers in two groups. The first works on text alone: table rows go through
 * functions that join, split, simplify and shorten paths or build error texts. The second works on
 * real files in a TempDir or in the folder given by WinTempPath: making, changing, testing and
 * deleting. The functions of the second group that can fail return a bool and report through an
 * error string, which success empties. Variant::WebHelp selects a second behaviour, mainly whole
 * instead of shortened paths in messages.
 */
#include "common/Paths.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

#include <gtest/gtest.h>

using common::Variant;

namespace {

QString text(const char* latin1) {
    return QString::fromLatin1(latin1);
}

void touch(const QString& path) {
    quarntest::writeAll(path, "x");
}

// Leaves only the read bits. On Unix a file's own write bit does not stop it from being removed,
// so the refusals expected below have to come from the functions' own check, not from the system
// call.
void makeReadOnly(const QString& path) {
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
}

// Runs a test body in another current folder and goes back afterwards.
class CurrentFolder {
public:
    // m_old takes the current folder before the body changes it, so the destructor can go back
    // even when a failed ASSERT leaves the test early.
    explicit CurrentFolder(const QString& path) : m_old(QDir::currentPath()) {
        QDir::setCurrent(path);
    }
    ~CurrentFolder() { QDir::setCurrent(m_old); }

private:
    QString m_old;
};

} // namespace

// The slash and backslash functions must agree row by row. Both append "/", even to a path written
// with "\", and an empty path stays empty, so that it does not turn into the root folder.
TEST(Paths, AddsAndRemovesTheTrailingSeparator) {
    struct Row {
        const char* in;
        const char* added;
        const char* removed;
    };
    const Row rows[] = {
        {"", "", ""},
        {"/Data", "/Data/", "/Data"},
        {"/Data/", "/Data/", "/Data"},
        {"/Data//", "/Data//", "/Data/"}, // one only
        {"C:\\Data", "C:\\Data/", "C:\\Data"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.in);
        EXPECT_EQ(common::AddMissingSlash(text(row.in)), text(row.added));
        EXPECT_EQ(common::AddMissingBackslash(text(row.in)), text(row.added));
        EXPECT_EQ(common::RemoveLastSlash(text(row.in)), text(row.removed));
        EXPECT_EQ(common::RemoveLastBackslash(text(row.in)), text(row.removed));
    }
}

// The directory is used only for a bare file name. A name with "/" in it is returned as it is,
// even a relative one such as "sub/x.txt", and an empty name gives an empty result instead of the
// folder.
TEST(Paths, BuildsPaths) {
    struct Row {
        const char* directory;
        const char* file;
        const char* built;
    };
    const Row rows[] = {
        {"/Data", "x.txt", "/Data/x.txt"},
        {"/Data/", "x.txt", "/Data/x.txt"},
        {"/Data", "sub/x.txt", "sub/x.txt"}, // a "/" anywhere keeps the name whole
        {"/Data", "/etc/x.txt", "/etc/x.txt"},
        {"", "x.txt", "x.txt"},
        {"/Data", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.directory << " + " << row.file);
        EXPECT_EQ(common::BuildPath(text(row.directory), text(row.file)), text(row.built));
        EXPECT_EQ(common::BuildPathRun(text(row.directory), text(row.file)), text(row.built));
    }
}

// Directory and name are cut after the last "/" or "\", whichever comes later, so the two joined
// give the path back unchanged. The last dot of the name then splits off the extension: "b.tar.gz"
// gives "b.tar" and "gz", and ".profile" has an empty name before its dot. Blanks are trimmed
// around the extension and before the dot, as "x. htm " shows, while a name of blanks alone stays
// as it is.
TEST(Paths, SplitsPaths) {
    struct Row {
        const char* path;
        const char* directory;
        const char* name;
        const char* nameOnly;
        const char* extension;
    };
    const Row rows[] = {
        {"/a/b/c.txt", "/a/b/", "c.txt", "c", "txt"},
        {"C:\\a/b.txt", "C:\\a/", "b.txt", "b", "txt"},
        {"C:\\a\\", "C:\\a\\", "", "", ""},
        {"b.txt", "", "b.txt", "b", "txt"},
        {"/a/b.tar.gz", "/a/", "b.tar.gz", "b.tar", "gz"},
        {"/a/.profile", "/a/", ".profile", "", "profile"},
        {"/dir.old/readme", "/dir.old/", "readme", "readme",
         ""}, // the folder's dot is no extension
        {"x. htm ", "", "x. htm ", "x", "htm"},
        {"/a/b.", "/a/", "b.", "b", ""},
        {"   ", "", "   ", "   ", ""},
        {"", "", "", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const QString path = text(row.path);
        EXPECT_EQ(common::FileDirectory(path), text(row.directory));
        EXPECT_EQ(common::FileName(path), text(row.name));
        EXPECT_EQ(common::FileNameOnly(path), text(row.nameOnly));
        EXPECT_EQ(common::FileExtension(path), text(row.extension));
    }
}

// The folder is compared without regard to case and together with its closing "/", whether or not
// the caller wrote one. That is why "/Webs/a.html" is not taken to lie below "/Web". A path that
// is not below the folder comes back whole.
TEST(Paths, SimplifiesPathsBelowAFolder) {
    struct Row {
        const char* path;
        const char* directory;
        const char* simplified;
    };
    const Row rows[] = {
        {"/Web/Pages/a.html", "/web", "Pages/a.html"},
        {"/Web/Pages/a.html", "/Web/", "Pages/a.html"},
        {"/Web/", "/Web", "/Web/"}, // not longer than the folder with its "/"
        {"/Webs/a.html", "/Web", "/Webs/a.html"},
        {"/Web/a.html", "", "/Web/a.html"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.path << " in " << row.directory);
        EXPECT_EQ(common::FilePathSimplify(text(row.path), text(row.directory)),
                  text(row.simplified));
    }
}

// A shortened path is a head, "..." and as many trailing levels as still fit. In the first row
// "/a/b/" has 5 characters, "..." 3 and "/h/i/j/k/l/m/file.txt" 21, together 29; one more level
// would make 31 and pass the limit of 30. The levels that must be kept win over the limit, so a
// result can be longer than maxLength.
TEST(Paths, ShortensLongPathsForDisplay) {
    struct Row {
        const char* name;
        const char* path;
        const char* delimiter;
        // slashesStart and slashesEnd count runs of separators to keep at either end, and
        // startKeep leaves the opening of the path out of that count. With 2, 2, 2 the leading "/"
        // of "/a/b/" is not counted, so the head ends at the second "/" after it.
        qint32 maxLength, startKeep, slashesStart, slashesEnd;
        const char* shortened;
    };
    const Row rows[] = {
        {"many levels", "/a/b/c/d/e/f/g/h/i/j/k/l/m/file.txt", "", 30, 2, 2, 2,
         "/a/b/.../h/i/j/k/l/m/file.txt"},
        {"many levels, drive form", "C:\\a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\l\\m\\file.txt", "", 30,
         2, 2, 2, "C:\\a\\...\\h\\i\\j\\k\\l\\m\\file.txt"},
        {"stays longer than MaxLength", "/home/Documents/Projects/Web/Pages/index.html", "", 30, 2,
         2, 2, "/home/Documents/.../Pages/index.html"},
        {"stays longer, drive form", "C:\\Documents\\Projects\\Web\\Pages\\index.html", "", 30, 2,
         2, 2, "C:\\Documents\\...\\Pages\\index.html"},
        {"too few levels", "/VeryLongDirectoryName/AnotherLongName/file.txt", "", 30, 2, 2, 2,
         "/VeryLongDirectoryName/AnotherLongName/file.txt"},
        {"address: the scheme's slashes are one run", "http://www.example.com/a/b/c/d/e/page.html",
         "", 30, 2, 2, 2, "http://www.example.com/.../e/page.html"},
        {"the separator with more runs wins", "C:\\a\\b\\c\\d/e/f/g/h/i/j/k/l/m/file.txt", "", 30,
         2, 2, 2, "C:\\a\\b\\c\\d/e/.../l/m/file.txt"},
        {"trimmed and short", "   /a/b.txt  ", "", 30, 2, 2, 2, "/a/b.txt"},
        {"other delimiter", "/a/b/c/d/e/f/g/h/i/j/k/l/m/file.txt", "x", 30, 2, 2, 2,
         "/a/b/c/d/e/f/g/h/i/j/k/l/m/file.txt"},
        {"delimiter not in the path", "C:\\a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\l\\m\\file.txt", "/",
         30, 2, 2, 2, "C:\\a\\b\\c\\d\\e\\f\\g\\h\\i\\j\\k\\l\\m\\file.txt"},
        {"counts below 1 raised", "/aaaa/bbbb/cccc/dddd/eeee/ffff/g.txt", "", 20, -1, 0, -3,
         "/.../eeee/ffff/g.txt"},
        {"empty", "  ", "", 30, 2, 2, 2, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(common::FilePathShorten(text(row.path), text(row.delimiter), row.maxLength,
                                          row.startKeep, row.slashesStart, row.slashesEnd),
                  text(row.shortened));
    }
}

// The texts are made while the table is being filled, so the loop only compares. An empty path
// drops the brackets as well. By default the message is used as given and the path is shortened;
// WebHelp trims the message and keeps the path whole. A closing full stop is added only where no
// further detail follows.
TEST(Paths, BuildsTheBracketedErrorTexts) {
    const QString longPath = text("/a/b/c/d/e/f/g/h/i/j/k/l/m/file.txt");
    struct Row {
        const char* name;
        QString made;
        const char* expected;
    };
    const Row rows[] = {
        {"does not exist, no path", common::ErrorMessageDoesNotExist("File", ""),
         "File does not exist."},
        {"does not exist, shortened", common::ErrorMessageDoesNotExist("File", longPath),
         "File [/a/b/.../h/i/j/k/l/m/file.txt] does not exist."},
        {"does not exist, message as given", common::ErrorMessageDoesNotExist(" File ", "/x"),
         " File  [/x] does not exist."},
        {"web help: whole path",
         common::ErrorMessageDoesNotExist("File", longPath, Variant::WebHelp),
         "File [/a/b/c/d/e/f/g/h/i/j/k/l/m/file.txt] does not exist."},
        {"web help: trimmed message",
         common::ErrorMessageDoesNotExist("  File ", "", Variant::WebHelp), "File does not exist."},
        {"not defined", common::ErrorMessageNotDefined("File Path"),
         "File Path has not been defined."},
        {"not defined, message as given", common::ErrorMessageNotDefined(" File Path "),
         " File Path  has not been defined."},
        {"web help: not defined, trimmed",
         common::ErrorMessageNotDefined(" File Path ", Variant::WebHelp),
         "File Path has not been defined."},
        {"shorten file", common::ErrorMessageShortenFile("Can't read File", longPath),
         "Can't read File [/a/b/.../h/i/j/k/l/m/file.txt]."},
        {"shorten file with more",
         common::ErrorMessageShortenFile("File", "/x.txt", "can't be read - Disk full"),
         "File [/x.txt] can't be read - Disk full"},
        {"joined", common::JoinMessage("Directory [/x] can't be created", "Path not found"),
         "Directory [/x] can't be created - Path not found"},
        {"joined without detail", common::JoinMessage("Directory [/x] can't be created", ""),
         "Directory [/x] can't be created."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.made, text(row.expected));
    }
}

// Names that begin with a dot are treated unevenly: FileExists finds such a file by its exact name
// but not through a pattern, and DirectoryExists does not report such a folder at all. Patterns
// ignore case and match files only, so "su?" does not find the folder "sub".
TEST(Paths, TestsFilesAndDirectories) {
    quarntest::TempDir dir;
    touch(dir.file("a.csv"));
    touch(dir.file(".hidden.txt"));
    QDir(dir.path()).mkdir("sub");
    QDir(dir.path()).mkdir(".secret");
    struct Row {
        const char* name;
        QString path;
        bool fileExists;
        bool directoryExists;
    };
    const Row rows[] = {
        {"file", dir.file("a.csv"), true, false}, // a file is no directory
        {"directory", dir.file("sub"), false, true},
        {"directory with its slash", dir.file("sub/"), false, true},
        {"missing", dir.file("none"), false, false},
        {"hidden file by name", dir.file(".hidden.txt"), true, false},
        {"hidden directory", dir.file(".secret"), false, false},
        {"pattern in another case", dir.file("*.CSV"), true, false},
        {"pattern of hidden files only", dir.file("*.txt"), false, false},
        {"pattern of a directory only", dir.file("su?"), false, false},
        {"root", "/", false, true},
        {"empty", "", false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(common::FileExists(row.path), row.fileExists);
        EXPECT_EQ(common::DirectoryExists(row.path), row.directoryExists);
    }
}

TEST(Paths, MakesEveryMissingLevel) {
    quarntest::TempDir dir;
    const QString before = QDir::currentPath();
    // Starts with old text so that the check for an empty string proves that success clears it.
    QString error = "old";

    const QString deep = dir.file("one/two/three/four");
    EXPECT_TRUE(common::DirectoryMake(deep + "/", error));
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(QFileInfo(deep).isDir());
    // Making the levels one by one must not leave the program in another current folder.
    EXPECT_EQ(QDir::currentPath(), before);

    EXPECT_TRUE(common::DirectoryMake("  " + deep + "  ", error)); // exists: nothing to do
    EXPECT_EQ(error, QString());

    // A dot folder on the way exists even though DirectoryExists hides it.
    QDir(dir.path()).mkdir(".cache");
    EXPECT_TRUE(common::DirectoryMake(dir.file(".cache/quarn/x"), error));
    EXPECT_TRUE(QFileInfo(dir.file(".cache/quarn/x")).isDir());

    touch(dir.file("file"));
    // A file stands where a folder is needed. The message names the level that failed, "file", and
    // not the whole path asked for.
    EXPECT_FALSE(common::DirectoryMake(dir.file("file/below"), error));
    EXPECT_EQ(error,
              "Directory [" + dir.file("file") + "] can't be created - Path/File access error");

    // The web-help copy takes "\" as a separator.
    EXPECT_TRUE(common::DirectoryMake(dir.file("web\\help\\x"), error, Variant::WebHelp));
    EXPECT_TRUE(QFileInfo(dir.file("web/help/x")).isDir());

    {
        // The inner block limits the change of folder to the relative path check and goes back
        // before the temporary folder is removed.
        CurrentFolder here(dir.path());
        EXPECT_TRUE(common::DirectoryMake("rel/a/b", error));
        EXPECT_TRUE(QFileInfo(dir.file("rel/a/b")).isDir());
    }
    EXPECT_TRUE(common::DirectoryMake("/", error));
}

TEST(Paths, ChangesTheCurrentDirectory) {
    quarntest::TempDir dir;
    // Given the folder that is already current, it changes nothing now and only goes back at the
    // end. It is declared after dir and so destroyed first, which moves the program out of the
    // temporary folder before that is deleted.
    CurrentFolder restore(QDir::currentPath());
    QString error = "old";
    EXPECT_TRUE(common::DirectoryChange(dir.path() + "/", error));
    EXPECT_EQ(error, QString());
    // The current folder is reported with symbolic links resolved, so the expected path has to be
    // made canonical too.
    EXPECT_EQ(QDir::currentPath(), QFileInfo(dir.path()).canonicalFilePath());

    EXPECT_FALSE(common::DirectoryChange(dir.file("none/"), error));
    EXPECT_EQ(error, "Directory [" + dir.file("none") + "] can't be accessed - Path not found");
}

TEST(Paths, KillsOneFile) {
    quarntest::TempDir dir;
    QString error = "old";
    EXPECT_FALSE(common::KillFile("", error));
    EXPECT_EQ(error, "File Path has not been defined.");

    // Deep enough for shortening to matter: the default message carries the shortened path, the
    // WebHelp one the whole path.
    const QString longMissing = dir.file("a/b/c/d/e/f/g/h.txt");
    EXPECT_FALSE(common::KillFile(longMissing, error));
    EXPECT_EQ(error, "File [" + common::FilePathShorten(longMissing) + "] does not exist.");
    EXPECT_FALSE(common::KillFile(longMissing, error, Variant::WebHelp));
    EXPECT_EQ(error, "File [" + longMissing + "] does not exist.");

    touch(dir.file("x.txt"));
    EXPECT_TRUE(common::KillFile(dir.file("x.txt"), error));
    EXPECT_EQ(error, QString());
    EXPECT_FALSE(QFile::exists(dir.file("x.txt")));

    touch(dir.file("locked.txt"));
    makeReadOnly(dir.file("locked.txt"));
    EXPECT_FALSE(common::KillFile(dir.file("locked.txt"), error));
    EXPECT_EQ(error,
              "File [" + dir.file("locked.txt") + "] can't be deleted - Path/File access error");
    EXPECT_TRUE(QFile::exists(dir.file("locked.txt")));
}

// Gives the same answers and error texts as KillFile but leaves the file in place, so a caller can
// find out beforehand whether a deletion would be refused.
TEST(Paths, ChecksKillingOneFileWithoutDeleting) {
    quarntest::TempDir dir;
    QString error = "old";
    EXPECT_FALSE(common::KillFileCheck("", error, Variant::WebHelp));
    EXPECT_EQ(error, "File Path has not been defined.");
    EXPECT_FALSE(common::KillFileCheck(dir.file("none.txt"), error, Variant::WebHelp));
    EXPECT_EQ(error, "File [" + dir.file("none.txt") + "] does not exist.");

    touch(dir.file("x.txt"));
    EXPECT_TRUE(common::KillFileCheck(dir.file("x.txt"), error));
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(QFile::exists(dir.file("x.txt")));

    touch(dir.file("locked.txt"));
    makeReadOnly(dir.file("locked.txt"));
    EXPECT_FALSE(common::KillFileCheck(dir.file("locked.txt"), error));
    EXPECT_EQ(error,
              "File [" + dir.file("locked.txt") + "] can't be deleted - Path/File access error");
    EXPECT_TRUE(QFile::exists(dir.file("locked.txt")));
}

// The mask ignores case and passes over names that begin with a dot, so ".h.tmp" outlives even
// "*.*". A "?" stands for exactly one character: "?.TXT" takes "c.txt" and leaves "cc.txt".
TEST(Paths, KillsFilesByMask) {
    quarntest::TempDir dir;
    for (const char* name : {"a.TMP", "b.tmp", "c.txt", "cc.txt", ".h.tmp", "readme"}) {
        touch(dir.file(name));
    }
    QString error = "old";
    EXPECT_TRUE(common::KillFiles(dir.file("*.tmp"), error));
    EXPECT_EQ(error, QString());
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({".h.tmp", "c.txt", "cc.txt", "readme"}));

    EXPECT_TRUE(common::KillFiles(dir.file("?.TXT"), error));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({".h.tmp", "cc.txt", "readme"}));

    EXPECT_TRUE(common::KillFiles(dir.file("*.*"), error)); // also the name without a dot
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({".h.tmp"}));

    const QString none = dir.file("*.csv");
    EXPECT_FALSE(common::KillFiles(none, error));
    EXPECT_EQ(error, "Files [" + none + "] do not exist.");
    // With false as the third argument, a mask that matches nothing counts as success and leaves
    // no error text.
    EXPECT_TRUE(common::KillFiles(none, error, false));
    EXPECT_EQ(error, QString());

    EXPECT_FALSE(common::KillFiles("", error));
    EXPECT_EQ(error, "File Path has not been defined.");
}

// The fourth argument says whether read-only files may be made writable first. With false the run
// stops at the first such file and restores nothing: "a.dat" is gone, "b.dat" and "c.dat" stay.
// Left out, it allows the deletion, also for a plain name without wildcards.
TEST(Paths, KillsReadOnlyFilesOnlyWhenAllowedToClearThem) {
    quarntest::TempDir dir;
    touch(dir.file("a.dat"));
    touch(dir.file("b.dat"));
    touch(dir.file("c.dat"));
    makeReadOnly(dir.file("b.dat"));
    const QString mask = dir.file("*.DAT");
    QString error;

    EXPECT_FALSE(common::KillFiles(mask, error, true, false));
    EXPECT_EQ(error, "Files [" + mask + "] can't be deleted - Path/File access error");
    // Deleted before the failure: gone; from the read-only file on: kept.
    EXPECT_FALSE(QFile::exists(dir.file("a.dat")));
    EXPECT_TRUE(QFile::exists(dir.file("b.dat")));
    EXPECT_TRUE(QFile::exists(dir.file("c.dat")));

    EXPECT_TRUE(common::KillFiles(mask, error));
    EXPECT_EQ(error, QString());
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    touch(dir.file("one.dat"));
    makeReadOnly(dir.file("one.dat"));
    EXPECT_TRUE(common::KillFiles(dir.file("one.dat"), error));
    EXPECT_FALSE(QFile::exists(dir.file("one.dat")));
}

TEST(Paths, MakesFreshTemporaryNamesInThePrivateFolder) {
    const QString folder = common::WinTempPath();
    ASSERT_TRUE(folder.endsWith('/'));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    const QFile::Permissions othersBits = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                          QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The folder must give no rights at all to the group or to others.
    EXPECT_FALSE(QFileInfo(folder).permissions() & othersBits);
    EXPECT_EQ(common::WinDirectory(), QString());
    EXPECT_EQ(common::WinSysDirectory(), QString());

    struct Row {
        const char* tag;
        const char* prefix;
    };
    const Row rows[] = {{"ABCD", "abc"}, {"a", "qzb"}, {"", "qzb"}, {"x/yz", "qzb"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        // Only a name is made; no file is created. The first three letters of the tag, in lower
        // case, open the name, so "ABCD" gives "abc". A tag that is too short or has a "/" in its
        // first three characters gives "qzb".
        const QString name = common::WinTempFile(row.tag, "unused");
        EXPECT_EQ(common::FileDirectory(name), folder);
        EXPECT_TRUE(common::FileName(name).startsWith(row.prefix));
        EXPECT_TRUE(name.endsWith(".tmp"));
        EXPECT_FALSE(QFile::exists(name));
    }

    // Since none of these names is created on disk, a check for existing files could not keep them
    // apart; the names themselves have to differ from call to call.
    QSet<QString> names;
    for (int i = 0; i < 1000; ++i) {
        names.insert(common::WinTempFile("uni"));
    }
    EXPECT_EQ(names.size(), 1000);
    EXPECT_FALSE(QFile::exists(*names.begin()));
}

// KillTempFiles deletes tag*.tmp in the folder of WinTempPath, ignoring case. The files cover one
// miss for each part of the rule: wrong extension, wrong tag, and a matching name in another
// folder.
TEST(Paths, KillsOnlyTheSystemsTemporaryFiles) {
    const QString folder = common::WinTempPath();
    quarntest::TempDir elsewhere;
    for (const char* name : {"tagA.tmp", "TAGb.tmp", "tag.txt", "other.tmp"}) {
        touch(folder + name);
    }
    touch(elsewhere.file("tagC.tmp"));
    QString error;

    EXPECT_TRUE(common::KillTempFiles("tag", error));
    EXPECT_EQ(error, QString());
    EXPECT_FALSE(QFile::exists(folder + "tagA.tmp"));
    EXPECT_FALSE(QFile::exists(folder + "TAGb.tmp"));
    EXPECT_TRUE(QFile::exists(folder + "tag.txt"));
    EXPECT_TRUE(QFile::exists(folder + "other.tmp"));

    // The first call removed every match, so the same call now fails and its message shows the
    // full pattern.
    EXPECT_FALSE(common::KillTempFiles("tag", error));
    EXPECT_EQ(error, "Files [" + folder + "tag*.tmp] do not exist.");

    // A tag cannot lead the pattern into another folder.
    const QString escape = QDir(folder).relativeFilePath(elsewhere.path()) + "/tag";
    // Without a leading "../" the pattern would not leave the folder and the checks below would
    // prove nothing.
    ASSERT_TRUE(escape.startsWith("../"));
    EXPECT_FALSE(common::KillTempFiles(escape, error));
    EXPECT_EQ(error,
              "Files [" + folder + escape + "*.tmp] can't be deleted - Bad file name or number");
    EXPECT_TRUE(QFile::exists(elsewhere.file("tagC.tmp")));

    // An empty tag gives "*.tmp" and so clears every visible .tmp file in the folder. "tag.txt" is
    // not covered and has to be removed by hand below.
    EXPECT_TRUE(common::KillTempFiles("", error));
    EXPECT_FALSE(QFile::exists(folder + "other.tmp"));
    EXPECT_TRUE(QFile::exists(folder + "tag.txt"));
    QFile::remove(folder + "tag.txt");
}
