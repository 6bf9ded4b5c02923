#!/bin/sh
# Two monitors: DUMMY0 1920x1080 at 0,0 and DUMMY1 1280x1024 right of it.
# The program records and switches only the primary output (RandR's primary,
# else the first connected one), leaves the other monitor alone, centres its
# window on the whole desktop and sets that same output back at the end, even
# when another output has become the primary one meanwhile.
#   primary-output.sh dual            DUMMY1 is primary
#   primary-output.sh dual-noprimary  no primary: DUMMY0, the first connected
. "$(dirname "$0")/lib.sh"

case "${1:-}" in
dual) # desktop 1920 + 1600 = 3520 wide, 1080 high
    switched_0=1920x1080+0+0 switched_1=1600x900+1920+0 screen=3520x1080 at="1150 125" ;;
dual-noprimary) # DUMMY1 stays at x 1920: the desktop is 3200x1024
    switched_0=1600x900+0+0 switched_1=1280x1024+1920+0 screen=3200x1024 at="990 97" ;;
*) fail "usage: $0 dual|dual-noprimary" ;;
esac

x11_start "$1"
expect_crtc DUMMY0 1920x1080+0+0 "before the start"
expect_crtc DUMMY1 1280x1024+1920+0 "before the start"
expect_screen 3200x1080 "before the start"

lab7_start
lab7_window
expect_crtc DUMMY0 "$switched_0" "with the window up"
expect_crtc DUMMY1 "$switched_1" "with the window up"
expect_screen "$screen" "with the window up"
# shellcheck disable=SC2086
expect_outer "$win" $at
screenshot "shown-$1"
# The user makes the other monitor the primary one while the program runs.
if [ "$1" = dual ]; then other=DUMMY0; else other=DUMMY1; fi
xrandr --output $other --primary || fail "cannot make $other primary"

"$X11PROBE" delete "$win"
lab7_expect_exit0 20
expect_crtc DUMMY0 1920x1080+0+0 "after the end"
expect_crtc DUMMY1 1280x1024+1920+0 "after the end"
expect_screen 3200x1080 "after the end"
