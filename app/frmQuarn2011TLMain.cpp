/*
 * Builds the main window with its browser, help pane and settings control, and runs it from load
 * to unload. The constructor creates the controls from one table, looks them up by name and wires
 * the timers and events. Form_Load then sets the shared globals, opens the settings store, reads
 * the settings and configures both web-help controls, in numbered steps that build on one another.
 * Form_Activate does its main work once, at the first show: start pages, the check for a second
 * copy and the connection timer. Form_Unload saves the settings unless a print holds the window
 * open or NoSaveOnUnload is set.
 */
#include "app/frmQuarn2011TLMain.h"

#include "app/Quarn2003HelpSubs.h"
#include "app/Quarn2011TLGlobals.h"
#include "app/Quarn2011TLPictures.h"
#include "platform/forms/Controls.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"
#include "register/Quarn2011Register.h"
#include "webhelp/core/Quarn2011WebHelp.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <array>
#include <utility>

using platform::Control;
using platform::ControlKind;
using platform::ControlRow;
namespace G = Quarn2011TLGlobals;

namespace {

using K = ControlKind;
using platform::AutoSize;
using platform::Border;
using platform::Hidden;
using platform::NoTabStop;

constexpr qint32 kDesignWidth = 12000;
constexpr qint32 kDesignHeight = 8400;
constexpr qint32 kHelpTimerMs = 100;
// The first connection check comes 100 ms after the first activation; each later one comes 500 ms
// after the check before it has ended.
constexpr qint32 kConnectedFirstMs = 100;
constexpr qint32 kConnectedMs = 500;
constexpr qint32 kExitMs = 50;
constexpr qint32 kErrorMs = 1000;
// Buttons lower than this take the toolbar button height; 372 wide ones 360.
constexpr qint32 kLowButton = 260;
// This is the design width of cmdProperties, cmdHelp and cmdHelpClose in the table below.
// Form_Load recognises the picture buttons by it, so a new width there has to be repeated here.
constexpr qint32 kPictureButtonWidth = 372;
constexpr qint32 kFittedPictureButtonWidth = 360;
constexpr qint32 kHiddenButtonMinimum = 672;

// Where the browser's own controls are designed; the layout places them.
constexpr qint32 kBrowserTop = 120;
constexpr qint32 kStatusTop = 7560;

// The names tie this table to the rest of the file: the constructor looks controls up by these
// strings, and kCheckItems repeats four of the menu names. The compiler does not check that they
// agree, so a renamed row has to be renamed there too.
constexpr std::array kControls{
    // The hidden button row, whose geometry the layout's toolbar rule reads.
    ControlRow{K::CommandButton, "cmdAdd", "Add...", 30, 120, 732, 252, -1, "", "", Hidden},
    ControlRow{K::CommandButton, "cmdWork", "Clone", 792, 120, 732, 252, -1, "", "", Hidden},
    ControlRow{K::CommandButton, "cmdEdit", "Edit...", 1554, 120, 732, 252, -1, "", "", Hidden},
    ControlRow{K::CommandButton, "cmdDelete", "Delete...", 2316, 120, 732, 252, -1, "", "", Hidden},
    ControlRow{K::CommandButton, "cmdMode", "Split...", 3078, 120, 732, 252, -1, "", "", Hidden},
    ControlRow{K::CommandButton, "cmdBrowser", "Main", 3900, 120, 492, 252, -1, "", "", Hidden},
    ControlRow{K::CommandButton, "cmdProperties", "", 10884, 120, 372, 252, -1, "", "", Hidden},
    ControlRow{K::CommandButton, "cmdHelp", "", 11256, 120, 372, 252, -1, "", "", Hidden},
    ControlRow{K::CommandButton, "cmdHelpClose", "", 11628, 120, 372, 252, -1, "", "", Hidden},
    // The status row under the browser.
    ControlRow{K::TextBox, "txtStatus", "", 30, kStatusTop, 5100, 285, -1, "", "", NoTabStop},
    ControlRow{K::TextBox, "txtTimer", "", 5160, kStatusTop, 732, 285, -1, "", "", NoTabStop},
    // Room for "Connected" in the stand-in font, with a few pixels to spare.
    ControlRow{K::TextBox, "txtConnected", "", 5922, kStatusTop, 1200, 285, -1, "", "", NoTabStop},
    // Picture carriers and measuring controls, never shown.
    ControlRow{K::PictureBox, "picCopy", "", 120, 8040, 240, 240, -1, "", "", Hidden},
    ControlRow{K::PictureBox, "picProperties", "", 420, 8040, 240, 240, -1, "", "", Hidden},
    ControlRow{K::PictureBox, "picHelpOn", "", 720, 8040, 240, 240, -1, "", "", Hidden},
    ControlRow{K::PictureBox, "picHelpOff", "", 1020, 8040, 240, 240, -1, "", "", Hidden},
    ControlRow{K::PictureBox, "picTools", "", 1320, 8040, 240, 240, -1, "", "", Hidden},
    ControlRow{K::PictureBox, "picPicture", "", 1620, 8040, 240, 240, -1, "", "", Hidden},
    ControlRow{K::PictureBox, "picTest", "", 1920, 8040, 300, 300, -1, "", "", Hidden | Border},
    ControlRow{K::PictureBox, "picControl", "", 2280, 8040, 240, 240, -1, "", "", Hidden},
    ControlRow{K::Image, "imgControl", "", 2580, 8040, 240, 240, -1, "", "", Hidden},
    ControlRow{K::Label, "lblTest", "lblTest", 2880, 8040, 0, 0, -1, "", "", Hidden | AutoSize},
    // The popup menus: their roots are invisible, so the window shows no menu bar.
    ControlRow{K::MenuItem, "mnuEdit", "&Edit", 0, 0, 0, 0, -1, "", "", Hidden},
    ControlRow{K::MenuItem, "mnuEditCopy", "Copy Browser Window to Bitmap...", 0, 0, 0, 0, -1, "",
               "mnuEdit"},
    ControlRow{K::MenuItem, "mnuProperties", "Properties", 0, 0, 0, 0, -1, "", "", Hidden},
    ControlRow{K::MenuItem, "mnuPropertiesButtons", "Buttons", 0, 0, 0, 0, -1, "", "mnuProperties"},
    ControlRow{K::MenuItem, "mnuPropertiesToolbar", "Toolbar", 0, 0, 0, 0, -1, "", "mnuProperties"},
    ControlRow{K::MenuItem, "mnuPropertiesAddress", "Address", 0, 0, 0, 0, -1, "", "mnuProperties"},
    ControlRow{K::MenuItem, "mnuPropertiesStatus", "Status", 0, 0, 0, 0, -1, "", "mnuProperties"},
    ControlRow{K::MenuItem, "mnuPropertiesHelp", "Help", 0, 0, 0, 0, -1, "", "mnuProperties"},
    ControlRow{K::MenuItem, "mnuPropertiesDialog", "Browser Caption,Size etc...", 0, 0, 0, 0, -1,
               "", "mnuProperties"},
    ControlRow{K::MenuItem, "mnuPropertiesSplitDel", "-", 0, 0, 0, 0, -1, "", "mnuProperties"},
    ControlRow{K::MenuItem, "mnuPropertiesSplit", "Split...", 0, 0, 0, 0, -1, "", "mnuProperties"},
    ControlRow{K::MenuItem, "mnuPropertiesAboutDel", "-", 0, 0, 0, 0, -1, "", "mnuProperties"},
    ControlRow{K::MenuItem, "mnuPropertiesAbout", "About Varnel Browser...", 0, 0, 0, 0, -1, "",
               "mnuProperties"},
};

// The check items of the Properties menu.
constexpr std::array kCheckItems{"mnuPropertiesToolbar", "mnuPropertiesAddress",
                                 "mnuPropertiesStatus", "mnuPropertiesHelp"};

// The timer is only prepared, not started, and its parent deletes it. It repeats by default, so a
// caller that wants one tick has to set it to single shot or stop it in its handler.
QTimer* stoppedTimer(QObject* parent, const char* name, qint32 intervalMs)
{
    auto* timer = new QTimer(parent);
    timer->setObjectName(QString::fromLatin1(name));
    timer->setInterval(intervalMs);
    return timer;
}

qint32 controlWidth(QWidget* widget)
{
    // A control that reports no width counts as 0 wide; controlHeight does the same for the
    // height.
    return platform::roundToLong(Control(widget).Width().value_or(0));
}

qint32 controlHeight(QWidget* widget)
{
    return platform::roundToLong(Control(widget).Height().value_or(0));
}

} // namespace

frmQuarn2011TLMain::frmQuarn2011TLMain(QWidget* parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("frmQuarn2011TLMain"));
    setBorderStyle(BorderSizable);
    setClientSize(kDesignWidth, kDesignHeight);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    // The design's icon; setIcon would load the form before its controls exist.
    setWindowIcon(QIcon(Quarn2011TLPictures::ProgramIcon()));
    // Has to come before the lookups below, which find by name the controls made here.
    createControls(kControls);

    const auto button = [this](const char* name) {
        return controlWidget<QPushButton>(QString::fromLatin1(name));
    };
    const auto picture = [this](const char* name) {
        return controlWidget<platform::PictureBox>(QString::fromLatin1(name));
    };
    const auto text = [this](const char* name) {
        return controlWidget<QLineEdit>(QString::fromLatin1(name));
    };
    cmdAdd = button("cmdAdd");
    cmdWork = button("cmdWork");
    cmdEdit = button("cmdEdit");
    cmdDelete = button("cmdDelete");
    cmdMode = button("cmdMode");
    // The arrays are used from index 1, so a null entry takes up place 0 and at(1) is the first
    // real control. Code that loops over them must skip place 0.
    cmdBrowser = {nullptr, button("cmdBrowser")};
    cmdProperties = button("cmdProperties");
    cmdHelp = button("cmdHelp");
    cmdHelpClose = button("cmdHelpClose");
    txtStatus = {nullptr, text("txtStatus")};
    txtTimer = {nullptr, text("txtTimer")};
    txtConnected = {nullptr, text("txtConnected")};
    picCopy = picture("picCopy");
    picProperties = picture("picProperties");
    picHelpOn = picture("picHelpOn");
    picHelpOff = picture("picHelpOff");
    picTools = picture("picTools");
    picPicture = picture("picPicture");
    picTest = picture("picTest");
    picControl = picture("picControl");
    imgControl = controlWidget<platform::Image>(QStringLiteral("imgControl"));
    lblTest = controlWidget<platform::Label>(QStringLiteral("lblTest"));

    picCopy->setPicture(Quarn2011TLPictures::Copy());
    picProperties->setPicture(Quarn2011TLPictures::Properties());
    picHelpOn->setPicture(Quarn2011TLPictures::HelpOn());
    picHelpOff->setPicture(Quarn2011TLPictures::HelpOff());
    picTools->setPicture(Quarn2011TLPictures::Tools());

    for (const char* name : kCheckItems) {
        // Menu items are actions and not widgets, so they are reached through control() and a
        // cast; a name that leads to no action is passed over.
        if (auto* item = qobject_cast<QAction*>(control(QString::fromLatin1(name)).object())) {
            item->setCheckable(true);
            item->setChecked(false);
        }
    }

    tmrHelp = stoppedTimer(this, "tmrHelp", kHelpTimerMs);
    tmrHelp->setSingleShot(true);
    // Unlike tmrHelp, this timer and the two after it repeat until stopped, so their handlers
    // begin by stopping them.
    tmrConnected = stoppedTimer(this, "tmrConnected", kConnectedMs);
    tmrExit = stoppedTimer(this, "tmrExit", kExitMs);
    tmrError = stoppedTimer(this, "tmrError", kErrorMs);
    connect(tmrConnected, &QTimer::timeout, this, &frmQuarn2011TLMain::tmrConnected_Timer);
    connect(tmrExit, &QTimer::timeout, this, &frmQuarn2011TLMain::tmrExit_Timer);
    connect(tmrError, &QTimer::timeout, this, &frmQuarn2011TLMain::tmrError_Timer);

    // Comes after the timers and the table's controls have been made, and before the help pane is
    // connected, because it creates that pane.
    createControlInstances();
    connectHelpPane();
    connectMenus();
}

void frmQuarn2011TLMain::createControlInstances()
{
    // Both web-help instances keep their defaults, but for search result
    // pages without a limit on their lines.
    const auto webHelp = [this](const char* name, qint32 left, qint32 width,
                                const Quarn2011WebHelp::HostConnect& connectHost = {}) {
        // The connections are handed to the constructor and not made afterwards, since signals
        // sent while the control is being built would otherwise be missed.
        auto* instance = new Quarn2011WebHelp(clientArea(), connectHost);
        instance->setObjectName(QString::fromLatin1(name));
        instance->UserControl_InitProperties();
        instance->setSearchResultsLines(0);
        registerControl(instance, ControlKind::UserControl);
        Control place(instance);
        place.setLeft(float(left));
        place.setTop(float(kBrowserTop));
        place.setWidth(float(width));
        // The browser ends 60 twips above the status row: 7560 - 120 - 60 gives a height of 7380.
        place.setHeight(float(kStatusTop - kBrowserTop - 60));
        return instance;
    };
    // The browser's handlers hear its first status texts too.
    const auto connectBrowser = [this](Quarn2011WebHelp& browser) {
        using W = Quarn2011WebHelp;
        // As a constant of an integer type, the index can be used in the lambdas below without
        // being captured. If it became a variable, they would have to capture it by value, because
        // they outlive this function.
        const qint16 index = 1;
        connect(&browser, &W::DocumentComplete, this,
                [this](const QString& URL, const QString& Title) {
                    QZWeb_DocumentComplete(index, URL, Title);
                });
        connect(&browser, &W::StatusTextChange, this,
                [this](const QString& Text) { QZWeb_StatusTextChange(index, Text); });
        // Kill is a reference through which the handler answers. Sender and receiver live in the
        // same thread, so the handler runs inside the signal and its answer is there when the
        // signal returns; a queued connection would break that.
        connect(&browser, &W::ToolbarClick, this, [this](const QString& Button, bool& Kill) {
            QZWeb_ToolbarClick(index, Button, Kill);
        });
    };
    QZWeb = {nullptr, webHelp("QZWeb", 30, 7800, connectBrowser)};
    // The browser ends at 30 + 7800 = 7830, so the help pane starts 60 further on and ends at
    // 11970, leaving 30 of the design width of 12000.
    QZHelp = webHelp("QZHelp", 7890, 4080);

    // The register control has no face at run time.
    m_QZRegister = new Quarn2011Register(clientArea());
    m_QZRegister->setObjectName(QStringLiteral("QZRegister"));
    m_QZRegister->UserControl_InitProperties();
    m_QZRegister->setIcon(Quarn2011TLPictures::ProgramIcon());
    m_QZRegister->hide();
    registerControl(m_QZRegister, ControlKind::UserControl);
    // Needs both web-help controls, so it stands after the second one has been created.
    applyTabOrder();
}

// The controls go first, while the window their handlers may use still stands.
frmQuarn2011TLMain::~frmQuarn2011TLMain()
{
    // A deleted child takes itself off its parent's list, so the window does not delete it again.
    delete QZWeb.value(1);
    delete QZHelp;
    // G::QZRegister points to this object through a QPointer and becomes null by itself here.
    delete m_QZRegister;
}

QString frmQuarn2011TLMain::BrowserWorkFileRoot(qint32 Index)
{
    // Pads the number to two digits: 7 gives "$$QuarnWH07" and 12 gives "$$QuarnWH12".
    return (Index <= 9 ? QStringLiteral("$$QuarnWH0") : QStringLiteral("$$QuarnWH")) +
           QString::number(Index);
}

QString frmQuarn2011TLMain::ProgramFolder() const
{
    return QCoreApplication::applicationDirPath();
}

void frmQuarn2011TLMain::EndProgram()
{
    // This only tells the event loop to return: code after the call still runs, and the call
    // itself closes no window.
    QCoreApplication::exit(0);
}

// The tab order follows the tab indexes: the browser, then the help pane; the
// status boxes and hidden controls take no focus from Tab.
void frmQuarn2011TLMain::applyTabOrder()
{
    const qint16 helpTabIndex = 1;
    // setTabOrder puts its second widget after its first. With equal indexes the browser goes
    // first.
    if (m_QZWebTabIndex <= helpTabIndex) {
        QWidget::setTabOrder(QZWeb.at(1), QZHelp);
    } else {
        QWidget::setTabOrder(QZHelp, QZWeb.at(1));
    }
}

// The order of the steps matters. The product code of step 1 goes into page names in steps 13 and
// 19, the store opened in step 9 is read in step 16, and the settings read there choose the
// toolbar in step 18 and the window size in step 22.
void frmQuarn2011TLMain::Form_Load()
{
    // 1
    G::ProductCode = QStringLiteral("VL");
    G::Busy = false;
    G::CopyWindowWidth = 0;

    // 2
    picPicture->setVisible(false);
    lblTest->setAutoSize(true);
    lblTest->setFrameShape(QFrame::NoFrame);
    lblTest->setVisible(false);

    // 3
    Quarn2003HelpSubs::InitEditorDefaults();

    // 4
    tmrHelp->stop();
    tmrExit->stop();
    tmrError->stop();
    // Form_Activate sets this again if it finds another copy running; until then the unload saves.
    NoSaveOnUnload = false;
    ResizeRunning = false;

    // 5
    StatusTimerWidth = controlWidth(txtTimer.at(1));
    // The status boxes' sizes are taken here while they still have their design values.
    StatusConnectedWidth = controlWidth(txtConnected.at(1));
    StatusBoxHeight = controlHeight(txtStatus.at(1));

    // 6
    FirstActivation = true;
    // Both values come to two pixels at the usual scales: 24 twips at 12 twips per pixel, 30 twips
    // at 15.
    ButtonGap = BrowserMargin = platform::Metrics::twipsPerPixelX() == 12.0 ? 24 : 30;

    // 7: the hidden button row, fitted and placed one after another.
    Control(cmdAdd).setLeft(float(BrowserMargin));
    for (QPushButton* fitted : {cmdAdd, cmdWork, cmdEdit, cmdDelete}) {
        FitButtonToCaption(*fitted, kHiddenButtonMinimum);
    }
    // The button is fitted while it has its longer caption and then gets the shorter one back, so
    // that either fits without another change of width.
    cmdMode->setText(QStringLiteral("Single..."));
    FitButtonToCaption(*cmdMode, kHiddenButtonMinimum);
    cmdMode->setText(QStringLiteral("Split..."));
    const auto placeAfter = [](QPushButton* button, QPushButton* before, qint32 gap) {
        const Control previous(before);
        Control(button).setLeft(previous.Left().value_or(0) + previous.Width().value_or(0) +
                                float(gap));
    };
    // Each call reads the final place of the button before it, so the calls have to run from left
    // to right. With a width of 732 and a gap of 30, cmdWork lands at 30 + 732 + 30 = 792.
    placeAfter(cmdWork, cmdAdd, ButtonGap);
    placeAfter(cmdEdit, cmdWork, ButtonGap);
    placeAfter(cmdDelete, cmdEdit, ButtonGap);
    placeAfter(cmdMode, cmdDelete, ButtonGap);
    // Three gaps set this button apart from the group: 3078 + 732 + 90 gives 3900 with the design
    // widths.
    placeAfter(cmdBrowser.at(1), cmdMode, 3 * ButtonGap);
    for (QPushButton* hidden : {cmdAdd, cmdWork, cmdEdit, cmdDelete, cmdMode, cmdBrowser.at(1),
                                cmdProperties, cmdHelp, cmdHelpClose}) {
        hidden->setVisible(false);
    }
    Control(QZWeb.at(1)).setTop(Control(cmdAdd).Top().value_or(0));

    // 8
    SettingsSection = QStringLiteral("Startup");
    G::ProductName = QStringLiteral("Varnel Browser");
    ProgramTitle = QStringLiteral("Quarn 2011 ") + G::ProductName;
    setCaption(ProgramTitle);

    // 9: the settings store, restored from the backup file on a first start.
    G::QZRegister = m_QZRegister;
    Quarn2011Register& registerControl = *m_QZRegister;
    registerControl.setDirectoryRun(ProgramFolder());
    registerControl.setProgramName(ProgramTitle);
    registerControl.setRegistryApp(QStringLiteral("QuarnVL11"));
    registerControl.setRegistryBackupFile(
        registerControl.BuildPathRun(QStringLiteral("QuarnVLSettings.ini")));
    // Starts switched off, so without a backup file the reads below use the store and the defaults
    // alone.
    registerControl.setRegistryBackupLoad(false);
    if (registerControl.FileExists(registerControl.RegistryBackupFile())) {
        // A store without the section counts as a first start: reads may then fall back on the
        // backup file until Form_Activate switches that off. If the section is there, just its
        // missing keys are filled in, so settings already stored are kept.
        if (!registerControl.RegistryTestSection(SettingsSection)) {
            registerControl.setRegistryBackupLoad(true);
        } else {
            RestoreLostSettings();
        }
    }

    // 10
    picTest->setVisible(false);
    picTest->setBorderStyle(false);

    // 11: the hidden buttons take the toolbar button height.
    const qint32 buttonHeight =
        platform::roundToLong(5 * platform::Metrics::twipsPerPixelY() + controlHeight(picTest));
    // With the design height of 300 for picTest and 15 twips per pixel, buttonHeight is 5 * 15 +
    // 300 = 375. The same value sets the toolbar buttons of both web-help controls below.
    for (const Control& item : controls()) {
        if (item.Kind() != ControlKind::CommandButton) {
            continue;
        }
        // The list gives constant entries, so the setters need a copy; the copy still acts on the
        // same widget.
        Control button = item;
        // A button without a height is taken as 260, which is not below the limit, so it is left
        // alone.
        if (button.Height().value_or(kLowButton) < kLowButton) {
            button.setHeight(float(buttonHeight));
        }
        if (platform::roundToLong(button.Width().value_or(0)) == kPictureButtonWidth) {
            button.setWidth(float(kFittedPictureButtonWidth));
        }
    }

    // 12: the browser.
    Quarn2011WebHelp& browser = *QZWeb.at(1);
    browser.setToolbarVisible(true);
    browser.setDirectoryRun(ProgramFolder());
    // FindHelpDirectory starts from the control's run folder, so setDirectoryRun has to come
    // first. The same holds for the help pane below.
    browser.setDirectoryHelp(Quarn2003HelpSubs::FindHelpDirectory(browser));
    browser.setProgramName(ProgramTitle);
    browser.setToolbarButtonWidth(0);
    browser.setToolbarButtonHeight(buttonHeight);

    // 13: the help pane.
    QZHelp->setToolbarVisible(true);
    QZHelp->setDirectoryRun(ProgramFolder());
    QZHelp->setDirectoryHelp(Quarn2003HelpSubs::FindHelpDirectory(*QZHelp));
    QZHelp->setProgramName(ProgramTitle);
    // With the product code "VL" this gives "VL2003Home.html", a file name without a folder.
    QZHelp->setHomePage(G::ProductCode + QStringLiteral("2003Home.html"));
    QZHelp->setIndexPage(G::ProductCode + QStringLiteral("2003Index.html"));
    QZHelp->setToolbarButtonWidth(0);
    QZHelp->setToolbarButtonHeight(buttonHeight);
    QZHelp->setIcon(Icon().pixmap(32, 32));

    // 14
    Control(QZWeb.at(1)).setLeft(float(BrowserMargin));
    Control(txtStatus.at(1)).setLeft(float(BrowserMargin));

    // 15
    HomePageSet();

    // 16
    ReadSettings();

    // 17: the browser's custom buttons; one that cannot be added is missing.
    QString ignored;
    for (platform::PictureBox* carrier : {picCopy, picProperties, picHelpOn, picHelpOff}) {
        carrier->setVisible(false);
    }
    // The names given to these pictures are the words used in the toolbar formats of step 18, so a
    // changed name has to be changed in both places.
    browser.ButtonAddPicture(QStringLiteral("Copy"), picCopy->Picture(),
                             QStringLiteral("Copy the current web page to a bitmap."), ignored);
    browser.ButtonAddPicture(QStringLiteral("Properties2"), picProperties->Picture(),
                             QStringLiteral("Properties Menu - Setup and About."), ignored);
    browser.ButtonAddPicture(QStringLiteral("HelpOn"), picHelpOn->Picture(),
                             QStringLiteral("Shows the help window."), ignored);
    browser.ButtonAddPicture(QStringLiteral("HelpOff"), picHelpOff->Picture(),
                             QStringLiteral("Closes the help window."), ignored);

    // 18
    ToolbarFormatHelpOn = QStringLiteral("Open Space Back Forward Space Stop Refresh Home Search "
                                         "Space Print Copy Full / Properties2 HelpOn");
    // The two formats differ in their last word alone. The word names what the button will do and
    // not the present state, so the format that ends in HelpOn is used while the help pane is
    // hidden.
    ToolbarFormatHelpOff = QStringLiteral("Open Space Back Forward Space Stop Refresh Home Search "
                                          "Space Print Copy Full / Properties2 HelpOff");
    browser.setToolbarFormat(G::Settings.ShowHelp != QLatin1String("Y") ? ToolbarFormatHelpOn
                                                                        : ToolbarFormatHelpOff);

    // 19: the help pane's button, toolbar, search and font.
    picTools->setVisible(false);
    QZHelp->ButtonAddPicture(QStringLiteral("Edit2"), picTools->Picture(),
                             QStringLiteral("Edit the current help page."), ignored);
    QZHelp->setToolbarFormat(
        QStringLiteral("Back Forward Space Home Index Print Space Search / Edit2"));
    // The mask keeps the search to this program's own pages: "VL2003*.htm*" fits "VL2003Home.html"
    // but not a page with another prefix.
    QZHelp->setSearchMask(G::ProductCode + QStringLiteral("2003*.htm*"));
    QZHelp->setSearchLocation(qwhSearchLocal);
    QZHelp->setHelpFont(QZHelp->CreateFontStart(QStringLiteral("Arial, Helvetica"),
                                                QStringLiteral("1"), QString()));

    // 20
    G::CurrentBrowser = 1;
    // CurrentBrowser is set just before, so that whatever reads it from here on finds a browser
    // that exists.
    InitBrowserInstance(1);
    RefreshCaption(1);

    // 21
    registerControl.RegistryGetPosition(*this, SettingsSection);

    // 22
    if (G::Settings.SizeStartup == QLatin1String("Y")) {
        // Runs after the saved position has been read, so that the configured browser size wins
        // over the saved window size.
        ApplyBrowserSize();
    }

    // 23: of the saved states only a maximised one is restored.
    ReadWindowState();
    if (G::Settings.WindowState == StateMaximized) {
        // The normal position is already set by now, so the maximised state is put on top of it.
        setWindowState(StateMaximized);
    }

    // 24
    LoadHelpPage(QStringLiteral("TL2003Home"));

    // 25
    registerControl.AdjustFormPosition(*this);
}

void frmQuarn2011TLMain::showEvent(QShowEvent* event)
{
    // The first activation's work runs as the window is first shown: a
    // window manager that keeps a new window from taking the focus must not
    // keep a second copy from seeing the first, and the start pages must be
    // requested before anything the program navigates to after its start.
    if (!event->spontaneous() && FirstActivation) {
        // Form_Activate clears FirstActivation, so hiding and showing the window again does not
        // repeat this work. Spontaneous events come from the window system, for example when a
        // minimised window is restored, and are left out.
        Form_Activate();
    }
    platform::Form::showEvent(event);
}

void frmQuarn2011TLMain::Form_Activate()
{
    // A closing copy keeps its message for the exit timer, which shows it.
    if (!tmrExit->isActive()) {
        // A later activation does no more than drop a message that has not been shown yet.
        PendingErrorMessage.clear();
    }
    // 1
    if (!FirstActivation) {
        return;
    }

    // 2: both browsers go to the platform browser's start page.
    QZWeb.at(1)->Refresh();
    QZWeb.at(1)->GoHome();
    QZHelp->GoHome();

    // 3
    FirstActivation = false;
    txtStatus.at(1)->clear();
    txtTimer.at(1)->clear();
    txtConnected.at(1)->clear();

    // 4: a second copy ends soon, and saves nothing.
    if (m_instanceLock.PrevInstance()) {
        // The message is only stored here. The exit timer fires after 50 ms, shows it through
        // tmrError_Timer and then ends the program, while the rest of this activation still runs
        // to its end.
        PendingErrorMessage = QStringLiteral("Another copy of ") + QZHelp->ProgramName() +
                              QStringLiteral(" is already running.\r\n\r\n"
                                             "This copy will be closed immediately.");
        // Without this the closing copy would write its own settings over those of the copy that
        // goes on running.
        NoSaveOnUnload = true;
        tmrExit->setInterval(kExitMs);
        tmrExit->start();
    }

    // 5
    tmrConnected->setInterval(kConnectedFirstMs);
    // Starts with the short first interval; tmrConnected_Timer changes to the longer one after its
    // first check.
    tmrConnected->start();

    // 6
    BuildHelpIndex();

    // 7: from now on settings are read from the store only.
    m_QZRegister->setRegistryBackupLoad(false);

    // A help pane without its folder stays blank; once the window stands,
    // the user is told which folder is missing. A closing copy says nothing.
    if (!NoSaveOnUnload && G::Settings.ShowHelp == QLatin1String("Y")) {
        // A delay of 0 puts the call off until the event loop runs again, after the show event has
        // been dealt with. Passing the form as context drops the call if the form is destroyed
        // before then.
        QTimer::singleShot(0, this, [this] { HelpFolderMissing(); });
    }
}

void frmQuarn2011TLMain::Form_Unload(qint16& Cancel)
{
    Cancel = 0;
    if (PrintHoldsUnload()) {
        // Refuses before anything has been stopped, so a window that stays open keeps its timers
        // running.
        Cancel = 1;
        return;
    }
    tmrConnected->stop();
    tmrHelp->stop();
    // Tested after the timers have been stopped, so a copy that saves nothing still ends its
    // connection checks.
    if (NoSaveOnUnload) {
        return;
    }
    SaveSettings();
}

void frmQuarn2011TLMain::tmrConnected_Timer()
{
    // Stopped for the length of the check, so that a slow one cannot be overtaken by the next
    // tick.
    tmrConnected->stop();
    qint32 flags = 0;
    const QString state =
        m_QZRegister->IsConnected(flags).isEmpty() ? QString() : QStringLiteral("Connected");
    txtConnected.at(1)->setText(state);
    // A text wider than the box shows its start.
    txtConnected.at(1)->setCursorPosition(0);
    tmrConnected->setInterval(kConnectedMs);
    tmrConnected->start();
}

// The exit waits for the second copy's message to be closed.
void frmQuarn2011TLMain::tmrExit_Timer()
{
    // The timer repeats, so it has to stop before the message opens; otherwise it could fire again
    // while the user is still reading.
    tmrExit->stop();
    tmrError_Timer();
    EndProgram();
}

void frmQuarn2011TLMain::tmrError_Timer()
{
    tmrError->stop();
    // Takes the message and empties the store in one step, before the message is shown. A second
    // call or a new activation while it is open therefore finds nothing, and each message appears
    // once.
    const QString message = std::exchange(PendingErrorMessage, QString());
    if (!message.isEmpty()) {
        m_QZRegister->MessageError(message);
    }
}
