#!/bin/sh
# The X server dies while the program runs: the program prints one line of
# its own, "lab7: lost the connection to the display :N", and ends with
# status 1, not by a signal and without a core file; its guardian, with no
# display left to set back, ends too.
#   server-dies.sh ROW...
# ROWs: kill (the server is killed), term (it shuts down), animation-kill
# (killed while an experiment animation runs).
. "$(dirname "$0")/lib.sh"

[ $# -gt 0 ] || fail "usage: $0 ROW..."
# A program that aborted would leave a core file here.
ulimit -c unlimited 2>/dev/null || note "core files cannot be enabled; the exit status still tells"

for row in "$@"; do
    case "$row" in
    kill | animation-kill) sig=KILL ;;
    term) sig=TERM ;;
    *) fail "no such row: $row" ;;
    esac
    note "$row"
    rm -f "$out_dir"/core "$out_dir"/core.*
    x11_start normal
    lab7_start
    lab7_window
    lab7_guardian
    if [ "$row" = animation-kill ]; then
        expect_outer "$win" 190 35
        click "$win" $button_x 674 # "задание"
        bench_shown
        first_weight
    fi
    display=$DISPLAY
    x11_kill_server $sig
    lab7_wait 20
    [ "$lab7_status" -eq 1 ] || fail "$row: exit status $lab7_status, not 1: $(cat "$out_dir/lab7.err")"
    expected="lab7: lost the connection to the display $display"
    lines=$(wc -l <"$out_dir/lab7.err")
    [ "$lines" -eq 1 ] && [ "$(cat "$out_dir/lab7.err")" = "$expected" ] ||
        fail "$row: stderr is not the one line \"$expected\": $(cat "$out_dir/lab7.err")"
    ls "$out_dir"/core "$out_dir"/core.* >/dev/null 2>&1 && fail "$row: a core file was left"
    wait_gone "$guardian" 10 "the guardian"
    note "$row: $(cat "$out_dir/lab7.err"), status 1; the guardian has gone"
done
