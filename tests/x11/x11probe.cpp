// x11probe: what the real-display tests need to see and do on an X server
// that the shell tools do not offer.
//
//   x11probe find CLASS SECONDS [PID]  wait until a viewable window of
//                                    WM_CLASS CLASS (of process PID, by its
//                                    _NET_WM_PID) exists; print its id
//   x11probe settle WIN W H SECONDS [X Y]  wait until WIN's outer size
//                                    (frame included) is W x H, and its
//                                    outer position X,Y, and stays so
//   x11probe geometry WIN            "client X Y W H frame X Y W H": the
//                                    window and its top-level frame, in root
//                                    coordinates
//   x11probe delete WIN              send WM_PROTOCOLS / WM_DELETE_WINDOW, as
//                                    a window manager does for the close box
//   x11probe pixel X Y               the root window's colour there, #rrggbb
//   x11probe wait-pixel X Y RRGGBB SECONDS  wait until the root shows it there
//   x11probe checksum WIN [X Y W H]  FNV-1a hash of the window's pixels (of
//                                    that part of it); WIN "root" is the root
//   x11probe count X Y W H RRGGBB    how many pixels of that part of the root
//                                    show the colour
//   x11probe first X Y W H RRGGBB    "DX DY": where in that part of the root,
//                                    row by row, the colour first shows;
//                                    status 1 where it does not
//   x11probe watch WIN SECONDS [WxH] print "ready", then, in the order the
//                                    server sends them, "unmap" when WIN or its
//                                    frame disappears ("client-unmap" first
//                                    for WIN under a window manager) and
//                                    "screen WxH" for every screen change;
//                                    ends after the first screen change
//                                    following either unmap (to WxH where
//                                    that is given), or after SECONDS
//   x11probe time                    the server's time now (its milliseconds,
//                                    as event time stamps count them)
//   x11probe paints WIN SECONDS      print "ready", then, once WIN or its
//                                    frame disappears, "painted N": how many
//                                    times the window was drawn into
//                                    meanwhile (X DAMAGE reports); status 3
//                                    where the server or this build has no
//                                    DAMAGE (libxdamage-dev)
//
// Exit status 0 done, 1 timeout or failure, 2 usage.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#if defined(X11PROBE_DAMAGE)
#include <X11/extensions/Xdamage.h>
#endif

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int usage() {
    std::fputs(
        "usage: x11probe find CLASS SECONDS [PID] | settle WIN W H SECONDS [X Y] | geometry WIN | "
        "delete "
        "WIN |"
        " pixel X Y | wait-pixel X Y RRGGBB SECONDS | checksum WIN [X Y W H] | watch WIN SECONDS "
        "[WxH] |"
        " paints WIN SECONDS | count X Y W H RRGGBB | first X Y W H RRGGBB | time\n",
        stderr);
    return 2;
}

int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

struct Connection {
    Display* dpy = XOpenDisplay(nullptr);
    Connection() {
        if (dpy)
            XSetErrorHandler(ignoreErrors);
    }
    ~Connection() {
        if (dpy)
            XCloseDisplay(dpy);
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    Window root() const { return DefaultRootWindow(dpy); }
};

Clock::time_point deadline(const char* seconds) {
    return Clock::now() + std::chrono::milliseconds(static_cast<long>(std::atof(seconds) * 1000.0));
}

void pause() {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
}

Window parseWindow(const char* text) {
    return static_cast<Window>(std::strtoul(text, nullptr, 0));
}

std::vector<Window> children(Display* dpy, Window w) {
    Window rootReturn = 0, parent = 0;
    Window* list = nullptr;
    unsigned n = 0;
    std::vector<Window> out;
    if (XQueryTree(dpy, w, &rootReturn, &parent, &list, &n) && list) {
        out.assign(list, list + n);
        XFree(list);
    }
    return out;
}

Window parentOf(Display* dpy, Window w) {
    Window rootReturn = 0, parent = 0;
    Window* list = nullptr;
    unsigned n = 0;
    if (!XQueryTree(dpy, w, &rootReturn, &parent, &list, &n))
        return None;
    if (list)
        XFree(list);
    return parent;
}

// The window's ancestor that is a child of the root: its frame under a
// reparenting window manager, the window itself without one.
Window topLevel(Display* dpy, Window w) {
    const Window root = DefaultRootWindow(dpy);
    for (;;) {
        const Window parent = parentOf(dpy, w);
        if (parent == None || parent == root)
            return w;
        w = parent;
    }
}

bool hasClass(Display* dpy, Window w, const std::string& wanted) {
    XClassHint hint{};
    if (!XGetClassHint(dpy, w, &hint))
        return false;
    const bool match =
        (hint.res_class && wanted == hint.res_class) || (hint.res_name && wanted == hint.res_name);
    if (hint.res_name)
        XFree(hint.res_name);
    if (hint.res_class)
        XFree(hint.res_class);
    return match;
}

long pidOf(Display* dpy, Window w) {
    Atom type = None;
    int format = 0;
    unsigned long n = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(dpy, w, XInternAtom(dpy, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &n, &after, &data) == Success &&
        data) {
        if (type == XA_CARDINAL && format == 32 && n == 1)
            pid = *reinterpret_cast<long*>(data);
        XFree(data);
    }
    return pid;
}

bool viewable(Display* dpy, Window w) {
    XWindowAttributes a{};
    return XGetWindowAttributes(dpy, w, &a) && a.map_state == IsViewable;
}

Window findClass(Display* dpy, Window w, const std::string& wanted, long pid, int depth) {
    for (Window child : children(dpy, w)) {
        if (hasClass(dpy, child, wanted) && viewable(dpy, child) &&
            (pid < 0 || pidOf(dpy, child) == pid))
            return child;
        if (depth > 0) {
            if (const Window inner = findClass(dpy, child, wanted, pid, depth - 1))
                return inner;
        }
    }
    return None;
}

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};

bool clientRect(Display* dpy, Window w, Rect& r) {
    XWindowAttributes a{};
    if (!XGetWindowAttributes(dpy, w, &a))
        return false;
    Window child = 0;
    XTranslateCoordinates(dpy, w, DefaultRootWindow(dpy), 0, 0, &r.x, &r.y, &child);
    r.w = a.width;
    r.h = a.height;
    return true;
}

// Outer rectangle of the frame, its border included.
bool frameRect(Display* dpy, Window w, Rect& r) {
    const Window top = topLevel(dpy, w);
    XWindowAttributes a{};
    if (!XGetWindowAttributes(dpy, top, &a))
        return false;
    r = {a.x, a.y, a.width + 2 * a.border_width, a.height + 2 * a.border_width};
    return true;
}

int cmdFind(const char* cls, const char* seconds, const char* pid) {
    const Connection c;
    if (!c.dpy)
        return 1;
    const long wantedPid = pid ? std::atol(pid) : -1;
    const auto end = deadline(seconds);
    do {
        if (const Window w = findClass(c.dpy, c.root(), cls, wantedPid, 2)) {
            std::printf("0x%lx\n", static_cast<unsigned long>(w));
            return 0;
        }
        pause();
    } while (Clock::now() < end);
    std::fprintf(stderr, "x11probe: no viewable window of class %s\n", cls);
    return 1;
}

int cmdSettle(const char* win, const char* width, const char* height, const char* seconds,
              const char* const* position) {
    const Connection c;
    if (!c.dpy)
        return 1;
    const Window w = parseWindow(win);
    const int wantW = std::atoi(width), wantH = std::atoi(height);
    const auto end = deadline(seconds);
    int stable = 0;
    Rect r;
    const auto placed = [&] {
        return !position || (r.x == std::atoi(position[0]) && r.y == std::atoi(position[1]));
    };
    do {
        if (frameRect(c.dpy, w, r) && r.w == wantW && r.h == wantH && placed()) {
            if (++stable >= 10) // the same for 200 ms: no fitting step is pending
                return 0;
        } else {
            stable = 0;
        }
        pause();
    } while (Clock::now() < end);
    std::fprintf(stderr, "x11probe: the outer rectangle stayed %dx%d at %d,%d, not %dx%d%s%s%s%s\n",
                 r.w, r.h, r.x, r.y, wantW, wantH, position ? " at " : "",
                 position ? position[0] : "", position ? "," : "", position ? position[1] : "");
    return 1;
}

int cmdGeometry(const char* win) {
    const Connection c;
    if (!c.dpy)
        return 1;
    const Window w = parseWindow(win);
    Rect client, frame;
    if (!clientRect(c.dpy, w, client) || !frameRect(c.dpy, w, frame))
        return 1;
    std::printf("client %d %d %d %d frame %d %d %d %d\n", client.x, client.y, client.w, client.h,
                frame.x, frame.y, frame.w, frame.h);
    return 0;
}

int cmdDelete(const char* win) {
    const Connection c;
    if (!c.dpy)
        return 1;
    const Window w = parseWindow(win);
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = w;
    e.xclient.message_type = XInternAtom(c.dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(c.dpy, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(c.dpy, w, False, NoEventMask, &e);
    XSync(c.dpy, False);
    return 0;
}

// The colour as the tests write it: RRGGBB, or #RRGGBB.
unsigned long parseColour(const char* text) {
    return std::strtoul(text[0] == '#' ? text + 1 : text, nullptr, 16);
}

bool rootPixel(Display* dpy, int x, int y, unsigned long& rgb) {
    XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return false;
    rgb = XGetPixel(image, 0, 0) & 0xffffffUL;
    XDestroyImage(image);
    return true;
}

int cmdPixel(const char* x, const char* y) {
    const Connection c;
    unsigned long rgb = 0;
    if (!c.dpy || !rootPixel(c.dpy, std::atoi(x), std::atoi(y), rgb))
        return 1;
    std::printf("#%06lx\n", rgb);
    return 0;
}

int cmdWaitPixel(const char* x, const char* y, const char* colour, const char* seconds) {
    const Connection c;
    if (!c.dpy)
        return 1;
    const unsigned long wanted = parseColour(colour);
    const auto end = deadline(seconds);
    unsigned long rgb = 0;
    do {
        if (rootPixel(c.dpy, std::atoi(x), std::atoi(y), rgb) && rgb == wanted)
            return 0;
        pause();
    } while (Clock::now() < end);
    std::fprintf(stderr, "x11probe: pixel %s,%s is #%06lx, not #%06lx\n", x, y, rgb, wanted);
    return 1;
}

int cmdChecksum(const char* win, char** area) {
    const Connection c;
    if (!c.dpy)
        return 1;
    const Window w = std::strcmp(win, "root") == 0 ? c.root() : parseWindow(win);
    XWindowAttributes a{};
    if (!XGetWindowAttributes(c.dpy, w, &a))
        return 1;
    Rect r{0, 0, a.width, a.height};
    if (area)
        r = {std::atoi(area[0]), std::atoi(area[1]), std::atoi(area[2]), std::atoi(area[3])};
    XImage* image = XGetImage(c.dpy, w, r.x, r.y, static_cast<unsigned>(r.w),
                              static_cast<unsigned>(r.h), AllPlanes, ZPixmap);
    if (!image)
        return 1;
    std::uint64_t hash = 1469598103934665603ULL;
    for (int y = 0; y < r.h; ++y) {
        for (int x = 0; x < r.w; ++x) {
            const unsigned long p = XGetPixel(image, x, y) & 0xffffffUL;
            for (int shift = 0; shift < 24; shift += 8) {
                hash ^= (p >> shift) & 0xffU;
                hash *= 1099511628211ULL;
            }
        }
    }
    XDestroyImage(image);
    std::printf("%016llx\n", static_cast<unsigned long long>(hash));
    return 0;
}

// The root's pixels in that part of it, row by row, as 0xRRGGBB; empty
// where it cannot be read.
std::vector<unsigned long> rootPixels(Display* dpy, char** area, Rect& r) {
    r = {std::atoi(area[0]), std::atoi(area[1]), std::atoi(area[2]), std::atoi(area[3])};
    std::vector<unsigned long> pixels;
    if (r.w <= 0 || r.h <= 0)
        return pixels;
    XImage* image = XGetImage(dpy, DefaultRootWindow(dpy), r.x, r.y, static_cast<unsigned>(r.w),
                              static_cast<unsigned>(r.h), AllPlanes, ZPixmap);
    if (!image)
        return pixels;
    pixels.reserve(static_cast<std::size_t>(r.w) * static_cast<std::size_t>(r.h));
    for (int y = 0; y < r.h; ++y)
        for (int x = 0; x < r.w; ++x)
            pixels.push_back(XGetPixel(image, x, y) & 0xffffffUL);
    XDestroyImage(image);
    return pixels;
}

int cmdCount(char** area, const char* colour) {
    const Connection c;
    if (!c.dpy)
        return 1;
    Rect r;
    const std::vector<unsigned long> pixels = rootPixels(c.dpy, area, r);
    if (pixels.empty())
        return 1;
    const unsigned long wanted = parseColour(colour);
    long n = 0;
    for (const unsigned long p : pixels)
        n += p == wanted;
    std::printf("%ld\n", n);
    return 0;
}

int cmdFirst(char** area, const char* colour) {
    const Connection c;
    if (!c.dpy)
        return 1;
    Rect r;
    const std::vector<unsigned long> pixels = rootPixels(c.dpy, area, r);
    const unsigned long wanted = parseColour(colour);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (pixels[i] == wanted) {
            std::printf("%d %d\n", static_cast<int>(i % static_cast<std::size_t>(r.w)),
                        static_cast<int>(i / static_cast<std::size_t>(r.w)));
            return 0;
        }
    }
    return 1;
}

int cmdWatch(const char* win, const char* seconds, const char* size) {
    const Connection c;
    if (!c.dpy)
        return 1;
    int rrEvent = 0, rrError = 0;
    if (!XRRQueryExtension(c.dpy, &rrEvent, &rrError))
        return 1;
    const Window w = parseWindow(win);
    const Window frame = topLevel(c.dpy, w);
    XSelectInput(c.dpy, w, StructureNotifyMask);
    if (frame != w)
        XSelectInput(c.dpy, frame, StructureNotifyMask);
    XRRSelectInput(c.dpy, c.root(), RRScreenChangeNotifyMask);
    XSync(c.dpy, False);
    std::printf("ready\n");
    std::fflush(stdout);
    const auto end = deadline(seconds);
    bool unmapped = false;
    bool clientUnmapped = false;
    while (Clock::now() < end) {
        while (XPending(c.dpy)) {
            XEvent e;
            XNextEvent(c.dpy, &e);
            if ((e.type == UnmapNotify || e.type == DestroyNotify) &&
                (e.xany.window == frame || e.xany.window == w)) {
                // The frame's own disappearance is "unmap"; under a window
                // manager the client, unmapped before its frame, is
                // "client-unmap".
                const Window gone =
                    e.type == UnmapNotify ? e.xunmap.window : e.xdestroywindow.window;
                if (gone == frame && !unmapped) {
                    unmapped = true;
                    std::printf("unmap\n");
                } else if (gone == w && frame != w && !clientUnmapped) {
                    clientUnmapped = true;
                    std::printf("client-unmap\n");
                }
            } else if (e.type == rrEvent + RRScreenChangeNotify) {
                const auto* s = reinterpret_cast<XRRScreenChangeNotifyEvent*>(&e);
                const std::string now = std::to_string(s->width) + "x" + std::to_string(s->height);
                std::printf("screen %s\n", now.c_str());
                if ((unmapped || clientUnmapped) && (!size || now == size)) {
                    std::fflush(stdout);
                    return 0;
                }
            }
            std::fflush(stdout);
        }
        pause();
    }
    return 1;
}

// The stamp the server puts on a property change of a window of our own.
int cmdTime() {
    const Connection c;
    if (!c.dpy)
        return 1;
    const Window w = XCreateSimpleWindow(c.dpy, c.root(), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(c.dpy, w, PropertyChangeMask);
    const Atom stamp = XInternAtom(c.dpy, "_X11PROBE_TIME", False);
    XChangeProperty(c.dpy, w, stamp, XA_STRING, 8, PropModeReplace, nullptr, 0);
    XEvent e;
    XWindowEvent(c.dpy, w, PropertyChangeMask, &e);
    std::printf("%lu\n", e.xproperty.time);
    XDestroyWindow(c.dpy, w);
    return 0;
}

int cmdPaints(const char* win, const char* seconds) {
#if !defined(X11PROBE_DAMAGE)
    (void)win;
    (void)seconds;
    return 3;
#else
    const Connection c;
    if (!c.dpy)
        return 1;
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(c.dpy, &damageEvent, &damageError))
        return 3;
    const Window w = parseWindow(win);
    const Window frame = topLevel(c.dpy, w);
    XSelectInput(c.dpy, frame, StructureNotifyMask);
    // One report for every drawing request that reaches the window.
    const Damage damage = XDamageCreate(c.dpy, w, XDamageReportRawRectangles);
    XSync(c.dpy, False);
    std::printf("ready\n");
    std::fflush(stdout);
    const auto end = deadline(seconds);
    long painted = 0;
    while (Clock::now() < end) {
        while (XPending(c.dpy)) {
            XEvent e;
            XNextEvent(c.dpy, &e);
            if (e.type == damageEvent + XDamageNotify) {
                ++painted;
            } else if ((e.type == UnmapNotify && e.xunmap.window == frame) ||
                       (e.type == DestroyNotify && e.xdestroywindow.window == frame)) {
                std::printf("painted %ld\n", painted);
                return 0;
            }
        }
        pause();
    }
    XDamageDestroy(c.dpy, damage);
    return 1;
#endif
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2)
        return usage();
    const std::string cmd = argv[1];
    if (cmd == "find" && (argc == 4 || argc == 5))
        return cmdFind(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
    if (cmd == "settle" && (argc == 6 || argc == 8))
        return cmdSettle(argv[2], argv[3], argv[4], argv[5], argc == 8 ? argv + 6 : nullptr);
    if (cmd == "geometry" && argc == 3)
        return cmdGeometry(argv[2]);
    if (cmd == "delete" && argc == 3)
        return cmdDelete(argv[2]);
    if (cmd == "pixel" && argc == 4)
        return cmdPixel(argv[2], argv[3]);
    if (cmd == "wait-pixel" && argc == 6)
        return cmdWaitPixel(argv[2], argv[3], argv[4], argv[5]);
    if (cmd == "checksum" && (argc == 3 || argc == 7))
        return cmdChecksum(argv[2], argc == 7 ? argv + 3 : nullptr);
    if (cmd == "watch" && (argc == 4 || argc == 5))
        return cmdWatch(argv[2], argv[3], argc == 5 ? argv[4] : nullptr);
    if (cmd == "count" && argc == 7)
        return cmdCount(argv + 2, argv[6]);
    if (cmd == "first" && argc == 7)
        return cmdFirst(argv + 2, argv[6]);
    if (cmd == "paints" && argc == 4)
        return cmdPaints(argv[2], argv[3]);
    if (cmd == "time" && argc == 2)
        return cmdTime();
    return usage();
}
