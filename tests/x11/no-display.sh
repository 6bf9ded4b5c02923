#!/bin/sh
# Without a display the program prints one readable line on stderr and ends
# with status 1 instead of aborting: with DISPLAY unset or empty, with a
# DISPLAY where no server runs (a local number, a TCP port that refuses, a
# host name that does not resolve), where the toolkit's platform cannot
# start at all, and where a server refuses the program (no authorization:
# the server's reason goes into the line). Only the last needs an X server
# of its own; where none can be started, that case alone is skipped.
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

# A number no server has: no socket or lock file here, and no socket in the
# abstract namespace, where a server of another root on this machine (a
# chroot's) would answer.
n=250
while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] ||
    grep -q " @/tmp/.X11-unix/X$n\$" /proc/net/unix 2>/dev/null; do
    n=$((n + 1))
done
(DISPLAY=":$n"; export DISPLAY; expect_refusal "DISPLAY :$n with no server") || exit 1
(DISPLAY="127.0.0.1:$n"; export DISPLAY; expect_refusal "DISPLAY 127.0.0.1:$n, a TCP port that refuses") || exit 1
(DISPLAY="nosuchhost.invalid:0"; export DISPLAY; expect_refusal "DISPLAY nosuchhost.invalid:0, no such host") || exit 1

# A platform the toolkit cannot start on: it would abort after several lines.
(unset DISPLAY; QT_QPA_PLATFORM=nosuchplatform; export QT_QPA_PLATFORM
    expect_refusal "QT_QPA_PLATFORM=nosuchplatform") || exit 1
# A Wayland desktop's environment changes nothing: the program uses X11
# (through Xwayland there), also where the toolkit's Wayland plugin is
# installed (scripts/deps.sh test installs qt6-wayland), and says in its own
# line that it has no display.
(unset DISPLAY; WAYLAND_DISPLAY=lab7-no-such-compositor; export WAYLAND_DISPLAY
    expect_refusal "WAYLAND_DISPLAY with no compositor") || exit 1
(unset DISPLAY XDG_RUNTIME_DIR; WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland
    export WAYLAND_DISPLAY XDG_SESSION_TYPE
    expect_refusal "a Wayland session's environment, no runtime directory") || exit 1
(unset DISPLAY; WAYLAND_DISPLAY=wayland-0 XDG_SESSION_TYPE=wayland XDG_RUNTIME_DIR=$(pwd)
    export WAYLAND_DISPLAY XDG_SESSION_TYPE XDG_RUNTIME_DIR
    expect_refusal "a Wayland session's environment, no compositor") || exit 1

# A server that admits only clients with its cookie.
if [ -n "${XORG_DUMMY:-}" ]; then
    refusing=$("$XORG_DUMMY" start auto auth 2>err.txt)
    rc=$?
    if [ $rc -eq 0 ]; then
        trap '"$XORG_DUMMY" stop "$refusing"' EXIT
        (DISPLAY="$refusing"; XAUTHORITY=/nonexistent; export DISPLAY XAUTHORITY
            expect_refusal "DISPLAY $refusing without its cookie"
            grep -q "^lab7: cannot open the display $refusing: .*[Aa]uthoriz" err.txt ||
                fail "the line does not give the server's reason: $(cat err.txt)") || exit 1
    else
        echo "-- skipped the refusing server: $(cat err.txt)"
    fi
fi
