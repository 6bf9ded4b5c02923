#pragma once

// The benchmark's own child processes.

namespace benchmark {

// Offscreen stand-ins for the two start-up subjects, which cannot be watched
// from outside there: "bare", a bare window as benchmark_bare_window shows it,
// and "lab7", lab7's start-up steps as its main() takes them. Each prints
// "painted <ns>" once its window has been painted for the first time, then
// runs until it is ended.
int startupChild(int argc, char** argv, bool lab7);

// The bench's animations, timed in a window of lab7's: prints
//   hang <median s> <painted> <steps>       hanging a weight, 80 steps
//   finish <median s> <painted> <steps>     finishing, 240 steps
//   repaint <ms>                            one step's move and repaint
//   pause <ms>                              the step's pause
int animationChild(int argc, char** argv, int runs, int pauseMs);

} // namespace benchmark
