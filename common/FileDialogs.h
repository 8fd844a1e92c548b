#pragma once

#include "common/Variant.h"

#include <QIcon>
#include <QString>

namespace common {

class DialogHostForm;

enum class FileDialogKind { Open, Save };

struct FileDialogArguments {
    QString Filter;  // "" offers DefaultFilter
    qint32 Top = 0;  // twips, where the dialog opens
    qint32 Left = 0;
    QString FileName;
    QString Caption; // "" keeps the dialog's own title
    QString InitDir;
    QString DefaultExt;
    qint32 FilterIndex = 1;
    // Handed in by the calling control: the hosting form's icon, the folder
    // the host runs from and the control's default filter list.
    QIcon Icon;
    QString DirectoryRun;
    QString DefaultFilter;
};

// Shows the open or save dialog on a hidden host form that the caller made
// for this call and returns the chosen path, "" when the user cancelled.
// Neither dialog insists that the file exists or asks before replacing one.
// The start folder: in the register control a folder in FileName wins over
// InitDir, and DirectoryRun serves only when both are empty; in the web-help
// copy a non-empty InitDir wins over the folder of FileName, and DirectoryRun
// serves when FileName is empty.
QString DialogFile(Variant variant, FileDialogKind kind, DialogHostForm& form,
                   const FileDialogArguments& arguments);

} // namespace common
