#!/bin/sh
# A close request made while an experiment animation runs does not stop it:
# the animation goes on with the window on screen, and once its handler has
# returned the window goes, the display is set back, and the program ends
# with status 0. To make the request fall inside the animation for sure,
# the program is stopped (SIGSTOP) just after the hanger has started to
# move, the request is made, and the program is let go on.
#   close-mid-animation.sh WAY...   no window manager
#   close-mid-animation.sh --wm WAY...  under openbox
# WAYs: message (WM_DELETE_WINDOW, as for the close box), term, int, hup
# (signals), exit-button ("заставка", "выход" on the title page, then
# "задание" to see the bench again), alt-f4 and close-box (openbox).
. "$(dirname "$0")/lib.sh"

wm=""
if [ "${1:-}" = --wm ]; then
    wm=yes
    shift
fi
[ $# -gt 0 ] || fail "usage: $0 [--wm] WAY..."

x11_start normal
[ -n "$wm" ] && x11_wm

# Page coordinates (the experiment page's client area starts at 8,8 in the
# window) to the root window's.
rx() { echo $((cx + 8 + $1)); }
ry() { echo $((cy + 8 + $1)); }
page_click() {
    xdotool mousemove --sync "$(rx "$1")" "$(ry "$2")" click 1 || fail "xdotool click failed"
}

red_edge=c20101 # the pointer's reading edge

# edge_row: the page row of the pointer's reading edge, between mark 0 (row
# 234) and mark 1 (314), from a screenshot of one column through it.
edge_row() {
    import -display "$DISPLAY" -window root -crop "1x81+$(rx 160)+$(ry 234)" -depth 8 -compress none \
        "ppm:$out_dir/column.ppm" 2>/dev/null || fail "no screenshot of the bench"
    tr -s ' \n' '\n\n' <"$out_dir/column.ppm" | awk '
        NF == 0 { next }
        header < 4 { if ($1 !~ /^#/) header++; next }
        { v[n++ % 3] = $1; if (n % 3 == 0 && v[0] == 194 && v[1] == 1 && v[2] == 1) { print 234 + n / 3 - 1; exit } }'
}

# paints_start WIN / paints_end: counts the drawings into the window from
# now until it disappears; paints_end sets painted.
paints_start() {
    rm -f "$out_dir/paints.txt"
    "$X11PROBE" paints "$1" 30 >"$out_dir/paints.txt" &
    paints_pid=$!
    i=0
    until grep -q ready "$out_dir/paints.txt" 2>/dev/null; do
        if ! kill -0 $paints_pid 2>/dev/null; then
            wait $paints_pid
            [ $? -eq 3 ] && { echo "SKIP: no X DAMAGE to count drawings (libxdamage-dev; scripts/deps.sh test)" >&2; exit $SKIP; }
            fail "the drawing counter ended"
        fi
        [ $i -lt 100 ] || fail "the drawing counter did not start"
        sleep 0.1
        i=$((i + 1))
    done
}
paints_end() { # sets painted
    wait $paints_pid || fail "the window did not disappear for the drawing counter"
    painted=$(sed -n 's/^painted //p' "$out_dir/paints.txt")
}
step_x=409 gr1_y=350
title_button_y=594 experiment_button_y=674

for way in "$@"; do
    note "$way"
    lab7_start
    lab7_window
    if [ -n "$wm" ]; then
        xdotool windowactivate --sync "$win" || fail "cannot activate the window"
    else
        xdotool windowfocus --sync "$win" || fail "cannot focus the window"
    fi
    geometry "$win"
    click "$win" $button_x $experiment_button_y
    "$X11PROBE" wait-pixel "$(rx 160)" "$(ry 234)" $red_edge 15 || fail "the bench did not show"

    # "один груз ": once the pointer's edge has left mark 0, the animation
    # is under way; it is held there.
    start_sum=$(region_sum "$(rx 149)" "$(ry 234)" 115 1) || exit 1
    page_click $step_x $gr1_y
    wait_change "$(rx 149)" "$(ry 234)" 115 1 "$start_sum" 15 || fail "the animation did not start"
    kill -STOP "$lab7_pid"
    held=$(edge_row)
    [ -n "$held" ] || fail "no pointer on the bench while held"
    left=$((314 - held))
    [ $left -ge 30 ] || fail "held too late to tell: the pointer was on row $held"
    note "held with the pointer on row $held, $left steps to go"

    case "$way" in
    message) "$X11PROBE" delete "$win" || fail "no close message sent" ;;
    term | int | hup) kill -s "$(echo "$way" | tr a-z A-Z)" "$lab7_pid" ;;
    exit-button)
        click "$win" $button_x $title_button_y
        click "$win" $button_x $exit_button_y
        click "$win" $button_x $experiment_button_y ;;
    alt-f4) xdotool key alt+F4 || fail "xdotool key failed" ;;
    close-box)
        # openbox puts the close box at the right end of the caption bar.
        xdotool mousemove --sync $((fx + fw - 12)) $((fy + 10)) click 1 || fail "xdotool click failed" ;;
    *) fail "no such way: $way" ;;
    esac
    lab7_alive || fail "$way: the program ended while it was held"

    watch_start "$win"
    paints_start "$win"
    kill -CONT "$lab7_pid"
    lab7_expect_exit0 20
    watch_end 1920x1080
    # The animation went on after the request, with the window on screen:
    # at least one drawing of the bench for each step that was left.
    paints_end
    [ "$painted" -ge "$left" ] ||
        fail "$way: $painted drawings before the window went, not the $left steps that were left"
    note "$way: $painted drawings, then the window went"
    expect_crtc DUMMY0 1920x1080+0+0 "after $way during the animation"
done
