/*
 * Keeps named values in a list in memory, turns the list into bytes and back, and converts single
 * values between kinds. WriteProperty relies on sameValue to decide whether a value is worth
 * storing, and ReadProperty falls back on the caller's default for names that are not there. save
 * and load must agree on one layout: mark, version, count, name and value pairs, and the mark
 * again. The file methods only add reading and writing around these two.
 */
#include "platform/registry/PropertyBag.h"

#include "platform/runtime/Runtime.h"
#include "platform/files/TextFile.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>

namespace platform {

namespace {

constexpr quint32 kMagic = 0x51504247; // "QPBG"
constexpr qint32 kFormatVersion = 1;
// Fixed so that the byte layout does not follow the Qt release the program is built with; save and
// load must both set it.
constexpr QDataStream::Version kStreamVersion = QDataStream::Qt_6_4;

// Bool is left out on purpose of the callers' rules: sameValue holds True and 1 to be different,
// and the conversions treat Booleans in branches of their own.
bool isNumberType(quint32 type)
{
    switch (type) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

bool isNumber(const QVariant& value)
{
    return isNumberType(quint32(value.typeId()));
}

// The kinds of value that the controls write. A bag's bytes may name any
// type, and the stream readers of some trust the lengths they read; these
// read fixed sizes, or lengths checked against what is there.
bool isStoredKind(quint32 type)
{
    return isNumberType(type) || type == QMetaType::QString || type == QMetaType::Bool ||
           type == QMetaType::QPixmap;
}

bool isText(const QVariant& value)
{
    return value.typeId() == QMetaType::QString;
}

// A number compared with a text as the number that the whole text reads as.
bool numberEqualsText(const QVariant& number, const QVariant& text)
{
    // The whole text must read as a number: " 5 " equals 5, while "5x" and an empty text equal no
    // number.
    bool ok = false;
    const double read = text.toString().trimmed().toDouble(&ok);
    return ok && read == number.toDouble();
}

} // namespace

bool PropertyBag::sameValue(const QVariant& a, const QVariant& b)
{
    // Two invalid values are equal, and an invalid one differs from every valid one. This must
    // come first, before the types are compared.
    if (!a.isValid() || !b.isValid()) {
        return a.isValid() == b.isValid();
    }
    // Values of one type use QVariant's own comparison, so the texts "5" and "5.0" differ although
    // each equals the number 5.
    if (a.typeId() == b.typeId()) {
        return a == b;
    }
    if (isNumber(a) && isNumber(b)) {
        return a.toDouble() == b.toDouble();
    }
    if (isNumber(a) && isText(b)) {
        return numberEqualsText(a, b);
    }
    if (isText(a) && isNumber(b)) {
        return numberEqualsText(b, a);
    }
    return false;
}

std::optional<QString> PropertyBag::toText(const QVariant& value)
{
    if (isText(value)) {
        return value.toString();
    }
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    }
    if (isNumber(value)) {
        const double number = value.toDouble();
        if (value.typeId() == QMetaType::Float || value.typeId() == QMetaType::Double) {
            return invariantDouble(number);
        }
        // Integers are written from the value itself and not from the double, which could not hold
        // every digit of a large 64-bit number.
        return value.toString();
    }
    return std::nullopt;
}

std::optional<double> PropertyBag::toNumber(const QVariant& value)
{
    if (isNumber(value)) {
        return value.toDouble();
    }
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool() ? -1.0 : 0.0;
    }
    if (isText(value)) {
        const QString text = value.toString();
        const LeadingNumber read = leadingNumber(text);
        // A number must open the text and only blanks may follow: "12 " gives 12, "12x" gives
        // nothing.
        if (read.length == 0 || !read.fits ||
            !trimBlanks(QStringView(text).mid(read.length)).isEmpty()) {
            return std::nullopt;
        }
        return read.value;
    }
    return std::nullopt;
}

std::optional<bool> PropertyBag::toBoolean(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool) {
        return value.toBool();
    }
    if (isText(value)) {
        const QString text = trimBlanks(value.toString());
        if (equalsNoCase(text, u"True")) {
            return true;
        }
        if (equalsNoCase(text, u"False")) {
            return false;
        }
    }
    // A text that is neither word gets its chance as a number here: "0" is False, "2" is True,
    // "abc" gives nothing.
    if (const std::optional<double> number = toNumber(value)) {
        return *number != 0;
    }
    return std::nullopt;
}

QVariant PropertyBag::ReadProperty(const QString& name, const QVariant& defaultValue) const
{
    for (const auto& [stored, value] : m_values) {
        if (equalsNoCase(stored, name)) {
            return value;
        }
    }
    return defaultValue;
}

void PropertyBag::WriteProperty(const QString& name, const QVariant& value,
                                const QVariant& defaultValue)
{
    const auto it = std::find_if(m_values.begin(), m_values.end(), [&](const auto& entry) {
        return equalsNoCase(entry.first, name);
    });
    // An earlier value must be erased as well, not just left alone, or the next read would return
    // it in place of the default.
    if (!value.isValid() || sameValue(value, defaultValue)) {
        if (it != m_values.end()) {
            m_values.erase(it);
        }
        return;
    }
    if (it != m_values.end()) {
        // Only the value is replaced; the entry keeps its place and the spelling of its first
        // write.
        it->second = value;
    } else {
        m_values.emplace_back(name, value);
    }
}

bool PropertyBag::contains(const QString& name) const
{
    return std::any_of(m_values.begin(), m_values.end(),
                       [&](const auto& entry) { return equalsNoCase(entry.first, name); });
}

QStringList PropertyBag::names() const
{
    QStringList list;
    for (const auto& entry : m_values) {
        list.append(entry.first);
    }
    return list;
}

QByteArray PropertyBag::save() const
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    // The count is narrowed to qint32 because load reads exactly that width; another type here
    // would shift everything after it.
    out << kMagic << kFormatVersion << qint32(m_values.size());
    for (const auto& [name, value] : m_values) {
        out << name << value;
    }
    // Closes the bag, so that a cut-off copy is told from a whole one.
    out << kMagic;
    return bytes;
}

bool PropertyBag::load(const QByteArray& bytes)
{
    // The bag is emptied first and filled only after the last check, so a failure at any point in
    // between leaves it empty, not half loaded.
    m_values.clear();
    QDataStream in(bytes);
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    qint32 version = 0;
    qint32 count = 0;
    in >> magic >> version >> count;
    if (in.status() != QDataStream::Ok || magic != kMagic || version != kFormatVersion ||
        count < 0) {
        return false;
    }
    // Nothing is reserved for the count: the bytes may hold far fewer values.
    std::vector<std::pair<QString, QVariant>> values;
    for (qint32 i = 0; i < count; ++i) {
        QString name;
        in >> name;
        // A streamed QVariant begins with its type id. The id is read ahead and checked, then the
        // stream goes back to this position so that the value's reader, which expects the id
        // itself, runs only for an accepted kind.
        const qint64 valueStart = in.device()->pos();
        quint32 type = 0;
        in >> type;
        if (in.status() != QDataStream::Ok || !isStoredKind(type) ||
            !in.device()->seek(valueStart)) {
            return false;
        }
        QVariant value;
        in >> value;
        // Also stops a count larger than the values present, since reading past the end sets the
        // status.
        if (in.status() != QDataStream::Ok) {
            return false;
        }
        values.emplace_back(name, value);
    }
    quint32 end = 0;
    in >> end;
    // The closing mark must be there and be the last thing: a cut-off copy fails on the mark, and
    // extra bytes after it fail on atEnd.
    if (in.status() != QDataStream::Ok || end != kMagic || !in.atEnd()) {
        return false;
    }
    m_values = std::move(values);
    return true;
}

Status PropertyBag::saveToFile(const QString& path) const
{
    return TextFile::writeBytes(path, save());
}

Status PropertyBag::loadFromFile(const QString& path)
{
    QByteArray bytes;
    const Status status = TextFile::readBytes(path, bytes);
    if (!status) {
        // load is not reached on this path, so the bag is cleared here to end up empty after
        // either kind of failure.
        m_values.clear();
        return status;
    }
    // A file that was read but holds no valid bag gets an error of its own, apart from the read
    // errors returned above.
    return load(bytes) ? Status::success() : Status::runtime(RuntimeError::BadFileMode);
}

} // namespace platform
