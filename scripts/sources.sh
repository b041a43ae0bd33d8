#!/bin/bash
# The one list of sources. src/Makevars names the core folders
# (OALIB_CORE_DIRS) and the R boundary's (OALIB_R_DIRS); below its marker
# line it lists every object of those folders explicitly, which keeps the
# Makevars portable. CMakeLists.txt reads the same lines.
#   scripts/sources.sh          rewrite the object lists (make sources)
#   scripts/sources.sh --check  fail when they differ from the folders
set -eu
cd "$(dirname "$0")/../src"
marker="# Written by \`make sources\` from the folders above: do not edit below."

folders() { # variable name
  sed -n "s/^$1 *= *//p" Makevars
}
core=$(folders OALIB_CORE_DIRS)
rdirs=$(folders OALIB_R_DIRS)
if [ -z "$core" ] || ! grep -qxF "$marker" Makevars; then
  echo "src/Makevars: OALIB_CORE_DIRS or the marker line is missing" >&2
  exit 1
fi

# Every folder of src/ is a core folder, the R boundary or the program.
for dir in */; do
  dir=${dir%/}
  case " $core $rdirs oagen " in
    *" $dir "*) ;;
    *) echo "src/$dir/ is in neither OALIB_CORE_DIRS nor OALIB_R_DIRS of src/Makevars:" \
         "add it there, then run \`make sources\`" >&2
       exit 1 ;;
  esac
done

objects() { # variable name, folders
  local name=$1
  shift
  local files
  files=$(for dir in "$@"; do ls "$dir"/*.cpp 2>/dev/null; done | LC_ALL=C sort)
  if [ -z "$files" ]; then
    printf '%s =\n' "$name"
    return
  fi
  printf '%s = \\\n' "$name"
  printf '%s\n' "$files" | sed 's/\.cpp$/.o/; s/^/\t/; $!s/$/ \\/'
}

expected=$({
  sed -n "1,/^$marker\$/p" Makevars
  # shellcheck disable=SC2086
  objects OALIB_CORE_OBJECTS $core
  # shellcheck disable=SC2086
  objects OALIB_R_OBJECTS $rdirs
})

if [ "${1:-}" = "--check" ]; then
  if [ "$expected" != "$(cat Makevars)" ]; then
    echo "src/Makevars does not list the sources of its folders:" >&2
    diff <(cat Makevars) <(printf '%s\n' "$expected") | sed -n 's/^[<>]/  &/p' >&2 || true
    echo "Run \`make sources\` and commit src/Makevars." >&2
    exit 1
  fi
else
  printf '%s\n' "$expected" >Makevars
fi
