#!/usr/bin/env bash
# End-to-end tests of quilllabel-cli render and fonts: cells drawn into PNG files, checked by
# image size and pixels.
# Arguments: path to quilllabel-cli, tests data directory.
set -u
CLI="$1"
HERE="$(cd "$(dirname "$0")" && pwd)"
PROBE="python3 $HERE/png_probe.py"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
passed=0
failed=0

check() { # check NAME COMMAND...: the command must succeed
    local name="$1"; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}

expect_exit() { # expect_exit NAME CODE COMMAND...
    local name="$1" code="$2"; shift 2
    "$@" >"$WORK/out" 2>"$WORK/err"
    local rc=$?
    if [ "$rc" -eq "$code" ] && [ -s "$WORK/err" ]; then
        passed=$((passed + 1))
    else
        failed=$((failed + 1))
        echo "FAIL: $name (exit $rc, expected $code; stderr: $(head -c 300 "$WORK/err"))"
    fi
}

is() { # is EXPECTED COMMAND...: the command's output equals EXPECTED
    local expected="$1"; shift
    local actual
    actual="$("$@")"
    [ "$actual" = "$expected" ] || { echo "  got '$actual', expected '$expected'"; return 1; }
}

darkright() { # darkright PNG: right edge of the dark pixels
    $PROBE "$1" darkbox | cut -d' ' -f3
}

# A 2.5 x 1.5 inch sheet; cell 1 holds a yellow opaque text box and a field label bound to
# "name", cell 2 a serial number.
cat > "$WORK/doc.json" <<'JSON'
{"zoom": 100,
 "workLabel": {"class": "TZR_WorkLabel", "props": {
   "LabelSize.LabelCode": "T-1", "LabelSize.Height": 1.5, "LabelSize.Width": 2.5,
   "LabelSize.Columns": 2, "LabelSize.Rows": 2, "LabelSize.PageWidth": 8.27,
   "LabelSize.PageHeight": 11.69, "LabelSize.Color": "clWhite"}},
 "pages": [{"cells": [
   {"objects": [
     {"code": 27, "props": {"Left": 10, "Top": 10, "Width": 60, "Height": 30,
       "Transparent": false, "Brush.Color": "clYellow", "Pen.Style": "psClear"}},
     {"code": 28, "props": {"Left": 10, "Top": 60, "Width": 220, "Height": 30,
       "Caption": "Caption", "FieldName": "name", "ADDHono": "WW",
       "Font.Name": "DejaVu Sans", "Font.Height": -20}}]},
   {"objects": [
     {"code": 32, "props": {"Left": 5, "Top": 5, "Width": 100, "Height": 25,
       "Prefix": "No.", "StartNum": 7}}]}]}]}
JSON
check "build document" "$CLI" build "$WORK/doc.json" -o "$WORK/doc.lbl"
printf 'name,city\nWWWWWWWWWW,Seoul\n,Busan\n' > "$WORK/people.csv"

# The cell with its work label: cell, outline and shadow at 100 % and at 200 %.
check "render 100" "$CLI" render "$WORK/doc.lbl" -o "$WORK/c100.png"
check "size at 100" is "244 148" $PROBE "$WORK/c100.png" size
check "text box fill" is "255 255 0" $PROBE "$WORK/c100.png" pixel 20 20
check "cell outline" is "0 0 0" $PROBE "$WORK/c100.png" pixel 0 100
check "shadow" is "160 160 160" $PROBE "$WORK/c100.png" pixel 242 100
check "render 200" "$CLI" render "$WORK/doc.lbl" --zoom 200 -o "$WORK/c200.png"
check "size at 200" is "487 295" $PROBE "$WORK/c200.png" size
check "text box at 200" is "255 255 0" $PROBE "$WORK/c200.png" pixel 40 40
check "render without work label" "$CLI" render "$WORK/doc.lbl" --no-work-label -o "$WORK/bare.png"
check "size without work label" is "240 144" $PROBE "$WORK/bare.png" size

# The field label shows the caption without data, the record's value and honorific with it,
# and the empty-field text for an empty value.
caption_right=$(darkright "$WORK/bare.png")
check "caption drawn" test "$caption_right" -lt 120
check "render record 1" "$CLI" render "$WORK/doc.lbl" --no-work-label \
    --label-data "$WORK/people.csv" --record 1 -o "$WORK/r1.png"
check "record value is drawn" test "$(darkright "$WORK/r1.png")" -gt 200
check "render record 2" "$CLI" render "$WORK/doc.lbl" --no-work-label \
    --label-data "$WORK/people.csv" --record 2 --dbnull "" -o "$WORK/r2.png"
check "honorific alone" test "$(darkright "$WORK/r2.png")" -lt 60
check "serial number drawn" "$CLI" render "$WORK/doc.lbl" --cell 2 --no-work-label -o "$WORK/s.png"
check "serial number ink" test "$($PROBE "$WORK/s.png" darkbox)" != "none"

# Errors: usage faults exit 2, missing things 1, and no file is left behind.
expect_exit "no output" 2 "$CLI" render "$WORK/doc.lbl"
expect_exit "bad zoom" 2 "$CLI" render "$WORK/doc.lbl" --zoom 0 -o "$WORK/x.png"
expect_exit "missing document" 1 "$CLI" render "$WORK/none.lbl" -o "$WORK/x.png"
expect_exit "no such cell" 1 "$CLI" render "$WORK/doc.lbl" --cell 5 -o "$WORK/x.png"
expect_exit "record past the end" 1 "$CLI" render "$WORK/doc.lbl" \
    --label-data "$WORK/people.csv" --record 3 -o "$WORK/x.png"
check "no output after failures" test ! -e "$WORK/x.png"

# A cassette paper's cell shows the product's inner cut outline (two red boxes), which the
# document does not store: render finds it by the paper's code, as the editor does.
check "new cassette document" sh -c "'$CLI' new QL-3102 -o '$WORK/cassette.qbl' >/dev/null"
check "cassette cell rendered" "$CLI" render "$WORK/cassette.qbl" -o "$WORK/cassette.png"
check "inner cut outline drawn" test "$($PROBE "$WORK/cassette.png" count 255 0 0 40)" -gt 200
check "cassette cell without work label" \
    "$CLI" render "$WORK/cassette.qbl" --no-work-label -o "$WORK/bare.png"
check "no outline without the work label" is 0 $PROBE "$WORK/bare.png" count 255 0 0 40

# print and preview take the product's outline the way render does. The preview shows it in
# every cell; the printed sheet carries no guide lines (it would print them onto the labels).
check "cassette preview" "$CLI" preview "$WORK/cassette.qbl" --sheet 1 --scale 100 -o "$WORK/cassette-sheet.png"
check "outline in the preview" test "$($PROBE "$WORK/cassette-sheet.png" count 255 0 0 40)" -gt 200
check "cassette print" "$CLI" print "$WORK/cassette.qbl" --pdf "$WORK/cassette.pdf"
if command -v pdftoppm >/dev/null; then
    check "printed sheet raster" pdftoppm -r 48 -png -singlefile "$WORK/cassette.pdf" "$WORK/cassette-print"
    check "no guide lines printed" is 0 $PROBE "$WORK/cassette-print.png" count 255 0 0 40
fi
# A user caption file whose entry for the product is malformed: all three commands read the same
# entry and say so, and still draw.
mkdir -p "$WORK/home"
LC_ALL=C sed 's/^QL-3102=.*/QL-3102=3,3/' "$HERE/../../resources/label.dat" > "$WORK/home/label.dat"
for command in render print preview; do
    case $command in
        render) args=(-o "$WORK/malformed.png") ;;
        print) args=(--pdf "$WORK/malformed.pdf") ;;
        preview) args=(--sheet 1 --scale 100 -o "$WORK/malformed-sheet.png") ;;
    esac
    check "$command with a malformed outline entry" sh -c "QUILL_DATA_HOME='$WORK/home' '$CLI' $command '$WORK/cassette.qbl' ${args[*]} 2>'$WORK/outline.err' >/dev/null"
    check "$command warns about the outline" is 1 grep -c "quilllabel-cli $command: warning: no inner cut outline" "$WORK/outline.err"
done
check "no outline drawn from a malformed entry" is 0 $PROBE "$WORK/malformed-sheet.png" count 255 0 0 40

# A font that is not installed and has no designed substitute is named on standard error once,
# with the family drawn instead, by every command that draws the document; installed fonts and
# the faces drawn with their designed substitutes (굴림 with NanumGothic) are not mentioned.
cat > "$WORK/fonts.json" <<'JSON'
{"zoom": 100,
 "workLabel": {"class": "TZR_WorkLabel", "props": {
   "LabelSize.LabelCode": "T-1", "LabelSize.Height": 1.5, "LabelSize.Width": 2.5,
   "LabelSize.Columns": 2, "LabelSize.Rows": 1, "LabelSize.PageWidth": 8.27,
   "LabelSize.PageHeight": 11.69, "LabelSize.Color": "clWhite"}},
 "pages": [{"cells": [
   {"objects": [
     {"code": 27, "props": {"Left": 10, "Top": 10, "Width": 60, "Height": 30, "Font.Name": "HY견고딕"}},
     {"code": 28, "props": {"Left": 10, "Top": 60, "Width": 60, "Height": 30, "Font.Name": "DejaVu Sans"}}]},
   {"objects": [
     {"code": 28, "props": {"Left": 10, "Top": 10, "Width": 60, "Height": 30, "Font.Name": "HY견고딕"}},
     {"code": 27, "props": {"Left": 10, "Top": 40, "Width": 60, "Height": 30, "Font.Name": "굴림"}},
     {"code": 27, "props": {"Left": 10, "Top": 60, "Width": 60, "Height": 30, "Font.Name": "휴먼명조"}}]}]}]}
JSON
check "build fonts document" "$CLI" build "$WORK/fonts.json" -o "$WORK/fonts.qbl"
for command in render print; do
    case $command in
        render) args=(-o "$WORK/fonts.png") ;;
        print) args=(--pdf "$WORK/fonts.pdf") ;;
    esac
    check "$command with missing fonts" sh -c "'$CLI' $command '$WORK/fonts.qbl' ${args[*]} 2>'$WORK/fonts.err' >/dev/null"
    check "$command names HY견고딕 once" is 1 grep -c "warning: the font \"HY견고딕\" is not installed; it is drawn with \"" "$WORK/fonts.err"
    check "$command names 휴먼명조" is 1 grep -c "warning: the font \"휴먼명조\" is not installed; it is drawn with \"" "$WORK/fonts.err"
    check "$command is silent about 굴림" is 0 grep -c "굴림" "$WORK/fonts.err"
    check "$command is silent about installed fonts" is 0 grep -c "font \"DejaVu" "$WORK/fonts.err"
done

# fonts lists the substitutions in force.
check "fonts" sh -c "'$CLI' fonts > '$WORK/fonts.txt'"
check "굴림 is drawn with Nanum Gothic" grep -q '^굴림 -> NanumGothic' "$WORK/fonts.txt"
check "바탕 is drawn with Nanum Myeongjo" grep -q '^바탕 -> NanumMyeongjo' "$WORK/fonts.txt"
check "Arial is listed" grep -q '^Arial -> ' "$WORK/fonts.txt"

echo "render: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
