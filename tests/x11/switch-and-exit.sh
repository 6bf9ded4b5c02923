#!/bin/sh
# One monitor at 1920x1080, no window manager: the program switches to
# 1600x900 (on Linux the 60 Hz mode, as the current refresh rate, not the
# 75 Hz one listed first; under wine the system's choice), shows its
# 1220x830 window at 190,35, and "выход" on the title page ends it with status 0; the display is set back to 1920x1080
# only after the window has gone. It runs in a Wayland desktop's environment
# and still uses X11, where the toolkit's Wayland plugin is installed too.
. "$(dirname "$0")/lib.sh"

wayland_plugin=$(ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so 2>/dev/null | head -n 1)
[ -n "$wayland_plugin" ] ||
    fail "the toolkit's Wayland plugin is not installed (qt6-wayland; scripts/deps.sh test installs it)"
WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland
export WAYLAND_DISPLAY XDG_SESSION_TYPE

x11_start normal
expect_crtc DUMMY0 1920x1080+0+0 "before the start"

lab7_start
lab7_window
# (The Windows program carries its one platform plugin inside.)
if [ -z "$lab7_wine" ]; then
    plugins=$(awk '$6 ~ /\/platforms\/lib[^\/]*\.so$/ {print $6}' "/proc/$lab7_pid/maps" | sort -u)
    [ "$plugins" = "${wayland_plugin%/*}/libqxcb.so" ] || fail "platform plugins loaded: $plugins"
fi
expect_crtc DUMMY0 1600x900+0+0 "while the window is up"
if [ -n "$lab7_wine" ]; then
    # The request names no refresh rate: the system chooses (wine takes the
    # first 1600x900 mode listed, 75 Hz here).
    note "wine chose the mode $(mode_name DUMMY0)"
else
    [ "$(mode_name DUMMY0)" = 1600x900 ] || fail "mode $(mode_name DUMMY0), not the 60 Hz 1600x900"
fi
expect_screen 1600x900 "while the window is up"
expect_outer "$win" 190 35
expect_bare_window 190 35
# The Windows program draws with GDI: no 3D driver is loaded into it (under
# wine that would be the OpenGL stack, whose threads the ending process has
# to wait for; the window's making is where the toolkit would have asked for
# one).
if [ -n "$lab7_wine" ]; then
    drivers=$(awk '$6 ~ /\/libGL[^\/]*\.so|\/dri\/[^\/]*\.so/ {print $6}' "/proc/$lab7_pid/maps" | sort -u)
    [ -z "$drivers" ] || fail "a 3D driver in the program: $(echo $drivers)"
fi
screenshot switched

watch_start "$win" 1920x1080
click "$win" $button_x $exit_button_y
lab7_expect_exit0 20
watch_end 1920x1080
expect_crtc DUMMY0 1920x1080+0+0 "after the end"
[ "$(mode_name DUMMY0)" = 1920x1080 ] || fail "mode $(mode_name DUMMY0) after the end"
expect_screen 1920x1080 "after the end"
