/*
 * A broken connection can show itself in two ways, as a toolkit message or as a call of Xlib's I/O
 * error handler, and both are led to the same ending, so whichever comes first prints the line.
 */
#include "app/DisplayLoss.h"

#include "app/Platform.h"

#include <QByteArray>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>

#if defined(__unix__)
#include <X11/Xlib.h>
#endif

namespace app {
namespace {

QtMessageHandler g_previous = nullptr;

// _Exit runs no destructors and no exit handlers, so nothing touches the dead connection on the
// way out.
[[noreturn]] void endForLostDisplay() {
    const QByteArray display = qgetenv("DISPLAY");
    std::fprintf(stderr, "lab7: lost the connection to the display %s\n", display.constData());
    std::fflush(stderr);
    std::_Exit(1);
}

void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (isDisplayLossMessage(message))
        endForLostDisplay();
    // Other messages go on to the handler that was installed before; with none, they are printed
    // here and a fatal one aborts.
    if (g_previous) {
        g_previous(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
        if (type == QtFatalMsg)
            std::abort();
    }
}

#if defined(__unix__)
// Every Xlib connection of the program: the toolkit's and the one the
// display mode is changed on.
int lostConnection(Display*) {
    // This must not return, or Xlib would end the program through exit() itself.
    endForLostDisplay();
}
#endif

} // namespace

bool isDisplayLossMessage(const QString& message) {
    return message.startsWith(QLatin1String("The X11 connection broke"));
}

void endOnDisplayLoss() {
    if (!onX11())
        return;
    g_previous = qInstallMessageHandler(watchMessages);
#if defined(__unix__)
    XSetIOErrorHandler(lostConnection);
#endif
}

} // namespace app
