#include "app/XrandrDisplay.h"

#include <QGuiApplication>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

// Xlib's helpers: after the toolkit's headers, as Xlib itself.
#include "app/X11Windows.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace app {
namespace {

// X errors on our own connection are counted, not fatal: a refused mode
// change must leave the program running at the current size.
int g_errors = 0;
int countError(Display*, XErrorEvent*) {
    ++g_errors;
    return 0;
}

class ErrorTrap {
public:
    explicit ErrorTrap(Display* dpy) : dpy_(dpy), previous_(XSetErrorHandler(countError)) {
        g_errors = 0;
    }
    ~ErrorTrap() {
        XSync(dpy_, False);
        XSetErrorHandler(previous_);
    }
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Whether the server refused anything since the last look.
    bool refused() {
        XSync(dpy_, False);
        const bool any = g_errors > 0;
        g_errors = 0;
        return any;
    }

private:
    Display* dpy_;
    int (*previous_)(Display*, XErrorEvent*);
};

template <class T, void (*Free)(T*)> class XPtr {
public:
    explicit XPtr(T* p) : p_(p) {}
    ~XPtr() {
        if (p_)
            Free(p_);
    }
    XPtr(const XPtr&) = delete;
    XPtr& operator=(const XPtr&) = delete;
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_;
};
using Resources = XPtr<XRRScreenResources, XRRFreeScreenResources>;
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

bool swapsAxes(Rotation rotation) {
    return (rotation & (RR_Rotate_90 | RR_Rotate_270)) != 0;
}

ScreenSize clampedSize(unsigned width, unsigned height) {
    return {static_cast<std::uint16_t>(std::min(width, 65535u)),
            static_cast<std::uint16_t>(std::min(height, 65535u))};
}

// Among the output's modes of the wanted size: the recorded mode when it is
// one of them (setting back), else the one nearest the current refresh rate.
const XRRModeInfo* modeOfSize(const XRRScreenResources* res, const XRROutputInfo& out,
                              const XRRCrtcInfo& crtc, unsigned width, unsigned height,
                              RRMode recorded) {
    const XRRModeInfo* currentMode = findMode(res, crtc.mode);
    const double currentRefresh = currentMode ? refreshOf(*currentMode) : 0.0;
    const bool swap = swapsAxes(crtc.rotation);
    const XRRModeInfo* chosen = nullptr;
    for (int i = 0; i < out.nmode; ++i) {
        const XRRModeInfo* mode = findMode(res, out.modes[i]);
        if (!mode)
            continue;
        const unsigned w = swap ? mode->height : mode->width;
        const unsigned h = swap ? mode->width : mode->height;
        if (w != width || h != height)
            continue;
        if (mode->id == recorded)
            return mode;
        if (!chosen || std::abs(refreshOf(*mode) - currentRefresh) <
                           std::abs(refreshOf(*chosen) - currentRefresh))
            chosen = mode;
    }
    return chosen;
}

struct RootSize {
    int width = 0;
    int height = 0;
};

RootSize rootSize(Display* dpy, Window root) {
    Window rootReturn = 0;
    int x = 0, y = 0;
    unsigned w = 0, h = 0, border = 0, depth = 0;
    if (!XGetGeometry(dpy, root, &rootReturn, &x, &y, &w, &h, &border, &depth))
        return {};
    return {int(w), int(h)};
}

// The toolkit's own connection, where the window's requests go.
Display* toolkitDisplay() {
    const auto* x11 =
        qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

} // namespace

struct XrandrDisplay::Connection {
    Display* dpy = nullptr;
    Window root = 0;
    int screen = 0;
    // The screen's pixels per millimetre when the connection was made, kept
    // for every size change so its DPI stays what it was.
    double pixelsPerMmX = 96.0 / 25.4;
    double pixelsPerMmY = 96.0 / 25.4;
    // The output whose size was recorded, its mode and that size.
    RROutput output = None;
    RRMode recordedMode = None;
    ScreenSize recordedSize;

    ~Connection() {
        if (dpy)
            XCloseDisplay(dpy);
    }

    bool lit(const XRRScreenResources* res, RROutput id, bool mustBeConnected) const {
        const OutputInfo info(XRRGetOutputInfo(dpy, const_cast<XRRScreenResources*>(res), id));
        return info && info->crtc != None && (!mustBeConnected || info->connection == RR_Connected);
    }

    // RandR's primary output, else the first connected one; only outputs
    // that show something (have a CRTC) count.
    RROutput primaryOutput(const XRRScreenResources* res) const {
        const RROutput primary = XRRGetOutputPrimary(dpy, root);
        if (primary != None && lit(res, primary, false))
            return primary;
        for (int i = 0; i < res->noutput; ++i) {
            if (lit(res, res->outputs[i], true))
                return res->outputs[i];
        }
        return None;
    }

    void setScreenSize(int width, int height) const {
        XRRSetScreenSize(dpy, root, width, height,
                         std::max(1, int(std::lround(width / pixelsPerMmX))),
                         std::max(1, int(std::lround(height / pixelsPerMmY))));
    }

    // The X screen must hold every CRTC: the size it needs with this CRTC
    // at the new size, none beyond what the server allows.
    std::optional<RootSize> screenHolding(const XRRScreenResources* res, RRCrtc crtcId,
                                          const XRRCrtcInfo& crtc, int width, int height) const {
        int right = int(crtc.x) + width;
        int bottom = int(crtc.y) + height;
        for (int i = 0; i < res->ncrtc; ++i) {
            if (res->crtcs[i] == crtcId)
                continue;
            const CrtcInfo other(
                XRRGetCrtcInfo(dpy, const_cast<XRRScreenResources*>(res), res->crtcs[i]));
            if (other && other->mode != None) {
                right = std::max(right, int(other->x) + int(other->width));
                bottom = std::max(bottom, int(other->y) + int(other->height));
            }
        }
        int minW = 0, minH = 0, maxW = 0, maxH = 0;
        if (!XRRGetScreenSizeRange(dpy, root, &minW, &minH, &maxW, &maxH) || right > maxW ||
            bottom > maxH)
            return std::nullopt;
        return RootSize{std::max(right, minW), std::max(bottom, minH)};
    }

    // Sets the CRTC to the mode with the server grabbed: the screen grown
    // to hold it before the change, shrunk after; nothing changed where the
    // server refuses either.
    void switchMode(ErrorTrap& trap, XRRScreenResources* res, RRCrtc crtcId,
                    const XRRCrtcInfo& crtc, RRMode mode, RootSize needed) const {
        const RootSize before = rootSize(dpy, root);
        const int grownW = std::max(needed.width, before.width);
        const int grownH = std::max(needed.height, before.height);
        const bool grow = grownW != before.width || grownH != before.height;

        XGrabServer(dpy);
        trap.refused();
        bool ok = true;
        if (grow) {
            setScreenSize(grownW, grownH);
            // The server cannot hold a larger screen (too little video
            // memory): nothing has changed, and nothing will.
            ok = !trap.refused();
        }
        if (ok) {
            const Status status = XRRSetCrtcConfig(dpy, res, crtcId, CurrentTime, crtc.x, crtc.y,
                                                   mode, crtc.rotation, crtc.outputs, crtc.noutput);
            ok = status == RRSetConfigSuccess && !trap.refused();
            if (ok && (needed.width != grownW || needed.height != grownH))
                setScreenSize(needed.width, needed.height);
            else if (!ok && grow)
                setScreenSize(before.width, before.height);
        }
        XUngrabServer(dpy);
        XSync(dpy, False);
    }

    // The recorded output while it still shows something, else the primary.
    RROutput activeOutput(const XRRScreenResources* res) const {
        if (output != None) {
            for (int i = 0; i < res->noutput; ++i) {
                if (res->outputs[i] == output && lit(res, output, false))
                    return output;
            }
        }
        return primaryOutput(res);
    }
};

XrandrDisplay::XrandrDisplay(std::unique_ptr<Connection> connection) : c_(std::move(connection)) {}
XrandrDisplay::~XrandrDisplay() = default;

std::unique_ptr<XrandrDisplay> XrandrDisplay::open(const char* displayName) {
    auto c = std::make_unique<Connection>();
    c->dpy = XOpenDisplay(displayName);
    if (!c->dpy)
        return nullptr;
    // Asked of the core protocol first: the RandR library keeps a record
    // for every connection it is asked about, and frees it with the
    // connection only where the server has the extension.
    int opcode = 0, eventBase = 0, errorBase = 0, major = 0, minor = 0;
    if (!XQueryExtension(c->dpy, "RANDR", &opcode, &eventBase, &errorBase))
        return nullptr;
    if (!XRRQueryExtension(c->dpy, &eventBase, &errorBase) ||
        !XRRQueryVersion(c->dpy, &major, &minor) || major < 1 || (major == 1 && minor < 2))
        return nullptr;
    c->screen = DefaultScreen(c->dpy);
    c->root = RootWindow(c->dpy, c->screen);
    // DisplayWidth/Height and their millimetres are those of the moment the
    // connection was made: stale later, but consistent with each other now.
    if (DisplayWidthMM(c->dpy, c->screen) > 0 && DisplayHeightMM(c->dpy, c->screen) > 0) {
        c->pixelsPerMmX =
            double(DisplayWidth(c->dpy, c->screen)) / DisplayWidthMM(c->dpy, c->screen);
        c->pixelsPerMmY =
            double(DisplayHeight(c->dpy, c->screen)) / DisplayHeightMM(c->dpy, c->screen);
    }
    return std::unique_ptr<XrandrDisplay>(new XrandrDisplay(std::move(c)));
}

ScreenSize XrandrDisplay::primaryScreenSize() {
    const Resources res(XRRGetScreenResourcesCurrent(c_->dpy, c_->root));
    if (!res)
        return {};
    const RROutput output = c_->primaryOutput(res.get());
    if (output == None)
        return {};
    const OutputInfo out(XRRGetOutputInfo(c_->dpy, res.get(), output));
    if (!out)
        return {};
    const CrtcInfo crtc(XRRGetCrtcInfo(c_->dpy, res.get(), out->crtc));
    if (!crtc || crtc->mode == None)
        return {};
    const XRRModeInfo* mode = findMode(res.get(), crtc->mode);
    if (!mode)
        return {};
    c_->output = output;
    c_->recordedMode = crtc->mode;
    c_->recordedSize = swapsAxes(crtc->rotation) ? clampedSize(mode->height, mode->width)
                                                 : clampedSize(mode->width, mode->height);
    return c_->recordedSize;
}

std::optional<ModeRecord> XrandrDisplay::modeRecord() const {
    if (c_->recordedMode == None)
        return std::nullopt;
    return ModeRecord{c_->recordedSize, c_->output, c_->recordedMode, c_->pixelsPerMmX,
                      c_->pixelsPerMmY};
}

void XrandrDisplay::adoptRecord(const ModeRecord& record) {
    c_->output = static_cast<RROutput>(record.output);
    c_->recordedMode = static_cast<RRMode>(record.mode);
    c_->recordedSize = record.size;
    if (record.pixelsPerMmX > 0.0 && record.pixelsPerMmY > 0.0) {
        c_->pixelsPerMmX = record.pixelsPerMmX;
        c_->pixelsPerMmY = record.pixelsPerMmY;
    }
}

void XrandrDisplay::restoreRecordNow() {
    if (c_->recordedMode != None)
        changeMode(c_->recordedSize.width, c_->recordedSize.height);
}

// The display may change only after what the program has asked of its
// windows has happened: a hidden window, and its window manager's frame,
// are off the screen first.
void XrandrDisplay::waitForHiddenWindows() {
    if (Display* toolkit = toolkitDisplay())
        XSync(toolkit, False);
    std::vector<Window> hidden;
    for (const QWindow* window : QGuiApplication::topLevelWindows()) {
        if (!window->isVisible() && window->handle())
            hidden.push_back(static_cast<Window>(window->winId()));
    }
    if (hidden.empty())
        return;
    const ErrorTrap trap(c_->dpy); // a window may be destroyed meanwhile
    const auto offScreen = [this](Window w) {
        if (x11::mapped(c_->dpy, w))
            return false;
        const Window frame = x11::frameOf(c_->dpy, w);
        return frame == None || frame == w || !x11::mapped(c_->dpy, frame);
    };
    x11::waitFor(x11::frameWithdrawalLimit,
                 [&] { return std::all_of(hidden.begin(), hidden.end(), offScreen); });
}

void XrandrDisplay::setMode(std::uint16_t width, std::uint16_t height) {
    waitForHiddenWindows();
    changeMode(width, height);
}

void XrandrDisplay::changeMode(std::uint16_t width, std::uint16_t height) {
    ErrorTrap trap(c_->dpy);
    const Resources res(XRRGetScreenResourcesCurrent(c_->dpy, c_->root));
    if (!res)
        return;
    const RROutput output = c_->activeOutput(res.get());
    if (output == None)
        return;
    const OutputInfo out(XRRGetOutputInfo(c_->dpy, res.get(), output));
    if (!out)
        return;
    const RRCrtc crtcId = out->crtc;
    const CrtcInfo crtc(XRRGetCrtcInfo(c_->dpy, res.get(), crtcId));
    if (!crtc)
        return;
    const XRRModeInfo* chosen =
        modeOfSize(res.get(), *out.get(), *crtc.get(), width, height, c_->recordedMode);
    if (!chosen || chosen->id == crtc->mode)
        return;
    const std::optional<RootSize> screen =
        c_->screenHolding(res.get(), crtcId, *crtc.get(), width, height);
    if (!screen)
        return;
    c_->switchMode(trap, res.get(), crtcId, *crtc.get(), chosen->id, *screen);
}

QSize XrandrDisplay::desktopSize() {
    const RootSize size = rootSize(c_->dpy, c_->root);
    return {size.width, size.height};
}

} // namespace app
