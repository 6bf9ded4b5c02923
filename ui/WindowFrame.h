#pragma once

#include <QMargins>
#include <QPoint>

class QWidget;

namespace ui {

// The top-level window's frame, as the desktop counts its outer size and
// position. On Windows that is the non-client area the system gives the
// window's styles (what GetWindowRect spans beyond the client area); Qt's
// own frame margins there leave out the borders that Windows 10 draws
// invisible (and under wine come out as the X frame instead). Elsewhere it
// is the toolkit's frame margins, known once the window manager has framed
// the window.
QMargins outerFrameMargins(const QWidget& window);

// Moves the window so that its outer top-left corner, as the desktop counts
// it, lies at `outer`.
void moveOuter(QWidget& window, QPoint outer);

// Windows: the dialog frame's caption bar without the program's icon; the
// close box and the system menu (Alt+Space) stay, and the taskbar keeps the
// icon. Nothing elsewhere: the window manager draws the caption.
void dropCaptionIcon(QWidget& window);

} // namespace ui
