#pragma once

#include "webhelp/dialogs/InsertDialog.h"

class QGroupBox;
class QListWidget;

namespace platform {
class Label;
}

// "Inserts": a library of inserts kept as files in one folder, one
// "name.html" per insert. It lists, shows, edits, saves, creates, renames
// and deletes them and fills one from the editor's selection; OK returns the
// text shown. Only Save Changes writes the content; another selection,
// Rename, Delete, OK and Cancel drop unsaved edits without asking, and Save
// Changes is enabled while the box differs from the file as last read or
// saved. Failed file operations are reported with their error texts.
class frmQuarn2011WebHelpInsertFile : public InsertDialog {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpInsertFile(QWidget* owner = nullptr);

    // In: the folder of the insert files.
    QString EditHTMLInsertDirectory;
    // The text of the selected insert as last read from or written to its
    // file ("" when there was no file).
    QString wrkLastContents;
    // The name of the insert last loaded; "" after loading the form.
    QString wrkLastInsert;

    // The file of a listed insert (the listed file's own name, whatever the
    // case of its extension), else Name + ".html", in the folder.
    QString InsertFilePath(const QString& Name) const;

    QGroupBox* fraInsert = nullptr;
    QListWidget* lisInsert = nullptr;
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdRename = nullptr;
    QPushButton* cmdDelete = nullptr;
    platform::Label* lblInsert = nullptr;
    QPushButton* cmdSave = nullptr;

protected:
    void Form_Load() override;
    void Form_FirstActivate() override;

private:
    void LoadInsertList();
    qint32 AddInsertRow(const QString& Name, const QString& FileName);
    // Asks the name dialog under `button`; "" when it was cancelled.
    QString AskName(QPushButton* button, const QString& Name, bool Renaming);
    // The commands that act on the selected insert need one.
    void SelectionButtons();

    void lisInsert_Click();
    void txtContent_Change() override;
    void cmdSave_Click();
    void cmdNew_Click();
    void cmdRename_Click();
    void cmdDelete_Click();
    void cmdPaste_Click() override;

    QString m_lastFile;
};
