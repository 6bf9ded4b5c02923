#include "experiment/StepPause.h"

#if defined(__linux__)
#include <cerrno>
#include <ctime>
#include <sys/prctl.h>
#elif defined(_WIN32)
#include <windows.h>
// After windows.h, which it needs.
#include <mmsystem.h>
#else
#include <thread>
#endif

#include <limits>

namespace experiment {
namespace {

std::chrono::milliseconds g_pause{10};

#if defined(_WIN32)
#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

// One high-resolution waitable timer for the whole run (Windows 10 1803
// and later); null where the system has none.
class PauseTimer {
public:
    PauseTimer()
        : handle_(CreateWaitableTimerExW(nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION,
                                         TIMER_MODIFY_STATE | SYNCHRONIZE)) {}
    ~PauseTimer() {
        if (handle_)
            CloseHandle(handle_);
    }
    PauseTimer(const PauseTimer&) = delete;
    PauseTimer& operator=(const PauseTimer&) = delete;

    // Waits `wait` (and no less); false when the timer cannot.
    bool wait(std::chrono::nanoseconds wait) const {
        if (!handle_)
            return false;
        LARGE_INTEGER due;
        due.QuadPart = pause::waitableDueTime(wait);
        if (!SetWaitableTimer(handle_, &due, 0, nullptr, nullptr, FALSE))
            return false;
        return WaitForSingleObject(handle_, INFINITE) == WAIT_OBJECT_0;
    }

    bool available() const { return handle_ != nullptr; }

private:
    HANDLE handle_;
};

const PauseTimer& pauseTimer() {
    static const PauseTimer timer;
    return timer;
}

std::int64_t ticks() {
    LARGE_INTEGER now;
    QueryPerformanceCounter(&now);
    return now.QuadPart;
}

std::int64_t ticksPerSecond() {
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart;
}
#endif

} // namespace

std::chrono::milliseconds stepPause() {
    return g_pause;
}

void setStepPause(std::chrono::milliseconds pause) {
    g_pause = pause < std::chrono::milliseconds::zero() ? std::chrono::milliseconds::zero() : pause;
}

namespace pause {

std::chrono::nanoseconds left(std::int64_t start, std::int64_t now, std::int64_t frequency,
                              std::chrono::nanoseconds length) {
    if (frequency <= 0)
        return std::chrono::nanoseconds::zero();
    const std::int64_t elapsed = now - start;
    if (elapsed <= 0)
        return length;
    // Whole seconds and the rest apart, so that the product cannot overflow.
    const std::int64_t seconds = elapsed / frequency;
    const std::int64_t rest = elapsed % frequency;
    const std::int64_t ns = seconds * 1000000000 + rest * 1000000000 / frequency;
    return length - std::chrono::nanoseconds(ns);
}

std::int64_t waitableDueTime(std::chrono::nanoseconds wait) {
    if (wait <= std::chrono::nanoseconds::zero())
        return -1;
    const std::int64_t units = (wait.count() + 99) / 100;
    return -units;
}

unsigned long sleepMilliseconds(std::chrono::nanoseconds wait) {
    if (wait <= std::chrono::nanoseconds::zero())
        return 0;
    const std::int64_t ms = (wait.count() + 999999) / 1000000;
    const std::int64_t most = std::numeric_limits<std::uint32_t>::max() - 1; // INFINITE is all ones
    return static_cast<unsigned long>(ms < most ? ms : most);
}

} // namespace pause

#if defined(_WIN32)
FineTimerScope::FineTimerScope() {
    if (!pauseTimer().available())
        raised_ = timeBeginPeriod(1) == TIMERR_NOERROR;
}

FineTimerScope::~FineTimerScope() {
    if (raised_)
        timeEndPeriod(1);
}
#else
FineTimerScope::FineTimerScope() = default;
FineTimerScope::~FineTimerScope() = default;
#endif

void pauseStep() {
    if (g_pause <= std::chrono::milliseconds::zero())
        return;
#if defined(__linux__)
    // Until a deadline on the monotonic clock, so that a signal that breaks
    // the sleep does not make the pause longer or shorter.
    const int slack = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    timespec deadline{};
    clock_gettime(CLOCK_MONOTONIC, &deadline);
    const long long ns = std::chrono::nanoseconds(g_pause).count();
    deadline.tv_sec += static_cast<time_t>(ns / 1000000000);
    deadline.tv_nsec += static_cast<long>(ns % 1000000000);
    if (deadline.tv_nsec >= 1000000000) {
        deadline.tv_nsec -= 1000000000;
        ++deadline.tv_sec;
    }
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
    if (slack > 0)
        prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack), 0, 0, 0);
#elif defined(_WIN32)
    // Against the performance counter: a wait that comes back early is
    // followed by another for what is left.
    static const std::int64_t frequency = ticksPerSecond();
    const std::int64_t start = ticks();
    const std::chrono::nanoseconds length = g_pause;
    for (std::chrono::nanoseconds rest = length; rest > std::chrono::nanoseconds::zero();
         rest = pause::left(start, ticks(), frequency, length)) {
        if (!pauseTimer().wait(rest))
            Sleep(pause::sleepMilliseconds(rest));
    }
#else
    // sleep_for sleeps at least as long as asked.
    std::this_thread::sleep_for(g_pause);
#endif
}

} // namespace experiment
