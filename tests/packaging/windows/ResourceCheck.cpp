// Reads the program's Windows resources back through the system's own
// loaders, from a program linked with the same resource script.
//
//   resource-check manifest FILE     writes the manifest resource (type 24,
//                                    number 1) to FILE
//   resource-check comctl            prints the version and the file of the
//                                    Common Controls library the process gets
//   resource-check group             describes the icon group MAINICON
//   resource-check icon MASK COLOUR  loads MAINICON at 32 x 32 and writes its
//                                    AND mask (plain PBM, 1 = transparent) and
//                                    its colour image (plain PPM)

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shlwapi.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// Passing a null module searches the running executable itself, so the bytes come from the
// resource script linked into this program. As in the other commands here, 0 means done and 1
// means failed, and main hands that on as the exit status.
int writeManifest(const char* path) {
    HRSRC found = FindResourceA(nullptr, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));
    if (!found) {
        std::printf("no manifest resource\n");
        return 1;
    }
    const DWORD size = SizeofResource(nullptr, found);
    const void* bytes = LockResource(LoadResource(nullptr, found));
    // Binary mode matters: a text-mode stream on Windows would turn each line feed into two bytes,
    // and the file would no longer match the resource or the printed size.
    std::FILE* out = std::fopen(path, "wb");
    if (!bytes || !out || std::fwrite(bytes, 1, size, out) != size) {
        std::printf("cannot write %s\n", path);
        return 1;
    }
    std::fclose(out);
    std::printf("manifest %lu bytes\n", static_cast<unsigned long>(size));
    return 0;
}

// The library is loaded by its bare name, so Windows picks the copy that the process's manifest
// asks for. The printed version and path therefore show whether the linked manifest took effect.
int commonControlsVersion() {
    HMODULE library = LoadLibraryA("comctl32.dll");
    if (!library) {
        std::printf("no comctl32\n");
        return 1;
    }
    using GetVersionProc = HRESULT(CALLBACK*)(DLLVERSIONINFO*);
    const FARPROC found = GetProcAddress(library, "DllGetVersion");
    // The step through void* avoids a direct cast between two unrelated function pointer types,
    // which some compilers warn about.
    const auto getVersion = reinterpret_cast<GetVersionProc>(reinterpret_cast<void*>(found));
    DLLVERSIONINFO info{};
    // DllGetVersion reads cbSize to learn which form of the structure it was given, so it must be
    // set before the call.
    info.cbSize = sizeof info;
    if (!getVersion || getVersion(&info) != S_OK) {
        std::printf("no version\n");
        return 1;
    }
    // The side-by-side copy of version 6 lives in the assemblies folder; the
    // plain one in the system folder.
    char path[MAX_PATH] = {};
    // The path is asked of the loaded handle, not built from the name, so it is the file really
    // mapped into the process.
    GetModuleFileNameA(library, path, MAX_PATH);
    std::printf("comctl32 %lu.%lu from %s\n", static_cast<unsigned long>(info.dwMajorVersion),
                static_cast<unsigned long>(info.dwMinorVersion), path);
    return 0;
}

#pragma pack(push, 2)
// Matches the stored layout of 14 bytes: 4 single bytes, 2 words, a double word at offset 8 and a
// word at offset 12. With default packing the structure would grow to 16 bytes, and the second
// entry would be read from offset 22 instead of 20.
struct GroupEntry {
    BYTE width, height, colours, reserved;
    WORD planes, bitCount;
    DWORD bytes;
    WORD id;
};
struct GroupHeader {
    WORD reserved, type, count;
};
#pragma pack(pop)

// Reads only the directory of the group (type 14); the pixels of the images are separate
// resources. A side of 256 does not fit in one byte and is stored as 0, so such an image prints as
// 0x0.
int describeGroup() {
    HRSRC found = FindResourceA(nullptr, "MAINICON", MAKEINTRESOURCEA(14));
    if (!found) {
        std::printf("no icon group MAINICON\n");
        return 1;
    }
    const auto* bytes =
        static_cast<const unsigned char*>(LockResource(LoadResource(nullptr, found)));
    GroupHeader header;
    std::memcpy(&header, bytes, sizeof header);
    std::printf("group type %u, %u image(s)\n", unsigned(header.type), unsigned(header.count));
    for (unsigned i = 0; i < header.count; ++i) {
        GroupEntry entry;
        // Entry i starts at 6 + 14 * i, so at 6, 20, 34 and so on.
        std::memcpy(&entry, bytes + sizeof header + i * sizeof entry, sizeof entry);
        std::printf("image %ux%u, %u colours, %u planes, %u bits\n", unsigned(entry.width),
                    unsigned(entry.height), unsigned(entry.colours), unsigned(entry.planes),
                    unsigned(entry.bitCount));
    }
    return 0;
}

// Fills pixels with size * size entries, row by row from the top, and returns true only when the
// system copied every row.
bool readBitmap(HBITMAP bitmap, int size, std::vector<RGBQUAD>& pixels) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size;
    info.bmiHeader.biHeight = -size; // top row first
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding, so pixel (x, y) is at y * size + x. A one-bit mask is
    // expanded too: its 0 bits come back black and its 1 bits white.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    pixels.assign(static_cast<size_t>(size * size), RGBQUAD{});
    HDC dc = GetDC(nullptr);
    const int lines =
        GetDIBits(dc, bitmap, 0, static_cast<UINT>(size), pixels.data(), &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, dc);
    return lines == size;
}

int writeIcon(const char* maskPath, const char* colourPath) {
    constexpr int size = 32;
    HICON icon = static_cast<HICON>(
        LoadImageA(GetModuleHandleA(nullptr), "MAINICON", IMAGE_ICON, size, size, 0));
    ICONINFO parts{};
    // A monochrome icon has no colour bitmap and keeps both of its masks in hbmMask at double
    // height, so it is turned away before the 32-row reads below.
    if (!icon || !GetIconInfo(icon, &parts) || !parts.hbmColor) {
        std::printf("cannot load MAINICON\n");
        return 1;
    }
    std::vector<RGBQUAD> mask, colour;
    if (!readBitmap(parts.hbmMask, size, mask) || !readBitmap(parts.hbmColor, size, colour)) {
        std::printf("cannot read the icon's bitmaps\n");
        return 1;
    }
    std::FILE* m = std::fopen(maskPath, "w");
    std::FILE* c = std::fopen(colourPath, "w");
    if (!m || !c) {
        std::printf("cannot write the icon's bitmaps\n");
        return 1;
    }
    std::fprintf(m, "P1\n%d %d\n", size, size);
    std::fprintf(c, "P3\n%d %d\n255\n", size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const RGBQUAD& a = mask[static_cast<size_t>(y * size + x)];
            const RGBQUAD& p = colour[static_cast<size_t>(y * size + x)];
            // A set mask bit was expanded to white, so red is 255 and 1 is written; a clear bit
            // gives 0.
            std::fprintf(m, "%d ", a.rgbRed != 0 ? 1 : 0);
            std::fprintf(c, "%u %u %u ", unsigned(p.rgbRed), unsigned(p.rgbGreen),
                         unsigned(p.rgbBlue));
        }
        std::fprintf(m, "\n");
        std::fprintf(c, "\n");
    }
    std::fclose(m);
    std::fclose(c);
    std::printf("icon read\n");
    return 0;
}

} // namespace

// The argument count is tested before argv[1] is compared, so a call without arguments goes
// straight to the usage text and status 2, distinct from the 1 of a failed check.
int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "manifest") == 0)
        return writeManifest(argv[2]);
    if (argc == 2 && std::strcmp(argv[1], "comctl") == 0)
        return commonControlsVersion();
    if (argc == 2 && std::strcmp(argv[1], "group") == 0)
        return describeGroup();
    if (argc == 4 && std::strcmp(argv[1], "icon") == 0)
        return writeIcon(argv[2], argv[3]);
    std::fprintf(stderr,
                 "usage: resource-check manifest FILE | comctl | group | icon MASK COLOUR\n");
    return 2;
}
