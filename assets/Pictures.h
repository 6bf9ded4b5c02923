#pragma once

#include <QImage>
#include <QSize>
#include <QString>

namespace assets {

// A built-in picture, decoded once from the program's resources. Its image
// is kept in the form it is painted in: opaque pictures (the photographs,
// GIF pictures without a transparent colour) as RGB32, transparent ones as
// premultiplied ARGB32 with their key colour fully transparent (see
// decodeGif); key-colour pixels have alpha 0 in every form.
//
// A picture that is a drawing the program can also make at any size (the
// spring) carries that drawing: stretched, it is drawn anew at the size it is
// stretched to rather than scaled, so that its lines keep their thickness.
struct BuiltInPicture {
    QImage image;
    bool hasTransparentColour = false;
    QImage (*drawnAt)(QSize size) = nullptr;
    bool isNull() const { return image.isNull(); }
};

// The pictures the program is built with, by their resource file name
// ("marker.gif", "title.jpg", ...). Decoded on first use and kept; an unknown
// or broken picture gives a null picture.
const BuiltInPicture& builtInPicture(const QString& name);

// Decodes every built-in picture into the cache that builtInPicture reads.
// May run on another thread than the one that later reads the pictures.
void decodeAllPictures();

// Raw bytes of a built-in resource (pictures and fonts), read in place in
// the program file: the array does not own them, and they last as long as
// the program runs.
QByteArray builtInResource(const QString& path);

} // namespace assets
