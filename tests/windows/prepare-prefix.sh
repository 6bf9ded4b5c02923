#!/bin/sh
# Prepares the wine prefix that every run of the Windows program under wine
# copies: 64-bit, created without a display, its wine server ended and its
# server folder removed (each copy gets one of its own).
#
# Usage: prepare-prefix.sh DIR
set -u
dir=$1
. "$(dirname "$0")/wine-prefix.sh"
[ -x "$WINE_LOADER" ] || { echo "SKIP: wine64 is not installed (package wine64)" >&2; exit 77; }

rm -rf "$dir" "$dir.partial"
export WINEPREFIX="$dir.partial" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
DISPLAY='' "$WINE" wineboot -i >/dev/null 2>&1
rc=$?
wine_stop_prefix "$WINEPREFIX"
wine_drop_server_folder "$WINEPREFIX"
[ $rc -eq 0 ] && [ -f "$WINEPREFIX/system.reg" ] || { echo "FAIL: wineboot -i failed ($rc)" >&2; exit 1; }
mv "$dir.partial" "$dir"
echo "-- wine prefix $dir"
