#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace platform {
class Label;
}

// "List": the skeleton of an ordered or unordered list with a number of
// items, optionally filled with "Item1", "Item2" and so on, optionally with
// a paragraph end after each item, optionally without the list's own tags.
// The caller selects one of the two list types and ticks the boxes of its
// option letters (ListOptions); the count box holds "2" after loading.
class frmQuarn2011WebHelpList : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpList(QWidget* owner = nullptr);

    // A larger count is refused: building that many lines would freeze the
    // window or exhaust the memory.
    static constexpr qint32 MaximumItems = 10000;

    // True after OK.
    bool ReturnValue = false;
    // The list's HTML, lines ending CR LF.
    QString ReturnList;
    // ListOptions: "L" filled, "P" with </P>, "N" the items alone, "O" ordered.
    QString ReturnListOptions;
    // The count as typed, rounded (halves to even); 0 or below gives no items.
    qint32 ReturnListItems = 0;

    QGroupBox* fraList = nullptr;
    QRadioButton* optUL = nullptr;
    QRadioButton* optOL = nullptr;
    platform::Label* lblItems = nullptr;
    QLineEdit* txtItems = nullptr;
    QCheckBox* chkFill = nullptr;
    QCheckBox* chkAddP = nullptr;
    QCheckBox* chkNoList = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
};
