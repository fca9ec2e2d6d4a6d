#!/usr/bin/env bash
# End-to-end tests of hostile inputs and outputs: documents, data lists and pictures that are
# FIFOs or devices are refused at once (a FIFO never blocks), absurd object sizes are refused by
# name, and outputs onto a FIFO, a device or standard output are written into, never replaced;
# a directory is refused.
# Arguments: path to quilllabel-cli, tests data directory.
# shellcheck source=cli_test_lib.sh
source "$(dirname "$0")/cli_test_lib.sh"

# expect_exit NAME CODE STDERR-PATTERN COMMAND...: run with a time limit (a FIFO that blocks
# fails the test instead of hanging it).
expect_exit() {
    local name="$1" code="$2" pattern="$3"; shift 3
    timeout 60 "$@" >"$WORK/out" 2>"$WORK/err" </dev/null
    local rc=$?
    if [ "$rc" -eq "$code" ] && grep -q -- "$pattern" "$WORK/err"; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $name (exit $rc, expected $code; stderr: $(head -c 300 "$WORK/err"))"
    fi
}

# read_fifo FIFO FILE: a reader that copies the FIFO into FILE in the background.
read_fifo() { timeout 60 cat "$1" > "$2" & }

# starts_with FILE TEXT: the file's first bytes are TEXT.
starts_with() { [ "$(head -c "${#2}" "$1")" = "$2" ]; }

PNG_SIGNATURE=$'\x89PNG'

{ echo "NAME"; for i in 1 2 3; do echo "이름$i"; done; } > "$WORK/names.csv"
cat > "$WORK/doc.json" <<JSON
{"labelData": {"path": "$WORK/names.csv", "table": ""},
 "workLabel": {"class": "TZR_WorkLabel", "props": {
   "LabelSize.LabelCode": "T-1", "LabelSize.Height": 1.5, "LabelSize.Width": 2.5,
   "LabelSize.Columns": 2, "LabelSize.Rows": 2, "LabelSize.PageWidth": 8.27,
   "LabelSize.PageHeight": 11.69, "LabelSize.Color": "clWhite"}},
 "pages": [{"cells": [{"objects": [
   {"class": "TZR_GuideLabel", "props": {"Left": 10, "Top": 10, "Width": 200, "Height": 20,
    "FieldName": "NAME", "Caption": "NAME", "Font.Name": "DejaVu Sans"}}]}]}]}
JSON
check "build document" "$CLI" build "$WORK/doc.json" -o "$WORK/doc.qbl"

# Inputs that are not regular files.
mkfifo "$WORK/fifo.qbl" "$WORK/fifo.csv"
ln -s /dev/zero "$WORK/zero.qbl"
ln -s /dev/zero "$WORK/zero.csv"
mkdir "$WORK/folder.qbl"
expect_exit "dump a FIFO" 1 "is not a regular file (it is a FIFO)" "$CLI" dump "$WORK/fifo.qbl"
expect_exit "dump /dev/zero" 1 "it is a character device" "$CLI" dump "$WORK/zero.qbl"
expect_exit "dump a directory" 1 "it is a directory" "$CLI" dump "$WORK/folder.qbl"
expect_exit "render a FIFO" 1 "it is a FIFO" "$CLI" render "$WORK/fifo.qbl" -o "$WORK/x.png"
expect_exit "print a FIFO" 1 "it is a FIFO" "$CLI" print "$WORK/fifo.qbl" --pdf "$WORK/x.pdf"
expect_exit "data show a FIFO" 1 "it is a FIFO" "$CLI" data show "$WORK/fifo.csv"
expect_exit "data tables /dev/zero" 1 "it is a character device" "$CLI" data tables "$WORK/zero.csv"
expect_exit "data convert from a FIFO" 1 "it is a FIFO" \
    "$CLI" data convert "$WORK/fifo.csv" "$WORK/copy.csv"
expect_exit "render with a FIFO data list" 1 "it is a FIFO" \
    "$CLI" render "$WORK/doc.qbl" --label-data "$WORK/fifo.csv" -o "$WORK/x.png"
check "nothing written after the refusals" test ! -e "$WORK/x.png" -a ! -e "$WORK/x.pdf"

# Absurd sizes in a document of a few hundred bytes are refused by name.
cat > "$WORK/table.json" <<'JSON'
{"workLabel": {"class": "TZR_WorkLabel", "props": {"LabelSize.Height": 1.5, "LabelSize.Width": 2.5,
   "LabelSize.Columns": 1, "LabelSize.Rows": 1, "LabelSize.PageWidth": 8.27, "LabelSize.PageHeight": 11.69}},
 "pages": [{"cells": [{"objects": [{"code": 33, "props": {"Left": 5, "Top": 5, "Width": 100,
   "Height": 50, "Rows": 65535, "Columns": 65535}}]}]}]}
JSON
expect_exit "table of 65535 x 65535 refused" 1 "TZR_ShapeTable.*65535 rows x 65535 columns" \
    "$CLI" build "$WORK/table.json" -o "$WORK/table.qbl"
sed 's/"code": 33, "props": {/"code": 30, "props": {"Caption": "WORDART",/; s/"Width": 100/"Width": 60000/;
     s/, "Rows": 65535, "Columns": 65535//' "$WORK/table.json" > "$WORK/wordart.json"
expect_exit "word art of 60000 pixels refused" 1 "TZR_WordArt.*size 60000 x 50" \
    "$CLI" build "$WORK/wordart.json" -o "$WORK/wordart.qbl"

# Outputs: a character device stays one, a FIFO's reader gets the bytes, "-" is standard
# output, a directory is refused.
mkdir "$WORK/folder.png" "$WORK/folder.pdf" "$WORK/folder.csv"
for command in render preview; do
    if [ "$command" = preview ]; then args=(preview "$WORK/doc.qbl" --sheet 1); else args=(render "$WORK/doc.qbl"); fi
    check "$command onto /dev/null" "$CLI" "${args[@]}" -o /dev/null
    check "$command: /dev/null is still a character device" test -c /dev/null
    rm -f "$WORK/fifo.png"; mkfifo "$WORK/fifo.png"
    read_fifo "$WORK/fifo.png" "$WORK/from-fifo.png"
    check "$command onto a FIFO" timeout 60 "$CLI" "${args[@]}" -o "$WORK/fifo.png"
    wait
    check "$command: the FIFO's reader got a PNG" starts_with "$WORK/from-fifo.png" "$PNG_SIGNATURE"
    check "$command: the FIFO is still a FIFO" test -p "$WORK/fifo.png"
    "$CLI" "${args[@]}" -o - > "$WORK/stdout.png"
    check "$command onto standard output" starts_with "$WORK/stdout.png" "$PNG_SIGNATURE"
    check "$command: no file named -" test ! -e ./-
    expect_exit "$command onto a directory" 1 "it is a directory" "$CLI" "${args[@]}" -o "$WORK/folder.png"
    check "$command: the directory stays" test -d "$WORK/folder.png"
done

check "print onto /dev/null" sh -c "'$CLI' print '$WORK/doc.qbl' --pdf /dev/null 2>/dev/null"
check "print: /dev/null is still a character device" test -c /dev/null
mkfifo "$WORK/fifo.pdf"
read_fifo "$WORK/fifo.pdf" "$WORK/from-fifo.pdf"
check "print onto a FIFO" sh -c "timeout 60 '$CLI' print '$WORK/doc.qbl' --pdf '$WORK/fifo.pdf' 2>/dev/null"
wait
check "print: the FIFO's reader got a PDF" starts_with "$WORK/from-fifo.pdf" "%PDF"
check "print: the FIFO is still a FIFO" test -p "$WORK/fifo.pdf"
"$CLI" print "$WORK/doc.qbl" --pdf - > "$WORK/stdout.pdf" 2>/dev/null
check "print onto standard output" starts_with "$WORK/stdout.pdf" "%PDF"
check "print: the PDF on standard output is whole" sh -c "tail -c 10 '$WORK/stdout.pdf' | grep -q '%%EOF'"
expect_exit "print onto a directory" 1 "it is a directory" \
    "$CLI" print "$WORK/doc.qbl" --pdf "$WORK/folder.pdf"

mkfifo "$WORK/out-fifo.csv"
read_fifo "$WORK/out-fifo.csv" "$WORK/from-fifo.csv"
check "data convert onto a FIFO" sh -c "timeout 60 '$CLI' data convert '$WORK/names.csv' '$WORK/out-fifo.csv' >/dev/null"
wait
check "data convert: the FIFO's reader got the list" grep -q '이름3' "$WORK/from-fifo.csv"
check "data convert: the FIFO is still a FIFO" test -p "$WORK/out-fifo.csv"
"$CLI" data convert "$WORK/names.csv" - > "$WORK/stdout.csv" 2>"$WORK/convert-err"
check "data convert onto standard output" grep -q '이름2' "$WORK/stdout.csv"
check "data convert: the report goes to standard error" grep -q '3 records written to -' "$WORK/convert-err"
expect_exit "data convert onto a directory" 1 "it is a directory" \
    "$CLI" data convert "$WORK/names.csv" "$WORK/folder.csv"

echo "hostile: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
