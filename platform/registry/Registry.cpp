#include "platform/registry/Registry.h"

#include "platform/files/AtomicFile.h"
#include "platform/files/FileLock.h"
#include "platform/files/FileSystem.h"
#include "platform/registry/RegistryTree.h"
#include "platform/files/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {

// Writers hold the lock for one read-modify-write; a holder that keeps it
// longer than this is taken to be stuck, and the write fails.
constexpr std::chrono::seconds kLockTimeout(10);

const QStringList kFileHeader = {
    QStringLiteral("Registry of the current user (HKEY_CURRENT_USER)."),
    QStringLiteral(
        "[key\\path] opens a key; below it \"name\"=\"text\", \"name\"=expand:\"text\","),
    QStringLiteral("\"name\"=dword:0000000a, and @= for the key's default value."),
    QStringLiteral("Texts escape \\\\ \\\" \\r \\n \\t. Lines that fit none of these are kept."),
};

// The header's lines, and the last line as earlier versions wrote it, which
// the reader leaves out so that the header is written once.
const QStringList kHeaderLines =
    kFileHeader +
    QStringList{QStringLiteral(
        "Texts escape \\\\ \\\" \\r \\n \\t. Lines that fit none of these are dropped.")};

struct Hives {
    QMutex mutex;
    RegistryTree localMachine;
    RegistryTree currentUser;
    QString currentUserPath;
    // Whether the file changed since it was last read: a writer replaces it
    // by a rename (a new inode), a hand edit changes its times or size.
    std::optional<FileStamp> currentUserStamp;
    bool currentUserLoaded = false;
    // The bytes of a per-user file that held nothing readable, for the copy
    // that the next write keeps of it.
    QByteArray unreadableFile;
    // The file whose folder was cleared of the temporaries of ended writers.
    QString clearedPath;
    // An open RegistryWriteBatch: its depth, the file it writes and the lock
    // it holds on it (none when the lock could not be had: the writes then
    // land one by one), and whether a write changed the tree.
    int batchDepth = 0;
    QString batchPath;
    std::unique_ptr<FileLock> batchLock;
    bool batchChanged = false;
};

Hives& hives()
{
    static Hives instance;
    return instance;
}

bool batchHolds(const Hives& h, const QString& path)
{
    return h.batchLock && h.batchPath == path;
}

// The temporaries of the file's writes and of the copy kept of an
// unreadable one.
QStringList temporariesOf(const QString& path)
{
    return leftoverTemporaries(path) + leftoverTemporaries(path + QLatin1String(".bad"));
}

// Removes what writers that were killed half-way left beside the file. A
// writer makes its temporary only while it holds the file's lock, so with the
// lock held every temporary there is one of a writer that has ended; without
// it (`lockHeld` false) the lock is tried once and, when another holds it,
// the clearing waits for a later opening.
void clearEndedWriters(Hives& h, const QString& path, bool lockHeld)
{
    if (h.clearedPath == path) {
        return;
    }
    if (!lockHeld) {
        if (temporariesOf(path).isEmpty()) {
            h.clearedPath = path;
            return;
        }
        FileLock lock(path + QLatin1String(".lock"));
        if (!lock.acquire(std::chrono::milliseconds(0))) {
            return;
        }
        clearEndedWriters(h, path, true);
        return;
    }
    for (const QString& temporary : temporariesOf(path)) {
        QFile::remove(temporary);
    }
    h.clearedPath = path;
}

// Brings the per-user tree up to date with its file (which may have moved
// with XDG_CONFIG_HOME). A file that cannot be read is an error, so that a
// write never replaces what it could not see; so is a path that is no
// regular file (a FIFO would block the read, a device never end it).
Status refreshCurrentUser(Hives& h)
{
    const QString path = registryFilePath();
    // The batch's tree is ahead of its file, which no one else can change.
    if (batchHolds(h, path) && h.currentUserLoaded) {
        return Status::success();
    }
    if (h.currentUserPath != path || !h.currentUserLoaded) {
        clearEndedWriters(h, path, false);
    }
    const std::optional<FileStamp> stamp = fileStamp(path);
    if (h.currentUserLoaded && h.currentUserPath == path && h.currentUserStamp == stamp) {
        return Status::success();
    }
    h.currentUserLoaded = false;
    h.currentUser = RegistryTree();
    h.unreadableFile.clear();
    if (stamp) {
        QByteArray bytes;
        const Status status =
            TextFile::readBytes(path, bytes, ErrorKind::System, TextFile::FileKinds::RegularOnly);
        if (!status) {
            return status;
        }
        h.currentUser = RegistryTree::parse(TextFile::decodeText(bytes), kHeaderLines);
        if (h.currentUser.heldNothingReadable()) {
            h.unreadableFile = bytes;
        }
    }
    h.currentUserPath = path;
    h.currentUserStamp = stamp;
    h.currentUserLoaded = true;
    return Status::success();
}

template <typename Use> Status readHive(RegistryHive hive, Use&& use)
{
    Hives& h = hives();
    const QMutexLocker locker(&h.mutex);
    if (hive == RegistryHive::LocalMachine) {
        return use(std::as_const(h.localMachine));
    }
    const Status status = refreshCurrentUser(h);
    if (!status) {
        return status;
    }
    return use(std::as_const(h.currentUser));
}

Status ensurePrivateFolder(const QString& filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (QFileInfo(folder).isDir()) {
        return Status::success();
    }
    // The parents are ordinary folders; the registry's own folder is private.
    if (!QDir().mkpath(QFileInfo(folder).absolutePath())) {
        return Status::system(SystemError::PathNotFound);
    }
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST) {
        return statusFromErrno(ErrorKind::System, errno);
    }
    return Status::success();
}

// Takes the file's lock and brings the tree up to date with the file, ready
// for a change.
Status prepareWrite(Hives& h, const QString& path, FileLock& lock)
{
    Status status = ensurePrivateFolder(path);
    if (!status) {
        return status;
    }
    status = lock.acquire(kLockTimeout);
    if (!status) {
        return status;
    }
    clearEndedWriters(h, path, true);
    status = refreshCurrentUser(h);
    if (!status) {
        return status;
    }
    // A file that is no registry file is kept beside the new one before the
    // first write replaces it, and that write starts from an empty hive.
    if (!h.unreadableFile.isEmpty()) {
        h.currentUserLoaded = false;
        h.currentUser = RegistryTree();
    }
    return Status::success();
}

// Replaces the file with the tree; the lock is held.
Status persistCurrentUser(Hives& h, const QString& path)
{
    if (!h.unreadableFile.isEmpty()) {
        const Status status =
            TextFile::writeBytes(path + QLatin1String(".bad"), h.unreadableFile, ErrorKind::System);
        if (!status) {
            return status;
        }
        h.unreadableFile.clear();
    }
    // The cached tree is ahead of the file until the write has succeeded.
    h.currentUserLoaded = false;
    const QByteArray native = QFile::encodeName(path);
    if (!h.currentUserStamp) {
        // Created private first; the replacing write keeps the mode it finds.
        const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST) {
            return statusFromErrno(ErrorKind::System, errno);
        }
        if (fd >= 0) {
            ::close(fd);
        }
    }
    const Status status = TextFile::writeBytes(path, h.currentUser.serialize(kFileHeader).toUtf8(),
                                               ErrorKind::System);
    if (!status) {
        return status;
    }
    h.currentUserStamp = fileStamp(path);
    h.currentUserLoaded = true;
    return Status::success();
}

// Runs `change(tree, changed)` on the per-user hive as the file holds it now,
// under the lock, and writes the file when something changed; inside a batch
// the file is written when the batch ends.
template <typename Change> Status writeCurrentUser(Change&& change)
{
    Hives& h = hives();
    const QMutexLocker locker(&h.mutex);
    const QString path = registryFilePath();
    bool changed = false;
    if (batchHolds(h, path)) {
        const Status status = change(h.currentUser, changed);
        h.batchChanged = h.batchChanged || (status.ok() && changed);
        return status;
    }
    FileLock lock(path + QLatin1String(".lock"));
    Status status = prepareWrite(h, path, lock);
    if (!status) {
        return status;
    }
    status = change(h.currentUser, changed);
    if (!status || !changed) {
        return status;
    }
    return persistCurrentUser(h, path);
}

bool isStorableType(RegistryValueType type)
{
    return type == RegString || type == RegExpandString || type == RegDWord;
}

bool validPath(const QStringList& path)
{
    return RegistryTree::isValidKeyPath(path);
}

// The stored spelling of each level of an existing key.
QStringList storedPath(const RegistryTree& tree, const QStringList& path)
{
    QStringList stored;
    const RegistryTree::Key* key = &tree.root();
    for (const QString& name : path) {
        key = key->child(name);
        if (!key) {
            return {};
        }
        stored.append(key->name);
    }
    return stored;
}

Status writeValue(const QStringList& path, const QString& valueName, const RegistryValue& value)
{
    if (!validPath(path) || !isStorableType(value.type)) {
        return Status::system(SystemError::InvalidParameter);
    }
    return writeCurrentUser([&](RegistryTree& tree, bool& changed) {
        bool created = false;
        RegistryTree::Key& key = tree.ensure(path, &created);
        changed = key.setValue(valueName, value) || created;
        return Status::success();
    });
}

} // namespace

QString registryFilePath()
{
    QString config = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (config.isEmpty() || QDir::isRelativePath(config)) {
        config = QDir::homePath() + QLatin1String("/.config");
    }
    return config + QLatin1String("/quarn/registry.txt");
}

bool registryRootKeyPath(qint32 rootKey, const QString& keyName, RegistryHive& hive,
                         QString& keyPath)
{
    switch (rootKey) {
    case RegistryRootKey::CurrentUser:
        hive = RegistryHive::CurrentUser;
        keyPath = keyName;
        return true;
    case RegistryRootKey::LocalMachine:
        hive = RegistryHive::LocalMachine;
        keyPath = keyName;
        return true;
    case RegistryRootKey::ClassesRoot:
        hive = RegistryHive::LocalMachine;
        keyPath = QStringLiteral("SOFTWARE\\Classes\\") + keyName;
        return true;
    default:
        return false;
    }
}

QString expandEnvironmentStrings(QStringView text)
{
    QString out;
    out.reserve(text.size());
    qsizetype pos = 0;
    while (pos < text.size()) {
        const qsizetype open = text.indexOf(QLatin1Char('%'), pos);
        const qsizetype close = open < 0 ? -1 : text.indexOf(QLatin1Char('%'), open + 1);
        if (close < 0) {
            out += text.mid(pos);
            break;
        }
        out += text.mid(pos, open - pos);
        const QString name = text.mid(open + 1, close - open - 1).toString();
        if (!name.isEmpty() && qEnvironmentVariableIsSet(name.toLocal8Bit().constData())) {
            out += qEnvironmentVariable(name.toLocal8Bit().constData());
        } else {
            out += text.mid(open, close - open + 1);
        }
        pos = close + 1;
    }
    return out;
}

QString registryReadString(RegistryHive hive, const QString& keyPath, const QString& valueName,
                           bool* found)
{
    if (found) {
        *found = false;
    }
    RegistryKey key;
    RegistryValue value;
    if (!key.open(hive, keyPath) || !key.queryValue(valueName, value)) {
        return {};
    }
    if (found) {
        *found = true;
    }
    switch (value.type) {
    case RegExpandString:
        return expandEnvironmentStrings(value.text);
    case RegDWord:
        return QString::number(value.dword);
    default:
        return value.text;
    }
}

bool registryWriteString(RegistryHive hive, const QString& keyPath, const QString& valueName,
                         const QString& value)
{
    return hive == RegistryHive::CurrentUser &&
           writeValue(RegistryTree::splitPath(keyPath), valueName, RegistryValue::string(value))
               .ok();
}

Status RegistryKey::open(RegistryHive hive, const QString& keyPath)
{
    return attach(hive, keyPath, false);
}

Status RegistryKey::create(RegistryHive hive, const QString& keyPath)
{
    return attach(hive, keyPath, true);
}

Status RegistryKey::attach(RegistryHive hive, const QString& keyPath, bool create)
{
    close();
    if (create && hive != RegistryHive::CurrentUser) {
        return Status::system(SystemError::AccessDenied);
    }
    const QStringList path = RegistryTree::splitPath(keyPath);
    if (!validPath(path)) {
        return Status::system(SystemError::InvalidParameter);
    }
    QStringList stored;
    Status status;
    if (create) {
        status = writeCurrentUser([&](RegistryTree& tree, bool& changed) {
            tree.ensure(path, &changed);
            stored = storedPath(tree, path);
            return Status::success();
        });
    } else {
        status = readHive(hive, [&](const RegistryTree& tree) {
            if (!tree.find(path)) {
                return Status::system(SystemError::FileNotFound);
            }
            stored = storedPath(tree, path);
            return Status::success();
        });
    }
    if (status) {
        m_hive = hive;
        m_path = stored;
        m_open = true;
    }
    return status;
}

Status RegistryKey::writable() const
{
    if (!m_open) {
        return Status::system(SystemError::InvalidHandle);
    }
    if (m_hive != RegistryHive::CurrentUser) {
        return Status::system(SystemError::AccessDenied);
    }
    return Status::success();
}

void RegistryKey::close()
{
    m_open = false;
    m_path.clear();
}

Status RegistryKey::enumKey(qint32 index, QString& name) const
{
    name.clear();
    if (!m_open) {
        return Status::system(SystemError::InvalidHandle);
    }
    return readHive(m_hive, [&](const RegistryTree& tree) {
        const RegistryTree::Key* key = tree.find(m_path);
        if (!key) {
            return Status::system(SystemError::FileNotFound);
        }
        if (index < 0 || size_t(index) >= key->children.size()) {
            return Status::system(SystemError::NoMoreItems);
        }
        name = key->children[size_t(index)].name;
        return Status::success();
    });
}

QStringList RegistryKey::subKeyNames() const
{
    QStringList names;
    if (!m_open) {
        return names;
    }
    readHive(m_hive, [&](const RegistryTree& tree) {
        if (const RegistryTree::Key* key = tree.find(m_path)) {
            for (const RegistryTree::Key& child : key->children) {
                names.append(child.name);
            }
        }
        return Status::success();
    });
    return names;
}

Status RegistryKey::queryValue(const QString& valueName, RegistryValue& value) const
{
    value = RegistryValue();
    if (!m_open) {
        return Status::system(SystemError::InvalidHandle);
    }
    return readHive(m_hive, [&](const RegistryTree& tree) {
        const RegistryTree::Key* key = tree.find(m_path);
        const RegistryValue* stored = key ? key->value(valueName) : nullptr;
        if (!stored) {
            return Status::system(SystemError::FileNotFound);
        }
        value = *stored;
        return Status::success();
    });
}

Status RegistryKey::setValue(const QString& valueName, const RegistryValue& value) const
{
    if (const Status status = writable(); !status) {
        return status;
    }
    if (!isStorableType(value.type)) {
        return Status::system(SystemError::InvalidParameter);
    }
    return writeCurrentUser([&](RegistryTree& tree, bool& changed) {
        RegistryTree::Key* key = tree.find(m_path);
        if (!key) {
            return Status::system(SystemError::FileNotFound);
        }
        changed = key->setValue(valueName, value);
        return Status::success();
    });
}

Status RegistryKey::deleteValue(const QString& valueName) const
{
    if (const Status status = writable(); !status) {
        return status;
    }
    return writeCurrentUser([&](RegistryTree& tree, bool& changed) {
        RegistryTree::Key* key = tree.find(m_path);
        changed = key && key->removeValue(valueName);
        return changed ? Status::success() : Status::system(SystemError::FileNotFound);
    });
}

Status RegistryKey::deleteSubKey(const QString& subKeyPath) const
{
    if (const Status status = writable(); !status) {
        return status;
    }
    const QStringList sub = RegistryTree::splitPath(subKeyPath);
    if (sub.isEmpty() || !validPath(sub)) {
        return Status::system(SystemError::InvalidParameter);
    }
    return writeCurrentUser([&](RegistryTree& tree, bool& changed) {
        changed = tree.remove(m_path + sub);
        return changed ? Status::success() : Status::system(SystemError::FileNotFound);
    });
}

RegistryWriteBatch::RegistryWriteBatch()
{
    Hives& h = hives();
    const QMutexLocker locker(&h.mutex);
    if (h.batchDepth++ > 0) {
        return;
    }
    h.batchPath = registryFilePath();
    h.batchChanged = false;
    auto lock = std::make_unique<FileLock>(h.batchPath + QLatin1String(".lock"));
    // Without the lock, or with a file that cannot be read, the writes go
    // one by one as outside a batch, each failing or landing on its own.
    if (prepareWrite(h, h.batchPath, *lock).ok()) {
        h.batchLock = std::move(lock);
        h.currentUserLoaded = true;
    }
}

RegistryWriteBatch::~RegistryWriteBatch()
{
    Hives& h = hives();
    const QMutexLocker locker(&h.mutex);
    if (--h.batchDepth > 0 || !h.batchLock) {
        return;
    }
    // A tree ahead of its file (a failed write) or cleared for an unreadable
    // file that stays is read again.
    const bool written = h.batchChanged && persistCurrentUser(h, h.batchPath).ok();
    if (!written && (h.batchChanged || !h.unreadableFile.isEmpty())) {
        h.currentUserLoaded = false;
    }
    h.batchLock.reset();
    h.batchChanged = false;
}

namespace ProgramSettings {

namespace {

bool addressable(const QString& application, const QString& section)
{
    return !application.isEmpty() && !section.isEmpty();
}

QString sectionKeyPath(const QString& application, const QString& section)
{
    return applicationKeyPath(application) + QLatin1Char('\\') + section;
}

} // namespace

QString areaKeyPath()
{
    return QStringLiteral("Software\\Program Settings");
}

QString applicationKeyPath(const QString& application)
{
    return areaKeyPath() + QLatin1Char('\\') + application;
}

QString getSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue)
{
    if (!addressable(application, section) || key.isEmpty()) {
        return defaultValue;
    }
    bool found = false;
    const QString value = registryReadString(RegistryHive::CurrentUser,
                                             sectionKeyPath(application, section), key, &found);
    return found ? value : defaultValue;
}

Status saveSetting(const QString& application, const QString& section, const QString& key,
                   const QString& value)
{
    if (!addressable(application, section) || key.isEmpty()) {
        return Status::system(SystemError::InvalidParameter);
    }
    return writeValue(RegistryTree::splitPath(sectionKeyPath(application, section)), key,
                      RegistryValue::string(value));
}

Status deleteSetting(const QString& application, const QString& section, const QString& key)
{
    if (!addressable(application, section) || key.isEmpty()) {
        return Status::system(SystemError::InvalidParameter);
    }
    RegistryKey sectionKey;
    const Status status =
        sectionKey.open(RegistryHive::CurrentUser, sectionKeyPath(application, section));
    return status ? sectionKey.deleteValue(key) : status;
}

Status deleteSection(const QString& application, const QString& section)
{
    if (!addressable(application, section)) {
        return Status::system(SystemError::InvalidParameter);
    }
    RegistryKey applicationKey;
    const Status status =
        applicationKey.open(RegistryHive::CurrentUser, applicationKeyPath(application));
    return status ? applicationKey.deleteSubKey(section) : status;
}

} // namespace ProgramSettings

namespace RegistryTestSupport {

Status loadLocalMachine(const QString& filePath)
{
    QString text;
    const Status status = TextFile::readText(filePath, text, ErrorKind::System);
    if (!status) {
        return status;
    }
    Hives& h = hives();
    const QMutexLocker locker(&h.mutex);
    h.localMachine = RegistryTree::parse(text);
    return Status::success();
}

void setLocalMachineValue(const QString& keyPath, const QString& valueName,
                          const RegistryValue& value)
{
    Hives& h = hives();
    const QMutexLocker locker(&h.mutex);
    h.localMachine.ensure(RegistryTree::splitPath(keyPath)).setValue(valueName, value);
}

void clearLocalMachine()
{
    Hives& h = hives();
    const QMutexLocker locker(&h.mutex);
    h.localMachine = RegistryTree();
}

} // namespace RegistryTestSupport

} // namespace platform
