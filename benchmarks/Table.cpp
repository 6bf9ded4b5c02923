/*
 * Turns printf patterns into strings and rows of ready-made text into Markdown tables. The cells
 * are joined as they come, so a caller formats its numbers first, and a "|" inside a cell would
 * split it.
 */
#include "Table.h"

#include <cstdarg>
#include <cstdio>

namespace benchmark {

// vsnprintf cuts the result to the buffer: at most 511 bytes and the terminator. Longer text has
// to be joined from several calls.
std::string format(const char* pattern, ...) {
    char buffer[512];
    va_list args;
    va_start(args, pattern);
    std::vsnprintf(buffer, sizeof buffer, pattern, args);
    va_end(args);
    return buffer;
}

std::string formatTable(const std::string& header, const std::vector<Row>& rows) {
    std::string out = header + "\n\n";
    out += "| figure | baseline in the same run | lab7 | ratio | target | met? |\n";
    out += "|---|---|---|---|---|---|\n";
    for (const Row& r : rows)
        out += "| " + r.figure + " | " + r.baseline + " | " + r.lab7 + " | " + r.ratio + " | " +
               r.target + " | " + (r.met ? "yes" : "NO") + " |\n";
    return out;
}

std::string formatComparison(const std::string& header, const std::vector<Comparison>& rows) {
    std::string out = header + "\n\n";
    out += "| figure | the Linux program | lab7.exe under wine | wine / Linux |\n";
    out += "|---|---|---|---|\n";
    for (const Comparison& r : rows)
        out += "| " + r.figure + " | " + r.onLinux + " | " + r.underWine + " | " + r.ratio + " |\n";
    return out;
}

} // namespace benchmark
