#!/usr/bin/env bash
# End-to-end tests of wrapped text that shrinks to fit its box, measured on the printed PDF by
# poppler (fit_probe.py): the printed lines with the gaps between them lie within the box, the
# size is one of the half-point steps, and half a point more would not have fitted (the words
# wrapped again at that size from their printed widths), with and without the row gap.
# Arguments: path to quilllabel-cli, tests data directory.
HERE="$(cd "$(dirname "$0")" && pwd)"
source "$(dirname "$0")/cli_test_lib.sh"
skip_without pdftotext "poppler-utils (pdftotext) are not installed"
if ! fc-list | grep -q NanumGothic; then
    echo "SKIP: fonts-nanum is not installed"
    echo "0 passed, 0 failed"
    exit 0
fi

# A 4 x 4 inch label at half an inch from the sheet's corner; the box at (10, 10) object pixels
# (96 to the inch). A box with a bevel of 1 gives a line the box's width less 5 pixels, starting
# 2 pixels in, and the lines its height less 1 pixel; the row gap is 2 pixels.
calc() { awk "BEGIN { printf \"%.6f\", $1 }"; } # calc EXPRESSION
px() { calc "($1) * 0.75"; } # object pixels in points
room_left=$(calc "36 + $(px 12)")
room_top=$(calc "36 + $(px 10)")

# fit_doc OUT.json FONT TEXT WIDTH HEIGHT ROWGAP FONT-PIXELS: the box that shrinks, and below it
# a word at 24 points (32 pixels) in the same font that tells the probe the font's line height.
fit_doc() {
    cat > "$1" <<JSON
{"workLabel": {"class": "TZR_WorkLabel", "props": {
   "LabelSize.LabelCode": "FIT-1", "LabelSize.Columns": 1, "LabelSize.Rows": 1,
   "LabelSize.Width": 4, "LabelSize.Height": 4, "LabelSize.LeftMargin": 0.5,
   "LabelSize.TopMargin": 0.5, "LabelSize.PageWidth": 8.2677, "LabelSize.PageHeight": 11.6929}},
 "pages": [{"cells": [{"objects": [
   {"class": "TZR_TextEdit", "props": {"Left": 10, "Top": 10, "Width": $4, "Height": $5,
     "WWFMemo.Strings": ["$3"], "WWTMemo.Strings": ["$3"], "WordWrapTF": true,
     "ShrinkToFit": true, "RowGap": $6, "Font.Name": "$2", "Font.Height": -$7}},
   {"class": "TZR_TextEdit", "props": {"Left": 10, "Top": 300, "Width": 300, "Height": 60,
     "WWFMemo.Strings": ["Calibration"], "Font.Name": "$2", "Font.Height": -32}}]}]}]}
JSON
}

fact() { grep "^$1=" "$WORK/facts" | cut -d= -f2-; }
# le A B [TOLERANCE]: A <= B + TOLERANCE (points)
le() { awk "BEGIN { exit !($1 <= $2 + ${3:-0}) }"; }

# Each case: name | font | text | box width, height (object pixels) | row gap | font pixels |
# the lines expected. The boxes are made so that their height limits the size (the next size up
# keeps the number of lines but is too tall), except "wrap limits" (the next size up wraps into
# one more line).
cases=(
    "row gap|DejaVu Sans|Alpha Bravo Charlie Delta Echo Foxtrot Golf Hotel|160|50|true|48|3"
    "no row gap|DejaVu Sans|Alpha Bravo Charlie Delta Echo Foxtrot Golf Hotel|160|48|false|48|3"
    "Korean, row gap|NanumGothic|서울특별시 강남구 테헤란로 152 101동 218호|140|58|true|40|3"
    "Korean, no row gap|NanumGothic|서울특별시 강남구 테헤란로 152 101동 218호|140|50|false|40|3"
    "wrap limits|DejaVu Sans|Alpha Bravo Charlie|120|70|true|48|2"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name font text w h gap size lines <<<"$row"
    fit_doc "$WORK/fit.json" "$font" "$text" "$w" "$h" "$gap" "$size"
    if ! "$CLI" build "$WORK/fit.json" -o "$WORK/fit.qbl" >/dev/null \
        || ! "$CLI" print "$WORK/fit.qbl" --pdf "$WORK/fit.pdf" 2>"$WORK/err"; then
        failed=$((failed + 1)); echo "FAIL: $name: not printed ($(head -c 300 "$WORK/err"))"
        continue
    fi
    gap_points=0
    [ "$gap" = true ] && gap_points=$(px 2)
    if ! /usr/bin/python3 "$HERE/fit_probe.py" "$WORK/fit.pdf" Calibration 24 "$room_left" \
        "$room_top" "$(px "$w - 5")" "$(px "$h - 1")" "$gap_points" >"$WORK/facts"; then
        failed=$((failed + 1)); echo "FAIL: $name: the PDF could not be read"
        continue
    fi
    echo "$name: $(tr '\n' ' ' <"$WORK/facts")"
    check "$name: shrunk, in $lines lines" test "$(fact lines)" = "$lines"
    check "$name: no line left out" test "$(fact text | tr '|' ' ')" = "$text"
    check "$name: a half-point size" le "$(fact off_step)" 0.1
    # poppler reads the font's ascent a little (under 0.1 point) larger than the layout's.
    check "$name: starts at the top left of the room" \
        le "$(calc "sqrt(($(fact top))^2 + ($(fact left))^2)")" 0.25
    check "$name: the lines and their gaps fit across" le "$(fact height)" "$(px "$h - 1")" 0.1
    check "$name: every line fits along" le "$(fact widest)" "$(px "$w - 5")" 0.1
    check "$name: half a point more would not fit" test "$(fact next_fits)" = no
done
echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
