// The guardian's work on the X display: it watches the program's window
// and, once the program has gone without setting the display back, waits
// until the window and its window manager's frame have left the screen and
// sets the recorded mode back through XRandR.

#include "app/Guardian.h"
#include "app/Platform.h"
#include "app/X11Windows.h"
#include "app/XrandrDisplay.h"

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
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
            if (!x11::waitFor(std::chrono::seconds(5),
                              [this] { return !x11::exists(dpy_, window_); }))
                return;
            x11::waitFor(x11::frameWithdrawalLimit,
                         [this] { return frame_ == window_ || !x11::mapped(dpy_, frame_); });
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

    // The window's frame (the window itself without a window manager). Once
    // the window has gone, the last one found stays.
    void track() {
        if (const Window frame = x11::frameOf(dpy_, window_))
            frame_ = frame;
    }

    Display* dpy_ = nullptr;
    Window window_ = None;
    Window frame_ = None;
};

} // namespace

Guardian Guardian::startForDisplay() {
    if (!onX11())
        return {};
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display)
        return {};
    return start([] { return std::make_unique<DisplayWork>(); });
}

} // namespace app
