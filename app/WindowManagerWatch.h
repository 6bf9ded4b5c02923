#pragma once

// What the window manager does to the program's window on X11: taking it
// into a frame, moving or resizing it, setting its frame's extents, mapping
// it. Elsewhere nothing is watched and nothing is reported.

#include <QAbstractNativeEventFilter>

#include <functional>

namespace app {

class WindowManagerWatch : public QAbstractNativeEventFilter {
public:
    // changed() is called, from the toolkit's event handling and before the
    // toolkit has handled the event itself, whenever the top-level window
    // was reparented, configured, mapped, unmapped or had a property set.
    WindowManagerWatch(unsigned long window, std::function<void()> changed);
    ~WindowManagerWatch() override;
    WindowManagerWatch(const WindowManagerWatch&) = delete;
    WindowManagerWatch& operator=(const WindowManagerWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    unsigned long window_;
    std::function<void()> changed_;
};

// What became of the program's request to show (map) its window: Done once
// the window is mapped; Lost where a window manager runs (a client holds
// the root window's redirection) but the window is neither mapped nor
// marked with WM_STATE, as when the window manager started at the same
// moment as the program and dropped the request; Pending otherwise. Never
// Done off X11.
enum class MapState { Pending, Done, Lost };
MapState mapRequestState(unsigned long window);

// Asks again for the window to be mapped: the window manager gets a new map
// request for it.
void mapAgain(unsigned long window);

} // namespace app
