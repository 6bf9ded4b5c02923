#!/bin/sh
# The Debian package, made as a Debian maintainer makes it: dpkg-buildpackage
# on a copy of the source with debian/, lintian --pedantic on the result (an
# error or a warning fails the test; what else lintian says is printed), its
# control data, contents, copyright file and manual pages checked; then
# installed with apt on this machine, started from its desktop entry's Exec
# line on an Xorg dummy server with a window manager (its window seen, its
# class, caption and icon read, every shared library it loaded owned by a
# package its dependencies bring in), closed with Alt+F4, and purged, with
# none of its files left behind.
#
# Usage: debian-package.sh SOURCE_DIR
set -u
. "$(dirname "$0")/common.sh"
src=$1
xorg="$src/scripts/xorg-dummy.sh"
need_root "installing a package with apt"
need apt-get apt
need dpkg-buildpackage dpkg-dev
need dh debhelper
need lintian lintian
need man man-db
need flock util-linux
need xdotool xdotool
need xprop x11-utils
need xwininfo x11-utils
need xrandr x11-xserver-utils

work=$(pwd)/debian-package
rm -rf "$work"
mkdir -p "$work/src"

# --- build -----------------------------------------------------------------------
# A copy of the source without the build trees in it (any folder with a
# CMakeCache.txt) and without what an earlier package build left in debian/.
excludes=""
for d in "$src"/*/; do
    [ -f "$d/CMakeCache.txt" ] && excludes="$excludes --exclude=./$(basename "$d")"
done
# shellcheck disable=SC2086
tar -C "$src" --exclude=./.git --exclude='./obj-*' --exclude=./debian/lab7 \
    --exclude=./debian/.debhelper --exclude=./debian/tmp --exclude=./debian/files \
    --exclude='./debian/*.substvars' --exclude=./debian/debhelper-build-stamp $excludes \
    -cf - . | tar -C "$work/src" -xf - || fail "cannot copy the source"
(cd "$work/src" && DEB_BUILD_OPTIONS="parallel=$(nproc)" dpkg-buildpackage -us -uc -b) \
    >"$work/build.log" 2>&1 || fail "dpkg-buildpackage failed: $(tail -30 "$work/build.log")"
version=$(dpkg-parsechangelog -l "$src/debian/changelog" -S Version)
arch=$(dpkg --print-architecture)
deb="$work/lab7_${version}_${arch}.deb"
changes="$work/lab7_${version}_${arch}.changes"
[ -f "$deb" ] && [ -f "$changes" ] || fail "dpkg-buildpackage made no $deb: $(ls "$work")"
ok "built $(basename "$deb") with dpkg-buildpackage"

# The distribution's hardening flags reached every compile and link.
grep -q -- '-D_FORTIFY_SOURCE=2' "$work/build.log" || fail "the build had no _FORTIFY_SOURCE"
grep -q -- '-Wl,-z,now' "$work/build.log" || fail "the build had no -z now (bindnow)"

# --- lintian ---------------------------------------------------------------------
lintian --pedantic --info --display-experimental --tag-display-limit 0 "$changes" \
    >"$work/lintian.log" 2>&1
grep -v '^running with root privileges' "$work/lintian.log" >"$work/lintian.tags"
grep -E '^(E|W): ' "$work/lintian.tags" && fail "lintian reports errors or warnings (above)"
grep -q . "$work/lintian.tags" && sed 's/^/lintian: /' "$work/lintian.tags"
ok "lintian --pedantic: no error, no warning"

# --- control data and contents -----------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lab7 ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
field Maintainer | grep -q 'example\.org' && fail "Maintainer is a placeholder: $(field Maintainer)"
depends=$(field Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libgif7 libjpeg62-turbo libx11-6 libxrandr2 libc6 libstdc++6; do
    printf '%s' ", $depends," | grep -q ", $p[ ,(]" || fail "Depends lacks $p: $depends"
done
printf '%s' "$depends" | grep -q 'fonts-liberation' &&
    fail "Depends names fonts-liberation, but the program carries its fonts: $depends"
printf '%s' "$depends" | grep -q -- '-dev' && fail "Depends names a development package: $depends"
fonts=$(dpkg-query -W -f='${source:Package} (= ${source:Version})' fonts-liberation2)
[ "$(field Built-Using)" = "$fonts" ] ||
    fail "Built-Using: '$(field Built-Using)', expected the built-in fonts' package $fonts"
ok "Depends: $depends; Built-Using: $fonts"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort)
want="/usr/bin/lab7
/usr/share/applications/org.lab7.lab7.desktop
/usr/share/doc/lab7/changelog.gz
/usr/share/doc/lab7/copyright
/usr/share/icons/hicolor/128x128/apps/lab7.png
/usr/share/icons/hicolor/256x256/apps/lab7.png
/usr/share/icons/hicolor/32x32/apps/lab7.png
/usr/share/icons/hicolor/48x48/apps/lab7.png
/usr/share/icons/hicolor/64x64/apps/lab7.png
/usr/share/man/man1/lab7.1.gz
/usr/share/man/ru/man1/lab7.1.gz
/usr/share/metainfo/org.lab7.lab7.metainfo.xml"
[ "$contents" = "$want" ] || fail "package contents:
$contents
expected:
$want"
ok "contents: program, desktop entry, metainfo, icons, manual pages, copyright, changelog"

# The copyright file: machine-readable, the program's licence and the
# licence of the fonts built into it, with their files named.
unpacked="$work/unpacked"
dpkg-deb -x "$deb" "$unpacked"
copyright="$unpacked/usr/share/doc/lab7/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "the copyright file is not in the machine-readable format: $(head -n 1 "$copyright")"
for text in 'License: GPL-3+' 'License: OFL-1.1' 'SIL OPEN FONT LICENSE Version 1.1' \
    LiberationSans-Regular.ttf LiberationSans-Bold.ttf LiberationSerif-BoldItalic.ttf fonts-liberation2; do
    grep -qF "$text" "$copyright" || fail "the copyright file does not say '$text'"
done
ok "copyright: GPL-3+ for the program, OFL-1.1 for its three built-in font files"

# The manual page, in English and in Russian: what the program does to the
# screen, and that it takes no options.
page() { MANWIDTH=200 LC_ALL=C.UTF-8 man -l "$1" 2>"$work/man.err" | tr -s ' \n' '  '; }
en=$(page "$unpacked/usr/share/man/man1/lab7.1.gz")
ru=$(page "$unpacked/usr/share/man/ru/man1/lab7.1.gz")
for text in 'lab7 - virtual laboratory work' '1600×900' 'sets the previous resolution back' 'takes no options'; do
    printf '%s' "$en" | grep -qF "$text" || fail "lab7(1) does not say '$text': $en"
done
for text in 'lab7 - виртуальная лабораторная работа' '1600×900' 'возвращает прежнее разрешение' 'не принимает ни параметров'; do
    printf '%s' "$ru" | grep -qF "$text" || fail "lab7(1) in Russian does not say '$text': $ru"
done
ok "lab7(1) in English and Russian"

# --- install and run -------------------------------------------------------------
# The package is installed machine-wide: one install at a time on this
# machine, from any build tree, held until the package is purged again; apt
# waits for other installs. Programs started here do not inherit the lock.
exec 9>/tmp/lab7-debian-package.lock
flock 9
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" 9>&-; }

installed() { dpkg-query -W -f='${Status}' lab7 2>/dev/null | grep -q 'ok installed$'; }
if installed; then
    skip "a lab7 package is installed already; this test leaves it alone"
fi

display=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$display" ] && "$xorg" stop "$display" 9>&-
    if dpkg-query -W -f='${Status}' lab7 2>/dev/null | grep -qv 'not-installed$'; then
        apt_get purge -y -q lab7 >>"$work/apt.log" 2>&1 ||
            echo "could not purge lab7 (see $work/apt.log)" >&2
    fi
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

apt_get install -y -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt-get install: $(tail -20 "$work/apt.log")"
installed || fail "lab7 is not installed after apt-get"
ok "installed with apt"

# The command the desktop starts: the entry's Exec line, field codes dropped.
entry=/usr/share/applications/org.lab7.lab7.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[fFuUdDnNickvm]//g')
[ -n "$exec_line" ] || fail "$entry has no Exec line"
[ "$(command -v "${exec_line%% *}")" = /usr/bin/lab7 ] ||
    fail "the Exec line '$exec_line' does not start /usr/bin/lab7 (PATH=$PATH)"

display=$("$xorg" start auto normal 9>&-) || exit $?
"$xorg" wm "$display" 9>&-
rc=$?
[ $rc -eq 0 ] || { [ $rc -eq $SKIP ] && exit $SKIP; fail "no window manager on $display"; }
before=$(screen_size "$display")
# shellcheck disable=SC2086
DISPLAY=$display $exec_line >"$work/lab7.out" 2>&1 9>&- &
pid=$!

found() { window=$(xdotool search --onlyvisible --class '^lab7$' 2>/dev/null | head -n 1) && [ -n "$window" ]; }
DISPLAY=$display
export DISPLAY
wait_for 200 found || fail "no window of class lab7 within 20 s: $(cat "$work/lab7.out")"
viewable() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }
wait_for 100 viewable || fail "the window $window is not shown: $(xwininfo -id "$window")"
ok "started as '$exec_line' from the desktop entry; window $window shown: $(xwininfo -id "$window" | sed -n 's/.*-geometry //p')"

class=$(xprop -id "$window" WM_CLASS | sed 's/^[^=]*= //')
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$class" = "\"lab7\", \"$wm_class\"" ] || fail "WM_CLASS is $class; the desktop entry's StartupWMClass is $wm_class"
caption=$(LC_ALL=C.UTF-8 xprop -id "$window" _NET_WM_NAME | sed 's/^[^=]*= //')
[ "$caption" = '"Лабораторные работы, 7 класс"' ] || fail "the window's caption is $caption"
icon=$(xprop -id "$window" _NET_WM_ICON | head -n 1)
printf '%s' "$icon" | grep -q 'Icon (32 x 32)' || fail "the window has no 32 x 32 icon: $icon"
ok "class lab7 (the entry's StartupWMClass), caption and 32x32 icon set"

during=$(screen_size "$display")
[ "$during" = 1600x900 ] || fail "while running the screen is $during, expected 1600x900"

# Every shared library that the program and the Qt plugins it loaded link
# to belongs to a package that installing lab7 brings in, so the package
# installs and runs on a system without them. (Libraries that Qt opens only
# when they happen to be there, such as libXcursor, are not needed.)
closure=$(apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances lab7 | grep -v '^ ' | sed 's/:.*//' | sort -u)
plugins=$(awk '$6 ~ /\/qt6\/plugins\/.*\.so$/ {print $6}' "/proc/$pid/maps" | sort -u)
printf '%s\n' "$plugins" | grep -q '/platforms/libqxcb\.so$' || fail "the xcb platform plugin is not loaded: $plugins"
libs=$(for file in /usr/bin/lab7 $plugins; do
    echo "$file"
    ldd "$file" | awk '$2 == "=>" && $3 ~ /^\// {print $3} $1 ~ /^\// {print $1}'
done | sort -u)
# One look-up for all: each file by its own name, its real name, and the
# other name a usr-merged system may know it by.
names=$(for lib in $libs; do
    for n in "$lib" "$(readlink -f "$lib")"; do
        echo "$n"
        case "$n" in /usr/lib/*) echo "${n#/usr}" ;; /lib/*) echo "/usr$n" ;; esac
    done
done | sort -u)
# shellcheck disable=SC2086
owners=$(dpkg -S $names 2>/dev/null)
owner_of() {
    printf '%s\n' "$owners" | awk -v f="$1" -F': ' '$2 == f {sub(/:.*/, "", $1); sub(/,.*/, "", $1); print $1; exit}'
}
missing=""
checked=0
for lib in $libs; do
    real=$(readlink -f "$lib")
    owner=""
    for n in "$lib" "$real" "${lib#/usr}" "/usr$lib" "${real#/usr}" "/usr$real"; do
        [ -n "$owner" ] || owner=$(owner_of "$n")
    done
    checked=$((checked + 1))
    if [ -z "$owner" ]; then
        missing="$missing $lib(no package)"
    elif ! printf '%s\n' "$closure" | grep -qx "$owner"; then
        missing="$missing $lib($owner)"
    fi
done
[ -z "$missing" ] || fail "libraries that lab7's dependencies do not bring in:$missing"
ok "$checked libraries of the program and its plugins ($(printf '%s\n' "$plugins" | wc -l) plugins) come with its dependencies"

# Close it as a user does: Alt+F4 through the window manager.
xdotool windowactivate "$window" >/dev/null 2>&1
active() { [ "$(($(xdotool getactivewindow 2>/dev/null || echo 0)))" = "$((window))" ]; }
wait_for 100 active || fail "openbox did not activate the window $window"
xdotool key --clearmodifiers alt+F4
ended() { ! kill -0 "$pid" 2>/dev/null; }
wait_for 100 ended || { stacks "$pid"; fail "lab7 still runs 10 s after Alt+F4"; }
wait "$pid"
status=$?
pid=""
[ $status -eq 0 ] || fail "lab7 ended with status $status: $(cat "$work/lab7.out")"
after=$(screen_size "$display")
[ "$after" = "$before" ] || fail "after the end the screen is $after, expected $before"
ok "closed with Alt+F4: status 0, screen back to $after"

"$xorg" stop "$display" 9>&-
display=""
apt_get purge -y -q lab7 >>"$work/apt.log" 2>&1 || fail "apt-get purge failed"
state=$(dpkg-query -W -f='${Status}' lab7 2>/dev/null)
case "$state" in
"" | *not-installed) ;;
*) fail "lab7 is '$state' after the purge" ;;
esac
left=""
for f in $contents /usr/share/doc/lab7; do
    [ -e "$f" ] && left="$left $f"
done
[ -z "$left" ] || fail "left after the purge:$left"
ok "purged: none of its $(printf '%s\n' $contents | wc -l) files left"
exit 0
