#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

namespace platform {
class Label;
}

// "Table": the HTML of a new, empty table of rows and columns, spaced by the
// table tag's CELLSPACING and CELLPADDING or by spacer cells and rows, with
// fill labels, a top alignment and a FONT start tag in every cell as chosen,
// and with or without the TABLE tags. The caller sets the boxes, check boxes
// and option buttons and the three font fields, which the "..." button hands
// to the font dialog; OK checks the four numbers and builds ReturnTable.
class frmQuarn2011WebHelpTable : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpTable(QWidget* owner = nullptr);

    // At most this many cells, also rows or columns alone.
    static constexpr qint32 MaximumCells = 100000;

    // True after OK.
    bool ReturnValue = false;
    // In and out: the font that the font button offers; written when the
    // font dialog closes with OK.
    QString ReturnFontFace;
    QString ReturnFontSize;
    QString ReturnFontColour;
    QString ReturnTable;
    // The HTML of a spacer cell.
    QString ReturnTableBlank;
    qint32 ReturnTableColumns = 0;
    // The FONT start tag of the cells.
    QString ReturnTableFont;
    // "T", "L", "F", "V", "B" in this order, for the options that are on.
    QString ReturnTableOptions;
    qint32 ReturnTablePadding = 0;
    qint32 ReturnTableRows = 0;
    qint32 ReturnTableSpacing = 0;

    QGroupBox* fraTable = nullptr;
    platform::Label* lblRows = nullptr;
    QLineEdit* txtRows = nullptr;
    platform::Label* lblColumns = nullptr;
    QLineEdit* txtColumns = nullptr;
    QCheckBox* chkFill = nullptr;
    QCheckBox* chkVertical = nullptr;
    QCheckBox* chkFont = nullptr;
    QLineEdit* txtFont = nullptr;
    QPushButton* cmdFont = nullptr;
    QGroupBox* fraSpacing = nullptr;
    QRadioButton* optNormal = nullptr;
    platform::Label* lblSpacing = nullptr;
    QLineEdit* txtSpacing = nullptr;
    platform::Label* lblPadding = nullptr;
    QLineEdit* txtPadding = nullptr;
    QRadioButton* optBlank = nullptr;
    platform::Label* lblBlank = nullptr;
    QLineEdit* txtBlank = nullptr;
    QGroupBox* fraHeader = nullptr;
    platform::Label* lblHeader = nullptr;
    QCheckBox* chkNoTable = nullptr;

    // The spacer-cell HTML is enabled with blank spacing, the spacing and
    // padding with tag spacing.
    void SetOptions();

protected:
    void Form_Load() override;
    void Form_FirstActivate() override;

private:
    QString BuildTable() const;

    void chkFont_Click();
    void cmdFont_Click();
    void cmdOK_Click() override;
};
