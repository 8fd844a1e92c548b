#include "app/frmQuarn2011TLMain.h"

#include "webhelp/core/Quarn2011WebHelp.h"

#include <QDir>
#include <QFileInfo>

// Interim: the editor keeps the control's defaults.
void frmQuarn2011TLMain::InitEditorDefaults() {}

// The help folder "QuarnHelp", looked for from the control's run folder
// upwards; "" when there is none. Interim: a missing folder is not reported.
QString frmQuarn2011TLMain::FindHelpDirectory(Quarn2011WebHelp& Control)
{
    QDir folder(Control.DirectoryRun());
    if (Control.DirectoryRun().isEmpty()) {
        return QString();
    }
    do {
        const QFileInfo help(folder.filePath(QStringLiteral("QuarnHelp")));
        if (help.isDir()) {
            return help.absoluteFilePath() + QLatin1Char('/');
        }
    } while (folder.cdUp());
    return QString();
}

// Interim: the help pane's pages are not requested yet.
void frmQuarn2011TLMain::HomePageSet() {}

void frmQuarn2011TLMain::LoadHelpPage(const QString& Topic)
{
    Q_UNUSED(Topic);
}

// Interim: the index page is not rebuilt yet.
void frmQuarn2011TLMain::BuildHelpIndex() {}
