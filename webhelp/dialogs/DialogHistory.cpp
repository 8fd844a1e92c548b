/*
 * Keeps a dialog's earlier entries in the order they were added, while the list shows them sorted.
 * Add stores the whole entry and gives its row a number; Click takes that number from the selected
 * row back to the entry, so the shortened name in the row is never read back. The list belongs to
 * the caller: clearing the entries leaves its rows in place.
 */
#include "webhelp/dialogs/DialogHistory.h"

#include "platform/forms/Controls.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include <QListWidget>
#include <QWidget>

namespace DialogSubs = Quarn2011WebHelpDialogSubs;

void DialogHistory::Add(QListWidget* list, const QStringList& entry)
{
    // value() gives an empty string for a part the entry lacks, so a short entry needs no check of
    // its own.
    const QString url = entry.value(0);
    const QString name = entry.value(1);
    if (Count() >= MaximumEntries || (url.isEmpty() && name.isEmpty())) {
        return;
    }
    m_Entries.append(entry);
    QStringList columns{RowName(name), url};
    columns += entry.mid(2);
    // Count() already includes the entry just appended, so the first row gets 1, which Click turns
    // into index 0.
    DialogSubs::ListAddSorted(list, columns.join(QLatin1Char('\t')), Count());
}

std::optional<QStringList> DialogHistory::Click(const QListWidget* list, QWidget* urlBox) const
{
    const qint32 row = DialogSubs::ListIndex(list);
    if (row < 0) {
        return std::nullopt;
    }
    urlBox->setFocus();
    const qint32 number = list->item(row)->data(Qt::UserRole).toInt();
    // Item data that holds no number reads as 0 and is refused here, as is a row left over from
    // entries since cleared. The focus has moved by then.
    if (number < 1 || number > Count()) {
        return std::nullopt;
    }
    return m_Entries.at(number - 1);
}

void DialogHistory::FrameFit(QWidget* mainFrame, QWidget* fraPrevious, QWidget* lisPrevious)
{
    platform::Control frame(fraPrevious);
    platform::Control list(lisPrevious);
    const float grown =
        platform::Control(mainFrame).Width().value_or(0) - frame.Width().value_or(0);
    // The frame only ever grows: 4600 against 4000 adds 600 to frame and list, while a narrower
    // main frame changes nothing.
    if (grown > 0) {
        frame.setWidth(frame.Width().value_or(0) + grown);
        list.setWidth(list.Width().value_or(0) + grown);
    }
}

QString DialogHistory::RowName(const QString& Name)
{
    // 30 characters stay whole; 31 become 28 and three dots.
    if (Name.size() <= NameShownWhole) {
        return Name;
    }
    return Name.left(NameShownCut) + QStringLiteral("...");
}
