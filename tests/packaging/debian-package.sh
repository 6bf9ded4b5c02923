#!/bin/sh
# The Debian package: built with CPack, its control data and contents
# checked, installed with apt on this machine, the installed /usr/bin/lab7
# started on an Xorg dummy server with a window manager (its window seen,
# its class, caption and icon read, every shared library it loaded owned by
# a package its dependencies bring in), closed with Alt+F4, and the package
# purged again.
#
# Usage: debian-package.sh SOURCE_DIR BUILD_DIR
set -u
. "$(dirname "$0")/common.sh"
src=$1 build=$2
xorg="$src/scripts/xorg-dummy.sh"
need_root "installing a package with apt"
need apt-get apt
need dpkg-shlibdeps dpkg-dev
need cpack cmake
need xdotool xdotool
need xprop x11-utils
need xwininfo x11-utils
need xrandr x11-xserver-utils

# The package is installed machine-wide: one run of this test at a time on
# this machine, from any build tree; apt waits for other installs.
need flock util-linux
exec 9>/tmp/lab7-debian-package.lock
flock 9
apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }

installed() { dpkg-query -W -f='${Status}' lab7 2>/dev/null | grep -q 'ok installed$'; }
if installed; then
    skip "a lab7 package is installed already; this test leaves it alone"
fi

work=$(pwd)/debian-package
rm -rf "$work"
mkdir -p "$work"

# --- build and inspect ---------------------------------------------------------
(cd "$build" && cpack -G DEB -B "$work/cpack") >"$work/cpack.log" 2>&1 ||
    fail "cpack failed: $(tail -20 "$work/cpack.log")"
deb=$(ls "$work"/cpack/lab7_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "cpack made no lab7_*.deb"
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = lab7 ] || fail "Package: $(field Package)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
depends=$(field Depends)
for p in libqt6core6 libqt6gui6 libqt6widgets6 libgif7 libjpeg62-turbo libx11-6 libxrandr2 libc6 libstdc++6; do
    printf '%s' ", $depends," | grep -q ", $p[ ,(]" || fail "Depends lacks $p: $depends"
done
printf '%s' "$depends" | grep -q 'fonts-liberation' &&
    fail "Depends names fonts-liberation, but the program carries its fonts: $depends"
printf '%s' "$depends" | grep -q -- '-dev' && fail "Depends names a development package: $depends"
ok "Depends: $depends"

contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\./|/|' | grep -v '/$' | sort)
want="/usr/bin/lab7
/usr/share/applications/lab7.desktop
/usr/share/icons/hicolor/128x128/apps/lab7.png
/usr/share/icons/hicolor/256x256/apps/lab7.png
/usr/share/icons/hicolor/32x32/apps/lab7.png
/usr/share/icons/hicolor/48x48/apps/lab7.png
/usr/share/icons/hicolor/64x64/apps/lab7.png
/usr/share/metainfo/org.lab7.lab7.metainfo.xml"
[ "$contents" = "$want" ] || fail "package contents:
$contents"
ok "contents: program, desktop entry, metainfo, icons"

# --- install and run -------------------------------------------------------------
display=""
pid=""
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$display" ] && "$xorg" stop "$display"
    if installed; then
        apt_get purge -y -q lab7 >>"$work/apt.log" 2>&1 ||
            echo "could not purge lab7 (see $work/apt.log)" >&2
    fi
}
trap cleanup EXIT
trap 'exit 1' HUP INT TERM

apt_get install -y -q --no-install-recommends "$deb" >"$work/apt.log" 2>&1 ||
    fail "apt-get install: $(tail -20 "$work/apt.log")"
installed || fail "lab7 is not installed after apt-get"
[ -x /usr/bin/lab7 ] || fail "no /usr/bin/lab7 after the install"
ok "installed with apt"

display=$("$xorg" start auto normal 9>&-) || exit $?
"$xorg" wm "$display" 9>&-
rc=$?
[ $rc -eq 0 ] || { [ $rc -eq $SKIP ] && exit $SKIP; fail "no window manager on $display"; }
before=$(screen_size "$display")
DISPLAY=$display /usr/bin/lab7 >"$work/lab7.out" 2>&1 9>&- &
pid=$!

found() { window=$(xdotool search --onlyvisible --class '^lab7$' 2>/dev/null | head -n 1) && [ -n "$window" ]; }
DISPLAY=$display
export DISPLAY
wait_for 200 found || fail "no window of class lab7 within 20 s: $(cat "$work/lab7.out")"
viewable() { xwininfo -id "$window" 2>/dev/null | grep -q 'Map State: IsViewable'; }
wait_for 100 viewable || fail "the window $window is not shown: $(xwininfo -id "$window")"
ok "window $window shown: $(xwininfo -id "$window" | sed -n 's/.*-geometry //p')"

class=$(xprop -id "$window" WM_CLASS | sed 's/^[^=]*= //')
[ "$class" = '"lab7", "lab7"' ] || fail "WM_CLASS is $class; the desktop entry's StartupWMClass is lab7"
caption=$(xprop -id "$window" _NET_WM_NAME | sed 's/^[^=]*= //')
[ "$caption" = '"Лабораторные работы, 7 класс"' ] || fail "the window's caption is $caption"
icon=$(xprop -id "$window" _NET_WM_ICON | head -n 1)
printf '%s' "$icon" | grep -q 'Icon (32 x 32)' || fail "the window has no 32 x 32 icon: $icon"
ok "class lab7, caption and 32x32 icon set"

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

"$xorg" stop "$display"
display=""
apt_get purge -y -q lab7 >>"$work/apt.log" 2>&1 || fail "apt-get purge failed"
installed && fail "lab7 still installed after the purge"
[ -e /usr/bin/lab7 ] && fail "/usr/bin/lab7 is left after the purge"
ok "purged"
exit 0
