# The comparison the oagen test scripts share; source it, then exit $fail.
fail=0
check() { # name expected actual
  if [ "$2" != "$3" ]; then
    echo "FAIL: $1"; echo "expected:"; printf '%s\n' "$2"; echo "actual:"; printf '%s\n' "$3"; fail=1
  else
    echo "ok: $1"
  fi
}
