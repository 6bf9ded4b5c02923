#include "app/Guardian.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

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

namespace guardian {
namespace {

template <class T> std::string number(T value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> out;
    while (!line.empty()) {
        const auto start = line.find_first_not_of(' ');
        if (start == std::string_view::npos)
            break;
        line.remove_prefix(start);
        const auto end = line.find(' ');
        out.push_back(line.substr(0, end));
        line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    }
    return out;
}

template <class T> bool parse(std::string_view text, T& value) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size();
}

std::optional<ModeRecord> parseRecord(const std::vector<std::string_view>& w) {
    if (w.size() != 7)
        return std::nullopt;
    unsigned width = 0, height = 0;
    ModeRecord r;
    if (!parse(w[1], width) || !parse(w[2], height) || !parse(w[3], r.output) ||
        !parse(w[4], r.mode) || !parse(w[5], r.pixelsPerMmX) || !parse(w[6], r.pixelsPerMmY))
        return std::nullopt;
    if (width == 0 || height == 0 || width > 65535 || height > 65535 || r.output == 0 ||
        r.mode == 0 || !std::isfinite(r.pixelsPerMmX) || !std::isfinite(r.pixelsPerMmY) ||
        r.pixelsPerMmX <= 0.0 || r.pixelsPerMmY <= 0.0)
        return std::nullopt;
    r.size = {static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height)};
    return r;
}

} // namespace

std::string recordLine(const ModeRecord& r) {
    return "record " + number(unsigned(r.size.width)) + ' ' + number(unsigned(r.size.height)) +
           ' ' + number(r.output) + ' ' + number(r.mode) + ' ' + number(r.pixelsPerMmX) + ' ' +
           number(r.pixelsPerMmY) + '\n';
}

std::string windowLine(unsigned long window) {
    return "window " + number(window) + '\n';
}

std::string restoredLine() {
    return "restored\n";
}

void Ledger::feed(std::string_view bytes) {
    pending_.append(bytes);
    std::size_t start = 0;
    for (std::size_t end; (end = pending_.find('\n', start)) != std::string::npos; start = end + 1)
        take(std::string_view(pending_).substr(start, end - start));
    pending_.erase(0, start);
    // A program that sends no line break sends nothing this ledger knows.
    if (pending_.size() > 4096)
        pending_.clear();
}

void Ledger::take(std::string_view line) {
    const std::vector<std::string_view> w = words(line);
    if (w.empty())
        return;
    if (w[0] == "record" && !record_) {
        record_ = parseRecord(w);
    } else if (w[0] == "window" && w.size() == 2) {
        unsigned long id = 0;
        if (parse(w[1], id) && id != 0)
            window_ = id;
    } else if (w[0] == "restored" && w.size() == 1) {
        restored_ = true;
    }
}

} // namespace guardian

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
