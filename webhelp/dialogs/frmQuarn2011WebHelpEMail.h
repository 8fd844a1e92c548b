#pragma once

#include "webhelp/dialogs/DialogHistory.h"
#include "webhelp/dialogs/DialogProtocol.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QListWidget;

namespace platform {
class Label;
}

// "E-Mail Address": a mailto link with its text in bold and italic, and
// optionally the whole link written by a script, so that the address does
// not stand in the page source in one piece. The caller fills the boxes and
// ticks the boxes of its option letters (EMailOptions); its history works as
// the link dialog's, with AddEMail. OK takes any input.
class frmQuarn2011WebHelpEMail : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpEMail(QWidget* owner = nullptr);

    // The address that stands in the link when the address box is empty, the
    // word that the editor's own e-mail skeleton uses, so that both read alike.
    static constexpr char PlaceholderAddress[] = "E-MailAddress";

    // Carried like the link dialog's; this dialog has no browse button.
    QString DirectoryFragment;
    QString DirectoryRun;

    // True after OK.
    bool ReturnValue = false;
    // The boxes, trimmed; plain also when the link is encoded.
    QString ReturnEMailAddress;
    QString ReturnEMailName;
    // EMailOptions: "E" encoded, "B" bold, "I" italic.
    QString ReturnEMailOptions;
    // <A HREF="mailto:address"><B><I>text</I></B></A>, the text being the
    // name, else the address; with "E" the script block that writes it.
    QString ReturnEMail;

    // A history entry, ignored when address and name are both empty or 50
    // entries are there.
    void AddEMail(const QString& Address, const QString& Name);

    QGroupBox* fraLink = nullptr;
    platform::Label* lblLink = nullptr;
    QLineEdit* txtEMail = nullptr;
    platform::Label* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    QCheckBox* chkEncode = nullptr;
    QGroupBox* fraPrevious = nullptr;
    QListWidget* lisPrevious = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
    void lisPrevious_Click();

    DialogHistory m_History;
};
