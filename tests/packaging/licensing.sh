#!/bin/sh
# SPDX-FileCopyrightText: 2026 lab7 maintainers
# SPDX-License-Identifier: GPL-3.0-or-later
# The licences: every file of the source has its licence and copyright stated
# (REUSE: SPDX headers, or .reuse/dep5 for the files that cannot carry one),
# every licence named has its text in LICENSES/, LICENSE is the program's
# licence, and the Debian copyright file and the metainfo name the same.
#
# Usage: licensing.sh SOURCE_DIR
set -u
. "$(dirname "$0")/common.sh"
src=$1
need reuse reuse
# Without git, reuse would lint every file under the source, the build trees
# (and the files tests are making there) as well.
need git git
[ -e "$src/.git" ] || skip "$src is not a git checkout (reuse lints only the files git tracks)"

report=$(reuse --root "$src" lint 2>&1) || fail "reuse lint:
$report"
ok "reuse lint: $(printf '%s\n' "$report" | grep -i 'files with license information')"

cmp -s "$src/LICENSE" "$src/LICENSES/GPL-3.0-or-later.txt" ||
    fail "LICENSE is not the text of LICENSES/GPL-3.0-or-later.txt"
head -n 1 "$src/LICENSE" | grep -q 'GNU GENERAL PUBLIC LICENSE' || fail "LICENSE is not the GPL"
grep -q '<project_license>GPL-3.0-or-later AND OFL-1.1</project_license>' \
    "$src/packaging/org.lab7.lab7.metainfo.xml" || fail "the metainfo's project_license differs"
for license in GPL-3+ CC0-1.0 OFL-1.1; do
    grep -q "^License: $license\$" "$src/debian/copyright" || fail "debian/copyright has no $license paragraph"
done
ok "LICENSE, LICENSES/, debian/copyright and the metainfo agree: GPL-3.0-or-later, fonts OFL-1.1"
exit 0
