// The index sorts: the pointers into a value array reordered by one Shell
// sort, with progress events and a stop test after every pass.
#include "webhelp/core/Quarn2011WebHelp.h"

#include "platform/runtime/Waits.h"
#include "webhelp/generators/Quarn2011WebHelpSort.h"

#include <QDateTime>
#include <QPointer>
#include <QScopeGuard>

#include <algorithm>

namespace Sort = Quarn2011WebHelpSort;

namespace {

// The passes of a sort of `keys`, for SortRun.
template <class Key>
std::function<bool(const std::function<bool()>&)> shellPasses(Sort::SortEntries<Key>&& keys,
                                                              QList<qint32>& Pointers, bool SortUp)
{
    // The keys are moved in, and the closure is mutable because sorting reorders them. Pointers is
    // held by reference, so the closure must not outlive the caller's list; SortRun uses it before
    // it returns.
    return [entries = std::move(keys), &Pointers,
            SortUp](const std::function<bool()>& passDone) mutable {
        // ShellSort returns true once sorted, while SortRun expects true for a sort that was
        // stopped, hence the negation.
        return !Sort::ShellSort(entries, Pointers, SortUp, passDone);
    };
}

std::function<bool(const std::function<bool()>&)> shellPasses(Sort::TextSortKeys&& keys,
                                                              QList<qint32>& Pointers, bool SortUp)
{
    // The entries point into the folded texts, which the capture keeps.
    return [owned = std::move(keys), &Pointers,
            SortUp](const std::function<bool()>& passDone) mutable {
        return !Sort::ShellSort(owned.entries, Pointers, SortUp, passDone);
    };
}

// The same for a sort of the table run, whose pointers no host reads
// between the passes: the order at once, then the passes' steps.
template <class Key>
std::function<bool(const std::function<bool()>&)> runPasses(Sort::SortEntries<Key>&& keys,
                                                            QList<qint32>& Pointers, bool SortUp)
{
    return [entries = std::move(keys), &Pointers,
            SortUp](const std::function<bool()>& passDone) mutable {
        // Progress steps match those of ShellSort: 10 entries halve to gaps 5, 2 and 1, so
        // passDone runs three times here too.
        return !Sort::SortThenPasses(entries, Pointers, SortUp, passDone);
    };
}

} // namespace

void Quarn2011WebHelp::SortDate(const QList<QDateTime>& DateValues, QList<qint32>& Pointers,
                                qint32 NumberSort, bool SortUp)
{
    // The keys are built before SortRun can refuse a nested sort, so a refused call costs time but
    // leaves Pointers untouched. During a table run the stop flag is not cleared, so that a stop
    // already requested still ends the run.
    SortRun(NumberSort, !m_PageTableRunning,
            shellPasses(Sort::DateKeys(DateValues, Pointers, NumberSort), Pointers, SortUp));
}

void Quarn2011WebHelp::SortNumeric(const QList<double>& NumericValues, QList<qint32>& Pointers,
                                   qint32 NumberSort, bool SortUp)
{
    SortRun(NumberSort, !m_PageTableRunning,
            shellPasses(Sort::NumericKeys(NumericValues, Pointers, NumberSort), Pointers, SortUp));
}

void Quarn2011WebHelp::SortText(const QStringList& TextValues, QList<qint32>& Pointers,
                                qint32 NumberSort, bool SortUp)
{
    SortRun(NumberSort, !m_PageTableRunning,
            shellPasses(Sort::TextKeys(TextValues, Pointers, NumberSort), Pointers, SortUp));
}

void Quarn2011WebHelp::SortDateInRun(const QList<QDateTime>& DateValues, QList<qint32>& Pointers,
                                     qint32 NumberSort, bool SortUp)
{
    SortRun(NumberSort, false,
            runPasses(Sort::DateKeys(DateValues, Pointers, NumberSort), Pointers, SortUp));
}

void Quarn2011WebHelp::SortNumericInRun(const QList<double>& NumericValues, QList<qint32>& Pointers,
                                        qint32 NumberSort, bool SortUp)
{
    SortRun(NumberSort, false,
            runPasses(Sort::NumericKeys(NumericValues, Pointers, NumberSort), Pointers, SortUp));
}

void Quarn2011WebHelp::SortTextInRun(const QStringList& TextValues, QList<qint32>& Pointers,
                                     qint32 NumberSort, bool SortUp)
{
    Sort::TextSortKeys keys = Sort::TextKeys(TextValues, Pointers, NumberSort);
    SortTextKeysInRun(keys, TextValues, Pointers, NumberSort, SortUp);
}

// Keys belongs to the caller and can serve several sorts, which saves folding the texts again.
// Only the pointers are compared below, so Keys must have been made from these same TextValues.
void Quarn2011WebHelp::SortTextKeysInRun(Sort::TextSortKeys& Keys, const QStringList& TextValues,
                                         QList<qint32>& Pointers, qint32 NumberSort, bool SortUp)
{
    const qsizetype count = std::clamp<qsizetype>(NumberSort, 0, Pointers.size() - 1);
    // A sort leaves the entries in the order of Pointers. Entries 3, 1, 2 match Pointers 3, 1, 2
    // (from index 1) and are reused; after a reset to 1, 2, 3 they are rebuilt.
    bool inOrder = qsizetype(Keys.entries.size()) == count;
    for (qsizetype i = 0; inOrder && i < count; ++i) {
        inOrder = Keys.entries[size_t(i)].pointer == Pointers.at(i + 1);
    }
    if (!inOrder) {
        Keys = Sort::TextKeys(TextValues, Pointers, NumberSort);
    }
    SortRun(NumberSort, false, [&Keys, &Pointers, SortUp](const std::function<bool()>& passDone) {
        return !Sort::SortThenPasses(Keys.entries, Pointers, SortUp, passDone);
    });
}

void Quarn2011WebHelp::SortRun(qint32 NumberSort, bool ClearStopFlag, const SortPasses& passes)
{
    // Progress handlers and the event loop can call back into a sort. The nested call returns
    // without sorting and without any event.
    if (m_SortRunning) {
        return;
    }
    m_SortRunning = true;
    const QPointer<Quarn2011WebHelp> self(this);
    // Declared after `self`, so it is destroyed first and can still test it. It releases the
    // running mark on every way out, unless the control is gone.
    const auto running = qScopeGuard([this, &self] {
        if (self) {
            m_SortRunning = false;
        }
    });
    m_SortInterrupted = false;
    SortStart(ClearStopFlag);
    // A control that a handler destroyed ends the sort where it is.
    if (NumberSort >= 2 && passes([this, &self] { return !self || SortProgressStep(); })) {
        // A stopped sort sends no finish event, and Pointers stays as the last pass left it.
        if (self) {
            m_SortInterrupted = true;
        }
        return;
    }
    // With fewer than two pointers no pass runs, but the start and finish events are still sent.
    if (self) {
        SortFinish();
    }
}

void Quarn2011WebHelp::SortStart(bool ClearStopFlag)
{
    if (ClearStopFlag) {
        m_StopFlag = false;
    }
    m_SortPassCount = 0;
    emit SortProgress(QStringLiteral("Sort Started"), 0);
}

bool Quarn2011WebHelp::SortProgressStep()
{
    const QPointer<Quarn2011WebHelp> self(this);
    platform::yieldToEventLoop();
    if (!self) {
        return true;
    }
    // Read before the event and returned from the local copy: a handler may destroy the control,
    // so no member is touched after the emit. A stop set by that handler takes effect at the next
    // pass.
    const bool stop = m_StopFlag;
    ++m_SortPassCount;
    emit SortProgress(stop ? QStringLiteral("Sort Interrupted") : QStringLiteral("...Sorting"),
                      m_SortPassCount);
    return stop;
}

void Quarn2011WebHelp::SortFinish()
{
    emit SortProgress(QStringLiteral("Sort Finished"), 0);
}
