#!/usr/bin/env bash
# Installs what QuillLabel needs on Debian 12. Safe to run again. Usage:
#   scripts/install-deps.sh           what the main job needs: build and run the programs
#   scripts/install-deps.sh --tests   that, plus what the test suite and the sessions need
# The main job on a fresh machine thus waits for no test tool.
set -euo pipefail

# Building and running the programs (the test libraries are read when the build is configured).
packages=(
  g++ cmake ninja-build pkg-config git ccache lld
  qt6-base-dev qt6-svg-dev qt6-5compat-dev libqt6sql6-sqlite qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  libzint-dev libzxing-dev pxlib-dev libshp-dev mdbtools-dev libfreexl-dev libxlsxwriter-dev zlib1g-dev
  libgsf-1-dev
  libemf2svg-dev libwmf-dev fonts-nanum libcups2-dev libminizip-dev
  qtkeychain-qt6-dev
)
# The tests, the sessions on a virtual display, printing through CUPS, the fuzz builds and the
# package check (dpkg-shlibdeps, desktop-file-validate, appstreamcli); locales for the sources
# localedef makes the ko_KR.UTF-8 locale of the Qt dialog test from.
test_packages=(
  dpkg-dev desktop-file-utils appstream
  xvfb xauth poppler-utils cups printer-driver-cups-pdf printer-driver-ptouch printer-driver-dymo
  clang libclang-rt-14-dev
  xdotool x11-utils x11-xserver-utils zbar-tools imagemagick openbox locales
  python3-openpyxl python3-odf python3-dbfread python3-dbf python3-xlrd sqlite3
  postgresql mariadb-server libqt6sql6-psql libqt6sql6-mysql libqt6sql6-odbc odbc-postgresql
)
tests=false
case "${1:-}" in
  --tests) packages+=("${test_packages[@]}"); tests=true ;;
  "") ;;
  *) echo "usage: scripts/install-deps.sh [--tests]" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

# The tests run the programs under a Korean and an English locale (the language follows
# LANG/LC_MESSAGES): both are made from the locales package's sources when the system lacks them.
make_test_locales() {
  local name
  for name in ko_KR en_US; do
    locale -a 2>/dev/null | grep -qix "$name.utf-\?8" && continue
    echo "Making the locale $name.UTF-8"
    $SUDO localedef -i "$name" -c -f UTF-8 "$name.UTF-8" || echo "Could not make the locale $name.UTF-8" >&2
  done
}

if [ ${#missing[@]} -eq 0 ]; then
  echo "All needed packages are installed."
  if $tests; then make_test_locales; fi
  exit 0
fi
echo "Installing: ${missing[*]}"
# Another apt or dpkg (a fresh machine often updates and upgrades at boot) may hold the package
# system's locks: wait for them, up to ten minutes. apt-get waits for dpkg's lock when told to,
# but not for the lock of the package lists that "apt-get update" takes: its refusal is retried.
lock_wait=${QUILL_APT_LOCK_TIMEOUT:-600}
lock=(-o DPkg::Lock::Timeout="$lock_wait")
update_lists() {
  local deadline=$((SECONDS + lock_wait)) output
  while ! output=$($SUDO env LC_ALL=C apt-get "${lock[@]}" update -qq 2>&1); do
    if ! grep -q "Could not get lock\\|Unable to lock" <<<"$output" || [ "$SECONDS" -ge "$deadline" ]; then
      printf '%s\n' "$output" >&2
      return 1
    fi
    echo "Waiting for another program to finish with the package lists..."
    sleep 5
  done
  [ -z "$output" ] || printf '%s\n' "$output"
}
update_lists
# The database servers are for the tests, which start private ones of their own: the
# distribution's services must not start now nor at boot. A policy-rc.d that refuses every start
# is put in place for the install when the machine has none.
policy=/usr/sbin/policy-rc.d
if [ ! -e "$policy" ]; then
  printf '#!/bin/sh\nexit 101\n' | $SUDO tee "$policy" >/dev/null
  $SUDO chmod 755 "$policy"
  trap '$SUDO rm -f "$policy"' EXIT
fi
DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock[@]}" install -y --no-install-recommends "${missing[@]}"
if command -v systemctl >/dev/null 2>&1; then
  for service in postgresql mariadb; do
    $SUDO systemctl disable --now "$service" >/dev/null 2>&1 || true
  done
fi
if $tests; then make_test_locales; fi
