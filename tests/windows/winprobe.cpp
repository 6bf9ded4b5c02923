// What the Windows side sees of the program's window, run under wine in the
// same prefix as the program:
//   winprobe outer W H SECONDS   waits until the window "Лабораторные
//                                работы, 7 класс" has the outer size W x H
//                                (GetWindowRect), then prints
//                                "window X Y W H client X Y W H exstyle E";
//                                exit status 1 (and the last geometry) when
//                                it does not within SECONDS
//   winprobe metrics             the screen and desktop sizes the program
//                                reads: "screen W H desktop W H"
//   winprobe session SECONDS     holds a wine session up for the program:
//                                run as the session's first process, it has
//                                the desktop's process (explorer) started,
//                                waits until no service of the session is
//                                still starting or stopping, prints "ready"
//                                and then stays, a user of the desktop, so
//                                that the desktop stays too, until the wine
//                                server ends it; exit status 1 when the
//                                session is not up within SECONDS

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

const wchar_t caption[] =
    L"\u041b\u0430\u0431\u043e\u0440\u0430\u0442\u043e\u0440\u043d\u044b\u0435 "
    L"\u0440\u0430\u0431\u043e\u0442\u044b, 7 \u043a\u043b\u0430\u0441\u0441";

struct Geometry {
    RECT outer{};
    POINT clientAt{};
    RECT client{};
    LONG_PTR exStyle = 0;
};

bool read(Geometry& g) {
    const HWND w = FindWindowW(nullptr, caption);
    if (!w || !IsWindowVisible(w))
        return false;
    g.clientAt = {0, 0};
    return GetWindowRect(w, &g.outer) && GetClientRect(w, &g.client) &&
           ClientToScreen(w, &g.clientAt) &&
           ((g.exStyle = GetWindowLongPtrW(w, GWL_EXSTYLE)), true);
}

void print(const Geometry& g) {
    std::printf("window %ld %ld %ld %ld client %ld %ld %ld %ld exstyle %lx\n", g.outer.left,
                g.outer.top, g.outer.right - g.outer.left, g.outer.bottom - g.outer.top,
                g.clientAt.x, g.clientAt.y, g.client.right, g.client.bottom,
                static_cast<unsigned long>(g.exStyle));
}

bool pending(DWORD state) {
    return state == SERVICE_START_PENDING || state == SERVICE_STOP_PENDING ||
           state == SERVICE_CONTINUE_PENDING || state == SERVICE_PAUSE_PENDING;
}

// The session's services (drivers too) still starting or stopping, one name
// a line; "no service manager" where it cannot be asked.
std::wstring pendingServices() {
    const SC_HANDLE manager = OpenSCManagerW(nullptr, nullptr, SC_MANAGER_ENUMERATE_SERVICE);
    if (!manager)
        return L"no service manager";
    std::vector<BYTE> buffer(64 * 1024);
    DWORD needed = 0, count = 0;
    // The whole list at once: asked again with room enough where it did not fit.
    while (!EnumServicesStatusExW(
        manager, SC_ENUM_PROCESS_INFO, SERVICE_WIN32 | SERVICE_DRIVER, SERVICE_STATE_ALL,
        buffer.data(), static_cast<DWORD>(buffer.size()), &needed, &count, nullptr, nullptr)) {
        if (GetLastError() != ERROR_MORE_DATA || needed <= buffer.size()) {
            CloseServiceHandle(manager);
            return L"no list of services";
        }
        buffer.resize(needed);
    }
    std::wstring names;
    const auto* services = reinterpret_cast<const ENUM_SERVICE_STATUS_PROCESSW*>(buffer.data());
    for (DWORD i = 0; i < count; ++i)
        if (pending(services[i].ServiceStatusProcess.dwCurrentState))
            names += std::wstring(services[i].lpServiceName) + L"\n";
    CloseServiceHandle(manager);
    return names;
}

int session(DWORD seconds) {
    const DWORD until = GetTickCount() + seconds * 1000;
    // The desktop window belongs to the desktop's process, which the first
    // process that asks for it starts (and inherits its stderr).
    DWORD owner = 0;
    const HWND desktop = GetDesktopWindow();
    if (!desktop || !GetWindowThreadProcessId(desktop, &owner) || owner == GetCurrentProcessId()) {
        std::fputs("winprobe session: no desktop process\n", stderr);
        return 1;
    }
    std::wstring left;
    while (!(left = pendingServices()).empty()) {
        if (static_cast<long>(GetTickCount() - until) >= 0) {
            std::fprintf(stderr, "winprobe session: still pending after %lu s: %ls",
                         static_cast<unsigned long>(seconds), left.c_str());
            return 1;
        }
        Sleep(50);
    }
    std::puts("ready");
    std::fflush(stdout);
    Sleep(INFINITE);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "outer") == 0) {
        const long w = std::atol(argv[2]), h = std::atol(argv[3]);
        const DWORD until = GetTickCount() + static_cast<DWORD>(std::atol(argv[4])) * 1000;
        Geometry g;
        bool seen = false;
        for (;;) {
            if (read(g)) {
                seen = true;
                if (g.outer.right - g.outer.left == w && g.outer.bottom - g.outer.top == h) {
                    print(g);
                    return 0;
                }
            }
            if (static_cast<long>(GetTickCount() - until) >= 0)
                break;
            Sleep(50);
        }
        if (seen)
            print(g);
        else
            std::puts("no window");
        return 1;
    }
    if (argc == 2 && std::strcmp(argv[1], "metrics") == 0) {
        std::printf("screen %d %d desktop %d %d\n", GetSystemMetrics(SM_CXSCREEN),
                    GetSystemMetrics(SM_CYSCREEN), GetSystemMetrics(SM_CXVIRTUALSCREEN),
                    GetSystemMetrics(SM_CYVIRTUALSCREEN));
        return 0;
    }
    if (argc == 3 && std::strcmp(argv[1], "session") == 0)
        return session(static_cast<DWORD>(std::atol(argv[2])));
    std::fputs("usage: winprobe outer W H SECONDS | metrics | session SECONDS\n", stderr);
    return 2;
}
