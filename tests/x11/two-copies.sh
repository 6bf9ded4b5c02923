#!/bin/sh
# Each copy sets back the size that it recorded at its own start: a second
# copy started while the first has switched to 1600x900 records 1600x900,
# switches nothing, and when it ends last the display stays at 1600x900.
. "$(dirname "$0")/lib.sh"

x11_start normal
lab7_start
first_pid=$lab7_pid
lab7_window
first=$win
expect_crtc DUMMY0 1600x900+0+0 "with the first copy up"

lab7_start
lab7_window
second=$win
[ "$first" != "$second" ] || fail "the second copy shows no window of its own"
expect_outer "$second" 190 35
expect_crtc DUMMY0 1600x900+0+0 "with both copies up"

# The first copy ends: its recorded 1920x1080 comes back.
second_pid=$lab7_pid
lab7_pid=$first_pid
"$X11PROBE" delete "$first"
lab7_expect_exit0 20
expect_crtc DUMMY0 1920x1080+0+0 "after the first copy"
lab7_pid=$second_pid
lab7_alive || fail "the second copy ended too"

# The second copy ends last: it sets back its recorded 1600x900.
"$X11PROBE" delete "$second"
lab7_expect_exit0 20
expect_crtc DUMMY0 1600x900+0+0 "after the second copy"
