#pragma once

#include "webhelp/dialogs/PickListDialog.h"

#include <array>

class QGroupBox;
class QListWidget;

// The rows of the font-size list, in this order: the values of the FONT
// tag's SIZE attribute after an empty row. The editor's size command and
// the launcher select among them.
inline constexpr std::array<const char*, 14> FontSizeList = {
    "", "1", "2", "3", "4", "5", "6", "7", "-3", "-2", "-1", "+1", "+2", "+3"};

// "Choose Font Size": the user picks one row of FontSizeList, which the
// dialog fills itself; the caller selects the start row. A double-click
// chooses a row.
class frmQuarn2011WebHelpFontSize : public PickListDialog {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpFontSize(QWidget* owner = nullptr);

    // The selected row's text; "" when no row is selected.
    QString ReturnFontSize;

    QGroupBox* fraSize = nullptr;
    QListWidget* lisFonts = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
};
