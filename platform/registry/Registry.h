#pragma once

#include "platform/runtime/ErrorTable.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

// The emulated registry. HKEY_CURRENT_USER lives in one text file of the user
// (registryFilePath()), readable and editable by hand; HKEY_LOCAL_MACHINE is
// read-only and empty unless tests fill it.
//
// Key paths use "\" between levels (they are key names, not file paths); empty
// levels are skipped, and "" is the hive's root. Key and value names match
// without regard to case and keep the case they were created with. The value
// name "" is a key's default value.
//
// Every operation re-reads the file when another process has replaced it.
// Writes take a lock file, re-read the file, change it and replace it
// atomically, so two programs writing different keys at once lose nothing and
// an interrupted write leaves the old file in place. The temporary file that
// a killed writer leaves beside it is removed when the registry is next
// opened, never one of a writer that still runs. Failures come back in the
// system's error numbering (2 not found, 5 access denied, 6 closed handle,
// 87 bad parameter, 259 no more items).
namespace platform {

enum class RegistryHive { CurrentUser, LocalMachine };

// The predefined root keys as the original numbered them, for members that
// take a key area (HKEY_CLASSES_ROOT, HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE).
namespace RegistryRootKey {
enum : qint32 {
    ClassesRoot = qint32(0x80000000),
    CurrentUser = qint32(0x80000001),
    LocalMachine = qint32(0x80000002),
};
}

// The hive and the key path that a root key (RegistryRootKey) and a key name
// below it address: the classes root is HKEY_LOCAL_MACHINE's
// "SOFTWARE\Classes". False for a number that names no root key here.
bool registryRootKeyPath(qint32 rootKey, const QString& keyName, RegistryHive& hive,
                         QString& keyPath);

// Value types with the original's numbers. The registry stores strings,
// expandable strings and 32-bit numbers; the other types are refused.
enum RegistryValueType : qint32 {
    RegNone = 0,
    RegString = 1,
    RegExpandString = 2,
    RegBinary = 3,
    RegDWord = 4,
    RegMultiString = 7,
};

struct RegistryValue {
    RegistryValueType type = RegNone;
    QString text;      // RegString, RegExpandString (unexpanded)
    quint32 dword = 0; // RegDWord

    static RegistryValue string(const QString& text) { return {RegString, text, 0}; }
    static RegistryValue expandString(const QString& text) { return {RegExpandString, text, 0}; }
    static RegistryValue number(quint32 value) { return {RegDWord, {}, value}; }

    bool operator==(const RegistryValue& other) const = default;
};

// The per-user file: $XDG_CONFIG_HOME/quarn/registry.txt ($HOME/.config when
// XDG_CONFIG_HOME is unset or not absolute), looked up on every call. Lines of
// a hand-edited file that fit no layout stay where they are when the file is
// written; a file that holds nothing readable is copied to "registry.txt.bad"
// before the next write replaces it; a path that is no regular file (a FIFO,
// a device, a folder) fails every call with 5 and is never written.
QString registryFilePath();

// "%NAME%" replaced by the environment variable NAME; a name that is not set,
// and a lone "%", stay as they are.
QString expandEnvironmentStrings(QStringView text);

// Simple reads and writes, each a whole operation (open, use, close).
// A string as stored, an expandable string with %VAR% expanded, a number as
// unsigned decimal text; "" (and found false) when there is no such value.
QString registryReadString(RegistryHive hive, const QString& keyPath, const QString& valueName,
                           bool* found = nullptr);
// Stores a string value, creating the key as needed; HKEY_CURRENT_USER only.
bool registryWriteString(RegistryHive hive, const QString& keyPath, const QString& valueName,
                         const QString& value);

// An open key, for the members that open, enumerate, query, set and close
// step by step. The handle holds no file: each call sees the registry as it
// is then, so a key deleted by someone else fails with 2 on the next call.
class RegistryKey {
public:
    RegistryKey() = default;

    // Opens an existing key.
    Status open(RegistryHive hive, const QString& keyPath);
    // Opens a key, creating it and its parents as needed (HKEY_CURRENT_USER only).
    Status create(RegistryHive hive, const QString& keyPath);
    void close();
    bool isOpen() const { return m_open; }
    RegistryHive hive() const { return m_hive; }
    // The key's path with the case of the names as stored.
    QString path() const { return m_path.join(QLatin1Char('\\')); }

    // The name of subkey `index` (from 0, in case-insensitive order); 259 past the end.
    Status enumKey(qint32 index, QString& name) const;
    QStringList subKeyNames() const;
    // The value as stored (expandable strings unexpanded).
    Status queryValue(const QString& valueName, RegistryValue& value) const;
    Status setValue(const QString& valueName, const RegistryValue& value) const;
    Status deleteValue(const QString& valueName) const;
    // Deletes a subkey (a path below this key) with all its subkeys and values.
    Status deleteSubKey(const QString& subKeyPath) const;

private:
    Status attach(RegistryHive hive, const QString& keyPath, bool create);
    // Success for an open key of HKEY_CURRENT_USER.
    Status writable() const;

    RegistryHive m_hive = RegistryHive::CurrentUser;
    QStringList m_path;
    bool m_open = false;
};

// While an object of this class lives, this process's writes to
// HKEY_CURRENT_USER change the registry in memory, and the file is replaced
// once, when the outermost batch goes: many values saved at once (a program's
// exit) cost one write of the file, and a kill meanwhile leaves the file as it
// was before them all. The batch holds the file's lock for its life, so other
// processes' writes wait for it and none is lost; keep it short. When the lock
// cannot be had, the writes land one by one as they do outside a batch.
class RegistryWriteBatch {
public:
    RegistryWriteBatch();
    ~RegistryWriteBatch();
    RegistryWriteBatch(const RegistryWriteBatch&) = delete;
    RegistryWriteBatch& operator=(const RegistryWriteBatch&) = delete;
};

// The per-user program-settings area: a subtree of HKEY_CURRENT_USER with one
// key per application, below it one key per section, in it one string value
// per setting key. Empty application, section or key names address nothing.
namespace ProgramSettings {

// "Software\Program Settings", the key that holds the applications.
QString areaKeyPath();
// The key whose subkeys are the application's sections.
QString applicationKeyPath(const QString& application);

QString getSetting(const QString& application, const QString& section, const QString& key,
                   const QString& defaultValue = {});
Status saveSetting(const QString& application, const QString& section, const QString& key,
                   const QString& value);
Status deleteSetting(const QString& application, const QString& section, const QString& key);
// The section with all its values.
Status deleteSection(const QString& application, const QString& section);

} // namespace ProgramSettings

// Test support: the system itself never writes HKEY_LOCAL_MACHINE; tests fill
// it to stand in for what another desktop would have registered there.
namespace RegistryTestSupport {

// Replaces HKEY_LOCAL_MACHINE by the keys of a file in the layout of the
// per-user file.
Status loadLocalMachine(const QString& filePath);
void setLocalMachineValue(const QString& keyPath, const QString& valueName,
                          const RegistryValue& value);
void clearLocalMachine();

} // namespace RegistryTestSupport

} // namespace platform
