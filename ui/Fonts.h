#pragma once

#include <QByteArray>
#include <QFont>

class QRawFont;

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
// A built-in face keeps the named face it stands for as its second family.
QFont layoutFont(Face face, int pixelSize, FontStyle style = Regular);

// One line of text: its height and where its baseline lies below its top.
struct LineMetrics {
    int height = 0;
    int ascent = 0;
};

// The lines of a font as the layout has them. A named face gives its own; a
// built-in face standing in for one keeps the line height of the face it
// stands for (one line of "Arial Unicode MS" 16 px is 21 px high, of "Times
// New Roman" 24 px bold italic 28 px), the extra space shared above and below
// its own line in the proportion of its ascent and descent, so that only the
// glyphs are the substitute's.
LineMetrics lineMetrics(const QFont& font);

// The device widths of a font as an 'hdmx' table: the font's own, or for a
// built-in face, which carries none, the one the build made from the face's
// hinting; empty where there is neither.
QByteArray deviceWidthTable(const QRawFont& font);

// True when layoutFont() falls back to the built-in faces; tests use it.
bool usesBuiltInFaces();

} // namespace ui
