// A Windows program, built with the Windows compiler from the program's own
// step pause: how long each pause of the animation really takes where it
// runs (under wine in the benchmark). Prints, the times in ms,
//   timer high-resolution|timer-period-1ms   the wait the pause uses here
//   pause COUNT MEAN MIN MAX SHORTER          the step pause (10 ms), held
//                                             as the animation holds it
//   sleep10 COUNT MEAN MIN MAX SHORTER        a plain Sleep(10), for
//                                             comparison
//
//   pauseprobe [COUNT]   (default 200 of each)

#include "benchmarks/PauseStats.h"
#include "experiment/StepPause.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#ifndef CREATE_WAITABLE_TIMER_HIGH_RESOLUTION
#define CREATE_WAITABLE_TIMER_HIGH_RESOLUTION 0x00000002
#endif

namespace {

double nowMs() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return static_cast<double>(t.QuadPart) * 1000.0 / frequency;
}

template <typename Wait> std::vector<double> timed(int count, Wait wait) {
    std::vector<double> ms;
    ms.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        const double start = nowMs();
        wait();
        ms.push_back(nowMs() - start);
    }
    return ms;
}

} // namespace

int main(int argc, char** argv) {
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    // The pause makes the same call; it falls back to a 1-ms system timer
    // where this fails.
    const HANDLE timer = CreateWaitableTimerExW(
        nullptr, nullptr, CREATE_WAITABLE_TIMER_HIGH_RESOLUTION, TIMER_MODIFY_STATE | SYNCHRONIZE);
    std::printf("timer %s\n", timer ? "high-resolution" : "timer-period-1ms");
    if (timer)
        CloseHandle(timer);

    const double asked = static_cast<double>(experiment::stepPause().count());
    std::vector<double> paused;
    {
        const experiment::FineTimerScope fine;
        paused = timed(count, [] { experiment::pauseStep(); });
    }
    const std::vector<double> slept = timed(count, [] { Sleep(10); });
    std::printf("%s\n",
                benchmark::pauseLine("pause", benchmark::pauseStats(paused, asked)).c_str());
    std::printf("%s\n", benchmark::pauseLine("sleep10", benchmark::pauseStats(slept, 10)).c_str());
    std::fflush(stdout);
    return 0;
}
