#pragma once

#include <QColor>

// The named colours of the layout. The three scheme colours are fixed to
// their default, black, whatever the desktop's theme.
namespace ui {

inline const QColor clWhite{255, 255, 255};
inline const QColor clBlack{0, 0, 0};
inline const QColor clMaroon{128, 0, 0};
inline const QColor clGray{128, 128, 128};
inline const QColor clRed{255, 0, 0};
inline const QColor clGreen{0, 128, 0};
inline const QColor clWindowFrame{0, 0, 0};
inline const QColor clWindowText{0, 0, 0};
inline const QColor clMenuText{0, 0, 0};

} // namespace ui
