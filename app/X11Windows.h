#pragma once

// Small questions about windows on an X display, asked on a connection of
// the caller's: where a window sits in the window tree, whether it is on the
// screen, and waiting for that to change.

#include <X11/Xlib.h>

#include <chrono>
#include <thread>

namespace app::x11 {

// The window's ancestor that is a child of the root: its window manager's
// frame under a reparenting window manager, the window itself without one.
// None when the tree cannot be read (the window has gone).
Window frameOf(Display* dpy, Window window);

// Whether the window exists.
bool exists(Display* dpy, Window window);

// Whether the window exists and is mapped.
bool mapped(Display* dpy, Window window);

// Asks done() every 5 ms until it says yes (true) or the limit has passed
// (false).
template <class Done> bool waitFor(std::chrono::milliseconds limit, Done done) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

// A window manager withdraws a hidden window's frame at once; one that does
// not is not waited for beyond this.
inline constexpr std::chrono::milliseconds frameWithdrawalLimit{1000};

} // namespace app::x11
