#!/bin/sh
# The installer under wine: "lab7-setup.exe /S" installs lab7.exe (the very
# file of the portable zip) under Program Files with its uninstaller, the
# Start-menu entry "Лабораторные работы, 7 класс" pointing at it and the
# entry in the list of programs; the installed program starts, shows its
# window and closes with status 0; "uninstall.exe /S" then removes every
# file, the Start-menu entry and the registry key it made.
. "$(dirname "$0")/../x11/lib.sh"
# wine names its files on the Linux side in the locale's character set: in
# the C locale the Start-menu entry's Cyrillic name would not be the UTF-8
# name looked for below. A desktop's locale is UTF-8; so is the test's.
export LC_ALL=C.UTF-8

[ -n "$lab7_wine" ] || fail "LAB7 must name lab7.exe"
: "${LAB7_WINDOWS_OUT:?LAB7_WINDOWS_OUT must name the folder of lab7-setup.exe}"
setup=$LAB7_WINDOWS_OUT/lab7-setup.exe
zip=$LAB7_WINDOWS_OUT/lab7-windows.zip
[ -f "$setup" ] || fail "no $setup"

key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\lab7'
title='Лабораторные работы, 7 класс'

x11_start normal
wine_begin
wine_keep=yes
dir="$wine_prefix/drive_c/Program Files/lab7"
link="$wine_prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/$title.lnk"

# reg_value NAME: the value of the uninstall entry as the stopped wine
# server saved it to the prefix's registry file (strings quoted, with wine's
# escapes: \xHHH for a letter beyond ASCII), or nothing.
reg_value() {
    awk -v n="\"$1\"" '
        $0 == "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\lab7]" || index($0, "[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\lab7] ") == 1 { inside = 1; next }
        /^\[/ { inside = 0 }
        inside && index($0, n "=") == 1 { print substr($0, length(n) + 2); exit }' "$wine_prefix/system.reg"
}

# The portable zip holds the one program file and the licence notices.
rm -rf "$out_dir/unzipped"
mkdir -p "$out_dir/unzipped"
(cd "$out_dir/unzipped" && cmake -E tar xf "$zip") || fail "cannot unpack $zip"
[ "$(LC_ALL=C ls -A "$out_dir/unzipped" | tr '\n' ' ')" = "LICENSE.txt OFL-1.1.txt fonts-copyright.txt lab7.exe " ] || fail "the zip holds: $(ls -A "$out_dir/unzipped" | tr '\n' ' ')"
cmp -s "$out_dir/unzipped/lab7.exe" "$LAB7" || fail "the zip's lab7.exe is not the program"

wine_do "$setup" /S || fail "the silent install failed"
wine_stop
[ -f "$dir/lab7.exe" ] || fail "no $dir/lab7.exe"
cmp -s "$dir/lab7.exe" "$LAB7" || fail "the installed lab7.exe is not the program"
[ -f "$dir/uninstall.exe" ] || fail "no uninstaller"
[ "$(LC_ALL=C ls "$dir" | tr '\n' ' ')" = "LICENSE.txt OFL-1.1.txt fonts-copyright.txt lab7.exe uninstall.exe " ] || fail "installed: $(ls "$dir")"
note "installed: $(ls "$dir" | tr '\n' ' ')"

[ -f "$link" ] || fail "no Start-menu entry \"$title\""
# The shortcut names its target in the link's own path fields.
target=$(strings -a "$link"; strings -a -e l "$link")
case "$target" in
*'C:\Program Files\lab7\lab7.exe'*) ;;
*) fail "the Start-menu entry does not point at the program: $(echo "$target" | tr '\n' ' ')" ;;
esac
note "Start-menu entry \"$title\" -> C:\\Program Files\\lab7\\lab7.exe"

# The title in wine's escapes.
title_escaped='"\x41b\x430\x431\x43e\x440\x430\x442\x43e\x440\x43d\x44b\x435 \x440\x430\x431\x43e\x442\x44b, 7 \x43a\x43b\x430\x441\x441"'
[ "$(reg_value DisplayName)" = "$title_escaped" ] || fail "DisplayName: $(reg_value DisplayName)"
[ "$(reg_value UninstallString)" = '"\"C:\\Program Files\\lab7\\uninstall.exe\""' ] ||
    fail "UninstallString: $(reg_value UninstallString)"
[ "$(reg_value QuietUninstallString)" = '"\"C:\\Program Files\\lab7\\uninstall.exe\" /S"' ] ||
    fail "QuietUninstallString: $(reg_value QuietUninstallString)"
note "the list of programs names \"$title\""

# The installed program, in the same prefix.
LAB7="$dir/lab7.exe"
lab7_start
lab7_window
expect_outer "$win" 190 35
"$X11PROBE" delete "$win"
lab7_expect_exit0 30
note "the installed program started and closed"

# The uninstaller copies itself away and runs from there: the prefix's
# server ends once every process of it, the copy too, has ended.
wine_do "$dir/uninstall.exe" /S || fail "the silent uninstall failed"
WINEPREFIX=$wine_prefix "$WINESERVER" -w
[ ! -e "$dir" ] || fail "left behind: $(ls -A "$dir")"
[ ! -e "$link" ] || fail "the Start-menu entry is left"
wine_stop
[ -z "$(reg_value DisplayName)" ] || fail "the registry key $key is left"
note "uninstalled: no file, no Start-menu entry, no registry key left"
