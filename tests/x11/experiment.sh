#!/bin/sh
# One whole experiment with the real mouse and keyboard (xdotool), no window
# manager, checked on screenshots of the screen: "задание"; the three
# weights, each one's pointer edge (RGB 194,1,1) on the dynamometer's mark
# and the ruler's line (a second click during an animation does nothing);
# the graph; the seven answers typed (full stops become commas, letters and
# a second comma are dropped, Ctrl+V, Ctrl+Z, Ctrl+K, Ctrl+U do nothing, one
# answer comes by a middle-click paste, typed under wine); a check with one
# error, then with none; "завершить" back to the start with the fields empty
# but still green; "сброс"; the close message.
. "$(dirname "$0")/lib.sh"

x11_start normal
lab7_start
lab7_window
expect_outer "$win" 190 35
focus "$win"

expect_some() { # X Y W H RRGGBB WHAT
    n=$(count_colour "$1" "$2" "$3" "$4" "$5") || exit 1
    [ "$n" -gt 0 ] || fail "$6: no #$5 at $1,$2 ${3}x$4 of the page"
}
expect_none() { # X Y W H RRGGBB WHAT
    n=$(count_colour "$1" "$2" "$3" "$4" "$5") || exit 1
    [ "$n" -eq 0 ] || fail "$6: $n pixels of #$5 at $1,$2 ${3}x$4 of the page"
}

# wait_some X Y W H RRGGBB SECONDS WHAT: waits until that part of the page
# shows the colour.
wait_some() {
    i=0
    while [ "$(count_colour "$1" "$2" "$3" "$4" "$5")" -eq 0 ]; do
        [ $i -lt $(($6 * 10)) ] || fail "$7: no #$5 at $1,$2 ${3}x$4 of the page within $6 s"
        sleep 0.1
        i=$((i + 1))
    done
}

# wait_none X Y W H RRGGBB SECONDS WHAT: waits until it no longer does.
wait_none() {
    i=0
    while [ "$(count_colour "$1" "$2" "$3" "$4" "$5")" -ne 0 ]; do
        [ $i -lt $(($6 * 10)) ] || fail "$7: #$5 still at $1,$2 ${3}x$4 of the page after $6 s"
        sleep 0.1
        i=$((i + 1))
    done
}

green=008000
red=ff0000
maroon=800000

# bench_at N NAME: once the window's pixels have settled, the pointer's
# reading edge on mark N's row (234 + 80 N) across its whole width, the mark
# and the ruler's 2N cm line dark on that row beside it, and no reading edge
# on the other marks' rows.
bench_at() {
    row=$((234 + 80 * $1))
    "$X11PROBE" wait-pixel "$(rx 160)" "$(ry $row)" $red_edge 15 ||
        fail "$2: the pointer never reached mark $1 (row $row)"
    wait_settled "$win" 10
    screenshot "$2"
    n=$(count_colour 149 $row 115 1 $red_edge) || exit 1
    [ "$n" -eq 115 ] || fail "$2: the reading edge covers $n of 115 pixels on row $row"
    for x in 132 140 272 278 34 63 106 122; do
        p=$("$X11PROBE" pixel "$(rx $x)" "$(ry $row)")
        v=$((0x$(echo "$p" | cut -c2-3) + 0x$(echo "$p" | cut -c4-5) + 0x$(echo "$p" | cut -c6-7)))
        [ $v -lt 180 ] || fail "$2: $p at x $x on row $row, not the dark line of mark $1"
    done
    for other in 0 1 2 3; do
        [ "$other" -eq "$1" ] && continue
        expect_none 149 $((234 + 80 * other)) 115 1 $red_edge "$2: a reading edge on mark $other"
    done
    note "$2: pointer, mark $1 and the ruler's $(($1 * 2)) cm line on row $row"
}

# The step buttons' centres on the page.
step_x=409
gr1_y=350 gr2_y=382 gr3_y=414 graf_y=454 prov_y=486 zaver_y=518
sbros_x=882 sbros_y=706
# The fields' middles, and their verdict labels.
field_x=928
f1_y=154 l1_y=256 f2_y=334 l2_y=412 f3_y=490 l3_y=568 uprug_y=638
verdict_x=805

click "$win" $button_x 674 # "задание"
bench_at 0 start
expect_none 304 48 340 210 9d0206 "at the start the graph"

# "один груз ", and a second click on it once it runs (the pointer's edge
# has left mark 0): the bench settles on mark 1 and stays there.
first_weight
page_click $step_x $gr1_y
bench_at 1 one-weight
bench_at 1 one-weight-later
expect_some 653 44 250 26 $maroon "the prompt \"Записать данные\""

page_click $step_x $gr2_y
bench_at 2 two-weights
page_click $step_x $gr3_y
bench_at 3 three-weights

page_click $step_x $graf_y
wait_some 304 48 340 210 9d0206 5 "the graph"
screenshot graph

# The answers, typed. "50" is typed into the first field, selected with
# Shift+Home (the X selection) and pasted into the stiffness field with
# the middle button. (Windows has no X selection: under wine it is typed
# into the stiffness field.)
page_click $field_x $f1_y
xdotool type --delay 30 "50"
if [ -n "$lab7_wine" ]; then
    page_click $field_x $uprug_y
    xdotool type --delay 30 "50"
else
    xdotool key shift+Home
    page_click $field_x $uprug_y 2
fi
page_click $field_x $l1_y
xdotool type --delay 30 "0.02"
xdotool key Return Escape
page_click $field_x $f2_y
xdotool type --delay 30 "2a"
page_click $field_x $l2_y
xdotool type --delay 30 "0.0x4"
# Line editing shortcuts of X11 desktops (kill to the end, kill the line,
# kill a word) type control characters: dropped with their action.
xdotool key Home ctrl+k End ctrl+u ctrl+BackSpace ctrl+w
page_click $field_x $f3_y
xdotool type --delay 30 " 3-"
page_click $field_x $l3_y
xdotool type --delay 30 "0,0.6"
xdotool key ctrl+v ctrl+z ctrl+x
wait_settled "$win" 10
screenshot typed
lab7_alive || fail "Escape in a field ended the program"

# First check: the first field holds "50", so it alone is wrong.
page_click $step_x $prov_y
wait_some $verdict_x 144 81 26 $red 5 "\"ошибка\" for the first force"
wait_settled "$win" 10
screenshot check-one-wrong
expect_some $verdict_x 144 81 26 $red "\"ошибка\" for the first force"
expect_none $verdict_x 144 81 26 $green "the first force's verdict"
for y in 246 324 402 480 558 628; do
    expect_some $verdict_x $y 81 26 $green "\"верно\" beside the field at $y"
    expect_none $verdict_x $y 81 26 $red "the verdict at $y"
done
expect_some 653 44 250 26 $maroon "the prompt \"Исправить ошибки\""

# Corrected with the keyboard: End, two Backspaces, "1".
page_click $field_x $f1_y
xdotool key End BackSpace BackSpace
xdotool type --delay 30 "1"
page_click $step_x $prov_y
wait_some $verdict_x 144 81 26 $green 5 "\"верно\" for the first force"
wait_settled "$win" 10
screenshot check-all-right
for y in 144 246 324 402 480 558 628; do
    expect_some $verdict_x $y 81 26 $green "\"верно\" beside the field at $y"
    expect_none $verdict_x $y 81 26 $red "the verdict at $y"
done
expect_none 653 44 250 26 $maroon "the prompt after all seven right"
for y in 136 238 316 394 472 550 620; do
    expect_some 890 $((y + 2)) 77 33 $green "green text in the field at $y"
done

# "завершить": 240 steps up, then the bench as at the start.
page_click $step_x $zaver_y
bench_at 0 finished
expect_none 304 48 340 210 9d0206 "the graph after finishing"
expect_none 653 44 250 26 $maroon "the prompt after finishing"
for y in 136 238 316 394 472 550 620; do
    expect_none 890 $((y + 2)) 77 33 $green "text left in the field at $y"
done
for y in 144 246 324 402 480 558 628; do
    expect_none $verdict_x $y 81 26 $green "a verdict left at $y"
done

# The colour stays with the field: a new entry is green; "сброс" empties it.
page_click $field_x $f1_y
xdotool type --delay 30 "7"
wait_some 890 138 77 33 $green 5 "the new entry's colour"
page_click $sbros_x $sbros_y
wait_none 890 138 77 33 $green 5 "the entry after \"сброс\""
bench_at 0 reset
screenshot end

"$X11PROBE" delete "$win"
lab7_expect_exit0 20
