#!/bin/sh
# Without a display the program prints one readable line on stderr and ends
# with status 1 instead of aborting: with DISPLAY unset or empty, with a
# DISPLAY where no server runs, and where the toolkit's platform cannot
# start at all. Needs no X server of its own.
: "${LAB7:?LAB7 must name the program}"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# expect_refusal WHAT: runs the program in the current environment.
expect_refusal() {
    "$LAB7" >out.txt 2>err.txt </dev/null
    status=$?
    [ $status -eq 1 ] || fail "$1: exit status $status, not 1"
    lines=$(wc -l <err.txt)
    [ "$lines" -eq 1 ] || fail "$1: $lines lines on stderr, not one: $(cat err.txt)"
    [ ! -s out.txt ] || fail "$1: something on stdout: $(cat out.txt)"
    grep -qi display err.txt || fail "$1: the line does not name the display: $(cat err.txt)"
    echo "-- $1: $(cat err.txt)"
}

(unset DISPLAY; expect_refusal "DISPLAY unset") || exit 1
(DISPLAY=""; export DISPLAY; expect_refusal "DISPLAY empty") || exit 1

n=250
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
(DISPLAY=":$n"; export DISPLAY; expect_refusal "DISPLAY :$n with no server") || exit 1

# A platform the toolkit cannot start on: it would abort after several lines.
(unset DISPLAY; QT_QPA_PLATFORM=nosuchplatform; export QT_QPA_PLATFORM
    expect_refusal "QT_QPA_PLATFORM=nosuchplatform") || exit 1
(unset DISPLAY; WAYLAND_DISPLAY=lab7-no-such-compositor; export WAYLAND_DISPLAY
    expect_refusal "WAYLAND_DISPLAY with no compositor") || exit 1
