#!/bin/bash
# The OA(q^2 ...) requests that used to build gigabytes of field tables, or be
# ended by the system, before failing: under an address-space limit of 2 GB
# each must end at once with status 1 and one line naming the bytes needed
# and available (or, for q^3 beyond an int, the row count), without growing
# beyond a few megabytes.  Time and peak memory of each run are printed.
set -u
OAGEN="$1"
LIMIT_KB=2097152
fail=0
report() { echo "$1"; }
bad() { echo "FAIL: $1"; fail=1; }

run() { # args...: runs oagen under the limit; sets rc, err, secs, peak_kb
  local t; t=$(mktemp)
  err=$( (ulimit -v $LIMIT_KB; /usr/bin/time -f "%e %M" -o "$t" "$OAGEN" "$@" 2>&1 >/dev/null) ); rc=$?
  read -r secs peak_kb < <(tail -n 1 "$t"); rm -f "$t"
}

if [ ! -x /usr/bin/time ]; then # seconds from the clock, no peak
  run() { local s; s=$(date +%s%N); err=$( (ulimit -v $LIMIT_KB; "$OAGEN" "$@" 2>&1 >/dev/null) ); rc=$?
          secs="$(( ($(date +%s%N) - s) / 1000000 )) m"; peak_kb=0; }
fi

refusal='^The (design|field GF\([0-9]+\)) needs [0-9]+ bytes of memory, more than the [0-9]+ bytes available\.$'
rows='^The design would have q\^3 = 16381\^3 rows, more than the largest int \(2147483647\) can count\.$'
for args in "bose 16381" "bush 16381" "bose 23003" "bose 46337" "bose 65536" "addelkemp 16381" "bosebush 8192"; do
  run $args
  report "$args: status $rc, ${secs} s, peak ${peak_kb} KB: $err"
  [ "$rc" = 1 ] || bad "$args status $rc"
  if [ "$args" = "bush 16381" ]; then
    [[ "$err" =~ $rows ]] || bad "$args message"
  else
    [[ "$err" =~ $refusal ]] || bad "$args message"
    available=$(sed -E 's/.* more than the ([0-9]+) bytes.*/\1/' <<<"$err")
    [ "$available" -le $((LIMIT_KB * 1024)) ] || bad "$args: $available bytes available above the limit"
  fi
  [ "$peak_kb" -lt 65536 ] || bad "$args grew to $peak_kb KB"
done

# A design that fits is built as ever under the same limit.
out=$( (ulimit -v $LIMIT_KB; "$OAGEN" bose 3 4 2>/dev/null) )
[ "$(wc -l <<<"$out")" = 9 ] || bad "bose 3 4 under the limit"

# Input without end and scans beyond the memory: the refusal naming the
# bytes, not a bare std::bad_alloc.
for case in "300000:The input /dev/zero:verify 2 /dev/zero" "120000:The agreement scan:hadamard 4096 --agree" \
            "120000:The triple scan:hadamard 4096 --triple"; do
  limit=${case%%:*}; rest=${case#*:}; subject=${rest%%:*}; args=${rest#*:}
  err=$( (ulimit -v $limit; "$OAGEN" $args 2>&1 >/dev/null) ); rc=$?
  report "$args under $limit KB: status $rc: $err"
  [ "$rc" = 1 ] && [[ "$err" =~ ^$subject\ needs\ [0-9]+\ bytes\ of\ memory,\ more\ than\ the\ [0-9]+\ bytes\ available\.$ ]] \
    || bad "$args under $limit KB"
done

# Worker threads the system cannot start (a stack of 700 MB or 3 GB under the
# 2 GB limit: one or two threads start, or none): the checks run on those
# that start, or on the calling thread, with the same reports as one thread.
tmp=$(mktemp -d); trap 'rm -rf "$tmp"' EXIT
"$OAGEN" hadamard 256 >"$tmp/h256.csv" 2>/dev/null
expected=$("$OAGEN" verify 2 "$tmp/h256.csv" --gwlp --threads 1 2>&1)
for stack_kb in 700000 3000000; do
  got=$( (ulimit -v $LIMIT_KB; ulimit -s $stack_kb; "$OAGEN" verify 2 "$tmp/h256.csv" --gwlp --threads 8 2>&1) ); rc=$?
  report "verify --threads 8 with stacks of $stack_kb KB: status $rc"
  [ "$rc" = 0 ] && [ "$got" = "$expected" ] || bad "verify --threads 8 with stacks of $stack_kb KB: $rc $(tail -n 1 <<<"$got")"
done

[ $fail = 0 ] && echo "all memory checks passed"
exit $fail
