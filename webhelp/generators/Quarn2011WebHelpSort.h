#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

// The index sort of the control's sorts and of the table generator: one
// Shell sort with halving gaps over the pointers 1 to NumberSort, which
// reorders the pointers only. Each pointer's key is read once into a
// contiguous array beside it, so that a comparison touches neither the
// values nor the heap (texts that agree in their first four code units
// compare the rest of their folded copies).
namespace Quarn2011WebHelpSort {

template <class Key> struct SortEntry {
    Key key;
    qint32 pointer;
};

template <class Key> using SortEntries = std::vector<SortEntry<Key>>;

// The keys of Pointers(1 to NumberSort) (fewer when Pointers is shorter). A
// pointer that names no value reads as the lowest key: an invalid date, 0, "".
// Dates and numbers become whole numbers that order as their values do (dates
// as instants, an invalid one before every valid one; -0 as 0), which
// compare faster than the values themselves.
SortEntries<quint64> DateKeys(const QList<QDateTime>& Values, const QList<qint32>& Pointers,
                              qint32 NumberSort);
SortEntries<quint64> NumericKeys(const QList<double>& Values, const QList<qint32>& Pointers,
                                 qint32 NumberSort);
// A text's key: its folded copy in TextSortKeys::folded, with its first four
// code units packed in front so that most comparisons end there.
struct TextKey {
    quint64 head;
    const char16_t* text;
    qsizetype size;
};

// Texts folded once, so that comparing the keys in code order is comparing
// the texts without regard to case (platform::compareNoCase). The entries
// point into `folded`, which moves along with them.
struct TextSortKeys {
    QString folded;
    SortEntries<TextKey> entries;
};
TextSortKeys TextKeys(const QStringList& Values, const QList<qint32>& Pointers, qint32 NumberSort);

// A text folded as platform::compareNoCase folds it, code point by code point.
QString FoldedKey(const QString& Text);

// Sorts the entries by key and, among equal keys, by pointer, both ascending
// with SortUp, both descending without; after every pass Pointers(1 to the
// entries) shows the entries as that pass left them and passDone runs. When
// passDone returns true the sort ends there: false. True once sorted.
template <class Key>
bool ShellSort(SortEntries<Key>& Entries, QList<qint32>& Pointers, bool SortUp,
               const std::function<bool()>& passDone);

extern template bool ShellSort<quint64>(SortEntries<quint64>&, QList<qint32>&, bool,
                                        const std::function<bool()>&);
extern template bool ShellSort<TextKey>(SortEntries<TextKey>&, QList<qint32>&, bool,
                                        const std::function<bool()>&);

// The order ShellSort ends with, reached at once (a comparison sort under the
// same order, which leaves no two entries tied), then passDone after each of
// ShellSort's passes, Pointers ordered all the while: for a sort whose
// pointers nobody reads between its passes. False when passDone ended it.
template <class Key>
bool SortThenPasses(SortEntries<Key>& Entries, QList<qint32>& Pointers, bool SortUp,
                    const std::function<bool()>& passDone);

extern template bool SortThenPasses<quint64>(SortEntries<quint64>&, QList<qint32>&, bool,
                                             const std::function<bool()>&);
extern template bool SortThenPasses<TextKey>(SortEntries<TextKey>&, QList<qint32>&, bool,
                                             const std::function<bool()>&);

} // namespace Quarn2011WebHelpSort
