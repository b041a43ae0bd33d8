#!/bin/bash
# oagen at its edges: output that cannot be written is an error (status 1,
# one line on standard error), a reader that left ends the program quietly,
# inputs that are no CSV file get their own message naming them, bytes of
# the input are shown escaped, and SIGINT ends the program with status 130.
set -u
OAGEN="$1"
. "$(dirname "$0")/check.sh"
tmp=$(mktemp -d)
trap 'chmod -R u+rwx "$tmp"; rm -rf "$tmp"' EXIT
"$OAGEN" bose 3 4 > "$tmp/bose.csv" 2>/dev/null

# --- output -------------------------------------------------------------
# Small outputs fail at the final write, large ones (bose 64: 4096 x 65,
# beyond a megabyte) on the way.
for args in "bose 3 4" "bose 64" "design 4 3 --header" "choose 4 3" "--help" "--version" "verify 3 $tmp/bose.csv"; do
  err=$("$OAGEN" $args 2>&1 >/dev/full); rc=$?
  check "oagen $args >/dev/full" "oagen: cannot write to standard output: No space left on device. 1" \
        "$(printf '%s\n' "$err" | tail -1) $rc"
  err=$("$OAGEN" $args 2>&1 >&-); rc=$?
  check "oagen $args with standard output closed" "oagen: cannot write to standard output: Bad file descriptor. 1" \
        "$(printf '%s\n' "$err" | tail -1) $rc"
done

# SIGPIPE ignored: the gone reader is a failed write.
status=$( (trap '' PIPE; "$OAGEN" bose 64 2>"$tmp/err" | head -c1 >/dev/null; echo "${PIPESTATUS[0]}") )
check "SIGPIPE ignored, reader gone: status" "1" "$status"
check "SIGPIPE ignored, reader gone: message" "oagen: cannot write to standard output: Broken pipe." "$(cat "$tmp/err")"
# SIGPIPE at its default (unless this shell was started with it ignored,
# which it cannot undo): the program ends quietly by the signal.
sigign=$(awk '/^SigIgn:/ { print $2 }' /proc/$$/status 2>/dev/null)
if [ -n "$sigign" ] && [ $(( 0x$sigign & 0x1000 )) -eq 0 ]; then
  status=$( ("$OAGEN" bose 64 2>"$tmp/err" | head -c1 >/dev/null; echo "${PIPESTATUS[0]}") )
  check "reader gone: status 141 (SIGPIPE)" "141" "$status"
  check "reader gone: nothing on standard error" "" "$(cat "$tmp/err")"
else
  echo "skip: SIGPIPE is ignored in this shell"
fi

# --- inputs that are no CSV file ---------------------------------------------
mkdir "$tmp/dir" "$tmp/d$(printf '\033')x"
err=$("$OAGEN" verify 2 "$tmp/dir" 2>&1 >/dev/null); rc=$?
check "verify a directory" "$tmp/dir is a directory, not a CSV file. 1" "$err $rc"
err=$("$OAGEN" verify 2 - < "$tmp/dir" 2>&1 >/dev/null); rc=$?
check "verify a directory on standard input" "standard input is a directory, not a CSV file. 1" "$err $rc"
err=$("$OAGEN" verify 2 "$tmp/d$(printf '\033')x" 2>&1 >/dev/null)
check "a path is shown escaped" "$tmp/d\\x1bx is a directory, not a CSV file." "$err"

mkfifo "$tmp/fifo"
( exec 3>"$tmp/fifo"; exec 3>&- ) &
err=$("$OAGEN" verify 2 "$tmp/fifo" 2>&1 >/dev/null); rc=$?
wait
check "verify a FIFO whose writer closes at once" "$tmp/fifo is a pipe that closed without giving any data. 1" "$err $rc"
err=$(: | "$OAGEN" verify 2 - 2>&1 >/dev/null); rc=$?
check "verify an empty pipe" "standard input is a pipe that closed without giving any data. 1" "$err $rc"
err=$("$OAGEN" verify 2 - < /dev/null 2>&1 >/dev/null); rc=$?
check "verify an empty file on standard input" "the input holds no rows. 1" "$err $rc"

# Root reads any file: as root the program runs as nobody where setpriv can
# do that, and the case is skipped otherwise.
cp "$tmp/bose.csv" "$tmp/locked.csv"; chmod 000 "$tmp/locked.csv"; chmod 755 "$tmp"
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  "${as_user[@]}" "$OAGEN" --version >/dev/null 2>&1 || as_user=(skip)
fi
if [ "${as_user[*]-}" = skip ]; then
  echo "skip: unreadable file (running as root, and nobody cannot run $OAGEN)"
else
  err=$("${as_user[@]}" "$OAGEN" verify 3 "$tmp/locked.csv" 2>&1 >/dev/null); rc=$?
  check "verify an unreadable file" "cannot read $tmp/locked.csv: Permission denied. 1" "$err $rc"
fi

# --- the bytes of the input --------------------------------------------------
err=$(printf '0,\033[2J\n' | "$OAGEN" verify 2 - 2>&1 >/dev/null); rc=$?
check "ESC shown escaped" "line 1: '\\x1b[2J' is not an integer. 1" "$err $rc"
printf '%s' "$err" | LC_ALL=C grep -q "$(printf '\033')"; check "no raw ESC in the message" "1" "$?"
err=$(printf '0,1\n\xc3\xa9,0\n' | "$OAGEN" verify 2 - 2>&1 >/dev/null)
check "non-ASCII bytes shown escaped" "line 2: '\\xc3\\xa9' is not an integer." "$err"
err=$(printf '0,a\\b\r\n' | "$OAGEN" verify 2 - 2>&1 >/dev/null)
check "a backslash shown doubled" "line 1: 'a\\\\b' is not an integer." "$err"
report=$("$OAGEN" verify 3 "$tmp/bose.csv" 2>&1)
check "a UTF-8 BOM is skipped" "$report" "$( (printf '\xef\xbb\xbf'; cat "$tmp/bose.csv") | "$OAGEN" verify 3 - 2>&1)"
check "a BOM before a header" "$report" \
      "$( (printf '\xef\xbb\xbf"","a","b","c","d"\n'; awk '{ print "\"" NR "\"," $0 }' "$tmp/bose.csv") | "$OAGEN" verify 3 - 2>&1)"
err=$(printf '0,0\n\xef\xbb\xbf1,1\n' | "$OAGEN" verify 2 - 2>&1 >/dev/null)
check "a BOM elsewhere is a byte like any other" "line 2: '\\xef\\xbb\\xbf1' is not an integer." "$err"

# --- SIGINT ------------------------------------------------------------------
# Job control gives the background jobs SIGINT at its default (a shell
# without it starts them with SIGINT ignored, which oagen keeps).
set -m
mkfifo "$tmp/never"
"$OAGEN" verify 2 "$tmp/never" >/dev/null 2>&1 &
pid=$!
sleep 0.2
kill -INT "$pid"; wait "$pid"
check "SIGINT while waiting for input: status 130" "130" "$?"
# A long check: the 65536 x 257 Bose array over GF(256).
"$OAGEN" bose 256 > "$tmp/big.csv" 2>/dev/null
"$OAGEN" verify 256 "$tmp/big.csv" --threads 1 >"$tmp/out" 2>/dev/null &
pid=$!
sleep 1
if kill -0 "$pid" 2>/dev/null; then
  kill -INT "$pid"; wait "$pid"; rc=$?
  check "SIGINT during verify: status 130" "130" "$rc"
  check "SIGINT during verify: no verdict" "" "$(cat "$tmp/out")"
else
  wait "$pid"
  echo "skip: verify of the 65536 x 257 array ended within a second"
fi
set +m

exit $fail
