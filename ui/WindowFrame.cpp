/*
 * Measures a window's outer frame and places the window by the frame's corner. On Windows the
 * margins come from the native window styles, so they are known before the first showing;
 * elsewhere they are Qt's and stay zero until the window is visible.
 */
#include "ui/WindowFrame.h"

#include <QWidget>
#include <QWindow>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace ui {
namespace {

QMargins toolkitMargins(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle && window.isVisible() ? handle->frameMargins() : QMargins();
}

} // namespace

#if defined(_WIN32)
QMargins outerFrameMargins(const QWidget& window) {
    if (!window.windowHandle())
        return {};
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    const auto style = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_STYLE));
    const auto exStyle = static_cast<DWORD>(GetWindowLongPtrW(hwnd, GWL_EXSTYLE));
    RECT r{0, 0, 0, 0};
    // The empty client rectangle grows outwards, so left and top turn negative: a left of -8 means
    // a margin of 8.
    if (!AdjustWindowRectEx(&r, style, FALSE, exStyle))
        return toolkitMargins(window);
    return {static_cast<int>(-r.left), static_cast<int>(-r.top), static_cast<int>(r.right),
            static_cast<int>(r.bottom)};
}

void dropCaptionIcon(QWidget& window) {
    // winId() creates the native window if there is none yet, after which outerFrameMargins can
    // measure it.
    const auto hwnd = reinterpret_cast<HWND>(window.winId());
    const LONG_PTR exStyle = GetWindowLongPtrW(hwnd, GWL_EXSTYLE);
    SetWindowLongPtrW(hwnd, GWL_EXSTYLE, exStyle | WS_EX_DLGMODALFRAME);
    SendMessageW(hwnd, WM_SETICON, ICON_SMALL, 0);
    // Makes Windows apply the changed frame style; the zero position and size are ignored.
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
}
#else
QMargins outerFrameMargins(const QWidget& window) {
    return toolkitMargins(window);
}

void dropCaptionIcon(QWidget&) {}
#endif

#if defined(_WIN32)
void moveOuter(QWidget& window, QPoint outer) {
    // Qt places the frame by its own margins: the client area then lies at
    // the outer corner plus the desktop's margins.
    const QMargins desktop = outerFrameMargins(window);
    const QMargins toolkit = toolkitMargins(window);
    // Before showing, the toolkit margins are zero, so a desktop left margin of 8 moves x by 8.
    window.move(outer + QPoint(desktop.left() - toolkit.left(), desktop.top() - toolkit.top()));
}
#else
void moveOuter(QWidget& window, QPoint outer) {
    // Once shown, the frame goes to its place whatever position the widget
    // last heard of.
    if (QWindow* const handle = window.windowHandle(); handle && window.isVisible())
        handle->setFramePosition(outer);
    else
        window.move(outer);
}
#endif

} // namespace ui
