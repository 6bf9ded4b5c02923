#include "assets/Pictures.h"

#include "assets/GifDecoder.h"
#include "assets/JpegDecoder.h"

#include <QHash>
#include <QResource>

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

const BuiltInPicture& builtInPicture(const QString& name) {
    static QHash<QString, BuiltInPicture> cache;
    const auto found = cache.constFind(name);
    if (found != cache.constEnd())
        return *found;

    const QByteArray data = builtInResource(QStringLiteral("pictures/") + name);
    BuiltInPicture picture;
    if (name.endsWith(QLatin1String(".gif"))) {
        const DecodedGif gif = decodeGif(data);
        picture.image = gif.image;
        picture.hasTransparentColour = gif.hasTransparentColour;
    } else if (name.endsWith(QLatin1String(".jpg"))) {
        picture.image = decodeJpeg(data);
    }
    return *cache.insert(name, picture);
}

} // namespace assets
