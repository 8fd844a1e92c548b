#pragma once

#include "platform/Registry.h"

#include <QString>
#include <QStringList>
#include <QStringView>

#include <utility>
#include <vector>

namespace platform {

// One hive of the emulated registry in memory, and its text layout:
//
//   [Software\Program Settings\App\Startup]
//   "Left"="2400"
//   @="the key's default value"
//   "Flags"=dword:0000000a
//   "Path"=expand:"%HOME%/bin"
//
// A line in brackets names a key (its parents exist with it); the value lines
// below it belong to it. Texts stand in double quotes with \\, \", \r, \n, \t
// and \xHH escapes. Blank lines and lines starting with ";" or "#" are
// comments; a line that fits nothing is skipped (and so dropped by the next
// write).
class RegistryTree {
public:
    struct Key {
        QString name;
        QString folded; // name.toCaseFolded(), the order and the match
        std::vector<std::pair<QString, RegistryValue>> values;
        std::vector<Key> children;

        const Key* child(QStringView childName) const;
        Key* child(QStringView childName);
        // The child, created when missing (children stay in case-insensitive order).
        Key& ensureChild(const QString& childName);
        bool removeChild(QStringView childName);

        const RegistryValue* value(QStringView valueName) const;
        // False when the value was already so.
        bool setValue(const QString& valueName, const RegistryValue& value);
        bool removeValue(QStringView valueName);
    };

    // A key path split into its names, empty levels skipped.
    static QStringList splitPath(QStringView keyPath);
    // Whether a name can be a key's name here: not empty, no "\", no control
    // characters (they would break the bracket line).
    static bool isValidKeyName(QStringView name);

    const Key& root() const { return m_root; }
    Key& root() { return m_root; }
    bool isEmpty() const { return m_root.values.empty() && m_root.children.empty(); }

    const Key* find(const QStringList& path) const;
    Key* find(const QStringList& path);
    // Creates the missing levels; `created` tells whether any was missing.
    Key& ensure(const QStringList& path, bool* created = nullptr);
    // The key with its whole subtree; false when there is none (or for the root).
    bool remove(const QStringList& path);

    static RegistryTree parse(QStringView text);
    // The whole hive as text with CR LF line ends, after `header` comment lines.
    QString serialize(const QStringList& header = {}) const;

private:
    Key m_root;
};

} // namespace platform
