#pragma once

#include <initializer_list>

class QComboBox;

namespace platform {
class Form;
}

// The sample values of the editable drop-down boxes of the style dialogs, one
// row per box: the form, the box and its values in the order offered. The
// lists are not sorted; every box also offers an empty row first, which
// leaves its property out.
struct CSSValuePresetRow {
    const char* Form;
    const char* Combo;
    std::initializer_list<const char*> Values;
};

inline constexpr CSSValuePresetRow CSSValuePresets[] = {
    {"frmQuarn2011WebHelpFontStyle",
     "cboSize",
     {"10pt", "12pt", "13px", "16px", "xx-small", "x-small", "small", "medium", "large", "x-large",
      "xx-large", "smaller", "larger", "75%", "150%"}},
    {"frmQuarn2011WebHelpFontStyle", "cboStyle", {"normal", "italic", "oblique"}},
    {"frmQuarn2011WebHelpFontStyle",
     "cboWeight",
     {"normal", "bold", "bolder", "lighter", "100", "200", "300", "400", "500", "600", "700", "800",
      "900"}},
    {"frmQuarn2011WebHelpFontStyle",
     "cboDecoration",
     {"none", "blink", "line-through", "overline", "underline"}},
    {"frmQuarn2011WebHelpFontStyle", "cboWordSpacing", {"normal", "3pt", "3px"}},
    {"frmQuarn2011WebHelpFontStyle", "cboLetterSpacing", {"normal", "1pt", "1px"}},
    {"frmQuarn2011WebHelpFontStyle",
     "cboLineHeight",
     {"normal", "10pt", "12pt", "13px", "16px", "150%"}},
    {"frmQuarn2011WebHelpFontStyle", "cboTextAlign", {"left", "right", "center", "justify"}},
    {"frmQuarn2011WebHelpFontStyle",
     "cboVerticalAlign",
     {"baseline", "bottom", "middle", "sub", "super", "text-bottom", "text-top", "top"}},
    {"frmQuarn2011WebHelpFontStyle", "cboTextIdent", {"10pt", "15px", "15%"}},
    {"frmQuarn2011WebHelpLAStyle", "cboPosition", {"static", "absolute", "relative"}},
    {"frmQuarn2011WebHelpLAStyle", "cboLeft", {"150px", "200px"}},
    {"frmQuarn2011WebHelpLAStyle", "cboTop", {"150px", "200px"}},
    {"frmQuarn2011WebHelpLAStyle", "cboHeight", {"640px", "800px"}},
    {"frmQuarn2011WebHelpLAStyle", "cboWidth", {"640px", "800px"}},
    {"frmQuarn2011WebHelpLAStyle", "cboZIndex", {"2", "auto"}},
    {"frmQuarn2011WebHelpLAStyle", "cboVisibility", {"hidden", "visible", "inherit"}},
    {"frmQuarn2011WebHelpBGStyle", "cboRepeat", {"repeat", "repeat-x", "repeat-y", "no-repeat"}},
    {"frmQuarn2011WebHelpBGStyle", "cboAttach", {"scroll", "fixed"}},
    {"frmQuarn2011WebHelpBGStyle",
     "cboPosition",
     {"20% 40%", "top", "center", "bottom", "left", "right"}},
    {"frmQuarn2011WebHelpLYStyle", "cboMargin", {"15pt", "20px"}},
    {"frmQuarn2011WebHelpLYStyle", "cboPadding", {"15pt", "20px"}},
    {"frmQuarn2011WebHelpLYStyle", "cboHeight", {"640px", "800px"}},
    {"frmQuarn2011WebHelpLYStyle", "cboWidth", {"640px", "800px"}},
    {"frmQuarn2011WebHelpLYStyle", "cboFloat", {"left", "right", "none"}},
    {"frmQuarn2011WebHelpLYStyle", "cboClear", {"left", "right", "both", "none"}},
    {"frmQuarn2011WebHelpLYStyle",
     "cboBorder",
     {"2px", "thin", "medium", "thick", "none", "dotted", "dashed", "solid", "double", "groove",
      "ridge", "inset", "outset"}},
    {"frmQuarn2011WebHelpLYStyle", "cboBorderWidth", {"2px", "thin", "medium", "thick", "none"}},
    {"frmQuarn2011WebHelpLYStyle",
     "cboBorderStyle",
     {"none", "dotted", "dashed", "solid", "double", "groove", "ridge", "inset", "outset"}},
};

// Empties the box of `form`, list and text, and adds its row of
// CSSValuePresets after the empty row; a value typed into the box never
// joins the list and is neither completed from it nor changed to the case
// of a row. A box without a row keeps the empty row alone.
void CSSValuePresetsFill(const platform::Form& form, QComboBox* combo);
