/*
 * Keeps a tree of named keys with their values and converts it to and from text. Child keys stay
 * sorted by case-folded name and are found by binary search, while values stay in insertion order
 * and are searched one by one. A path is a list of names walked down from m_root, and an empty
 * path means the root itself. parse() feeds each line into ensure() or setValue(); serialize()
 * walks the tree recursively, and the escapes written by appendQuoted() are the ones readQuoted()
 * undoes.
 */
#include "platform/RegistryTree.h"

#include "platform/Runtime.h"

#include <algorithm>

namespace platform {

namespace {

const QLatin1String kExpandPrefix("expand:");
const QLatin1String kDWordPrefix("dword:");

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// Ordering for std::lower_bound. It compares the stored folded names, so the searched name must be
// folded the same way before the call.
bool lessFolded(const RegistryTree::Key& key, const QString& folded)
{
    return key.folded < folded;
}

// Line breaks must be escaped because parse() splits the text at line feeds before it looks at
// quotes; a raw one would cut the value in two.
void appendQuoted(QString& out, QStringView text)
{
    out += QLatin1Char('"');
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '\\':
            out += QLatin1String("\\\\");
            break;
        case '"':
            out += QLatin1String("\\\"");
            break;
        case '\r':
            out += QLatin1String("\\r");
            break;
        case '\n':
            out += QLatin1String("\\n");
            break;
        case '\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (isControl(c)) {
                // Control characters without a short escape get two hex digits, padded with a
                // zero: code 1 becomes \x01 and 0x7F becomes \x7f. readQuoted() relies on there
                // being exactly two.
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    out += QLatin1Char('"');
}

// Returns -1 for a character that is no hex digit; readQuoted() also uses -1 for a digit missing
// at the line's end, so one test covers both.
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9') {
        return u - '0';
    }
    if (u >= 'a' && u <= 'f') {
        return u - 'a' + 10;
    }
    if (u >= 'A' && u <= 'F') {
        return u - 'A' + 10;
    }
    return -1;
}

// Reads a quoted text starting at `pos` (which holds the opening quote); on
// success `pos` is past the closing quote.
bool readQuoted(QStringView line, qsizetype& pos, QString& text)
{
    // On failure `pos` keeps its old value, but `text` may already hold part of the input, so
    // callers must not use it then.
    if (pos >= line.size() || line[pos] != QLatin1Char('"')) {
        return false;
    }
    text.clear();
    for (qsizetype i = pos + 1; i < line.size(); ++i) {
        const QChar c = line[i];
        if (c == QLatin1Char('"')) {
            pos = i + 1;
            return true;
        }
        if (c != QLatin1Char('\\')) {
            text += c;
            continue;
        }
        // A backslash as the last character has nothing to escape, so the text is unterminated and
        // the read fails.
        if (++i >= line.size()) {
            return false;
        }
        switch (line[i].unicode()) {
        case 'r':
            text += QLatin1Char('\r');
            break;
        case 'n':
            text += QLatin1Char('\n');
            break;
        case 't':
            text += QLatin1Char('\t');
            break;
        case 'x': {
            const int high = i + 1 < line.size() ? hexDigit(line[i + 1]) : -1;
            const int low = i + 2 < line.size() ? hexDigit(line[i + 2]) : -1;
            if (high < 0 || low < 0) {
                return false;
            }
            // For \x4A the digits are 4 and 10, giving 4 * 16 + 10 = 74. The index then skips both
            // digits, and the loop's own increment steps past them.
            text += QChar(char16_t(high * 16 + low));
            i += 2;
            break;
        }
        default:
            text += line[i]; // \\ and \" and anything else escaped
        }
    }
    return false;
}

void skipBlanks(QStringView line, qsizetype& pos)
{
    while (pos < line.size() && (line[pos] == QLatin1Char(' ') || line[pos] == QLatin1Char('\t'))) {
        ++pos;
    }
}

bool parseData(QStringView data, RegistryValue& value)
{
    qsizetype pos = 0;
    QString text;
    if (data.startsWith(QLatin1Char('"'))) {
        // The closing quote must end the data: "abc" is accepted, while "abc"x fails as a whole
        // instead of being stored as abc.
        if (!readQuoted(data, pos, text) || pos != data.size()) {
            return false;
        }
        value = RegistryValue::string(text);
        return true;
    }
    if (data.startsWith(kExpandPrefix, Qt::CaseInsensitive)) {
        pos = kExpandPrefix.size();
        if (!readQuoted(data, pos, text) || pos != data.size()) {
            return false;
        }
        value = RegistryValue::expandString(text);
        return true;
    }
    if (data.startsWith(kDWordPrefix, Qt::CaseInsensitive)) {
        const QStringView digits = data.mid(kDWordPrefix.size());
        // Eight hex digits are the most that fit in 32 bits. Shorter numbers are accepted, so
        // dword:a reads as 10.
        if (digits.isEmpty() || digits.size() > 8) {
            return false;
        }
        bool ok = false;
        const quint32 number = digits.toUInt(&ok, 16);
        if (!ok) {
            return false;
        }
        value = RegistryValue::number(number);
        return true;
    }
    return false;
}

// One value line: @=data or "name"=data.
bool parseValueLine(QStringView line, QString& name, RegistryValue& value)
{
    qsizetype pos = 0;
    // The default value has an empty name, written as @. A quoted empty name therefore ends up as
    // the same value.
    if (line.startsWith(QLatin1Char('@'))) {
        name.clear();
        pos = 1;
    } else if (!readQuoted(line, pos, name)) {
        return false;
    }
    skipBlanks(line, pos);
    if (pos >= line.size() || line[pos] != QLatin1Char('=')) {
        return false;
    }
    ++pos;
    skipBlanks(line, pos);
    // Blanks around the equals sign are skipped above, so `"A" = "1"` reads like `"A"="1"`.
    return parseData(line.mid(pos), value);
}

void serializeKey(const RegistryTree::Key& key, const QString& path, bool isRoot, QString& out)
{
    // The root has no name, so its bracket line would be []; it is written only when the root
    // holds values. parse() reads [] back as the empty path, which leads to the root again. Other
    // keys are written even when they have no values, so that empty keys survive.
    if (!isRoot || !key.values.empty()) {
        // A blank line separates keys. Testing `out` instead of the key keeps the first block from
        // starting with one.
        if (!out.isEmpty()) {
            out += QLatin1String("\r\n");
        }
        out += QLatin1Char('[') + path + QLatin1String("]\r\n");
        for (const auto& [name, value] : key.values) {
            if (name.isEmpty()) {
                out += QLatin1Char('@');
            } else {
                appendQuoted(out, name);
            }
            out += QLatin1Char('=');
            switch (value.type) {
            case RegString:
                appendQuoted(out, value.text);
                break;
            case RegExpandString:
                out += kExpandPrefix;
                appendQuoted(out, value.text);
                break;
            // Every type other than the two text types is written as a number of eight padded hex
            // digits, so 255 becomes dword:000000ff.
            default:
                out +=
                    kDWordPrefix + QStringLiteral("%1").arg(value.dword, 8, 16, QLatin1Char('0'));
                break;
            }
            out += QLatin1String("\r\n");
        }
    }
    for (const RegistryTree::Key& child : key.children) {
        // Children of the root start a path without a backslash; deeper ones append to it, as in
        // A, then A\B, then A\B\C.
        serializeKey(child, isRoot ? child.name : path + QLatin1Char('\\') + child.name, false,
                     out);
    }
}

} // namespace

const RegistryTree::Key* RegistryTree::Key::child(QStringView childName) const
{
    const QString folded = childName.toString().toCaseFolded();
    const auto it = std::lower_bound(children.begin(), children.end(), folded, lessFolded);
    // lower_bound() gives the first child not below the name, which may be a different key or the
    // end, so equality still has to be checked.
    return it != children.end() && it->folded == folded ? &*it : nullptr;
}

RegistryTree::Key* RegistryTree::Key::child(QStringView childName)
{
    // Reuses the const search. Casting const away is valid here because this overload runs on a
    // non-const key.
    return const_cast<Key*>(std::as_const(*this).child(childName));
}

RegistryTree::Key& RegistryTree::Key::ensureChild(const QString& childName)
{
    const QString folded = childName.toCaseFolded();
    auto it = std::lower_bound(children.begin(), children.end(), folded, lessFolded);
    if (it != children.end() && it->folded == folded) {
        return *it;
    }
    Key key;
    key.name = childName;
    key.folded = folded;
    // Inserting at the found position keeps the children sorted, which the binary searches depend
    // on. It can also move the siblings in memory, so pointers to children of this key must not be
    // kept across this call.
    return *children.insert(it, std::move(key));
}

bool RegistryTree::Key::removeChild(QStringView childName)
{
    const QString folded = childName.toString().toCaseFolded();
    const auto it = std::lower_bound(children.begin(), children.end(), folded, lessFolded);
    if (it == children.end() || it->folded != folded) {
        return false;
    }
    children.erase(it);
    return true;
}

const RegistryValue* RegistryTree::Key::value(QStringView valueName) const
{
    for (const auto& [name, value] : values) {
        if (equalsNoCase(name, valueName)) {
            return &value;
        }
    }
    return nullptr;
}

bool RegistryTree::Key::setValue(const QString& valueName, const RegistryValue& value)
{
    for (auto& [name, stored] : values) {
        if (equalsNoCase(name, valueName)) {
            if (stored == value) {
                return false;
            }
            // Only the data is replaced: the value keeps its place and the spelling of its first
            // name. Setting "LEFT" after "Left" changes the value still listed as "Left".
            stored = value;
            return true;
        }
    }
    values.emplace_back(valueName, value);
    return true;
}

bool RegistryTree::Key::removeValue(QStringView valueName)
{
    const auto it = std::find_if(values.begin(), values.end(), [&](const auto& entry) {
        return equalsNoCase(entry.first, valueName);
    });
    if (it == values.end()) {
        return false;
    }
    values.erase(it);
    return true;
}

QStringList RegistryTree::splitPath(QStringView keyPath)
{
    QStringList names;
    for (const QStringView name : keyPath.split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
        names.append(name.toString());
    }
    return names;
}

bool RegistryTree::isValidKeyName(QStringView name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('\\')) &&
           std::none_of(name.begin(), name.end(), isControl);
}

const RegistryTree::Key* RegistryTree::find(const QStringList& path) const
{
    const Key* key = &m_root;
    for (const QString& name : path) {
        // The walk stops at the first missing level, so the next step never goes through a null
        // key.
        key = key->child(name);
        if (!key) {
            return nullptr;
        }
    }
    return key;
}

RegistryTree::Key* RegistryTree::find(const QStringList& path)
{
    return const_cast<Key*>(std::as_const(*this).find(path));
}

RegistryTree::Key& RegistryTree::ensure(const QStringList& path, bool* created)
{
    Key* key = &m_root;
    bool missing = false;
    for (const QString& name : path) {
        if (Key* existing = key->child(name)) {
            key = existing;
        } else {
            // Going down is sound although the insertion may move siblings: `key` is taken from
            // the returned reference, and later insertions touch only the child lists below it.
            key = &key->ensureChild(name);
            missing = true;
        }
    }
    if (created) {
        *created = missing;
    }
    return *key;
}

bool RegistryTree::remove(const QStringList& path)
{
    // The root has no parent to be removed from, so an empty path is refused before last() is
    // called on it.
    if (path.isEmpty()) {
        return false;
    }
    Key* parent = find(path.mid(0, path.size() - 1));
    return parent && parent->removeChild(path.last());
}

RegistryTree RegistryTree::parse(QStringView text)
{
    RegistryTree tree;
    Key* current = nullptr;
    for (QStringView line : text.split(QLatin1Char('\n'))) {
        // Trimming also takes off the CR left at the end of a CR LF line by the split at LF.
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#'))) {
            continue;
        }
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            const QStringList path = splitPath(line.mid(1, line.size() - 2));
            const bool valid = std::all_of(
                path.begin(), path.end(), [](const QString& name) { return isValidKeyName(name); });
            // A bracket line with an invalid name clears `current`, so the value lines below it
            // are dropped instead of landing in the previous key. The pointer stays valid between
            // bracket lines because ensure() is called only here and then replaces it.
            current = valid ? &tree.ensure(path) : nullptr;
            continue;
        }
        QString name;
        RegistryValue value;
        if (current && parseValueLine(line, name, value)) {
            // Repeated bracket lines for one key add to the same key, and for a repeated value
            // name the last line wins.
            current->setValue(name, value);
        }
    }
    return tree;
}

QString RegistryTree::serialize(const QStringList& header) const
{
    // The body is built apart from the header because serializeKey() takes an empty output as the
    // sign that no key has been written yet.
    QString body;
    serializeKey(m_root, QString(), true, body);
    QString out;
    for (const QString& line : header) {
        out += QLatin1String("; ") + line + QLatin1String("\r\n");
    }
    if (!header.isEmpty() && !body.isEmpty()) {
        out += QLatin1String("\r\n");
    }
    return out + body;
}

} // namespace platform
