/*
 * Times one animation as it appears on the display: XTest makes the pointer moves and clicks, and
 * single pixels read from the root window tell when the bench has reached a given state.
 * timeFirstWeight opens a connection through Screen, turns the window's origin into root
 * coordinates, then clicks and waits twice, timing the second pair. Built without
 * LAB7_BENCHMARK_XTEST, both public functions report that nothing can be clicked or timed, so
 * callers need no conditional code.
 */
#include "OnScreen.h"

#include "Launch.h"

#if defined(LAB7_BENCHMARK_XTEST)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#endif

namespace benchmark {

#if defined(LAB7_BENCHMARK_XTEST)

namespace {

// Where things are, in the window's client coordinates: the bench page
// begins at 8,8.
constexpr int pageX = 8, pageY = 8;
constexpr int taskButtonX = 1092, taskButtonY = 674;  // "задание"
constexpr int firstWeightX = 409, firstWeightY = 350; // "один груз "
constexpr int edgeX = 160;                            // through the pointer's edge
constexpr int markRow0 = 234, markRowStep = 80;       // mark N's row: 234 + 80 N
constexpr unsigned long readingEdge = 0xc20101;       // the pointer's edge, RGB 194,1,1

// Owns one display connection; a copy would close it a second time. The methods after open() use
// dpy_ unchecked, so open() has to be true first.
class Screen {
public:
    Screen() : dpy_(XOpenDisplay(nullptr)) {}
    ~Screen() {
        if (dpy_)
            XCloseDisplay(dpy_);
    }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    bool open() const {
        int event = 0, error = 0, major = 0, minor = 0;
        return dpy_ && XTestQueryExtension(dpy_, &event, &error, &major, &minor);
    }

    // The window's client origin on the root window.
    bool origin(unsigned long window, int& x, int& y) const {
        ::Window child = 0;
        return XTranslateCoordinates(dpy_, window, DefaultRootWindow(dpy_), 0, 0, &x, &y, &child) !=
               0;
    }

    void focus(unsigned long window) const {
        XSetInputFocus(dpy_, window, RevertToParent, CurrentTime);
        XSync(dpy_, False);
    }

    void moveTo(int x, int y) const {
        XTestFakeMotionEvent(dpy_, DefaultScreen(dpy_), x, y, CurrentTime);
        XSync(dpy_, False);
    }

    void click() const {
        XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
        XSync(dpy_, False);
    }

    // Reads the root window, so whatever covers that spot counts. The mask drops the bits above
    // the 24 colour bits.
    bool shows(int x, int y, unsigned long rgb) const {
        XImage* image = XGetImage(dpy_, DefaultRootWindow(dpy_), x, y, 1, 1, AllPlanes, ZPixmap);
        if (!image)
            return false;
        const unsigned long pixel = XGetPixel(image, 0, 0);
        XDestroyImage(image);
        return (pixel & 0xffffff) == rgb;
    }

    // Looks every millisecond; false at the deadline.
    bool waitFor(int x, int y, unsigned long rgb, long long deadlineNs) const {
        while (!shows(x, y, rgb)) {
            if (monotonicNs() > deadlineNs)
                return false;
            sleepMs(1);
        }
        return true;
    }

private:
    Display* dpy_;
};

} // namespace

bool canClickOnScreen() {
    return Screen().open();
}

std::optional<double> timeFirstWeight(unsigned long window, double timeoutS) {
    const Screen screen;
    int x = 0, y = 0;
    if (!screen.open() || !screen.origin(window, x, y))
        return std::nullopt;
    const long long timeoutNs = static_cast<long long>(timeoutS * 1e9);
    screen.focus(window);
    screen.moveTo(x + taskButtonX, y + taskButtonY);
    screen.click();
    const int px = x + pageX, py = y + pageY;
    // The edge at mark 0 shows that the bench is up before the timed click.
    if (!screen.waitFor(px + edgeX, py + markRow0, readingEdge, monotonicNs() + timeoutNs))
        return std::nullopt;
    // This position counts from the page, not the window as the task button's does: 409 + 8 = 417
    // across.
    screen.moveTo(px + firstWeightX, py + firstWeightY);
    // Taken before the click, so the program's reaction to it is part of the time.
    const long long start = monotonicNs();
    screen.click();
    // Mark 1 is at page row 234 + 80 = 314.
    if (!screen.waitFor(px + edgeX, py + markRow0 + markRowStep, readingEdge, start + timeoutNs))
        return std::nullopt;
    return static_cast<double>(monotonicNs() - start) / 1e9;
}

#else

bool canClickOnScreen() {
    return false;
}

std::optional<double> timeFirstWeight(unsigned long, double) {
    return std::nullopt;
}

#endif

} // namespace benchmark
