#pragma once

#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"

namespace common {

// The hidden host form of the standard dialogs: never shown, placed where
// the dialog should open, holding the common dialog component CMDialog1.
// Each dialog call makes its own and lets it go before returning. It also
// measures texts in a font for the list-box tab positions.
class DialogHostForm : public platform::Form {
    Q_OBJECT

public:
    explicit DialogHostForm(const QString& name);

    platform::CommonDialog CMDialog1{*this};

    // Brings the form to the front and makes it topmost, so that the dialog
    // it owns opens above a host window that is itself topmost.
    void SetOnTop();
};

} // namespace common
