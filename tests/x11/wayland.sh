#!/bin/sh
# SPDX-FileCopyrightText: 2026 lab7 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# A Wayland desktop, as Debian 12's GNOME session is one: a headless weston
# with Xwayland, the program started with the session's environment
# (WAYLAND_DISPLAY, XDG_SESSION_TYPE=wayland, the Qt Wayland plugin
# installed). It runs through Xwayland: its window shows with its caption,
# the close box's message ends it with status 0, its guardian ends with it, and
# the screen is as it was before. Xwayland lists 1600x900 among its modes
# but does not let a program change the monitor's resolution, so the screen
# keeps its size all the while.
. "$(dirname "$0")/lib.sh"

for tool in weston:weston Xwayland:xwayland xrandr:x11-xserver-utils; do
    command -v "${tool%%:*}" >/dev/null 2>&1 || {
        echo "SKIP: ${tool%%:*} is not installed (Debian package ${tool#*:}; scripts/deps.sh test)" >&2
        exit $SKIP
    }
done

# The compositor's private runtime folder and socket.
runtime=$(mktemp -d "${TMPDIR:-/tmp}/lab7-wayland.XXXXXX") || fail "no runtime folder"
chmod 700 "$runtime"
socket=lab7-wayland
weston_pid=""
stop_weston() {
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null
        wait "$weston_pid" 2>/dev/null
    fi
    rm -rf "$runtime"
}
# On any exit: the program first, then the compositor, then lib.sh's
# cleanup (the guardian).
on_exit() {
    rc=$?
    if [ -n "$lab7_pid" ] && running "$lab7_pid"; then
        kill -KILL "$lab7_pid" 2>/dev/null
        wait "$lab7_pid" 2>/dev/null
    fi
    lab7_pid=""
    stop_weston
    (exit $rc)
    cleanup
}
trap on_exit EXIT

XDG_RUNTIME_DIR=$runtime weston --no-config --backend=headless-backend.so --xwayland \
    --socket=$socket --width=1920 --height=1080 --idle-time=0 >"$out_dir/weston.log" 2>&1 &
weston_pid=$!

# Xwayland's display, once weston listens for X clients.
display=""
i=0
while [ -z "$display" ]; do
    running "$weston_pid" || fail "weston ended: $(cat "$out_dir/weston.log")"
    [ $i -lt 200 ] || fail "weston did not start Xwayland within 20 s: $(cat "$out_dir/weston.log")"
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$out_dir/weston.log" | head -n 1)
    [ -n "$display" ] || sleep 0.1
    i=$((i + 1))
done
export DISPLAY="$display"
i=0
until xrandr >/dev/null 2>&1; do
    [ $i -lt 200 ] || fail "Xwayland on $DISPLAY does not answer"
    sleep 0.1
    i=$((i + 1))
done
before=$(screen_size)
xrandr | grep -q ' 1600x900 ' || note "Xwayland lists no 1600x900 mode"
note "weston with Xwayland on $DISPLAY, screen $before"

# The session's environment, as a GNOME on Wayland session gives it.
WAYLAND_DISPLAY=$socket XDG_RUNTIME_DIR=$runtime XDG_SESSION_TYPE=wayland "$LAB7" 2>"$out_dir/lab7.err" &
lab7_pid=$!
lab7_window
geometry "$win"
caption=$(LC_ALL=C.UTF-8 xprop -id "$win" _NET_WM_NAME | sed 's/^[^=]*= //')
[ "$caption" = '"Лабораторные работы, 7 класс"' ] || fail "the window's caption is $caption"
plugins=$(awk '$6 ~ /\/platforms\/lib[^\/]*\.so$/ {print $6}' "/proc/$lab7_pid/maps" | sort -u)
case "$plugins" in
*/libqxcb.so) ;;
*) fail "platform plugins loaded: $plugins (the X11 one expected)" ;;
esac
lab7_guardian
during=$(screen_size)
note "window $win shown, client ${cw}x$ch at $cx,$cy in a frame of ${fw}x$fh; screen $during while it runs"
[ "$during" = "$before" ] || [ "$during" = 1600x900 ] || fail "while it runs the screen is $during"

# The close box: the compositor's window manager sends WM_DELETE_WINDOW.
"$X11PROBE" delete "$win" || fail "cannot send the close message"
lab7_expect_exit0 20
lab7_pid=""
wait_gone "$guardian" 10 "the guardian"
after=$(screen_size)
[ "$after" = "$before" ] || fail "after the end the screen is $after, not $before"
running "$weston_pid" || fail "weston ended with the program"
note "closed with status 0; screen $after as before"
exit 0
