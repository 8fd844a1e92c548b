#pragma once

#include "common/Variant.h"
#include "platform/forms/Form.h"

#include <QPixmap>

class QPushButton;

namespace common {

// The about box of both control libraries: a logo, the program's name, a
// version line, a description and a disclaimer above an OK button. The
// libraries' boxes differ in their form name, logo and designed texts.
class AboutForm : public platform::Form {
    Q_OBJECT

public:
    AboutForm(const QString& name, const QPixmap& logo, const QString& description,
              const QString& disclaimer);

    platform::PictureBox* picIcon = nullptr;
    platform::Label* lblTitle = nullptr;
    platform::Label* lblVersion = nullptr;
    platform::Label* lblDescription = nullptr;
    platform::Line* Line1 = nullptr;
    platform::Label* lblDisclaimer = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click();
};

struct AboutBoxArguments {
    QString Program;
    qint32 AppMajor = 0;
    qint32 AppMinor = 0;
    qint32 AppRevision = 0;
    QString CreationDate;
    QString Description; // "" keeps the designed text
    QString Disclaimer;  // "" keeps the designed text
    qint32 Top = -1;     // negative: one caption height below the host form's top
    qint32 Left = -1;    // negative: one caption height right of the host form's left
};

// Fills, sizes and shows the about box modally. `host` is the form that hosts
// the calling control: its icon and position are used. The web-help copy also
// takes every control out of the tab order but the logo and moves the box
// inside the work area.
void ShowQuarnAboutBox(Variant variant, AboutForm& form, const platform::Form* host,
                       const AboutBoxArguments& arguments);

// A logo of 79 by 83 pixels: the letters on a rounded plate of the colour.
QPixmap AboutLogo(const QString& letters, const QColor& colour);

} // namespace common
