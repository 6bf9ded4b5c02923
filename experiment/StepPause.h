#pragma once

#include <chrono>

namespace experiment {

// The pause in every step of the bench's animations: 10 ms. Tests and
// benchmarks may shorten it; the program never changes it.
std::chrono::milliseconds stepPause();
void setStepPause(std::chrono::milliseconds pause);

} // namespace experiment
