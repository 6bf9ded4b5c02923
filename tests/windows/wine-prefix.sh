# How the Windows program runs under wine, for the tests and the benchmark;
# sourced. Each run has a private prefix of its own, a copy of the prepared
# one (prepare-prefix.sh), with WINEDEBUG=-all, and is ended through its own
# wine server.

WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver

# wine_copy_prefix PREPARED DIR: a fresh prefix in DIR, linked to the
# prepared one's files (wine replaces a file it changes, the registry files
# included, rather than writing into it).
wine_copy_prefix() {
    rm -rf "$2"
    cp -al "$1" "$2" || return 1
    for reg in "$2"/*.reg; do
        cp --remove-destination "$1/${reg##*/}" "$reg" || return 1
    done
}

# wine_exec DIR PROGRAM ARG...: the Windows program in place of the shell,
# in the prefix DIR (the process id stays the program's).
wine_exec() {
    wine_exec_prefix=$1
    shift
    WINEPREFIX=$wine_exec_prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" exec "$WINE" "$@"
}

# wine_stop_prefix DIR: ends the prefix's wine server and every wine process
# of the prefix, and waits until they have gone.
wine_stop_prefix() {
    WINEPREFIX=$1 "$WINESERVER" -k 2>/dev/null
    WINEPREFIX=$1 "$WINESERVER" -w 2>/dev/null
    return 0
}
