#include "app/Guardian.h"

#include <algorithm>
#include <utility>

#if defined(__unix__)
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#if defined(__linux__)
#include <sys/prctl.h>
#endif
#endif

namespace app {

#if defined(__unix__)
namespace {

// Everything the new process inherited but the socket goes; its standard
// streams read and write nothing, so it keeps no terminal or pipe of the
// program's caller open.
void shedInheritance(int& socket) {
    if (socket < 3)
        socket = ::fcntl(socket, F_DUPFD, 3);
    const int null = ::open("/dev/null", O_RDWR);
    if (null >= 0) {
        for (int fd = 0; fd < 3; ++fd)
            ::dup2(null, fd);
        if (null > 2)
            ::close(null);
    }
    if (socket != 3) {
        ::dup2(socket, 3);
        ::close(socket);
        socket = 3;
    }
#if defined(__linux__)
    if (::close_range(4, ~0U, 0) == 0)
        return;
#endif
    rlimit limit{};
    const rlim_t last = ::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY
                            ? std::min<rlim_t>(limit.rlim_cur, 65536)
                            : 65536;
    for (rlim_t fd = 4; fd < last; ++fd)
        ::close(static_cast<int>(fd));
}

// A terminal's Ctrl+C, Ctrl+\ or hangup goes to the program and its
// guardian alike: the guardian outlives them to see how the program ended.
void ignoreEndingSignals() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE})
        ::sigaction(sig, &ignore, nullptr);
    sigset_t none;
    sigemptyset(&none);
    ::sigprocmask(SIG_SETMASK, &none, nullptr);
}

[[noreturn]] void serve(int socket, GuardianWork& work) {
    guardian::Ledger ledger;
    char buffer[512];
    for (;;) {
        pollfd fds[2] = {{socket, POLLIN, 0}, {work.descriptor(), POLLIN, 0}};
        const nfds_t count = fds[1].fd >= 0 ? 2 : 1;
        if (::poll(fds, count, -1) < 0) {
            if (errno == EINTR)
                continue;
            ::_exit(0);
        }
        if (count == 2 && fds[1].revents != 0)
            work.readable();
        if (fds[0].revents == 0)
            continue;
        const ssize_t n = ::read(socket, buffer, sizeof buffer);
        if (n > 0) {
            const unsigned long windowBefore = ledger.window();
            ledger.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
            if (ledger.restored())
                ::_exit(0);
            if (ledger.window() != windowBefore)
                work.windowMade(ledger.window());
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        // The socket has closed: the program has ended, and had it set the
        // display back it would have said so.
        if (ledger.mustRestore())
            work.restore(*ledger.record(), ledger.window());
        ::_exit(0);
    }
}

} // namespace

Guardian Guardian::start(MakeWork makeWork) {
    int pair[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(pair[0]);
        ::close(pair[1]);
        return {};
    }
    if (pid == 0) {
        ::close(pair[0]);
        int socket = pair[1];
        ignoreEndingSignals();
        shedInheritance(socket);
        if (::chdir("/") != 0) {
            // Any directory will do; the root only keeps none busy.
        }
#if defined(__linux__)
        ::prctl(PR_SET_NAME, "lab7-guardian", 0, 0, 0);
#endif
        const std::unique_ptr<GuardianWork> work = makeWork ? makeWork() : nullptr;
        if (!work)
            ::_exit(0);
        serve(socket, *work);
    }
    ::close(pair[1]);
    return Guardian(pair[0], static_cast<long>(pid));
}

void Guardian::send(const std::string& line) {
    if (socket_ < 0)
        return;
    // Never blocks and never raises SIGPIPE: a guardian that has gone, or
    // that was stopped, leaves the program as it was.
    const ssize_t sent = ::send(socket_, line.data(), line.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    (void)sent;
}

void Guardian::close() {
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
}
#else
Guardian Guardian::start(MakeWork) {
    return {};
}

Guardian Guardian::startForDisplay() {
    return {};
}

void Guardian::send(const std::string&) {}
void Guardian::close() {}
#endif

Guardian::~Guardian() {
    close();
}

Guardian::Guardian(Guardian&& other) noexcept
    : socket_(std::exchange(other.socket_, -1)), pid_(std::exchange(other.pid_, -1)) {}

Guardian& Guardian::operator=(Guardian&& other) noexcept {
    if (this != &other) {
        close();
        socket_ = std::exchange(other.socket_, -1);
        pid_ = std::exchange(other.pid_, -1);
    }
    return *this;
}

void Guardian::recorded(const ModeRecord& record) {
    send(guardian::recordLine(record));
}

void Guardian::windowMade(unsigned long window) {
    if (window != 0)
        send(guardian::windowLine(window));
}

void Guardian::restored() {
    send(guardian::restoredLine());
    close();
}

ScreenSize GuardedDisplay::primaryScreenSize() {
    const ScreenSize size = inner_.primaryScreenSize();
    if (const std::optional<ModeRecord> record = inner_.modeRecord())
        guardian_.recorded(*record);
    return size;
}

} // namespace app
