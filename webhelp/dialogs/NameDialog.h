#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

#include <array>

class QGroupBox;
class QLineEdit;

namespace platform {
class Label;
}

// The base of the small dialogs that ask for one name: a frame with an
// instruction over the name box, OK and Cancel beside it. The form's table
// comes from NameRows; OK reads the name through TrimmedName.
class NameDialog : public DialogProtocol {
    Q_OBJECT

public:
    // True after OK.
    bool ReturnValue = false;

    QGroupBox* fraName = nullptr;
    platform::Label* lblName = nullptr;
    QLineEdit* txtName = nullptr;

    // Makes room again after a caller changed the captions.
    void FitToCaptions();

    static constexpr std::array<platform::ControlRow, 5>
    NameRows(const char* frameCaption, const char* labelCaption, const char* okToolTip)
    {
        return {{
            {platform::ControlKind::Frame, "fraName", frameCaption, 120, 120, 3132, 972},
            {platform::ControlKind::Label, "lblName", labelCaption, 120, 360, 0, 0, -1, "",
             "fraName", platform::AutoSize},
            {platform::ControlKind::TextBox, "txtName", "", 120, 600, 2892, 288, 0, "", "fraName"},
            OKButtonRow(3480, okToolTip),
            CancelButtonRow(3480, 840),
        }};
    }

protected:
    // Creates the controls of `rows` and loads the form.
    NameDialog(const char* name, const char* caption, std::span<const platform::ControlRow> rows,
               QWidget* owner);

    void Form_Load() override;

    // The focus goes into the name box; the name without the blanks around
    // it, or "" after reporting `missing` when nothing else is left.
    QString TrimmedName(const QString& missing);
};
