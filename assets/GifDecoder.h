#pragma once

#include <QByteArray>
#include <QImage>

namespace assets {

// One decoded GIF frame, in the form it is painted in, so that showing it
// needs no conversion:
// - with a transparent colour index that is pure black (the pictures' key
//   colour): Format_ARGB32_Premultiplied, the key's pixels fully transparent
//   (all four channels 0) and every other pixel opaque;
// - with a transparent colour of another colour: Format_ARGB32, the key's
//   pixels with alpha 0 keeping their palette colour;
// - without a transparent colour: Format_RGB32.
struct DecodedGif {
    QImage image; // empty on failure
    bool hasTransparentColour = false;
    int paletteSize = 0;
    int transparentIndex = -1;
};

DecodedGif decodeGif(const QByteArray& data);

} // namespace assets
