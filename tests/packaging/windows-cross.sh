#!/bin/sh
# The Windows build's own parts, made with Debian's MinGW-w64 cross tools:
# the manifest's content, the resource script compiled by windres, the
# Windows-only sources compiled to object files, and the small programs that
# the wine tests run (the display-mode calls; the resources read back).
#
# Usage: windows-cross.sh SOURCE_DIR ART_DIR OUT_DIR QT_INCLUDE_DIRS
#   QT_INCLUDE_DIRS: Qt's header folders separated by "|". Debian has no Qt
#   for Windows; the Linux headers serve here, as the Windows code uses only
#   Qt's plain value types from them.
set -u
. "$(dirname "$0")/common.sh"
src=$1 art=$2 out=$3 qt=$4

CXX=x86_64-w64-mingw32-g++
WINDRES=x86_64-w64-mingw32-windres
need $CXX g++-mingw-w64-x86-64
need $WINDRES binutils-mingw-w64-x86-64
need iconv libc-bin

rm -rf "$out"
mkdir -p "$out" || fail "cannot create $out"
manifest="$src/app/lab7.manifest"

# --- the manifest -----------------------------------------------------------
iconv -f UTF-8 -t UTF-8 "$manifest" >/dev/null 2>&1 || fail "the manifest is not valid UTF-8"
head -n 1 "$manifest" | grep -q '^<?xml version="1.0" encoding="UTF-8"' ||
    fail "the manifest does not declare itself UTF-8 XML"
flat=$(tr '\n\t' '  ' <"$manifest" | tr -s ' ')
has() { printf '%s' "$flat" | grep -q -- "$1"; }
count() { printf '%s' "$flat" | grep -o -- "$1" | wc -l; }
# The program's own identity comes first, then the one dependency.
own=$(printf '%s' "$flat" | sed 's/<dependency>.*//')
dep=$(printf '%s' "$flat" | sed -n 's/.*<dependentAssembly>\(.*\)<\/dependentAssembly>.*/\1/p')
for attr in 'type="win32"' 'version="1.0.0.0"' 'processorArchitecture="\*"' 'name="[^"][^"]*"'; do
    printf '%s' "$own" | grep -q "<assemblyIdentity[^>]* $attr" ||
        fail "the program's assembly identity lacks $attr"
done
for attr in 'type="win32"' 'name="Microsoft.Windows.Common-Controls"' 'version="6.0.0.0"' \
    'processorArchitecture="\*"' 'publicKeyToken="6595b64144ccf1df"' 'language="\*"'; do
    printf '%s' "$dep" | grep -q "<assemblyIdentity[^>]* $attr" ||
        fail "the Common Controls dependency lacks $attr"
done
[ "$(count '<dependency>')" -eq 1 ] || fail "the manifest must name exactly one dependency"
[ "$(count '<assemblyIdentity')" -eq 2 ] || fail "the manifest must hold exactly two assembly identities"
for word in requestedExecutionLevel trustInfo dpiAware dpiAwareness; do
    ! has "$word" || fail "the manifest must not carry $word"
done
ok "manifest"

# --- the resource script ------------------------------------------------------
[ -f "$art/lab7.ico" ] || fail "the generated icon file $art/lab7.ico is missing"
$WINDRES -I "$art" -I "$src/app" -O coff "$src/app/lab7.rc" -o "$out/lab7-res.o" ||
    fail "windres cannot compile app/lab7.rc"
ok "windres app/lab7.rc"

# --- the Windows-only sources -------------------------------------------------
flags="-std=c++20 -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion -Werror"
qtflags=""
old_ifs=$IFS
IFS='|'
for d in $qt; do
    [ -n "$d" ] && qtflags="$qtflags -isystem $d"
done
IFS=$old_ifs
# Free of Qt: the record and the calls themselves.
# shellcheck disable=SC2086
$CXX $flags -I "$src" -c "$src/app/WindowsDisplayMode.cpp" -o "$out/WindowsDisplayMode.o" ||
    fail "app/WindowsDisplayMode.cpp does not compile for Windows"
# The display backend the program uses, with Qt's value types.
# shellcheck disable=SC2086
$CXX $flags -I "$src" $qtflags -c "$src/app/WindowsDisplay.cpp" -o "$out/WindowsDisplay.o" ||
    fail "app/WindowsDisplay.cpp does not compile for Windows"
# The program's own stand-in for the system's Direct3D 9 entry point.
# shellcheck disable=SC2086
$CXX $flags -c "$src/app/NoDirect3D.cpp" -o "$out/NoDirect3D.o" ||
    fail "app/NoDirect3D.cpp does not compile for Windows"
# Under the system's own (unmangled) name, or the toolkit would still call
# the system's.
x86_64-w64-mingw32-nm "$out/NoDirect3D.o" 2>/dev/null | grep -q ' T Direct3DCreate9$' ||
    fail "app/NoDirect3D.o does not define Direct3DCreate9"
x86_64-w64-mingw32-nm "$out/WindowsDisplayMode.o" 2>/dev/null | grep -q 'U __imp_ChangeDisplaySettingsA' ||
    fail "app/WindowsDisplayMode.o does not call ChangeDisplaySettingsA"
ok "Windows sources compile"

# --- the programs the wine tests run -------------------------------------------
# Built side by side: static linking takes a few seconds each.
here=$(dirname "$0")
# shellcheck disable=SC2086
$CXX $flags -O2 -static -I "$src" "$here/windows/DisplayModeCheck.cpp" "$src/app/WindowsDisplayMode.cpp" \
    -o "$out/displaymode-check.exe" 2>"$out/displaymode-check.log" &
p1=$!
# shellcheck disable=SC2086
$CXX $flags -O2 -static "$here/windows/ResourceCheck.cpp" "$out/lab7-res.o" -lgdi32 \
    -o "$out/resource-check.exe" 2>"$out/resource-check.log" &
p2=$!
# The same without the resources: what the system gives a program without them.
# shellcheck disable=SC2086
$CXX $flags -O2 -static "$here/windows/ResourceCheck.cpp" -lgdi32 \
    -o "$out/resource-check-plain.exe" 2>"$out/resource-check-plain.log" &
p3=$!
wait $p1 || fail "cannot build displaymode-check.exe: $(cat "$out/displaymode-check.log")"
wait $p2 || fail "cannot build resource-check.exe: $(cat "$out/resource-check.log")"
wait $p3 || fail "cannot build resource-check-plain.exe: $(cat "$out/resource-check-plain.log")"
ok "test programs built in $out"
exit 0
