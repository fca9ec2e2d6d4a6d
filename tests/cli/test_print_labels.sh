#!/usr/bin/env bash
# Printing to label printers through real CUPS drivers: a scheduler of its own (private
# configuration and socket, file: devices allowed) with a Brother QL-800 (ptouch driver), a DYMO
# LabelWriter 450 and a Zebra ZPL queue (CUPS's rastertolabel). What each driver wrote to its
# file is decoded (label_probe.py): the stock the job named and how the label lies on it, the
# driver options, the copies; a sheet document to a roll printer is stopped before anything is
# spooled. Arguments: path to quilllabel-cli, tests data directory. Needs root.
set -u
CLI="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
PROBE="$HERE/label_probe.py"
WORK="$(mktemp -d)"; [ -n "${KEEP:-}" ] && echo "work: $WORK"
chmod 755 "$WORK"
passed=0
failed=0
CUPSD_PID=""

cleanup() {
    if [ -n "$CUPSD_PID" ]; then
        kill "$CUPSD_PID" 2>/dev/null
        wait "$CUPSD_PID" 2>/dev/null
    fi
    [ -n "${KEEP:-}" ] || rm -rf "$WORK"
}
trap cleanup EXIT

skip() {
    echo "SKIP: $1"
    echo "0 passed, 0 failed"
    exit 0
}

check() { # check NAME COMMAND...: the command must succeed
    local name="$1"; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}

[ "$(id -u)" -eq 0 ] || skip "starting a CUPS scheduler needs root"
[ -x /usr/sbin/cupsd ] || skip "cupsd is not installed"
[ -x /usr/bin/python3 ] || skip "python3 is not installed"

# The scheduler's own folders and configuration: nothing of the system's CUPS is touched, and
# it listens on a socket of its own only.
mkdir -p "$WORK/etc/ppd" "$WORK/spool/tmp" "$WORK/cache" "$WORK/state" "$WORK/log" "$WORK/home"
mkdir -m 777 "$WORK/out"
chmod -R go+rx "$WORK/etc" "$WORK/cache" "$WORK/state"
chmod 1777 "$WORK/spool/tmp"
cat > "$WORK/etc/cups-files.conf" <<EOF
FileDevice Yes
ServerRoot $WORK/etc
RequestRoot $WORK/spool
CacheDir $WORK/cache
StateDir $WORK/state
TempDir $WORK/spool/tmp
ErrorLog $WORK/log/error_log
AccessLog $WORK/log/access_log
PageLog $WORK/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
EOF
cat > "$WORK/etc/cupsd.conf" <<EOF
LogLevel debug
MaxLogSize 0
Listen $WORK/cups.sock
Browsing No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
EOF
export CUPS_SERVER="$WORK/cups.sock" HOME="$WORK/home" XDG_CONFIG_HOME="$WORK/home/.config"
/usr/sbin/cupsd -f -c "$WORK/etc/cupsd.conf" -s "$WORK/etc/cups-files.conf" >"$WORK/cupsd.out" 2>&1 &
CUPSD_PID=$!
for _ in $(seq 50); do
    lpstat -r 2>/dev/null | grep -q "is running" && break
    sleep 0.1
done
lpstat -r 2>/dev/null | grep -q "is running" || skip "cupsd did not start"

model() { lpinfo -m 2>/dev/null | awk -v pattern="$1" '$1 ~ pattern {print $1; exit}'; }
QL_MODEL=$(model 'Brother-QL-800-ptouch')
DYMO_MODEL=$(model 'lw450\.ppd$')
ZPL_MODEL=$(model 'sample\.drv/zebra\.ppd$')
[ -n "$QL_MODEL" ] || skip "printer-driver-ptouch is not installed"
[ -n "$DYMO_MODEL" ] || skip "printer-driver-dymo is not installed"
[ -n "$ZPL_MODEL" ] || skip "CUPS's sample drivers (rastertolabel) are not installed"
for q in "QL800 $QL_MODEL ql" "LW450 $DYMO_MODEL dymo" "ZPL $ZPL_MODEL zpl"; do
    set -- $q
    lpadmin -p "$1" -E -v "file://$WORK/out/$3.prn" -m "$2" 2>/dev/null || skip "cannot add the $1 queue"
done

{ echo "NAME"; for i in 1 2 3 4 5; do echo "REC$i"; done; } > "$WORK/names.csv"
# A document of one label per page, W x H mm as designed, its field label at LEFT,TOP pixels
# (24,24: 6.35 mm in, where every printer here prints); TAPE set: the length the document fixes
# for each label of a continuous tape; ACROSS set: that many labels side by side on the page.
document() { # document W H OUT [LEFT,TOP]
    local w h at="${4:-24,24}" tape="" across="${ACROSS:-1}" pw
    [ -n "${TAPE:-}" ] && tape="\"tapeLength\": \"$TAPE\","
    w=$(/usr/bin/python3 -c "print($1 / 25.4)")
    h=$(/usr/bin/python3 -c "print($2 / 25.4)")
    pw=$(/usr/bin/python3 -c "print($across * $1 / 25.4)")
    cat > "$WORK/doc.json" <<JSON
{
  "labelData": {"path": "$WORK/names.csv", "table": ""}, $tape
  "workLabel": {"class": "TZR_WorkLabel", "props": {
      "LabelSize.Columns": $across, "LabelSize.Rows": 1, "LabelSize.Width": $w, "LabelSize.Height": $h,
      "LabelSize.LeftMargin": 0, "LabelSize.TopMargin": 0, "LabelSize.HorizSpace": 0,
      "LabelSize.PageWidth": $pw, "LabelSize.PageHeight": $h}},
  "pages": [{"cells": [{"objects": [
      {"class": "TZR_GuideLabel", "props": {"Left": ${at%,*}, "Top": ${at#*,}, "Width": 100, "Height": 20,
       "FieldName": "NAME", "Font.Name": "DejaVu Sans"}}]}]}]
}
JSON
    "$CLI" build "$WORK/doc.json" -o "$3" >/dev/null
}

# Waits until the scheduler has no job left; false after 60 s.
drained() {
    for _ in $(seq 600); do
        [ -z "$(lpstat -o 2>/dev/null)" ] && return 0
        sleep 0.1
    done
    return 1
}

# The last run's output holds TEXT.
said() { grep -qF -- "$1" "$WORK/out.txt" || { echo "  wanted \"$1\" in: $(cat "$WORK/out.txt")"; return 1; }; }

# The options the last job of a queue was filtered with (the scheduler's log of the filters'
# command line).
job_options() { grep -a "argv\[5\]=" "$WORK/log/error_log" | tail -1; }

# Every fact EXPECTED (NAME=VALUE, NAME~PART for a list holding PART, NAME<=N) is in FACTS.
facts_hold() { # facts_hold FACTS EXPECTED...
    local facts="$1"; shift
    local e name value actual
    for e in "$@"; do
        case "$e" in
            *"<="*) name=${e%%<=*}; value=${e#*<=}
                    actual=$(sed -n "s/^$name=//p" <<<"$facts")
                    [ -n "$actual" ] && [ "$actual" -le "$value" ] || { echo "  $name=$actual, wanted <= $value"; return 1; } ;;
            *"~"*) name=${e%%~*}; value=${e#*~}
                   actual=$(sed -n "s/^$name=//p" <<<"$facts")
                   [[ ",$actual," == *",$value,"* ]] || { echo "  $name=$actual, wanted $value among them"; return 1; } ;;
            *) grep -qx -- "$e" <<<"$facts" || { echo "  wanted $e in: $(tr '\n' ' ' <<<"$facts")"; return 1; } ;;
        esac
    done
}

# name | queue | label W x H mm as designed | print options | media named to CUPS | facts of
# what reached the printer | where the field label lies (LEFT,TOP pixels; empty: well inside) |
# the warning that its ink is beyond the stock's printable area (empty: none).
# QL: width_mm/media_lines from ESC i z (lines = length at 300 dpi less the driver's feed
# margins), modes from ESC i D (density) and ESC i A (cut every n);
# ZPL: ^PW dots across, rows of the label's graphic along the feed (203 dpi), ^PQ copies of each
# label; DYMO: labels fed. Copies reach every driver as labels fed, each label's copies in a row
# (the LabelWriter's driver takes a copy count and prints each label once).
CASES=(
    "4x2 in label across a 4 in head|ZPL|101.6x50.8||w288h144|labels=5 pw=812 rows=406||"
    "2x1 in label, three copies|ZPL|50.8x25.4|--copies 3|w144h72|labels=15 copies= pw=406 rows=203||"
    "62x40 mm on 62 mm tape: a custom size, width across|QL800|62x40||Custom.62x40mm|labels=5 width_mm=62 media_lines=401||"
    "90x29 mm design on the DK 29x90 roll: turned onto it|QL800|90x29||29x90mm|labels=5 width_mm=29 media_lines=992||"
    "62x100 mm stock: the PPD's own entry|QL800|61.98x100||62x100mm|labels=5 width_mm=62||"
    "density and cutting reach the driver|QL800|62x29|--option PrintDensity=5VeryDark --option CutLabel=1|62x29mm|labels=5 width_mm=62 modes~D5 modes~A1||"
    "QL: two copies of each of the 5 labels|QL800|62x29|--copies 2|62x29mm|labels=10 width_mm=62||"
    "a DYMO 36x89 label stored portrait|LW450|36x89||w102h252|labels=5||"
    "DYMO: three copies of each of the 5 labels|LW450|36x89|--copies 3|w102h252|labels=15||"
    "a DYMO 89x36 label designed lying: turned onto the 36 mm stock|LW450|89x36||w102h252|labels=5||"
    "DYMO: a field label 1.3 mm from the leading edge loses its top|LW450|36x89||w102h252|labels=5|5,5|object 1 (TZR_GuideLabel) of every label reaches 4.3 mm beyond the printable area at the top edge (the printer leaves 5.7 mm there unprinted)"
    "QL: 1 mm from the end of a 62x29 label|QL800|62x29||62x29mm|labels=5 width_mm=62|24,4|at the top edge (the printer leaves 3.0 mm there unprinted)"
    "QL, turned onto the 29 mm roll: the design's left is the end of the feed|QL800|90x29||29x90mm|labels=5 width_mm=29|4,24|at the left edge (the printer leaves 3.0 mm there unprinted)"
    "ZPL prints to the label's edges: no warning|ZPL|50.8x25.4||w144h72|labels=5 pw=406|2,2|"
    "62 mm tape, the job's 40 mm label: tape width x that length|QL800|62x100|--length 40|Custom\\.62x40mm|labels=5 width_mm=62 media_lines=401||"
    "62x40 mm design turned 90 degrees on the roll: a custom 40x62, width along the feed|QL800|62x40|--feed turned|Custom\\.40x62mm|labels=5 width_mm=40||"
    "62 mm tape as long as its content: 21.2 mm above the field label, as much below|QL800|62x100|--length content|Custom\\.62x47\\.[0-9]+mm|labels=5 width_mm=62 media_lines<=560|24,80|"
)
for row in "${CASES[@]}"; do
    IFS='|' read -r name queue size options media expected at warning <<<"$row"
    kind=$(lpstat -v "$queue" | sed -n 's|.*/out/\(.*\)\.prn$|\1|p')
    rm -f "$WORK/out/$kind.prn"
    document "${size%x*}" "${size#*x}" "$WORK/label.qbl" "$at"
    # shellcheck disable=SC2086
    "$CLI" print "$WORK/label.qbl" --printer "$queue" $options >"$WORK/out.txt" 2>&1
    check "$name: printed" test $? -eq 0
    check "$name: drained" drained
    if [ -n "$warning" ]; then
        check "$name: warned" grep -qF "warning: " "$WORK/out.txt"
        check "$name: the warning says where" said "$warning"
    else
        check "$name: no warning" test -z "$(grep -F "warning" "$WORK/out.txt")"
    fi
    check "$name: media=$media" grep -Eq "[\" ]media=$media[\" ]" <<<"$(job_options)"
    facts=$(/usr/bin/python3 "$PROBE" "$kind" "$WORK/out/$kind.prn" 2>&1)
    # shellcheck disable=SC2086
    check "$name: what reached the printer" facts_hold "$facts" $expected
done

# A length the document fixes: the file keeps it (and a document at the stock's length says
# nothing of one), each label goes out that long, and a job's own length overrides it.
TAPE=40 document 62 100 "$WORK/tape40.qbl"
"$CLI" dump "$WORK/tape40.qbl" >"$WORK/out.txt" 2>&1
check "the document keeps its tape length" grep -Eq '"tapeLength": ?"40"' "$WORK/out.txt"
"$CLI" dump "$WORK/label.qbl" >"$WORK/out.txt" 2>&1
check "a stock-length document states none" test -z "$(grep -F tapeLength "$WORK/out.txt")"
for job in "|Custom\\.62x40mm" "--length 30|Custom\\.62x30mm"; do
    IFS='|' read -r options media <<<"$job"
    # shellcheck disable=SC2086
    "$CLI" print "$WORK/tape40.qbl" --printer QL800 $options >"$WORK/out.txt" 2>&1
    check "tape document ${options:-as stored}: printed" test $? -eq 0
    check "tape document ${options:-as stored}: drained" drained
    check "tape document ${options:-as stored}: media=$media" grep -Eq "[\" ]media=$media[\" ]" <<<"$(job_options)"
done

# An A4 sheet of 21 labels to a 62 mm roll printer is stopped before anything is spooled; with
# --force it goes out.
document 210 297 "$WORK/a4.qbl"
rm -f "$WORK/out/ql.prn"
jobs_before=$(grep -ac "argv\[5\]=" "$WORK/log/error_log")
"$CLI" print "$WORK/a4.qbl" --printer QL800 >"$WORK/out.txt" 2>&1
check "A4 to a roll printer fails" test $? -eq 1
check "A4 to a roll printer says why" grep -q "does not fit this printer's media" "$WORK/out.txt"
check "A4 to a roll printer: nothing queued" test -z "$(lpstat -o 2>/dev/null)"
check "A4 to a roll printer: no job made" test "$(grep -ac "argv\[5\]=" "$WORK/log/error_log")" = "$jobs_before"
check "A4 to a roll printer: the device untouched" test ! -e "$WORK/out/ql.prn"
"$CLI" print "$WORK/a4.qbl" --printer QL800 --force >"$WORK/out.txt" 2>&1
check "A4 to a roll printer with --force prints" test $? -eq 0
check "forced job drained" drained
check "forced job reached the device" test -s "$WORK/out/ql.prn"

# Options the run owns, or malformed, are refused as usage errors.
document 62 29 "$WORK/small.qbl"
BAD_ARGS=(
    "--printer QL800 --option media=A4"
    "--printer QL800 --option copies=3"
    "--printer QL800 --option NOEQUALS"
    "--printer QL800 --option =x"
    "--pdf $WORK/x.pdf --option PrintDensity=5VeryDark"
    "--pdf $WORK/x.pdf --force"
    "--printer QL800 --length 2"
    "--printer QL800 --length 40mm"
    "--printer QL800 --feed sideways"
    "--pdf $WORK/x.pdf --feed turned"
    "--printer QL800 --media 62x29mm --feed turned"
)
for bad in "${BAD_ARGS[@]}"; do
    # shellcheck disable=SC2086
    "$CLI" print "$WORK/small.qbl" $bad >/dev/null 2>&1
    check "refused: $bad" test $? -eq 2
done
"$CLI" print "$WORK/small.qbl" --printer QL800 --media NoSuchMedia >"$WORK/out.txt" 2>&1
check "unknown --media fails" test $? -eq 1
check "unknown --media message" grep -q "no media named NoSuchMedia" "$WORK/out.txt"

# A sheet of many labels has no tape length: refused before anything is spooled.
ACROSS=2 document 31 29 "$WORK/two.qbl"
rm -f "$WORK/out/ql.prn"
"$CLI" print "$WORK/two.qbl" --printer QL800 --length 40 >"$WORK/out.txt" 2>&1
check "a length for a sheet document fails" test $? -eq 1
check "a length for a sheet document says why" said "applies to continuous tape only"
check "a length for a sheet document: the device untouched" test ! -e "$WORK/out/ql.prn"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
