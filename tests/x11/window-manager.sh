#!/bin/sh
# Under openbox, a reparenting window manager whose frame is known only after
# the window is mapped: the outer size still comes out 1220x830 at 190,35;
# the window asks for neither minimising nor maximising, and the frame offers
# no maximise or resize; openbox offers minimising all the same (it does so
# for every window, on purpose), and its minimise button works on the Linux
# program: the window goes and comes back as it was, the display stays at
# 1600x900; once the window manager has activated the window, "заставка"
# holds the keyboard focus; Alt+F4 and the close box end the program with
# status 0 and set the display back.
. "$(dirname "$0")/lib.sh"

x11_start normal
x11_wm

# frame_check WIN: a real frame around a smaller client area.
frame_check() {
    expect_outer "$1" 190 35
    [ "$cw" -lt 1220 ] && [ "$ch" -lt 830 ] || fail "no frame around the window (client ${cw}x$ch)"
    # The layout's content ends at 1171 x 782: nothing of it may be cut off.
    [ "$cw" -ge 1172 ] && [ "$ch" -ge 783 ] || fail "the client area ${cw}x$ch cuts the layout off"
    # The window's own request (Motif hints: flags, functions, decorations):
    # no minimise (functions 0x8, decorations 0x20), no maximise (0x10, 0x40).
    hints=$(xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$hints" ] || fail "the window sets no Motif hints"
    functions=$(printf '%s' "$hints" | cut -d, -f2)
    decorations=$(printf '%s' "$hints" | cut -d, -f3)
    [ $((functions & 0x18)) -eq 0 ] || fail "the window asks to be minimised or maximised: $hints"
    [ $((decorations & 0x60)) -eq 0 ] || fail "the window asks for minimise or maximise buttons: $hints"
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    for action in MAXIMIZE RESIZE; do
        case "$actions" in *"_NET_WM_ACTION_$action"*) fail "the window manager offers $action: $actions" ;; esac
    done
    case "$actions" in *_NET_WM_ACTION_CLOSE*) ;; *) fail "the window manager offers no close: $actions" ;; esac
    # openbox lets every window be minimised, whatever it asks.
    case "$actions" in *_NET_WM_ACTION_MINIMIZE*) ;; *) fail "openbox offers no minimising: $actions" ;; esac
}

# wm_state_is WIN STATE SECONDS: waits until the window manager has put the
# window into STATE (Normal or Iconic).
wm_state_is() {
    i=0
    until xprop -id "$1" WM_STATE 2>/dev/null | grep -q "window state: $2"; do
        [ $i -lt $(($3 * 10)) ] || fail "the window did not become $2: $(xprop -id "$1" WM_STATE 2>&1 | tr '\n' ' ')"
        sleep 0.1
        i=$((i + 1))
    done
}

note "Alt+F4"
lab7_start
lab7_window
expect_crtc DUMMY0 1600x900+0+0 "with the window up"
frame_check "$win"
screenshot openbox
activate "$win"
# From "заставка", Tab reaches "ход работы" and Space presses it: the marker
# moves beside it.
marker_sum=$(region_sum $((cx + 999)) $((cy + 620)) 10 25) || exit 1
xdotool key Tab space
wait_change $((cx + 999)) $((cy + 620)) 10 25 "$marker_sum" 10 ||
    fail "Tab and Space from the first focus did not press \"ход работы\""
watch_start "$win" 1920x1080
xdotool key alt+F4
lab7_expect_exit0 20
watch_end 1920x1080
expect_crtc DUMMY0 1920x1080+0+0 "after Alt+F4"

note "the close box"
lab7_start
lab7_window
frame_check "$win"
watch_start "$win" 1920x1080
# openbox puts the close box at the right end of the caption bar.
pointer_click $((fx + fw - 12)) $((fy + 10))
lab7_expect_exit0 20
watch_end 1920x1080
expect_crtc DUMMY0 1920x1080+0+0 "after the close box"

# The minimise button, for the Linux program. (Under wine the display mode
# of a minimised window is wine's to handle: it changes the mode again
# while the window goes and comes back, which this script does not follow.)
[ -n "$lab7_wine" ] && exit 0
note "the minimise button"
lab7_start
lab7_window
frame_check "$win"
# openbox's caption buttons at the right end: minimise, maximise, close.
xdotool mousemove --sync $((fx + fw - 43)) $((fy + 10)) click 1
wm_state_is "$win" Iconic 10
lab7_alive || fail "the program ended when minimised"
expect_crtc DUMMY0 1600x900+0+0 "minimised"
xdotool windowactivate --sync "$win" || fail "cannot bring the window back"
wm_state_is "$win" Normal 10
expect_outer "$win" 190 35
watch_start "$win"
xdotool mousemove --sync $((fx + fw - 12)) $((fy + 10)) click 1
lab7_expect_exit0 20
watch_end 1920x1080
expect_crtc DUMMY0 1920x1080+0+0 "after the close box"
