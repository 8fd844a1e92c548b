#pragma once

#include "webhelp/dialogs/InsertDialog.h"

#include <QList>
#include <QStringList>

class QGroupBox;
class QLineEdit;

namespace platform {
class Label;
}

// "Inserts": the editor's ten numbered inserts. The caller hands all ten in
// with AddInsert, shows one with LoadInsert and, whatever the user pressed,
// takes all ten back with GetInsert and GetName: every edit of the name or
// the content is stored at once for the insert shown, so edits outlive
// Cancel. OK returns the insert shown.
class frmQuarn2011WebHelpInsert : public InsertDialog {
    Q_OBJECT

public:
    static constexpr qint32 InsertCount = 10;

    explicit frmQuarn2011WebHelpInsert(QWidget* owner = nullptr);

    // The number of the insert shown, 1 to 10; 0 while none is shown or one
    // is being loaded.
    qint32 ReturnPosition = 0;

    // Index 1 to 10; another index changes nothing and reads "".
    void AddInsert(qint32 Index, const QString& Name, const QString& Content);
    void LoadInsert(qint32 Index);
    QString GetInsert(qint32 Index) const;
    QString GetName(qint32 Index) const;

    QGroupBox* fraInsert = nullptr;
    platform::Label* lblInsert = nullptr;
    // Elements 1 to 10; element 0 is not used.
    QList<QPushButton*> cmdInsert;
    platform::Label* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    platform::Label* lblHelp = nullptr;

protected:
    void Form_Load() override;

private:
    void createInsertButtons();
    void cmdInsert_Click(qint32 Index);
    void txtName_Change();
    void txtContent_Change() override;
    void cmdPaste_Click() override;

    // Elements 1 to 10.
    QStringList InsertNames = QStringList(InsertCount + 1);
    QStringList InsertContents = QStringList(InsertCount + 1);
};
