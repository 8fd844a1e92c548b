/*
 * Fills a face box and a colour box from buttons and from modal choosers. bindFaceAndColourRows
 * finds the controls the derived form has created and connects them, so it must run after the
 * form's table has been turned into controls and before the pointers are used. A face button
 * replaces the text of txtFont, while the chooser button adds to it. Both ChooseFontFace and the
 * font dialog's size chooser go through ChooseFrom, which carries out the caller's side of the
 * dialog protocol.
 */
#include "webhelp/dialogs/FontFaceColourDialog.h"

#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontName.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpFontSize.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

namespace DialogSubs = Quarn2011WebHelpDialogSubs;

constexpr double kFaceButtonPoints = 7.5;

// A face button and the face it puts into the face box.
struct FaceButton {
    const char* name;
    const char* buttonFace;
    // The text written into the box, which may be a list: the button drawn in Arial writes "Arial,
    // Helvetica".
    const char* face;
};

// Each name must be that of a command button in the derived form's table, because
// bindFaceAndColourRows uses the pointer it finds without a null test.
constexpr FaceButton kFaceButtons[] = {
    {"cmdArial", "Arial", "Arial, Helvetica"},
    {"cmdTimes", "Times New Roman", "Times New Roman"},
    {"cmdGaramond", "Garamond", "Garamond"},
};

} // namespace

void FontFaceColourDialog::bindFaceAndColourRows()
{
    fraSetup = controlWidget<QGroupBox>(QStringLiteral("fraSetup"));
    txtFont = controlWidget<QLineEdit>(QStringLiteral("txtFont"));
    cmdFont = controlWidget<QPushButton>(QStringLiteral("cmdFont"));
    txtColour = controlWidget<QLineEdit>(QStringLiteral("txtColour"));
    cmdColour = controlWidget<QPushButton>(QStringLiteral("cmdColour"));
    picColour = controlWidget<platform::PictureBox>(QStringLiteral("picColour"));
    for (const FaceButton& row : kFaceButtons) {
        auto* button = controlWidget<QPushButton>(QString::fromLatin1(row.name));
        // The family is named as designed; fontconfig gives its stand-in.
        QFont font(QString::fromLatin1(row.buttonFace));
        font.setPointSizeF(kFaceButtonPoints);
        font.setWeight(QFont::Normal);
        button->setFont(font);
        const QString face = QString::fromLatin1(row.face);
        // The lambda keeps its own copy of the face, since the loop's variable is gone by the time
        // of a click.
        connect(button, &QPushButton::clicked, this, [this, face] { setFace(face); });
    }
    cmdArial = controlWidget<QPushButton>(QStringLiteral("cmdArial"));
    cmdTimes = controlWidget<QPushButton>(QStringLiteral("cmdTimes"));
    cmdGaramond = controlWidget<QPushButton>(QStringLiteral("cmdGaramond"));
    connect(cmdFont, &QPushButton::clicked, this, &FontFaceColourDialog::cmdFont_Click);
    connect(cmdColour, &QPushButton::clicked, this, &FontFaceColourDialog::cmdColour_Click);
}

QString FontFaceColourDialog::ChooseFontFace(const QString& Default, qint32 Top, qint32 Left)
{
    // The member pointer does two jobs: it fixes the type of the chooser to create and names the
    // field to read from it.
    return ChooseFrom(Default, Top, Left, &frmQuarn2011WebHelpFontName::ReturnFontName);
}

// The body stands in this source file, so a chooser type used from another one needs an explicit
// instantiation like the one below. The type must offer lisFonts, ReturnValue and the protocol's
// fields.
template <class Chooser>
QString FontFaceColourDialog::ChooseFrom(const QString& Default, qint32 Top, qint32 Left,
                                         QString Chooser::*Result)
{
    // A new chooser for each call, destroyed on return; its result is copied out before that.
    Chooser chooser(this);
    chooser.setTop(Top);
    chooser.setLeft(Left);
    chooser.setIcon(Icon());
    chooser.DialogOnTop = DialogOnTop;
    chooser.ProgramName = ProgramName;
    chooser.lisFonts->setCurrentRow(0);
    DialogSubs::ListSelectText(chooser.lisFonts, Default);
    // Works on the position, so it comes after setTop and setLeft and before the chooser is shown.
    Quarn2011WebHelpHelperSubs::AdjustFormPosition(chooser);
    chooser.exec();
    // Comparing with 0 accepts the -1 a pick list returns after OK. A cancel and an empty choice
    // both come back as an empty string.
    return chooser.ReturnValue != 0 ? chooser.*Result : QString();
}

// The font dialog's size chooser.
template QString FontFaceColourDialog::ChooseFrom<frmQuarn2011WebHelpFontSize>(
    const QString&, qint32, qint32, QString frmQuarn2011WebHelpFontSize::*);

void FontFaceColourDialog::setFace(const QString& face)
{
    txtFont->setText(face);
    txtFont->setFocus();
}

void FontFaceColourDialog::cmdFont_Click()
{
    // Set before the chooser opens, so the box is this form's focus widget again when the chooser
    // closes, after a cancel too.
    txtFont->setFocus();
    qint32 top = 0;
    qint32 left = 0;
    DialogSubs::PopupPosition(*this, cmdFont, true, top, left);
    // The whole text is the default, so a single name can match a row, but a list such as "Arial,
    // Helvetica" is compared as one string.
    const QString face = ChooseFontFace(txtFont->text(), top, left);
    // Nothing chosen leaves the box as it was. Otherwise "Arial" and a chosen "Verdana" give
    // "Arial, Verdana", and an empty box gets "Verdana" alone.
    if (face.isEmpty()) {
        return;
    }
    // A face list grows one name at a time; names already in it are not looked for.
    txtFont->setText(txtFont->text().isEmpty() ? face
                                               : txtFont->text() + QStringLiteral(", ") + face);
}

void FontFaceColourDialog::cmdColour_Click()
{
    DialogSubs::ColourButtonChoose(*this, cmdColour, txtColour);
}
