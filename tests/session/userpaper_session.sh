#!/usr/bin/env bash
# A paper of the user's own, as a user makes it from the start: the editor started without a
# document opens the new job dialog, whose 사용자 정의 button opens the user paper dialog; a
# 200 x 150 mm sheet of 2 x 2 labels is described there and taken for the new document. Four
# objects are placed one at a time (a text box typed in place, a rectangle, a line, an
# ellipse); three undos and two redos must leave the text box, the rectangle and the line. The
# document is saved through the file dialog, the editor closed and started again, the document
# reopened with Ctrl+O and shown as before; three more objects, three undos and two redos must
# leave the first three and two of the new ones. Each state is checked in the saved file
# (quilllabel-cli dump).
#
# Usage: userpaper_session.sh BUILD_DIR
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
journey_init userpaper python3

paper_code=MY-200150
text='나만의 용지'
doc="$work/mypaper.qbl"

# ---- Steps on the label -----------------------------------------------------------------------

# place TOOL_KEYS... -- X Y: chooses a tool from 삽입 > 도형 with the keys and clicks the cell
# point (a click gives the shape its default size).
place() {
    local keys=()
    while [ "$1" != -- ]; do keys+=("$1"); shift; done
    shift
    remember
    menu alt+i Up Right "${keys[@]}" Return
    # shellcheck disable=SC2046
    xdotool mousemove $(at "$1" "$2") click 1
    after_change "the shape at $1,$2"
}
# history_step KEY WHAT: an undo or redo from the keyboard, which must change the label.
history_step() {
    remember
    xdotool key --clearmodifiers "$1"
    after_change "$2"
}
# expect_objects NAME LINE...: saves, and the saved document holds exactly these objects.
expect_objects() {
    local name="$1"
    shift
    save_document "$doc"
    python3 "$checker" objects "$work/dump.json" | sort >"$work/$name.txt"
    printf '%s\n' "$@" | sort >"$work/$name.expected"
    diff -u "$work/$name.expected" "$work/$name.txt" >"$work/$name.diff" ||
        fail "after $name the document holds other objects:$(printf '\n%s' "$(cat "$work/$name.diff")")"
    step "$name: $(tr '\n' ',' <"$work/$name.txt")"
}

# ---- 1. The editor, the new job dialog and the user paper dialog -------------------------------

start_display 1920x1080
keys_for "$text"
start_window_manager
start_fresh_editor
shot 01-new-job
# One tab back from the paper kind box is the last button, 사용자 정의.
xdotool key shift+Tab space
wait_window userpaper '^사용자 정의 라벨용지' "the user paper dialog"
set_area "$userpaper"
settle
# The family box has the keyboard (사용자 정의 chosen). Tab: the code, the printer kind, the
# sheet sizes (A4 checked; Down and Right check Other, which frees the sheet fields), then the
# fields in their order: sheet width and height, left, right, top and bottom margins, columns,
# rows, gaps across and down; past the radius, the shape and the colour is the add button.
xdotool key Tab
xdotool type --delay 20 "$paper_code"
xdotool key Tab Tab Down Right
for value in 200 150 10 10 10 15 2 2 5 5; do
    xdotool key Tab
    xdotool type --delay 20 "$value"
done
settle
shot 02-user-paper
xdotool key Tab Tab Tab Tab space
wait_gone "$userpaper" "the user paper dialog"
focus "$newjob"
set_area "$newjob"
settle
shot 03-new-job-user-paper
new_job_ok
find_cell
watch_cell
# (200 - 10 - 10 - 5) / 2 = 87.5 mm by (150 - 10 - 15 - 5) / 2 = 60 mm at 96 pixels an inch.
[ "$cell_w" -ge 328 ] && [ "$cell_w" -le 334 ] && [ "$cell_h" -ge 224 ] && [ "$cell_h" -le 230 ] ||
    fail "the work area's cell is ${cell_w}x${cell_h}, expected about 331x227 (87.5 x 60 mm)"
shot 04-new-document
step "new document on the user paper"

# ---- 2. Four objects, three undos, two redos ---------------------------------------------------

remember
menu alt+i Return # 텍스트상자: opens for typing with its placeholder selected
after_change "the new text box"
remember
xdotool type --delay 40 "$text"
after_change "the typed text"
remember
xdotool key Escape # ends the typing: the text box's undo step
settle
place Down Down Down Down -- 240 20  # 사각형
place -- 20 140                      # 사선
place Down Down Down Down Down -- 240 140 # 타원형
shot 05-four-objects
history_step ctrl+z "the first undo"
history_step ctrl+z "the second undo"
history_step ctrl+z "the third undo"
shot 06-three-undos
history_step ctrl+shift+z "the first redo"
history_step ctrl+shift+z "the second redo"
shot 07-two-redos
expect_objects "3 undos, 2 redos" TZR_TextEdit "TZR_VantorShape mstRectangle" "TZR_VantorShape mstLine"
read -r code columns rows < <(python3 "$checker" sheet "$work/dump.json")
[ "$code $columns $rows" = "$paper_code 2 2" ] ||
    fail "the document's paper is $code ($columns x $rows), expected $paper_code (2 x 2)"
cell_grab "$work/saved-cell.png"

# ---- 3. Closed, started again, reopened ----------------------------------------------------------

quit_editor
step "closed"
start_fresh_editor
xdotool key Escape # no new document: the one saved is opened
wait_gone "$newjob" "the new job dialog"
open_document "$doc"
shot 08-reopened
find_cell
watch_cell
cell_grab "$work/reopened-cell.png"
differ="$(pixels_changed "$work/saved-cell.png" "$work/reopened-cell.png")"
[ "$differ" -lt 40 ] || fail "the reopened label looks otherwise than the saved one ($differ pixels differ)"
step "reopened: the same label"

# ---- 4. Three more objects, three undos, two redos -----------------------------------------------

place Down Down Down Down Down -- 240 140 # 타원형
place Down Down Down -- 110 140           # 둥근사각형
place Down Down -- 205 20                 # 세로선
shot 09-three-more
history_step ctrl+z "the first undo after reopening"
history_step ctrl+z "the second undo after reopening"
history_step ctrl+z "the third undo after reopening"
history_step ctrl+shift+z "the first redo after reopening"
history_step ctrl+shift+z "the second redo after reopening"
shot 10-reopened-undo-redo
expect_objects "reopening, 3 more, 3 undos, 2 redos" TZR_TextEdit "TZR_VantorShape mstRectangle" \
    "TZR_VantorShape mstLine" "TZR_VantorShape mstEllipse" "TZR_VantorShape mstRoundRect"
quit_editor
echo "PASS: user paper, undo and redo before and after reopening ($((SECONDS - started)) s)"
