#pragma once

#include <QByteArray>
#include <QDir>
#include <QImage>

// The program icon in the forms the desktops take it in: PNG files for the
// hicolor icon theme and a Windows icon file.
namespace artgen {

// The sizes of the icon theme's PNG files; 32 is the 16-colour picture itself.
inline constexpr int iconThemeSizes[] = {32, 48, 64, 128, 256};

// A Windows icon file holding one 16-colour image with its AND mask, made
// from a picture whose key-colour pixels are transparent. Empty when the
// picture has more than 15 other colours or is not 32 × 32 or smaller.
QByteArray encodeIco16(const QImage& keyed);

// Writes lab7-SIZE.png for every theme size and lab7.ico into `out`;
// returns the number of files that could not be written.
int writeIconSet(const QDir& out);

} // namespace artgen
