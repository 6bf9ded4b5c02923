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

[ $# -gt 0 ] || fail "usage: $0 [--wm] WAY..."

x11_start normal

# edge_row: the page row of the pointer's reading edge, between mark 0 (row
# 234) and mark 1 (314), in the column through it.
edge_row() {
    first_row 160 234 1 81 $red_edge
}

title_button_y=594 experiment_button_y=674

for way in "$@"; do
    note "$way"
    lab7_start
    lab7_window
    if [ -n "$wm" ]; then
        activate "$win"
    else
        focus "$win"
    fi
    expect_outer "$win" 190 35
    click "$win" $button_x $experiment_button_y
    bench_shown

    # "один груз ", held (SIGSTOP) once the animation is under way.
    first_weight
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
    alt-f4)
        # openbox closes the window it holds active, the one its
        # _NET_ACTIVE_WINDOW names: the clicks on the window kept it so.
        [ "$(($(xdotool getactivewindow 2>/dev/null || echo 0)))" = "$((win))" ] ||
            fail "alt-f4: the program's window is not the active one when the key goes: $(xprop -root _NET_ACTIVE_WINDOW)"
        xdotool key alt+F4 || fail "xdotool key failed" ;;
    close-box)
        # openbox puts the close box at the right end of the caption bar.
        pointer_click $((fx + fw - 12)) $((fy + 10)) ;;
    *) fail "no such way: $way" ;;
    esac
    lab7_alive || fail "$way: the program ended while it was held"

    watch_start "$win" 1920x1080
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
