#include "assets/Pictures.h"

#include "assets/GifDecoder.h"
#include "assets/JpegDecoder.h"

#include <QFile>
#include <QHash>

static void initBuiltInResources() {
    Q_INIT_RESOURCE(lab7assets);
}

namespace assets {

QByteArray builtInResource(const QString& path) {
    static const bool initialised = (initBuiltInResources(), true);
    Q_UNUSED(initialised);
    QFile file(QStringLiteral(":/") + path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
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
