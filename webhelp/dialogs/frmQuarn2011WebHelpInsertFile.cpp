/*
 * Keeps a folder of HTML inserts editable through a list and a text box. The constructor builds
 * the controls and loads the form, and the first activation fills the list from the folder. A
 * change of the selected row reads that row's file into the box and remembers its text, name and
 * path; later edits are compared with that text to enable saving. New and Paste only fill the box,
 * Save writes it, and Rename and Delete change the file and then rebuild the list from disk.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpInsertFile.h"

#include "platform/files/FileSystem.h"
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsertNew.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

using platform::ControlKind;
namespace DialogSubs = Quarn2011WebHelpDialogSubs;
namespace Helper = Quarn2011WebHelpHelperSubs;

// Rows that name "fraInsert" as parent are placed relative to the frame. The buttons beside the
// list end at 5400 + 1092 = 6492, the right edge of txtContent at 120 + 6372. The constructor
// looks controls up by these names, so both must change together.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraInsert", "Inserts", 120, 120, 6612, 4692},
    {ControlKind::ListBox, "lisInsert", "", 120, 360, 5052, 1035, 0, "", "fraInsert"},
    {ControlKind::CommandButton, "cmdNew", "New...", 5400, 360, 1092, 252, -1, "", "fraInsert"},
    {ControlKind::CommandButton, "cmdRename", "Rename...", 5400, 720, 1092, 252, -1, "",
     "fraInsert"},
    {ControlKind::CommandButton, "cmdDelete", "Delete...", 5400, 1080, 1092, 252, -1, "",
     "fraInsert"},
    {ControlKind::Label, "lblInsert", "Contents:", 120, 1680, 0, 0, -1, "", "fraInsert",
     platform::AutoSize},
    {ControlKind::RichTextBox, "txtContent", "", 120, 1920, 6372, 2652, 1, "", "fraInsert"},
    InsertDialog::InsertOKRow(6960),
    InsertDialog::InsertCancelRow(6960),
    InsertDialog::PasteRow(6960, 2040),
    InsertDialog::AllowRow(6960, 3000),
    {ControlKind::CommandButton, "cmdSave", "Save Changes", 6960, 3600, 972, 492},
};

constexpr char kPlaceholder[] = "<!-- Put a Suitable Comment Here -->";
// The search pattern, New and Rename share this extension; with a different one a new insert would
// drop out of the list at the next reload.
constexpr char kExtension[] = ".html";
// The row's file name in the folder, as listed.
constexpr int kFileRole = Qt::UserRole + 1;

} // namespace

frmQuarn2011WebHelpInsertFile::frmQuarn2011WebHelpInsertFile(QWidget* owner)
    : InsertDialog("frmQuarn2011WebHelpInsertFile", "Inserts", owner)
{
    createInsertControls(kControls);
    fraInsert = controlWidget<QGroupBox>(QStringLiteral("fraInsert"));
    lisInsert = controlWidget<QListWidget>(QStringLiteral("lisInsert"));
    cmdNew = controlWidget<QPushButton>(QStringLiteral("cmdNew"));
    cmdRename = controlWidget<QPushButton>(QStringLiteral("cmdRename"));
    cmdDelete = controlWidget<QPushButton>(QStringLiteral("cmdDelete"));
    lblInsert = controlWidget<platform::Label>(QStringLiteral("lblInsert"));
    cmdSave = controlWidget<QPushButton>(QStringLiteral("cmdSave"));
    // Qt calls the two slots in the order of connection: the insert is loaded first, then the
    // buttons are set for the selection.
    connect(lisInsert, &QListWidget::itemSelectionChanged, this,
            &frmQuarn2011WebHelpInsertFile::lisInsert_Click);
    connect(lisInsert, &QListWidget::itemSelectionChanged, this,
            &frmQuarn2011WebHelpInsertFile::SelectionButtons);
    connect(cmdSave, &QPushButton::clicked, this, &frmQuarn2011WebHelpInsertFile::cmdSave_Click);
    connect(cmdNew, &QPushButton::clicked, this, &frmQuarn2011WebHelpInsertFile::cmdNew_Click);
    connect(cmdRename, &QPushButton::clicked, this,
            &frmQuarn2011WebHelpInsertFile::cmdRename_Click);
    connect(cmdDelete, &QPushButton::clicked, this,
            &frmQuarn2011WebHelpInsertFile::cmdDelete_Click);
    // Form_Load works on the pointers fetched above, so loading has to come last.
    Load();
}

void frmQuarn2011WebHelpInsertFile::Form_Load()
{
    InsertDialog::Form_Load();
    // The platform's buttons wrapped a caption that did not fit; Qt's do not.
    cmdSave->setText(QStringLiteral("Save\r\nChanges"));
    wrkLastInsert.clear();
    setContentText(QString());
    lisInsert->clear();
    StopEditing();
    SelectionButtons();
    DialogSubs::FitCaptions(*this);
    StandardLayout(cmdPaste, fraInsert);
}

// The list waits for the first activation because the caller can set EditHTMLInsertDirectory only
// after the constructor, which has already loaded the form.
void frmQuarn2011WebHelpInsertFile::Form_FirstActivate()
{
    InsertDialog::Form_FirstActivate();
    LoadInsertList();
}

QString frmQuarn2011WebHelpInsertFile::InsertFilePath(const QString& Name) const
{
    QString fileName;
    const auto fileOf = [&](qint32 row) {
        const QListWidgetItem* item = lisInsert->item(row);
        if (item != nullptr && item->text() == Name) {
            fileName = item->data(kFileRole).toString();
        }
        return !fileName.isEmpty();
    };
    // The selected row is tried first, so that of two files listed under one name the selected one
    // is meant; otherwise the first match from the top counts. For "Note" listed from "Note.HTML"
    // the result ends in "Note.HTML", for an unlisted "Memo" in "Memo.html".
    if (!fileOf(DialogSubs::ListIndex(lisInsert))) {
        for (qint32 row = 0; row < lisInsert->count() && !fileOf(row); ++row) {
        }
    }
    if (fileName.isEmpty()) {
        fileName = Name + QLatin1String(kExtension);
    }
    return Helper::AddMissingBackslash(EditHTMLInsertDirectory) + fileName;
}

qint32 frmQuarn2011WebHelpInsertFile::AddInsertRow(const QString& Name, const QString& FileName)
{
    const qint32 row = DialogSubs::ListAddSorted(lisInsert, Name);
    lisInsert->item(row)->setData(kFileRole, FileName);
    return row;
}

void frmQuarn2011WebHelpInsertFile::LoadInsertList()
{
    lisInsert->clear();
    const QString pattern = Helper::AddMissingBackslash(EditHTMLInsertDirectory) +
                            QStringLiteral("*") + QLatin1String(kExtension);
    for (const platform::FoundFile& file : platform::findFiles(pattern)) {
        AddInsertRow(Helper::FileNameOnly(file.name), file.name);
    }
    // Selecting the first row loads its file through lisInsert_Click. An empty folder selects
    // nothing, so SelectionButtons is called directly below to disable the commands.
    if (lisInsert->count() > 0) {
        lisInsert->setCurrentRow(0);
    }
    SelectionButtons();
}

void frmQuarn2011WebHelpInsertFile::SelectionButtons()
{
    // Without a selected row their file would be "<folder>/.html".
    const bool selected = DialogSubs::ListIndex(lisInsert) >= 0;
    cmdRename->setEnabled(selected);
    cmdDelete->setEnabled(selected);
    if (!selected) {
        cmdSave->setEnabled(false);
    }
}

void frmQuarn2011WebHelpInsertFile::lisInsert_Click()
{
    if (DialogSubs::ListIndex(lisInsert) < 0) {
        return;
    }
    const QString name = DialogSubs::ListText(lisInsert);
    const QString path = InsertFilePath(name);
    // Two files may list under one name ("X.html" and "X.HTML").
    if (name == wrkLastInsert && path == m_lastFile) {
        return;
    }
    QString text;
    // An insert just made by New has no file until it is saved; it loads as empty text without an
    // error.
    if (Helper::FileExists(path)) {
        QString error;
        text = Helper::ReadFile(path, 0, error);
        if (!error.isEmpty()) {
            Helper::MessageError(ProgramName, error);
        }
    }
    setContentText(text);
    // Taken back from the box, not from the file's text, because later comparisons use
    // ContentText: a conversion made by the box would otherwise count as an edit.
    wrkLastContents = ContentText();
    wrkLastInsert = name;
    m_lastFile = path;
    // Any change reported while the box was being filled was compared with the previous insert's
    // text, so the button is reset once both texts agree.
    cmdSave->setEnabled(false);
    StopEditing();
}

// Only enables the button; saving, loading another insert or losing the selection disables it.
void frmQuarn2011WebHelpInsertFile::txtContent_Change()
{
    if (ContentText() != wrkLastContents && DialogSubs::ListIndex(lisInsert) >= 0) {
        cmdSave->setEnabled(true);
    }
}

void frmQuarn2011WebHelpInsertFile::cmdSave_Click()
{
    if (DialogSubs::ListIndex(lisInsert) < 0) {
        return;
    }
    const QString text = ContentText();
    QString error;
    // After a failed write wrkLastContents stays as it was and the button stays enabled, so the
    // user can try again.
    if (Helper::WriteFile(InsertFilePath(DialogSubs::ListText(lisInsert)), text, error)) {
        // The file now holds the box's text: a later edit is what differs.
        wrkLastContents = text;
        cmdSave->setEnabled(false);
    } else {
        Helper::MessageError(ProgramName, error);
    }
    focusContent();
}

QString frmQuarn2011WebHelpInsertFile::AskName(QPushButton* button, const QString& Name,
                                               bool Renaming)
{
    frmQuarn2011WebHelpInsertNew dialog(this);
    qint32 top = 0;
    qint32 left = 0;
    DialogSubs::PopupPosition(*this, button, false, top, left);
    dialog.setTop(top);
    dialog.setLeft(left);
    dialog.setIcon(Icon());
    dialog.DialogOnTop = DialogOnTop;
    dialog.ProgramName = ProgramName;
    dialog.txtName->setText(Name);
    if (Renaming) {
        const QString caption = QStringLiteral("Rename Insert");
        dialog.setCaption(caption);
        dialog.fraName->setTitle(caption);
        dialog.lblName->setCaption(QStringLiteral("Enter the New Name for the Insert."));
        // Has to follow the new captions, which it fits.
        dialog.FitToCaptions();
    }
    dialog.ParentForm = this;
    Helper::AdjustFormPosition(dialog);
    dialog.exec();
    // An accepted name is never empty, so the empty string can stand for a cancelled dialog.
    return dialog.ReturnValue ? dialog.ReturnName : QString();
}

void frmQuarn2011WebHelpInsertFile::cmdNew_Click()
{
    const QString name = AskName(cmdNew, QString(), false);
    if (name.isEmpty()) {
        return;
    }
    // Selecting the new row runs lisInsert_Click at once, which empties the box and remembers the
    // empty text. The placeholder must therefore come afterwards: set earlier it would be wiped,
    // and set here it differs from the remembered text, so the insert can be saved. Until then the
    // row exists only in the list and a reload removes it.
    lisInsert->setCurrentRow(AddInsertRow(name, name + QLatin1String(kExtension)));
    setContentText(QString::fromLatin1(kPlaceholder));
}

void frmQuarn2011WebHelpInsertFile::cmdRename_Click()
{
    if (DialogSubs::ListIndex(lisInsert) < 0) {
        return;
    }
    // The path is fixed before the dialog asks for the new name. The new file always gets the
    // lower-case extension: "Note.HTML" renamed to "Memo" becomes "Memo.html".
    const QString oldPath = InsertFilePath(DialogSubs::ListText(lisInsert));
    const QString name = AskName(cmdRename, DialogSubs::ListText(lisInsert), true);
    if (name.isEmpty()) {
        return;
    }
    QString error;
    // Never over an insert that has the new name already.
    if (!Helper::FileRename(oldPath, name + QLatin1String(kExtension), error)) {
        Helper::MessageError(ProgramName, error);
    }
    // The reload selects the first row, so the renamed insert has to be selected again afterwards.
    LoadInsertList();
    DialogSubs::ListSelectText(lisInsert, name);
}

void frmQuarn2011WebHelpInsertFile::cmdDelete_Click()
{
    lisInsert->setFocus();
    if (DialogSubs::ListIndex(lisInsert) < 0) {
        return;
    }
    if (!Confirmed(QStringLiteral("Are You Sure You Want to Delete the Current Insert?"))) {
        return;
    }
    QString error;
    if (!Helper::KillFile(InsertFilePath(DialogSubs::ListText(lisInsert)), error)) {
        Helper::MessageError(ProgramName, error);
    }
    // Reloaded after a failure too, so the list shows what the folder really holds; the selection
    // goes to the first row.
    LoadInsertList();
}

void frmQuarn2011WebHelpInsertFile::cmdPaste_Click()
{
    lisInsert->setFocus();
    if (!OverwriteConfirmed()) {
        return;
    }
    // Replaces the whole content: the placeholder, an empty line, then the editor's selection. The
    // file stays unchanged until Save Changes.
    setContentText(QString::fromLatin1(kPlaceholder) + QStringLiteral("\r\n\r\n") + SelectedText);
}
