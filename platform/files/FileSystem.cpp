/*
 * Offers file operations on paths, with failures given as runtime error numbers: attributes,
 * wildcard searches, deleting, renaming, moving, folders and unique names. Most go straight to the
 * system calls on the encoded path, and failure() turns errno into the error, telling a missing
 * file from a missing folder. Deleting by pattern runs findFiles() and then one step per file
 * found. A move that cannot be a rename is copied through AtomicFile, so the target changes in one
 * step there too. Relative paths depend on the process's current folder, which changeDirectory()
 * sets.
 */
#include "platform/files/FileSystem.h"

#include "platform/files/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kUniqueNameTries = 100;

QByteArray nativePath(const QString& path) {
    return QFile::encodeName(path);
}

// "a.txt" gives ".", "/a" gives "/" and "/a/b" gives "/a". A trailing slash counts as a level:
// "/a/b/" gives "/a/b".
QString parentOf(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    if (slash < 0) {
        return QStringLiteral(".");
    }
    return slash == 0 ? QStringLiteral("/") : path.left(slash);
}

// A missing entry is "path not found" when its folder is missing too.
Status failure(int error, const QString& path) {
    const bool folderMissing = error == ENOENT && !isDirectory(parentOf(path));
    return Status::runtime(runtimeErrorFromErrno(error, folderMissing));
}

qint32 attributesOf(const struct stat& st, QStringView name) {
    qint32 attributes = FileAttribute::Normal;
    if (S_ISDIR(st.st_mode)) {
        attributes |= FileAttribute::Directory;
    } else if (!S_ISREG(st.st_mode)) {
        // Whatever is neither a folder nor a regular file, such as a pipe, socket or device,
        // counts as System, and findFiles() leaves it out.
        attributes |= FileAttribute::System;
    }
    // Goes by the owner's write bit alone, whoever runs the program; setFileAttributes() sets and
    // clears the same bit.
    if ((st.st_mode & S_IWUSR) == 0) {
        attributes |= FileAttribute::ReadOnly;
    }
    if (isHiddenName(name)) {
        attributes |= FileAttribute::Hidden;
    }
    return attributes;
}

QStringView lastLevel(QStringView path) {
    // Without a slash lastIndexOf() gives -1, so the whole path is taken.
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool wildcardMatch(QStringView mask, QStringView name) {
    // Greedy match with one point to back up to: the last "*" seen.
    qsizetype m = 0;
    qsizetype n = 0;
    qsizetype star = -1;
    qsizetype starName = 0;
    // With "*ab" against "aab", the star first takes nothing and "a" fits, but "b" meets the
    // second "a". The match backs up, lets the star take one character, and "ab" then fits the
    // rest.
    while (n < name.size()) {
        if (m < mask.size() && (mask[m] == QLatin1Char('?') || mask[m] == name[n])) {
            ++m;
            ++n;
        } else if (m < mask.size() && mask[m] == QLatin1Char('*')) {
            star = m++;
            starName = n;
        } else if (star >= 0) {
            m = star + 1;
            n = ++starName;
        } else {
            return false;
        }
    }
    // Stars left over at the end of the mask may stand for nothing.
    while (m < mask.size() && mask[m] == QLatin1Char('*')) {
        ++m;
    }
    return m == mask.size();
}

} // namespace

bool isHiddenName(QStringView name) {
    return name.startsWith(QLatin1Char('.')) && name != QLatin1String(".") &&
           name != QLatin1String("..");
}

std::optional<qint32> fileAttributes(const QString& path) {
    struct stat st;
    // stat() follows links, so a link whose target is gone has no attributes. Hidden is still
    // judged by the name in the path.
    if (path.isEmpty() || ::stat(nativePath(path).constData(), &st) != 0) {
        return std::nullopt;
    }
    return attributesOf(st, lastLevel(path));
}

Status setFileAttributes(const QString& path, qint32 attributes) {
    const QByteArray native = nativePath(path);
    struct stat st;
    if (::stat(native.constData(), &st) != 0) {
        return failure(errno, path);
    }
    // Only ReadOnly is acted on; the other flags are ignored without an error. Setting it takes
    // write permission from everyone, clearing it gives it back to the owner alone: 0664 becomes
    // 0444 and then 0644.
    mode_t mode = st.st_mode & 07777;
    if (attributes & FileAttribute::ReadOnly) {
        mode &= ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH);
    } else {
        mode |= S_IWUSR;
    }
    if (::chmod(native.constData(), mode) != 0) {
        return failure(errno, path);
    }
    return Status::success();
}

bool hasWildcards(QStringView path) {
    return path.contains(QLatin1Char('*')) || path.contains(QLatin1Char('?'));
}

bool maskMatches(QStringView mask, QStringView name, Qt::CaseSensitivity sensitivity) {
    const bool fold = sensitivity == Qt::CaseInsensitive;
    const QString foldedMask = fold ? mask.toString().toCaseFolded() : mask.toString();
    const QString foldedName = fold ? name.toString().toCaseFolded() : name.toString();
    if (wildcardMatch(foldedMask, foldedName)) {
        return true;
    }
    // A mask ending in ".*" also fits names without a dot: "read*.*" is tried again as "read*" and
    // so finds "readme".
    return foldedMask.endsWith(QLatin1String(".*")) && !foldedName.contains(QLatin1Char('.')) &&
           wildcardMatch(QStringView(foldedMask).chopped(2), foldedName);
}

bool canOpenForReading(const QString& path) {
    if (path.isEmpty()) {
        return false;
    }
    // Non-blocking, so that opening a named pipe cannot hang.
    const int fd =
        ::open(nativePath(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        return false;
    }
    struct stat st;
    // A folder can be opened for reading as well, so it is ruled out separately.
    const bool isFile = ::fstat(fd, &st) == 0 && !S_ISDIR(st.st_mode);
    ::close(fd);
    return isFile;
}

bool isDirectory(const QString& path) {
    struct stat st;
    return !path.isEmpty() && ::stat(nativePath(path).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool isTrustedEntry(const QString& path) {
    struct stat st;
    if (path.isEmpty() || ::stat(nativePath(path).constData(), &st) != 0) {
        return true;
    }
    // The owner matters only when the group or others may write: mode 0664 gives false if another
    // ordinary user owns the entry, but true if root or the effective user does.
    const bool othersWrite = (st.st_mode & (S_IWGRP | S_IWOTH)) != 0;
    return !othersWrite || st.st_uid == ::geteuid() || st.st_uid == 0;
}

std::vector<FoundFile> findFiles(const QString& pattern) {
    std::vector<FoundFile> found;
    const qsizetype slash = pattern.lastIndexOf(QLatin1Char('/'));
    const QString folder = slash < 0 ? QString() : pattern.left(slash + 1);
    const QString mask = pattern.mid(slash + 1);
    if (mask.isEmpty()) {
        return found;
    }
    // A plain name is looked up directly, so a hidden file can be found by its exact name although
    // a wildcard passes it over.
    if (!hasWildcards(mask)) {
        const std::optional<qint32> attributes = fileAttributes(pattern);
        if (attributes && !(*attributes & (FileAttribute::Directory | FileAttribute::System))) {
            found.push_back({mask, *attributes});
        }
        return found;
    }
    const QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
    const QStringList names = dir.entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QString& name : names) {
        if (isHiddenName(name) || !maskMatches(mask, name)) {
            continue;
        }
        // The file may have gone since the listing, in which case it has no attributes and is
        // skipped.
        const std::optional<qint32> attributes = fileAttributes(folder + name);
        if (attributes && !(*attributes & (FileAttribute::Directory | FileAttribute::System))) {
            found.push_back({name, *attributes});
        }
    }
    return found;
}

Status checkDeleteFile(const QString& path) {
    const QByteArray native = nativePath(path);
    struct stat st;
    // lstat() looks at a link itself, because that is what unlink() would remove. An empty path
    // makes no system call, so errno is not used for it.
    if (path.isEmpty() || ::lstat(native.constData(), &st) != 0) {
        return failure(path.isEmpty() ? ENOENT : errno, path);
    }
    // The original refused to delete a read-only file; so does this layer,
    // whoever runs it.
    if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) == 0) {
        return Status::runtime(RuntimeError::PathFileAccessError);
    }
    // Removing an entry changes its folder, so the folder's write and search permissions decide.
    if (::access(nativePath(parentOf(path)).constData(), W_OK | X_OK) != 0) {
        return failure(errno, path);
    }
    return Status::success();
}

Status deleteFile(const QString& path) {
    const Status allowed = checkDeleteFile(path);
    if (!allowed) {
        return allowed;
    }
    if (::unlink(nativePath(path).constData()) != 0) {
        return failure(errno, path);
    }
    return Status::success();
}

namespace {

// Collects the files before the first step, so deleting does not disturb the search. No match is
// an error, and the first failing step ends the loop: files already handled stay handled.
Status forEachFound(const QString& pattern, Status (*step)(const QString&)) {
    const std::vector<FoundFile> files = findFiles(pattern);
    if (files.empty()) {
        return failure(ENOENT, pattern);
    }
    // findFiles() returns bare names, so the folder part goes back in front; without a slash it is
    // empty.
    const QString folder = pattern.left(pattern.lastIndexOf(QLatin1Char('/')) + 1);
    for (const FoundFile& file : files) {
        const Status status = step(folder + file.name);
        if (!status) {
            return status;
        }
    }
    return Status::success();
}

} // namespace

// Runs the checks of deleteFiles() without removing anything, so a refusal for a later file can be
// seen while the earlier ones still exist.
Status checkDeleteFiles(const QString& pattern) {
    return forEachFound(pattern, checkDeleteFile);
}

Status deleteFiles(const QString& pattern) {
    return forEachFound(pattern, deleteFile);
}

Status renameFile(const QString& from, const QString& to) {
    if (from.isEmpty() || to.isEmpty()) {
        return failure(ENOENT, from);
    }
    const QByteArray source = nativePath(from);
    const QByteArray target = nativePath(to);
    // Never replace what is there, even when it appeared after the caller looked.
    const int renamed =
        ::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE);
    if (renamed == 0) {
        return Status::success();
    }
    int error = errno;
    // EINVAL also comes when a folder would be moved into itself; the plain rename below then
    // fails with it again.
    if (error == EINVAL || error == ENOSYS) {
        // A file system without the no-replace flag: look first, then rename.
        struct stat st;
        // lstat() makes a link at the target count as taken even when it leads nowhere.
        if (::lstat(target.constData(), &st) == 0) {
            return Status::runtime(RuntimeError::FileAlreadyExists);
        }
        if (::rename(source.constData(), target.constData()) == 0) {
            return Status::success();
        }
        error = errno;
    }
    // A missing source is "file not found"; a missing target folder "path not found".
    if (error == ENOENT && !isDirectory(parentOf(to))) {
        return Status::runtime(RuntimeError::PathNotFound);
    }
    return Status::runtime(runtimeErrorFromErrno(error));
}

Status moveFileReplacing(const QString& from, const QString& to) {
    if (from.isEmpty() || to.isEmpty()) {
        return failure(ENOENT, from);
    }
    const QByteArray source = nativePath(from);
    // Resolved so that a link at the target stays and the file behind it is replaced.
    const QByteArray target = resolvedNativePath(to);
    struct stat st;
    if (::stat(source.constData(), &st) != 0) {
        return failure(errno, from);
    }
    if (S_ISDIR(st.st_mode)) {
        return Status::runtime(RuntimeError::PathFileAccessError);
    }
    // The moved file takes the mode of the one it replaces, or that of a new file when there is
    // none.
    mode_t mode = newFileMode();
    if (::stat(target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            return Status::runtime(RuntimeError::PathFileAccessError);
        }
        mode = st.st_mode & 07777;
    }
    // The mode first, so that the file never shows at the target with another.
    if (::chmod(source.constData(), mode) != 0) {
        return failure(errno, from);
    }
    if (::rename(source.constData(), target.constData()) == 0) {
        return Status::success();
    }
    const int error = errno;
    // EXDEV means that the two paths are on different file systems, where rename() cannot work and
    // the bytes have to be copied.
    if (error != EXDEV) {
        return failure(error, to);
    }
    QFile input(from);
    if (!input.open(QIODevice::ReadOnly)) {
        return failure(EACCES, from);
    }
    // On every early return below, the destructor removes the unfinished temporary and the target
    // keeps its old content.
    AtomicFile copy(to);
    if (Status opened = copy.open(); !opened) {
        return opened;
    }
    constexpr qint64 kChunk = 1 << 16;
    QByteArray chunk;
    // Reads up to 65536 bytes a round. An empty chunk means either the end or a read error, so the
    // error has to be checked before the commit.
    while (!(chunk = input.read(kChunk)).isEmpty()) {
        if (!copy.write(chunk.constData(), chunk.size())) {
            return copy.status();
        }
    }
    if (input.error() != QFileDevice::NoError) {
        return Status::runtime(RuntimeError::DeviceIOError);
    }
    if (Status committed = copy.commit(); !committed) {
        return committed;
    }
    // The source goes only after the commit, so a complete copy exists under one of the two names
    // throughout.
    input.close();
    ::unlink(source.constData());
    return Status::success();
}

std::optional<QDateTime> modificationTime(const QString& path) {
    struct stat st;
    if (path.isEmpty() || ::stat(nativePath(path).constData(), &st) != 0) {
        return std::nullopt;
    }
    // Cut to whole milliseconds: 1 second and 500000000 nanoseconds give 1500.
    return QDateTime::fromMSecsSinceEpoch(qint64(st.st_mtim.tv_sec) * 1000 +
                                          st.st_mtim.tv_nsec / 1000000);
}

std::optional<FileStamp> fileStamp(const QString& path) {
    struct stat st;
    if (path.isEmpty() || ::stat(nativePath(path).constData(), &st) != 0) {
        return std::nullopt;
    }
    const auto ns = [](const timespec& time) {
        return qint64(time.tv_sec) * 1000000000 + time.tv_nsec;
    };
    // A file replaced by a rename shows in the inode number, one changed in place in the size or
    // times. The change time also moves when a program sets the modification time back.
    return FileStamp{quint64(st.st_dev), quint64(st.st_ino), qint64(st.st_size), ns(st.st_mtim),
                     ns(st.st_ctim)};
}

Status makeDirectory(const QString& path) {
    if (path.isEmpty()) {
        return Status::runtime(RuntimeError::PathNotFound);
    }
    // Makes one level only, with the umask taken off 0777. ENOENT therefore means a missing parent
    // and is passed on as a missing path.
    if (::mkdir(nativePath(path).constData(), 0777) != 0) {
        const int error = errno;
        // As the original's MkDir: an entry of that name is an access error.
        if (error == EEXIST) {
            return Status::runtime(RuntimeError::PathFileAccessError);
        }
        return Status::runtime(runtimeErrorFromErrno(error, error == ENOENT));
    }
    return Status::success();
}

Status changeDirectory(const QString& path) {
    if (path.isEmpty()) {
        return Status::runtime(RuntimeError::PathNotFound);
    }
    // The current folder belongs to the whole process, so this changes what relative paths mean on
    // every thread.
    if (::chdir(nativePath(path).constData()) != 0) {
        const int error = errno;
        return Status::runtime(runtimeErrorFromErrno(error, error == ENOENT));
    }
    return Status::success();
}

QString currentDirectory() {
    return QDir::currentPath();
}

QString createUniqueFile(const QString& folder, const QString& prefix, const QString& suffix,
                         Status* status) {
    const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    // Starts as EEXIST so that the loop is entered. Only a name already taken leads to another
    // try; a different error ends the loop at once.
    int error = EEXIST;
    for (int attempt = 0; attempt < kUniqueNameTries && error == EEXIST; ++attempt) {
        // Keeps 48 random bits, which fill exactly 12 hexadecimal digits: 255 becomes
        // "0000000000ff".
        const quint64 unique = QRandomGenerator::global()->generate64() & 0xFFFFFFFFFFFFULL;
        const QString path =
            base + prefix + QStringLiteral("%1").arg(unique, 12, 16, QLatin1Char('0')) + suffix;
        // O_EXCL checks and creates in one step, so two callers cannot get the same file. It stays
        // behind empty, open to its owner alone, and is the caller's to remove.
        const int fd = ::open(nativePath(path).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0) {
            ::close(fd);
            if (status) {
                *status = Status::success();
            }
            return path;
        }
        error = errno;
    }
    if (status) {
        *status = failure(error, base);
    }
    // The base ends in a slash, so failure() looks at the folder itself and reports a missing one
    // as "path not found".
    return {};
}

} // namespace platform
