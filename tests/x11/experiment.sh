#!/bin/sh
# One whole experiment with the real mouse and keyboard (xdotool), no window
# manager, checked on screenshots of the screen: "задание"; the three
# weights, each one's pointer edge (RGB 194,1,1) on the dynamometer's mark
# and the ruler's line (a second click during an animation does nothing);
# the graph; the seven answers typed (full stops become commas, letters and
# a second comma are dropped, Ctrl+V, Ctrl+Z, Ctrl+K, Ctrl+U do nothing, one
# answer comes by a middle-click paste); a check with one error, then with
# none; "завершить" back to the start with the fields empty but still
# green; "сброс"; the close message.
. "$(dirname "$0")/lib.sh"

x11_start normal
lab7_start
lab7_window
expect_outer "$win" 190 35
xdotool windowfocus --sync "$win" || fail "cannot focus the window"

# Page coordinates (the experiment page's client area starts at 8,8 in
# the window) to the root window's.
rx() { echo $((cx + 8 + $1)); }
ry() { echo $((cy + 8 + $1)); }

# page_click X Y [BUTTON]: a real click on the experiment page.
page_click() {
    xdotool mousemove --sync "$(rx "$1")" "$(ry "$2")" click "${3:-1}" || fail "xdotool click failed"
}

# count_colour NAME X Y W H RRGGBB: how many pixels of that part of the
# page show the colour, on a screenshot of it kept as NAME.ppm.
count_colour() {
    shot="$out_dir/$1.ppm"
    import -display "$DISPLAY" -window root -crop "${4}x${5}+$(rx "$2")+$(ry "$3")" -depth 8 -compress none \
        "ppm:$shot" 2>/dev/null || fail "no screenshot $1"
    r=$((0x$(echo "$6" | cut -c1-2)))
    g=$((0x$(echo "$6" | cut -c3-4)))
    b=$((0x$(echo "$6" | cut -c5-6)))
    tr -s ' \n' '\n\n' <"$shot" | awk -v r="$r" -v g="$g" -v b="$b" '
        NF == 0 { next }
        header < 4 { if ($1 !~ /^#/) header++; next }
        { v[n++ % 3] = $1; if (n % 3 == 0 && v[0] == r && v[1] == g && v[2] == b) hits++ }
        END { print hits + 0 }'
}

expect_some() { # NAME X Y W H RRGGBB WHAT
    n=$(count_colour "$1" "$2" "$3" "$4" "$5" "$6")
    [ "$n" -gt 0 ] || fail "$7: no #$6 at $2,$3 ${4}x$5 of the page"
}
expect_none() { # NAME X Y W H RRGGBB WHAT
    n=$(count_colour "$1" "$2" "$3" "$4" "$5" "$6")
    [ "$n" -eq 0 ] || fail "$7: $n pixels of #$6 at $2,$3 ${4}x$5 of the page"
}

red_edge=c20101
green=008000
red=ff0000
maroon=800000

# bench_at N NAME: the pointer's reading edge on mark N's row (234 + 80 N)
# across its whole width, the mark and the ruler's 2N cm line dark on
# that row beside it, and no reading edge on the other marks' rows.
bench_at() {
    row=$((234 + 80 * $1))
    "$X11PROBE" wait-pixel "$(rx 160)" "$(ry $row)" $red_edge 15 ||
        fail "$2: the pointer never reached mark $1 (row $row)"
    sleep 0.3
    screenshot "$2"
    n=$(count_colour "$2-edge" 149 $row 115 1 $red_edge)
    [ "$n" -eq 115 ] || fail "$2: the reading edge covers $n of 115 pixels on row $row"
    for x in 132 140 272 278 34 63 106 122; do
        p=$("$X11PROBE" pixel "$(rx $x)" "$(ry $row)")
        v=$((0x$(echo "$p" | cut -c2-3) + 0x$(echo "$p" | cut -c4-5) + 0x$(echo "$p" | cut -c6-7)))
        [ $v -lt 180 ] || fail "$2: $p at x $x on row $row, not the dark line of mark $1"
    done
    for other in 0 1 2 3; do
        [ "$other" -eq "$1" ] && continue
        expect_none "$2-other" 149 $((234 + 80 * other)) 115 1 $red_edge "$2: a reading edge on mark $other"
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
expect_none start-graph 304 48 340 210 9d0206 "at the start the graph"

# "один груз ", and a second click on it while it runs.
page_click $step_x $gr1_y
sleep 0.3
page_click $step_x $gr1_y
bench_at 1 one-weight
sleep 1.2
bench_at 1 one-weight-later
expect_some prompt 653 44 250 26 $maroon "the prompt \"Записать данные\""

page_click $step_x $gr2_y
bench_at 2 two-weights
page_click $step_x $gr3_y
bench_at 3 three-weights

page_click $step_x $graf_y
i=0
while [ "$(count_colour graph 304 48 340 210 9d0206)" -eq 0 ]; do
    [ $i -lt 50 ] || fail "the graph did not appear"
    sleep 0.1
    i=$((i + 1))
done
screenshot graph

# The answers, typed. "50" is typed into the first field, selected with
# Shift+Home (the X selection) and pasted into the stiffness field with
# the middle button.
page_click $field_x $f1_y
xdotool type --delay 30 "50"
xdotool key shift+Home
page_click $field_x $uprug_y 2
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
sleep 0.3
screenshot typed
lab7_alive || fail "Escape in a field ended the program"

# First check: the first field holds "50", so it alone is wrong.
page_click $step_x $prov_y
sleep 0.5
screenshot check-one-wrong
expect_some verdict-f1 $verdict_x 144 81 26 $red "\"ошибка\" for the first force"
expect_none verdict-f1-green $verdict_x 144 81 26 $green "the first force's verdict"
for y in 246 324 402 480 558 628; do
    expect_some "verdict-$y" $verdict_x $y 81 26 $green "\"верно\" beside the field at $y"
    expect_none "verdict-$y-red" $verdict_x $y 81 26 $red "the verdict at $y"
done
expect_some prompt-errors 653 44 250 26 $maroon "the prompt \"Исправить ошибки\""

# Corrected with the keyboard: End, two Backspaces, "1".
page_click $field_x $f1_y
xdotool key End BackSpace BackSpace
xdotool type --delay 30 "1"
page_click $step_x $prov_y
sleep 0.5
screenshot check-all-right
for y in 144 246 324 402 480 558 628; do
    expect_some "right-$y" $verdict_x $y 81 26 $green "\"верно\" beside the field at $y"
    expect_none "right-$y-red" $verdict_x $y 81 26 $red "the verdict at $y"
done
expect_none prompt-gone 653 44 250 26 $maroon "the prompt after all seven right"
for y in 136 238 316 394 472 550 620; do
    expect_some "field-$y" 890 $((y + 2)) 77 33 $green "green text in the field at $y"
done

# "завершить": 240 steps up, then the bench as at the start.
page_click $step_x $zaver_y
bench_at 0 finished
expect_none finished-graph 304 48 340 210 9d0206 "the graph after finishing"
expect_none finished-prompt 653 44 250 26 $maroon "the prompt after finishing"
for y in 136 238 316 394 472 550 620; do
    expect_none "empty-$y" 890 $((y + 2)) 77 33 $green "text left in the field at $y"
done
for y in 144 246 324 402 480 558 628; do
    expect_none "hidden-$y" $verdict_x $y 81 26 $green "a verdict left at $y"
done

# The colour stays with the field: a new entry is green; "сброс" empties it.
page_click $field_x $f1_y
xdotool type --delay 30 "7"
sleep 0.3
expect_some after-reset-green 890 138 77 33 $green "the new entry's colour"
page_click $sbros_x $sbros_y
sleep 0.3
expect_none after-sbros 890 138 77 33 $green "the entry after \"сброс\""
bench_at 0 reset
screenshot end

"$X11PROBE" delete "$win"
lab7_expect_exit0 20
