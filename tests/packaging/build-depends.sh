#!/bin/sh
# SPDX-FileCopyrightText: 2026 lab7 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# One list of build packages: scripts/deps.sh installs exactly the
# Build-Depends of debian/control (read by dpkg's own parser here) and
# build-essential, and everything in it is installed on this machine, as
# dpkg-checkbuilddeps, which dpkg-buildpackage runs first, sees it.
#
# Usage: build-depends.sh SOURCE_DIR
set -u
. "$(dirname "$0")/common.sh"
src=$1
need perl perl
need dpkg-checkbuilddeps dpkg-dev
perl -MDpkg::Deps -e 1 2>/dev/null || skip "perl's Dpkg modules are missing (package libdpkg-perl)"

# The first package of every Build-Depends entry, as dpkg parses the field.
control=$(perl -MDpkg::Control::Info -MDpkg::Deps -e '
    my $source = Dpkg::Control::Info->new($ARGV[0])->get_source();
    my $deps = deps_parse($source->{"Build-Depends"}, build_dep => 1, reduce_restrictions => 1)
        or die "cannot parse Build-Depends\n";
    for my $dep ($deps->get_deps()) {
        my ($first) = $dep->isa("Dpkg::Deps::OR") ? $dep->get_deps() : ($dep);
        print $first->{package}, "\n";
    }' "$src/debian/control") || fail "dpkg cannot read debian/control's Build-Depends"
listed=$(sh "$src/scripts/deps.sh" list-build) || fail "deps.sh list-build failed"

# debhelper-compat is a name the debhelper package provides.
expected=$(printf '%s\n' build-essential $control | sed 's/^debhelper-compat$/debhelper/' | sort)
got=$(printf '%s\n' $listed | sort)
[ "$got" = "$expected" ] || fail "deps.sh's build packages:
$got
Build-Depends of debian/control and build-essential:
$expected"
if printf '%s\n' $control | grep -qx debhelper-compat; then
    dpkg-query -W -f='${Provides}\n' debhelper 2>/dev/null | grep -q 'debhelper-compat' ||
        fail "debhelper does not provide debhelper-compat here"
fi
ok "deps.sh installs the $(printf '%s\n' $listed | wc -l) build packages: $(echo $listed)"

report=$(cd "$src" && dpkg-checkbuilddeps 2>&1) || fail "dpkg-checkbuilddeps: $report"
ok "dpkg-checkbuilddeps: every build dependency is installed"

# The fonts built into the program come from the package named there.
font_dir=$(sed -n 's/^set(LAB7_FONT_DIR \([^ ]*\) CACHE.*/\1/p' "$src/CMakeLists.txt")
[ -n "$font_dir" ] || fail "no LAB7_FONT_DIR in CMakeLists.txt"
owner=$(dpkg -S "$font_dir/LiberationSans-Regular.ttf" 2>/dev/null | sed 's/:.*//')
printf '%s\n' $control | grep -qx "$owner" ||
    fail "the built-in fonts in $font_dir come from '$owner', which Build-Depends does not name"
ok "the built-in fonts ($font_dir) come from $owner, a build dependency"
exit 0
