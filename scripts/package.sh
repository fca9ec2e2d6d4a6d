#!/usr/bin/env bash
# Builds the Debian package of QuillLabel from the build tree scripts/build.sh makes (the same
# objects: nothing is compiled twice) into build/package/quilllabel_VERSION_amd64.deb, installed
# under /usr. Usage:
#   scripts/package.sh
# Install it with: sudo apt-get install ./build/package/quilllabel_*.deb
# Its dependencies are the libraries the programs link (dpkg-shlibdeps, from dpkg-dev: installed
# by scripts/install-deps.sh --tests) and the ones loaded at run time (cmake/Packaging.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v dpkg-shlibdeps >/dev/null 2>&1; then
  echo "dpkg-shlibdeps is missing: install dpkg-dev (scripts/install-deps.sh --tests)" >&2
  exit 1
fi
# What the package holds; built already after the main job or the test command.
scripts/build.sh quilllabel quilllabel-cli quill-xls-reader quill_resources
rm -rf build/package
# cpack installs the built tree into a staging folder under /usr and packs it. The programs
# find their resources beside their own folder (/usr/bin -> /usr/share/quilllabel and
# /usr/libexec/quilllabel), so the build tree's install prefix need not be /usr.
(cd build && cpack -G DEB -B package >package.log 2>&1) || {
  cat build/package.log >&2
  echo "cpack failed" >&2
  exit 1
}
deb=$(ls build/package/quilllabel_*.deb)
echo "The package is $(pwd)/$deb:"
dpkg-deb -f "$deb" Package Version Architecture Depends Recommends | sed 's/^/  /'
