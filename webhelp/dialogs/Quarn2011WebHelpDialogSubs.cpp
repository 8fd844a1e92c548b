/*
 * Does the geometry, colour and list work that the dialog forms call on. The button helpers put
 * the focus into the box, work out a pop-up place with PopupPosition, run a chooser and write the
 * box only when something was chosen. The swatch helpers tie a colour box to a small picture, so
 * that each change or click ends in ColourSwatchShow. Positions and sizes are in twips, read and
 * written through Control, and a value a control does not have counts as 0. The list helpers
 * compare text without regard to case and expect rows added by ListAddSorted to be in that order
 * already.
 */
#include "webhelp/dialogs/Quarn2011WebHelpDialogSubs.h"

#include "platform/forms/Controls.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"
#include "webhelp/lib/Quarn2011WebHelpHelperSubs.h"
#include "webhelp/lib/Quarn2011WebHelpSubs.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace Quarn2011WebHelpDialogSubs {

namespace {

using platform::Control;
namespace Helper = Quarn2011WebHelpHelperSubs;

constexpr qint32 kPopupBelow = 120;
constexpr qint32 kPopupLeftOf = 1200;
constexpr qint32 kSwatchGap = 30;
constexpr qint32 kSwatchHeight = 60;
constexpr qint32 kInstructionGap = 120;

// A click into the colour box shows the swatch again, as a change does.
class SwatchClickFilter : public QObject {
public:
    // The box is the filter's parent, so the filter is deleted with it; the swatch is held by a
    // QPointer because it may be destroyed first.
    SwatchClickFilter(QLineEdit* box, platform::PictureBox* swatch) : QObject(box), m_swatch(swatch)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonRelease && m_swatch) {
            ColourSwatchShow(m_swatch, static_cast<QLineEdit*>(watched)->text());
        }
        // False lets the event go on to the box, which still has to place its cursor for the
        // click.
        return false;
    }

private:
    QPointer<platform::PictureBox> m_swatch;
};

} // namespace

void PopupPosition(const platform::Form& form, QWidget* button, bool ThroughFrame, qint32& Top,
                   qint32& Left)
{
    const Control control(button);
    const float height = control.Height().value_or(0);
    float top = 0;
    float left = 0;
    if (ThroughFrame) {
        top = float(Helper::ControlAbsoluteTop(button));
        left = float(Helper::ControlAbsoluteLeft(button));
    } else {
        top = float(form.Top()) + control.Top().value_or(0);
        left = float(form.Left()) + control.Left().value_or(0);
    }
    // For example, a button at 3000 that is 300 high, with a caption height of 285, gives Top
    // 3705; a left edge of 5000 gives Left 3800.
    Top = platform::roundToLong(top + height + Helper::CaptionHeight() + kPopupBelow);
    Left = platform::roundToLong(left - kPopupLeftOf);
}

void BoxRowPlace(QWidget* label, QWidget* box, QWidget* button)
{
    if (label != nullptr) {
        Helper::AlignLabel(label, box);
    }
    if (button != nullptr) {
        Control(button).setHeight(Control(box).Height().value_or(0));
    }
}

void InstructionFit(QWidget* label)
{
    Control instruction(label);
    const Control frame = instruction.Container();
    platform::Form* form = instruction.Parent();
    if (frame.isNull() || form == nullptr) {
        return;
    }
    // Sizing comes before the height is read below, since the overflow depends on the height of
    // the wrapped text.
    instruction.setAutoSize(true);
    const float top = instruction.Top().value_or(0);
    QList<Control> below;
    float next = std::numeric_limits<float>::max();
    for (const Control& control : form->controls()) {
        // Only controls that start lower than the label count; one beside it at the same top stays
        // where it is and does not limit the space.
        if (control.Container() == frame && !(control == instruction) &&
            control.Top().value_or(0) > top) {
            below.append(control);
            next = std::min(next, control.Top().value_or(0));
        }
    }
    // For example, a label at 240 that is 600 high, with the next control at 800, gives 240 + 600
    // + 120 - 800 = 160; the controls below and the frame's bottom edge then move by 160. With
    // enough room the result is 0 or less and nothing moves.
    const float overflow = top + instruction.Height().value_or(0) + kInstructionGap - next;
    if (below.isEmpty() || overflow <= 0) {
        return;
    }
    for (Control& control : below) {
        // Every control moves by the same amount, so the distances between the rows stay as
        // designed.
        control.setTop(control.Top().value_or(0) + overflow);
    }
    Control(frame).setHeight(frame.Height().value_or(0) + overflow);
}

void ColourSwatchPlace(platform::PictureBox* picColour, QLineEdit* txtColour)
{
    picColour->setBorderStyle(false);
    Control swatch(picColour);
    const Control box(txtColour);
    swatch.setTop(box.Top().value_or(0) + box.Height().value_or(0) + kSwatchGap);
    swatch.setHeight(kSwatchHeight);
    picColour->setAutoFillBackground(true);
    // The swatch is the context object of the connection, so the connection ends when the swatch
    // is destroyed and the captured pointer is not used after that.
    QObject::connect(txtColour, &QLineEdit::textChanged, picColour,
                     [picColour](const QString& text) { ColourSwatchShow(picColour, text); });
    txtColour->installEventFilter(new SwatchClickFilter(txtColour, picColour));
    // Text that was in the box before the connection was made raised no signal, so the first state
    // is shown here.
    ColourSwatchShow(picColour, txtColour->text());
}

void ColourSwatchShow(platform::PictureBox* picColour, const QString& text)
{
    if (text.isEmpty()) {
        picColour->setVisible(false);
        return;
    }
    const qint32 colour = Quarn2011WebHelpSubs::ColourNameToActual(text);
    // -1 means that the text names no colour, as happens while a name is still half typed; the
    // swatch then disappears until the text is complete.
    if (colour == -1) {
        picColour->setVisible(false);
        return;
    }
    QPalette palette = picColour->palette();
    // The lowest byte is red, the next green and the third blue: 0x0000FF becomes pure red and
    // 0xFF0000 pure blue.
    palette.setColor(QPalette::Window,
                     QColor(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF));
    picColour->setPalette(palette);
    picColour->setAutoFillBackground(true);
    picColour->setVisible(true);
}

void ColourButtonChoose(platform::Form& form, QWidget* button, QLineEdit* box)
{
    box->setFocus();
    qint32 top = 0;
    qint32 left = 0;
    PopupPosition(form, button, true, top, left);
    const qint32 colour = Helper::DialogColour(form.Icon(), top, left);
    // -1 is the result of a cancelled colour dialog. Setting the text also raises textChanged,
    // which updates a swatch tied to the box.
    if (colour != -1) {
        box->setText(Quarn2011WebHelpSubs::ColourActualToName(colour).toUpper());
    }
}

void BrowseButtonPlace(QWidget* button, QLineEdit* box)
{
    const Control buttonControl(button);
    Control boxControl(box);
    // A button at 3000 and a box at 120 give a width of 2880, so the two touch without
    // overlapping.
    boxControl.setWidth(buttonControl.Left().value_or(0) - boxControl.Left().value_or(0));
    Control(button).setHeight(boxControl.Height().value_or(0));
}

void FileButtonChoose(platform::Form& form, QWidget* button, QLineEdit* box, const QString& Caption,
                      const QString& Filter, const QString& InitDir, const QString& DirectoryRun)
{
    box->setFocus();
    qint32 top = 0;
    qint32 left = 0;
    PopupPosition(form, button, false, top, left);
    const QString chosen =
        Helper::DialogFileOpen(form.Icon(), Filter, top, left, DirectoryRun,
                               platform::trimBlanks(box->text()), Caption, InitDir, QString(), 1);
    if (!chosen.isEmpty()) {
        box->setText(chosen);
    }
}

QString LinkURL(const QString& URL, bool FullLink)
{
    if (URL.isEmpty() || FullLink || Helper::FileInternet(URL)) {
        return URL;
    }
    return Helper::FileName(URL);
}

// Closing tags are put in front of those already collected, so the nesting stays right: with both
// styles "x" becomes <B><I>x</I></B>. Options is appended to and not cleared, so the caller
// decides what it starts with.
QString TextBoldItalic(const QString& Text, bool Bold, bool Italic, QString& Options)
{
    QString start;
    QString end;
    if (Bold) {
        Options += QLatin1Char('B');
        start += QStringLiteral("<B>");
        end.prepend(QStringLiteral("</B>"));
    }
    if (Italic) {
        Options += QLatin1Char('I');
        start += QStringLiteral("<I>");
        end.prepend(QStringLiteral("</I>"));
    }
    return start + Text + end;
}

// Works in two passes, because a frame's new width depends on the widths its captions have already
// been given. The list of controls is taken once, while positions and widths are read afresh from
// each control.
void FitCaptions(platform::Form& form)
{
    const QList<Control> controls = form.controls();
    for (Control control : controls) {
        const platform::ControlKind kind = control.Kind();
        if (kind != platform::ControlKind::CheckBox &&
            kind != platform::ControlKind::OptionButton && kind != platform::ControlKind::Label) {
            continue;
        }
        const auto* label = qobject_cast<const QLabel*>(control.widget());
        // A label that sizes itself needs no help, and one that wraps grows downwards, so widening
        // it to a single line would be wrong.
        if (control.AutoSize().value_or(false) || (label != nullptr && label->wordWrap())) {
            continue;
        }
        const float needed =
            float(platform::Metrics::pixelsToTwipsX(control.widget()->sizeHint().width()));
        if (needed > control.Width().value_or(0)) {
            control.setWidth(needed);
        }
    }
    const float margin = float(Helper::FormMarginX());
    for (Control frame : controls) {
        if (frame.Kind() != platform::ControlKind::Frame) {
            continue;
        }
        const float width = frame.Width().value_or(0);
        float needed = width;
        for (const Control& inner : controls) {
            if (inner.Container() == frame) {
                needed =
                    qMax(needed, inner.Left().value_or(0) + inner.Width().value_or(0) + margin);
            }
        }
        if (needed <= width) {
            continue;
        }
        // The old right edge is kept from before the frame grows, because it decides which
        // neighbours stood right of it. A frame at 120 that grows from 3000 to 3400 moves the
        // controls of the same container at 3120 or beyond by 400.
        const float right = frame.Left().value_or(0) + width;
        const Control container = frame.Container();
        frame.setWidth(needed);
        for (Control other : controls) {
            if (!(other == frame) && other.Container() == container &&
                other.Left().value_or(0) >= right) {
                other.setLeft(other.Left().value_or(0) + needed - width);
            }
        }
    }
}

// A binary search that goes right on equality, so equal rows keep the order in which they were
// added. Adding "C" to a, c, c, e looks at row 2 (c, go right), then at row 3 (e, go left), and
// inserts at 3.
qint32 ListAddSorted(QListWidget* list, const QString& text, qint32 itemData)
{
    // The rows are sorted already: the new one goes after the last row not
    // greater than it.
    qint32 low = 0;
    qint32 high = qint32(list->count());
    while (low < high) {
        const qint32 middle = (low + high) / 2;
        if (platform::compareNoCase(list->item(middle)->text(), text) <= 0) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    auto* item = new QListWidgetItem(text);
    item->setData(Qt::UserRole, itemData);
    list->insertItem(low, item);
    return low;
}

qint32 ListSelectText(QListWidget* list, const QString& text)
{
    for (qint32 row = 0; row < list->count(); ++row) {
        if (platform::equalsNoCase(list->item(row)->text(), text)) {
            list->setCurrentRow(row);
            return row;
        }
    }
    return -1;
}

qint32 ListIndex(const QListWidget* list)
{
    // Not the current row: a press of the mouse makes its row current before
    // it selects it, an arrow key selects its row before it makes it current,
    // and Tab into the list makes a row current without selecting it.
    const QList<QListWidgetItem*> selected = list->selectedItems();
    // The order of the tests matters: constFirst needs a list that is not empty.
    return selected.isEmpty() ? -1 : qint32(list->row(selected.constFirst()));
}

QString ListText(const QListWidget* list)
{
    const qint32 row = ListIndex(list);
    return row >= 0 ? list->item(row)->text() : QString();
}

} // namespace Quarn2011WebHelpDialogSubs
