#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

#include <QStringList>

class QGroupBox;
class QListWidget;
class QTimer;

// The rows of the font-face list from the screen's font names, in their
// order: every name but those holding ".tmp" (letter case aside), then
// "Arial, Helvetica".
QStringList FontFaceList(const QStringList& screenFonts);

// "Choose Font Face": the user picks one font face of the screen, or
// "Arial, Helvetica"; the dialog fills its sorted list itself from
// platform::Screen::fonts() and the caller selects the start row. A
// double-click chooses a row.
class frmQuarn2011WebHelpFontName : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpFontName(QWidget* owner = nullptr);

    // -1 after OK, else 0.
    qint32 ReturnValue = 0;
    // The selected row's text; "" when no row is selected.
    QString ReturnFontName;

    QGroupBox* fraName = nullptr;
    QListWidget* lisFonts = nullptr;
    QTimer* tmrChoose = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
    void cmdCancel_Click() override;
};
