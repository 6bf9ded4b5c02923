#pragma once

namespace ui {

// Runs every pending event, input and repaints included, and returns.
void pumpEvents();

} // namespace ui
