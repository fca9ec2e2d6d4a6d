#!/usr/bin/env bash
# quilllabel-cli and text lists: --delimiter and --encoding on data show, tables and edit.
# Arguments: path to quilllabel-cli, test data folder.
set -u
cli="$1"
work="$(mktemp -d)"
export QUILL_DATA_HOME="$work/home"
trap 'rm -rf "$work"' EXIT
passed=0 failed=0

check() { # name, condition...
  local name="$1"; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}

# Comma and semicolon split every line alike: told from the file, the comma is taken.
printf 'price,eur;name\n1,5;kim\n2,5;lee\n' >"$work/semi.csv"
out=$("$cli" data show "$work/semi.csv")
check "sniffed comma" test "$(head -1 <<<"$out")" = "price,eur;name"
out=$("$cli" data show --delimiter ';' "$work/semi.csv"); rc=$?
check "show --delimiter ; exits 0" test $rc -eq 0
check "show --delimiter ; header" test "$(head -1 <<<"$out")" = '"price,eur",name'
check "show --delimiter ; record" test "$(sed -n 2p <<<"$out")" = '"1,5",kim'
out=$("$cli" data show "$work/semi.csv" --delimiter semicolon --where name=lee)
check "show --delimiter semicolon filters" test "$(tail -1 <<<"$out")" = '"2,5",lee'
"$cli" data show "$work/semi.csv" --delimiter ab >/dev/null 2>&1; rc=$?
check "a bad delimiter is a usage error" test $rc -eq 2
out=$("$cli" data tables --delimiter ';' "$work/semi.csv"); rc=$?
check "tables takes --delimiter" test $rc -eq 0 -a "$out" = "semi.csv"

# Edit with the chosen separator: the other lines keep their bytes.
"$cli" data edit "$work/semi.csv" --delimiter ';' --set '2:price,eur=9,75' >/dev/null; rc=$?
check "edit --delimiter exits 0" test $rc -eq 0
check "edit wrote the record with ;" test "$(cat "$work/semi.csv")" = "$(printf 'price,eur;name\n1,5;kim\n9,75;lee')"

# Windows-1252: automatic reading warns and names the line; --encoding reads it quietly.
printf 'name;city\nJos\xe9;Z\xfcrich\n' >"$work/west.csv"
out=$("$cli" data show "$work/west.csv" 2>"$work/err")
check "1252 letters read" test "$(tail -1 <<<"$out")" = "José,Zürich"
check "1252 warning names line 2" grep -q "line 2 is neither UTF-8 nor Korean" "$work/err"
out=$("$cli" data show --encoding windows-1252 "$work/west.csv" 2>"$work/err")
check "1252 chosen: letters" test "$(tail -1 <<<"$out")" = "José,Zürich"
check "1252 chosen: no warning" test -z "$(grep warning: "$work/err")"
check "1252 chosen: read only, said why" grep -q "WINDOWS-1252" "$work/err"
"$cli" data show --encoding klingon "$work/west.csv" >/dev/null 2>&1; rc=$?
check "an unknown encoding is a usage error" test $rc -eq 2

# Johab, made by iconv: read when chosen; the list is read only.
printf '이름,주소\n홍길동,서울\n' | iconv -f UTF-8 -t JOHAB >"$work/johab.csv"
out=$("$cli" data show --encoding johab "$work/johab.csv")
check "johab chosen" test "$out" = "$(printf '이름,주소\n홍길동,서울')"
"$cli" data edit --encoding johab "$work/johab.csv" --set '1:주소=부산' >/dev/null 2>"$work/err"; rc=$?
check "johab is not written back" test $rc -ne 0
check "johab says why" grep -q "JOHAB" "$work/err"

# UTF-16 with a byte order mark.
printf '이름,주소\r\n홍길동,서울\r\n' | iconv -f UTF-8 -t UTF-16 >"$work/wide.csv"
out=$("$cli" data show "$work/wide.csv")
check "utf-16 with BOM" test "$out" = "$(printf '이름,주소\n홍길동,서울')"

echo "passed $passed, failed $failed"
test "$failed" -eq 0
