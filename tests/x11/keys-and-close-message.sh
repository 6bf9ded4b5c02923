#!/bin/sh
# No window manager: Escape closes nothing (on the title page and on another
# page); the close message a window manager sends for the close box
# (WM_PROTOCOLS / WM_DELETE_WINDOW) ends the program with status 0 and the
# display is set back after the window has gone.
. "$(dirname "$0")/lib.sh"

x11_start normal
lab7_start
lab7_window
expect_outer "$win" 190 35

# Without a window manager nobody gives the window the keyboard focus.
focus "$win"

# Keys and clicks are handled in order: once the marker has moved after a
# click that follows the Escape, the Escape has been handled too.
marker_x=$((cx + 999))
sum=$(region_sum $marker_x $((cy + 620)) 10 25) || exit 1
xdotool key Escape
click "$win" $button_x $procedure_button_y
wait_change $marker_x $((cy + 620)) 10 25 "$sum" 10 || fail "the marker did not move beside \"ход работы\""
lab7_alive || fail "Escape on the title page ended the program"
"$X11PROBE" find $lab7_class 1 "$lab7_pid" >/dev/null || fail "Escape on the title page hid the window"

sum=$(region_sum $marker_x $((cy + 580)) 10 25) || exit 1
xdotool key Escape
# "выход" away from the title page only goes back to it.
click "$win" $button_x $exit_button_y
wait_change $marker_x $((cy + 580)) 10 25 "$sum" 10 || fail "the marker did not move back beside \"заставка\""
lab7_alive || fail "Escape or \"выход\" on the procedure page ended the program"
"$X11PROBE" find $lab7_class 1 "$lab7_pid" >/dev/null || fail "the window was hidden"
note "Escape changed nothing"

watch_start "$win" 1920x1080
"$X11PROBE" delete "$win"
lab7_expect_exit0 20
watch_end 1920x1080
expect_crtc DUMMY0 1920x1080+0+0 "after the close message"
