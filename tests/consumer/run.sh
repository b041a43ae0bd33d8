#!/bin/bash
# Installs the build into a scratch prefix, then builds and runs
# consumer.cpp against it twice: as a CMake project with
# find_package(oalib CONFIG REQUIRED), and with `pkg-config --cflags --libs oalib`.
#   run.sh CMAKE BUILD_DIR CONFIG CXX WORK_DIR
set -eu
cmake=$1 build=$2 config=$3 cxx=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)
rm -rf "$work"
mkdir -p "$work"
prefix=$work/prefix

"$cmake" --install "$build" --config "$config" --prefix "$prefix" >"$work/install.log"
for f in include/oalib/oalib.h include/oalib/base/matrix.h include/oalib/facade/COrthogonalArray.h; do
  [ -f "$prefix/$f" ] || { echo "not installed: $f"; exit 1; }
done
if [ -e "$prefix/include/oalib/rinterface" ] || [ -e "$prefix/include/oalib/oagen" ]; then
  echo "the R boundary or the program's folder was installed"; exit 1
fi
# The installed headers are exactly those oalib.h reaches: every include of
# an installed header resolves among them, and each of them is reached.
include=$prefix/include/oalib
reached=$(
  pending=oalib.h seen=" "
  while [ -n "$pending" ]; do
    set -- $pending
    header=$1; shift; pending="$*"
    case "$seen" in *" $header "*) continue ;; esac
    seen="$seen$header "
    echo "$header"
    [ -f "$include/$header" ] || continue
    pending="$pending $(sed -n 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"\([^"]*\)".*/\1/p' "$include/$header" | tr '\n' ' ')"
  done | LC_ALL=C sort)
installed=$(cd "$include" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if [ "$reached" != "$installed" ]; then
  echo "the installed headers differ from those oalib.h reaches (< reached, > installed):"
  diff <(printf '%s\n' "$reached") <(printf '%s\n' "$installed") | grep '^[<>]'
  exit 1
fi
echo "ok: the $(printf '%s\n' "$installed" | wc -l) installed headers are those oalib.h reaches"
pc=$(find "$prefix" -name oalib.pc)
config_file=$(find "$prefix" -name oalibConfig.cmake)
[ -n "$pc" ] && [ -n "$config_file" ] || { echo "oalib.pc or oalibConfig.cmake missing"; exit 1; }
"$prefix/bin/oagen" bose 3 4 >"$work/oagen.csv"

expected() { "$prefix/bin/oagen" bose 3 4; echo "OA(9, 4, 3, 2)"; }

# find_package
"$cmake" -S "$here" -B "$work/cmake" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_CXX_COMPILER="$cxx" \
  -DCMAKE_BUILD_TYPE="$config" >"$work/cmake.log" || { cat "$work/cmake.log"; exit 1; }
"$cmake" --build "$work/cmake" --config "$config" >>"$work/cmake.log" || { cat "$work/cmake.log"; exit 1; }
[ "$("$work/cmake/consumer")" = "$(expected)" ] || { echo "find_package consumer: wrong output"; exit 1; }
echo "ok: find_package(oalib) and oalib::oalib"

# pkg-config
export PKG_CONFIG_PATH=$(dirname "$pc")
flags=$(pkg-config --cflags --libs oalib)
libdir=$(pkg-config --variable=libdir oalib)
# shellcheck disable=SC2086
"$cxx" -std=c++17 "$here/consumer.cpp" $flags -Wl,-rpath,"$libdir" -o "$work/consumer-pc"
[ "$("$work/consumer-pc")" = "$(expected)" ] || { echo "pkg-config consumer: wrong output"; exit 1; }
echo "ok: pkg-config --cflags --libs oalib: $flags"
