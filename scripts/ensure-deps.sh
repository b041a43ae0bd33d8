#!/bin/bash
# Installs the Debian packages the builds need when run as root; otherwise
# names the apt command that would install the missing ones and fails.
# Recommendations are left out (r-base-core alone recommends the whole
# r-recommended set): each package below is needed by name.
#   cmake g++ make pkg-config        the library, oagen, the consumer test
#   libgtest-dev libbenchmark-dev    the C++ tests and benchmarks
#   r-base-dev r-cran-rcpp           the R package (headers, compiler flags)
#   r-cran-testthat                  the R tests
#   r-cran-knitr r-cran-markdown     the vignette (R CMD build and check)
#   r-cran-codetools qpdf            R CMD check's code and PDF checks
#   valgrind                         make r-valgrind
#   clang libclang-rt-14-dev         make fuzz (libFuzzer), make tsan with clang
#   libtsan2                         make tsan with g++
set -eu
packages="cmake g++ make libgtest-dev libbenchmark-dev r-base-dev r-cran-rcpp r-cran-testthat r-cran-knitr r-cran-markdown r-cran-codetools valgrind clang libclang-rt-14-dev libtsan2 pkg-config qpdf"
missing=""
for pkg in $packages; do
  status=$(dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null || true)
  case "$status" in
    *"install ok installed"*) ;;
    *) missing="$missing $pkg" ;;
  esac
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing:$missing"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends $missing
else
  echo "Missing packages:$missing" >&2
  echo "Install them with: sudo apt-get install --no-install-recommends$missing" >&2
  exit 1
fi
