/*
 * A signal handler may safely do very little, so the one here only writes a byte to a socket pair;
 * a notifier on the other end then runs the callback from the event loop. The descriptors are
 * shared through a file-wide array because the handler is given no object, so one instance at a
 * time can use them.
 */
#include "app/CloseSignals.h"

#if defined(__unix__)
#include <QSocketNotifier>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>
#endif

namespace app {

#if defined(__unix__)
namespace {

int g_pipe[2] = {-1, -1};

extern "C" void onCloseSignal(int) {
    const char byte = 1;
    const auto written = ::write(g_pipe[1], &byte, 1);
    (void)written;
}

} // namespace

CloseSignals::CloseSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, g_pipe) != 0)
        return;
    ::fcntl(g_pipe[1], F_SETFL, O_NONBLOCK);
    auto* notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        // Up to 16 waiting bytes go in one read, so signals close together can give a single call.
        char buffer[16];
        const auto n = ::read(g_pipe[0], buffer, sizeof buffer);
        (void)n;
        if (onSignal_)
            onSignal_();
    });
    // Installed last, once the handler has a descriptor to write to.
    struct sigaction action = {};
    action.sa_handler = onCloseSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(sig, &action, nullptr);
}

CloseSignals::~CloseSignals() {
    // The default actions come back before the descriptors close, so no later signal writes to a
    // closed one.
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    for (int sig : {SIGINT, SIGTERM, SIGHUP})
        ::sigaction(sig, &action, nullptr);
    for (int& fd : g_pipe) {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
}
#else
CloseSignals::CloseSignals(std::function<void()> onSignal, QObject* parent)
    : QObject(parent), onSignal_(std::move(onSignal)) {}
CloseSignals::~CloseSignals() = default;
#endif

} // namespace app
