#!/usr/bin/env bash
# 1,000 labels to a ZPL label printer: quilllabel-cli print of a 1,000-record list to a Zebra
# queue (CUPS's rastertolabel driver) of a private scheduler whose device is a file. Reports our
# program's time from start to the job handed to CUPS (goal: under 2 s), the time until the
# driver finished, the PDF spooled and the printer data written. A benchmark, never a test;
# needs root (a scheduler of its own). Usage: bench/label_printer.sh [QUILLLABEL_CLI] [LABELS]
# Prints "@figure<TAB>name<TAB>value<TAB>unit<TAB>" lines as bench/run's benchmarks do.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
cli="$(realpath "${1:-$here/../build/src/cli/quilllabel-cli}")"
labels="${2:-1000}"
[ "$(id -u)" -eq 0 ] || { echo "needs root to start a CUPS scheduler" >&2; exit 1; }
work="$(mktemp -d)"
chmod 755 "$work"
cupsd_pid=""
cleanup() {
    [ -n "$cupsd_pid" ] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config"

mkdir -p "$work/etc/ppd" "$work/spool/tmp" "$work/cache" "$work/state" "$work/log" "$work/home"
mkdir -m 777 "$work/out"
chmod -R go+rx "$work/etc" "$work/cache" "$work/state"
chmod 1777 "$work/spool/tmp"
cat > "$work/etc/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $work/etc
RequestRoot $work/spool
CacheDir $work/cache
StateDir $work/state
TempDir $work/spool/tmp
ErrorLog $work/log/error_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
CONF
cat > "$work/etc/cupsd.conf" <<CONF
Listen $work/cups.sock
Browsing No
DefaultAuthType None
PreserveJobFiles Yes
<Location />
  Order allow,deny
  Allow all
</Location>
CONF
export CUPS_SERVER="$work/cups.sock"
/usr/sbin/cupsd -f -c "$work/etc/cupsd.conf" -s "$work/etc/cups-files.conf" >/dev/null 2>&1 &
cupsd_pid=$!
for _ in $(seq 50); do lpstat -r 2>/dev/null | grep -q "is running" && break; sleep 0.1; done
model=$(lpinfo -m 2>/dev/null | awk '$1 ~ /sample\.drv\/zebra\.ppd$/ {print $1; exit}')
[ -n "$model" ] || { echo "CUPS's sample drivers (rastertolabel) are not installed" >&2; exit 1; }
lpadmin -p ZPL -E -v "file://$work/out/zpl.prn" -m "$model" 2>/dev/null

# A 2 x 1 in label with a name, an address line and a serial number of each record.
{ echo "NAME,STREET,CODE"; for i in $(seq "$labels"); do echo "Name $i,$i Main Street,C$((100000 + i))"; done; } >"$work/list.csv"
w=$(/usr/bin/python3 -c "print(50.8 / 25.4)"); h=$(/usr/bin/python3 -c "print(25.4 / 25.4)")
cat > "$work/doc.json" <<JSON
{
  "labelData": {"path": "$work/list.csv", "table": ""},
  "workLabel": {"class": "TZR_WorkLabel", "props": {
      "LabelSize.Columns": 1, "LabelSize.Rows": 1, "LabelSize.Width": $w, "LabelSize.Height": $h,
      "LabelSize.LeftMargin": 0, "LabelSize.TopMargin": 0, "LabelSize.HorizSpace": 0,
      "LabelSize.PageWidth": $w, "LabelSize.PageHeight": $h}},
  "pages": [{"cells": [{"objects": [
      {"class": "TZR_GuideLabel", "props": {"Left": 8, "Top": 6, "Width": 170, "Height": 22,
       "FieldName": "NAME", "Font.Name": "DejaVu Sans"}},
      {"class": "TZR_GuideLabel", "props": {"Left": 8, "Top": 30, "Width": 170, "Height": 20,
       "FieldName": "STREET", "Font.Name": "DejaVu Sans"}},
      {"class": "TZR_GuideLabel", "props": {"Left": 8, "Top": 54, "Width": 170, "Height": 20,
       "FieldName": "CODE", "Font.Name": "DejaVu Sans"}}]}]}]
}
JSON
"$cli" build "$work/doc.json" -o "$work/labels.qbl" >/dev/null

start=$(date +%s.%N)
/usr/bin/time -f "%e %M" -o "$work/time" "$cli" print "$work/labels.qbl" --printer ZPL >"$work/print.out" 2>&1 ||
    { cat "$work/print.out"; exit 1; }
for _ in $(seq 1200); do [ -z "$(lpstat -o 2>/dev/null)" ] && break; sleep 0.1; done
[ -z "$(lpstat -o 2>/dev/null)" ] || { echo "the job did not finish in 120 s" >&2; exit 1; }
done_at=$(date +%s.%N)
read -r seconds kb <"$work/time"
spooled=$(find "$work/spool" -maxdepth 1 -name 'd*' -printf '%s\n' | head -1)
printf '@figure\tprint %s labels to a ZPL queue: our program\t%s\ts\t\n' "$labels" "$seconds"
printf '@figure\tprint %s labels: our program peak memory\t%s\tMB\t\n' "$labels" "$((kb / 1024))"
printf '@figure\tprint %s labels: until the driver finished\t%s\ts\t\n' "$labels" \
    "$(/usr/bin/python3 -c "print(round($done_at - $start, 2))")"
printf '@figure\tprint %s labels: PDF spooled\t%s\tKB\t\n' "$labels" "$((${spooled:-0} / 1024))"
printf '@figure\tprint %s labels: ZPL printer data\t%s\tKB\t\n' "$labels" "$(($(stat -c %s "$work/out/zpl.prn") / 1024))"
echo "   ($(grep -o '\^XGR:' "$work/out/zpl.prn" | wc -l) labels in the printer data)"
