#pragma once

#include "webhelp/dialogs/NameDialog.h"

#include <QPointer>

class frmQuarn2011WebHelpInsertFile;

// "New Insert": the name of a new insert for the insert-file dialog, or a
// new name for its selected one (the caller then sets the captions and
// calls FitToCaptions). OK refuses an empty name, one that would leave the
// folder or hide the file, and one that the parent's list already holds in
// any letter case.
class frmQuarn2011WebHelpInsertNew : public NameDialog {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpInsertNew(QWidget* owner = nullptr);

    // The accepted name, trimmed of blanks.
    QString ReturnName;
    // In: the insert-file dialog that opened this one; its list holds the
    // names already used.
    QPointer<frmQuarn2011WebHelpInsertFile> ParentForm;

private:
    void cmdOK_Click() override;
};
