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

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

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
    std::fputs("usage: winprobe outer W H SECONDS | metrics\n", stderr);
    return 2;
}
