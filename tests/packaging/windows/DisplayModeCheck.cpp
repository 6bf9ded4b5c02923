// Runs the program's Windows display-mode calls on their own.
//
//   displaymode-check record         checks the request record byte by byte
//   displaymode-check switch W H     records the primary screen's size, asks
//                                    for W x H, then waits for a line on
//                                    standard input and asks for the recorded
//                                    size again; reports each step on stdout
//
// Exit status 0 when every check held.

#include "app/WindowsDisplayMode.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// Where the platform reads the fields of the 156-byte ANSI record.
constexpr std::size_t recordSize = 156;
constexpr std::size_t sizeOffset = 36;        // dmSize, 16 bits
constexpr std::size_t fieldsOffset = 40;      // dmFields, 32 bits
constexpr std::size_t pelsWidthOffset = 108;  // dmPelsWidth, 32 bits
constexpr std::size_t pelsHeightOffset = 112; // dmPelsHeight, 32 bits
constexpr std::uint32_t pelsWidthFlag = 0x00080000;
constexpr std::uint32_t pelsHeightFlag = 0x00100000;

void putLittleEndian(unsigned char* at, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

int checkOne(std::uint16_t width, std::uint16_t height) {
    const DEVMODEA mode = app::makeDisplayModeRequest(width, height);
    unsigned char got[recordSize];
    std::memcpy(got, &mode, recordSize);
    unsigned char want[recordSize] = {};
    putLittleEndian(want + sizeOffset, recordSize, 2);
    putLittleEndian(want + fieldsOffset, pelsWidthFlag | pelsHeightFlag, 4);
    putLittleEndian(want + pelsWidthOffset, width, 4);
    putLittleEndian(want + pelsHeightOffset, height, 4);
    int wrong = 0;
    for (std::size_t i = 0; i < recordSize; ++i) {
        if (got[i] != want[i]) {
            std::printf("request %u x %u: byte %u is %u, expected %u\n", unsigned(width),
                        unsigned(height), unsigned(i), unsigned(got[i]), unsigned(want[i]));
            ++wrong;
        }
    }
    return wrong;
}

int checkRecord() {
    int wrong = 0;
    if (sizeof(DEVMODEA) != recordSize) {
        std::printf("DEVMODEA is %u bytes, expected %u\n", unsigned(sizeof(DEVMODEA)),
                    unsigned(recordSize));
        return 1;
    }
    const struct {
        std::uint16_t width, height;
    } sizes[] = {{1600, 900}, {1920, 1080}, {1024, 768}, {65535, 65535}, {0, 0}, {32768, 1}};
    for (const auto& s : sizes)
        wrong += checkOne(s.width, s.height);
    std::printf("record: %s\n", wrong == 0 ? "ok" : "WRONG");
    return wrong == 0 ? 0 : 1;
}

std::uint16_t argument(const char* text) {
    return static_cast<std::uint16_t>(std::strtoul(text, nullptr, 10));
}

int switchAndBack(std::uint16_t width, std::uint16_t height) {
    const app::ScreenPixels recorded = app::primaryScreenPixels();
    std::printf("recorded %u %u\n", unsigned(recorded.width), unsigned(recorded.height));
    std::fflush(stdout);
    app::requestDisplayMode(width, height);
    const app::ScreenPixels now = app::primaryScreenPixels();
    std::printf("switched %u %u\n", unsigned(now.width), unsigned(now.height));
    std::fflush(stdout);
    char line[64];
    if (!std::fgets(line, sizeof line, stdin))
        std::printf("no go-ahead on standard input; restoring now\n");
    app::requestDisplayMode(recorded.width, recorded.height);
    const app::ScreenPixels after = app::primaryScreenPixels();
    std::printf("restored %u %u\n", unsigned(after.width), unsigned(after.height));
    std::fflush(stdout);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "record") == 0)
        return checkRecord();
    if (argc == 4 && std::strcmp(argv[1], "switch") == 0)
        return switchAndBack(argument(argv[2]), argument(argv[3]));
    std::fprintf(stderr, "usage: displaymode-check record | switch WIDTH HEIGHT\n");
    return 2;
}
