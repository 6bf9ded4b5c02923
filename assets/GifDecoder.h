#pragma once

#include <QByteArray>
#include <QImage>

namespace assets {

// One decoded GIF frame. Pixels of the transparent colour index (if the
// picture has one) have alpha 0 and keep their palette colour.
struct DecodedGif {
    QImage image; // Format_ARGB32, empty on failure
    bool hasTransparentColour = false;
    int paletteSize = 0;
    int transparentIndex = -1;
};

DecodedGif decodeGif(const QByteArray& data);

} // namespace assets
