#include "ui/Label.h"

#include "ui/TextLayout.h"

#include <QPainter>

#include <algorithm>

namespace ui {

Label::Label(QWidget* parent, const QRect& geometry, const QString& caption, const Options& options)
    : QWidget(parent), caption_(caption), colour_(options.colour), wordWrap_(options.wordWrap),
      wrapWidth_(geometry.width()) {
    setFocusPolicy(Qt::NoFocus);
    setFont(options.font);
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
}

void Label::setColour(const QColor& colour) {
    if (colour == colour_)
        return;
    colour_ = colour;
    update();
}

int Label::lineHeight() const {
    return QFontMetrics(font()).height();
}

void Label::adjustSize() {
    const QFontMetrics fm(font());
    lines_ = layoutLines(caption_, fm, wordWrap_, wrapWidth_);
    int inkLeft = 0;
    int textRight = 0;
    for (const QString& line : lines_) {
        if (line.trimmed().isEmpty()) {
            textRight = std::max(textRight, fm.horizontalAdvance(line));
            continue;
        }
        const QRect ink = fm.boundingRect(line);
        inkLeft = std::min(inkLeft, ink.left());
        textRight = std::max({textRight, fm.horizontalAdvance(line), ink.left() + ink.width()});
    }
    textLeft_ = -inkLeft;
    const int width = wordWrap_ ? wrapWidth_ : textLeft_ + textRight;
    resize(width, fm.height() * static_cast<int>(lines_.size()));
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(colour_);
    p.setFont(font());
    const QFontMetrics fm(font());
    int y = fm.ascent();
    for (const QString& line : lines_) {
        p.drawText(textLeft_, y, line);
        y += fm.height();
    }
}

} // namespace ui
