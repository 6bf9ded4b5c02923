#pragma once

// One run of a Windows program under wine, made as the tests make theirs
// (tests/windows/wine-prefix.sh): a private prefix, a copy of the prepared
// one, WINEDEBUG=-all; when the run goes, its wine server and every wine
// process of the prefix are ended and the prefix is removed.

#include <string>
#include <vector>

namespace benchmark {

class WineRun {
public:
    WineRun(std::string prepared, std::string dir);
    ~WineRun();
    WineRun(const WineRun&) = delete;
    WineRun& operator=(const WineRun&) = delete;

    // Whether the prefix was made.
    bool ready() const { return ready_; }
    // The command that runs the program with its arguments in the prefix;
    // the process it starts becomes the program's own.
    std::vector<std::string> command(const std::vector<std::string>& program) const;

private:
    std::string dir_;
    bool ready_ = false;
};

// Whether wine is installed where the helpers look for it.
bool wineInstalled();

} // namespace benchmark
