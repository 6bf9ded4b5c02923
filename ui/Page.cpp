#include "ui/Page.h"

#include "ui/Colours.h"
#include "ui/Fonts.h"

#include <QPainter>

namespace ui {

Page::Page(QWidget* parent, const QString& caption, const QRect& geometry)
    : QWidget(parent), caption_(caption) {
    setFont(layoutFont(Face::Arial, 24));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(geometry);
}

void Page::setWidth(int width) {
    resize(width, height());
}

void Page::setOwnBackground(bool own) {
    ownBackground_ = own;
    update();
}

void Page::setDoubleBuffered(bool on) {
    doubleBuffered_ = on;
    setAttribute(Qt::WA_OpaquePaintEvent, on && ownBackground_);
}

void Page::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (ownBackground_)
        p.fillRect(rect(), clWhite);

    // The 3-D group-box frame: a shadow line with a light line inside it,
    // its top edge through the middle of the caption's line.
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    const QRect frame(0, top, width() - 1, height() - top - 1);
    p.setPen(QColor(160, 160, 160));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.setPen(clWhite);
    p.drawRect(frame.adjusted(1, 1, 0, 0));

    if (caption_.isEmpty())
        return;
    const int left = 8;
    const int captionWidth = fm.horizontalAdvance(caption_);
    p.fillRect(QRect(left, 0, captionWidth + 4, fm.height()), clWhite);
    p.setPen(clWindowFrame);
    p.drawText(left + 2, fm.ascent(), caption_);
}

} // namespace ui
