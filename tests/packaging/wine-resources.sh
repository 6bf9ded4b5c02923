#!/bin/sh
# The Windows resources as Windows' own loaders see them, under wine: the
# manifest resource is app/lab7.manifest byte for byte and gets the process
# the Common Controls 6.0 assembly; MAINICON is one 32 x 32, 16-colour image
# whose mask and colours are those of the program's 32 x 32 icon.
#
# Usage: wine-resources.sh SOURCE_DIR ART_DIR EXE_DIR PREFIX_DIR
set -u
. "$(dirname "$0")/common.sh"
src=$1 art=$2 exes=$3 prefix=$4
need convert imagemagick
need compare imagemagick
use_wine "$prefix"
[ -f "$exes/resource-check.exe" ] || skip "no resource-check.exe (the cross build did not run)"
work=$(pwd)/wine-resources
rm -rf "$work"
mkdir -p "$work"
trap stop_wine EXIT
# No X display is needed for reading resources.
unset DISPLAY

# Windows programs end their lines with CR LF. A run that fails leaves its
# exit status and what wine said in "$work/why".
run() {
    "$WINE" "$@" 2>"$work/run.err" >"$work/run.out"
    _rc=$?
    cat "$work/run.err" >>"$work/wine.log"
    tr -d '\r' <"$work/run.out"
    [ $_rc -eq 0 ] || printf '(wine exit status %s%s)\n' $_rc "$(tail -n 5 "$work/run.err" | sed 's/^/; /' | tr -d '\n')" >"$work/why"
    return $_rc
}
why() { cat "$work/why" 2>/dev/null; }

# The manifest.
run "$exes/resource-check.exe" manifest "Z:$work/manifest.xml" >"$work/manifest.out" ||
    fail "reading the manifest resource: $(cat "$work/manifest.out") $(why)"
cmp -s "$work/manifest.xml" "$src/app/lab7.manifest" ||
    fail "the manifest resource differs from app/lab7.manifest"
ok "manifest resource (type 24, number 1) is app/lab7.manifest"

# Its effect: the side-by-side Common Controls 6.0 for this process only.
with=$(run "$exes/resource-check.exe" comctl) || fail "comctl32 check: $with $(why)"
without=$(run "$exes/resource-check-plain.exe" comctl) || fail "comctl32 check: $without $(why)"
v6='microsoft.windows.common-controls_6595b64144ccf1df_6\.0\.'
printf '%s' "$with" | grep -qi "$v6" || fail "with the manifest the process got: $with"
printf '%s' "$without" | grep -qi "$v6" && fail "the check cannot tell: without a manifest too: $without"
ok "Common Controls 6.0 through the manifest ($with)"

# The icon group.
group=$(run "$exes/resource-check.exe" group) || fail "icon group: $group $(why)"
expected="group type 1, 1 image(s)
image 32x32, 16 colours, 1 planes, 4 bits"
[ "$group" = "$expected" ] || fail "icon group MAINICON: $group"
ok "MAINICON holds one 32x32 image in 16 colours"

# The icon as loaded: its AND mask and its colours.
run "$exes/resource-check.exe" icon "Z:$work/mask.pbm" "Z:$work/colour.ppm" >"$work/icon.out" ||
    fail "loading MAINICON: $(cat "$work/icon.out") $(why)"
reference="$art/lab7-32.png"
convert "$reference" -alpha extract -compress none "pbm:$work/want-mask.pbm" ||
    fail "cannot read $reference"
convert "$reference" -background black -alpha remove -alpha off -compress none "ppm:$work/want-colour.ppm" ||
    fail "cannot read $reference"
differ=$(compare -metric AE "$work/want-mask.pbm" "$work/mask.pbm" null: 2>&1)
[ "$differ" = 0 ] || fail "the icon's mask differs from the 32x32 icon in $differ pixels"
transparent=$(sed 1,2d "$work/mask.pbm" | tr -cd 1 | wc -c)
[ "$transparent" -gt 0 ] && [ "$transparent" -lt 1024 ] ||
    fail "the icon's mask has $transparent transparent pixels of 1024"
differ=$(compare -metric AE "$work/want-colour.ppm" "$work/colour.ppm" null: 2>&1)
[ "$differ" = 0 ] || fail "the icon's colours differ from the 32x32 icon in $differ pixels"
ok "MAINICON's mask ($transparent transparent pixels) and colours match the 32x32 icon"
exit 0
