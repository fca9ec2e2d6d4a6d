#!/usr/bin/env bash
# End-to-end tests of jobs refused before printing (a serial number range shorter than the list,
# a filled text beyond its bound, a date format too long, out-of-range integers given to build),
# the one output rule of build and new, the one rule for refused pictures in render, preview and
# print, bad option values named, and data lists named relatively found beside the document.
# Arguments: path to quilllabel-cli, tests data directory.
# shellcheck source=cli_test_lib.sh
source "$(dirname "$0")/cli_test_lib.sh"

expect_exit() { # expect_exit NAME CODE STDERR-PATTERN COMMAND...
    local name="$1" code="$2" pattern="$3"; shift 3
    timeout 120 "$@" >"$WORK/out" 2>"$WORK/err" </dev/null
    local rc=$?
    if [ "$rc" -eq "$code" ] && grep -q -- "$pattern" "$WORK/err"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $name (exit $rc, expected $code; stderr: $(head -c 300 "$WORK/err"))"
    fi
}

if ! command -v pdftotext >/dev/null; then
    echo "SKIP: poppler-utils (pdftotext) are not installed"
    echo "0 passed, 0 failed"
    exit 0
fi

# doc_json OUT.json LIST-PATH OBJECT-JSON: a 3 x 7 sheet whose current cell holds the object.
doc_json() {
    cat > "$1" <<JSON
{"labelData": {"path": "$2", "table": ""},
 "workLabel": {"class": "TZR_WorkLabel", "props": {
   "LabelSize.LabelCode": "T-21", "LabelSize.Columns": 3, "LabelSize.Rows": 7,
   "LabelSize.Width": 2.5, "LabelSize.Height": 1.5, "LabelSize.LeftMargin": 0.2834,
   "LabelSize.TopMargin": 0.5945, "LabelSize.PageWidth": 8.2677, "LabelSize.PageHeight": 11.6929}},
 "pages": [{"cells": [{"objects": [$3]}]}]}
JSON
}
text_box() { # text_box TEXT: a text box with placeholders on
    printf '{"class": "TZR_TextEdit", "props": {"Left": 10, "Top": 10, "Width": 200, "Height": 40, "WWFMemo.Strings": ["%s"], "Placeholders": true, "Font.Name": "DejaVu Sans"}}' "$1"
}
serial() { # serial END [START-JSON-NUMBER]
    printf '{"class": "TZR_SerialNumber", "props": {"Left": 10, "Top": 60, "Width": 120, "Height": 20, "Prefix": "No.", "StartNum": %s, "ImsiSerialNum": 1, "EndNum": %s, "IncNum": 1, "Font.Name": "DejaVu Sans"}}' "${2:-1}" "$1"
}

{ echo "NAME"; for i in $(seq 1 300); do printf 'REC%03d\n' "$i"; done; } > "$WORK/300.csv"
{ echo "BIG"; echo "short"; head -c 6000 /dev/zero | tr '\0' x; echo; } > "$WORK/big.csv"
long_format=$(head -c 101 /dev/zero | tr '\0' y)
doc_json "$WORK/serial.json" "$WORK/300.csv" "$(serial 10)"
doc_json "$WORK/serial-ok.json" "$WORK/300.csv" "$(serial 300)"
doc_json "$WORK/big.json" "$WORK/big.csv" "$(text_box '{big}-{BIG}')"
doc_json "$WORK/date.json" "" "$(text_box "{date:$long_format}")"
doc_json "$WORK/wrap.json" "" "$(serial 10 999999999999999999)"
for d in serial serial-ok big date; do
    check "build $d" "$CLI" build "$WORK/$d.json" -o "$WORK/$d.qbl"
done

# Jobs refused before anything prints: the same refusal from print and from preview.
serial_msg='numbers only 10 label(s), 1 to 10 by 1, but the data list has 300 record(s)'
big_msg='object 1 (text box): the filled text has 12001 characters with record 2, more than the 10000'
date_msg='the date format has 101 characters, more than 100'
while IFS='|' read -r name doc message; do
    expect_exit "print: $name" 1 "$message" "$CLI" print "$WORK/$doc.qbl" --pdf "$WORK/$doc.pdf"
    check "print: $name: nothing printed" test ! -e "$WORK/$doc.pdf"
    expect_exit "preview: $name" 1 "$message" "$CLI" preview "$WORK/$doc.qbl" --sheet 1 -o "$WORK/$doc.png"
    check "preview: $name: nothing written" test ! -e "$WORK/$doc.png"
done <<CASES
serial range shorter than the list|serial|$serial_msg
filled text beyond the bound|big|$big_msg
date format too long|date|$date_msg
CASES
expect_exit "the refused serial number is named" 1 '"No.1"' "$CLI" print "$WORK/serial.qbl" --pdf "$WORK/serial.pdf"
expect_exit "part print within the range prints" 0 "10 label(s)" \
    "$CLI" print "$WORK/serial.qbl" --count 10 --pdf "$WORK/serial10.pdf"
check "its last label is No.10" sh -c "pdftotext '$WORK/serial10.pdf' - | grep -q 'No.10'"
check "and none past it" sh -c "! pdftotext '$WORK/serial10.pdf' - | grep -q 'No.11'"
expect_exit "a range as long as the list prints it all" 0 "15 sheet(s) (15 page(s)), 300 label(s)" \
    "$CLI" print "$WORK/serial-ok.qbl" --pdf "$WORK/serial300.pdf"
check "the last sheet ends with No.300" sh -c "pdftotext -f 15 -l 15 '$WORK/serial300.pdf' - | grep -q 'No.300'"

# build refuses an integer its property cannot hold instead of wrapping it.
expect_exit "build: StartNum of 10^18" 1 "StartNum needs a whole number from -2147483648 to 2147483647" \
    "$CLI" build "$WORK/wrap.json" -o "$WORK/wrap.qbl"
check "build: nothing written for it" test ! -e "$WORK/wrap.qbl"

# Bad option values are named, with the usage.
while IFS='|' read -r name pattern args; do
    # shellcheck disable=SC2086
    expect_exit "$name" 2 "$pattern" "$CLI" $args
done <<CASES
print --date 2025-13-01|--date takes a date as YYYY-MM-DD, not "2025-13-01"|print $WORK/serial-ok.qbl --date 2025-13-01 --pdf $WORK/x.pdf
print --sheets 5-2|--sheets takes a sheet N or sheets A-B (from 1 to 65535, A not after B), not "5-2"|print $WORK/serial-ok.qbl --sheets 5-2 --pdf $WORK/x.pdf
print --copies 0|--copies takes a whole number from 1 to 99, not "0"|print $WORK/serial-ok.qbl --copies 0 --pdf $WORK/x.pdf
preview --date 2025-02-30|--date takes a date as YYYY-MM-DD, not "2025-02-30"|preview $WORK/serial-ok.qbl --sheet 1 --date 2025-02-30 -o $WORK/x.png
preview --sheet 0|--sheet takes a sheet number from 1, not "0"|preview $WORK/serial-ok.qbl --sheet 0 -o $WORK/x.png
preview --scale 900|--scale takes a whole number from 1 to 400, not "900"|preview $WORK/serial-ok.qbl --sheet 1 --scale 900 -o $WORK/x.png
CASES

# One rule for a picture that cannot be drawn: render, preview and print draw the rest, warn
# naming the picture and exit 1. (The core's message is checked in its Korean, the language it
# is written in.)
doc_json "$WORK/badpic.json" "" '{"class": "TZR_DBImage", "props": {"Left": 10, "Top": 10, "Width": 60, "Height": 60, "Picture.Data": {"base64": "ClRKUEVHSW1hZ2V0aGlzIGlzIG5vdCBhIEpQRUcgcGljdHVyZQ=="}}}'
check "build a document with a picture that is no picture" "$CLI" build "$WORK/badpic.json" -o "$WORK/badpic.qbl"
while IFS='|' read -r command output args; do
    # shellcheck disable=SC2086
    expect_exit "$command: refused picture" 1 "quilllabel-cli $command: 경고: .*1번째 그림" \
        env QUILL_LANGUAGE=ko "$CLI" $command "$WORK/badpic.qbl" $args "$WORK/badpic.$output"
    check "$command: the rest is written" test -s "$WORK/badpic.$output"
done <<CASES
render|png|-o
preview|png|--sheet 1 -o
print|pdf|--replicate --pdf
CASES

# build and new write as render and print do: a device or FIFO is written into, never replaced,
# "-" is standard output.
mkfifo "$WORK/fifo.qbl"
while IFS='|' read -r command args; do
    # shellcheck disable=SC2086
    check "$command onto /dev/null" "$CLI" $command $args -o /dev/null
    check "$command: /dev/null is still a character device" test -c /dev/null
    (timeout 60 cat "$WORK/fifo.qbl" > "$WORK/from-fifo.qbl") &
    # shellcheck disable=SC2086
    check "$command onto a FIFO" timeout 60 "$CLI" $command $args -o "$WORK/fifo.qbl"
    wait
    check "$command: the FIFO's reader got the document" test -s "$WORK/from-fifo.qbl"
    check "$command: the FIFO is still a FIFO" test -p "$WORK/fifo.qbl"
    # shellcheck disable=SC2086
    (cd "$WORK" && "$CLI" $command $args -o - > "$WORK/stdout.qbl")
    check "$command onto standard output" cmp -s "$WORK/stdout.qbl" "$WORK/from-fifo.qbl"
    check "$command: no file named -" test ! -e "$WORK/-"
done <<CASES
build|$WORK/serial-ok.json
new|QL-3102
CASES

# A list named by a relative path is found beside the document (build: beside the JSON), from
# any current folder, also after the folder moved.
mkdir -p "$WORK/job"
cp "$WORK/300.csv" "$WORK/job/names.csv"
doc_json "$WORK/job/job.json" "names.csv" "$(serial 300)"
(cd / && "$CLI" build "$WORK/job/job.json" -o "$WORK/job/job.qbl")
check "build finds the list beside the JSON" test -s "$WORK/job/job.qbl"
expect_exit "print from another folder" 0 "300 label(s), 300 record(s)" \
    sh -c "cd / && '$CLI' print '$WORK/job/job.qbl' --pdf '$WORK/job.pdf'"
mkdir -p "$WORK/moved" && cp "$WORK/job/job.json" "$WORK/job/names.csv" "$WORK/moved/"
(cd "$WORK/moved" && "$CLI" build job.json -o job.qbl)
mv "$WORK/moved" "$WORK/elsewhere"
check "a document built beside its list, moved with it, previews from elsewhere" \
    sh -c "cd / && '$CLI' preview '$WORK/elsewhere/job.qbl' --sheet 15 -o '$WORK/moved.png'"
check "and its JSON named the list relatively" test -s "$WORK/moved.png"
mkdir -p "$WORK/written"
(cd "$WORK" && "$CLI" build job/job.json -o written/job.qbl)
expect_exit "a document written in another folder than its JSON" 0 "300 record(s)" \
    sh -c "cd / && '$CLI' print '$WORK/written/job.qbl' --pdf '$WORK/written.pdf'"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
