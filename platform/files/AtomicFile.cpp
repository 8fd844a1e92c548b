/*
 * Writes a file's new content under a temporary name and renames it over the target, with helpers
 * for native paths, modes and errno values. open() resolves the target, settles its mode and
 * creates the temporary; write() adds to it; commit() closes and renames it; abandon(), which the
 * destructor also runs, closes and deletes what is left. m_fd and m_temporary carry the state
 * between them: a descriptor of -1 means there is nothing to write to, an empty name that there is
 * nothing to delete. leftoverTemporaries() relies on the naming that open() uses, so the two must
 * change together.
 */
#include "platform/files/AtomicFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cctype>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// The umask can be read only by setting it, so it is set to 0 and put straight back, once per
// process. A later change of the umask is not seen.
mode_t currentUmask() {
    static const mode_t mask = [] {
        const mode_t m = ::umask(0);
        ::umask(m);
        return m;
    }();
    return mask;
}

bool parentExists(const QByteArray& nativePath) {
    const qsizetype slash = nativePath.lastIndexOf('/');
    if (slash < 0) {
        return true; // the current folder
    }
    const QByteArray parent = slash == 0 ? QByteArray("/") : nativePath.left(slash);
    struct stat st;
    return ::stat(parent.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Where open puts the temporary of the file at `target`, and what its name
// starts with; mkostemp's six letters and digits follow.
struct TemporaryName {
    QByteArray folder; // "" or ending in "/"
    QByteArray prefix;
};

// For "/a/data.txt" the folder is "/a/" and the prefix ".data.txt.". Cutting the name at 200 bytes
// keeps the temporary's name within 208, below the usual limit of 255.
TemporaryName temporaryNameOf(const QByteArray& target) {
    const qsizetype slash = target.lastIndexOf('/');
    QByteArray name = slash < 0 ? target : target.mid(slash + 1);
    if (name.size() > 200) {
        name.truncate(200);
    }
    return {slash < 0 ? QByteArray() : target.left(slash + 1), '.' + name + '.'};
}

} // namespace

unsigned newFileMode() {
    // With a umask of 022 this gives 0644.
    return 0666 & ~currentUmask();
}

// Renaming over a link would replace the link itself, so writers need the path behind it. A link
// without a readable target falls back to the path as given.
QByteArray resolvedNativePath(const QString& path) {
    const QFileInfo info(path);
    if (info.isSymLink()) {
        const QString target = info.symLinkTarget();
        if (!target.isEmpty()) {
            return QFile::encodeName(target);
        }
    }
    return QFile::encodeName(path);
}

Status pathStatusFromErrno(ErrorKind kind, int error, const QByteArray& nativePath) {
    const bool pathMissing = error == ENOENT && !parentExists(nativePath);
    return statusFromErrno(kind, error, pathMissing);
}

// If write() takes 4 of 10 bytes, the loop goes on with the last 6. On false, errno still holds
// the cause, and callers read it at once.
bool writeAllToDescriptor(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

AtomicFile::AtomicFile(const QString& path, ErrorKind kind) : m_path(path), m_kind(kind) {}

AtomicFile::~AtomicFile() {
    abandon();
}

Status AtomicFile::open() {
    m_target = resolvedNativePath(m_path);
    if (m_target.isEmpty()) {
        return m_status = statusFromErrno(m_kind, ENOENT);
    }
    mode_t mode = newFileMode();
    struct stat st;
    if (::stat(m_target.constData(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) {
            return m_status = statusFromErrno(m_kind, EISDIR);
        }
        // A file we may not write stays as it is, although its folder would
        // let us replace it.
        if (::access(m_target.constData(), W_OK) != 0) {
            return m_status = statusFromErrno(m_kind, errno);
        }
        mode = st.st_mode & 07777;
    }
    const TemporaryName temporary = temporaryNameOf(m_target);
    m_temporary = temporary.folder + temporary.prefix + "XXXXXX";
    // mkostemp writes its six characters into m_temporary itself, which is the name that commit()
    // and abandon() use later.
    m_fd = ::mkostemp(m_temporary.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_temporary.clear();
        return m_status = pathStatusFromErrno(m_kind, errno, m_target);
    }
    // mkostemp creates the file with mode 0600, so the target's mode has to be set before the
    // rename shows the file.
    if (::fchmod(m_fd, mode) != 0) {
        m_status = statusFromErrno(m_kind, errno);
        abandon();
        return m_status;
    }
    return m_status = Status::success();
}

bool AtomicFile::write(const char* data, qint64 size) {
    if (m_fd < 0) {
        if (m_status.ok()) {
            m_status = statusFromErrno(m_kind, EBADF);
        }
        return false;
    }
    if (!writeAllToDescriptor(m_fd, data, size)) {
        m_status = statusFromErrno(m_kind, errno);
        return false;
    }
    return true;
}

Status AtomicFile::commit() {
    if (m_fd < 0) {
        return m_status.ok() ? statusFromErrno(m_kind, EBADF) : m_status;
    }
    const int fd = m_fd;
    // Forgotten before the close, so that abandon() after a failed close deletes the temporary
    // without closing the same number twice.
    m_fd = -1;
    if (::close(fd) != 0) {
        m_status = statusFromErrno(m_kind, errno);
        abandon();
        return m_status;
    }
    if (::rename(m_temporary.constData(), m_target.constData()) != 0) {
        m_status = statusFromErrno(m_kind, errno);
        abandon();
        return m_status;
    }
    // The temporary now is the target; an empty name keeps the destructor from unlinking the old
    // name.
    m_temporary.clear();
    return m_status = Status::success();
}

void AtomicFile::abandon() {
    if (m_fd >= 0) {
        ::close(m_fd);
        m_fd = -1;
    }
    if (!m_temporary.isEmpty()) {
        ::unlink(m_temporary.constData());
        m_temporary.clear();
    }
}

QStringList leftoverTemporaries(const QString& path) {
    const TemporaryName temporary = temporaryNameOf(resolvedNativePath(path));
    const QDir folder(temporary.folder.isEmpty() ? QStringLiteral(".")
                                                 : QFile::decodeName(temporary.folder));
    QStringList found;
    // The temporaries' names start with a dot, so the listing must include hidden files.
    const QStringList entries =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        const QByteArray name = QFile::encodeName(entry);
        // The exact length keeps out other files' temporaries: for "data.txt" the prefix has 10
        // bytes and a match has 16.
        if (name.size() != temporary.prefix.size() + 6 || !name.startsWith(temporary.prefix)) {
            continue;
        }
        const QByteArrayView letters = QByteArrayView(name).sliced(temporary.prefix.size());
        if (std::all_of(letters.begin(), letters.end(),
                        [](char c) { return std::isalnum(static_cast<unsigned char>(c)); })) {
            found.append(folder.filePath(entry));
        }
    }
    return found;
}

} // namespace platform
