#!/bin/sh
# A private Xorg server with the dummy video driver, for tests that need a
# real X display whose mode can be switched (Xvfb cannot switch modes).
#
# Usage:
#   scripts/xorg-dummy.sh start N|auto PROFILE
#       Start a server on display :N (auto: the first free number from
#       $XORG_DUMMY_FIRST, default 60; use auto wherever tests may run in
#       parallel), wait until it is ready, print its display name (":N") on
#       stdout. Needs root. A number that another X server holds is passed
#       over, also one of a server in another root on this machine (a
#       chroot, a container sharing the host's network): clients reach a
#       server through its socket in the abstract namespace, which all of
#       them share, although each root has its own /tmp and lock files.
#   scripts/xorg-dummy.sh stop N|:N [SIGNAL]
#       Stop the server of :N and its window manager, wait until they have
#       gone, remove the work directory (kept, renamed, when XORG_DUMMY_KEEP
#       is set). Safe to call when nothing runs; call it on every exit path
#       (trap ... EXIT), or the number stays taken. The server gets SIGTERM,
#       or SIGNAL (KILL: it dies abruptly, as in a crash, for tests of its
#       clients); a test must not signal the server itself, as the number
#       could be taken over meanwhile.
#   scripts/xorg-dummy.sh dpi N|:N DPI
#       Set Xft.dpi (e.g. 120, 192) in the root window's resources, as a
#       desktop's DPI setting does; programs started afterwards see it.
#   scripts/xorg-dummy.sh wm N|:N
#       Start openbox and wait until it manages windows and has its key
#       bindings (frame margins left/top/right/bottom 1/20/1/1; Alt+F4
#       closes; its close box sits 12 px left of the frame's right edge,
#       10 px below its top).
#   scripts/xorg-dummy.sh dir N|:N      print the server's work directory
#   scripts/xorg-dummy.sh profiles      list the profiles
#
# Profiles (the first mode is the current one at start):
#   normal   one monitor: 1920x1080 at 60 Hz and at 50 Hz ("1920x1080_50"),
#            1600x900 at 60 Hz and at 75 Hz (the 75 Hz one, "1600x900_75",
#            comes first in the output's list), 1280x1024, 1024x768 and the
#            dummy driver's VESA modes.
#   dual     as normal, plus a second monitor DUMMY1 at 1280x1024 right of
#            DUMMY0 (screen 3200x1080); DUMMY1 is RandR's primary output.
#   dual-noprimary  as dual, but no primary output is set.
#   no1600   1280x1024, 1024x768 with 5400 KiB of video memory and a virtual
#            screen of 1280x1024: no screen of 1600x900 is possible at all.
#   small    1024x768, 800x600 with just enough memory for 1024x768: a screen
#            smaller than the program's window.
#   norandr  as normal, with the RandR extension disabled: the size stays
#            what the server started with (xrandr cannot be used on it).
#   auth     as normal, but the server admits only clients that show the
#            cookie in the Xauthority file "xauthority" of its work
#            directory (XAUTHORITY=...; the script's own tools use it).
#
# Every server has a work directory $XORG_DUMMY_ROOT/lab7-xorg-N (default
# root /tmp, where X keeps its own locks) with its config (xorg.conf), log
# (xorg.log), the server's pid (xorg.pid) and, after "wm", openbox's log and
# pid. The directory claims the number from "start" until "stop" is done.
# The output is DUMMY0 (DUMMY1 too in the dual profiles); "xrandr" shows
# and changes the modes as on real hardware.
#
# Exit status: 0 done; 77 the server cannot be started here (not root, Xorg
# or the dummy driver or a tool missing): the reason is printed on stderr,
# and a test should report itself skipped; 1 other errors, among them a
# server that was started but did not come up (a fault, not a skip): its
# work directory is then kept as lab7-xorg-N.failed.PID, with its logs.
#
# A test script typically does:
#   display=$(scripts/xorg-dummy.sh start auto normal) || exit $?
#   trap 'scripts/xorg-dummy.sh stop "$display"' EXIT
#   DISPLAY=$display ./lab7 &
set -u

SKIP=77
root_dir="${XORG_DUMMY_ROOT:-/tmp}"

die() { echo "xorg-dummy: $*" >&2; exit 1; }
skip() { echo "xorg-dummy: $*" >&2; exit $SKIP; }

number() { # ":12" or "12" -> 12
    n="${1#:}"
    n="${n%%.*}"
    case "$n" in ''|*[!0-9]*) die "not a display number: $1" ;; esac
    echo "$n"
}

workdir() { echo "$root_dir/lab7-xorg-$1"; }

# The profiles, one a line: the name, the video memory (KiB), the virtual
# screen, the modes of the screen (the first is the current one at start),
# and what else it has: "second" a second monitor DUMMY1 right of DUMMY0,
# "second-primary" the same as RandR's primary output, "norandr" no RandR
# extension, "auth" a server that asks for a cookie; "-" nothing else.
profile_table() {
    cat <<'EOF'
normal         256000 1920x1080 1920x1080,1920x1080_50,1600x900_75,1600x900,1280x1024,1024x768 -
dual           256000 1920x1080 1920x1080,1920x1080_50,1600x900_75,1600x900,1280x1024,1024x768 second-primary
dual-noprimary 256000 1920x1080 1920x1080,1920x1080_50,1600x900_75,1600x900,1280x1024,1024x768 second
no1600         5400   1280x1024 1280x1024,1024x768 -
small          3100   1024x768  1024x768,800x600 -
norandr        256000 1920x1080 1920x1080,1920x1080_50,1600x900_75,1600x900,1280x1024,1024x768 norandr
auth           256000 1920x1080 1920x1080,1920x1080_50,1600x900_75,1600x900,1280x1024,1024x768 auth
EOF
}

profiles() { profile_table | awk '{ printf "%s%s", sep, $1; sep = " " } END { print "" }'; }

# profile_facts PROFILE: sets vram, virtual ("W H"), modes (quoted, as the
# config lists them) and extra from the profile's line.
profile_facts() {
    line=$(profile_table | awk -v p="$1" '$1 == p')
    [ -n "$line" ] || die "unknown profile: $1 (profiles: $(profiles))"
    # shellcheck disable=SC2086
    set -- $line
    vram=$2
    virtual=$(echo "$3" | tr x ' ')
    modes=$(echo "$4" | sed 's/^/"/; s/,/" "/g; s/$/"/')
    extra=$5
}

# poll TRIES COMMAND...: runs COMMAND every tenth of a second until it
# succeeds (status 0) or has failed TRIES times (status 1).
poll() {
    poll_tries=$1
    shift
    poll_i=0
    while [ $poll_i -lt "$poll_tries" ]; do
        "$@" && return 0
        sleep 0.1
        poll_i=$((poll_i + 1))
    done
    return 1
}

# cookie_file N: the Xauthority file of :N's server, if it asks for one.
cookie_file() { echo "$(workdir "$1")/xauthority"; }

write_config() { # profile file
    profile_facts "$1"
    extensions=""
    [ "$extra" = norandr ] && extensions='Section "Extensions"
    Option "RANDR" "Disable"
EndSection'
    cat >"$2" <<EOF
$extensions

Section "ServerFlags"
    Option "DontVTSwitch" "true"
    Option "AllowMouseOpenFail" "true"
    Option "AutoAddDevices" "false"
    Option "AutoAddGPU" "false"
EndSection

Section "Device"
    Identifier "dummy"
    Driver "dummy"
    VideoRam $vram
EndSection

Section "Monitor"
    Identifier "monitor"
    HorizSync 5.0-1000.0
    VertRefresh 5.0-200.0
    Modeline "1920x1080" 173.00 1920 2048 2248 2576 1080 1083 1088 1120
    Modeline "1920x1080_50" 141.50 1920 2032 2232 2544 1080 1083 1088 1114
    Modeline "1600x900_75" 151.75 1600 1704 1872 2144 900 903 908 942
    Modeline "1600x900" 118.25 1600 1696 1856 2112 900 903 908 934
    Modeline "1280x1024" 108.00 1280 1328 1440 1688 1024 1025 1028 1066
    Modeline "1024x768" 63.50 1024 1072 1176 1328 768 771 775 798
    Modeline "800x600" 38.25 800 832 912 1024 600 603 607 624
EndSection

Section "Screen"
    Identifier "screen"
    Device "dummy"
    Monitor "monitor"
    DefaultDepth 24
    SubSection "Display"
        Depth 24
        Modes $modes
        Virtual $virtual
    EndSubSection
EndSection

Section "ServerLayout"
    Identifier "layout"
    Screen "screen"
EndSection
EOF
}

arrange() { # number profile: the second monitor of the dual profiles
    profile_facts "$2"
    case "$extra" in
    second|second-primary)
        d=":$1"
        xrandr -display "$d" --addmode DUMMY1 1280x1024 &&
            xrandr -display "$d" --output DUMMY1 --mode 1280x1024 --right-of DUMMY0 || return 1
        if [ "$extra" = second-primary ]; then
            xrandr -display "$d" --output DUMMY1 --primary || return 1
        else
            xrandr -display "$d" --noprimary || return 1
        fi
        # One more probe of the outputs, as a desktop makes at its start:
        # only now does the second monitor's list offer every mode to a
        # client that asks without probing.
        xrandr -display "$d" >/dev/null || return 1 ;;
    esac
    return 0
}

# alive PID: the process runs (a zombie, killed but not yet reaped, does not).
alive() {
    [ -n "$1" ] && [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null
}

# older_than_a_minute PATH
older_than_a_minute() {
    [ -n "$(find "$1" -maxdepth 0 -mmin +1 2>/dev/null)" ]
}

# claim N: makes N's work directory, which holds the number from the start
# until the server is gone (mkdir is atomic: two starts at once never get
# the same number). A directory whose start has ended, whose server no
# longer runs, and that no stop is busy with, is left over from a run that
# was killed: it is taken over. While its start runs the directory is held
# even where the server has ended: that start still reads the server's
# logs, to learn whether another root's server took :N first.
claim() {
    dir=$(workdir "$1")
    if mkdir "$dir" 2>/dev/null; then
        echo $$ >"$dir/starter" 2>/dev/null || return 1
        return 0
    fi
    seen=$(stat -c %i "$dir" 2>/dev/null) || return 1
    owner=$(cat "$dir/starter" 2>/dev/null)
    alive "$owner" && return 1
    [ -f "$dir/xorg.pid" ] || older_than_a_minute "$dir" || return 1
    alive "$(cat "$dir/xorg.pid" 2>/dev/null)" && return 1
    [ -e "$dir/stopping" ] && ! older_than_a_minute "$dir/stopping" && return 1
    # Only one of several starts can move it away. What it moved must be
    # the directory it looked at (its inode, which a new directory may
    # reuse, and its starter): meanwhile another start may have taken the
    # number over, and its new claim goes back.
    mv "$dir" "$dir.stale.$$" 2>/dev/null || return 1
    if [ "$(stat -c %i "$dir.stale.$$" 2>/dev/null)" != "$seen" ] ||
        [ "$(cat "$dir.stale.$$/starter" 2>/dev/null)" != "$owner" ]; then
        mv "$dir.stale.$$" "$dir" 2>/dev/null
        return 1
    fi
    rm -rf "$dir.stale.$$"
    mkdir "$dir" 2>/dev/null || return 1
    echo $$ >"$dir/starter" 2>/dev/null || return 1
}

# unclaim DIR: gives the number up. The directory goes at once (moved
# away, then removed): a start never sees a claim half removed, with its
# files gone but the directory still there, which it would take for one
# left over and take over while it is being removed.
unclaim() {
    mv "$1" "$1.gone.$$" 2>/dev/null && rm -rf "$1.gone.$$"
}

# held_elsewhere N: an X server that this script did not start uses :N: a
# live lock file, or a socket of :N in the abstract namespace, where a
# server of another root listens as well.
held_elsewhere() {
    [ -f "/tmp/.X$1-lock" ] && alive "$({ tr -d ' ' <"/tmp/.X$1-lock"; } 2>/dev/null)" && return 0
    grep -q " @/tmp/.X11-unix/X$1\$" /proc/net/unix 2>/dev/null
}

start_on() { # number profile -> 0 up, 2 display taken, 1 failed
    n="$1"
    prof="$2"
    claim "$n" || return 2
    dir=$(workdir "$n")
    if held_elsewhere "$n"; then
        unclaim "$dir"
        return 2
    fi
    # A lock left by a server that died (killed; or a zombie that nobody
    # reaps, which Xorg itself takes for a live server) and its socket are
    # stale: the number is ours now.
    if [ -f "/tmp/.X$n-lock" ] && ! held_elsewhere "$n"; then
        rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    fi
    write_config "$prof" "$dir/xorg.conf"
    set --
    if [ "$extra" = auth ]; then
        cookie=$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')
        xauth -q -f "$(cookie_file "$n")" add ":$n" . "$cookie" 2>/dev/null || {
            unclaim "$dir"
            skip "xauth is not installed (xauth)"
        }
        set -- -auth "$(cookie_file "$n")"
    fi
    # The server writes its number to the "ready" file once it listens on
    # :N and has finished starting; a display that merely answers could be
    # another server's (one of another root that took :N first: ours then
    # ends, "server already running").
    Xorg ":$n" -noreset -nolisten tcp -novtswitch -sharevts "$@" \
        -config "$dir/xorg.conf" -configdir "$dir" -logfile "$dir/xorg.log" \
        -displayfd 3 3>"$dir/ready" >"$dir/xorg.out" 2>&1 </dev/null &
    pid=$!
    echo $pid >"$dir/xorg.pid"
    # Up to 20 s for the server to be ready, unless it ends first.
    if ! poll 200 server_state "$n" "$pid"; then
        stop_pid "$dir/xorg.pid"
        return 1
    fi
    if [ "$state" = up ]; then
        arrange "$n" "$prof" && return 0
        stop_pid "$dir/xorg.pid"
        return 1
    fi
    if grep -q -e "already active" -e "server already running" "$dir/xorg.out" "$dir/xorg.log" 2>/dev/null; then
        unclaim "$dir"
        return 2
    fi
    # How it ended: its exit status, or the signal that ended it.
    wait "$pid"
    echo $? >"$dir/xorg.status"
    return 1
}

# server_state N PID: sets state to "up" once the server PID is ready on :N,
# else to "ended" where it has ended; fails while neither is so.
server_state() {
    if [ "$(cat "$(workdir "$1")/ready" 2>/dev/null)" = "$1" ]; then
        state=up
        return 0
    fi
    alive "$2" && return 1
    state=ended
}

# why_not N: the server's own last word on failing (or how it ended), and
# where its logs are. The work directory is kept under another name, out of
# the way of the next start on :N, which would otherwise take it over.
why_not() {
    d=$(workdir "$1")
    if [ "$(cat "$d/starter" 2>/dev/null)" = $$ ] && mv "$d" "$d.failed.$$" 2>/dev/null; then
        d="$d.failed.$$"
    fi
    last=$(grep -h -e '(EE)' -e 'Fatal' -e 'already active' -e 'already running' "$d/xorg.out" 2>/dev/null | grep -v 'Please also check' | grep -v '^(EE) *$' | tail -n 1)
    if [ -z "$last" ] && [ -f "$d/xorg.status" ]; then
        status=$(cat "$d/xorg.status")
        if [ "$status" -gt 128 ]; then
            last="it was ended by signal $((status - 128))"
        else
            last="it ended with status $status and no error"
        fi
    fi
    echo "${last:+: $last} (see $d)"
}

cmd_start() {
    [ $# -eq 2 ] || die "usage: $0 start N|auto PROFILE"
    profile="$2"
    write_config "$profile" /dev/null
    [ "$(id -u)" -eq 0 ] || skip "not root: Xorg with the dummy driver needs root"
    command -v Xorg >/dev/null 2>&1 || skip "Xorg is not installed (xserver-xorg-core)"
    [ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ] ||
        skip "the dummy video driver is not installed (xserver-xorg-video-dummy)"
    command -v xrandr >/dev/null 2>&1 || skip "xrandr is not installed (x11-xserver-utils)"
    mkdir -p "$root_dir" /tmp/.X11-unix 2>/dev/null && chmod 1777 /tmp/.X11-unix 2>/dev/null
    if [ "$1" = auto ]; then
        n="${XORG_DUMMY_FIRST:-60}"
        last=$((n + 100))
        while [ "$n" -lt "$last" ]; do
            start_on "$n" "$profile"
            case $? in
            0) echo ":$n"; return 0 ;;
            1) die "Xorg did not start on :$n$(why_not "$n")" ;;
            esac
            n=$((n + 1))
        done
        die "no free display number from ${XORG_DUMMY_FIRST:-60} on"
    fi
    n=$(number "$1") || exit 1
    start_on "$n" "$profile"
    case $? in
    0) echo ":$n" ;;
    2) die "display :$n is in use" ;;
    *) die "Xorg did not start on :$n$(why_not "$n")" ;;
    esac
}

stop_pid() { # pidfile [SIGNAL]: ends the process and waits until it has gone
    [ -f "$1" ] || return 0
    pid=$(cat "$1")
    alive "$pid" || return 0
    kill -s "${2:-TERM}" "$pid" 2>/dev/null
    poll 100 ended "$pid" && return 0 # up to 10 s
    kill -9 "$pid" 2>/dev/null
    poll 50 ended "$pid"
    return 0
}

ended() { ! alive "$1"; }

cmd_stop() {
    [ $# -eq 1 ] || [ $# -eq 2 ] || die "usage: $0 stop N [SIGNAL]"
    n=$(number "$1") || exit 1
    dir=$(workdir "$n")
    [ -d "$dir" ] || return 0
    : >"$dir/stopping"
    if [ $# -eq 2 ]; then
        stop_pid "$dir/xorg.pid" "$2"
        stop_pid "$dir/wm.pid"
    else
        stop_pid "$dir/wm.pid"
        stop_pid "$dir/xorg.pid"
    fi
    # A server that was killed leaves its lock and socket behind.
    server=$(cat "$dir/xorg.pid" 2>/dev/null)
    if [ -n "$server" ] && [ "$({ tr -d ' ' <"/tmp/.X$n-lock"; } 2>/dev/null)" = "$server" ]; then
        rm -f "/tmp/.X$n-lock" "/tmp/.X11-unix/X$n"
    fi
    # The number is free again only now that the server has gone. Keep the
    # directory when asked, for a look at the logs.
    if [ -n "${XORG_DUMMY_KEEP:-}" ]; then
        mv "$dir" "$dir.kept.$$" && echo "xorg-dummy: logs kept in $dir.kept.$$" >&2
    else
        unclaim "$dir"
    fi
}

cmd_dpi() {
    [ $# -eq 2 ] || die "usage: $0 dpi N DPI"
    n=$(number "$1") || exit 1
    case "$2" in ''|*[!0-9]*) die "not a DPI: $2" ;; esac
    command -v xrdb >/dev/null 2>&1 || skip "xrdb is not installed (x11-xserver-utils)"
    if [ -f "$(cookie_file "$n")" ]; then XAUTHORITY="$(cookie_file "$n")"; export XAUTHORITY; fi
    echo "Xft.dpi: $2" | xrdb -nocpp -display ":$n" -merge || die "xrdb failed on :$n"
}

cmd_wm() {
    [ $# -eq 1 ] || die "usage: $0 wm N"
    n=$(number "$1") || exit 1
    dir=$(workdir "$n")
    [ -d "$dir" ] || die "no server of this script on :$n"
    command -v openbox >/dev/null 2>&1 || skip "openbox is not installed"
    if [ -f "$(cookie_file "$n")" ]; then XAUTHORITY="$(cookie_file "$n")"; export XAUTHORITY; fi
    # openbox announces itself on the root (_NET_SUPPORTING_WM_CHECK) as it
    # begins, long before it has grabbed its keys (Alt+F4) and taken the
    # windows already there; its --startup command runs only once all that
    # is done.
    # The first fake key a server gets (xdotool's, through XTEST) changes
    # the core keyboard's map: it takes on the XTEST keyboard's. openbox
    # lets go of all its key bindings and grabs them again on every change
    # of the map, and a key that comes in meanwhile goes to the window (an
    # Alt+F4 that closes nothing). So the change is made before openbox
    # starts, with a Shift that reaches no window.
    if command -v xdotool >/dev/null 2>&1; then
        DISPLAY=":$n" xdotool key shift || die "xdotool cannot send a key to :$n"
    fi
    rm -f "$dir/wm.ready"
    DISPLAY=":$n" openbox --sm-disable --startup "touch $dir/wm.ready" >"$dir/wm.log" 2>&1 </dev/null &
    echo $! >"$dir/wm.pid"
    # Up to 20 s (as for the server) for openbox to be running, unless it
    # ends first.
    poll 200 wm_state "$n" "$(cat "$dir/wm.pid")" || die "openbox did not come up on :$n"
    [ "$state" = up ] || die "openbox ended (see $dir/wm.log)"
}

# wm_state N PID: sets state to "up" once openbox on :N has finished
# starting (its --startup command has run), else to "ended" where openbox
# PID has ended; fails while neither is so.
wm_state() {
    if [ -e "$(workdir "$1")/wm.ready" ]; then
        state=up
        return 0
    fi
    alive "$2" && return 1
    state=ended
}

case "${1:-}" in
start) shift; cmd_start "$@" ;;
stop) shift; cmd_stop "$@" ;;
dpi) shift; cmd_dpi "$@" ;;
wm) shift; cmd_wm "$@" ;;
dir) shift; [ $# -eq 1 ] || die "usage: $0 dir N"; workdir "$(number "$1")" ;;
profiles) profiles ;;
*) die "usage: $0 start N|auto PROFILE | stop N [SIGNAL] | dpi N DPI | wm N | dir N | profiles" ;;
esac
