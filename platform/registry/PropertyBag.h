#pragma once

#include "platform/runtime/ErrorTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>
#include <vector>

namespace platform {

// The named values that a host keeps for a control between sessions. A
// control reads each value with a default and writes it with a default; the
// bag stores a written value only when it differs from the default handed
// with it, so a name it does not hold reads back as the read default.
// Names match without regard to case. The host saves and loads whole bags.
class PropertyBag {
public:
    // The value stored under `name`, or `defaultValue` when there is none.
    QVariant ReadProperty(const QString& name, const QVariant& defaultValue = {}) const;
    // Stores `value` under `name` unless it equals `defaultValue` (compared
    // by value: a number equals a text that reads as the same number) or is
    // invalid; a name not stored is dropped from the bag.
    void WriteProperty(const QString& name, const QVariant& value,
                       const QVariant& defaultValue = {});

    bool contains(const QString& name) const;
    // The stored names in the order of their first write.
    QStringList names() const;
    bool isEmpty() const { return m_values.empty(); }
    void clear() { m_values.clear(); }

    // The whole bag as bytes, and back; load gives false (and an empty bag)
    // for bytes that are no saved bag, or that hold a value other than a
    // text, a number, a Boolean or a picture.
    QByteArray save() const;
    bool load(const QByteArray& bytes);
    Status saveToFile(const QString& path) const;
    Status loadFromFile(const QString& path);

    // The bag's notion of equality, for the write default.
    static bool sameValue(const QVariant& a, const QVariant& b);

    // A read value converted to a kind as the original runtime converts it;
    // nullopt when it does not convert, so that the caller keeps what it had.
    // A text: texts as they are, numbers in invariant form, Booleans "True"
    // or "False". A number: numbers, a text that is a number and nothing
    // else but blanks, Booleans -1 and 0. A Boolean: Booleans, numbers (not
    // 0 is True), "True" and "False" in any case, or a number's text.
    static std::optional<QString> toText(const QVariant& value);
    static std::optional<double> toNumber(const QVariant& value);
    static std::optional<bool> toBoolean(const QVariant& value);

private:
    std::vector<std::pair<QString, QVariant>> m_values;
};

} // namespace platform
