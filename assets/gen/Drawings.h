#pragma once

#include <QImage>

// One function a picture; each returns the picture at its natural size.
// Transparent pictures leave their background in the key colour (pure black).
namespace artgen {

QImage drawMarker();
QImage drawIcon();
QImage drawDynamometer();
QImage drawHanger(int weights); // 0..3
QImage drawWeight();
QImage drawSpring();
QImage drawRuler();
QImage drawGraph();
QImage drawTitleIllustration();
QImage drawBanner();
QImage drawDynamometerPhoto();
QImage drawGaugePhoto();

} // namespace artgen
