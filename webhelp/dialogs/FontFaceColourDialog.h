#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

#include <QString>

class QGroupBox;
class QLineEdit;

namespace platform {
class PictureBox;
}

// The base of the dialogs that take a font face and a colour, in the frame
// fraSetup: the face box txtFont with its chooser button cmdFont and the face
// buttons cmdArial, cmdTimes and cmdGaramond under it, and the colour box
// txtColour with its "..." button cmdColour and the swatch picColour.
//
// The face buttons put "Arial, Helvetica", "Times New Roman" or "Garamond"
// in place of the face; the chooser appends the chosen face after ", " to a
// face that is there already; the colour button writes the chosen colour in
// capitals. Each of them leaves the focus in its box. A form's constructor
// creates its controls from its own table, then calls bindFaceAndColourRows;
// its load step places the rows (ColourSwatchPlace for the swatch).
class FontFaceColourDialog : public DialogProtocol {
    Q_OBJECT

public:
    QGroupBox* fraSetup = nullptr;
    QLineEdit* txtFont = nullptr;
    QPushButton* cmdFont = nullptr;
    QPushButton* cmdArial = nullptr;
    QPushButton* cmdTimes = nullptr;
    QPushButton* cmdGaramond = nullptr;
    QLineEdit* txtColour = nullptr;
    QPushButton* cmdColour = nullptr;
    platform::PictureBox* picColour = nullptr;

protected:
    using DialogProtocol::DialogProtocol;

    // Finds the rows' controls, shows each face button's caption in its own
    // face (7.5 point, normal weight) and connects the buttons.
    void bindFaceAndColourRows();

    // Runs the face chooser at Top and Left (screen twips); the chosen face,
    // or "" when the user chose none or cancelled.
    QString ChooseFontFace(const QString& Default, qint32 Top, qint32 Left);

    // The steps of either chooser: it is owned by this form and takes its
    // icon, DialogOnTop and ProgramName; its first row is selected, then the
    // first one equal to Default without regard to case; it is moved into
    // the work area and shown. The chooser's Result after OK, else "".
    template <class Chooser>
    QString ChooseFrom(const QString& Default, qint32 Top, qint32 Left, QString Chooser::*Result);

private:
    void setFace(const QString& face);
    void cmdFont_Click();
    void cmdColour_Click();
};
