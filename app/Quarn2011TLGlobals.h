#pragma once

#include <QPointer>
#include <QString>

class Quarn2011Register;

// The program-wide state that every window of the program shares: one copy
// for the whole program, set by the main window's load.
namespace Quarn2011TLGlobals {

// The values of section "Startup", one per key and named as the key: read once
// when the main window loads and written back once when it unloads (the key
// table is in Quarn2011TLSettings).
struct StartupSettings {
    qint32 WindowState = 0;
    QString ShowAddress;
    QString ShowStatus;
    QString ShowButtons;
    QString ShowToolbar;
    QString ShowHelp;
    QString GroupName;
    QString AddHomePage;
    QString PrintMethod;
    QString PrintFileHeaders;
    QString PrintFileHeadersType;
    QString PrintFileHeadersHeader;
    QString PrintFileHeadersFooter;
    QString PrintFileBackground;
    qint32 PrintFileCopies = 0;
    qint32 CaptureMaxWidth = 0;
    qint32 CaptureMaxHeight = 0;
    qint32 CaptureMarginLeft = 0;
    qint32 CaptureMarginRight = 0;
    qint32 CaptureMarginTop = 0;
    qint32 CaptureMarginBottom = 0;
    QString CaptionType;
    QString CaptionName;
    QString CaptionAddPage;
    qint32 BrowserWidth = 0;
    qint32 BrowserHeight = 0;
    QString BrowserOrient;
    QString SizeStartup;
    QString BrowserNoMargins;
    QString Started;
};

// Two-letter code of the program; help topics named "TL..." map to it.
inline QString ProductCode;
inline QString ProductName;
// The browser whose page title the caption shows.
inline qint32 CurrentBrowser = 1;
// True while a print runs: commands are refused meanwhile.
inline bool Busy = false;
// The print dialog's OK flag as it closed; False until it first closes.
inline bool DialogOK = false;
// The main window's register control: the settings store and services.
inline QPointer<Quarn2011Register> QZRegister;
inline StartupSettings Settings;
// The copy window's outer rectangle in twips when it last closed, for the
// run only; a width of 0 says that it has not been opened yet.
inline qint32 CopyWindowLeft = 0;
inline qint32 CopyWindowTop = 0;
inline qint32 CopyWindowWidth = 0;
inline qint32 CopyWindowHeight = 0;

} // namespace Quarn2011TLGlobals
