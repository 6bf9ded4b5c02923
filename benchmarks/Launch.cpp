/*
 * Starts a program, finds the moment of its first paint, and reads its memory and context switches
 * from /proc. The start time is taken just before the spawn; the paint is learnt either from a
 * line the child writes into a pipe or, where X damage support is built in, from events of the X
 * server. The calls share the process id, which becomes -1 when a wait or close finds the process
 * ended, so it is not signalled or waited for again. closeWindow needs the window that
 * waitFirstPaint found, and the /proc readings need a process that is still running.
 */
#include "Launch.h"

#include <QDir>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#if defined(LAB7_BENCHMARK_DAMAGE)
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>
#endif

// Handed to posix_spawn, so the program inherits this process's environment, display settings
// included.
extern char** environ;

namespace benchmark {

long long monotonicNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void sleepMs(double ms) {
    timespec t{};
    t.tv_sec = static_cast<time_t>(ms / 1000);
    // What is left after the whole seconds: 1500.5 ms becomes 1 s and 500,500,000 ns. When a
    // signal interrupts the sleep, nanosleep writes the remaining time back into t and the loop
    // goes on with that.
    t.tv_nsec = static_cast<long>((ms - static_cast<double>(t.tv_sec) * 1000) * 1e6);
    while (nanosleep(&t, &t) != 0 && errno == EINTR) {
    }
}

#if defined(LAB7_BENCHMARK_DAMAGE)

namespace {

// Xlib's default handler would end the whole process on such an error.
int ignoreXError(Display*, XErrorEvent*) {
    return 0; // a window gone before its damage object was made
}

} // namespace

// The root window's new children, each with a damage object from the
// moment it exists; the first paint is the first time the damage reported
// on a mapped window covers nine tenths of it.
struct XWatch {
    Display* dpy = nullptr;
    int damageEvent = 0;
    struct Window {
        int width = 0;
        int height = 0;
        bool mapped = false;
        long long damaged = 0; // pixels, summed over the reported rectangles
    };
    std::map<::Window, Window> windows;

    bool open() {
        dpy = XOpenDisplay(nullptr);
        int damageError = 0;
        if (!dpy || !XDamageQueryExtension(dpy, &damageEvent, &damageError))
            return false;
        XSetErrorHandler(ignoreXError);
        // Reports the creation, mapping and resizing of top-level windows. The XSync makes sure
        // the server has taken the request before open() returns, so a program started afterwards
        // cannot create a window unnoticed.
        XSelectInput(dpy, DefaultRootWindow(dpy), SubstructureNotifyMask);
        XSync(dpy, False);
        return true;
    }
    ~XWatch() {
        if (dpy)
            XCloseDisplay(dpy);
    }
    XWatch() = default;
    XWatch(const XWatch&) = delete;
    XWatch& operator=(const XWatch&) = delete;

    // True once the first paint has been seen; `painted` is then its
    // window.
    bool handle(const XEvent& e, ::Window& painted) {
        switch (e.type) {
        case CreateNotify:
            if (e.xcreatewindow.parent == DefaultRootWindow(dpy)) {
                XDamageCreate(dpy, e.xcreatewindow.window, XDamageReportRawRectangles);
                XFlush(dpy);
                // The two sizes are set and the other members take their defaults, so a window id
                // used again starts unmapped with no damage.
                windows[e.xcreatewindow.window] = {e.xcreatewindow.width, e.xcreatewindow.height};
            }
            return false;
        case ConfigureNotify:
            if (auto w = windows.find(e.xconfigure.window); w != windows.end()) {
                w->second.width = e.xconfigure.width;
                w->second.height = e.xconfigure.height;
            }
            return false;
        case MapNotify:
            if (auto w = windows.find(e.xmap.window); w != windows.end())
                w->second.mapped = true;
            return false;
        default:
            break;
        }
        // Extension events have no fixed number; the server assigns the base that open() stored in
        // damageEvent.
        if (e.type != damageEvent + XDamageNotify)
            return false;
        const auto& d = reinterpret_cast<const XDamageNotifyEvent&>(e);
        const auto w = windows.find(d.drawable);
        if (w == windows.end() || !w->second.mapped)
            return false;
        w->second.damaged += static_cast<long long>(d.area.width) * d.area.height;
        // Whole-number form of damaged / area < 0.9. A 1220 x 830 window has 1,012,600 pixels, so
        // the paint counts from 911,340 on. Overlapping rectangles are counted each time they are
        // reported.
        if (w->second.damaged * 10 < static_cast<long long>(w->second.width) * w->second.height * 9)
            return false;
        painted = d.drawable;
        return true;
    }
};

// True only if a trial connection with the damage extension succeeds and Qt would use X: an unset
// QT_QPA_PLATFORM passes, one that names another platform does not.
bool canWatchX() {
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (!platform.isEmpty() && !platform.startsWith("xcb"))
        return false;
    XWatch probe;
    return probe.open();
}

#else

struct XWatch {};

bool canWatchX() {
    return false;
}

#endif

// Returns null when the watch cannot be set up or the spawn fails. argv must hold at least the
// program, given as a path, because posix_spawn does not search PATH. The X watch is opened before
// the spawn so that it sees the first window being created.
std::unique_ptr<Launched> Launched::start(const std::vector<std::string>& argv, Watch watch) {
    auto launched = std::make_unique<Launched>();
    launched->watch_ = watch;
#if defined(LAB7_BENCHMARK_DAMAGE)
    if (watch == Watch::XDamage) {
        launched->x_ = std::make_unique<XWatch>();
        if (!launched->x_->open())
            return nullptr;
    }
#else
    if (watch == Watch::XDamage)
        return nullptr;
#endif
    int report[2] = {-1, -1};
    // Close-on-exec keeps both pipe ends out of the program; the dup2 below gives it the write end
    // as stdout, and that copy stays open.
    if (watch == Watch::ChildReport && pipe2(report, O_CLOEXEC) != 0)
        return nullptr;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    if (watch == Watch::ChildReport)
        posix_spawn_file_actions_adddup2(&actions, report[1], 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> args;
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    launched->startNs_ = monotonicNs();
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (watch == Watch::ChildReport) {
        // With the parent's write end closed, the read end reports end of file once the child is
        // gone. The read end is stored before rc is checked, so the destructor closes it after a
        // failed spawn too.
        close(report[1]);
        launched->reportFd_ = report[0];
    }
    if (rc != 0)
        return nullptr;
    launched->pid_ = pid;
    return launched;
}

Launched::~Launched() {
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        // A program that does not end within 10 s is killed.
        for (int i = 0; i < 1000 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
            sleepMs(10);
        // If the loop already reaped the process, this call returns -1 rather than 0 and the kill
        // is skipped.
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    if (reportFd_ >= 0)
        close(reportFd_);
}

// Milliseconds from the spawn to the first paint, or nothing on a timeout or when the program ends
// first. The timeout also counts from the spawn, not from this call.
std::optional<double> Launched::waitFirstPaint(double timeoutMs) {
    const long long deadline = startNs_ + static_cast<long long>(timeoutMs * 1e6);
    if (watch_ == Watch::ChildReport) {
        std::string text;
        while (monotonicNs() < deadline) {
            pollfd p{reportFd_, POLLIN, 0};
            // The added 1 rounds up, so the last fraction of a millisecond does not become a zero
            // timeout and a busy loop.
            const int wait = static_cast<int>((deadline - monotonicNs()) / 1000000) + 1;
            if (poll(&p, 1, wait) <= 0)
                continue;
            char buffer[256];
            const ssize_t n = read(reportFd_, buffer, sizeof buffer);
            if (n <= 0)
                return std::nullopt;
            // A read may bring only part of the line, so the text is collected and parsed once a
            // newline has arrived.
            text.append(buffer, static_cast<size_t>(n));
            long long paintedNs = 0;
            if (text.find('\n') != std::string::npos &&
                std::sscanf(text.c_str(), "painted %lld", &paintedNs) == 1)
                return static_cast<double>(paintedNs - startNs_) / 1e6;
        }
        return std::nullopt;
    }
#if defined(LAB7_BENCHMARK_DAMAGE)
    Display* dpy = x_->dpy;
    while (monotonicNs() < deadline) {
        // Xlib may already hold events in its own queue, which poll on the socket would not show,
        // so the queue is emptied first. The 50 ms limit on the poll lets the loop notice a
        // program that has ended.
        while (XPending(dpy)) {
            XEvent e;
            XNextEvent(dpy, &e);
            ::Window painted = 0;
            if (x_->handle(e, painted)) {
                window_ = painted;
                return static_cast<double>(monotonicNs() - startNs_) / 1e6;
            }
        }
        pollfd p{ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, 50);
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return std::nullopt;
        }
    }
#endif
    return std::nullopt;
}

// Asks the window to close as a window manager does and returns true only once the process has
// ended. It returns false on a timeout, when no painted window is known, or for a running process
// in builds without X damage support.
bool Launched::closeWindow(double timeoutMs) {
    if (pid_ <= 0)
        return true;
#if defined(LAB7_BENCHMARK_DAMAGE)
    if (window_ == 0 || !x_)
        return false;
    Display* dpy = x_->dpy;
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = window_;
    e.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    e.xclient.format = 32;
    e.xclient.data.l[0] = static_cast<long>(XInternAtom(dpy, "WM_DELETE_WINDOW", False));
    e.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, window_, False, NoEventMask, &e);
    XFlush(dpy);
    const long long deadline = monotonicNs() + static_cast<long long>(timeoutMs * 1e6);
    while (monotonicNs() < deadline) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            pid_ = -1;
            return true;
        }
        sleepMs(10);
    }
#else
    (void)timeoutMs;
#endif
    return false;
}

// VmHWM is the kernel's high-water mark of resident memory, in kB. The first word of each line is
// taken as the key and the rest is skipped; 0 means the entry could not be read.
long Launched::peakKiB() const {
    std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
    std::string key;
    while (status >> key) {
        if (key == "VmHWM:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
        status.ignore(4096, '\n');
    }
    return 0;
}

namespace {

// Every thread of a process, by name and id.
void addThreads(int pid, const std::string& owner, Switches& into) {
    const QString tasks = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString& tid : QDir(tasks).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        std::ifstream comm(
            (tasks + QLatin1Char('/') + tid + QStringLiteral("/comm")).toStdString());
        std::string name;
        std::getline(comm, name);
        std::ifstream status(
            (tasks + QLatin1Char('/') + tid + QStringLiteral("/status")).toStdString());
        std::string line;
        long long count = 0;
        while (std::getline(status, line)) {
            if (line.rfind("voluntary_ctxt_switches:", 0) == 0 ||
                line.rfind("nonvoluntary_ctxt_switches:", 0) == 0)
                count += std::atoll(line.substr(line.find(':') + 1).c_str());
        }
        // The thread id keeps threads of the same name apart, as in "child 4321: worker (4330)".
        // The count adds voluntary and involuntary switches since the thread began.
        into[owner + name + " (" + tid.toStdString() + ")"] += count;
    }
}

// The processes the given one has started (a helper process of the
// program's own counts with it).
std::vector<int> childrenOf(int pid) {
    std::vector<int> children;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        bool number = false;
        const int other = entry.toInt(&number);
        if (!number)
            continue;
        // Read through QFile: a process that ends between the open and the
        // read makes the read fail (ESRCH), which a stream buffer iterator
        // would throw out of.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const std::string text = stat.readAll().toStdString();
        // The name in parentheses may itself hold spaces or brackets, so parsing starts after the
        // last one. From "12 (a) b) S 99" it reads " S 99", skips the state and gets parent 99.
        const size_t close = text.rfind(')');
        int parent = 0;
        if (close != std::string::npos &&
            std::sscanf(text.c_str() + close + 1, " %*c %d", &parent) == 1 && parent == pid)
            children.push_back(other);
    }
    return children;
}

} // namespace

// Covers the process and its direct children, not their children in turn.
Switches Launched::switches() const {
    Switches result;
    addThreads(pid_, "", result);
    for (const int child : childrenOf(pid_))
        addThreads(child, "child " + std::to_string(child) + ": ", result);
    return result;
}

} // namespace benchmark
