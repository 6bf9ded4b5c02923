#include "assets/Pictures.h"

#include "assets/GifDecoder.h"
#include "assets/JpegDecoder.h"
#include "assets/SpringDrawing.h"

#include <QDir>
#include <QResource>
#include <QStringList>

#include <map>
#include <mutex>

static void initBuiltInResources() {
    Q_INIT_RESOURCE(lab7assets);
}

namespace assets {

QByteArray builtInResource(const QString& path) {
    static const bool initialised = (initBuiltInResources(), true);
    Q_UNUSED(initialised);
    const QResource resource(QStringLiteral(":/") + path);
    if (!resource.isValid())
        return {};
    // The resources are stored uncompressed in the program file and stay
    // there for its whole run: the bytes are used in place, not copied.
    if (resource.compressionAlgorithm() == QResource::NoCompression && resource.data())
        return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                       static_cast<qsizetype>(resource.size()));
    return resource.uncompressedData();
}

namespace {

BuiltInPicture decodePicture(const QString& name) {
    const QByteArray data = builtInResource(QStringLiteral("pictures/") + name);
    BuiltInPicture picture;
    if (name.endsWith(QLatin1String(".gif"))) {
        const DecodedGif gif = decodeGif(data);
        picture.image = gif.image;
        picture.hasTransparentColour = gif.hasTransparentColour;
    } else if (name.endsWith(QLatin1String(".jpg"))) {
        picture.image = decodeJpeg(data);
    }
    if (name == QLatin1String("spring.gif") && !picture.isNull())
        picture.drawnAt = drawSpring;
    return picture;
}

} // namespace

// The cache is a map, so a picture once decoded stays where it is however
// many follow; the lock lets the start-up warm-up fill it from its thread.
const BuiltInPicture& builtInPicture(const QString& name) {
    static std::mutex lock;
    static std::map<QString, BuiltInPicture> cache;
    const std::lock_guard<std::mutex> hold(lock);
    const auto found = cache.find(name);
    if (found != cache.end())
        return found->second;
    return cache.emplace(name, decodePicture(name)).first->second;
}

void decodeAllPictures() {
    const QStringList names = QDir(QStringLiteral(":/pictures")).entryList(QDir::Files);
    for (const QString& name : names)
        builtInPicture(name);
}

} // namespace assets
