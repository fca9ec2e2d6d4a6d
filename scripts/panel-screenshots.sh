#!/usr/bin/env bash
# Takes the pictures of the property panel (one per kind of object, and a mixed selection) from
# the real editor on a virtual display, into docs/screenshots/ and the user guide's images.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh quilllabel-cli quill-screenshots quill_resources >/dev/null
cli=build/src/cli/quilllabel-cli
home="$(mktemp -d)"
trap 'rm -rf "$home"' EXIT
export QUILL_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
sed "s|\"addresses.csv\"|\"$(pwd)/resources/sample/addresses.csv\"|" resources/sample/sample.json >"$home/sample.json"
"$cli" build "$home/sample.json" -o "$home/sample.qbl"
mkdir -p docs/screenshots resources/help/img
xvfb-run -a -s "-screen 0 1280x900x24" build/tools/quill-screenshots docs/screenshots "$home/sample.qbl" --panel-only
cp docs/screenshots/panel-*.png resources/help/img/
echo "Property panel pictures written to docs/screenshots/ and resources/help/img/."
