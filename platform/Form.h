#pragma once

#include <QWidget>

namespace platform {

// A top-level window of the system. Positions and sizes are in twips and
// describe the outer frame, as the original's forms did.
class Form : public QWidget {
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

    qint32 Left() const;
    void setLeft(qint32 twips);
    qint32 Top() const;
    void setTop(qint32 twips);
    qint32 Width() const;
    void setWidth(qint32 twips);
    qint32 Height() const;
    void setHeight(qint32 twips);

    qint16 BorderStyle() const { return m_BorderStyle; }
    void setBorderStyle(qint16 style);
    qint16 WindowState() const;
    void setWindowState(qint16 state);

private:
    qint16 m_BorderStyle = BorderSizable;
};

} // namespace platform
