# How the Windows program runs under wine, for the tests and the benchmark;
# sourced. Each run has a private prefix of its own, a copy of the prepared
# one (prepare-prefix.sh), with WINEDEBUG=-all, and is ended through its own
# wine server.
#
# Debian's wine keeps a server's socket and lock in a folder under TMPDIR
# (or /tmp) whose name it reads from the prefix's file "wineserver", made on
# the prefix's first run. Every copy gets a folder of its own, which goes
# with the copy, so that no run's server shares a folder with another's and
# none is left behind (a linked copy of that file would put every copy's
# server in one folder, named by the prepared prefix, which keeps a socket
# folder for every copy ever run).

# Debian's 64-bit wine (its loader is not on PATH), and how the tests run it
# (wine64 in this folder; every script that sources this file lives in a
# folder of tests/).
WINE_LOADER=/usr/lib/wine/wine64
WINE=$(dirname "$0")/../windows/wine64
WINESERVER=/usr/lib/wine/wineserver

# wine_copy_prefix PREPARED DIR: a fresh prefix in DIR, linked to the
# prepared one's files (wine replaces a file it changes, the registry files
# included, rather than writing into it), with a server folder of its own.
# A prefix left in DIR (by a run that was killed) is removed first.
wine_copy_prefix() {
    [ ! -e "$2" ] || wine_remove_prefix "$2"
    cp -al "$1" "$2" || return 1
    for reg in "$2"/*.reg; do
        cp --remove-destination "$1/${reg##*/}" "$reg" || return 1
    done
    wine_server_folder_new "$2"
}

# wine_server_folder_new DIR: a new, empty server folder for the prefix DIR
# (wine takes the file only with mode 0400, the folder only private).
wine_server_folder_new() {
    rm -f "$1/wineserver"
    wine_folder=$(mktemp -d "${TMPDIR:-/tmp}/wine-XXXXXX") || return 1
    (umask 377 && printf '%s' "${wine_folder##*/}" >"$1/wineserver")
}

# wine_server_folder DIR: the server folder the prefix DIR names; empty if
# it names none of ours.
wine_server_folder() {
    wine_folder=$(cat "$1/wineserver" 2>/dev/null)
    case $wine_folder in
    wine-??????) echo "${TMPDIR:-/tmp}/$wine_folder" ;;
    esac
}

# wine_exec DIR PROGRAM ARG...: the Windows program in place of the shell,
# in the prefix DIR (the process id stays the program's).
wine_exec() {
    wine_exec_debug -all "$@"
}

# wine_exec_debug CHANNELS DIR PROGRAM ARG...: the same with WINEDEBUG set to
# CHANNELS for the program and the processes it starts.
wine_exec_debug() {
    wine_exec_channels=$1
    wine_exec_prefix=$2
    shift 2
    WINEPREFIX=$wine_exec_prefix WINEDEBUG=$wine_exec_channels WINEDLLOVERRIDES="mscoree,mshtml=" exec "$WINE" "$@"
}

# wine_stop_prefix DIR: ends the prefix's wine server and every wine process
# of the prefix, and waits until they have gone.
wine_stop_prefix() {
    WINEPREFIX=$1 "$WINESERVER" -k 2>/dev/null
    WINEPREFIX=$1 "$WINESERVER" -w 2>/dev/null
    return 0
}

# wine_drop_server_folder DIR: removes the server folder that the prefix
# DIR names, and the name; its server has ended.
wine_drop_server_folder() {
    wine_folder=$(wine_server_folder "$1")
    [ -z "$wine_folder" ] || rm -rf "$wine_folder"
    rm -f "$1/wineserver"
}

# wine_remove_prefix DIR: ends the prefix's wine server, then removes its
# server folder and the prefix.
wine_remove_prefix() {
    wine_stop_prefix "$1"
    wine_drop_server_folder "$1"
    rm -rf "$1"
}
