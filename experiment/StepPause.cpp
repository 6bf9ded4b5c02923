#include "experiment/StepPause.h"

#if defined(__linux__)
#include <cerrno>
#include <ctime>
#include <sys/prctl.h>
#else
#include <thread>
#endif

namespace experiment {
namespace {

std::chrono::milliseconds g_pause{10};

} // namespace

std::chrono::milliseconds stepPause() {
    return g_pause;
}

void setStepPause(std::chrono::milliseconds pause) {
    g_pause = pause < std::chrono::milliseconds::zero() ? std::chrono::milliseconds::zero() : pause;
}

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
#else
    // sleep_for sleeps at least as long as asked.
    std::this_thread::sleep_for(g_pause);
#endif
}

} // namespace experiment
