/*
 * Passes on the X events that concern one window to a callback, and separately asks the X server
 * what became of a request to map a window. The filter only observes: it returns false for each
 * event, so the toolkit still handles it afterwards. The map questions use the toolkit's own
 * connection, except the test for a window manager, which opens a short-lived one. Without the
 * toolkit's X display a request reads as Pending and mapAgain does nothing.
 */
#include "app/WindowManagerWatch.h"

#include "app/Platform.h"

#include <QCoreApplication>
#include <QGuiApplication>

#if defined(__unix__)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <cstdlib>
#endif

namespace app {

WindowManagerWatch::WindowManagerWatch(unsigned long window, std::function<void()> changed)
    : window_(window), changed_(std::move(changed)) {
    if (onX11())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowManagerWatch::~WindowManagerWatch() {
    // The application object may be gone before this one. Removing a filter that was never
    // installed does nothing, so onX11() need not be asked again.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool WindowManagerWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#if defined(__unix__)
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    xcb_window_t window = XCB_NONE;
    // The top bit marks events sent by another client, as window managers do with ConfigureNotify.
    // Masked off, 0x96 becomes 0x16 and matches like the server's own event.
    switch (event->response_type & 0x7f) {
    case XCB_REPARENT_NOTIFY:
        window = reinterpret_cast<const xcb_reparent_notify_event_t*>(event)->window;
        break;
    case XCB_CONFIGURE_NOTIFY:
        window = reinterpret_cast<const xcb_configure_notify_event_t*>(event)->window;
        break;
    case XCB_MAP_NOTIFY:
        window = reinterpret_cast<const xcb_map_notify_event_t*>(event)->window;
        break;
    case XCB_UNMAP_NOTIFY:
        window = reinterpret_cast<const xcb_unmap_notify_event_t*>(event)->window;
        break;
    case XCB_PROPERTY_NOTIFY:
        window = reinterpret_cast<const xcb_property_notify_event_t*>(event)->window;
        break;
    default:
        return false;
    }
    if (window == window_ && changed_)
        changed_();
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

#if defined(__unix__)
namespace {

Display* toolkitDisplay() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// A window manager holds SubstructureRedirect on the root: asking for it
// fails with BadAccess then. Asked on a connection of our own (closed at
// once), so that the toolkit's never holds the redirection even for a
// moment.
bool windowManagerRuns(const char* displayName) {
    int screenNumber = 0;
    xcb_connection_t* own = xcb_connect(displayName, &screenNumber);
    bool held = false;
    if (!xcb_connection_has_error(own)) {
        xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(own));
        // Steps to the screen the display name selects: for ":0.1" one step reaches the second
        // root.
        for (int i = 0; i < screenNumber && screens.rem > 0; ++i)
            xcb_screen_next(&screens);
        if (screens.rem > 0) {
            const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT;
            // The check waits for the server's answer, so a refusal arrives here and not in the
            // event queue; null means the request was granted.
            xcb_generic_error_t* error =
                xcb_request_check(own, xcb_change_window_attributes_checked(
                                           own, screens.data->root, XCB_CW_EVENT_MASK, &mask));
            held = error && error->error_code == XCB_ACCESS;
            std::free(error);
        }
    }
    xcb_disconnect(own);
    return held;
}

} // namespace
#endif

MapState mapRequestState(unsigned long window) {
#if defined(__unix__)
    Display* dpy = toolkitDisplay();
    if (!dpy || window == 0)
        return MapState::Pending;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(dpy, window, &attributes))
        return MapState::Pending;
    // IsUnviewable counts as mapped too: the window is mapped but an ancestor is not.
    if (attributes.map_state != IsUnmapped)
        return MapState::Done;
    const Atom wmState = XInternAtom(dpy, "WM_STATE", False);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    // The call also succeeds where the property is missing and then gives type None, so both are
    // tested.
    const bool hasState = XGetWindowProperty(dpy, window, wmState, 0, 2, False, AnyPropertyType,
                                             &type, &format, &items, &after, &data) == Success &&
                          type != None;
    if (data)
        XFree(data);
    // The window manager test comes last because it opens a new connection; a window with WM_STATE
    // never gets that far.
    if (hasState || !windowManagerRuns(DisplayString(dpy)))
        return MapState::Pending;
    return MapState::Lost;
#else
    Q_UNUSED(window);
    return MapState::Pending;
#endif
}

void mapAgain(unsigned long window) {
#if defined(__unix__)
    if (Display* dpy = toolkitDisplay()) {
        XMapWindow(dpy, window);
        // Without the flush the request could stay in Xlib's output buffer.
        XFlush(dpy);
    }
#else
    Q_UNUSED(window);
#endif
}

} // namespace app
