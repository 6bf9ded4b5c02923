#!/bin/sh
# `cmake --install` into a fresh prefix: exactly the program, its desktop
# entry, its AppStream metainfo and its icon in the hicolor theme at 32, 48,
# 64, 128 and 256 pixels, each file checked by the desktop's own validators.
#
# Usage: install-tree.sh BUILD_DIR
set -u
. "$(dirname "$0")/common.sh"
build=$1
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
need identify imagemagick

prefix=$(pwd)/install-tree/prefix
rm -rf "$(pwd)/install-tree"
mkdir -p "$prefix"
cmake --install "$build" --prefix "$prefix" >"$(pwd)/install-tree/install.log" 2>&1 ||
    fail "cmake --install failed: $(cat "$(pwd)/install-tree/install.log")"

sizes="32 48 64 128 256"
want="bin/lab7
share/applications/lab7.desktop
share/metainfo/org.lab7.lab7.metainfo.xml"
for s in $sizes; do
    want="$want
share/icons/hicolor/${s}x${s}/apps/lab7.png"
done
got=$(cd "$prefix" && find . -type f | sed 's|^\./||' | sort)
want=$(printf '%s\n' "$want" | sort)
[ "$got" = "$want" ] || fail "installed files:
$got
expected:
$want"
ok "installed exactly the program, the desktop entry, the metainfo and $(echo $sizes | wc -w) icons"

[ -x "$prefix/bin/lab7" ] || fail "bin/lab7 is not executable"
head -c 4 "$prefix/bin/lab7" | od -An -c | grep -q 'E   L   F' || fail "bin/lab7 is not a program file"

# The desktop entry.
entry="$prefix/share/applications/lab7.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
printf '%s\n' "$report" | grep -v ': hint: ' | grep -q . && fail "desktop-file-validate: $report"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Type)" = Application ] || fail "Type=$(key Type)"
[ "$(key Name)" = lab7 ] || fail "Name=$(key Name): the program's name, as its window list entry shows it"
[ "$(key Exec)" = lab7 ] || fail "Exec=$(key Exec)"
[ "$(key Icon)" = lab7 ] || fail "Icon=$(key Icon)"
[ "$(key StartupWMClass)" = lab7 ] || fail "StartupWMClass=$(key StartupWMClass)"
[ "$(key Terminal)" = false ] || fail "Terminal=$(key Terminal)"
for c in Education Science; do
    case ";$(key Categories);" in
    *";$c;"*) ;;
    *) fail "Categories=$(key Categories): $c expected" ;;
    esac
done
ok "desktop entry valid: Name=lab7 Icon=lab7 StartupWMClass=lab7 Categories=$(key Categories)"

# The metainfo, alone and together with what it refers to.
meta="$prefix/share/metainfo/org.lab7.lab7.metainfo.xml"
report=$(appstreamcli validate --no-color "$meta" 2>&1) || fail "appstreamcli validate: $report"
report=$(appstreamcli validate-tree --no-color "$prefix" 2>&1) || fail "appstreamcli validate-tree: $report"
grep -q '<launchable type="desktop-id">lab7.desktop</launchable>' "$meta" ||
    fail "the metainfo does not launch lab7.desktop"
ok "metainfo valid"

# The icons.
for s in $sizes; do
    icon="$prefix/share/icons/hicolor/${s}x${s}/apps/lab7.png"
    info=$(identify -format '%m %w %h %A' "$icon" 2>&1) || fail "cannot read $icon: $info"
    case "$info" in
    "PNG $s $s "[Bb]lend* | "PNG $s $s True"*) ;;
    *) fail "hicolor ${s}x${s}: $info (a $s x $s PNG with transparency expected)" ;;
    esac
done
ok "icons: $sizes"
exit 0
