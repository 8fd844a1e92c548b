#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

#include <QPointer>

class QGroupBox;
class QLineEdit;
class frmQuarn2011WebHelpInsertFile;

namespace platform {
class Label;
}

// "New Insert": the name of a new insert for the insert-file dialog, or a
// new name for its selected one. OK refuses an empty name, one that would
// leave the folder or hide the file, and one that the parent's list already
// holds in any letter case.
class frmQuarn2011WebHelpInsertNew : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpInsertNew(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    // The accepted name, trimmed of blanks.
    QString ReturnName;
    // In: the insert-file dialog that opened this one; its list holds the
    // names already used.
    QPointer<frmQuarn2011WebHelpInsertFile> ParentForm;

    QGroupBox* fraName = nullptr;
    platform::Label* lblName = nullptr;
    QLineEdit* txtName = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
};
