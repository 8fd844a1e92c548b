#pragma once

#include <QIcon>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QColorDialog;
class QFileDialog;
class QMessageBox;

// The standard dialogs of the platform: message boxes, file open and save,
// colour and folder choosers. Every caller goes through one backend, so that
// tests answer the dialogs without a person; the default backend shows Qt's
// dialogs (non-native file dialogs, so that they can be placed).
namespace platform {

// A message box style is a button set plus a default button plus an icon,
// with the original platform's values.
namespace MessageBoxStyle {
constexpr qint32 OKOnly = 0;
constexpr qint32 OKCancel = 1;
constexpr qint32 AbortRetryIgnore = 2;
constexpr qint32 YesNoCancel = 3;
constexpr qint32 YesNo = 4;
constexpr qint32 RetryCancel = 5;
constexpr qint32 Critical = 16;
constexpr qint32 Question = 32;
constexpr qint32 Exclamation = 48;
constexpr qint32 Information = 64;
constexpr qint32 DefaultButton1 = 0;
constexpr qint32 DefaultButton2 = 256;
constexpr qint32 DefaultButton3 = 512;
} // namespace MessageBoxStyle

// The button that closed a message box.
enum MessageBoxResult : qint32 {
    ResultOK = 1,
    ResultCancel = 2,
    ResultAbort = 3,
    ResultRetry = 4,
    ResultIgnore = 5,
    ResultYes = 6,
    ResultNo = 7,
};

// Where a dialog opens (screen pixels of its top left corner; none lets the
// platform choose), whether it stays above topmost windows, and its icon.
struct DialogOwner {
    std::optional<QPoint> position;
    bool topmost = false;
    QIcon icon;
};

struct MessageBoxRequest {
    QString text;
    QString caption;
    qint32 style = MessageBoxStyle::OKOnly;
};

struct FileDialogRequest {
    enum Mode { Open, Save };
    Mode mode = Open;
    QString title;      // "" gives "Open" or "Save As"
    QString filter;     // "description|patterns|...", patterns separated by ";"
    qint32 filterIndex = 1; // 1 = the first pair
    QString directory;  // start folder; "" lets the platform choose
    QString fileName;   // name shown in the name box
    QString defaultExt; // appended to a name typed without an extension
    // A save dialog asks before it gives the name of a file that exists.
    bool confirmOverwrite = false;
    DialogOwner owner;
};

struct ColourDialogRequest {
    qint32 colour = -1; // start colour, red in the lowest byte; -1 for none
    DialogOwner owner;
};

struct FolderDialogRequest {
    QString title;
    QString startFolder;
    DialogOwner owner;
};

class DialogBackend {
public:
    virtual ~DialogBackend() = default;
    // The MessageBoxResult of the button pressed.
    virtual qint32 messageBox(const MessageBoxRequest& request) = 0;
    // The chosen path; nullopt when the user cancelled.
    virtual std::optional<QString> fileDialog(const FileDialogRequest& request) = 0;
    // The chosen colour, red in the lowest byte; nullopt when cancelled.
    virtual std::optional<qint32> colourDialog(const ColourDialogRequest& request) = 0;
    // The chosen folder; nullopt when cancelled.
    virtual std::optional<QString> folderDialog(const FolderDialogRequest& request) = 0;
};

DialogBackend& dialogBackend();
// Installs a backend (the caller keeps it) and returns the one before it;
// nullptr returns to Qt's dialogs.
DialogBackend* setDialogBackend(DialogBackend* backend);

// The Qt side, open for tests of what the user would see.
// "All Files|*.*|Web|*.html; *.htm" becomes "All Files (*)", "Web (*.html *.htm)":
// "*.*" is every file, also one without a dot; an unpaired last part is dropped.
QStringList fileDialogNameFilters(const QString& filter);
// A message box at least messageBoxCaptionWidth of its caption wide, so that
// window managers show the caption whole.
std::unique_ptr<QMessageBox> createMessageBox(const MessageBoxRequest& request);
// The width in pixels that a window needs for the caption: the caption in
// bold beside the frame's icon and buttons.
int messageBoxCaptionWidth(const QString& caption);
// The MessageBoxResult of a closed box (Esc and the close box count as its escape button).
qint32 messageBoxResult(const QMessageBox& box, int execResult);
std::unique_ptr<QFileDialog> createFileDialog(const FileDialogRequest& request);
std::unique_ptr<QFileDialog> createFolderDialog(const FolderDialogRequest& request);
std::unique_ptr<QColorDialog> createColourDialog(const ColourDialogRequest& request);

} // namespace platform
