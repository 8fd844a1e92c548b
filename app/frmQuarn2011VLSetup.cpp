/*
 * Shows the stored browser caption and size settings in a dialog and writes them back on OK. The
 * constructor builds the controls from one table, looks them up by name and connects their
 * signals, so the options that Form_Load sets already run the handlers that enable or disable the
 * entry boxes. Form_Load copies G::Settings into the controls, and cmdOK_Click checks the entered
 * size, copies the controls back and closes. One table of sizes serves both directions, turning a
 * stored pair into an option and a chosen option into a pair. Cancel just closes, so G::Settings
 * and ReturnValue stay as they were.
 */
#include "app/frmQuarn2011VLSetup.h"

#include "app/Quarn2011TLGlobals.h"
#include "platform/runtime/Runtime.h"
#include "register/Quarn2011Register.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <array>
#include <utility>

using platform::ControlKind;
using platform::ControlRow;
namespace G = Quarn2011TLGlobals;

namespace {

using K = ControlKind;

// The names are keys: the constructor looks the controls up by them, and kSizes repeats those of
// the preset size options, so a renamed row must be changed there too. Each frame's row stands
// before the rows that name it as their container.
constexpr ControlRow kControls[] = {
    {K::Frame, "fraCaption", "Browser Caption", 120, 120, 4092, 2052},
    {K::OptionButton, "optDefault", "Use Program Name", 120, 360, 3612, 252, 0, "", "fraCaption"},
    {K::OptionButton, "optNone", "Don't Use a Name", 120, 600, 3852, 252, 1, "", "fraCaption"},
    {K::OptionButton, "optName", "Use an Entered Name", 120, 840, 3852, 252, 2, "", "fraCaption"},
    {K::Label, "lblName", "Name:", 120, 1200, 0, 0, -1, "", "fraCaption"},
    {K::TextBox, "txtName", "", 840, 1200, 3132, 288, 3, "", "fraCaption"},
    {K::CheckBox, "chkAddPage", "Add Page Name to Caption", 120, 1680, 3852, 252, 4, "",
     "fraCaption"},
    {K::Frame, "fraSize", "Browser Size", 120, 2280, 4092, 3372},
    {K::CheckBox, "chkOrient", "Set Browser Portrait", 120, 360, 3852, 252, 5, "", "fraSize"},
    {K::OptionButton, "optNoSize", "Don't Set Size", 120, 720, 1692, 252, 6, "", "fraSize"},
    {K::OptionButton, "opt640", "640 x 480", 120, 960, 1692, 252, 7, "", "fraSize"},
    {K::OptionButton, "opt800", "800 x 600", 2040, 960, 1692, 252, 8, "", "fraSize"},
    {K::OptionButton, "opt1024", "1024 x 768", 120, 1200, 1692, 252, 9, "", "fraSize"},
    {K::OptionButton, "opt1280", "1280 x 1024", 2040, 1200, 1692, 252, 10, "", "fraSize"},
    {K::OptionButton, "opt1600", "1600 x 1200", 120, 1440, 1692, 252, 11, "", "fraSize"},
    {K::OptionButton, "optMax", "Maximise", 2040, 1440, 1692, 252, 12, "", "fraSize"},
    {K::OptionButton, "optSize", "Use an Entered Size", 120, 1800, 3852, 252, 13, "", "fraSize"},
    {K::Label, "lblWidth", "Long:", 120, 2160, 0, 0, -1, "", "fraSize"},
    {K::TextBox, "txtWidth", "", 840, 2160, 732, 288, 14, "", "fraSize"},
    {K::Label, "lblHeight", "Short:", 1680, 2160, 0, 0, -1, "", "fraSize"},
    {K::TextBox, "txtHeight", "", 2760, 2160, 732, 288, 15, "", "fraSize"},
    {K::CheckBox, "chkMargin", "Remove Margins at Edge", 120, 2640, 3852, 252, 16, "", "fraSize"},
    {K::CheckBox, "chkStartUp", "Apply Settings on Starting Program", 120, 3000, 3852, 252, 17, "",
     "fraSize"},
    {K::CommandButton, "cmdOK", "OK", 4440, 240, 972, 492, 18, "", "", platform::DefaultButton},
    {K::CommandButton, "cmdCancel", "Cancel", 4440, 960, 972, 252, 19, "", "",
     platform::CancelButton},
};

// The size options and the sizes they stand for, long side first, matched at
// load in this order; the last one is the whole screen. The entered size
// takes its boxes' numbers.
struct SizeOption {
    // Must be the name of an option button in kControls, because load and OK both pass it to
    // option() to reach the button.
    const char* Name;
    qint32 Width;
    qint32 Height;
};
// optSize is left out on purpose: a stored pair that matches no row is how Form_Load recognises an
// entered size. The 0, 0 row matters on OK, where it clears the stored size; on load, zeros are
// handled before the table is searched.
constexpr std::array<SizeOption, 7> kSizes{{
    {"optNoSize", 0, 0},
    {"opt640", 640, 480},
    {"opt800", 800, 600},
    {"opt1024", 1024, 768},
    {"opt1280", 1280, 1024},
    {"opt1600", 1600, 1200},
    {"optMax", -1, -1},
}};

// The comparison is exact, so an empty value, a lower-case "y" or anything else unexpected counts
// as no.
bool isYes(const QString& flag)
{
    return flag == QLatin1String("Y");
}

QString flag(bool on)
{
    return on ? QStringLiteral("Y") : QStringLiteral("N");
}

} // namespace

frmQuarn2011VLSetup::frmQuarn2011VLSetup(QWidget* parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("frmQuarn2011VLSetup"));
    setBorderStyle(BorderFixedDialog);
    // The caption without loading: the opener loads the dialog.
    setWindowTitle(QStringLiteral("Browser Caption,  Size etc."));
    // Has to run before the lookups below, which find the controls by the names given in the
    // table.
    createControls(kControls);
    const auto check = [this](const char* name) {
        return controlWidget<QCheckBox>(QString::fromLatin1(name));
    };
    const auto text = [this](const char* name) {
        return controlWidget<QLineEdit>(QString::fromLatin1(name));
    };
    const auto label = [this](const char* name) {
        return controlWidget<platform::Label>(QString::fromLatin1(name));
    };
    fraCaption = controlWidget<QGroupBox>(QStringLiteral("fraCaption"));
    optDefault = option("optDefault");
    optNone = option("optNone");
    optName = option("optName");
    lblName = label("lblName");
    txtName = text("txtName");
    chkAddPage = check("chkAddPage");
    fraSize = controlWidget<QGroupBox>(QStringLiteral("fraSize"));
    chkOrient = check("chkOrient");
    optNoSize = option("optNoSize");
    opt640 = option("opt640");
    opt800 = option("opt800");
    opt1024 = option("opt1024");
    opt1280 = option("opt1280");
    opt1600 = option("opt1600");
    optMax = option("optMax");
    optSize = option("optSize");
    lblWidth = label("lblWidth");
    txtWidth = text("txtWidth");
    lblHeight = label("lblHeight");
    txtHeight = text("txtHeight");
    chkMargin = check("chkMargin");
    chkStartUp = check("chkStartUp");
    cmdOK = controlWidget<QPushButton>(QStringLiteral("cmdOK"));
    cmdCancel = controlWidget<QPushButton>(QStringLiteral("cmdCancel"));

    // Chosen by the user or by the load, an option runs its handler.
    for (QRadioButton* caption : {optDefault, optNone, optName}) {
        connect(caption, &QRadioButton::toggled, this, [this](bool on) {
            // A change of option emits toggled twice, once from the button going off and once from
            // the one going on. Reacting to the second alone runs the handler once per change.
            if (on) {
                optCaption_Click();
            }
        });
    }
    for (QRadioButton* size : {optNoSize, opt640, opt800, opt1024, opt1280, opt1600, optSize}) {
        connect(size, &QRadioButton::toggled, this, [this](bool on) {
            if (on) {
                optSizeOption_Click();
            }
        });
    }
    connect(cmdOK, &QPushButton::clicked, this, &frmQuarn2011VLSetup::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmQuarn2011VLSetup::cmdCancel_Click);
    platform::acceptDigitsOnly(txtWidth);
    platform::acceptDigitsOnly(txtHeight);
}

QRadioButton* frmQuarn2011VLSetup::option(const char* name) const
{
    return controlWidget<QRadioButton>(QString::fromLatin1(name));
}

void frmQuarn2011VLSetup::Form_Load()
{
    const G::StartupSettings& settings = G::Settings;
    // 1
    ReturnValue = false;
    // 2
    optDefault->setChecked(true);
    // Called directly because setChecked emits nothing if optDefault was already chosen, as on a
    // repeated load. The name box is then still disabled here, until step 5 perhaps picks optName.
    optCaption_Click();
    txtName->setText(settings.CaptionName);
    // 3
    chkAddPage->setChecked(isYes(settings.CaptionAddPage));
    // Just "P" means portrait; any other stored value shows as landscape, which cmdOK_Click then
    // writes as "L".
    chkOrient->setChecked(settings.BrowserOrient == QLatin1String("P"));

    // 4: the first match wins; any other pair is an entered size.
    txtWidth->clear();
    // Both boxes are emptied first, since only an entered size fills them again and numbers from
    // an earlier load would otherwise remain.
    txtHeight->clear();
    const qint32 width = settings.BrowserWidth;
    const qint32 height = settings.BrowserHeight;
    QRadioButton* size = nullptr;
    // One zero side is enough to mean no size: 0 x 600 selects optNoSize, just as 0 x 0 does.
    if (width == 0 || height == 0) {
        size = optNoSize;
    } else {
        // A stored 800 x 600 passes the first two rows and stops at opt800; -1 x -1 reaches
        // optMax. A stored 700 x 500 matches nothing and leaves size null. Numbers typed by hand
        // that equal a preset, such as 1024 x 768, come back as that preset.
        for (const SizeOption& preset : kSizes) {
            if (preset.Width == width && preset.Height == height) {
                size = option(preset.Name);
                break;
            }
        }
    }
    if (size == nullptr) {
        txtWidth->setText(platform::longText(width));
        txtHeight->setText(platform::longText(height));
        size = optSize;
    }
    // For an option other than optMax, switching it on runs optSizeOption_Click, which enables the
    // entry boxes and their labels for optSize and disables them otherwise.
    size->setChecked(true);

    // 5
    if (settings.CaptionType == QLatin1String("N")) {
        // Any type other than "N" or "U" keeps optDefault from step 2. Choosing optName here also
        // enables the name box through its handler.
        optNone->setChecked(true);
    } else if (settings.CaptionType == QLatin1String("U")) {
        optName->setChecked(true);
    }

    // 6
    chkMargin->setChecked(isYes(settings.BrowserNoMargins));
    chkStartUp->setChecked(isYes(settings.SizeStartup));

    // 7, 8
    if (Quarn2011Register* services = G::QZRegister) {
        // Layout comes last and is optional: without the register object the values are still
        // loaded and the dialog merely goes without these adjustments.
        services->AlignLabel(lblName, txtName);
        services->AlignLabel(lblWidth, txtWidth);
        services->AlignLabel(lblHeight, txtHeight);
        services->SetupFormQuarnSize(cmdOK, fraSize);
        services->AdjustFormPosition(*this);
    }
}

// Reads the state of optName instead of being told which option changed, so one handler serves all
// three and can be called directly. Disabling the box keeps its text.
void frmQuarn2011VLSetup::optCaption_Click()
{
    const bool entered = optName->isChecked();
    lblName->setEnabled(entered);
    txtName->setEnabled(entered);
}

// "Maximise" leaves the boxes as they are: it is the whole screen, and the
// entered numbers stay at hand for a change of mind.
void frmQuarn2011VLSetup::optSizeOption_Click()
{
    UpdateSetupOptionStates(optSize->isChecked());
}

void frmQuarn2011VLSetup::UpdateSetupOptionStates(bool Enable)
{
    for (QWidget* widget : {static_cast<QWidget*>(lblHeight), static_cast<QWidget*>(txtHeight),
                            static_cast<QWidget*>(lblWidth), static_cast<QWidget*>(txtWidth)}) {
        widget->setEnabled(Enable);
    }
}

// The entered size is checked before the first setting is written, so a refused OK leaves
// G::Settings untouched, the dialog open and ReturnValue false.
void frmQuarn2011VLSetup::cmdOK_Click()
{
    G::StartupSettings& settings = G::Settings;
    Quarn2011Register* services = G::QZRegister;

    // 1: the Short box first.
    if (optSize->isChecked()) {
        const std::pair<QLineEdit*, const char*> required[] = {{txtHeight, "Short Dimension"},
                                                               {txtWidth, "Long Dimension"}};
        for (const auto& [box, what] : required) {
            // Only a blank box is refused; a typed 0 passes. With Short blank and Long 900, the
            // focus goes to txtHeight and the message names "Short Dimension".
            if (platform::trimBlanks(box->text()).isEmpty()) {
                box->setFocus();
                if (services != nullptr) {
                    services->MessageError(
                        services->ErrorMessageNotDefined(QString::fromLatin1(what)));
                }
                // Returns at the first blank box, so one message appears at a time. Without the
                // register object the moved focus is the only sign.
                return;
            }
        }
    }

    // 2 to 5
    settings.CaptionType = optNone->isChecked()   ? QStringLiteral("N")
                           : optName->isChecked() ? QStringLiteral("U")
                                                  : QStringLiteral("D");
    // Stored whichever caption option is chosen, so a name typed earlier is still in the box when
    // the dialog is next loaded.
    settings.CaptionName = txtName->text();
    settings.CaptionAddPage = flag(chkAddPage->isChecked());
    settings.BrowserOrient = chkOrient->isChecked() ? QStringLiteral("P") : QStringLiteral("L");

    // 6: a number too large for a Long leaves its side at 0.
    if (optSize->isChecked()) {
        // "1200" and "900" are stored as 1200 and 900. If either side ends up 0, the next load
        // shows the pair as optNoSize.
        settings.BrowserWidth = platform::leadingLong(txtWidth->text()).value_or(0);
        settings.BrowserHeight = platform::leadingLong(txtHeight->text()).value_or(0);
    } else {
        // Finds the checked option's row and stores its pair: optMax, the last row, gives -1 and
        // -1, and optNoSize gives 0 and 0.
        for (const SizeOption& preset : kSizes) {
            if (option(preset.Name)->isChecked()) {
                settings.BrowserWidth = preset.Width;
                settings.BrowserHeight = preset.Height;
                break;
            }
        }
    }

    // 7, 8
    settings.BrowserNoMargins = flag(chkMargin->isChecked());
    settings.SizeStartup = flag(chkStartUp->isChecked());
    // Set before close(), so whatever runs during or after the closing already sees that the
    // values were stored.
    ReturnValue = true;
    close();
}

void frmQuarn2011VLSetup::cmdCancel_Click()
{
    close();
}
