#pragma once

#include <chrono>

namespace experiment {

// The pause in every step of the bench's animations: 10 ms. Tests and
// benchmarks may shorten it; the program never changes it.
std::chrono::milliseconds stepPause();
void setStepPause(std::chrono::milliseconds pause);

// Sleeps for the step's pause: at least that long, and as little longer as
// the system allows (on Linux without the timer slack that would let the
// wake-up come up to 50 us late, every step).
void pauseStep();

} // namespace experiment
