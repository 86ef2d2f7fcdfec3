#!/bin/sh
# two_runs_at_once.sh GAME SCENARIO WORK: two runs of one scenario at once,
# each on a data folder of its own and without --output, both passing. The
# runs are made to overlap where sharing would spoil them: the first is held
# once it has saved its game, the second starts and is held once its stores
# are its own (a shared folder would have been emptied under the first), then
# the first loads its game back and ends, then the second.
set -u
game=$1
scenario=$2
work=$3
name=$(basename "$scenario" .scn)
rm -rf "$work"
mkdir -p "$work/a" "$work/b"

fail() {
    echo "two_runs_at_once: $*" >&2
    for p in ${first:-} ${second:-}; do kill -KILL "$p" 2>/dev/null; done
    for r in a b; do [ -f "$work/$r.txt" ] && { echo "--- run $r:"; tail -n 20 "$work/$r.txt"; }; done
    exit 1
}

# run LETTER: the scenario started on data folder WORK/LETTER (its process id in $!).
run() {
    ORVANDEL_DATA_DIR="$work/$1" "$game" --headless --draw-scale 0.25 --scenario "$scenario" \
        >"$work/$1.txt" 2>&1 &
}

# shot LETTER FILE PID: waits (3 minutes at most) until the run has written
# the screenshot into its own output folder, scenario-out/NAME in its data folder.
shot() {
    i=0
    while [ ! -s "$work/$1/scenario-out/$name/$2" ]; do
        kill -0 "$3" 2>/dev/null || fail "run $1 ended before it wrote $2 into $work/$1/scenario-out/$name"
        i=$((i + 1))
        [ $i -gt 3600 ] && fail "run $1 wrote no $2 into $work/$1/scenario-out/$name"
        sleep 0.05
    done
}

run a
first=$!
shot a saved.png "$first"
kill -STOP "$first"
run b
second=$!
shot b started.png "$second"
kill -STOP "$second"
kill -CONT "$first"
wait "$first" || fail "run a failed"
first=
kill -CONT "$second"
wait "$second" || fail "run b failed"
second=
for r in a b; do
    for f in started.png saved.png loaded.png; do
        [ -s "$work/$r/scenario-out/$name/$f" ] || fail "run $r has no $f of its own"
    done
done
echo "two_runs_at_once: both runs passed, each with its own stores and screenshots"
