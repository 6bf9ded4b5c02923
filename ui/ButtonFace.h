#pragma once

#include <QAbstractButton>

namespace ui {

// Paints a button the way the style draws a push button, with its caption
// centred over the whole button and never clipped by the style's padding.
void paintButtonFace(QAbstractButton& button);

} // namespace ui
