#!/usr/bin/env bash
# The build's translation check on planted faults: a text left unfinished, a Korean literal
# outside the translations and a caption without its English are each listed and fail the
# check; a literal marked "not translated", Korean in comments and a caption the translations
# hold pass. Usage: translations_planted.sh TRANSLATION_CHECK
set -euo pipefail
check="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/ts" "$work/src"
failures=0
expect() { # expect DESCRIPTION COMMAND...: counts a failure when the command fails
    if ! "${@:2}"; then
        echo "FAIL: $1"
        failures=$((failures + 1))
    fi
}

ts() { # ts CLOSE_TRANSLATION: the part's file, 닫기 translated as given (empty: unfinished)
    local close
    if [ -n "$1" ]; then close="<translation>$1</translation>"; else close='<translation type="unfinished"></translation>'; fi
    cat >"$work/ts/quill_part_en.ts" <<TS
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>Part</name>
    <message><source>파일 %1 열기</source><translation>Open the file %1</translation></message>
    <message><source>닫기</source>$close</message>
</context>
</TS>
TS
    cat >"$work/ts/quill_captions_en.ts" <<TS
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ko">
<context>
    <name>Captions</name>
    <message><source>새로 만들기</source><comment>buttonhint/newbtn</comment><translation>New</translation></message>
</context>
</TS>
TS
}

cat >"$work/src/part.cpp" <<'CPP'
// 주석은 번역하지 않는다
QString a() { return tr("파일 %1 열기").arg(name); }
QString b() { return tr("닫기"); }
QString c() { return QStringLiteral("저장"); }
const QString key = QStringLiteral("문자열"); // a type word stored in files: not translated
CPP
printf '[ButtonHint]\r\nNewBtn=%s\r\nOpenBtn=%s\r\nCount=3\r\n' "$(printf '새로 만들기' | iconv -f UTF-8 -t CP949)" \
    "$(printf '열기' | iconv -f UTF-8 -t CP949)" >"$work/label.dat"

ts ""
status=0
"$check" "$work/ts" "$work/label.dat" "$work/src" >"$work/out" 2>&1 || status=$?
expect "the planted faults fail the check (status $status)" test "$status" -eq 1
expect "the unfinished text is listed" grep -qF 'Part: not translated: "닫기"' "$work/out"
expect "the literal outside tr() is listed with its line" grep -qF 'part.cpp:4: untranslated literal "저장"' "$work/out"
expect "the caption without English is listed" grep -qF '[ButtonHint] OpenBtn: not translated: "열기"' "$work/out"
expect "a translated text, a marked literal, a comment and a translated caption pass" \
    test "$(grep -c . "$work/out")" -eq 4
cat "$work/out"

# Mended: the translation written, the literal marked, the caption's English added.
ts "Close"
sed -i 's|QStringLiteral("저장"); }|QStringLiteral("저장"); } // a key of the settings: not translated|' "$work/src/part.cpp"
sed -i 's|<translation>New</translation></message>|&\n    <message><source>열기</source><comment>buttonhint/openbtn</comment><translation>Open</translation></message>|' \
    "$work/ts/quill_captions_en.ts"
status=0
"$check" "$work/ts" "$work/label.dat" "$work/src" >"$work/out" 2>&1 || status=$?
expect "the mended sources pass (status $status: $(cat "$work/out"))" test "$status" -eq 0

[ "$failures" -eq 0 ] && echo "PASS" || exit 1
