#pragma once

#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QString>

#include <optional>

class QAction;
class QLineEdit;
class QMouseEvent;

namespace platform {

class Form;

// The kinds of the original platform's standard controls. Set-up steps and
// tab-stop switches decide by kind, never by name.
enum class ControlKind : qint16 {
    None = 0,
    CommandButton,
    CheckBox,
    OptionButton,
    Frame,
    Label,
    MenuItem,
    TextBox,
    PictureBox,
    Image,
    ListBox,
    ComboBox,
    HScrollBar,
    VScrollBar,
    Line,
    Form,
    // The platform's grid of cells (a QTableWidget).
    Grid,
    // A control of the system's own that a form holds, such as the web-help
    // control: it has a place and a size, but the form's controls never sit
    // in it.
    UserControl,
    // The editor's text box, a platform::EditBox.
    RichTextBox,
};

// Switches of one control row.
enum ControlFlag : quint32 {
    NoFlags = 0,
    DefaultButton = 1u << 0, // Enter presses it
    CancelButton = 1u << 1,  // Esc presses it
    AutoSize = 1u << 2,      // label or picture box sizes itself to its content
    WordWrap = 1u << 3,      // label wraps within its width (and grows down with AutoSize)
    MultiLine = 1u << 4,     // text box of several lines
    Locked = 1u << 5,        // text or combo box the user cannot change
    Border = 1u << 6,        // picture box or label with a sunken border
    NoTabStop = 1u << 7,     // left out when Tab moves between controls
    Hidden = 1u << 8,
    Disabled = 1u << 9,
};

// One control of a form as designed: positions and sizes in twips relative
// to its container; "&" in a caption marks the access key. A zero width or
// height keeps the widget's own size (used with AutoSize).
struct ControlRow {
    ControlKind kind = ControlKind::None;
    const char* name = "";
    const char* caption = "";
    qint32 left = 0;
    qint32 top = 0;
    qint32 width = 0;
    qint32 height = 0;
    qint16 tabIndex = -1; // -1: not in the tab order
    const char* toolTip = "";
    // The frame or picture box that holds the control ("" for the form); for a
    // menu item, the menu item it drops down from ("" for the menu bar).
    const char* container = "";
    quint32 flags = NoFlags;
};

// The kind of a widget, action or form: the kind it was created or
// registered with, else told from its class.
ControlKind kindOf(const QObject* object);

namespace detail {
// Records the kind on the object; Form::registerControl does it.
void setControlKind(QObject* object, ControlKind kind);
} // namespace detail

// Creates the widget of one control row inside `parent` (a form's client
// area, a frame, a picture box or a user control): named, placed and sized in
// twips, with its tool tip, tab stop and flags. Null for a menu item, which
// only a form can hold, and for a kind without a widget.
QWidget* createControlWidget(const ControlRow& row, QWidget* parent);

// The original's codes of a mouse event: Button 1 left, 2 right, 4 middle
// (summed where several are held), Shift 1 Shift, 2 Ctrl, 4 Alt (summed).
qint16 mouseButtonCode(Qt::MouseButtons buttons);
qint16 mouseShiftCode(Qt::KeyboardModifiers modifiers);

// A mouse event as the original's mouse handlers receive it: the button
// pressed or released (those held during a move), the shift keys, and the
// position in twips from the receiving widget's top left corner.
struct MouseArguments {
    qint16 Button = 0;
    qint16 Shift = 0;
    double X = 0;
    double Y = 0;
};
MouseArguments mouseArguments(const QMouseEvent& event);

// A handle on one control (or on a form) that reads and writes the
// properties the layout steps use, with positions in twips relative to the
// container. A property the kind lacks reads as nullopt and its set returns
// false and changes nothing, so steps that walk every control skip it.
class Control {
public:
    Control() = default;
    explicit Control(QObject* object);

    bool isNull() const { return m_object.isNull(); }
    QObject* object() const { return m_object.data(); }
    QWidget* widget() const;
    ControlKind Kind() const;
    QString Name() const;
    // The form the control is on.
    platform::Form* Parent() const;
    // The frame or picture box the control sits in, else its form; null for
    // a menu item or a form.
    Control Container() const;

    std::optional<QString> Caption() const;
    bool setCaption(const QString& caption);
    std::optional<QFont> Font() const;
    bool setFont(const QFont& font);
    std::optional<bool> TabStop() const;
    bool setTabStop(bool on);
    std::optional<bool> Locked() const;
    bool setLocked(bool on);
    std::optional<bool> AutoSize() const;
    bool setAutoSize(bool on);
    std::optional<QString> ToolTipText() const;
    bool setToolTipText(const QString& text);
    std::optional<bool> Visible() const;
    bool setVisible(bool on);
    std::optional<bool> Enabled() const;
    bool setEnabled(bool on);
    // The original's mouse-pointer kinds: 0 the default (the container's
    // pointer), 1 to 15 the standard pointers, 99 a custom one. A kind that
    // Qt has no cursor for shows the default and still reads back; a kind
    // the platform does not know is refused.
    std::optional<qint16> MousePointer() const;
    bool setMousePointer(qint32 kind);

    // Twips relative to the container; a negative width or height is refused.
    std::optional<float> Left() const;
    bool setLeft(float twips);
    std::optional<float> Top() const;
    bool setTop(float twips);
    std::optional<float> Width() const;
    bool setWidth(float twips);
    std::optional<float> Height() const;
    bool setHeight(float twips);

    friend bool operator==(const Control& a, const Control& b)
    {
        return a.m_object == b.m_object;
    }

private:
    QPointer<QObject> m_object;
};

// A label that can size itself to its caption (AutoSize), as the platform's
// labels do: to the text's width and height, or with WordWrap to its width
// and the wrapped text's height.
class Label : public QLabel {
    Q_OBJECT

public:
    explicit Label(QWidget* parent = nullptr);

    bool AutoSize() const { return m_AutoSize; }
    void setAutoSize(bool on);
    // Sets the text and, with AutoSize, the size.
    void setCaption(const QString& caption);
    // Sizes the label again with AutoSize; a wrapping label follows its width.
    void refreshAutoSize();

protected:
    // The size that AutoSize gives for one line of caption, in pixels.
    virtual QSize captionSize() const;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    bool m_AutoSize = false;
};

// A picture box: a container that shows a picture at its top left, with an
// optional sunken border, and can size itself to the picture (AutoSize).
class PictureBox : public QFrame {
    Q_OBJECT

public:
    explicit PictureBox(QWidget* parent = nullptr);

    QPixmap Picture() const { return m_Picture; }
    void setPicture(const QPixmap& picture);
    bool AutoSize() const { return m_AutoSize; }
    void setAutoSize(bool on);
    bool BorderStyle() const;
    void setBorderStyle(bool border);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void applyAutoSize();

    QPixmap m_Picture;
    bool m_AutoSize = false;
};

// An image control: a picture without a border that takes no focus.
class Image : public QLabel {
    Q_OBJECT

public:
    explicit Image(QWidget* parent = nullptr);
    void setPicture(const QPixmap& picture);
};

// A line control from (X1, Y1) to (X2, Y2), twips relative to its container.
class Line : public QWidget {
    Q_OBJECT

public:
    explicit Line(QWidget* parent = nullptr);

    void setLine(float x1, float y1, float x2, float y2);
    float X1() const { return m_x1; }
    float Y1() const { return m_y1; }
    float X2() const { return m_x2; }
    float Y2() const { return m_y2; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    float m_x1 = 0;
    float m_y1 = 0;
    float m_x2 = 0;
    float m_y2 = 0;
};

// A number box: of the keys that type a character only the digits and
// Backspace reach the box. Keys without a character (arrows, Delete), Tab,
// Enter, Esc and shortcuts pass, as they are not typing.
void acceptDigitsOnly(QLineEdit* box);

} // namespace platform
