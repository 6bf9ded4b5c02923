#include "app/Startup.h"

#include "app/Platform.h"

#include <QApplication>
#include <QList>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>

#include <cstdio>
#include <cstdlib>

#if defined(__unix__)
#include <X11/Xlib.h>
#include <fcntl.h>
#include <unistd.h>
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
#if defined(__unix__)
    // X11 whatever platform plugins are installed: the display-mode switch
    // (XRandR) and the placement of the window need it, and a Wayland
    // desktop runs X programs through Xwayland. Without a display the
    // program then says so in its own line, not the Wayland library's.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
#endif
}

#if defined(__unix__)
namespace {

// What Xlib prints on stderr while it connects ("Authorization required,
// but no authorization protocol specified" and an empty line) is caught
// here, to become part of the program's one line.
class StderrCatch {
public:
    StderrCatch() {
        std::fflush(stderr);
        if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0)
            return;
        saved_ = ::dup(2);
        if (saved_ < 0 || ::dup2(pipe_[1], 2) < 0) {
            closeAll();
            return;
        }
    }
    ~StderrCatch() { (void)finish(); }
    StderrCatch(const StderrCatch&) = delete;
    StderrCatch& operator=(const StderrCatch&) = delete;

    // Puts stderr back; what was caught meanwhile.
    std::string finish() {
        std::string text;
        if (saved_ < 0)
            return text;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(pipe_[1]);
        pipe_[1] = -1;
        char buffer[512];
        for (ssize_t n; (n = ::read(pipe_[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        closeAll();
        return text;
    }

private:
    void closeAll() {
        for (int* fd : {&pipe_[0], &pipe_[1], &saved_}) {
            if (*fd >= 0)
                ::close(*fd);
            *fd = -1;
        }
    }
    int pipe_[2] = {-1, -1};
    int saved_ = -1;
};

std::string firstLine(const std::string& text) {
    const auto start = text.find_first_not_of(" \t\r\n");
    if (start == std::string::npos)
        return {};
    const auto end = text.find_first_of("\r\n", start);
    std::string line = text.substr(start, end == std::string::npos ? end : end - start);
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.pop_back();
    return line;
}

} // namespace
#endif

std::optional<std::string> displayRefusal() {
#if defined(__unix__)
    if (!onX11())
        return std::nullopt; // offscreen, wayland...: the toolkit decides
    const QByteArray display = qgetenv("DISPLAY");
    std::string said;
    {
        StderrCatch caught;
        Display* dpy = XOpenDisplay(nullptr);
        said = caught.finish();
        if (dpy) {
            XCloseDisplay(dpy);
            std::fputs(said.c_str(), stderr);
            return std::nullopt;
        }
    }
    if (display.isEmpty())
        return std::string("lab7: cannot open the display: DISPLAY is not set\n");
    const std::string reason = firstLine(said);
    return "lab7: cannot open the display " + display.toStdString() +
           (reason.empty() ? std::string() : ": " + reason) + '\n';
#else
    return std::nullopt;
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

// Notes of the toolkit's about the environment that the program copes with
// by design: a root session has no runtime directory (the program uses
// none), an X server without RandR 1.2 gets no mode switch, and an older
// Windows DPI awareness serves as well as the newest (the layout is in
// device pixels either way).
bool copedWithNote(const QString& message) {
    static const char* const notes[] = {
        "QStandardPaths: XDG_RUNTIME_DIR not set",
        "There is no XRandR 1.2 and later version available",
        // A Windows without the newest kind of DPI awareness (wine): the
        // toolkit takes the per-monitor awareness of Windows 8.1 instead.
        "SetProcessDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2) failed",
    };
    for (const char* note : notes) {
        if (message.startsWith(QLatin1String(note)))
            return true;
    }
    return false;
}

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
    if (copedWithNote(message))
        return;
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
