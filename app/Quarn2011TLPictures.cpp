/*
 * Draws the program's pictures in code, so that no image files are needed. Each public function
 * hands a drawing routine to drawn(), which supplies a transparent square pixmap and an
 * antialiasing painter. The helpers page() and questionMark() leave their own pen and brush set in
 * the painter, so code that draws after them has to choose its own.
 */
#include "app/Quarn2011TLPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <functional>

namespace Quarn2011TLPictures {

namespace {

constexpr int kButtonPicture = 16;
constexpr int kIcon = 32;

const QColor kInk(40, 40, 40);
const QColor kPaper(255, 255, 255);
const QColor kBlue(30, 90, 200);
const QColor kRed(200, 30, 30);

QPixmap drawn(int size, const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(size, size);
    // A new pixmap has undefined contents, so without this the parts not drawn on could show
    // garbage.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    return picture;
}

void page(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(kInk, 1));
    p.setBrush(kPaper);
    p.drawRect(r);
    p.setPen(QPen(QColor(120, 120, 120), 1));
    // The text lines keep clear of the frame: for a page from 1.5 to 11.5 they fall at 4.5, 6.5
    // and 8.5, and 10.5 is no longer below the limit.
    for (qreal y = r.top() + 3; y < r.bottom() - 1; y += 2) {
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    }
}

// A blue disc with a white question mark.
void questionMark(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBlue);
    p.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font = p.font();
    font.setPixelSize(12);
    font.setBold(true);
    p.setFont(font);
    // Text is drawn with the pen, which was switched off for the disc; without a new pen the mark
    // would not appear.
    p.setPen(kPaper);
    p.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("?"));
}

} // namespace

// Two pages, one over the other.
QPixmap Copy()
{
    return drawn(kButtonPicture, [](QPainter& p) {
        page(p, QRectF(1.5, 1.5, 9, 10));
        page(p, QRectF(5.5, 4.5, 9, 10));
    });
}

// A list of three rows with a check box each.
QPixmap Properties()
{
    return drawn(kButtonPicture, [](QPainter& p) {
        p.setPen(QPen(kInk, 1));
        for (int row = 0; row < 3; ++row) {
            const qreal y = 2.5 + row * 4.5;
            // Only the middle box is filled blue, the look of a ticked row.
            p.setBrush(row == 1 ? kBlue : kPaper);
            p.drawRect(QRectF(1.5, y, 3, 3));
            p.drawLine(QPointF(7, y + 1.5), QPointF(14.5, y + 1.5));
        }
    });
}

QPixmap HelpOn()
{
    return drawn(kButtonPicture, [](QPainter& p) { questionMark(p); });
}

// The help mark struck through.
QPixmap HelpOff()
{
    return drawn(kButtonPicture, [](QPainter& p) {
        questionMark(p);
        p.setPen(QPen(kRed, 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(2.5, 2.5), QPointF(13.5, 13.5));
    });
}

// A pencil over a page.
QPixmap Tools()
{
    return drawn(kButtonPicture, [](QPainter& p) {
        page(p, QRectF(1.5, 1.5, 10, 13));
        QPainterPath pencil;
        pencil.moveTo(6, 13);
        pencil.lineTo(7, 10);
        pencil.lineTo(13.5, 3.5);
        pencil.lineTo(15, 5);
        pencil.lineTo(8.5, 11.5);
        pencil.closeSubpath();
        // page() left a grey pen and a white brush, so both are set again for the pencil.
        p.setPen(QPen(kInk, 1));
        p.setBrush(QColor(230, 170, 40));
        p.drawPath(pencil);
    });
}

// A globe on a presentation screen.
QPixmap ProgramIcon()
{
    return drawn(kIcon, [](QPainter& p) {
        p.setPen(QPen(kInk, 1.5));
        p.setBrush(QColor(235, 240, 250));
        p.drawRoundedRect(QRectF(2, 3, 28, 21), 2, 2);
        p.drawLine(QPointF(16, 24), QPointF(16, 29));
        p.drawLine(QPointF(10, 29.5), QPointF(22, 29.5));
        const QRectF globe(9, 6, 14, 14);
        p.setPen(QPen(kBlue, 1.2));
        p.setBrush(QColor(120, 170, 240));
        p.drawEllipse(globe);
        // With the brush still on, the inner ellipse would be filled as well. It is the globe
        // narrowed by 4 on each side, from 14 to 6 wide, and reads as a meridian.
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(globe.adjusted(4, 0, -4, 0));
        p.drawLine(QPointF(globe.left(), globe.center().y()),
                   QPointF(globe.right(), globe.center().y()));
    });
}

} // namespace Quarn2011TLPictures
