#pragma once

#include <QByteArray>
#include <QImage>

namespace assets {

// Decodes a baseline or progressive JPEG into an opaque RGB32 image;
// returns an empty image when the data is not a readable JPEG.
QImage decodeJpeg(const QByteArray& data);

} // namespace assets
