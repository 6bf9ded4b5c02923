#pragma once

#include <QFont>
#include <QPainterPath>
#include <QRect>
#include <QString>

// Lettering for the pictures: glyph outlines of the Liberation faces, placed
// so that the ink lands on exact pixel rows and columns, independent of the
// system's font hinting.
namespace artgen {

enum class Family { Sans, Serif };

// A Liberation face at a large size, for outlines only.
QFont outlineFont(Family family, bool bold, bool italic = false);

// The outline of `text`, baseline at y 0, pen starting at x 0.
QPainterPath textOutline(const QFont& font, const QString& text);

// Stretches the outline so that its ink covers exactly the pixels of `box`.
QPainterPath fitToBox(const QPainterPath& outline, const QRect& box);

// Scales the outline evenly so that its ink spans exactly the rows top ..
// top + height - 1, and centres it on the columns of `columns`.
QPainterPath fitHeight(const QPainterPath& outline, const QRect& columns, int top, int height);

// Like fitToBox, and the text's baseline lands on the lower edge of row
// `baselineRow`: what stands above the baseline and what hangs below it are
// scaled each on its own, so that both the letters' feet and their tops fall
// on pixel edges.
QPainterPath fitToBoxOnBaseline(const QPainterPath& outline, const QRect& box, int baselineRow);

// Scales the outline evenly so that its ink spans exactly the columns of
// `columns`, with the text's baseline on the lower edge of row `baselineRow`.
QPainterPath fitWidth(const QPainterPath& outline, const QRect& columns, int baselineRow);

// Fills an outline into a picture with anti-aliasing.
void fillOutline(class QPainter& painter, const QPainterPath& outline, const QBrush& brush);

} // namespace artgen
