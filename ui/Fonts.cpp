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

void registerBuiltInFonts() {
    if (g_registered)
        return;
    g_registered = true;
    for (const char* file : {"LiberationSans-Regular.ttf", "LiberationSans-Bold.ttf",
                             "LiberationSerif-BoldItalic.ttf"}) {
        const QByteArray data =
            assets::builtInResource(QStringLiteral("fonts/") + QString::fromLatin1(file));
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
