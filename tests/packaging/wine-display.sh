#!/bin/sh
# The program's Windows display-mode calls for real, under wine on an Xorg
# server with the dummy driver: the request record byte by byte; a switch to
# 1600 x 900 and back to the recorded size, as xrandr sees it; and on a
# server that cannot show 1600 x 900 no change at all.
#
# Usage: wine-display.sh SOURCE_DIR EXE_DIR PREFIX_DIR
set -u
. "$(dirname "$0")/common.sh"
src=$1 exes=$2 prefix=$3
xorg="$src/scripts/xorg-dummy.sh"
need xrandr x11-xserver-utils
use_wine "$prefix"
[ -f "$exes/displaymode-check.exe" ] || skip "no displaymode-check.exe (the cross build did not run)"
work=$(pwd)/wine-display
rm -rf "$work"
mkdir -p "$work"

display=""
cleanup() {
    exec 3>&- 2>/dev/null
    stop_wine
    [ -n "$display" ] && "$xorg" stop "$display"
}
trap cleanup EXIT

# The record needs no display.
out=$(DISPLAY='' "$WINE" "$exes/displaymode-check.exe" record 2>>"$work/wine.log" | tr -d '\r')
rc=$?
[ $rc -eq 0 ] || fail "request record: $out"
ok "request record: 156 bytes, dmSize 156, only DM_PELSWIDTH | DM_PELSHEIGHT, zeroes elsewhere"
# A wine started without a display keeps a display of its own making: end it.
stop_wine

# Runs `displaymode-check switch 1600 900` on $display; checks the screen
# after the switch against $1 and after the restore against the size before.
switch_and_back() { # expected-size-while-switched
    before=$(screen_size "$display")
    [ -n "$before" ] || fail "xrandr cannot read the screen of $display"
    fifo="$work/go.$$"
    rm -f "$fifo" "$work/switch.out"
    mkfifo "$fifo" || fail "cannot make $fifo"
    DISPLAY=$display "$WINE" "$exes/displaymode-check.exe" switch 1600 900 \
        <"$fifo" >"$work/switch.out" 2>>"$work/wine.log" &
    pid=$!
    exec 3>"$fifo"
    # Up to 60 s: the first run creates the prefix.
    wait_for 600 grep -q '^switched' "$work/switch.out" ||
        fail "no switch reported: $(cat "$work/switch.out")"
    during=$(screen_size "$display")
    echo go >&3
    exec 3>&-
    wait $pid || fail "displaymode-check failed: $(cat "$work/switch.out")"
    after=$(screen_size "$display")
    tr -d '\r' <"$work/switch.out" >"$work/switch.txt"
    recorded=$(sed -n 's/^recorded \([0-9]*\) \([0-9]*\)$/\1x\2/p' "$work/switch.txt")
    [ "$recorded" = "$before" ] || fail "recorded $recorded, the screen was $before"
    [ "$during" = "$1" ] || fail "while switched the screen was $during, expected $1"
    [ "$after" = "$before" ] || fail "after the restore the screen was $after, expected $before"
    reported=$(sed -n 's/^switched \([0-9]*\) \([0-9]*\)$/\1x\2/p' "$work/switch.txt")
    [ "$reported" = "$1" ] || fail "the system reported $reported after the switch, expected $1"
    rm -f "$fifo"
}

display=$("$xorg" start auto normal) || exit $?
switch_and_back 1600x900
ok "on $display: 1920x1080 -> 1600x900 -> 1920x1080"
stop_wine
"$xorg" stop "$display"
display=""

display=$("$xorg" start auto no1600) || exit $?
switch_and_back 1280x1024
ok "on $display, which cannot show 1600x900: the screen stays 1280x1024"
exit 0
