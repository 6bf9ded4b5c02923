// lab7-device-widths FONT_FILE OUTPUT_FILE: writes the device widths of a
// TrueType font, the whole-pixel advance of every glyph at each pixel size
// from 8 to 32 px as the font's own hinting instructions make it, in the form
// of a TrueType 'hdmx' table. That is the table a font carries for the
// Windows text calls, and the program measures its texts with it; the
// built-in Liberation faces carry none, so the build makes one for each.
//
// The instructions are run by FreeType's older interpreter (version 35), the
// one that hints horizontally as the Windows rasteriser does, whatever
// interpreter the machine would choose by default.

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_DRIVER_H
#include FT_MODULE_H

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int smallest = 8;
constexpr int largest = 32;

void put16(std::vector<unsigned char>& out, unsigned value) {
    out.push_back(static_cast<unsigned char>(value >> 8));
    out.push_back(static_cast<unsigned char>(value));
}

void put32(std::vector<unsigned char>& out, std::uint32_t value) {
    put16(out, value >> 16);
    put16(out, value & 0xffffu);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: lab7-device-widths FONT_FILE OUTPUT_FILE\n");
        return 2;
    }
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        std::fprintf(stderr, "lab7-device-widths: FreeType does not start\n");
        return 1;
    }
    FT_UInt interpreter = TT_INTERPRETER_VERSION_35;
    FT_Face face = nullptr;
    if (FT_Property_Set(library, "truetype", "interpreter-version", &interpreter) != 0 ||
        FT_New_Face(library, argv[1], 0, &face) != 0) {
        std::fprintf(stderr, "lab7-device-widths: cannot read %s with the v35 interpreter\n",
                     argv[1]);
        FT_Done_FreeType(library);
        return 1;
    }
    const FT_Long glyphs = face->num_glyphs;
    const std::uint32_t recordSize = static_cast<std::uint32_t>((2 + glyphs + 3) / 4 * 4);

    std::vector<unsigned char> table;
    put16(table, 0); // version
    put16(table, largest - smallest + 1);
    put32(table, recordSize);
    int failures = 0;
    for (int ppem = smallest; ppem <= largest; ++ppem) {
        FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(ppem));
        std::vector<unsigned char> widths(static_cast<std::size_t>(glyphs), 0);
        for (FT_Long g = 0; g < glyphs; ++g) {
            if (FT_Load_Glyph(face, static_cast<FT_UInt>(g),
                              FT_LOAD_DEFAULT | FT_LOAD_NO_AUTOHINT | FT_LOAD_NO_BITMAP) != 0) {
                ++failures;
                continue;
            }
            const long advance = (face->glyph->advance.x + 32) >> 6;
            widths[static_cast<std::size_t>(g)] =
                static_cast<unsigned char>(std::clamp(advance, 0L, 255L));
        }
        table.push_back(static_cast<unsigned char>(ppem));
        table.push_back(*std::max_element(widths.begin(), widths.end()));
        table.insert(table.end(), widths.begin(), widths.end());
        table.resize(table.size() + (recordSize - 2 - static_cast<std::size_t>(glyphs)), 0);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    if (failures > 0) {
        std::fprintf(stderr, "lab7-device-widths: %d glyphs of %s do not load\n", failures,
                     argv[1]);
        return 1;
    }
    std::FILE* out = std::fopen(argv[2], "wb");
    bool written = out && std::fwrite(table.data(), 1, table.size(), out) == table.size();
    if (out)
        written &= std::fclose(out) == 0;
    if (!written) {
        std::fprintf(stderr, "lab7-device-widths: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
