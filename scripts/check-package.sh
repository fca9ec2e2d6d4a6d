#!/usr/bin/env bash
# The package check of the test command: builds the Debian package (scripts/package.sh), installs
# it with apt-get, prints the sample document to PDF with the INSTALLED programs and resources,
# validates the installed desktop entry and metainfo, then removes the package and checks that
# none of its files is left. Needs root or sudo (it installs into /usr); skips without them.
set -euo pipefail
cd "$(dirname "$0")/.."
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
    SUDO="sudo"
  else
    echo "SKIP: the package check installs into /usr and needs root or sudo without a password"
    exit 0
  fi
fi
lock=(-o DPkg::Lock::Timeout=600)
start=$SECONDS
scripts/package.sh
echo "Packaging took $((SECONDS - start)) s."
deb="$(pwd)/$(ls build/package/quilllabel_*.deb)"
work="$(mktemp -d)"
installed=0
cleanup() {
  # A check that stopped half-way leaves no package behind.
  if [ "$installed" -eq 1 ] && dpkg-query -W quilllabel >/dev/null 2>&1; then
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock[@]}" remove --purge -y -qq quilllabel >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "PACKAGE CHECK FAILED: $*" >&2; exit 1; }

# The package's files (not its folders), as /usr/... paths.
dpkg-deb --fsys-tarfile "$deb" | tar -tf - | grep -v '/$' | sed 's|^\./|/|' >"$work/files"
echo "The package holds $(wc -l <"$work/files") files."
for f in /usr/bin/quilllabel /usr/bin/quilllabel-cli /usr/libexec/quilllabel/quill-xls-reader \
         /usr/share/quilllabel/label.dat /usr/share/quilllabel/spec.db \
         /usr/share/applications/quilllabel.desktop /usr/share/metainfo/com.talvero.quilllabel.metainfo.xml \
         /usr/share/man/man1/quilllabel-cli.1 /usr/share/mime/packages/quilllabel.xml \
         /usr/share/quilllabel/translations/quill_cli_ko.qm \
         /usr/share/quilllabel/translations/quill_captions_en.qm; do
  grep -qx "$f" "$work/files" || fail "the package lacks $f"
done

start=$SECONDS
installed=1
DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock[@]}" install -y -qq "$deb"
echo "Installing took $((SECONDS - start)) s."

# The installed programs, run from elsewhere with a user folder of their own: the resources are
# the installed ones (the user's caption file is seeded from /usr/share/quilllabel).
export QUILL_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" QT_QPA_PLATFORM=offscreen
unset QUILL_RESOURCE_DIR QUILL_XLS_READER
cli=/usr/bin/quilllabel-cli
(cd "$work" && "$cli" sample) || fail "quilllabel-cli sample failed"
cmp -s /usr/share/quilllabel/label.dat "$work/data/label.dat" \
  || fail "the user's caption file was not seeded from /usr/share/quilllabel"
data=/usr/share/quilllabel/sample/addresses.csv
sed "s|\"addresses.csv\"|\"$data\"|" /usr/share/quilllabel/sample/sample.json >"$work/sample.json"
(cd "$work" && "$cli" build sample.json -o sample.qbl \
  && "$cli" print sample.qbl --replicate --label-data "$data" --barcode-data "$data" --pdf sample.pdf) \
  || fail "printing the sample with the installed programs failed"
pages=$(pdfinfo "$work/sample.pdf" | awk '/^Pages:/ {print $2}')
[ "${pages:-0}" -gt 0 ] || fail "the sample PDF has no pages"
echo "The installed quilllabel-cli printed the sample: $pages pages."
# The installed tool speaks the locale's language: a data list that is not there is told in
# English under en_US and in Korean under ko_KR.
said() {
  env -u QUILL_LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" "$cli" print "$work/sample.qbl" \
    --label-data "$work/none.csv" --pdf "$work/none.pdf" 2>&1 >/dev/null || true
}
hangul() { LC_ALL=C.UTF-8 grep -qP '[\x{AC00}-\x{D7A3}]' <<<"$1"; }
english=$(said en_US.UTF-8)
korean=$(said ko_KR.UTF-8)
{ [ -n "$english" ] && ! hangul "$english"; } || fail "the error under en_US is not English: $english"
hangul "$korean" || fail "the error under ko_KR is not Korean: $korean"
echo "The installed quilllabel-cli speaks English ($english) and Korean ($korean)."
desktop-file-validate /usr/share/applications/quilllabel.desktop || fail "desktop-file-validate"
appstreamcli validate --no-net /usr/share/metainfo/com.talvero.quilllabel.metainfo.xml \
  || fail "appstreamcli validate"
[ "$(man -w quilllabel-cli)" = /usr/share/man/man1/quilllabel-cli.1 ] || fail "man quilllabel-cli"

DEBIAN_FRONTEND=noninteractive $SUDO apt-get "${lock[@]}" remove --purge -y -qq quilllabel
installed=0
if [ -n "$(dpkg -L quilllabel 2>/dev/null)" ]; then
  fail "dpkg -L quilllabel still lists files after the removal"
fi
left=0
while read -r f; do
  if [ -e "$f" ] || [ -L "$f" ]; then echo "left after the removal: $f" >&2; left=1; fi
done <"$work/files"
for d in /usr/share/quilllabel /usr/libexec/quilllabel; do
  [ ! -e "$d" ] || { echo "left after the removal: $d" >&2; left=1; }
done
[ "$left" -eq 0 ] || fail "files of the package remain in /usr"
echo "Package check passed: installed, printed the sample, validated, removed without a trace."
