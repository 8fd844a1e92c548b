#pragma once

#include "webhelp/dialogs/FontFaceColourDialog.h"

class QComboBox;

namespace platform {
class Label;
}

// "Font Family, Size, Colour etc.": the font and text properties of one
// style rule. The family and the colour are boxes with the face and colour
// buttons of the font dialog; every other value is an editable drop-down box
// offering its CSSValuePresets. The caller sets the texts of all twelve
// boxes; after OK every text comes back as typed, an empty one leaving its
// property out. Clear empties them all.
class frmQuarn2011WebHelpFontStyle : public FontFaceColourDialog {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpFontStyle(QWidget* owner = nullptr);

    // True after OK.
    bool ReturnValue = false;
    QString ReturnStyleFontFamily;
    QString ReturnStyleFontSize;
    QString ReturnStyleFontStyle;
    QString ReturnStyleFontWeight;
    QString ReturnStyleFontDecoration;
    QString ReturnStyleWordSpacing;
    QString ReturnStyleLetterSpacing;
    QString ReturnStyleLineHeight;
    QString ReturnStyleTextAlign;
    QString ReturnStyleVerticalAlign;
    // The text-indent value.
    QString ReturnStyleTextIdent;
    QString ReturnStyleColour;

    platform::Label* lblSetup = nullptr;
    platform::Label* lblFont = nullptr;
    platform::Label* lblSize = nullptr;
    QComboBox* cboSize = nullptr;
    platform::Label* lblStyle = nullptr;
    QComboBox* cboStyle = nullptr;
    platform::Label* lblWeight = nullptr;
    QComboBox* cboWeight = nullptr;
    platform::Label* lblDecoration = nullptr;
    QComboBox* cboDecoration = nullptr;
    platform::Label* lblWordSpacing = nullptr;
    QComboBox* cboWordSpacing = nullptr;
    platform::Label* lblLetterSpacing = nullptr;
    QComboBox* cboLetterSpacing = nullptr;
    platform::Label* lblLineHeight = nullptr;
    QComboBox* cboLineHeight = nullptr;
    platform::Label* lblTextAlign = nullptr;
    QComboBox* cboTextAlign = nullptr;
    platform::Label* lblVerticalAlign = nullptr;
    QComboBox* cboVerticalAlign = nullptr;
    platform::Label* lblTextIdent = nullptr;
    QComboBox* cboTextIdent = nullptr;
    platform::Label* lblColour = nullptr;
    QPushButton* cmdClear = nullptr;

protected:
    void Form_Load() override;

private:
    // The value boxes from size to text-indent, top to bottom.
    QList<QComboBox*> combos() const;

    void cmdClear_Click();
    void cmdOK_Click() override;
};
