#!/bin/sh
# The desktop's DPI setting (Xft.dpi) changes nothing: at 120 or 192 dpi the
# window is 1220x830 at 190,35, as at 96 dpi, and shows the very same pixels.
#   desktop-dpi.sh DPI
. "$(dirname "$0")/lib.sh"

dpi="${1:?usage: $0 DPI}"
x11_start normal

# shown_pixels NAME: starts the program, checks its place and size, sets
# pixels to a checksum of its window's pixels and closes it.
shown_pixels() {
    lab7_start
    lab7_window
    expect_outer "$win" 190 35
    [ "$cw"x"$ch" = 1220x830 ] || fail "the window itself is ${cw}x$ch"
    wait_settled "$win" 10
    screenshot "dpi-$1"
    "$X11PROBE" delete "$win"
    lab7_expect_exit0 20
    pixels=$sum
}

"$XORG_DUMMY" dpi "$x11_display" 96 || fail "cannot set Xft.dpi"
shown_pixels 96
at96=$pixels
"$XORG_DUMMY" dpi "$x11_display" "$dpi" || fail "cannot set Xft.dpi"
xrdb -query | grep -q "Xft.dpi:[[:space:]]*$dpi" || fail "Xft.dpi is not $dpi: $(xrdb -query)"
shown_pixels "$dpi"
atdpi=$pixels
[ "$at96" = "$atdpi" ] || fail "at $dpi dpi the window shows other pixels than at 96 dpi (see dpi-96.png, dpi-$dpi.png)"
note "the same pixels at 96 and $dpi dpi"
