/*
 * Answers questions about a window by asking the server on the caller's connection. A vanished
 * window raises an X error, which ends the program unless the caller has set its own handler.
 */
#include "app/X11Windows.h"

namespace app::x11 {

Window frameOf(Display* dpy, Window window) {
    const Window root = DefaultRootWindow(dpy);
    Window w = window;
    // Bounds the climb: no frame found within 16 levels gives None.
    for (int depth = 0; depth < 16; ++depth) {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned n = 0;
        if (!XQueryTree(dpy, w, &rootReturn, &parent, &children, &n))
            return None;
        if (children)
            XFree(children);
        // The root itself has no parent and is returned as it is.
        if (parent == None || parent == root)
            return w;
        w = parent;
    }
    return None;
}

bool exists(Display* dpy, Window window) {
    XWindowAttributes a{};
    return XGetWindowAttributes(dpy, window, &a) != 0;
}

bool mapped(Display* dpy, Window window) {
    XWindowAttributes a{};
    return XGetWindowAttributes(dpy, window, &a) != 0 && a.map_state != IsUnmapped;
}

} // namespace app::x11
