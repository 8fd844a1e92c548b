/*
 * Shows message boxes and the file, folder and colour choosers through Qt and translates between
 * the original platform's numbers and Qt's types. Callers fetch a backend with dialogBackend(),
 * which gives the installed one or else the Qt backend. Each method of the Qt backend has a create
 * function turn the request into a dialog that is not yet shown, runs it with exec(), and reads
 * the answer before the dialog object is destroyed. Whoever calls a create function owns the
 * dialog it returns. The installed backend is shared by the whole program through one plain
 * pointer, without a lock.
 */
#include "platform/forms/Dialogs.h"

#include "platform/forms/Metrics.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontMetrics>
#include <QMessageBox>

namespace platform {

namespace {

// The low four bits of the style choose the set; a value outside the table gives OK alone, so the
// list is never empty. The order matters, because createMessageBox picks the default button by its
// index here.
QList<QMessageBox::StandardButton> buttonsOf(qint32 style)
{
    switch (style & 0x0F) {
    case MessageBoxStyle::OKCancel:
        return {QMessageBox::Ok, QMessageBox::Cancel};
    case MessageBoxStyle::AbortRetryIgnore:
        return {QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    case MessageBoxStyle::YesNoCancel:
        return {QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
    case MessageBoxStyle::YesNo:
        return {QMessageBox::Yes, QMessageBox::No};
    case MessageBoxStyle::RetryCancel:
        return {QMessageBox::Retry, QMessageBox::Cancel};
    default:
        return {QMessageBox::Ok};
    }
}

// The icon is a number in bits 4 to 7, not a set of flags: Exclamation (48) is Critical (16) plus
// Question (32), so the masked value is compared whole.
QMessageBox::Icon iconOf(qint32 style)
{
    switch (style & 0xF0) {
    case MessageBoxStyle::Critical:
        return QMessageBox::Critical;
    case MessageBoxStyle::Question:
        return QMessageBox::Question;
    case MessageBoxStyle::Exclamation:
        return QMessageBox::Warning;
    case MessageBoxStyle::Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The 0 for a button without a result number lets messageBoxResult test the value and go on to its
// next source.
qint32 resultOf(QMessageBox::StandardButton button)
{
    switch (button) {
    case QMessageBox::Ok:
        return ResultOK;
    case QMessageBox::Cancel:
        return ResultCancel;
    case QMessageBox::Abort:
        return ResultAbort;
    case QMessageBox::Retry:
        return ResultRetry;
    case QMessageBox::Ignore:
        return ResultIgnore;
    case QMessageBox::Yes:
        return ResultYes;
    case QMessageBox::No:
        return ResultNo;
    default:
        return 0;
    }
}

// Qt sizes a message box to its text and counts its caption only as wide as
// the title-bar font draws it, with a little to spare. Window managers draw
// captions bold, beside an icon and three buttons, and shorten a caption that
// does not fit ("Quarn 20... wser Error"), so the box is made that wide.
class CaptionFitMessageBox final : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    bool event(QEvent* event) override
    {
        // Qt goes first because laying out may size the box anew from its text; the caption's
        // width is then applied to the outcome.
        const bool handled = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest) {
            fitCaption();
        }
        return handled;
    }
    void showEvent(QShowEvent* event) override
    {
        // Qt marks a widget visible before it sends the show event, so the visibility test in
        // fitCaption passes here.
        QMessageBox::showEvent(event);
        fitCaption();
    }
    void changeEvent(QEvent* event) override
    {
        QMessageBox::changeEvent(event);
        fitCaption();
    }

private:
    void fitCaption()
    {
        const int wanted = messageBoxCaptionWidth(windowTitle());
        // Only ever widens. Once the box has the wanted width the test fails, so the layout
        // request that the change itself may cause does not start another round. Fixing the width
        // moves the minimum and the maximum together, so an earlier, smaller maximum cannot hold
        // the box back.
        if (isVisible() && width() < wanted) {
            setFixedWidth(wanted);
        }
    }
};

// Runs before the dialog is shown: changing a window flag hides a window that is already visible.
// What the owner leaves unset keeps the dialog's own value.
void applyOwner(QWidget* dialog, const DialogOwner& owner)
{
    if (!owner.icon.isNull()) {
        dialog->setWindowIcon(owner.icon);
    }
    if (owner.topmost) {
        dialog->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    if (owner.position) {
        dialog->move(*owner.position);
    }
}

class QtDialogBackend : public DialogBackend {
public:
    qint32 messageBox(const MessageBoxRequest& request) override
    {
        std::unique_ptr<QMessageBox> box = createMessageBox(request);
        const int result = box->exec();
        return messageBoxResult(*box, result);
    }

    std::optional<QString> fileDialog(const FileDialogRequest& request) override
    {
        return runForPath(createFileDialog(request));
    }

    std::optional<qint32> colourDialog(const ColourDialogRequest& request) override
    {
        std::unique_ptr<QColorDialog> dialog = createColourDialog(request);
        if (dialog->exec() != QDialog::Accepted) {
            return std::nullopt;
        }
        const QColor colour = dialog->selectedColor();
        // Red goes in the lowest byte and alpha is dropped: red 255, green 128, blue 0 gives 255 +
        // 32768 = 33023.
        return qint32(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
    }

    std::optional<QString> folderDialog(const FolderDialogRequest& request) override
    {
        return runForPath(createFolderDialog(request));
    }

private:
    // Takes the dialog over, so it is destroyed on return, after the path has been copied out.
    // Acceptance with nothing selected counts as cancelled.
    static std::optional<QString> runForPath(std::unique_ptr<QFileDialog> dialog)
    {
        if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty()) {
            return std::nullopt;
        }
        return dialog->selectedFiles().constFirst();
    }
};

QtDialogBackend& qtBackend()
{
    static QtDialogBackend backend;
    return backend;
}

// Not owned and never deleted here, so an installed backend must live until another takes its
// place.
DialogBackend* g_backend = nullptr;

} // namespace

DialogBackend& dialogBackend()
{
    return g_backend ? *g_backend : qtBackend();
}

// The previous pointer is null if Qt's dialogs were in use, so passing the returned value back
// restores the earlier state in either case.
DialogBackend* setDialogBackend(DialogBackend* backend)
{
    DialogBackend* previous = g_backend;
    g_backend = backend;
    return previous;
}

QStringList fileDialogNameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // An empty filter splits into one empty part, which makes no pair, so the result is an empty
    // list and createFileDialog sets no filters.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& pattern : parts.at(i + 1).split(QLatin1Char(';'))) {
            const QString trimmed = pattern.trimmed();
            if (trimmed == QLatin1String("*.*")) {
                patterns.append(QStringLiteral("*"));
            } else if (!trimmed.isEmpty()) {
                patterns.append(trimmed);
            }
        }
        if (patterns.isEmpty()) {
            patterns.append(QStringLiteral("*"));
        }
        // The dialog hides the bracketed patterns and shows the description as written.
        result.append(parts.at(i) + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')'));
    }
    return result;
}

std::unique_ptr<QMessageBox> createMessageBox(const MessageBoxRequest& request)
{
    // Parented to the active window so that it stays above it, also above a
    // topmost one; modal to the whole application all the same.
    auto box = std::make_unique<CaptionFitMessageBox>(QApplication::activeWindow());
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowTitle(request.caption);
    box->setText(request.text);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(iconOf(request.style));
    const QList<QMessageBox::StandardButton> buttons = buttonsOf(request.style);
    QMessageBox::StandardButtons set;
    for (QMessageBox::StandardButton button : buttons) {
        set |= button;
    }
    box->setStandardButtons(set);
    // The flag set above loses the order, so the default is looked up in the list. Style 292
    // (YesNo 4 + Question 32 + DefaultButton2 256) gives index 1, the No button; DefaultButton3 on
    // the same box gives index 2, past the end, and falls back to Yes.
    const qsizetype defaultIndex = (request.style & 0xF00) / 256;
    box->setDefaultButton(buttons.value(defaultIndex, buttons.constFirst()));
    return box;
}

int messageBoxCaptionWidth(const QString& caption)
{
    if (caption.isEmpty()) {
        return 0;
    }
    // Qt gives the application's default font if none is set for this class.
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    // The icon and the three buttons, each about a caption high, with a gap
    // of one more on either side.
    const int button = Metrics::systemMetric(Metrics::SM_CYCAPTION);
    const int frame = Metrics::systemMetric(Metrics::SM_CXDLGFRAME);
    // With a caption 200 pixels wide, a caption height of 20 and a frame of 3, the width is 200 +
    // 120 + 6 = 326.
    return QFontMetrics(font).horizontalAdvance(caption) + 6 * button + 2 * frame;
}

// Tries the sources from the surest down: the clicked button, the code exec() returned, Cancel if
// the box has it, then the escape button set on the box. An OK-only box with no click, a code of 0
// and no escape button set passes through them all and ends as ResultOK.
qint32 messageBoxResult(const QMessageBox& box, int execResult)
{
    if (QAbstractButton* clicked = box.clickedButton()) {
        if (const qint32 result = resultOf(box.standardButton(clicked))) {
            return result;
        }
    }
    if (const qint32 result = resultOf(QMessageBox::StandardButton(execResult))) {
        return result;
    }
    if (box.standardButtons().testFlag(QMessageBox::Cancel)) {
        return ResultCancel;
    }
    if (const qint32 result = resultOf(box.standardButton(box.escapeButton()))) {
        return result;
    }
    return ResultOK;
}

std::unique_ptr<QFileDialog> createFileDialog(const FileDialogRequest& request)
{
    const bool save = request.mode == FileDialogRequest::Save;
    const QString title = request.title.isEmpty()
                              ? (save ? QStringLiteral("Save As") : QStringLiteral("Open"))
                              : request.title;
    auto dialog = std::make_unique<QFileDialog>(nullptr, title);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Neither dialog insists that the file exists, nor asks before replacing
    // one unless the caller wants it to.
    dialog->setFileMode(QFileDialog::AnyFile);
    dialog->setOption(QFileDialog::DontConfirmOverwrite, !(save && request.confirmOverwrite));
    const QStringList filters = fileDialogNameFilters(request.filter);
    if (!filters.isEmpty()) {
        dialog->setNameFilters(filters);
        // The request counts from 1 and the list from 0: of three filters, 3 selects the last,
        // while 0 or 4 selects the first.
        const qsizetype index = request.filterIndex >= 1 && request.filterIndex <= filters.size()
                                    ? request.filterIndex - 1
                                    : 0;
        dialog->selectNameFilter(filters.at(index));
    }
    if (!request.directory.isEmpty()) {
        dialog->setDirectory(request.directory);
    }
    // Comes after the folder is set, because a name without a path is taken within the dialog's
    // current folder.
    if (!request.fileName.isEmpty()) {
        dialog->selectFile(request.fileName);
    }
    QString suffix = request.defaultExt;
    // ".txt" and "txt" mean the same; "." alone becomes empty and sets no suffix.
    while (suffix.startsWith(QLatin1Char('.'))) {
        suffix.remove(0, 1);
    }
    if (!suffix.isEmpty()) {
        dialog->setDefaultSuffix(suffix);
    }
    applyOwner(dialog.get(), request.owner);
    return dialog;
}

std::unique_ptr<QFileDialog> createFolderDialog(const FolderDialogRequest& request)
{
    auto dialog = std::make_unique<QFileDialog>(nullptr, request.title);
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    // Qt heeds this option only in the Directory file mode, set next.
    dialog->setOption(QFileDialog::ShowDirsOnly);
    dialog->setFileMode(QFileDialog::Directory);
    if (!request.startFolder.isEmpty()) {
        dialog->setDirectory(request.startFolder);
    }
    applyOwner(dialog.get(), request.owner);
    return dialog;
}

std::unique_ptr<QColorDialog> createColourDialog(const ColourDialogRequest& request)
{
    auto dialog = std::make_unique<QColorDialog>();
    dialog->setOption(QColorDialog::DontUseNativeDialog);
    // A negative colour leaves Qt's own start colour. Otherwise the bytes are unpacked as
    // colourDialog packs them, so 33023 gives 255, 128, 0; bits above the third byte are ignored.
    if (request.colour >= 0) {
        dialog->setCurrentColor(QColor(request.colour & 0xFF, (request.colour >> 8) & 0xFF,
                                       (request.colour >> 16) & 0xFF));
    }
    applyOwner(dialog.get(), request.owner);
    return dialog;
}

} // namespace platform
