#pragma once

#include <QString>

namespace artgen {

// Writes the device widths of a TrueType font into `output`: the
// whole-pixel advance of every glyph at each pixel size from 8 to 32 px as
// the font's own hinting instructions make it, in the form of a TrueType
// 'hdmx' table. That is the table a font carries for the Windows text calls,
// and the program measures its texts with it; the built-in Liberation faces
// carry none, so the build makes one for those whose hinting matches the
// face they stand for.
//
// The instructions are run by FreeType's older interpreter (version 35),
// the one that hints horizontally as the Windows rasteriser does, whatever
// interpreter the machine would choose by default. Returns the number of
// failures (0 or 1), each reported on stderr.
int writeDeviceWidths(const QString& fontFile, const QString& output);

} // namespace artgen
