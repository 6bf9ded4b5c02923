#include "ui/Fonts.h"

#include "assets/Pictures.h"

#include <QFontDatabase>
#include <QStringList>

namespace ui {
namespace {

bool g_registered = false;

QString namedFamily(Face face) {
    switch (face) {
    case Face::Arial:
        return QStringLiteral("Arial");
    case Face::TimesNewRoman:
        return QStringLiteral("Times New Roman");
    case Face::MsSansSerif:
        return QStringLiteral("MS Sans Serif");
    case Face::ArialUnicodeMs:
        return QStringLiteral("Arial Unicode MS");
    }
    return {};
}

QString builtInFamily(Face face) {
    return face == Face::TimesNewRoman ? QStringLiteral("Liberation Serif")
                                       : QStringLiteral("Liberation Sans");
}

// Only real families count: fontconfig's aliases (Arial -> Liberation Sans)
// are not listed by the font database.
bool systemHas(const QString& family) {
    static const QStringList families = QFontDatabase::families();
    return families.contains(family, Qt::CaseInsensitive);
}

} // namespace

// A built-in face is registered only where the system has no face of its
// family and style. Where the Liberation fonts are installed (the built-in
// ones are copies of them) the installed files serve: fontconfig knows them
// from its caches, and the program's copies are neither parsed nor loaded.
void registerBuiltInFonts() {
    if (g_registered)
        return;
    g_registered = true;
    struct BuiltIn {
        const char* file;
        const char* family;
        const char* style;
    };
    constexpr BuiltIn faces[] = {
        {"LiberationSans-Regular.ttf", "Liberation Sans", "Regular"},
        {"LiberationSans-Bold.ttf", "Liberation Sans", "Bold"},
        {"LiberationSerif-BoldItalic.ttf", "Liberation Serif", "Bold Italic"},
    };
    for (const BuiltIn& face : faces) {
        const QString family = QString::fromLatin1(face.family);
        if (QFontDatabase::styles(family).contains(QString::fromLatin1(face.style)))
            continue;
        const QByteArray data =
            assets::builtInResource(QStringLiteral("fonts/") + QString::fromLatin1(face.file));
        if (!data.isEmpty())
            QFontDatabase::addApplicationFontFromData(data);
    }
}

bool usesBuiltInFaces() {
    return !systemHas(namedFamily(Face::Arial));
}

QFont layoutFont(Face face, int pixelSize, FontStyle style) {
    const QString named = namedFamily(face);
    QFont font(systemHas(named) ? named : builtInFamily(face));
    font.setPixelSize(pixelSize);
    font.setBold((style & Bold) != 0);
    font.setItalic((style & Italic) != 0);
    font.setStyleStrategy(QFont::PreferDefault);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

} // namespace ui
