#!/bin/sh
# Builds the Windows program on Debian 12 and packs it two ways:
#
#   OUT/lab7.exe           the program: one self-contained 64-bit GUI file
#   OUT/lab7-windows.zip   the portable form: lab7.exe, runs from anywhere,
#                          with the licence notices beside it
#   OUT/lab7-setup.exe     the installer (NSIS): Program Files, Start menu,
#                          the list of programs; "/S" for a silent install
#
# Usage: scripts/windows.sh [OUT]   (OUT defaults to build-windows/out)
#
# The static Qt and the C libraries for Windows come from
# scripts/windows-qt.sh (built once into a cache folder, see there). The
# pictures are drawn by the picture generator of a build for this machine
# (LAB7_HOST_ARTGEN names one; otherwise a small native tree is built), and
# the fonts built into the program are Debian's (LAB7_FONT_DIR, if set,
# names their folder).
#
# LAB7_WINDOWS_BUILD_DIR: the cross-build tree (default build-windows/tree).
# LAB7_JOBS: parallel jobs (default: every core).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build-windows/out}
tree=${LAB7_WINDOWS_BUILD_DIR:-$here/build-windows/tree}
jobs=${LAB7_JOBS:-$(nproc)}
triple=x86_64-w64-mingw32

say() { echo "windows: $*" >&2; }
die() { say "$*"; exit 1; }

"$here/scripts/deps.sh" build
if ! command -v makensis >/dev/null 2>&1; then
    [ "$(id -u)" -eq 0 ] || die "makensis is missing (Debian package nsis; run as root)"
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq \
        --no-install-recommends nsis >&2
fi

prefix=$("$here/scripts/windows-qt.sh" | tail -n 1)
[ -f "$prefix/.complete" ] || die "no Windows Qt in $prefix"

artgen=${LAB7_HOST_ARTGEN:-}
if [ -z "$artgen" ]; then
    host=$here/build-windows/host
    cmake -S "$here" -B "$host" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
    cmake --build "$host" -j "$jobs" --target lab7-artgen >&2
    artgen=$host/assets/lab7-artgen
fi
[ -x "$artgen" ] || die "no picture generator at $artgen"

# A tree configured against another Windows Qt (an earlier recipe's cache
# folder) keeps that folder's library paths in its cache: it is made anew.
if [ -f "$tree/CMakeCache.txt" ] && [ "$(cat "$tree/lab7-windows-qt" 2>/dev/null)" != "$prefix" ]; then
    say "the Windows Qt has changed: configuring $tree anew"
    rm -rf "$tree"
fi

export LAB7_WINDOWS_PREFIX="$prefix"
cmake -S "$here" -B "$tree" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$here/cmake/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DLAB7_HOST_ARTGEN="$artgen" ${LAB7_FONT_DIR:+-DLAB7_FONT_DIR="$LAB7_FONT_DIR"} >&2
echo "$prefix" >"$tree/lab7-windows-qt"
cmake --build "$tree" -j "$jobs" --target lab7 >&2

mkdir -p "$out"
rm -f "$out/lab7.exe" "$out/lab7-windows.zip" "$out/lab7-setup.exe" \
    "$out/LICENSE.txt" "$out/fonts-copyright.txt" "$out/OFL-1.1.txt"
$triple-strip -o "$out/lab7.exe" "$tree/lab7.exe"

# Only the system's own DLLs may be imported.
imports=$($triple-objdump -p "$out/lab7.exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
for dll in $imports; do
    case $(echo "$dll" | tr 'A-Z' 'a-z') in
    libgcc* | libstdc* | libwinpthread* | qt6* | *jpeg* | *gif* | *zlib* | *png* | *freetype*)
        die "lab7.exe imports $dll" ;;
    esac
done

# The licences go with the program in both forms: the program's own (GPL)
# and the built-in fonts' notice and licence (OFL).
notices="LICENSE.txt fonts-copyright.txt OFL-1.1.txt"
cp "$here/LICENSE" "$out/LICENSE.txt"
cp "$here/assets/fonts-copyright.txt" "$out/fonts-copyright.txt"
cp "$here/LICENSES/OFL-1.1.txt" "$out/OFL-1.1.txt"
# shellcheck disable=SC2086
(cd "$out" && cmake -E tar cf lab7-windows.zip --format=zip lab7.exe $notices)

version=$(sed -n 's/^project(lab7 VERSION \([0-9.]*\).*/\1/p' "$here/CMakeLists.txt")
size_kb=$((($(stat -c %s "$out/lab7.exe") + 1023) / 1024))
makensis -V2 -INPUTCHARSET UTF8 \
    -DEXE="$out/lab7.exe" -DNOTICES="$out" -DICON="$tree/assets/art/lab7.ico" \
    -DVERSION="$version" -DSIZE_KB="$size_kb" -DOUTFILE="$out/lab7-setup.exe" \
    "$here/packaging/windows/lab7.nsi" >&2

say "made $out/lab7.exe, $out/lab7-windows.zip, $out/lab7-setup.exe"
