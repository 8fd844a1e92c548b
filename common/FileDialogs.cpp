/*
 * Carries the caller's arguments into the host form's common dialog, picks the start folder and
 * returns the chosen path. The form is placed and made topmost before the dialog opens from it,
 * and every dialog setting precedes ShowOpen or ShowSave.
 */
#include "common/FileDialogs.h"

#include "common/DialogHostForm.h"
#include "common/Paths.h"
#include "platform/runtime/Runtime.h"

#include <limits>

namespace common {

QString DialogFile(Variant variant, FileDialogKind kind, DialogHostForm& form,
                   const FileDialogArguments& arguments)
{
    form.setIcon(arguments.Icon);
    form.setTop(arguments.Top);
    form.setLeft(arguments.Left);
    platform::CommonDialog& dialog = form.CMDialog1;
    dialog.setDialogTitle(arguments.Caption);
    dialog.setFilter(arguments.Filter.isEmpty() ? arguments.DefaultFilter : arguments.Filter);
    form.SetOnTop();
    // The dialog takes a 16-bit index. A cast of 40000 would wrap to -25536, so a value out of
    // range leaves the dialog's own index in place.
    if (arguments.FilterIndex >= std::numeric_limits<qint16>::min() &&
        arguments.FilterIndex <= std::numeric_limits<qint16>::max()) {
        dialog.setFilterIndex(qint16(arguments.FilterIndex));
    }
    const QString fileName = platform::trimBlanks(arguments.FileName);
    const QString initDir = platform::trimBlanks(arguments.InitDir);
    const QString defaultExt = platform::trimBlanks(arguments.DefaultExt);
    if (!defaultExt.isEmpty()) {
        dialog.setDefaultExt(defaultExt);
    }
    if (!fileName.isEmpty()) {
        dialog.setFileName(fileName);
    }

    QString start;
    if (variant == Variant::Register) {
        start = initDir;
        if (!fileName.isEmpty() && !FileDirectory(fileName).isEmpty()) {
            start = FileDirectory(fileName);
        }
        if (fileName.isEmpty() && initDir.isEmpty() && !arguments.DirectoryRun.isEmpty()) {
            start = arguments.DirectoryRun;
        }
    } else {
        // A FileName for which FileDirectory gives nothing leaves start empty here, even with
        // DirectoryRun set; only InitDir can then fill it.
        if (!fileName.isEmpty()) {
            start = FileDirectory(fileName);
        } else if (!arguments.DirectoryRun.isEmpty()) {
            start = arguments.DirectoryRun;
        }
        if (!initDir.isEmpty()) {
            start = initDir;
        }
    }
    dialog.setInitDir(start);

    const bool confirmed = kind == FileDialogKind::Open ? dialog.ShowOpen() : dialog.ShowSave();
    return confirmed ? dialog.FileName() : QString();
}

} // namespace common
