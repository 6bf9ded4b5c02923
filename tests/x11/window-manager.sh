#!/bin/sh
# Under openbox, a reparenting window manager whose frame is known only after
# the window is mapped: the outer size still comes out 1220x830 at 190,35;
# the frame offers no maximise or resize; once the window manager has
# activated the window, "заставка" holds the keyboard focus; Alt+F4 and the close box
# end the program with status 0 and set the display back.
. "$(dirname "$0")/lib.sh"

x11_start normal
x11_wm

# frame_check WIN: a real frame around a smaller client area.
frame_check() {
    expect_outer "$1" 190 35
    [ "$cw" -lt 1220 ] && [ "$ch" -lt 830 ] || fail "no frame around the window (client ${cw}x$ch)"
    # The layout's content ends at 1171 x 782: nothing of it may be cut off.
    [ "$cw" -ge 1172 ] && [ "$ch" -ge 783 ] || fail "the client area ${cw}x$ch cuts the layout off"
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    # (openbox keeps minimising in its menu whatever a window asks; the
    # caption bar has no button for it.)
    for action in MAXIMIZE RESIZE; do
        case "$actions" in *"_NET_WM_ACTION_$action"*) fail "the window manager offers $action: $actions" ;; esac
    done
    case "$actions" in *_NET_WM_ACTION_CLOSE*) ;; *) fail "the window manager offers no close: $actions" ;; esac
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
