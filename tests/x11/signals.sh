#!/bin/sh
# SIGTERM, SIGINT and SIGHUP act as a close request: the window goes, the
# display is set back and the program ends with status 0.
. "$(dirname "$0")/lib.sh"

x11_start normal
for sig in TERM INT HUP; do
    note "SIG$sig"
    lab7_start
    lab7_window
    expect_crtc DUMMY0 1600x900+0+0 "with the window up"
    watch_start "$win"
    kill -s "$sig" "$lab7_pid"
    lab7_expect_exit0 20
    watch_end 1920x1080
    expect_crtc DUMMY0 1920x1080+0+0 "after SIG$sig"
done
