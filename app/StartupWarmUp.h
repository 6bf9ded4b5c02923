#pragma once

#include <thread>

namespace app {

// Work that start-up needs in any case, begun on threads of its own while the
// toolkit connects to the display: every built-in picture is decoded and, on
// systems with fontconfig, the system's font configuration is read. Done one
// after the other on the main thread, both would hold up the first showing
// of the window. The main thread waits for the warm-up before it first uses
// fonts or pictures; the threads have ended before the window is made.
class StartupWarmUp {
public:
    StartupWarmUp();
    ~StartupWarmUp();
    StartupWarmUp(const StartupWarmUp&) = delete;
    StartupWarmUp& operator=(const StartupWarmUp&) = delete;

    // Returns once the warm-up has finished; safe to call more than once.
    void wait();

private:
    std::thread pictures_;
    std::thread fonts_;
};

} // namespace app
