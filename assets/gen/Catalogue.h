#pragma once

#include "Encoders.h"

#include <QImage>
#include <QSize>

#include <functional>
#include <vector>

namespace artgen {

enum class Encoding { Gif, Jpeg };

struct PictureEntry {
    const char* file;
    QSize size;
    Encoding encoding;
    GifOptions gif;
    std::function<QImage()> draw;
};

// Every built-in picture with its natural size and encoding.
const std::vector<PictureEntry>& catalogue();

} // namespace artgen
