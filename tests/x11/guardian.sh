#!/bin/sh
# A program that dies without its shutdown (killed, crashed) leaves the
# display switched; its guardian process sets back what the program had
# recorded, the very mode on the recorded output, once the window has gone
# from the screen, and then ends. After a normal end it changes nothing.
#   guardian.sh [--wm] PROFILE CASE...
# CASEs:
#   kill segv abrt  the program gets that signal: the window goes, then the
#                   display comes back to 1920x1080, and the guardian ends
#   kill-50hz       the same from 1920x1080 at 50 Hz: that very mode returns
#   wm-held         (--wm) the window manager is held (SIGSTOP) as the
#                   program is killed, so the frame stays on screen: the
#                   guardian leaves the display alone for the second it
#                   gives a frame to go, then sets it back all the same
#   primary-moved   (dual) the other monitor became the primary meanwhile:
#                   the recorded output is the one set back
#   copies          a second copy, started while the first has switched,
#                   records 1600x900; killed, it leaves 1600x900 for the
#                   first, which then sets back 1920x1080
#   copies-last     the first copy ends normally (1920x1080), then the second
#                   is killed: its guardian sets back the second's 1600x900
#   normal-end      the guardian, held stopped through a normal end and a
#                   later change of mode by the user, changes nothing
#   guardian-killed the guardian is killed: the program still sets the
#                   display back itself and ends with status 0
. "$(dirname "$0")/lib.sh"

[ $# -ge 2 ] || fail "usage: $0 [--wm] PROFILE CASE..."
profile=$1
shift

x11_start "$profile"
# A crash leaves a core file where the system's settings put one; none is
# wanted in the build tree.
ulimit -c 0

# up: the program runs with its window on screen and the display switched;
# its guardian is in guardian.
up() {
    lab7_start
    lab7_window
    lab7_guardian
}

# killed SIGNAL WxH: the program dies of the signal; the window goes first,
# then the screen changes, to WxH ("-": a size not looked at), and the
# guardian ends.
killed() {
    watch_start "$win"
    kill -s "$1" "$lab7_pid"
    lab7_wait 20
    [ "$lab7_status" -ne 0 ] || fail "SIG$1: the program ended with status 0"
    watch_end "$2"
    wait_gone "$guardian" 10 "the guardian"
    note "SIG$1: status $lab7_status; the guardian has gone"
}

expect_mode() { # OUTPUT NAME WHEN
    got=$(mode_name "$1")
    [ "$got" = "$2" ] || fail "$3: $1 runs $got, not the recorded $2"
}

for case in "$@"; do
    note "$case"
    case "$case" in
    kill | segv | abrt)
        sig=$(echo "$case" | tr a-z A-Z)
        up
        expect_crtc DUMMY0 1600x900+0+0 "with the window up"
        killed "$sig" 1920x1080
        expect_crtc DUMMY0 1920x1080+0+0 "after SIG$sig"
        expect_mode DUMMY0 1920x1080 "after SIG$sig"
        [ "$sig" = KILL ] && { [ "$lab7_status" -eq 137 ] || fail "SIGKILL: status $lab7_status"; }
        ;;
    kill-50hz)
        xrandr --output DUMMY0 --mode 1920x1080_50 || fail "cannot set 1920x1080_50"
        up
        expect_mode DUMMY0 1600x900 "with the window up"
        killed KILL 1920x1080
        expect_mode DUMMY0 1920x1080_50 "after SIGKILL"
        xrandr --output DUMMY0 --mode 1920x1080 || fail "cannot set 1920x1080 again"
        ;;
    wm-held)
        [ -n "$wm" ] || fail "wm-held needs --wm"
        wm_pid=$(cat "$("$XORG_DUMMY" dir "$x11_display")/wm.pid") || fail "no window manager pid"
        up
        # openbox puts the window straight into its frame.
        frame=$(xwininfo -id "$win" -tree | sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p')
        [ -n "$frame" ] || fail "no frame of $win"
        kill -STOP "$wm_pid"
        # The server's clock before the kill, and as it set the display back
        # (the stamp of the last mode change): the guardian's second apart,
        # however slowly this script runs. The server reads its clock as it
        # wakes, so a stamp may lag by a moment: a tenth of a second is
        # allowed for that.
        before=$("$X11PROBE" time) || fail "no server time"
        kill -KILL "$lab7_pid"
        lab7_wait 20
        i=0
        until [ "$(crtc DUMMY0)" = 1920x1080+0+0 ]; do
            [ $i -lt 100 ] || fail "the display was not set back with the frame held: DUMMY0 $(crtc DUMMY0)"
            sleep 0.1
            i=$((i + 1))
        done
        after=$(xrandr --verbose | awk '$1 == "Timestamp:" { print $2; exit }')
        [ -n "$after" ] || fail "no time stamp of the mode change"
        xwininfo -id "$frame" | grep -q 'Map State: IsViewable' ||
            fail "the frame $frame left the screen while the window manager was held"
        kill -CONT "$wm_pid"
        [ $((after - before)) -ge 900 ] ||
            fail "the display was set back $((after - before)) ms after the kill, the frame still on screen"
        note "with the frame held on screen the display stayed for $((after - before)) ms, then was set back"
        wait_gone "$guardian" 10 "the guardian"
        expect_crtc DUMMY0 1920x1080+0+0 "after the frame has gone"
        ;;
    primary-moved)
        [ "$profile" = dual ] || fail "primary-moved needs the dual profile"
        up
        expect_crtc DUMMY1 1600x900+1920+0 "with the window up"
        xrandr --output DUMMY0 --primary || fail "cannot make DUMMY0 primary"
        killed KILL -
        expect_crtc DUMMY0 1920x1080+0+0 "after SIGKILL"
        expect_crtc DUMMY1 1280x1024+1920+0 "after SIGKILL"
        xrandr --output DUMMY1 --primary || fail "cannot make DUMMY1 primary again"
        ;;
    copies)
        up
        first_pid=$lab7_pid first_win=$win
        up
        expect_crtc DUMMY0 1600x900+0+0 "with both copies up"
        kill -KILL "$lab7_pid"
        lab7_wait 20
        wait_gone "$guardian" 10 "the second copy's guardian"
        expect_crtc DUMMY0 1600x900+0+0 "after the second copy was killed"
        lab7_pid=$first_pid
        lab7_alive || fail "the first copy ended too"
        "$X11PROBE" find $lab7_class 1 "$lab7_pid" >/dev/null || fail "the first copy's window has gone"
        watch_start "$first_win"
        "$X11PROBE" delete "$first_win"
        lab7_expect_exit0 20
        watch_end 1920x1080
        expect_crtc DUMMY0 1920x1080+0+0 "after the first copy"
        ;;
    copies-last)
        up
        first_pid=$lab7_pid first_win=$win first_guardian=$guardian
        up
        second_pid=$lab7_pid
        lab7_pid=$first_pid
        "$X11PROBE" delete "$first_win"
        lab7_expect_exit0 20
        wait_gone "$first_guardian" 10 "the first copy's guardian"
        expect_crtc DUMMY0 1920x1080+0+0 "after the first copy"
        lab7_pid=$second_pid
        killed KILL -
        expect_crtc DUMMY0 1600x900+0+0 "after the second copy was killed"
        expect_mode DUMMY0 1600x900 "after the second copy was killed"
        xrandr --output DUMMY0 --mode 1920x1080 || fail "cannot set 1920x1080 again"
        ;;
    normal-end)
        up
        kill -STOP "$guardian"
        watch_start "$win"
        "$X11PROBE" delete "$win"
        lab7_expect_exit0 20
        watch_end 1920x1080
        # The user changes the mode after the program has ended; had the
        # guardian anything left to set back, it would undo this.
        xrandr --output DUMMY0 --mode 1024x768 || fail "cannot set 1024x768"
        kill -CONT "$guardian"
        wait_gone "$guardian" 10 "the guardian"
        expect_crtc DUMMY0 1024x768+0+0 "after the guardian has gone"
        xrandr --output DUMMY0 --mode 1920x1080 || fail "cannot set 1920x1080 again"
        ;;
    guardian-killed)
        up
        kill -KILL "$guardian"
        wait_gone "$guardian" 10 "the guardian"
        watch_start "$win"
        "$X11PROBE" delete "$win"
        lab7_expect_exit0 20
        watch_end 1920x1080
        expect_crtc DUMMY0 1920x1080+0+0 "after the end"
        ;;
    *) fail "no such case: $case" ;;
    esac
done
