#include "experiment/StepPause.h"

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

} // namespace experiment
