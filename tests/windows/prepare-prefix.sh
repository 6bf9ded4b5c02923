#!/bin/sh
# Prepares the wine prefix that every run of the Windows program under wine
# copies: 64-bit, created without a display, its wine server ended.
#
# Usage: prepare-prefix.sh DIR
set -u
dir=$1
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
[ -x "$WINE" ] || { echo "SKIP: wine64 is not installed (package wine64)" >&2; exit 77; }

rm -rf "$dir" "$dir.partial"
export WINEPREFIX="$dir.partial" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
DISPLAY='' "$WINE" wineboot -i >/dev/null 2>&1
rc=$?
"$WINESERVER" -k 2>/dev/null
"$WINESERVER" -w 2>/dev/null
[ $rc -eq 0 ] && [ -f "$WINEPREFIX/system.reg" ] || { echo "FAIL: wineboot -i failed ($rc)" >&2; exit 1; }
mv "$dir.partial" "$dir"
echo "-- wine prefix $dir"
