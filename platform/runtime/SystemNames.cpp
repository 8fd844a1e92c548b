/*
 * Asks the C library for the host, the effective user and the file behind an address; a failed
 * lookup gives an empty string.
 */
#include "platform/runtime/SystemNames.h"

#include <QFile>
#include <QFileInfo>

#include <dlfcn.h>
#include <limits.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace platform {

QString computerName() {
    char name[HOST_NAME_MAX + 1] = {};
    // The last byte is held back and stays 0, so a truncated name still ends.
    if (::gethostname(name, sizeof name - 1) != 0) {
        return {};
    }
    return QString::fromLocal8Bit(name);
}

QString userName() {
    // sysconf gives -1 when it has no limit to report; 16384 bytes then serve.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
    struct passwd entry;
    struct passwd* found = nullptr;
    // A user without an entry also returns 0, but leaves found null.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == 0 &&
        found != nullptr && found->pw_name != nullptr) {
        return QFile::decodeName(found->pw_name);
    }
    return {};
}

QString libraryFolder(const void* address)
{
    Dl_info info{};
    if (address == nullptr || ::dladdr(address, &info) == 0 || info.dli_fname == nullptr ||
        *info.dli_fname == '\0') {
        return {};
    }
    const QFileInfo file(QFile::decodeName(info.dli_fname));
    // Symbolic links are resolved here; the result is empty when the file no longer exists.
    const QString canonical = file.canonicalFilePath();
    return QFileInfo(canonical.isEmpty() ? file.absoluteFilePath() : canonical).absolutePath();
}

} // namespace platform
