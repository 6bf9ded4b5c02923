#include "ui/Page.h"

#include "ui/Bands.h"
#include "ui/Colours.h"
#include "ui/Fonts.h"

#include <QAccessible>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

namespace ui {

Page::Page(QWidget* parent, const QString& caption, const QRect& geometry)
    : QWidget(parent), caption_(caption) {
    setFont(layoutFont(Face::Arial, 24));
    setFocusPolicy(Qt::NoFocus);
    setGeometry(geometry);
}

void Page::setWidth(int width) {
    const bool wasShown = this->width() > 0;
    resize(width, height());
    if (wasShown == (width > 0))
        return;
    // For assistive technology the page comes or goes as a shown or hidden
    // control does (a screen reader hears "showing" change), and its
    // visibility is a changed state.
    QAccessibleEvent shownOrHidden(this,
                                   width > 0 ? QAccessible::ObjectShow : QAccessible::ObjectHide);
    QAccessible::updateAccessibility(&shownOrHidden);
    QAccessible::State changed;
    changed.invisible = true;
    QAccessibleStateChangeEvent stateChange(this, changed);
    QAccessible::updateAccessibility(&stateChange);
}

void Page::setOwnBackground(bool own) {
    ownBackground_ = own;
    update();
}

void Page::setDoubleBuffered(bool on) {
    doubleBuffered_ = on;
    setAttribute(Qt::WA_OpaquePaintEvent, on && ownBackground_);
}

void Page::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange)
        captionWidth_ = -1;
    QWidget::changeEvent(event);
}

// Only what the repaint needs is drawn: the background of the dirty region,
// the frame where the region reaches it and the caption where it touches
// it. An animation step on the experiment page thus costs no frame and no
// text, only the few pixels that moved.
void Page::paintEvent(QPaintEvent* event) {
    const QRect dirty = event->rect();
    QPainter p(this);
    if (ownBackground_)
        for (const QRect& r : event->region())
            drawInBands(r, [&p](const QRect& band) { p.fillRect(band, clWhite); });

    // The 3-D group-box frame: a shadow line with a light line inside it,
    // its top edge through the middle of the caption's line.
    const QFontMetrics fm(font());
    const int top = fm.height() / 2;
    const QRect frame(0, top, width() - 1, height() - top - 1);
    if (!frame.adjusted(3, 3, -3, -3).contains(dirty)) {
        p.setPen(QColor(160, 160, 160));
        p.drawRect(frame.adjusted(0, 0, -1, -1));
        p.setPen(clWhite);
        p.drawRect(frame.adjusted(1, 1, 0, 0));
    }

    if (caption_.isEmpty())
        return;
    const int left = 8;
    if (captionWidth_ < 0)
        captionWidth_ = fm.horizontalAdvance(caption_);
    const QRect box(left, 0, captionWidth_ + 4, fm.height());
    if (!box.adjusted(-4, -4, 4, 4).intersects(dirty))
        return;
    p.fillRect(box, clWhite);
    p.setPen(clWindowFrame);
    p.drawText(left + 2, fm.ascent(), caption_);
}

} // namespace ui
