#!/bin/sh
# The benchmark's table of the Windows program under wine, beside the Linux
# program, made once quickly (--smoke) on a server of its own: it keeps
# that part of the benchmark working. No figure is looked at, only that
# every row was measured and printed.
#   benchmark.sh BENCHMARK LINUX_PROGRAM BARE_WINDOW PAUSEPROBE
. "$(dirname "$0")/../x11/lib.sh"

[ $# -eq 4 ] || fail "usage: $0 BENCHMARK LINUX_PROGRAM BARE_WINDOW PAUSEPROBE"
x11_start normal
"$1" --smoke --lab7 "$2" --bare "$3" --lab7-exe "$LAB7" --wine-prefix "$LAB7_WINE_PREFIX" \
    --pause-probe "$4" >"$out_dir/table.txt" 2>"$out_dir/benchmark.err" || {
    cat "$out_dir/table.txt" "$out_dir/benchmark.err" >&2
    fail "the benchmark did not finish"
}
wine_rows=$(sed -n '/^| figure | the Linux program | lab7.exe under wine /,$p' "$out_dir/table.txt")
for row in "start to the first painted window" "first weight, 80 steps" "the step pause" \
    "for comparison: a plain Sleep(10)" "peak memory (RSS) of the program's own process"; do
    echo "$wine_rows" | grep -qF "| $row" || {
        cat "$out_dir/table.txt" >&2
        fail "no row \"$row\" beside lab7.exe under wine"
    }
done
# The run leaves no prefix of its own behind.
ls -d "$LAB7_WINE_PREFIX"-run-* 2>/dev/null && fail "the benchmark left wine prefixes behind"
note "$(grep -F '| start to the first painted window' "$out_dir/table.txt" | tail -n 1)"
