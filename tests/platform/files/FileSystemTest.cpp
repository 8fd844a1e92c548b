/*
 * Runs the platform's file functions on real files in a temporary folder and compares both the
 * answer and what is left on disk. A typical test writes small files, sets exact modes with chmod,
 * calls one function, and then checks the mode, content or existence of the files around it. The
 * functions that change something answer with a Status, which converts to bool and carries an
 * error number and a description; the tests tell a missing file from a missing folder by that
 * number. The umask and the working directory belong to the whole process, so the tests that touch
 * them put them back.
 */
#include "platform/files/FileSystem.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Gives the permission bits together with setuid, setgid and sticky. A stat that fails gives 0, so
// a missing file shows up as a wrong mode in the comparisons below. stat follows links, so for a
// link this is the mode of its target.
mode_t modeOf(const QString& path) {
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

} // namespace

TEST(FileSystem, MatchesMasksWithoutRegardToCase) {
    struct Row {
        const char* mask;
        const char* name;
        bool matches;
    };
    // The rows fix the special cases of a mask. "*.*" also takes a name without a dot, and a final
    // ".*" may stand for nothing, so "abc.*" takes "abc" but not "abcd". A "?" stands for exactly
    // one character, which is why ".txt" fails against "?.txt". An empty mask takes the empty
    // name.
    const Row rows[] = {
        {"*.tmp", "a.TMP", true},
        {"*.tmp", "a.tmpx", false},
        {"*.tmp", "tmp", false},
        {"*.*", "readme", true},
        {"*.*", "a.b.c", true},
        {"*", "anything.at.all", true},
        {"?.txt", "c.txt", true},
        {"?.txt", "cc.txt", false},
        {"?.txt", ".txt", false},
        {"a*b*c", "aXXbYYc", true},
        {"a*b*c", "aXXbYY", false},
        {"abc.*", "abc", true},
        {"abc.*", "abcd", false},
        {"Über*", "übersicht.html", true},
        {"**x", "x", true},
        {"", "", true},
        {"qzb*.tmp", "qzb0123.tmp", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.mask << " ~ " << row.name);
        // Both strings are decoded as UTF-8 because of the row with "Über*": read byte by byte,
        // its first letter would become two characters and the row would no longer test that Ü and
        // ü count as the same letter.
        EXPECT_EQ(maskMatches(QString::fromUtf8(row.mask), QString::fromUtf8(row.name)),
                  row.matches);
    }
}

TEST(FileSystem, ShowsAndClearsAttributes) {
    quarntest::TempDir dir;
    quarntest::writeAll(dir.file("plain"), "x");
    quarntest::writeAll(dir.file(".dot"), "x");
    QDir(dir.path()).mkdir("sub");
    ::mkfifo(QFile::encodeName(dir.file("pipe")).constData(), 0600);

    // The attribute comes from the kind of the entry, its name and its write bits: a leading dot
    // gives Hidden, a folder Directory, a pipe System. A missing entry gives no value at all, so
    // it cannot be mistaken for Normal.
    EXPECT_EQ(fileAttributes(dir.file("plain")), FileAttribute::Normal);
    EXPECT_EQ(fileAttributes(dir.file(".dot")), FileAttribute::Hidden);
    EXPECT_EQ(fileAttributes(dir.file("sub")), FileAttribute::Directory);
    EXPECT_EQ(fileAttributes(dir.file("pipe")), FileAttribute::System);
    EXPECT_EQ(fileAttributes(dir.file("none")), std::nullopt);
    // The parent entry starts with a dot like a hidden name, but is an exception to that rule.
    EXPECT_FALSE(isHiddenName(QStringLiteral("..")));

    ::chmod(QFile::encodeName(dir.file("plain")).constData(), 0664);
    // The mode starts at 0664, so that a write bit for the group is there to be lost: ReadOnly
    // takes away every write bit, 0664 & ~0222 = 0444.
    ASSERT_TRUE(setFileAttributes(dir.file("plain"), FileAttribute::ReadOnly));
    EXPECT_EQ(modeOf(dir.file("plain")), mode_t(0444));
    EXPECT_EQ(fileAttributes(dir.file("plain")), FileAttribute::ReadOnly);
    // Going back to Normal gives the write bit to the owner only, 0444 | 0200 = 0644. The group's
    // bit from the earlier 0664 is not remembered.
    ASSERT_TRUE(setFileAttributes(dir.file("plain"), FileAttribute::Normal));
    EXPECT_EQ(modeOf(dir.file("plain")), mode_t(0644));

    // A pipe counts as a file to open, without blocking, but is no normal file.
    EXPECT_TRUE(canOpenForReading(dir.file("pipe")));
    // POSIX lets a folder be opened read-only, so a successful open alone would not be enough to
    // refuse it here.
    EXPECT_FALSE(canOpenForReading(dir.file("sub")));
    // The mask fits the name "pipe", so the empty result comes from the kind of the entry and not
    // from its name.
    EXPECT_TRUE(findFiles(dir.file("pi*")).empty());
}

TEST(FileSystem, RefusesToDeleteReadOnlyFiles) {
    quarntest::TempDir dir;
    quarntest::writeAll(dir.file("ro"), "x");
    ::chmod(QFile::encodeName(dir.file("ro")).constData(), 0444);
    // Unlinking a file needs write permission on its folder, not on the file, so the system itself
    // would let this one go. The refusal has to come from looking at the file's own mode, and
    // therefore holds for root too.
    const Status refused = deleteFile(dir.file("ro"));
    EXPECT_EQ(refused.number, RuntimeError::PathFileAccessError);
    EXPECT_EQ(refused.description, "Path/File access error");
    EXPECT_TRUE(QFile::exists(dir.file("ro")));

    // The number depends on which part of the path is missing: "none" lacks only the file,
    // "no/such" lacks the folder as well. A mask that matches nothing counts as a missing file.
    EXPECT_EQ(deleteFile(dir.file("none")).number, RuntimeError::FileNotFound);
    EXPECT_EQ(deleteFile(dir.file("no/such")).number, RuntimeError::PathNotFound);
    EXPECT_EQ(deleteFiles(dir.file("*.none")).number, RuntimeError::FileNotFound);
    QDir(dir.path()).mkdir("sub");
    // A folder is not deleted as if it were a file, even an empty one. Only the failure is fixed
    // here, not its number.
    EXPECT_FALSE(deleteFile(dir.file("sub")));
    EXPECT_TRUE(QDir(dir.file("sub")).exists());
}

TEST(FileSystem, ChecksDeletingWithoutDeleting) {
    quarntest::TempDir dir;
    quarntest::writeAll(dir.file("a.txt"), "x");
    quarntest::writeAll(dir.file("ro.txt"), "x");
    ::chmod(QFile::encodeName(dir.file("ro.txt")).constData(), 0444);
    EXPECT_TRUE(checkDeleteFile(dir.file("a.txt")));
    EXPECT_EQ(checkDeleteFile(dir.file("ro.txt")).number, RuntimeError::PathFileAccessError);
    EXPECT_EQ(checkDeleteFile(dir.file("none")).number, RuntimeError::FileNotFound);
    // "*.txt" fits both a.txt and ro.txt, and one read-only match is enough to make the whole
    // check fail. "a.*" below leaves ro.txt out and passes.
    EXPECT_EQ(checkDeleteFiles(dir.file("*.txt")).number, RuntimeError::PathFileAccessError);
    EXPECT_TRUE(checkDeleteFiles(dir.file("a.*")));
    // The checks on a.txt succeeded, so this shows that a passed check still leaves the file in
    // place.
    EXPECT_TRUE(QFile::exists(dir.file("a.txt")));
    EXPECT_TRUE(QFile::exists(dir.file("ro.txt")));
}

TEST(FileSystem, RenamesWithoutReplacing) {
    quarntest::TempDir dir;
    quarntest::writeAll(dir.file("a.txt"), "a");
    quarntest::writeAll(dir.file("b.txt"), "b");
    QDir(dir.path()).mkdir("sub");

    // The POSIX rename replaces an existing target without a word, so the taken name has to be
    // noticed by renameFile. Reading b.txt afterwards proves that its content survived.
    const Status taken = renameFile(dir.file("a.txt"), dir.file("b.txt"));
    EXPECT_EQ(taken.number, RuntimeError::FileAlreadyExists);
    EXPECT_EQ(taken.description, "File already exists");
    EXPECT_EQ(quarntest::readAll(dir.file("b.txt")), "b");
    // A folder as the target counts as a taken name too; the file is not moved into it.
    EXPECT_EQ(renameFile(dir.file("a.txt"), dir.file("sub")).number,
              RuntimeError::FileAlreadyExists);
    // A missing source is a missing file, a missing folder of the target is a missing path. Both
    // calls leave a.txt where it was, and the last rename below depends on that.
    EXPECT_EQ(renameFile(dir.file("none"), dir.file("c.txt")).number, RuntimeError::FileNotFound);
    EXPECT_EQ(renameFile(dir.file("a.txt"), dir.file("no/c.txt")).number,
              RuntimeError::PathNotFound);

    EXPECT_TRUE(renameFile(dir.file("a.txt"), dir.file("sub/c.txt")));
    EXPECT_FALSE(QFile::exists(dir.file("a.txt")));
    EXPECT_EQ(quarntest::readAll(dir.file("sub/c.txt")), "a");
}

TEST(FileSystem, MovesAFileOverAnotherInOneStep) {
    quarntest::TempDir dir;
    // Writes the file to be moved anew for each call, because a move that succeeds uses it up. Its
    // mode 0600 is chosen to differ from the modes expected of the target, so a mode carried over
    // from the source would be noticed.
    const auto source = [&dir](const char* content) {
        quarntest::writeAll(dir.file("download.tmp"), content);
        ::chmod(QFile::encodeName(dir.file("download.tmp")).constData(), 0600);
        return dir.file("download.tmp");
    };
    // The umask can only be read by setting it, so it is set to 0 and put back at once. Nothing
    // may create a file between the two calls, as it would get wider permissions than usual.
    const mode_t mask = ::umask(0);
    ::umask(mask);

    // A new file gets a new file's mode; a replaced one keeps its own.
    EXPECT_TRUE(moveFileReplacing(source("one"), dir.file("new.bin")));
    EXPECT_EQ(quarntest::readAll(dir.file("new.bin")), "one");
    // With a umask of 022 this is 0666 & ~022 = 0644, where a plain rename would have left the
    // 0600 of the source.
    EXPECT_EQ(modeOf(dir.file("new.bin")), 0666 & ~mask);
    EXPECT_FALSE(QFile::exists(dir.file("download.tmp")));
    ::chmod(QFile::encodeName(dir.file("new.bin")).constData(), 0640);
    // The target now has 0640, and the new source has 0600 again. Finding 0640 after the move
    // shows that the mode was taken from the file being replaced.
    EXPECT_TRUE(moveFileReplacing(source("two"), dir.file("new.bin")));
    EXPECT_EQ(quarntest::readAll(dir.file("new.bin")), "two");
    EXPECT_EQ(modeOf(dir.file("new.bin")), 0640u);

    // Through a link, its target is replaced.
    ASSERT_EQ(::symlink("new.bin", QFile::encodeName(dir.file("link")).constData()), 0);
    // The link holds the relative name "new.bin", which counts from the folder of the link and not
    // from the working directory.
    EXPECT_TRUE(moveFileReplacing(source("three"), dir.file("link")));
    EXPECT_EQ(quarntest::readAll(dir.file("new.bin")), "three");
    EXPECT_TRUE(QFileInfo(dir.file("link")).isSymLink());

    // Failures leave both files as they were.
    QDir(dir.path()).mkdir("sub");
    static const struct {
        const char* name;
        const char* target;
        qint32 number;
    } failures[] = {
        {"a folder", "sub", RuntimeError::PathFileAccessError},
        {"a missing folder", "none/x.bin", RuntimeError::PathNotFound},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.name);
        // The source is written again for every row, and "four" is still in it afterwards: a
        // failed move may not use up the source.
        EXPECT_EQ(moveFileReplacing(source("four"), dir.file(f.target)).number, f.number);
        EXPECT_EQ(quarntest::readAll(dir.file("download.tmp")), "four");
    }
    // With no source there is nothing to put in place, so the target must keep the "three" it got
    // through the link.
    EXPECT_EQ(moveFileReplacing(dir.file("gone.tmp"), dir.file("new.bin")).number,
              RuntimeError::FileNotFound);
    EXPECT_EQ(quarntest::readAll(dir.file("new.bin")), "three");
}

TEST(FileSystem, MakesAndEntersDirectories) {
    quarntest::TempDir dir;
    EXPECT_TRUE(makeDirectory(dir.file("new")));
    // An existing folder is an error here and not a success. Only one level is made at a time:
    // "a/b" fails because "a" does not exist.
    EXPECT_EQ(makeDirectory(dir.file("new")).number, RuntimeError::PathFileAccessError);
    EXPECT_EQ(makeDirectory(dir.file("a/b")).number, RuntimeError::PathNotFound);

    // The working directory is shared by the whole process. It is put back at the end, so that
    // later tests do not run inside a temporary folder that may be gone.
    const QString before = currentDirectory();
    EXPECT_TRUE(changeDirectory(dir.file("new")));
    // Only the last part of the path is compared, so the test also holds where the temporary
    // folder is reached through a link.
    EXPECT_TRUE(currentDirectory().endsWith("/new"));
    EXPECT_EQ(changeDirectory(dir.file("none")).number, RuntimeError::PathNotFound);
    EXPECT_TRUE(changeDirectory(before));
}

TEST(FileSystem, CreatesUniquePrivateFiles) {
    quarntest::TempDir dir;
    // Starts out as an error, so that the check after the call proves that success was written
    // into it as well.
    Status status = Status::runtime(RuntimeError::DeviceIOError);
    const QString path = createUniqueFile(dir.path(), "abc", ".tmp", &status);
    ASSERT_TRUE(status);
    EXPECT_TRUE(path.startsWith(dir.path() + "/abc"));
    EXPECT_TRUE(path.endsWith(".tmp"));
    // The file already exists, empty, when the call returns, and only its owner may read or write
    // it.
    EXPECT_EQ(modeOf(path), mode_t(0600));
    EXPECT_EQ(quarntest::readAll(path), QByteArray());

    // A failure shows in two places, an empty path and an error in the status; the earlier success
    // must be overwritten.
    EXPECT_EQ(createUniqueFile(dir.file("none"), "abc", ".tmp", &status), QString());
    EXPECT_EQ(status.number, RuntimeError::PathNotFound);

    const std::optional<QDateTime> modified = modificationTime(path);
    ASSERT_TRUE(modified.has_value());
    // The difference is taken without its sign and may be up to a minute, so a file system clock
    // slightly ahead or behind does not fail the test.
    EXPECT_LE(qAbs(modified->secsTo(QDateTime::currentDateTime())), 60);
    EXPECT_EQ(modificationTime(dir.file("none")), std::nullopt);
}

TEST(FileSystem, StampTellsEveryChangeOfAFile) {
    quarntest::TempDir dir;
    const QString path = dir.file("records.csv");
    const QByteArray first = "a,b\r\n1,2\r\n";
    // A write in place gets another modification time than the file had, as
    // a later write does, however coarse the file system's clock.
    const QDateTime otherTime = QDateTime::currentDateTime().addSecs(-3600);
    // Sets the modification time an hour back through an open handle, as setFileTime needs one.
    // ReadWrite opens the file without emptying it. An ASSERT in here leaves only the lambda, not
    // the test.
    const auto setTime = [&](const QString& file) {
        QFile handle(file);
        ASSERT_TRUE(handle.open(QIODevice::ReadWrite));
        ASSERT_TRUE(handle.setFileTime(otherTime, QFileDevice::FileModificationTime));
    };
    struct Row {
        const char* name;
        // Runs between the two stamps. The lambdas hold references to the locals above, so the
        // rows must not outlive them.
        std::function<void()> change;
        bool same;
    };
    const Row rows[] = {
        {"untouched", [] {}, true},
        {"read", [&] { quarntest::readAll(path); }, true},
        {"rewritten in place, same size",
         [&] {
             QFile file(path);
             // Opened without truncation, the file stays the same file, and the 10 new bytes cover
             // the 10 old ones exactly. The size cannot give the change away, so the modification
             // time has to.
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.write("x,y\r\n3,4\r\n");
             // Closing first flushes the buffered bytes. Written out after setTime, they would
             // move the modification time to the present again.
             file.close();
             setTime(path);
         },
         false},
        {"grown", [&] { quarntest::writeAll(path, first + "5,6\r\n"); }, false},
        {"replaced by another file of the same size",
         [&] {
             // Size and content are the same, and on a coarse clock the modification time may be
             // too. What remains is that the path now names another file.
             const QString other = dir.file("other.csv");
             quarntest::writeAll(other, first);
             ASSERT_EQ(::rename(QFile::encodeName(other).constData(),
                                QFile::encodeName(path).constData()),
                       0);
         },
         false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row starts from the same content, so it does not matter what the row before left
        // behind.
        quarntest::writeAll(path, first);
        const std::optional<FileStamp> before = fileStamp(path);
        ASSERT_TRUE(before.has_value());
        EXPECT_EQ(before->size, first.size());
        row.change();
        const std::optional<FileStamp> after = fileStamp(path);
        ASSERT_TRUE(after.has_value());
        EXPECT_EQ(*before == *after, row.same);
    }
    // Neither a missing file nor an empty path has a stamp, so two absent files are told by the
    // missing value and not by an equal stamp.
    EXPECT_EQ(fileStamp(dir.file("none")), std::nullopt);
    EXPECT_EQ(fileStamp(QString()), std::nullopt);
}

// Only an entry that others may write and that belongs to someone else than
// the user or root is refused; making one needs root.
TEST(FileSystem, TrustsFoldersOnlyOthersCannotFill) {
    quarntest::TempDir dir;
    struct Row {
        const char* name;
        mode_t mode;
        bool otherOwner;
        bool trusted;
    };
    // Ownership and write bits only count together. The user's own folder passes even with 0777,
    // and someone else's passes with 0755, where only its owner writes. 0775 and 0757 each add a
    // single write bit, for the group or for others, and either one is enough to refuse.
    const Row rows[] = {
        {"own-private", 0700, false, true},
        {"own-world-writable", 0777, false, true},
        {"other-private", 0755, true, true},
        {"other-group-writable", 0775, true, false},
        {"other-world-writable", 0757, true, false},
    };
    const bool root = ::geteuid() == 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Giving a folder to another owner needs root. Without it these rows are passed over, and
        // the rows with own folders still run.
        if (row.otherOwner && !root) {
            continue;
        }
        const QString path = dir.file(QString::fromLatin1(row.name));
        ASSERT_TRUE(QDir().mkpath(path));
        const QByteArray native = QFile::encodeName(path);
        // mkpath creates the folder with a mode cut down by the umask, so the exact mode has to be
        // set afterwards.
        ASSERT_EQ(::chmod(native.constData(), row.mode), 0);
        if (row.otherOwner) {
            ASSERT_EQ(::chown(native.constData(), 54321, 54321), 0);
        }
        EXPECT_EQ(isTrustedEntry(path), row.trusted);
    }
    // A missing entry is accepted. /tmp is usually writable for everyone and passes because it
    // belongs to root.
    EXPECT_TRUE(isTrustedEntry(dir.file(QStringLiteral("missing"))));
    EXPECT_TRUE(isTrustedEntry(QStringLiteral("/tmp")));
}
