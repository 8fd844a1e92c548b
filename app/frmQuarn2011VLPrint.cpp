/*
 * Lets the user choose between printing an image of the page and printing through the web browser,
 * with the browser's header, footer, background and copies. Form_Load prepares the dialog but does
 * not fill it; LoadFromSettings is a separate call that copies the shared settings into the
 * controls. Changes to the options, by the user or by code, run handlers that end in
 * UpdatePrintOptionStates, which works out what is enabled. OK writes the settings back, and
 * Form_Unload passes the outcome to the opener in G::DialogOK.
 */
#include "app/frmQuarn2011VLPrint.h"

#include "app/Quarn2011TLGlobals.h"
#include "app/Quarn2011TLSubs.h"
#include "platform/browser/BrowserSettings.h"
#include "platform/runtime/Runtime.h"
#include "register/Quarn2011Register.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <optional>

using platform::ControlKind;
using platform::ControlRow;
namespace G = Quarn2011TLGlobals;

namespace {

// Qt makes option buttons with the same parent exclude each other, so the two frames also keep the
// print method and the header type apart as separate choices. Moving a button to another frame
// would change its group.
constexpr ControlRow kControls[] = {
    {ControlKind::Frame, "fraType", "Print Method", 120, 120, 6360, 900},
    {ControlKind::OptionButton, "optCopy", "Use an Image Copy of Web Page", 120, 300, 6000, 252, 0,
     "", "fraType"},
    {ControlKind::OptionButton, "optExplorer", "Use the Web Browser", 120, 570, 6000, 252, 1, "",
     "fraType"},
    {ControlKind::Frame, "fraPrint", "Print Using the Web Browser", 120, 1140, 6360, 3120},
    {ControlKind::OptionButton, "optUserDefined", "User Defined Header/Footer", 120, 300, 6000, 252,
     2, "", "fraPrint"},
    {ControlKind::OptionButton, "optDefault", "Web Browser Default Header/Footer", 120, 570, 5280,
     252, 3, "", "fraPrint"},
    {ControlKind::Label, "lblHeader", "Header:", 120, 900, 0, 0, -1, "", "fraPrint"},
    {ControlKind::TextBox, "txtHeader", "", 960, 900, 5160, 288, 4, "", "fraPrint"},
    {ControlKind::Label, "lblFooter", "Footer:", 120, 1260, 0, 0, -1, "", "fraPrint"},
    {ControlKind::TextBox, "txtFooter", "", 960, 1260, 5160, 288, 5, "", "fraPrint"},
    {ControlKind::CommandButton, "cmdReset", "Set User Defined Header/Footer to Browser Default",
     960, 1620, 5160, 372, 6, "", "fraPrint"},
    {ControlKind::CheckBox, "chkPrintHeaders", "Print Headers and Footers", 120, 2100, 6000, 252, 7,
     "", "fraPrint"},
    {ControlKind::CheckBox, "chkPrintBackground", "Print Background", 120, 2370, 6000, 252, 8, "",
     "fraPrint"},
    {ControlKind::Label, "lblCopies", "Copies:", 120, 2700, 0, 0, -1, "", "fraPrint"},
    {ControlKind::TextBox, "txtCopies", "", 960, 2700, 732, 288, 9, "", "fraPrint"},
    {ControlKind::CommandButton, "cmdOK", "OK", 6720, 240, 972, 492, 10, "", "",
     platform::DefaultButton},
    {ControlKind::CommandButton, "cmdCancel", "Cancel", 6720, 960, 972, 372, 11, "", "",
     platform::CancelButton},
};

// Runs `handler` when the option button becomes the chosen one or the check
// box changes, also when the program sets the value.
template <class Button, class Handler>
void onClick(frmQuarn2011VLPrint* dialog, Button* button, Handler handler, bool onlyWhenChecked)
{
    // The toggled signal also comes from setChecked, which clicked does not, and LoadFromSettings
    // relies on that. It comes only when the state changes: setting a button to the state it
    // already has runs no handler.
    QObject::connect(button, &QAbstractButton::toggled, dialog,
                     [dialog, handler, onlyWhenChecked](bool checked) {
                         // A new choice in a pair toggles two buttons, the old one off and the new
                         // one on. With onlyWhenChecked just the new one's handler runs.
                         if (checked || !onlyWhenChecked) {
                             (dialog->*handler)();
                         }
                     });
}

} // namespace

frmQuarn2011VLPrint::frmQuarn2011VLPrint(QWidget* parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("frmQuarn2011VLPrint"));
    setBorderStyle(BorderFixedDialog);
    // The caption without loading: the opener's placing loads the dialog.
    setWindowTitle(QStringLiteral("Print Current Web Page"));
    createControls(kControls);
    fraType = controlWidget<QGroupBox>(QStringLiteral("fraType"));
    optCopy = controlWidget<QRadioButton>(QStringLiteral("optCopy"));
    optExplorer = controlWidget<QRadioButton>(QStringLiteral("optExplorer"));
    fraPrint = controlWidget<QGroupBox>(QStringLiteral("fraPrint"));
    optUserDefined = controlWidget<QRadioButton>(QStringLiteral("optUserDefined"));
    optDefault = controlWidget<QRadioButton>(QStringLiteral("optDefault"));
    lblHeader = controlWidget<platform::Label>(QStringLiteral("lblHeader"));
    txtHeader = controlWidget<QLineEdit>(QStringLiteral("txtHeader"));
    lblFooter = controlWidget<platform::Label>(QStringLiteral("lblFooter"));
    txtFooter = controlWidget<QLineEdit>(QStringLiteral("txtFooter"));
    cmdReset = controlWidget<QPushButton>(QStringLiteral("cmdReset"));
    chkPrintHeaders = controlWidget<QCheckBox>(QStringLiteral("chkPrintHeaders"));
    chkPrintBackground = controlWidget<QCheckBox>(QStringLiteral("chkPrintBackground"));
    lblCopies = controlWidget<platform::Label>(QStringLiteral("lblCopies"));
    txtCopies = controlWidget<QLineEdit>(QStringLiteral("txtCopies"));
    cmdOK = controlWidget<QPushButton>(QStringLiteral("cmdOK"));
    cmdCancel = controlWidget<QPushButton>(QStringLiteral("cmdCancel"));

    using D = frmQuarn2011VLPrint;
    connect(cmdOK, &QPushButton::clicked, this, &D::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &D::cmdCancel_Click);
    connect(cmdReset, &QPushButton::clicked, this, &D::cmdReset_Click);
    onClick(this, optCopy, &D::optCopy_Click, true);
    onClick(this, optExplorer, &D::optExplorer_Click, true);
    onClick(this, optUserDefined, &D::optUserDefined_Click, true);
    onClick(this, optDefault, &D::optDefault_Click, true);
    // The check box needs its handler both ways, since clearing it has to disable the header
    // options again.
    onClick(this, chkPrintHeaders, &D::chkPrintHeaders_Click, false);
    platform::acceptDigitsOnly(txtCopies);
}

void frmQuarn2011VLPrint::Form_Load()
{
    // Closing the dialog by its title bar thus counts as Cancel; only cmdOK_Click sets this to
    // true.
    OK = false;
    if (Quarn2011Register* services = G::QZRegister) {
        services->AlignLabel(lblHeader, txtHeader);
        services->AlignLabel(lblFooter, txtFooter);
        services->AlignLabel(lblCopies, txtCopies);
    }
    // Gives the controls a first enabled state without waiting for a signal. It enables the
    // browser frame whichever method is chosen, so LoadFromSettings has to come after the load, or
    // a stored "C" would show with that frame enabled.
    optExplorer_Click();
    Quarn2011WebHelpDialogSubs::FitCaptions(*this);
    if (Quarn2011Register* services = G::QZRegister) {
        services->SetupFormQuarnSize(cmdOK, fraPrint);
    }
}

void frmQuarn2011VLPrint::Form_Unload(qint16& Cancel)
{
    Cancel = 0;
    // Runs however the dialog is closed, so the opener finds this dialog's outcome in the global
    // and not one left from an earlier dialog.
    G::DialogOK = OK;
}

// Each choice is first set to its default and then changed if the stored code asks for it. A code
// not known here, such as "X" for the print method, thus ends at the default, and values left from
// an earlier call do not show through. The enabled states follow by way of the toggled handlers.
void frmQuarn2011VLPrint::LoadFromSettings()
{
    const G::StartupSettings& settings = G::Settings;
    const auto is = [](const QString& value, const char* code) {
        return value == QLatin1String(code);
    };
    optExplorer->setChecked(true);
    if (is(settings.PrintMethod, "C")) {
        optCopy->setChecked(true);
    }
    chkPrintHeaders->setChecked(false);
    if (is(settings.PrintFileHeaders, "Y")) {
        chkPrintHeaders->setChecked(true);
    }
    optDefault->setChecked(true);
    if (is(settings.PrintFileHeadersType, "U")) {
        optUserDefined->setChecked(true);
    }
    chkPrintBackground->setChecked(false);
    if (is(settings.PrintFileBackground, "Y")) {
        chkPrintBackground->setChecked(true);
    }
    txtHeader->setText(settings.PrintFileHeadersHeader);
    txtFooter->setText(settings.PrintFileHeadersFooter);
    // A stored count of 0 or -3 shows as "1", and 3 shows as "3".
    txtCopies->setText(settings.PrintFileCopies < 2 ? QStringLiteral("1")
                                                    : QString::number(settings.PrintFileCopies));
}

void frmQuarn2011VLPrint::setBrowserPrintEnabled(bool enabled)
{
    // In Qt a control disabled by its own call stays disabled when its frame is enabled again. The
    // controls named here beside fraPrint must therefore be switched both ways, and not only off.
    for (QWidget* control : std::initializer_list<QWidget*>{
             fraPrint, chkPrintBackground, chkPrintHeaders, lblCopies, txtCopies}) {
        control->setEnabled(enabled);
    }
}

void frmQuarn2011VLPrint::optCopy_Click()
{
    // Qt unchecks the old button of a pair before it signals the new one, so
    // UpdatePrintOptionStates already reads optExplorer as unchecked.
    setBrowserPrintEnabled(false);
    UpdatePrintOptionStates();
}

void frmQuarn2011VLPrint::optExplorer_Click()
{
    setBrowserPrintEnabled(true);
    UpdatePrintOptionStates();
}

void frmQuarn2011VLPrint::optUserDefined_Click()
{
    UpdatePrintOptionStates();
}

void frmQuarn2011VLPrint::optDefault_Click()
{
    UpdatePrintOptionStates();
}

void frmQuarn2011VLPrint::chkPrintHeaders_Click()
{
    UpdatePrintOptionStates();
}

// cmdReset is left alone: it follows fraPrint, which holds it.
void frmQuarn2011VLPrint::UpdatePrintOptionStates()
{
    // The header options count only when the browser prints and headers are wanted. With the image
    // copy chosen, both option buttons and the text boxes are disabled even if chkPrintHeaders is
    // still checked.
    const bool headers = optExplorer->isChecked() && chkPrintHeaders->checkState() == Qt::Checked;
    optUserDefined->setEnabled(headers);
    optDefault->setEnabled(headers);
    // With the browser default chosen the two option buttons stay enabled, so the user can switch
    // back, while the text boxes are disabled but keep their text.
    const bool userTexts = headers && optUserDefined->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{lblHeader, txtHeader, lblFooter, txtFooter}) {
        control->setEnabled(userTexts);
    }
}

void frmQuarn2011VLPrint::cmdReset_Click()
{
    // The web browser's own header and footer.
    txtHeader->setText(QLatin1String(platform::DefaultPrintHeader));
    txtFooter->setText(QLatin1String(platform::DefaultPrintFooter));
    txtHeader->setFocus();
}

void frmQuarn2011VLPrint::cmdOK_Click()
{
    G::StartupSettings& settings = G::Settings;
    // Writes the one-letter codes that LoadFromSettings compares with; the two methods have to
    // agree on them.
    settings.PrintMethod = optCopy->isChecked() ? QStringLiteral("C") : QStringLiteral("E");
    settings.PrintFileHeaders = Quarn2011TLSubs::CheckToYN(chkPrintHeaders);
    settings.PrintFileHeadersType =
        optUserDefined->isChecked() ? QStringLiteral("U") : QStringLiteral("D");
    // The texts are stored even when the default header and footer are chosen, so they are there
    // again when the user goes back to his own.
    settings.PrintFileHeadersHeader = txtHeader->text();
    settings.PrintFileHeadersFooter = txtFooter->text();
    settings.PrintFileBackground = Quarn2011TLSubs::CheckToYN(chkPrintBackground);
    // A number too large for a Long leaves the one copy.
    settings.PrintFileCopies = 1;
    // An entry of "0" is raised to 1 and "3" stays 3, while 99999999999 gives no number and the 1
    // set above remains.
    if (const std::optional<qint32> copies = platform::leadingLong(txtCopies->text())) {
        settings.PrintFileCopies = std::max(*copies, 1);
    }
    // Has to be set before close, which runs Form_Unload, where the flag is copied to the global.
    OK = true;
    close();
}

void frmQuarn2011VLPrint::cmdCancel_Click()
{
    // OK is still false from Form_Load, so the opener sees a cancelled dialog and the settings are
    // untouched.
    close();
}
