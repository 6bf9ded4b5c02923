// The guardian's work on the X display: it watches the program's window
// and, once the program has gone without setting the display back, waits
// until the window and its window manager's frame have left the screen and
// sets the recorded mode back through XRandR.

#include "app/Guardian.h"
#include "app/XrandrDisplay.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace app {
namespace {

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// The server has gone: there is no display left to set back.
int endQuietly(Display*) {
    ::_exit(0);
}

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

class DisplayWork final : public GuardianWork {
public:
    DisplayWork() {
        XSetErrorHandler(ignoreErrors);
        XSetIOErrorHandler(endQuietly);
    }
    ~DisplayWork() override {
        if (dpy_)
            XCloseDisplay(dpy_);
    }
    DisplayWork(const DisplayWork&) = delete;
    DisplayWork& operator=(const DisplayWork&) = delete;

    int descriptor() const override { return dpy_ ? ConnectionNumber(dpy_) : -1; }
    void readable() override { drain(); }

    void windowMade(unsigned long window) override {
        if (!dpy_)
            dpy_ = XOpenDisplay(nullptr);
        if (!dpy_)
            return;
        window_ = static_cast<Window>(window);
        // A window manager's reparenting is reported, so the frame is known
        // even once the window itself has gone.
        XSelectInput(dpy_, window_, StructureNotifyMask);
        track();
    }

    void restore(const ModeRecord& record, unsigned long) override {
        if (dpy_ && window_ != None) {
            drain();
            track();
            // The server destroys the window once it sees the program's
            // connection close. Should it stay, something still holds that
            // connection: the program lives on in some form, and the
            // display is left to it.
            if (!waitFor(std::chrono::seconds(5), [this] { return !exists(window_); }))
                return;
            // A window manager withdraws the frame at once; one that does
            // not is not waited for beyond a second.
            waitFor(std::chrono::seconds(1),
                    [this] { return frame_ == window_ || !shown(frame_); });
        }
        const std::unique_ptr<XrandrDisplay> display = XrandrDisplay::open();
        if (!display)
            return;
        display->adoptRecord(record);
        display->restoreRecordNow();
    }

private:
    void drain() {
        while (XPending(dpy_) > 0) {
            XEvent e;
            XNextEvent(dpy_, &e);
            if (e.type == ReparentNotify && e.xreparent.window == window_)
                track();
        }
    }

    // The window's ancestor that is a child of the root: its frame under a
    // reparenting window manager, the window itself without one. Once the
    // window has gone, the last one found stays.
    void track() {
        const Window root = DefaultRootWindow(dpy_);
        Window w = window_;
        for (int depth = 0; depth < 16; ++depth) {
            Window rootReturn = 0, parent = 0;
            Window* children = nullptr;
            unsigned n = 0;
            if (!XQueryTree(dpy_, w, &rootReturn, &parent, &children, &n))
                return;
            if (children)
                XFree(children);
            if (parent == None || parent == root) {
                frame_ = w;
                return;
            }
            w = parent;
        }
    }

    bool exists(Window w) {
        XWindowAttributes a{};
        return XGetWindowAttributes(dpy_, w, &a) != 0;
    }

    bool shown(Window w) {
        XWindowAttributes a{};
        return XGetWindowAttributes(dpy_, w, &a) != 0 && a.map_state != IsUnmapped;
    }

    Display* dpy_ = nullptr;
    Window window_ = None;
    Window frame_ = None;
};

} // namespace

Guardian Guardian::startForDisplay() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    if (platform && *platform && std::strncmp(platform, "xcb", 3) != 0)
        return {};
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return {};
    return start([] { return std::make_unique<DisplayWork>(); });
}

} // namespace app
