#!/bin/sh
# How scripts/xorg-dummy.sh hands out display numbers, where starts run at
# once: a number stays claimed while the start that claimed it runs, even
# after its server has ended (that start still reads the server's logs, to
# learn whether a server of another root took the number first); a claim
# left by a run that was killed, start and server gone, is taken over.
# The claims here live in a folder of this test's own (XORG_DUMMY_ROOT), on
# numbers away from the ones other tests take.
: "${XORG_DUMMY:?XORG_DUMMY must name scripts/xorg-dummy.sh}"
SKIP=77

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

XORG_DUMMY_ROOT="$PWD/claims"
export XORG_DUMMY_ROOT
rm -rf "$XORG_DUMMY_ROOT"
mkdir -p "$XORG_DUMMY_ROOT"
starter=""
display=""
cleanup() {
    [ -n "$starter" ] && kill "$starter" 2>/dev/null
    [ -n "$display" ] && "$XORG_DUMMY" stop "$display"
    rm -rf "$XORG_DUMMY_ROOT"
}
trap cleanup EXIT

n=230
claim="$XORG_DUMMY_ROOT/lab7-xorg-$n"

# A process that has ended, for the pid of a server that is gone.
sh -c 'exit 0' &
gone=$!
wait $gone

# leave_claim STARTER: a claim on :n as a start leaves it, whose server
# (gone) has ended.
leave_claim() {
    mkdir "$claim" || fail "cannot make $claim"
    echo "$1" >"$claim/starter"
    echo $gone >"$claim/xorg.pid"
    echo "(EE) the ended server's last words" >"$claim/xorg.out"
}

# 1. The start that claimed :n still runs: the number is in use, and the
# claim, with the server's logs, stays as it was.
sleep 600 &
starter=$!
leave_claim $starter
"$XORG_DUMMY" start $n normal >out.txt 2>err.txt
status=$?
[ $status -eq $SKIP ] && { cat err.txt >&2; exit $SKIP; }
[ $status -eq 0 ] && display=$(cat out.txt)
[ $status -eq 1 ] && grep -q "display :$n is in use" err.txt ||
    fail "a claim whose start still runs: status $status, $(cat err.txt)"
[ "$(cat "$claim/starter" 2>/dev/null)" = $starter ] && grep -q "last words" "$claim/xorg.out" 2>/dev/null ||
    fail "a claim whose start still runs was taken over"
echo "-- a claim whose start still runs stays: $(cat err.txt)"

# 2. That start is gone too (killed): the claim is left over and taken over.
kill $starter
wait $starter 2>/dev/null
starter=""
display=$(XORG_DUMMY_FIRST=$n "$XORG_DUMMY" start auto normal 2>err.txt)
status=$?
[ $status -eq $SKIP ] && { cat err.txt >&2; exit $SKIP; }
[ $status -eq 0 ] || fail "a left-over claim: the start failed with status $status: $(cat err.txt)"
if [ -f "$claim/xorg.out" ] && grep -q "last words" "$claim/xorg.out"; then
    fail "the left-over claim on :$n is still there (the server came up on $display)"
fi
echo "-- a left-over claim is taken over: a server came up on $display"
exit 0
