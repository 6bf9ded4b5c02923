/*
 * Turns text into outlines and places them by the bounds of their ink. A font from outlineFont
 * goes to textOutline, one of the fitting functions maps the result to picture coordinates, and
 * fillOutline paints it. Each fit divides by the width of the ink, so the outline must not be
 * blank.
 */
#include "Lettering.h"

#include <QPainter>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace artgen {

QFont outlineFont(Family family, bool bold, bool italic) {
    QFont font(family == Family::Sans ? QStringLiteral("Liberation Sans")
                                      : QStringLiteral("Liberation Serif"));
    font.setPixelSize(200);
    font.setBold(bold);
    font.setItalic(italic);
    font.setHintingPreference(QFont::PreferNoHinting);
    // Without merging, a character the face lacks is not borrowed from another font.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferOutline));
    font.setKerning(true);
    return font;
}

QPainterPath textOutline(const QFont& font, const QString& text) {
    QPainterPath path;
    path.addText(QPointF(0, 0), font, text);
    return path;
}

QPainterPath fitToBox(const QPainterPath& outline, const QRect& box) {
    const QRectF ink = outline.boundingRect();
    QTransform t;
    t.translate(box.left(), box.top());
    t.scale(box.width() / ink.width(), box.height() / ink.height());
    // QTransform applies the last call first: the ink moves to the origin, is scaled there and
    // then goes to the box.
    t.translate(-ink.left(), -ink.top());
    return t.map(outline);
}

QPainterPath fitToBoxOnBaseline(const QPainterPath& outline, const QRect& box, int baselineRow) {
    const QRectF ink = outline.boundingRect(); // the baseline is y 0
    const double sx = box.width() / ink.width();
    // The lower edge of a row is the upper edge of the next, hence the 1.
    const double baseline = baselineRow + 1.0;
    // With the box top at 10, baselineRow 24 and ink.top() -150, this is (25 - 10) / 150 = 0.1.
    // The ink must rise above the baseline.
    const double above = (baseline - box.top()) / -ink.top();
    const double below =
        ink.bottom() > 0 ? (box.top() + box.height() - baseline) / ink.bottom() : 1.0;
    QPainterPath out = outline;
    // One transform cannot scale the two parts differently, so each point, control points
    // included, is moved by itself. Both scales leave y 0 in place, so the parts meet at the
    // baseline.
    for (int i = 0; i < out.elementCount(); ++i) {
        const QPainterPath::Element e = out.elementAt(i);
        const double y = e.y < 0 ? e.y * above : e.y * below;
        out.setElementPositionAt(i, box.left() + (e.x - ink.left()) * sx, baseline + y);
    }
    return out;
}

QPainterPath fitHeight(const QPainterPath& outline, const QRect& columns, int top, int height) {
    const QRectF ink = outline.boundingRect();
    const double scale = height / ink.height();
    // Too wide a glyph is narrowed to its columns rather than let out of them.
    const double across = std::min(scale, columns.width() / ink.width());
    const double width = ink.width() * across;
    // Rounding keeps the left edge on a whole pixel: ink 7 wide in 10 columns starts 2 columns in.
    const double left = columns.left() + std::max(0.0, std::round((columns.width() - width) / 2.0));
    QTransform t;
    t.translate(left, top);
    t.scale(across, scale);
    t.translate(-ink.left(), -ink.top());
    return t.map(outline);
}

QPainterPath fitWidth(const QPainterPath& outline, const QRect& columns, int baselineRow) {
    const QRectF ink = outline.boundingRect();
    const double scale = columns.width() / ink.width();
    QTransform t;
    t.translate(columns.left(), baselineRow + 1.0);
    t.scale(scale, scale);
    // No vertical shift is needed, as the baseline already lies at y 0.
    t.translate(-ink.left(), 0.0);
    return t.map(outline);
}

void fillOutline(QPainter& painter, const QPainterPath& outline, const QBrush& brush) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(outline, brush);
    painter.restore();
}

} // namespace artgen
