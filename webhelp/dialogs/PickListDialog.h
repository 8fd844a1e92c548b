#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

#include <QList>
#include <QString>

#include <utility>

class QListWidget;
class QTimer;

// The base of the four pick lists of a font size, a font face, an attribute
// and a special character: one list, a ReturnValue of -1 after OK and 0
// otherwise, and a double-click that chooses a row through tmrChoose.
//
// A form's constructor creates its controls, names its list with
// setPickList and ends with Load(); its Form_Load calls
// PickListDialog::Form_Load (ReturnValue 0, the protocol's steps, tmrChoose
// stopped, the list emptied) before it fills the list and lays itself out.
class PickListDialog : public DialogProtocol {
    Q_OBJECT

public:
    // -1 after OK, else 0.
    qint32 ReturnValue = 0;

    // 100 ms, one shot: a double-click on a row starts it, its tick runs OK.
    QTimer* tmrChoose = nullptr;

protected:
    using DialogProtocol::DialogProtocol;

    // The form's list; creates tmrChoose for it.
    void setPickList(QListWidget* list);

    void Form_Load() override;
    void cmdCancel_Click() override;

    // Adds rows of a first column, a TAB and a second column, in the order
    // given; a row whose first column equals Default without regard to case
    // is selected right after it is added, so with none (an empty Default)
    // no row is. Then the list gets the tab stops of its two columns.
    void addTwoColumnRows(const QList<std::pair<QString, QString>>& rows, const QString& Default);

private:
    QListWidget* m_list = nullptr;
};
