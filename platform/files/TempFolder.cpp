#include "platform/files/TempFolder.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// A folder we may use: a real directory (not a link), ours, private.
bool isOurPrivateFolder(const QByteArray& path)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0) {
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        return false;
    }
    if ((st.st_mode & 0777) != 0700) {
        return ::chmod(path.constData(), 0700) == 0;
    }
    return true;
}

QString makeFolder()
{
    const QString base = QDir::tempPath();
    const QString wanted = base + QStringLiteral("/quarn-") + QString::number(::geteuid());
    const QByteArray native = QFile::encodeName(wanted);
    if (::mkdir(native.constData(), 0700) == 0 || errno == EEXIST) {
        if (isOurPrivateFolder(native)) {
            return wanted;
        }
    }
    // The usual name is taken by something that is not ours: make a fresh one.
    QByteArray pattern = native + "-XXXXXX";
    if (::mkdtemp(pattern.data()) != nullptr) {
        return QFile::decodeName(pattern);
    }
    return {};
}

} // namespace

QString privateTempFolder()
{
    static QString folder;
    if (folder.isEmpty() || !isOurPrivateFolder(QFile::encodeName(folder))) {
        folder = makeFolder();
    }
    return folder;
}

} // namespace platform
