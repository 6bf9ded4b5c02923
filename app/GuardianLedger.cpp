/*
 * Writes and reads the guardian's lines, which are words parted by spaces. Bytes may arrive as
 * half a line or as several, so feed() gathers them and hands each whole line to take(), which
 * splits it and updates the state. Numbers pass through to_chars and from_chars, which ignore the
 * locale and bring a double back exactly.
 */
#include "app/GuardianLedger.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace app {

namespace guardian {
namespace {

template <class T> std::string number(T value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    while (!line.empty()) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        const auto end = line.find(' ');
        out.push_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    }
    return out;
}

// The whole word must be the number: "12x" fails although from_chars reads 12 from it, and so does
// a value too large for T.
template <class T> bool parse(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::optional<ModeRecord> parseRecord(const std::vector<std::string_view>& w) {
    if (w.size() != 7)
        return std::nullopt;
    unsigned width = 0, height = 0;
    ModeRecord r;
    if (!parse(w[1], width) || !parse(w[2], height) || !parse(w[3], r.output) ||
        !parse(w[4], r.mode) || !parse(w[5], r.pixelsPerMmX) || !parse(w[6], r.pixelsPerMmY))
        return std::nullopt;
    // The range is checked before the cast to 16 bits, which would turn 65537 into 1.
    if (width == 0 || height == 0 || width > 65535 || height > 65535 || r.output == 0 ||
        r.mode == 0 || !std::isfinite(r.pixelsPerMmX) || !std::isfinite(r.pixelsPerMmY) ||
        r.pixelsPerMmX <= 0.0 || r.pixelsPerMmY <= 0.0)
        return std::nullopt;
    r.size = {static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height)};
    return r;
}

} // namespace

std::string recordLine(const ModeRecord& r) {
    return "record " + number(unsigned(r.size.width)) + ' ' + number(unsigned(r.size.height)) +
           ' ' + number(r.output) + ' ' + number(r.mode) + ' ' + number(r.pixelsPerMmX) + ' ' +
           number(r.pixelsPerMmY) + '\n';
}

std::string windowLine(unsigned long window) {
    return "window " + number(window) + '\n';
}

std::string restoredLine() {
    return "restored\n";
}

void Ledger::feed(std::string_view bytes) {
    pending_.append(bytes);
    std::size_t start = 0;
    // With "window 5\nrest" pending, end is 8, take() gets "window 5", start becomes 9 and "rest"
    // waits for its line break.
    for (std::size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1)
        take(std::string_view(pending_).substr(start, end - start));
    // Erased only after the loop, since take() is given views into this string.
    pending_.erase(0, start);
    // A program that sends no line break sends nothing this ledger knows.
    if (pending_.size() > 4096)
        pending_.clear();
}

void Ledger::take(std::string_view line) {
    const std::vector<std::string_view> w = words(line);
    if (w.empty())
        return;
    // A malformed record leaves record_ empty, so a later good one can still count.
    if (w[0] == "record" && !record_) {
        record_ = parseRecord(w);
    } else if (w[0] == "window" && w.size() == 2) {
        // The last valid window wins; a zero or unreadable id keeps the earlier one.
        unsigned long id = 0;
        if (parse(w[1], id) && id != 0)
            window_ = id;
    } else if (w[0] == "restored" && w.size() == 1) {
        restored_ = true;
    }
}

} // namespace guardian

} // namespace app
