#pragma once

namespace experiment {

// The stages of the bench. The program holds the stage nowhere but in which
// of the six step buttons is enabled.
enum class Stage { Unloaded, OneWeight, TwoWeights, ThreeWeights, GraphShown, Verified };

} // namespace experiment
