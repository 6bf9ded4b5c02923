#pragma once

// What the program and its guardian (app/Guardian.h) say to each other over
// their socket: one line for the recorded mode, one for the window, one for
// the display set back.

#include "app/ModeRecord.h"

#include <optional>
#include <string>
#include <string_view>

namespace app {

namespace guardian {

// The lines the program sends.
std::string recordLine(const ModeRecord& record);
std::string windowLine(unsigned long window);
std::string restoredLine();

// What the guardian has been told so far, fed the bytes as they come; a
// line counts once it is whole. Lines it does not know are passed over,
// and only the first record counts.
class Ledger {
public:
    void feed(std::string_view bytes);

    const std::optional<ModeRecord>& record() const { return record_; }
    unsigned long window() const { return window_; }
    bool restored() const { return restored_; }
    // With the program gone: whether the display is to be set back for it.
    bool mustRestore() const { return record_.has_value() && !restored_; }

private:
    void take(std::string_view line);

    std::string pending_;
    std::optional<ModeRecord> record_;
    unsigned long window_ = 0;
    bool restored_ = false;
};

} // namespace guardian

} // namespace app
