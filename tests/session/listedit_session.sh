#!/usr/bin/env bash
# A user's own address list edited in the data list manager, from a start without a document:
# a CP949 list with every value quoted and CRLF line ends is opened through 데이터목록, one cell
# is typed over in the grid, and the file must then differ from the original in that value's
# bytes alone, as Python's csv reads it back.
#
# Usage: listedit_session.sh BUILD_DIR   (see address_session.sh for the environment and exits)
set -euo pipefail

if [ $# -ne 1 ]; then
    echo "usage: $0 BUILD_DIR" >&2
    exit 1
fi
build="$(cd "$1" && pwd)"
# shellcheck source=session_lib.sh
source "$(dirname "$0")/session_lib.sh"
journey_init listedit python3 iconv cmp

list="$work/주소록.csv"
printf '"이름","도시","번호"\r\n"홍길동","서울","3"\r\n"김철수","부산","1"\r\n"이영희","대구","2"\r\n' \
    | iconv -f UTF-8 -t CP949 >"$list"
cp "$list" "$work/before.csv"

start_display 1920x1080
# The path is typed into the open dialog too: its Hangul needs keys of its own as well.
keys_for "광주$list"
start_window_manager
start_fresh_editor
new_job_ok
step "editor open"

menu alt+d Down Return # 데이터목록 관리, 데이터목록 열기
wait_window manager '^데이터 목록 관리' "the data list manager"
wait_window opening '^목록 열기' "the manager's open dialog"
xdotool key ctrl+a
xdotool type --delay 5 "$list"
xdotool key Return
wait_gone "$opening" "the open dialog"
wait_window textoptions '^텍스트 목록' "the text list's encoding and delimiter choice"
xdotool key Return # 자동, 자동
wait_gone "$textoptions" "the text list choice"
focus "$manager"
set_area "$manager"
settle
shot 01-manager
# The second record's 도시: from the first cell one down and one right, typed over.
remember
xdotool key ctrl+Home Down Right
xdotool type --delay 40 "광주"
xdotool key Return
after_change "the grid to show the typed value"
shot 02-edited
wait_for 20 "the list's file to change" sh -c "! cmp -s '$list' '$work/before.csv'"

rows=$(/usr/bin/python3 -c 'import csv,sys
with open(sys.argv[1], encoding="cp949", newline="") as f:
    print("|".join(",".join(r) for r in csv.reader(f)))' "$list")
[ "$rows" = "이름,도시,번호|홍길동,서울,3|김철수,광주,1|이영희,대구,2" ] || fail "the list reads back as: $rows"
# 부산 and 광주 are two CP949 characters each: the file differs in those four bytes alone.
changed=$({ cmp -l "$list" "$work/before.csv" || true; } | wc -l)
[ "$changed" -eq 4 ] || fail "$changed bytes of the list changed, not the 4 of the edited value"
step "only the edited value's bytes changed"
echo "PASS: a list edited in the data list manager changes only the edited value ($((SECONDS - started)) s)"
