#pragma once

#include "platform/registry/Registry.h"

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
// and \xHH escapes. Lines starting with ";" or "#" are comments. The file is
// edited by hand: comments and lines that fit nothing are kept as they stand
// and written back where they were, among the values of the key above them
// or before the first key. The lines after a key line that is refused (too
// deep, a name too long) belong to no key; they are written back after the
// values of the key above, so that no value comes to stand below them.
// Blank lines are not kept: the writer puts one between keys.
class RegistryTree {
public:
    // The limits of the original platform: a key path at most this many
    // levels deep, each name at most this long.
    static constexpr qsizetype MaxKeyDepth = 512;
    static constexpr qsizetype MaxKeyNameLength = 255;

    // A kept line and the number of the key's values that stood before it;
    // AfterAllValues keeps it below every value, also those added later.
    struct KeptLine {
        static constexpr size_t AfterAllValues = size_t(-1);
        size_t afterValues = 0;
        QString text;
    };

    struct Key {
        QString name;
        QString folded; // name.toCaseFolded(), the order and the match
        std::vector<std::pair<QString, RegistryValue>> values;
        std::vector<Key> children;
        std::vector<KeptLine> keptLines;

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
    // characters (they would break the bracket line), not too long.
    static bool isValidKeyName(QStringView name);
    // Every name valid and the path not too deep.
    static bool isValidKeyPath(const QStringList& path);

    const Key& root() const { return m_root; }
    Key& root() { return m_root; }
    bool isEmpty() const { return m_root.values.empty() && m_root.children.empty(); }

    const Key* find(const QStringList& path) const;
    Key* find(const QStringList& path);
    // Creates the missing levels; `created` tells whether any was missing.
    Key& ensure(const QStringList& path, bool* created = nullptr);
    // The key with its whole subtree; false when there is none (or for the root).
    bool remove(const QStringList& path);

    // The kept lines that stood before the first key.
    const QStringList& leadingLines() const { return m_leadingLines; }
    // True when the text held lines and none was a key, a value or a comment:
    // it is no registry file at all.
    bool heldNothingReadable() const { return m_nothingReadable; }

    // `header` names the comment lines that serialize writes itself at the
    // top: found before the first key, they are not kept a second time.
    static RegistryTree parse(QStringView text, const QStringList& header = {});
    // The whole hive as text with CR LF line ends, after `header` comment lines.
    QString serialize(const QStringList& header = {}) const;

private:
    Key m_root;
    QStringList m_leadingLines;
    bool m_nothingReadable = false;
};

} // namespace platform
