#pragma once

#include <QString>

class Quarn2011WebHelp;

// The help pane's procedures that do not need the main window: finding the
// help folder, the template defaults of help pages, the editor options kept
// for editing help pages and the load of the page last requested.
namespace Quarn2003HelpSubs {

// The editor options with which help pages are edited: held in memory only,
// from their defaults at start-up, carried from one edit to the next.
struct HelpEditorValues {
    qint32 EditHTMLHeight = 0;
    qint32 EditHTMLWidth = 0;
    qint32 EditHTMLColour = 0;
    QString EditHTMLFontColour;
    QString EditHTMLFontFace;
    QString EditHTMLFontSize;
    QString EditHTMLLineColour;
    QString EditHTMLLineHeight;
    QString EditHTMLLineOptions;
    QString EditHTMLLineWidth;
    QString EditHTMLLinkOptions;
    qint32 EditHTMLListItems = 0;
    QString EditHTMLListOptions;
    QString EditHTMLTableBlank;
    qint32 EditHTMLTableColumns = 0;
    QString EditHTMLTableFont;
    QString EditHTMLTableOptions;
    qint32 EditHTMLTablePadding = 0;
    qint32 EditHTMLTableRows = 0;
    qint32 EditHTMLTableSpacing = 0;

    bool operator==(const HelpEditorValues&) const = default;
};

// The help folder that the last load of a help page found; ends with "/".
inline QString HelpDirectory;
// The help page last requested, already mapped to the program's file prefix.
inline QString PendingHelpPage;
inline HelpEditorValues HelpEditorSettings;

// The help folder's name for a major version of the program, "/" at its end.
QString HelpFolderName(qint32 MajorVersion);

// The help folder for Control: the first folder of that name on the way up
// from the control's run folder (the program's folder while that is empty),
// up to the root; one that others than its owner may fill, and whose owner
// is neither the user nor root, is passed over. With none found, the folder
// of that name under the starting folder, existing or not. Ends with "/".
QString FindHelpDirectory(Quarn2011WebHelp& Control);

// The template defaults with which the program writes its help pages.
void InitHelpPageDefaults(Quarn2011WebHelp& Control);

void InitEditorDefaults();
// HelpEditorSettings into the control's editor options, and back.
void WriteHelpEditorSettings(Quarn2011WebHelp& Control);
void ReadHelpEditorSettings(Quarn2011WebHelp& Control);

// Loads PendingHelpPage into Control while the help pane is shown: a name
// without "/" is a file of the help folder (".html" added when it has no
// "."); a local page that does not exist, or the page already shown, loads
// nothing.
void ShowPendingHelpPage(Quarn2011WebHelp& Control);

// "" stays ""; anything else gets HelpDirectory in front.
QString AddHelpDirectory(const QString& Name);

// 1-based positions of the last separator ("/" for both the backslash and
// the slash member) or "."; 0 for none.
qint32 LastBackslashPosition(const QString& Text);
qint32 LastDotPosition(const QString& Text);
qint32 LastSlashPosition(const QString& Text);

} // namespace Quarn2003HelpSubs
