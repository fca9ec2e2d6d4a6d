#!/usr/bin/env bash
# The tool's language: English outside a Korean locale, Korean in one, and the setting before the
# locale. Every run has QUILL_LANGUAGE and the other locale variables unset and a private home,
# so that only what its row names chooses the language.
# Arguments: path to quilllabel-cli, test data folder.
source "$(dirname "$0")/cli_test_lib.sh"
export QT_QPA_PLATFORM=offscreen
export QUILL_DATA_HOME="$WORK/data"

not_in() { ! grep -q "$1" "$2"; }
no_hangul() { ! LC_ALL=C.UTF-8 grep -qP '[\x{AC00}-\x{D7A3}]' "$1"; }

# run_in NAME LANG SETTING ARGS...: the tool run with LANG and, when SETTING is not empty, the
# setting Language=SETTING in its own configuration folder; stdout and stderr in $WORK/NAME.out
# and $WORK/NAME.err, the exit status in $rc.
run_in() {
    local name="$1" lang="$2" setting="$3"; shift 3
    local home="$WORK/home-$name"
    mkdir -p "$home/config/TALVERO"
    [ -n "$setting" ] && printf '[QuillLabel]\nLanguage=%s\n' "$setting" >"$home/config/TALVERO/QuillLabel.conf"
    env -u QUILL_LANGUAGE -u LC_ALL -u LC_MESSAGES -u LANGUAGE HOME="$home" \
        XDG_CONFIG_HOME="$home/config" LANG="$lang" "$CLI" "$@" >"$WORK/$name.out" 2>"$WORK/$name.err"
    rc=$?
}

"$CLI" new QL-2121 -o "$WORK/doc.qbl" >/dev/null 2>&1 || { echo "FAIL: new QL-2121"; exit 1; }
missing="$WORK/no such list.csv"

# name | LANG | setting | language expected
cases=(
    "english-locale|en_US.UTF-8||en"
    "c-locale|C||en"
    "korean-locale|ko_KR.UTF-8||ko"
    "setting-korean|en_US.UTF-8|ko|ko"
    "setting-english|ko_KR.UTF-8|en|en"
)
for row in "${cases[@]}"; do
    IFS='|' read -r name lang setting expected <<<"$row"

    run_in "$name-help" "$lang" "$setting" --help
    check "$name: --help exits 0" test $rc -eq 0
    run_in "$name-error" "$lang" "$setting" print "$WORK/doc.qbl" --label-data "$missing" --pdf "$WORK/$name.pdf"
    check "$name: a missing list fails" test $rc -eq 1
    check "$name: nothing is printed" test ! -e "$WORK/$name.pdf"
    if [ "$expected" = en ]; then
        check "$name: help in English" grep -q '^Usage: quilllabel-cli COMMAND \[ARGUMENTS\]$' "$WORK/$name-help.out"
        check "$name: commands told in English" grep -q '^  printers  *the print queues with driver, port and status$' "$WORK/$name-help.out"
        check "$name: no Korean in the help" no_hangul "$WORK/$name-help.out"
        check "$name: the error in English, naming the list" \
            grep -qF "quilllabel-cli print: label data list: Cannot find the file $missing." "$WORK/$name-error.err"
    else
        check "$name: help in Korean" grep -q '^사용법: quilllabel-cli COMMAND \[ARGUMENTS\]$' "$WORK/$name-help.out"
        check "$name: commands told in Korean" grep -q '^  printers  *인쇄 대기열과 드라이버, 포트, 상태$' "$WORK/$name-help.out"
        check "$name: no English description left" not_in 'show the version' "$WORK/$name-help.out"
        check "$name: the error in Korean, naming the list" \
            grep -qF "quilllabel-cli print: 라벨 데이터목록: $missing" "$WORK/$name-error.err"
    fi
done

# Documents are data: the same bytes whatever the language.
run_in en-new en_US.UTF-8 "" new QL-2121 -o "$WORK/en.qbl"
run_in ko-new ko_KR.UTF-8 "" new QL-2121 -o "$WORK/ko.qbl"
check "new writes the same document in both languages" cmp -s "$WORK/en.qbl" "$WORK/ko.qbl"

echo "$passed passed, $failed failed"
[ "$failed" -eq 0 ]
