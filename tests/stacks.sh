# Sourced by the test scripts (each one folder below tests/).
# stacks PID: every thread's stack of a program that did not end, on stderr
# for the test's log.
stacks() {
    if command -v gdb >/dev/null 2>&1; then
        echo "-- the stacks of $1:" >&2
        gdb -p "$1" -batch -nx -ex "set pagination off" -ex "thread apply all bt" </dev/null 2>&1 |
            grep -e '^Thread' -e '^#' >&2
    else
        echo "-- no stacks of $1: gdb is not installed" >&2
    fi
}
