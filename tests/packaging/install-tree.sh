#!/bin/sh
# `cmake --install` into a fresh prefix: exactly the program, its desktop
# entry and AppStream metainfo (named after the component ID), its manual
# page in English and Russian and its icon in the hicolor theme at 32, 48,
# 64, 128 and 256 pixels, each file checked by the desktop's own validators,
# which must have nothing to say.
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
id=org.lab7.lab7
want="bin/lab7
share/applications/$id.desktop
share/man/man1/lab7.1
share/man/ru/man1/lab7.1
share/metainfo/$id.metainfo.xml"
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
ok "installed exactly the program, the desktop entry, the metainfo, two manual pages and $(echo $sizes | wc -w) icons"

[ -x "$prefix/bin/lab7" ] || fail "bin/lab7 is not executable"
head -c 4 "$prefix/bin/lab7" | od -An -c | grep -q 'E   L   F' || fail "bin/lab7 is not a program file"

# The desktop entry: valid without a hint, English with Russian forms, one
# main category.
entry="$prefix/share/applications/$id.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Type)" = Application ] || fail "Type=$(key Type)"
[ "$(key 'Name\[ru\]')" = "Лабораторные работы, 7 класс" ] ||
    fail "Name[ru]=$(key 'Name\[ru\]'): the window's caption expected"
for k in Name GenericName Comment; do
    [ -n "$(key "$k")" ] || fail "no $k"
    [ -n "$(key "$k\[ru\]")" ] || fail "no $k[ru]"
    [ "$(key "$k")" != "$(key "$k\[ru\]")" ] || fail "$k[ru] is the English $k"
done
[ "$(key Exec)" = lab7 ] || fail "Exec=$(key Exec)"
[ "$(key Icon)" = lab7 ] || fail "Icon=$(key Icon)"
[ "$(key StartupWMClass)" = lab7 ] || fail "StartupWMClass=$(key StartupWMClass)"
[ "$(key Terminal)" = false ] || fail "Terminal=$(key Terminal)"
# The desktop menus' main categories: exactly one, so that the
# program is listed once.
main=""
for c in $(key Categories | tr ';' ' '); do
    case " AudioVideo Audio Video Development Education Game Graphics Network Office Science Settings System Utility " in
    *" $c "*) main="$main $c" ;;
    esac
done
[ "$main" = " Education" ] || fail "Categories=$(key Categories): main categories$main, Education alone expected"
case ";$(key Categories);" in *";Physics;"*) ;; *) fail "Categories=$(key Categories): Physics expected" ;; esac
ok "desktop entry valid: Name[ru]=$(key 'Name\[ru\]') Icon=lab7 StartupWMClass=lab7 Categories=$(key Categories)"

# The metainfo, alone and together with what it refers to, as strictly as
# the validator goes without the network.
meta="$prefix/share/metainfo/$id.metainfo.xml"
report=$(appstreamcli validate --pedantic --no-net --no-color "$meta" 2>&1) ||
    fail "appstreamcli validate --pedantic: $report"
printf '%s\n' "$report" | grep -q '^[EWIP]:' && fail "appstreamcli validate --pedantic: $report"
report=$(appstreamcli validate-tree --pedantic --no-net --no-color "$prefix" 2>&1) ||
    fail "appstreamcli validate-tree --pedantic: $report"
printf '%s\n' "$report" | grep -q '^[EWIP]:' && fail "appstreamcli validate-tree --pedantic: $report"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
    fail "the metainfo does not launch $id.desktop"
for text in '<project_license>GPL-3.0-or-later' '<name xml:lang="ru">' '<summary xml:lang="ru">' \
    '<content_rating type="oars-1.1"' '<binary>lab7</binary>' '<release version="'; do
    grep -qF "$text" "$meta" || fail "the metainfo lacks $text"
done
# The display it needs: a screen that can show 1600 x 900. Without side=
# a length is the screen's shorter side.
grep -q '<display_length compare="ge" side="longest">1600</display_length>' "$meta" &&
    grep -q '<display_length compare="ge" side="shortest">900</display_length>' "$meta" ||
    fail "the metainfo does not ask for a screen of 1600 x 900: $(grep display_length "$meta")"
release=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$meta" | head -n 1)
project=$(sed -n 's/^project(lab7 VERSION \([^ ]*\) .*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ "$release" = "$project" ] || fail "the metainfo's newest release is $release, the program is $project"
ok "metainfo valid (pedantic): GPL-3.0-or-later, Russian name and summary, release $release"

# The manual pages.
for page in man/man1/lab7.1 man/ru/man1/lab7.1; do
    report=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$prefix/share/$page" 2>&1 >/dev/null)
    [ -z "$report" ] || fail "$page: $report"
done
ok "manual pages format without a warning"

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
