# What the editor sessions share: the clean-up, a fresh user, waiting, the virtual display (with a
# window manager for the journeys), keys for Korean characters and the list of windows. Sourced by
# the session scripts, which set work, shots, failed, app_pid and xvfb_pid and define fail()
# (the journeys: journey_init does both). The second half, from "Journeys" on, is what the
# sessions that start the editor without a document as a user does (address, product and user
# paper sessions) share.

cleanup() {
    if [ -n "$app_pid" ] && kill -0 "$app_pid" 2>/dev/null; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "${wm_pid:-}" ] && kill -0 "$wm_pid" 2>/dev/null; then kill "$wm_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ] && kill -0 "$xvfb_pid" 2>/dev/null; then kill "$xvfb_pid" 2>/dev/null || true; fi
    if [ "$failed" -eq 0 ]; then
        rm -rf "$work"
    else
        echo "The work folder is kept: $work (screenshots: $shots)"
    fi
}

# fresh_user: a data folder, settings and runtime folder of this session only, and the shell's
# own handling of the Korean text in characters.
fresh_user() {
    export QUILL_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
    mkdir -p "$QUILL_DATA_HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
    chmod 700 "$XDG_RUNTIME_DIR"
    # The editor speaks the locale's language as on a user's desktop (LANG; LC_MESSAGES unset):
    # Korean, or what the journey set in journey_locale before. Nothing else chooses for it.
    unset LC_ALL LC_MESSAGES QUILL_LANGUAGE
    export LANG="${journey_locale:-ko_KR.UTF-8}"
    # Characters, not bytes, in the shell's own handling of the Korean text; the C order in sort.
    export LC_CTYPE=C.UTF-8 LC_COLLATE=C
    unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_AUTO_SCREEN_SCALE_FACTOR QT_FONT_DPI
}

# require_tools TOOL...: a session without its tools is skipped (77) on a developer's machine,
# but fails in CI, which ran scripts/install-deps.sh --tests: there a skip would hide a broken journey.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null 2>&1 && continue
        if [ "${CI:-}" = true ]; then
            echo "FAIL: $tool is not installed, though scripts/install-deps.sh --tests installs it"
            exit 1
        fi
        echo "SKIP: $tool is not installed (scripts/install-deps.sh --tests installs it)"
        exit 77
    done
}

started=$SECONDS
step() { printf '[%3ds] %s\n' $((SECONDS - started)) "$*"; }

# wait_for SECONDS WHAT COMMAND...: polls the command every 0.1 s until it succeeds.
wait_for() {
    local limit="$1" what="$2"; shift 2
    local deadline=$((SECONDS + limit))
    until "$@"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "waited ${limit} s for $what"
        sleep 0.1
    done
}

# start_display [WIDTHxHEIGHT]: a virtual display of its own for the session (1280x900 unless
# given).
start_display() {
    local size="${1:-1280x900}"
    # Xvfb picks a free display itself and writes its number once it accepts clients.
    # No reset when the last client goes: the keyboard map set below must stay.
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    display_ready() { [ -s "$work/display" ] && grep -q '^[0-9]' "$work/display"; }
    wait_for 20 "Xvfb to start" display_ready
    DISPLAY=":$(head -n1 "$work/display")"
    export DISPLAY
    step "display $DISPLAY"
}

# keys_for TEXT: gives each character of the text that no key types a key of its own. xdotool
# would otherwise map a spare key anew for every such character, and the editor, reading the map
# a moment later, now and then sees the next character's (a Hangul syllable typed twice). Run it
# on the session's display (after start_display) and before the editor starts, which reads the
# map once.
keys_for() {
    local text="$1" i c code free=()
    [ -n "${DISPLAY:-}" ] || fail "keys_for runs before start_display: there is no display to map keys on"
    read -r -a free <<<"$(xmodmap -pke | awk 'NF == 3 && $2 > 8 { printf "%s ", $2 }')"
    local -A mapped=()
    for ((i = 0; i < ${#text}; i++)); do
        c="${text:i:1}"
        code="$(printf '%d' "'$c")"
        [ "$code" -lt 128 ] || [ -n "${mapped[$c]:-}" ] || {
            [ ${#free[@]} -gt 0 ] || fail "no spare key left for \"$c\""
            xmodmap -e "keycode ${free[0]} = $(printf 'U%04X U%04X' "$code" "$code")"
            mapped[$c]=1
            free=("${free[@]:1}")
        }
    done
}

# list_windows: the visible windows that have a title (Qt's many unnamed helper windows would
# bury them in a failure report).
list_windows() {
    local id name
    for id in $(xdotool search --onlyvisible --name '' 2>/dev/null || true); do
        name="$(xdotool getwindowname "$id" 2>/dev/null || true)"
        [ -n "$name" ] || continue
        echo "$id $name [$(xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | sed 's/.*= //')]"
    done
}
window_gone() { ! xdotool getwindowname "$1" >/dev/null 2>&1 || ! xwininfo -id "$1" 2>/dev/null | grep -q IsViewable; }

# ==== Journeys ===================================================================================
# The editor started with no document at 1920x1080 under a window manager, as a user starts it,
# and driven by keyboard and mouse. A journey script sets build (BUILD_DIR), runs journey_init
# NAME, then uses what follows. Its pictures go to $shots (SCREENSHOT_DIR when set, else the work
# folder, which is kept and named when the session fails).

# journey_init NAME TOOL...: skips (77) without the tools (fails in CI), fails without the programs; sets app,
# cli, work, shots, checker; a fresh user; the clean-up and the failure report.
journey_init() {
    local name="$1" program
    shift
    require_tools xdotool xmodmap xprop xwininfo Xvfb openbox import convert compare "$@"
    app="${QUILL_APP:-$build/src/app/quilllabel}"
    cli_program="${QUILL_CLI:-$build/src/cli/quilllabel-cli}"
    for program in "$app" "$cli_program"; do
        [ -x "$program" ] || { echo "FAIL: $program is not built"; exit 1; }
    done
    checker="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/journey_check.py"
    work="$(mktemp -d "${TMPDIR:-/tmp}/quill-$name.XXXXXX")"
    shots="${SCREENSHOT_DIR:-$work/shots}"
    mkdir -p "$shots"
    shots="$(cd "$shots" && pwd)"
    xvfb_pid="" app_pid="" wm_pid="" failed=0 main=""
    fail() {
        failed=1
        echo "FAIL: $*"
        if [ -n "$app_pid" ] && ! kill -0 "$app_pid" 2>/dev/null; then
            local status=0
            wait "$app_pid" 2>/dev/null || status=$?
            echo "The editor had ended, with status $status$([ "$status" -le 128 ] || echo " (signal $((status - 128)))")"
            app_pid=""
        fi
        if [ -n "${DISPLAY:-}" ] && [ -n "$xvfb_pid" ]; then
            import -window root "$shots/99-failure.png" 2>/dev/null &&
                echo "Screen at the failure: $shots/99-failure.png"
            echo "Windows on the display:"
            list_windows | sed 's/^/  /'
        fi
        [ -s "$work/app.log" ] && { echo "Editor output:"; sed 's/^/  /' "$work/app.log"; }
        exit 1
    }
    # A command that fails where nothing expects it says where, with the usual diagnosis.
    set -E
    trap 'fail "line $LINENO: \"$BASH_COMMAND\" failed"' ERR
    trap cleanup EXIT
    fresh_user
    journey_titles
}

cli() { QT_QPA_PLATFORM=offscreen "$cli_program" "$@"; }

# ---- The journey's language ----------------------------------------------------------------------
# A journey runs in Korean unless it set journey_language=en (and journey_locale=en_US.UTF-8)
# before journey_init. said CONTEXT SOURCE [DISAMBIGUATION]: the text the user reads for a Korean
# text of the program, as the translation files give its English (CONTEXT "*": any); said_re
# the same as a regular expression's literal; said_key the Alt key of its "&" letter.
journey_language="${journey_language:-ko}"
translations="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../translations" && pwd)"
said() {
    if [ "$journey_language" = ko ]; then
        printf '%s\n' "$2"
    else
        /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/ts_lookup.py" "$translations" "$@" ||
            fail "no English for \"$2\""
    fi
}
said_re() { said "$@" | sed 's/[][\.*^$()+?{}|]/\\&/g'; }
said_key() {
    local text letter
    text="$(said "$@")"
    letter="$(printf '%s' "$text" | sed -n 's/.*&\([[:alnum:]]\).*/\1/p' | tr '[:upper:]' '[:lower:]')"
    [ -n "$letter" ] || fail "\"$text\" has no & letter"
    echo "alt+$letter"
}

# start_window_manager: openbox on the session's display, waited for until it manages the screen
# (it then names itself on the root window).
start_window_manager() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    wm_running() {
        kill -0 "$wm_pid" 2>/dev/null || fail "openbox ended: $(cat "$work/openbox.log")"
        local id
        id="$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ { print $NF }')"
        [ -n "$id" ] && xprop -id "$id" _NET_WM_NAME 2>/dev/null | grep -qi openbox
    }
    wait_for 20 "openbox to manage the display" wm_running
    step "openbox runs"
}

# ---- Windows -----------------------------------------------------------------------------------

# visible_window PATTERN [EXCEPT_ID]: the first visible window whose title matches.
visible_window() { { xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vxF "${2:-none}" || true; } | head -n1; }
focus() { xdotool windowactivate --sync "$1" 2>/dev/null || xdotool windowfocus --sync "$1"; }
# wait_window VAR TITLE_PATTERN WHAT [EXCEPT_ID]: waits for a window of that title (another
# than EXCEPT_ID), gives it the keyboard and sets VAR to its id.
wait_window() {
    local var="$1" pattern="$2" what="$3" except="${4:-none}" id="" deadline=$((SECONDS + 30))
    while :; do
        [ -z "$app_pid" ] || kill -0 "$app_pid" 2>/dev/null || fail "the editor ended while waiting for $what"
        id="$(visible_window "$pattern" "$except")"
        [ -n "$id" ] && break
        [ "$SECONDS" -lt "$deadline" ] || fail "waited 30 s for $what (a window titled $pattern)"
        sleep 0.1
    done
    focus "$id"
    printf -v "$var" '%s' "$id"
}
wait_gone() { wait_for 30 "$2 to close" window_gone "$1"; }
# app_windows: the editor's visible top-level windows (those the window manager frames).
app_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null | sort || true; }
# wait_new_window VAR WHAT BEFORE: waits for a visible window of the editor that is not in the
# list BEFORE (app_windows taken earlier) and is no menu, gives it the keyboard, sets VAR.
wait_new_window() {
    local var="$1" what="$2" before="$3" id deadline=$((SECONDS + 30))
    while :; do
        kill -0 "$app_pid" 2>/dev/null || fail "the editor ended while waiting for $what"
        for id in $(comm -13 <(echo "$before") <(app_windows)); do
            xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && continue
            [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ] || continue
            focus "$id"
            printf -v "$var" '%s' "$id"
            return 0
        done
        [ "$SECONDS" -lt "$deadline" ] || fail "waited 30 s for $what"
        sleep 0.1
    done
}

# The number of open menus: the editor's visible windows that bypass the window manager and are
# taller than a tool tip (menu_min_height, in pixels: a session whose tool tips run to two lines
# sets it higher).
menu_min_height=36
menu_count() {
    local id n=0 info
    for id in $(xdotool search --onlyvisible --class quilllabel 2>/dev/null || true); do
        info="$(xwininfo -id "$id" 2>/dev/null || true)"
        if grep -q 'Override Redirect State: yes' <<<"$info" &&
            [ "$(awk '/Height:/ { print $2 }' <<<"$info")" -gt "$menu_min_height" ]; then
            n=$((n + 1))
        fi
    done
    echo "$n"
}
menus_open() { [ "$(menu_count)" -eq "$1" ]; }
# menu ALT_KEY KEYS...: opens a menu of the focused window by its letter and chooses an item with
# the keys (the first item is highlighted when a menu opens from the keyboard); "Right" opens a
# submenu and waits for it.
menu() {
    local key
    xdotool key --clearmodifiers "$1"
    wait_for 10 "the menu of $1 to open" menus_open 1
    shift
    for key in "$@"; do
        if [ "$key" = Right ]; then
            xdotool key Right
            wait_for 10 "the submenu to open" menus_open 2
        else
            xdotool key "$key"
        fi
    done
    wait_for 10 "the menu to close" menus_open 0
}

# ---- Pictures ----------------------------------------------------------------------------------

# set_area ID: the screen area that grab takes from now on (the window; a picture of the window
# alone would have its menus and dialogs black).
set_area() {
    read -r area_x area_y area_w area_h < <(window_box "$1")
    shot_area="${area_w}x${area_h}+${area_x}+${area_y}"
}
# watch_cell: from now on the waits (remember, after_change, settle) look at the work area's cell
# alone, with a margin for the handles: a picture a tenth of the window's is much quicker to
# compare on a loaded machine. Pictures (shot) still show the whole window. set_area ends it.
watch_cell() {
    area_x=$((cell_x - 12)) area_y=$((cell_y - 12)) area_w=$((cell_w + 24)) area_h=$((cell_h + 24))
}
# window_box ID: "X Y WIDTH HEIGHT" of a window on the screen (xwininfo's absolute position:
# xdotool's counts the window manager's frame twice).
window_box() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /^ *Width:/ { w = $NF } /^ *Height:/ { h = $NF } END { print x, y, w, h }'
}
grab() { import -window root -crop "${area_w}x${area_h}+${area_x}+${area_y}" +repage "$1"; }
shot() { import -window root -crop "$shot_area" +repage "$shots/$1.png"; }
# The number of pixels that differ between two pictures (different sizes count as all changed).
pixels_changed() {
    compare -metric AE "$1" "$2" null: 2>&1 |
        awk '$1 ~ /^[0-9.e+]+$/ { printf "%d\n", $1; next } { print 999999 }' || true
}
# settle: the area no longer changes (a blinking caret, a few pixels, does not count).
settle() {
    local deadline=$((SECONDS + 20)) n
    grab "$work/a.png"
    while :; do
        sleep 0.15
        grab "$work/b.png"
        n="$(pixels_changed "$work/a.png" "$work/b.png")"
        [ "$n" -lt 40 ] && return 0
        [ "$SECONDS" -lt "$deadline" ] || fail "the window did not settle (still $n pixels changing)"
        mv "$work/b.png" "$work/a.png"
    done
}
remember() { grab "$work/before.png"; }
changed_from() {
    grab "$work/now.png"
    [ "$(pixels_changed "$1" "$work/now.png")" -ge 40 ]
}
after_change() {
    wait_for 20 "$1" changed_from "$work/before.png"
    settle
}

# ---- The editor --------------------------------------------------------------------------------

# The titles of the windows every journey meets, in the journey's language (journey_titles).
journey_titles() {
    main_title="^$(said_re Captions 'QuillLabel 라벨 프로그램' menucaption/mainform)"
    newjob_title="^$(said_re quill::TNewJobFrm '새로 만들기')\$"
    recovery_title="^$(said_re '*' '작업 복구')"
    save_title="^$(said_re Captions '라벨 파일 저장' mainmessage/savetitle)"
    print_title="^$(said_re quill::TPrintFrm '인쇄')\$"
}
# start_fresh_editor: the editor without a document; it opens the new job dialog by itself.
# Sets main (the main window) and newjob (the dialog, which has the keyboard).
start_fresh_editor() {
    : >"$work/app.log"
    QT_QPA_PLATFORM=xcb "$app" >>"$work/app.log" 2>&1 &
    app_pid=$!
    wait_window main "$main_title" "the main window"
    # A recovery offer (work auto-saved and not saved since) comes first: answered "later".
    local offer deadline=$((SECONDS + 30))
    until [ -n "$(visible_window "$newjob_title")" ]; do
        offer="$(visible_window "$recovery_title")"
        if [ -n "$offer" ]; then
            echo "NOTE: a recovery offer appeared at start; answered with 나중에 (later)"
            focus "$offer"
            xdotool key Escape
            wait_gone "$offer" "the recovery offer"
        fi
        kill -0 "$app_pid" 2>/dev/null || fail "the editor ended while starting"
        [ "$SECONDS" -lt "$deadline" ] || fail "waited 30 s for the new job dialog the editor opens at start"
        sleep 0.1
    done
    wait_window newjob "$newjob_title" "the new job dialog the editor opens at start"
    set_area "$newjob"
    settle
}

# new_job_ok: OK of the new job dialog (Enter presses it wherever the keyboard is but in a search
# field); the main window gets the keyboard back.
new_job_ok() {
    focus "$newjob"
    xdotool key Return
    wait_gone "$newjob" "the new job dialog"
    focus "$main"
    actual_size
    set_area "$main"
    settle
}

# actual_size: a new or opened document starts at the zoom that fits the window; the journeys
# measure cells and objects in pixels at 100 %, so they work at actual size (Ctrl+0).
actual_size() {
    xdotool key --clearmodifiers ctrl+0
    settle
}

# quit_editor: Ctrl+Q must end the editor without a question, the document being saved.
quit_editor() {
    focus "$main"
    xdotool key --clearmodifiers ctrl+q
    local deadline=$((SECONDS + 20))
    while kill -0 "$app_pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$deadline" ] ||
            fail "the editor did not end after Ctrl+Q on a saved document (a save question or another window is open)"
        sleep 0.1
    done
    wait "$app_pid" || fail "the editor ended with status $?"
    app_pid=""
}

# save_document PATH: Ctrl+S; an untitled document asks for its name in the file dialog. Waits
# until the file is there, dumps it to $work/dump.json and the title names it.
save_document() {
    local path="$1" saving title
    title="$(basename "$path" | sed 's/\./\\./g')"
    focus "$main"
    xdotool key --clearmodifiers ctrl+s
    if [ -z "$(visible_window "$title")" ]; then
        wait_window saving "$save_title" "the save dialog"
        xdotool key ctrl+a
        xdotool type --delay 5 "$path"
        xdotool key Return
        wait_gone "$saving" "the save dialog"
    fi
    saved_ok() { [ -s "$path" ] && cli dump "$path" >"$work/dump.json" 2>/dev/null; }
    wait_for 20 "the document to be saved as $(basename "$path")" saved_ok
    titled() { [ -n "$(visible_window "$title"' \)$')" ]; }
    wait_for 20 "the main window to name $(basename "$path") without a change mark" titled
    focus "$main"
}

# open_document PATH: Ctrl+O and the path typed into the file dialog; waits until the title
# names it.
open_document() {
    local path="$1" before opening title
    title="$(basename "$path" | sed 's/\./\\./g')"
    focus "$main"
    before="$(app_windows)"
    xdotool key --clearmodifiers ctrl+o
    wait_new_window opening "the open dialog" "$before"
    # On a loaded machine the dialog may show before it takes the keyboard.
    focus "$opening"
    xdotool key ctrl+a
    xdotool type --delay 5 "$path"
    xdotool key Return
    wait_gone "$opening" "the open dialog"
    wait_window main "$title" "the main window naming $(basename "$path")"
    actual_size
    set_area "$main"
    settle
}

# print_pdf PATH [START COUNT]: Ctrl+P, the print dialog "인쇄" to a PDF file (Alt+F: its name),
# all cells or, with START and COUNT, part of them (Alt+A: start cell, Tab: count); Enter prints
# and the question that follows ("PDF 파일을 저장했습니다." ... "지금 여시겠습니까?") is
# answered No (Escape).
print_pdf() {
    local pdf="$1" start="${2:-}" count="${3:-}" printing before question
    rm -f "$pdf"
    focus "$main"
    xdotool key --clearmodifiers ctrl+p
    wait_window printing "$print_title" "the print dialog"
    set_area "$printing"
    settle
    xdotool key --clearmodifiers alt+f
    xdotool type --delay 5 "$pdf"
    if [ -n "$start" ]; then
        xdotool key --clearmodifiers alt+a
        xdotool type --delay 20 "$start"
        xdotool key Tab
        xdotool type --delay 20 "$count"
    fi
    settle
    shot "$(printf '%s-print-dialog' "${print_shot:-50}")"
    before="$(app_windows)"
    xdotool key Return
    pdf_written() { [ -s "$pdf" ] && pdfinfo "$pdf" >/dev/null 2>&1; }
    wait_for 60 "the print to write $(basename "$pdf")" pdf_written
    wait_new_window question "the question after the PDF was saved" "$before"
    set_area "$question"
    shot "$(printf '%s-pdf-saved' "${print_shot:-50}")"
    xdotool key Escape
    wait_gone "$question" "the question after the PDF was saved"
    window_gone "$printing" || fail "the print dialog is still open after printing"
    focus "$main"
    set_area "$main"
}

# The work area's cell: the largest white area of the main window (at 100 % model pixels are
# screen pixels), where no other window of the editor lies: the cell overview ("라벨용지") stays on
# top of the main window, and its white sheet can be larger than the cell. Sets cell_x, cell_y
# (screen position of the cell's model origin), cell_w, cell_h.
find_cell() {
    grab "$work/cell.png"
    local box id x y w h covered=()
    for id in $(app_windows); do
        [ "$id" != "$main" ] || continue
        [ -n "$(xdotool getwindowname "$id" 2>/dev/null)" ] || continue
        read -r x y w h < <(window_box "$id")
        # With a margin for the window manager's frame and title bar.
        covered+=(-draw "rectangle $((x - area_x - 10)),$((y - area_y - 30)) $((x - area_x + w + 10)),$((y - area_y + h + 10))")
    done
    box="$(convert "$work/cell.png" -fill black +opaque white "${covered[@]}" \
        -define connected-components:verbose=true -define connected-components:area-threshold=10000 \
        -connected-components 4 null: 2>/dev/null |
        awk '$NF ~ /^srgba?\(255,255,255(,1)?\)$/ { split($2, g, /[x+]/); if (g[2] > 100 && $4 > best) { best = $4; b = $2 } }
             END { print b }')"
    [ -n "$box" ] || fail "no label cell found in the work area"
    IFS='x+' read -r cell_w cell_h cell_x cell_y <<<"$box"
    # The white starts inside the cell's one-pixel outline.
    cell_x=$((area_x + cell_x - 1))
    cell_y=$((area_y + cell_y - 1))
    step "cell ${cell_w}x${cell_h} at $cell_x,$cell_y"
}
# cell_grab FILE: a picture of the work area's cell alone (as find_cell found it).
cell_grab() { import -window root -crop "${cell_w}x${cell_h}+${cell_x}+${cell_y}" +repage "$1"; }
# click_what_appeared BEFORE WHAT: clicks the middle of what was drawn in the cell since the
# picture BEFORE (cell_grab): a new object with its handles, wherever the editor put it and
# however large it made it (the handles the previous selection lost do not count). The click
# keeps it selected and gives the work area the keyboard.
click_what_appeared() {
    local box w h x y
    cell_grab "$work/cell-now.png"
    box="$(convert "$1" "$work/cell-now.png" -compose difference -composite -colorspace gray \
        -threshold 10% \( "$work/cell-now.png" -colorspace gray -threshold 50% -negate \) \
        -compose multiply -composite -format '%@' info:)"
    IFS='x+' read -r w h x y <<<"$box"
    [ "${w:-0}" -gt 3 ] && [ "${h:-0}" -gt 3 ] && [ "$w" -lt "$cell_w" ] ||
        fail "$2 did not appear in the cell (changed: ${box:-nothing})"
    xdotool mousemove $((cell_x + x + w / 2)) $((cell_y + y + h / 2)) click 1
}
# at X Y: the screen point of a cell point.
at() { echo "$((cell_x + $1)) $((cell_y + $2))"; }
