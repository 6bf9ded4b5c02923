#pragma once

// Starting a window program in a process of its own and watching it from
// outside: when it first painted its window, how much memory it took, how
// often its threads woke up.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace benchmark {

// Nanoseconds on the monotonic clock, the same in every process.
long long monotonicNs();

// How the benchmark sees a window's first paint.
enum class Watch {
    // On X: the Damage extension reports the first drawing into a new
    // top-level window of the display that covers most of it.
    XDamage,
    // Offscreen: the child, one of the benchmark's own modes, prints
    // "painted <ns>" on its standard output.
    ChildReport,
};

struct XWatch; // the Damage watch of an X display

// The threads' context switches of a process, by thread name.
using Switches = std::map<std::string, long long>;

class Launched {
public:
    Launched() = default;
    Launched(const Launched&) = delete;
    Launched& operator=(const Launched&) = delete;
    ~Launched(); // ends the process (SIGTERM) and waits for it

    // Starts argv[0] with the given arguments; the start time is taken just
    // before the process is made. Null when it cannot be started.
    static std::unique_ptr<Launched> start(const std::vector<std::string>& argv, Watch watch);

    // Waits for the first painted window; its time in ms from the start, or
    // nothing when none came within the timeout (or the process ended).
    std::optional<double> waitFirstPaint(double timeoutMs);
    // The X window whose first paint was seen (XDamage), 0 before or
    // without one.
    unsigned long window() const { return window_; }
    // Asks the window to close as its close box does (WM_DELETE_WINDOW) and
    // waits for the process to end; false when it did not within the
    // timeout (the destructor then ends it as usual).
    bool closeWindow(double timeoutMs);
    // The peak resident memory so far (VmHWM), KiB.
    long peakKiB() const;
    // Voluntary + involuntary context switches of every thread, by name,
    // those of the processes it has started included.
    Switches switches() const;
    int pid() const { return pid_; }

private:
    int pid_ = -1;
    long long startNs_ = 0;
    Watch watch_ = Watch::ChildReport;
    int reportFd_ = -1; // ChildReport: the child's standard output
    unsigned long window_ = 0;
    std::unique_ptr<XWatch> x_;
};

// Whether an X display with the Damage extension can be watched here.
bool canWatchX();

// Sleeps for ms milliseconds.
void sleepMs(double ms);

} // namespace benchmark
