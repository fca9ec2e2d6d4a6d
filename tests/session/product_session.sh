#!/usr/bin/env bash
# Product labels, as a user makes them from the start: the editor started without a document
# opens the new job dialog, where another product than the first of the list is taken; a Korean
# text box is typed in place, an EAN-13 barcode and a serial number from 1001 are placed with
# their dialogs and moved apart with the arrow keys; 30 labels are printed to PDF from cell 5 of
# a partly used sheet. Every barcode must scan at 300 dpi, cells 1 to 4 of sheet 1 must be empty
# and the serials must run 1001 to 1030.
#
# Usage: product_session.sh BUILD_DIR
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
journey_init product pdftotext pdfinfo pdftoppm zbarimg python3

text='유기농 현미 1kg'
ean12=880123456789 # typed; the symbol carries its check digit as well
start_cell=5
count=30
first_serial=1001
doc="$work/product.qbl"
pdf="$work/product.pdf"

# EAN-13's check digit: weights 1 and 3 from the left, the sum made up to a multiple of 10.
ean_check() {
    local i sum=0
    for ((i = 0; i < 12; i++)); do sum=$((sum + ${1:i:1} * (i % 2 ? 3 : 1))); done
    echo $(((10 - sum % 10) % 10))
}
ean13="$ean12$(ean_check "$ean12")"

# ---- 1. The editor, and another product than the first ---------------------------------------

start_display 1920x1080
keys_for "$text"
start_window_manager
start_fresh_editor
shot 01-new-job
# From the paper kind box, five tabs back (past 사용자 정의, 도움말, 취소, 확인) is the product
# list, which opens on the product of the document (not the first row): Ctrl+Home goes to its
# first row and Down takes the second, a sheet of 2 x 3 large labels with room for a text, a
# barcode and a serial number. Enter there confirms the dialog.
remember
xdotool key shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab ctrl+Home Down
after_change "the second product to be chosen"
shot 02-second-product
new_job_ok
find_cell
watch_cell
# The list shows the family's products in the catalogue's order.
second_code="$(cli catalogue list --paper 일반용지 --family 주소라벨 | sed -n 2p | cut -f1)"
[ -n "$second_code" ] || fail "the catalogue lists no second 주소라벨 product"
cli catalogue show "$second_code" >"$work/product-spec.txt"
mm_px() { awk -v key="$1" -F': ' '$1 == key { printf "%d\n", $2 * 96 / 25.4 + 0.5 }' "$work/product-spec.txt"; }
want_w="$(mm_px L_Width)" want_h="$(mm_px L_Height)"
[ $((cell_w - want_w)) -ge -4 ] && [ $((cell_w - want_w)) -le 4 ] &&
    [ $((cell_h - want_h)) -ge -4 ] && [ $((cell_h - want_h)) -le 4 ] ||
    fail "the work area's cell is ${cell_w}x${cell_h}, expected about ${want_w}x${want_h} for $second_code"
step "new document on the second product of the list, $second_code"

# ---- 2. The label: text, EAN-13 barcode, serial number -----------------------------------------

remember
menu alt+i Return # 삽입: 텍스트상자; the box opens for typing with its placeholder selected
after_change "the new text box"
remember
xdotool type --delay 40 "$text"
after_change "the typed text"
xdotool key Escape # ends the typing
settle
shot 03-text
step "text box typed"

# 삽입 > 바코드 (third item): its dialog first. The value field has the keyboard; one tab back
# is the type box, where typing a kind's name finds it (leaving the box takes it).
cell_grab "$work/cell-before-barcode.png"
before="$(app_windows)"
menu alt+i Down Down Return
wait_new_window barcode_dialog "the barcode dialog" "$before"
set_area "$barcode_dialog"
settle
xdotool key shift+Tab ctrl+a
xdotool type --delay 20 "EAN-13"
xdotool key Tab ctrl+a
xdotool type --delay 20 "$ean12"
settle
shot 04-barcode-dialog
xdotool key Return
wait_gone "$barcode_dialog" "the barcode dialog (OK stays disabled for data EAN-13 refuses)"
focus "$main"
set_area "$main"
watch_cell
settle
# Placed near the top left, over the text: a click on it gives the work area the keyboard, and
# the arrow keys move it 150 pixels down.
click_what_appeared "$work/cell-before-barcode.png" "the barcode"
settle
remember
# shellcheck disable=SC2046
xdotool key --delay 8 $(printf 'Down %.0s' $(seq 150))
after_change "the barcode to move down"
shot 05-barcode
step "EAN-13 barcode placed and moved"

# 삽입 > 일련번호 (eighth item): the prefix has the keyboard; then the start and end numbers.
cell_grab "$work/cell-before-serial.png"
before="$(app_windows)"
menu alt+i Down Down Down Down Down Down Down Return
wait_new_window serial_dialog "the serial number dialog" "$before"
set_area "$serial_dialog"
xdotool key Tab ctrl+a
xdotool type --delay 20 "$first_serial"
xdotool key Tab ctrl+a
xdotool type --delay 20 9999
settle
shot 06-serial-dialog
xdotool key Return
wait_gone "$serial_dialog" "the serial number dialog"
focus "$main"
set_area "$main"
watch_cell
settle
# New objects go to a free spot of the cell: the serial number lands clear of the text and the
# barcode. A click on it checks that it appeared and selects it.
click_what_appeared "$work/cell-before-serial.png" "the serial number"
settle
shot 07-serial
step "serial number placed"

# ---- 3. Saved, and the saved design checked ----------------------------------------------------

save_document "$doc"
python3 "$checker" objects "$work/dump.json" | sort >"$work/objects.txt"
printf '%s\n' TZR_Barcode TZR_SerialNumber TZR_TextEdit >"$work/expected.txt"
diff -u "$work/expected.txt" "$work/objects.txt" >"$work/objects.diff" ||
    fail "the saved label holds other objects:$(printf '\n%s' "$(cat "$work/objects.diff")")"
grep -qF "\"Caption\": \"$ean12" "$work/dump.json" || fail "the barcode does not hold $ean12"
grep -qF '"StartNum": 1001' "$work/dump.json" || fail "the serial number does not start at 1001"
read -r code columns rows < <(python3 "$checker" sheet "$work/dump.json")
step "saved: product $code ($columns x $rows)"
[ "$code" = "$second_code" ] || fail "the document's product is $code, expected the second of the list, $second_code"

# ---- 4. 30 labels from cell 5 to PDF ------------------------------------------------------------

print_shot=08 print_pdf "$pdf" "$start_cell" "$count"
step "printed to $(basename "$pdf")"

cells=$((columns * rows))
sheets=$(((start_cell - 1 + count + cells - 1) / cells))
pages="$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')"
[ "$pages" = "$sheets" ] || fail "the PDF has $pages pages, expected $sheets"

# The serials 1001-1030, each once, and the text on every label.
pdftotext -raw "$pdf" "$work/product.txt"
expected_serials="$(seq "$first_serial" $((first_serial + count - 1)))"
printed_serials="$({ grep -oE '\b1[0-9]{3}\b' "$work/product.txt" || true; } | sort -n)"
[ "$printed_serials" = "$expected_serials" ] ||
    fail "the serials printed are not $first_serial-$((first_serial + count - 1)) each once: $(tr '\n' ' ' <<<"$printed_serials")"
texts="$({ grep -oF "$text" "$work/product.txt" || true; } | wc -l)"
[ "$texts" -eq "$count" ] || fail "\"$text\" is printed $texts times, expected $count"

# Every barcode scans at 300 dpi, each in its own cell: zbar reports a symbol seen twice in one
# picture once, so each cell printed on (from cell 5 of sheet 1 on) is rendered alone, cut out by
# the product's geometry, and all are read in one run of zbarimg (which is slow to start). A cell
# holds one symbol at most, so 30 readings of the number are 30 labels that scan.
mapfile -t boxes < <(python3 "$checker" geometry "$work/product-spec.txt" 300 $(seq "$cells"))
labels=()
for ((position = start_cell; position < start_cell + count; position++)); do
    IFS='x+' read -r w h x y <<<"${boxes[(position - 1) % cells]}"
    page=$(((position - 1) / cells + 1))
    # Grey maps: PNG's compression would take most of the time.
    pdftoppm -r 300 -gray -singlefile -f "$page" -l "$page" -x "$x" -y "$y" -W "$w" -H "$h" \
        "$pdf" "$work/label-$position"
    labels+=("$work/label-$position.pgm")
done
scanned="$(zbarimg --quiet "${labels[@]}" 2>/dev/null | sort | uniq -c | awk '{ print $1, $2 }' || true)"
if [ "$scanned" != "$count EAN-13:$ean13" ]; then
    unreadable=()
    for label in "${labels[@]}"; do
        read_back="$(zbarimg --quiet "$label" 2>/dev/null || true)"
        [ "$read_back" = "EAN-13:$ean13" ] || unreadable+=("$(basename "$label") (${read_back:-nothing})")
    done
    fail "labels whose barcode does not scan as EAN-13:$ean13 at 300 dpi: ${unreadable[*]} (in $work)"
fi
# Cells 1-4 of sheet 1 are empty, cell 5 is not: each rendered alone 4 mm inside its edges (the
# print offsets move the design by about a millimetre).
inset=$((4 * 300 * 10 / 254))
n=0
while read -r box; do
    n=$((n + 1))
    IFS='x+' read -r w h x y <<<"$box"
    pdftoppm -r 300 -gray -singlefile -f 1 -l 1 -x $((x + inset)) -y $((y + inset)) \
        -W $((w - 2 * inset)) -H $((h - 2 * inset)) "$pdf" "$work/cell$n"
    ink="$(convert "$work/cell$n.pgm" -threshold 80% -negate -format '%[fx:mean*w*h]' info:)"
    ink="${ink%.*}"
    if [ "$n" -lt "$start_cell" ]; then
        [ "$ink" -eq 0 ] || fail "cell $n of sheet 1 is not empty ($ink dark pixels; see $work/cell$n.pgm)"
    else
        [ "$ink" -gt 1000 ] || fail "cell $n of sheet 1 is empty: the cells are not where the catalogue puts them"
    fi
done < <(python3 "$checker" geometry "$work/product-spec.txt" 300 1 2 3 4 "$start_cell")
pdftoppm -r 60 -png -f 1 -l 1 "$pdf" "$work/sheet"
cp "$work"/sheet*.png "$shots/09-printed-sheet1.png"
step "PDF checked: $count barcodes scan, serials $first_serial-$((first_serial + count - 1)), cells 1-4 empty"
echo "PASS: product labels from the new job dialog to the PDF ($((SECONDS - started)) s)"
