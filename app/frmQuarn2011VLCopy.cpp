/*
 * Shows a page in a browser of the window's own and turns the visible area into a picture for the
 * clipboard or the printer. CaptureBrowser works out the area from the shared settings, grabs it
 * and leaves it in picPicture, from where the copy and print handlers take it. CopyBusy ties the
 * steps together: CaptureBrowser sets it, captureEnd clears it, and in between the copy, address
 * and print buttons do nothing and the window refuses to close. The window's last rectangle goes
 * to the globals when it unloads.
 */
#include "app/frmQuarn2011VLCopy.h"

#include "app/Quarn2011TLGlobals.h"
#include "app/frmQuarn2011VLMargins.h"
#include "platform/runtime/Beep.h"
#include "platform/runtime/Runtime.h"
#include "platform/browser/AbstractBrowserComponent.h"
#include "platform/browser/PicturePrint.h"
#include "register/Quarn2011Register.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

using platform::Control;
using platform::ControlKind;
using platform::ControlRow;
namespace G = Quarn2011TLGlobals;

namespace {

// In twips. The buttons start at 120 and are 252 high, so they end at 372 and leave 108 free above
// the browser.
constexpr qint32 kBrowserTop = 480;
constexpr qint32 kDesignWidth = 8400;
constexpr qint32 kDesignHeight = 6000;

constexpr ControlRow kControls[] = {
    {ControlKind::CommandButton, "cmdCopy", "Copy", 120, 120, 852, 252, 0,
     "Copy the selected area to the clipboard."},
    {ControlKind::CommandButton, "cmdCopyURL", "Copy URL", 1080, 120, 975, 252, 1,
     "Copy the URL to the clipboard."},
    {ControlKind::CommandButton, "cmdPrint", "Print...", 2160, 120, 852, 252, 2,
     "Print the selected area."},
    {ControlKind::CommandButton, "cmdMargins", "Setup...", 3120, 120, 852, 252, 3,
     "Set margins, maximum size and copy options."},
    {ControlKind::PictureBox, "picPicture", "", 120, 480, 240, 240, -1, "", "",
     platform::Hidden | platform::AutoSize},
};

} // namespace

frmQuarn2011VLCopy::frmQuarn2011VLCopy(QWidget* parent) : platform::Form(parent)
{
    setObjectName(QStringLiteral("frmQuarn2011VLCopy"));
    setBorderStyle(BorderSizable);
    setWindowFlag(Qt::WindowMinMaxButtonsHint, true);
    setClientSize(kDesignWidth, kDesignHeight);
    createControls(kControls);
    cmdCopy = controlWidget<QPushButton>(QStringLiteral("cmdCopy"));
    cmdCopyURL = controlWidget<QPushButton>(QStringLiteral("cmdCopyURL"));
    cmdPrint = controlWidget<QPushButton>(QStringLiteral("cmdPrint"));
    cmdMargins = controlWidget<QPushButton>(QStringLiteral("cmdMargins"));
    picPicture = controlWidget<platform::PictureBox>(QStringLiteral("picPicture"));

    // The browser comes from a factory and not from the table, so it has to be named, registered
    // and put into the tab order by hand.
    brwBrowser = platform::createBrowserComponent(clientArea());
    brwBrowser->setObjectName(QStringLiteral("brwBrowser"));
    registerControl(brwBrowser, ControlKind::UserControl);
    Control browser(brwBrowser);
    browser.setLeft(120);
    browser.setTop(float(kBrowserTop));
    QWidget::setTabOrder(cmdMargins, brwBrowser);

    connect(cmdCopy, &QPushButton::clicked, this, &frmQuarn2011VLCopy::cmdCopy_Click);
    connect(cmdCopyURL, &QPushButton::clicked, this, &frmQuarn2011VLCopy::cmdCopyURL_Click);
    connect(cmdPrint, &QPushButton::clicked, this, &frmQuarn2011VLCopy::cmdPrint_Click);
    connect(cmdMargins, &QPushButton::clicked, this, &frmQuarn2011VLCopy::cmdMargins_Click);
}

QRect frmQuarn2011VLCopy::CaptureRect(const QSize& Browser, const CaptureSettings& Settings)
{
    // In 64 bits, so that margins near the Long limits cannot wrap round.
    const qint64 left = Settings.MarginLeft;
    const qint64 top = Settings.MarginTop;
    qint64 width = qint64(Browser.width()) - Settings.MarginLeft - Settings.MarginRight;
    qint64 height = qint64(Browser.height()) - Settings.MarginTop - Settings.MarginBottom;
    // The maximum cuts what the margins have left: a browser 800 wide with margins of 4 and 1
    // leaves 795, which a maximum of 300 cuts to 300, still starting at 4.
    if (Settings.MaxWidth > 0 && width > Settings.MaxWidth) {
        width = Settings.MaxWidth;
    }
    if (Settings.MaxHeight > 0 && height > Settings.MaxHeight) {
        height = Settings.MaxHeight;
    }
    if (width <= 0 || height <= 0 || left >= Browser.width() || top >= Browser.height()) {
        return QRect();
    }
    // A negative margin would reach past the browser: the area stays inside it.
    const qint64 x = std::max<qint64>(left, 0);
    const qint64 y = std::max<qint64>(top, 0);
    // The right edge is counted from the unclamped left margin. With a left margin of -10, no
    // right margin and a browser 800 wide, the width is 810 and the area runs from 0 to 800; with
    // a maximum of 300 it runs from 0 to 290.
    const qint64 right = std::min<qint64>(left + width, Browser.width());
    const qint64 bottom = std::min<qint64>(top + height, Browser.height());
    // The first test does not catch this case: a left margin of -400 with a maximum width of 300
    // puts the right edge at -100, left of the browser.
    if (right <= x || bottom <= y) {
        return QRect();
    }
    return QRect(int(x), int(y), int(right - x), int(bottom - y));
}

QSize frmQuarn2011VLCopy::PrintSize(qint32 Width, qint32 Height, qint32 PageWidth,
                                    qint32 PageHeight)
{
    // The empty size tells the caller that there is nothing to print, and the test also keeps the
    // divisions below from dividing by zero.
    if (Width <= 0 || Height <= 0 || PageWidth <= 0 || PageHeight <= 0) {
        return QSize();
    }
    double printWidth = PageWidth;
    // The picture is fitted to the page's width first, enlarged if need be. A picture of 800 x 600
    // on a page of 2000 x 1000 would be 1500 high, so the height becomes 1000 and the width 1333.
    // The products are formed as doubles and so cannot overflow a 32-bit integer.
    double printHeight = double(PageWidth) * Height / Width;
    if (PageHeight < printHeight) {
        printHeight = PageHeight;
        printWidth = double(PageHeight) * Width / Height;
    }
    return QSize(platform::roundToLong(printWidth), platform::roundToLong(printHeight));
}

void frmQuarn2011VLCopy::Form_Load()
{
    CopyBusy = false;
    brwBrowser->Navigate(QStringLiteral("about:blank"));
    picPicture->setVisible(false);
    picPicture->setAutoSize(true);
}

void frmQuarn2011VLCopy::Form_Resize()
{
    Control browser(brwBrowser);
    browser.setTop(float(kBrowserTop));
    browser.setLeft(float(FormMargin));
    // A window smaller than the gaps would give a negative size, so the browser shrinks to nothing
    // instead.
    browser.setWidth(float(std::max(0, ScaleWidth() - 2 * FormMargin)));
    browser.setHeight(float(std::max(0, ScaleHeight() - kBrowserTop - FormMargin)));
}

void frmQuarn2011VLCopy::Form_Unload(qint16& Cancel)
{
    // A capture still under way keeps the window, and its rectangle unsaved.
    if (CopyBusy) {
        Cancel = 1;
        return;
    }
    G::CopyWindowLeft = Left();
    G::CopyWindowTop = Top();
    G::CopyWindowWidth = Width();
    G::CopyWindowHeight = Height();
}

// Sets CopyBusy and leaves it set on both returns, so a caller has to reach captureEnd whether or
// not there was an area. Otherwise the buttons stay dead and the window cannot be closed.
bool frmQuarn2011VLCopy::CaptureBrowser(qint32& Width, qint32& Height)
{
    brwBrowser->setFocus();
    CopyBusy = true;
    const G::StartupSettings& settings = G::Settings;
    const QRect area =
        CaptureRect(brwBrowser->size(), {settings.CaptureMarginLeft, settings.CaptureMarginTop,
                                         settings.CaptureMarginRight, settings.CaptureMarginBottom,
                                         settings.CaptureMaxWidth, settings.CaptureMaxHeight});
    if (area.isEmpty()) {
        Width = 0;
        Height = 0;
        return false;
    }
    picPicture->setPicture(CaptureWindowRect(*brwBrowser, area));
    Width = area.width();
    Height = area.height();
    return true;
}

QPixmap frmQuarn2011VLCopy::CaptureWindowRect(QWidget& Window, const QRect& Rect)
{
    // The grab has the widget paint itself into a pixmap, and on a scaled screen that pixmap has
    // more pixels than Rect, hence the second step.
    return PictureFromBitmap(Window.grab(Rect), Rect.size());
}

QPixmap frmQuarn2011VLCopy::PictureFromBitmap(const QPixmap& Bitmap, const QSize& Size)
{
    // At a ratio of 2 an area of 300 x 200 arrives as 600 x 400 pixels and is scaled down to 300 x
    // 200. At a ratio of 1 the bitmap already fits and is returned without a loss of sharpness.
    if (Bitmap.size() == Size && Bitmap.devicePixelRatio() == 1.0) {
        return Bitmap;
    }
    QPixmap picture = Bitmap.scaled(Size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    picture.setDevicePixelRatio(1.0);
    return picture;
}

void frmQuarn2011VLCopy::cmdCopy_Click()
{
    if (CopyBusy) {
        return;
    }
    qint32 width = 0;
    qint32 height = 0;
    // With no area to capture the clipboard keeps its old content, but captureEnd still runs.
    if (CaptureBrowser(width, height)) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->clear();
        clipboard->setImage(picPicture->Picture().toImage());
    }
    captureEnd();
}

void frmQuarn2011VLCopy::cmdCopyURL_Click()
{
    if (CopyBusy) {
        return;
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(brwBrowser->LocationURL());
    // No capture was started here; the call is made for the beep and the focus.
    captureEnd();
}

void frmQuarn2011VLCopy::cmdPrint_Click()
{
    if (CopyBusy) {
        return;
    }
    qint32 width = 0;
    qint32 height = 0;
    if (CaptureBrowser(width, height)) {
        // Watches for the window being destroyed while the print runs, for example along with its
        // parent. After that no member may be touched, not even by captureEnd.
        const QPointer<frmQuarn2011VLCopy> self(this);
        // The print queue shows the page's title, as a print of the page does.
        const platform::PicturePrintResult printed = platform::printPicture(
            picPicture->Picture(),
            [width, height](const QSize& page) {
                return PrintSize(width, height, page.width(), page.height());
            },
            brwBrowser->LocationName());
        // The print waits with the event loop running.
        if (!self) {
            return;
        }
        if (!printed.Success && G::QZRegister != nullptr) {
            G::QZRegister->MessageError(printed.ErrorText);
        }
    }
    captureEnd();
}

void frmQuarn2011VLCopy::captureEnd()
{
    platform::Beep();
    brwBrowser->setFocus();
    // Cleared last, so the window stays locked until the work is done.
    CopyBusy = false;
}

void frmQuarn2011VLCopy::cmdMargins_Click()
{
    brwBrowser->setFocus();
    // The topic changes before the modal dialog opens, since exec returns only when it has closed.
    // The inner block destroys the dialog before the capture topic is shown again.
    emit HelpTopic(QStringLiteral("TL2003Margins"));
    {
        frmQuarn2011VLMargins margins(this);
        margins.setLeft(Left() + CaptionHeight);
        margins.setTop(Top() + CaptionHeight);
        margins.setIcon(Icon());
        margins.exec();
    }
    emit HelpTopic(QStringLiteral("TL2003Capture"));
}
