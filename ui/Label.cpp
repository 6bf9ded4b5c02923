/*
 * Breaks a caption into lines, sizes the widget to them and paints them. The constructor,
 * setCaption() and a change to a different font all go through adjustSize(), which refreshes
 * lines_ and textLeft_. paintEvent() only reads these, so code that changes caption_ or measure_
 * must call adjustSize() before the repaint.
 */
#include "ui/Label.h"

#include <QAccessible>
#include <QEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace ui {

Label::Label(QWidget* parent, const QRect& geometry, const QString& caption, const Options& options)
    : QWidget(parent), caption_(caption), colour_(options.colour), wordWrap_(options.wordWrap),
      wrapWidth_(geometry.width()), origin_(geometry.topLeft()), measure_(options.font) {
    setFocusPolicy(Qt::NoFocus);
    setFont(options.font); // already measured in it: the font change redoes nothing
    setGeometry(geometry);
    adjustSize();
    setVisible(options.visible);
}

void Label::setCaption(const QString& caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    adjustSize();
    update();
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    emit captionChanged();
}

void Label::setColour(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

int Label::lineHeight() const {
    return lineMetrics(font()).height;
}

void Label::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        TextMeasure measure(font());
        if (!measure.sameFont(measure_)) {
            measure_ = std::move(measure);
            adjustSize();
            update();
        }
    }
    QWidget::changeEvent(event);
}

void Label::adjustSize() {
    lines_ = layoutLines(caption_, measure_, wordWrap_, wrapWidth_);
    int inkLeft = 0;
    int textRight = 0;
    for (const QString& line : lines_) {
        const int advance = measure_.advance(line);
        textRight = std::max(textRight, advance);
        // A blank line counts with its advance but has no ink to measure.
        if (line.trimmed().isEmpty())
            continue;
        const QRect ink = measure_.inkBounds(line);
        inkLeft = std::min(inkLeft, ink.left());
        textRight = std::max(textRight, ink.left() + ink.width());
    }
    // If the leftmost ink lies at -3, textLeft_ is 3: with the origin at x 100 the control starts
    // at 97 and its text still at 100.
    textLeft_ = -inkLeft;
    const int width = textLeft_ + (wordWrap_ ? wrapWidth_ : textRight);
    // Computed from origin_ and wrapWidth_, which stay as constructed, so repeated calls neither
    // shift nor widen the control.
    setGeometry(origin_.x() - textLeft_, origin_.y(), width,
                lineHeight() * static_cast<int>(lines_.size()));
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(colour_);
    const LineMetrics line = lineMetrics(font());
    // y is a baseline, not a line's top: with height 28 and ascent 22 the lines go at 22, 50 and
    // 78.
    int y = line.ascent;
    for (const QString& text : lines_) {
        measure_.draw(p, textLeft_, y, text);
        y += line.height;
    }
}

} // namespace ui
