/*
 * Keeps a set of numbered text snippets, each with a name, and lets the user switch between them
 * and edit them in one shared pair of boxes. Buttons, names and contents are indexed from 1, so an
 * index equals the number on its button. ReturnPosition says which insert the boxes show, and 0
 * means that edits are stored nowhere. The change handlers write edits back at once, so switching
 * inserts needs no saving step. Loading creates the buttons first, then derives the layout from
 * their row.
 */
#include "webhelp/dialogs/frmQuarn2011WebHelpInsert.h"

#include "platform/forms/EditBox.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using platform::Control;
using platform::ControlKind;
namespace Helper = Quarn2011WebHelpHelperSubs;

// Both the row of button 1 and the pattern for the others, which change only its caption, left
// edge and tab index.
constexpr platform::ControlRow kInsertButton = {
    ControlKind::CommandButton, "cmdInsert", "1", 120, 840, 372, 252, 0, "", "fraInsert"};

// The tab indexes 10 and 11 of the two boxes leave 0 to 9 for the insert buttons.
constexpr platform::ControlRow kControls[] = {
    {ControlKind::Frame, "fraInsert", "Inserts", 120, 120, 4932, 3732},
    {ControlKind::Label, "lblInsert", "", 120, 360, 4692, 192, -1, "", "fraInsert",
     platform::AutoSize | platform::WordWrap},
    kInsertButton,
    {ControlKind::Label, "lblName", "Name:", 120, 1200, 0, 0, -1, "", "fraInsert",
     platform::AutoSize},
    {ControlKind::TextBox, "txtName", "", 840, 1200, 3972, 288, 10, "", "fraInsert"},
    {ControlKind::RichTextBox, "txtContent", "", 120, 1560, 4692, 1692, 11, "", "fraInsert"},
    {ControlKind::Label, "lblHelp", "", 120, 3360, 4692, 192, -1, "", "fraInsert",
     platform::AutoSize | platform::WordWrap},
    InsertDialog::InsertOKRow(5280),
    InsertDialog::InsertCancelRow(5280),
    InsertDialog::PasteRow(5280, 1680),
    InsertDialog::AllowRow(5280, 2640),
};

constexpr float kButtonGap = 60;

// Right edge in the coordinates of the control's own container; a missing position or size counts
// as 0. Compare only controls that share a container.
float rightOf(const Control& control)
{
    return control.Left().value_or(0) + control.Width().value_or(0);
}

float bottomOf(const Control& control)
{
    return control.Top().value_or(0) + control.Height().value_or(0);
}

bool validIndex(qint32 Index)
{
    return Index >= 1 && Index <= frmQuarn2011WebHelpInsert::InsertCount;
}

} // namespace

frmQuarn2011WebHelpInsert::frmQuarn2011WebHelpInsert(QWidget* owner)
    : InsertDialog("frmQuarn2011WebHelpInsert", "Inserts", owner)
{
    createInsertControls(kControls);
    fraInsert = controlWidget<QGroupBox>(QStringLiteral("fraInsert"));
    lblInsert = controlWidget<platform::Label>(QStringLiteral("lblInsert"));
    // The null entry fills slot 0, so that button 1 sits at index 1.
    cmdInsert = {nullptr, controlWidget<QPushButton>(QStringLiteral("cmdInsert"))};
    lblName = controlWidget<platform::Label>(QStringLiteral("lblName"));
    txtName = controlWidget<QLineEdit>(QStringLiteral("txtName"));
    lblHelp = controlWidget<platform::Label>(QStringLiteral("lblHelp"));
    connect(txtName, &QLineEdit::textChanged, this, &frmQuarn2011WebHelpInsert::txtName_Change);
    Load();
}

// Expects cmdInsert to hold just the null slot and button 1, because it appends the rest in order.
void frmQuarn2011WebHelpInsert::createInsertButtons()
{
    for (qint32 index = 2; index <= InsertCount; ++index) {
        const Control previous(cmdInsert[index - 1]);
        platform::ControlRow row = kInsertButton;
        // The row keeps a bare pointer to the caption, so this array must live until the widget
        // has been created.
        const QByteArray caption = QByteArray::number(index);
        row.caption = caption.constData();
        // Button 1 spans 120 to 492 in the table, so button 2 starts at 552 and gets tab index 1.
        row.left = qint32(rightOf(previous) + kButtonGap);
        row.tabIndex = qint16(index - 1);
        auto* button = qobject_cast<QPushButton*>(platform::createControlWidget(row, fraInsert));
        // In a dialog, Qt makes push buttons auto-default, and Enter would then press the one that
        // has the focus.
        button->setAutoDefault(false);
        registerControl(button, ControlKind::CommandButton);
        cmdInsert.append(button);
    }
    for (qint32 index = 1; index <= InsertCount; ++index) {
        // The index is captured by value, so each button keeps its own number after the loop ends.
        connect(cmdInsert[index], &QPushButton::clicked, this,
                [this, index] { cmdInsert_Click(index); });
    }
}

void frmQuarn2011WebHelpInsert::Form_Load()
{
    InsertDialog::Form_Load();
    lblInsert->setCaption(QString());
    lblHelp->setCaption(QString());
    createInsertButtons();
    for (qint32 index = 1; index <= InsertCount; ++index) {
        cmdInsert[index]->setToolTip(QString());
        InsertNames[index].clear();
        InsertContents[index].clear();
    }
    txtName->clear();
    setContentText(QString());

    // The frame and the text boxes follow the row of ten buttons.
    Control frame(fraInsert);
    Control insertLabel(lblInsert);
    // The width comes from the last button. With the table's sizes and a margin of 120, button 10
    // ends at 4380, the frame becomes 4500 wide and the label 4260.
    frame.setWidth(rightOf(Control(cmdInsert[InsertCount])) + Helper::FormMarginX());
    insertLabel.setWidth(frame.Width().value_or(0) - 2 * Helper::FormMarginX());
    // The caption is set only after the width, because the label wraps and sizes itself: its
    // bottom edge, read next, depends on both.
    lblInsert->setCaption(
        QStringLiteral("Select the required Insert using the 1 to 10 buttons and copy "
                       "into the Main Edit Window using OK."));
    const float buttonsTop = bottomOf(insertLabel) + Helper::FormMarginX();
    for (qint32 index = 1; index <= InsertCount; ++index) {
        Control(cmdInsert[index]).setTop(buttonsTop);
    }
    Control name(txtName);
    name.setTop(bottomOf(Control(cmdInsert[1])) + kButtonGap);
    Helper::AlignLabel(lblName, txtName, false);
    // The name box starts right of its label and is stretched so that its right edge meets that of
    // the instruction label.
    const float nameLeft = rightOf(Control(lblName)) + Helper::FormMarginX();
    name.setLeft(nameLeft);
    name.setWidth(rightOf(insertLabel) - nameLeft);
    Control content(txtContent);
    content.setTop(bottomOf(name) + kButtonGap);
    content.setWidth(insertLabel.Width().value_or(0));
    Control help(lblHelp);
    help.setWidth(insertLabel.Width().value_or(0));
    help.setTop(bottomOf(content) + Helper::FormMarginX());
    lblHelp->setCaption(
        QStringLiteral("Note that Inserts can also be pasted to the Main Edit Window from the "
                       "right-click menu and by using Ctrl-F1 to Ctrl-F10."));
    // The frame is closed below the help text once its wrapped height is known, so this has to
    // follow the caption above.
    frame.setHeight(bottomOf(help) + Helper::FormMarginX());

    const float column = rightOf(frame) + 2 * Helper::FormMarginX();
    for (QPushButton* button : {cmdOK, cmdCancel, cmdPaste, cmdAllow}) {
        Control(button).setLeft(column);
    }
    Control paste(cmdPaste);
    // Lines up the bottom of the Paste button with the bottom of the frame, so the frame's height
    // must be final.
    paste.setTop(bottomOf(frame) - paste.Height().value_or(0));
    StandardLayout(cmdOK, fraInsert);
}

// Ignores an index out of range. It does not refresh the boxes, even for the insert on display;
// LoadInsert does that.
void frmQuarn2011WebHelpInsert::AddInsert(qint32 Index, const QString& Name, const QString& Content)
{
    if (!validIndex(Index)) {
        return;
    }
    InsertNames[Index] = Name;
    InsertContents[Index] = Content;
    cmdInsert[Index]->setToolTip(Name);
}

void frmQuarn2011WebHelpInsert::LoadInsert(qint32 Index)
{
    if (!validIndex(Index)) {
        return;
    }
    for (qint32 index = 1; index <= InsertCount; ++index) {
        QFont font = cmdInsert[index]->font();
        // Bold marks the insert on display.
        font.setBold(index == Index);
        cmdInsert[index]->setFont(font);
    }
    fraInsert->setTitle(QStringLiteral("Insert - ") + QString::number(Index));
    // Refilling the boxes must store nothing into the insert shown before.
    ReturnPosition = 0;
    setContentText(InsertContents[Index]);
    txtName->setText(InsertNames[Index]);
    // From here on, edits in the boxes belong to this insert.
    ReturnPosition = Index;
    StopEditing();
    focusContent();
}

QString frmQuarn2011WebHelpInsert::GetInsert(qint32 Index) const
{
    // Includes what the user has typed so far, since edits are stored as they happen; an index out
    // of range gives an empty text.
    return validIndex(Index) ? InsertContents[Index] : QString();
}

QString frmQuarn2011WebHelpInsert::GetName(qint32 Index) const
{
    return validIndex(Index) ? InsertNames[Index] : QString();
}

void frmQuarn2011WebHelpInsert::cmdInsert_Click(qint32 Index)
{
    LoadInsert(Index);
}

void frmQuarn2011WebHelpInsert::txtName_Change()
{
    if (ReturnPosition > 0) {
        InsertNames[ReturnPosition] = txtName->text();
        cmdInsert[ReturnPosition]->setToolTip(txtName->text());
    }
}

void frmQuarn2011WebHelpInsert::txtContent_Change()
{
    // Skips the refill in LoadInsert, which sets the position to 0 while the boxes change.
    if (ReturnPosition > 0) {
        InsertContents[ReturnPosition] = ContentText();
    }
}

void frmQuarn2011WebHelpInsert::cmdPaste_Click()
{
    txtName->setFocus();
    // Asked before anything is replaced; a refusal leaves the content as it was, with the focus
    // already in the name box.
    if (!OverwriteConfirmed()) {
        return;
    }
    setContentText(SelectedText);
}
