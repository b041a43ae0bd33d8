#!/bin/bash
# oagen's level-list planner at scale: a million factors planned at once,
# levels near the int range refused (status 1), and SIGINT during a long
# design (the expansions and the mixed-level count of 2^3000 4^1) ends the
# program with status 130 and no output.
set -u
OAGEN="$1"
. "$(dirname "$0")/check.sh"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

check "choose 2^1000000" "OA(1000004, 2^1000000), strength 2
base: Hadamard OA(N, N-1, 2, 2) with N = 1000004, q = 2" "$("$OAGEN" choose 2^1000000 2>&1)"
err=$("$OAGEN" choose 2147483647^2 2>&1 >/dev/null); rc=$?
check "choose 2147483647^2 status" "1" "$rc"
check "choose 2147483647^2 message" "No design reaches the levels 2147483647^2 with strength 2 in at most 2147483647 runs: the smallest full factorial has 4611686014132420609 runs, and no construction or method gives fewer (the symmetric constructions, block columns, difference schemes, expansions and products were tried)." "$err"

set -m
"$OAGEN" design 2^3000,4 >"$tmp/out" 2>/dev/null &
pid=$!
sleep 1
if kill -0 "$pid" 2>/dev/null; then
  kill -INT "$pid"; wait "$pid"; rc=$?
  check "SIGINT during design 2^3000,4: status 130" "130" "$rc"
  check "SIGINT during design 2^3000,4: no design" "" "$(cat "$tmp/out")"
else
  wait "$pid"
  echo "skip: design 2^3000,4 ended within a second"
fi
set +m

exit $fail
