#pragma once

#include <QImage>
#include <QString>

namespace assets {

// A built-in picture, decoded once from the program's resources.
struct BuiltInPicture {
    QImage image; // ARGB32; key-colour pixels have alpha 0
    bool hasTransparentColour = false;
    bool isNull() const { return image.isNull(); }
};

// The pictures the program is built with, by their resource file name
// ("marker.gif", "title.jpg", ...). Decoded on first use and kept; an unknown
// or broken picture gives a null picture.
const BuiltInPicture& builtInPicture(const QString& name);

// Raw bytes of a built-in resource (pictures and fonts).
QByteArray builtInResource(const QString& path);

} // namespace assets
