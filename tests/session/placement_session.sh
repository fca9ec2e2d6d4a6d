#!/usr/bin/env bash
# A length typed in millimetres, from launch to paper: the editor started without a document, a
# new job on the product its new job dialog offers, a text box from the Insert menu, 53 typed
# into the property panel's X box, the document saved with Ctrl+S and dumped with
# quilllabel-cli (the JSON keeps "mm": {"left": "53.00"}), printed to PDF from the print dialog,
# and the left side of the box's frame found on the rasterised page 53 mm from the cell's left
# edge (the nearest whole screen pixel would put it at 52.92 mm).
#
# Usage: placement_session.sh BUILD_DIR
#   SCREENSHOT_DIR (environment): where the pictures of each step go (default: the work folder,
#   which is kept and named when the session fails).
# Exit: 0 passed, 1 failed, 77 skipped (a tool missing: scripts/install-deps.sh --tests installs them).
# QUILL_APP and QUILL_CLI name the programs when they are not in BUILD_DIR's usual places.
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 1
fi
build="$(cd "$1" && pwd)"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
journey_init placement pdftoppm pdfinfo python3

doc="$work/placed.qbl"
pdf="$work/placed.pdf"
left_mm=53

# panel_box N: the screen point in the middle of the N-th (from 1) text field of the property
# panel, counted from the top: the white boxes in the right two fifths of the window (the docks)
# that are as high as a line of text and wider than a cell of the overview's sheet.
panel_box() {
    local n="$1"
    grab "$work/panel.png"
    convert "$work/panel.png" -fill black +opaque white \
        -define connected-components:verbose=true -define connected-components:area-threshold=200 \
        -connected-components 4 null: 2>/dev/null |
        awk -v left=$((area_w * 3 / 5)) '
            $NF ~ /^srgba?\(255,255,255(,1)?\)$/ {
                split($2, g, /[x+]/)
                if (g[3] > left && g[2] >= 14 && g[2] <= 40 && g[1] >= 100 && g[1] <= 600)
                    print g[4], g[3], g[1], g[2]
            }' |
        sort -n | sed -n "${n}p" | awk -v ax="$area_x" -v ay="$area_y" \
            '{ printf "%d %d\n", ax + $2 + $3 / 2, ay + $1 + $4 / 2 }'
}

# ---- 1. The editor, a new job, a text box ------------------------------------------------------

start_display 1920x1080
start_window_manager
start_fresh_editor
shot 01-new-job
new_job_ok
shot 02-new-document
remember
menu alt+i Return # 삽입: 텍스트상자; the box opens for typing with its placeholder selected
after_change "the new text box"
xdotool type --delay 40 "QL"
xdotool key Escape # ends the typing; the box stays selected and the panel shows it
settle
shot 03-text-box
step "text box placed"

# ---- 2. X typed into the property panel ----------------------------------------------------------

read -r box_x box_y < <(panel_box 1) || true
[ -n "${box_x:-}" ] || fail "no text field found in the property panel right of the cell"
xdotool mousemove "$box_x" "$box_y" click 1
xdotool key ctrl+a
xdotool type --delay 40 "$left_mm"
remember
xdotool key Return
after_change "the text box moved to X = $left_mm mm"
shot 04-x-typed
step "X typed: $left_mm"
# Down the panel's rows from X (Y, 너비, 높이, 비율 고정, 회전, 그리기 순서, 글자, 글꼴, 크기,
# 굵게, 기울임, 밑줄, 글자색, 정렬, 자동 줄바꿈, 크기에 맞게 줄이기) to 테두리와 바탕, which gives the box its frame:
# an edge the printed page shows where the box begins.
remember
xdotool key --delay 60 Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab space
after_change "the text box's frame"
shot 05-frame

# ---- 3. Saved and dumped -----------------------------------------------------------------------

save_document "$doc"
python3 - "$work/dump.json" "$left_mm" <<'EOF' || fail "the dump does not keep the typed millimetres: $(grep -F '"mm"' "$work/dump.json" | head -n3)"
import json, sys
dump, left = json.load(open(sys.argv[1], encoding="utf-8")), "%.2f" % float(sys.argv[2])
found = []
def walk(node):
    if isinstance(node, dict):
        if node.get("class") == "TZR_TextEdit":
            found.append(node)
        for value in node.values():
            walk(value)
    elif isinstance(node, list):
        for value in node:
            walk(value)
walk(dump)
if len(found) != 1:
    sys.exit("%d text boxes in the dump" % len(found))
mm = found[0].get("mm", {})
if mm.get("left") != left:
    sys.exit("the text box's mm section is %r, not left %s" % (mm, left))
print("mm", json.dumps(mm))
EOF
step "saved: \"mm\" left $left_mm.00 in the dump"

# ---- 4. Printed to PDF and measured ------------------------------------------------------------

print_shot=05 print_pdf "$pdf" 1 1
set_area "$main"
settle
shot 06-printed
# Where the first cell lies on the page: the product's own catalogue entry.
code="$(python3 "$checker" sheet "$work/dump.json" | cut -d' ' -f1)"
cli catalogue show "$code" >"$work/product-spec.txt" || fail "the catalogue does not show $code"
dpi=1200
IFS='x+' read -r _ _ cell_px cell_py < <(python3 "$checker" geometry "$work/product-spec.txt" "$dpi" 1)
# The first 80 x 40 mm from the cell's corner; the frame's left side is the first ink.
pdftoppm -r "$dpi" -gray -singlefile -f 1 -l 1 -x "$cell_px" -y "$cell_py" \
    -W $((dpi * 80 * 10 / 254)) -H $((dpi * 40 * 10 / 254)) "$pdf" "$work/cell"
ink_left="$(convert "$work/cell.pgm" -threshold 50% -negate -trim -format '%O' info: 2>/dev/null | sed 's/^+//; s/+.*//')"
[ -n "$ink_left" ] || fail "nothing printed in the first cell (see $work/cell.pgm)"
convert "$work/cell.pgm" -resize 12.5% "$shots/07-printed-cell.png"
python3 - "$ink_left" "$dpi" "$left_mm" <<'EOF' || fail "the text box's edge is not at $left_mm mm in the PDF (see $work/cell.pgm)"
import sys
ink, dpi, want = int(sys.argv[1]), float(sys.argv[2]), float(sys.argv[3])
found = ink / dpi * 25.4
print("the frame's left edge is %.3f mm from the cell's left edge" % found)
# A raster pixel is 0.021 mm; the nearest screen pixel would put it at 52.92 mm.
sys.exit(0 if abs(found - want) <= 0.04 else 1)
EOF
step "PDF checked"
quit_editor
echo "PASS: X typed as $left_mm mm was saved, dumped and printed there ($((SECONDS - started)) s)"
