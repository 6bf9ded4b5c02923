#!/bin/sh
# Installs the Debian packages that building, running and testing lab7 need.
# Safe to run again: only what is missing is installed.
set -eu

here=$(cd "$(dirname "$0")/.." && pwd)

# The build packages are the Build-Depends of debian/control, one list for
# the Debian package and for every other build, with build-essential (the
# compiler and make), which Debian takes for granted. Versions, architecture
# and profile restrictions are dropped and the first of alternatives taken;
# debhelper-compat is provided by the debhelper package.
build_depends() {
  awk '/^$/ { exit }
       /^Build-Depends:/ { on = 1; sub(/^Build-Depends:/, ""); print; next }
       on && /^[ \t]/ { print; next }
       { on = 0 }' "$here/debian/control" |
    tr ',' '\n' | sed -e 's/|.*//' -e 's/[[(<].*//' -e 's/[[:space:]]//g' |
    sed -e '/^$/d' -e 's/^debhelper-compat$/debhelper/'
}
BUILD_PKGS="build-essential $(build_depends | tr '\n' ' ')"

# fonts-dejavu-core: openbox draws its captions in DejaVu, and the height of
# the frame it puts round the window follows the caption's font.
# fonts-liberation: the Liberation 1 faces, which the built-in Liberation 2
# faces must override in the font test.
# qt6-wayland: the tests show that the program uses X11 also where the
# toolkit could start on Wayland; weston and xwayland: a Wayland desktop.
# lintian: the Debian package's check; reuse: the licences' check, with git,
# through which it lints only the project's own files (not the build trees).
# dbus-daemon, dbus-bin, at-spi2-core, python3-pyatspi: a session bus, the
# accessibility bus with its registry, and the AT-SPI client that reads and
# works the program as a screen reader does.
# gdb: a real-display test prints the stacks of a program that does not end.
# libxtst-dev: the benchmark clicks on the programs' windows (XTest) to time the
# animation on the screen.
TEST_PKGS="fonts-dejavu-core fonts-liberation qt6-wayland gdb weston xwayland reuse git libxdamage-dev libxtst-dev xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils xdotool openbox x11-utils imagemagick xauth desktop-file-utils appstream dpkg-dev lintian man-db g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine64 dbus-daemon dbus-bin at-spi2-core python3-pyatspi"

case "${1:-build}" in
  build) PKGS="$BUILD_PKGS" ;;
  test) PKGS="$BUILD_PKGS $TEST_PKGS" ;;
  list-build) printf '%s\n' $BUILD_PKGS; exit 0 ;;
  *) echo "usage: $0 [build|test|list-build]" >&2; exit 2 ;;
esac

missing=""
for p in $PKGS; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done
[ -z "$missing" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then SUDO="sudo"; else
    echo "lab7: missing packages:$missing (run as root or install sudo)" >&2; exit 1
  fi
fi
export DEBIAN_FRONTEND=noninteractive
# Other installs on this machine may hold the package manager's lock: wait
# for it rather than fail.
apt="apt-get -o DPkg::Lock::Timeout=600"
$SUDO $apt update -qq
# shellcheck disable=SC2086
$SUDO $apt install -y -qq --no-install-recommends $missing
