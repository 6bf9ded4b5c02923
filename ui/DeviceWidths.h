#pragma once

#include <QByteArray>

#include <optional>

namespace ui {

// The whole-pixel advances of a font's glyphs at one pixel size, read from a
// TrueType 'hdmx' table: the device widths the Windows text calls lay a
// line out with, where the font carries them for that size.
class DeviceWidths {
public:
    DeviceWidths() = default;
    // The record for pixelSize in the table; empty where the table is
    // missing, broken or has no record of that size.
    DeviceWidths(const QByteArray& hdmx, int pixelSize);

    bool isEmpty() const { return widths_.isEmpty(); }
    std::optional<int> width(quint32 glyph) const;

private:
    QByteArray widths_; // one byte a glyph
};

} // namespace ui
