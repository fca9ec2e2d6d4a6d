#!/usr/bin/env bash
# Address labels, as a user makes them from the start: the editor started without a document
# opens the new job dialog, where a search for 21 labels a sheet finds the 3 x 7 A4 products and
# the first is taken; a 30-row Korean address list in an Excel workbook is opened in the data list
# manager, every row chosen, and name (with the honorific " 귀하"), address and postal code sent
# to the label; the print dialog prints every record to a PDF, whose text must hold all 30
# records with every address whole.
#
# The same journey runs in English (address_session.sh BUILD_DIR en): the editor started under
# an English locale (en_US.UTF-8), whose windows the journey finds by their English titles; the
# list and what is printed stay as they are, Korean, as data are never translated.
#
# Usage: address_session.sh BUILD_DIR [en]
#   SCREENSHOT_DIR (environment): where the pictures of each step go (default: the work folder,
#   which is kept and named when the session fails).
# Exit: 0 passed, 1 failed, 77 skipped (a tool missing: scripts/install-deps.sh --tests installs them).
# QUILL_APP and QUILL_CLI name the programs when they are not in BUILD_DIR's usual places.
set -euo pipefail

if [ $# -lt 1 ] || [ $# -gt 2 ] || { [ $# -eq 2 ] && [ "$2" != en ]; }; then
    echo "usage: $0 BUILD_DIR [en]" >&2
    exit 1
fi
build="$(cd "$1" && pwd)"
if [ "${2:-}" = en ]; then
    journey_language=en journey_locale=en_US.UTF-8
fi
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
journey_init "address${2:+-$2}" pdftotext pdfinfo pdftoppm python3

records=30
honorific=' 귀하'
csv="$work/addresses.csv"
list="$work/addresses.xlsx"
pdf="$work/addresses.pdf"

# ---- 1. The address list, made with the command line from a CSV ------------------------------

python3 "$checker" addresses "$csv" "$records"
cli data convert "$csv" "$list" >"$work/convert.log" 2>&1 || fail "data convert: $(cat "$work/convert.log")"
[ "$(cli data show "$list" 2>/dev/null | wc -l)" -eq $((records + 1)) ] ||
    fail "the workbook reads back as: $(cli data show "$list" 2>&1 | head -n 5)"
step "workbook of $records addresses written"

# ---- 2. The editor, and the new job dialog it opens -------------------------------------------

start_display 1920x1080
keys_for "$honorific" # before the editor starts, so that it reads the keyboard map once
start_window_manager
start_fresh_editor
shot 01-new-job
# The paper kind box has the keyboard; two tabs on is the label count field. Enter searches.
remember
xdotool key Tab Tab
xdotool type --delay 30 21
xdotool key Return
after_change "the products of 21 labels to be listed"
shot 02-search-21
# The first product found is chosen; from the search button Enter confirms the dialog.
xdotool key Tab
new_job_ok
shot 03-new-document
step "new document on the first product of 21 labels"

# ---- 3. The list in the data list manager, every row sent ------------------------------------

menu alt+d Down Return # 데이터목록 관리, 데이터목록 열기
wait_window manager "^$(said_re '*' '데이터 목록 관리')" "the data list manager"
wait_window opening "^$(said_re '*' '목록 열기')" "the manager's open dialog"
xdotool key ctrl+a
xdotool type --delay 5 "$list"
xdotool key Return
wait_gone "$opening" "the open dialog"
focus "$manager"
set_area "$manager"
settle
[ -z "$(visible_window "^$(said_re '*' '테이블 목록')")" ] || fail "a sheet chooser opened for a workbook of one sheet"
menu alt+e Down Down Down Return # 편집: 입력, 수정, 삭제, 전체선택
settle
shot 04-manager
step "list open, every row chosen"

menu alt+l Down Return # 라벨: 인쇄범위 설정, 라벨로 자료보내기
wait_window sender "^$(said_re '*' '라벨보내기')" "the send window"
set_area "$sender"
settle
# The field list has the keyboard: its three fields go to the send list with "->", two tabs on.
remember
xdotool key Home shift+Down shift+Down Tab Tab space
after_change "the fields to join the send list"
# "존칭추가", three tabs on from "->": the field 이름 is offered first.
xdotool key Tab Tab Tab space
wait_window honoring "^$(said_re '*' '존칭추가')" "the honorific dialog"
xdotool key Tab
xdotool type --delay 40 "$honorific"
xdotool key Return # 추가
wait_gone "$honoring" "the honorific dialog"
focus "$sender"
settle
shot 05-send
xdotool key Tab space # 보내기
wait_gone "$sender" "the send window"
wait_gone "$manager" "the data list manager"
focus "$main"
set_area "$main"
settle
shot 06-fields-placed
step "name, address and postal code sent"

# ---- 4. Printed to PDF from the print dialog ---------------------------------------------------

print_shot=07 print_pdf "$pdf"
step "printed to $(basename "$pdf")"

# ---- 5. The PDF: two A4 sheets of 21, all 30 records whole ----------------------------------

pages="$(pdfinfo "$pdf" | awk '/^Pages:/ { print $2 }')"
[ "$pages" = 2 ] || fail "the PDF has $pages pages, expected 2 (30 records on sheets of 21)"
pdfinfo "$pdf" | grep -Eq '^Page size: +595(\.[0-9]+)? x 84[12](\.[0-9]+)? pts' ||
    fail "the PDF's pages are not A4: $(pdfinfo "$pdf" | grep '^Page size')"
pdftotext -raw "$pdf" "$work/addresses.txt"
python3 "$checker" records "$work/addresses.txt" "$csv" "$honorific" >"$work/records.log" 2>&1 ||
    fail "the PDF does not hold every record whole:$(printf '\n%s' "$(cat "$work/records.log")")"
first_page="$(pdftotext -raw -f 1 -l 1 "$pdf" - | grep -cF "$honorific" || true)"
[ "$first_page" -eq 21 ] || fail "sheet 1 holds $first_page names, expected 21"
pdftoppm -r 60 -png -f 1 -l 1 "$pdf" "$work/sheet"
cp "$work"/sheet*.png "$shots/08-printed-sheet1.png"
step "PDF checked: $(cat "$work/records.log"), 21 on sheet 1"
echo "PASS: address labels from the new job dialog to the PDF ($((SECONDS - started)) s)"
