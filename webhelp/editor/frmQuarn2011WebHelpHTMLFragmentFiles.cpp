// Loading a file into the edit box and saving the box's text.
#include "webhelp/editor/frmQuarn2011WebHelpHTMLFragment.h"

#include "common/TextFiles.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/EditBox.h"

#include <QPushButton>

namespace {

namespace Subs = Quarn2011WebHelpHelperSubs;

// Labels and patterns alternate between bars, and a semicolon joins patterns under one label.
// Besides serving the "H" row below, this is the filter of the save dialog whatever EditType is.
constexpr char kHTMLFilter[] = "HTML Files|*.html; *.htm|Text Files|*.txt|AllFiles|*.*";

// The open dialog's filter per EditType.
struct LoadFilterRow {
    const char* editType;
    const char* filter;
};
constexpr LoadFilterRow kLoadFilters[] = {
    {"H", kHTMLFilter},
    {"C", "CSS Files|*.css|Text Files|*.txt|AllFiles|*.*"},
    {"A", "Text Files|*.txt|AllFiles|*.*"},
};

} // namespace

// Picks the filter by EditType, asks for a path, reads the file and hands its text to InsertText.
// Each failure returns before that call, so the box's text is not touched. SavePath is not set
// here: loading a fragment does not change where a later save goes.
void frmQuarn2011WebHelpHTMLFragment::cmdLoad_Click()
{
    rtfFragment->setFocus();
    const char* filter = nullptr;
    for (const LoadFilterRow& row : kLoadFilters) {
        if (EditType == QLatin1String(row.editType)) {
            filter = row.filter;
        }
    }
    // An EditType without a row in the table ends the click here, before a dialog opens and
    // without a message.
    if (filter == nullptr) {
        return;
    }
    qint32 Top = 0;
    qint32 Left = 0;
    dialogPosition(cmdLoad, Top, Left);
    const QString path = Subs::DialogFileOpen(
        Icon(), QString::fromLatin1(filter), Top, Left, DirectoryRun, FilePathLoadSave,
        QStringLiteral("Choose File to Load"), DirectoryFragment, QString(), 1);
    if (path.isEmpty()) {
        return;
    }
    // Path and directory are stored before the file is checked, so the next load dialog is given
    // this path even when the read below fails.
    FilePathLoadSave = path;
    ReturnDirectoryFragment = Subs::FileDirectory(path);
    if (!Subs::FileExists(path)) {
        Subs::MessageError(ProgramName,
                           Subs::ErrorMessageDoesNotExist(QStringLiteral("File"), path));
        return;
    }
    QString readError;
    const QString text = common::ReadFile(path, readError);
    // An empty file ends here with the same message as a failed read, so InsertText gets only
    // non-empty text.
    if (text.isEmpty()) {
        Subs::MessageError(ProgramName, QStringLiteral("Fragment can't be read from File [") +
                                            path + QStringLiteral("]."));
        return;
    }
    InsertText(text);
}

void frmQuarn2011WebHelpHTMLFragment::cmdSave_Click(qint16 Index)
{
    rtfFragment->setFocus();
    QString error;
    // Index 1 writes straight to SavePath without a dialog or overwrite question, but only with
    // SaveSaveAs set and a path known. With SavePath empty, Index 1 falls through to the dialog
    // like any other Index.
    if (Index == 1 && SaveSaveAs && !SavePath.isEmpty()) {
        const QString text = rtfFragment->Text();
        if (Subs::WriteFileWithBackup(ProgramName, SavePath, text, error, false, false, true)) {
            // The baseline moves only after a successful write; a failed one leaves the old text
            // there for comparison.
            m_UnchangedText = text;
        } else {
            Subs::MessageError(ProgramName, QStringLiteral("Fragment can't be saved to File [") +
                                                SavePath + QStringLiteral("] - ") + error);
        }
        return;
    }
    qint32 Top = 0;
    qint32 Left = 0;
    dialogPosition(cmdSave.value(Index), Top, Left);
    const QString path = Subs::DialogFileSave(
        Icon(), QString::fromLatin1(kHTMLFilter), Top, Left, DirectoryRun, SavePath,
        QStringLiteral("Choose the Save File"), DirectoryFragment, QStringLiteral("html"), 1);
    if (path.isEmpty()) {
        return;
    }
    // The question comes only for an existing file, and No, its default button, leaves file,
    // SavePath and baseline as they were.
    if (Subs::FileExists(path) &&
        Subs::MessageQuery(ProgramName,
                           QStringLiteral("File [") + path + QStringLiteral("] exists. Overwrite?"),
                           platform::MessageBoxStyle::YesNo +
                               platform::MessageBoxStyle::DefaultButton2) == platform::ResultNo) {
        return;
    }
    // The text is taken once, so what is written and what becomes the baseline are the same
    // string.
    const QString text = rtfFragment->Text();
    if (!Subs::WriteFileWithBackup(ProgramName, path, text, error, false, false, true)) {
        Subs::MessageError(ProgramName, QStringLiteral("Fragment can't be saved to File [") + path +
                                            QStringLiteral("] - ") + error);
        return;
    }
    m_UnchangedText = text;
    // Only a file written becomes the target: after a failed write the
    // run's write-back still goes to the file being edited.
    SavePath = path;
    ReturnDirectoryFragment = Subs::FileDirectory(path);
    setCaption(QStringLiteral("Edit - ") + Subs::FileName(path));
}
