/*
 * Paints the outline as four filled one-pixel strips, which keeps it inside the widget's own
 * rectangle.
 */
#include "ui/Frame.h"

#include "ui/Colours.h"

#include <QPainter>

namespace ui {

Frame::Frame(QWidget* parent, const QRect& geometry, const QColor& outline, bool whiteFill)
    : QWidget(parent), outline_(outline), whiteFill_(whiteFill) {
    setFocusPolicy(Qt::NoFocus);
    setGeometry(geometry);
}

void Frame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (whiteFill_)
        p.fillRect(rect(), clWhite);
    const int w = width();
    const int h = height();
    p.fillRect(0, 0, w, 1, outline_);
    // Rows count from 0: at height 10 the bottom strip is row 9.
    p.fillRect(0, h - 1, w, 1, outline_);
    p.fillRect(0, 0, 1, h, outline_);
    p.fillRect(w - 1, 0, 1, h, outline_);
}

} // namespace ui
