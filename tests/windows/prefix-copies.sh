#!/bin/sh
# The copies of the prepared wine prefix that the runs use: each copy's wine
# server keeps its socket in a private folder of its own, which goes with
# the copy; a copy left by a killed run, its server still running, is ended
# and replaced by the next copy made in its place. A wine process, and one it
# starts in turn, runs with the same address layout every time (no
# randomisation).
#
# Usage: prefix-copies.sh PREPARED_PREFIX
set -u
prepared=$1
. "$(dirname "$0")/wine-prefix.sh"
[ -x "$WINESERVER" ] || { echo "SKIP: wine is not installed (package wine64)" >&2; exit 77; }

work=$(pwd)/prefix-copies
rm -rf "$work"
mkdir -p "$work"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

cleanup() {
    for c in "$work"/copy-*; do
        [ -e "$c" ] && wine_remove_prefix "$c"
    done
}
trap cleanup EXIT

# server_pids DIR: the wine server processes of the prefix DIR.
server_pids() {
    for p in /proc/[0-9]*; do
        { read -r comm <"$p/comm"; } 2>/dev/null || continue
        case $comm in wineserver*) ;; *) continue ;; esac
        grep -qzx "WINEPREFIX=$1" "$p/environ" 2>/dev/null && echo "${p#/proc/}"
    done
}

# gone PID: the process has ended (a zombie counts: it has ended), waiting
# up to 10 s for the end of one that is on its way out.
gone() {
    i=0
    while [ -r "/proc/$1/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$1/status" 2>/dev/null; do
        [ $i -lt 100 ] || return 1
        sleep 0.1
        i=$((i + 1))
    done
}

# start_server DIR: a wine server for the prefix (it detaches once its
# socket is ready); sets its pid and its socket's folder.
start_server() {
    WINEPREFIX=$1 "$WINESERVER" -p || fail "no wine server started in $1"
    pid=$(server_pids "$1")
    [ -n "$pid" ] || fail "no wine server runs for $1"
    socket=$(ls -d "$(wine_server_folder "$1")"/server-*/socket 2>/dev/null)
    [ -S "$socket" ] || fail "the server of $1 has no socket in its own folder (found \"$socket\")"
}

[ -e "$prepared/wineserver" ] && fail "the prepared prefix names a server folder: $(cat "$prepared/wineserver")"

wine_copy_prefix "$prepared" "$work/copy-1" || fail "cannot copy the prefix"
wine_copy_prefix "$prepared" "$work/copy-2" || fail "cannot copy the prefix"
one=$(wine_server_folder "$work/copy-1")
two=$(wine_server_folder "$work/copy-2")
[ -n "$one" ] && [ -n "$two" ] && [ "$one" != "$two" ] || fail "the copies' server folders are \"$one\" and \"$two\""
for f in "$one" "$two"; do
    [ "$(stat -c %a "$f")" = 700 ] || fail "$f is not private: mode $(stat -c %a "$f")"
done

start_server "$work/copy-1"
pid_one=$pid socket_one=$socket
start_server "$work/copy-2"
pid_two=$pid socket_two=$socket
echo "-- servers $pid_one and $pid_two, sockets $socket_one and $socket_two"

# Removing a copy ends its server and takes its folder, and only its own.
wine_remove_prefix "$work/copy-2"
[ ! -e "$work/copy-2" ] || fail "the copy is still there"
[ ! -e "$two" ] || fail "its server folder $two is still there"
gone "$pid_two" || fail "its server $pid_two still runs"
[ -r "/proc/$pid_one/status" ] && ! grep -q '^State:[[:space:]]*Z' "/proc/$pid_one/status" ||
    fail "the other copy's server $pid_one was ended too"
[ -S "$socket_one" ] || fail "the other copy's socket $socket_one has gone"

# A new copy in the place of one whose server still runs.
wine_copy_prefix "$prepared" "$work/copy-1" || fail "cannot copy the prefix again"
gone "$pid_one" || fail "the old copy's server $pid_one still runs"
[ ! -e "$one" ] || fail "the old copy's server folder $one is still there"
again=$(wine_server_folder "$work/copy-1")
[ -d "$again" ] && [ "$again" != "$one" ] || fail "the new copy's server folder is \"$again\""
wine_remove_prefix "$work/copy-1"
[ ! -e "$again" ] || fail "the server folder $again is still there"
echo "ok: each copy's server has a folder of its own, removed with the copy"

# cmd.exe started by the loader starts another, which reads its own
# process's personality flags (ADDR_NO_RANDOMIZE is 0x0040000).
wine_copy_prefix "$prepared" "$work/copy-3" || fail "cannot copy the prefix"
flags=$(WINEPREFIX=$work/copy-3 WINEDEBUG=-all DISPLAY='' "$WINE" cmd /c cmd /c type 'Z:\proc\self\personality' 2>/dev/null | tr -d '\r')
wine_remove_prefix "$work/copy-3"
[ "$flags" = 00040000 ] || fail "a wine process's personality is \"$flags\", not 00040000 (no address randomisation)"
echo "ok: wine processes run without address randomisation"
