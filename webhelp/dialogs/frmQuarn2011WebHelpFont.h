#pragma once

#include "webhelp/dialogs/FontFaceColourDialog.h"

namespace platform {
class Label;
}

// "Font Face, Size and Colour": the face, size and colour of a FONT start
// tag. The caller writes the start texts into txtFont, txtSize and txtColour;
// after OK the three texts come back as typed. View shows the tag that
// CreateFontStart builds from them.
class frmQuarn2011WebHelpFont : public FontFaceColourDialog {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpFont(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    QString ReturnFontFace;
    QString ReturnFontSize;
    QString ReturnFontColour;

    platform::Label* lblSetup = nullptr;
    platform::Label* lblFont = nullptr;
    platform::Label* lblSize = nullptr;
    QLineEdit* txtSize = nullptr;
    QPushButton* cmdSize = nullptr;
    platform::Label* lblColour = nullptr;
    QPushButton* cmdView = nullptr;

protected:
    void Form_Load() override;

private:
    // Runs the size chooser at Top and Left (screen twips); the chosen size,
    // or "" for its empty row or a cancel.
    QString ChooseFontSize(const QString& Default, qint32 Top, qint32 Left);

    void cmdSize_Click();
    void cmdView_Click();
    void cmdOK_Click() override;
};
