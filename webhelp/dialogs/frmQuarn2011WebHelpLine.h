#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace platform {
class Label;
class PictureBox;
} // namespace platform

// "Line": a horizontal rule with an optional width, height and colour,
// optionally centred and put in a paragraph. The caller fills the three
// boxes and ticks the boxes of its option letters (LineOptions); OK takes
// any text. The swatch under the colour box shows the colour it names.
class frmQuarn2011WebHelpLine : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpLine(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    // The three boxes, trimmed.
    QString ReturnLineHeight;
    QString ReturnLineWidth;
    QString ReturnLineColour;
    // LineOptions: "C" centred, then "P" in a paragraph.
    QString ReturnLineOptions;
    // The HR tag with WIDTH, HEIGHT and COLOR where given, in CENTER, then in P.
    QString ReturnLine;

    QGroupBox* fraFormat = nullptr;
    platform::Label* lblHeight = nullptr;
    QLineEdit* txtHeight = nullptr;
    platform::Label* lblWidth = nullptr;
    QLineEdit* txtWidth = nullptr;
    platform::Label* lblColour = nullptr;
    QLineEdit* txtColour = nullptr;
    QPushButton* cmdColour = nullptr;
    platform::PictureBox* picColour = nullptr;
    QCheckBox* chkPara = nullptr;
    QCheckBox* chkCentre = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
    void cmdColour_Click();
};
