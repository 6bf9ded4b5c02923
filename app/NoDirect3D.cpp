// The Windows program only: no Direct3D in the process.
//
// The program draws with GDI through the toolkit and never uses Direct3D or
// OpenGL. The toolkit's window code none the less creates a Direct3D 9
// object whenever it makes a top-level window (after each change of the
// display mode too), only to ask which graphics adapter drives the main
// display: it moves OpenGL windows to that adapter's screen on some
// dual-graphics machines, and this toolkit is built without OpenGL. That
// question loads the 3D part of the display driver into the program: on a
// school PC the graphics vendor's driver with its threads, under wine its
// whole OpenGL stack (Mesa's software renderer, a thread per processor and a
// low-priority cache thread that the ending process must wait for; on a busy
// machine wine's server killed the program, status 137, before that wait was
// over). The toolkit takes a system without Direct3D 9 as one with no such
// adapter, and so does the program: this definition stands in for the
// system's, which is then neither imported nor loaded.

#include <windows.h>

struct IDirect3D9;

extern "C" IDirect3D9* WINAPI Direct3DCreate9(UINT) {
    return nullptr;
}
