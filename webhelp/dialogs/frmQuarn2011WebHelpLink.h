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

// "Link": a hyperlink with its URL, its text, an optional title and target,
// the text in bold and italic, and a "..." button that picks a local file
// as URL. The caller empties or fills the boxes, ticks the boxes of its
// option letters (LinkOptions) and, with a history, shows fraPrevious, adds
// the entries with AddLink, sets the list's tab stops and makes the form
// tall enough for the frame. OK takes any input.
class frmQuarn2011WebHelpLink : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpLink(QWidget* owner = nullptr);

    // In: the browse dialog's start folder; DirectoryRun when that and the
    // URL box are empty.
    QString DirectoryFragment;
    QString DirectoryRun;

    // True after OK.
    bool ReturnValue = false;
    // The URL as written into the link (LinkURL of the trimmed box).
    QString ReturnLinkURL;
    // The boxes, trimmed.
    QString ReturnLinkName;
    QString ReturnLinkTarget;
    QString ReturnLinkTitle;
    // LinkOptions: "F" the full URL, "B" bold, "I" italic.
    QString ReturnLinkOptions;
    // <A HREF="url" TARGET="t" TITLE="ti"><B><I>name</I></B></A>; "url"
    // stands for an empty URL, TARGET and TITLE only where given.
    QString ReturnLink;

    // A history entry, ignored when URL and name are both empty or 50
    // entries are there.
    void AddLink(const QString& URL, const QString& Name, const QString& Title,
                 const QString& Target);

    QGroupBox* fraLink = nullptr;
    platform::Label* lblLink = nullptr;
    QLineEdit* txtLink = nullptr;
    QPushButton* cmdLink = nullptr;
    QCheckBox* chkFullLink = nullptr;
    platform::Label* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    QCheckBox* chkBold = nullptr;
    QCheckBox* chkItalic = nullptr;
    platform::Label* lblTitle = nullptr;
    QLineEdit* txtTitle = nullptr;
    platform::Label* lblTarget = nullptr;
    QLineEdit* txtTarget = nullptr;
    QGroupBox* fraPrevious = nullptr;
    QListWidget* lisPrevious = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
    void cmdLink_Click();
    void lisPrevious_Click();

    DialogHistory m_History;
};
