#!/bin/sh
# Refresh rates: the display runs 1920x1080 at 50 Hz ("1920x1080_50", not the
# output's first 1920x1080). Of the two 1600x900 modes the program takes the
# one nearest the current rate (60 Hz, not the 75 Hz one listed first), and
# at the end it sets back the very mode it recorded, 50 Hz.
. "$(dirname "$0")/lib.sh"

x11_start normal
xrandr --output DUMMY0 --mode 1920x1080_50 || fail "cannot set 1920x1080_50"
[ "$(mode_name DUMMY0)" = 1920x1080_50 ] || fail "the server runs $(mode_name DUMMY0)"

lab7_start
lab7_window
expect_crtc DUMMY0 1600x900+0+0 "with the window up"
[ "$(mode_name DUMMY0)" = 1600x900 ] || fail "switched to $(mode_name DUMMY0), not the 60 Hz 1600x900"
"$X11PROBE" delete "$win"
lab7_expect_exit0 20
[ "$(mode_name DUMMY0)" = 1920x1080_50 ] || fail "set back to $(mode_name DUMMY0), not the recorded 1920x1080_50"
note "1920x1080_50 -> 1600x900 (60 Hz) -> 1920x1080_50"
