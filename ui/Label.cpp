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

int Label::lineHeight() const { return QFontMetrics(font()).height(); }

void Label::adjustSize() {
    const QFontMetrics fm(font());
    lines_ = layoutLines(caption_, fm, wordWrap_, wrapWidth_);
    int width = wrapWidth_;
    if (!wordWrap_) {
        width = 0;
        for (const QString& line : lines_)
            width = std::max(width, fm.horizontalAdvance(line));
    }
    resize(width, fm.height() * static_cast<int>(lines_.size()));
}

void Label::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(colour_);
    p.setFont(font());
    const QFontMetrics fm(font());
    int y = fm.ascent();
    for (const QString& line : lines_) {
        p.drawText(0, y, line);
        y += fm.height();
    }
}

} // namespace ui
