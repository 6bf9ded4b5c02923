#!/bin/sh
# The program as a screen reader meets it: on the Xorg dummy server with a
# session bus of the test's own and the AT-SPI registry, read and worked by
# an AT-SPI client (atspi-client.py, on python3-pyatspi).
#   accessibility.sh tree   every page shown in turn and its controls
#                           (roles, names, states, relations, descriptions)
#                           compared with accessibility-tree.txt
#   accessibility.sh run    the whole experiment through actions and
#                           editable text alone, events and descriptions
#                           checked after every step
. "$(dirname "$0")/lib.sh"

mode=${1:?tree or run}
here=$(cd "$(dirname "$0")" && pwd)
launcher=/usr/libexec/at-spi-bus-launcher
command -v dbus-daemon >/dev/null 2>&1 && command -v dbus-send >/dev/null 2>&1 || {
    echo "SKIP: no dbus-daemon (Debian packages dbus-daemon, dbus-bin; scripts/deps.sh test)" >&2
    exit $SKIP
}
[ -x "$launcher" ] || {
    echo "SKIP: no AT-SPI bus launcher (Debian package at-spi2-core; scripts/deps.sh test)" >&2
    exit $SKIP
}
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || {
    echo "SKIP: no pyatspi (Debian package python3-pyatspi; scripts/deps.sh test)" >&2
    exit $SKIP
}

bus_pid=""
launcher_pid=""
client_pid=""
# The buses and the client go with the rest on every exit.
stop_buses() {
    [ -n "$client_pid" ] && kill "$client_pid" 2>/dev/null
    if [ -n "$launcher_pid" ] && kill "$launcher_pid" 2>/dev/null; then
        i=0
        while running "$launcher_pid" && [ $i -lt 100 ]; do
            sleep 0.1
            i=$((i + 1))
        done
    fi
    [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null
}
trap 'rc=$?; stop_buses; (exit $rc); cleanup' EXIT

x11_start normal

# A session bus of the test's own, for the accessibility bus's launcher, the
# registry, the program and the client of this test alone.
dbus-daemon --session --fork --nosyslog --print-address=1 --print-pid=1 >"$out_dir/session-bus.txt" ||
    fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(sed -n 1p "$out_dir/session-bus.txt")
bus_pid=$(sed -n 2p "$out_dir/session-bus.txt")
export DBUS_SESSION_BUS_ADDRESS
note "session bus $bus_pid"

# The accessibility bus's launcher, started here rather than on demand, so
# that the test knows it and waits until it serves.
"$launcher" --launch-immediately 2>"$out_dir/launcher.err" &
launcher_pid=$!
i=0
until dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'; do
    running "$launcher_pid" || { cat "$out_dir/launcher.err" >&2; fail "the accessibility bus launcher ended"; }
    [ $i -lt 600 ] || fail "the accessibility bus launcher did not start"
    sleep 0.1
    i=$((i + 1))
done

# The client registers for the events first, so that the program's bridge
# knows them from its start.
/usr/bin/python3 "$here/atspi-client.py" "$mode" "$out_dir/tree.txt" >"$out_dir/client.out" 2>"$out_dir/client.err" &
client_pid=$!
i=0
until grep -q '^ready$' "$out_dir/client.out" 2>/dev/null; do
    running "$client_pid" || { cat "$out_dir/client.err" >&2; fail "the client ended before it was ready"; }
    [ $i -lt 600 ] || fail "the client did not get ready"
    sleep 0.1
    i=$((i + 1))
done

# Qt's bridge talks to the registry whether or not a screen reader has
# switched accessibility on for the desktop.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON
lab7_start
lab7_window
# No window manager: the test gives the window the keyboard focus.
xdotool windowfocus --sync "$win" || fail "cannot focus the window"

status=0
wait "$client_pid" || status=$?
client_pid=""
cat "$out_dir/client.out"
[ "$status" -eq 0 ] || { cat "$out_dir/client.err" >&2; fail "the client failed ($status)"; }
lab7_expect_exit0 60

if [ "$mode" = tree ]; then
    diff -u "$here/accessibility-tree.txt" "$out_dir/tree.txt" >&2 ||
        fail "the tree differs from accessibility-tree.txt (new one: $out_dir/tree.txt)"
    note "the tree of every page as expected ($(wc -l <"$out_dir/tree.txt") lines)"
fi
