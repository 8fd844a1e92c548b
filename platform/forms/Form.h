#pragma once

#include "platform/forms/Controls.h"
#include "platform/forms/TwipsMemo.h"

#include <QAbstractButton>
#include <QDialog>
#include <QIcon>
#include <QList>
#include <QPointer>

#include <span>

class QMenuBar;

namespace platform {

// A top-level window of the system. Positions and sizes are in twips and
// describe the outer frame, as the original's forms did: the frame is the
// caption and border that Metrics fixes for the border style, so a size set
// gives the same client area on every desktop. ScaleWidth and ScaleHeight are
// the client area below the menu bar.
//
// Life cycle as the original's: setting a position, size, caption or icon,
// showing the form or calling Load() loads it, which runs Form_Load once;
// Form_Activate runs when the window becomes active, Form_Resize after each
// change of size, and Form_Unload when it closes (it may refuse). A closed
// form keeps its fields, so a caller reads a modal form's results after
// exec() returns and then lets the object go.
class Form : public QDialog {
    Q_OBJECT

public:
    enum BorderStyleValue : qint16 {
        BorderNone = 0,
        BorderFixedSingle = 1,
        BorderSizable = 2,
        BorderFixedDialog = 3,
        BorderFixedToolWindow = 4,
        BorderSizableToolWindow = 5,
    };
    enum WindowStateValue : qint16 { StateNormal = 0, StateMinimized = 1, StateMaximized = 2 };

    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    void Load();
    bool Loaded() const { return m_Loaded; }

    qint32 Left() const;
    void setLeft(qint32 twips);
    qint32 Top() const;
    void setTop(qint32 twips);
    qint32 Width() const;
    void setWidth(qint32 twips);
    qint32 Height() const;
    void setHeight(qint32 twips);
    qint32 ScaleWidth() const;
    qint32 ScaleHeight() const;

    // Chosen before the first show; a fixed border keeps the user from sizing.
    qint16 BorderStyle() const { return m_BorderStyle; }
    void setBorderStyle(qint16 style);
    qint16 WindowState() const;
    void setWindowState(qint16 state);

    QString Caption() const;
    void setCaption(const QString& caption);
    QIcon Icon() const;
    void setIcon(const QIcon& icon);
    bool Visible() const { return isVisible(); }
    void setVisible(bool visible) override;
    // Above all windows that are not topmost; best set before the first show.
    bool Topmost() const { return m_Topmost; }
    void setTopmost(bool on);
    QString Name() const { return objectName(); }

    // Width of a text in the form's font, in twips (the widest line).
    double TextWidth(const QString& text) const;

    // Creates, names, places and orders the controls of a control table, on
    // the client area or in the frames and picture boxes the rows name.
    void createControls(std::span<const ControlRow> rows);
    // Adds a control made by hand to the form's control collection.
    void registerControl(QObject* object, ControlKind kind);
    // The control collection in the order the controls were added.
    QList<Control> controls() const;
    Control control(const QString& name) const;
    template <class T>
    T* controlWidget(const QString& name) const
    {
        return qobject_cast<T*>(control(name).object());
    }
    // The parent of the controls placed on the form.
    QWidget* clientArea() const { return m_client; }
    // The menu bar, when the form has menu items.
    QMenuBar* menuBar() const { return m_menuBar; }
    // Opens the menu of the menu item Menu (also one hidden from the menu
    // bar) as a popup at X, Y twips in the client area, and returns when an
    // item was chosen or the menu dismissed; nothing for an item without one.
    void PopupMenu(const QString& Menu, qint32 X, qint32 Y);
    // The button that Esc presses; none by default (then Esc does nothing).
    void setCancelButton(QAbstractButton* button) { m_cancelButton = button; }

    void done(int result) override;

protected:
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Unload(qint16& Cancel) {}
    virtual void Form_Resize() {}

    // The designed client size, in twips; sets the size without loading.
    void setClientSize(qint32 scaleWidth, qint32 scaleHeight);

    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QMargins frame() const;
    int menuBarPixels() const;
    void layoutClient();
    void applyClientSize(const QSize& size);
    void applyWindowFlags();
    bool confirmUnload();
    QWidget* containerFor(const ControlRow& row) const;
    QAction* createMenuItem(const ControlRow& row);
    void createWidget(const ControlRow& row);

    qint16 m_BorderStyle = BorderSizable;
    bool m_Topmost = false;
    bool m_Loaded = false;
    bool m_Unloaded = false;
    QWidget* m_client = nullptr;
    QMenuBar* m_menuBar = nullptr;
    QPointer<QAbstractButton> m_cancelButton;
    QList<QPointer<QObject>> m_controls;
    detail::TwipsMemo m_leftMemo;
    detail::TwipsMemo m_topMemo;
    detail::TwipsMemo m_widthMemo;
    detail::TwipsMemo m_heightMemo;
};

} // namespace platform
