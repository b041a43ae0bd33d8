#!/bin/bash
# Installs the Debian packages the builds need when run as root; otherwise
# names the apt command that would install the missing ones and fails.
set -eu
packages="cmake g++ make libgtest-dev libbenchmark-dev r-base-dev r-cran-rcpp r-cran-testthat r-cran-knitr r-cran-markdown valgrind clang libclang-rt-14-dev libtsan2 pkg-config qpdf"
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
  apt-get install -y -qq $missing
else
  echo "Missing packages:$missing" >&2
  echo "Install them with: sudo apt-get install$missing" >&2
  exit 1
fi
