#include "webhelp/generators/Quarn2011WebHelpSort.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace Quarn2011WebHelpSort {

namespace {

constexpr quint64 kSignBit = quint64(1) << 63;

int compareKeys(const TextKey& a, const TextKey& b)
{
    if (a.head != b.head) {
        return a.head < b.head ? -1 : 1;
    }
    return QStringView(a.text, a.size).compare(QStringView(b.text, b.size));
}

// The first four code units, the first one highest, so that the numbers
// order as the texts do (a shorter text padded with zeros).
quint64 headOf(const char16_t* text, qsizetype size)
{
    quint64 head = 0;
    for (qsizetype i = 0; i < 4; ++i) {
        head = (head << 16) | (i < size ? text[i] : 0u);
    }
    return head;
}

// The entries the pointers 1 to NumberSort give, each with its key.
template <class Key, class Read>
SortEntries<Key> keysOf(const QList<qint32>& Pointers, qint32 NumberSort, Read read)
{
    const qsizetype count = std::clamp<qsizetype>(NumberSort, 0, Pointers.size() - 1);
    SortEntries<Key> entries;
    entries.reserve(size_t(count));
    for (qsizetype i = 1; i <= count; ++i) {
        const qint32 pointer = Pointers.at(i);
        entries.push_back({read(pointer), pointer});
    }
    return entries;
}

// The pair (earlier a, later b) is out of order: with Up when a comes after
// b, without when a comes before it.
template <bool Up> bool outOfOrder(const SortEntry<quint64>& a, const SortEntry<quint64>& b)
{
    if constexpr (Up) {
        return a.key > b.key || (a.key == b.key && a.pointer > b.pointer);
    } else {
        return a.key < b.key || (a.key == b.key && a.pointer < b.pointer);
    }
}

template <bool Up> bool outOfOrder(const SortEntry<TextKey>& a, const SortEntry<TextKey>& b)
{
    const int order = compareKeys(a.key, b.key);
    if constexpr (Up) {
        return order > 0 || (order == 0 && a.pointer > b.pointer);
    } else {
        return order < 0 || (order == 0 && a.pointer < b.pointer);
    }
}

template <bool Up, class Key>
bool shellSort(SortEntries<Key>& Entries, QList<qint32>& Pointers,
               const std::function<bool()>& passDone)
{
    const qsizetype count = qsizetype(Entries.size());
    qsizetype gap = count;
    while (gap >= 2) {
        gap /= 2;
        // An entry sinks by its gap while the pair is out of order: the
        // exchanges of the plain sort, with the entry held instead of swapped.
        for (qsizetype k = gap; k < count; ++k) {
            SortEntry<Key> held = std::move(Entries[size_t(k)]);
            qsizetype j = k - gap;
            while (j >= 0 && outOfOrder<Up>(Entries[size_t(j)], held)) {
                Entries[size_t(j + gap)] = std::move(Entries[size_t(j)]);
                j -= gap;
            }
            Entries[size_t(j + gap)] = std::move(held);
        }
        for (qsizetype i = 0; i < count; ++i) {
            Pointers[i + 1] = Entries[size_t(i)].pointer;
        }
        if (passDone()) {
            return false;
        }
    }
    return true;
}

template <bool Up, class Key>
bool sortThenPasses(SortEntries<Key>& Entries, QList<qint32>& Pointers,
                    const std::function<bool()>& passDone)
{
    // a goes before b when the pair (b, a) would be out of order: the order
    // of the pairs, with the pointer among equal keys, is total.
    std::sort(Entries.begin(), Entries.end(), [](const SortEntry<Key>& a, const SortEntry<Key>& b) {
        return outOfOrder<Up>(b, a);
    });
    const qsizetype count = qsizetype(Entries.size());
    for (qsizetype i = 0; i < count; ++i) {
        Pointers[i + 1] = Entries[size_t(i)].pointer;
    }
    for (qsizetype gap = count / 2; gap >= 1; gap /= 2) {
        if (passDone()) {
            return false;
        }
    }
    return true;
}

} // namespace

SortEntries<quint64> DateKeys(const QList<QDateTime>& Values, const QList<qint32>& Pointers,
                              qint32 NumberSort)
{
    return keysOf<quint64>(Pointers, NumberSort, [&Values](qint32 pointer) -> quint64 {
        if (pointer < 0 || pointer >= Values.size() || !Values.at(pointer).isValid()) {
            return 0;
        }
        return quint64(Values.at(pointer).toMSecsSinceEpoch()) ^ kSignBit;
    });
}

SortEntries<quint64> NumericKeys(const QList<double>& Values, const QList<qint32>& Pointers,
                                 qint32 NumberSort)
{
    return keysOf<quint64>(Pointers, NumberSort, [&Values](qint32 pointer) {
        // + 0.0 turns -0 into 0, which compares equal to it.
        const quint64 bits = std::bit_cast<quint64>(Values.value(pointer) + 0.0);
        return bits & kSignBit ? ~bits : bits ^ kSignBit;
    });
}

TextSortKeys TextKeys(const QStringList& Values, const QList<qint32>& Pointers, qint32 NumberSort)
{
    TextSortKeys keys;
    const auto valueOf = [&Values](qint32 pointer) {
        return pointer < 0 || pointer >= Values.size() ? QString() : Values.at(pointer);
    };
    // The folded texts one after the other: offsets first, while the buffer
    // still grows; then the keys point into it.
    const qsizetype count = std::clamp<qsizetype>(NumberSort, 0, Pointers.size() - 1);
    std::vector<qsizetype> starts;
    starts.reserve(size_t(count) + 1);
    for (qsizetype i = 1; i <= count; ++i) {
        starts.push_back(keys.folded.size());
        keys.folded += FoldedKey(valueOf(Pointers.at(i)));
    }
    starts.push_back(keys.folded.size());
    const char16_t* base = reinterpret_cast<const char16_t*>(keys.folded.constData());
    keys.entries.reserve(size_t(count));
    for (qsizetype i = 1; i <= count; ++i) {
        const qsizetype start = starts[size_t(i - 1)];
        const qsizetype size = starts[size_t(i)] - start;
        keys.entries.push_back({{headOf(base + start, size), base + start, size}, Pointers.at(i)});
    }
    return keys;
}

QString FoldedKey(const QString& Text)
{
    QString folded(Text.size(), Qt::Uninitialized);
    char16_t* out = reinterpret_cast<char16_t*>(folded.data());
    const char16_t* in = reinterpret_cast<const char16_t*>(Text.constData());
    const qsizetype size = Text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = in[i];
        if (unit < 0x80) {
            out[i] = unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
        } else if (QChar::isHighSurrogate(unit) && i + 1 < size &&
                   QChar::isLowSurrogate(in[i + 1])) {
            // A pair folds as its code point; a lone surrogate stays as it is.
            const char32_t fold = QChar::toCaseFolded(QChar::surrogateToUcs4(unit, in[i + 1]));
            out[i] = QChar::highSurrogate(fold);
            out[++i] = QChar::lowSurrogate(fold);
        } else {
            out[i] = QChar::toCaseFolded(unit);
        }
    }
    return folded;
}

template <class Key>
bool ShellSort(SortEntries<Key>& Entries, QList<qint32>& Pointers, bool SortUp,
               const std::function<bool()>& passDone)
{
    return SortUp ? shellSort<true>(Entries, Pointers, passDone)
                  : shellSort<false>(Entries, Pointers, passDone);
}

template bool ShellSort<quint64>(SortEntries<quint64>&, QList<qint32>&, bool,
                                 const std::function<bool()>&);
template bool ShellSort<TextKey>(SortEntries<TextKey>&, QList<qint32>&, bool,
                                 const std::function<bool()>&);

template <class Key>
bool SortThenPasses(SortEntries<Key>& Entries, QList<qint32>& Pointers, bool SortUp,
                    const std::function<bool()>& passDone)
{
    return SortUp ? sortThenPasses<true>(Entries, Pointers, passDone)
                  : sortThenPasses<false>(Entries, Pointers, passDone);
}

template bool SortThenPasses<quint64>(SortEntries<quint64>&, QList<qint32>&, bool,
                                      const std::function<bool()>&);
template bool SortThenPasses<TextKey>(SortEntries<TextKey>&, QList<qint32>&, bool,
                                      const std::function<bool()>&);

} // namespace Quarn2011WebHelpSort
