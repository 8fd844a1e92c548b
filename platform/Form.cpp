/*
 * Exposes a window's outer frame in twips on top of Qt's pixel geometry. Getters read
 * frameGeometry() and convert through Metrics; setters convert back and call move() or resize(),
 * passing the other coordinate unchanged. Window state is kept by Qt itself, while the border
 * style is just a stored number.
 */
#include "platform/Form.h"

#include "platform/Metrics.h"

namespace platform {

Form::Form(QWidget* parent) : QWidget(parent, Qt::Window) {}

qint32 Form::Left() const
{
    return Metrics::pixelsToTwipsX(frameGeometry().x());
}

void Form::setLeft(qint32 twips)
{
    move(Metrics::twipsToPixelsX(twips), frameGeometry().y());
}

qint32 Form::Top() const
{
    return Metrics::pixelsToTwipsY(frameGeometry().y());
}

void Form::setTop(qint32 twips)
{
    move(frameGeometry().x(), Metrics::twipsToPixelsY(twips));
}

qint32 Form::Width() const
{
    return Metrics::pixelsToTwipsX(frameGeometry().width());
}

void Form::setWidth(qint32 twips)
{
    // resize() takes the size without the frame, so the frame comes off first: at 15 twips per
    // pixel, 6000 twips are 400 pixels, and a 10-pixel frame leaves 390.
    const int frame = frameGeometry().width() - geometry().width();
    resize(qMax(0, Metrics::twipsToPixelsX(twips) - frame), geometry().height());
}

qint32 Form::Height() const
{
    return Metrics::pixelsToTwipsY(frameGeometry().height());
}

void Form::setHeight(qint32 twips)
{
    const int frame = frameGeometry().height() - geometry().height();
    resize(geometry().width(), qMax(0, Metrics::twipsToPixelsY(twips) - frame));
}

void Form::setBorderStyle(qint16 style)
{
    m_BorderStyle = style;
}

qint16 Form::WindowState() const
{
    const Qt::WindowStates states = windowState();
    // Minimized is tested first because Qt can report both flags for a maximized window that was
    // minimized.
    if (states & Qt::WindowMinimized) {
        return StateMinimized;
    }
    if (states & Qt::WindowMaximized) {
        return StateMaximized;
    }
    return StateNormal;
}

void Form::setWindowState(qint16 state)
{
    switch (state) {
    case StateMinimized:
        QWidget::setWindowState(Qt::WindowMinimized);
        break;
    case StateMaximized:
        QWidget::setWindowState(Qt::WindowMaximized);
        break;
    default:
        QWidget::setWindowState(Qt::WindowNoState);
        break;
    }
}

} // namespace platform
