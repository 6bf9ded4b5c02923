#!/bin/sh
# Installs what is missing, builds lab7 with its tests and runs them all.
# The tests of the real display start their own Xorg server (root needed);
# without root they are reported as skipped.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build="${LAB7_BUILD_DIR:-$here/build-test}"
"$here/scripts/deps.sh" test
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure --timeout 900 -j "$(nproc)"
