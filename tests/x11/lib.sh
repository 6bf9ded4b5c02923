# Shared steps of the real-display tests; sourced by each test script.
#
# The test's environment (set by CTest): LAB7 (the program), X11PROBE (the
# probe tool), XORG_DUMMY (scripts/xorg-dummy.sh). Every test starts its own
# Xorg server on a free display number, so tests run in parallel; the server,
# the program and the window manager are stopped on any exit. A test whose
# first argument is --wm runs under openbox: this file takes the argument
# off, sets wm, and x11_start starts the window manager.
#
# LAB7 may name the Windows program (lab7.exe): it then runs under wine,
# each run in a private prefix of its own, a copy of the prepared prefix
# LAB7_WINE_PREFIX, with WINEDEBUG=-all; the run's own wine server is ended
# through its wineserver -k when the run is over. The wine session (the wine
# server, wine's services and its desktop process) is started before the
# program, by winprobe.exe (WINPROBE), with its stderr in wine-session.log:
# wine's own processes inherit the stderr of the session's first process, so
# lab7.err holds only what the program itself writes.

SKIP=77

: "${LAB7:?LAB7 must name the program}"
: "${X11PROBE:?X11PROBE must name the probe tool}"
: "${XORG_DUMMY:?XORG_DUMMY must name scripts/xorg-dummy.sh}"

# The program is to use X11 whatever the caller's session is.
unset QT_QPA_PLATFORM WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING

wm=""
if [ "${1:-}" = --wm ]; then
    wm=yes
    shift
fi

x11_display=""
lab7_pid=""
lab7_wine=""
lab7_class=lab7
case "$LAB7" in
*.exe)
    lab7_wine=yes
    # wine names a window's class after its program file.
    lab7_class=lab7.exe
    : "${LAB7_WINE_PREFIX:?LAB7_WINE_PREFIX must name the prepared wine prefix}"
    ;;
esac
. "$(dirname "$0")/../windows/wine-prefix.sh"
wine_runs=0
wine_prefix=""
wine_session_pid=""
watch_pid=""
paints_pid=""
out_dir="${X11_TEST_OUT:-$PWD}"
mkdir -p "$out_dir"
[ -z "$lab7_wine" ] || rm -f "$out_dir/wine-session.log"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

note() { echo "-- $*"; }

cleanup() {
    rc=$?
    if [ -n "$lab7_pid" ] && kill -0 "$lab7_pid" 2>/dev/null; then
        kill -KILL "$lab7_pid" 2>/dev/null
        wait "$lab7_pid" 2>/dev/null
    fi
    [ -n "$watch_pid" ] && kill "$watch_pid" 2>/dev/null
    [ -n "$paints_pid" ] && kill "$paints_pid" 2>/dev/null
    wine_end
    wine_session_log $rc
    # A guardian that a test stopped would wait for ever.
    if [ -n "${guardian:-}" ] && [ "$(cat "/proc/$guardian/comm" 2>/dev/null)" = lab7-guardian ]; then
        kill -KILL "$guardian" 2>/dev/null
    fi
    if [ -n "$x11_display" ]; then
        if [ $rc -ne 0 ] && [ $rc -ne $SKIP ]; then
            d=$("$XORG_DUMMY" dir "$x11_display")
            [ -f "$d/xorg.log" ] && cp "$d/xorg.log" "$out_dir/xorg.log" 2>/dev/null
        fi
        "$XORG_DUMMY" stop "$x11_display"
    fi
    exit $rc
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

# x11_start PROFILE: a fresh server; DISPLAY is set to it. With --wm, openbox
# runs on it.
x11_start() {
    for tool in xrandr:x11-xserver-utils xdotool:xdotool xprop:x11-utils xdpyinfo:x11-utils; do
        command -v "${tool%%:*}" >/dev/null 2>&1 || {
            echo "SKIP: ${tool%%:*} is not installed (Debian package ${tool#*:}; scripts/deps.sh test)" >&2
            exit $SKIP
        }
    done
    x11_display=$("$XORG_DUMMY" start auto "$1")
    rc=$?
    if [ $rc -eq $SKIP ]; then
        x11_display=""
        echo "SKIP: no Xorg server with the dummy driver can be started here" >&2
        exit $SKIP
    fi
    [ $rc -eq 0 ] || fail "xorg-dummy.sh start failed ($rc)"
    export DISPLAY="$x11_display"
    note "server $DISPLAY, profile $1"
    [ -z "$wm" ] || x11_wm
}

x11_wm() {
    "$XORG_DUMMY" wm "$x11_display" || fail "openbox did not start"
}

# wine_begin: a fresh prefix for the next run under wine, its session
# started.
wine_begin() {
    wine_end
    wine_runs=$((wine_runs + 1))
    wine_prefix=$out_dir/wine-$wine_runs
    wine_copy_prefix "$LAB7_WINE_PREFIX" "$wine_prefix" || fail "cannot copy the wine prefix"
    wine_session
}

# wine_session: starts the prefix's wine session and waits until it is up.
# The first process of a session starts the wine server and wineboot, which
# starts services.exe and through it every service (winedevice.exe with the
# drivers, plugplay.exe, rpcss.exe, ...); the first one that needs the
# desktop starts explorer.exe. Each inherits that process's stderr. Here the
# first process is winprobe.exe's "session", its stderr wine-session.log:
# it prints "ready" once the desktop's process runs and no service is still
# starting, and then stays, so that the desktop and the session stay until
# the wine server is ended. The session's processes report wine's errors
# (its "err" messages; a session that comes up writes none), so that a
# session that does not come up says why.
wine_session() {
    : "${WINPROBE:?WINPROBE must name winprobe.exe}"
    rm -f "$out_dir/wine-session.txt"
    wine_exec_debug -all,err+all "$wine_prefix" "$WINPROBE" session 60 \
        >"$out_dir/wine-session.txt" 2>>"$out_dir/wine-session.log" &
    wine_session_pid=$!
    i=0
    until grep -q ready "$out_dir/wine-session.txt" 2>/dev/null; do
        if ! kill -0 "$wine_session_pid" 2>/dev/null; then
            wait "$wine_session_pid"
            st=$?
            wine_session_pid=""
            wine_processes >&2
            fail "the wine session did not start (status $st)"
        fi
        [ $i -lt 900 ] || { wine_processes >&2; fail "the wine session was not up within 90 s"; }
        sleep 0.1
        i=$((i + 1))
    done
}

# wine_session_log STATUS: what wine's own processes wrote, shown with the
# test's output; it fails no test by itself: it is not the program's (a
# crash of one of them that spoils what a test looks at fails that test's
# own checks).
wine_session_log() {
    [ -n "$lab7_wine" ] && [ -s "$out_dir/wine-session.log" ] || return 0
    if [ "$1" -ne 0 ] && [ "$1" -ne $SKIP ]; then
        echo "-- wine's own processes wrote (wine-session.log):" >&2
        sed 's/^/   /' "$out_dir/wine-session.log" >&2
    else
        note "wine's own processes wrote, not the program (wine-session.log):"
        sed 's/^/   /' "$out_dir/wine-session.log"
    fi
}

# wine_stop: ends the last run's wine server and every wine process of its
# prefix, and waits until they have gone; wine_end also removes the prefix
# and its server folder.
wine_stop() {
    [ -n "$wine_prefix" ] || return 0
    wine_stop_prefix "$wine_prefix"
    if [ -n "$wine_session_pid" ]; then
        wait "$wine_session_pid" 2>/dev/null
        wine_session_pid=""
    fi
}
wine_end() {
    [ -n "$wine_prefix" ] || return 0
    wine_stop
    wine_remove_prefix "$wine_prefix"
    wine_prefix=""
}

# lab7_start: the program in the background; its stderr goes to lab7.err.
# Under wine the process started is the Windows program's own, in a fresh
# prefix (in the one begun already where wine_keep is set), in a session
# started before it.
lab7_start() {
    if [ -n "$lab7_wine" ]; then
        if [ -z "${wine_keep:-}" ] || [ -z "$wine_prefix" ]; then
            wine_begin
        elif [ -z "$wine_session_pid" ]; then
            wine_session
        fi
        wine_exec "$wine_prefix" "$LAB7" 2>"$out_dir/lab7.err" &
    else
        "$LAB7" 2>"$out_dir/lab7.err" &
    fi
    lab7_pid=$!
}

# lab7_window: waits for the program's window; its id goes to win.
lab7_window() {
    win=$("$X11PROBE" find $lab7_class 30 "$lab7_pid") || {
        cat "$out_dir/lab7.err" >&2
        lab7_whereabouts >&2
        fail "the window did not appear"
    }
}

. "$(dirname "$0")/../stacks.sh"

# lab7_whereabouts: where a program whose window is missing has got to: its
# exit status, or the windows on the screen and its threads' stacks (under
# wine, the prefix's processes with the kernel function each waits in).
lab7_whereabouts() {
    if ! kill -0 "$lab7_pid" 2>/dev/null; then
        wait "$lab7_pid"
        echo "-- the program has ended, status $?"
        lab7_pid=""
        return 0
    fi
    echo "-- the program still runs; the top-level windows:"
    xwininfo -root -children 2>&1 | sed -n 's/^ *\(0x[0-9a-f]*\)/   \1/p'
    if [ -n "$lab7_wine" ]; then
        wine_processes
    else
        stacks "$lab7_pid"
    fi
}

# wine_processes: the processes of the run's wine prefix, with the kernel
# function each waits in, and the machine's load.
wine_processes() {
    echo "-- load average $(cut -d' ' -f1-3 /proc/loadavg); the processes of the wine prefix (pid, state, kernel wait, command):"
    for p in /proc/[0-9]*; do
        grep -qzx "WINEPREFIX=$wine_prefix" "$p/environ" 2>/dev/null || continue
        printf '   %s %s %s %s\n' "${p#/proc/}" "$(awk '/^State:/ { print $2 }' "$p/status")" \
            "$(cat "$p/wchan" 2>/dev/null)" "$(tr '\0' ' ' <"$p/cmdline" | cut -c1-100)"
    done
}

# lab7_wait SECONDS: waits for the program to end; its status in lab7_status.
lab7_wait() {
    i=0
    while kill -0 "$lab7_pid" 2>/dev/null; do
        [ $i -lt $(($1 * 10)) ] || { stacks "$lab7_pid"; fail "the program did not end within $1 s"; }
        sleep 0.1
        i=$((i + 1))
    done
    wait "$lab7_pid"
    lab7_status=$?
    lab7_pid=""
    wine_stop
}

# lab7_expect_exit0 SECONDS: it ends, with status 0 and nothing on stderr
# but the toolkit's notes.
lab7_expect_exit0() {
    lab7_wait "$1"
    [ "$lab7_status" -eq 0 ] || {
        cat "$out_dir/lab7.err" >&2
        fail "exit status $lab7_status, not 0"
    }
    # The Windows program writes nothing there, and neither may wine for it
    # (a fault, or a thread that lost the wine server as the process ended);
    # wine's own processes write to wine-session.log.
    if [ -n "$lab7_wine" ] && [ -s "$out_dir/lab7.err" ]; then
        fail "stderr under wine: $(cat "$out_dir/lab7.err")"
    fi
}

# lab7_alive: the program still runs.
lab7_alive() {
    kill -0 "$lab7_pid" 2>/dev/null
}

# running PID: the process exists and is no zombie (one that ended but that
# nobody has reaped yet counts as gone).
running() {
    [ -n "$1" ] && [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

# guardian_of PID: the guardian process of the program PID (its child named
# lab7-guardian); empty when there is none.
guardian_of() {
    parent=$1
    for stat in /proc/[0-9]*/stat; do
        { read -r line <"$stat"; } 2>/dev/null || continue
        # shellcheck disable=SC2086
        set -- $line
        [ "$2" = "(lab7-guardian)" ] && [ "$4" = "$parent" ] && running "$1" && echo "$1"
    done
}

# lab7_guardian: sets guardian to the running program's guardian.
lab7_guardian() {
    guardian=$(guardian_of "$lab7_pid")
    [ -n "$guardian" ] || fail "the program has no guardian process"
}

# wait_gone PID SECONDS WHAT: waits until the process has ended.
wait_gone() {
    i=0
    while running "$1"; do
        [ $i -lt $(($2 * 10)) ] || fail "$3 did not end within $2 s"
        sleep 0.1
        i=$((i + 1))
    done
}

# x11_kill_server SIGNAL: ends the test's X server abruptly (KILL) or as at
# a shutdown (TERM) while its clients still run, and waits until it has
# gone; the test then has no server.
x11_kill_server() {
    "$XORG_DUMMY" stop "$x11_display" "$1" || fail "cannot stop the server"
    x11_display=""
}

# crtc OUTPUT: the output's CRTC geometry as xrandr shows it, "WxH+X+Y", or
# "off".
crtc() {
    xrandr | awk -v out="$1" '$1 == out {
        for (i = 3; i <= NF; ++i) if ($i ~ /^[0-9]+x[0-9]+\+[0-9]+\+[0-9]+$/) { print $i; found = 1; exit }
        print "off"; found = 1; exit }
        END { if (!found) print "missing" }'
}

# mode_name OUTPUT: the name of the output's current mode.
mode_name() {
    xrandr --verbose | awk -v out="$1" '/^[^ \t]/ { current = $1 }
        current == out && /\*current/ { print $1; exit }'
}

# screen_size: the X screen's size, "WxH".
screen_size() {
    xrandr | awk '/^Screen / { for (i = 1; i <= NF; ++i) if ($i == "current") { print $(i + 1) "x" $(i + 3); exit } }' |
        tr -d ','
}

expect_crtc() { # OUTPUT WxH+X+Y WHEN
    got=$(crtc "$1")
    [ "$got" = "$2" ] || fail "$3: $1 is $got, not $2"
    note "$3: $1 $got"
}

expect_screen() { # WxH WHEN
    got=$(screen_size)
    [ "$got" = "$1" ] || fail "$2: screen is $got, not $1"
}

# geometry WIN: sets cx cy cw ch (the window) and fx fy fw fh (its frame).
geometry() {
    g=$("$X11PROBE" geometry "$1") || fail "no geometry of $1"
    # shellcheck disable=SC2086
    set -- $g
    cx=$2 cy=$3 cw=$4 ch=$5 fx=$7 fy=$8 fw=$9 fh=${10}
}

# wine_do COMMAND...: a Windows command run in the program's prefix (in its
# session; where none runs, the command starts one, whose processes' output
# goes to wine-tools.err too).
wine_do() {
    WINEPREFIX=$wine_prefix WINEDEBUG=-all "$WINE" "$@" 2>>"$out_dir/wine-tools.err" | tr -d '\r'
}

# wine_outer: waits until the program's window is 1220x830 as the system
# counts it (GetWindowRect); sets wx wy ww wh (the window) and wcx wcy wcw
# wch (its client area) in screen coordinates.
wine_outer() {
    : "${WINPROBE:?WINPROBE must name winprobe.exe}"
    g=$(wine_do "$WINPROBE" outer 1220 830 20) || fail "the system's window is not 1220x830: $g"
    # shellcheck disable=SC2086
    set -- $g
    wx=$2 wy=$3 ww=$4 wh=$5 wcx=$7 wcy=$8 wcw=$9 wch=${10}
}

# expect_bare_window: without a window manager, the X window is the
# program's whole window, frame included (Linux), or under wine, which
# leaves the frame to a window manager, its client area as the system
# reports it; expect_outer has run.
expect_bare_window() {
    geometry "$win"
    if [ -n "$lab7_wine" ]; then
        [ "$cx,$cy,$cw,$ch" = "$wcx,$wcy,$wcw,$wch" ] ||
            fail "the X window is ${cw}x$ch at $cx,$cy, the client area ${wcw}x$wch at $wcx,$wcy"
    else
        [ "$cx,$cy,$cw,$ch" = "$1,$2,1220,830" ] ||
            fail "without a window manager the window itself is 1220x830 at $1,$2, not ${cw}x$ch at $cx,$cy"
    fi
}

# expect_outer WIN X Y: the outer rectangle (frame included) is X,Y 1220x830:
# on the X screen, or under wine as the system counts it (the X frame, where
# there is one, is the window manager's own).
expect_outer() {
    if [ -n "$lab7_wine" ]; then
        wine_outer
        [ "$wx,$wy" = "$2,$3" ] || fail "outer position $wx,$wy, not $2,$3"
        geometry "$1"
        note "window at $wx,$wy, outer ${ww}x$wh, client ${wcw}x$wch at $wcx,$wcy (X: ${cw}x$ch at $cx,$cy)"
        return
    fi
    "$X11PROBE" settle "$1" 1220 830 20 "$2" "$3" || {
        geometry "$1"
        fail "outer rectangle ${fw}x$fh at $fx,$fy, not 1220x830 at $2,$3 (client ${cw}x$ch at $cx,$cy)"
    }
    geometry "$1"
    note "window at $fx,$fy, outer ${fw}x$fh, client ${cw}x$ch at $cx,$cy"
}

# pointer_click X Y [BUTTON]: a real mouse click at root coordinates X,Y.
# The pointer is moved, then the click waits until the server has the
# pointer there (xdotool's own --sync wait can hang for ever).
pointer_click() {
    xdotool mousemove "$1" "$2" || fail "xdotool mousemove failed"
    i=0
    until [ "$(xdotool getmouselocation 2>/dev/null | cut -d' ' -f1-2)" = "x:$1 y:$2" ]; do
        [ $i -lt 100 ] || fail "the pointer did not reach $1,$2"
        sleep 0.1
        i=$((i + 1))
    done
    xdotool click "${3:-1}" || fail "xdotool click failed"
}

# click WIN X Y: a real mouse click at client coordinates X,Y.
click() {
    geometry "$1"
    pointer_click $((cx + $2)) $((cy + $3))
}

# (xdotool prints window ids in decimal, x11probe in hex.)
# focus WIN: gives the window the keyboard focus (no window manager) and
# waits until it has it.
focus() {
    i=0
    until [ "$(($(xdotool getwindowfocus 2>/dev/null || echo 0)))" = "$(($1))" ]; do
        [ $i -lt 100 ] || fail "the window $1 did not get the focus"
        [ $((i % 10)) -eq 0 ] && { xdotool windowfocus "$1" 2>/dev/null || fail "cannot focus the window"; }
        sleep 0.1
        i=$((i + 1))
    done
}

# activate WIN: asks the window manager to activate the window and waits
# until it is the active one.
activate() {
    xdotool windowactivate "$1" 2>/dev/null || fail "cannot activate the window"
    i=0
    until [ "$(($(xdotool getactivewindow 2>/dev/null || echo 0)))" = "$(($1))" ]; do
        [ $i -lt 100 ] || fail "the window manager did not activate the window $1"
        sleep 0.1
        i=$((i + 1))
    done
}

# The navigation buttons' centres in client coordinates.
button_x=1092
exit_button_y=754
procedure_button_y=634

# probe_start NAME COMMAND ARG...: runs an x11probe command that prints
# "ready" once it watches, in the background, its output in NAME.txt, and
# waits for the "ready"; probe_pid is its process. Should it end first, its
# status is returned (the caller tells why).
probe_start() {
    name=$1
    shift
    rm -f "$out_dir/$name.txt"
    "$X11PROBE" "$@" >"$out_dir/$name.txt" &
    probe_pid=$!
    i=0
    until grep -q ready "$out_dir/$name.txt" 2>/dev/null; do
        if ! kill -0 $probe_pid 2>/dev/null; then
            wait $probe_pid
            return $?
        fi
        [ $i -lt 100 ] || fail "x11probe $1 did not start"
        sleep 0.1
        i=$((i + 1))
    done
}

# watch_start WIN [WxH]: records, in server order, the window's
# disappearance and the screen's changes (until it is WxH after the window
# has gone, where that is given); watch_end checks that the window went
# first and the screen then came back to WxH ("-": to a size not looked at).
# (wine sets a mode in two steps, the output's mode, then the screen's size:
# each is a screen change.)
watch_start() {
    # shellcheck disable=SC2086
    probe_start watch watch "$1" 30 ${2:-} || fail "the watcher ended"
    watch_pid=$probe_pid
}

watch_end() { # WxH
    w=$watch_pid
    watch_pid=""
    # What counts as the window's going: its frame's disappearance; under
    # wine, which leaves the frame to the window manager and cannot see it,
    # the unmapping of the program's own X window (the window manager
    # withdraws its frame afterwards, in its own time).
    wait "$w" || fail "no screen change after the window had gone: $(tr '\n' ' ' <"$out_dir/watch.txt")"
    if [ -n "$lab7_wine" ] && grep -q '^client-unmap$' "$out_dir/watch.txt"; then
        grep -v -e '^ready$' -e '^unmap$' "$out_dir/watch.txt" | sed 's/^client-unmap$/unmap/' >"$out_dir/order.txt"
    else
        grep -v -e '^ready$' -e '^client-unmap$' "$out_dir/watch.txt" >"$out_dir/order.txt"
    fi
    if [ "$1" = - ]; then
        order=$(cut -d' ' -f1 "$out_dir/order.txt" | tr '\n' ' ')
        [ "$order" = "unmap screen " ] || fail "events in the order: $order (the window must go first)"
        note "the window went, then the display changed"
        return
    fi
    order=$(tr '\n' ' ' <"$out_dir/order.txt")
    case "$order" in
    "unmap screen $1 ") ;;
    "unmap screen "*" screen $1 ")
        [ -n "$lab7_wine" ] || fail "events in the order: $order (one screen change expected)" ;;
    *) fail "events in the order: $order (the window must go first, then the screen $1)" ;;
    esac
    note "the window went, then the display was set back to $1"
}

# paints_start WIN / paints_end: counts the drawings into the window from
# now until it disappears; paints_end sets painted.
paints_start() {
    probe_start paints paints "$1" 30 || {
        [ $? -eq 3 ] && { echo "SKIP: no X DAMAGE to count drawings (libxdamage-dev; scripts/deps.sh test)" >&2; exit $SKIP; }
        fail "the drawing counter ended"
    }
    paints_pid=$probe_pid
}
paints_end() { # sets painted
    p=$paints_pid
    paints_pid=""
    wait $p || fail "the window did not disappear for the drawing counter"
    painted=$(sed -n 's/^painted //p' "$out_dir/paints.txt")
}

# region_sum X Y W H: a checksum of that part of the screen.
region_sum() {
    "$X11PROBE" checksum root "$1" "$2" "$3" "$4" || fail "no checksum of the screen"
}

# wait_change X Y W H SUM SECONDS: waits until that part of the screen no
# longer shows what SUM was taken of.
wait_change() {
    i=0
    while [ "$(region_sum "$1" "$2" "$3" "$4")" = "$5" ]; do
        [ $i -lt $(($6 * 10)) ] || return 1
        sleep 0.1
        i=$((i + 1))
    done
}

# wait_settled WIN SECONDS [X Y W H]: waits until every paint has reached
# the screen: the window's pixels (in that part of it) the same on two looks
# a fifth of a second apart; that checksum is left in sum.
wait_settled() {
    settle_win=$1 settle_limit=$2
    shift 2
    last="" sum=""
    i=0
    while :; do
        sum=$("$X11PROBE" checksum "$settle_win" "$@") || fail "no checksum of $settle_win"
        [ "$sum" = "$last" ] && return 0
        [ $i -lt $((settle_limit * 5)) ] || fail "the pixels of $settle_win do not settle"
        last=$sum
        sleep 0.2
        i=$((i + 1))
    done
}

# The experiment page's client area starts at 8,8 in the window: its
# coordinates (rx X, ry Y) in the root window's, after geometry.
rx() { echo $((cx + 8 + $1)); }
ry() { echo $((cy + 8 + $1)); }

# page_click X Y [BUTTON]: a real click on the page.
page_click() {
    pointer_click "$(rx "$1")" "$(ry "$2")" "${3:-1}"
}

# count_colour X Y W H RRGGBB: how many pixels of that part of the page
# show the colour.
count_colour() {
    "$X11PROBE" count "$(rx "$1")" "$(ry "$2")" "$3" "$4" "$5" || fail "cannot read the screen's pixels"
}

# first_row X Y W H RRGGBB: the page row where the colour first shows in
# that part of the page; empty where it does not.
first_row() {
    at=$("$X11PROBE" first "$(rx "$1")" "$(ry "$2")" "$3" "$4" "$5") || return 0
    echo $(($2 + ${at#* }))
}

# The pointer's reading edge on the bench (RGB 194,1,1).
red_edge=c20101

# bench_shown: waits until the experiment page shows the bench at its start,
# the pointer's edge on mark 0.
bench_shown() {
    "$X11PROBE" wait-pixel "$(rx 160)" "$(ry 234)" $red_edge 15 || fail "the bench did not show"
}

# first_weight: clicks "один груз " on the bench at its start and waits
# until the animation is under way: the pointer's edge has left mark 0.
first_weight() {
    start_sum=$(region_sum "$(rx 149)" "$(ry 234)" 115 1) || exit 1
    page_click 409 350
    wait_change "$(rx 149)" "$(ry 234)" 115 1 "$start_sum" 15 || fail "the animation did not start"
}

# screenshot NAME: the whole screen as NAME.png in the output folder.
screenshot() {
    import -display "$DISPLAY" -window root "$out_dir/$1.png" 2>/dev/null || note "no screenshot $1"
}
