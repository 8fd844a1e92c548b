/*
 * Holds one registry hive as a tree of keys and converts it to and from its text layout. Parsing
 * goes line by line: a bracket line selects a key, value lines below it fill that key, and what
 * cannot be read is kept with a count of the values before it. Serializing walks the tree depth
 * first and uses those counts to put the kept lines back. Lookups rely on children being sorted by
 * case-folded name, while values stay in the order they were added. Pointers and references to a
 * key hold only until a sibling is inserted or removed, since keys lie directly in their parent's
 * vector.
 */
#include "platform/registry/RegistryTree.h"

#include "platform/runtime/Runtime.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {

const QLatin1String kExpandPrefix("expand:");
const QLatin1String kDWordPrefix("dword:");

bool isControl(QChar c)
{
    return c.unicode() < 0x20 || c.unicode() == 0x7F;
}

// Compares UTF-16 code units of the folded names. Each binary search and the insertion in
// ensureChild must use this same order, or existing children would not be found.
bool lessFolded(const RegistryTree::Key& key, const QString& folded)
{
    return key.folded < folded;
}

// Writes text so that readQuoted returns the same characters. Line breaks must be escaped because
// parse splits the text at them before it looks at quotes.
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
                // Two digits are enough, since isControl accepts nothing above 0x7F, and
                // readQuoted expects exactly two: character 1 becomes \x01.
                out += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            } else {
                out += c;
            }
        }
    }
    out += QLatin1Char('"');
}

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
    // On failure `pos` keeps its value, but `text` may already hold part of the input.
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
            // For \x1f this gives 1 * 16 + 15 = 31. `i` stands on the x here, so adding 2 puts it
            // on the last digit and the loop steps past it.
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

// Sets `value` only on success. Text left over after the closing quote refuses the data, so parse
// keeps such a line as it stands instead of dropping its tail.
bool parseData(QStringView data, RegistryValue& value)
{
    qsizetype pos = 0;
    QString text;
    if (data.startsWith(QLatin1Char('"'))) {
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
        // Eight hex digits are the most that fit 32 bits; shorter numbers are accepted too, so
        // dword:a and dword:0000000a both give 10.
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
    if (line.startsWith(QLatin1Char('@'))) {
        // The default value has the empty name, so @=data and ""=data set the same value.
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
    return parseData(line.mid(pos), value);
}

void appendValueLine(QString& out, const QString& name, const RegistryValue& value)
{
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
    default:
        // Padded to eight digits: 10 is written as 0000000a.
        out += kDWordPrefix + QStringLiteral("%1").arg(value.dword, 8, 16, QLatin1Char('0'));
        break;
    }
    out += QLatin1String("\r\n");
}

// The key line, then the values with the kept lines among them where they stood.
void appendKeyBlock(QString& out, const RegistryTree::Key& key, QStringView path)
{
    if (!out.isEmpty()) {
        out += QLatin1String("\r\n");
    }
    out += QLatin1Char('[');
    out += path;
    out += QLatin1String("]\r\n");
    const size_t count = key.values.size();
    const auto place = [count](const RegistryTree::KeptLine& line) {
        // Caps the count at the values present now. With two values left, a line recorded after
        // three goes below the second, and so does one marked AfterAllValues.
        return std::min(line.afterValues, count);
    };
    std::vector<const RegistryTree::KeptLine*> kept;
    kept.reserve(key.keptLines.size());
    for (const RegistryTree::KeptLine& line : key.keptLines) {
        kept.push_back(&line);
    }
    // The stored order need not follow the places: a key that appears twice in the text can get an
    // AfterAllValues line first and a line with a small count later. The sort is stable so that
    // lines with the same place keep their order.
    std::stable_sort(kept.begin(), kept.end(),
                     [&](const auto* a, const auto* b) { return place(*a) < place(*b); });
    auto next = kept.begin();
    // Runs once more than there are values, so that lines placed after the last value are written
    // too. With values A and B, a line with count 1 comes out between them.
    for (size_t i = 0; i <= count; ++i) {
        for (; next != kept.end() && place(**next) == i; ++next) {
            out += (*next)->text + QLatin1String("\r\n");
        }
        if (i < count) {
            appendValueLine(out, key.values[i].first, key.values[i].second);
        }
    }
}

} // namespace

const RegistryTree::Key* RegistryTree::Key::child(QStringView childName) const
{
    const QString folded = childName.toString().toCaseFolded();
    const auto it = std::lower_bound(children.begin(), children.end(), folded, lessFolded);
    // lower_bound gives the first child not less than the name, which may be a different key, so
    // the match has to be checked.
    return it != children.end() && it->folded == folded ? &*it : nullptr;
}

RegistryTree::Key* RegistryTree::Key::child(QStringView childName)
{
    // Casting const away is sound because this overload runs only on a key that is not const.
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
    // Inserting at the position found keeps the children sorted. It can move the siblings in
    // memory, so pointers to them taken earlier must not be used afterwards.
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

// A new value goes to the end. An existing one is replaced in place and keeps the case of its
// stored name; a change of type alone also counts as a change.
bool RegistryTree::Key::setValue(const QString& valueName, const RegistryValue& value)
{
    for (auto& [name, stored] : values) {
        if (equalsNoCase(name, valueName)) {
            if (stored == value) {
                return false;
            }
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
    return !name.isEmpty() && name.size() <= MaxKeyNameLength &&
           !name.contains(QLatin1Char('\\')) && std::none_of(name.begin(), name.end(), isControl);
}

bool RegistryTree::isValidKeyPath(const QStringList& path)
{
    // An empty path passes: it addresses the root.
    return path.size() <= MaxKeyDepth &&
           std::all_of(path.begin(), path.end(),
                       [](const QString& name) { return isValidKeyName(name); });
}

const RegistryTree::Key* RegistryTree::find(const QStringList& path) const
{
    const Key* key = &m_root;
    for (const QString& name : path) {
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

// Names are not checked here, so callers test the path with isValidKeyPath first, as parse does.
// Adding a child never moves the key being descended from, so `key` stays valid on the way down.
RegistryTree::Key& RegistryTree::ensure(const QStringList& path, bool* created)
{
    Key* key = &m_root;
    bool missing = false;
    for (const QString& name : path) {
        if (Key* existing = key->child(name)) {
            key = existing;
        } else {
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
    if (path.isEmpty()) {
        return false;
    }
    // For a path of one name the parent path is empty, and find returns the root.
    Key* parent = find(path.mid(0, path.size() - 1));
    return parent && parent->removeChild(path.last());
}

RegistryTree RegistryTree::parse(QStringView text, const QStringList& header)
{
    RegistryTree tree;
    Key* current = nullptr; // the key that takes the value lines below
    Key* above = nullptr;   // the last key read, which keeps the lines below it
    bool belowRefusedKey = false;
    bool anyLine = false;
    bool readable = false;
    const auto keep = [&](QStringView line) {
        if (!above) {
            tree.m_leadingLines.append(line.toString());
            return;
        }
        above->keptLines.push_back(
            {belowRefusedKey ? KeptLine::AfterAllValues : above->values.size(), line.toString()});
    };
    // Splitting at LF and dropping one CR reads files with either line end.
    for (QStringView line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r'))) {
            line.chop(1);
        }
        const QStringView trimmed = line.trimmed();
        if (trimmed.isEmpty()) {
            continue;
        }
        anyLine = true;
        if (trimmed.startsWith(QLatin1Char(';')) || trimmed.startsWith(QLatin1Char('#'))) {
            readable = true;
            // Header lines are dropped only before the first key, because serialize writes them
            // again; without this they would double with each save. The same text below a key is
            // kept as an ordinary comment.
            const bool headerLine = !above && trimmed.startsWith(QLatin1String("; ")) &&
                                    header.contains(trimmed.mid(2));
            if (!headerLine) {
                keep(line);
            }
            continue;
        }
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            const QStringList path = splitPath(trimmed.mid(1, trimmed.size() - 2));
            if (isValidKeyPath(path)) {
                // Both pointers are renewed together, since ensure may have moved the keys they
                // pointed to. A key named twice continues the existing one, and "[]" selects the
                // root.
                current = above = &tree.ensure(path);
                belowRefusedKey = false;
                readable = true;
            } else {
                current = nullptr;
                // Must be set before keep, so that the refused line itself is placed after all
                // values. Otherwise a value added later would be written below it and no longer be
                // read as part of the key above.
                belowRefusedKey = true;
                keep(line);
            }
            continue;
        }
        QString name;
        RegistryValue value;
        if (current && parseValueLine(trimmed, name, value)) {
            // When a name occurs twice in a key, the later data wins at the earlier position.
            current->setValue(name, value);
            readable = true;
        } else {
            keep(line);
        }
    }
    // An empty text or one of blank lines only does not count as unreadable.
    tree.m_nothingReadable = anyLine && !readable;
    return tree;
}

QString RegistryTree::serialize(const QStringList& header) const
{
    // Without recursion, and with one path that grows and shrinks as the
    // walk goes down and up, however deep the keys.
    QString body;
    // The root has a block only when it holds something itself; its empty path is written as "[]",
    // which parse reads back as the root.
    if (!m_root.values.empty() || !m_root.keptLines.empty()) {
        appendKeyBlock(body, m_root, QString());
    }
    struct Level {
        const Key* key;
        size_t nextChild;
        qsizetype pathLength;
    };
    std::vector<Level> levels{{&m_root, 0, 0}};
    QString path;
    while (!levels.empty()) {
        // This reference is valid only until the push_back below, which may move the levels;
        // `child` refers into the tree and is not affected.
        Level& level = levels.back();
        if (level.nextChild == level.key->children.size()) {
            levels.pop_back();
            continue;
        }
        const Key& child = level.key->children[level.nextChild++];
        // Cuts the path back to this level's key. After Software\A, the level of Software restores
        // length 8, and its next child B gives Software\B.
        path.truncate(level.pathLength);
        if (levels.size() > 1) {
            path += QLatin1Char('\\');
        }
        path += child.name;
        appendKeyBlock(body, child, path);
        levels.push_back({&child, 0, path.size()});
    }
    QString out;
    for (const QString& line : header) {
        out += QLatin1String("; ") + line + QLatin1String("\r\n");
    }
    for (const QString& line : m_leadingLines) {
        out += line + QLatin1String("\r\n");
    }
    if (!out.isEmpty() && !body.isEmpty()) {
        out += QLatin1String("\r\n");
    }
    return out + body;
}

} // namespace platform
