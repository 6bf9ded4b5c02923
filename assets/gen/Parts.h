#pragma once

#include <QImage>

// Parts drawn once and used by several pictures.
namespace artgen {

// The 1 N weight, 86 x 61, on a transparent layer: body x 7-79 rows 11-60,
// ring x 37-49 rows 0-10.
QImage weightLayer();

} // namespace artgen
