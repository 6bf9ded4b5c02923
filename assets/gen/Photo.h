#pragma once

#include <QImage>
#include <QPainterPath>

// Touches that make a drawing look photographed.
namespace artgen {

// Darkens `image` under `shape` moved by `offset`, softened over about
// `softness` px, as the shadow an object casts on the ground.
void castShadow(QImage& image, const QPainterPath& shape, QPointF offset, int softness,
                double strength);

// A repeatable grain of +-amount levels, the same for every run.
void addGrain(QImage& image, int amount, unsigned seed);

// A light blur with a 3 x 3 kernel, as a lens would give.
void soften(QImage& image);

} // namespace artgen
