/*
 * Names the dialogs' host form, fixes its border and lifts it topmost.
 */
#include "common/DialogHostForm.h"

namespace common {

DialogHostForm::DialogHostForm(const QString& name)
{
    setObjectName(name);
    setBorderStyle(BorderFixedDialog);
}

void DialogHostForm::SetOnTop()
{
    raise();
    setTopmost(true);
}

} // namespace common
