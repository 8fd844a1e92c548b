/*
 * Runs what the insert dialogs share: a content box that starts locked, a button that toggles the
 * lock, and an OK that hands the text back. The lock has no flag of its own; it is the read-only
 * state of the box's inner text view. createInsertControls has to run before the other methods,
 * because they use the pointers it fetches. Typing and setContentText both end in
 * txtContent_Change, which a derived form can override to follow the text.
 */
#include "webhelp/dialogs/InsertDialog.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/EditBox.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"

#include <QPlainTextEdit>
#include <QPushButton>

void InsertDialog::createInsertControls(std::span<const platform::ControlRow> rows)
{
    createDialogControls(rows);
    cmdPaste = controlWidget<QPushButton>(QStringLiteral("cmdPaste"));
    cmdAllow = controlWidget<QPushButton>(QStringLiteral("cmdAllow"));
    txtContent = controlWidget<platform::EditBox>(QStringLiteral("txtContent"));
    // The box's own view is where locking and typing happen.
    m_contentView = txtContent->findChild<QPlainTextEdit*>();
    m_contentView->setReadOnly(true);
    // While setContentText runs, the flag holds this signal back, because that method calls the
    // handler itself once the text is settled; without the test one set could run it more than
    // once.
    connect(m_contentView, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_settingContent) {
            txtContent_Change();
        }
    });
    connect(cmdAllow, &QPushButton::clicked, this, &InsertDialog::cmdAllow_Click);
    connect(cmdPaste, &QPushButton::clicked, this, &InsertDialog::cmdPaste_Click);
}

void InsertDialog::Form_Load()
{
    // Cleared on every load, so a dialog that closes without OK reports false.
    ReturnValue = false;
    DialogProtocol::Form_Load();
    cmdPaste->setText(QStringLiteral("Copy\r\nFrom\r\nEditor"));
}

void InsertDialog::Form_FirstActivate()
{
    cmdPaste->setEnabled(!SelectedText.isEmpty());
    OnTopRule();
}

bool InsertDialog::ContentLocked() const
{
    return m_contentView->isReadOnly();
}

void InsertDialog::AllowEditing()
{
    cmdAllow->setText(QStringLiteral("Stop\r\nEditing"));
    m_contentView->setReadOnly(false);
}

void InsertDialog::StopEditing()
{
    cmdAllow->setText(QStringLiteral("Allow\r\nEditing"));
    m_contentView->setReadOnly(true);
}

QString InsertDialog::ContentText() const
{
    return txtContent->Text();
}

void InsertDialog::setContentText(const QString& text)
{
    // The box settles its text only after Qt's change signal, so the
    // handler runs once the text reads back as set.
    m_settingContent = true;
    txtContent->setText(text);
    m_settingContent = false;
    txtContent_Change();
}

void InsertDialog::focusContent()
{
    m_contentView->setFocus();
}

bool InsertDialog::Confirmed(const QString& Question)
{
    using namespace platform::MessageBoxStyle;
    return Quarn2011WebHelpHelperSubs::MessageQuery(ProgramName, Question,
                                                    YesNo + DefaultButton2) != platform::ResultNo;
}

bool InsertDialog::OverwriteConfirmed()
{
    // An empty box has nothing to lose, so the question is skipped and the answer is true.
    return ContentText().isEmpty() ||
           Confirmed(QStringLiteral("Are You Sure You Want to Overwrite the Current Insert?"));
}

void InsertDialog::cmdAllow_Click()
{
    if (ContentLocked()) {
        AllowEditing();
    } else {
        StopEditing();
    }
    // The click took the focus to the button; typing can go on at once only if it goes back to the
    // view.
    focusContent();
}

void InsertDialog::cmdOK_Click()
{
    // The text is copied out before the dialog closes, exactly as the box holds it, with no
    // trimming.
    ReturnInsert = ContentText();
    ReturnValue = true;
    close();
}
