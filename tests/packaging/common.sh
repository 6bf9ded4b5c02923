# Shared by the packaging tests. A test that cannot run here (a tool or root
# missing) ends with status 77, which CTest reports as skipped.

SKIP=77

fail() { printf 'FAIL: %s\n' "$*" >&2; exit 1; }
skip() { printf 'SKIP: %s\n' "$*" >&2; exit $SKIP; }
ok() { printf 'ok: %s\n' "$*"; }

need() { # command package
    command -v "$1" >/dev/null 2>&1 || skip "$1 is not installed (package $2)"
}

need_root() {
    [ "$(id -u)" -eq 0 ] || skip "needs root: $*"
}

# Debian's 64-bit wine and how the tests run it (WINE_LOADER, WINE,
# WINESERVER).
. "$(dirname "$0")/../windows/wine-prefix.sh"

# A wine of our own: a private prefix in the test's build folder (created on
# the first run, tens of seconds), no debug output, no offer to install Mono
# or Gecko.
use_wine() { # prefix-dir
    [ -x "$WINE_LOADER" ] || skip "wine64 is not installed (package wine64)"
    export WINEPREFIX="$1" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEARCH=win64
}

# Ends this prefix's wine server and the wine processes that belong to it.
stop_wine() {
    if [ -n "${WINEPREFIX:-}" ]; then
        "$WINESERVER" -k 2>/dev/null
        "$WINESERVER" -w 2>/dev/null
    fi
    return 0
}

# Waits up to $1 tenths of a second for the command after it to succeed.
wait_for() {
    _tries=$1
    shift
    while [ "$_tries" -gt 0 ]; do
        "$@" && return 0
        sleep 0.1
        _tries=$((_tries - 1))
    done
    return 1
}

# The current size of the X screen, "WIDTHxHEIGHT".
screen_size() {
    xrandr -display "$1" 2>/dev/null | sed -n 's/^Screen 0:.* current \([0-9]*\) x \([0-9]*\),.*/\1x\2/p'
}

. "$(dirname "$0")/../stacks.sh"
