#!/bin/sh
# Builds lab7 and its benchmark (Release, in build-benchmark/), starts a private
# Xorg server with the dummy video driver, and prints the benchmark's table:
# every figure next to its baseline measured in the same run. Without root
# (no Xorg server) it runs offscreen and says so in the table's header.
#
# Where the Windows program is at hand (LAB7_WINDOWS_EXE, or the lab7.exe
# that scripts/windows.sh made in build-windows/out/) and wine is installed,
# a second table follows: lab7.exe under wine beside the Linux program.
#   --windows      build lab7.exe first (scripts/windows.sh; the first build
#                  on a machine builds the Windows Qt too, which takes long)
#   --no-windows   the Linux program alone
# Other arguments go to the benchmark (e.g. --runs 15, --idle 20).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build="${LAB7_BENCHMARK_BUILD_DIR:-$here/build-benchmark}"

windows=auto
n=$#
while [ "$n" -gt 0 ]; do
  a=$1
  shift
  n=$((n - 1))
  case $a in
    --windows) windows=build ;;
    --no-windows) windows=no ;;
    *) set -- "$@" "$a" ;;
  esac
done
exe=${LAB7_WINDOWS_EXE:-$here/build-windows/out/lab7.exe}
if [ "$windows" = build ]; then
  "$here/scripts/windows.sh" "$(dirname "$exe")" >&2
fi
if [ "$windows" = auto ] && { [ ! -f "$exe" ] || [ ! -x /usr/lib/wine/wine64 ]; }; then
  windows=no
fi

"$here/scripts/deps.sh" test
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
targets="lab7 benchmark_lab7 benchmark_bare_window"
[ "$windows" = no ] || targets="$targets benchmark_pauseprobe"
# shellcheck disable=SC2086
cmake --build "$build" -j "$(nproc)" --target $targets >/dev/null

display=""
runtime=""
cleanup() {
  if [ -n "$display" ]; then "$here/scripts/xorg-dummy.sh" stop "$display" >/dev/null 2>&1 || true; fi
  if [ -n "$runtime" ]; then rm -rf "$runtime"; fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

note=""
if display=$("$here/scripts/xorg-dummy.sh" start auto normal 2>/tmp/lab7-benchmark-xorg.$$); then
  export DISPLAY="$display"
  unset QT_QPA_PLATFORM
  note="Xorg with the dummy video driver on $display, started for this run (normal profile: one monitor at 1920x1080)"
else
  display=""
  unset DISPLAY
  export QT_QPA_PLATFORM=offscreen
  note="no Xorg server could be started here: $(head -n 1 /tmp/lab7-benchmark-xorg.$$)"
fi
rm -f /tmp/lab7-benchmark-xorg.$$
# lab7.exe under wine needs the X server; every run of it copies the
# prepared wine prefix, made anew here.
if [ "$windows" != no ] && [ -n "$display" ]; then
  sh "$here/tests/windows/prepare-prefix.sh" "$build/wineprefix" >/dev/null
  set -- "$@" --lab7-exe "$exe" --wine-prefix "$build/wineprefix" \
    --pause-probe "$build/benchmarks/pauseprobe.exe"
elif [ "$windows" != no ]; then
  note="$note; lab7.exe left out: wine needs the X server"
fi
# Qt wants a private runtime directory; give the programs one of their own.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "${XDG_RUNTIME_DIR:-}" ]; then
  runtime=$(mktemp -d /tmp/lab7-benchmark-runtime.XXXXXX)
  export XDG_RUNTIME_DIR="$runtime"
fi
"$build/benchmarks/benchmark_lab7" --note "$note" --lab7 "$build/lab7" \
  --bare "$build/benchmarks/benchmark_bare_window" "$@"
