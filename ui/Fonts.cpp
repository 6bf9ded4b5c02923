#include "ui/Fonts.h"

#include "assets/Pictures.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QRawFont>
#include <QStringList>
#include <QtEndian>

namespace ui {
namespace {

bool g_registered = false;

// The font files built into the program.
struct BuiltIn {
    const char* file;
    const char* family;
    bool bold;
    bool italic;
};
constexpr BuiltIn builtInFaces[] = {
    {"LiberationSans-Regular.ttf", "Liberation Sans", false, false},
    {"LiberationSans-Bold.ttf", "Liberation Sans", true, false},
    {"LiberationSerif-BoldItalic.ttf", "Liberation Serif", true, true},
};

// The line heights of the named faces at the sizes the layout uses them,
// which the built-in faces standing in for them keep.
struct NamedLine {
    Face face;
    int pixelSize;
    FontStyle style;
    int height;
};
constexpr NamedLine namedLines[] = {
    {Face::TimesNewRoman, 24, BoldItalic, 28},
    {Face::Arial, 24, Regular, 27},
    {Face::Arial, 24, Bold, 27},
    {Face::ArialUnicodeMs, 16, Regular, 21},
};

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

// The 'head' table of a TrueType or OpenType font file: its revision, dates
// and the checksum of the whole file, so two fonts with equal head tables are
// the same file.
QByteArray headTable(const QByteArray& font) {
    const auto u16 = [&font](qsizetype at) {
        return at + 2 <= font.size() ? qFromBigEndian<quint16>(font.constData() + at) : 0u;
    };
    const auto u32 = [&font](qsizetype at) {
        return at + 4 <= font.size() ? qFromBigEndian<quint32>(font.constData() + at) : 0u;
    };
    const qsizetype tables = u16(4);
    for (qsizetype i = 0; i < tables; ++i) {
        const qsizetype record = 12 + 16 * i;
        if (font.mid(record, 4) != "head")
            continue;
        const qsizetype offset = u32(record + 8);
        const qsizetype length = u32(record + 12);
        if (offset + length > font.size())
            return {};
        return font.mid(offset, length);
    }
    return {};
}

// The face the font database gives for this family and style is this very
// font file. Where two versions of a family are installed, the database
// holds whichever it met last.
bool installedFaceIs(const QString& family, bool bold, bool italic, const QByteArray& font) {
    QFont query(family);
    query.setBold(bold);
    query.setItalic(italic);
    query.setStyleStrategy(QFont::NoFontMerging);
    const QRawFont installed = QRawFont::fromFont(query);
    if (!installed.isValid() || installed.familyName().compare(family, Qt::CaseInsensitive) != 0)
        return false;
    const QByteArray head = headTable(font);
    return !head.isEmpty() && installed.fontTable("head") == head;
}

} // namespace

// A built-in face is registered only where the system lacks that very font
// file. Where Debian's fonts-liberation2 of the same version is installed the
// installed files serve: fontconfig knows them from its caches, and the
// program's copies are neither parsed nor loaded. Any other face of the same
// name (another version of Liberation, with other advances and hinting) is
// overridden by the built-in one, which the font database then holds as the
// face of its family and style, so that the layout is the same everywhere.
void registerBuiltInFonts() {
    if (g_registered)
        return;
    g_registered = true;
    for (const BuiltIn& face : builtInFaces) {
        const QByteArray data =
            assets::builtInResource(QStringLiteral("fonts/") + QString::fromLatin1(face.file));
        if (data.isEmpty() ||
            installedFaceIs(QString::fromLatin1(face.family), face.bold, face.italic, data))
            continue;
        QFontDatabase::addApplicationFontFromData(data);
    }
}

bool usesBuiltInFaces() {
    return !systemHas(namedFamily(Face::Arial));
}

QFont layoutFont(Face face, int pixelSize, FontStyle style) {
    const QString named = namedFamily(face);
    QFont font;
    if (systemHas(named))
        font.setFamilies({named});
    else
        font.setFamilies({builtInFamily(face), named});
    font.setPixelSize(pixelSize);
    font.setBold((style & Bold) != 0);
    font.setItalic((style & Italic) != 0);
    font.setStyleStrategy(QFont::PreferDefault);
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

LineMetrics lineMetrics(const QFont& font) {
    const QFontMetrics fm(font);
    LineMetrics own{fm.height(), fm.ascent()};
    const QStringList families = font.families();
    if (families.size() < 2 || own.height <= 0)
        return own;
    const FontStyle style =
        FontStyle((font.bold() ? Bold : Regular) | (font.italic() ? Italic : Regular));
    for (const NamedLine& line : namedLines) {
        if (families.at(1) != namedFamily(line.face) || font.pixelSize() != line.pixelSize ||
            style != line.style)
            continue;
        const int extra = line.height - own.height;
        return {line.height, own.ascent + (extra * own.ascent + own.height / 2) / own.height};
    }
    return own;
}

QByteArray deviceWidthTable(const QRawFont& font) {
    QByteArray own = font.fontTable("hdmx");
    if (!own.isEmpty())
        return own;
    const QByteArray head = font.fontTable("head");
    if (head.isEmpty())
        return {};
    for (const BuiltIn& face : builtInFaces) {
        const QString file = QStringLiteral("fonts/") + QString::fromLatin1(face.file);
        if (headTable(assets::builtInResource(file)) == head)
            return assets::builtInResource(file + QStringLiteral(".hdmx"));
    }
    return {};
}

} // namespace ui
