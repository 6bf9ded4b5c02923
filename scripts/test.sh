#!/bin/sh
# Installs what is missing, builds lab7 with its tests and runs them all;
# then builds a second tree with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs the tests again there, LeakSanitizer
# checking every test program and every lab7 the real-display tests start
# as it exits. The tests of the real display start their own Xorg server
# (root needed); without root they are reported as skipped.
#
# Both passes run even when the first fails; at the end the failed ones are
# named and the status is 1.
#
# LAB7_BUILD_DIR and LAB7_SAN_BUILD_DIR name the two trees;
# LAB7_SANITIZER_PASS=0 leaves the second one out.
set -u
here=$(cd "$(dirname "$0")/.." && pwd)
build="${LAB7_BUILD_DIR:-$here/build-test}"
san_build="${LAB7_SAN_BUILD_DIR:-$here/build-test-san}"
jobs=$(nproc)
"$here/scripts/deps.sh" test || exit 1

# Both trees are optimised as the program is and carry line tables and
# function names only (-g1): enough for the checkers' reports and gdb's
# stacks to name every frame's file and line, inlined ones included, at a
# fraction of the compile and link time of the full debug information.
debug_info="-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG"

failed=""
first_pass() {
    cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$debug_info" -DBUILD_TESTING=ON >/dev/null &&
        cmake --build "$build" -j "$jobs" &&
        (cd "$build" && ctest --output-on-failure --timeout 900 -j "$jobs")
}
first_pass || failed="$failed first"

finish() {
    if [ -n "$failed" ]; then
        echo "lab7: failed pass(es):$failed" >&2
        exit 1
    fi
    echo "lab7: every pass succeeded"
    exit 0
}
[ "${LAB7_SANITIZER_PASS:-1}" = 0 ] && finish

# Any error stops the program that made it, with its stack; the platform's
# libraries' own allocations that the leak checker cannot follow are named
# in the suppression file. The build runs the picture generator under the
# same checkers.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:abort_on_error=0:print_stacktrace=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$here/tests/sanitizers/lsan.supp:print_suppressions=0"
# The packaging tests check what is shipped (the installed tree, the Debian
# package, the Windows build under wine), which is never built with the
# checkers; the first pass has run them.
sanitizer_pass() {
    cmake -S "$here" -B "$san_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$debug_info" -DBUILD_TESTING=ON \
        -DLAB7_SANITIZE=address,undefined >/dev/null &&
        cmake --build "$san_build" -j "$jobs" &&
        (cd "$san_build" && ctest --output-on-failure --timeout 900 -j "$jobs" -LE packaging)
}
sanitizer_pass || failed="$failed sanitizer"
finish
