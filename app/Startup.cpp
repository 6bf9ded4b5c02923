#include "app/Startup.h"

#include <QApplication>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#if defined(__unix__)
#include <X11/Xlib.h>
#endif

namespace app {

void prepareEnvironment() {
    QCoreApplication::setApplicationName(QStringLiteral("lab7"));
    // The layout is in device pixels: no scaling by the desktop's DPI.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qunsetenv("QT_AUTO_SCREEN_SCALE_FACTOR");
    qunsetenv("QT_USE_PHYSICAL_DPI");
    // The look is fixed: no desktop platform theme (KDE, GTK) restyles it.
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qunsetenv("QT_STYLE_OVERRIDE");
}

bool displayReachable() {
#if defined(__unix__)
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return true; // offscreen, wayland...: the toolkit decides
    if (Display* dpy = XOpenDisplay(nullptr)) {
        XCloseDisplay(dpy);
        return true;
    }
    return platform.isEmpty() && !qgetenv("WAYLAND_DISPLAY").isEmpty();
#else
    return true;
#endif
}

void applyFixedLook(QApplication& app) {
#if defined(_WIN32)
    Q_UNUSED(app);
#else
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion"))) {
        app.setStyle(fusion);
        app.setPalette(fusion->standardPalette());
    }
#endif
}

} // namespace app
