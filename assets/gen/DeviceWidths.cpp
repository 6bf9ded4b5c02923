/*
 * Loads a font through FreeType, hints its glyphs at each pixel size in turn and gathers the
 * rounded advances into one binary table. The table is built wholly in memory and written to the
 * output only when it is complete. An empty table is the sign of failure between the two steps, so
 * a font that cannot be read leaves the output file untouched.
 */
#include "DeviceWidths.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <QFile>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace artgen {
namespace {

constexpr int smallest = 8;
constexpr int largest = 32;

// High byte first, the byte order of TrueType tables.
void put16(QByteArray& out, unsigned value) {
    out.append(static_cast<char>(value >> 8));
    out.append(static_cast<char>(value & 0xffu));
}

void put32(QByteArray& out, std::uint32_t value) {
    put16(out, value >> 16);
    put16(out, value & 0xffffu);
}

// The table, or empty where FreeType cannot read the font or a glyph.
QByteArray widthTable(FT_Library library, const QByteArray& fontFile) {
    FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
    FT_Face face = nullptr;
    if (FT_Property_Set(library, "truetype", "interpreter-version", &interpreter) != 0 ||
        FT_New_Face(library, fontFile.constData(), 0, &face) != 0)
        return {};
    const FT_Long glyphs = face->num_glyphs;
    // A record takes two leading bytes and one a glyph, rounded up to a multiple of four: 5 glyphs
    // give (2 + 5 + 3) / 4 * 4 = 8 bytes.
    const auto recordSize = static_cast<std::uint32_t>((2 + glyphs + 3) / 4 * 4);
    QByteArray table;
    put16(table, 0); // version
    put16(table, largest - smallest + 1);
    put32(table, recordSize);
    bool complete = true;
    for (int ppem = smallest; ppem <= largest && complete; ++ppem) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem));
        std::vector<unsigned char> widths(static_cast<std::size_t>(glyphs), 0);
        for (FT_Long g = 0; g < glyphs && complete; ++g) {
            complete =
                FT_Load_Glyph(face, static_cast<FT_UInt>(g),
                              FT_LOAD_DEFAULT | FT_LOAD_NO_AUTOHINT | FT_LOAD_NO_BITMAP) == 0;
            // The advance comes in 64ths of a pixel, and adding 32 rounds it to the nearest whole
            // one: 600 gives 632 >> 6 = 9. The clamp makes it fit the table's single byte.
            const long advance = (face->glyph->advance.x + 32) >> 6;
            widths[static_cast<std::size_t>(g)] =
                static_cast<unsigned char>(std::clamp(advance, 0L, 255L));
        }
        table.append(static_cast<char>(ppem));
        table.append(static_cast<char>(*std::max_element(widths.begin(), widths.end())));
        table.append(reinterpret_cast<const char*>(widths.data()),
                     static_cast<qsizetype>(widths.size()));
        // Zeros fill the record up to recordSize, the step by which a reader gets from one size to
        // the next.
        table.append(QByteArray(qsizetype(recordSize) - 2 - qsizetype(glyphs), '\0'));
    }
    FT_Done_Face(face);
    // A glyph that fails ends both loops, and the partial table is dropped here.
    return complete ? table : QByteArray();
}

} // namespace

int writeDeviceWidths(const QString& fontFile, const QString& output) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "lab7-artgen: FreeType does not start\n");
        return 1;
    }
    const QByteArray table = widthTable(library, QFile::encodeName(fontFile));
    FT_Done_FreeType(library);
    if (table.isEmpty()) {
        std::fprintf(stderr, "lab7-artgen: cannot hint %s with the v35 interpreter\n",
                     qPrintable(fontFile));
        return 1;
    }
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(table) != table.size()) {
        std::fprintf(stderr, "lab7-artgen: cannot write %s\n", qPrintable(output));
        return 1;
    }
    return 0;
}

} // namespace artgen
