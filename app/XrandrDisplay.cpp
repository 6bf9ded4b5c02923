#include "app/XrandrDisplay.h"

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace app {
namespace {

// X errors on our own connection are recorded, not fatal: a refused mode
// change must leave the program running at the current size.
int g_errors = 0;
int recordError(Display*, XErrorEvent*) {
    ++g_errors;
    return 0;
}

class ErrorTrap {
public:
    explicit ErrorTrap(Display* dpy) : dpy_(dpy), previous_(XSetErrorHandler(recordError)) {
        g_errors = 0;
    }
    ~ErrorTrap() {
        XSync(dpy_, False);
        XSetErrorHandler(previous_);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

private:
    Display* dpy_;
    int (*previous_)(Display*, XErrorEvent*);
};

struct Resources {
    XRRScreenResources* res = nullptr;
    explicit Resources(Display* dpy, Window root) : res(XRRGetScreenResourcesCurrent(dpy, root)) {}
    ~Resources() {
        if (res)
            XRRFreeScreenResources(res);
    }
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;
};

template <class T, void (*Free)(T*)> struct XPtr {
    T* p = nullptr;
    explicit XPtr(T* q) : p(q) {}
    ~XPtr() {
        if (p)
            Free(p);
    }
    XPtr(const XPtr&) = delete;
    XPtr& operator=(const XPtr&) = delete;
    T* operator->() const { return p; }
    explicit operator bool() const { return p != nullptr; }
};
using OutputInfo = XPtr<XRROutputInfo, XRRFreeOutputInfo>;
using CrtcInfo = XPtr<XRRCrtcInfo, XRRFreeCrtcInfo>;

const XRRModeInfo* findMode(const XRRScreenResources* res, RRMode id) {
    for (int i = 0; i < res->nmode; ++i) {
        if (res->modes[i].id == id)
            return &res->modes[i];
    }
    return nullptr;
}

double refreshOf(const XRRModeInfo& mode) {
    if (mode.hTotal == 0 || mode.vTotal == 0)
        return 0.0;
    return double(mode.dotClock) / (double(mode.hTotal) * double(mode.vTotal));
}

bool swapsAxes(Rotation rotation) { return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0; }

} // namespace

struct XrandrDisplay::Connection {
    Display* dpy = nullptr;
    Window root = 0;
    int screen = 0;
    ~Connection() {
        if (dpy)
            XCloseDisplay(dpy);
    }

    // The primary output and its CRTC; output 0 when there is none.
    RROutput primaryOutput(const XRRScreenResources* res) const {
        const RROutput primary = XRRGetOutputPrimary(dpy, root);
        if (primary != None) {
            OutputInfo info(XRRGetOutputInfo(dpy, const_cast<XRRScreenResources*>(res), primary));
            if (info && info->connection == RR_Connected && info->crtc != None)
                return primary;
        }
        for (int i = 0; i < res->noutput; ++i) {
            OutputInfo info(XRRGetOutputInfo(dpy, const_cast<XRRScreenResources*>(res), res->outputs[i]));
            if (info && info->connection == RR_Connected && info->crtc != None)
                return res->outputs[i];
        }
        return None;
    }
};

XrandrDisplay::XrandrDisplay(std::unique_ptr<Connection> connection) : c_(std::move(connection)) {}
XrandrDisplay::~XrandrDisplay() = default;

std::unique_ptr<XrandrDisplay> XrandrDisplay::open(const char* displayName) {
    auto c = std::make_unique<Connection>();
    c->dpy = XOpenDisplay(displayName);
    if (!c->dpy)
        return nullptr;
    int eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XRRQueryExtension(c->dpy, &eventBase, &errorBase) || !XRRQueryVersion(c->dpy, &major, &minor) ||
        major < 1 || (major == 1 && minor < 2))
        return nullptr;
    c->screen = DefaultScreen(c->dpy);
    c->root = RootWindow(c->dpy, c->screen);
    return std::unique_ptr<XrandrDisplay>(new XrandrDisplay(std::move(c)));
}

ScreenSize XrandrDisplay::primaryScreenSize() {
    Resources r(c_->dpy, c_->root);
    if (!r.res)
        return {};
    const RROutput output = c_->primaryOutput(r.res);
    if (output == None)
        return {};
    OutputInfo out(XRRGetOutputInfo(c_->dpy, r.res, output));
    CrtcInfo crtc(XRRGetCrtcInfo(c_->dpy, r.res, out->crtc));
    if (!crtc || crtc->mode == None)
        return {};
    const XRRModeInfo* mode = findMode(r.res, crtc->mode);
    if (!mode)
        return {};
    unsigned w = mode->width, h = mode->height;
    if (swapsAxes(crtc->rotation))
        std::swap(w, h);
    return {static_cast<std::uint16_t>(std::min(w, 65535u)), static_cast<std::uint16_t>(std::min(h, 65535u))};
}

void XrandrDisplay::setMode(std::uint16_t width, std::uint16_t height) {
    ErrorTrap trap(c_->dpy);
    Resources r(c_->dpy, c_->root);
    if (!r.res)
        return;
    const RROutput output = c_->primaryOutput(r.res);
    if (output == None)
        return;
    OutputInfo out(XRRGetOutputInfo(c_->dpy, r.res, output));
    const RRCrtc crtcId = out->crtc;
    CrtcInfo crtc(XRRGetCrtcInfo(c_->dpy, r.res, crtcId));
    if (!crtc)
        return;
    const XRRModeInfo* currentMode = findMode(r.res, crtc->mode);
    const double currentRefresh = currentMode ? refreshOf(*currentMode) : 0.0;
    const bool swap = swapsAxes(crtc->rotation);

    // Among the output's modes of the wanted size, the one nearest the
    // current refresh rate.
    const XRRModeInfo* chosen = nullptr;
    for (int i = 0; i < out->nmode; ++i) {
        const XRRModeInfo* mode = findMode(r.res, out->modes[i]);
        if (!mode)
            continue;
        const unsigned w = swap ? mode->height : mode->width;
        const unsigned h = swap ? mode->width : mode->height;
        if (w != width || h != height)
            continue;
        if (!chosen || std::abs(refreshOf(*mode) - currentRefresh) < std::abs(refreshOf(*chosen) - currentRefresh))
            chosen = mode;
    }
    if (!chosen || chosen->id == crtc->mode)
        return;

    // The X screen must hold every CRTC: grow it before the change, shrink
    // it after.
    int right = int(crtc->x) + width;
    int bottom = int(crtc->y) + height;
    for (int i = 0; i < r.res->ncrtc; ++i) {
        if (r.res->crtcs[i] == crtcId)
            continue;
        CrtcInfo other(XRRGetCrtcInfo(c_->dpy, r.res, r.res->crtcs[i]));
        if (other && other->mode != None) {
            right = std::max(right, int(other->x + int(other->width)));
            bottom = std::max(bottom, int(other->y + int(other->height)));
        }
    }
    int minW = 0, minH = 0, maxW = 0, maxH = 0;
    XRRGetScreenSizeRange(c_->dpy, c_->root, &minW, &minH, &maxW, &maxH);
    if (right > maxW || bottom > maxH)
        return;
    right = std::max(right, minW);
    bottom = std::max(bottom, minH);

    Window rootReturn = 0;
    int gx = 0, gy = 0;
    unsigned screenW = 0, screenH = 0, border = 0, depth = 0;
    XGetGeometry(c_->dpy, c_->root, &rootReturn, &gx, &gy, &screenW, &screenH, &border, &depth);
    // Keep the screen's physical size consistent with its DPI.
    const double dpiX = DisplayWidthMM(c_->dpy, c_->screen) > 0
                            ? double(screenW) / DisplayWidthMM(c_->dpy, c_->screen) : 96.0 / 25.4;
    const double dpiY = DisplayHeightMM(c_->dpy, c_->screen) > 0
                            ? double(screenH) / DisplayHeightMM(c_->dpy, c_->screen) : 96.0 / 25.4;
    const int mmW = std::max(1, int(std::lround(right / dpiX)));
    const int mmH = std::max(1, int(std::lround(bottom / dpiY)));

    const bool grow = unsigned(right) > screenW || unsigned(bottom) > screenH;
    const bool shrink = unsigned(right) < screenW || unsigned(bottom) < screenH;
    XGrabServer(c_->dpy);
    if (grow)
        XRRSetScreenSize(c_->dpy, c_->root, std::max<int>(right, int(screenW)),
                         std::max<int>(bottom, int(screenH)), mmW, mmH);
    const Status status = XRRSetCrtcConfig(c_->dpy, r.res, crtcId, CurrentTime, crtc->x, crtc->y, chosen->id,
                                           crtc->rotation, crtc->outputs, crtc->noutput);
    if (status == RRSetConfigSuccess && (shrink || grow))
        XRRSetScreenSize(c_->dpy, c_->root, right, bottom, mmW, mmH);
    XUngrabServer(c_->dpy);
    XSync(c_->dpy, False);
}

QSize XrandrDisplay::desktopSize() {
    Window rootReturn = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    if (!XGetGeometry(c_->dpy, c_->root, &rootReturn, &x, &y, &w, &h, &border, &depth))
        return {};
    return {int(w), int(h)};
}

} // namespace app
