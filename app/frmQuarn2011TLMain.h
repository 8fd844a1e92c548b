#pragma once

#include "platform/forms/Form.h"
#include "app/Quarn2011TLHelpPageList.h"
#include "platform/runtime/InstanceLock.h"

#include <QList>
#include <QString>

#include <span>

class QAction;
class QLineEdit;
class QPushButton;
class QTimer;
class Quarn2011Register;
class Quarn2011WebHelp;

namespace platform {
class Image;
class Label;
class PictureBox;
} // namespace platform

// The program's main window: the browser QZWeb(1) (element 1 of a control
// array), the help pane QZHelp and the register control QZRegister, created
// with the window and kept until it goes; the hidden button row, pictures and
// menus that the program's commands use; the status boxes under the browser.
//
// Its members are implemented by family: the life cycle and timers here, the
// settings in frmQuarn2011TLMainSettings.cpp, the browser set-up in
// frmQuarn2011TLMainBrowser.cpp, the layout in frmQuarn2011TLMainLayout.cpp,
// the help pane in frmQuarn2011TLMainHelp.cpp, the browser's events and the
// caption in frmQuarn2011TLMainCaption.cpp, the menus in
// frmQuarn2011TLMainMenus.cpp, printing in frmQuarn2011TLMainPrint.cpp, the
// copy command in frmQuarn2011TLMainCopy.cpp, the window setup in
// frmQuarn2011TLMainSetup.cpp.
class frmQuarn2011TLMain : public platform::Form {
    Q_OBJECT

public:
    explicit frmQuarn2011TLMain(QWidget* parent = nullptr);
    ~frmQuarn2011TLMain() override;

    // The work-file root of browser Index: "$$QuarnWH0" and the index up to
    // 9, else "$$QuarnWH" and the index.
    static QString BrowserWorkFileRoot(qint32 Index);

    // The help pane (frmQuarn2011TLMainHelp.cpp): a help topic ("TL2003Print"),
    // a help file name or an address, shown 100 ms after the last request of
    // a burst while the pane is shown.
    void LoadHelpPage(const QString& HelpPage);
    void HomePageSet();
    // Edits a help page (a path or a "file:" address; an anchor is dropped)
    // in the HTML editor with the program's editor options for help pages.
    void HTMLFileEdit(const QString& FilePath);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(qint16& Cancel) override;
    void Form_Resize() override;
    void showEvent(QShowEvent* event) override;

    // The folder of the program's executable: the run folder of all three
    // controls and the folder of the settings backup file.
    virtual QString ProgramFolder() const;
    // Ends the program at once: nothing is unloaded or saved.
    virtual void EndProgram();

private:
    friend struct frmQuarn2011TLMainTestAccess;

    void createControlInstances();
    void applyTabOrder();
    void tmrConnected_Timer();
    void tmrExit_Timer();
    void tmrError_Timer();

    // Settings (frmQuarn2011TLMainSettings.cpp)
    void ReadSettings();
    void RestoreLostSettings();
    void ReadWindowState();
    void SaveSettings();

    // Browser set-up (frmQuarn2011TLMainBrowser.cpp)
    void InitBrowserInstance(qint32 Index);

    // Layout (frmQuarn2011TLMainLayout.cpp)
    void ApplyAddressBar(qint32 Index);
    void ShowStatusBoxes(qint32 Index, bool Show);
    void FitButtonToCaption(QPushButton& Button, qint32 MinimumWidth);
    // Screen twips for a window that opens at Button of the toolbar of
    // QZWeb(Index); 0 when there is no such browser.
    qint32 PopupLeft(qint16 Index, const QString& Button);
    qint32 PopupTop(qint16 Index);
    // The help pane's share of a window OuterWidth twips wide: 350 pixels,
    // at most 30 % of the window.
    static qint32 HelpPaneShare(qint32 OuterWidth, double TwipsPerPixelX);

    // Help pane and its index (frmQuarn2011TLMainHelp.cpp)
    void connectHelpPane();
    void QZHelp_BeforeNavigate2(const QString& URL, const QString& TargetFrameName, bool& Cancel);
    void QZHelp_ToolbarClick(const QString& Button, bool& Kill);
    void tmrHelp_Timer();
    void BuildHelpIndex();
    void BuildHelpIndex(std::span<const Quarn2011TLHelpPageList::HelpPageRow> List);
    // A missing page of the help folder that a link leads to: copied from
    // the same topic's "TL" page, else created from the template when the
    // user wants it.
    void HelpPageSupply(const QString& Path);
    // True when the help folder is not there; the user is then told which
    // folder the help pages are missing from.
    bool HelpFolderMissing();

    // The browser's events and the caption (frmQuarn2011TLMainCaption.cpp)
    void QZWeb_DocumentComplete(qint16 Index, const QString& URL, const QString& Title);
    void QZWeb_StatusTextChange(qint16 Index, const QString& Text);
    void QZWeb_ToolbarClick(qint16 Index, const QString& Button, bool& Kill);
    void RefreshCaption(qint32 Index);
    void SetWindowCaption(qint32 Index, const QString& Title);

    // Menus (frmQuarn2011TLMainMenus.cpp)
    void PropertiesMenuOpen();
    void PropertiesMenuPosition(qint32& X, qint32& Y);
    void mnuPropertiesToolbar_Click();
    void mnuPropertiesAddress_Click();
    void mnuPropertiesStatus_Click();
    void mnuPropertiesHelp_Click();
    void mnuPropertiesAbout_Click();
    void DisplaySwitchClick(QString& Setting, const char* Item);
    void connectMenus();
    QAction* menuItem(const char* name) const;

    // Printing (frmQuarn2011TLMainPrint.cpp)
    void PrintCurrentPage(qint16 Index);
    // The copies of the page in Browser with the page setup of the print
    // settings, which goes back afterwards; a failed print ends the copies.
    void PrintPageCopies(Quarn2011WebHelp& Browser);
    // True (and the close comes again after the print) while a print runs.
    bool PrintHoldsUnload();
    // The wait between two copies.
    qint32 PrintCopyGapMs = 5000;
    bool m_PrintCloseRequested = false;

    // Copy command (frmQuarn2011TLMainCopy.cpp)
    void mnuEditCopy_Click();
    // Where the copy window opens the first time: over the browser, no wider
    // than the browser nor reaching the help pane, no lower than this window.
    void CopyWindowFirstPlace();

    // Window setup and presentation size (frmQuarn2011TLMainSetup.cpp)
    void mnuPropertiesDialog_Click();
    void ApplyBrowserSize();

    // Fields
    QString SettingsSection;
    QString ProgramTitle;
    bool FirstActivation = false;
    bool NoSaveOnUnload = false;
    bool ResizeRunning = false;
    qint32 StatusGap = 30;
    qint32 BrowserMargin = 30;
    qint32 ButtonGap = 30;
    qint32 StatusTimerWidth = 0;
    qint32 StatusConnectedWidth = 0;
    qint32 StatusBoxHeight = 0;
    QString ToolbarFormatHelpOn;
    QString ToolbarFormatHelpOff;
    // The second copy's message, shown by tmrError before the copy ends.
    QString PendingErrorMessage;
    // TabIndex of QZWeb(1); the help pane follows it.
    qint16 m_QZWebTabIndex = 0;

    // The program's copy lock, taken when the window is made.
    platform::InstanceLock m_instanceLock;

    // Controls
    QList<Quarn2011WebHelp*> QZWeb;
    Quarn2011WebHelp* QZHelp = nullptr;
    Quarn2011Register* m_QZRegister = nullptr;
    QList<QLineEdit*> txtStatus;
    QList<QLineEdit*> txtTimer;
    QList<QLineEdit*> txtConnected;
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdWork = nullptr;
    QPushButton* cmdEdit = nullptr;
    QPushButton* cmdDelete = nullptr;
    QPushButton* cmdMode = nullptr;
    QList<QPushButton*> cmdBrowser;
    QPushButton* cmdProperties = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdHelpClose = nullptr;
    platform::PictureBox* picCopy = nullptr;
    platform::PictureBox* picProperties = nullptr;
    platform::PictureBox* picHelpOn = nullptr;
    platform::PictureBox* picHelpOff = nullptr;
    platform::PictureBox* picTools = nullptr;
    platform::PictureBox* picPicture = nullptr;
    platform::PictureBox* picTest = nullptr;
    platform::PictureBox* picControl = nullptr;
    platform::Image* imgControl = nullptr;
    platform::Label* lblTest = nullptr;
    QTimer* tmrHelp = nullptr;
    QTimer* tmrConnected = nullptr;
    QTimer* tmrExit = nullptr;
    QTimer* tmrError = nullptr;
};
