#pragma once

#include "webhelp/dialogs/DialogProtocol.h"

class QPlainTextEdit;

namespace platform {
class EditBox;
}

// The base of the two dialogs that show one insert in a content box: the
// ten inserts and the insert files. Both return the box's text at OK, fill
// it from the editor's selection (Copy From Editor, enabled only when there
// is a selection), and keep it locked until Allow Editing. OK is not the
// default button, so Enter in the content box types a line end.
//
// The content box keeps the text's line ends and characters as given (a
// plain text box would turn CR LF into LF and no-break spaces into blanks),
// so an insert that is only looked at goes back unchanged.
class InsertDialog : public DialogProtocol {
    Q_OBJECT

public:
    // True after OK.
    bool ReturnValue = false;
    // The content box's text at OK.
    QString ReturnInsert;
    // In: the editor's selected text, for Copy From Editor.
    QString SelectedText;

    QPushButton* cmdPaste = nullptr;
    QPushButton* cmdAllow = nullptr;
    platform::EditBox* txtContent = nullptr;

    // The content box takes no typing.
    bool ContentLocked() const;

    // The rows that both forms share, in the button column at `left`.
    static constexpr platform::ControlRow InsertOKRow(qint32 left)
    {
        return OKButtonRow(left, "Click to copy the selected insert to the main edit window.",
                           platform::NoFlags);
    }
    static constexpr platform::ControlRow InsertCancelRow(qint32 left)
    {
        platform::ControlRow row = CancelButtonRow(left);
        row.toolTip = "Click to exit without copying.";
        return row;
    }
    static constexpr platform::ControlRow PasteRow(qint32 left, qint32 top)
    {
        return {platform::ControlKind::CommandButton,
                "cmdPaste",
                "",
                left,
                top,
                972,
                732,
                -1,
                "Copies the selected text from the main edit window to the selected insert."};
    }
    static constexpr platform::ControlRow AllowRow(qint32 left, qint32 top)
    {
        return {
            platform::ControlKind::CommandButton, "cmdAllow", "Allow Editing", left, top, 972, 492};
    }

protected:
    using DialogProtocol::DialogProtocol;

    // createDialogControls, then the shared controls and their handlers.
    void createInsertControls(std::span<const platform::ControlRow> rows);

    void Form_Load() override;
    void Form_FirstActivate() override;

    void AllowEditing();
    void StopEditing();
    QString ContentText() const;
    // Sets the box and runs txtContent_Change once, as typing does.
    void setContentText(const QString& text);
    void focusContent();
    // Asks with Yes and No, No first chosen; false when the user says No.
    bool Confirmed(const QString& Question);
    // The overwrite question when the box holds text; false when the user
    // says No.
    bool OverwriteConfirmed();

    virtual void txtContent_Change() {}
    virtual void cmdPaste_Click() = 0;

private:
    void cmdAllow_Click();
    void cmdOK_Click() override;

    QPlainTextEdit* m_contentView = nullptr;
    bool m_settingContent = false;
};
