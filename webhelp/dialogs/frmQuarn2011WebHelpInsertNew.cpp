/*
 * Checks a name typed for an insert before the insert-file dialog turns it into a file name. OK
 * tests it for being empty, for characters unfit for the folder and for a clash with the parent's
 * list; the first failure leaves the dialog open with nothing returned, and a name that passes is
 * stored before the dialog closes.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpInsertNew.h"

#include "platform/runtime/Runtime.h"
#include "webhelp/dialogs/frmQuarn2011WebHelpInsertFile.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

namespace Helper = Quarn2011WebHelpHelperSubs;

constexpr auto kControls = NameDialog::NameRows("New Insert", "Enter the Name for the Insert.",
                                                "Click to accept the name.");

// The name becomes a file name in the insert folder: it must not reach
// another folder or make a hidden file.
bool nameStaysInFolder(const QString& name)
{
    // Covers "..", which means the parent folder, as well as hidden names such as ".note".
    if (name.startsWith(QLatin1Char('.'))) {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') ||
               c.category() == QChar::Other_Control;
    });
}

} // namespace

frmQuarn2011WebHelpInsertNew::frmQuarn2011WebHelpInsertNew(QWidget* owner)
    : NameDialog("frmQuarn2011WebHelpInsertNew", "New Insert", kControls, owner)
{
}

void frmQuarn2011WebHelpInsertNew::cmdOK_Click()
{
    const QString name = TrimmedName(QStringLiteral("Must Enter a Name."));
    if (name.isEmpty()) {
        return;
    }
    if (!nameStaysInFolder(name)) {
        Helper::MessageError(ProgramName,
                             QStringLiteral("Name must not hold \"/\", \"\\\" or control "
                                            "characters, nor begin with \".\"."));
        return;
    }
    // Letter case is ignored because "Note.html" and "note.html" are one file on some file
    // systems. Without a parent there is no list to compare with.
    if (ParentForm != nullptr) {
        const QListWidget* used = ParentForm->lisInsert;
        for (qint32 row = 0; row < used->count(); ++row) {
            if (platform::equalsNoCase(used->item(row)->text(), name)) {
                Helper::MessageError(ProgramName, QStringLiteral("Name has already been used."));
                return;
            }
        }
    }
    ReturnName = name;
    ReturnValue = true;
    close();
}
