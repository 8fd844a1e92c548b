/*
 * Gives widgets, menu actions and forms one common set of properties, with places and sizes in
 * twips, and builds widgets from table rows. createControlWidget makes the Qt widget, stores its
 * ControlKind on it and sets the rest through a Control. Control finds the kind with kindOf and
 * answers std::nullopt or false where the object lacks the property. State that Qt has no place
 * for, such as the twips last written or the lock of a combo box, sits in dynamic properties on
 * the object, so that separate Control values for one object agree. Label and PictureBox size
 * themselves, and Line paints from its end points.
 */
#include "platform/forms/Controls.h"

#include "platform/forms/EditBox.h"
#include "platform/forms/Form.h"
#include "platform/forms/Metrics.h"
#include "platform/runtime/Runtime.h"
#include "platform/forms/TwipsMemo.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QResizeEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTextEdit>

#include <algorithm>
#include <array>
#include <iterator>

namespace platform {

namespace {

// Read first by kindOf, ahead of its tests of the class.
constexpr char kKindProperty[] = "quarnKind";
// Holds a GeometryMemo: the twips last written on each axis, which whole pixels cannot give back.
constexpr char kTwipsProperty[] = "quarnTwips";
// Used for combo boxes only. That the property exists at all also tells setLocked that the
// LockFilter is already installed.
constexpr char kLockedProperty[] = "quarnLocked";
// Used for a plain QLabel only; Label and PictureBox keep the setting in a member.
constexpr char kAutoSizeProperty[] = "quarnAutoSize";
// The kind is kept beside the cursor because the cursor does not identify it: 5 and 15 share a
// shape, and 0, 4 and 99 have none.
constexpr char kMousePointerProperty[] = "quarnMousePointer";

// The mouse-pointer kinds the platform knows and the Qt cursor of each; the
// default (0), the icon (4) and the custom pointer (99) have none.
struct MousePointerRow {
    qint16 kind;
    // Without a value setMousePointer unsets the cursor, and the widget then shows the one of its
    // parent.
    std::optional<Qt::CursorShape> cursor;
};
constexpr MousePointerRow kMousePointers[] = {
    {0, std::nullopt},         {1, Qt::ArrowCursor},    {2, Qt::CrossCursor},
    {3, Qt::IBeamCursor},      {4, std::nullopt},       {5, Qt::SizeAllCursor},
    {6, Qt::SizeBDiagCursor},  {7, Qt::SizeVerCursor},  {8, Qt::SizeFDiagCursor},
    {9, Qt::SizeHorCursor},    {10, Qt::UpArrowCursor}, {11, Qt::WaitCursor},
    {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},    {14, Qt::WhatsThisCursor},
    {15, Qt::SizeAllCursor},   {99, std::nullopt},
};

// The values are also the indexes into GeometryMemo, so their order and the array's size of four
// belong together.
enum Axis { AxisLeft, AxisTop, AxisWidth, AxisHeight };
using GeometryMemo = std::array<detail::TwipsMemo, 4>;

// The twips of one pixel along the axis; the horizontal and the vertical scale are asked for
// separately because they may differ.
double scaleOf(Axis axis)
{
    return (axis == AxisLeft || axis == AxisWidth) ? Metrics::twipsPerPixelX()
                                                    : Metrics::twipsPerPixelY();
}

// Left and top are relative to the parent widget, as Qt gives them.
int pixelsOf(const QWidget* widget, Axis axis)
{
    switch (axis) {
    case AxisLeft:
        return widget->x();
    case AxisTop:
        return widget->y();
    case AxisWidth:
        return widget->width();
    case AxisHeight:
        return widget->height();
    }
    // Reached only by a value outside the enum, since each axis returns above.
    return 0;
}

// Returns the twips that were written as long as the widget still has the pixels they led to, and
// otherwise converts the real pixels. At 15 twips a pixel a width of 1000 twips is 66.67 pixels;
// no whole number of pixels gives 1000 back, but the memo does. A widget without the property
// yields a default memo.
float readAxis(const QWidget* widget, Axis axis)
{
    const GeometryMemo memo = widget->property(kTwipsProperty).value<GeometryMemo>();
    return float(memo[axis].read(pixelsOf(widget, axis), scaleOf(axis)));
}

// Changes one axis, leaves the other three as they are and records the twips for readAxis. Returns
// false, with nothing changed, for a negative width or height; a negative left or top is a valid
// place outside the container's corner.
bool writeAxis(QWidget* widget, Axis axis, float twips)
{
    if ((axis == AxisWidth || axis == AxisHeight) && twips < 0) {
        return false;
    }
    const double scale = scaleOf(axis);
    const int pixels = (axis == AxisLeft || axis == AxisWidth) ? Metrics::twipsToPixelsX(twips)
                                                               : Metrics::twipsToPixelsY(twips);
    // Works on the whole rectangle: moveLeft and moveTop keep the size, while setWidth and
    // setHeight keep the top left corner.
    QRect geometry = widget->geometry();
    switch (axis) {
    case AxisLeft:
        geometry.moveLeft(pixels);
        break;
    case AxisTop:
        geometry.moveTop(pixels);
        break;
    case AxisWidth:
        geometry.setWidth(pixels);
        break;
    case AxisHeight:
        geometry.setHeight(pixels);
        break;
    }
    // Read the memo before moving: the move of one axis must not lose the others.
    GeometryMemo memo = widget->property(kTwipsProperty).value<GeometryMemo>();
    widget->setGeometry(geometry);
    // The memo holds the pixels asked for: should a handler have changed the
    // size meanwhile, the memo no longer matches and the real size is read.
    memo[axis].write(twips, pixels, scale);
    // The four axes share one property, so the whole array goes back, with the other three entries
    // as they were read.
    widget->setProperty(kTwipsProperty, QVariant::fromValue(memo));
    if (auto* label = qobject_cast<Label*>(widget);
        label && axis == AxisWidth && label->wordWrap()) {
        // Also while the form is hidden, when no resize event comes.
        label->refreshAutoSize();
    }
    return true;
}

// Text boxes and combo boxes have no caption here, although createControlWidget puts the row's
// caption into them as their first text. A new kind has none until it is listed.
bool hasCaption(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::Frame:
    case ControlKind::Label:
    case ControlKind::MenuItem:
    case ControlKind::Form:
        return true;
    default:
        return false;
    }
}

// Lists the kinds without a font, so a new kind has one unless it is added here. A Form counts as
// having one.
bool hasFont(ControlKind kind)
{
    switch (kind) {
    case ControlKind::None:
    case ControlKind::MenuItem:
    case ControlKind::Image:
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
    case ControlKind::Line:
        return false;
    default:
        return true;
    }
}

// Lists the kinds with a tab stop; for all others TabStop is std::nullopt and setTabStop does
// nothing and returns false.
bool hasTabStop(ControlKind kind)
{
    switch (kind) {
    case ControlKind::CommandButton:
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
    case ControlKind::TextBox:
    case ControlKind::RichTextBox:
    case ControlKind::PictureBox:
    case ControlKind::ListBox:
    case ControlKind::ComboBox:
    case ControlKind::Grid:
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar:
        return true;
    default:
        return false;
    }
}

bool hasToolTip(ControlKind kind)
{
    switch (kind) {
    case ControlKind::None:
    case ControlKind::MenuItem:
    case ControlKind::Line:
    case ControlKind::Form:
        return false;
    default:
        return true;
    }
}

// The kinds whose place is the geometry of a widget in its container. A Line is placed by its end
// points through setLine, and a Form has its own branch in readGeometry and writeGeometry.
bool hasGeometry(ControlKind kind)
{
    return kind != ControlKind::None && kind != ControlKind::MenuItem &&
           kind != ControlKind::Line && kind != ControlKind::Form;
}

// A form's outer frame, or a control's place in its container.
std::optional<float> readGeometry(QObject* object, Axis axis)
{
    const ControlKind kind = kindOf(object);
    if (kind == ControlKind::Form) {
        const auto* form = static_cast<const Form*>(object);
        switch (axis) {
        case AxisLeft:
            return float(form->Left());
        case AxisTop:
            return float(form->Top());
        case AxisWidth:
            return float(form->Width());
        case AxisHeight:
            return float(form->Height());
        }
    }
    if (!hasGeometry(kind)) {
        return std::nullopt;
    }
    // The cast relies on hasGeometry letting through only kinds that belong to widgets.
    return readAxis(static_cast<QWidget*>(object), axis);
}

// Writes a Form through its own setters and any other kind through writeAxis. Both paths refuse a
// negative width or height and accept a negative left or top.
bool writeGeometry(QObject* object, Axis axis, float twips)
{
    const ControlKind kind = kindOf(object);
    if (kind == ControlKind::Form) {
        auto* form = static_cast<Form*>(object);
        // Form is given whole twips, so a fraction is rounded away here; writeAxis keeps it in the
        // memo.
        const qint32 value = roundToLong(twips);
        switch (axis) {
        case AxisLeft:
            form->setLeft(value);
            return true;
        case AxisTop:
            form->setTop(value);
            return true;
        case AxisWidth:
        case AxisHeight:
            if (twips < 0) {
                return false;
            }
            axis == AxisWidth ? form->setWidth(value) : form->setHeight(value);
            return true;
        }
    }
    return hasGeometry(kind) && writeAxis(static_cast<QWidget*>(object), axis, twips);
}

// The widget that takes the focus for `widget`: Qt's tab order passes over a
// widget with a focus proxy and stops at the proxy.
QWidget* focusTarget(QWidget* widget)
{
    // A proxy can have a proxy of its own, so the chain is followed to its end. A null widget
    // comes back as null, which the callers test for.
    while (widget != nullptr && widget->focusProxy() != nullptr) {
        widget = widget->focusProxy();
    }
    return widget;
}

// Swallows the user's input on a locked combo box; code may still change it.
class LockFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // The property is read at each event, so unlocking needs no removal of the filter. Returning
    // true stops the event before the combo box sees it; other events, such as painting and focus
    // changes, pass.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->property(kLockedProperty).toBool()) {
            return false;
        }
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

// Drops the typed characters other than the digits and Backspace.
class DigitsOnlyFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) {
            return QObject::eventFilter(watched, event);
        }
        const auto* key = static_cast<QKeyEvent*>(event);
        // Chords with Ctrl, Alt or Meta pass, so that shortcuts such as Ctrl+C still reach the
        // box.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) {
            return false;
        }
        // These keys may carry text, a control character, and would be dropped by the digit test
        // below; they have to pass for editing, for moving the focus and for the form's default
        // and cancel handling.
        switch (key->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Escape:
            return false;
        default:
            break;
        }
        const QString text = key->text();
        // Keys without text, such as the arrows, type nothing and pass.
        if (text.isEmpty()) {
            return false;
        }
        // isDigit also accepts the digits of other scripts, such as U+0663; the bound of 128
        // leaves only 0 to 9.
        const bool digit = text.size() == 1 && text.at(0).isDigit() && text.at(0).unicode() < 128;
        return !digit;
    }
};

} // namespace

// The stored kind wins; without one the class decides, and None stands for null and for classes
// that match no test. The order of the tests matters where one class derives from another: Image
// is a QLabel and has to be tested before it, or it would be reported as a Label.
ControlKind kindOf(const QObject* object)
{
    if (object == nullptr) {
        return ControlKind::None;
    }
    const QVariant stored = object->property(kKindProperty);
    if (stored.isValid()) {
        return ControlKind(stored.toInt());
    }
    if (qobject_cast<const Form*>(object)) {
        return ControlKind::Form;
    }
    if (qobject_cast<const QAction*>(object)) {
        return ControlKind::MenuItem;
    }
    if (qobject_cast<const QPushButton*>(object)) {
        return ControlKind::CommandButton;
    }
    if (qobject_cast<const QCheckBox*>(object)) {
        return ControlKind::CheckBox;
    }
    if (qobject_cast<const QRadioButton*>(object)) {
        return ControlKind::OptionButton;
    }
    if (qobject_cast<const QGroupBox*>(object)) {
        return ControlKind::Frame;
    }
    if (qobject_cast<const Image*>(object)) {
        return ControlKind::Image;
    }
    if (qobject_cast<const PictureBox*>(object)) {
        return ControlKind::PictureBox;
    }
    if (qobject_cast<const Line*>(object)) {
        return ControlKind::Line;
    }
    if (qobject_cast<const QLabel*>(object)) {
        return ControlKind::Label;
    }
    if (qobject_cast<const EditBox*>(object)) {
        return ControlKind::RichTextBox;
    }
    if (qobject_cast<const QLineEdit*>(object) || qobject_cast<const QPlainTextEdit*>(object) ||
        qobject_cast<const QTextEdit*>(object)) {
        return ControlKind::TextBox;
    }
    if (qobject_cast<const QComboBox*>(object)) {
        return ControlKind::ComboBox;
    }
    // Tests the view classes, so that QListWidget and QTableWidget, which derive from QListView
    // and QTableView, match as well.
    if (qobject_cast<const QListView*>(object)) {
        return ControlKind::ListBox;
    }
    if (qobject_cast<const QTableView*>(object)) {
        return ControlKind::Grid;
    }
    if (const auto* bar = qobject_cast<const QScrollBar*>(object)) {
        return bar->orientation() == Qt::Horizontal ? ControlKind::HScrollBar
                                                    : ControlKind::VScrollBar;
    }
    return ControlKind::None;
}

// The kind has to fit the object's class: readGeometry, Caption and other functions here choose a
// static_cast by it.
void detail::setControlKind(QObject* object, ControlKind kind)
{
    object->setProperty(kKindProperty, int(kind));
}

Control::Control(QObject* object) : m_object(object) {}

// Null for a menu action, which is no widget, as well as for a null object; the widget properties
// then answer std::nullopt or false.
QWidget* Control::widget() const
{
    return qobject_cast<QWidget*>(m_object.data());
}

ControlKind Control::Kind() const
{
    return kindOf(m_object.data());
}

QString Control::Name() const
{
    return m_object ? m_object->objectName() : QString();
}

// A widget's form is its top-level window, or null if that window is no Form. A menu action has no
// window, so its chain of QObject parents is searched, starting with the object itself.
Form* Control::Parent() const
{
    if (QWidget* w = widget()) {
        return qobject_cast<Form*>(w->window());
    }
    for (QObject* o = m_object.data(); o != nullptr; o = o->parent()) {
        if (auto* form = qobject_cast<Form*>(o)) {
            return form;
        }
    }
    return nullptr;
}

// Walks up past parents that are not containers in this sense, such as helper widgets in between,
// to the nearest Frame, PictureBox or Form. Returns an empty Control for menu items, for forms and
// when there is no such parent.
Control Control::Container() const
{
    const ControlKind kind = Kind();
    if (kind == ControlKind::MenuItem || kind == ControlKind::Form) {
        return {};
    }
    QWidget* w = widget();
    if (w == nullptr) {
        return {};
    }
    for (QWidget* up = w->parentWidget(); up != nullptr; up = up->parentWidget()) {
        const ControlKind upKind = kindOf(up);
        if (upKind == ControlKind::Frame || upKind == ControlKind::PictureBox ||
            upKind == ControlKind::Form) {
            return Control(up);
        }
    }
    return {};
}

std::optional<QString> Control::Caption() const
{
    const ControlKind kind = Kind();
    if (!hasCaption(kind)) {
        return std::nullopt;
    }
    QObject* o = m_object.data();
    switch (kind) {
    case ControlKind::MenuItem:
        return static_cast<QAction*>(o)->text();
    case ControlKind::Frame:
        return static_cast<QGroupBox*>(o)->title();
    case ControlKind::Label:
        return static_cast<QLabel*>(o)->text();
    case ControlKind::Form:
        return static_cast<Form*>(o)->Caption();
    // The three button kinds share QAbstractButton. Its cast is checked, so an object whose stored
    // kind does not match gives std::nullopt.
    default:
        if (auto* button = qobject_cast<QAbstractButton*>(o)) {
            return button->text();
        }
        return std::nullopt;
    }
}

bool Control::setCaption(const QString& caption)
{
    const ControlKind kind = Kind();
    if (!hasCaption(kind)) {
        return false;
    }
    QObject* o = m_object.data();
    switch (kind) {
    case ControlKind::MenuItem:
        static_cast<QAction*>(o)->setText(caption);
        return true;
    case ControlKind::Frame:
        static_cast<QGroupBox*>(o)->setTitle(caption);
        return true;
    case ControlKind::Label:
        // A Label refits itself after the change. A plain QLabel cannot, so its dynamic property
        // decides whether it is resized here.
        if (auto* label = qobject_cast<Label*>(o)) {
            label->setCaption(caption);
        } else {
            static_cast<QLabel*>(o)->setText(caption);
            if (o->property(kAutoSizeProperty).toBool()) {
                static_cast<QLabel*>(o)->adjustSize();
            }
        }
        return true;
    case ControlKind::Form:
        static_cast<Form*>(o)->setCaption(caption);
        return true;
    default:
        if (auto* button = qobject_cast<QAbstractButton*>(o)) {
            button->setText(caption);
            return true;
        }
        return false;
    }
}

std::optional<QFont> Control::Font() const
{
    QWidget* w = widget();
    if (w == nullptr || !hasFont(Kind())) {
        return std::nullopt;
    }
    return w->font();
}

bool Control::setFont(const QFont& font)
{
    QWidget* w = widget();
    if (w == nullptr || !hasFont(Kind())) {
        return false;
    }
    w->setFont(font);
    return true;
}

// Asks the widget that really takes the focus, since the policy of a widget with a focus proxy
// does not decide where Tab stops. The test is for the Tab bit: StrongFocus contains it,
// ClickFocus does not.
std::optional<bool> Control::TabStop() const
{
    QWidget* w = focusTarget(widget());
    if (w == nullptr || !hasTabStop(Kind())) {
        return std::nullopt;
    }
    return (w->focusPolicy() & Qt::TabFocus) != 0;
}

bool Control::setTabStop(bool on)
{
    QWidget* w = focusTarget(widget());
    if (w == nullptr || !hasTabStop(Kind())) {
        return false;
    }
    // Without a tab stop a control still takes the focus when clicked.
    w->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
    return true;
}

// Goes by the Qt class and not by Kind(). The text classes use their read-only state, while a
// combo box has none and uses the property, which reads as false until setLocked was called.
std::optional<bool> Control::Locked() const
{
    QObject* o = m_object.data();
    if (auto* line = qobject_cast<QLineEdit*>(o)) {
        return line->isReadOnly();
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(o)) {
        return plain->isReadOnly();
    }
    if (auto* rich = qobject_cast<QTextEdit*>(o)) {
        return rich->isReadOnly();
    }
    if (qobject_cast<QComboBox*>(o)) {
        return o->property(kLockedProperty).toBool();
    }
    return std::nullopt;
}

bool Control::setLocked(bool on)
{
    QObject* o = m_object.data();
    if (auto* line = qobject_cast<QLineEdit*>(o)) {
        line->setReadOnly(on);
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(o)) {
        plain->setReadOnly(on);
        return true;
    }
    if (auto* rich = qobject_cast<QTextEdit*>(o)) {
        rich->setReadOnly(on);
        return true;
    }
    if (auto* combo = qobject_cast<QComboBox*>(o)) {
        // The property is still invalid on the first call only, so repeated calls do not stack up
        // filters. The combo box owns the filter and deletes it.
        if (!combo->property(kLockedProperty).isValid()) {
            combo->installEventFilter(new LockFilter(combo));
        }
        combo->setProperty(kLockedProperty, on);
        // Clicks in the edit field go to the line edit and not to the combo box that the filter
        // watches, so it is made read-only as well.
        if (combo->lineEdit()) {
            combo->lineEdit()->setReadOnly(on);
        }
        return true;
    }
    return false;
}

std::optional<bool> Control::AutoSize() const
{
    QObject* o = m_object.data();
    if (auto* label = qobject_cast<Label*>(o)) {
        return label->AutoSize();
    }
    if (auto* picture = qobject_cast<PictureBox*>(o)) {
        return picture->AutoSize();
    }
    if (Kind() == ControlKind::Label) {
        return o->property(kAutoSizeProperty).toBool();
    }
    return std::nullopt;
}

// Switching it on fits the control at once; switching it off leaves the control at the size it
// has.
bool Control::setAutoSize(bool on)
{
    QObject* o = m_object.data();
    if (auto* label = qobject_cast<Label*>(o)) {
        label->setAutoSize(on);
        return true;
    }
    if (auto* picture = qobject_cast<PictureBox*>(o)) {
        picture->setAutoSize(on);
        return true;
    }
    if (Kind() == ControlKind::Label) {
        o->setProperty(kAutoSizeProperty, on);
        if (on) {
            static_cast<QLabel*>(o)->adjustSize();
        }
        return true;
    }
    return false;
}

std::optional<QString> Control::ToolTipText() const
{
    QWidget* w = widget();
    if (w == nullptr || !hasToolTip(Kind())) {
        return std::nullopt;
    }
    return w->toolTip();
}

bool Control::setToolTipText(const QString& text)
{
    QWidget* w = widget();
    if (w == nullptr || !hasToolTip(Kind())) {
        return false;
    }
    w->setToolTip(text);
    return true;
}

std::optional<bool> Control::Visible() const
{
    if (auto* action = qobject_cast<QAction*>(m_object.data())) {
        return action->isVisible();
    }
    if (QWidget* w = widget()) {
        // What was set, as the original reports it, also while the form is hidden.
        return Kind() == ControlKind::Form ? w->isVisible() : !w->isHidden();
    }
    return std::nullopt;
}

bool Control::setVisible(bool on)
{
    if (auto* action = qobject_cast<QAction*>(m_object.data())) {
        action->setVisible(on);
        return true;
    }
    if (QWidget* w = widget()) {
        w->setVisible(on);
        return true;
    }
    return false;
}

// Qt also counts a widget as disabled while one of its ancestors is, so a control in a disabled
// Frame reports false even after setEnabled(true). Visible differs: for a control it reports the
// control's own setting.
std::optional<bool> Control::Enabled() const
{
    if (auto* action = qobject_cast<QAction*>(m_object.data())) {
        return action->isEnabled();
    }
    if (QWidget* w = widget()) {
        return w->isEnabled();
    }
    return std::nullopt;
}

bool Control::setEnabled(bool on)
{
    if (auto* action = qobject_cast<QAction*>(m_object.data())) {
        action->setEnabled(on);
        return true;
    }
    if (QWidget* w = widget()) {
        w->setEnabled(on);
        return true;
    }
    return false;
}

// A widget whose pointer was never set has no property, which converts to 0, the default kind.
std::optional<qint16> Control::MousePointer() const
{
    if (QWidget* w = widget()) {
        return qint16(w->property(kMousePointerProperty).toInt());
    }
    return std::nullopt;
}

// Accepts only the kinds of the table; 16, for example, returns false and leaves the cursor alone.
// The comparison is made in 32 bits, so a large number cannot be cut down to a valid kind.
bool Control::setMousePointer(qint32 kind)
{
    QWidget* w = widget();
    const auto row = std::find_if(std::begin(kMousePointers), std::end(kMousePointers),
                                  [kind](const MousePointerRow& r) { return r.kind == kind; });
    if (w == nullptr || row == std::end(kMousePointers)) {
        return false;
    }
    if (row->cursor) {
        w->setCursor(*row->cursor);
    } else {
        w->unsetCursor();
    }
    w->setProperty(kMousePointerProperty, int(row->kind));
    return true;
}

std::optional<float> Control::Left() const
{
    return readGeometry(m_object.data(), AxisLeft);
}

bool Control::setLeft(float twips)
{
    return writeGeometry(m_object.data(), AxisLeft, twips);
}

std::optional<float> Control::Top() const
{
    return readGeometry(m_object.data(), AxisTop);
}

bool Control::setTop(float twips)
{
    return writeGeometry(m_object.data(), AxisTop, twips);
}

std::optional<float> Control::Width() const
{
    return readGeometry(m_object.data(), AxisWidth);
}

bool Control::setWidth(float twips)
{
    return writeGeometry(m_object.data(), AxisWidth, twips);
}

std::optional<float> Control::Height() const
{
    return readGeometry(m_object.data(), AxisHeight);
}

bool Control::setHeight(float twips)
{
    return writeGeometry(m_object.data(), AxisHeight, twips);
}

// Builds the widget of one row under `parent`, which owns it. Returns null for kinds that are not
// made here, such as menu items and forms. The order of the steps counts: text, border and width
// are in place before AutoSize fits the widget to them.
QWidget* createControlWidget(const ControlRow& row, QWidget* parent)
{
    const QString caption = QString::fromUtf8(row.caption);
    QWidget* widget = nullptr;
    switch (row.kind) {
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(caption, parent);
        button->setDefault((row.flags & DefaultButton) != 0);
        widget = button;
        break;
    }
    case ControlKind::CheckBox:
        widget = new QCheckBox(caption, parent);
        break;
    case ControlKind::OptionButton:
        widget = new QRadioButton(caption, parent);
        break;
    case ControlKind::Frame:
        widget = new QGroupBox(caption, parent);
        break;
    case ControlKind::Label: {
        auto* label = new Label(parent);
        label->setWordWrap((row.flags & WordWrap) != 0);
        if (row.flags & Border) {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        }
        label->setText(caption);
        widget = label;
        break;
    }
    // Both classes count as TextBox; a QLineEdit holds one line only, so MultiLine needs the
    // other.
    case ControlKind::TextBox:
        if (row.flags & MultiLine) {
            auto* text = new QPlainTextEdit(parent);
            text->setPlainText(caption);
            widget = text;
        } else {
            widget = new QLineEdit(caption, parent);
        }
        break;
    case ControlKind::RichTextBox: {
        auto* box = new EditBox(parent);
        box->setText(caption);
        widget = box;
        break;
    }
    case ControlKind::PictureBox: {
        auto* picture = new PictureBox(parent);
        picture->setBorderStyle((row.flags & Border) != 0);
        widget = picture;
        break;
    }
    case ControlKind::Image:
        widget = new Image(parent);
        break;
    case ControlKind::ListBox:
        widget = new QListWidget(parent);
        break;
    case ControlKind::Grid:
        widget = new QTableWidget(parent);
        break;
    case ControlKind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setEditText(caption);
        widget = combo;
        break;
    }
    case ControlKind::HScrollBar:
        widget = new QScrollBar(Qt::Horizontal, parent);
        break;
    case ControlKind::VScrollBar:
        widget = new QScrollBar(Qt::Vertical, parent);
        break;
    case ControlKind::Line:
        widget = new Line(parent);
        break;
    default:
        return nullptr;
    }
    widget->setObjectName(QString::fromUtf8(row.name));
    // Stored before the setters below run, because they ask for the kind.
    detail::setControlKind(widget, row.kind);

    Control control(widget);
    if (auto* line = qobject_cast<Line*>(widget)) {
        // A row gives a line as a corner and an extent, while setLine takes two end points: left
        // 100 and width 300 run from x 100 to 400.
        line->setLine(row.left, row.top, row.left + row.width, row.top + row.height);
    } else {
        control.setLeft(row.left);
        control.setTop(row.top);
        // A width or height of zero or less in the row means that the widget keeps the size Qt
        // gave it.
        if (row.width > 0) {
            control.setWidth(row.width);
        }
        if (row.height > 0) {
            control.setHeight(row.height);
        }
    }
    control.setToolTipText(QString::fromUtf8(row.toolTip));
    // The setters refuse what a kind does not have, and the result is ignored on purpose here: one
    // sequence serves all kinds, and a Label, for example, simply gets no tab stop.
    control.setTabStop((row.flags & NoTabStop) == 0);
    if (row.flags & Locked) {
        control.setLocked(true);
    }
    if (row.flags & AutoSize) {
        control.setAutoSize(true);
    }
    widget->setEnabled((row.flags & Disabled) == 0);
    // Needed for the visible case too: Qt keeps a child that is added to a visible parent hidden
    // until it is shown.
    widget->setVisible((row.flags & Hidden) == 0);
    return widget;
}

// A bit mask: left 1, right 2, middle 4, so left and right held together give 3. Other buttons add
// nothing.
qint16 mouseButtonCode(Qt::MouseButtons buttons)
{
    return qint16((buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
                  (buttons & Qt::MiddleButton ? 4 : 0));
}

// A bit mask: Shift 1, Ctrl 2, Alt 4, so Ctrl with Alt gives 6.
qint16 mouseShiftCode(Qt::KeyboardModifiers modifiers)
{
    return qint16((modifiers & Qt::ShiftModifier ? 1 : 0) |
                  (modifiers & Qt::ControlModifier ? 2 : 0) |
                  (modifiers & Qt::AltModifier ? 4 : 0));
}

// A move carries no single button, so all the held ones are reported. A press or release reports
// the button that caused it; on a release that button is already missing from buttons(). The
// position is relative to the widget and keeps its fraction: 10.5 pixels at 15 twips a pixel are
// 157.5 twips.
MouseArguments mouseArguments(const QMouseEvent& event)
{
    const bool move = event.type() == QEvent::MouseMove;
    return {mouseButtonCode(move ? event.buttons() : Qt::MouseButtons(event.button())),
            mouseShiftCode(event.modifiers()), event.position().x() * Metrics::twipsPerPixelX(),
            event.position().y() * Metrics::twipsPerPixelY()};
}

// --- Label ---

Label::Label(QWidget* parent) : QLabel(parent)
{
    // The platform's labels start at their top left corner.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Label::setAutoSize(bool on)
{
    m_AutoSize = on;
    refreshAutoSize();
}

void Label::setCaption(const QString& caption)
{
    setText(caption);
    refreshAutoSize();
}

QSize Label::captionSize() const
{
    return sizeHint();
}

// The caption's size depends on the font. The base class goes first, so that QLabel has laid out
// its text anew before it is measured.
void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        refreshAutoSize();
    }
}

void Label::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    // A wrapping label that sizes itself grows or shrinks with its width.
    if (m_AutoSize && wordWrap() && event->oldSize().width() != width()) {
        // This resizes the label again but keeps its width, so the nested resize event fails the
        // width test and the recursion ends.
        refreshAutoSize();
    }
}

// Without word wrap both sides follow the caption. With it the width is given and only the height
// follows; heightForWidth may return -1 for a label without such a height, and the size hint's
// height is used then. Changes nothing while AutoSize is off.
void Label::refreshAutoSize()
{
    if (!m_AutoSize) {
        return;
    }
    if (wordWrap()) {
        const int height = heightForWidth(width());
        resize(width(), height > 0 ? height : captionSize().height());
    } else {
        resize(captionSize());
    }
}

// --- PictureBox ---

PictureBox::PictureBox(QWidget* parent) : QFrame(parent)
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::setPicture(const QPixmap& picture)
{
    m_Picture = picture;
    applyAutoSize();
    update();
}

void PictureBox::setAutoSize(bool on)
{
    m_AutoSize = on;
    applyAutoSize();
}

bool PictureBox::BorderStyle() const
{
    return frameShape() != QFrame::NoFrame;
}

void PictureBox::setBorderStyle(bool border)
{
    if (border) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(2);
    } else {
        setFrameStyle(QFrame::NoFrame);
    }
    // The frame takes part of the widget's area, so an automatic size has to be worked out again.
    applyAutoSize();
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QFrame::paintEvent(event);
    if (!m_Picture.isNull()) {
        QPainter painter(this);
        // Starts inside the frame. The picture is drawn unscaled, and what does not fit is cut off
        // at the widget's edge.
        painter.drawPixmap(contentsRect().topLeft(), m_Picture);
    }
}

// Fits the box to the picture plus the frame on both sides: a 100 by 50 picture with the 2 pixel
// border gives 104 by 54. Without a picture the box keeps its size.
void PictureBox::applyAutoSize()
{
    if (m_AutoSize && !m_Picture.isNull()) {
        const int frame = 2 * frameWidth();
        // Uses logical pixels, as resize does: a pixmap of 200 by 100 with a device pixel ratio of
        // 2 counts as 100 by 50.
        const QSize size = m_Picture.deviceIndependentSize().toSize();
        resize(size.width() + frame, size.height() + frame);
    }
}

// --- Image ---

Image::Image(QWidget* parent) : QLabel(parent)
{
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void Image::setPicture(const QPixmap& picture)
{
    setPixmap(picture);
}

// --- Line ---

Line::Line(QWidget* parent) : QWidget(parent)
{
    // The widget covers the whole rectangle around the line, so clicks have to pass through to
    // whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// Takes twips in the parent's coordinates; the end points may come in any order. They are kept as
// given because the normalized rectangle no longer tells which of its two diagonals the line
// follows.
void Line::setLine(float x1, float y1, float x2, float y2)
{
    m_x1 = x1;
    m_y1 = y1;
    m_x2 = x2;
    m_y2 = y2;
    const QPoint a(Metrics::twipsToPixelsX(x1), Metrics::twipsToPixelsY(y1));
    const QPoint b(Metrics::twipsToPixelsX(x2), Metrics::twipsToPixelsY(y2));
    // One pixel more than the end points span, so that the end pixel shows.
    setGeometry(QRect(a, b).normalized().adjusted(0, 0, 1, 1));
    update();
}

void Line::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // The end points are in the parent's coordinates and the painter works in the widget's own.
    // With the widget at (10, 20), an end point at pixel (100, 20) is drawn at (90, 0).
    const QPoint origin = geometry().topLeft();
    const QPoint a = QPoint(Metrics::twipsToPixelsX(m_x1), Metrics::twipsToPixelsY(m_y1)) - origin;
    const QPoint b = QPoint(Metrics::twipsToPixelsX(m_x2), Metrics::twipsToPixelsY(m_y2)) - origin;
    painter.drawLine(a, b);
}

// The filter is a child of the box and goes away with it. A null box is ignored.
void acceptDigitsOnly(QLineEdit* box)
{
    if (box != nullptr) {
        box->installEventFilter(new DigitsOnlyFilter(box));
    }
}

} // namespace platform
