#pragma once

#include "Encoders.h"

#include <QColor>
#include <QImage>
#include <QPainter>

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

} // namespace artgen
