#pragma once

#include "webhelp/dialogs/PickListDialog.h"

#include <QStringList>

class QGroupBox;
class QListWidget;

// The rows of the font-face list from the screen's font names, in their
// order: every name but those holding ".tmp" (letter case aside), then
// "Arial, Helvetica".
QStringList FontFaceList(const QStringList& screenFonts);

// "Choose Font Face": the user picks one font face of the screen, or
// "Arial, Helvetica"; the dialog fills its sorted list itself from
// platform::Screen::fonts() and the caller selects the start row. A
// double-click chooses a row.
class frmQuarn2011WebHelpFontName : public PickListDialog {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpFontName(QWidget* owner = nullptr);

    // The selected row's text; "" when no row is selected.
    QString ReturnFontName;

    QGroupBox* fraName = nullptr;
    QListWidget* lisFonts = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
};
