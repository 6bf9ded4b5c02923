/*
 * Recognises X11 by the name of the toolkit's platform plugin, xcb.
 */
#include "app/Platform.h"

#include <QByteArray>
#include <QGuiApplication>

namespace app {

bool onX11() {
#if defined(__unix__)
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return QGuiApplication::platformName() == QLatin1String("xcb");
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    // A prefix is enough, as options may follow the name.
    return platform.isEmpty() || platform.startsWith("xcb");
#else
    return false;
#endif
}

} // namespace app
