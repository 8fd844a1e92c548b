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

// "Image or Graphic": an image tag with its URL, alternative text, height,
// width and border, and a "..." button that picks a local image file. The
// caller fills the boxes, ticks chkFullLink for the option letter "F"
// (ImageOptions), and its history works as the link dialog's, with
// AddImage. OK takes any input; the sizes are written as typed.
class frmQuarn2011WebHelpImage : public DialogProtocol {
    Q_OBJECT

public:
    explicit frmQuarn2011WebHelpImage(QWidget* owner = nullptr);

    // In: the browse dialog's start folder; DirectoryRun when that and the
    // URL box are empty.
    QString DirectoryFragment;
    QString DirectoryRun;

    // True after OK.
    bool ReturnValue = false;
    // The URL as written into the tag (LinkURL of the trimmed box).
    QString ReturnImageURL;
    // The boxes, trimmed.
    QString ReturnImageName;
    QString ReturnImageHeight;
    QString ReturnImageWidth;
    QString ReturnImageBorder;
    // ImageOptions: "F" the full URL.
    QString ReturnImageOptions;
    // <IMG SRC="url" ALT=.. HEIGHT=.. WIDTH=.. BORDER=..>, each attribute only
    // where given; "image" stands for an empty URL.
    QString ReturnImage;

    // A history entry, ignored when URL and name are both empty or 50
    // entries are there.
    void AddImage(const QString& URL, const QString& Name);

    QGroupBox* fraFormat = nullptr;
    platform::Label* lblImage = nullptr;
    QLineEdit* txtImage = nullptr;
    QPushButton* cmdImage = nullptr;
    QCheckBox* chkFullLink = nullptr;
    platform::Label* lblName = nullptr;
    QLineEdit* txtName = nullptr;
    platform::Label* lblHeight = nullptr;
    QLineEdit* txtHeight = nullptr;
    platform::Label* lblWidth = nullptr;
    QLineEdit* txtWidth = nullptr;
    platform::Label* lblBorderWidth = nullptr;
    QLineEdit* txtBorderWidth = nullptr;
    QGroupBox* fraPrevious = nullptr;
    QListWidget* lisPrevious = nullptr;

protected:
    void Form_Load() override;

private:
    void cmdOK_Click() override;
    void cmdImage_Click();
    void lisPrevious_Click();

    DialogHistory m_History;
};
