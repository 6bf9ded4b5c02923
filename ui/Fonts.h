#pragma once

#include <QFont>

namespace ui {

// The faces the layout is measured in.
enum class Face { Arial, TimesNewRoman, MsSansSerif, ArialUnicodeMs };

enum FontStyle { Regular = 0, Bold = 1, Italic = 2, BoldItalic = Bold | Italic };

// Registers the fonts built into the program that the system lacks: an
// installed copy of the same font file serves as well. Call once after the
// application object exists and before the first layoutFont().
void registerBuiltInFonts();

// The named face where the system has it (as on Windows); otherwise the
// built-in metric-compatible Liberation face, so that every machine without
// the named faces lays the texts out alike. pixelSize is the character height.
QFont layoutFont(Face face, int pixelSize, FontStyle style = Regular);

// True when layoutFont() falls back to the built-in faces; tests use it.
bool usesBuiltInFaces();

} // namespace ui
