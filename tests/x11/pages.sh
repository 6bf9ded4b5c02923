#!/bin/sh
# Every page with the real mouse (xdotool), no window manager: the title
# page at the start; "ход работы", "задание", "вопросы", then back through
# "задание", "ход работы" and "заставка"; "выход" from the procedure page
# leads to the title page, and "выход" there closes the window (status 0).
# On each page its layout facts that no font rasteriser changes are checked
# on the screen: the page's frame, its frames' lines, its pictures (a pixel
# of the generator's picture at its place), the white background where the
# other pages have something, the marker beside the page's button and the
# navigation buttons' places. Each check waits for what it looks for.
. "$(dirname "$0")/lib.sh"

x11_start normal
lab7_start
lab7_window
expect_outer "$win" 190 35
focus "$win"
geometry "$win"

white=ffffff
gray=808080
black=000000
# The page's own group-box frame: its shadow line (light grey).
page_frame=a0a0a0
# The marker's base column (marker.gif's column 8, RGB 118,117,117).
marker_base=767575

# at WHERE X Y RRGGBB WHAT: waits until the pixel at X,Y shows the colour;
# WHERE is "page" (the page's coordinates) or "window" (the client area's).
at() {
    if [ "$1" = page ]; then
        x=$(rx "$2") y=$(ry "$3")
    else
        x=$((cx + $2)) y=$((cy + $3))
    fi
    "$X11PROBE" wait-pixel "$x" "$y" "$4" 10 || fail "$page_name: $5: $("$X11PROBE" pixel "$x" "$y") at $1 $2,$3, not #$4"
}

# facts NAME: every line of stdin, "X Y RRGGBB WHAT" in page coordinates,
# checked on the page now on show.
facts() {
    page_name=$1
    while read -r fx fy colour what; do
        [ -n "$fx" ] || continue
        at page "$fx" "$fy" "$colour" "$what"
    done
}

# bar TOP: the marker stands beside the button at TOP and nowhere else; the
# five buttons at their places (left 1012, width 160, height 28, tops 580 to
# 740): the window's white just outside each, their edges drawn.
bar() {
    for top in 580 620 660 700; do
        if [ "$top" -eq "$1" ]; then
            at window 1007 $((top + 12)) $marker_base "the marker beside the button at $top"
        else
            at window 1007 $((top + 12)) $white "no marker beside the button at $top"
        fi
    done
    for top in 580 620 660 700 740; do
        mid=$((top + 14))
        at window 1011 $mid $white "left of the button at $top"
        at window 1172 $mid $white "right of the button at $top"
        at window 1030 $((top - 1)) $white "above the button at $top"
        at window 1030 $((top + 28)) $white "below the button at $top"
        for edge in "1012 $mid" "1171 $mid" "1030 $top" "1030 $((top + 27))"; do
            # shellcheck disable=SC2086
            p=$("$X11PROBE" pixel $((cx + ${edge% *})) $((cy + ${edge#* })))
            [ "$p" != "#$white" ] || fail "$page_name: no edge of the button at $top at ${edge% *},${edge#* }"
        done
    done
    note "$page_name: marker at $1, the five buttons in place"
}

# The page's own frame (every page): its left, right and bottom lines.
frame_facts() {
    facts "$1" <<EOF
0 400 $page_frame the page frame's left line
983 400 $page_frame the page frame's right line
500 773 $page_frame the page frame's bottom line
EOF
}

title_page() {
    facts title <<EOF
22 120 $black the illustration's frame, left line
301 120 $black the illustration's frame, right line
150 38 $black the illustration's frame, top line
150 217 $black the illustration's frame, bottom line
23 120 $white the white strip inside the frame, left
300 120 $white the white strip inside the frame, right
150 39 $white the white strip inside the frame, top
150 216 $white the white strip inside the frame, bottom
174 60 abddf4 the illustration's sky (title.jpg at 150,20)
318 79 4c78b2 the banner's first letter (banner.gif at 6,15)
312 64 $white the banner's transparent corner
8 80 $white the background where the procedure page has a frame
600 700 $white the background where the experiment page has a weight
EOF
    frame_facts title
    bar 580
    note "title page: frame, illustration, banner"
}

procedure_page() {
    facts procedure <<EOF
8 80 $gray the goal frame's left line
792 80 $gray the goal frame's right line
400 52 $gray the goal frame's top line
400 120 $gray the goal frame's bottom line
8 190 $gray the equipment frame's left line
792 190 $gray the equipment frame's right line
600 156 $gray the equipment frame's top line
600 224 $gray the equipment frame's bottom line
8 400 $gray the procedure frame's left line
792 460 $gray the procedure frame's right line
600 276 $gray the procedure frame's top line
100 480 $gray the procedure frame's bottom line, left of the mat
788 480 $gray the procedure frame's bottom line, right of the mat
360 600 $black the mat's left line
784 600 $black the mat's right line
600 448 $black the mat's top line
600 760 $black the mat's bottom line
364 600 $white the mat's white, left of the photograph
600 758 $white the mat's white, below the photograph
370 458 fdfdfd the gauge photograph's ground (gauge-photo.jpg at 2,2)
773 461 fdfdfd the gauge photograph's ground (gauge-photo.jpg at 405,5)
802 34 fdfdfd the dynamometer photograph's ground (dynamometer-photo.jpg at 2,2)
301 135 $white the background where the title page has its frame
50 600 $white the background where the experiment page has its ruler
EOF
    frame_facts procedure
    bar 620
    note "procedure page: frames, mat, photographs"
}

experiment_page() {
    facts experiment <<EOF
36 334 020202 the ruler's mark (ruler.gif at 3,100)
66 334 b4b4b5 the ruler's face (ruler.gif at 33,100)
134 68 fae6b6 the dynamometer's body (dynamometer.gif at 6,18)
205 508 fae6b6 the dynamometer's body (dynamometer.gif at 77,458)
398 696 7b7f86 the first weight on the bench (weight.gif at 30,40)
510 696 7b7f86 the second weight on the bench (weight.gif at 30,40)
622 696 7b7f86 the third weight on the bench (weight.gif at 30,40)
160 234 $red_edge the pointer's reading edge on mark 0
318 79 $white the background where the title page has its banner
8 80 $white the background where the procedure page has a frame
EOF
    frame_facts experiment
    bar 660
    note "experiment page: ruler, dynamometer, pointer, weights"
}

questions_page() {
    facts questions <<EOF
24 108 $gray question 1's frame, left line
456 108 $gray question 1's frame, right line
300 72 $gray question 1's frame, top line
300 144 $gray question 1's frame, bottom line
24 268 $gray question 2's frame, left line
456 268 $gray question 2's frame, right line
300 232 $gray question 2's frame, top line
300 304 $gray question 2's frame, bottom line
480 108 $gray question 3's frame, left line
936 108 $gray question 3's frame, right line
700 72 $gray question 3's frame, top line
700 144 $gray question 3's frame, bottom line
480 276 $gray question 4's frame, left line
944 276 $gray question 4's frame, right line
700 232 $gray question 4's frame, top line
700 320 $gray question 4's frame, bottom line
8 80 $white the background where the procedure page has a frame
318 79 $white the background where the title page has its banner
600 700 $white the background where the experiment page has a weight
EOF
    frame_facts questions
    bar 700
    note "questions page: the four frames"
}

# Navigation button centres (left 1012, width 160; tops 580 to 740).
nav() { click "$win" $button_x $(($1 + 14)); }

title_page
screenshot title
nav 620
procedure_page
screenshot procedure
nav 660
experiment_page
screenshot experiment
nav 700
questions_page
screenshot questions
nav 660
experiment_page
nav 620
procedure_page
nav 580
title_page
nav 620
procedure_page
nav 740 # "выход" on the procedure page: the title page
title_page
nav 740 # "выход" on the title page: the window closes
lab7_expect_exit0 20
note "every page shown, \"выход\" closed the window"
