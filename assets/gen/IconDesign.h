#pragma once

#include <QImage>
#include <QPainter>

// The program icon's design, laid out on a grid of 32 × 32 units: a bevelled
// yellow 7 on a foot, a globe at its lower right and a lightning flash coming
// down onto the globe from the upper right corner.
namespace artgen {

// Paints the design with one unit as `unit` pixels. Crisp painting (no
// antialiasing) keeps to the design's few flat colours; smooth painting is
// for the larger sizes.
void paintIconDesign(QPainter& painter, qreal unit, bool smooth);

// The design at size × size pixels, antialiased, on a transparent ground.
QImage drawIconSmooth(int size);

} // namespace artgen
