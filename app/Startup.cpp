#include "app/Startup.h"

#include <QApplication>
#include <QList>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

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
    // Nor by the desktop's font DPI (Xft.dpi): the logical DPI is that of
    // the layout, 96, so fonts given in points and the style's DPI-scaled
    // metrics come out as at 96 dpi too.
    qputenv("QT_FONT_DPI", "96");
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
    // No X display: a Wayland session may still do; if the toolkit cannot
    // start there either, ToolkitStartGuard turns that into one line.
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

namespace {

struct HeldMessage {
    QString raw;
    QString formatted;
};

QList<HeldMessage>& heldBack() {
    static QList<HeldMessage> messages;
    return messages;
}

QtMessageHandler g_previousHandler = nullptr;

void holdOrFail(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        // The first message held back names what failed ("could not connect
        // to display", "Could not find the Qt platform plugin"); the fatal
        // one itself only says that no platform could start.
        const QString& reason = heldBack().isEmpty() ? message : heldBack().first().raw;
        std::fprintf(stderr, "lab7: cannot open the display: %s\n",
                     qPrintable(reason.section(QLatin1Char('\n'), 0, 0).trimmed()));
        std::fflush(stderr);
        std::_Exit(1);
    }
    heldBack().append({message, qFormatLogMessage(type, context, message)});
}

} // namespace

ToolkitStartGuard::ToolkitStartGuard() {
    g_previousHandler = qInstallMessageHandler(holdOrFail);
}

ToolkitStartGuard::~ToolkitStartGuard() {
    qInstallMessageHandler(g_previousHandler);
    for (const HeldMessage& held : heldBack())
        std::fprintf(stderr, "%s\n", qPrintable(held.formatted));
    heldBack().clear();
}

} // namespace app
