#!/usr/bin/env bash
# quilllabel-cli data: tables, show (CSV with filters and order) and convert between formats.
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

# A UTF-8 list with Korean text, a quoted comma, a doubled quote and an apostrophe.
printf '이름,도시,번호\n홍길동,서울,3\n"Kim, O'"'"'Neil",부산,1\n"say ""hi""",서울,2\n' >"$work/people.csv"

out=$("$cli" data tables "$work/people.csv"); rc=$?
check "tables exits 0" test $rc -eq 0
check "tables lists the text file" test "$out" = "people.csv"

out=$("$cli" data show "$work/people.csv"); rc=$?
check "show exits 0" test $rc -eq 0
check "show prints the header" test "$(head -1 <<<"$out")" = "이름,도시,번호"
check "show quotes values with commas" grep -qF '"Kim, O'"'"'Neil",부산,1' <<<"$out"
check "show prints every record" test "$(wc -l <<<"$out")" -eq 4

out=$("$cli" data show "$work/people.csv" --where 도시=서울 --order 번호:desc)
check "where and descending order" test "$(tail -n +2 <<<"$out" | cut -d, -f1 | tr '\n' '|')" = '홍길동|"say ""hi"""|'
out=$("$cli" data show "$work/people.csv" --like "이름=%O'N%")
check "like with an apostrophe" test "$(wc -l <<<"$out")" -eq 2
out=$("$cli" data show "$work/people.csv" --where '이름=say "hi"')
check "where with a double quote" test "$(wc -l <<<"$out")" -eq 2
out=$("$cli" data show "$work/people.csv" --order 번호 --limit 1)
check "limit" test "$(tail -1 <<<"$out")" = '"Kim, O'"'"'Neil",부산,1'

for ext in db dbf xlsx sqlite txt; do
  "$cli" data convert "$work/people.csv" "$work/people.$ext" >/dev/null; rc=$?
  check "convert to .$ext exits 0" test $rc -eq 0
  out=$("$cli" data show "$work/people.$ext" --order 번호)
  check "the .$ext list reads back" test "$(sed -n 2p <<<"$out")" = '"Kim, O'"'"'Neil",부산,1'
done

"$cli" data convert "$work/people.csv" "$work/people.sqlite:주소록" >/dev/null
out=$("$cli" data tables "$work/people.sqlite")
check "a named table joins the sqlite file" test "$(tr '\n' ' ' <<<"$out")" = "people 주소록 "
out=$("$cli" data show "$work/people.sqlite:주소록" --where 번호=3)
check "FILE:TABLE picks the table" test "$(tail -1 <<<"$out")" = "홍길동,서울,3"

"$cli" data convert "$work/people.csv" "$work/people.mdb" >/dev/null 2>"$work/err"; rc=$?
check "writing Access fails with exit 1" test $rc -eq 1
check "writing Access offers other formats" grep -q '.dbf' "$work/err"
check "no pretend Access file" test ! -e "$work/people.mdb"

# A header repeating a name and leaving one out, and a row longer than the header: the list
# opens, the names are made unique and every change is a warning line.
printf 'RED,,red\n1,2,3,4\n' >"$work/odd.csv"
out=$("$cli" data show "$work/odd.csv" 2>"$work/err"); rc=$?
check "odd header opens" test $rc -eq 0
check "odd header names" test "$(head -1 <<<"$out")" = "RED,F2,red_2,F4"
check "long row kept whole" test "$(tail -1 <<<"$out")" = "1,2,3,4"
check "one warning per change" test "$(grep -c ': warning: ' "$work/err")" -eq 3
check "no query engine wording" test "$(grep -ci 'duplicate column\|unable to execute' "$work/err")" -eq 0
"$cli" data convert "$work/people.csv" "$work/people2.accdb" >/dev/null 2>"$work/err"; rc=$?
check "writing Access 2007+ fails with exit 1" test $rc -eq 1
check "writing Access 2007+ names it" grep -qF '*.accdb' "$work/err"

head -c 300 /dev/urandom >"$work/broken.dbf"
"$cli" data show "$work/broken.dbf" >/dev/null 2>"$work/err"; rc=$?
check "a damaged file fails with exit 1" test $rc -eq 1
check "the error names the file" grep -q 'broken.dbf' "$work/err"
"$cli" data show "$work/people.csv" --order nosuchfield >/dev/null 2>&1; rc=$?
check "an unknown field fails with exit 1" test $rc -eq 1
"$cli" data show >/dev/null 2>&1; rc=$?
check "show without FILE is a usage error" test $rc -eq 2
"$cli" data frobnicate >/dev/null 2>&1; rc=$?
check "unknown subcommand is a usage error" test $rc -eq 2
# A list whose view never ends: --limit stops the read; without it the row limit ends it with
# a message instead of the memory of the machine.
python3 -c 'import sqlite3, sys; c = sqlite3.connect(sys.argv[1]); c.execute("CREATE VIEW v AS WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM c) SELECT x FROM c"); c.commit()' "$work/endless.sqlite"
out=$("$cli" data show "$work/endless.sqlite:v" --limit 3); rc=$?
check "limit stops an endless view" test $rc -eq 0 -a "$(tr '\n' ' ' <<<"$out")" = "x 1 2 3 "
out=$("$cli" data show "$work/endless.sqlite:v" 2>&1 >/dev/null); rc=$?
check "an endless view is refused by the row limit" test $rc -eq 1
check "the row limit is named" grep -q 'the table v: too large (more than 1048576 rows)' <<<"$out"

# A private list stays private when it is converted over or written back.
cp "$work/people.csv" "$work/private.csv" && chmod 600 "$work/private.csv"
"$cli" data convert "$work/people.sqlite" "$work/private.csv" --replace >/dev/null
check "converting over a 0600 list keeps 0600" test "$(stat -c %a "$work/private.csv")" = 600
"$cli" data convert "$work/people.csv" "$work/private.sqlite" >/dev/null && chmod 600 "$work/private.sqlite"
"$cli" data convert "$work/people.csv" "$work/private.sqlite:again" >/dev/null
check "adding a table to a 0600 database keeps 0600" test "$(stat -c %a "$work/private.sqlite")" = 600

"$cli" data show "$work/people.csv" --limit x >/dev/null 2>&1; rc=$?
check "bad --limit is a usage error" test $rc -eq 2

# A dBase III table with a memo field, made byte by byte: NAME (C 10) and NOTE (M 10), the
# memo texts in the .dbt beside it (CP949, language driver 121).
zeros() { head -c "$1" /dev/zero; }
field() { printf '%s' "$1"; zeros $((11 - ${#1})); printf '%s' "$2"; zeros 4; printf '\x0a\x00'; zeros 14; }
memo_block() { { printf '%s\x1a\x1a' "$1"; zeros 512; } | head -c 512; }
{
  printf '\x83\x7c\x01\x01\x02\x00\x00\x00\x61\x00\x15\x00'; zeros 17; printf '\x79'; zeros 2
  field NAME C; field NOTE M; printf '\x0d'
  printf ' %-10s%10s' Kim 1; printf ' %-10s%10s' Lee 2; printf '\x1a'
} >"$work/memo.dbf"
{
  printf '\x03\x00\x00\x00'; zeros 508
  memo_block "first memo text"
  memo_block "$(printf '둘째 메모' | iconv -f UTF-8 -t CP949)"
} >"$work/memo.dbt"
out=$("$cli" data show "$work/memo.dbf" 2>"$work/err"); rc=$?
check "a memo list shows" test $rc -eq 0
check "show gives the memo text, not its block" test "$(sed -n 2p <<<"$out")" = "Kim,first memo text"
check "a CP949 memo is decoded" test "$(sed -n 3p <<<"$out")" = "Lee,둘째 메모"
# The list is written back in place: its other fields can change, the memo file stays as it is,
# and a change of the memo itself is refused naming the field.
check "a memo list is not read only" sh -c "! grep -q \"read only\" \"$work/err\""
cp "$work/memo.dbt" "$work/memo.dbt.before"
"$cli" data edit "$work/memo.dbf" --set 1:NAME=Park >/dev/null 2>&1; rc=$?
check "a memo list's other field can change" test $rc -eq 0
check "the changed name reads back" test "$("$cli" data show "$work/memo.dbf" | sed -n 2p)" = "Park,first memo text"
"$cli" data edit "$work/memo.dbf" --set 1:NOTE=other >/dev/null 2>"$work/err"; rc=$?
check "changing the memo itself is refused" test $rc -eq 1
check "the refusal names the memo field" grep -q 'NOTE' "$work/err"
check "the memo file is untouched" cmp -s "$work/memo.dbt" "$work/memo.dbt.before"
"$cli" data convert "$work/memo.dbf" "$work/memo.csv" >/dev/null 2>&1
check "convert keeps the memo text" grep -q '^Park,first memo text' "$work/memo.csv"
rm "$work/memo.dbt"
out=$("$cli" data show "$work/memo.dbf" 2>"$work/err"); rc=$?
check "a missing memo file still shows the list" test $rc -eq 0 -a "$(sed -n 2p <<<"$out")" = "Park,"
check "a missing memo file is a warning" grep -q 'memo file .* is missing' "$work/err"

# A sheet as wide as a sheet can be (16,384 columns) is shown whole; only a search or an order,
# which need the query engine (SQLite: 2,000 columns at most), is refused, in one line.
/usr/bin/python3 -c '
import sys, openpyxl
wb = openpyxl.Workbook(); ws = wb.active
ws.append(["c%d" % i for i in range(16384)])
ws.append(list(range(16384)))
wb.save(sys.argv[1])' "$work/wide.xlsx"
out=$("$cli" data show "$work/wide.xlsx" 2>"$work/err"); rc=$?
check "a 16,384-column sheet shows" test $rc -eq 0
check "all its fields" test "$(head -1 <<<"$out" | tr ',' '\n' | wc -l)" -eq 16384
check "and its last value" test "$(tail -1 <<<"$out" | awk -F, '{print $NF}')" = 16383
check "no long notice about it" test "$(grep -v QStandardPaths "$work/err" | wc -c)" -lt 400
"$cli" data show "$work/wide.xlsx" --where c0=0 >/dev/null 2>"$work/err"; rc=$?
check "a search over it is refused" test $rc -ne 0
check "in one line" test "$(grep -c "wide.xlsx" "$work/err")" -eq 1
check "naming the limit" grep -qF 'at most 2000' "$work/err"

# Without a search or an order, a SQLite table and a text list are shown as they are read, a
# record at a time; what is shown is what the query engine shows for the same list put in the
# order it already has: the same header, quoting, value texts (numbers, dates, empty cells) and
# notices.
sqlite3 "$work/stream.sqlite" "CREATE TABLE t(id INTEGER, name TEXT, price REAL, day DATE, note TEXT);
INSERT INTO t VALUES (1, '홍길동', 1.5, '2024-02-29', 'a, b'),
  (2, 'say \"hi\"', NULL, NULL, 'two
lines'), (3, '', 1e20, '2024-12-01', X'41'), (4, 'Kim', -0.25, '2023-01-01', 12)"
"$cli" data show "$work/stream.sqlite" >"$work/streamed" 2>"$work/streamed.err"; rc=$?
"$cli" data show "$work/stream.sqlite" --order id >"$work/engine" 2>"$work/engine.err"
check "streamed SQLite table exits 0" test $rc -eq 0
check "streamed SQLite table shows every record" test "$(grep -c . "$work/streamed")" -ge 5
check "streamed SQLite table equals the engine's output" cmp -s "$work/streamed" "$work/engine"
check "streamed SQLite table has the same notices" cmp -s "$work/streamed.err" "$work/engine.err"
"$cli" data show "$work/stream.sqlite" --limit 1 >"$work/streamed"
check "streamed SQLite table stops at the limit" test "$(cat "$work/streamed")" = "$(head -2 "$work/engine")"
sqlite3 "$work/stream.sqlite" "CREATE VIEW w AS SELECT name, id * 2 AS twice FROM t"
"$cli" data show "$work/stream.sqlite:w" >"$work/streamed" 2>"$work/streamed.err"
"$cli" data show "$work/stream.sqlite:w" --order twice >"$work/engine" 2>"$work/engine.err"
check "streamed SQLite view equals the engine's output" cmp -s "$work/streamed" "$work/engine"
check "streamed SQLite view has the same read-only notice" cmp -s "$work/streamed.err" "$work/engine.err"
# A date column's value that is no date is shown as the table holds it.
sqlite3 "$work/stream.sqlite" "CREATE TABLE baddate(id INTEGER, day DATE); INSERT INTO baddate VALUES (1, '2024-13-01')"
check "a value that is no date is shown as held" test "$("$cli" data show "$work/stream.sqlite:baddate" | tail -1)" = "1,2024-13-01"
"$cli" data show "$work/stream.sqlite:nosuch" >/dev/null 2>"$work/err"; rc=$?
check "streaming a missing table fails" test $rc -ne 0
check "naming the table" grep -qF 'nosuch' "$work/err"

# A text list: a short record, a longer one (a field F4 is made), a blank line, a quoted line
# break, a repeated field name and bytes that are not UTF-8 (a warning naming the line).
printf 'k,name,name\r\n01,"a, b",x\r\n02,"two\r\nlines"\r\n\r\n03,"say ""hi""",y,extra\r\n04,caf\xe9,z\r\n' >"$work/stream.csv"
"$cli" data show "$work/stream.csv" >"$work/streamed" 2>"$work/streamed.err"; rc=$?
"$cli" data show "$work/stream.csv" --order k >"$work/engine" 2>"$work/engine.err"
check "streamed text list exits 0" test $rc -eq 0
check "streamed text list equals the engine's output" cmp -s "$work/streamed" "$work/engine"
check "streamed text list has the same warnings" cmp -s "$work/streamed.err" "$work/engine.err"
check "streamed text list has a made-up field" grep -q 'F4' "$work/streamed"

fixtures="$(dirname "$0")/../../../shared/data/fixtures"
if [ -f "$fixtures/access/nwind.mdb" ]; then
  first=$("$cli" data tables "$fixtures/access/nwind.mdb" | head -1)
  check "mdb fixture lists tables" test -n "$first"
  "$cli" data show "$fixtures/access/nwind.mdb:$first" --limit 2 >/dev/null; rc=$?
  check "mdb fixture table shows" test $rc -eq 0
fi

echo "$passed passed, $failed failed"
test "$failed" -eq 0
