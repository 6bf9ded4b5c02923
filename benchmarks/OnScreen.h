#pragma once

// The program's animation as a pupil sees it on an X display: real clicks
// (XTest) on the window and the bench read off the screen's pixels, the
// same for the Linux program and the Windows one under wine.

#include <optional>

namespace benchmark {

// Whether clicks can be made and pixels read here (X display, XTest).
bool canClickOnScreen();

// In a lab7 window just shown (its title page): opens the bench
// ("задание"), waits until it shows, clicks "один груз " and waits until the
// pointer's reading edge is on mark 1, the end of the weight's 80 steps.
// The seconds from the click to that reading on the screen; nothing when
// the bench or the reading did not show within timeoutS each.
std::optional<double> timeFirstWeight(unsigned long window, double timeoutS);

} // namespace benchmark
