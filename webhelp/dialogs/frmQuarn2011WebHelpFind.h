#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;

namespace platform {
class Label;
}

// "Find and Replace": what the editor is to look for and what to do with
// it. Three buttons close it with their action (FindModes: "F" find the
// next, "R" replace the next, "A" replace all), each needing a find text;
// the editor carries the request out afterwards. No button answers Enter
// or Esc; Cancel and the close box leave ReturnValue false.
class frmQuarn2011WebHelpFind : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpFind(QWidget* owner = nullptr);

    // True after one of the three action buttons.
    bool ReturnValue = false;
    // The texts as typed, blanks kept.
    QString ReturnFind;
    QString ReturnFindTo;
    // "" for a plain find.
    QString ReturnReplace;
    // "F", "R" or "A".
    QString ReturnFindMode;
    bool ReturnFindCase = false;
    bool ReturnFindWords = false;

    QGroupBox* fraFind = nullptr;
    platform::Label* lblFind = nullptr;
    QLineEdit* txtFind = nullptr;
    platform::Label* lblTo = nullptr;
    QLineEdit* txtFindTo = nullptr;
    QCheckBox* chkCase = nullptr;
    QCheckBox* chkWord = nullptr;
    QGroupBox* fraReplace = nullptr;
    platform::Label* lblReplace = nullptr;
    QLineEdit* txtReplace = nullptr;
    QPushButton* cmdFind = nullptr;
    QPushButton* cmdReplace = nullptr;
    QPushButton* cmdReplaceAll = nullptr;

protected:
    void Form_Load() override;

private:
    // The three action buttons; Mode is their FindModes letter.
    void cmdAction_Click(QChar Mode);
};
