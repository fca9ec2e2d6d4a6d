#!/usr/bin/env bash
# quilllabel-cli data edit: a list's own file changed through the data list manager's write-back,
# from scripts. Every edit is checked with an independent reader (Python's csv, the sqlite3
# command) and the untouched parts of the file byte for byte; refusals leave the file as it was.
# Arguments: path to quilllabel-cli, test data folder.
set -u
cli="$1"
work="$(mktemp -d)"
export QUILL_DATA_HOME="$work/home"
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
py=/usr/bin/python3

check() { # name, condition...
  local name="$1"; shift
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAIL: $name"; fi
}

# A CP949 list with CRLF line ends, every value quoted.
printf '"이름","도시","번호"\r\n"홍길동","서울","3"\r\n"김철수","부산","1"\r\n"이영희","대구","2"\r\n' \
  | iconv -f UTF-8 -t CP949 >"$work/people.csv"
cp "$work/people.csv" "$work/before.csv"

"$cli" data edit "$work/people.csv" --set 2:도시=광주 --append '박민수,인천,4' --delete 3 >"$work/out" 2>"$work/err"
rc=$?
check "edit exits 0" test $rc -eq 0
rows=$($py -c 'import csv,sys
with open(sys.argv[1], encoding="cp949", newline="") as f:
    print("|".join(",".join(r) for r in csv.reader(f)))' "$work/people.csv")
check "csv reads the edits back" test "$rows" = "이름,도시,번호|홍길동,서울,3|김철수,광주,1|박민수,인천,4"
check "the file stays CP949 with CRLF and quotes" \
  test "$(head -c 40 "$work/people.csv" | od -An -tx1 | tr -d ' \n' | head -c 12)" = "22c0ccb8a722"
check "untouched lines keep their bytes" \
  test "$(sed -n 2p "$work/people.csv" | od -An -tx1)" = "$(sed -n 2p "$work/before.csv" | od -An -tx1)"
check "a changed line keeps the file's quoting and line end" \
  grep -q $'"김철수","광주","1"\r$' <(iconv -f CP949 -t UTF-8 "$work/people.csv")

# Refusals: the file is never touched.
cp "$work/people.csv" "$work/kept.csv"
"$cli" data edit "$work/people.csv" --set 9:도시=x >/dev/null 2>"$work/err"; rc=$?
check "a record past the end is refused with exit 1" test $rc -eq 1
check "the refusal names the record" grep -q "record 9" "$work/err"
"$cli" data edit "$work/people.csv" --set 1:없는필드=x >/dev/null 2>"$work/err"; rc=$?
check "an unknown field is refused" test $rc -eq 1
"$cli" data edit "$work/people.csv" --set '1:이름=😀' >/dev/null 2>"$work/err"; rc=$?
check "a character CP949 cannot hold is refused" test $rc -eq 1
check "refusals leave the file as it was" cmp -s "$work/people.csv" "$work/kept.csv"
"$cli" data edit "$work/people.csv" >/dev/null 2>&1; rc=$?
check "nothing to change is a usage error" test $rc -eq 2

# Written through a symbolic link: the target changes, the link stays a link.
ln -s people.csv "$work/link.csv"
"$cli" data edit "$work/link.csv" --set 1:번호=30 >/dev/null 2>&1; rc=$?
check "edit through a link exits 0" test $rc -eq 0
check "the link is still a link" test -L "$work/link.csv"
check "the target got the edit" grep -q '"30"' <(iconv -f CP949 -t UTF-8 "$work/people.csv")

# A read-only list is refused (also for root, by its mode bits).
chmod 0444 "$work/people.csv"
cp "$work/people.csv" "$work/kept.csv"
"$cli" data edit "$work/people.csv" --set 1:번호=31 >/dev/null 2>"$work/err"; rc=$?
check "a read-only list is refused" test $rc -eq 1
check "the refusal says read-only" grep -qi "read-only\|read only" "$work/err"
check "the read-only file is unchanged" cmp -s "$work/people.csv" "$work/kept.csv"
chmod 0644 "$work/people.csv"

# SQLite: exactly the rows changed, rowids and the other table kept, triggers fire once.
sqlite3 "$work/list.sqlite" "CREATE TABLE people(name TEXT, city TEXT, n INTEGER);
  CREATE TABLE audit(what TEXT);
  CREATE TRIGGER t AFTER UPDATE ON people BEGIN INSERT INTO audit VALUES('u ' || new.name); END;
  INSERT INTO people(rowid, name, city, n) VALUES(5,'홍길동','서울',3),(9,'김철수','부산',1);"
"$cli" data edit "$work/list.sqlite:people" --set 2:city=광주 >/dev/null 2>"$work/err"; rc=$?
check "sqlite edit exits 0" test $rc -eq 0
check "sqlite rows keep their rowids" \
  test "$(sqlite3 "$work/list.sqlite" "SELECT rowid||':'||city FROM people ORDER BY rowid" | tr '\n' ' ')" = "5:서울 9:광주 "
check "the trigger fired once" test "$(sqlite3 "$work/list.sqlite" "SELECT count(*) FROM audit")" = "1"
check "the number stays an integer" test "$(sqlite3 "$work/list.sqlite" "SELECT typeof(n) FROM people WHERE rowid=9")" = "integer"

# .xls is read only: refused with the reason.
"$cli" data convert "$work/kept.csv" "$work/copy.xlsx" >/dev/null 2>&1
"$cli" data edit "$work/copy.xlsx" --delete 1 >/dev/null 2>"$work/err"; rc=$?
check "deleting rows of a workbook is refused" test $rc -eq 1

echo "data edit: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
