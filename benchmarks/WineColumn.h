#pragma once

// The Windows program under wine beside the Linux program, on the same X
// display in the same run: information only, wine is not Windows.

#include <string>

namespace benchmark {

struct WineOptions {
    std::string exe;    // lab7.exe
    std::string prefix; // the prepared wine prefix every run copies
    std::string probe;  // pauseprobe.exe
    int runs = 5;       // starts of each program
    int pauses = 200;   // step pauses timed on each side
};

// Starts the two programs in turn (start to the first painted window, then
// the first weight's animation clicked and read on the screen, the peak
// memory of the program's own process) and times the step pause on both
// sides; prints the table. False, with a line on stderr, when a run failed.
bool printWineComparison(const WineOptions& wine, const std::string& linuxProgram);

} // namespace benchmark
