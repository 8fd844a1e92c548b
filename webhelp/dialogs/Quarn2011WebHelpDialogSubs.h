#pragma once

#include "webhelp/lib/Quarn2011WebHelpHTML.h"

#include <QString>
#include <QtGlobal>

class QLineEdit;
class QListWidget;
class QWidget;

namespace platform {
class Form;
class PictureBox;
} // namespace platform

// What the dialog forms share beyond their protocol: placing a pop-up dialog
// under the button that opens it, the colour swatch under a colour box and
// its "..." button, the "..." button of a URL box, the URL and the text
// style of a link, room for the captions, the attributes of the tags they
// write, and the lists.
//
// Lists: ListIndex is the selected row, whichever row is current; a form's
// Click handler of a list is connected to QListWidget::itemSelectionChanged,
// so that it runs on every change of the selected row, by the mouse, by the
// keys or from code, and not when Tab only makes a row current.
namespace Quarn2011WebHelpDialogSubs {

// Where a pop-up dialog opens under `button` of `form` (screen twips):
// Top = the button's top + its height + CaptionHeight + 120,
// Left = the button's left - 1200. With ThroughFrame the button's edges are
// ControlAbsoluteTop and ControlAbsoluteLeft (the frames that hold it
// counted); without, the form's edge plus the button's own, as some dialogs
// were designed. The caller still runs AdjustFormPosition on the pop-up.
void PopupPosition(const platform::Form& form, QWidget* button, bool ThroughFrame, qint32& Top,
                   qint32& Left);

// A row of a box: its label placed left of it and centred on it (AlignLabel
// with right alignment) and its "..." button given the box's height; either
// may be null.
void BoxRowPlace(QWidget* label, QWidget* box, QWidget* button);

// The instruction label at the top of a frame: it takes the height of its
// wrapped text, and when that ends less than 120 twips above the next
// control of its frame, every control below it and the frame's bottom edge
// move down by the difference, so that a longer text covers no row.
void InstructionFit(QWidget* label);

// Makes picColour the swatch of txtColour: borderless, 60 twips high,
// 30 twips under the box, and shown by ColourSwatchShow on every change of
// the box's text (also from code) and on every click into it.
void ColourSwatchPlace(platform::PictureBox* picColour, QLineEdit* txtColour);
// Shows the colour that `text` names (a colour name or "#rrggbb", blanks
// around it and letter case aside) as the swatch's background; hides the
// swatch for an empty text or one that names no colour. The text is not
// changed.
void ColourSwatchShow(platform::PictureBox* picColour, const QString& text);
// The "..." button of a colour box: the focus goes into `box`, the colour
// dialog opens with the form's icon under `button` (PopupPosition through
// the frame), and a chosen colour is written into the box as
// ColourActualToName in capitals ("RED", "#123456"); a cancel keeps the text.
void ColourButtonChoose(platform::Form& form, QWidget* button, QLineEdit* box);

// The "..." button beside a URL box: the focus goes into `box`, the
// open-file dialog opens with the form's icon under `button` (PopupPosition
// without the frames), titled Caption, with Filter at index 1, the box's text
// (trimmed) as file name and the start folder of DialogFileOpen: InitDir,
// else the file name's folder, else DirectoryRun. A chosen path replaces the
// box's text whole; a cancel keeps it.
// The "..." button's place beside its box: the box ends where the button
// begins, and the button is as high as the box.
void BrowseButtonPlace(QWidget* button, QLineEdit* box);
void FileButtonChoose(platform::Form& form, QWidget* button, QLineEdit* box, const QString& Caption,
                      const QString& Filter, const QString& InitDir, const QString& DirectoryRun);

// The URL that a link or an image tag gets: an Internet address (http,
// https, ftp, gopher) whole; any other non-empty URL cut to its file name
// (the text after its last "/" or "\") unless FullLink is set. Relative
// paths, "file:" URLs and web addresses without a scheme are cut too.
QString LinkURL(const QString& URL, bool FullLink);

// Text in <B> and then <I> as asked, and "B" and then "I" appended to
// Options for them.
QString TextBoldItalic(const QString& Text, bool Bold, bool Italic, QString& Options);

// The stand-in for the designed font can be wider than the captions were
// designed for. Each check box, option button and label that is not sized
// to its caption grows to it; a frame then grows to hold its controls with
// FormMarginX to spare on the right, and the controls that stood right of a
// frame that grew move right by as much. Run before the size rules, so that
// the form grows too; where every caption fits, nothing moves.
void FitCaptions(platform::Form& form);

// The attribute text of the HTML library, by the name the dialogs call it.
using Quarn2011WebHelpHTML::AttributeText;

// Adds a row to a sorted list at its place without regard to case (after
// the rows equal to it), with `itemData` as its Qt::UserRole data; returns
// the new row's index.
qint32 ListAddSorted(QListWidget* list, const QString& text, qint32 itemData = 0);
// Selects the first row equal to `text` without regard to case and returns
// its index; -1, and the selection unchanged, when no row is equal.
qint32 ListSelectText(QListWidget* list, const QString& text);
// The selected row, -1 when none is.
qint32 ListIndex(const QListWidget* list);
// The selected row's text, "" when no row is selected.
QString ListText(const QListWidget* list);

} // namespace Quarn2011WebHelpDialogSubs
