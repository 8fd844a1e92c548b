#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

class QListWidget;
class QWidget;

// The entries used before that a caller hands to the link, e-mail or image
// dialog, one Add per entry, and the sorted list that shows them. An entry's
// parts are its URL (or address), its name, then what else the dialog keeps
// (a link's title and target). Entries are numbered from 1 in the order
// they were added; each row carries its number as item data, since the
// sorted list does not keep that order.
class DialogHistory {
public:
    static constexpr qint32 MaximumEntries = 50;
    // Longer names are shown cut, so that the columns after them stay in view.
    static constexpr qsizetype NameShownWhole = 30;
    static constexpr qsizetype NameShownCut = 28;

    // Stores the entry and adds its row to `list`: the name (RowName), then
    // the URL and the further parts, separated by tabs. Nothing happens when
    // MaximumEntries are stored already or when URL and name are both empty.
    void Add(QListWidget* list, const QStringList& entry);
    // A click on a row of `list`: the focus goes to `urlBox`, and the entry
    // that the selected row numbers is returned; nullopt when the number is
    // not one of the entries. A row that is current without being selected
    // (Tab into the list makes one so) is no click: nothing happens.
    std::optional<QStringList> Click(const QListWidget* list, QWidget* urlBox) const;
    qint32 Count() const { return qint32(m_Entries.size()); }
    void Clear() { m_Entries.clear(); }

    // Once the captions have widened the main frame (FitCaptions), the
    // history frame below it takes the same width and its list grows by as
    // much, so that both frames still line up.
    static void FrameFit(QWidget* mainFrame, QWidget* fraPrevious, QWidget* lisPrevious);

    // A name of up to NameShownWhole characters whole, a longer one as its
    // first NameShownCut characters and "...".
    static QString RowName(const QString& Name);

private:
    QList<QStringList> m_Entries;
};
