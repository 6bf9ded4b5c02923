#pragma once

#include <chrono>
#include <cstdint>

namespace experiment {

// The pause in every step of the bench's animations: 10 ms. Tests and
// benchmarks may shorten it; the program never changes it.
std::chrono::milliseconds stepPause();
void setStepPause(std::chrono::milliseconds pause);

// Sleeps for the step's pause: at least that long, and as little longer as
// the system allows (on Linux without the timer slack that would let the
// wake-up come up to 50 us late, every step; on Windows with a
// high-resolution timer instead of Sleep, which waits whole ticks of the
// system timer, 15.6 ms by default).
void pauseStep();

// Held for the length of an animation: where Windows has no high-resolution
// timer, the system timer runs at 1 ms while it is held, and at its own
// pace again afterwards. Does nothing elsewhere.
class FineTimerScope {
public:
    FineTimerScope();
    ~FineTimerScope();
    FineTimerScope(const FineTimerScope&) = delete;
    FineTimerScope& operator=(const FineTimerScope&) = delete;

private:
    bool raised_ = false;
};

namespace pause {

// What is left of a pause of `length` begun at tick `start`, at tick `now`
// of a counter running at `frequency` ticks a second; zero or less once it
// is over. Ticks are turned into nanoseconds rounding down, so the time
// taken is never overstated.
std::chrono::nanoseconds left(std::int64_t start, std::int64_t now, std::int64_t frequency,
                              std::chrono::nanoseconds length);

// A waitable timer's due time for a wait of `wait`: relative (negative), in
// units of 100 ns, rounded up so that the timer never fires early; -1 for a
// wait of zero or less.
std::int64_t waitableDueTime(std::chrono::nanoseconds wait);

// The milliseconds to pass to Sleep for a wait of `wait`: rounded up, and
// at least 1 for any wait left, so that Sleep(0) never spins.
unsigned long sleepMilliseconds(std::chrono::nanoseconds wait);

} // namespace pause

} // namespace experiment
