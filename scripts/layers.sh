#!/bin/bash
# The include graph of src/ points down the layers, and is therefore
# acyclic:
#   0 base
#   1 galois, random, strength
#   2 construct (with its registry and table of tabulated objects)
#   3 mixed
#   4 facade
#   5 select
#   6 rinterface, oagen (and src/init.cpp, src/oalib.h above them all)
# A file may include its own folder and the folders of lower layers only.
# An internal engine lives in a detail/ folder (construct/detail/...), which
# no header outside a detail/ folder includes, so that the public headers
# (those src/oalib.h reaches, which alone are installed) never need one.
# The core (layers 0 to 5) includes no R header.
# Prints every include that breaks a rule and fails; prints the folder graph
# with --graph.
#   scripts/layers.sh [--graph]
set -eu
cd "$(dirname "$0")/../src"

declare -A layer=([base]=0 [galois]=1 [random]=1 [strength]=1 [construct]=2 [mixed]=3 [facade]=4 [select]=5
                  [rinterface]=6 [oagen]=6)
status=0
declare -A edges=()
for dir in */; do
  dir=${dir%/}
  if [ -z "${layer[$dir]:-}" ]; then
    echo "src/$dir/ has no layer in scripts/layers.sh" >&2
    status=1
    continue
  fi
  while IFS=: read -r file line text; do
    target=$(printf '%s\n' "$text" | sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p')
    [ -n "$target" ] || continue
    if [ "$target" = oalib.h ]; then
      if [ "${layer[$dir]}" -lt 6 ]; then
        echo "src/$file:$line: includes oalib.h, which stands above every layer" >&2
        status=1
      fi
      continue
    fi
    to=${target%%/*}
    if [ -z "${layer[$to]:-}" ]; then
      echo "src/$file:$line: includes \"$target\", outside the folders of src/" >&2
      status=1
      continue
    fi
    case $file:$target in
      */detail/*:*) ;;
      *.h:*/detail/*)
        echo "src/$file:$line: a public header includes \"$target\", an internal one" >&2
        status=1 ;;
    esac
    [ "$to" = "$dir" ] && continue
    edges["$dir -> $to"]=1
    if [ "${layer[$to]}" -ge "${layer[$dir]}" ]; then
      echo "src/$file:$line: $dir (layer ${layer[$dir]}) includes \"$target\" of $to (layer ${layer[$to]})" >&2
      status=1
    fi
  done < <(grep -rn '^[[:space:]]*#[[:space:]]*include' "$dir" --include='*.h' --include='*.cpp' || true)
  if [ "${layer[$dir]}" -lt 6 ] &&
     grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(R|Rinternals|Rcpp|Rdefines|R_ext/[^>]*)\.h>' "$dir" >/dev/null; then
    echo "src/$dir/ is core code and includes an R header:" >&2
    grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<(R|Rinternals|Rcpp|Rdefines|R_ext/[^>]*)\.h>' "$dir" >&2
    status=1
  fi
done
if [ "${1:-}" = --graph ]; then
  for edge in "${!edges[@]}"; do echo "$edge"; done | LC_ALL=C sort
fi
exit $status
