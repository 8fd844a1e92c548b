#pragma once

#include "webhelp/dialogs/PickListDialog.h"

#include <array>

class QGroupBox;
class QListWidget;

// One text attribute: its start tag and the label the list shows after a TAB.
struct AttributeRow {
    const char* StartTag;
    const char* Label;
};

// The rows of the attribute list, in this order; the callers add them.
inline constexpr std::array<AttributeRow, 9> AttributeList = {{
    {"<B>", "Bold"},
    {"<I>", "Italic"},
    {"<S>", "Strikethrough"},
    {"<U>", "Underline"},
    {"<SUB>", "Subscript"},
    {"<SUP>", "Superscript"},
    {"<PRE>", "Preformatted Text"},
    {"<BLOCKQUOTE>", "Extended Quotation"},
    {"<NOBR>", "No Breaks"},
}};

// "Choose Attribute": the user picks a row of a start tag, a TAB and a
// label, which the caller adds (AttributeList) and may select. OK needs a
// selected row; a double-click chooses one.
class frmQuarn2011WebHelpAttribute : public PickListDialog {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpAttribute(QWidget* owner = nullptr);

    // The start tag: the row's text before its first TAB ("<B>").
    QString ReturnAttribute;
    // Its end tag: "</" and the start tag without its first character.
    QString ReturnAttribute2;

    QGroupBox* fraCharacters = nullptr;
    QListWidget* lisAttribute = nullptr;

    // Adds the AttributeList rows in table order and lays them out in two
    // columns; the row whose start tag equals Default without regard to case
    // is selected, none for an empty Default.
    void AttributeListAdd(const QString& Default = QString());

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
};
