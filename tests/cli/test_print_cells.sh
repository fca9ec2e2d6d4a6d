#!/usr/bin/env bash
# End-to-end tests of a document whose cells each have their own design, printed from a start
# cell without a part print: every printed cell shows its own design at its own place on the
# sheet, the cells before the start stay empty, and a start beyond the first sheet skips it.
# The texts are read back per cell position from the PDF (pdftotext -bbox).
# Arguments: path to quilllabel-cli, tests data directory.
source "$(dirname "$0")/cli_test_lib.sh"
skip_without pdftotext "poppler-utils (pdftotext) are not installed"

# A 3 x 7 A4 sheet of 2.5 x 1.5 inch cells, 0.25 inch from the left and 0.5 inch from the top,
# on two pages; cell k of page p holds the text P<p>C<k> (two digits), nothing else.
cells_json() { # cells_json PAGE
    local k sep=""
    for k in $(seq 1 21); do
        printf '%s{"objects": [{"class": "TZR_TextEdit", "props": {"Left": 20, "Top": 20, "Width": 150, "Height": 30, "WWFMemo.Strings": ["P%dC%02d"], "Font.Name": "DejaVu Sans"}}]}' "$sep" "$1" "$k"
        sep=", "
    done
}
cat > "$WORK/cells.json" <<JSON
{"workLabel": {"class": "TZR_WorkLabel", "props": {
   "LabelSize.LabelCode": "CELLS-21", "LabelSize.Columns": 3, "LabelSize.Rows": 7,
   "LabelSize.Width": 2.5, "LabelSize.Height": 1.5, "LabelSize.LeftMargin": 0.25,
   "LabelSize.TopMargin": 0.5, "LabelSize.PageWidth": 8.2677, "LabelSize.PageHeight": 11.6929}},
 "pages": [{"cells": [$(cells_json 1)]}, {"cells": [$(cells_json 2)]}]}
JSON
check "build the document" "$CLI" build "$WORK/cells.json" -o "$WORK/cells.qbl"

# The texts of page N as "CELL=TEXT" words, the cell numbered from the word's position
# (row by row), one per line, in cell order.
placed() { # placed PDF PAGE
    pdftotext -bbox -f "$2" -l "$2" "$1" - \
        | sed -n 's/.*xMin="\([0-9.]*\)" yMin="\([0-9.]*\)".*>\(P[0-9]C[0-9]*\)<.*/\1 \2 \3/p' \
        | awk '{ c = int(($1 - 18) / 180); r = int(($2 - 36) / 108); printf "%d=%s\n", r * 3 + c + 1, $3 }' \
        | sort -n
}
expected() { # expected PAGE FIRST LAST: cells FIRST..LAST of PAGE holding their own design
    local k
    for k in $(seq "$2" "$3"); do printf '%d=P%dC%02d\n' "$k" "$1" "$k"; done
}

# start cell | pages expected | page 1 first..last cell | page 2 first..last cell
# (page 1 "-": the first sheet is skipped)
cases=(
    "1|2|1 21|1 21"
    "2|2|2 21|1 21"
    "5|2|5 21|1 21"
    "21|2|21 21|1 21"
    "22|1|-|1 21"
    "26|1|-|5 21"
)
for row in "${cases[@]}"; do
    IFS='|' read -r start pages first second <<<"$row"
    name="from cell $start"
    if ! "$CLI" print "$WORK/cells.qbl" --start "$start" --pdf "$WORK/out.pdf" 2>"$WORK/err"; then
        failed=$((failed + 1)); echo "FAIL: $name: not printed ($(head -c 300 "$WORK/err"))"
        continue
    fi
    check "$name: $pages page(s)" test "$(pdfinfo "$WORK/out.pdf" | awk '/^Pages:/ {print $2}')" = "$pages"
    page=1
    if [ "$first" != - ]; then
        # shellcheck disable=SC2086 # two numbers
        check "$name: sheet 1 holds each cell's own design from the start" \
            test "$(placed "$WORK/out.pdf" 1)" = "$(expected 1 $first)"
        page=2
    fi
    # shellcheck disable=SC2086
    check "$name: the next sheet holds page 2's designs" \
        test "$(placed "$WORK/out.pdf" "$page")" = "$(expected 2 $second)"
done

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
