#pragma once

#include "Encoders.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <initializer_list>

namespace artgen {

// A picture filled with the key colour, for transparent pictures.
inline QImage keyCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(keyColour);
    return image;
}

// A picture filled with one opaque colour.
inline QImage solidCanvas(int width, int height, QColor colour) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// A fully transparent layer to draw an object on, anti-aliased; one of the
// flatten functions then turns it into a keyed picture.
inline QImage layerCanvas(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// One pass of a round, shaded stroke: its colour, width and offset.
struct StrokePass {
    QColor colour;
    double width;
    QPointF offset;
};

// A round wire or cable: the passes drawn one over the other, from the dark
// body to the highlight.
inline void drawShadedStroke(QPainter& p, const QPainterPath& path,
                             std::initializer_list<StrokePass> passes) {
    p.setBrush(Qt::NoBrush);
    for (const StrokePass& pass : passes) {
        p.setPen(QPen(pass.colour, pass.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path.translated(pass.offset));
    }
}

// A painter with anti-aliasing on, as every drawing uses.
inline void smooth(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
}

// For pictures lying on the white page: every pixel the drawing touched is
// blended over white, every untouched one becomes the key colour. Edges thus
// fade towards the page, never towards the key.
QImage flattenOverWhite(const QImage& layer);

// For pictures lying on backgrounds of several colours: a pixel covered at
// least `threshold` / 255 keeps the drawing's own colour at full strength,
// the rest becomes the key colour. The outline is hard, with no pale fringe.
QImage flattenHard(const QImage& layer, int threshold = 128);

// Blends the layer over a backdrop of the same size where the backdrop is
// opaque; where the backdrop holds the key colour the layer is laid on hard.
QImage flattenOver(const QImage& layer, const QImage& backdrop, int threshold = 128);

// Lifts every pure black pixel to near-black; an opaque drawing gets this
// before its transparent parts are punched out in the key colour.
void liftBlack(QImage& image);

} // namespace artgen
