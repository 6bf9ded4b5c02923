#!/bin/sh
# Servers that cannot show 1600x900: the program runs on at the current size
# with its 1220x830 window centred on the desktop, or at the left and top
# edge (0,0) where the desktop is smaller than the window; nothing about the
# display changes, at the start or at the end, and nothing is reported.
#   no-such-mode.sh no1600         1280x1024, centred at 30,97
#   no-such-mode.sh no1600-listed  the same server, with a 1600x900 mode added
#                                  to the output's list: offered, but the
#                                  server has no memory for such a screen
#   no-such-mode.sh small          1024x768, placed at 0,0
#   no-such-mode.sh norandr        1920x1080 without the RandR extension: no
#                                  mode can be asked for; centred at 350,125
. "$(dirname "$0")/lib.sh"

case "${1:-}" in
no1600 | no1600-listed) size=1280x1024 at="30 97" profile=no1600 ;;
small) size=1024x768 at="0 0" profile=small ;;
norandr) size=1920x1080 at="350 125" profile=norandr ;;
*) fail "usage: $0 no1600|no1600-listed|small|norandr" ;;
esac

# expect_size WHEN: the display is still $size, by its output where RandR
# shows one, else by the X screen's core size.
expect_size() {
    if [ "$profile" = norandr ]; then
        got=$(xdpyinfo | awk '$1 == "dimensions:" { print $2; exit }')
        [ "$got" = "$size" ] || fail "$1: the screen is $got, not $size"
        note "$1: screen $got"
    else
        expect_crtc DUMMY0 "$size+0+0" "$1"
        expect_screen "$size" "$1"
    fi
}

x11_start $profile
if [ "$profile" = norandr ]; then
    xdpyinfo | grep -q '^ *RANDR$' && fail "the server offers RandR all the same"
fi
if [ "$1" = no1600-listed ]; then
    xrandr --newmode 1600x900 118.25 1600 1696 1856 2112 900 903 908 934 &&
        xrandr --addmode DUMMY0 1600x900 || fail "cannot add the mode"
    xrandr | grep -q '^ *1600x900 ' || fail "the mode is not listed"
fi
expect_size "before the start"
lab7_start
lab7_window
# shellcheck disable=SC2086
expect_outer "$win" $at
# shellcheck disable=SC2086
expect_bare_window $at
expect_size "with the window up"
screenshot "shown-$1"

"$X11PROBE" delete "$win"
lab7_expect_exit0 20
expect_size "after the end"
[ -s "$out_dir/lab7.err" ] && fail "the program reported something: $(cat "$out_dir/lab7.err")"
note "nothing reported"
