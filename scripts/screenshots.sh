#!/bin/sh
# Takes the README's screenshots of every page on a private Xorg server:
#   scripts/screenshots.sh [BUILD_DIR]      (root; writes docs/screenshots/)
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build="${1:-$here/build}"
out="$here/docs/screenshots"
mkdir -p "$out"

display=$("$here/scripts/xorg-dummy.sh" start auto normal)
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; "$here/scripts/xorg-dummy.sh" stop "$display"' EXIT
export DISPLAY="$display"
unset QT_QPA_PLATFORM

"$build/lab7" 2>/dev/null &
pid=$!
win=""
for _ in $(seq 50); do
    win=$(xdotool search --class lab7 2>/dev/null | tail -1) && [ -n "$win" ] && break
    sleep 0.1
done
[ -n "$win" ] || { echo "screenshots: no window" >&2; exit 1; }
sleep 0.5

eval "$(xdotool getwindowgeometry --shell "$win")"
shot() { # name
    sleep 0.4
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"
}
click() { # x y, in the window's client area
    xdotool mousemove --window "$win" "$1" "$2" click 1
}
# enabled X Y: waits until the step button whose caption is centred there
# shows its caption in black, that is until the step before it has ended.
enabled() {
    for _ in $(seq 200); do
        level=$(import -window root -crop "100x14+$((X + $1 - 50))+$((Y + $2 - 7))" +repage \
            -colorspace gray -format "%[fx:minima]" info: 2>/dev/null) || level=1
        awk -v l="$level" 'BEGIN { exit !(l < 0.25) }' && return 0
        sleep 0.1
    done
    echo "screenshots: the step button at $1,$2 was never enabled" >&2
    exit 1
}

shot title
click 1090 634; shot procedure
click 1090 714; shot questions
click 1090 674; shot experiment
click 409 350; enabled 409 382
click 409 382; enabled 409 414
click 409 414; enabled 409 454
click 409 454; enabled 409 486; shot experiment-loaded
click 928 154; xdotool type --delay 60 "1"
click 928 256; xdotool type --delay 60 "0.02"
click 928 334; xdotool type --delay 60 "2"
click 928 412; xdotool type --delay 60 "0,05"
click 928 490; xdotool type --delay 60 "3"
click 928 568; xdotool type --delay 60 "0,06"
click 928 638; xdotool type --delay 60 "50"
click 409 486; shot experiment-checked
click 1090 754
click 1090 754
wait "$pid" || true
pid=""
echo "screenshots: written to $out"
