#!/bin/sh
# Started at the same moment as the window manager, as at a login, the
# program's window is shown and placed once openbox has taken it: 1220x830
# with its frame at 190,35, mapped, with the window manager's WM_STATE. The
# program and openbox are started together on a fresh server several times,
# and once the program first and openbox after its window is up; each time
# the program is then ended with the close message and must end with
# status 0.
#   window-manager-timing.sh [TIMES]   (default 8 starts together)
. "$(dirname "$0")/lib.sh"

times=${1:-8}

# wm_state WIN: the window manager's WM_STATE on the window, "Normal" once
# it manages the window as shown.
wm_state() {
    xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/^[[:space:]]*window state: //p'
}

# one_start ORDER: together (openbox and the program at once) or
# program-first.
one_start() {
    x11_start normal
    if [ "$1" = together ]; then
        "$XORG_DUMMY" wm "$x11_display" &
        wm_starter=$!
        lab7_start
        wait $wm_starter || fail "openbox did not start"
    else
        lab7_start
        lab7_window
        "$XORG_DUMMY" wm "$x11_display" || fail "openbox did not start"
    fi
    lab7_window
    expect_outer "$win" 190 35
    [ "$cw" -lt 1220 ] && [ "$ch" -lt 830 ] || fail "no frame around the window (client ${cw}x$ch)"
    i=0
    until [ "$(wm_state "$win")" = Normal ]; do
        [ $i -lt 100 ] || fail "openbox does not manage the window: WM_STATE $(wm_state "$win")"
        sleep 0.1
        i=$((i + 1))
    done
    xwininfo -id "$win" | grep -q 'Map State: IsViewable' || fail "the window is not viewable"
    "$X11PROBE" delete "$win" || fail "cannot send the close message"
    lab7_expect_exit0 20
    "$XORG_DUMMY" stop "$x11_display"
    x11_display=""
}

n=1
while [ $n -le "$times" ]; do
    note "start $n of $times: openbox and the program at once"
    one_start together
    n=$((n + 1))
done
note "the program first, then openbox"
one_start program-first
