#pragma once

#include "platform/forms/Form.h"

#include <QPixmap>
#include <QRect>
#include <QSize>

class QPushButton;

namespace platform {
class AbstractBrowserComponent;
class PictureBox;
} // namespace platform

// "Copy Browser Window to Bitmap": a sizable window with a browser of its own
// under a row of four buttons. The user sizes the window and scrolls the page
// until the wanted area shows, then copies it to the clipboard as a bitmap,
// prints it on one page, copies the address, or sets the capture margins. A
// capture copies the browser's own pixels, less the margins and limited to
// the maximum size (section "Startup" of the program's settings).
class frmQuarn2011VLCopy : public platform::Form {
    Q_OBJECT

public:
    explicit frmQuarn2011VLCopy(QWidget* parent = nullptr);

    // Set by the opener before the window loads, in twips: the gap between the
    // browser and the window's inner left, right and bottom edges, and the
    // screen's sizable border and caption heights. The captures are taken
    // from the browser itself, so the border and caption enter only the
    // placing of the margins dialog.
    qint32 FormMargin = 0;
    qint32 SizableWidth = 0;
    qint32 CaptionHeight = 0;

    // The capture's rectangle in the browser's pixels: the margins left out at
    // the four edges, the width and height cut at the right and bottom to the
    // maxima when these are above 0, and nothing outside the browser. Empty
    // when the margins leave no area.
    struct CaptureSettings {
        qint32 MarginLeft = 0;
        qint32 MarginTop = 0;
        qint32 MarginRight = 0;
        qint32 MarginBottom = 0;
        qint32 MaxWidth = 0;
        qint32 MaxHeight = 0;
    };
    static QRect CaptureRect(const QSize& Browser, const CaptureSettings& Settings);
    // The printed size of a Width x Height picture on a page of PageWidth x
    // PageHeight units: the page's width, or its height where the width would
    // make the picture taller than the page, with the proportions kept.
    static QSize PrintSize(qint32 Width, qint32 Height, qint32 PageWidth, qint32 PageHeight);

    platform::AbstractBrowserComponent* brwBrowser = nullptr;
    QPushButton* cmdCopy = nullptr;
    QPushButton* cmdCopyURL = nullptr;
    QPushButton* cmdPrint = nullptr;
    QPushButton* cmdMargins = nullptr;
    // Holds the last picture captured.
    platform::PictureBox* picPicture = nullptr;

signals:
    // The help topic that fits what the window does now.
    void HelpTopic(const QString& Topic);

protected:
    void Form_Load() override;
    void Form_Resize() override;
    void Form_Unload(qint16& Cancel) override;

private:
    friend struct frmQuarn2011VLCopyTestAccess;

    // Captures the browser area into picPicture; false, with nothing
    // captured, when the margins leave no area.
    bool CaptureBrowser(qint32& Width, qint32& Height);
    // The rectangle of Window, in its own logical pixels, as a picture.
    static QPixmap CaptureWindowRect(QWidget& Window, const QRect& Rect);
    // A picture of Size pixels from a bitmap grabbed at the screen's device
    // pixel ratio, so that the size is the one the margins were counted in.
    static QPixmap PictureFromBitmap(const QPixmap& Bitmap, const QSize& Size);

    void cmdCopy_Click();
    void cmdCopyURL_Click();
    void cmdPrint_Click();
    void cmdMargins_Click();
    // The end of each capture button: the beep, the focus back in the
    // browser, and the window free to close again.
    void captureEnd();

    // True from the start of a capture until its copy or print has ended.
    bool CopyBusy = false;
};
